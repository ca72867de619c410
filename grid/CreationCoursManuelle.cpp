/*
 * Carries a drag on the timetable grid through to a placed course. Commencer keeps the day, place,
 * resource, subject and weeks of the press in the object's fields; Creer makes a temporary course
 * from them, Etendre changes its duration, and Valider replaces it by the recorded course. These
 * steps share CoursTemporaire, where 0 means that there is no temporary course. What is shown or
 * placed on the grid goes through ServicesCreationCours, whose hooks get their defaults here.
 */
#include "grid/CreationCoursManuelle.h"

#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "ui/controls/Patience.h"

using namespace geometrie_grille;

TServicesCreationCours ServicesCreationCours = [] {
  TServicesCreationCours s;
  s.MontrerCoursCree = [](TGrilleZoom*, Cardinal cours, Integer, Integer, const TypeDomaineHebdomadaire& semaines) {
    EvaluerCoursCree(cours, semaines);
  };
  s.DureeCoursCreeModifiee = [](TGrilleZoom* grille, Cardinal, Integer) {
    if (grille && grille->FenetreCellules()) grille->FenetreCellules()->Invalidate();
  };
  s.ConfirmerPlacement = [](TGrilleZoom*, Cardinal cours, Integer place, Integer duree, bool& force,
                            TypeDomaineHebdomadaire& semaines) {
    return ConfirmerPlacementCreation(cours, place, duree, force, semaines);
  };
  s.EffectuerPlacement = [](TGrilleZoom*, Integer place, const TypeDomaineHebdomadaire& semaines, bool force) {
    return PlacerCoursCree(place, semaines, force);
  };
  s.Echapper = [](TGrilleZoom* grille) {
    if (grille) grille->CacherBlocsTemporaires();
  };
  return s;
}();

// The base works on what PourCreation() returns; the TGrilleZoom reference kept here serves the
// cell lookups and the hooks.
TCreationBlocManuelleCours::TCreationBlocManuelleCours(TGrilleZoom& grille)
    : TCreationBlocManuelle(grille.PourCreation()), grille_(grille) {}

TCreationBlocManuelleCours::~TCreationBlocManuelleCours() {
  if (CoursTemporaire != 0) SupprimerCoursCree(CoursTemporaire);
}

bool TCreationBlocManuelleCours::PeutCreer() { return CreationCoursPermise(); }

bool TCreationBlocManuelleCours::Controler(bool shift, Integer duree, std::string& indication) {
  if (!JourneeCreation) return false;
  // The weeks are set before the check because VerifierCreation, and later Creer, read
  // SemainesCreation.
  SemainesCreation = SemainesDeCreation(shift, JourneeCreation->Semaines);
  TCausesCreation causes;
  if (VerifierCreation(JourneeCreation->Genre, RessourceCreation, MatiereCreation, SemainesCreation, duree,
                       PlaceCreation, causes))
    return true;
  indication = TexteRefusCreation(causes, RessourceCreation != 0 ? GenreRessourceNumero(RessourceCreation)
                                                                 : JourneeCreation->Genre,
                                  RessourceCreation);
  return false;
}

Byte TCreationBlocManuelleCours::Commencer(const TInfosCreationBloc& info, std::string& indication) {
  // The results of an earlier release are cleared first, so Reussie and CoursCree do not report
  // them when this press leads nowhere.
  reussie_ = false;
  coursCree_ = 0;
  if (info.Shift.Contains(ssAlt)) return 0;
  const TInfosCellule cellule = grille_.InfosCellule(info.Colonne, info.Ligne);
  if (!cellule.Journee) return 0;
  JourneeCreation = cellule.Journee;
  PlaceCreation = cellule.Place;
  RessourceCreation = cellule.Ressource;
  MatiereCreation = ChoisirMatiereCreation(JourneeCreation->Genre, RessourceCreation);
  // Controler reads the fields filled above, so it has to be called last.
  DureeCreation = 1;
  return Controler(info.Shift.Contains(ssShift), DureeCreation, indication) ? 2 : 1;
}

bool TCreationBlocManuelleCours::Creer(const TInfosCreationBloc&) {
  if (!JourneeCreation) return false;
  CoursTemporaire = CreerCoursTemporaireCreation(MatiereCreation, DureeCreation, SemainesCreation, RessourceCreation);
  if (CoursTemporaire == 0) return false;
  ChargerCoursCreeDansFiche(CoursTemporaire, SemainesCreation);
  ServicesCreationCours.MontrerCoursCree(&grille_, CoursTemporaire, JourneeCreation->Indice, PlaceCreation,
                                         SemainesCreation);
  return true;
}

void TCreationBlocManuelleCours::Etendre(const TInfosCreationBloc& info) {
  if (CoursTemporaire == 0 || !JourneeCreation) return;
  Integer place = 0;
  if (!grille_.PlaceDeCellule(info.Colonne, info.Ligne, place)) return;
  // Dividing a place by the places per day gives its day: with 10 a day and a press at 23 (day 2),
  // 27 is followed and 31 (day 3) is ignored.
  const Integer parJour = JourneeCreation->PlacesParJour();
  if (parJour <= 0) return;
  // The course stays within the day pressed.
  if (place / parJour != PlaceCreation / parJour) return;
  // After a press at 23, a pointer at 26 gives 3, or 4 in the second half of the cell; back on 23
  // it gives 1.
  const Integer duree = std::max(1, NombreCellules(info, PlaceCreation, place));
  if (duree == DureeCreation) return;
  std::string indication;
  // The check comes before any change, so a refused duration leaves the course at the last
  // accepted length.
  if (!Controler(info.Shift.Contains(ssShift), duree, indication)) return;
  DureeCreation = duree;
  ChangerDureeCoursTemporaire(CoursTemporaire, DureeCreation);
  EvaluerCoursCree(CoursTemporaire, SemainesCreation);
  ChargerCoursCreeDansFiche(CoursTemporaire, SemainesCreation);
  ServicesCreationCours.DureeCoursCreeModifiee(&grille_, CoursTemporaire, DureeCreation);
}

void TCreationBlocManuelleCours::Valider() {
  reussie_ = false;
  coursCree_ = 0;
  if (CoursTemporaire == 0) return;
  bool force = false;
  // The confirmation may change this copy: it serves the placement, while the course itself is
  // recorded with SemainesCreation.
  TypeDomaineHebdomadaire semaines = SemainesCreation;
  if (!ServicesCreationCours.ConfirmerPlacement(&grille_, CoursTemporaire, PlaceCreation, DureeCreation, force,
                                                semaines)) {
    Abandonner();
    return;
  }
  FairePatienter(TraduireCle("SupConstTraitement_en_cours_...7"), [&] {
    // The temporary course goes before the real one is written, and its number is cleared so that
    // neither Abandonner nor the destructor deletes it again.
    SupprimerCoursCree(CoursTemporaire);
    CoursTemporaire = 0;
    coursCree_ = EnregistrerCreation(MatiereCreation, RessourceCreation, DureeCreation, SemainesCreation);
    // A course number with reussie_ false means that the course was written but not placed.
    if (coursCree_ != 0) reussie_ = ServicesCreationCours.EffectuerPlacement(&grille_, PlaceCreation, semaines, force);
  });
  if (coursCree_ == 0) {
    ServicesCreationCours.Echapper(&grille_);
    return;
  }
  ChargerCoursCreeDansFiche(coursCree_, SemainesCreation);
}

void TCreationBlocManuelleCours::Annuler() {
  TCreationBlocManuelle::Annuler();
  Abandonner();
}

void TCreationBlocManuelleCours::Abandonner() {
  if (CoursTemporaire != 0) SupprimerCoursCree(CoursTemporaire);
  // Cleared before the hook runs, so code reached from it finds no temporary course to delete.
  CoursTemporaire = 0;
  ServicesCreationCours.Echapper(&grille_);
}
