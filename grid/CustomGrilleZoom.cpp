/*
 * Reads the lunch window and noon once in AvantPeinture, then draws them cell by cell from the
 * values kept, so AvantPeinture has to run before the two drawing methods.
 */
#include "grid/CustomGrilleZoom.h"

#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/grid/GeometrieZoom.h"

using namespace geometrie_zoom;

Integer CalculerPlaceMidi() {
  const Integer places = PlacesParJourGrille();
  for (Integer i = 0; i < places; ++i) {
    const std::string t = LibelleHoraire(0, i).Texte;
    if (t.starts_with("12")) return i;
  }
  // Without a label starting with "12", a day of 10 places gives 5 and one of 9 gives 4.
  return places / 2;
}

TParametresMarquesGrille ParametresMarquesGrille;

TCustomGrilleZoom::TCustomGrilleZoom(TComponent* owner)
    : TQSCustomGrille(owner), positionSurvolee_(NouvellePositionGrille(), LibererPositionGrille) {}

namespace {

void Tracer(TCanvas* canvas, const std::vector<TTrait>& traits) {
  if (traits.empty()) return;
  TPen* plume = canvas->Pen();
  // The pen belongs to the caller's canvas: its colour and width are noted here and put back after
  // the last line, so the marks do not change what is drawn next.
  const TColor couleur = plume->Color();
  const Integer largeur = plume->Width();
  for (const TTrait& t : traits) {
    plume->SetColor(t.Couleur);
    plume->SetWidth(t.Largeur);
    canvas->MoveTo(t.De.X, t.De.Y);
    canvas->LineTo(t.A.X, t.A.Y);
  }
  plume->SetColor(couleur);
  plume->SetWidth(largeur);
}

}  // namespace

void TCustomGrilleZoom::AvantPeinture() {
  TQSCustomGrille::AvantPeinture();
  placesParJour_ = PlacesParJourGrille();
  debut_ = ParametresMarquesGrille.DebutDemiPension();
  fin_ = ParametresMarquesGrille.FinDemiPension();
  midi_ = ParametresMarquesGrille.PlaceMidi();
}

void TCustomGrilleZoom::DessinerDemiPension(TCanvas* canvas, Integer place, const TRect& rectangle) {
  Tracer(canvas, TraitsDemiPension(place, rectangle, Orientation(), Cell3D(), placesParJour_, debut_, fin_));
}

void TCustomGrilleZoom::DessinerMidi(TCanvas* canvas, Integer place, const TRect& rectangle) {
  Tracer(canvas, TraitsMidi(place, rectangle, Orientation(), placesParJour_, midi_));
}
