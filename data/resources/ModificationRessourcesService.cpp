// A teacher's service amounts (hundredths of an hour), recomputed from his
// status S whenever the service, T1, T3 or the status changes:
//   service Q, T3 = Q x (the base's T3 minimum before overtime) / S's service,
//   T1 = (Q - T3 - S's flat T2) x S's T1 / (S's T2 + S's T1),
//   T2 = T2ProportionnelStatut(T1) of S.
// Products are taken over 64 bits and rounded to the nearest; a status made
// by a user may have no service or neither T1 nor T2, and a quotient by 0
// then counts 0 instead of the platform's silent -1.
#include <cstdint>
#include <limits>

#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/ModificationRessources_p.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupStatuts.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "netlib/Droits.h"

using namespace modification_ressources;

namespace {

// What the computations read of a status.
struct TValeursStatut {
  Integer Quotite = 0, T1 = 0, T2Forfait = 0, T2 = 0, QuotiteHebdo = 0, MaxT1Semaine = 0, MaxT1Cycle = 0;
  TypeDomaineHebdomadaire Semaines;
};

// Runs `calcul` with status `statut` current in its table (the position
// kept); false when it does not exist.
bool AvecStatut(Cardinal statut, TValeursStatut& v, const std::function<void()>& calcul = {}) {
  return UniteStatuts.SurNumero(statut, false, [&] {
    const TFicheStatut& s = *Statuts();
    v.Quotite = s.Quotite;
    v.T1 = s.T1;
    v.T2Forfait = s.T2Forfait;
    v.T2 = T2Statut();
    v.QuotiteHebdo = s.QuotiteHebdo;
    v.MaxT1Semaine = s.MaxT1Semaine;
    v.MaxT1Cycle = s.MaxT1Cycle;
    v.Semaines = s.Semaines;
    if (calcul) calcul();
    return true;
  });
}

bool EstProfesseurModifiable() {
  return Courante() != 0 && Ressources()->Genre == GenreProfesseur && DroitModifierProf();
}

// T1 from the part of the service left beside T3 and the flat T2, then T2.
void T1DepuisReste(TFicheRessource& f, const TValeursStatut& s, Cardinal statut) {
  const std::int64_t reste = std::int64_t(f.QuotiteService()) - f.QuotaT3 - s.T2Forfait;
  const std::int64_t diviseur = std::int64_t(s.T2) + s.T1;
  f.QuotaT1 = (reste < std::numeric_limits<Integer>::min() || reste > std::numeric_limits<Integer>::max() ||
               diviseur < std::numeric_limits<Integer>::min() || diviseur > std::numeric_limits<Integer>::max())
                  ? 0
                  : MultiplierDiviser(Integer(reste), s.T1, Integer(diviseur));
  TValeursStatut ignore;
  f.QuotaT2 = 0;
  AvecStatut(statut, ignore, [&f] { f.QuotaT2 = T2ProportionnelStatut(f.QuotaT1); });
}

}  // namespace

Integer MultiplierDiviser(Integer a, Integer b, Integer c) {
  if (c == 0) return 0;
  const std::int64_t produit = std::int64_t(a) * b;
  std::int64_t q = produit / c;
  const std::int64_t r = produit % c;
  // Halves away from zero: |2r| >= |c| moves the quotient one step outwards.
  if (2 * (r < 0 ? -r : r) >= (c < 0 ? -std::int64_t(c) : std::int64_t(c))) q += (produit < 0) != (c < 0) ? -1 : 1;
  if (q > std::numeric_limits<Integer>::max()) return std::numeric_limits<Integer>::max();
  if (q < std::numeric_limits<Integer>::min()) return std::numeric_limits<Integer>::min();
  return Integer(q);
}

bool ModifierQuotiteService(Integer quotite) {
  if (!EstProfesseurModifiable()) return false;
  const Cardinal statut = Cardinal(Ressources()->Statut());
  TValeursStatut s;
  AvecStatut(statut, s);
  const Integer ancien = Ressources()->QuotiteService();
  const bool ecrit = Ecrire(CM_MODIFIER_QUOTITE_SERVICE_RESSOURCE, [&](TFicheRessource& f) {
    f.DefinirQuotiteService(quotite);
    f.QuotaT3 = MultiplierDiviser(quotite, ParametresEtablissement.T3MinHSProfesseur, s.Quotite);
    T1DepuisReste(f, s, statut);
  });
  if (!ecrit) return false;
  if (!ParametresBase()->CFA() || ancien == 0) CascadeRessource.AffecterQuotitesDuProfesseur();
  SignalerModificationDonnees();
  return true;
}

bool ModifierQuotiteT1(Integer t1) {
  if (!EstProfesseurModifiable()) return false;
  const Cardinal statut = Cardinal(Ressources()->Statut());
  TValeursStatut s;
  Integer t2 = 0;
  AvecStatut(statut, s, [&] { t2 = T2ProportionnelStatut(t1); });
  return Ecrire(CM_MODIFIER_QUOTITE_T1_RESSOURCE, [&](TFicheRessource& f) {
    f.QuotaT1 = t1;
    f.QuotaT2 = t2;
    f.QuotaT3 = f.QuotiteService() - t1 - t2 - s.T2Forfait;
  });
}

bool ModifierQuotiteT3(Integer t3) {
  if (!EstProfesseurModifiable()) return false;
  const Cardinal statut = Cardinal(Ressources()->Statut());
  TValeursStatut s;
  AvecStatut(statut, s);
  return Ecrire(CM_MODIFIER_QUOTITE_T3_RESSOURCE, [&](TFicheRessource& f) {
    f.QuotaT3 = t3;
    T1DepuisReste(f, s, statut);
  });
}

bool ModifierStatutProfesseur(Cardinal statut, bool semaines) {
  if (!EstProfesseurModifiable()) return false;
  TValeursStatut s;
  Integer t2 = 0;
  if (!AvecStatut(statut, s, [&] { t2 = T2ProportionnelStatut(Statuts()->T1); })) return false;
  const Integer service = ParametresBase()->CFA() ? s.Quotite : ParametresEtablissement.ApportProfesseurParDefaut;
  const bool ecrit = Ecrire(CM_MODIFIER_STATUT_RESSOURCE, [&](TFicheRessource& f) {
    f.DefinirStatut(Integer(statut));
    f.DefinirQuotiteService(service);
    f.QuotaT1 = s.T1;
    f.QuotaT2 = t2;
    f.QuotaT3 = service - s.T1 - t2 - s.T2Forfait;
    f.MaxT1Semaine = s.MaxT1Semaine;
    f.MaxT1Cycle = s.MaxT1Cycle;
  });
  if (ecrit && semaines) {
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
    CascadeRessource.ModifierQuotiteHebdomadaire(0, toutes - s.Semaines);
    CascadeRessource.ModifierQuotiteHebdomadaire(s.QuotiteHebdo, s.Semaines);
  }
  return ecrit;
}

bool ReequilibrerServiceProfesseur() {
  if (Courante() == 0 || Ressources()->Genre != GenreProfesseur) return false;
  TFicheRessource& f = *Ressources();
  TValeursStatut s;
  AvecStatut(Cardinal(f.Statut()), s);
  const std::int64_t somme = std::int64_t(f.QuotaT1) + f.QuotaT2 + f.QuotaT3 + s.T2Forfait;
  if (somme == f.QuotiteService()) return false;
  const std::int64_t ecart = std::int64_t(f.QuotiteService()) - somme;
  if (ecart <= 0) {
    f.DefinirQuotiteService(Integer(somme));
  } else {
    f.QuotaT3 = Integer(f.QuotaT3 + ecart);
  }
  XiModifier(Ressources());
  SignalerModificationDonnees();
  return false;
}

void ReequilibrerServicesProfesseurs() {
  if (!Ressources() || !ParametresBase()->CFA()) return;
  PourChaqueRessourceSelonExtraction(GenreProfesseur, [](void*) { return ReequilibrerServiceProfesseur(); }, nullptr);
}

Integer NombreSemainesStatutProfesseur() {
  if (Courante() == 0 || Ressources()->Genre != GenreProfesseur) return 0;
  TValeursStatut s;
  if (!AvecStatut(Cardinal(Ressources()->Statut()), s)) return 0;
  return TMethodesDomaine::NombreSemaines(s.Semaines);
}

Integer ApportAnnuelDepuisMinutesHebdomadaires(Integer minutes, Integer semaines) {
  // Converted once over the whole product so that the weeks do not repeat
  // a rounding.
  const std::int64_t total = std::int64_t(minutes) * semaines;
  const std::int64_t borne = std::numeric_limits<Integer>::max();
  const std::int64_t m = total > borne ? borne : (total < -borne ? -borne : total);
  return TCustomTime::MinutesEnCentiemes(Integer(m));
}

bool ModifierApportProfesseur(Byte genre, Integer valeur) {
  if (Courante() == 0 || Ressources()->Genre != GenreProfesseur || !DroitModifierProf()) return false;
  const Integer centiemes = TCustomTime::MinutesEnCentiemes(valeur);
  switch (genre) {
    case ApportProfesseurAnnuel: return ModifierQuotiteService(centiemes);
    case ApportProfesseurHebdomadaire:
      return ModifierQuotiteService(ApportAnnuelDepuisMinutesHebdomadaires(valeur, NombreSemainesStatutProfesseur()));
    case ApportProfesseurT1: return ModifierQuotiteT1(centiemes);
    case ApportProfesseurT3: return ModifierQuotiteT3(centiemes);
    case ApportProfesseurMoisTravail: return valeur >= 1 && valeur <= 12 && ModifierNombreMois(valeur);
    case ApportProfesseurT1MaxSemaine: return ModifierQuotiteT1MaxHebdo(centiemes);
    case ApportProfesseurT1MaxCycle: return ModifierQuotiteT1MaxCycle(centiemes);
    case ApportProfesseurMensuel: return ModifierQuotiteMensuelle(centiemes);
    default: return false;
  }
}
