// Apprentice-centre hour counters.
#include "data/courses/SupControleCFA.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "data/courses/SupCumulFamille.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

// Computes one teacher's hour counters into a single module-wide state, then serves them as
// numbers and texts. CalculerCompteursCFA reads the current resource, its service-quota and status
// records and the hours of the "CFA" sub-families, fills the weekly arrays, then derives totals,
// remainders and overtime from them. The sums, counters and texts further down read that state, so
// a computation has to come first. The teacher's raw fields, such as unprorated quotas, are read
// live from the current resource instead, which must therefore still be the teacher that was
// computed.
THook<TDateTime()> AujourdhuiCompteursCFA{[] { return Date(); }};

namespace {

using Semaines = TypeDomaineHebdomadaire;
using THebdo = TFixedArrayOfValeurHebdomadaire;
using TMens = TFixedArrayOfValeurMensuelle;

constexpr Integer NS = THebdo::NombreSemaines;
constexpr Integer NM = TMens::NombreMois;

// A plain pointer, never destroyed at exit (freed by LibererCompteursCFA).
TCompteursCFA* etat = nullptr;

// Creates the state on first use, so a getter called before InitialiserCompteursCFA or after
// LibererCompteursCFA reads a fresh state instead of a null pointer.
TCompteursCFA& E() {
  if (!etat) etat = new TCompteursCFA();
  return *etat;
}

Semaines Annee() { return Semaines::Intervalle(1, NS); }
TypeEnsembleMois TousLesMois() {
  TypeEnsembleMois m;
  for (Integer r = 1; r <= NM; ++r) m.Inclure(r);
  return m;
}

// Teacher fields and base parameters come in hundredths of an hour and the arrays in minutes, so
// each comparison converts one side first: 150 hundredths are 90 minutes.
Integer Minutes(Integer centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); }
Integer Centiemes(Integer minutes) { return TCustomTime::MinutesEnCentiemes(minutes); }

void Vider(THebdo& a) { a.AffecterSurDomaine(0, Semaines()); }
void Vider(TMens& a) {
  for (Integer r = 1; r <= NM; ++r) a.SetValeur(r, 0);
}
void Copier(THebdo& cible, const THebdo& source) {
  for (Integer w = 1; w <= NS; ++w) cible.SetValeur(w, source.Valeur(Byte(w)));
}
void Copier(TMens& cible, const TMens& source) {
  for (Integer r = 1; r <= NM; ++r) cible.SetValeur(r, source.Valeur(Byte(r)));
}
Integer Somme(const THebdo& a, const Semaines& s) { return a.SommeSurDomaine(s); }
Integer Somme(const TMens& a) { return a.SommeSurMois(TousLesMois()); }

// A field of the current teacher; 0 without a current resource.
template <class F>
Integer ChampProfesseur(F lire) {
  // The result goes through Integer, so a boolean field comes back as 0 or 1; T3ReelCFA relies on
  // that. The kind of resource is not checked here, unlike in CalculerCompteursCFA.
  return Ressources() && UniteRessources.Courant() != 0 ? Integer(lire(*Ressources())) : 0;
}

// The period of the realised totals from the user's choice: mode 0 up to
// the week before the current one, 1 up to the current week, 2 up to the
// last week of the working weeks.
Semaines PeriodeDuMode(Byte mode) {
  // Mode 2 depends on the working weeks alone, not on today's date. An empty working domain has no
  // last week and gives an empty period.
  if (mode == 2) {
    const Integer derniere = TMethodesDomaine::DerniereSemaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
    return derniere >= 1 ? Semaines::Intervalle(1, derniere) : Semaines();
  }
  // Counts whole weeks from the base's first date, starting at 1: 10 days after it, 10 / 7 floors
  // to 1 and the week is 2. The floor matters before that date: one day earlier gives -1 + 1 = 0,
  // where truncation would give week 1.
  const Integer courante = Integer(std::floor((AujourdhuiCompteursCFA() - PremiereDateBase()) / 7.0)) + 1;
  if (courante <= 0) return Semaines();
  // Past the last week both modes take the whole year, so mode 0 does not drop the final week once
  // the year is over.
  if (courante > NS) return Annee();
  // In week 2, mode 0 ends at week 1 and mode 1 at week 2. In week 1, mode 0 ends at 0, which the
  // next line turns into an empty period.
  const Integer fin = mode == 0 ? courante - 1 : courante;
  return fin >= 1 ? Semaines::Intervalle(1, fin) : Semaines();
}

// Reads the first (or second) values of a sub-family of "CFA" into an array.
void LireHebdo(THebdo& cible, const char* sousFamille, bool seconde = false) {
  // The values are copied into the state's own array, so nothing in the state refers to `v` once
  // the function returns.
  auto v = seconde ? ValeursHebdoSousFamille2(Annee(), NomFamilleCFA, sousFamille)
                   : ValeursHebdoSousFamille(Annee(), NomFamilleCFA, sousFamille);
  Copier(cible, *v);
}
void LireMens(TMens& cible, const char* sousFamille, bool seconde = false) {
  auto v = seconde ? ValeursMensSousFamille2(TousLesMois(), NomFamilleCFA, sousFamille)
                   : ValeursMensSousFamille(TousLesMois(), NomFamilleCFA, sousFamille);
  Copier(cible, *v);
}

// The weekly hours of the current teacher's service-quota record, in
// minutes; 0 in every week for a teacher without one.
Integer HeuresSemaine(bool avecQuotite, Integer semaine) {
  // Weeks count from 1 but the record's array from 0, hence the shift. This reads the current
  // quota record, so AllerQuotite must have reached the teacher's record first; `avecQuotite`
  // carries that answer.
  return avecQuotite ? Minutes(Quotites()->Valeurs[semaine - 1]) : 0;
}

}  // namespace

void InitialiserCompteursCFA() {
  // Frees the previous state before creating the new one. A reference obtained earlier from
  // CompteursCFA() no longer points to a live object after this call.
  LibererCompteursCFA();
  etat = new TCompteursCFA();
}
void LibererCompteursCFA() {
  delete etat;
  // Resetting the pointer lets E() create a new state later and makes a second call harmless,
  // since deleting null does nothing.
  etat = nullptr;
}
const TCompteursCFA& CompteursCFA() { return E(); }

void CalculerCompteursCFA(bool rafraichir) {
  if (!ParametresBase()->CFA() || !Ressources() || UniteRessources.Courant() == 0 ||
      Ressources()->Genre != GenreProfesseur)
    return;
  TCompteursCFA& e = E();
  // A copy, not a reference: the teacher's fields keep their values for the whole computation,
  // whatever the calls below do to the current resource.
  const TFicheRessource prof = *Ressources();
  e.PeriodeCFA = PeriodeDuMode(ParametresUtilisateur()->Valeurs().SemaineCumulRealise);

  // Both guards have to be taken before AllerQuotite and XiLire move the quota and status units.
  TGardePosition gardeQuotite(UniteQuotites);
  TGardePosition gardeStatut(UniteStatuts);
  const bool avecQuotite = UniteQuotites.Existe() && AllerQuotite(UniteRessources.Courant());
  const Cardinal statut = Cardinal(prof.Statut());
  // A teacher without a status, or whose status cannot be read, falls back to record 0. This must
  // come before RapportT2T1Statut, which takes no number and so depends on the status record made
  // current here.
  if (!UniteStatuts.Existe() || statut == 0 || !XiLire(Statuts(), statut)) XiLire(Statuts(), 0);
  const double rapport = RapportT2T1Statut();

  if (rafraichir) {
    for (TMens* m : {&e.T1Mois, &e.T1PondT2Mois, &e.T2ProgrammeMois, &e.T2RealiseMois, &e.T3Mois, &e.A1Mois,
                     &e.A2Mois, &e.T3RetenuMois, &e.TotalMois, &e.HeuresSupMois, &e.HeuresComplementairesMois})
      Vider(*m);
    e.TotalT1 = e.TotalT2Programme = e.TotalT2Realise = e.TotalT2Conv = e.TotalT3 = e.TotalA1 = e.TotalA2 = 0;
    // These sets only ever gain weeks in the loop below, and the weekly overtime is written only
    // in weeks that have some. Clearing them here is what removes the results of the previous
    // teacher or period.
    e.SemainesDepassementT1 = e.SemainesDepassementCycleT1 = Semaines();
    for (THebdo* h : {&e.HeuresSupSemaine, &e.T1CycleSemaine, &e.T2ConvSemaine, &e.T2MaxSemaine, &e.EcartT2Semaine,
                      &e.DisponibleSemaine, &e.TotalSemaine, &e.TotalA2Semaine})
      Vider(*h);
    LireHebdo(e.T1Semaine, "T1");
    LireHebdo(e.T1PondT2Semaine, "T1", true);
    LireHebdo(e.T2ProgrammeSemaine, "T2");
    LireHebdo(e.T3Semaine, "T3");
    LireHebdo(e.A1Semaine, "A1");
    LireHebdo(e.A2Semaine, "A2");
    LireMens(e.T1Mois, "T1");
    LireMens(e.T1PondT2Mois, "T1", true);
    LireMens(e.T2ProgrammeMois, "T2");
    LireMens(e.T3Mois, "T3");
    LireMens(e.A1Mois, "A1");
    LireMens(e.A2Mois, "A2");
  }

  const TParametresEtablissement& p = ParametresEtablissement;
  // In minutes: `c` is the weekly threshold above which hours become overtime and `d` the most
  // overtime one week can record. `q`, the teacher's monthly quota, selects the method: 0 counts
  // overtime by week and year, otherwise the hours are compared month by month.
  const Integer c = Minutes(p.SeuilHSSProfesseur), d = Minutes(p.MaxHSSProfesseur);
  const Integer m = Minutes(p.T3MinHSProfesseur), q = Minutes(prof.QuotaMensuel);
  const Integer seuilAnnuel = Minutes(p.SeuilHSAProfesseur);
  const Semaines annee = Annee();
  e.TotalT1 = Somme(e.T1Semaine, annee);
  e.TotalT2Programme = Somme(e.T2ProgrammeSemaine, annee);
  e.TotalT3 = Somme(e.T3Semaine, annee);
  e.TotalA1 = Somme(e.A1Semaine, annee);
  e.TotalA2 = Somme(e.A2Semaine, annee);
  const Integer s = Minutes(prof.QuotiteService());

  // Quotas prorated to the service left by A1 and A2 (a zero service
  // prorates to 0).
  const Integer a = e.TotalA1 + e.TotalA2;
  // Without A1 or A2 hours the teacher's own three quotas are taken unchanged. Otherwise T1 and T3
  // shrink with the service, while T2 is derived from the reduced T1 through the status ratio, not
  // from the teacher's T2 quota.
  if (a == 0) {
    e.QuotaT1Proratise = prof.QuotaT1;
    e.QuotaT2Proratise = prof.QuotaT2;
    e.QuotaT3Proratise = prof.QuotaT3;
  } else {
    // `s - a` and `s` are both minutes, so the quota stays in hundredths. With a quota of 60000, a
    // service of 90000 minutes and 9000 minutes of A1 and A2, it becomes 60000 x 81000 / 90000 =
    // 54000; a ratio of 0.5 then gives a T2 quota of 27000.
    e.QuotaT1Proratise = MulDivArrondi(prof.QuotaT1, s - a, s);
    e.QuotaT2Proratise = Integer(std::nearbyint(double(e.QuotaT1Proratise) * rapport));
    e.QuotaT3Proratise = MulDivArrondi(prof.QuotaT3, s - a, s);
  }
  // A1 and A2 hours larger than the service would make these two quotas negative; they stop at 0.
  e.QuotaT1Proratise = std::max<Integer>(0, e.QuotaT1Proratise);
  e.QuotaT3Proratise = std::max<Integer>(0, e.QuotaT3Proratise);
  e.HeuresAnnuellesHorsA = prof.QuotiteService() - Centiemes(a);

  // The T3 minimum, prorated to the working months and to the service (a
  // zero annual threshold gives 0).
  const Integer x = MulDivArrondi(m, prof.NombreMois, 12);
  // With `m` at 6000 minutes and 10 working months, `x` is 5000. Against an annual threshold of
  // 96000, 72000 minutes of remaining service give 5000 x 72000 / 96000 = 3750. With a monthly
  // quota, that quota replaces the remaining service, so the result is a month's share.
  e.T3Minimum = q > 0 ? MulDivArrondi(x, q, seuilAnnuel) : MulDivArrondi(x, Minutes(e.HeuresAnnuellesHorsA), seuilAnnuel);
  // In the mode T3ReelCFA reports, no minimum applies: `t` is 0 and the retained T3 is simply the
  // T3 done. T3Minimum itself keeps its computed value for display.
  const Integer t = prof.ModeHeuresSup ? 0 : e.T3Minimum;

  // Read again on each call, even without `rafraichir`, because it is not among the sub-families
  // loaded above.
  Copier(e.T2RealiseSemaine, *ValeursHebdoFamille(GenreCumulRessource, annee, NomFamilleCFA));

  const Integer cycle = p.CycleT1Professeur;
  for (Integer w = 1; w <= NS; ++w) {
    const Byte b = Byte(w);
    const Integer disponible = HeuresSemaine(avecQuotite, w);
    const Integer t1 = e.T1Semaine.Valeur(b), a2 = e.A2Semaine.Valeur(b);
    const Integer prog = e.T2ProgrammeSemaine.Valeur(b), realise = e.T2RealiseSemaine.Valeur(b);
    const Integer aw = t1 + e.T3Semaine.Valeur(b) + e.A1Semaine.Valeur(b);
    e.T2MaxSemaine.SetValeur(w, std::max(prog, realise));
    // T1, T3, A1 and programmed T2 together above the threshold leave no room for conventional T2
    // in the week. A sum exactly equal to `c` still goes to the other branch.
    if (aw + prog > c) {
      e.T2ConvSemaine.SetValeur(w, 0);
      e.DisponibleSemaine.SetValeur(w, 0);
    } else {
      // With 2100 minutes available, `aw` 1200, A2 300, programmed T2 400 and realised T2 500, the
      // conventional T2 is 2100 - 1200 - 300 = 600. The next line gives 2100 - 1200 - 500 - 400 -
      // 300 = -300: unlike the conventional T2, what remains available may be negative.
      e.T2ConvSemaine.SetValeur(w, std::max<Integer>(0, disponible - aw - a2));
      e.DisponibleSemaine.SetValeur(w, disponible - aw - realise - prog - a2);
    }
    const Integer conv = e.T2ConvSemaine.Valeur(b);
    e.EcartT2Semaine.SetValeur(w, conv - realise);
    e.TotalSemaine.SetValeur(w, aw + conv);
    e.TotalA2Semaine.SetValeur(w, aw + conv + a2);
    // Overtime needs a week without conventional T2, and programmed T2 does not count in it. With
    // `c` 2400 and `d` 480, an `aw` of 2500 gives 100 and an `aw` of 3000 gives 480, the cap.
    const Integer excedent = conv == 0 ? aw + conv - c : 0;
    if (excedent > 0 && q == 0) e.HeuresSupSemaine.SetValeur(w, std::min(excedent, d));
    if (prof.MaxT1Cycle > 0) {
      // Each week holds the T1 sum of the cycle that starts there. A cycle running past the last
      // week is not summed: with 4 weeks, week 49 is the last start of 52, and weeks 50 to 52 get
      // 0. An overrun marks the starting week, not the whole cycle.
      if (cycle <= 0 || w + cycle - 1 > NS) {
        e.T1CycleSemaine.SetValeur(w, 0);
      } else {
        Integer somme = 0;
        for (Integer k = w; k <= w + cycle - 1; ++k) somme += e.T1Semaine.Valeur(Byte(k));
        e.T1CycleSemaine.SetValeur(w, somme);
        if (somme > Minutes(prof.MaxT1Cycle)) e.SemainesDepassementCycleT1.Inclure(w);
      }
    }
    // The weekly maximum is checked against the second values of sub-family T1, whereas the cycle
    // check above sums the first values.
    if (prof.MaxT1Semaine > 0 && e.T1PondT2Semaine.Valeur(b) > Minutes(prof.MaxT1Semaine))
      e.SemainesDepassementT1.Inclure(w);
  }

  e.TotalT2Conv = Somme(e.T2ConvSemaine, annee);
  e.TotalT2Realise = Somme(e.T2RealiseSemaine, annee);
  // The minimum is a floor: 3000 minutes done against 3750 retain 3750 with a gap of -750.
  // TotalFait counts the T3 done and TotalRetenu the retained T3, and the overtime below starts
  // from the latter.
  e.T3Retenu = std::max(e.TotalT3, t);
  e.EcartT3 = e.TotalT3 - t;
  e.TotalFait = e.TotalT1 + e.TotalT2Realise + e.TotalT3 + e.TotalA1;
  e.TotalRetenu = e.TotalT1 + e.TotalT2Realise + e.T3Retenu + e.TotalA1;
  e.ResteT1 = Minutes(e.QuotaT1Proratise) - e.TotalT1;
  e.ResteT3 = Minutes(e.QuotaT3Proratise) - e.TotalT3;

  if (q == 0) {
    const Integer h = Somme(e.HeuresSupSemaine, annee);
    // Weekly overtime is taken out first so that it is not counted twice. With 100000 minutes
    // retained, 1000 of weekly overtime and a threshold of 96000, 3000 remain as annual overtime.
    // For a service of 90000 without A2, the next line gives 100000 - 1000 - 3000 - 90000 = 6000
    // complementary minutes.
    e.TotalHeuresSup = std::max<Integer>(0, e.TotalRetenu - h - seuilAnnuel);
    e.TotalHeuresComplementaires = std::max<Integer>(0, e.TotalRetenu - h - e.TotalHeuresSup - (s - e.TotalA2));
  } else {
    Copier(e.T2RealiseMois, *ValeursMensFamille(GenreCumulRessource, TousLesMois(), NomFamilleCFA));
    for (Integer r = 1; r <= NM; ++r) {
      const Byte b = Byte(r);
      e.T3RetenuMois.SetValeur(r, std::max(e.T3Mois.Valeur(b), t));
      e.TotalMois.SetValeur(r, e.T1Mois.Valeur(b) + e.T2RealiseMois.Valeur(b) + e.T3RetenuMois.Valeur(b) +
                                   e.A1Mois.Valeur(b));
      e.HeuresSupMois.SetValeur(r, 0);
      // Clipped month by month before the sum, so a light month does not offset a heavy one. With
      // a quota of 8000, a total of 8300 and 200 of A2 give 500, and a month at 7500 gives 0
      // rather than -500.
      e.HeuresComplementairesMois.SetValeur(
          r, std::max<Integer>(0, e.TotalMois.Valeur(b) + e.A2Mois.Valeur(b) - e.HeuresSupMois.Valeur(b) - q));
    }
    e.TotalHeuresSup = Somme(e.HeuresSupMois);
    e.TotalHeuresComplementaires = Somme(e.HeuresComplementairesMois);
  }
}

// --- getters ------------------------------------------------------------------------------

Integer HeuresAnnuellesCFA(bool proratise) {
  return proratise ? E().HeuresAnnuellesHorsA
                   : ChampProfesseur([](const TFicheRessource& r) { return r.QuotiteService(); });
}
Integer NombreMoisCFA() { return ChampProfesseur([](const TFicheRessource& r) { return r.NombreMois; }); }
Integer QuotiteMensuelleCFA() { return ChampProfesseur([](const TFicheRessource& r) { return r.QuotaMensuel; }); }
bool T3ReelCFA() { return ChampProfesseur([](const TFicheRessource& r) { return r.ModeHeuresSup; }) != 0; }
Integer QuotaT1CFA(bool proratise) {
  return proratise ? E().QuotaT1Proratise : ChampProfesseur([](const TFicheRessource& r) { return r.QuotaT1; });
}
Integer QuotaT2CFA(bool proratise) {
  return proratise ? E().QuotaT2Proratise : ChampProfesseur([](const TFicheRessource& r) { return r.QuotaT2; });
}
Integer QuotaT3CFA(bool proratise) {
  return proratise ? E().QuotaT3Proratise : ChampProfesseur([](const TFicheRessource& r) { return r.QuotaT3; });
}
// Works out the period for the given mode on the spot; the stored PeriodeCFA, which the period
// sums use, does not change.
TypeDomaineHebdomadaire SemainesRealiseesCFA(Byte mode) { return PeriodeDuMode(mode); }

Integer MaxT1SemaineCFA() { return ChampProfesseur([](const TFicheRessource& r) { return r.MaxT1Semaine; }); }
Integer MaxT1CycleCFA() { return ChampProfesseur([](const TFicheRessource& r) { return r.MaxT1Cycle; }); }

Integer LireTotalT1() { return E().TotalT1; }
Integer LireTotalT2Realise() { return E().TotalT2Realise; }
Integer LireT3Minimum() { return E().T3Minimum; }
Integer LireTotalT3() { return E().TotalT3; }
Integer LireT3Retenu() { return E().T3Retenu; }
Integer LireTotalA1() { return E().TotalA1; }
Integer LireTotalFait() { return E().TotalFait; }
Integer LireResteT1() { return E().ResteT1; }
Integer LireResteT3() { return E().ResteT3; }
Integer LireTotalHeuresSup() { return E().TotalHeuresSup; }
Integer LireTotalHeuresComplementaires() { return E().TotalHeuresComplementaires; }

Integer SommeHeuresSupSemaines(const Semaines& s) { return Somme(E().HeuresSupSemaine, s); }
Integer SommeA2Semaines(const Semaines& s) { return Somme(E().A2Semaine, s); }
Integer SommeT1Semaines(const Semaines& s) { return Somme(E().T1Semaine, s); }
Integer SommeT2ConvSemaines(const Semaines& s) { return Somme(E().T2ConvSemaine, s); }
Integer SommeT2RealiseSemaines(const Semaines& s) { return Somme(E().T2RealiseSemaine, s); }
Integer SommeT3Semaines(const Semaines& s) { return Somme(E().T3Semaine, s); }
Integer SommeA1Semaines(const Semaines& s) { return Somme(E().A1Semaine, s); }
Integer SommeTotalSemaines(const Semaines& s) { return Somme(E().TotalSemaine, s); }
// The period is the one stored by the last computation: a new user choice or a new day shows here
// only after CalculerCompteursCFA has run again.
Integer SommeA2Periode() { return Somme(E().A2Semaine, E().PeriodeCFA); }
Integer SommeEcartT2Periode() { return Somme(E().EcartT2Semaine, E().PeriodeCFA); }
Integer SommeDisponiblePeriode() { return Somme(E().DisponibleSemaine, E().PeriodeCFA); }

// --- counters ------------------------------------------------------------------------------

namespace {

// With a quota of 60000 hundredths (36000 minutes), 20000 minutes done in the period and 10000
// outside, type 0 gives 10000, type 1 gives 16000 and type 2 gives 6000. Types 1 and 2 turn
// negative once the quota is exceeded; an unknown type gives 0.
Integer Compteur(Integer type, const THebdo& fait, Integer quotaCentiemes) {
  const Semaines dans = E().PeriodeCFA, hors = Annee() - E().PeriodeCFA;
  switch (type) {
    case 0: return Somme(fait, hors);
    case 1: return Minutes(quotaCentiemes) - Somme(fait, dans);
    case 2: return Minutes(quotaCentiemes) - Somme(fait, dans) - Somme(fait, hors);
    default: return 0;
  }
}

}  // namespace

// The unprorated quota is used here, so type 2 can differ from LireResteT1, which starts from the
// prorated one.
Integer CompteurT1(Integer type) { return Compteur(type, E().T1Semaine, QuotaT1CFA(false)); }
Integer CompteurT2Realise(Integer type) { return Compteur(type, E().T2RealiseSemaine, QuotaT2CFA(false)); }
Integer CompteurT3(Integer type) { return Compteur(type, E().T3Semaine, QuotaT3CFA(false)); }
Integer CompteurA1(Integer type) { return type == 0 ? Compteur(0, E().A1Semaine, 0) : 0; }
Integer CompteurA2(Integer type) { return type == 0 ? Compteur(0, E().A2Semaine, 0) : 0; }
// A2 is left out of the total. A1 adds to type 0 alone, since its counter is 0 for the other
// types.
Integer CompteurTotalCFA(Integer type) {
  return CompteurT1(type) + CompteurT2Realise(type) + CompteurT3(type) + CompteurA1(type);
}

// --- texts ---------------------------------------------------------------------------------

namespace {

// Choose the formatter by unit: Heures takes hundredths, as the quotas and teacher fields are, and
// MinutesTexte takes minutes, as the totals and weekly sums are.
std::string Heures(Integer centiemes) { return TCustomTime::CentiemesEnTexte(centiemes, false, true); }
std::string HeuresSiPositif(Integer centiemes) { return centiemes > 0 ? Heures(centiemes) : std::string(); }
std::string MinutesTexte(Integer minutes) { return TCustomTime::MinutesEnTexte(minutes); }
std::string MinutesSiPositif(Integer minutes) { return minutes > 0 ? MinutesTexte(minutes) : std::string(); }

// A positive sum of minutes: with `decimal` as hours in hundredths with the
// decimal separator, else hours, the given separator and two-digit minutes.
std::string SommeTexte(Integer minutes, bool decimal, char separateur) {
  if (minutes <= 0) return std::string();
  if (decimal) return TCustomTime::CentiemesEnTexte(Centiemes(minutes), true, true);
  // Pads the minutes to two digits: 125 with separator 'h' gives "2h05", not "2h5". With
  // `decimal`, 90 minutes go out as 150 hundredths and the separator is not used.
  std::string mm = std::to_string(minutes % 60);
  if (mm.size() < 2) mm.insert(0, "0");
  return std::to_string(minutes / 60) + separateur + mm;
}

// One user setting selects the type for all five counter texts below, not just the T3 one.
Integer TypeCompteur() { return ParametresUtilisateur()->Valeurs().AffichageEcartsT3; }

}  // namespace

std::string TexteHeuresAnnuelles(bool proratise) { return Heures(HeuresAnnuellesCFA(proratise)); }
std::string TexteNombreMoisDeTravail() { return std::to_string(NombreMoisCFA()); }
std::string TexteQuotiteMensuelle() { return HeuresSiPositif(QuotiteMensuelleCFA()); }
std::string LibelleColonneT3() { return TraduireCle(T3ReelCFA() ? "EcrRessoT3reel" : "SupConstT3_min3"); }
std::string TexteRatioT2T1Statut() {
  // Looks the ratio up by the current teacher's status number, 0 without a current resource, so it
  // does not need a prior computation. A ratio of 0.5 is written as 50 with two decimals.
  const Cardinal statut = Cardinal(ChampProfesseur([](const TFicheRessource& r) { return r.Statut(); }));
  return FloatToStrF(RapportT2T1StatutNumero(statut) * 100.0, ffFixed, 15, 2);
}
std::string TexteQuotaT1(bool proratise) { return Heures(QuotaT1CFA(proratise)); }
std::string TexteQuotaT2(bool proratise) { return Heures(QuotaT2CFA(proratise)); }
std::string TexteQuotaT3(bool proratise) { return Heures(QuotaT3CFA(proratise)); }
std::string TexteMaxT1Semaine() { return HeuresSiPositif(MaxT1SemaineCFA()); }
std::string TexteMaxT1Cycle() { return HeuresSiPositif(MaxT1CycleCFA()); }

std::string TexteT1Semaines(const Semaines& s, bool decimal, char separateur) {
  return SommeTexte(SommeT1Semaines(s), decimal, separateur);
}
std::string TexteT2RealiseSemaines(const Semaines& s, bool decimal, char separateur) {
  return SommeTexte(SommeT2RealiseSemaines(s), decimal, separateur);
}
std::string TexteT2ConvSemaines(const Semaines& s, bool decimal, char separateur) {
  return SommeTexte(SommeT2ConvSemaines(s), decimal, separateur);
}
std::string TexteT3Semaines(const Semaines& s, bool decimal, char separateur) {
  return SommeTexte(SommeT3Semaines(s), decimal, separateur);
}
std::string TexteT2ProgrammeSemaines(const Semaines& s) { return MinutesSiPositif(Somme(E().T2ProgrammeSemaine, s)); }
std::string TexteA1Semaines(const Semaines& s) { return MinutesSiPositif(SommeA1Semaines(s)); }
std::string TexteHeuresSupSemaines(const Semaines& s) { return MinutesSiPositif(SommeHeuresSupSemaines(s)); }
std::string TexteA2Semaines(const Semaines& s) { return MinutesSiPositif(SommeA2Semaines(s)); }

std::string TexteTotalT1() { return MinutesSiPositif(E().TotalT1); }
std::string TexteTotalT2Realise() { return MinutesSiPositif(E().TotalT2Realise); }
std::string TexteT3Retenu() { return MinutesSiPositif(E().T3Retenu); }
std::string TexteTotalA1() { return MinutesSiPositif(E().TotalA1); }
std::string TexteTotalHeuresSup() { return MinutesSiPositif(E().TotalHeuresSup); }
std::string TexteTotalHeuresComplementaires() { return MinutesSiPositif(E().TotalHeuresComplementaires); }
// Written even at zero or below, unlike the totals above, so that an exceeded quota stays visible.
std::string TexteResteT1() { return MinutesTexte(E().ResteT1); }
std::string TexteResteT3() { return MinutesTexte(E().ResteT3); }

std::string TexteT1Periode() { return MinutesSiPositif(Somme(E().T1Semaine, E().PeriodeCFA)); }
std::string TexteT2ConvPeriode() { return MinutesSiPositif(Somme(E().T2ConvSemaine, E().PeriodeCFA)); }
std::string TexteT3Periode() { return MinutesSiPositif(Somme(E().T3Semaine, E().PeriodeCFA)); }
std::string TexteA1Periode() { return MinutesSiPositif(Somme(E().A1Semaine, E().PeriodeCFA)); }
std::string TexteTotalPeriode() { return MinutesSiPositif(Somme(E().TotalSemaine, E().PeriodeCFA)); }
std::string TexteA2Periode() { return MinutesSiPositif(SommeA2Periode()); }
std::string TexteEcartT2Periode() {
  const Integer ecart = SommeEcartT2Periode();
  return ecart < 0 ? "- " + MinutesTexte(-ecart) : MinutesTexte(ecart);
}

std::string TexteCompteurT1() { return MinutesTexte(CompteurT1(TypeCompteur())); }
std::string TexteCompteurT2Realise() { return MinutesTexte(CompteurT2Realise(TypeCompteur())); }
std::string TexteCompteurT3() { return MinutesTexte(CompteurT3(TypeCompteur())); }
std::string TexteCompteurA1() { return MinutesTexte(CompteurA1(TypeCompteur())); }
std::string TexteCompteurA2() { return MinutesTexte(CompteurA2(TypeCompteur())); }
