// The room group display: its panels by the selection, its buttons by the
// run and the selected rooms.
#include "viewmodel/settings/GenerationGroupe.h"

#include <gtest/gtest.h>

namespace generationgroupetest {

// Runs the two functions that fill a TVueGeneration, each on a fresh view, and reads the control
// states back. ReglerSelectionGeneration sets the panels, the message and the protection image
// from the selection, while ReglerBoutonsGeneration sets the four buttons from the run. Both write
// to the same view but not to the same controls: each test also checks through Ecrit that a
// control belonging to the other function stays unwritten.
TEST(GenerationGroupe, TheSelectionShowsTheGroupOrTheMessage) {
  struct {
    TSelectionGeneration s;
    bool groupe, protection;
  } const cas[] = {
      {{.Groupe = false}, false, false},
      {{.Groupe = false, .Inaccessible = true}, false, false},
      {{.Groupe = true}, true, false},
      {{.Groupe = true, .Inaccessible = true}, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.s.Groupe << c.s.Inaccessible);
    TVueGeneration v;
    ReglerSelectionGeneration(c.s, v);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !c.groupe);
    EXPECT_EQ(v.PanelGenererSalle.Visible, c.groupe);
    EXPECT_EQ(v.PanelNomGroupe.Visible, c.groupe);
    // The image needs both flags: Inaccessible without Groupe, the second row, still shows no
    // image.
    EXPECT_EQ(v.ImageProtection.Visible, c.protection);
    // The buttons keep what the run last gave them.
    EXPECT_FALSE(v.BtnGenerer.Ecrit());
  }
}

// Each button follows its own condition, and none while the run is closed.
TEST(GenerationGroupe, EachButtonNeedsTheRunAndItsCondition) {
  // All four conditions hold and Ouvert keeps its default, so a disabled button below can only
  // come from the closed run.
  const TBoutonsGeneration tout{.RepartitionPermise = true,
                                .RetraitPossible = true,
                                .AjoutTotalPossible = true,
                                .AjoutPartielPossible = true};
  TVueGeneration ferme;
  ReglerBoutonsGeneration(tout, ferme);
  for (const TEtatControle* e : {&ferme.BtnGenerer, &ferme.BtnSupprimerSalleTotale, &ferme.BtnAjouterSalleTotale,
                                 &ferme.BtnAjouterSallePartielle})
    EXPECT_FALSE(e->Actif);
  EXPECT_FALSE(ferme.PanelGenererSalle.Ecrit());

  // The first row shows that opening the run enables nothing by itself. Each later row adds one
  // condition and expects one button, so a button tied to a neighbour's condition fails.
  struct {
    TBoutonsGeneration b;
    bool generer, retirer, total, partiel;
  } const cas[] = {
      {{.Ouvert = true}, false, false, false, false},
      {{.Ouvert = true, .RepartitionPermise = true}, true, false, false, false},
      {{.Ouvert = true, .RetraitPossible = true}, false, true, false, false},
      {{.Ouvert = true, .AjoutTotalPossible = true}, false, false, true, false},
      {{.Ouvert = true, .AjoutPartielPossible = true}, false, false, false, true},
  };
  for (const auto& c : cas) {
    TVueGeneration v;
    ReglerBoutonsGeneration(c.b, v);
    EXPECT_EQ(v.BtnGenerer.Actif, c.generer);
    EXPECT_EQ(v.BtnSupprimerSalleTotale.Actif, c.retirer);
    EXPECT_EQ(v.BtnAjouterSalleTotale.Actif, c.total);
    EXPECT_EQ(v.BtnAjouterSallePartielle.Actif, c.partiel);
  }
}

}  // namespace generationgroupetest
