// What the creation of a course by dragging on a timetable grid reads and
// writes in the data (grid/CreationCoursManuelle.h drives it): the rights,
// the weeks and the checks of a creation with their refusal texts, the
// subject of the new course, the temporary course that follows the pointer
// and the real course written at the release. Qt-free.
//
// The subject is chosen at the press without being created: a room's
// room-booking subject or the subject to be specified is created only when
// the course is written (under the right to create subjects), so a refused
// or cancelled creation leaves the subjects as they were.
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// General causes of a refusal (a byte of flags).
enum TCauseCreation : Byte {
  CC_PeriodeCloturee = 1,     // no modifiable week, or every week of the day locked
  CC_PeriodeVide = 2,         // the user's working weeks are empty
  CC_Eleve = 4,               // a student's day
  CC_RegroupementVide = 8,    // a group without members
  CC_SansRessource = 16,      // a teacher's day without a teacher
  CC_RessourceProtegee = 32,  // a resource the user may not reach
};
// The causes of the place that a creation looks at.
constexpr Cardinal MasqueCausesCreation = 0xFCC07E;

// The user may create and modify courses, outside consultation mode.
bool CreationCoursPermise();

// The subject of a new course on a resource of the kind: the subject when
// it exists (its record number), else 0 with the name of the subject the
// course will take (created only by EnregistrerCreation).
struct TMatiereCreation {
  Cardinal Matiere = 0;
  std::string NomACreer;
  bool operator==(const TMatiereCreation&) const = default;
};
TMatiereCreation ChoisirMatiereCreation(Byte genre, Cardinal ressource);
// The subject with an empty code and the name (cut to 30 characters); with
// `creer`, made when missing (under the right to create subjects). 0 when
// the name is empty or nothing was found or made.
Cardinal TrouverMatiere(const std::string& nom, bool creer);

// The weeks of a creation: with Shift, the modifiable weeks (own);
// otherwise the resource day's weeks minus the base's locked weeks.
TypeDomaineHebdomadaire SemainesDeCreation(bool shift, const TypeDomaineHebdomadaire& semainesJournee);

// The checks of a creation: the general causes in order (the first found
// is reported alone), then the placement engine's valuation of the course
// to be created at the place (its causes of the mask reported). True when
// some week remains possible.
struct TCausesCreation {
  Byte Generales = 0;
  Cardinal Place = 0;  // causes of the place (bits 0 to 23)
};
bool VerifierCreation(Byte genreJournee, Cardinal ressource, const TMatiereCreation& matiere,
                      const TypeDomaineHebdomadaire& semaines, Integer duree, Integer place,
                      TCausesCreation& causes);
// The text of a refusal (empty when none: a teacher's day without a teacher).
std::string TexteRefusCreation(const TCausesCreation& causes, Byte genre, Cardinal ressource);

// The temporary course following the pointer (0 when it could not be made),
// its duration changed in memory.
Cardinal CreerCoursTemporaireCreation(const TMatiereCreation& matiere, Integer duree,
                                      const TypeDomaineHebdomadaire& semaines, Cardinal ressource);
void ChangerDureeCoursTemporaire(Cardinal cours, Integer duree);

// Writes the real course: the subject (created now when it must be), the
// resource (a group: each resource it carries too), the duration and the
// weeks; the new course current. 0 when it could not be written (nothing
// is left of it then).
Cardinal EnregistrerCreation(const TMatiereCreation& matiere, Cardinal ressource, Integer duree,
                             const TypeDomaineHebdomadaire& semaines);

// The course card holds the course alone (over the weeks), or no longer holds it.
void ChargerCoursCreeDansFiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
void RetirerCoursCreeDeFiche(Cardinal cours);
// The course's places evaluated over the weeks (the rating reads them).
void EvaluerCoursCree(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
// The placement test of the current course at the place, then its refusal
// message or the confirmation question; true when the user confirmed, the
// weeks then those the placement changes.
// The course is made current.
bool ConfirmerPlacementCreation(Cardinal cours, Integer place, Integer duree, bool& force,
                                TypeDomaineHebdomadaire& semaines);
// The temporary course of a creation out of the card and deleted.
void SupprimerCoursCree(Cardinal cours);
// The current course put at the place over the weeks by the placement
// engine; its verdict.
bool PlacerCoursCree(Integer place, const TypeDomaineHebdomadaire& semaines, bool force);
