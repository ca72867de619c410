// The subjects table (".MAT"): one record per subject with its code, names,
// colour, hour limits and flags. Every course refers to one subject; the
// nameless subject (empty code and name, first in index 1) always exists in
// an administered base, is never counted, walked nor deleted.
//
// A table unit of the common shape (data/resources/UniteTable.h). The
// stored layouts are one table of field offsets per base version
// (DispositionsMatiere), read by one reader; records are always written in
// the current layout. Creating the table fills what the resource tables
// ask of the subjects (ServicesMatieres, ServicesApports).
//
// Every change needs its right (DroitCreerMatiere, DroitModifierMatiere,
// DroitSupprimerMatiere) and is refused in consultation mode; a refused
// change answers false and writes nothing.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Types.h"

struct TFicheMatiere {
  Integer Adresse;                // the record's address; index 4
  Byte IdentifiantTexte[81];      // free external identifier, 80; index 9
  Byte Code[17];                  // 16
  Byte Nom[31];                   // 30
  Byte NomComplet[66];            // 65; index 6
  Integer Coefficient;            // hundredths, 0 to 10000
  Integer MaxHeuresJour;          // places
  Integer MaxHeuresSemaine;       // places
  TColor Couleur;
  Integer ValeurTransitoire;      // not stored, 0 after reading; indexes 3, 5
  Byte Publiable;
  Byte NonImprimable;
  Byte Extraite;                  // not stored
  Byte Listee;                    // not stored
  Byte Proprietaire[4];           // user code, 3; index 10
  Cardinal Identifiant;           // unique number; index 7
};

struct IndexMatieres {
  enum : Integer {
    NomCode = 1,        // unique
    CodeNom = 2,
    ListeeExtraite = 3, // listed, extracted (each 1 first), transient value, name
    Adresse = 4,
    Transitoire = 5,
    NomComplet = 6,
    Identifiant = 7,    // unique
    ListeeNom = 8,      // listed (1 first), name, code
    IdentifiantTexte = 9,
    Proprietaire = 10,  // owner, name, code
  };
};

extern TUniteTable<TFicheMatiere> UniteMatieres;
inline TFicheMatiere* TableMatieres() { return UniteMatieres.Fiche(); }
constexpr Integer TailleStockeeMatiere = 228;
// The button-face system colour, a new subject's colour.
constexpr TColor CouleurMatiereParDefaut = TColor(0xFF00000F);

// --- stored layouts ----------------------------------------------------------------------

// Where a layout keeps each field; -1: not stored (the field reads as the
// default the layout says). Texts are length-prefixed, read up to their
// stored maximum.
struct TDispositionMatiere {
  TDispositionStockee Disposition;
  Integer Code, MaxCode;
  Integer Nom, MaxNom;
  Integer NomComplet;           // 65
  Integer IdentifiantTexte;     // 80
  Integer Couleur;
  Integer Coefficient;
  bool CoefficientEnUnites;     // stored in units: read times 100
  Integer MaxHeuresJour, MaxHeuresSemaine;
  Integer Publiable;            // -1: true
  Integer NonImprimable;
  Integer Proprietaire;
  Integer Identifiant;          // -1: a new number from the counter
};
// Oldest first, the current layout last.
std::span<const TDispositionMatiere> DispositionsMatiere();
// Reads a stored record of layout `rang`; `chargement` (a record read from
// the file or created by a peer) clears the extracted flag and sets the
// listed one, else they are kept. Never refuses a record.
bool LireMatiereStockee(std::size_t rang, const Byte* stocke, TFicheMatiere& fiche, Integer adresse, bool chargement);
void EcrireMatiereStockee(const TFicheMatiere& fiche, Byte* stocke);

// --- the table ---------------------------------------------------------------------------

void CreerTableMatieres();
void LibererTableMatieres();
void DeclarerTableMatieres();  // ".MAT", the layout of the open base's version
// The after-load step: the nameless subject when missing.
void CreerMatieresParDefaut();
void EmpilerMatiereCourante();
void DepilerMatiereCourante();
// Keeps the current subject over a scope.
class TGardeMatiere : public TGardePosition {
 public:
  TGardeMatiere() : TGardePosition(UniteMatieres) {}
};

// The subjects' number counter (counter 11 of the base's record counters).
Cardinal& CompteurIdentifiantsMatieres();

// --- finds (not found: the former current subject stays) -------------------------------

bool TrouverMatiereParNumeroStocke(Integer adresse);
bool TrouverMatiereParIdentifiant(Cardinal identifiant);
bool TrouverMatiereParCodeEtLibelle(const std::string& code, const std::string& nom);
bool TrouverMatiereParIdentifiantTexte(const std::string& texte);
bool AllerMatiereSansNom();
bool LireMatiere(Cardinal matiere);  // false (no current subject) when missing
bool ExisteMatiere(Cardinal matiere);
Cardinal MatiereCourante();
// Record numbers and addresses, 0 when none; the current subject stays.
Cardinal NumeroMatiereSansNom();
Integer NumeroStockeMatiere(Cardinal matiere);
Cardinal MatiereDeNumeroStocke(Integer adresse);

// --- the current subject ------------------------------------------------------------------

bool EstMatiereSansNom();
std::string CodeMatiereCourante();
std::string LibelleMatiereCourante();
std::string LibelleLongMatiereCourante();
std::string IdentifiantTexteMatiereCourante();
bool NonImprimableMatiereCourante();
bool PubliableMatiereCourante();
// True when the subject does not exist.
bool TypeMatiere(Cardinal matiere);
// The subject's text: code, name and full name as asked, joined by
// " <separateur> ".
std::string LibelleMatiere(bool avecCode, bool avecNom, bool avecNomComplet, const std::string& separateur);
// Some course has the subject (always true for the nameless subject).
bool MatiereCouranteUtilisee();
bool MatiereUtilisee(Cardinal matiere);

// --- walks and counts ---------------------------------------------------------------------

// Every subject but the first of index 1, each made current; true stops.
bool ParcourirMatieres(const std::function<bool()>& routine);
// Every course of the current subject, each made current; true stops.
bool ParcourirCoursDeMatiere(const std::function<bool()>& routine);
// 0: every subject but the nameless one; 1: the listed ones; 2: the listed
// and extracted ones; other modes 0.
Integer CompterMatieres(Integer mode);
Integer NombreMatieresAvecApports(const TypeTableIndices& matieres);

// --- changes ------------------------------------------------------------------------------

std::string LibelleMatiereAPreciser();
std::string LibelleReservationDeSalles();
// The buffer of a new subject: zeros, extracted, listed and published,
// owned by the connected user, the default colour.
void InitialiserMatiere();
// A new subject (code cut to 16, name to 30), current when added; `forcer`
// passes over the right to create subjects. Fails on a (name, code) taken.
bool CreerMatiere(const std::string& code, const std::string& nom, bool forcer = false);
bool CreerMatiereSansNom();
// The whole record but its address and its extracted and listed flags.
bool ModifierMatiereCourante(const TFicheMatiere& fiche);
bool ModifierCodeMatiereCourante(const std::string& code);
bool ModifierLibelleMatiereCourante(const std::string& nom);
bool ModifierLibelleLongMatiereCourante(const std::string& nom);
// Refused (false) for a non-empty text some subject already has.
bool ModifierIdentifiantMatiereCourante(const std::string& texte);
bool ModifierCoefficientMatiereCourante(Integer coefficient);
bool ModifierMHJMatiereCourante(Integer places);
bool ModifierMHHMatiereCourante(Integer places);
bool ModifierCouleurMatiereCourante(TColor couleur);
bool ModifierPubliableMatiereCourante(bool publiable);
bool ModifierNonImprimableMatiereCourante(bool nonImprimable);
// The same on a subject given by record number (false when missing); the
// current subject stays.
bool ModifierLibelleMatiere(Cardinal matiere, const std::string& nom);
bool ModifierCouleurMatiere(Cardinal matiere, TColor couleur);

// Operations on a list of subjects (the list is emptied, see the .cpp).
bool ModifierMHJMatieres(TypeTableIndices& matieres, Integer places);
bool ModifierMHHMatieres(TypeTableIndices& matieres, Integer places);
bool ModifierCouleurMatieres(TypeTableIndices& matieres, TColor couleur);
bool ModifierPubliableMatieres(TypeTableIndices& matieres, bool publiable);
bool ModifierProprietaireMatieres(TypeTableIndices& matieres, const std::string& proprietaire);
bool EffacerIdentifiantMatieres(TypeTableIndices& matieres);

// Why a subject deletion was refused.
enum TRefusSuppressionMatiere : Integer {
  RSM_Acceptee = 0,
  RSM_SansNom = 1,         // the nameless subject
  RSM_Droit = 2,           // no right to delete subjects, or consultation
  RSM_CoursRestants = 3,   // a course of it may not be deleted by the user
  RSM_Inexistante = 4,
};
// Whether the current subject may be deleted with its courses: every
// course of it must be deletable by the user (right to delete courses or
// owner, not protected against the user, not locked).
TRefusSuppressionMatiere VerifierSuppressionMatiereCourante();
// Deletes the current subject with its courses, its relations with other
// subjects and with resources, its contributions and family relations; refused, with a message and nothing deleted, while
// a course of it could not be deleted.
bool SupprimerMatiereCourante();
bool SupprimerMatiere(Cardinal matiere);
// The list keeps the subjects that could not be deleted.
bool SupprimerMatieres(TypeTableIndices& matieres);

