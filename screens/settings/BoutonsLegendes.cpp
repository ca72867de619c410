/*
 * Creates a skinned button under its parent and registers its name, then leaves its bounds to a
 * separate placing step, where a height of 0 becomes 25.
 */
#include "screens/settings/BoutonsLegendes.h"

#include "ui/skin/QSbsSkinCtrls.h"

namespace {

TControl* CreerBoutonLegende(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
  b->SetParent(parent);
  if (d.Option & 1) b->SetCharteGraphique(false);
  f.Nommer(d.Nom, b);
  return b;
}
void PlacerBoutonLegende(TControl* c, const TDescriptionControle& d) {
  c->SetBounds(d.X, d.Y, d.L, d.H ? d.H : 25);
}

}  // namespace

namespace genresboutons {
const TGenreControle BoutonLegende{&CreerBoutonLegende, &PlacerBoutonLegende};
}  // namespace genresboutons
