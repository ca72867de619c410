/*
 * Turns one line of a form description into a live control registered under its name. Each kind is
 * a constant holding the address of a creation function, and all these functions share one
 * signature so that the code walking the lines can call any of them alike. Two templates serve the
 * classes that need only a place and a default height; the other functions also read Option or set
 * properties after the control is made.
 */
#include "ui/skin/GenresSimples.h"

#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ListView.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/TreeView.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

// Forwards to the placer that skips the bounds when the line has no size. The height is a template
// argument so that each instance keeps the common signature and its address can go into a kind.
template <class T, Integer Hauteur = 0>
TControl* CreerSiTaille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControleSiTaille<T>(f, d, parent, Hauteur);
}

template <class T, Integer Hauteur = 0>
TControl* CreerPlace(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<T>(f, d, parent, Hauteur);
}

TControl* CreerCombo(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = PlacerControleSiTaille<TComboBox>(f, d, parent, 22);
  // Option is cast without a check, so the line must hold a valid TComboBoxStyle value.
  c->SetStyle(TComboBoxStyle(d.Option));
  return c;
}

TControl* CreerDefilement(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* s = new TScrollBox(f.ProprietaireDe(parent));
  s->SetParent(parent);
  // Only the lowest bit is read: 1 and 3 remove the border, 2 does not.
  if (d.Option & 1) s->BorderStyle = bsNone;
  // One positive dimension is enough for the bounds to be applied, and no default height is filled
  // in: 200 by 0 gives a height of 0.
  if (d.L > 0 || d.H > 0) s->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, s);
  return s;
}

TControl* CreerOnglet(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* t = new TTabSheet(f.ProprietaireDe(parent));
  // Under any other parent the sheet is still made and named but joins no page control. The line's
  // bounds are not used.
  if (auto* pages = dynamic_cast<TPageControl*>(parent)) t->SetPageControl(pages);
  f.Nommer(d.Nom, t);
  return t;
}

TControl* CreerPanneauNu(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = PlacerControleSiTaille<TPanel>(f, d, parent);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  // Emptied after the placing, so that no caption written there remains.
  p->SetCaption("");
  p->SetParentColor(true);
  return p;
}

TControl* CreerRadioSansSkin(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* r = PlacerControle<TQSRadioButton>(f, d, parent, 20);
  r->GroupeIndex = d.Option;
  return r;
}

}  // namespace

namespace genrescontroles {
// The extern declarations in the header give these constants external linkage, which const alone
// would not. The kinds point to their addresses, so each must remain a single object.
const TGenreControle ArbreNatif{&CreerPlace<TTreeView>};
const TGenreControle BoutonSimple{&CreerSiTaille<TButton, 24>};
const TGenreControle CaseNative{&CreerPlace<TCheckBox, 20>};
const TGenreControle CaseSimple{&CreerSiTaille<TQSCheckBox, 20>};
const TGenreControle ComboSimple{&CreerCombo};
const TGenreControle DefilementSimple{&CreerDefilement};
const TGenreControle GroupeSansSkin{&CreerPlace<TQSGroupBox>};
const TGenreControle GroupeSimple{&CreerSiTaille<TGroupBox>};
const TGenreControle ListeNative{&CreerPlace<TListBox>};
const TGenreControle MemoDefilant{&CreerPlace<TQSSkinMemoScrollBars>};
const TGenreControle MemoSimple{&CreerSiTaille<TMemo>};
const TGenreControle ObjetDomaine{&CreerSiTaille<TQSSkinObjetDomaine>};
const TGenreControle OngletSimple{&CreerOnglet};
const TGenreControle PanneauNu{&CreerPanneauNu};
const TGenreControle RadioSansSkin{&CreerRadioSansSkin};
const TGenreControle RadioSimple{&CreerSiTaille<TRadioButton, 20>};
const TGenreControle SaisieDate{&CreerSiTaille<TQSbsSkinDateEdit>};
const TGenreControle SaisieNumerique{&CreerPlace<TSpinEdit, 22>};
const TGenreControle VueListe{&CreerPlace<TListView>};
}  // namespace genrescontroles
