// The sites table: record, indexes, stored layout, conversions, lookups and
// changes. The travel table is in SupTrajet.cpp.
#include "data/resources/SupSite.h"

#include <algorithm>
#include <cstring>

#include "data/resources/DonneesHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheSite> UniteSites("SupSite", NT_SIT);
Cardinal CompteurIdentifiantsSites = 0;
TServicesSites ServicesSites;

Integer NombrePlacesParHeure() { return ServicesSites.NombrePlacesParHeure ? ServicesSites.NombrePlacesParHeure() : 2; }
Integer NombrePlacesParJour() { return ServicesSites.NombrePlacesParJour ? ServicesSites.NombrePlacesParJour() : PlacesParJour(); }

namespace {

template <class T>
T SansBouger(T defaut, const std::function<T()>& lire) {
  if (!TableSites()) return defaut;
  SauverPointeurSite();
  const T r = lire();
  RestaurerPointeurSite();
  return r;
}

// The resource conversions reach the sites through ReferencesRessource.
void RenseignerReferencesRessource() {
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
  UniteSites.CreerTable(3);
  void* t = UniteSites.Handle();
  auto* f = TableSites();
  XiDeclarerIndex(t, 1, 1, true);
  XiDeclarerCle(t, 1, 1, &f->Identifiant, 4, ComparerCardinal);
  XiDeclarerIndex(t, 2, 1, false);
  XiDeclarerCle(t, 2, 1, &f->Adresse, 4, ComparerEntier);
  XiDeclarerIndex(t, 3, 1, true);
  XiDeclarerCle(t, 3, 1, &f->Nom, Integer(sizeof f->Nom), ComparerChaineCourte);
  RenseignerReferencesRessource();
}

void LibererTableSites() { UniteSites.LibererTable(); }

void DeclarerTableSites() {
  TProceduresNetXi p;
  p.NetXiToXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return ConvertirSiteLu(static_cast<const Byte*>(s), *static_cast<TFicheSite*>(c), n, g);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return ConvertirSiteEcrit(*static_cast<TFicheSite*>(s), static_cast<Byte*>(c), n, g);
  };
  p.ApresChargement = ApresChargementSites;
  p.AllerAAdresse = AllerSiteNumeroReseau;
  UniteSites.Declarer(TailleStockeeSite, ".SIT", p);
}

void SauverPointeurSite() { UniteSites.SauverPointeur(); }
void RestaurerPointeurSite() { UniteSites.RestaurerPointeur(); }

bool ConvertirSiteLu(const Byte* s, TFicheSite& f, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  f.Adresse = numero;
  f.Identifiant = GetLE32(s);
  CopierChaineCourte(f.Nom, 30, s + 4, 30);
  f.Couleur = GetLEInt32(s + 36);
  CompteurIdentifiantsSites = std::max(CompteurIdentifiantsSites, f.Identifiant);
  return true;
}

bool ConvertirSiteEcrit(TFicheSite& f, Byte* s, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  std::memset(s, 0, TailleStockeeSite);  // the padding byte 35 stays zero
  PutLE32(s, f.Identifiant);
  CopierChaineCourte(s + 4, 30, f.Nom, 30);
  PutLEInt32(s + 36, f.Couleur);
  f.Adresse = numero;
  return true;
}

bool ApresChargementSites() {
  const bool fusion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
  if (!fusion && ConnecteEstAdministrateur()) CreerSitesParDefaut();
  return false;
}

// --- lookups -----------------------------------------------------------------------------------

bool AllerSiteNom(const std::string& nom) {
  if (!TableSites()) return false;
  const Cardinal avant = XiNumeroCourant(TableSites());
  ViderSite();
  EcrireChaineCourte(TableSites()->Nom, 30, nom);
  XiChercher(TableSites(), 3);
  if (XiStatut == XiStatutLu) return true;
  XiLire(TableSites(), avant);
  return false;
}

bool AllerSiteIdentifiant(Cardinal identifiant) {
  if (!TableSites()) return false;
  const Cardinal avant = XiNumeroCourant(TableSites());
  ViderSite();
  TableSites()->Identifiant = identifiant;
  XiChercher(TableSites(), 1);
  if (XiStatut == XiStatutLu) return true;
  XiLire(TableSites(), avant);
  return false;
}

std::string NomSiteDefaut() { return TraduireCleDonnees("SupEtatNomSiteDefaut"); }

bool AllerSiteDefaut() { return AllerSiteNom(NomSiteDefaut()); }

bool AllerSiteNumeroReseau(Integer adresse) { return UniteSites.AllerAAdresse(adresse, 2); }

Cardinal NumeroSiteDefaut() {
  return SansBouger<Cardinal>(0, [] { return AllerSiteDefaut() ? XiNumeroCourant(TableSites()) : Cardinal(0); });
}

Cardinal IdentifiantDeSite(Cardinal site) {
  return SansBouger<Cardinal>(0, [site] { return XiLire(TableSites(), site) ? TableSites()->Identifiant : 0u; });
}

Cardinal SiteDIdentifiant(Cardinal identifiant) {
  return SansBouger<Cardinal>(
      0, [identifiant] { return AllerSiteIdentifiant(identifiant) ? XiNumeroCourant(TableSites()) : Cardinal(0); });
}

bool ExisteSite(Cardinal site) {
  return SansBouger<bool>(false, [site] { return site != 0 && XiLire(TableSites(), site); });
}

bool ExisteSiteIdentifiant(Cardinal identifiant) { return SiteDIdentifiant(identifiant) != 0; }

std::string NomDeSite(Cardinal site) {
  return SansBouger<std::string>("", [site] { return XiLire(TableSites(), site) ? NomSiteCourant() : std::string(); });
}

TColor CouleurDeSite(Cardinal site) {
  return SansBouger<TColor>(CouleurSiteParDefaut, [site] {
    return XiLire(TableSites(), site) ? TableSites()->Couleur : CouleurSiteParDefaut;
  });
}

Integer NombreDeSites() { return Integer(XiNombreFiches(TableSites())); }

std::string NomSiteCourant() { return TableSites() ? LireChaineCourte(TableSites()->Nom, 30) : ""; }

TColor CouleurSiteCourante() { return TableSites() ? TableSites()->Couleur : CouleurSiteParDefaut; }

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
  ++CompteurIdentifiantsSites;
  return true;
}

bool CreerSite(const std::string& nom, TColor couleur) {
  if (!TableSites()) return false;
  TEmpilementTraitement traitement(CM_CREER_SITE);
  const Cardinal avant = XiNumeroCourant(TableSites());
  ViderSite();
  EcrireChaineCourte(TableSites()->Nom, 30, nom);
  TableSites()->Couleur = couleur;
  if (!AjouterSite()) {
    XiLire(TableSites(), avant);  // a name already present
    return false;
  }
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
  if (ServicesSites.ModifierSiteSalle) return ServicesSites.ModifierSiteSalle(salle, site);
  if (!Ressources()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_SITE_RESSOURCE);
  SauverPointeurRessource();
  bool fait = false;
  if (XiLire(Ressources(), salle) && Ressources()->Genre == GenreSalle) {
    Ressources()->SlotC = Integer(site);
    fait = UniteRessources.Modifier();
  }
  RestaurerPointeurRessource();
  return fait;
}

}  // namespace

bool SupprimerSiteCourant(bool forcer) {
  TFicheSite* t = TableSites();
  if (!t || XiNumeroCourant(t) == 0) return false;
  if (!forcer && EstSiteDefautCourant()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_SITE);
  const Cardinal site = XiNumeroCourant(t);
  // 1. Its courses lose their site over every week.
  std::vector<Cardinal> cours;
  if (ServicesSites.CoursDuSite) ServicesSites.CoursDuSite(site, cours);
  if (!cours.empty() && ServicesSites.ModifierSiteDesCours) {
    ServicesSites.ModifierSiteDesCours(cours, 0, TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine));
  }
  // 2. Its rooms go to the default site (none when the default site itself goes).
  const Cardinal defaut = NumeroSiteDefaut() == site ? 0 : NumeroSiteDefaut();
  std::vector<Cardinal> salles;
  PourChaqueRessourceDeGenre(GenreSalle, [&salles, site] {
    if (Cardinal(Ressources()->SlotC) == site) salles.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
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
