#include "screens/settings/GenresReglages.h"

#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

Integer Hauteur(const TDescriptionControle& d, Integer standard) { return d.H ? d.H : standard; }

// Made, put in `parent` and named; placed when the line gives a size.
template <class T, Integer HauteurStandard = 0>
TControl* CreerSiTaille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = new T(f.ProprietaireDe(parent));
  c->SetParent(parent);
  if (d.L > 0 || d.H > 0) c->SetBounds(d.X, d.Y, d.L, Hauteur(d, HauteurStandard));
  f.Nommer(d.Nom, c);
  return c;
}

TControl* CreerPanneauGraphique(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = new TGraphicPanel(f.ProprietaireDe(parent));
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  if (d.L > 0 || d.H > 0) p->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, p);
  return p;
}

TControl* CreerRadioSimple(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* r = PlacerControle<TQSRadioButton>(f, d, parent, 20);
  r->GroupeIndex = d.Option;
  return r;
}

TControl* CreerComboSimple(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = PlacerControle<TComboBox>(f, d, parent, 22);
  if (d.Option & 1) c->SetStyle(csOwnerDrawFixed);
  return c;
}

TControl* CreerGroupeSimple(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TQSSkinGroupBox>(f, d, parent);
}

TControl* CreerGroupeVcl(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TGroupBox>(f, d, parent);
}

TControl* CreerSaisieNombre(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TQSbsSkinSpinEdit>(f, d, parent, 20);
}

TControl* CreerBoutonLibre(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
  b->SetGroupeAlignementIndex(-1);
  b->SetParent(parent);
  f.Nommer(d.Nom, b);
  return b;
}
void PlacerBoutonLibre(TControl* c, const TDescriptionControle& d) { c->SetBounds(d.X, d.Y, d.L, Hauteur(d, 25)); }

TControl* CreerBoutonLegende(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
  if (d.Option & 2) b->SetGroupeAlignementIndex(-1);
  b->SetParent(parent);
  if (d.Option & 1) b->SetCharteGraphique(false);
  if (d.Option & 2) b->SetBounds(d.X, d.Y, d.L, Hauteur(d, 25));
  f.Nommer(d.Nom, b);
  return b;
}
void PlacerBoutonLegende(TControl* c, const TDescriptionControle& d) {
  if (!(d.Option & 2)) c->SetBounds(d.X, d.Y, d.L, Hauteur(d, 25));
}

}  // namespace

namespace genresreglages {
const TGenreControle BoutonLegende{&CreerBoutonLegende, &PlacerBoutonLegende};
const TGenreControle BoutonLibre{&CreerBoutonLibre, &PlacerBoutonLibre};
const TGenreControle CaseSimple{&CreerSiTaille<TQSCheckBox, 20>};
const TGenreControle ComboSimple{&CreerComboSimple};
const TGenreControle DefilementSimple{&CreerSiTaille<TScrollBox>};
const TGenreControle GroupeSimple{&CreerGroupeSimple};
const TGenreControle GroupeVcl{&CreerGroupeVcl};
const TGenreControle Onglets{&CreerSiTaille<TQSbsSkinTabControl>};
const TGenreControle OngletsEtAffichages{&CreerSiTaille<TQSControleOngletsEtAffichages>};
const TGenreControle PanneauGraphique{&CreerPanneauGraphique};
const TGenreControle RadioSimple{&CreerRadioSimple};
const TGenreControle SaisieNombre{&CreerSaisieNombre};
const TGenreControle SaisieDate{&CreerSiTaille<TQSbsSkinDateEdit>};
}  // namespace genresreglages
