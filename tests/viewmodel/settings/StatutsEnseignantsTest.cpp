// The teacher statuses page's rules: the weeks of selected statuses with
// their particular weeks, a week ticked for all of them, the weeks per
// cycle typed, the duration entries' bound and the weekly contribution
// shown in red.
#include "viewmodel/settings/StatutsEnseignants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statutsenseignantstest {

using D = TypeDomaineHebdomadaire;

// Statuses 1-10 and 1-20: 1-20 shown, 11-20 particular; week 30 ticked
// goes to both, weeks 11-20 stay as each had them.
TEST(StatutsEnseignants, WeeksOfTheSelectedStatuses) {
  const std::vector<D> semaines{D::Intervalle(1, 10), D::Intervalle(1, 20)};
  const TSemainesStatuts s = SemainesStatuts(semaines);
  EXPECT_EQ(s.Domaine, D::Intervalle(1, 20));
  EXPECT_EQ(s.Particulieres, D::Intervalle(11, 20));
  D domaine = s.Domaine;
  domaine.InclureIntervalle(30, 30);
  const TChangementSemainesStatuts c = ChangementSemainesStatuts(domaine, s.Particulieres);
  D attendu1 = D::Intervalle(1, 10), attendu2 = D::Intervalle(1, 20);
  attendu1.InclureIntervalle(30, 30);
  attendu2.InclureIntervalle(30, 30);
  EXPECT_EQ(SemainesApresChangement(semaines[0], c), attendu1);
  EXPECT_EQ(SemainesApresChangement(semaines[1], c), attendu2);
  // Unticking weeks 1-5 removes them from both; a change that would leave
  // a status without weeks leaves it as it was.
  D sansDebut = s.Domaine;
  sansDebut.ExclureIntervalle(1, 5);
  const TChangementSemainesStatuts retrait = ChangementSemainesStatuts(sansDebut, s.Particulieres);
  EXPECT_EQ(SemainesApresChangement(semaines[0], retrait), D::Intervalle(6, 10));
  const TChangementSemainesStatuts tout = ChangementSemainesStatuts(D::Intervalle(11, 20), s.Particulieres);
  EXPECT_EQ(SemainesApresChangement(semaines[0], tout), semaines[0]);
  // One status: nothing particular; none: an empty domain.
  EXPECT_EQ(SemainesStatuts({D::Intervalle(3, 4)}).Particulieres, D());
  EXPECT_EQ(SemainesStatuts({}).Domaine, D());
}

TEST(StatutsEnseignants, WeeksPerCycleTyped) {
  struct Cas {
    std::string Texte;
    bool Accepte;
    Integer Valeur;
  };
  for (const Cas& c : {Cas{"4", true, 4}, Cas{" 5 2", true, 52}, Cas{"60", false, 60}, Cas{"53", false, 53},
                       Cas{"x", true, 3}, Cas{"0", true, 0}}) {
    Integer v = -1;
    EXPECT_EQ(LireCycleT1(c.Texte, 3, v), c.Accepte) << c.Texte;
    EXPECT_EQ(v, c.Valeur) << c.Texte;
  }
}

TEST(StatutsEnseignants, DurationsAndWeeklyContribution) {
  EXPECT_TRUE(DureeSaisieAcceptable(99999));
  EXPECT_FALSE(DureeSaisieAcceptable(100000));
  EXPECT_FALSE(DureeSaisieAcceptable(2147483647));
  EXPECT_FALSE(DureeSaisieAcceptable(-1));
  // 41 weeks of 35 hours, contribution 1435 hours, no flat-rate T2: black;
  // another weekly contribution: red.
  EXPECT_FALSE(ApportHebdomadaireIncoherent(D::Intervalle(1, 41), 3500, 0, 143500));
  EXPECT_TRUE(ApportHebdomadaireIncoherent(D::Intervalle(1, 41), 3600, 0, 143500));
  EXPECT_FALSE(ApportHebdomadaireIncoherent(D::Intervalle(1, 40), 3500, 3500, 143500));
}

// The management box needs the settings alone and shows what is stored;
// every value needs the statuses to be modifiable.
TEST(StatutsEnseignants, WhatThePageLetsChange) {
  const TDonneesStatutsEnseignants cas[] = {
      {.Reglable = true, .CFA = true, .Modifiable = true},
      {.Reglable = true, .CFA = false, .Modifiable = false},
      {.Reglable = false, .CFA = true, .Modifiable = false},
      {.Reglable = false, .CFA = false, .Modifiable = false},
  };
  for (const TDonneesStatutsEnseignants& d : cas) {
    SCOPED_TRACE(testing::Message() << d.Reglable << d.CFA << d.Modifiable);
    TVueStatutsEnseignants v;
    ReglerVueStatutsEnseignants(d, v);
    EXPECT_EQ(v.checkBoxActiverCFA.Coche, d.CFA);
    EXPECT_EQ(v.checkBoxActiverCFA.Actif, d.Reglable);
    for (const TEtatControle* e : {&v.PanelSaisieCycleT1CFA, &v.PanelSaisieHeuresSup0, &v.PanelSaisieHeuresSup4,
                                   &v.DomaineApplication, &v.QSbsSkinComboBoxSatutParDefaut, &v.BtnAideKMWAStatut,
                                   &v.BtnAideKMWAHeuresSup})
      EXPECT_EQ(e->Actif, d.Modifiable);
  }
}

}  // namespace statutsenseignantstest
