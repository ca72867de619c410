/*
 * Keeps a block's pairs of shape and resource day in step with its sorted course list, and turns a
 * place of the week and a duration into pixel rectangles. A new course leads through Actualiser to
 * LireCours and then PlacerFormes, while SetPlace and SetDuree lay out directly when the value
 * changes. Shapes point back to their block and reach the grid through it, for the margin, the
 * selection and mouse moves. The current shape and day depend on indiceCourant_, which may point
 * at no pair, so its users check the range first.
 */
#include "grid/Blocs.h"

#include "ui/controls/Saisies.h"
#include "viewmodel/grid/CoursDesBlocs.h"

using namespace geometrie_grille;

THook<bool(Cardinal cours, const TypeDomaineHebdomadaire& semaines)> CoursRetenuHook;
bool SelectionDepuisGrille = false;

// --- the shape ---------------------------------------------------------------------------------

TBlocShape::TBlocShape(TComponent* owner, TBloc* bloc) : TShape(owner), bloc_(bloc) {
  SetVisible(false);
  Font()->SetName("Arial");
  Font()->SetStyle(TFontStyles{fsBold});
  SetColor(clBtnFace);
}

void TBlocShape::Paint() {
  TGrilleControle* g = bloc_ ? bloc_->Grille() : nullptr;
  // Refreshed before Dessiner because the derived shapes read Marge() while drawing; without a
  // grid the last margin stays.
  if (g) marge_ = geometrie_grille::Marge(g->ColWidth(), g->RowHeight());
  Dessiner(nullptr, ClientRect());
}

void TBlocShape::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  SelectionDepuisGrille = true;
  TShape::MouseDown(button, shift, x, y);
  TGrilleControle* g = bloc_ ? bloc_->Grille() : nullptr;
  // The grid selection moves only for a left press without the right button; the flag and the
  // inherited handling above apply to every press.
  if (!g || !shift.Contains(ssLeft) || shift.Contains(ssRight)) return;
  InterrompreSaisieEnPlace(false);
  // The mouse position is relative to the shape, so the shape's own offset is added to reach the
  // grid's coordinates. The cell counts from 0 and the selection from 1: cell X 3, Y 5 selects
  // column 4 and row 6.
  const TCoordonneeGrille c = g->CelluleDePixel({x + Left(), y + Top() - 2});
  g->SelectionnerLigne(c.Y + 1);
  g->SelectionnerColonne(c.X + 1);
}

void TBlocShape::MouseMove(TShiftState shift, Integer x, Integer y) {
  TShape::MouseMove(shift, x, y);
  TGrilleControle* g = bloc_ ? bloc_->Grille() : nullptr;
  // The handler receives x and y relative to the shape, but a cell worked out from the grid's
  // coordinates.
  if (g && g->SurGrilleMouseMove) g->SurGrilleMouseMove(this, shift, x, y, g->CelluleDePixel({x + Left(), y + Top()}));
}

void TBlocShape::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TShape::MouseUp(button, shift, x, y);
  SetCursor(crDefault);
}

bool TBlocShape::CourseRetenue() const {
  TOWKJourneeRessource* journee = bloc_ ? bloc_->JourneeCourante() : nullptr;
  if (!journee) return false;
  for (Integer i = 1; i <= bloc_->NombreCours(); ++i)
    if (CoursRetenuHook(bloc_->Cours(i), journee->Semaines)) return true;
  return false;
}

TRect TBlocShape::RectangleEcran() const {
  const TPoint o = ClientToScreen({0, 0});
  return {o.X, o.Y, o.X + ClientWidth(), o.Y + ClientHeight()};
}

// --- the block ---------------------------------------------------------------------------------

TBloc::TBloc(TGrilleControle* grille) : grille_(grille) {
  TableIndInitialiser(cours_);
  SetAspect(1);
}

TBloc::~TBloc() {
  // With no grid, PlacerFormes returns at once, so nothing is laid out while the shapes are being
  // freed.
  grille_ = nullptr;
  LibererFormes();
}

// Leaves indiceCourant_ alone although later pairs move down one; GarderFormeCourante and
// FiltrerJournees correct it themselves.
void TBloc::LibererPaire(Integer i) {
  auto& paire = paires_[std::size_t(i)];
  // The shape goes first, then its pair.
  if (paire->Forme) paire->Forme->Free();
  paires_.erase(paires_.begin() + i);
}

void TBloc::LireCours() {
  if (NombreCours() < 1) return;
  // Read into locals so that a failed read keeps the previous place and duration. The fields are
  // set without the setters, leaving the layout to Actualiser.
  Cardinal place = 0, duree = 0;
  if (LirePlaceEtDureeCours(Cours(1), place, duree)) {
    duree_ = duree;
    place_ = place;
  }
  for (auto& p : paires_)
    if (p->Forme) p->Forme->SetCursor(crDefault);
}

void TBloc::AffecterCours(const TypeTableIndices& cours) {
  if (cours.NombreElements == 0) return;
  TableIndFusionner(cours, cours_);
  Actualiser();
}

void TBloc::AjouterCours(Cardinal cours) {
  if (TableIndInsererTrie(cours, cours_)) Actualiser();
}

bool TBloc::SelectionnerForme(TBlocShape* forme) {
  if (forme == FormeCourante()) return false;
  for (Integer i = 0; i < NombrePaires(); ++i)
    if (paires_[std::size_t(i)]->Forme == forme) {
      indiceCourant_ = i;
      return true;
    }
  return false;
}

bool TBloc::SelectionnerJournee(TOWKJourneeRessource* journee) {
  if (journee == JourneeCourante()) return false;
  for (Integer i = 0; i < NombrePaires(); ++i)
    if (paires_[std::size_t(i)]->Journee == journee) {
      indiceCourant_ = i;
      return true;
    }
  return false;
}

void TBloc::SetFormesVisibles(bool visibles) {
  for (auto& p : paires_)
    if (p->Forme && p->Forme->Visible() != visibles) p->Forme->SetVisible(visibles);
}

// Nothing moves unless the current pair has a day, the place lies within the week and the duration
// is not zero; the shapes then keep their last bounds.
void TBloc::PlacerFormes() {
  if (!grille_ || grille_->Destroying()) return;
  const TPaireBlocShapeOWKJourneeRessource* courante =
      indiceCourant_ >= 0 && indiceCourant_ < NombrePaires() ? paires_[std::size_t(indiceCourant_)].get() : nullptr;
  if (!courante || !courante->Journee || place_ >= NombrePlacesSemaine() || duree_ == 0) return;
  for (auto& p : paires_) {
    if (!p->Forme || !p->Journee) continue;
    const Integer c = p->Journee->Indice;
    // The place is made relative to each pair's own day: place 23 in a day starting at 20, for a
    // duration of 3, covers cells 3 to 5, both ends included. They are rows when the orientation
    // is 2, otherwise columns.
    const Integer o = Integer(place_) - p->Journee->PremierePlace;
    const Integer fin = o + Integer(duree_) - 1;
    const TRect zone = grille_->Orientation() == 2 ? TRect{c, o, c, fin} : TRect{o, c, fin, c};
    p->Forme->SetBoundsRect(RectangleForme(grille_->RectangleZone(zone)));
  }
}

void TBloc::Actualiser() {
  LireCours();
  PlacerFormes();
}

// The first pair added gets index 0, the initial value of indiceCourant_, and so becomes current
// without being selected.
Integer TBloc::AjouterPaire(TBlocShape* forme, TOWKJourneeRessource* journee) {
  paires_.push_back(std::make_unique<TPaireBlocShapeOWKJourneeRessource>(
      TPaireBlocShapeOWKJourneeRessource{forme, journee}));
  return NombrePaires() - 1;
}

// Going downwards keeps the indexes still to visit valid. With five pairs and the current one at
// 2, it frees 4 and 3, then 1 and 0, and the survivor ends at 0.
void TBloc::GarderFormeCourante() {
  if (indiceCourant_ < 0 || indiceCourant_ >= NombrePaires()) return;
  // After the current one from the last down, then before it from the nearest down.
  for (Integer i = NombrePaires() - 1; i > indiceCourant_; --i) LibererPaire(i);
  for (Integer i = indiceCourant_ - 1; i >= 0; --i) LibererPaire(i);
  indiceCourant_ = 0;
}

void TBloc::LibererFormes() {
  while (!paires_.empty()) LibererPaire(0);
}

// A pair without a day is freed as well. The current index follows its pair: if it is 2, freeing
// pair 0 makes it 1, while freeing pair 2 itself makes it -1, and the block then has no current
// shape.
void TBloc::FiltrerJournees() {
  if (NombreCours() < 1) return;
  const Cardinal premier = Cours(1);
  Integer courant = indiceCourant_;
  for (Integer i = NombrePaires() - 1; i >= 0; --i) {
    TOWKJourneeRessource* j = paires_[std::size_t(i)]->Journee;
    if (j && CoursRetenuHook(premier, j->Semaines)) continue;
    LibererPaire(i);
    if (i == courant) courant = -1;
    else if (i < courant) --courant;
  }
  indiceCourant_ = courant;
}

void TBloc::AmenerAuPremierPlan() {
  for (auto& p : paires_)
    if (p->Forme) p->Forme->BringToFront();
}

TRect TBloc::RectangleFormeCourante() const {
  TBlocShape* f = FormeCourante();
  return f ? f->RectangleEcran() : TRect();
}

void TBloc::ViderCours() { TableIndVider(cours_); }

Integer TBloc::PositionCours(Cardinal cours) const {
  Cardinal position = 0;
  return TableIndChercher(cours, cours_, position) ? Integer(position) : -1;
}

bool TBloc::FormeVisible() const {
  TBlocShape* f = FormeCourante();
  return f && f->Visible();
}

TBlocShape* TBloc::FormeCourante() const {
  return indiceCourant_ >= 0 && indiceCourant_ < NombrePaires() ? paires_[std::size_t(indiceCourant_)]->Forme
                                                                 : nullptr;
}

TOWKJourneeRessource* TBloc::JourneeCourante() const {
  return indiceCourant_ >= 0 && indiceCourant_ < NombrePaires() ? paires_[std::size_t(indiceCourant_)]->Journee
                                                                 : nullptr;
}

// Swaps the day of the current pair without moving its shape, so a layout must follow; does
// nothing when there is no current pair.
void TBloc::SetJourneeCourante(TOWKJourneeRessource* journee) {
  if (indiceCourant_ >= 0 && indiceCourant_ < NombrePaires()) paires_[std::size_t(indiceCourant_)]->Journee = journee;
}

void TBloc::SetPlace(Cardinal v) {
  if (v == place_) return;
  place_ = v;
  PlacerFormes();
}

void TBloc::SetDuree(Cardinal v) {
  if (v == duree_) return;
  duree_ = v;
  PlacerFormes();
}
