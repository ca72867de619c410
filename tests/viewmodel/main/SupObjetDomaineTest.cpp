// The period selector's rules without widgets, by tables: the
// apprentice-centre legend, the enabled rows and the current one, the rows'
// positions, the course-period caption and the exception timer.
#include "viewmodel/main/SupObjetDomaine.h"

#include <gtest/gtest.h>

#include <string>

namespace sup_objet_domaine_test {

// The teachers list of an apprentice-centre base.
TContexteObjetDomaine Enseignants() {
  TContexteObjetDomaine c;
  // These three flags, the list type and the display key together meet the legend's conditions;
  // the display flags not set here keep their defaults, which must be off for the first case to
  // pass.
  c.BaseOuverte = c.OptionCFA = c.ListeRessourceCourante = true;
  c.TypeListe = 3;
  c.CleAffichage = "LISTE";
  return c;
}

TEST(ObjetDomaine, TheLegendNeedsTheOptionTheTeachersListAndNoGridOrPlanning) {
  const struct {
    const char* cas;
    // Each case spoils one condition of a context that otherwise qualifies, so a failing row
    // points to the rule concerned. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    void (*modifier)(TContexteObjetDomaine&);
    bool legende;
  } cas[] = {
      {"teachers list", [](TContexteObjetDomaine&) {}, true},
      {"no option", [](TContexteObjetDomaine& c) { c.OptionCFA = false; }, false},
      {"no base", [](TContexteObjetDomaine& c) { c.BaseOuverte = false; }, false},
      {"rooms list", [](TContexteObjetDomaine& c) { c.TypeListe = 7; }, false},
      {"zoomed grid", [](TContexteObjetDomaine& c) { c.AffichageGrille = true; }, false},
      {"courses of a resource", [](TContexteObjetDomaine& c) { c.AffichageCoursDeRessource = true; }, false},
      {"availability grid", [](TContexteObjetDomaine& c) { c.CleAffichage = "GRILLEINDISPO"; }, false},
      {"planning", [](TContexteObjetDomaine& c) { c.AffichagePlanning = true; }, false},
      {"weekly planning", [](TContexteObjetDomaine& c) { c.AffichagePlanningHebdomadaire = true; }, false},
  };
  for (const auto& k : cas) {
    // Built afresh for each case, so that one change does not carry over into the next.
    TContexteObjetDomaine c = Enseignants();
    k.modifier(c);
    EXPECT_EQ(LegendeCFAApplicable(c), k.legende) << k.cas;
  }
}

TEST(ObjetDomaine, EnabledRowsFollowTheCourseSelectionAndTheCardsLists) {
  const struct {
    const char* cas;
    bool legende, listeCours, services, ligneServices, t1Semaine, t1Cycle;
    Integer cours, lignes, premiere;
    // The three flags are, in order, the course-period, potential and resource rows. The work
    // filter has no flag, as it is the fallback when nothing else can be current.
    TLignesDomaineActives attendu;
    // The resource row wins when enabled, then the course-period row, then the work filter: {true,
    // true, true} gives RLD_Ressource and {true, true, false} gives RLD_CoursPeriode. In
    // consultation the work filter is current whatever is enabled.
    TRoleLigneDomaine courante, consultation;
  } cas[] = {
      {"no course", false, true, false, false, false, false, 0, 0, 0, {}, RLD_FiltreTravail, RLD_FiltreTravail},
      {"two courses on the list", false, true, false, false, false, false, 2, 0, 0, {true, true, false},
       RLD_CoursPeriode, RLD_FiltreTravail},
      {"a resource row of the card", false, true, false, false, false, false, 1, 1, 0, {true, true, true},
       RLD_Ressource, RLD_FiltreTravail},
      {"the subject row of the card", false, true, false, false, false, false, 1, 1, 1, {true, true, false},
       RLD_CoursPeriode, RLD_FiltreTravail},
      {"courses but no course display", false, false, false, false, false, false, 2, 0, 0, {},
       RLD_FiltreTravail, RLD_FiltreTravail},
      {"a selected services row", false, false, true, true, false, false, 0, 0, 0, {true, true, false},
       RLD_CoursPeriode, RLD_FiltreTravail},
      {"legend with weekly overruns", true, false, false, false, true, false, 0, 0, 0, {true, false, false},
       RLD_CoursPeriode, RLD_FiltreTravail},
      {"legend with cycle overruns", true, false, false, false, false, true, 0, 0, 0, {false, false, true},
       RLD_Ressource, RLD_FiltreTravail},
  };
  for (const auto& k : cas) {
    TContexteObjetDomaine c;
    c.BaseOuverte = true;
    c.ListeCoursCourante = k.listeCours;
    c.AffichageServices = k.services;
    c.LigneServicesSelectionnee = k.ligneServices;
    // The table says whether there are overruns while the context says whether the set is empty,
    // hence the negation. In the legend, weekly overruns enable the course-period row and cycle
    // overruns the resource row.
    c.T1SemaineVide = !k.t1Semaine;
    c.T1CycleVide = !k.t1Cycle;
    c.CoursFiche = k.cours;
    c.LignesFicheSelectionnees = k.lignes;
    // With one row selected on the card, 0 here means it lies outside the first list and so
    // enables the resource row; 1 means it is the subject row, which does not.
    c.LignesPremiereListeSelectionnees = k.premiere;
    // The legend flag is passed directly, so the option and the list type need not be set in the
    // context.
    const TLignesDomaineActives a = LignesDomaineActives(c, k.legende);
    EXPECT_EQ(a, k.attendu) << k.cas;
    EXPECT_EQ(LigneDomaineCourante(a, k.legende, false), k.courante) << k.cas;
    EXPECT_EQ(LigneDomaineCourante(a, k.legende, true), k.consultation) << k.cas;
  }
  // In the legend the potential row is never current.
  EXPECT_EQ(LigneDomaineCourante({false, true, false}, true, false), RLD_FiltreTravail);
}

TEST(ObjetDomaine, RowsAreNumberedFromTheBottomWithOrWithoutThePotentialRow) {
  const struct {
    Integer lignes;
    // The top row's position equals the number of rows. With four, the work filter is at 4 and the
    // potential row at 3; with three, the potential row gets 0, meaning not shown, and the work
    // filter moves down to 3 while the two lower rows keep their places.
    Integer travail, potentiel, periode, ressource;
  } cas[] = {{4, 4, 3, 2, 1}, {3, 3, 0, 2, 1}, {0, 0, 0, 0, 0}};
  for (const auto& k : cas) {
    EXPECT_EQ(PositionLigneDomaine(RLD_FiltreTravail, k.lignes), k.travail) << k.lignes;
    EXPECT_EQ(PositionLigneDomaine(RLD_Potentiel, k.lignes), k.potentiel) << k.lignes;
    EXPECT_EQ(PositionLigneDomaine(RLD_CoursPeriode, k.lignes), k.periode) << k.lignes;
    EXPECT_EQ(PositionLigneDomaine(RLD_Ressource, k.lignes), k.ressource) << k.lignes;
    for (TRoleLigneDomaine r : {RLD_FiltreTravail, RLD_Potentiel, RLD_CoursPeriode, RLD_Ressource}) {
      const Integer p = PositionLigneDomaine(r, k.lignes);
      // Position 0 is shared by the rows not shown and maps back to RLD_Aucune, so the round trip
      // holds only for visible rows.
      if (p == 0) continue;
      EXPECT_EQ(RoleLigneDomaine(p, k.lignes), r) << k.lignes;
    }
  }
  EXPECT_EQ(PositionLigneDomaine(RLD_Aucune, 4), 0);
  EXPECT_EQ(RoleLigneDomaine(0, 4), RLD_Aucune);
}

TEST(ObjetDomaine, TheCoursePeriodCaptionFollowsWhatTheRowEdits) {
  const struct {
    bool periode, valeur;
    std::string cle;
    bool decalage;
  } cas[] = {{true, true, "SupConstPeriodeCours", true},
             {false, true, "SupConstNombre_de_séances4", false},
             {true, false, "SupConstPériode_cours3", true},
             {false, false, "SupConstPériode_cours3", true}};
  for (const auto& k : cas) {
    // Without an editable value the caption is the same whether or not the period can be edited.
    // The session count alone, {false, true}, is the one case that drops the domain shift.
    const TLibelleCoursPeriode l = LibelleLigneCoursPeriode(k.periode, k.valeur);
    EXPECT_EQ(l.Cle, k.cle);
    EXPECT_EQ(l.DecalageDomaine, k.decalage);
  }
}

TEST(ObjetDomaine, TheTimerRunsOnlyWhileTheWorkFilterIsEditedWithWeeks) {
  using A = TActionTimerException;
  // A timer already running is not armed again, so repeated calls do not restart its delay. With
  // no weeks the answer is to stop even when nothing runs, so the caller's stop must accept an
  // idle timer. When another row or none is edited, the timer is left as it is, even if active.
  const struct {
    TRoleLigneDomaine edition;
    bool vides, actif;
    A action;
  } cas[] = {{RLD_FiltreTravail, false, false, A::Armer},   {RLD_FiltreTravail, false, true, A::Aucune},
             {RLD_FiltreTravail, true, true, A::Arreter},  {RLD_FiltreTravail, true, false, A::Arreter},
             {RLD_CoursPeriode, false, false, A::Aucune},  {RLD_Aucune, false, true, A::Aucune}};
  for (const auto& k : cas) EXPECT_EQ(ActionTimerException(k.edition, k.vides, k.actif), k.action) << int(k.edition);
  EXPECT_EQ(DelaiTimerException, 5000);
}

// The card's week part: the potential row and the session count with
// mobile sessions, the weeks with fixed ones; the value's bounds.
TEST(ObjetDomaine, TheCardsWeekPartFollowsItsSessions) {
  ResumeSemainesFiche r;
  r.MinimumSeances = 2;
  r.MaximumSeances = 20;
  r.SeancesProposees = 5;
  // A negative shared count means the courses have none in common, which makes the proposed count
  // of 5 the value shown below.
  r.SeancesCommunes = -1;
  struct Cas {
    // Courses, those with mobile sessions, and family heads. With 3 courses of which 1 is mobile,
    // the other two keep the weeks editable while the mobile one enables the potential row and the
    // value; with a single mobile course the weeks are no longer editable.
    Integer Cours, Mobiles, Peres;
    bool Potentiel, Periode, Valeur;
  } cas[] = {
      {0, 0, 0, false, true, false},
      {1, 0, 0, false, true, false},
      {1, 1, 0, true, false, true},
      {3, 1, 1, true, true, true},
  };
  for (const Cas& k : cas) {
    const TSemainesFicheDomaine s = SemainesFicheDomaine(k.Cours, k.Mobiles, k.Peres, r);
    EXPECT_EQ(s.Potentiel, k.Potentiel) << k.Cours << " " << k.Mobiles;
    EXPECT_EQ(s.PeriodeEditable, k.Periode) << k.Cours << " " << k.Mobiles;
    EXPECT_EQ(s.ValeurEditable, k.Valeur) << k.Cours << " " << k.Mobiles;
  }
  // The shared count, else the proposed one.
  EXPECT_EQ(SemainesFicheDomaine(1, 1, 0, r).Valeur, 5);
  // Once the courses share a count it takes precedence over the proposed one, which is still 5.
  r.SeancesCommunes = 7;
  EXPECT_EQ(SemainesFicheDomaine(1, 1, 0, r).Valeur, 7);
  // The maximum only with a family head; nothing in consultation.
  const TBornesValeurPeriode simple = BornesValeurPeriode(SemainesFicheDomaine(1, 1, 0, r), false);
  EXPECT_EQ(simple.Minimum, 2);
  // Here -1 stands for no upper bound; the summary's 20 is not applied because the family head
  // count is 0.
  EXPECT_EQ(simple.Maximum, -1);
  EXPECT_EQ(BornesValeurPeriode(SemainesFicheDomaine(1, 1, 1, r), false).Maximum, 20);
  // A family head is given on purpose: the same card has bounds of 2 and 20 outside consultation,
  // so the zeros can only come from the mode.
  const TBornesValeurPeriode consultation = BornesValeurPeriode(SemainesFicheDomaine(1, 1, 1, r), true);
  EXPECT_EQ(consultation.Minimum, 0);
  EXPECT_EQ(consultation.Maximum, 0);
}

}  // namespace sup_objet_domaine_test
