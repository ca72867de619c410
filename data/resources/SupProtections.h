// Protection of rooms by user (".RRU"): a protected room may be used and
// changed only by its owner, the administrators of the base and the users or
// profiles named in this table. Follows the common shape of
// data/resources/UniteTable.h.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Treatment codes of the unit.
constexpr Cardinal CM_CREER_PROTECTIONS_RESSOURCE_PAR_DEFAUT = 0x80200000u;
constexpr Cardinal CM_CREER_PROTECTION_RESSOURCE = 0x80200100u;
constexpr Cardinal CM_SUPPRIMER_PROTECTION_RESSOURCE = 0x80200300u;
constexpr Cardinal CM_SUPPRIMER_PROTECTIONS_DE_RESSOURCE = 0x80200302u;

// Entry types.
constexpr Byte EntreeProfil = 0;       // the name is a profile's name
constexpr Byte EntreeUtilisateur = 1;  // the name is a user's code

struct TFicheProtectionRessource {
  Integer Adresse;   // AdresseArticle
  Byte Genre;        // kind of the protected resource
  Cardinal Ressource;  // resource record number
  Byte TypeEntree;   // EntreeUtilisateur / EntreeProfil
  Byte Nom[33];      // 32: a user's code or a profile's name
};
struct IndexProtections {
  enum : Integer { Entree = 1, Adresse = 2 };  // Entree: (kind, resource, entry type, name), unique
};

extern TUniteTable<TFicheProtectionRessource> UniteProtectionsRessource;
inline TFicheProtectionRessource* ProtectionsRessource() { return UniteProtectionsRessource.Fiche(); }

// The resources linked to the current course over a set of weeks: calls the
// routine with each resource record number (true stops). Filled by the
// course data; unset, a course has no resource.
extern THook<bool(const TypeDomaineHebdomadaire& semaines, const std::function<bool(Cardinal)>& routine)>
    ParcourirRessourcesDuCoursHook;

// --- table routines ---
void CreerTableProtectionsRessource();
void LibererTableProtectionsRessource();
void DeclarerTableProtectionsRessource();
void InitialiserProtectionRessource();
void SauverPointeurProtectionRessource();
void RestaurerPointeurProtectionRessource();
bool AllerProtectionParIdentifiant(Integer adresse);
void ApresChargementProtections();
void CreerProtectionsRessourceParDefaut();

// --- stored layouts ---
std::span<const TDispositionStockee> DispositionsProtection();
bool ConvertirProtectionLuAvant304(const Byte* stocke, TFicheProtectionRessource& fiche, Integer numero);
bool ConvertirProtectionLu(const Byte* stocke, TFicheProtectionRessource& fiche, Integer numero);
void ConvertirProtectionEcrit(const TFicheProtectionRessource& fiche, Byte* stocke);

// --- operations ---
bool CreerProtectionRessource(Cardinal ressource, Byte typeEntree, const std::string& nom);
bool SupprimerProtectionCourante();
bool SupprimerProtectionsDeRessource(Cardinal ressource);
// For the resource table's current record.
bool ExisteProtectionCourante(Byte typeEntree, const std::string& nom);
bool AccesSalleAutorise(Byte typeEntree, const std::string& nom);
bool RessourceInaccessible();
bool RessourceInaccessibleNumero(Cardinal ressource);
Integer NombreRessourcesInaccessibles(const TypeTableIndices& ressources);
bool CoursAvecRessourceInaccessible(const TypeDomaineHebdomadaire& semaines);
bool PourChaqueProtectionDeRessourceCourante(const std::function<bool(void*)>& routine, void* donnees);
