// Curricula (".CUR"), modules (".MDL") and the curriculum-module relations
// (".RCM"). A curriculum is a named course of study that classes, groups and
// parts follow (slot B of their resource record); a module is a named
// teaching unit; curricula are made of modules through the relations. Both
// carry subject contributions (data/resources/SupApports.h), and a relation
// is refused when the module's contributions would repeat, for one subject
// and course typology, a contribution the curriculum or another of its
// modules already brings. Follows the common shape of
// data/resources/UniteTable.h.
//
// Creating the curricula table fills the resources' curriculum lookups
// (ReferencesRessource.Cursus, AdresseCursus); creating either table fills
// the families' entry of its kind (ElementsFamilles, kinds 5 and 6).
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The record of a curriculum and of a module (the two tables share it).
struct TFicheCursus {
  Integer Adresse;
  Byte Libelle[31];  // 30
  Byte Code[21];     // 20, may be empty
  Byte Liste;        // 1 once created or read: the lists walk ListeLibelle, listed first
};
// Both tables' indexes.
struct IndexCursus {
  enum : Integer { LibelleCode = 1, Adresse = 2, CodeLibelle = 3, ListeLibelle = 4 };
};

struct TFicheRelationCursusModule {
  Integer Adresse;
  Cardinal Cursus;  // record number in ".CUR"
  Cardinal Module;  // record number in ".MDL"
};
struct IndexRelationsCursusModule {
  enum : Integer { CursusModule = 1, ModuleCursus = 2, Adresse = 3 };
};

extern TUniteTable<TFicheCursus> UniteCursus;
extern TUniteTable<TFicheCursus> UniteModules;
extern TUniteTable<TFicheRelationCursusModule> UniteRelationsCursusModule;
inline TFicheCursus* Cursus() { return UniteCursus.Fiche(); }
inline TFicheCursus* Modules() { return UniteModules.Fiche(); }
inline TFicheRelationCursusModule* RelationsCursusModule() { return UniteRelationsCursusModule.Fiche(); }

constexpr Integer TailleStockeeCursus = 52;
constexpr Integer TailleStockeeRelationCursusModule = 8;

// The defaults of the services below.
bool AfficherCodesCursusSelonPreferences();   // the user's preferences
bool AfficherCodesModulesSelonPreferences();
void SupprimerRelationsFamilleParDefaut(Cardinal element, Byte genreFamille);  // the families unit's
bool ModifierCursusRessourceParDefaut(Cardinal ressource, Cardinal cursus);

// What these units need of units built elsewhere; those units fill these.
struct TServicesCursus {
  // Whether the codes of curricula and of modules are shown in their
  // labels. Default: the user's preferences.
  THook<bool()> AfficherCodesCursus{AfficherCodesCursusSelonPreferences};
  THook<bool()> AfficherCodesModules{AfficherCodesModulesSelonPreferences};
  // Deletes every relation of an element with the families of a kind.
  // Default: the families unit's SupprimerRelationsFamilleElement.
  THook<void(Cardinal element, Byte genreFamille)> SupprimerRelationsFamilleElement{
      SupprimerRelationsFamilleParDefaut};
  // Gives a class or part a curriculum (0: none) with what follows from it
  // (the resources' ModifierCursusRessource). Default: the curriculum is
  // written into the resource under CM_MODIFIER_CURSUS_RESSOURCE and the
  // resource's contribution periods are deleted.
  THook<bool(Cardinal ressource, Cardinal cursus)> ModifierCursusRessource{ModifierCursusRessourceParDefaut};
};
extern TServicesCursus ServicesCursus;

// --- curricula: table routines -------------------------------------------------------------

void CreerTableCursus();
void LibererTableCursus();
void DeclarerTableCursus();
void InitialiserCursus();  // zeros, listed 1
void CreerCursusParDefaut();  // no default record
void SauverPointeurCursus();
void RestaurerPointeurCursus();
bool AllerCursusNumeroReseau(Integer adresse);
Cardinal CursusDeNumeroReseau(Integer adresse);  // 0 when none has it
Integer NumeroReseauCursus(Cardinal numero);     // 0 when absent
bool EstCursusExistant(Cardinal numero);

// Changes (rights DroitCreerCursus, DroitModifierCursus, DroitSupprimerCursus).
bool CreerCursus(const std::string& libelle, const std::string& code);
bool ModifierLibelleCursus(const std::string& libelle);
bool ModifierCodeCursus(const std::string& code);
// Refused while some class follows the curriculum; deletes its
// contributions, its relations to modules and its family relations, and
// leaves no resource on it.
bool SupprimerCursusCourant();
bool SupprimerCursusNumero(Cardinal numero);  // whether it existed and went
void SupprimerCursusDuTableau(const TypeTableIndices& numeros);

// --- modules: table routines ---------------------------------------------------------------

void CreerTableModules();
void LibererTableModules();
void DeclarerTableModules();
void InitialiserModule();
void CreerModulesParDefaut();
// The record store's own position stack.
void SauverPositionModule();
void RestaurerPositionModule();
bool AllerModuleNumeroReseau(Integer adresse);
Cardinal ModuleDeNumeroReseau(Integer adresse);
Integer NumeroReseauModule(Cardinal numero);
bool EstModuleExistant(Cardinal numero);

bool CreerModule(const std::string& libelle);
// Bases below 5.0.6: the modules-and-curricula management switched on when
// the base holds a module or a curriculum.
void ActiverModulesEtCursusSelonBase();
bool CreerModuleAvecCode(const std::string& libelle, const std::string& code);
bool ModifierLibelleModule(const std::string& libelle);
bool ModifierCodeModule(const std::string& code);
// Refused while the module belongs to a curriculum.
bool SupprimerModuleCourant();
bool SupprimerModuleNumero(Cardinal numero);
void SupprimerModulesDuTableau(const TypeTableIndices& numeros);

// --- lookups and texts (both tables) ---------------------------------------------------------

// ListeLibelle (listed, label), or its last record when no key is at or after
// it (to scroll a list); answers true.
bool AllerCursusParLibelle(const std::string& libelle);
bool AllerModuleParLibelle(const std::string& libelle);
// LibelleCode; answers found (the former record read back otherwise).
bool AllerCursusParLibelleCode(const std::string& code, const std::string& libelle);
bool AllerModuleParLibelleCode(const std::string& code, const std::string& libelle);
// The first curriculum, in LibelleCode order, whose label is `libelle` (cut
// to 30 characters), whatever its code; answers found (the former record
// read back otherwise).
bool AllerCursusParNom(const std::string& libelle);
// LibelleCode order (label, code); the next record fetched first; true stops.
bool PourChaqueCursus(const std::function<bool()>& routine);
bool PourChaqueModule(const std::function<bool()>& routine);
// Empty when absent; "code - " (the two cut to 23 characters) before the
// label when codes are shown and the code is not empty.
std::string LibelleCursus(Cardinal numero);
std::string LibelleModule(Cardinal numero);
std::string NomCursus(Cardinal numero);  // the label alone
std::string NomModule(Cardinal numero);
std::string CodeCursus(Cardinal numero);
std::string CodeModule(Cardinal numero);

// Usage: some class follows the curriculum; the module is in a curriculum.
bool CursusUtilise();
bool CursusUtiliseNumero(Cardinal numero);
bool ModuleDansUnCursus();
bool ModuleDansUnCursusNumero(Cardinal numero);
// The resource's curriculum is not 0.
bool RessourceAUnCursus(Cardinal ressource);
// The filter on the resources' current record: its curriculum is `cursus`.
bool EstDuCursus(Cardinal cursus);

// Sums of the contribution values of the current module, and of the current
// curriculum with those of its modules.
Integer TotalApportsModule();
Integer TotalApportsCursus();

// --- curriculum-module relations ----------------------------------------------------------

void CreerTableRelationsCursusModule();
void LibererTableRelationsCursusModule();
// Declares ".RCM" and adds its verification rules to the library table.
void DeclarerTableRelationsCursusModule();
void CreerRelationsCursusModuleParDefaut();
void SauverPositionRelationCursusModule();
void RestaurerPositionRelationCursusModule();
bool AllerRelationCursusModuleNumeroReseau(Integer adresse);

// Refused (false, nothing written) without DroitModifierCursus, or when the
// module's contributions repeat those of the curriculum or of another of
// its modules.
bool CreerRelationCursusModule(Cardinal cursus, Cardinal module);
bool SupprimerRelationCursusModuleCourante();
bool SupprimerRelationCursusModuleNumero(Cardinal numero);
void SupprimerRelationsCursusModuleDuTableau(const TypeTableIndices& numeros);
bool SupprimerRelationsCursusModuleDeCursus(Cardinal cursus);
// With the curriculum and the module current in their tables.
bool ApportsEnDoubleAvecCursus(Cardinal cursus, Cardinal module);
bool ApportsEnDoubleAvecModulesDuCursus(Cardinal cursus, Cardinal module);

// The relations are collected first; each module is made current in the
// modules table (and its relation in the relations table) before the call.
bool PourChaqueModuleDuCursus(const std::function<bool()>& routine);  // the current curriculum
bool PourChaqueModuleDuCursusNumero(Cardinal cursus, const std::function<bool()>& routine);
// Each curriculum of the current module made current.
bool PourChaqueCursusDuModule(const std::function<bool()>& routine);
bool PourChaqueCursusDuModuleNumero(Cardinal module, const std::function<bool()>& routine);
Integer NombreModulesDuCursus();

// --- stored layouts ------------------------------------------------------------------------

// ".CUR": below 4.0.99 31 bytes (label; the code reads empty), then 52.
std::span<const TDispositionStockee> DispositionsCursus();
bool LireCursusStocke(std::size_t rang, const Byte* stocke, TFicheCursus& fiche, Integer numero);
void EcrireCursusStocke(const TFicheCursus& fiche, Byte* stocke);
// ".RCM": curriculum and module addresses; false when either is missing.
bool LireRelationCursusModuleStockee(const Byte* stocke, TFicheRelationCursusModule& fiche, Integer numero);
bool EcrireRelationCursusModuleStockee(const TFicheRelationCursusModule& fiche, Byte* stocke);
