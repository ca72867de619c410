// The creation of the courses of a curriculum: for a class, a TD part or an
// option part that follows a curriculum, one row per subject contribution
// that applies to it, grouped under a header row per module (the
// contributions outside modules last), with the lessons still to create,
// their duration, weeks, place kind, lesson property and number of copies,
// compared with the curriculum's hours and the hours of the courses that
// already exist; the planner adjusts the rows, then the ticked rows are
// created as courses through the course card. Nothing is written before
// CreerCoursDuCursus. Qt-free.
//
//   TListeAffichage lignes = ConstruireLignesCreationCursus(ressource);
//   BasculerCoche(lignes, 0);  ... AppliquerSemaines(lignes, selection, ...);
//   TResultatCreationCursus r = CreerCoursDuCursus(lignes, ressource, true);
//
// Durations are hundredths of an hour; places convert to hundredths as
// places x 100 / places per hour and back as places per hour x hundredths
// / 100 (integer divisions).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// Row kinds.
constexpr Integer LigneCursusEntete = 1;
constexpr Integer LigneCursusMatiere = 2;
// Place kinds.
constexpr Integer PlaceCursusFixe = 0;
constexpr Integer PlaceCursusVariable = 1;
// Lesson properties: one lesson a week, mobile lessons ("M"), cumulable
// lessons ("C").
constexpr Integer SeancesCursusAucune = 0;
constexpr Integer SeancesCursusMobiles = 1;
constexpr Integer SeancesCursusCumulables = 2;

struct TAffichageCreationCoursDuCursus {
  Integer Genre = LigneCursusMatiere;
  bool Coche = true;
  bool Mixte = false;        // header: some but not all of its rows ticked
  bool SansPeriode = true;   // neither a period nor weeks (headers always)
  Cardinal Module = 0;       // 0 outside modules
  Cardinal Type = 0;         // course typology, 0 for none
  Cardinal Matiere = 0;      // 0 on headers
  Cardinal Calendrier = 0;   // the calendar the period is read in
  Integer Periode = 0;       // 1 to 5, 0 for none
  TypeDomaineHebdomadaire Semaines;
  Integer NombreSemaines = 0;
  Integer Seances = 0;       // lessons of each course
  Integer Duree = 0;         // one lesson, hundredths
  Integer Exemplaires = 1;   // identical courses
  Integer Total = 0;         // lessons x duration x copies
  Integer Existant = 0;      // hours of the existing courses
  Integer HeuresCursus = 0;  // hours the curriculum gives
  Integer Ecart = 0;         // total + existing - curriculum hours
  Integer GenrePlace = PlaceCursusFixe;
  Integer ProprieteSeances = SeancesCursusAucune;
  std::string CleTri;        // 99 characters at most

  bool EstMatiere() const { return Genre == LigneCursusMatiere; }
  // A ticked subject row with a period: the pencils and the lesson entry
  // act on it.
  bool Qualifiee() const { return EstMatiere() && Coche && !SansPeriode; }
};
using TListeAffichage = std::vector<TAffichageCreationCoursDuCursus>;

// --- rules on one row ---------------------------------------------------------------------------

// Total and gap after a change of lessons, duration or copies.
void RecalculerLigneCursus(TAffichageCreationCoursDuCursus& l);
// The starting lessons and copies: the hours left to create, (curriculum
// hours - existing) / (duration x copies) truncated; below 1, one lesson
// and no copy (nothing left to create). A duration of 0 gives 0 lessons:
// the row creates nothing. Then total and gap.
void CalculerSeancesLigneCursus(TAffichageCreationCoursDuCursus& l);
// The splitting rule with the place kind and lesson property chosen (the
// dialog's), SeancesCursusAucune when none was chosen: fewer weeks than
// lessons give variable place and cumulable lessons whatever was chosen;
// otherwise the chosen place kind, and the chosen lesson property or, with
// none, mobile lessons when the lessons are fewer than the weeks.
void AppliquerRegleFractionnement(TAffichageCreationCoursDuCursus& l, Integer place = PlaceCursusFixe,
                                  Integer propriete = SeancesCursusAucune);
// Hundredths of an hour of a number of places, and back.
Integer CentiemesDePlaces(Integer places);
Integer PlacesDeCentiemes(Integer centiemes);

// --- the rows of a resource ---------------------------------------------------------------------

// The rows for the class or part, in display order: each module's header
// before its rows, the rows outside modules last. Empty when the resource
// follows no curriculum or no contribution applies. The tables' current
// records are kept.
TListeAffichage ConstruireLignesCreationCursus(Cardinal ressource);
// Whether some row is a subject row.
bool ContientLigneMatiere(const TListeAffichage& lignes);
// The name of a row's typology (empty without one).
std::string NomTypeLigneCursus(const TAffichageCreationCoursDuCursus& l);
// The period text of a row (empty on a header).
std::string TextePeriodeLigneCursus(const TAffichageCreationCoursDuCursus& l, Cardinal ressource);
// The keys of the refusal shown when the resource has no row: the title,
// then the message's two parts.
std::string TexteAucuneMatiereCursus(Cardinal ressource);

// --- ticks ----------------------------------------------------------------------------------------

// A click on the tick of a row: a header's tick inverted and given to all
// its rows; a subject row's inverted, its header following (mixed and
// unticked when its rows then differ).
void BasculerCoche(TListeAffichage& lignes, std::size_t ligne);
bool UneLigneMatiereCochee(const TListeAffichage& lignes);

// --- the selection and the week editor ------------------------------------------------------------

// The lesson entry for the selected rows (positions in selection order):
// hidden without a qualified row; shown with the first qualified row's
// lessons (-1 when another qualified row has others). With one row, shown
// only when its lesson property is not none. The pencils act when a row
// qualifies.
struct TSaisieSeancesCursus {
  bool Visible = false;
  Integer Valeur = 0;
  bool Crayons = false;
};
TSaisieSeancesCursus SaisieSeancesSelection(const TListeAffichage& lignes, const std::vector<std::size_t>& selection);

// The dialog's controls that follow the rows, each named as its control.
struct TVueCreationCoursCursus {
  TEtatControle BtnCrayonDuree, BtnCrayonSP, BtnCrayonMb, BtnCrayonExemplaire, BtnValider;
};
// The four pencils enabled when the selection's rows qualify.
void AfficherCrayonsCreationCursus(const TSaisieSeancesCursus& saisie, TVueCreationCoursCursus& v);
// The creation offered once some subject row is ticked.
void AfficherValidationCreationCursus(const TListeAffichage& lignes, TVueCreationCoursCursus& v);

// The week editor for the selected rows: the union of their weeks, the
// weeks some but not all of them hold (a row without weeks empties the
// common part), whether a subject row is among them (every week in relief)
// and whether one has a lesson property (else the editor shows the
// course's period, not the potential weeks).
struct TSemainesSelectionCursus {
  TypeDomaineHebdomadaire Semaines;
  TypeDomaineHebdomadaire Particulieres;
  bool AvecMatiere = false;
  bool AvecPropriete = false;
};
TSemainesSelectionCursus SemainesSelection(const TListeAffichage& lignes, const std::vector<std::size_t>& selection);

// A lesson count typed in the entry for the selected rows: -1 changes
// nothing; rows without period are skipped; a row of one lesson a week
// refuses it (the message's key returned, the entry to show -1 in
// `affichee`); cumulable lessons take it; mobile lessons only up to their
// weeks; below 1 it becomes 1.
std::string AppliquerSeancesSaisies(TListeAffichage& lignes, const std::vector<std::size_t>& selection, Integer valeur,
                                    Integer& affichee);
// The weeks edited for the selected rows: the editor's set less its
// particular weeks is added to each subject row, the weeks outside the set
// are removed. An emptied row, or mobile lessons left with fewer weeks than
// lessons, keep their weeks; the keys of the messages to show are returned
// (each once). A row of one lesson a week takes as many lessons as weeks
// (`affichee` follows unless it is -1).
std::vector<std::string> AppliquerSemaines(TListeAffichage& lignes, const std::vector<std::size_t>& selection,
                                           const TypeDomaineHebdomadaire& editeur,
                                           const TypeDomaineHebdomadaire& particulieres, Integer& affichee);

// --- the pencils ----------------------------------------------------------------------------------

// The rows a pencil acts on: the qualified rows of the selection.
std::vector<std::size_t> LignesQualifiees(const TListeAffichage& lignes, const std::vector<std::size_t>& selection);
// A duration in places given to the rows; copies; the splitting dialog's
// choice applied through the splitting rule.
void AppliquerDureePlaces(TListeAffichage& lignes, const std::vector<std::size_t>& cibles, Integer places);
void AppliquerExemplaires(TListeAffichage& lignes, const std::vector<std::size_t>& cibles, Integer exemplaires);
void AppliquerFractionnement(TListeAffichage& lignes, const std::vector<std::size_t>& cibles, Integer place,
                             Integer propriete);
// The copies typed in place: a text that is not a number gives 1.
Integer ExemplairesDeTexte(const std::string& texte);

// --- the creation ---------------------------------------------------------------------------------

struct TResultatCreationCursus {
  bool Refusee = false;         // consultation mode or no right to create courses: nothing written
  Integer NonCrees = 0;         // ticked rows without lessons or weeks, and courses that could not be saved
  std::vector<Cardinal> Crees;  // in creation order
};
// Creates, for each ticked subject row with lessons and weeks, its copies
// as courses of the row's subject and the resource over the row's weeks,
// with the row's duration, lessons, place kind and lesson property, each
// given the row's typology over the weeks 1 to 52 outside the base's
// locked weeks. Checks the working mode and the rights itself, whoever
// calls it. The tables' current records are kept.
TResultatCreationCursus CreerCoursDuCursus(const TListeAffichage& lignes, Cardinal ressource);
// The report of the rows not created (empty when all were).
std::string TexteRapportCreationCursus(const TResultatCreationCursus& r);
