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
#include <vector>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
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

// What the seams do while nobody fills them: a course is only unplaced
// whole (state EC_NonPlace, no place, taken off the grids), placing
// answers false; the margins are computed from the refused weeks of each
// start place (MargesCoursCourant, CommandesCoursTextes.cpp).
bool PoserCoursCourantSansMoteur(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines);
Integer MargesCoursCourant(bool avant, bool sansDiagnostics, const TypeDomaineHebdomadaire& semaines);

struct TServicesCommandesCours {
  // Puts the current course at a place (PlaceIndefinie: none) in a state
  // over weeks; answers whether it was done. Default: PoserCoursCourantSansMoteur.
  THook<bool(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines)> PoserCoursCourant{
      PoserCoursCourantSansMoteur};
  // Splits the current course so that the part over the weeks becomes the
  // current course; false when it was not split. `reste`, when given,
  // receives the course that carries the other sessions. Default: false (a
  // change that concerns only some weeks of a course is refused).
  THook<bool(const TypeDomaineHebdomadaire& semaines, Cardinal* reste)> FractionnerCours;
  // Merges the alike children of the current course's family. Default:
  // nothing.
  THook<void()> FusionnerCoursFils;
  // How long the current course could become within its day (before its
  // place, or after it). Default: MargesCoursCourant.
  THook<Integer(bool avant, const TypeDomaineHebdomadaire& semaines)> MargesCours{
      [](bool avant, const TypeDomaineHebdomadaire& semaines) { return MargesCoursCourant(avant, false, semaines); }};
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
// The courses selected in the course list (ServicesFicheCommandes'
// selection) that are not parent courses.
Integer NombreCoursSelectionnesNonPeres();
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
// Empty for a course never stamped (before day 34700); the time alone for a
// stamp of today.
std::string LibelleDateMarquageCours();
std::string LibelleCodeMarquageCours();

// --- texts and counts (CommandesCoursTextes.cpp) -------------------------------------------

// Placed: the day and the start of its place, with `fin` " - " and the end of
// its last place; not placeable: empty; otherwise "not placed"; a parent: empty.
std::string LibellePlaceCours(bool fin);
// The same in fewer letters, for a narrow cell: the day's first three and a
// full stop ("mer. 09h00"); the others as LibellePlaceCours(false).
std::string LibellePlaceCoursCourt();
// The teachers over W (within the course's weeks unless its sessions are
// mobile), joined by ", ": modes 0-3 the full name (civility, first name),
// 4 the code, 5 the first name, 6 the name.
std::string LibelleRessourcesCours(const TypeDomaineHebdomadaire& semaines, Integer mode);
// The groups over W (within the potential weeks), else the classes and
// parts, each with its parents; `genres` gets bit k for each kind k found.
std::string LibelleGroupesCours(const TypeDomaineHebdomadaire& semaines, bool code, bool partition,
                                Byte* genres = nullptr);
// The rooms over W: modes 0-1 with their room group, 2 the code, 3 the site
// (each once), 4 the name; a room linked several times in a row once,
// followed by "(" the count ")". `interdite`: some room may not be used by
// the user.
std::string LibelleSallesCours(const TypeDomaineHebdomadaire& semaines, Integer mode, bool* interdite = nullptr);
// Add the positions in the resource index 1 of the teachers, groups (else
// classes and parts) or rooms (a room as often as linked) over W.
void ListerProfesseursCours(const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste);
void ListerGroupesCours(const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste);
void ListerSallesCours(const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste);
std::string TexteEffectifCalculeCours();
std::string TexteEffectifEtCalculeCours();
// The largest, over the session weeks, of the headcounts of the groups and
// of the classes and parts in none of them.
Integer EffectifCalculeCours();
// Week by week over W and the session weeks (the resource `exclue` left
// out): the headcount entered, else that of the groups and of the classes
// and parts in none of them, less the capacity of the rooms (a room
// without capacity: no room for anyone); S the weeks above 0.
bool EffectifsParSemaineCours(const TypeDomaineHebdomadaire& semaines, Cardinal exclue, TypeDomaineHebdomadaire& s,
                              Integer effectifs[52]);
bool EffectifsDansLimite(Integer limite, const Integer effectifs[52], const TypeDomaineHebdomadaire& semaines);
bool MemeEffectifCalculeDansFamille();
// Every child has the parent's site; without a site, the same sites of rooms over W.
bool MemeSiteDansFamille(const TypeDomaineHebdomadaire& semaines);
// Courses other than parents of one extraction group (visibility, in
// period, extraction, state).
Integer NombreCoursDuGroupe(bool visible, bool dansPeriode, bool extrait, Byte etat);
bool ExisteCoursDuGroupe(bool visible, bool dansPeriode, bool extrait, Byte etat);
// Courses other than parents: visible in period and extracted, visible in
// period, visible, all.
void CompterCours(Integer& extraits, Integer& dansPeriode, Integer& visibles, Integer& tous);
bool ExisteCoursDansPeriode();
// How long the current course (a parent: the shortest over its children)
// could become by starting earlier (`avant`) or ending later within its day:
// its duration plus the open starts next to its place (no week of W refused
// there, ServicesDomaine); an unplaced course, or one outside W: its duration.
// (MargesCoursCourant, declared above with the seams.)
// The rank of the course's session among the sessions of its grouping (or
// family) up to the single week it has within W; 0 otherwise.
Integer NumeroSeanceCours(const TypeDomaineHebdomadaire& semaines);
// Every other child course whose places meet the current child's.
bool ParcourirFilsChevauchants(const std::function<bool()>& routine);
bool ParcourirCoursDeSite(Cardinal site, const std::function<bool()>& routine);
// Course lists: the parent of each child none of whose siblings is listed;
// each course's family head appended; courses gone replaced by theirs.
void AjouterPeresDesFilsIsoles(TypeTableIndices& cours);
void TetesDeFamilleCours(const TypeTableIndices& cours, TypeTableIndices& tetes);
void RetablirSelectionCours(TypeTableIndices& cours, const TypeTableIndices& remplacants);
// The dates of the course over W within its weeks: its place's day (for a
// course without place, the first and the last working days) of the first
// and of the last week, as the date range text.
std::string LibelleDatesCours(const TypeDomaineHebdomadaire& semaines);
// The same in figures, for a narrow cell: "dd/mm au dd/mm".
std::string LibelleDatesCoursCourt(const TypeDomaineHebdomadaire& semaines);
// The date range text. Default: "dd mmm au dd mmm".
extern THook<std::string(TDateTime debut, TDateTime fin)> TexteIntervalleDatesHook;
// The students of the course's groups, classes and parts over W, each once,
// joined by ", ": name and first name, or first name and name.
std::string LibelleElevesCours(const TypeDomaineHebdomadaire& semaines);
std::string LibelleElevesCoursPrenomNom(const TypeDomaineHebdomadaire& semaines);
// Courses visible, in period and extracted; visible and in period.
Integer NombreCoursPrecedantCle();
Integer NombreCoursVisiblesDansPeriode();
// Routines for the course walks, adding the current course to the list:
// when it has no site; always (sorted); always (appended); when it is a
// parent; when the user may not change it.
std::function<bool()> ListerCoursSansSite(TypeTableIndices& liste);
std::function<bool()> ListerCours(TypeTableIndices& liste);
std::function<bool()> AjouterCours(TypeTableIndices& liste);
std::function<bool()> ListerCoursPeres(TypeTableIndices& liste);
std::function<bool()> ListerCoursProteges(TypeTableIndices& liste);
// Recomputes the in-period flag of each course and keeps those in the
// period (the courses gone are dropped).
void FiltrerCoursDansPeriode(TypeTableIndices& cours);
// Keeps the courses without session in the user's working weeks.
void GarderCoursSansSeanceDansPeriode(TypeTableIndices& cours);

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
// The list forms: each course of the list whose value differs and whose
// potential weeks meet the weeks; the list refilled with those changed.
bool ModifierTypologieListeCours(TypeTableIndices& cours, Cardinal typologie, const TypeDomaineHebdomadaire& semaines);
bool ModifierPonderationListeCours(TypeTableIndices& cours, Cardinal ponderation, const TypeDomaineHebdomadaire& semaines);
bool ModifierSecondePonderationListeCours(TypeTableIndices& cours, Cardinal ponderation,
                                          const TypeDomaineHebdomadaire& semaines);
bool ModifierSiteListeCours(TypeTableIndices& cours, Cardinal site, const TypeDomaineHebdomadaire& semaines);
bool ModifierMemoListeCours(TypeTableIndices& cours, const std::string& texte, const TypeDomaineHebdomadaire& semaines);
// Each parent course of the list whose potential weeks reach outside the
// base's locked weeks takes the subject.
bool ModifierMatiereListePeres(TypeTableIndices& cours, Cardinal matiere);

// The duration of the current course over the weeks (a parent: each child,
// the parent following when all did); with `garderFin` the place moves so
// that the course keeps its end. Refused unless VerifierModificationDuree
// answers 0 or 1.
bool ModifierDureeCours(Cardinal duree, bool garderFin, bool diagnostics, const TypeDomaineHebdomadaire& semaines);
bool ModifierDureeListeCours(TypeTableIndices& cours, Integer& nombre, Cardinal duree,
                             const TypeDomaineHebdomadaire& semaines, bool garderFin, bool diagnostics);

// --- resources of courses (CommandesCoursRessources.cpp) -----------------------------------

// Adds the resource to the course over W (within the family's potential
// weeks) where it is free; with `partiel` also when it is free in some of
// them only. Refused in consultation mode, without the right to modify
// courses or DroitAjouterRessourceAuCours. The positions are kept.
bool AjouterRessourceACours(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines, bool partiel);
// Takes the resource away from the current course over W; the last resource
// of a course stays unless `sansVerification`. Whether the course changed.
bool RetirerRessourceDuCoursCourant(Cardinal ressource, const TypeDomaineHebdomadaire& semaines, bool sansVerification);
// Replaces `ancienne` (0: none, an addition) by each new resource, `repetitions`
// times each (none: a removal), in the courses of the list over W; a new
// resource goes only where it is free in all the weeks concerned unless
// `partiel`, and not where the course already has it unless `forcer`. The
// list becomes the courses changed.
bool RemplacerRessourceListeCours(Cardinal ancienne, const std::vector<Cardinal>& nouvelles, TypeTableIndices& cours,
                                  Integer repetitions, bool partiel, const TypeDomaineHebdomadaire& semaines,
                                  bool forcer);
// Families of the list with the same subject and exactly the same resources
// share a grouping (a kept one, or a new one named by the next free number
// on four digits); a family alike to none loses its grouping.
bool GenererRegroupementsCours(TypeTableIndices& cours);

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
