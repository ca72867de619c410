// The sites table: record, indexes, stored layout, conversions, lookups and
// changes. The travel table is in SupTrajet.cpp.
#include "data/resources/SupSite.h"

#include <algorithm>
#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheSite> UniteSites("SupSite", NT_SIT);
// Highest identifier met so far: reading a record raises it if needed and each successful addition
// adds one. Deleting a site does not lower it, so the next site does not take over the deleted
// one's identifier.
Cardinal CompteurIdentifiantsSites = 0;
TServicesSites ServicesSites;

Integer NombrePlacesParHeure() { return ServicesSites.NombrePlacesParHeure(); }
Integer NombrePlacesParJour() { return ServicesSites.NombrePlacesParJour(); }

namespace {

// The resource conversions reach the sites through ReferencesRessource.
void RenseignerReferencesRessource() {
  // Resources are stored with the site's identifier but hold its record number in memory. An
  // identifier that no site has any more gives the default site, or 0 if that is missing too.
  ReferencesRessource.SiteDIdentifiant = [](Integer identifiant) {
    const Cardinal s = SiteDIdentifiant(Cardinal(identifiant));
    return Integer(s != 0 ? s : NumeroSiteDefaut());
  };
  ReferencesRessource.IdentifiantSite = [](Integer site) { return Integer(IdentifiantDeSite(Cardinal(site))); };
  ReferencesRessource.SiteParDefaut = [] { return Integer(NumeroSiteDefaut()); };
}

}  // namespace

// --- table routines ------------------------------------------------------------------------

void ViderSite() { UniteSites.ViderTampon(); }

void CreerTableSites() {
  // The unique indexes do the checking for the rest of the unit: adding or modifying a site fails
  // when the name is taken, and CreerSite and RenommerSiteCourant rely on that refusal.
  UniteSites.CreerTable({
      {IndexSites::Identifiant, IndexUnique, {Cle(&TFicheSite::Identifiant)}},
      {IndexSites::Adresse, IndexAvecDoublons, {Cle(&TFicheSite::Adresse)}},
      {IndexSites::Nom, IndexUnique, {Cle(&TFicheSite::Nom)}},
  });
  RenseignerReferencesRessource();
}

void LibererTableSites() { UniteSites.LibererTable(); }

void DeclarerTableSites() {
  TProceduresNetXi p = UniteSites.Conversions(ConvertirSiteLu, ConvertirSiteEcrit);
  // Creating the default site again does no harm when the loaded base already has it, since the
  // unique name refuses the second one.
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerSitesParDefaut); };
  p.AllerAAdresse = AllerSiteNumeroReseau;
  UniteSites.Declarer(TailleStockeeSite, ".SIT", p);
}

void SauverPointeurSite() { UniteSites.SauverPointeur(); }
void RestaurerPointeurSite() { UniteSites.RestaurerPointeur(); }

bool ConvertirSiteLu(const Byte* s, TFicheSite& f, Integer numero) {
  // The record's number is kept as its address, the key by which AllerSiteNumeroReseau finds it
  // again. It is not among the stored bytes, so ConvertirSiteEcrit leaves it out.
  f.Adresse = numero;
  f.Identifiant = GetLE32(s);
  // Stored layout, 40 bytes: identifier at 0, name at 4 (length byte and 30 characters, up to byte
  // 34), one padding byte, colour at 36. Reading and writing must keep the same offsets.
  CopierChaineCourte(f.Nom, 30, s + 4, 30);
  f.Couleur = GetLEInt32(s + 36);
  // Without this a site added after loading could get an identifier already in use, which the
  // unique index would refuse.
  CompteurIdentifiantsSites = std::max(CompteurIdentifiantsSites, f.Identifiant);
  return true;
}

void ConvertirSiteEcrit(const TFicheSite& f, Byte* s) {
  std::memset(s, 0, TailleStockeeSite);  // the padding byte 35 stays zero
  PutLE32(s, f.Identifiant);
  CopierChaineCourte(s + 4, 30, f.Nom, 30);
  PutLEInt32(s + 36, f.Couleur);
}

// --- lookups -----------------------------------------------------------------------------------

bool AllerSiteNom(const std::string& nom) {
  return UniteSites.Chercher(IndexSites::Nom, [&] { EcrireChaineCourte(TableSites()->Nom, 30, nom); });
}

bool AllerSiteIdentifiant(Cardinal identifiant) {
  return UniteSites.Chercher(IndexSites::Identifiant, [=] { TableSites()->Identifiant = identifiant; });
}

// Nothing in the record marks the default site: it is known by its name alone, so a site stored
// under another text is not recognised as the default.
std::string NomSiteDefaut() { return TraduireCle("SupEtatNomSiteDefaut"); }

bool AllerSiteDefaut() { return AllerSiteNom(NomSiteDefaut()); }

bool AllerSiteNumeroReseau(Integer adresse) { return UniteSites.AllerAAdresse(adresse, IndexSites::Adresse); }

Cardinal NumeroSiteDefaut() {
  // The search moves the current record, so it runs inside SansBouger, which keeps the caller's
  // one. The answer is 0 when there is no default site.
  return UniteSites.SansBouger<Cardinal>(0, [] { return AllerSiteDefaut() ? UniteSites.Courant() : 0; });
}

Cardinal IdentifiantDeSite(Cardinal site) {
  return UniteSites.SansBouger<Cardinal>(0, [site] { return XiLire(TableSites(), site) ? TableSites()->Identifiant : 0; });
}

Cardinal SiteDIdentifiant(Cardinal identifiant) {
  return UniteSites.SansBouger<Cardinal>(0, [=] { return AllerSiteIdentifiant(identifiant) ? UniteSites.Courant() : 0; });
}

bool ExisteSite(Cardinal site) { return UniteSites.SurNumero(site, false, [] { return true; }); }

bool ExisteSiteIdentifiant(Cardinal identifiant) { return SiteDIdentifiant(identifiant) != 0; }

std::string NomDeSite(Cardinal site) { return UniteSites.SurNumero<std::string>(site, "", NomSiteCourant); }

TColor CouleurDeSite(Cardinal site) {
  return UniteSites.SurNumero(site, CouleurSiteParDefaut, [] { return TableSites()->Couleur; });
}

Integer NombreDeSites() { return Integer(XiNombreFiches(TableSites())); }

std::string NomSiteCourant() { return TableSites() ? LireChaineCourte(TableSites()->Nom, 30) : ""; }

TColor CouleurSiteCourante() { return TableSites() ? TableSites()->Couleur : CouleurSiteParDefaut; }

// This comparison is exact, while the name index used by AllerSiteDefaut ignores case. A site
// whose name differs from the default only in case is thus found by that search but is not the
// default for EstSiteDefautCourant.
bool EstNomSiteDefaut(const std::string& nom) { return nom == NomSiteDefaut(); }

bool EstSiteDefautCourant() {
  return TableSites() && XiNumeroCourant(TableSites()) != 0 && EstNomSiteDefaut(NomSiteCourant());
}

bool PourChaqueSite(Integer index, const std::function<bool()>& routine) {
  return UniteSites.PourChaque(routine, index);
}

// --- changes -------------------------------------------------------------------------------------

bool AjouterSite() {
  if (!TableSites()) return false;
  TableSites()->Identifiant = CompteurIdentifiantsSites + 1;
  if (!UniteSites.Ajouter()) return false;
  // The counter moves only after the record is in. With the counter at 7 the new site gets 8; if
  // it is refused the counter stays at 7 and the next attempt uses 8 again.
  ++CompteurIdentifiantsSites;
  return true;
}

bool CreerSite(const std::string& nom, TColor couleur) {
  if (!TableSites()) return false;
  TEmpilementTraitement traitement(CM_CREER_SITE);
  // The buffer is about to be overwritten, so the former record's number is kept to read it back
  // if the creation fails.
  const Cardinal avant = XiNumeroCourant(TableSites());
  ViderSite();
  EcrireChaineCourte(TableSites()->Nom, 30, nom);
  TableSites()->Couleur = couleur;
  if (!AjouterSite()) {
    XiLire(TableSites(), avant);  // a name already present
    return false;
  }
  // This must come after the addition, as it expects the new site to be current. With three sites
  // already there, a fourth gets six travel records, one each way with every other site.
  CreerTrajetsDuSite();
  return true;
}

void CreerSitesParDefaut() {
  if (!TableSites()) return;
  TEmpilementTraitement traitement(CM_CREER_SITES_PAR_DEFAUT);
  CreerSite(NomSiteDefaut(), CouleurSiteParDefaut);
  XiLire(TableSites(), 0);  // no current record
}

bool RenommerSiteCourant(const std::string& nom) {
  TFicheSite* t = TableSites();
  // The default site can't be renamed, because its name is the only thing that identifies it.
  if (!t || XiNumeroCourant(t) == 0 || EstSiteDefautCourant()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_NOM_SITE);
  const Cardinal courant = XiNumeroCourant(t);
  EcrireChaineCourte(t->Nom, 30, nom);
  if (UniteSites.Modifier()) return true;
  XiLire(t, courant);  // another site has the name: the buffer shows the record again
  return false;
}

bool ModifierCouleurSiteCourant(TColor couleur) {
  TFicheSite* t = TableSites();
  if (!t || XiNumeroCourant(t) == 0) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_COULEUR_SITE);
  t->Couleur = couleur;
  return UniteSites.Modifier();
}

namespace {

bool ModifierSiteSalle(Cardinal salle, Cardinal site) {
  // A service that has been set replaces everything below; the rest is the direct change of the
  // room record.
  if (ServicesSites.ModifierSiteSalle) return ServicesSites.ModifierSiteSalle(salle, site);
  if (!Ressources()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_SITE_RESSOURCE);
  TGardePosition garde(UniteRessources);
  // The number must be that of a room: any other kind is refused before its record is touched.
  if (!XiLire(Ressources(), salle) || Ressources()->Genre != GenreSalle) return false;
  Ressources()->DefinirSite(Integer(site));
  return UniteRessources.Modifier();
}

}  // namespace

// The site goes last, once courses, rooms and travel records no longer refer to it by its record
// number. `forcer` lifts only the protection of the default site.
bool SupprimerSiteCourant(bool forcer) {
  TFicheSite* t = TableSites();
  if (!t || XiNumeroCourant(t) == 0) return false;
  if (!forcer && EstSiteDefautCourant()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_SITE);
  // The number is kept because the steps below may move the current record; the site is read again
  // from it before the deletion.
  const Cardinal site = XiNumeroCourant(t);
  // 1. Its courses lose their site over every week.
  std::vector<Cardinal> cours;
  ServicesSites.CoursDuSite(site, cours);
  if (!cours.empty()) {
    ServicesSites.ModifierSiteDesCours(cours, 0, TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine));
  }
  // 2. Its rooms go to the default site (none when the default site itself goes).
  const Cardinal defaut = NumeroSiteDefaut() == site ? 0 : NumeroSiteDefaut();
  // The rooms are listed first and changed afterwards, so that the walk is over before any room
  // record is read and written through the same buffer.
  std::vector<Cardinal> salles;
  PourChaqueRessourceDeGenre(GenreSalle, [&salles, site] {
    if (Cardinal(Ressources()->Site()) == site) salles.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  // If site 4 goes and the default is 1, its rooms get site 1; if site 1 itself is forced out,
  // they get 0.
  for (Cardinal s : salles) ModifierSiteSalle(s, defaut);
  // 3. Its travel records.
  PourChaqueTrajetDuSite(site, [] {
    SupprimerTrajetCourant(true);
    return false;
  });
  // 4. The site.
  if (!XiLire(t, site)) return false;
  return UniteSites.Supprimer();
}
