/*
 * Pairs creation and placement functions into shared control kinds, whose addresses the header's
 * constants hold.
 */
#include "display/lists/GenresAffichage.h"

#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// Only zero selects the standard: with 25, an H of 0 gives 25 and 30 stays 30.
Integer Hauteur(const TDescriptionControle& d, Integer standard) { return d.H ? d.H : standard; }

using genresaffichage::Creer;

// The height is a template argument so that each instance's address alone carries it into a kind.
template <Integer HauteurStandard>
void PlacerApresLegende(TControl* c, const TDescriptionControle& d) {
  c->SetBounds(d.X, d.Y, d.L, Hauteur(d, HauteurStandard));
}

template <class T, Integer HauteurStandard>
TControl* CreerPlace(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<T>(f, d, parent, HauteurStandard);
}

}  // namespace

namespace genresaffichage {
const TGenreControle BoutonApresLegende{&Creer<TQSbsSkinButton>, &PlacerApresLegende<25>};
const TGenreControle CaseApresLegende{&Creer<TQSSkinCheckBox>, &PlacerApresLegende<20>};
const TGenreControle ChampPanneau{&CreerPlace<TQSbsSkinPanelEdit, 21>};
}  // namespace genresaffichage
