/*
 * Paints the availability and rating colours of a grid's cells, and installs the functions through
 * which the move and course-creation code acts on real grids. PreparerNotationGrille reads the
 * rating context once per paint into the shared Peinture, and DessinerNotationCellule then uses it
 * cell by cell, so preparation must come first and for the same grid. InstallerNotationEtCreation
 * supplies, among others, the two services that the preparation asks about the move block.
 */
#include "grid/NotationGrille.h"

#include <cstdlib>
#include <vector>

#include "data/resources/SupDisponibilites.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/CreationCoursManuelle.h"
#include "grid/GrilleZoom.h"
#include "grid/RechercheEchanges.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/EvaluationEchanges.h"
#include "viewmodel/grid/ManipulationCours.h"
#include "viewmodel/grid/NotationPlaces.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

using namespace notation;

THook<Integer(TCanvas*, const TRect&, const std::string&)> HauteurPoliceAjustee{
    [](TCanvas* canvas, const TRect& r, const std::string& texte) {
      TFont* police = canvas->Font();
      const Integer courante = std::abs(police->Height());
      // The sign is kept through the trials because it changes the meaning: a negative font height
      // measures the characters, a positive one the whole cell.
      const Integer signe = police->Height() < 0 ? -1 : 1;
      auto largeur = [&](Integer h) {
        police->SetHeight(signe * h);
        return canvas->TextWidth(texte);
      };
      const Integer h = HauteurPoliceAjusteeCalcul(courante, r.Width(), r.Height(), largeur);
      // The trials in largeur changed the canvas's own font, so its starting height is put back
      // before returning.
      police->SetHeight(signe * courante);
      return h;
    }};

Integer TaillePoliceCompteur(TCanvas* canvas, const TRect& rectangle) {
  TFont* police = canvas->Font();
  const Integer ancienne = police->Height();
  // Starting from a fixed height and the sample "99" makes the result depend on the rectangle, not
  // on the font the canvas happens to hold or the number to be drawn.
  police->SetHeight(-30);
  const Integer h = HauteurPoliceAjustee(canvas, rectangle, "99");
  police->SetHeight(ancienne);
  // The qualified name selects the other function of this name, which turns the height found into
  // a font size.
  return notation::TaillePoliceCompteur(h);
}

namespace {

// What one paint of a grid reads once.
struct TPeintureNotation {
  const TGrilleZoom* Grille = nullptr;
  bool Active = false;
  bool Hebdomadaire = false;
  TContexteNotation Contexte;
  std::vector<char> Journees;  // per resource day: the rating shows there
};
// A single state for the module: preparing another grid replaces it, and cells of the former grid
// then get no rating.
TPeintureNotation Peinture;

void Remplir(TCanvas* canvas, const TRect& r, TColor couleur) {
  TBrush* brosse = canvas->Brush();
  // The brush belongs to the caller's canvas, so its colour is put back after the fill.
  const TColor ancienne = brosse->Color();
  brosse->SetColor(couleur);
  canvas->FillRect(r);
  brosse->SetColor(ancienne);
}

void Ecrire(TCanvas* canvas, const TRect& marge, Integer nombre, TColor couleur, Integer taille, Cardinal aligne) {
  // A count of zero is left blank, so one of a cell's two counts can appear alone.
  if (nombre == 0 || marge.Width() <= 0) return;
  TFont* police = canvas->Font();
  TFont ancienne;
  // A full copy of the font, because name, size and colour all change below; the background mode
  // is covered by SaveDC and RestoreDC instead.
  ancienne.Assign(*police);
  police->SetName("Arial");
  police->SetSize(taille);
  police->SetColor(couleur);
  const Integer etat = canvas->SaveDC();
  canvas->SetBkOpaque(false);
  TRect r = marge;
  // DT_NOCLIP lets a number wider than its margin run over the edge instead of being cut.
  canvas->DrawText(std::to_string(nombre), r, aligne | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  canvas->RestoreDC(etat);
  police->Assign(ancienne);
}

}  // namespace

void PreparerNotationGrille(const TGrilleZoom* grille) {
  // Reset first, so each early return leaves Active false and the cells show their availability
  // colours only.
  Peinture = {};
  Peinture.Grille = grille;
  if (!grille || !ServicesNotation.BlocDeplacementVisible(grille)) return;
  Peinture.Contexte = PreparerNotation(ServicesNotation.ModeRemplacement(grille));
  if (!Peinture.Contexte.Actif) return;
  Peinture.Active = true;
  // The weekly form of the rating applies when neither the zoom frame nor the planning frame is
  // open.
  Peinture.Hebdomadaire = !(CadreZoomOuvert || CadrePlanningOuvert);
  Peinture.Journees.assign(std::size_t(grille->NombreJournees()), 0);
  for (Integer i = 0; i < grille->NombreJournees(); ++i) {
    const Cardinal r = grille->RessourceJournee(i);
    // Days of pupils keep the 0 assigned above, so no rating is drawn on them.
    if (grille->GenreJournee(i) == GenreRessourceEleve) continue;
    Peinture.Journees[std::size_t(i)] =
        NotationSurRessource(Peinture.Contexte, r, grille->AvecCoursDescendants(r)) ? 1 : 0;
  }
}

void DessinerNotationCellule(const TGrilleZoom* grille, TCanvas* canvas, Integer col, Integer row, const TRect& rect) {
  const TInfosCellule infos = grille->InfosCellule(col, row);
  if (!infos.Journee) return;
  const Integer placesParJour = infos.Journee->PlacesParJour();
  // Both a division and a remainder by this number follow, so zero must stop here.
  if (placesParJour <= 0) return;
  const Integer relative = infos.Place - infos.Journee->PremierePlace;
  // With 20 places per day and a first place of 100, place 147 is relative 47: row 47 / 20 = 2 and
  // place of the day 47 % 20 = 7.
  const Integer ligne = relative / placesParJour, placeDuJour = relative % placesParJour;
  Cardinal valeur = 0;
  bool indispo = false, indispoToutes = false, souhait = false, souhaitToutes = false;
  DecoderCelluleDisponibilite(infos.Journee->Donnees().VoeuxIndispo().Cellule(ligne, placeDuJour), valeur, indispo,
                              indispoToutes, souhait, souhaitToutes);
  const TColor grilleCouleur = grille->GrilleColor();
  const TColor cellule = CouleurFondCellule(grilleCouleur, indispo, indispoToutes, souhait, souhaitToutes);
  // This background does not depend on Peinture, so it is painted even when no course is being
  // moved.
  if (cellule != grilleCouleur) Remplir(canvas, rect, cellule);

  if (!Peinture.Active || Peinture.Grille != grille) return;
  const Integer j = infos.Journee->Indice;
  // The size check also covers a day whose index lies beyond those counted at preparation.
  if (j < 0 || std::size_t(j) >= Peinture.Journees.size() || !Peinture.Journees[std::size_t(j)]) return;
  TSemainesNotation s;
  TCouleursNotation couleurs;
  if (Peinture.Hebdomadaire) {
    couleurs = NotationHebdomadaireDePlace(Peinture.Contexte, infos.Place, infos.Journee->Semaines, cellule, indispo,
                                           indispoToutes);
  } else {
    s = SemainesNotationDePlace(Peinture.Contexte, infos.Place);
    couleurs = CouleursNotation(s, PlaceMarquee(infos.Place), cellule, grilleCouleur, indispo, indispoToutes);
  }
  const TRectanglesNotation r = RectanglesNotation(rect);
  // Painted after the availability background, which these two rectangles cover where they overlap
  // it.
  Remplir(canvas, r.Gauche, couleurs.Gauche);
  Remplir(canvas, r.Droite, couleurs.Droite);
  // In the weekly form s was never filled, so there are no weeks to count.
  if (Peinture.Hebdomadaire) return;
  const TComptesNotation k = ComptesNotation(s, couleurs, placeDuJour, Peinture.Contexte.Duree, placesParJour);
  if (!k.Affiches) return;
  // Measured once on the right margin and used for both counts, which therefore have the same
  // size.
  const Integer taille = TaillePoliceCompteur(canvas, r.MargeDroite);
  Ecrire(canvas, r.MargeDroite, k.Libres, CouleurCreme, taille, DT_LEFT);
  Ecrire(canvas, r.MargeGauche, k.Toleres, CouleurBleuClair, taille, DT_RIGHT);
}

void InstallerNotationEtCreation() {
  ServicesNotation.BlocDeplacementVisible = [](const TGrilleZoom* grille) {
    const TBlocDeplacement* bloc = grille ? grille->BlocDeplacement() : nullptr;
    // A block with a replacement in progress counts as not visible, so PreparerNotationGrille
    // leaves the rating off.
    return bloc && bloc->FormeVisible() && !bloc->RemplacementEnCours();
  };
  ServicesNotation.ModeRemplacement = [](const TGrilleZoom* grille) {
    const TBlocDeplacement* bloc = grille ? grille->BlocDeplacement() : nullptr;
    return bloc && bloc->Remplacement() != nullptr;
  };
  // The same mark as the move and best-place blocks show: the last
  // valuation found enough free weeks at the place.
  ServicesNotation.MarquePlace = [](Integer place) { return place < 0 ? Byte(0) : MarquePlace(Cardinal(place)); };
  ServicesDeplacement.TesterPlacement = TesterPlacementCours;
  ServicesDeplacement.SemainesDePlace = SemainesDePlaceDiagnostics;
  ServicesDeplacement.RechercherPermutations = [](Cardinal cours) {
    // The grid pressed is the zoomed frame's first one showing the course.
    for (TGrilleZoom* g : GrillesOuvertes())
      if (g->Cadre() == TCadreGrille::Zoom && g->CoursSurGrille(cours)) {
        RechercherPermutations(g, cours);
        // Stops at the first match, so the search runs once even if several grids show the course;
        // with no match nothing is searched.
        return;
      }
  };
  ServicesDeplacement.ViderResultatsRecherche = [] { ViderEchangesTrouves(); };
  ServicesDeplacement.RechercherCoursPourPlace = [](void* grille, Integer colonne, Integer ligne) {
    // The cast checks nothing: the caller must pass a pointer that came from a TGrilleZoom.
    RechercherCoursPourPlace(static_cast<TGrilleZoom*>(grille), colonne, ligne);
  };
  // The temporary course of a creation becomes the grid's selection, its
  // move block on the day and at the place pressed.
  ServicesCreationCours.MontrerCoursCree = [](TGrilleZoom* grille, Cardinal cours, Integer journee, Integer place,
                                              const TypeDomaineHebdomadaire&) {
    grille->SelectionnerBloc(nullptr, cours, false, TShiftState{});
    TBlocDeplacement* bloc = grille->BlocDeplacement();
    // With a day out of range the course stays selected, but its block is not moved.
    if (!bloc || journee < 0 || journee >= grille->NombreJournees()) return;
    bloc->SetJourneeCourante(grille->Journee(journee));
    bloc->SetPlace(Cardinal(place));
    // The target starts equal to the block's own place, so the two agree until the block is moved.
    bloc->Cible = Cardinal(place);
    // The shapes are placed before they are shown, so the block does not appear at its former
    // position; the other grids are told last, once it is complete.
    bloc->PlacerFormes();
    bloc->SetFormesVisibles(true);
    grille->PropagerBlocDeplacement();
  };
  ServicesCreationCours.DureeCoursCreeModifiee = [](TGrilleZoom* grille, Cardinal cours, Integer duree) {
    TBlocDeplacement* bloc = grille->BlocDeplacement();
    if (bloc) {
      bloc->SetDuree(Cardinal(duree));
      bloc->DureeCible = Cardinal(duree);
      // The mark is read again for the block's place after the duration has changed, and becomes
      // its aspect.
      bloc->SetAspect(MarquePlace(bloc->Place()));
      bloc->PlacerFormes();
      bloc->AmenerAuPremierPlan();
      grille->PropagerBlocDeplacement();
    }
    // Outside the test on the move block, so the best place and the course's days are refreshed
    // even without one.
    if (grille->BlocMeilleurePlace()) grille->BlocMeilleurePlace()->AfficherMeilleurePlace(cours);
    grille->InvaliderJourneesDuCours(cours);
    if (grille->FenetreCellules()) grille->FenetreCellules()->Invalidate();
  };
  ServicesCreationCours.ConfirmerPlacement = [](TGrilleZoom* grille, Cardinal, Integer place, Integer,
                                                bool& force, TypeDomaineHebdomadaire& semaines) {
    // The course number and the second integer go unused. The references force and semaines are
    // handed on, so the grid's answer can reach the caller through them.
    return grille->ConfirmerPlacement(Cardinal(place), AD_CreationEtPlacement, force, semaines);
  };
  ServicesCreationCours.EffectuerPlacement = [](TGrilleZoom* grille, Integer place,
                                                const TypeDomaineHebdomadaire& semaines, bool force) {
    return grille->EffectuerPlacement(Cardinal(place), semaines, force);
  };
  ServicesCreationCours.Echapper = [](TGrilleZoom* grille) { grille->TraiterEchappement(); };
}
