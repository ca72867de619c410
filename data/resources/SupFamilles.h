// Families (".FMR"), sub-families (".SFM") and family relations (".RFM").
// A family is a heading under which subjects, teachers, classes, students,
// rooms, curricula or modules are classed (its kind); each family has
// sub-families, and an element belongs to at most one sub-family of a
// family (a relation element / family / sub-family). The family "CFA" of
// kind 0 and its sub-families "T1", "T2", "T3", "A1", "A2" are fixed while
// the apprentice-centre management is on; they are never deleted.
// Three units of the common shape of data/resources/UniteTable.h: families
// (SupFamilles.cpp), sub-families (SupFamillesSousFamilles.cpp), relations
// (SupFamillesRelations.cpp).
//
// Elements live in other tables, reached through `ElementsFamilles`, one
// entry per family kind: creating the relations table fills the entries of
// the resources (kinds 1, 2, 4), students (3), curricula (5) and modules
// (6); the subjects unit (kind 0) fills its own when its table is made. An
// empty entry finds no element. Creating the relations table also fills
// the deletions of family relations that the students
// (ReferencesEleve.SupprimerRelationsFamille), curricula and modules
// (ServicesCursus) and resources (CascadeRessource) call.
//
// Changes are refused while the working mode is consultation, except the
// deletion of an element's relations (`SupprimerRelationsFamilleElement`),
// which is the cascade of a deletion that has checked its own rights.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "netlib/NetHooks.h"
#include "platform/Types.h"

// Family kinds: the table of the elements a family classes.
enum TGenreFamille : Byte {
  GF_Matiere = 0,     // subjects
  GF_Professeur = 1,  // teachers (resources)
  GF_Classe = 2,      // classes, their parts and groups (resources)
  GF_Eleve = 3,       // students
  GF_Salle = 4,       // rooms (resources)
  GF_Cursus = 5,      // curricula
  GF_Module = 6,      // modules
};
constexpr Integer NombreGenresFamille = 7;
// A resource's family kind: 1 for a teacher, 4 for a room, 2 otherwise.
Byte GenreFamilleDeRessource(Byte genreRessource);

// The name of the apprentice-centre family and of its fixed sub-families.
extern const char* const NomFamilleCFA;           // "CFA"
extern const char* const NomsSousFamillesCFA[5];  // "T1" "T2" "T3" "A1" "A2"

// --- records -----------------------------------------------------------------------------

struct TFicheFamille {
  Integer Adresse;  // AdresseArticle
  Byte Genre;       // TGenreFamille; unique with the name
  Byte Nom[14];     // 13
};
struct IndexFamilles {
  enum : Integer { GenreNom = 1, Adresse = 2 };
};
struct TFicheSousFamille {
  Integer Adresse;
  Cardinal Famille;  // families record number; unique with the name
  Byte Nom[14];      // 13
};
struct IndexSousFamilles {
  enum : Integer { FamilleNom = 1, Adresse = 2 };
};
struct TFicheRelationFamille {
  Integer Adresse;
  Cardinal Element;      // record number in the table of the family's kind
  Cardinal Famille;      // families record number
  Cardinal SousFamille;  // sub-families record number
};
struct IndexRelationsFamille {
  enum : Integer { ElementFamilleSousFamille = 1, FamilleElement = 2, FamilleSousFamille = 3, Adresse = 4 };
};

extern TUniteTable<TFicheFamille> UniteFamilles;
extern TUniteTable<TFicheSousFamille> UniteSousFamilles;
extern TUniteTable<TFicheRelationFamille> UniteRelationsFamille;
inline TFicheFamille* Familles() { return UniteFamilles.Fiche(); }
inline TFicheSousFamille* SousFamilles() { return UniteSousFamilles.Fiche(); }
inline TFicheRelationFamille* RelationsFamille() { return UniteRelationsFamille.Fiche(); }

constexpr Integer TailleStockeeFamille = 15;
constexpr Integer TailleStockeeSousFamille = 20;
constexpr Integer TailleStockeeRelationFamille = 12;
constexpr Integer LongueurNomFamille = 13;

// --- the element tables ---------------------------------------------------------------------

struct TElementsFamille {
  // The element table's file code (".RES"), and the record number from a
  // stored address (0 when none has it) and back (0 when the record does
  // not exist).
  std::string Code;
  std::function<Cardinal(Integer adresse)> ElementDAdresse;
  std::function<Integer(Cardinal element)> AdresseElement;
  std::function<bool(Cardinal element)> ExisteElement;
  // The current record of the element table (0 when none).
  std::function<Cardinal()> ElementCourant;
  // Subjects only: calls the routine with every resource of every course of
  // the subject (the relations' change procedures put them in the pending
  // updates of resources).
  std::function<void(Cardinal matiere, const std::function<void(Cardinal ressource)>& routine)> RessourcesDesCours;
};
extern std::array<TElementsFamille, NombreGenresFamille> ElementsFamilles;
// Fills the entries of the resources, students, curricula and modules from
// their units.
void InstallerElementsFamilles();

// --- families --------------------------------------------------------------------------------

void InitialiserFamille();
void CreerTableFamilles();
void LibererTableFamilles();
void DeclarerTableFamilles();
void SauverPointeurFamille();
void RestaurerPointeurFamille();
bool AllerFamilleParIdentifiant(Integer adresse);  // index 2
// A family named "KMWA" of kind 0 is renamed "CFA"; otherwise, with the
// apprentice-centre management on, the family "CFA" of kind 0 is created.
void CreerFamillesParDefaut();

bool EstFamilleCFA();  // management on and the current family named "CFA"
bool EstFamilleUtilisee();
bool EstFamilleUtiliseeNumero(Cardinal famille);
std::string NomFamille();                   // of the current family; "" when none
Byte GenreFamilleNumero(Cardinal famille);  // 0xFF when the family does not exist

bool CreerFamille(Byte genre, const std::string& nom);  // a duplicate kind and name is refused
bool ModifierFamille(const TFicheFamille& fiche);       // every field but the address
bool ModifierNomFamille(const std::string& nom);
// Nothing for the "CFA" family; otherwise its relations, then its
// sub-families, then the family are deleted.
bool SupprimerFamille();
bool SupprimerFamilleNumero(Cardinal famille);  // whether it existed and was deleted
// Each in turn; the list receives the numbers that no longer exist.
// Answers whether every listed family was deleted.
bool SupprimerTableauFamilles(TypeTableIndices& familles);

bool AllerFamille(const std::string& nom, Byte genre);  // index 1
// Positions on the first family of the kind in index 1 (the next kind's
// first when the kind has none); answers whether it is of the kind.
bool AllerDebutFamillesDeGenre(Byte genre);
bool AllerFamilleDeRang(Integer rang, Byte genre);
bool ExisteFamilleDeRang(Integer rang, Byte genre);
Integer RangFamille();  // 1-based within its kind; 1 when no family is current

// Walks: the routine answers true to stop (answered). With `sauver` the
// position is restored afterwards; without it the family on which the
// routine stopped stays current.
bool PourChaqueFamille(const std::function<bool()>& routine, bool sauver = true);  // record-number order
bool PourChaqueFamilleDeGenre(Byte genre, const std::function<bool()>& routine, bool sauver = true);  // name order
Integer NombreFamillesDeGenre(Byte genre);

// Stored record: kind at 0, name (short string of 13) at 1. The read
// conversion by base version: see SupFamilles.cpp. `cfa` is the
// apprentice-centre management of the base being read.
bool LireFamilleStockee(const Byte* stocke, TFicheFamille& fiche, Integer numero, const TypeVersionBase& version,
                        bool cfa);
void EcrireFamilleStockee(const TFicheFamille& fiche, Byte* stocke);
// The kinds of old bases: the stored byte modulo 128 through 0 1 2 3 1 4 1,
// any other value 0.
Byte GenreFamilleAncienCode(Byte stocke);

// --- sub-families ----------------------------------------------------------------------------

void InitialiserSousFamille();
void CreerTableSousFamilles();
void LibererTableSousFamilles();
void DeclarerTableSousFamilles();
void SauverPointeurSousFamille();
void RestaurerPointeurSousFamille();
bool AllerSousFamilleParIdentifiant(Integer adresse);  // index 2
// With the management on and the family "CFA" of kind 0 present, its five
// fixed sub-families (existing ones refused by the unique index).
void CreerSousFamillesParDefaut();

bool EstSousFamilleCFA();
bool EstSousFamilleUtilisee();
bool EstSousFamilleUtiliseeNumero(Cardinal sousFamille);
std::string NomSousFamille();  // of the current sub-family

bool CreerSousFamille(const std::string& nom, Cardinal famille);  // the family must exist
bool ModifierNomSousFamille(const std::string& nom);
// Nothing for the five fixed ones; otherwise its relations, then itself.
bool SupprimerSousFamille();
bool SupprimerSousFamilleNumero(Cardinal sousFamille);
bool SupprimerTableauSousFamilles(TypeTableIndices& sousFamilles);

bool AllerSousFamille(const std::string& nom, Cardinal famille);  // index 1
// The rank-th sub-family of the family in name order; false (and no
// sub-family of it current) when the family has fewer.
bool AllerSousFamilleDeRang(Integer rang, Cardinal famille);
Integer RangSousFamille(Cardinal sousFamille);  // 1-based within its family; 0 when absent

// The sub-families of the current family in name order.
bool PourChaqueSousFamille(const std::function<bool()>& routine, bool sauver = true);
Integer NombreSousFamilles();  // of the current family
Integer NombreSousFamillesDeFamille(Cardinal famille);
Integer NombreTotalSousFamillesDeGenre(Byte genre);
Integer NombreMaxSousFamillesDeGenre(Byte genre);

// Stored record: the family's address at 0, the name at 4 (short string of
// 13), 18 and 19 reserved. Reading fails when no family has the address.
bool LireSousFamilleStockee(const Byte* stocke, TFicheSousFamille& fiche, Integer numero,
                            const TypeVersionBase& version);
bool EcrireSousFamilleStockee(const TFicheSousFamille& fiche, Byte* stocke);

// --- family relations ------------------------------------------------------------------------

void InitialiserRelationFamille();
void CreerTableRelationsFamille();
void LibererTableRelationsFamille();
void DeclarerTableRelationsFamille();
void SauverPointeurRelationFamille();
void RestaurerPointeurRelationFamille();
bool AllerRelationFamilleParIdentifiant(Integer adresse);  // index 4
void CreerRelationsFamilleParDefaut();                      // creates nothing

// Puts the element in the sub-family; refused when the element already has
// a relation with the sub-family's family.
bool CreerRelationFamille(Cardinal sousFamille, Cardinal element);
// Each listed element that exists in the table of the kind goes into the
// rank-th sub-family of the family. Answers how many were put.
Integer CreerRelationsFamilleTableau(const TypeTableIndices& elements, Cardinal famille, Integer rang, Byte genre);
Integer CreerRelationsFamilleTableau(const std::vector<Cardinal>& elements, Cardinal famille, Integer rang,
                                     Byte genre);

bool SupprimerRelationFamille();  // the current relation
bool SupprimerRelationFamilleNumero(Cardinal relation);
bool SupprimerRelationFamilleDe(Cardinal famille, Cardinal element);
void SupprimerRelationsFamille(const TypeTableIndices& relations);
// Every relation of the element with the families of that kind. The
// deletion of a resource calls it with GenreFamilleDeRessource of its kind
// (groups included, kind 2), that of a student with kind 3, those of a
// curriculum and of a module with kinds 5 and 6. Answers whether every one
// was deleted.
bool SupprimerRelationsFamilleElement(Cardinal element, Byte genre);
// The same for a resource, its family kind taken from its record.
bool SupprimerRelationsFamilleRessource(Cardinal ressource);
void SupprimerRelationsFamilleTableau(const TypeTableIndices& relations);
void SupprimerRelationsFamilleTableau(const std::vector<Cardinal>& relations);

// The record numbers of every relation whose family has that kind (sorted).
void EnsembleRelationsDeGenre(Byte genre, TypeTableIndices& relations);

// Walks (true stops, answered; the position is kept).
bool PourChaqueRelationDeFamille(const std::function<bool()>& routine);       // current family
bool PourChaqueRelationDeSousFamille(const std::function<bool()>& routine);   // current sub-family
// The relations of the current element of the kind's table with families
// of that kind; the family and sub-family of each are made current before
// the routine runs.
bool PourChaqueRelationDElement(Byte genre, const std::function<bool()>& routine);
// The sub-family of the family to which the element belongs (0 when none).
Cardinal SousFamilleDElement(Cardinal famille, Cardinal element);
// The name of the sub-family of `famille` to which the current element of
// the kind's table belongs; empty when none. Creating the relations table
// gives it to the display composition (ServicesAffichage) when that has
// none of its own.
std::string NomSousFamilleElement(Cardinal famille, Integer genre);

// Upgrade step for bases below 6.0.6: every part carried by a class with a
// relation to a family of kind 2 gets the class's family and sub-family
// when it has no relation with that family (added without change signal).
void PropagerRelationsFamilleAuxParties();

// Stored record: element's address at 0, family's at 4, sub-family's at 8.
// Reading fails when one of them is missing, except a subject relation of a
// base below 2.0.19, accepted without element (element 0). Writing fails
// likewise, except for such a subject relation, written with address 0.
bool LireRelationFamilleStockee(const Byte* stocke, TFicheRelationFamille& fiche, Integer numero,
                                const TypeVersionBase& version);
bool EcrireRelationFamilleStockee(const TFicheRelationFamille& fiche, Byte* stocke);
