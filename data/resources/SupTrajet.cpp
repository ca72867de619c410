// The travel table: one record for every ordered pair of distinct sites.
#include <algorithm>
#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupSite.h"
#include "database/ComparaisonsCles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheTrajet> UniteTrajets("SupTrajet", NT_TSI);
Cardinal CompteurIdentifiantsTrajets = 0;

void ViderTrajet() { UniteTrajets.ViderTampon(); }

void CreerTableTrajets() {
  UniteTrajets.CreerTable(4);
  void* t = UniteTrajets.Handle();
  auto* f = TableTrajets();
  XiDeclarerIndex(t, 1, 1, true);
  XiDeclarerCle(t, 1, 1, &f->Identifiant, 4, ComparerCardinal);
  XiDeclarerIndex(t, 2, 1, false);
  XiDeclarerCle(t, 2, 1, &f->Adresse, 4, ComparerEntier);
  XiDeclarerIndex(t, 3, 2, true);
  XiDeclarerCle(t, 3, 1, &f->SiteDepart, 4, ComparerCardinal);
  XiDeclarerCle(t, 3, 2, &f->SiteArrivee, 4, ComparerCardinal);
  XiDeclarerIndex(t, 4, 2, false);
  XiDeclarerCle(t, 4, 1, &f->SiteArrivee, 4, ComparerCardinal);
  XiDeclarerCle(t, 4, 2, &f->SiteDepart, 4, ComparerCardinal);
}

void LibererTableTrajets() { UniteTrajets.LibererTable(); }

void DeclarerTableTrajets() {
  TProceduresNetXi p;
  p.NetXiToXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return ConvertirTrajetLu(static_cast<const Byte*>(s), *static_cast<TFicheTrajet*>(c), n, g);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return ConvertirTrajetEcrit(*static_cast<TFicheTrajet*>(s), static_cast<Byte*>(c), n, g);
  };
  p.ApresChargement = ApresChargementTrajets;
  p.AllerAAdresse = AllerTrajetNumeroReseau;
  UniteTrajets.Declarer(TailleStockeeTrajet, ".TSI", p);
}

void SauverPointeurTrajet() { UniteTrajets.SauverPointeur(); }
void RestaurerPointeurTrajet() { UniteTrajets.RestaurerPointeur(); }

bool ConvertirTrajetLu(const Byte* s, TFicheTrajet& f, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const Cardinal depart = SiteDIdentifiant(GetLE32(s + 4));
  const Cardinal arrivee = SiteDIdentifiant(GetLE32(s + 8));
  if (depart == 0 || arrivee == 0) return false;  // a site that is not there: the record is refused
  f.Adresse = numero;
  f.Identifiant = GetLE32(s);
  f.SiteDepart = depart;
  f.SiteArrivee = arrivee;
  f.Valeur = GetLEInt32(s + 12);
  CompteurIdentifiantsTrajets = std::max(CompteurIdentifiantsTrajets, f.Identifiant);
  return true;
}

bool ConvertirTrajetEcrit(TFicheTrajet& f, Byte* s, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const Cardinal depart = IdentifiantDeSite(f.SiteDepart);
  const Cardinal arrivee = IdentifiantDeSite(f.SiteArrivee);
  // A site that is gone is written as identifier 0 (no site), which the
  // next load refuses and reports; refusing it here would refuse the whole
  // table's save.
  PutLE32(s, f.Identifiant);
  PutLE32(s + 4, depart);
  PutLE32(s + 8, arrivee);
  PutLEInt32(s + 12, f.Valeur);
  f.Adresse = numero;
  return true;
}

bool ApresChargementTrajets() {
  const bool fusion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
  if (!fusion && ConnecteEstAdministrateur()) CreerTrajetsParDefaut();
  return false;
}

bool AllerTrajetNumeroReseau(Integer adresse) { return UniteTrajets.AllerAAdresse(adresse, 2); }

Cardinal TrajetEntre(Cardinal depart, Cardinal arrivee) {
  TFicheTrajet* t = TableTrajets();
  if (!t) return 0;
  SauverPointeurTrajet();
  ViderTrajet();
  t->SiteDepart = depart;
  t->SiteArrivee = arrivee;
  XiChercher(t, 3);
  const Cardinal n = XiStatut == XiStatutLu ? XiNumeroCourant(t) : 0;
  RestaurerPointeurTrajet();
  return n;
}

bool AjouterTrajet() {
  if (!TableTrajets()) return false;
  TableTrajets()->Identifiant = CompteurIdentifiantsTrajets + 1;
  if (!UniteTrajets.Ajouter()) return false;
  ++CompteurIdentifiantsTrajets;
  return true;
}

bool CreerTrajet(Cardinal depart, Cardinal arrivee, Integer valeur) {
  TFicheTrajet* t = TableTrajets();
  if (!t || !ExisteSite(depart) || !ExisteSite(arrivee)) return false;
  TEmpilementTraitement traitement(CM_CREER_TRAJETSITE);
  const Cardinal avant = XiNumeroCourant(t);
  ViderTrajet();
  t->SiteDepart = depart;
  t->SiteArrivee = arrivee;
  t->Valeur = valeur;
  if (AjouterTrajet()) return true;
  XiLire(t, avant);  // the pair is already there
  return false;
}

void CreerTrajetsDuSite() {
  if (!TableSites() || !TableTrajets()) return;
  const Cardinal nouveau = XiNumeroCourant(TableSites());
  if (nouveau == 0) return;
  PourChaqueSite(0, [nouveau] {
    const Cardinal autre = XiNumeroCourant(TableSites());
    if (autre != nouveau) {
      CreerTrajet(nouveau, autre, 0);
      CreerTrajet(autre, nouveau, 0);
    }
    return false;
  });
}

bool ModifierValeurTrajetCourant(Integer valeur) {
  TFicheTrajet* t = TableTrajets();
  if (!t || XiNumeroCourant(t) == 0) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_DUREETRAJET_TRAJETSITE);
  t->Valeur = valeur;
  return UniteTrajets.Modifier();
}

bool ModifierValeurTrajetNumero(Cardinal trajet, Integer valeur) {
  TFicheTrajet* t = TableTrajets();
  if (!t) return false;
  SauverPointeurTrajet();
  const bool fait = XiLire(t, trajet) && ModifierValeurTrajetCourant(valeur);
  RestaurerPointeurTrajet();
  return fait;
}

bool SupprimerTrajetCourant(bool /*forcer: changes nothing*/) {
  TFicheTrajet* t = TableTrajets();
  if (!t || XiNumeroCourant(t) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_TRAJETSITE);
  return UniteTrajets.Supprimer();
}

void CreerTrajetsParDefaut() { TEmpilementTraitement t(CM_CREER_TRAJETSSITE_PAR_DEFAUT); }

bool PourChaqueTrajetDuSite(Cardinal site, const std::function<bool()>& routine) {
  if (!TableTrajets()) return false;
  bool arret = UniteTrajets.PourChaqueDepuis(
      3, [site] { TableTrajets()->SiteDepart = site; }, [site] { return TableTrajets()->SiteDepart == site; },
      routine);
  if (!arret) {
    arret = UniteTrajets.PourChaqueDepuis(
        4, [site] { TableTrajets()->SiteArrivee = site; }, [site] { return TableTrajets()->SiteArrivee == site; },
        routine);
  }
  return arret;
}

bool PourChaqueTrajetDuSiteCourant(const std::function<bool()>& routine) {
  if (!TableSites() || XiNumeroCourant(TableSites()) == 0) return false;
  return PourChaqueTrajetDuSite(XiNumeroCourant(TableSites()), routine);
}

namespace {

TFicheTrajet CopieTrajet(Cardinal trajet) {
  TFicheTrajet f{};
  if (TableTrajets()) XiCopierFiche(TableTrajets(), trajet, &f);
  return f;
}

}  // namespace

Cardinal SiteDepartTrajet(Cardinal trajet) { return CopieTrajet(trajet).SiteDepart; }
Cardinal SiteArriveeTrajet(Cardinal trajet) { return CopieTrajet(trajet).SiteArrivee; }
Integer ValeurDeTrajet(Cardinal trajet) { return CopieTrajet(trajet).Valeur; }
Integer NombreDeTrajets() { return Integer(XiNombreFiches(TableTrajets())); }
