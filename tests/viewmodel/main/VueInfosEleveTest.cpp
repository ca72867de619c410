// The student information frames: what a selected student shows and opens
// to changes.
#include "viewmodel/main/VueInfosEleve.h"

#include <gtest/gtest.h>

namespace vueinfoseleve_test {

TEST(VueInfosEleve, TheStudentShownAndTheRightToChange) {
  struct {
    TDonneesInfosEleve d;
    bool montre, modifiable, redoublant;
  } const cas[] = {
      {{}, false, false, false},
      // No student: nothing opens, whatever the right or a stale flag.
      {{.Eleve = 0, .Modifiable = true, .Redoublant = true}, false, false, false},
      {{.Eleve = 7}, true, false, false},
      {{.Eleve = 7, .Modifiable = true}, true, true, false},
      {{.Eleve = 7, .Modifiable = false, .Redoublant = true}, true, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Eleve << c.d.Modifiable << c.d.Redoublant);
    TVueInfosEleve v;
    ReglerVueInfosEleve(c.d, v);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !c.montre);
    for (const TEtatControle* e :
         {&v.OngletInfosEleve, &v.PanelTitreEleveIdent, &v.PanelInfosEleveIdent, &v.PanelInfosEleveScola})
      EXPECT_EQ(e->Visible, c.montre);
    EXPECT_EQ(v.PanelInfosEleveIdent.Actif, c.modifiable);
    EXPECT_EQ(v.PanelInfosEleveScola.Actif, c.modifiable);
    EXPECT_EQ(v.CBEleveRedoublant.Coche, c.redoublant);
    EXPECT_TRUE(v.CBEleveRedoublant.Coche.Ecrit());
    EXPECT_FALSE(v.OWKPanelClasse.Actif);
  }
}

}  // namespace vueinfoseleve_test
