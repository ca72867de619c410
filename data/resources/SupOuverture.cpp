/*
 * Creates, frees, fills, declares and keeps the positions of a base's record tables by walking one
 * array of rows, each holding a table's routines. LignesInitiales gives the starting rows, Lignes
 * holds the live copy, and InscrireTableOuverture replaces a row there for later walks to use.
 * Creation, freeing and defaults follow row order; declaration and positions follow two separate
 * lists of ranks. The placement work data open after the rows and close on their own flag. Tables
 * must be created before defaults are asked for, and each save of positions needs its matching
 * restore.
 */
#include "data/resources/SupOuverture.h"

#include <array>
#include <vector>

#include "data/resources/AffichageHooks.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupGroupesReduction.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"

TServicesOuverture ServicesOuverture;

namespace {

// Calling an empty std::function throws, so this test is what lets a row leave routines out, as
// the disciplines row does for four of its six.
template <class F>
void Appeler(const F& f) {
  if (f) f();
}

// A row over a unit's named routines; the position routines of units that
// have none of their own go through the unit's table object.
TRoutinesTableOuverture Ligne(void (*creer)(), void (*liberer)(), void (*defauts)(), TUniteTableBase& unite,
                              void (*declarer)()) {
  // The lambdas outlive this call, so they copy a pointer instead of referring to the parameter.
  // The table object must live as long as the row.
  TUniteTableBase* u = &unite;
  return {creer, liberer, defauts, [u] { u->SauverPointeur(); }, [u] { u->RestaurerPointeur(); }, declarer};
}

TRoutinesTableOuverture LigneSites() {
  // The instance is asked for when a routine runs, not when the row is built.
  return {[] { SitesInstance()->CreerTables(); },        [] { SitesInstance()->LibererTables(); },
          [] { SitesInstance()->CreerSitesParDefaut(); }, [] { SitesInstance()->SauverPointeurs(); },
          [] { SitesInstance()->RestaurerPointeurs(); },  [] { SitesInstance()->DeclarerTables(); }};
}

// The web publication's table lives with the web publication.
TRoutinesTableOuverture LignePublication() {
  return {[] { TablePublicationHooks.Creer(); },          [] { TablePublicationHooks.Liberer(); },
          [] { TablePublicationHooks.CreerParDefaut(); }, [] { TablePublicationHooks.SauverPointeur(); },
          [] { TablePublicationHooks.RestaurerPointeur(); }, [] { TablePublicationHooks.Declarer(); }};
}

// The disciplines are a work table of the placement engine: created and
// freed with the others, never declared, no default, no position kept.
TRoutinesTableOuverture LigneDisciplines() {
  return {[] { ServicesPlacement.CreerTableDisciplines(); },
          [] { ServicesPlacement.LibererTableDisciplines(); }, nullptr, nullptr, nullptr, nullptr};
}

// The position in LignesInitiales is the rank itself. A new table needs its enum value and its row
// at the same index: two swapped rows still compile, but each rank would then get the other's code
// and routines.
struct TLigneInitiale {
  const char* Code;
  // Must not be null, since it is called without a test; an array given too few rows would be
  // filled up with null pointers.
  TRoutinesTableOuverture (*Routines)();
};

// The rows in creation order (TRangTableOuverture).
const std::array<TLigneInitiale, NombreTablesOuverture> LignesInitiales = {{
    {".CIV", [] { return Ligne(CreerTableCivilites, LibererTableCivilites, CreerCivilitesParDefaut, UniteCivilites, DeclarerTableCivilites); }},
    {".PON", [] { return Ligne(CreerTablePonderations, LibererTablePonderations, CreerPonderationsParDefaut, UnitePonderations, DeclarerTablePonderations); }},
    {".CAL", [] { return Ligne(CreerTableCalendriers, LibererTableCalendriers, CreerCalendriersParDefaut, UniteCalendriers, DeclarerTableCalendriers); }},
    {".JRF", [] { return Ligne(CreerTableJoursFeries, LibererTableJoursFeries, CreerJoursFeriesParDefaut, UniteJoursFeries, DeclarerTableJoursFeries); }},
    {".MAD", [] { return Ligne(CreerTableModalites, LibererTableModalites, CreerModalitesParDefaut, UniteModalites, DeclarerTableModalites); }},
    {".PAY", [] { return Ligne(CreerTablePays, LibererTablePays, CreerPaysParDefaut, UnitePays, DeclarerTablePays); }},
    {".LIE", [] { return Ligne(CreerTableLieux, LibererTableLieux, CreerLieuxParDefaut, UniteLieux, DeclarerTableLieux); }},
    {".ELE", [] { return Ligne(CreerTableEleves, LibererTableEleves, CreerElevesParDefaut, UniteEleves, DeclarerTableEleves); }},
    {".FMR", [] { return Ligne(CreerTableFamilles, LibererTableFamilles, CreerFamillesParDefaut, UniteFamilles, DeclarerTableFamilles); }},
    {".SFM", [] { return Ligne(CreerTableSousFamilles, LibererTableSousFamilles, CreerSousFamillesParDefaut, UniteSousFamilles, DeclarerTableSousFamilles); }},
    {".TYP", [] { return TRoutinesTableOuverture{}; }},
    {".MAT", [] { return TRoutinesTableOuverture{}; }},
    {".RLM", [] { return Ligne(CreerTableRelationsMatieres, LibererTableRelationsMatieres, CreerRelationsMatieresParDefaut, UniteRelationsMatieres, DeclarerTableRelationsMatieres); }},
    {".CUR", [] { return Ligne(CreerTableCursus, LibererTableCursus, CreerCursusParDefaut, UniteCursus, DeclarerTableCursus); }},
    {".STP", [] { return Ligne(CreerTableStatuts, LibererTableStatuts, CreerStatutsParDefaut, UniteStatuts, DeclarerTableStatuts); }},
    {".RES", [] { return Ligne(CreerTableRessources, LibererTableRessources, CreerRessourcesParDefaut, UniteRessources, DeclarerTableRessources); }},
    {".PRT", [] { return TRoutinesTableOuverture{}; }},
    {".RFM", [] { return Ligne(CreerTableRelationsFamille, LibererTableRelationsFamille, CreerRelationsFamilleParDefaut, UniteRelationsFamille, DeclarerTableRelationsFamille); }},
    {".RLR", [] { return Ligne(CreerTableRelationsRessources, LibererTableRelationsRessources, CreerRelationsRessourcesParDefaut, UniteRelationsRessources, DeclarerTableRelationsRessources); }},
    {".LPP", [] { return Ligne(CreerTableLiensPartie, LibererTableLiensPartie, CreerLiensPartieParDefaut, UniteLiensPartie, DeclarerTableLiensPartie); }},
    {".RLP", [] { return Ligne(CreerTableRelationsPartition, LibererTableRelationsPartition, CreerRelationsPartitionParDefaut, UniteRelationsPartition, DeclarerTableRelationsPartition); }},
    {".LCL", [] { return Ligne(CreerTableLibellesClasse, LibererTableLibellesClasse, CreerLibellesClasseParDefaut, UniteLibellesClasse, DeclarerTableLibellesClasse); }},
    {".RGC", [] { return TRoutinesTableOuverture{}; }},
    {".MCR", [] { return TRoutinesTableOuverture{}; }},
    {".CRS", [] { return TRoutinesTableOuverture{}; }},
    {".RLC", [] { return TRoutinesTableOuverture{}; }},
    {".RPC", [] { return TRoutinesTableOuverture{}; }},
    {".IRS", [] { return Ligne(CreerTableIndisponibilites, LibererTableIndisponibilites, CreerIndisponibilitesParDefaut, UniteIndisponibilites, DeclarerTableIndisponibilites); }},
    {".ICR", [] { return TRoutinesTableOuverture{}; }},
    {".PAM", [] { return Ligne(CreerTableApportsMatiere, LibererTableApportsMatiere, CreerApportsMatiereParDefaut, UniteApportsMatiere, DeclarerTableApportsMatiere); }},
    {".RRU", [] { return Ligne(CreerTableProtectionsRessource, LibererTableProtectionsRessource, CreerProtectionsRessourceParDefaut, UniteProtectionsRessource, DeclarerTableProtectionsRessource); }},
    {".PRC", [] { return TRoutinesTableOuverture{}; }},
    {".APP", [] { return Ligne(CreerTableQuotites, LibererTableQuotites, CreerQuotitesParDefaut, UniteQuotites, DeclarerTableQuotites); }},
    {".RRE", [] { return Ligne(CreerTableRelationsRessourceEleve, LibererTableRelationsRessourceEleve, CreerRelationsRessourceEleveParDefaut, UniteRelationsRessourceEleve, DeclarerTableRelationsRessourceEleve); }},
    {".LSL", [] { return Ligne(CreerTableLibellesSalle, LibererTableLibellesSalle, CreerLibellesSalleParDefaut, UniteLibellesSalle, DeclarerTableLibellesSalle); }},
    {".PSI", LignePublication},
    {".SIT", LigneSites},
    {".RRM", [] { return Ligne(CreerTableRelationsRessourceMatiere, LibererTableRelationsRessourceMatiere, CreerRelationsRessourceMatiereParDefaut, UniteRelationsRessourceMatiere, DeclarerTableRelationsRessourceMatiere); }},
    {"", LigneDisciplines},
    {".MDL", [] { return Ligne(CreerTableModules, LibererTableModules, CreerModulesParDefaut, UniteModules, DeclarerTableModules); }},
    {".RCM", [] { return Ligne(CreerTableRelationsCursusModule, LibererTableRelationsCursusModule, CreerRelationsCursusModuleParDefaut, UniteRelationsCursusModule, DeclarerTableRelationsCursusModule); }},
    {".RAP", [] { return Ligne(CreerTableRelationsApportPeriode, LibererTableRelationsApportPeriode, CreerRelationsApportPeriodeParDefaut, UniteRelationsApportPeriode, DeclarerTableRelationsApportPeriode); }},
    {".RGR", [] { return Ligne(CreerTableGroupesReduction, LibererTableGroupesReduction, nullptr, UniteGroupesReduction, DeclarerTableGroupesReduction); }},
}};

// Table-number order of the base's files (the sites row declares 16 and 17).
constexpr std::array<TRangTableOuverture, NombreTablesOuverture - 1> OrdreDeclaration = {
    RTO_CIV, RTO_PON, RTO_CAL, RTO_JRF, RTO_MAD, RTO_PAY, RTO_LIE, RTO_ELE, RTO_FMR, RTO_SFM,
    RTO_TYP, RTO_MAT, RTO_RLM, RTO_CUR, RTO_MDL, RTO_STP, RTO_SITES, RTO_RES, RTO_PRT, RTO_RFM,
    RTO_RLR, RTO_LPP, RTO_RLP, RTO_LCL, RTO_RGC, RTO_MCR, RTO_CRS, RTO_RLC, RTO_RPC, RTO_IRS,
    RTO_ICR, RTO_PAM, RTO_RRU, RTO_PRC, RTO_APP, RTO_RRE, RTO_LSL, RTO_PSI, RTO_RRM, RTO_RCM, RTO_RAP, RTO_RGR};

// Position order: creation order with the room labels after the class
// labels, without the disciplines.
constexpr std::array<TRangTableOuverture, NombreTablesOuverture - 1> OrdrePositions = {
    RTO_CIV, RTO_PON, RTO_CAL, RTO_JRF, RTO_MAD, RTO_PAY, RTO_LIE, RTO_ELE, RTO_FMR, RTO_SFM,
    RTO_TYP, RTO_MAT, RTO_RLM, RTO_CUR, RTO_STP, RTO_RES, RTO_PRT, RTO_RFM, RTO_RLR, RTO_LPP,
    RTO_RLP, RTO_LCL, RTO_LSL, RTO_RGC, RTO_MCR, RTO_CRS, RTO_RLC, RTO_RPC, RTO_IRS, RTO_ICR,
    RTO_PAM, RTO_RRU, RTO_PRC, RTO_APP, RTO_RRE, RTO_PSI, RTO_SITES, RTO_RRM, RTO_MDL, RTO_RCM, RTO_RAP, RTO_RGR};

// Built on the first call and shared from then on: the reference is to the live array, so a row
// written by InscrireTableOuverture is the one the next walk runs. The array is never deleted and
// stays usable while static objects are destroyed.
std::array<TRoutinesTableOuverture, NombreTablesOuverture>& Lignes() {
  static std::array<TRoutinesTableOuverture, NombreTablesOuverture>* lignes = [] {
    auto* l = new std::array<TRoutinesTableOuverture, NombreTablesOuverture>();
    for (std::size_t i = 0; i < l->size(); ++i) (*l)[i] = LignesInitiales[i].Routines();
    return l;
  }();
  return *lignes;
}

// Set at the very end of CreerToutesLesTables, so it still reads false while the tables are being
// made.
bool tablesOuvertes = false;
bool donneesPlacementOuvertes = false;
Integer placesSemaineDonnees = 0;
// The services display's current record, kept by SauverTousLesPointeurs.
std::vector<bool> servicesSauves;

// Tested before any conversion to std::size_t, where a negative rank would become a huge index.
// With 43 rows, 42 passes and 43, the count itself, is refused.
bool RangValide(TRangTableOuverture rang) { return rang >= 0 && rang < NombreTablesOuverture; }

// The work tables of the display and of the visibility, after the rows.
void CreerTablesDeTravail() {
  ServicesAffichage.CreerTableChoixAffichage();
  CreerTableVisibilitesMatiere();
  CreerTableVisibiliteRessources();
  CreerTablePreferencesVisibilite();
  CreerTableVisibiliteEleves();
}

// Also runs at the start of CreerToutesLesTables, so each of these routines must accept a table
// that was never created.
void LibererTablesDeTravail() {
  ServicesAffichage.LibererTableChoixAffichage();
  LibererTableVisibilitesMatiere();
  LibererTableVisibiliteRessources();
  LibererTablePreferencesVisibilite();
  LibererTableVisibiliteEleves();
}

// Each kind's nameless model resource is given what reading gives a record
// stored without it, so that a new base reads back as it was written: a
// teacher the default status (else the one of the usual ratio), a room the
// default site (the sites are made after the resources), the others the
// default calendar.
void CompleterRessourcesModeles() {
  if (!Ressources()) return;
  const TReferencesRessource& refs = ReferencesRessource;
  TEmpilementTraitement traitement(CM_CREER_RESSOURCES_PAR_DEFAUT);
  TGardePosition garde(UniteRessources);
  // Counts in integers and casts back, which depends on the kinds being consecutive from
  // GenreProfesseur to GenreSalle. A kind with no nameless record is skipped.
  for (Integer g = GenreProfesseur; g <= GenreSalle; ++g) {
    if (!AllerRessourceSansNom(TGenreRessource(g))) continue;
    TFicheRessource* f = Ressources();
    bool change = false;
    if (g == GenreProfesseur) {
      if (f->Statut() == 0) {
        // An unset hook counts as 0, and a 0 leads to the search by ratio. If that gives 0 too,
        // the field is written back with the 0 it held, change stays false and Modifier is not
        // called.
        Cardinal statut = refs.StatutParDefaut ? refs.StatutParDefaut() : 0;
        if (statut == 0 && refs.StatutDeRapport) statut = refs.StatutDeRapport(4887);
        f->DefinirStatut(Integer(statut));
        change = statut != 0;
      }
    } else if (g == GenreSalle) {
      const Cardinal site = TableSites() ? SitesInstance()->SiteParDefaut(2) : 0;
      if (f->Site() == 0 && site != 0) {
        f->DefinirSite(Integer(site));
        change = true;
      }
    } else if (f->Calendrier() == 0) {
      f->DefinirCalendrier(1);
      change = true;
    }
    // The setters wrote into the current record through f, so Modifier has to run before the next
    // turn moves to another kind's model.
    if (change) UniteRessources.Modifier();
  }
}

}  // namespace

// Replaces the whole row without merging: a routine left empty in the argument removes the one the
// row had. Nothing is run here, so a row filled after CreerToutesLesTables has its table created
// only at the next creation.
bool InscrireTableOuverture(TRangTableOuverture rang, const TRoutinesTableOuverture& routines) {
  if (!RangValide(rang)) return false;
  Lignes()[std::size_t(rang)] = routines;
  return true;
}

// The reference leads into the live rows, so a later InscrireTableOuverture changes what its
// holder sees. The static empty row gives a bad rank something valid to refer to.
const TRoutinesTableOuverture& RoutinesTableOuverture(TRangTableOuverture rang) {
  static const TRoutinesTableOuverture vide;
  return RangValide(rang) ? Lignes()[std::size_t(rang)] : vide;
}

// Reads the starting rows, which registration does not touch. An empty answer means either the
// disciplines row, rank 38, or a rank out of range.
std::string CodeTableOuverture(TRangTableOuverture rang) {
  return RangValide(rang) ? LignesInitiales[std::size_t(rang)].Code : "";
}

// Drops every registration, so the course data must fill their rows again before the next creation
// if their tables are wanted.
void ReinitialiserTablesOuverture() {
  for (std::size_t i = 0; i < LignesInitiales.size(); ++i) Lignes()[i] = LignesInitiales[i].Routines();
}

void PreparerOuvertureBase() { ServicesAffichage.InitialiserDureesFamilles(); }

// Frees first, so it can be called with another base still open. The size of the week is read from
// BlocPreferencesBase on the way, which must therefore already hold the new base's grid.
void CreerToutesLesTables() {
  LibererToutesLesTables();
  for (const TRoutinesTableOuverture& l : Lignes()) Appeler(l.Creer);
  OuvrirDonneesPlacement();
  CreerTablesDeTravail();
  // The disciplines list is made empty with its table (ServicesPlacement).
  ServicesOuverture.RetablirVersionBase();
  ServicesAffichage.ReinitialiserColonnes(1);
  ServicesOuverture.CreerPlacesTauxOccupation();
  tablesOuvertes = true;
}

// Frees in creation order, not in reverse, so a table's Liberer cannot count on the tables of
// earlier rows still being there. tablesOuvertes is not tested: a second call runs the rows'
// routines again, and only the placement data are skipped by their own flag.
void LibererToutesLesTables() {
  for (const TRoutinesTableOuverture& l : Lignes()) Appeler(l.Liberer);
  FermerDonneesPlacement();
  LibererTablesDeTravail();
  ServicesOuverture.LibererPlacesTauxOccupation();
  tablesOuvertes = false;
}

bool TablesOuvertes() { return tablesOuvertes; }

void OuvrirDonneesPlacement() {
  FermerDonneesPlacement();
  // Read once and handed to each creation, so that all the work data agree on the size. For a week
  // of 50 places PlacesSemaineDonneesPlacement answers 50 until the data are closed, even if the
  // preference changes meanwhile; a new grid needs another call of this function.
  const Integer places = BlocPreferencesBase.PlacesSemaine();
  // The availability grids hold one cell per place of the week.
  DimensionnerGrillesDisponibilite(places);
  ServicesOuverture.CreerGrillesPlacement(places);
  CreerDonneesPlacement(places);
  ServicesOuverture.CreerDonneesFicheCours(places);
  placesSemaineDonnees = places;
  donneesPlacementOuvertes = true;
  ViderMAJRessources();
  ServicesOuverture.CreerCumulsFamilles();
}

// The flag makes a repeated close, or a close before any opening, do nothing;
// OuvrirDonneesPlacement and LibererToutesLesTables call it without asking because of that.
void FermerDonneesPlacement() {
  if (!donneesPlacementOuvertes) return;
  ServicesOuverture.LibererGrillesPlacement();
  LibererDisponibiliteCalculee();
  DimensionnerGrillesDisponibilite(0);
  LibererDonneesPlacement();
  ServicesOuverture.LibererDonneesFicheCours();
  donneesPlacementOuvertes = false;
  placesSemaineDonnees = 0;
  LibererMAJRessources();
  ServicesOuverture.LibererCumulsFamilles();
}

bool DonneesPlacementOuvertes() { return donneesPlacementOuvertes; }
Integer PlacesSemaineDonneesPlacement() { return placesSemaineDonnees; }

// The models are completed after the whole walk because a room's site comes from row 36 while the
// resources are row 15: during the resources' own defaults the sites' defaults have not run yet.
// The family list comes last, once the models are complete.
void CreerStructuresParDefaut() {
  TEmpilementTraitement t(CM_CREER_STRUCTURES_PAR_DEFAUT);
  for (const TRoutinesTableOuverture& l : Lignes()) Appeler(l.CreerParDefaut);
  CompleterRessourcesModeles();
  ServicesOuverture.CalculerFamillesCFA();
}

// Each call adds one level to the stacks, so the caller owes exactly one RestaurerTousLesPointeurs
// on every way out, early returns included.
void SauverTousLesPointeurs() {
  for (TRangTableOuverture rang : OrdrePositions) Appeler(Lignes()[std::size_t(rang)].SauverPointeur);
  ServicesOuverture.SauverPointeurCumulsFamilles();
  // The services display's table is saved only when it exists (its hook).
  servicesSauves.push_back(bool(ServicesAffichage.SauverPointeurServices));
  ServicesAffichage.SauverPointeurServices();
  SauverPointeurVisibiliteMatiere();
  SauverPointeurVisibiliteRessource();
  SauverPointeurPreferenceVisibilite();
  SauverPointeurVisibiliteEleve();
}

// Same order as the saving: every table has its own stack.
void RestaurerTousLesPointeurs() {
  for (TRangTableOuverture rang : OrdrePositions) Appeler(Lignes()[std::size_t(rang)].RestaurerPointeur);
  ServicesOuverture.RestaurerPointeurCumulsFamilles();
  // The note taken at saving decides, not the hook's present state. Two nested saves, the first
  // without the hook and the second with it, leave false, true: the first restore reads true and
  // calls the hook, the second reads false and skips it.
  const bool sauve = !servicesSauves.empty() && servicesSauves.back();
  // Popped even when the hook was not called, to stay level with the saves.
  if (!servicesSauves.empty()) servicesSauves.pop_back();
  if (sauve) ServicesAffichage.RestaurerPointeurServices();
  RestaurerPointeurVisibiliteMatiere();
  RestaurerPointeurVisibiliteRessource();
  RestaurerPointeurPreferenceVisibilite();
  RestaurerPointeurVisibiliteEleve();
}

// Moving a rank in OrdreDeclaration would break the match with the files' table numbers. The sites
// row, at index 16, takes two numbers, so the resources at index 17 are table 18 and the
// list-reduction groups at index 41 are table 42.
void DeclarerToutesLesTables() {
  for (TRangTableOuverture rang : OrdreDeclaration) Appeler(Lignes()[std::size_t(rang)].Declarer);
}
