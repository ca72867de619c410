// Course queries and commands: the questions the screens and commands ask
// of the current course (session weeks, family agreement, texts), the
// checks that tell before a command whether and why it would be refused
// (a refusal code), and the commands that change one course or a list of
// courses under their modification-command codes.
//
// Every command is refused in consultation mode, without the right to
// modify courses, and for a course protected against the user
// (AccesAuCoursProtege); a refused course is left unchanged and a list
// command goes on with the next course. A list command empties the list
// and refills it with the courses it changed, behind the wait window.
//
// What the commands need of the placement engine and of the family
// operations built elsewhere (putting a course at a place or none,
// splitting a course over some of its weeks, merging a family's alike
// children, the extension margins) goes through ServicesCommandesCours.
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// Refusal codes of the checks (0: accepted).
enum TRefusCommandeCours : Integer {
  RC_Accepte = 0,
  RC_Partiel = 1,          // accepted, the course (or its family) will be split
  RC_TropLong = 2,         // cannot be made that long within its day
  RC_Protege = 4,
  RC_Verrouille = 5,
  RC_VerrouilleSouple = 6,
  RC_NonVerrouille = 7,
  RC_Place = 8,
  RC_NonPlace = 9,
  RC_NonPlacable = 10,
  RC_DejaPlacable = 11,
  RC_DejaNonPlacable = 12,
  RC_DureeInvalide = 15,
  RC_Inexistant = 16,      // missing, or a state outside the states allowed
  RC_Droit = 17,
};

struct TServicesCommandesCours {
  // Puts the current course at a place (PlaceIndefinie: none) in a state
  // over weeks; answers whether it was done. Default: without the
  // placement engine only unplacing is done (state EC_NonPlace, no place,
  // the course taken off the grids); placing answers false.
  std::function<bool(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines)> PoserCoursCourant;
  // Splits the current course so that the part over the weeks becomes the
  // current course; false when it was not split. Default: false (a change
  // that concerns only some weeks of a course is refused).
  std::function<bool(const TypeDomaineHebdomadaire& semaines)> FractionnerCours;
  // Merges the alike children of the current course's family. Default:
  // nothing.
  std::function<void()> FusionnerCoursFils;
  // How long the current course could become within its day (before its
  // place, or after it). Default: the places per day (no bound).
  std::function<Integer(bool avant, const TypeDomaineHebdomadaire& semaines)> MargesCours;
};
extern TServicesCommandesCours ServicesCommandesCours;

// --- queries of the current course (CommandesCoursRequetes.cpp) ---------------------------

// Its weeks when placed, else its potential weeks.
TypeDomaineHebdomadaire SemainesSeancesCours();
bool CoursSansSeanceDansSemaines(const TypeDomaineHebdomadaire& semaines);
TypeDomaineHebdomadaire SemainesPotentiellesCours(Cardinal cours);
// Of two states, the one of higher rank (failed 6, unplaced 5, placed 4,
// soft-locked 3, locked 2, not placeable 1), the second on a tie.
Byte EtatCoursPrioritaire(Byte a, Byte b);
// For a child: its parent gets the combination of its children's states.
void RecalculerEtatCoursPere();
// Whether the family agrees on a value (true at once when the family
// differences lack the value's bit, where one applies).
bool MemeDureeDansFamille();
bool MemeMatiereDansFamille();
bool MemeMemoDansFamille();
bool MemeTypologieDansFamille();
bool MemePonderationDansFamille();
bool MemeSecondePonderationDansFamille();
bool MemeEffectifDansFamille();
// The memo's text: mode 0 as stored, 1 line breaks replaced by the
// separator, 2 cut before the first line break (`coupe` set), 3 only line
// `ligne` (from 0) when there is one.
std::string LibelleMemoCours(Integer mode, const std::string& separateur = " ", bool* coupe = nullptr,
                             Integer ligne = 0);
std::string LibelleTypologieCours();
TColor CouleurTypologieCours();
std::string LibelleRegroupementCours();
std::string NomRegroupement(Cardinal regroupement);
std::string TexteEffectifCours();
std::string LibelleProprietaireCours();
std::string LibelleInitialesMarquageCours();

// --- checks (each keeps the current course) ------------------------------------------------

TRefusCommandeCours VerifierModificationDuree(Cardinal cours, Cardinal duree, bool garderFin,
                                              const TypeDomaineHebdomadaire& semaines);
TRefusCommandeCours VerifierDepositionnement(Cardinal cours, TypeEnsembleEtats verrous);
TRefusCommandeCours VerifierRendreNonPlacable(Cardinal cours);
TRefusCommandeCours VerifierRendrePlacable(Cardinal cours);
// `etats` 0: any state.
TRefusCommandeCours VerifierVerrouillage(Cardinal cours, TypeEnsembleEtats etats = 0);
TRefusCommandeCours VerifierVerrouillageSouple(Cardinal cours, TypeEnsembleEtats etats = 0);
TRefusCommandeCours VerifierDeverrouillage(Cardinal cours, TypeEnsembleEtats etats = 0);
TRefusCommandeCours VerifierModificationDroitsAcces(Cardinal cours);

// --- commands on the current course and on lists -------------------------------------------

bool RendreNonPlacableCours();
bool RendrePlacableCours();
bool VerrouillerCours(bool fusionner = true);
bool VerrouillerSoupleCours(bool fusionner = true);
bool DeverrouillerCours();
bool RendreNonPlacableListeCours(TypeTableIndices& cours);
bool RendrePlacableListeCours(TypeTableIndices& cours);
bool VerrouillerListeCours(TypeTableIndices& cours);
bool VerrouillerSoupleListeCours(TypeTableIndices& cours);
bool DeverrouillerListeCours(TypeTableIndices& cours);

// Unplaces the current course over the weeks (a parent: each child);
// refused for a lock of `verrous`.
bool DepositionnerCours(TypeEnsembleEtats verrous, const TypeDomaineHebdomadaire& semaines);
bool DepositionnerListeCours(TypeTableIndices& cours, TypeEnsembleEtats verrous,
                             const TypeDomaineHebdomadaire& semaines);

// Attribute commands over weeks: a course covered by the weeks changes
// whole; one covered only in part is split first (ServicesCommandesCours).
// A parent whose family differences say its children differ on the value
// is left as it is (true).
bool ModifierPonderationCours(Cardinal ponderation, const TypeDomaineHebdomadaire& semaines);
bool ModifierSecondePonderationCours(Cardinal ponderation, const TypeDomaineHebdomadaire& semaines);
bool ModifierTypologieCours(Cardinal typologie, const TypeDomaineHebdomadaire& semaines);
bool ModifierSiteCours(Cardinal site, const TypeDomaineHebdomadaire& semaines);
bool ModifierMemoCours(const std::string& texte, const TypeDomaineHebdomadaire& semaines);
// The subject over the weeks outside the base's locked weeks.
bool ModifierMatiereCours(Cardinal matiere, const TypeDomaineHebdomadaire& semaines);
bool ModifierTypologieListeCours(TypeTableIndices& cours, Cardinal typologie, const TypeDomaineHebdomadaire& semaines);

// A copy of the current course over the weeks (a parent with a copy of
// each child under the new parent), not placed, owned by the user, with
// its memo text, unavailabilities and the links of the resources the user
// may use; the copy's record number (current), 0 when none was made.
// Needs the right to create courses.
Cardinal DupliquerCoursCourant(const TypeDomaineHebdomadaire& semaines);
// The list becomes the list of the copies.
bool DupliquerListeCours(TypeTableIndices& cours, const TypeDomaineHebdomadaire& semaines);

// The headcount of the course (a parent's children too); the same value
// changes nothing.
bool ModifierEffectifCours(Integer effectif);
// The grouping of the whole family; an old grouping no course uses any
// more is deleted.
bool ModifierRegroupementCours(Cardinal regroupement);
// The protection flag and, with a code, the owner (cut to 3); a protected
// course without owner gets "SPR"; a parent passes both to its children.
bool ModifierDroitsAccesCours(bool protege, const std::string& proprietaire);

// Deletes the current course over the weeks: whole when asked or when
// nothing would remain; a part of its weeks through the split. Refused for
// a lock of `verrous` (a non-parent course). Answers whether it was done.
bool SupprimerCoursSurSemaines(const TypeDomaineHebdomadaire& semaines, bool entier, TypeEnsembleEtats verrous);
// Each course of the list; `supprimes` the number deleted.
bool SupprimerListeCours(TypeTableIndices& cours, Integer& supprimes, const TypeDomaineHebdomadaire& semaines,
                         bool entier, TypeEnsembleEtats verrous);
