// What every list of students shares: the rows of the students list, the
// filter that chooses which students are extracted (shown), the selection
// read from and applied to the list, the deletion of students, the texts of
// a student (display names, classes, parts, groups, days of presence) and
// the sort texts written into the rows. Qt-free: the list frame and the
// student columns (ListeEleves.h, ColonnesEleves.h) call these.
//
// Every routine works on the current record of the students table and
// leaves it as it found it, unless it is meant to move it.
//
//   NomCompletEleve();                 // "DUPONT Jean-Luc"
//   InvaliderFiltreEleves(RaisonFiltreCreation);
//   TrierListeEtudiants(1, 2);         // after TriEtudiants.AFaire |= 6
//
// The students lists: the rows table TableLignesEleves (record number and two
// sort texts, shown in text order) and the students' sort walk, display names,
// the filter (its entry is the settings'
// ReglagesConserves.SelectionGestionEleves, never copied; an entry beyond the
// offered classes or groups falls back to -1), extraction, selection (the list
// control's rows come through ServicesListeEleves, which
// InstallerListeEtudiants of display/lists/ListeEleves.h fills with the frame
// that exists) and deletion. The student columns' cell contents and entry rules
// are viewmodel/lists/ColonnesEleves.h (visibility is the user's own setting:
// toggled even in consultation), the frame's filter entries, title and next
// cell viewmodel/lists/ListeElevesRegles.h. The presence weeks of the "PRESENCE"
// display (viewmodel/lists/DomainesPresence.h) are a table keyed by (kind, record)
// and the row editors are reached through ServicesEditeursPresence (rows past
// 60 get none), which InstallerEditeursPresence (start-up) fills with skinned
// week editors. The frame (display/lists/ListeEleves.h, TFicheListeEtudiants)
// holds no rule of its own: its unit includes the widget layer, so it reaches
// the students data only through those Qt-free headers (the frame's accessors
// at the end of SupAffEleve.h); the column pictures are loaded once
// (ListeElevesImages.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// --- display names ------------------------------------------------------------------------

// The surname in capitals, a blank and the first name with a capital at its
// start and after each hyphen, cut before a blank met at its 4th character
// or later ("anne-marie claire" gives "Anne-Marie"; "li an" stays "Li an").
// A student without first name shows his surname alone.
std::string NomCompletEleve(const std::string& nom, const std::string& prenom);
// The same without the cut, a capital after each blank too ("Li An").
std::string NomPrenomCompletEleve(const std::string& nom, const std::string& prenom);
// Of the current student.
std::string NomCompletEleve();
std::string NomPrenomCompletEleve();

// --- texts of the current student ---------------------------------------------------------

// His classes in the resources' name order, ", " between them.
std::string TexteRessourcesEleve();
// His TD parts, his option parts (membership order) named with their class,
// ", " between them; the line forms put one a line.
std::string TexteTDEleve();
std::string TexteOptionsEleve();
std::string TexteTDEleveLignes();
std::string TexteOptionsEleveLignes();
// The groups holding one of his classes or parts, in the groups' name order.
std::string TexteGroupesEleve();
std::string TexteEmailEleve();
// The days of presence: over his classes, TD parts and option parts, the
// days of their placed courses (parents aside) in the working weeks, one
// week set per day; the weeks counted over the seven days.
Cardinal NombreJoursPresenceEleve();
std::string TexteNombreJoursPresenceEleve();

// --- the rows of the students list -------------------------------------------------------

// One row per listed student: his record number and the two sort texts.
// Rows are shown in the order of the texts (compared as the lists compare
// texts, case ignored), then of the record numbers; positions are 1-based.
class TTableLignesEleves {
 public:
  struct TLigne {
    Cardinal Eleve = 0;
    std::string TexteTri1, TexteTri2;
  };
  void Vider();
  // A row with empty texts; false when the student has one already.
  bool Ajouter(Cardinal eleve);
  Cardinal Nombre() const { return Cardinal(lignes_.size()); }
  // The student shown at a position (0 outside 1..Nombre).
  Cardinal EleveALaPosition(Cardinal position) const;
  // The position of a student's row, 0 when he has none.
  Cardinal PositionDeEleve(Cardinal eleve) const;
  // Replaces the texts named by the bits (2 the first, 4 the second).
  void EcrireTextes(Cardinal eleve, Byte bits, const std::string& texte1, const std::string& texte2);
  // The rows in record order (the order they were added).
  const std::vector<TLigne>& Lignes() const { return lignes_; }

 private:
  void Ordonner() const;
  std::vector<TLigne> lignes_;
  mutable std::vector<Cardinal> ordre_;  // indexes of lignes_ in display order
  mutable bool ordonne_ = true;
};
// nullptr while no students list exists.
extern std::unique_ptr<TTableLignesEleves> TableLignesEleves;

// Makes a new rows table of the students with the presence flag (and, when
// asked, the extracted flag) set.
void ConstruireLignesEleves(bool extraitsSeulement);

// The students' sort: when TriEtudiants.AFaire has bits, the pair becomes
// the current one and the texts the bits name are written into every row;
// the selection of the students list is applied again.
void TrierListeEtudiants(Byte critere1, Byte critere2);
// A student's sort text for a criterion (the current student).
std::string TexteTriEleveCourant(Byte critere);

// --- the filter -----------------------------------------------------------------------------

// Students parameters of the base: management on, the filter's kind (0
// classes, 1 groups).
struct TParametresEleves {
  bool GestionEleves = true;
  Byte GenreFiltreEleves = 0;
};
extern TParametresEleves ParametresEleves;

// The filter entry: -1 none, 0 every student, 1 the students with a class
// (group), 2 those without, 3 and more the class or group
// RessourcesFiltreEleves[entry - 3]. Every student as the program starts;
// the user's settings keep it (ReglagesConserves.SelectionGestionEleves,
// absent = -1).
Integer FiltreEleves();
void FixerFiltreEleves(Integer entree);
constexpr Integer FiltreAucun = -1;
constexpr Integer FiltreTous = 0;
constexpr Integer FiltreAvecRessource = 1;
constexpr Integer FiltreSansRessource = 2;
constexpr Integer FiltrePremiereRessource = 3;
// The classes or groups offered from entry 3 on, in the order added.
extern std::vector<Cardinal> RessourcesFiltreEleves;
// The class or group of the filter entry, 0 when the entry names none. An
// entry beyond the offered resources (a value restored from the settings
// of another base) falls back to -1.
Cardinal RessourceDuFiltreEleves();

// Why the filter may no longer hold.
constexpr Integer RaisonFiltreCreation = 1;   // a student was created
constexpr Integer RaisonFiltreParties = 2;    // students were given parts
constexpr Integer RaisonFiltreExtraction = 3; // the extraction was changed by hand
void InvaliderFiltreEleves(Integer raison);

// --- extraction -------------------------------------------------------------------------------

// Each change of a flag writes the record; one signal of modification when
// a flag changed.
void AffecterExtractionTousEleves(bool valeur);
// The students of the current list's selection.
void AffecterExtractionSelection(bool valeur);
void ExtraireTousLesEleves();
// Kind 0 classes, 1 groups.
void ExtraireElevesAvecRessource(Byte genre);
void ExtraireElevesSansRessource(Byte genre);
void ExtraireElevesDeClasse();
void ExtraireElevesDeGroupe();
// The extraction for the filter entry (nothing for -1).
void AppliquerFiltreEleves();
// The menu command: 0 every student, 1 the selection only, 2 the selection
// out, 3 the selection added; then the list rebuilt keeping its selection.
void ChangerExtractionEleves(Integer mode);

// --- selection --------------------------------------------------------------------------------

// Type-ahead: the first extracted student whose surname is not below the
// text, else the last one; always true.
bool ChercherEleveParNom(const std::string& texte);
// Makes current the n-th selected student (n from 1) in name order.
bool AllerAEleveSelectionne(Cardinal n);
void LireSelectionEleves(TypeTableIndices& selection);
void AppliquerSelectionEleves(const TypeTableIndices& selection);
// Selects every row the current list shows, then refreshes it.
void SelectionnerTousLesEleves();
// The record under entry: the first selected student, or a new student's
// defaults (extracted) when none; refreshes the detail frame when asked.
void ActualiserEleveEnSaisie(bool rafraichir);
// The record under entry becomes a new student's defaults, marked extracted.
void NouvelEleveEnSaisie();

// --- deletion, management, parts ---------------------------------------------------------------

// Asks, then deletes (the students data check the right); true when deleted.
bool SupprimerEleves(const TypeTableIndices& eleves);
bool SupprimerElevesSelectionnes();
// The question asked for n students.
std::string QuestionSuppressionEleves(Cardinal nombre);
bool ConfirmerAbandonGestionEleves();
bool ActiverGestionEleves();
void ModifierPartiesEleves(const TypeTableIndices& eleves);
void ModifierPartiesElevesSelectionnes();
// Adds the students to a class, part or group only when each of them may
// join it; otherwise nobody is added.
bool AjouterElevesARessourceSiTousAcceptes(const TypeTableIndices& eleves, Cardinal ressource);
// The editing handler of the columns of a class's or group's students
// display: opens the pick list; its validation adds the ticked students to
// the class shown. On a groups list it adds nobody. Always refuses the
// entry itself.
void AjouterElevesDepuisSelection(Cardinal ressource, Byte option, bool& continuer, bool& accepte);

// What these routines need of the screens above; defaults in brackets.
struct TServicesListeEleves {
  // The parts of classes are named with their partition. [no]
  THook<bool()> PartitionDansNoms;
  // Detaches every student from the parts (management switched off). [nothing]
  THook<void()> DetacherElevesDesParties;
  // The check of the parts with students in common when management is
  // switched on: false when the user cancelled. [true]
  THook<bool()> ControlerPartiesElevesEnCommun{[] { return true; }};
  // The parts-assignment dialog over a set of students. [nothing]
  THook<void(const TypeTableIndices& eleves)> DialogueParties;
  // The pick list of students for a class or group (option byte): true
  // when validated, `coches` then holds the ticked students. [cancelled]
  THook<bool(Cardinal ressource, Byte option, TypeTableIndices& coches)> ListeSelectionEleves;
  // The pick list is already open. [no]
  THook<bool()> ListeSelectionOccupee;
  // The students list's control: the selected rows (display positions from
  // 1; only the first when the list selects one row at a time), and the
  // selection replaced by rows, repainted. [none, nothing]
  THook<void(std::vector<Cardinal>& lignes)> LignesSelectionnees;
  THook<void(const std::vector<Cardinal>& lignes)> SelectionnerLignes;
};
extern TServicesListeEleves ServicesListeEleves;

// --- for the list frame, whose unit cannot include the data layer ----------------------------

// The students table exists (a base is open).
bool BaseElevesOuverte();
// Makes the student of a display position (from 1) current; false when none.
bool AllerALigneEleve(Cardinal position);
Cardinal EleveCourantListe();
// The students table's position pushed and popped around a walk of the list.
void EmpilerPositionEleve();
void DepilerPositionEleve();
// Outside consultation, with the right to delete students.
bool SuppressionElevesAutorisee();
// The display name of the first selected student (position kept).
std::string NomPremierEleveSelectionne();
// The display position of the student the type-ahead finds, 0 when none
// (position kept).
Cardinal LigneEleveParNom(const std::string& texte);
// The text a cell's hint shows for the current student (column number).
std::string TexteSurvolEleve(Byte colonne);
// The parts dialog for one student.
void ModifierPartiesEleve(Cardinal eleve);
// The user asks for the lists' reduction (its eye button is shown).
bool ReductionListesDemandee();

// Everything back as at start-up (tests, base loads): no rows, no offered
// resources, the parameters' start values.
void ReinitialiserListeEleves();
