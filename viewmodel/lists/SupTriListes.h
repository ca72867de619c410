// The sort state of the lists and the keys that put their rows in order.
// Each list is read through an index whose leading fields are sort keys:
// the resource lists through the relations' (Cle1, Cle2, Cle3) and then the
// names, the subjects through their one key, the students through two
// texts. This unit keeps, per list, the criterion in use (a column number
// of the list's key table) and turns a row's values into its keys; the walk
// that writes the keys back goes row by row over the record store.
//
//   const Byte critere = ChoisirCritere(TriListeProfesseurs, 0);  // screen
//   const TypeClesTri cles = ClesLigneProfesseur(valeur, rangNom);
//
// Keys are signed 32-bit. Compositions such as v × N + position are
// computed in 64 bits and clamped into that range, so that a large base
// never wraps a key into the wrong end of the list.
//
// List sorting: per list the criterion in use and the print criterion
// (TrisListes, TriEtudiants); the screen criteria are the settings' header
// words (ReglagesConserves.CriteresTri, application/), read through
// CritereEcran, never copied. Row keys are signed 32-bit: every composition (v
// × N + position, v × 16384 + position) is computed in 64 bits and clamped
// (BornerCleTri). The nine print criteria are the settings' TriListes entry
// (InstallerReglagesTri), each block's length checked against the bytes left.
// The walks (TrierListeProfesseurs, ...Classes, ...Groupes, ...Salles) write
// the keys into the relation lines (the indexes read CleC, CleB, CleA in that
// order: the first key is CleC); owners, visibility, sites, occupation,
// statuses, subjects and the apprentice-centre counters are read by the walks
// (viewmodel/lists/SupTriListesValeurs.cpp), only the values of the occupation-rate
// display while it is shown come through ServicesTriListes.ValeurTri. The
// family criteria use RangFamilleElement (elements without a value after every
// element with one), the long-label criteria a sorted copy of the label table
// made once per walk (TRangsLibellesLongs). The sorts with their wait window
// and the row count of the list shown are the three-argument TrierListe...
// (display/lists/SupTriListesAttente.cpp, a unit with widget headers and no
// data header).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/resources/EffectifsRessources.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TStream;
struct TypeVersionBase;

// The two ends of the order: before every other key (0x80000001, not the
// smallest value) and after them.
constexpr Integer CleTriDebut = Integer(0x80000001u);
constexpr Integer CleTriFin = 0x7FFFFFFF;
// The criterion number shift of the rooms' keys S(v).
constexpr Int64 FacteurCleSalle = 16384;

// v clamped into [CleTriDebut, CleTriFin].
Integer BornerCleTri(Int64 valeur);
// K(v): v × nombre + rangNom when composing, v alone otherwise.
Integer CleAvecRangNom(Int64 valeur, Integer nombre, Integer rangNom, bool composer);
// S(v) = v × 16384 + rangNom.
Integer CleSalle(Int64 valeur, Integer rangNom);
// E = 0x3FFFFFFF + rangNom: a room without the value, after the others.
Integer CleSalleVide(Integer rangNom);
// A position plus the number of records when the value is empty (codes,
// passwords): those rows come after every row with the value.
Integer CleVideEnFin(Integer position, bool vide, Integer nombre);

// --- sort state --------------------------------------------------------------------------

// The lists with one criterion, and the rank of their screen criterion in
// the settings' criteria (ReglagesConserves.CriteresTri, the one copy).
enum class TypeListeTri : Byte { Professeurs, Classes, Salles, Groupes, Matieres };
constexpr Integer NombreListesTri = 5;

struct TypeTriListe {
  Byte Courant = 0;     // the criterion the keys are computed with
  Byte Impression = 0;  // the criterion of the print screens
};
// Indexed by TypeListeTri.
extern std::array<TypeTriListe, NombreListesTri> TrisListes;

// The students list: pairs of criteria and the pending bits (2: first text,
// 4: second text).
struct TypeTriEtudiants {
  std::array<Byte, 2> Courant{1, 2};
  std::array<Byte, 2> Impression{1, 2};
  Byte AFaire = 0;
};
extern TypeTriEtudiants TriEtudiants;
constexpr Byte TriEtudiantsTexte1 = 2;
constexpr Byte TriEtudiantsTexte2 = 4;

// The course list's print pair (its screen pair is in the settings).
extern std::array<Byte, 2> TriCoursImpression;

// Screen criterion of a list: the low byte of its settings word.
Byte CritereEcran(TypeListeTri liste);
void FixerCritereEcran(TypeListeTri liste, Byte critere);
// The students' screen pair.
std::array<Byte, 2> CriteresEcranEtudiants();

// Copies the criterion chosen (0 screen, 1 print, other: the current one)
// into Courant and answers it.
Byte ChoisirCritere(TypeListeTri liste, Byte choix);
// The students: when `aFaire` is 0 nothing; else the pair becomes the
// current pair and answers true (the texts named by the bits are then
// recomputed by the walk), `aFaire` left for the walk to clear.
bool ChoisirCriteresEtudiants(Byte aFaire, Byte critere1, Byte critere2);

// Start values of the current and print criteria.
void InitialiserTrisListes();

// --- keys of a row -------------------------------------------------------------------------

struct TypeClesTri {
  Integer Cle1 = 0, Cle2 = 0, Cle3 = 0;
  bool operator==(const TypeClesTri&) const = default;
  auto operator<=>(const TypeClesTri&) const = default;
};

// A teacher or a group: the criterion value, then the name position.
TypeClesTri ClesLigneProfesseur(Integer valeur, Integer rangNom);
TypeClesTri ClesLigneGroupe(Integer valeur, Integer rangNomGroupe);

// A row of the classes list: the class's own row or one of its parts.
struct TypeLigneClasse {
  Integer ValeurClasse = 0;     // ValeurTriClasse of the owning class, composed
  bool Partie = false;          // a TD or option part (a resource with a partition)
  bool PartieOption = false;    // kind 4; else a TD part (kind 3)
  Integer RangPartition = 0;    // TD part: its partition's position
  Integer NombrePartitions = 0;
  Integer ValeurPartie = 0;     // ValeurTriClasse of the part, not composed
  Integer RangNom = 0;          // the row's own name position
};
// The class row first, then its TD parts by partition, then its option
// parts, each by the part's own value.
TypeClesTri ClesLigneClasse(const TypeLigneClasse& ligne);

// A room, or a room in a room group: the group first, its rooms after it.
TypeClesTri ClesLigneSalle(Integer valeurSalle, bool dansGroupe, Integer valeurGroupe);

// --- walks over the resource lists' lines ------------------------------------------------

// What the walks read from units not built here: the values the
// occupation-rate display computes (teachers 52, classes 11, rooms 8 while
// it is shown). Owners, visibility, sites, occupation, statuses, subjects
// and the apprentice-centre counters are computed by the walks
// (SupTriListesValeurs.cpp). A subject is asked with the kind
// GenreMatiereTri and its record number.
constexpr Byte GenreMatiereTri = 100;
// The occupation of the current resource (its computed field; 0 without one).
Integer OccupationRessourceCourante();
// The teachers' quota cells and sorts show the prorated recap values: the
// user shows the apprentice-centre columns and either the base does not
// manage them or the current display is the annual recap.
bool RecapCFA();

struct TServicesTriListes {
  // The value of criterion `critere` for a resource of kind `genre`: true
  // with `valeur` set (it comes in as the resource's name position).
  // Default: false, and the name position applies.
  THook<bool(Byte genre, Byte critere, Cardinal ressource, Integer& valeur)> ValeurTri;
  // The rooms' occupation-rate display is shown. Default: false.
  THook<bool()> AffichageTauxOccupationActif;
  // The occupation of the current resource over the period (minutes), for
  // the period columns and criteria. Default: the period total its last
  // recomputation stored (OccupationPeriodeRessourceCourante).
  THook<Integer()> MinutesPeriode{[] { return OccupationPeriodeRessourceCourante(); }};
};
extern TServicesTriListes ServicesTriListes;

// Writes the keys of every line of the list with `critere`, with the
// resources' and relations' current records kept, then selects the list's
// selection again. Groups: a criterion outside their table leaves the keys.
void CalculerClesProfesseurs(Byte critere);
void CalculerClesGroupes(Byte critere);
void CalculerClesSalles(Byte critere);
// Classes: each class's line keyed by the class's value (composed with its
// name position), then its TD parts by partition and its option parts, each
// part by its own value.
void CalculerClesClasses(Byte critere);
// Subjects: every subject's key, in label order; a subject without code
// nor label first; a criterion outside the table leaves the keys.
void CalculerClesMatieres(Byte critere);
// ChoisirCritere, then the keys.
void TrierListeProfesseurs(Byte choix);
void TrierListeGroupes(Byte choix);
void TrierListeSalles(Byte choix);
void TrierListeMatieres(Byte choix);
void TrierListeClasses(Byte choix);

// The rows of the subjects list (its subjects in list mode).
Integer NombreLignesListeMatieres();

// The family key of an element (a resource, or a subject for tab kind 0)
// in the family its tab kind shows (FamilleAfficheeParGenre): the rank of
// its sub-family times the number of elements plus its name position;
// elements without a value after every element with one (as in one more
// sub-family, all at its end). The families' tables keep their current
// records.
Integer RangFamilleElement(Cardinal element, Byte genreOnglet);
// The long labels of the classes' or the rooms' label table, sorted once
// in string-sort order for a walk.
struct TFicheLibelle;
class TRangsLibellesLongs {
 public:
  explicit TRangsLibellesLongs(bool salles);
  // The rank (1-based) of the resource's label; the number of labels + 1
  // when it has none or an empty one.
  Integer Rang(Cardinal ressource) const;

 private:
  TFicheLibelle* table_ = nullptr;
  std::vector<std::string> libelles_;
};

// --- students -----------------------------------------------------------------------------

// What the students' sort texts are taken from.
struct TypeTextesEtudiant {
  std::string Nom, Prenom, Sexe, Classes, TD, Options, Majeur, NumeroNational, Famille, Groupes,
      Proprietaire, Email, Identifiant;
  Integer DateNaissance = 0;  // yyyymmdd, 0 none
  Integer JoursPresence = 0;
  bool Visible = false, Publiable = false;
};
// The text of a student for a criterion (cut to 40 characters); "zzzz"
// where the value is empty, so that empty values come last.
std::string TexteTriEtudiant(Byte critere, const TypeTextesEtudiant& eleve);

// --- per-user settings -------------------------------------------------------------------

// Nine sized blocks of one byte each (45 bytes): the print criteria of the
// subjects, teachers, groups, classes, students (two), rooms and course
// list (two).
void EcrireReglagesTri(TStream& flux);
// Nothing before 3.1.99 (false); else the nine blocks, stopping at the
// first that cannot be read. A length beyond the bytes left ends the
// reading; a length other than 1 gives its first byte and the rest is
// skipped.
bool LireReglagesTri(TStream& flux, const TypeVersionBase& version);
// The print criteria's start values.
void ReglagesTriParDefaut();
// Fills the settings' entry of the sort state; Desinstaller empties it (the
// classes sort the skinned lists ask for is InstallerTriListesAttente's,
// display/lists/SupTriListesAttente.h).
void InstallerReglagesTri();
void DesinstallerReglagesTri();
