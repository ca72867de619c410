// The creation dialog's week grid: one cell per place (days as columns),
// the course's own unavailable places red and wished places green, painted
// by strokes with the chosen brush (SupCreationCours.h's TTraitGrilleCreation);
// the places where a resource of the card is unavailable striped white.
#include <algorithm>

#include "data/courses/FicheCours.h"
#include "display/lists/HachureDisponibilites.h"
#include "viewmodel/lists/GrilleDisponibilites.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "ui/skin/FlatBoutonImage.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

namespace {

// The brushes' cursors.
constexpr Integer CurseurIndisponibilites = 22;
constexpr Integer CurseurVoeux = 23;
// Height kept above the grid for the brushes and captions, which end at 18 + 17 = 35.
constexpr Integer HautGrille = 40;

// The paint mode kept between openings: 1 unavailabilities, 0 wishes.
Integer PeintureCreation = 1;

// Returns the card's own set, not a copy, so a stroke changes the card directly. Mode 1 gives the
// unavailabilities, any other value the wishes.
EnsemblePlaces& EnsembleDuMode(Integer mode) {
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  return mode == 1 ? k.IndisposPropres : k.SouhaitsPropres;
}

}  // namespace

void TFicheCreation::CreerGrille() {
  jours_ = std::clamp<Integer>(NombreJoursGrille(), 0, 7);
  placesParJour_ = std::max<Integer>(PlacesParJourGrille(), 0);
  // More places than the set can hold turn the grid off: with 0 places a day PlaceEn returns -1
  // and DessinerGrille stops after the background, so no index goes past the end of the set.
  if (jours_ * placesParJour_ > Integer(EnsemblePlaces().size())) placesParJour_ = 0;
  // The grid under the two brushes (red unavailabilities, green wishes),
  // each a button and its caption.
  const Integer largeur = GBIndisponibilites->Width() - 20, hauteur = GBIndisponibilites->Height() - HautGrille - 8;
  // The sizes come from the group box, which must therefore exist already. The grid keeps 10
  // pixels free at each side and 8 below.
  const TDescriptionControle lignes[] = {
      {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheCreation, GrilleCreation)), .Parent = "GBIndisponibilites",
       .X = 10, .Y = HautGrille, .L = largeur, .H = hauteur},
      {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnIndisponibilites)),
       .Parent = "GBIndisponibilites", .X = 10, .Y = 18, .L = 17, .H = 17},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelDisponibilites)),
       .Parent = "GBIndisponibilites", .X = 32, .Y = 19, .L = 150, .H = 16, .Legende = "SupConstIndisponibilités2"},
      {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnVoeux)), .Parent = "GBIndisponibilites",
       .X = 200, .Y = 18, .L = 17, .H = 17},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelVoeux)), .Parent = "GBIndisponibilites",
       .X = 222, .Y = 19, .L = 150, .H = 16, .Legende = "SupConstVoeux1"},
  };
  // The controls exist from here on; the handlers and brush settings below need them.
  controles_.Construire(lignes);
  GrilleCreation->OnPaint = [this](TObject*) { DessinerGrille(); };
  GrilleCreation->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) GrilleCreationMouseDown(x, y);
  };
  // No button is tested here; GrilleCreationMouseMove relies on the stroke's own state instead.
  GrilleCreation->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { GrilleCreationMouseMove(x, y); };
  GrilleCreation->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) {
    if (b == mbLeft) GrilleCreationMouseUp();
  };
  // Button and caption both choose the brush. The handlers copy `mode`, as they outlive this call.
  auto pinceau = [this](TQSFlatBoutonImage* bouton, TLabel* libelle, const char* image, Integer mode) {
    bouton->ChargerImage(image);
    // The two brushes: one of them down.
    bouton->SetGroupIndex(1);
    bouton->Tag = mode;
    bouton->OnClick = [this, mode](TObject*) { ChoisirPeinture(mode); };
    libelle->Tag = mode;
    libelle->OnClick = [this, mode](TObject*) { ChoisirPeinture(mode); };
  };
  pinceau(BtnIndisponibilites, LabelDisponibilites, "PinceauRouge", 1);
  pinceau(BtnVoeux, LabelVoeux, "PinceauVert", 0);
  // Comes last because it uses both buttons and the grid; it puts down the brush remembered from
  // the previous opening.
  ChoisirPeinture(PeintureCreation);
}

Integer TFicheCreation::ModePeinture() const { return PeintureCreation; }

void TFicheCreation::ChoisirPeinture(Integer mode) {
  // Any value other than 0 counts as the unavailabilities brush, so the stored mode stays 0 or 1.
  PeintureCreation = mode == 0 ? 0 : 1;
  // Both states are set explicitly, since a click on a caption does not press its button.
  BtnIndisponibilites->SetEnfonce(PeintureCreation == 1);
  BtnVoeux->SetEnfonce(PeintureCreation == 0);
  ActiverGrille();
}

void TFicheCreation::ActiverGrille() {
  // Does nothing until CreerGrille has made the grid.
  if (!GrilleCreation) return;
  const bool actif = !boites_.NonPlacable;
  // Ends a stroke in progress when the course becomes not placeable; the move handler does not
  // test NonPlacable and would go on painting.
  if (!actif) trait_.Relacher();
  for (TControl* c : std::initializer_list<TControl*>{BtnIndisponibilites, BtnVoeux, LabelDisponibilites, LabelVoeux})
    c->SetEnabled(actif);
  GrilleCreation->SetCursor(!actif ? TCursor(crNoDrop)
                                   : TCursor(PeintureCreation == 1 ? CurseurIndisponibilites : CurseurVoeux));
  GrilleCreation->Invalidate();
}

// Places are numbered down each day, then day after day. With 7 days of 10 places on a 350 by 200
// grid, cells are 50 by 20, and the point (120, 45) falls in column 2, row 2, place 22.
Integer TFicheCreation::PlaceEn(Integer x, Integer y) const {
  if (!GrilleCreation || jours_ <= 0 || placesParJour_ <= 0) return -1;
  const Integer largeur = GrilleCreation->Width() / jours_, hauteur = GrilleCreation->Height() / placesParJour_;
  // A grid smaller than its number of columns or rows gives a cell size of 0, which must be caught
  // before the divisions below.
  if (largeur <= 0 || hauteur <= 0 || x < 0 || y < 0) return -1;
  // Pixels left over by the division, and points beyond the right or bottom edge, count as the
  // last column or row.
  const Integer colonne = std::min(x / largeur, jours_ - 1), ligne = std::min(y / hauteur, placesParJour_ - 1);
  return colonne * placesParJour_ + ligne;
}

void TFicheCreation::GrilleCreationMouseDown(Integer x, Integer y) {
  const Integer place = PlaceEn(x, y);
  if (boites_.NonPlacable || place < 0) return;
  // The whole set is passed with the places per day, which the stroke needs to turn a place into a
  // day and a row.
  trait_.Appuyer(EnsembleDuMode(PeintureCreation), place, placesParJour_);
  GrilleCreation->Invalidate();
}

void TFicheCreation::GrilleCreationMouseMove(Integer x, Integer y) {
  if (!trait_.Peinture) return;
  // Negative coordinates are raised to 0 so that a drag past the left or top edge stays on the
  // first cells; PlaceEn itself holds the other two edges.
  const Integer place = PlaceEn(std::max<Integer>(x, 0), std::max<Integer>(y, 0));
  if (place >= 0 && trait_.Deplacer(EnsembleDuMode(PeintureCreation), place, placesParJour_))
    GrilleCreation->Invalidate();
}

void TFicheCreation::GrilleCreationMouseUp() { trait_.Relacher(); }

void TFicheCreation::DessinerGrille() {
  TCanvas* c = GrilleCreation->Canvas();
  // The grey remains visible as the lines between cells and in the strips left over at the right
  // and bottom.
  c->Brush()->SetColor(clGray);
  c->FillRect(TRect{0, 0, GrilleCreation->Width(), GrilleCreation->Height()});
  if (jours_ <= 0 || placesParJour_ <= 0) return;
  const DonneesFicheCours& k = *DonneesFicheCoursCreation();
  const Integer largeur = GrilleCreation->Width() / jours_, hauteur = GrilleCreation->Height() / placesParJour_;
  // The stripes run on from one cell to the next.
  decalageX_ = DecalageHachure(largeur);
  decalageY_ = DecalageHachure(hauteur);
  for (Integer j = 0; j < jours_; ++j)
    for (Integer p = 0; p < placesParJour_; ++p) {
      // The same numbering as in PlaceEn; the two must change together, or a click would paint
      // another cell than the one under the cursor.
      const std::size_t place = std::size_t(j * placesParJour_ + p);
      // A place in both sets is drawn red: the unavailability is tested first.
      c->Brush()->SetColor(k.IndisposPropres.test(place)   ? clRed
                           : k.SouhaitsPropres.test(place) ? clGreen
                                                           : clSilver);
      // One pixel is left at the right and bottom as a separator: with cells 50 wide, column 1
      // spans 50 to 99 and the next starts at 100. Rows of 2 pixels or less drop the bottom line,
      // which would take at least half their height.
      const TRect cellule{j * largeur, p * hauteur, (j + 1) * largeur - 1, (p + 1) * hauteur - (hauteur > 2 ? 1 : 0)};
      // Filled before the stripes, which lie over the colour, so a red or green place can also
      // show that a resource is unavailable.
      c->FillRect(cellule);
      // The places where a resource of the card is unavailable: white stripes.
      if (k.IndisposRessources.test(place))
        HachurerRectangle(c, cellule, DebutHachure(j, p, decalageX_, decalageY_, PhaseHachure1), clWhite);
    }
}
