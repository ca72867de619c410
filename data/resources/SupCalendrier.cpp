/*
 * Keeps the table of calendars, each a unique name with a fixed set of periods made of weeks, and
 * converts it from and to its stored form. Changes pass through one shared record buffer: a record
 * is made current, its fields are set, then Ajouter or Modifier writes it, so a helper that moves
 * the position can change what the next call acts on. The calendar with the empty name is the
 * default one and can't be deleted here. Deleting another first moves its resources to the default
 * calendar and clears it from the contribution periods.
 */
#include "data/resources/SupCalendrier.h"

#include "data/resources/SupApports.h"

#include <cstring>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRessource.h"
#include "netlib/NetBase.h"
#include "platform/SysUtils.h"

TUniteTable<TFicheCalendrier> UniteCalendriers("SupCalendrier", NT_CAL);
// Give access to the user's own calendar without this unit knowing where it is kept;
// ApresApplication resets it when that calendar is deleted.
THook<Cardinal()> CalendrierUtilisateurHook;
THook<void(Cardinal)> ModifierCalendrierUtilisateurHook;

namespace {

// Same order as DecalagesDe, because the rank chosen here also indexes the offsets.
const TDispositionStockee Dispositions[] = {
    {{5, 0, 99, 0}, 3, 111},
    {{0, 0, 0, 0}, 0, 131},
};
// Offsets per layout: name length, week sets, period names.
struct Decalages {
  Integer Nom, Semaines, NomsPeriodes;
};
// Each name has a length byte in front. In the first layout 1 + 10 puts the weeks at 11, five sets
// of 7 bytes lead to 46, and five names of 13 bytes end at 111, the size given above. The second
// gives 31, 66 and 131 in the same way.
const Decalages DecalagesDe[] = {{10, 11, 46}, {30, 31, 66}};

TFicheCalendrier* F() { return Calendriers(); }

void RenseignerReferencesRessource() {
  // Lets the resource code turn a calendar address into a record number and back. Neither
  // direction moves the current calendar for the caller, and both answer 0 when nothing is found.
  ReferencesRessource.Calendrier = [](Integer adresse) {
    return UniteCalendriers.SansBouger<Cardinal>(
        0, [adresse] { return AllerCalendrierAAdresse(adresse) ? UniteCalendriers.Courant() : 0; });
  };
  ReferencesRessource.AdresseCalendrier = [](Cardinal numero) {
    return UniteCalendriers.SurNumero<Integer>(numero, 0, [] { return F()->Adresse; });
  };
}

void ApresApplication(TypeGenreModif genre) {
  if (genre == GM_Suppression) {
    const Cardinal utilisateur = CalendrierUtilisateurHook();
    // Compares with the current record, so it counts on the deleted calendar still being current
    // when this runs.
    if (utilisateur != 0 && utilisateur == XiNumeroCourant(F())) ModifierCalendrierUtilisateurHook(0);
  }
  RafraichirFenetrePrincipale();
}

std::string Normaliser(const std::string& s) { return AnsiUpperCase(Trim(s)); }

}  // namespace

std::span<const TDispositionStockee> DispositionsCalendrier() { return Dispositions; }

void InitialiserCalendrier() {
  if (!F()) return;
  UniteCalendriers.ViderTampon();
  // The first period covers the whole year and the others a quarter each: i = 1 gives weeks 1 to
  // 13, i = 2 gives 14 to 26, i = 4 gives 40 to 52.
  F()->Periodes[0].Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (Integer i = 1; i < NombrePeriodesCalendrier_; ++i) {
    F()->Periodes[i].Semaines = TypeDomaineHebdomadaire::Intervalle(13 * (i - 1) + 1, 13 * i);
  }
}

void CreerCalendriersParDefaut() {
  if (!F()) return;
  TEmpilementTraitement traitement(CM_CREER_CALENDRIERS_PAR_DEFAUT);
  // Leaves the name empty, which is what marks the default calendar.
  InitialiserCalendrier();
  UniteCalendriers.Ajouter();  // refused by the unique name when it exists
}

void LibererTableCalendriers() { UniteCalendriers.LibererTable(); }

void CreerTableCalendriers() {
  UniteCalendriers.CreerTable({
      {IndexCalendriers::Nom, IndexUnique, {Cle(&TFicheCalendrier::Nom)}},
      {IndexCalendriers::Adresse, IndexAvecDoublons, {Cle(&TFicheCalendrier::Adresse)}},
  });
  RenseignerReferencesRessource();
}

bool LireCalendrierStocke(std::size_t rang, const Byte* s, TFicheCalendrier& f, Integer numero) {
  if (rang >= std::size(DecalagesDe)) return false;
  const Decalages& d = DecalagesDe[rang];
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  // The stored name holds 10 or 30 characters depending on the layout, while the record in memory
  // has room for 30.
  CopierChaineCourte(f.Nom, 30, s, d.Nom);
  for (Integer i = 0; i < NombrePeriodesCalendrier_; ++i) {
    std::memcpy(f.Periodes[i].Semaines.Octets, s + d.Semaines + 7 * i, 7);
    CopierChaineCourte(f.Periodes[i].Nom, 12, s + d.NomsPeriodes + 13 * i, 12);
  }
  return true;
}

void EcrireCalendrierStocke(const TFicheCalendrier& f, Byte* s) {
  // Writing uses the second layout even when the base was read in the first. The weeks of period
  // index 2 are at 31 + 14 = 45 and its name at 66 + 26 = 92.
  const Decalages& d = DecalagesDe[1];
  std::memset(s, 0, TailleStockeeCalendrier);
  CopierChaineCourte(s, d.Nom, f.Nom, 30);
  for (Integer i = 0; i < NombrePeriodesCalendrier_; ++i) {
    std::memcpy(s + d.Semaines + 7 * i, f.Periodes[i].Semaines.Octets, 7);
    CopierChaineCourte(s + d.NomsPeriodes + 13 * i, 12, f.Periodes[i].Nom, 12);
  }
}

void DeclarerTableCalendriers() {
  // The layout follows the version of the opened base. The reading lambda captures the rank by
  // value, as it is called after this function has returned.
  const std::size_t rang = ChoisirDisposition(Dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteCalendriers.Conversions(
      [rang](const Byte* s, TFicheCalendrier& f, Integer n) { return LireCalendrierStocke(rang, s, f, n); },
      EcrireCalendrierStocke);
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerCalendriersParDefaut); };
  p.AllerAAdresse = AllerCalendrierAAdresse;
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) { ApresApplication(g); };
  UniteCalendriers.Declarer(Dispositions, rang, ".CAL", p);
}

void SauverPointeurCalendrier() { UniteCalendriers.SauverPointeur(); }
void RestaurerPointeurCalendrier() { UniteCalendriers.RestaurerPointeur(); }
bool AllerCalendrierAAdresse(Integer adresse) {
  return UniteCalendriers.AllerAAdresse(adresse, IndexCalendriers::Adresse);
}
bool PourChaqueCalendrier(const std::function<bool()>& routine) { return UniteCalendriers.PourChaque(routine); }

bool AllerCalendrierParNom(const std::string& nom) {
  return UniteCalendriers.Chercher(IndexCalendriers::Nom, [&] { EcrireChaineCourte(F()->Nom, 30, nom); });
}

Cardinal CalendrierParDefaut() {
  // Answers 0 when no calendar has the empty name; the search doesn't disturb the current record.
  return UniteCalendriers.SansBouger<Cardinal>(0, [] { return AllerCalendrierParNom("") ? UniteCalendriers.Courant() : 0; });
}

bool CreerCalendrier(const std::string& nom, Cardinal modele) {
  if (!F()) return false;
  TEmpilementTraitement traitement(CM_CREER_CALENDRIER);
  TFicheCalendrier copie{};
  // The model is copied out before InitialiserCalendrier clears the buffer, since it may be the
  // current record. If it can't be read, the calendar is created with the initial periods.
  const bool avecModele = modele != 0 && XiCopierFiche(F(), modele, &copie);
  InitialiserCalendrier();
  if (avecModele) std::memcpy(F()->Periodes, copie.Periodes, sizeof copie.Periodes);
  EcrireChaineCourte(F()->Nom, 30, nom);
  if (UniteCalendriers.Ajouter()) return true;
  XiLire(F(), 0);  // a refused creation leaves no current record
  return false;
}

bool ModifierCalendrier(const TFicheCalendrier& fiche) {
  if (!F() || XiNumeroCourant(F()) == 0) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_CALENDRIER);
  const TFicheCalendrier copie = fiche;  // the source may be the buffer itself
  // The address is kept from the current record, whatever the given one holds, because stored
  // records refer to the calendar by it.
  const Integer adresse = F()->Adresse;
  *F() = copie;
  F()->Adresse = adresse;
  return UniteCalendriers.Modifier();
}

bool ModifierLibelleCalendrier(const std::string& nom) {
  if (!F() || XiNumeroCourant(F()) == 0) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_LIBELLE_CALENDRIER);
  EcrireChaineCourte(F()->Nom, 30, nom);
  return UniteCalendriers.Modifier();
}

bool SupprimerCalendrier() {
  // Nom[0] is the length byte of the name, so 0 means the empty name.
  if (!F() || XiNumeroCourant(F()) == 0 || F()->Nom[0] == 0) return false;  // the default one stays
  TEmpilementTraitement traitement(CM_SUPPRIMER_CALENDRIER);
  const Cardinal calendrier = XiNumeroCourant(F());
  // Looked up once, before the resources are changed; they are moved to this calendar so that none
  // refers to the deleted one.
  const Cardinal defaut = CalendrierParDefaut();
  PourChaqueRessourceDeCalendrier(calendrier, [defaut] {
    TEmpilementTraitement t(CM_MODIFIER_CALENDRIER_RESSOURCE);
    Ressources()->DefinirCalendrier(Integer(defaut));
    UniteRessources.Modifier();
    return false;
  });
  // The contribution periods taken from this calendar lose it first.
  SupprimerRelationsApportPeriodeDeCalendrier(calendrier);
  // Read again because the steps above may have moved the position, and Supprimer acts on the
  // current record.
  XiLire(F(), calendrier);
  return UniteCalendriers.Supprimer();
}

bool SupprimerCalendrierNumero(Cardinal numero) {
  if (!F() || !XiLire(F(), numero)) return false;
  return SupprimerCalendrier();
}

void SupprimerCalendriers(const TypeTableIndices& numeros) {
  // Answers are ignored: the default calendar or an unreadable number is passed over and the rest
  // still go.
  for (Cardinal i = 0; i < numeros.NombreElements; ++i) SupprimerCalendrierNumero(numeros.Elements[i]);
}

bool PeriodeDeCalendrier(const std::string& calendrier, const std::string& periode,
                         TypeDomaineHebdomadaire& semaines) {
  // Emptied at once, so a false answer always comes with an empty set.
  semaines = {};
  if (!F()) return false;
  TGardePosition garde(UniteCalendriers);
  if (!AllerCalendrierParNom(Trim(calendrier))) return false;
  for (const TPeriodeCalendrier& p : F()->Periodes) {
    // Case and outer spaces don't count: " trimestre 1" finds "Trimestre 1". If two periods share
    // a name, the first one wins.
    if (Normaliser(LireChaineCourte(p.Nom, 12)) == Normaliser(periode)) {
      semaines = p.Semaines;
      return true;
    }
  }
  return false;
}

bool CalendrierNumeroUtilise(Cardinal numero) {
  // The routine answers true at the first resource, which ends the walk. Contribution periods that
  // use the calendar are not counted.
  return numero != 0 && PourChaqueRessourceDeCalendrier(numero, [] { return true; });
}

bool CalendrierUtilise() { return F() && CalendrierNumeroUtilise(XiNumeroCourant(F())); }

Integer NombreCalendriers() { return F() ? Integer(XiNombreFiches(F())) : 0; }

Integer NombrePeriodesCalendrier(bool toutes) {
  // The fixed number needs no current record; otherwise the periods holding at least one week are
  // counted, and 0 is answered without a current calendar.
  if (toutes) return NombrePeriodesCalendrier_;
  if (!F() || XiNumeroCourant(F()) == 0) return 0;
  Integer n = 0;
  for (const TPeriodeCalendrier& p : F()->Periodes) n += p.Semaines.EstVide() ? 0 : 1;
  return n;
}

Integer NombrePeriodesCalendrierNumero(Cardinal numero, bool toutes) {
  // Counts with that calendar made current for the call, and answers 0 if it can't be read, even
  // when `toutes` is true.
  return UniteCalendriers.SurNumero<Integer>(numero, 0, [toutes] { return NombrePeriodesCalendrier(toutes); });
}
