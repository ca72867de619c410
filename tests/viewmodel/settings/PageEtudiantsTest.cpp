// The students and curricula page: its ticks from the settings, what the
// administrator may change and when the headcount's choice is open.
#include "viewmodel/settings/PageEtudiants.h"

#include <gtest/gtest.h>

namespace pageetudiantstest {

TEST(PageEtudiants, TheSettingsTickAndTheRightsEnable) {
  struct {
    TDonneesEtudiants d;
    bool choixOuvert;
  } const cas[] = {
      {{.Modifiable = true, .GestionParEleves = true, .GestionEffectif = true, .ModulesEtCursus = true}, true},
      {{.Modifiable = true, .GestionParEleves = false, .GestionEffectif = false}, false},
      {{.Modifiable = false, .GestionParEleves = true, .GestionEffectif = false, .ModulesEtCursus = true}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Modifiable << c.d.GestionParEleves << c.d.GestionEffectif);
    TVueEtudiants v;
    EtatEtudiants(c.d, v);
    EXPECT_EQ(v.CheckBoxGererEleve.Coche, c.d.GestionParEleves);
    EXPECT_EQ(v.CheckBoxGererEleve.Actif, c.d.Modifiable);
    EXPECT_EQ(v.CheckBoxGererCursus.Coche, c.d.ModulesEtCursus);
    EXPECT_EQ(v.CheckBoxGererCursus.Actif, c.d.Modifiable);
    // One of the two choices ticked, whether open or not.
    EXPECT_EQ(v.RBGestionEffectifEleve1.Coche, c.d.GestionEffectif);
    EXPECT_EQ(v.RBGestionEffectifEleve2.Coche, !c.d.GestionEffectif);
    for (const TEtatControle* e : {&v.LabelGestionEleve, &v.RBGestionEffectifEleve1, &v.RBGestionEffectifEleve2})
      EXPECT_EQ(e->Actif, c.choixOuvert);
  }
}

}  // namespace pageetudiantstest
