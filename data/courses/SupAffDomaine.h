// Changing the weeks of courses from the week editors: the request a row's
// edit stands for, the sorting of the card's courses by trial, the
// confirmation that tells the user what the change will do (worded from
// every course concerned), the check of a presence change, and the
// in-period flag of courses (whether a course meets the user's working
// weeks).
//
// Questions and messages go through ServicesAffDomaine: nothing is changed
// unless the question hook answers yes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/courses/SupDomaine.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What the period dialog receives and gives back for one course that poses
// a problem: the mode (2 potential weeks, 3 weeks, 4 a resource), the weeks
// shown, the holiday weeks of its place and the weeks the diagnostics give
// for it (refused, and asking something of other courses), whether any of
// these is not empty, the session count; the user's weeks, count and two
// choices.
struct TSaisiePeriode {
  Integer Mode = 3;
  TypeDomaineHebdomadaire Semaines;
  TypeDomaineHebdomadaire Feriees;
  TypeDomaineHebdomadaire Refusees;
  TypeDomaineHebdomadaire Premieres;
  bool AvecDiagnostic = false;
  // Mode 4: the resource, and whether it may leave the course over the
  // weeks treatments may change.
  Cardinal Ressource = 0;
  bool RessourceRetirable = false;
  Integer NombreSeances = 0;
  // The bounds of the session count: a placed or locked course's own
  // count is its floor (and, without a count given, its ceiling); the
  // source editor's bounds otherwise.
  bool CoursPlace = false;
  Integer SeancesCours = 0;
  bool ValeurDonnee = false;
  Integer MinimumSource = 1, MaximumSource = 52;
  bool RendreCumulable = false;
  bool Supprimer = false;
};

struct TServicesAffDomaine {
  // A yes/no question; the answer. Default: no.
  THook<bool(const std::string& texte)> Question;
  // An information message. Default: nothing.
  THook<void(const std::string& texte)> Information;
  // The course-list option "show the placed children outside the working
  // filter". Default: set.
  THook<bool()> FilsPlacesHorsFiltre{[] { return true; }};
  // Offers to extract the courses that pose a problem; whether the user
  // asked for it. Default: no.
  THook<bool(const std::string& texte)> ProposerExtraction;
  // Extracts exactly these courses. Default: nothing.
  THook<void(const std::vector<Cardinal>& cours)> ExtraireCoursListe;
  // The period dialog; whether the user validated. Default: cancelled.
  THook<bool(TSaisiePeriode& saisie)> SaisirPeriode;
  // Gives the family heads a variable place and mobile, cumulable sessions.
  // Default: nothing.
  THook<void(const std::vector<Cardinal>& cours)> RendreCumulables;
};
extern TServicesAffDomaine ServicesAffDomaine;

// The rows of the main window's week editors.
enum TLigneSemaines : Integer {
  LS_Premiere = 0,
  LS_PeriodeTravail = 1,
  LS_SemainesPotentielles = 2,
  LS_Semaines = 3,
  LS_Ressource = 4,
};

// What a week editor row holds after an edit.
struct TEditeurSemaines {
  TypeDomaineHebdomadaire Relief;         // weeks the user may change
  TypeDomaineHebdomadaire Particulieres;  // weeks held by some courses only
  TypeDomaineHebdomadaire Domaine;        // the edited weeks
  Integer Valeur = 0;                     // the session count
  bool RemplaceParPeriode = false;        // a period replaced the whole domain
};

// The card's week sets the editors show: the union of the courses' weeks
// and the weeks only some have; the same for the potential weeks.
struct TSemainesFicheEditees {
  TypeDomaineHebdomadaire Semaines, SemainesPartielles, Potentielles, PotentiellesPartielles;
};

// The request of an edit of row 2 (potential weeks) or 3 (weeks), or of a
// value change (the session count), restricted to the working weeks.
TypeDemandeModificationSemaines DemandeDepuisEditeur(bool valeurChangee, Integer ligne, const TEditeurSemaines& editeur,
                                                     const TSemainesFicheEditees& fiche,
                                                     const TypeDomaineHebdomadaire& travail, bool feriesAutorises);

// The courses of a card by trial verdict (a child whose parent is also
// listed left out): 0 and 1 to modify, 2 refused, 3 to modify and with a
// problem. With exactly one course, the soft-locking set of one course is
// refused.
void TrierCoursSelonEssai(const std::vector<Cardinal>& cours, TypeDemandeModificationSemaines& demande,
                          TypeListesModificationSemaines& listes, std::vector<Cardinal>& problemes);

// The confirmation text of a week change for its session-change flags (see
// EvaluerSeancesAjoutees); `remplacer` and `avecPlace` from the request.
std::string TexteConfirmationSemaines(Byte drapeaux, bool remplacer, bool avecPlace);
// Filters the courses to modify (protected, refused locked states, a
// resource out of the user's reach where weeks are added) and asks for
// confirmation, the flags joined over every course; the user's answer.
bool ConfirmerModificationSemaines(const TypeDemandeModificationSemaines& demande,
                                   TypeListesModificationSemaines& listes);
// The whole change of the weeks of the card's courses from a row's edit:
// right, request, trial, problems (several courses: the user may extract
// them; one course: the period dialog decides, which may also delete the
// course or make it cumulable), confirmation and change. Whether the
// courses were changed.
bool ModifierSemainesDepuisEditeur(bool valeurChangee, Integer ligne, const TEditeurSemaines& editeur,
                                   const TSemainesFicheEditees& fiche, const std::vector<Cardinal>& cours);

// Filters the courses for a presence change of the current resource
// (rights to add and to remove it) and asks for confirmation, warning when
// the resource is not free in every presence week of a course.
bool VerifierDemandePresence(const TypeDemandePresenceRessource& demande, TypeListesModificationSemaines& listes);

// The presence change of a card entry's resource in the card's courses
// from row 4's edit (the entry's weeks in some and in all of the courses);
// a resource leaving every week is refused here (the period dialog is the
// screens'). Whether the courses were changed.
struct DonneesFicheCours;
struct EntreeFicheCours;
bool ModifierPresenceDepuisFicheCours(const TEditeurSemaines& editeur, const EntreeFicheCours& entree,
                                      const DonneesFicheCours& fiche);

// The message of a session count out of bounds, for one selected course
// (its state and the minimum of the row) or several.
std::string TexteNombreSeancesHorsLimites(Integer nombreSelectionnes, bool coursNonPlace, Integer minimum);

// --- following the edits of the main window's week editors ------------------------------------

// A row of the main window's week-domain object: its key (its position in
// the object), its sets and value, what it lets the user edit.
struct TLigneDomaine {
  Integer Cle = -1;
  TEditeurSemaines Editeur;
  bool EditionDomaine = true;
  bool EditionValeur = false;
};
// The main window's resource row as the course card's selected rows leave
// it: the weeks the user may change, the weeks, the weeks only some of the
// card's courses hold, the caption, and per week 1 to 52 the text of its
// cell (none: the week labels).
struct TLigneRessourceFiche {
  TypeDomaineHebdomadaire Relief, Domaine, Particulieres;
  std::string Libelle;
  std::vector<std::string> TextesSemaines;
  bool operator==(const TLigneRessourceFiche&) const = default;
};

// What the treatments need of the screens beside the card.
struct TServicesEditeursSemaines {
  // The position of the course card form's current resource entry (0: none).
  THook<Integer()> PositionRessourceCourante;
  // Whether the course card is shown. Default: no.
  THook<bool()> FicheCoursVisible;
  // Refreshes after a change of the working weeks, or after another row's
  // change (the card rebuilt first). Defaults: nothing.
  THook<void()> RafraichirApresPeriode;
  THook<void()> RafraichirAffichageCourant;
  // The card's selection fills the main window's resource row. Default:
  // nothing.
  THook<void(const TLigneRessourceFiche& ligne)> RemplirLigneRessource;
};
extern TServicesEditeursSemaines ServicesEditeursSemaines;

// The rows' positions as the object shows them (NumeroterEditeursSemaines).
void NumeroterLignesDomaine(bool ligne2);
// Remembers the edit that starts on the row of that key.
void AvantModificationEditeur(const std::vector<TLigneDomaine>& lignes, Integer cle);
// After the edit: the treatment of the row when its value or its weeks
// changed (a value change works on row 2's weeks); whether a change was made.
bool ApresModificationEditeur(const std::vector<TLigneDomaine>& lignes);
// A session count typed out of its bounds: the message, and the coming
// post-edit does nothing.
void SignalerNombreSeancesHorsLimites(Integer nombreSelectionnes, bool coursNonPlace, Integer minimum);
// Dispatches by row: 1 the working weeks, 2 and 3 the weeks of the main
// card's courses, 4 the presence of the card's current resource; then the
// views. Whether the change was made.
bool TraiterModificationEditeur(bool valeurChangee, Integer ligne, const TLigneDomaine& editee,
                                const TLigneDomaine& semaines);

// The in-period value of the current course: with no potential weeks,
// true; a child (with the option set) follows its parent's flag (its own
// value when the parent cannot be reached); an unplaced course, or a parent
// with a child not placeable: its potential weeks meet the working weeks;
// otherwise its weeks, when it has some, meet them.
bool EvaluerCoursDansPeriodeUtilisateur();
// The course services' in-period value: the current course as above, or a
// record being read (or one that is not the course buffer) on its own
// values, its family being out of reach.
bool EvaluerCoursDansPeriode(const TypeCours& cours, bool enregistre);
// Sets (or computes) the current course's in-period flag and writes it.
void AffecterCoursDansPeriode(std::optional<bool> valeur);
// The flag of the current course's family.
void RecalculerCoursDansPeriodeFamille();
// Whether the weeks, less the locked weeks, meet the weeks treatments may change.
bool SemainesModifiables(const TypeDomaineHebdomadaire& semaines);
// The rows' positions (row 2 absent without `ligne2`).
std::vector<Integer> NumeroterEditeursSemaines(bool ligne2);
