// The primitives that change the weeks of courses and the presence of a
// resource in courses. A change is first described as a request; a trial
// tells, for the current course, whether the request applies (0), changes
// nothing (1), is refused (2) or applies with a problem the caller must
// settle with the user (3), and narrows the request to what really
// changes. The primitives never ask the user anything.
//
// Applying a request to a course keeps its links in step (a week given to a
// course is given to its links where the resource is free; a week taken
// away leaves them), takes a placed course off the grid and puts it back,
// rebuilds the parent of a child from its children and merges the family's
// alike children again. Positions of the course and link tables are kept.
#pragma once

#include <vector>

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct TypeDemandeModificationSemaines {
  TypeDomaineHebdomadaire PotentiellesAAjouter;
  TypeDomaineHebdomadaire PotentiellesARetirer;
  TypeDomaineHebdomadaire SemainesAAjouter;
  TypeDomaineHebdomadaire SemainesARetirer;
  bool Remplacer = false;            // the course keeps none of its old weeks when put back
  Integer NouveauNombreSeances = 0;  // 0 or less: unchanged
  bool PropagerRetraits = false;     // removals also leave the links
  TypeEnsembleEtats EtatsVerrouillesRefuses = 0;
  bool FeriesAutorises = false;      // sessions may fall on public holidays
  Cardinal PlaceNouvellesSeances = 0xFFFFFFFFu;  // none (below PlaceIndefinie: a place)
  bool Restreinte = false;           // links gain weeks only when they meet the restriction
  TypeDomaineHebdomadaire SemainesRestriction;

  // Whether the request changes anything at all.
  bool ChangeQuelqueChose() const;
  bool AUnePlace() const;
};

// The outcome of a change over a list: the courses changed and those refused
// (both sorted).
struct TypeListesModificationSemaines {
  std::vector<Cardinal> AModifier;
  std::vector<Cardinal> Refuses;
};

struct TypeDemandePresenceRessource {
  TypeDomaineHebdomadaire SemainesPresence;
  TypeDomaineHebdomadaire SemainesAbsence;
  bool CreerLiensManquants = false;
  bool AccepterPartiellement = false;     // clear: refused unless free in every presence week
  bool SansVerificationRetrait = false;   // clear: a removal emptying a link is checked
  Cardinal CoursTouches = 0;              // filled: courses in which the presence changed
};

// Verdicts of a trial.
enum TVerdictEssai : Integer { VE_Applicable = 0, VE_SansEffet = 1, VE_Refuse = 2, VE_Probleme = 3 };

// Session-change flags (EvaluerSeancesAjoutees).
constexpr Byte SA_UneNonPlacee = 0x01;
constexpr Byte SA_PlusieursNonPlacees = 0x02;
constexpr Byte SA_UnePlacee = 0x04;
constexpr Byte SA_PlusieursPlacees = 0x08;
constexpr Byte SA_UneFeriee = 0x10;
constexpr Byte SA_PlusieursFeriees = 0x20;

// The course commands' placing of the current course; no split reported (0).
Cardinal ReposerCoursCourantSansResultat(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines);

// What the primitives need of the placement engine and of the screens.
struct TServicesDomaine {
  // Evaluates the current course's places over the weeks and answers the
  // weeks in which it is refused at the place (the diagnostics' third weeks;
  // with `deuxiemes`, the second weeks too). Default: none refused.
  THook<TypeDomaineHebdomadaire(Cardinal place, const TypeDomaineHebdomadaire& semaines, bool deuxiemes)>
      SemainesRefuseesPlace;
  // The same valuation's first diagnosed weeks of the place (the weeks the
  // place asks something of another course). Default: none.
  THook<TypeDomaineHebdomadaire(Cardinal place, const TypeDomaineHebdomadaire& semaines)> PremieresSemainesPlace;
  // The same valuation's third and first weeks of the place for one of the
  // course's resources through its link (0: the current link). Default: none.
  THook<void(Cardinal place, Cardinal ressource, Cardinal lien, const TypeDomaineHebdomadaire& semaines,
             TypeDomaineHebdomadaire& troisiemes, TypeDomaineHebdomadaire& premieres)>
      SemainesDiagnostiqueesRessource;
  // Puts the current course back at the place in the state over the weeks
  // (the course commands' placing) and answers the course a split left
  // with the sessions not placed (0 when the course was not split).
  // Default: the course commands' placing, no split reported.
  THook<Cardinal(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines)> ReposerCoursCourant{
      ReposerCoursCourantSansResultat};
  // Checks the weeks of the grouped courses after a presence change of a
  // group, class or part. Default: nothing.
  THook<void()> VerifierDomainesCoursGroupes;
  // Refreshes the views of the course selection after a change (the numbers
  // of courses changed and refused). Default: nothing.
  THook<void(Integer modifies, Integer refuses)> ActualiserSelectionCours;
};
extern TServicesDomaine ServicesDomaine;

// --- week changes -------------------------------------------------------------------------

// The verdict for the current course; the course is left as it was. With
// `garderReduction` the request keeps only what really changes.
TVerdictEssai EssayerModificationSemaines(TypeDemandeModificationSemaines& demande, bool garderReduction);
// Sets potential weeks, weeks and session count in the buffer (an empty set
// or 0: unchanged); an unplaced course with mobile sessions keeps no weeks:
// new weeks raise its count. Nothing is written.
void AffecterSemainesCoursCourant(const TypeDomaineHebdomadaire& potentielles, const TypeDomaineHebdomadaire& semaines,
                                  Cardinal nombreSeances);
// Applies the request to the current course record, then to its links.
void AppliquerDemandeCoursCourant(const TypeDemandeModificationSemaines& demande);
// Applies the request to the current link; whether it changed.
bool ModifierSemainesLienCourant(const TypeDemandeModificationSemaines& demande);
// The whole change of the current course (trial, off the grid, record,
// links, siblings, parent, back on the grid, merge); whether it changed.
bool ModifierSemainesCoursCourant(const TypeDemandeModificationSemaines& demande);
// Each course of `listes.AModifier`; the refused ones move to `Refuses`.
// Nothing without the right to modify courses or in consultation mode.
void ModifierSemainesCours(const TypeDemandeModificationSemaines& demande, TypeListesModificationSemaines& listes,
                           bool rafraichir);

// The parent of the current course (or the current parent itself) takes the union of its children's weeks
// and potential weeks and the sum of their session counts; its links are
// rebuilt from theirs.
void ReconstruireCoursPere();
void ReconstruireLiensCoursPere();
void ReconstruireLiensRessourceCoursPere(Cardinal ressource);

// Session-change flags of the current course (a parent: its children
// together) if new sessions over T were put at the place (PlaceIndefinie:
// none).
Byte EvaluerSeancesAjoutees(Cardinal place, const TypeDomaineHebdomadaire& semaines, bool feriesAutorises);

// --- presence of the current resource -----------------------------------------------------

// Narrows the request for the current course and resource; whether
// something remains.
bool AjusterDemandePresence(TypeDemandePresenceRessource& demande);
bool ModifierPresenceRessourceDansCoursCourant(TypeDemandePresenceRessource& demande);
// The current course, or each child of a parent; whether a course changed.
bool ModifierPresenceRessourceCoursCourant(TypeDemandePresenceRessource& demande, bool rafraichir);
bool ModifierPresenceRessourceCours(TypeDemandePresenceRessource& demande, const std::vector<Cardinal>& cours,
                                    bool rafraichir);

// --- queries and the upgrade step ---------------------------------------------------------

// Courses (not parents) whose links do not cover their reference weeks;
// with `nonVerrouillees`, those whose uncovered weeks are all locked are
// left out.
std::vector<Cardinal> CoursAuxSemainesSansRessource(bool nonVerrouillees);
// Whether the current course has two resources of one kind family in one
// week of the set (teachers; groups; classes with their parts; rooms; students).
bool CoursAvecGenreEnDouble(const TypeDomaineHebdomadaire& semaines);
// Extends the links of the courses with mobile sessions to their potential weeks.
void CompleterLiensCoursMobiles();
// Walk callbacks: the current unavailability record of the resources (its
// places meeting `duree` places from `place`) takes its weeks out of the
// set; the current course's link with the current resource adds its weeks
// to the set (true once the set holds every week).
struct TDonneesIndisponibilite {
  Cardinal Place = 0;
  Cardinal Duree = 0;
  TypeDomaineHebdomadaire Semaines;
};
bool RetirerSemainesIndisponibilite(TDonneesIndisponibilite& donnees);
bool CumulerSemainesLienRessource(TypeDomaineHebdomadaire& semaines);
