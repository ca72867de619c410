// The groupings (".RGC"): short names under which courses taught together
// are grouped; a course refers to its grouping by record number, 0 for
// none. A table unit of the common shape (data/resources/UniteTable.h).
// Changes are refused in consultation mode.
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Types.h"

// --- groupings (".RGC") ----------------------------------------------------------------------

struct TFicheRegroupement {
  Integer Adresse;  // index 2
  Byte Nom[9];      // 8; index 1, unique, case ignored
};
struct IndexRegroupements {
  enum : Integer { Nom = 1, Adresse = 2 };
};
extern TUniteTable<TFicheRegroupement> UniteRegroupements;
inline TFicheRegroupement* TableRegroupements() { return UniteRegroupements.Fiche(); }
constexpr Integer TailleStockeeRegroupement = 9;

bool LireRegroupementStocke(const Byte* stocke, TFicheRegroupement& fiche, Integer adresse);
void EcrireRegroupementStocke(const TFicheRegroupement& fiche, Byte* stocke);
void CreerTableRegroupement();
void LibererTableRegroupement();
void DeclarerTableRegroupement();
void CreerRegroupementsCoursParDefaut();
void EmpilerRegroupementCours();
void DepilerRegroupementCours();
void InitialiserRegroupement();
bool ChercherRegroupementParIdentifiant(Integer adresse);
bool ChercherRegroupementParNom(const std::string& nom);
bool CreerRegroupement(const std::string& nom);
bool RegroupementUtilise();
// Its courses lose it, then it goes.
bool SupprimerRegroupementCourant();
// Each grouping in record order until the routine answers non-zero
// (answered); the routine may delete the current grouping.
Integer ParcourirRegroupements(const std::function<Integer()>& routine);
// The greatest name read as an unsigned number (0 for a name that is not a
// number); 0 without grouping.
Cardinal PlusGrandNumeroRegroupement();

