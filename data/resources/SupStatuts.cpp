/*
 * Keeps the teachers' statuses: each record holds a service amount, T1, T3 and a flat T2, from
 * which T2 and the T2/T1 ratio are computed on demand and never stored. Declaring the table picks
 * a stored layout from the version of the open base; older records are converted on reading, and
 * writing uses the current layout. Creating the table also fills the functions of
 * ReferencesRessource through which resources reach statuses. Changes and answers work on the
 * current record in one shared buffer, so a caller positions the table first or goes through a
 * function that takes a record number.
 */
#include "data/resources/SupStatuts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

using namespace references;

TUniteTable<TFicheStatut> UniteStatuts("SupStatutProfesseur", NT_STP);
// The two older layouts have no T1 maxima, so LireStatutStocke gives their statuses these values.
// They must be set before such a base is loaded, as later changes don't reach records already
// read.
Integer MaxT1SemaineAnciennesBases = 0;
Integer MaxT1CycleAnciennesBases = 0;

namespace {

// A standard status has no T2 of its own, as it follows from the others: for PEG, 143500 - 84000 -
// 18450 = 41050, a ratio of about 0.4887 to T1.
struct TStatutStandard {
  const char* Nom;
  Integer Quotite, T1, T3;
};
// The names serve as keys: EstStatutStandard compares them exactly, and a status with one of these
// names can't be deleted.
const TStatutStandard StatutsStandard[] = {
    {"PEG", 143500, 84000, 18450},
    {"PETT", 143500, 84000, 18450},
    {"PEPTP électricité", 143500, 88200, 18450},
    {"PEPTP autre", 143500, 92400, 18450},
    {"Formateur EPS", 143500, 92400, 18450},
    {"Educateur sportif", 143500, 92400, 18450},
};

// Common path of the single-field changes: `changer` only writes its field in the buffer, and
// ModifierCourant does the rest under the given command code.
template <class F>
bool Modifier(CodeCommandeModification code, F changer) {
  return ModifierCourant(UniteStatuts, code, [&] { changer(*Statuts()); });
}

}  // namespace

// Used for new statuses, for records of older layouts and for a stored set of weeks that is empty.
// Keeping it in one place makes the three agree.
TypeDomaineHebdomadaire SemainesStatutParDefaut() { return TypeDomaineHebdomadaire::Intervalle(1, 41); }

// --- stored layouts ---------------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsStatut() {
  // The layouts go from oldest to newest and the last must be the current one: LireStatutStocke
  // treats every other rank as an older layout. A new layout is therefore added at the end, and
  // the reading of the former last one has to be reviewed with it.
  static const TDispositionStockee table[] = {
      {{3, 1, 6, 0}, 3, 48},
      {{5, 0, 3, 0}, 3, 68},
      {{0, 0, 0, 0}, 0, TailleStockeeStatut},
  };
  return table;
}

namespace {

// T2 = service amount - T1 - T3 - flat T2, computed wide.
Int64 T2Large(const TFicheStatut& f) { return Int64(f.Quotite) - f.T1 - f.T3 - f.T2Forfait; }

// A stored status whose amounts give a T2 outside 32 bits is damaged: every
// derived value (T2, the T2/T1 ratio the base opening looks statuses up by)
// would be meaningless.
// A refusal names the status and its amounts.
bool MontantsStatutValides(const TFicheStatut& f) {
  // The sum is made in 64 bits, as 32 could wrap and hide the problem. An amount of 2000000000
  // with T1 at -1000000000 gives 3000000000, above the 32-bit limit of 2147483647, and the record
  // is refused.
  const Int64 t2 = T2Large(f);
  if (t2 >= std::numeric_limits<Integer>::min() && t2 <= std::numeric_limits<Integer>::max()) return true;
  SignalerRefusLectureArticle(Format(TraduireCle("SupStatutMontantsHorsLimites"),
                                     {LireChaineCourte(f.Nom, 30), IntToStr(f.Quotite), IntToStr(f.T1), IntToStr(f.T2Forfait),
                                      IntToStr(f.T3), IntToStr(t2)}));
  return false;
}

}  // namespace

bool LireStatutStocke(std::size_t rang, const Byte* s, TFicheStatut& f, Integer numero) {
  if (rang >= DispositionsStatut().size()) return false;
  // Fields that a layout does not store must not keep the values of the record read before. In the
  // older layouts this is what leaves the flat T2 at its initial value.
  f = TFicheStatut{};
  f.Adresse = numero;
  CopierChaineCourte(f.Nom, 30, s, 30);
  f.Quotite = GetLE<Integer>(s + 32);
  f.T1 = GetLE<Integer>(s + 36);
  // Older layouts are alike up to byte 44. Offset 40 holds T3 there but the flat T2 in the current
  // one, so a wrong rank would swap amounts without any error.
  if (rang + 1 < DispositionsStatut().size()) {
    f.T3 = GetLE<Integer>(s + 40);
    f.Defaut = s[44];
    f.QuotiteHebdo = QuotiteHebdoStatutParDefaut;
    f.MaxT1Semaine = MaxT1SemaineAnciennesBases;
    f.MaxT1Cycle = MaxT1CycleAnciennesBases;
    f.Semaines = SemainesStatutParDefaut();
    return MontantsStatutValides(f);
  }
  f.T2Forfait = GetLE<Integer>(s + 40);
  f.T3 = GetLE<Integer>(s + 44);
  f.Defaut = s[48];
  std::memcpy(f.Reserve, s + 49, 3);
  f.QuotiteHebdo = GetLE<Integer>(s + 52);
  f.MaxT1Semaine = GetLE<Integer>(s + 56);
  f.MaxT1Cycle = GetLE<Integer>(s + 60);
  std::memcpy(f.Semaines.Octets, s + 64, 7);
  // A status that applies to no week is not kept: an empty set is read as the default weeks.
  // ModifierDomaineStatut refuses empty sets for the same reason.
  if (f.Semaines.EstVide()) f.Semaines = SemainesStatutParDefaut();
  return MontantsStatutValides(f);
}

void EcrireStatutStocke(const TFicheStatut& f, Byte* s) {
  // Clearing first gives the gap at byte 31, between name and amounts, a fixed value. The offsets
  // below must match the last part of LireStatutStocke.
  std::memset(s, 0, TailleStockeeStatut);
  CopierChaineCourte(s, 30, f.Nom, 30);
  PutLE<Integer>(s + 32, f.Quotite);
  PutLE<Integer>(s + 36, f.T1);
  PutLE<Integer>(s + 40, f.T2Forfait);
  PutLE<Integer>(s + 44, f.T3);
  s[48] = f.Defaut;
  std::memcpy(s + 49, f.Reserve, 3);
  PutLE<Integer>(s + 52, f.QuotiteHebdo);
  PutLE<Integer>(s + 56, f.MaxT1Semaine);
  PutLE<Integer>(s + 60, f.MaxT1Cycle);
  std::memcpy(s + 64, f.Semaines.Octets, 7);
}

// --- table routines -----------------------------------------------------------------------------

void CreerTableStatuts() {
  // The unique name makes a second creation of the same status fail. The Defaut index allows
  // duplicates, since all statuses but one normally hold 0, and its descending order puts the
  // marked one in front.
  UniteStatuts.CreerTable({
      {IndexStatuts::Adresse, IndexAvecDoublons, {Cle(&TFicheStatut::Adresse)}},
      {IndexStatuts::Nom, IndexUnique, {Cle(&TFicheStatut::Nom)}},
      {IndexStatuts::Defaut, IndexAvecDoublons, {Cle(&TFicheStatut::Defaut, ComparerOctetDecroissant)}},
  });
  ReferencesRessource.Statut = StatutDeNumeroReseau;
  ReferencesRessource.AdresseStatut = NumeroReseauStatut;
  ReferencesRessource.StatutDeRapport = [](Integer rapport) { return ChercherStatutDeRapport(rapport); };
  ReferencesRessource.StatutParDefaut = StatutParDefaut;
  ReferencesRessource.ValeursStatut = [](Cardinal statut, Integer t1, Integer& t2, Integer& maxSemaine,
                                         Integer& maxCycle) {
    // If the status does not exist the lambda is not run and the three outputs stay as the caller
    // set them, so they need a value before the call.
    UniteStatuts.SurNumero<bool>(statut, false, [&] {
      t2 = T2ProportionnelStatut(t1);
      maxSemaine = Statuts()->MaxT1Semaine;
      maxCycle = Statuts()->MaxT1Cycle;
      return true;
    });
  };
}

void LibererTableStatuts() { UniteStatuts.LibererTable(); }

void DeclarerTableStatuts() {
  // The layout is fixed at this moment and copied into the reading function, so the version of the
  // open base must be known before the table is declared.
  const std::size_t rang = ChoisirDisposition(DispositionsStatut(), VersionBaseOuverte);
  TProceduresNetXi p = UniteStatuts.Conversions(
      [rang](const Byte* s, TFicheStatut& f, Integer n) { return LireStatutStocke(rang, s, f, n); },
      EcrireStatutStocke);
  p.AllerAAdresse = AllerStatutParIdentifiant;
  p.ApresChargement = [] {
    ApresChargementStatuts();
    return false;
  };
  UniteStatuts.Declarer(DispositionsStatut(), rang, ".STP", p);
}

void InitialiserStatut() {
  if (!Statuts()) return;
  UniteStatuts.ViderTampon();
  // These two fields have defaults other than zero, so clearing the buffer is not enough for a
  // usable new status.
  Statuts()->QuotiteHebdo = QuotiteHebdoStatutParDefaut;
  Statuts()->Semaines = SemainesStatutParDefaut();
}

bool AllerStatutParIdentifiant(Integer adresse) { return UniteStatuts.AllerAAdresse(adresse, IndexStatuts::Adresse); }
Integer NumeroReseauStatut(Cardinal numero) {
  return UniteStatuts.SurNumero<Integer>(numero, 0, [] { return Statuts()->Adresse; });
}
Cardinal StatutDeNumeroReseau(Integer adresse) { return UniteStatuts.NumeroDAdresse(adresse, IndexStatuts::Adresse); }

void ApresChargementStatuts() {
  // Other users load the base without adding anything to it.
  if (ConnecteEstAdministrateur()) CreerStatutsParDefaut();
}

void CreerStatutsParDefaut() {
  if (!Statuts()) return;
  TGardePosition garde(UniteStatuts);
  // This runs again after each loading by an administrator: names already present are refused by
  // the unique index, so only the missing statuses are added and changed amounts are kept.
  for (const TStatutStandard& s : StatutsStandard) CreerStatut(s.Nom, s.Quotite, s.T1, s.T3);
  // The choice comes after the creations, so that there are statuses to choose from, and only if
  // none carries the mark, so that an earlier choice stands.
  if (StatutParDefaut() == 0) DefinirStatutParDefautRapport(RapportStatutParDefaut);
}

void SauverPointeurStatut() { UniteStatuts.SauverPointeur(); }
void RestaurerPointeurStatut() { UniteStatuts.RestaurerPointeur(); }

// --- changes ------------------------------------------------------------------------------------

bool CreerStatut(const std::string& nom, Integer quotite, Integer t1, Integer t3) {
  return Creer(UniteStatuts, CM_CREER_STATUT_PROFESSEUR, [&] {
    // The buffer is reset first, so the flat T2 starts at zero and the weeks at their default; the
    // caller gives only the amounts that differ between statuses.
    InitialiserStatut();
    EcrireChaineCourte(Statuts()->Nom, 30, nom);
    Statuts()->Quotite = quotite;
    Statuts()->T1 = t1;
    Statuts()->T3 = t3;
  });
}

bool RenommerStatutCourant(const std::string& nom) {
  return Modifier(CM_MODIFIER_NOM_STATUT_PROFESSEUR, [&](TFicheStatut& f) { EcrireChaineCourte(f.Nom, 30, nom); });
}
bool ModifierQuotiteStatut(Integer v) {
  return Modifier(CM_MODIFIER_QUOTITE_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.Quotite = v; });
}
bool ModifierT1Statut(Integer v) {
  return Modifier(CM_MODIFIER_T1_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.T1 = v; });
}
bool ModifierT2ForfaitStatut(Integer v) {
  return Modifier(CM_MODIFIER_T2FORFAIT_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.T2Forfait = v; });
}
bool ModifierT3Statut(Integer v) {
  return Modifier(CM_MODIFIER_T3_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.T3 = v; });
}
bool ModifierDefautStatut(Byte v) {
  return Modifier(CM_MODIFIER_DEFAUT_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.Defaut = v; });
}
bool ModifierDefautStatutNumero(Cardinal numero, Byte v) {
  // The change applies to the current record, so the numbered status is made current for the call.
  // A number that does not exist answers false.
  return UniteStatuts.SurNumero<bool>(numero, false, [v] { return ModifierDefautStatut(v); });
}
bool ModifierMaxT1SemaineStatut(Integer v) {
  return Modifier(CM_MODIFIER_MAXT1_SEMAINE_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.MaxT1Semaine = v; });
}
bool ModifierMaxT1CycleStatut(Integer v) {
  return Modifier(CM_MODIFIER_MAXT1_CYCLE_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.MaxT1Cycle = v; });
}
bool ModifierQuotiteHebdoStatut(Integer v) {
  return Modifier(CM_MODIFIER_QUOTITE_HEBDO_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.QuotiteHebdo = v; });
}
bool ModifierDomaineStatut(const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide()) return false;
  return Modifier(CM_MODIFIER_DOM_APPLI_STATUT_PROFESSEUR, [&](TFicheStatut& f) { f.Semaines = semaines; });
}

bool ModifierDomaineStatuts(const TypeDomaineHebdomadaire& ajout, const TypeDomaineHebdomadaire& retrait,
                            const std::vector<Cardinal>& statuts) {
  if (!Statuts() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_DOM_APPLI_TABLEAU_STATUT_PROF);
  return TraiterSousAttente(statuts, [&](Cardinal numero) {
    // Each status is changed from its own weeks, and removal wins over addition: weeks 1 to 10
    // with 11 and 12 added and 12 removed give 1 to 11. If nothing is left the change is refused
    // and the status keeps its weeks.
    return UniteStatuts.SurNumero<bool>(numero, false,
                                        [&] { return ModifierDomaineStatut((Statuts()->Semaines + ajout) - retrait); });
  });
}

void DefinirStatutParDefaut(Cardinal numero) {
  // 0 comes from a search by ratio that found nothing; the present default then stays.
  if (numero == 0 || !Statuts()) return;
  const Cardinal ancien = StatutParDefaut();
  // The old mark is taken off before the new one is set, so that two statuses never carry it
  // together: StatutParDefaut answers with the first one it finds.
  if (ancien != 0 && ancien != numero) ModifierDefautStatutNumero(ancien, 0);
  ModifierDefautStatutNumero(numero, 1);
}

void DefinirStatutParDefautRapport(double rapport) { DefinirStatutParDefaut(ChercherStatutDeRapport(rapport)); }

bool SupprimerStatutCourant() {
  if (!Statuts() || !ModificationPermise() || EstStatutStandard()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_STATUT_PROFESSEUR);
  const Cardinal numero = UniteStatuts.Courant();
  if (numero == 0) return false;
  // Read now, because the walks below load other statuses into the same buffer.
  const bool defaut = Statuts()->Defaut != 0;
  Cardinal remplacant = ChercherStatutDeRapport(RapportStatutParDefaut);
  if (remplacant == numero) {
    // The status nearest the usual ratio is the one going: take the nearest
    // of the others, so that no teacher is left on a deleted status.
    remplacant = 0;
    // A negative value means that no candidate has been met yet, so the first other status is
    // accepted at whatever distance. ChercherStatutDeRapport is stricter and may find none.
    double meilleur = -1;
    UniteStatuts.PourChaque([&] {
      const Cardinal n = UniteStatuts.Courant();
      const double d = std::abs(RapportT2T1Statut() * 10000 - RapportStatutParDefaut);
      if (n != numero && (meilleur < 0 || d < meilleur)) {
        meilleur = d;
        remplacant = n;
      }
      return false;
    });
  }
  if (Ressources()) {
    TEmpilementTraitement modification(CM_MODIFIER_STATUT_RESSOURCE);
    PourChaqueProfesseurDeStatut(numero, [remplacant] {
      // The replacement is 0 when no other status exists, which leaves the teachers without one.
      // The walk follows kind, partition and name, which this change leaves alone, so writing
      // during the walk does not displace the record.
      Ressources()->DefinirStatut(Integer(remplacant));
      UniteRessources.Modifier();
      return false;
    });
  }
  // The walks may have moved the current record, so the status is read again before the deletion.
  if (!XiLire(Statuts(), numero) || !UniteStatuts.Supprimer()) return false;
  // The mark went with the deleted status, so the one nearest the usual ratio takes it over.
  if (defaut) DefinirStatutParDefautRapport(RapportStatutParDefaut);
  return true;
}

bool SupprimerStatut(Cardinal numero) {
  return UniteStatuts.SurNumero<bool>(numero, false, [] { return SupprimerStatutCourant(); });
}

void SupprimerStatuts(const std::vector<Cardinal>& statuts) { TraiterSousAttente(statuts, SupprimerStatut); }

// --- answers -----------------------------------------------------------------------------------

bool AllerStatutParDefaut() {
  return UniteStatuts.Chercher(IndexStatuts::Defaut, [] { Statuts()->Defaut = 1; });
}

Cardinal StatutParDefaut() {
  return UniteStatuts.SansBouger<Cardinal>(0, [] { return AllerStatutParDefaut() ? UniteStatuts.Courant() : 0; });
}

bool EstStatutParDefautCourant() { return UniteStatuts.Courant() != 0 && Statuts()->Defaut != 0; }

bool EstStatutStandard() {
  if (UniteStatuts.Courant() == 0) return false;
  const std::string nom = NomStatutCourant();
  for (const TStatutStandard& s : StatutsStandard) {
    if (nom == s.Nom) return true;
  }
  return false;
}

// The default status and the standard ones count as used even when no teacher has them. The walk
// comes last as the costly test, and stops at the first teacher since its routine answers true.
bool StatutUtilise() {
  const Cardinal n = UniteStatuts.Courant();
  if (n == 0) return false;
  return EstStatutParDefautCourant() || EstStatutStandard() || PourChaqueProfesseurDeStatut(n, [] { return true; });
}

bool StatutUtiliseNumero(Cardinal numero) {
  return UniteStatuts.SurNumero<bool>(numero, false, [] { return StatutUtilise(); });
}

Cardinal ChercherStatutDeRapport(double rapport) {
  Cardinal trouve = 0;
  // Starting from the ratio itself leaves out statuses without a usable T1: their ratio is 0 and
  // their distance equals the start value, never below it. A requested ratio of 0 therefore finds
  // nothing.
  double meilleur = rapport;
  UniteStatuts.PourChaque([&] {
    // Ratios are compared in ten-thousandths. For 5000, PEG (about 4887) is at 113 and "PEPTP
    // électricité" (about 4178) at 822, so PEG wins; PETT has the same amounts, and on a tie the
    // first one met is kept.
    const double d = std::abs(RapportT2T1Statut() * 10000 - rapport);
    if (d < meilleur) {
      meilleur = d;
      trouve = UniteStatuts.Courant();
    }
    return meilleur == 0;
  });
  return trouve;
}

bool AllerStatutDeRapport(double rapport) {
  // 0 asks for the usual ratio, as the search could not find anything for 0 itself.
  const Cardinal n = ChercherStatutDeRapport(rapport == 0 ? RapportStatutParDefaut : rapport);
  return n != 0 && XiLire(Statuts(), n);
}

bool PourChaqueStatut(const std::function<bool()>& routine) { return UniteStatuts.PourChaque(routine); }

std::string NomStatutCourant() { return UniteStatuts.Courant() ? LireChaineCourte(Statuts()->Nom, 30) : ""; }

Integer T2Statut() {
  if (UniteStatuts.Courant() == 0) return 0;
  // Amounts set one by one may still go beyond 32 bits together: the
  // answer is held at the nearest bound.
  return Integer(std::clamp<Int64>(T2Large(*Statuts()), std::numeric_limits<Integer>::min(),
                                   std::numeric_limits<Integer>::max()));
}

double RapportT2T1Statut() {
  // A T1 of zero or less gives ratio 0, which avoids the division and keeps the status out of the
  // searches by ratio.
  if (UniteStatuts.Courant() == 0 || Statuts()->T1 <= 0) return 0;
  return double(T2Statut()) / double(Statuts()->T1);
}

double RapportT2T1StatutNumero(Cardinal numero) {
  return UniteStatuts.SurNumero<double>(numero, 0.0, [] { return RapportT2T1Statut(); });
}

Integer T2ProportionnelStatut(Integer montant) {
  // Applies the current status's ratio to another T1 amount and rounds to the nearest integer:
  // with PEG, 42000 is half of its T1 and gives 20525, half of its T2. Without a current status
  // the result is 0.
  return Integer(std::nearbyint(double(montant) * RapportT2T1Statut()));
}
