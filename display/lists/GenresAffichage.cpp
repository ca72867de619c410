#include "display/lists/GenresAffichage.h"

#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/ListView.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/TreeView.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"

namespace {

Integer Hauteur(const TDescriptionControle& d, Integer standard) { return d.H ? d.H : standard; }

using genresaffichage::Creer;

template <Integer HauteurStandard>
void PlacerApresLegende(TControl* c, const TDescriptionControle& d) {
  c->SetBounds(d.X, d.Y, d.L, Hauteur(d, HauteurStandard));
}

// Placed only when the line gives a width or a height (an aligned one
// given neither keeps its own bounds).
template <class T>
TControl* CreerSiTaille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  if (d.L > 0 || d.H > 0) return PlacerControle<T>(f, d, parent);
  return Creer<T>(f, d, parent);
}

template <class T, Integer HauteurStandard>
TControl* CreerPlace(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<T>(f, d, parent, HauteurStandard);
}

TControl* CreerPanneauSansBord(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = static_cast<TPanel*>(CreerSiTaille<TPanel>(f, d, parent));
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetCaption("");
  p->SetParentColor(true);
  return p;
}

TControl* CreerOnglet(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* t = new TTabSheet(f.ProprietaireDe(parent));
  if (auto* pages = dynamic_cast<TPageControl*>(parent)) t->SetPageControl(pages);
  f.Nommer(d.Nom, t);
  return t;
}

}  // namespace

namespace genresaffichage {
const TGenreControle ArbreNatif{&CreerPlace<TTreeView, 0>};
const TGenreControle BoutonApresLegende{&Creer<TQSbsSkinButton>, &PlacerApresLegende<25>};
const TGenreControle BoutonNatif{&CreerPlace<TButton, 25>};
const TGenreControle CaseApresLegende{&Creer<TQSSkinCheckBox>, &PlacerApresLegende<20>};
const TGenreControle CaseNative{&CreerPlace<TCheckBox, 20>};
const TGenreControle ChampPanneau{&CreerPlace<TQSbsSkinPanelEdit, 21>};
const TGenreControle ListeNative{&CreerPlace<TListBox, 0>};
const TGenreControle OngletSimple{&CreerOnglet};
const TGenreControle PanneauNu{&CreerPanneauSansBord};
const TGenreControle SaisieNumerique{&CreerPlace<TSpinEdit, 22>};
const TGenreControle VueListe{&CreerPlace<TListView, 0>};
}  // namespace genresaffichage
