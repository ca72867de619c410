/*
 * Pairs a creation function with an optional placing function for each kind, so that a table line
 * becomes a control. The creators written out here parent the control and name it in f. A kind
 * without a placing function gets its bounds during creation, while the buttons have one because
 * their bounds may have to wait for the caption.
 */
#include "screens/settings/GenresReglages.h"

#include "platform/qt/StdCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// A height of 0 counts as not given: with a standard of 25, d.H = 0 yields 25 and d.H = 30 stays
// 30.
Integer Hauteur(const TDescriptionControle& d, Integer standard) { return d.H ? d.H : standard; }

TControl* CreerPanneauGraphique(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = new TGraphicPanel(f.ProprietaireDe(parent));
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  if (d.L > 0 || d.H > 0) p->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, p);
  return p;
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
  // Bit 2 also moves the placing into this function, before the caption; PlacerBoutonLegende then
  // skips it, so exactly one of the two sets the bounds.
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
const TGenreControle PanneauGraphique{&CreerPanneauGraphique};
const TGenreControle SaisieNombre{&CreerSaisieNombre};
}  // namespace genresreglages
