// Creating a course by dragging on an empty cell of a timetable grid: the
// grid's manual creation (grid/CreationBlocManuelle.h) over the course data
// (viewmodel/courses/CreationCoursDonnees.h). At the press the subject and the weeks are
// chosen and the creation checked (a refusal shows its text as a hint);
// once the drag starts, a temporary course of the dragged length follows
// the pointer as the grid's move block; at the release the placement is
// confirmed and the real course written and placed. A refused or declined
// release, or Escape, deletes the temporary course and leaves the base as
// it was.
//
//   grille->SetCreationBlocManuelle(std::make_unique<TCreationBlocManuelleCours>(*grille));
//
// Creating a course by dragging (TCreationBlocManuelleCours,
// grid/CreationCoursManuelle.h, over viewmodel/courses/CreationCoursDonnees.h) chooses
// the subject at the press without creating it: the room-booking subject or the
// subject to be specified is created when the course is written, under the
// right to create subjects. What it asks of the move block and the placement
// confirmation is ServicesCreationCours; start-up (InstallerGrillesZoom) joins
// these hooks, the rating's and the move block's (InstallerNotationEtCreation,
// grid/NotationGrille.h). TManipulationCours (viewmodel/grid/ManipulationCours.h) is
// the placement test of the current course that the drop and the creation
// share.
#pragma once

#include "framework/Semaines.h"
#include "grid/CreationBlocManuelle.h"
#include "platform/Hook.h"
#include "viewmodel/courses/CreationCoursDonnees.h"

class TGrilleZoom;
class TJourneeRessourceZoom;

// What the creation asks of the grid's move and best-place blocks and of the
// placement confirmation (each filled by its unit).
struct TServicesCreationCours {
  // The temporary course made: selected on the grid, the move block on the
  // resource day at the place, copied to the other grids, the course card
  // shown. Default: the course's places evaluated over the weeks.
  THook<void(TGrilleZoom* grille, Cardinal cours, Integer journee, Integer place,
             const TypeDomaineHebdomadaire& semaines)>
      MontrerCoursCree;
  // The temporary course's duration changed (and evaluated again): the move
  // block's duration, the best-place block. Default: the grid repainted.
  THook<void(TGrilleZoom* grille, Cardinal cours, Integer duree)> DureeCoursCreeModifiee;
  // The check and confirmation of the placement of the current course
  // (action 0: a creation). Default: ConfirmerPlacementCreation.
  THook<bool(TGrilleZoom* grille, Cardinal cours, Integer place, Integer duree, bool& force,
             TypeDomaineHebdomadaire& semaines)>
      ConfirmerPlacement;
  // The confirmed placement of the current course; its verdict. Default:
  // PlacerCoursCree.
  THook<bool(TGrilleZoom* grille, Integer place, const TypeDomaineHebdomadaire& semaines, bool force)>
      EffectuerPlacement;
  // The grid's Escape as if the key was pressed. Default: its temporary
  // blocks hidden.
  THook<void(TGrilleZoom* grille)> Echapper;
};
extern TServicesCreationCours ServicesCreationCours;

class TCreationBlocManuelleCours : public TCreationBlocManuelle {
  Q_CLASS(TCreationBlocManuelleCours, TCreationBlocManuelle)
 public:
  explicit TCreationBlocManuelleCours(TGrilleZoom& grille);
  ~TCreationBlocManuelleCours() override;

  bool PeutCreer() override;
  Byte Commencer(const geometrie_grille::TInfosCreationBloc& info, std::string& indication) override;
  bool PeutDemarrer(const geometrie_grille::TInfosCreationBloc&) override { return true; }
  bool Creer(const geometrie_grille::TInfosCreationBloc& info) override;
  void Etendre(const geometrie_grille::TInfosCreationBloc& info) override;
  void Valider() override;
  void Annuler() override;
  // Deletes the temporary course and escapes as the grid's Escape does.
  void Abandonner();
  // Whether the last release wrote and placed a course (the course: CoursCree).
  bool Reussie() const { return reussie_; }
  Cardinal CoursCree() const { return coursCree_; }

  Cardinal CoursTemporaire = 0;
  Cardinal RessourceCreation = 0;
  TMatiereCreation MatiereCreation;
  Integer PlaceCreation = 0;
  Integer DureeCreation = 1;
  TypeDomaineHebdomadaire SemainesCreation;
  TJourneeRessourceZoom* JourneeCreation = nullptr;

 private:
  // The weeks and checks for the duration; false (the causes' text in
  // `indication`) when refused.
  bool Controler(bool shift, Integer duree, std::string& indication);
  TGrilleZoom& grille_;
  bool reussie_ = false;
  Cardinal coursCree_ = 0;
};
