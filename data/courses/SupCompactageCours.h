// Merging the children of a family: two children that could be one course
// (same attributes, compatible placements, weeks that do not meet) become
// one, the kept child taking the other's weeks, sessions and links; a
// family left with one child becomes a simple course again. The reasons
// why children stay apart are recorded on every member of the family (its
// family differences, DF_ bits). Merging can be held while a larger
// operation works on a family (BloquerFusionCoursFils); every routine keeps
// the current course unless it says otherwise.
#pragma once

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What merging and splitting ask of the placement engine; defaults: no
// displaced-by records, no failure recording, no automatic placement, no
// calculation window, no course list to sort.
struct TServicesFamillesCours {
  // The displaced-by records of course `ancien` now name `nouveau`.
  THook<void(Cardinal ancien, Cardinal nouveau)> DeplacerDeposePar;
  // The flag the placement sets while the calculation window records
  // failures, read and set.
  THook<bool()> EnregistrementEchecs;
  THook<void(bool valeur)> DefinirEnregistrementEchecs;
  // Whether an automatic placement is running.
  THook<bool()> PlacementAutomatiqueEnCours;
  // The calculation window notes a course that left state `ancien` over
  // `anciennes` weeks (the working weeks given).
  THook<void(Byte ancien, const TypeDomaineHebdomadaire& anciennes, const TypeDomaineHebdomadaire& travail)>
      NoterCoursFractionne;
  // Sorts the course lists again after a family changed.
  THook<void()> RetrierListesCours;
};
extern TServicesFamillesCours ServicesFamillesCours;

// Comparison criteria (a mask of them) and the whole masks used.
constexpr Cardinal CF_Duree = 0x0001, CF_Matiere = 0x0002, CF_Typologie = 0x0004, CF_Ponderation = 0x0008,
                   CF_SecondePonderation = 0x0010, CF_Protection = 0x0020, CF_Proprietaire = 0x0040,
                   CF_Memo = 0x0080, CF_Etat = 0x0100, CF_Mobilite = 0x0200, CF_ModePlace = 0x0400,
                   CF_Place = 0x0800, CF_Semaines = 0x1000, CF_Ressources = 0x2000, CF_Site = 0x4000;
constexpr Cardinal MasqueFusion = 0x7FFF;
constexpr Cardinal MasqueDifferencesFamille = 0x66FF;

void BloquerFusionCoursFils();
void DebloquerFusionCoursFils();
bool FusionCoursFilsBloquee();

// The difference value (DF_ bits; 0: the two may be merged; a course that
// does not exist compares as mergeable).
Byte ComparerCoursFils(Cardinal a, Cardinal b, Cardinal masque);
// Merges B into A and deletes B; `difference` gets the comparison's value.
// With `definirEchecs`, the failure-recording flag is `echecs` while A is
// put in failure.
bool FusionnerDeuxCoursFils(Cardinal a, Cardinal b, Byte& difference, bool echecs = false,
                            bool definirEchecs = false);
// Merges the alike children of the current course's family; true at once,
// changing nothing, while merging is held or without a current course;
// otherwise whether a merge happened. The current course stays, or becomes
// the parent when its child was merged into it.
bool FusionnerCoursFils(bool definirEchecs = false, bool echecs = false);
// The families of the listed courses; the list keeps the courses whose
// family changed.
bool FusionnerCoursFilsListe(TypeTableIndices& cours);
void FusionnerTousLesCoursFils();
// The current course's parent takes its values from its children.
void RecalculerCoursPereDepuisFils();
// Records the family differences on every member of the current family.
void RecalculerDifferencesFamilleCours();
// Deletes the current course, off the grid, with its links, family links
// and unavailabilities.
bool SupprimerCoursFusionne();
// The kept course takes the links of the current child, rank by rank.
void ReporterLiensSurCoursGarde(Cardinal garde);
// Every child of the current parent (without mobile sessions) gets the
// links of its siblings.
void PartagerLiensEntreFils();
// The links of each child of the current parent (with mobile sessions)
// keep only the child's weeks (placed) or potential weeks.
void RestreindreLiensFilsMobiles();
// The potential weeks of the children of a family with mobile sessions:
// their weeks with the parent's potential weeks not placed by a child.
void AjusterSemainesPotentiellesFamilleMobile();

// Fills the course seams (merging, splitting, family differences) with
// these routines; called with the course data's installation.
void InstallerFusionEtFractionnement();
