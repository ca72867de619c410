/*
 * Checks the apprentice-centre counters of a teacher, then the texts and the confirmed deletion of
 * statuses. The counter tests write minutes straight into the cumulated values, set quotas and
 * preferences, run the calculation and read the results through the shared counters object and its
 * text functions. Inputs must be in place before the calculation, which works on the current
 * resource record. Quotas and thresholds are given in hundredths of an hour, while the hours and
 * most counters are in minutes. The status tests replace the message box with a recorder that
 * returns a preset answer.
 */
#include "data/courses/SupControleCFA.h"

#include <gtest/gtest.h>

#include "TotauxDeTest.h"
#include "data/courses/SupAffStatut.h"
#include "data/resources/SupQuotites.h"
#include "framework/Temps.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// A teacher of an apprentice centre whose courses are put straight into
// the family cumulated values: subject 2 is in "T1", 3 in "T2", 4 in "T3",
// 5 in "A1", 6 in "A2".
class SupControleCFA : public totauxdetest::BaseDeTotaux {
 protected:
  void SetUp() override {
    BaseDeTotaux::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be tested here
    // before going on with an unusable base.
    if (HasFatalFailure()) return;
    hooks_.Keep(AujourdhuiCompteursCFA);
    cfa_ = ActiverCFA();
    const char* noms[] = {"T1", "T2", "T3", "A1", "A2"};
    // The position in noms fixes the subject number, 2 for "T1" up to 6 for "A2". Heures repeats
    // the same order and must change with it.
    for (Cardinal i = 0; i < 5; ++i) Classer(2 + i, SousFamille(cfa_, noms[i]));
    // A status whose T2/T1 ratio is 0: T1 courses earn no T2 here.
    prof_ = Professeur("P", 60000, 0);
    // Ressources() is the current record: it must be read before a field is set, and written back
    // for the value to be kept.
    XiLire(Ressources(), prof_);
    Ressources()->DefinirQuotiteService(60000);  // 600 hours of service
    XiModifier(Ressources());
    InitialiserCompteursCFA();
  }
  void TearDown() override {
    LibererCompteursCFA();
    BaseDeTotaux::TearDown();
  }

  // `minutes` of a category in a week (first and second values).
  void Heures(const char* categorie, Integer semaine, Integer minutes) {
    // Same order as in SetUp: "A1" is at index 3 and gives subject 5. A name that is not in the
    // list leaves matiere at 0.
    static const std::string noms[] = {"T1", "T2", "T3", "A1", "A2"};
    Cardinal matiere = 0;
    for (Cardinal i = 0; i < 5; ++i)
      if (noms[i] == categorie) matiere = 2 + i;
    TValeursCoursFamille v;
    v.Hebdo1.SetValeur(semaine, minutes);
    v.Hebdo2.SetValeur(semaine, minutes);
    // The monthly value goes to month 1 whatever the week, so only the weekly values tell where
    // the hours lie in the year.
    v.Mens1.SetValeur(1, minutes);
    v.Mens2.SetValeur(1, minutes);
    CumulerCoursFamilles(GenreCumulRessource, prof_, matiere, v);
  }
  // T2 earned (the family without sub-family).
  void T2Realise(Integer semaine, Integer minutes) {
    TFixedArrayOfValeurHebdomadaire h;
    TFixedArrayOfValeurMensuelle m;
    h.SetValeur(semaine, minutes);
    // The monthly array m stays as constructed: the earned T2 is entered by week only.
    AjouterCumulFamille(GenreCumulRessource, prof_, cfa_, 1.0, m, h);
  }
  void HeuresHebdomadaires(Integer centiemes) {
    XiLire(Ressources(), prof_);
    // The quota change applies to the current resource, hence the read just before. In a helper, a
    // failed ASSERT leaves only the helper and the test itself goes on.
    ASSERT_TRUE(ModifierQuotiteHebdomadaire(centiemes, Dom::Intervalle(1, 52)));
  }
  // Takes a pointer to member so that a test can change one integer field of the teacher in a
  // single read, set and write.
  void Champ(Integer TFicheRessource::*champ, Integer valeur) {
    XiLire(Ressources(), prof_);
    Ressources()->*champ = valeur;
    XiModifier(Ressources());
  }
  void Calculer(bool rafraichir = true) {
    // The calculation takes the current resource, and the tests may have read another one in
    // between, so the teacher is read again each time.
    XiLire(Ressources(), prof_);
    CalculerCompteursCFA(rafraichir);
  }
  static Integer Semaine(const TFixedArrayOfValeurHebdomadaire& a, Integer w) { return a.Valeur(Byte(w)); }

  Cardinal cfa_ = 0, prof_ = 0;
};

// One week per row, weekly hours 35:00, threshold SEUILHSS 35:00, cap
// MAXHSS 3:00 (the defaults).
TEST_F(SupControleCFA, WeeklyConventionalTTwoTotalAndOvertime) {
  struct Cas {
    const char* Nom;
    Integer T1, T3, T2Programme, A2;
    Integer T2Conv, Disponible, Total, HeuresSup;
  };
  // First row: 2100 - 1200 - 120 - 60 leaves 720 minutes, which become conventional T2, and 1200 +
  // 120 + 720 gives the total of 2040. Programmed T2 takes up room but is not in the total: the
  // second row stays at 1320. Third row: 2220 - 2100 gives 120 of overtime, A2 being left out.
  // Last row: 2400 - 2100 would give 300, cut to the cap of 180.
  const Cas cas[] = {
      {"room left: conventional T2 fills the week", 1200, 120, 0, 60, 720, 720, 2040, 0},
      {"programmed T2 over the threshold, A = 22:00", 1200, 120, 840, 60, 0, 0, 1320, 0},
      {"A = 37:00: two hours over", 2100, 120, 840, 60, 0, 0, 2220, 120},
      {"A = 40:00: capped at MAXHSS", 2280, 120, 0, 0, 0, 0, 2400, 180},
  };
  HeuresHebdomadaires(3500);
  Integer w = 1;
  for (const Cas& k : cas) {
    Heures("T1", w, k.T1);
    Heures("T3", w, k.T3);
    if (k.T2Programme) Heures("T2", w, k.T2Programme);
    if (k.A2) Heures("A2", w, k.A2);
    ++w;
  }
  Calculer();
  const TCompteursCFA& e = CompteursCFA();
  w = 1;
  for (const Cas& k : cas) {
    EXPECT_EQ(Semaine(e.T2ConvSemaine, w), k.T2Conv) << k.Nom;
    EXPECT_EQ(Semaine(e.DisponibleSemaine, w), k.Disponible) << k.Nom;
    EXPECT_EQ(Semaine(e.TotalSemaine, w), k.Total) << k.Nom;
    EXPECT_EQ(Semaine(e.TotalA2Semaine, w), k.Total + k.A2) << k.Nom;
    EXPECT_EQ(Semaine(e.HeuresSupSemaine, w), k.HeuresSup) << k.Nom;
    // No T2 has been earned in these weeks, so the gap is the whole conventional T2.
    EXPECT_EQ(Semaine(e.EcartT2Semaine, w), k.T2Conv) << k.Nom;
    ++w;
  }
  // 120 minutes from the third week and the capped 180 from the fourth.
  EXPECT_EQ(SommeHeuresSupSemaines(Dom::Intervalle(1, 52)), 300);
  // An empty week with 35:00 available: all of it conventional T2.
  EXPECT_EQ(Semaine(e.T2ConvSemaine, 20), 2100);

  // With a monthly quota there is no weekly overtime and no annual one.
  Champ(&TFicheRessource::QuotaMensuel, 10000);
  Calculer();
  // The same weeks gave 300 minutes before the monthly quota was set. A zero total is written as
  // an empty text.
  EXPECT_EQ(SommeHeuresSupSemaines(Dom::Intervalle(1, 52)), 0);
  EXPECT_EQ(LireTotalHeuresSup(), 0);
  EXPECT_EQ(TexteTotalHeuresSup(), "");
}

TEST_F(SupControleCFA, TheTOneCycleStopsAtWeekFiftyTwo) {
  Champ(&TFicheRessource::MaxT1Cycle, 100);    // 1:00
  Champ(&TFicheRessource::MaxT1Semaine, 40);   // 0:24
  for (Integer w : {49, 50, 51, 52}) Heures("T1", w, 30);
  Heures("T1", 20, 25);
  ParametresEtablissement.CycleT1Professeur = 3;
  Calculer();
  const TCompteursCFA& e = CompteursCFA();
  struct Cas {
    Integer Semaine, Cycle;
    bool Depasse;
  };
  // A cycle is counted forward from its first week over three weeks. Week 48 adds 0 + 30 + 30 =
  // 60, which equals the maximum and is not marked; week 49 adds 90 and is. From week 51 a cycle
  // would run past week 52, so its value is 0.
  const Cas cas[] = {{48, 60, false}, {49, 90, true}, {50, 90, true}, {51, 0, false}, {52, 0, false}};
  for (const Cas& k : cas) {
    EXPECT_EQ(Semaine(e.T1CycleSemaine, k.Semaine), k.Cycle) << k.Semaine;
    EXPECT_EQ(e.SemainesDepassementCycleT1.Contient(k.Semaine), k.Depasse) << k.Semaine;
  }
  // The weekly maximum (24 minutes) checks the doubly weighted T1.
  EXPECT_TRUE(e.SemainesDepassementT1.Contient(20));
  // Week 50 holds 30 minutes and week 20 holds 25, both above 24. Week 21 is empty.
  EXPECT_TRUE(e.SemainesDepassementT1.Contient(50));
  EXPECT_FALSE(e.SemainesDepassementT1.Contient(21));

  // Without the refresh the marked weeks stay marked.
  Champ(&TFicheRessource::MaxT1Cycle, 10000);
  // The maximum is now 100 hours, so this calculation has no reason to mark week 49: the mark can
  // only come from the previous one.
  Calculer(false);
  EXPECT_TRUE(CompteursCFA().SemainesDepassementCycleT1.Contient(49));
  Calculer(true);
  EXPECT_FALSE(CompteursCFA().SemainesDepassementCycleT1.Contient(49));
}

TEST_F(SupControleCFA, ProratedQuotasAndDivisionsByZero) {
  Champ(&TFicheRessource::QuotaT1, 30000);
  Champ(&TFicheRessource::QuotaT2, 12000);
  Champ(&TFicheRessource::QuotaT3, 18000);
  Calculer();
  // Without A1 or A2 the quotas are the teacher's own.
  EXPECT_EQ(QuotaT1CFA(true), 30000);
  EXPECT_EQ(QuotaT2CFA(true), 12000);
  EXPECT_EQ(QuotaT3CFA(true), 18000);
  EXPECT_EQ(HeuresAnnuellesCFA(true), 60000);

  // 60 hours of A1 out of 600: nine tenths of each quota.
  Heures("A1", 5, 3600);
  Calculer();
  // 3600 minutes are 6000 hundredths, and (60000 - 6000) / 60000 is 0.9: 30000 becomes 27000 and
  // 18000 becomes 16200.
  EXPECT_EQ(QuotaT1CFA(true), 27000);
  EXPECT_EQ(QuotaT3CFA(true), 16200);
  EXPECT_EQ(QuotaT2CFA(true), 0);  // the status's ratio is 0
  EXPECT_EQ(HeuresAnnuellesCFA(true), 54000);
  // With false the quota is not prorated.
  EXPECT_EQ(QuotaT1CFA(false), 30000);
  // No T1 is placed, so the whole prorated quota remains, converted from hundredths to minutes:
  // 16200.
  EXPECT_EQ(LireResteT1(), 27000 * 60 / 100);

  // A zero service and a zero annual threshold give 0, not a fault.
  Champ(&TFicheRessource::SlotC, 0);
  ParametresEtablissement.SeuilHSAProfesseur = 0;
  Calculer();
  // The A1 hours and the teacher's quotas are still set, so these zeros come from the zero service
  // alone.
  EXPECT_EQ(QuotaT1CFA(true), 0);
  EXPECT_EQ(QuotaT3CFA(true), 0);
  EXPECT_EQ(LireT3Minimum(), 0);
}

TEST_F(SupControleCFA, TheTThreeMinimumAndTheAnnualTotals) {
  // T3MINHS 184:30 over 12 months of 12; service 600 h, SEUILHSA 1435 h.
  Calculer();
  const Integer x = TCustomTime::CentiemesEnMinutes(18450);
  // In minutes, 11070 * 36000 / 86100 is 4628.57, rounded to 4629: the full-time minimum is scaled
  // by the teacher's service over the annual threshold.
  EXPECT_EQ(LireT3Minimum(), MulDivArrondi(x, 36000, TCustomTime::CentiemesEnMinutes(143500)));
  // No T3 is placed yet, so the minimum is what is retained.
  EXPECT_EQ(LireT3Retenu(), LireT3Minimum());
  // The real-T3 flag keeps no minimum.
  XiLire(Ressources(), prof_);
  Ressources()->ModeHeuresSup = 1;
  XiModifier(Ressources());
  Heures("T3", 3, 45);
  Calculer();
  // Only the 45 minutes really placed count, although they are far below the minimum.
  EXPECT_EQ(LireT3Retenu(), 45);
  EXPECT_EQ(CompteursCFA().EcartT3, 45);
  EXPECT_EQ(LireTotalFait(), 45);
  EXPECT_EQ(TexteT3Retenu(), "0h45");
}

TEST_F(SupControleCFA, ThePeriodFollowsTheUsersChoice) {
  struct Cas {
    Byte Mode;
    double Jours;  // today, days after the first date
    Integer Derniere;  // last week of the period, 0 for none
  };
  // Day 30 falls in week 5: mode 0 stops at the last complete week, 4, while mode 1 includes the
  // current one. On day 3 no week is complete, so mode 0 gives none. A date before the start gives
  // no week and day 400 is held at 52. Mode 2 ignores today and runs up to the last working week,
  // 40, but still from week 1 and not from 30.
  const Cas cas[] = {{0, 30, 4}, {1, 30, 5}, {0, 3, 0}, {1, 3, 1}, {1, -10, 0}, {0, 400, 52}, {2, 30, 40}};
  Preferences().DomaineTravail = Dom::Intervalle(30, 40);
  for (const Cas& k : cas) {
    // The hook refers to k itself, so it is only valid during this turn of the loop, where
    // Calculer uses it.
    AujourdhuiCompteursCFA = [&] { return PremiereDateBase() + k.Jours; };
    Preferences().SemaineCumulRealise = k.Mode;
    Calculer();
    const Dom attendu = k.Derniere ? Dom::Intervalle(1, k.Derniere) : Dom();
    EXPECT_EQ(CompteursCFA().PeriodeCFA, attendu) << int(k.Mode) << " " << k.Jours;
  }
}

TEST_F(SupControleCFA, CountersByTypeAndTheirTexts) {
  Champ(&TFicheRessource::QuotaT1, 1000);  // 10 hours
  Heures("T1", 1, 60);
  Heures("T1", 10, 30);
  Heures("A1", 10, 15);
  AujourdhuiCompteursCFA = [] { return PremiereDateBase() + 30; };  // week 5
  Preferences().SemaineCumulRealise = 0;                           // period: weeks 1 to 4
  Calculer();
  struct Cas {
    Integer Type, T1, A1;
  };
  // The T1 quota is 600 minutes, with 60 placed inside the period and 30 after it. Type 0 gives
  // what lies after the period, 30; type 1 the quota less the period, 540; type 2 the quota less
  // all that is placed, 510.
  const Cas cas[] = {{0, 30, 15}, {1, 540, 0}, {2, 510, 0}, {3, 0, 0}};
  for (const Cas& k : cas) {
    EXPECT_EQ(CompteurT1(k.Type), k.T1) << k.Type;
    EXPECT_EQ(CompteurA1(k.Type), k.A1) << k.Type;
    EXPECT_EQ(CompteurA2(k.Type), 0) << k.Type;
  }
  EXPECT_EQ(CompteurTotalCFA(0), 30 + CompteurT2Realise(0) + CompteurT3(0) + 15);
  Preferences().AffichageEcartsT3 = 1;
  // With this preference the text is that of type 1, 540 minutes.
  EXPECT_EQ(TexteCompteurT1(), "9h00");
  EXPECT_EQ(TexteT1Periode(), "1h00");
  EXPECT_EQ(TexteT1Semaines(Dom::Intervalle(1, 52), false, ':'), "1:30");
  // With true the total is written in hundredths of an hour: 90 minutes are 150 hundredths.
  EXPECT_EQ(TexteT1Semaines(Dom::Intervalle(1, 52), true, ':'), TCustomTime::CentiemesEnTexte(150, true, true));
  // No T1 lies in these weeks, and a zero sum gives an empty text, not "0:00".
  EXPECT_EQ(TexteT1Semaines(Dom::Intervalle(20, 30), false, ':'), "");
  EXPECT_EQ(TexteA1Semaines(Dom::Intervalle(1, 52)), "0h15");
  EXPECT_EQ(TexteA2Periode(), "");
  EXPECT_EQ(TexteResteT1(), "8h30");
  EXPECT_EQ(TexteNombreMoisDeTravail(), std::to_string(NombreMoisCFA()));
  EXPECT_EQ(TexteQuotaT1(false), "10h00");
  EXPECT_EQ(TexteQuotiteMensuelle(), "");
  EXPECT_EQ(LibelleColonneT3(), "SupConstT3_min3");
}

TEST_F(SupControleCFA, ANegativeGapOfTTwoIsWrittenWithASpacedMinus) {
  // No service-quota record: no hours available, so no conventional T2.
  T2Realise(10, 90);
  Preferences().SemaineCumulRealise = 2;
  Preferences().DomaineTravail = Dom::Intervalle(1, 52);
  Calculer();
  // The gap is conventional T2 less earned T2, here 0 - 90. The working weeks cover the whole
  // year, so week 10 is in the period.
  EXPECT_EQ(SommeEcartT2Periode(), -90);
  EXPECT_EQ(TexteEcartT2Periode(), "- " + TCustomTime::MinutesEnTexte(90));
  EXPECT_EQ(LireTotalT2Realise(), 90);
}

TEST_F(SupControleCFA, NothingIsComputedForAnotherKindOrWithoutTheApprenticeCentre) {
  Heures("T1", 1, 60);
  const Cardinal salle = Ressource(GenreSalle, "S");
  XiLire(Ressources(), salle);
  // Called directly because Calculer would read the teacher again and the room would no longer be
  // the current resource.
  CalculerCompteursCFA(true);
  EXPECT_EQ(LireTotalT1(), 0);
  ParametresBase()->ModifierActivationCFA(false);
  Calculer();
  EXPECT_EQ(LireTotalT1(), 0);
  ParametresBase()->ModifierActivationCFA(true);
  Calculer();
  // The cumulated hours survived the two calculations that gave 0: only the results were empty.
  EXPECT_EQ(LireTotalT1(), 60);
}

// --- statuses ----------------------------------------------------------------------------------

class SupAffStatut : public totauxdetest::BaseDeTotaux {
 protected:
  void SetUp() override {
    BaseDeTotaux::SetUp();
    if (HasFatalFailure()) return;
    hooks_.Keep(AfficherMessageHook);
    // Records the text and the buttons of each message and answers with reponse_, so that a test
    // can check what was asked and choose the reply.
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string&, Integer boutons) {
      messages_.push_back(texte);
      boutons_.push_back(boutons);
      return reponse_;
    };
  }
  Cardinal Statut(const std::string& nom) {
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. The
    // new status is then the current one, which gives its number.
    EXPECT_TRUE(CreerStatut(nom, 21000, 10000, 0));
    return UniteStatuts.Courant();
  }
  // The second argument is the answer for a number that is not found; the callback runs only for
  // an existing status.
  static bool Existe(Cardinal statut) { return UniteStatuts.SurNumero<bool>(statut, false, [] { return true; }); }

  std::vector<std::string> messages_;
  std::vector<Integer> boutons_;
  Integer reponse_ = ID_Oui;
};

TEST_F(SupAffStatut, TextsOfAStatus) {
  const Cardinal s = Statut("Mon statut");
  // Leaves no current status: the functions that take a number still find theirs, while those on
  // the current status give an empty text, even after these lookups.
  XiLire(Statuts(), 0);
  EXPECT_EQ(NomStatut(s), "Mon statut");
  EXPECT_EQ(NomStatut(9999), "");
  // 210 hours of service with 100 of T1 leave 110 of T2, that is 110 percent of T1.
  EXPECT_EQ(TexteRatioT2T1DeStatut(s), "110,00");
  EXPECT_EQ(TexteRatioT2T1DeStatut(9999), "");
  EXPECT_EQ(TexteRatioT2T1StatutCourant(), "");
  EXPECT_EQ(TexteDureeStatut(), "");
  XiLire(Statuts(), s);
  EXPECT_EQ(TexteDureeStatut(), "210h00");
  EXPECT_EQ(TexteT1Statut(), "100h00");
  EXPECT_EQ(TexteRatioT2T1StatutCourant(), "110,00");
}

TEST_F(SupAffStatut, ConfirmingTheDeletionOfStatuses) {
  const Cardinal libre1 = Statut("Libre 1"), libre2 = Statut("Libre 2"), pris = Statut("Pris");
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  XiLire(Ressources(), prof);
  // Giving the status to a teacher is what makes it count as used, once the record is written
  // back.
  Ressources()->DefinirStatut(Integer(pris));
  XiModifier(Ressources());
  Cardinal integre = 0;
  PourChaqueStatut([&] {
    if (!EstStatutStandard()) return false;
    integre = UniteStatuts.Courant();
    // Returning true stops the walk at the first built-in status.
    return true;
  });
  ASSERT_NE(integre, 0u);

  // An empty list is refused without any message.
  EXPECT_FALSE(ConfirmerSuppressionStatuts({}));
  EXPECT_TRUE(messages_.empty());

  struct Cas {
    const char* Nom;
    std::vector<Cardinal> Liste;
    Integer Reponse;
    bool Attendu;
    std::string Message;
    Integer Boutons;
  };
  // The order matters: the last row really deletes libre1 and libre2, which the rows before it
  // need, and those are answered with ID_Non wherever a question is put. When no status of the
  // list can be deleted, the message has only an OK button and ID_Oui changes nothing. When some
  // can, the text counts the blocked ones against the whole list, such as 2 out of 3.
  const std::vector<Cas> cas = {
      {"one in use", {pris}, ID_Oui, false, "SupConstSuppression_impossible_:4 \r\nSupAffStatututilise", MB_Ok},
      {"one built in", {integre}, ID_Oui, false, "SupConstSuppression_impossible_:4 \r\nSupAffStatutDefaut", MB_Ok},
      {"several in use", {pris, integre}, ID_Oui, false, "SupConstSuppression_impossible_:4 \r\nSupAffStatutsUtilises",
       MB_Ok},
      {"one free, refused", {libre1}, ID_Non, false,
       "SupConstVoulez-vous_supprimer3 SupAffStatutVoulezVousSupprimerStatutSelectionne", MB_Oui + MB_Non},
      {"one in use among three", {libre1, libre2, pris}, ID_Non, false,
       "SupAffStatut1StatutSur 3 SupConstEst_utilisé_!4\r\nSupConstVoulez-vous_supprimer_les_autres_?7",
       MB_Oui + MB_Non},
      {"two in use among three", {libre1, pris, integre}, ID_Non, false,
       "2 SupAffStatutStatutsSur 3 SupConstSont_utilisés_!4\r\nSupConstVoulez-vous_supprimer_les_autres_?7",
       MB_Oui + MB_Non},
      {"two free, accepted", {libre1, libre2}, ID_Oui, true,
       "SupConstVoulez-vous_supprimer3 SupAffStatutVoulezVousSupprimerStatutsSelectionnes", MB_Oui + MB_Non},
  };
  for (const Cas& k : cas) {
    messages_.clear();
    boutons_.clear();
    reponse_ = k.Reponse;
    EXPECT_EQ(ConfirmerSuppressionStatuts(k.Liste), k.Attendu) << k.Nom;
    ASSERT_EQ(messages_.size(), 1u) << k.Nom;
    EXPECT_EQ(messages_[0], k.Message) << k.Nom;
    EXPECT_EQ(boutons_[0], k.Boutons) << k.Nom;
  }
  // The test never deletes anything itself: the confirmation function removed the two free
  // statuses after the accepted question.
  EXPECT_FALSE(Existe(libre1));
  EXPECT_FALSE(Existe(libre2));
  EXPECT_TRUE(Existe(pris));
  EXPECT_TRUE(Existe(integre));
}

}  // namespace
