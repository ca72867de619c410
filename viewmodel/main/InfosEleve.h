// The data half of the student information frames: the identity fields and
// the schooling fields edited in place (lengths, values, their change with
// the refusals told apart), the birth date entered (today meaning none),
// the national number kept unique, the reference lists offered in the
// combos (places, nationalities, admission modes), the student the frames
// show, the rows of the schooling page's parts and options lists and the
// heights of those lists. Qt-free.
//
//   const Cardinal eleve = PremierEleveSelectionne(selection);
//   if (const char* cle = CleIssueEleve(ModifierChampEleve(eleve, TChampEleve::Nom, texte))) ...
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The students selected in the students list: read from its control when it
// is shown, else the selection kept for the list type.
void LireSelectionListeEleves(TypeTableIndices& selection);
// The first selected student in the students' name order (their second
// index: name, first name, date); 0 for an empty selection.
Cardinal PremierEleveSelectionne(const TypeTableIndices& selection);
// The connected user may change students (the right, outside consultation).
bool EleveModifiable();

enum class TChampEleve {
  Nom, NomJeuneFille, Prenoms, NumeroNational, Email, Adresse1, Adresse2, CodePostal, Telephone,
  TelephonePortable, Cursus
};
// The number of characters an entry takes for the field.
Integer LongueurChampEleve(TChampEleve champ);
// The student's value of the field ("" when the record is gone).
std::string ValeurChampEleve(Cardinal eleve, TChampEleve champ);

// Modifie: written (or unchanged); Ignore: an empty surname; Refuse: the
// user may not change students; Echec: the data layer refused or could not
// write (a name, first name and date another student has); NumeroPris:
// another student has this national number.
enum class TIssueEleve { Modifie, Ignore, Refuse, Echec, NumeroPris };
// Writes the text, cut to the field's length; the surname is trimmed and an
// empty one ignored; a non-empty national number another student holds is
// refused before anything is written.
TIssueEleve ModifierChampEleve(Cardinal eleve, TChampEleve champ, const std::string& texte);
// The birth date entered: the day of `aujourdhui` stores none (0).
TIssueEleve ModifierDateNaissanceEleveNumero(Cardinal eleve, double saisie, double aujourdhui);
// Sex 0 male, 1 female; the repeating flag.
TIssueEleve ModifierSexeEleveNumero(Cardinal eleve, Byte sexe);
TIssueEleve ModifierRedoublantEleveNumero(Cardinal eleve, bool redoublant);
// The message of an issue (nullptr for a change or an ignored entry).
const char* CleIssueEleve(TIssueEleve issue);

// The reference lists of the combos: item 0 is empty (none), item k the
// record at position k of the list's order (places by label, countries by
// nationality, admission modes by label).
enum class TListeReference { LieuNaissance, Ville, Nationalite, Modalite };
std::vector<std::string> TextesReference(TListeReference liste);
// The student's item (0 for none or a record gone).
Integer IndexReferenceEleve(Cardinal eleve, TListeReference liste);
// The record of an item given to the student (item 0 or beyond: none).
TIssueEleve ModifierReferenceEleve(Cardinal eleve, TListeReference liste, Integer index);
// A record picked in the list's editor given to the student.
TIssueEleve AffecterReferenceEleve(Cardinal eleve, TListeReference liste, Cardinal fiche);

// The reference list's editor: its elements in the combo's order (record
// and text), a label added or a record renamed. Labels are trimmed; an
// empty label or one another element holds is refused before anything is
// written; consultation or a user without the right to change students
// changes nothing.
struct TElementReference {
  Cardinal Fiche = 0;
  std::string Texte;
};
std::vector<TElementReference> ElementsReference(TListeReference liste);
enum class TIssueReference { Fait, Vide, Doublon, Refuse, Echec };
// The new record in `fiche` when made (a country gets the label as its name
// and nationality).
TIssueReference AjouterElementReference(TListeReference liste, const std::string& libelle, Cardinal& fiche);
TIssueReference RenommerElementReference(TListeReference liste, Cardinal fiche, const std::string& libelle);
// The message of a refusal (nullptr when done).
const char* CleIssueReference(TIssueReference issue);

// The editor of a reference list (places, countries, admission modes) with
// its caption: the record the user picked, 0 when none. [none]
struct TServicesInfosEleve {
  THook<Cardinal(TListeReference liste, const std::string& titre)> EditerListeReference;
};
extern TServicesInfosEleve ServicesInfosEleve;

// --- the schooling page's lists ------------------------------------------------------------

// One row: a class (kind 2, written once) followed by the student's parts
// in it, in the order of the resources' partition-and-name index.
struct TLigneScolarite {
  Byte Genre = 0;
  Cardinal Ressource = 0;
};
// The rows of the student's TD parts (options false) or option parts.
std::vector<TLigneScolarite> LignesScolarite(Cardinal eleve, bool options);
// A class's name; "  <partition> part" for a TD part; "  option" for an option.
std::string TexteLigneScolarite(const TLigneScolarite& ligne);

// The heights of the two lists and of the current-year group: `hauteurLigne`
// the parts list's row height, `hautListe` the lists' top in the group,
// the panel's and the two other groups' heights, the year group's top, the
// rows of each list (the options list's own row height).
struct THauteursScolarite {
  Integer Listes = 0;  // both lists
  Integer Annee = 0;   // the year group
};
THauteursScolarite CalculerHauteurListes(Integer hauteurLigne, Integer hautListe, Integer hauteurPanel,
                                         Integer hauteurFormation, Integer hauteurAdmission, Integer hautAnnee,
                                         Integer lignesParties, Integer hauteurLigneOptions, Integer lignesOptions);

// The container frame's width for the horizontal size step 1 to 7.
Integer LargeurFicheInfosEleve(Integer pas);
