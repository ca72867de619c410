// The travel table: one record for every ordered pair of distinct sites.
#include <algorithm>
#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupSite.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

// Holds the travel value between two sites, one record per direction, so A to B and B to A carry
// separate values. In memory a record names its sites by record number and in the stored form by
// identifier; the two conversions translate between them. New pairs go through CreerTrajet, which
// checks both sites before AjouterTrajet numbers the record. The functions share the table's
// current record, so the lookups that must not disturb a caller put its position back.
TUniteTable<TFicheTrajet> UniteTrajets("SupTrajet", NT_TSI);
// Highest identifier in use. Loading raises it and a successful add advances it, so a new record
// takes this value plus one.
Cardinal CompteurIdentifiantsTrajets = 0;

void ViderTrajet() { UniteTrajets.ViderTampon(); }

void CreerTableTrajets() {
  using F = TFicheTrajet;
  // The departure and arrival pair is unique, which makes a second A to B fail on adding. The
  // reversed index starts with the arrival site, so the journeys ending at a site can be walked as
  // one range.
  UniteTrajets.CreerTable({
      {IndexTrajets::Identifiant, IndexUnique, {Cle(&F::Identifiant)}},
      {IndexTrajets::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {IndexTrajets::DepartArrivee, IndexUnique, {Cle(&F::SiteDepart), Cle(&F::SiteArrivee)}},
      {IndexTrajets::ArriveeDepart, IndexAvecDoublons, {Cle(&F::SiteArrivee), Cle(&F::SiteDepart)}},
  });
}

void LibererTableTrajets() { UniteTrajets.LibererTable(); }

void DeclarerTableTrajets() {
  TProceduresNetXi p = UniteTrajets.Conversions(ConvertirTrajetLu, ConvertirTrajetEcrit);
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerTrajetsParDefaut); };
  p.AllerAAdresse = AllerTrajetNumeroReseau;
  UniteTrajets.Declarer(TailleStockeeTrajet, ".TSI", p);
}

void SauverPointeurTrajet() { UniteTrajets.SauverPointeur(); }
void RestaurerPointeurTrajet() { UniteTrajets.RestaurerPointeur(); }

// The sites must already be in their table, since their stored identifiers are turned into record
// numbers here. Layout, little-endian: identifier at 0, departure at 4, arrival at 8, value at 12.
bool ConvertirTrajetLu(const Byte* s, TFicheTrajet& f, Integer numero) {
  const Cardinal depart = SiteDIdentifiant(GetLE32(s + 4));
  const Cardinal arrivee = SiteDIdentifiant(GetLE32(s + 8));
  // A site that is not there: the record is refused. Sites are named by
  // their identifier, not their slot: only a sites' file passed over takes
  // the record with it.
  if (depart == 0 || arrivee == 0) return RefuserReferenceIntrouvable(".SIT", 0);
  f.Adresse = numero;
  f.Identifiant = GetLE32(s);
  f.SiteDepart = depart;
  f.SiteArrivee = arrivee;
  f.Valeur = GetLEInt32(s + 12);
  // Keeps later identifiers free of clashes: after loading 3, 9 and 5 from a counter of 0 it
  // stands at 9, and the next journey created gets 10.
  CompteurIdentifiantsTrajets = std::max(CompteurIdentifiantsTrajets, f.Identifiant);
  return true;
}

void ConvertirTrajetEcrit(const TFicheTrajet& f, Byte* s) {
  const Cardinal depart = IdentifiantDeSite(f.SiteDepart);
  const Cardinal arrivee = IdentifiantDeSite(f.SiteArrivee);
  // A site that is gone is written as identifier 0 (no site), which the
  // next load refuses and reports; refusing it here would refuse the whole
  // table's save.
  PutLE32(s, f.Identifiant);
  PutLE32(s + 4, depart);
  PutLE32(s + 8, arrivee);
  PutLEInt32(s + 12, f.Valeur);
}

bool AllerTrajetNumeroReseau(Integer adresse) { return UniteTrajets.AllerAAdresse(adresse, IndexTrajets::Adresse); }

// Direction matters: (2, 5) and (5, 2) are different records. The result is a record number, or 0
// when the pair is absent.
Cardinal TrajetEntre(Cardinal depart, Cardinal arrivee) {
  return UniteTrajets.SansBouger<Cardinal>(0, [=] {
    const bool trouve = UniteTrajets.Chercher(IndexTrajets::DepartArrivee, [=] {
      TableTrajets()->SiteDepart = depart;
      TableTrajets()->SiteArrivee = arrivee;
    }, false);
    return trouve ? UniteTrajets.Courant() : 0;
  });
}

bool AjouterTrajet() {
  if (!TableTrajets()) return false;
  // The number is only provisional here. The counter moves after the add succeeds, so a refused
  // duplicate uses up no identifier.
  TableTrajets()->Identifiant = CompteurIdentifiantsTrajets + 1;
  if (!UniteTrajets.Ajouter()) return false;
  ++CompteurIdentifiantsTrajets;
  return true;
}

bool CreerTrajet(Cardinal depart, Cardinal arrivee, Integer valeur) {
  TFicheTrajet* t = TableTrajets();
  if (!t || !ExisteSite(depart) || !ExisteSite(arrivee)) return false;
  TEmpilementTraitement traitement(CM_CREER_TRAJETSITE);
  // Noted before the buffer is emptied, so that a refused add can return to the record the caller
  // was on.
  const Cardinal avant = XiNumeroCourant(t);
  ViderTrajet();
  t->SiteDepart = depart;
  t->SiteArrivee = arrivee;
  t->Valeur = valeur;
  if (AjouterTrajet()) return true;
  XiLire(t, avant);  // the pair is already there
  return false;
}

// Pairs the current site with each other site in both directions, at value 0: a fourth site beside
// three others gives six records. Pairs already present are refused by the unique index and keep
// their value.
void CreerTrajetsDuSite() {
  if (!TableSites() || !TableTrajets()) return;
  // Captured before the walk, because the walk itself moves the current site.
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
  if (!TableTrajets()) return false;
  TGardePosition garde(UniteTrajets);
  // The read has to succeed first; otherwise the new value would go to whichever record happened
  // to be current.
  return XiLire(TableTrajets(), trajet) && ModifierValeurTrajetCourant(valeur);
}

bool SupprimerTrajetCourant(bool /*forcer: changes nothing*/) {
  TFicheTrajet* t = TableTrajets();
  if (!t || XiNumeroCourant(t) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_TRAJETSITE);
  return UniteTrajets.Supprimer();
}

void CreerTrajetsParDefaut() { TEmpilementTraitement t(CM_CREER_TRAJETSSITE_PAR_DEFAUT); }

// Walks departures first, then arrivals. With sites 1, 2 and 3, site 2 gives 2-1 and 2-3, then 1-2
// and 3-2. A routine answering true stops everything, including the second walk, and that answer
// is returned.
bool PourChaqueTrajetDuSite(Cardinal site, const std::function<bool()>& routine) {
  if (!TableTrajets()) return false;
  bool arret = UniteTrajets.PourChaqueDepuis(
      IndexTrajets::DepartArrivee, [site] { TableTrajets()->SiteDepart = site; }, [site] { return TableTrajets()->SiteDepart == site; },
      routine);
  if (!arret) {
    arret = UniteTrajets.PourChaqueDepuis(
        IndexTrajets::ArriveeDepart, [site] { TableTrajets()->SiteArrivee = site; }, [site] { return TableTrajets()->SiteArrivee == site; },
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
  // Starts zeroed, so without a table the accessors below answer 0.
  TFicheTrajet f{};
  if (TableTrajets()) XiCopierFiche(TableTrajets(), trajet, &f);
  return f;
}

}  // namespace

Cardinal SiteDepartTrajet(Cardinal trajet) { return CopieTrajet(trajet).SiteDepart; }
Cardinal SiteArriveeTrajet(Cardinal trajet) { return CopieTrajet(trajet).SiteArrivee; }
// A result of 0 is also what a journey made by CreerTrajetsDuSite holds until it is changed, so it
// does not prove that the record is absent.
Integer ValeurDeTrajet(Cardinal trajet) { return CopieTrajet(trajet).Valeur; }
Integer NombreDeTrajets() { return Integer(XiNombreFiches(TableTrajets())); }
