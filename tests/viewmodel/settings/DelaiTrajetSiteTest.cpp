// The travel-delay dialog: the unit's button ticked, its list alone open,
// Valider while the delay changes.
#include "viewmodel/settings/DelaiTrajetSite.h"

#include <gtest/gtest.h>

namespace delaitrajetsitetest {

TEST(DelaiTrajetSite, TheUnitTicksItsButtonAndOpensItsList) {
  struct {
    Integer unite;
    bool aucun, heure, jour, semaine;
  } const cas[] = {
      {UniteTrajetAucune, true, false, false, false},
      {UniteTrajetHeures, false, true, false, false},
      {UniteTrajetJours, false, false, true, false},
      {UniteTrajetSemaines, false, false, false, true},
      // A unit the analysis never gives is no delay.
      {7, true, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.unite);
    TVueDelaiTrajet v;
    ReglerVueDelaiTrajet({.Unite = c.unite}, v);
    EXPECT_EQ(v.RBAucun.Coche, c.aucun);
    EXPECT_EQ(v.RBHeure.Coche, c.heure);
    EXPECT_EQ(v.RBJour.Coche, c.jour);
    EXPECT_EQ(v.RBSemaine.Coche, c.semaine);
    EXPECT_EQ(v.ComboBoxHeure.Actif, c.heure);
    EXPECT_EQ(v.ComboBoxJour.Actif, c.jour);
    EXPECT_EQ(v.ComboBoxSemaine.Actif, c.semaine);
    // Every button written, so that applying the view unticks the others.
    for (const TEtatControle* e : {&v.RBAucun, &v.RBHeure, &v.RBJour, &v.RBSemaine})
      EXPECT_TRUE(e->Coche.Ecrit());
  }
}

TEST(DelaiTrajetSite, ValiderWhileTheDelayChanges) {
  for (const bool modifie : {false, true}) {
    TVueDelaiTrajet v;
    ReglerVueDelaiTrajet({.Unite = UniteTrajetJours, .Modifie = modifie}, v);
    EXPECT_EQ(v.BtnValider.Actif, modifie);
  }
}

}  // namespace delaitrajetsitetest
