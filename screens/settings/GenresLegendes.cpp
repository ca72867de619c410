/*
 * Supplies two control kinds for description tables: a skinned button, whose option bits decide
 * when it gets its bounds, and a group box, which takes its bounds at creation and has no placing
 * function.
 */
#include "screens/settings/GenresLegendes.h"

#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

Integer Hauteur(const TDescriptionControle& d) { return d.H ? d.H : 25; }

TControl* CreerBoutonLegende(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
  if (d.Option & 2) b->SetGroupeAlignementIndex(-1);
  b->SetParent(parent);
  if (d.Option & 1) b->SetCharteGraphique(false);
  if (d.Option & 2) b->SetBounds(d.X, d.Y, d.L, Hauteur(d));
  f.Nommer(d.Nom, b);
  return b;
}
void PlacerBoutonLegende(TControl* c, const TDescriptionControle& d) {
  // Bit 2 buttons keep the bounds set at creation: Option 3 is placed there, Option 1 here.
  if (!(d.Option & 2)) c->SetBounds(d.X, d.Y, d.L, Hauteur(d));
}

TControl* CreerGroupeLegende(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* g = new TQSSkinGroupBox(f.ProprietaireDe(parent));
  g->SetParent(parent);
  g->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, g);
  return g;
}

}  // namespace

namespace genreslegendes {
const TGenreControle BoutonLegende{&CreerBoutonLegende, &PlacerBoutonLegende};
const TGenreControle GroupeLegende{&CreerGroupeLegende};
}  // namespace genreslegendes
