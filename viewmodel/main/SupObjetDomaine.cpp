/*
 * Works out the state of the period selector as pure functions of the values passed in, with no
 * state kept between calls. The context first gives the enabled rows, these give the current role,
 * and the role with the number of rows gives a position. Separate functions turn the course card's
 * summary into editable fields and bounds, and decide what becomes of the exception timer.
 */
#include "viewmodel/main/SupObjetDomaine.h"

bool LegendeCFAApplicable(const TContexteObjetDomaine& c) {
  return c.OptionCFA && c.BaseOuverte && c.ListeRessourceCourante && c.TypeListe == 3 && !c.AffichageGrille &&
         !c.AffichageCoursDeRessource && c.CleAffichage != "GRILLEINDISPO" && !c.AffichagePlanning &&
         !c.AffichagePlanningHebdomadaire;
}

TLignesDomaineActives LignesDomaineActives(const TContexteObjetDomaine& c, bool legende) {
  TLignesDomaineActives a;
  if (legende) {
    // In the legend the two rows stand for the weekly and cycle overruns, each enabled only if it
    // has weeks to show; the potential row stays disabled.
    a.CoursPeriode = !c.T1SemaineVide;
    a.Ressource = !c.T1CycleVide;
    return a;
  }
  const bool affichageCours = c.ListeCoursCourante || c.AffichageGrille || c.AffichageCoursDeRessource ||
                              c.AffichagePlanning || c.AffichagePlanningHebdomadaire;
  a.CoursPeriode = (c.CoursFiche > 0 && affichageCours) || (c.AffichageServices && c.LigneServicesSelectionnee);
  a.Potentiel = a.CoursPeriode;
  // Needs an enabled course period and a selection in the card's lists that leaves the first list
  // out: 2 selected rows with 1 in the first list keep it disabled.
  a.Ressource = a.CoursPeriode && c.LignesFicheSelectionnees > 0 && c.LignesPremiereListeSelectionnees == 0;
  return a;
}

TRoleLigneDomaine LigneDomaineCourante(const TLignesDomaineActives& a, bool legende, bool consultation) {
  if (!consultation) {
    if (a.Ressource) return RLD_Ressource;
    if (a.CoursPeriode) return RLD_CoursPeriode;
    if (!legende && a.Potentiel) return RLD_Potentiel;
  }
  return RLD_FiltreTravail;
}

// With 4 rows the positions are resource 1, course period 2, potential 3 and filter 4; with 3 rows
// the potential gives 0 and the filter takes 3. Below 3 rows every role gives 0.
Integer PositionLigneDomaine(TRoleLigneDomaine role, Integer nombreLignes) {
  switch (role) {
    case RLD_Ressource: return nombreLignes >= 3 ? 1 : 0;
    case RLD_CoursPeriode: return nombreLignes >= 3 ? 2 : 0;
    case RLD_Potentiel: return nombreLignes == 4 ? 3 : 0;
    case RLD_FiltreTravail: return nombreLignes >= 3 ? nombreLignes : 0;
    default: return 0;
  }
}

TRoleLigneDomaine RoleLigneDomaine(Integer position, Integer nombreLignes) {
  // Inverts PositionLigneDomaine by trying each role, so the two cannot disagree. Position 0 is
  // refused first, since it is also what a role without a row gives.
  for (TRoleLigneDomaine r : {RLD_FiltreTravail, RLD_Potentiel, RLD_CoursPeriode, RLD_Ressource})
    if (position > 0 && PositionLigneDomaine(r, nombreLignes) == position) return r;
  return RLD_Aucune;
}

TLibelleCoursPeriode LibelleLigneCoursPeriode(bool periodeEditable, bool valeurEditable) {
  if (periodeEditable && valeurEditable) return {"SupConstPeriodeCours", true};
  if (valeurEditable) return {"SupConstNombre_de_séances4", false};
  return {"SupConstPériode_cours3", true};
}

TActionTimerException ActionTimerException(TRoleLigneDomaine enEdition, bool semainesEditeesVides, bool timerActif) {
  if (enEdition != RLD_FiltreTravail) return TActionTimerException::Aucune;
  if (semainesEditeesVides) return TActionTimerException::Arreter;
  // A timer already running is not armed again, so further updates during the edit do not restart
  // its delay.
  return timerActif ? TActionTimerException::Aucune : TActionTimerException::Armer;
}

TSemainesFicheDomaine SemainesFicheDomaine(Integer cours, Integer mobiles, Integer peres, const ResumeSemainesFiche& r) {
  TSemainesFicheDomaine s;
  s.Potentiel = mobiles > 0;
  s.ValeurEditable = mobiles > 0;
  // With 3 courses of which 1 has mobile sessions, both weeks and count are editable; with 3 of 3
  // only the count is. An empty card leaves the weeks editable.
  s.PeriodeEditable = cours == 0 || mobiles < cours;
  s.AvecPere = peres > 0;
  s.Minimum = Integer(r.MinimumSeances);
  s.Maximum = Integer(r.MaximumSeances);
  // A negative shared count means there is none; 0 is a real count and is kept.
  s.Valeur = r.SeancesCommunes >= 0 ? r.SeancesCommunes : r.SeancesProposees;
  return s;
}

TBornesValeurPeriode BornesValeurPeriode(const TSemainesFicheDomaine& s, bool consultation) {
  if (consultation) return {0, 0};
  return {s.Minimum, s.AvecPere ? s.Maximum : -1};
}
