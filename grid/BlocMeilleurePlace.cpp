// The best-place block and its open frame.
#include "grid/BlocMeilleurePlace.h"

#include "grid/GeometrieDeplacement.h"
#include "grid/GrilleZoom.h"
#include "platform/Colors.h"
#include "ui/controls/GraphPan.h"
#include "viewmodel/grid/CoursDesBlocs.h"
#include "viewmodel/grid/DonneesDeplacement.h"

using namespace geometrie_deplacement;

// --- the frame ----------------------------------------------------------------------------------

void TBlocShapeMeilleurePlace::Dessiner(TObject*, const TRect& rectangle) { DessinerSur(Canvas(), rectangle); }

// Changes the canvas's own brush and pen, so their colours, style and width are read first and put
// back at the end. Without a block it falls back on full width (100) and aspect 0.
void TBlocShapeMeilleurePlace::DessinerSur(TCanvas* canvas, const TRect& rectangle) {
  const Integer m = Marge();
  const Integer pourcentage = Bloc() ? Bloc()->PourcentageLargeur : 100;
  const TCadreMeilleurePlace f = CadreMeilleurePlace(rectangle, m, pourcentage);
  TBrush* brosse = canvas->Brush();
  TPen* plume = canvas->Pen();
  const TColor couleurBrosse = brosse->Color(), couleurPlume = plume->Color();
  const TBrushStyle style = brosse->Style();
  const Integer largeur = plume->Width();

  const TColor couleur = CouleurMeilleurePlace(Bloc() ? Bloc()->Aspect() : 0);
  plume->SetWidth(m);
  brosse->SetColor(couleur);
  plume->SetColor(couleur);
  for (const TSegment& s : f.Lignes) {
    canvas->MoveTo(s.A.X, s.A.Y);
    canvas->LineTo(s.B.X, s.B.Y);
  }
  // A dot of the pen's width at each corner.
  brosse->SetColor(clBlue);
  plume->SetColor(clBlue);
  const TRect& c = f.Coins;
  for (const TPoint& p : {TPoint{c.Left, c.Top}, TPoint{c.Right, c.Top}, TPoint{c.Left, c.Bottom},
                          TPoint{c.Right, c.Bottom}}) {
    canvas->MoveTo(p.X, p.Y);
    canvas->LineTo(p.X, p.Y);
  }
  // The hatching takes the pen's current colour, still the blue of the corner dots, so it has to
  // come after them; the pen goes back to one pixel first.
  plume->SetWidth(1);
  HachurerRectangle(canvas, f.Hachures, 4, plume->Color(), plume->Color());

  brosse->SetColor(couleurBrosse);
  brosse->SetStyle(style);
  plume->SetColor(couleurPlume);
  plume->SetWidth(largeur);
}

// --- the block ----------------------------------------------------------------------------------

TBlocMeilleurePlace::TBlocMeilleurePlace(TGrilleControle* grille, TOWKJourneeRessource* journee) : TBloc(grille) {
  AjouterFormeBloc<TBlocShapeMeilleurePlace>(this, journee);
}

TGrilleZoom* TBlocMeilleurePlace::GrilleZoom() const { return dynamic_cast<TGrilleZoom*>(Grille()); }

void TBlocMeilleurePlace::LireCours() {
  TBloc::LireCours();
  CalculerPlaceAffichage();
}

// The days are found before the old shapes are freed, so every early return leaves the existing
// pairs in place.
void TBlocMeilleurePlace::CreerFormes() {
  TGrilleZoom* g = GrilleZoom();
  if (!Autorise || !g || NombreCours() < 1) return;
  const TCoursDeplacement c = LireCoursDeplacement(Cours(1));
  const std::vector<TJourneeRessourceZoom*> journees = g->JourneesDuDeplacement(Cours(1), c.MeilleurePlace, true);
  if (journees.empty()) return;
  LibererFormes();
  for (TJourneeRessourceZoom* j : journees) AjouterFormeBloc<TBlocShapeMeilleurePlace>(this, j);
  PlacerFormes();
}

// The list is emptied first so that AjouterCours sees a new course and runs Actualiser. LireCours
// then reads a place of its own, which is why SetPlace, SetDuree and SetAspect come after it.
bool TBlocMeilleurePlace::AfficherMeilleurePlace(Cardinal cours) {
  ViderCours();
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  if (!c.Existe || c.MeilleurePlace >= PlacesSemaineGrille()) return false;
  if (c.Genre == 0 && EnfantSurMeilleurePlace(cours)) return false;
  TGrilleZoom* g = GrilleZoom();
  SetJourneeCourante(g ? g->JourneeDuCours(cours) : nullptr);
  AjouterCours(cours);
  SetPlace(c.MeilleurePlace);
  SetDuree(c.Duree);
  SetAspect(MarquePlace(c.MeilleurePlace));
  if (JourneeCourante()) CreerFormes();
  // Needed even after CreerFormes, which returns early when Autorise is off, and because the
  // setters lay out only on a change.
  PlacerFormes();
  AmenerAuPremierPlan();
  SetFormesVisibles(g && CoursDeplacable(g));
  return JourneeCourante() != nullptr;
}

// Acts only when the place just read lies outside the week. The course is read again after the
// evaluation, so the best place used is the current one.
void TBlocMeilleurePlace::CalculerPlaceAffichage() {
  if (Place() < PlacesSemaineGrille() || NombreCours() < 1) return;
  const Cardinal cours = Cours(1);
  EvaluerPlacesCoursGrille(cours, SemainesModifiables());
  SetPlace(PlaceAffichageSurJournee(*this, LireCoursDeplacement(cours).MeilleurePlace));
}

// For a day starting at place 20 with 10 places, best place 25 is returned as it is, while 42
// gives 20 unless the weekly planning frame is open. With no current day the start counts as 0.
Cardinal PlaceAffichageSurJournee(const TBloc& bloc, Cardinal meilleurePlace) {
  TOWKJourneeRessource* j = bloc.JourneeCourante();
  auto* jz = dynamic_cast<TJourneeRessourceZoom*>(j);
  const Cardinal debut = j ? Cardinal(j->PremierePlace) : 0;
  if (meilleurePlace >= PlacesSemaineGrille()) return debut;
  const Cardinal fin = debut + Cardinal(jz ? jz->PlacesParJour() : 0);
  const bool dansJournee = meilleurePlace >= debut && meilleurePlace <= fin;
  return CadrePlanningHebdomadaireOuvert || dansJournee ? meilleurePlace : debut;
}

// The product of the two week sets is their intersection: a child in weeks 1 and 2 meets best
// weeks 2 and 3 in week 2 and counts, a child in week 1 alone does not.
bool EnfantSurMeilleurePlace(Cardinal pere) {
  const TCoursDeplacement p = LireCoursDeplacement(pere);
  for (Cardinal f : CoursFilsDe(pere)) {
    const TCoursDeplacement c = LireCoursDeplacement(f);
    if (c.EstPlace() && c.Place == p.MeilleurePlace && !(c.Semaines * p.MeilleuresSemaines).EstVide()) return true;
  }
  return false;
}
