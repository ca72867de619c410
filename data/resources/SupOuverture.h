// Opening and closing a base: every record table of the timetable created,
// freed, given its default records, declared in the base, and the current
// record of every table saved and restored at once around long treatments.
//
// The routines walk one table of rows (SupOuverture.cpp), one row per table
// in creation order, each giving the unit's create, free, defaults, save,
// restore and declare routines. Three orders are drawn from it:
//   creation and freeing: civilities ... contribution periods (the sites
//     object makes its two tables in one row, the disciplines work table of
//     the placement engine has a row of its own);
//   declaration (the table numbers of the base's files): civilities 0,
//     weightings 1 ... sites 16, travel 17, resources 18 ... periods 41,
//     list-reduction groups 42;
//   positions: creation order, room labels right after class labels, no
//     disciplines, then the extra work tables (see SauverTousLesPointeurs).
//
// The courses' tables (".TYP", ".MAT", ".PRT", ".RGC", ".MCR", ".CRS",
// ".RLC", ".RPC", ".ICR", ".PRC") belong to the course data, which fill
// their rows with InscrireTableOuverture when they are linked; until then
// those rows do nothing and the base has no such file. The web publication
// table (".PSI") goes through TablePublicationHooks (EcransHooks.h) unless
// its row is filled the same way.
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// The rows, in creation order.
enum TRangTableOuverture : Integer {
  RTO_CIV, RTO_PON, RTO_CAL, RTO_JRF, RTO_MAD, RTO_PAY, RTO_LIE, RTO_ELE, RTO_FMR, RTO_SFM,
  RTO_TYP, RTO_MAT, RTO_RLM, RTO_CUR, RTO_STP, RTO_RES, RTO_PRT, RTO_RFM, RTO_RLR, RTO_LPP,
  RTO_RLP, RTO_LCL, RTO_RGC, RTO_MCR, RTO_CRS, RTO_RLC, RTO_RPC, RTO_IRS, RTO_ICR, RTO_PAM,
  RTO_RRU, RTO_PRC, RTO_APP, RTO_RRE, RTO_LSL, RTO_PSI, RTO_SITES, RTO_RRM, RTO_DISCIPLINES,
  RTO_MDL, RTO_RCM, RTO_RAP, RTO_RGR,
  NombreTablesOuverture
};

// One table's routines; an empty one does nothing.
struct TRoutinesTableOuverture {
  std::function<void()> Creer, Liberer, CreerParDefaut, SauverPointeur, RestaurerPointeur, Declarer;
};

// Fills a row (the course data and the web publication call it when they
// are linked); the row's code stays. Answers false for a rank out of range.
bool InscrireTableOuverture(TRangTableOuverture rang, const TRoutinesTableOuverture& routines);
// The routines of a row (empty routines for a rank out of range).
const TRoutinesTableOuverture& RoutinesTableOuverture(TRangTableOuverture rang);
// The table code of a row (".CIV"; ".SIT" for the sites; "" for the
// disciplines work table).
std::string CodeTableOuverture(TRangTableOuverture rang);
// Gives every row back its own units' routines (the course rows empty).
void ReinitialiserTablesOuverture();

// What opening asks of the units not linked into the data (course card,
// family cumulated values, occupation rates, the base-file bookkeeping).
// Defaults: nothing.
struct TServicesOuverture {
  // The availability grid and the place bit set of the current
  // computation, one cell per place of the week.
  THook<void(Integer placesSemaine)> CreerGrillesPlacement;
  THook<void()> LibererGrillesPlacement;
  // The course card's work data (the search grids refreshed and the course
  // card initialised after them).
  THook<void(Integer placesSemaine)> CreerDonneesFicheCours;
  THook<void()> LibererDonneesFicheCours;
  // The work table of family cumulated values.
  THook<void()> CreerCumulsFamilles, LibererCumulsFamilles;
  THook<void()> SauverPointeurCumulsFamilles, RestaurerPointeurCumulsFamilles;
  // The version record set to the program's and back to the opened base's.
  THook<void()> RetablirVersionBase;
  // The place set of the occupation rates.
  THook<void()> CreerPlacesTauxOccupation, LibererPlacesTauxOccupation;
  // The list of apprentice-centre families, after the default records.
  THook<void()> CalculerFamillesCFA;
};
extern TServicesOuverture ServicesOuverture;

// Before a base file is opened: the family displays' duration settings.
void PreparerOuvertureBase();
// Frees every table, then creates every table and the placement work data.
void CreerToutesLesTables();
// Frees every table and the placement work data.
void LibererToutesLesTables();
// Whether the tables were created and not freed since.
bool TablesOuvertes();

// The placement work data over the places of the week of the base's grid
// (FermerDonneesPlacement first); freed only when they were made.
void OuvrirDonneesPlacement();
void FermerDonneesPlacement();
bool DonneesPlacementOuvertes();
// The places of the week the work data were made for (0 when closed).
Integer PlacesSemaineDonneesPlacement();

// Every table's default records under CM_CREER_STRUCTURES_PAR_DEFAUT; a
// record that exists already is refused by its table and not repeated.
void CreerStructuresParDefaut();

// Saves and restores the current record of every table (each table keeps
// its own stack, so pairs nest).
void SauverTousLesPointeurs();
void RestaurerTousLesPointeurs();

// Declares every table in the current base, in table-number order.
void DeclarerToutesLesTables();
