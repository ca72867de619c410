#include "data/resources/SupQuotites.h"

#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

using namespace references;

TUniteTable<TFicheQuotite> UniteQuotites("SupQuotite", NT_APP);

namespace {

// Never refused: kept as the hook where a quota would be protected.
bool QuotiteNonSupprimable() { return false; }

bool EstProfesseur(Cardinal ressource) {
  return EstRessourceExistante(ressource) && GenreDeRessource(ressource) == GenreProfesseur;
}

// The teacher's annual service quota (0 when it is not a teacher).
Integer QuotiteServiceDe(Cardinal professeur) {
  return UniteRessources.SurNumero<Integer>(professeur, 0, [] {
    return Ressources()->Genre == GenreProfesseur ? Ressources()->QuotiteService() : 0;
  });
}

// `valeur` on every week 1 to 52 of the set, 0 on the others.
void Repartir(TFicheQuotite& f, Integer valeur, const TypeDomaineHebdomadaire& semaines) {
  for (Integer w = 1; w <= NombreSemainesQuotite; ++w) f.Valeurs[w - 1] = semaines.Contient(w) ? valeur : 0;
}

Integer NombreSemainesDe(const TypeDomaineHebdomadaire& semaines) {
  Integer n = 0;
  for (Integer w = 1; w <= NombreSemainesQuotite; ++w) n += semaines.Contient(w) ? 1 : 0;
  return n;
}

// Apprentice-centre mode: the service amount and weeks of the teacher's
// status (of the default status when the teacher or its status cannot be
// read), the amount divided by the number of weeks. False when no status
// can be read at all.
bool RepartirSelonStatut(TFicheQuotite& f, Cardinal professeur) {
  if (!Statuts()) return false;
  TGardePosition garde(UniteStatuts);
  if (!AllerStatutParDefaut()) return false;
  Integer valeur = Statuts()->Quotite;
  TypeDomaineHebdomadaire semaines = Statuts()->Semaines;
  if (professeur != 0 && EstProfesseur(professeur)) {
    const Cardinal statut =
        UniteRessources.SurNumero<Cardinal>(professeur, 0, [] { return Cardinal(Ressources()->Statut()); });
    if (statut != 0 && XiLire(Statuts(), statut)) {
      semaines = Statuts()->Semaines;
      valeur = QuotiteServiceDe(professeur);
    }
  }
  const Integer n = NombreSemainesDe(semaines);
  if (n <= 0) return false;
  Repartir(f, valeur / n, semaines);
  return true;
}

// Makes the teacher's record current, creating it when missing.
bool AllerOuCreerQuotite(Cardinal professeur) {
  return AllerQuotite(professeur) || (CreerQuotite(professeur) && AllerQuotite(professeur));
}

}  // namespace

// --- stored layouts -----------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsQuotite() {
  static const TDispositionStockee table[] = {
      {{2, 0, 108, 0}, 3, 216},
      {{4, 0, 99, 0}, 3, 420},
      {{0, 0, 0, 0}, 0, TailleStockeeQuotite},
  };
  return table;
}

bool LireQuotiteStockee(const Byte* s, TFicheQuotite& f, Integer numero) {
  // A record without its teacher would be nobody's quota: refused, in
  // every layout.
  const Cardinal professeur = RessourceDeNumeroReseau(GetLE<Integer>(s), GenreProfesseur);
  if (professeur == 0) return RefuserReferenceIntrouvable(".RES", GetLE<Integer>(s));
  f = TFicheQuotite{};
  f.Adresse = numero;
  f.Professeur = professeur;
  for (Integer i = 0; i < NombreSemainesQuotite; ++i) f.Valeurs[i] = GetLE<Integer>(s + 4 + 4 * i);
  return true;
}

bool EcrireQuotiteStockee(const TFicheQuotite& f, Byte* s) {
  if (!EstRessourceExistante(f.Professeur)) return false;
  std::memset(s, 0, TailleStockeeQuotite);
  PutLE<Integer>(s, NumeroReseauRessource(f.Professeur));
  for (Integer i = 0; i < NombreSemainesQuotite; ++i) PutLE<Integer>(s + 4 + 4 * i, f.Valeurs[i]);
  return true;
}

// --- table routines -----------------------------------------------------------------------

void CreerTableQuotites() {
  UniteQuotites.CreerTable({
      {IndexQuotites::Professeur, IndexUnique, {Cle(&TFicheQuotite::Professeur)}},
      {IndexQuotites::Adresse, IndexAvecDoublons, {Cle(&TFicheQuotite::Adresse)}},
  });
}

void LibererTableQuotites() { UniteQuotites.LibererTable(); }

void DeclarerTableQuotites() {
  const std::size_t rang = ChoisirDisposition(DispositionsQuotite(), VersionBaseOuverte);
  // The reader refuses before it writes: a refused record leaves the buffer as it was.
  TProceduresNetXi p = UniteQuotites.Conversions(LireQuotiteStockee, EcrireQuotiteStockee);
  p.AllerAAdresse = AllerQuotiteParIdentifiant;
  p.ApresChargement = ApresChargementQuotites;
  UniteQuotites.Declarer(DispositionsQuotite(), rang, ".APP", p);
}

void InitialiserQuotite(Cardinal professeur) {
  if (!Quotites()) return;
  UniteQuotites.ViderTampon();
  ModifierApportProfesseurAnnuel(true);
  TFicheQuotite& f = *Quotites();
  if (ParametresBase()->CFA() && RepartirSelonStatut(f, professeur)) return;
  const Integer valeur =
      professeur != 0 && EstProfesseur(professeur) ? QuotiteServiceDe(professeur) : ParametresEtablissement.ApportProfesseurParDefaut;
  Repartir(f, valeur / NombreSemainesQuotite, TypeDomaineHebdomadaire::Intervalle(1, NombreSemainesQuotite));
}

bool AllerQuotiteParIdentifiant(Integer adresse) { return UniteQuotites.AllerAAdresse(adresse, IndexQuotites::Adresse); }
void SauverPointeurQuotite() { UniteQuotites.SauverPointeur(); }
void RestaurerPointeurQuotite() { UniteQuotites.RestaurerPointeur(); }

bool ApresChargementQuotites() {
  CreerQuotitesParDefaut();
  return false;
}

void CreerQuotitesParDefaut() { TEmpilementTraitement t(CM_CREER_QUOTITES_PROFESSEURS_PAR_DEFAUT); }

// --- changes ------------------------------------------------------------------------------

bool CreerQuotite(Cardinal professeur) {
  if (!Quotites() || !EstProfesseur(professeur)) return false;
  return Creer(UniteQuotites, CM_CREER_QUOTITES_PROFESSEUR, [&] {
    InitialiserQuotite(professeur);
    Quotites()->Professeur = professeur;
  });
}

void CreerQuotitesPourTousLesProfesseurs() {
  if (!Quotites() || !ModificationPermise()) return;
  TEmpilementTraitement traitement(CM_CREER_QUOTITES_POUR_TOUS_LES_PROFESSEURS);
  PourChaqueRessourceSelonExtraction(
      GenreProfesseur,
      [](void*) {
        if (!NomRessourceCourante().empty()) CreerQuotite(XiNumeroCourant(Ressources()));
        return false;
      },
      nullptr);
}

bool ModifierQuotiteHebdomadaire(Integer valeur, const TypeDomaineHebdomadaire& semaines) {
  if (!Quotites() || !ModificationPermise()) return false;
  const Cardinal professeur = UniteRessources.Courant();
  if (!EstProfesseur(professeur)) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_QUOTITE_HEBDOMADAIRE_PROFESSEUR);
  if (!AllerOuCreerQuotite(professeur)) return false;
  for (Integer w = 1; w <= NombreSemainesQuotite; ++w)
    if (semaines.Contient(w)) Quotites()->Valeurs[w - 1] = valeur;
  return UniteQuotites.Modifier();
}

bool AffecterQuotitesDuProfesseur() {
  if (!Quotites() || !ModificationPermise()) return false;
  const Cardinal professeur = UniteRessources.Courant();
  if (!EstProfesseur(professeur)) return false;
  TEmpilementTraitement traitement(CM_AFFECTER_QUOTITES_DU_PROFESSEUR);
  if (!AllerOuCreerQuotite(professeur)) return false;
  TFicheQuotite& f = *Quotites();
  TypeDomaineHebdomadaire semaines;
  for (Integer w = 1; w <= NombreSemainesQuotite; ++w)
    if (f.Valeurs[w - 1] > 0) semaines.Inclure(w);
  if (semaines.EstVide()) semaines = TypeDomaineHebdomadaire::Intervalle(1, NombreSemainesQuotite);
  Integer valeur = QuotiteServiceDe(professeur);
  if (ParametresEtablissement.ApportProfesseurAnnuel) valeur /= ParametresBase()->CFA() ? 41 : NombreSemainesQuotite;
  Repartir(f, valeur, semaines);
  return UniteQuotites.Modifier();
}

bool SupprimerQuotiteCourante() {
  if (!Quotites() || !ModificationPermise() || UniteQuotites.Courant() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_QUOTITES_PROFESSEUR);
  if (QuotiteNonSupprimable()) return false;
  return UniteQuotites.Supprimer();
}

bool SupprimerQuotite(Cardinal professeur) {
  if (!AllerQuotite(professeur)) return false;
  SupprimerQuotiteCourante();
  return true;
}

bool AllerQuotite(Cardinal professeur) {
  if (professeur == 0) return false;
  return UniteQuotites.Chercher(IndexQuotites::Professeur, [=] { Quotites()->Professeur = professeur; });
}

bool ExisteQuotiteRessourceCourante() {
  const Cardinal r = UniteRessources.Courant();
  if (r == 0) return false;
  return UniteQuotites.SansBouger(false, [r] { return AllerQuotite(r); });
}

void ValeursQuotiteCourante(TFixedArrayOfValeurHebdomadaire& valeurs) {
  const bool lue = UniteQuotites.Courant() != 0;
  for (Integer w = 1; w <= NombreSemainesQuotite; ++w) valeurs.SetValeur(w, lue ? Quotites()->Valeurs[w - 1] : 0);
}
