/*
 * Adds up course hours by placement state and prepares what the calculation and solver windows
 * display. CompterHeures walks the courses, makes each one current and asks HeuresCoursDansDomaine
 * for its grid steps, so the latter depends on the current course. The totals stay in grid steps
 * until TextesCompteursCalcul turns them into text. The remaining functions only format values or
 * set control states.
 */
#include "viewmodel/courses/CompteursCalcul.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// Without base parameters the set is empty, so nothing is subtracted.
TypeDomaineHebdomadaire SemainesVerrouillees() {
  TParametresBase* p = ParametresBase();
  return p ? p->DomaineVerrouillage() : TypeDomaineHebdomadaire{};
}

// The weeks a course counts in: its placed weeks when placed, its
// potential weeks while a mobile course waits to be placed, else its weeks.
const TypeDomaineHebdomadaire& SemainesComptees(const TypeCours& c) {
  return !EtatPlace(c.Etat) && c.SeancesMobiles ? c.SemainesPotentielles : c.Semaines;
}

Integer NombreSemaines(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }

}  // namespace

Integer HeuresCoursDansDomaine(const TypeDomaineHebdomadaire& domaineDemande) {
  const TypeCours* c = TableCours();
  if (!c) return 0;
  const TypeDomaineHebdomadaire verrou = SemainesVerrouillees();
  TypeDomaineHebdomadaire domaine = domaineDemande;
  const TParametresUtilisateur* u = ParametresUtilisateur();
  if (c->ModePlace == MP_Fixe && !(u && u->Valeurs().CoursFixesSurDomaineTravail))
    domaine = TypeDomaineHebdomadaire::Intervalle(1, 52) - verrou;
  Integer n = 0;
  // The product keeps the common weeks, then the locked ones are taken out: weeks 10 to 15 in a
  // count of 12 to 20 with 15 locked leave 3 weeks, and a duration of 4 gives 12 steps.
  if (EtatPlace(c->Etat) || !c->SeancesMobiles)
    n = NombreSemaines(c->Semaines * domaine - verrou);
  else if (c->ModePlace == MP_VariableCumulable)
    n = Integer(c->NombreSeances);
  else
    n = std::min(Integer(c->NombreSeances), NombreSemaines(SemainesComptees(*c) * domaine - verrou));
  return n * Integer(c->Duree);
}

bool CompterHeures(const TypeDomaineHebdomadaire& domaine, TCompteursCalcul& compteurs) {
  compteurs = {};
  if (!TableCours()) return false;
  const TypeDomaineHebdomadaire verrou = SemainesVerrouillees();
  bool extrait = false;
  // The walk moves the current course, hence the guard.
  TGardeCours garde;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    if (!c.Visible || !c.DansPeriode) return false;
    if (c.Genre == GC_Pere || c.Etat == EC_NonPlacable || c.Etat > EC_VerrouilleSouple) return false;
    // Tested on the weeks asked for, before any widening for fixed courses: a fixed course outside
    // them is left out altogether.
    if ((SemainesComptees(c) * domaine - verrou).EstVide()) return false;
    const Integer h = HeuresCoursDansDomaine(domaine);
    // The state can index the six counters because the test above rejects anything beyond the
    // soft-locked state.
    compteurs.Tous[c.Etat] += h;
    if (c.Extrait) {
      compteurs.Extraits[c.Etat] += h;
      compteurs.TotalExtraits += h;
      extrait = true;
    }
    return false;
  });
  return extrait;
}

std::array<std::string, 8> TextesCompteursCalcul(const TCompteursCalcul& k) {
  const auto texte = [](Integer pas) {
    std::string t;
    // The text function takes half places, two to a grid step.
    TexteHeureOption(pas * 2, t, nullptr, true);
    return t;
  };
  return {texte(k.Extraits[EC_EnEchec]),
          texte(k.Tous[EC_EnEchec]),
          texte(k.Extraits[EC_Verrouille] + k.Extraits[EC_VerrouilleSouple]),
          texte(k.Tous[EC_Verrouille] + k.Tous[EC_VerrouilleSouple]),
          texte(k.Extraits[EC_Place]),
          texte(k.Tous[EC_Place]),
          texte(k.Extraits[EC_NonPlace]),
          texte(k.Tous[EC_NonPlace])};
}

std::string TexteTempsEcoule(Integer ticks) {
  // A tick lasts two seconds, so 1800 make an hour and 30 a minute: 1830 ticks give 1 hour 1
  // minute, and 1799 give 59 minutes, the remainder being dropped.
  const Integer heures = ticks / 1800, minutes = (ticks % 1800) / 30;
  std::string texte;
  if (heures != 0) texte = IntToStr(heures) + TCustomTime::SeparateurHeures;
  return texte + IntToStr(minutes) + TCustomTime::SuffixeMinutes;
}

std::string TexteResultatResolution(Integer restants) {
  if (restants == 0) return TraduireCle("EcrSolutTousEchecsResolus");
  if (restants == 1) return TraduireCle("EcrSolutEchecNonResolu");
  return TraduireCle("EcrSolutIlReste") + " " + IntToStr(restants) + " " + TraduireCle("EcrSolutEchecsNonResolus");
}

Cardinal MaximumJaugeResolution(Cardinal t) {
  // Compared by subtraction because the unsigned sum would wrap before it could be tested.
  return t > 4294967295u - DureeMaximumPasseResolution ? 4294967295u : t + DureeMaximumPasseResolution;
}

void ReglerVueCalcul(bool enCours, bool lancable, bool reinitialiser, TVueCalcul& v) {
  v.BoutonLancerCalcul.Actif = !enCours && lancable;
  for (TEtatControle* c : {&v.BoutonAnnuler, &v.PanelCriteres, &v.SkinPanelArrondi, &v.CheckInit}) c->Actif = !enCours;
  v.CheckInit.Coche = reinitialiser;
  v.BoutonAbandonner.Actif = enCours;
}

void ReglerVueResolution(bool passe, Cardinal ecoule, TVueCalcul& v) {
  v.Coursreclasser.Legende = TraduireCle(passe ? "EcrCalcuPasseResoluteur" : "EcrCalcuCoursReclasser");
  // Elapsed time counts only during a pass: hidden at 999 ms, shown at 1000.
  const bool jauge = passe && ecoule >= DelaiJaugeResolution;
  v.JaugeResolution.Visible = jauge;
  v.LabelResolution.Visible = jauge;
}
