// The students table (".ELE"): one record per student, with his civil
// status, contact and school data. Follows the common shape of
// data/resources/UniteTable.h; the stored layouts and their conversions are
// in EleveDispositions.cpp, the memberships of classes and parts in
// SupAppartenances.h.
//
// The password field holds the 13 stored bytes of the encoded password as
// they were read; nothing here decodes it, sets it or hands it out as text.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Texts are short strings: a length byte and at most the number of
// characters in the field's comment. References are record numbers (0: none).
struct TFicheEleve {
  Integer Adresse;               // AdresseArticle
  Cardinal Identifiant;          // unique, permanent
  Byte IdentifiantExterne[81];   // 80; empty or unique
  Byte Nom[26];                  // 25
  Byte NomJeuneFille[26];        // 25
  Byte Prenom[26];               // 25
  Byte Adresse1[61];             // 60
  Byte Adresse2[61];             // 60
  Byte CodePostal[6];            // 5
  Cardinal Ville;                // places table
  Byte Fixe[21];                 // 20
  Byte Portable[21];             // 20
  Byte NumeroNational[17];       // 16
  double DateNaissance;          // days; only values above 0 are set
  Cardinal LieuNaissance;        // places table
  Cardinal Pays;                 // countries table
  Byte Sexe;                     // 0 male, other female
  Byte Redoublant;
  Byte Cursus[61];               // 60, free text
  Cardinal ModaliteAdmission;    // admission-modes table
  Byte EMail[61];                // 60
  Byte Marque;                   // memory only
  Byte Publie;
  Byte Visible;                  // memory only
  Byte MotDePasse[17];           // 16: the 13 encoded bytes as stored
  Byte Proprietaire[4];          // 3: the owner's user code
};

extern TUniteTable<TFicheEleve> UniteEleves;
inline TFicheEleve* Eleves() { return UniteEleves.Fiche(); }
constexpr Integer TailleStockeeEleve = 536;
struct IndexEleves {
  enum : Integer {
    Adresse = 1,
    NomPrenomDate = 2,     // unique
    VisibleMarqueNom = 3,  // the visible, then marked, students first; then name, first name
    NumeroNational = 4,
    Identifiant = 5,       // unique
    IdentifiantExterne = 6,
    NomDate = 7,
    NomPrenom = 8,
  };
};
constexpr Integer TailleMotDePasseEleve = 13;
// The identifier counter (one of the base's identifier counters).
extern Cardinal CompteurIdentifiantsEleves;

// What the students need of tables built elsewhere (places, countries and
// admission modes; the students' visibility records; the family relations).
// Those units fill these; until then nothing is found, no text is given and
// nothing is done.
struct TReferencesEleve {
  // Record number from a stored address (0 when none has it) and back (0
  // when the record does not exist).
  THook<Cardinal(Integer adresse)> Lieu, Pays, Modalite;
  THook<Integer(Cardinal numero)> AdresseLieu, AdressePays, AdresseModalite;
  // Texts of a record (empty when it does not exist).
  THook<std::string(Cardinal lieu)> LibelleLieu;
  THook<std::string(Cardinal pays)> NomPays, Nationalite;
  THook<std::string(Cardinal modalite)> LibelleModalite;
  // The student's visibility record for the connected user: created with its
  // default value, deleted.
  THook<void(Cardinal eleve)> CreerVisibilite, SupprimerVisibilite;
  // Deletes the student's family relations (element kind 3).
  THook<void(Cardinal eleve)> SupprimerRelationsFamille;
};
extern TReferencesEleve ReferencesEleve;

// --- the table routines -----------------------------------------------------------------

void CreerTableEleves();
void LibererTableEleves();
// Declares ".ELE" with the layout of the open base's version.
void DeclarerTableEleves();
// No default students: pushes and pops CM_CREER_ELEVES_PAR_DEFAUT.
void CreerElevesParDefaut();
void SauverPositionEleve();
void RestaurerPositionEleve();
// Zero-fills the buffer: visible, marked and published 1, owner the
// connected user, no references.
void InitialiserEleve();

// A name (surname, maiden name, first names) as its field of 25 characters
// keeps it: a longer text is cut, without the blanks the cut leaves at its
// end (they would double the blank that joins a name to the next in a
// text or a file name); a text that fits stays as it is.
std::string NomEleveCoupe(const std::string& texte);

// Lookups: the student found becomes current; when none, the former current
// record is read back. Texts are cut to their field first (the names as
// NomEleveCoupe does).
bool AllerEleveNumeroReseau(Integer adresse);
bool AllerEleveParNomPrenomDate(const std::string& nom, const std::string& prenom, double date);  // 2
bool AllerEleveParIdentifiant(Cardinal identifiant);                                          // 5
bool AllerEleveParIdentifiantExterne(const std::string& identifiant);                         // 6
bool AllerEleveParNomDate(const std::string& nom, double date);                               // 7
bool AllerEleveParNomPrenom(const std::string& nom, const std::string& prenom);                // 8

// Answers that keep the current record.
bool ExisteEleve(Cardinal numero);
bool ExisteEleveNumeroReseau(Integer adresse);
Integer NumeroReseauEleve(Cardinal numero);        // 0 when absent
Cardinal EleveDeNumeroReseau(Integer adresse);     // 0 when absent

// Texts of the current student (empty with no current student).
std::string NomEleve();
std::string NomJFEleve();
std::string PrenomEleve();
std::string NomPrenomEleve();   // name, then a blank and the first name when there is one
std::string IdentifiantEleve(); // the external identifier
std::string NumeroNationalEleve();
std::string EmailEleve();
std::string CursusEleve();
std::string Adresse1Eleve();
std::string Adresse2Eleve();
std::string CodePostalEleve();
std::string TelFixeEleve();
std::string TelPortableEleve();
std::string ProprietaireEleve();
Byte PublicationEleve();
std::string VilleEleve();
std::string LibelleLieuNaissanceEleve();
std::string NomPaysEleve();
std::string NationaliteEleve();
std::string LibelleModaliteAdmissionEleve();
std::string TexteDateEleve();   // dd/mm/yyyy when above 0
std::string TexteSexeEleve(bool forme_longue);
std::string TexteRedoublantEleve(bool forme_longue);
// "SupAffEleveMajeur" when born strictly more than 6575 days before `maintenant`.
std::string TexteMajeurEleve(TDateTime maintenant);
std::string TexteMajeurEleve();  // now
// The first name up to its first blank, the blank included (leading blanks
// skipped); the whole first name when it has none.
std::string PremierPrenomEleve();
// Whether the student holds an encoded password (never the password itself).
bool MotDePasseEleveDefini();
// The same texts of a student by record number (position kept; empty when
// the student does not exist).
std::string NomPrenomEleve(Cardinal numero);
std::string IdentifiantEleve(Cardinal numero);
std::string NomEleve(Cardinal numero);
std::string PrenomEleve(Cardinal numero);
std::string TexteDateEleve(Cardinal numero);
std::string EmailEleve(Cardinal numero);

// --- creation and changes -----------------------------------------------------------------

// Needs DroitCreerEleve; answers whether the student was added (a duplicate
// (name, first name, date) is refused and uses no identifier). The names
// are cut as NomEleveCoupe does, by the name changes below too.
bool CreerEleve(const std::string& nom, const std::string& prenom, double date);
// Adds the buffer as a new student with the next identifier.
bool AjouterEleve();

// Each needs DroitModifierEleve and a current student; answers whether the
// record was rewritten (a refused write leaves the buffer as the record is).
bool ModifierNomEleve(const std::string& nom);
bool ModifierNomEleve(Cardinal numero, const std::string& nom);
bool ModifierNomJFEleve(const std::string& nom);
bool ModifierPrenomEleve(const std::string& prenom);
bool ModifierPrenomEleve(Cardinal numero, const std::string& prenom);
bool ModifierNumeroNationalEleve(const std::string& numero);
bool ModifierDateEleve(double date);
bool ModifierLieuNaissanceEleve(Cardinal lieu);        // 0 or an existing place
bool ModifierPaysEleve(Cardinal pays);                 // 0 or an existing country
bool ModifierSexeEleve(Byte sexe);
bool ModifierRedoublantEleve(bool redoublant);
bool ModifierEmailEleve(const std::string& email);
bool ModifierCursusEleve(const std::string& cursus);
bool ModifierAdresse1Eleve(const std::string& texte);
bool ModifierAdresse2Eleve(const std::string& texte);
bool ModifierCodePostalEleve(const std::string& texte);
bool ModifierVilleEleve(Cardinal ville);               // 0 or an existing place
bool ModifierTelFixeEleve(const std::string& texte);
bool ModifierTelPortableEleve(const std::string& texte);
bool ModifierModaliteAdmissionEleve(Cardinal modalite);  // 0 or an existing mode
// A non-empty identifier already held by a student (this one included) is refused.
bool ModifierIdentifiantEleve(const std::string& identifiant);
// A value equal to the current one writes nothing and answers false.
bool ModifierPublicationEleve(bool publie);
// The references of the current student to a deleted record become none.
bool RetirerLieuNaissanceEleve();
bool RetirerPaysEleve();
bool RetirerModaliteAdmissionEleve();
bool RetirerVilleEleve();
// Sets the marked byte and rewrites the record: no code, right or signal.
void MarquerEleve(bool marque);

// Operations over a set of record numbers (sorted). The caller's set is
// emptied; an empty set answers true at once. The modifying ones answer the
// success of the last record.
bool ModifierSexeElevesDuTableau(TypeTableIndices& eleves, Byte sexe);
bool ModifierProprietaireElevesDuTableau(TypeTableIndices& eleves, const std::string& proprietaire);
bool EffacerIdentifiantElevesDuTableau(TypeTableIndices& eleves);
bool ModifierPublicationElevesDuTableau(TypeTableIndices& eleves, bool publie);
// The set receives the numbers of the students deleted; answers whether
// every student was deleted.
bool SupprimerElevesDuTableau(TypeTableIndices& eleves);

// Deletes the current student: his memberships, then his family relations,
// then the record. Needs DroitSupprimerEleve.
bool SupprimerEleveCourant(bool gestionParEleves);
bool SupprimerEleveNumero(Cardinal numero, bool gestionParEleves);
void SupprimerTousLesEleves(bool gestionParEleves);

// --- counting and walking -----------------------------------------------------------------

// 0 every student, 1 the visible ones, 2 the visible and marked ones; another
// filter answers 0.
Integer NombreEleves(Integer filtre);
// The routine is called with each student current, in the order of the
// index, until it answers true (answered). The position is kept.
using TRoutineEleve = std::function<bool()>;
bool PourChaqueEleve(Integer index, const TRoutineEleve& routine);
// The students of a place of birth, town, country or admission mode, in
// record-number order.
bool PourChaqueEleveDuLieuNaissance(Cardinal lieu, const TRoutineEleve& routine);
bool PourChaqueEleveDeLaVille(Cardinal ville, const TRoutineEleve& routine);
bool PourChaqueEleveDuPays(Cardinal pays, const TRoutineEleve& routine);
bool PourChaqueEleveDeLaModalite(Cardinal modalite, const TRoutineEleve& routine);
// Students whose name (and first name) are equal byte for byte; for the
// first, whose date of birth is set and equal. Each walks only the students
// of that name and date, or name and first name, through their index.
bool PourChaqueEleveNomDate(const std::string& nom, double date, const TRoutineEleve& routine);
bool PourChaqueEleveNomPrenom(const std::string& nom, const std::string& prenom, const TRoutineEleve& routine);
Integer NombreElevesNomDate(const std::string& nom, double date);
Integer NombreElevesNomPrenom(const std::string& nom, const std::string& prenom);

// --- stored layouts (EleveDispositions.cpp) -------------------------------------------------

// Layouts A to E by base version, the current one (E) last.
std::span<const TDispositionStockee> DispositionsEleve();
// Read conversion of layout `rang`, with the change's kind (never a
// deletion, which the table kit's conversions leave alone): for a record
// loaded or created (kind 0) marked becomes 0 and visible 1; other kinds keep
// what the target held in those two bytes.
bool LireEleveStocke(std::size_t rang, const Byte* stocke, TFicheEleve& fiche, Integer numero, TypeGenreModif genre);
// Write conversion, always layout E.
bool EcrireEleveStocke(const TFicheEleve& fiche, Byte* stocke);
