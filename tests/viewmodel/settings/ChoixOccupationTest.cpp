// The occupation's counting pages: the choices ticked as the options say,
// the rooms' default capacity refused in consultation mode, the rates'
// denominator locked while the places occupied are shown.
#include "viewmodel/settings/ChoixOccupation.h"

#include <gtest/gtest.h>

namespace choixoccupationtest {

TEST(ChoixOccupation, TheRoomsListPageShowsTheOptions) {
  struct {
    TOptionsOccupation o;
    bool modifiable;
  } const cas[] = {
      {{.JoursFeries = false, .CoursNonPlaces = true, .Totale = true}, true},
      {{.JoursFeries = true, .CoursNonPlaces = false, .Totale = false}, true},
      {{.JoursFeries = true, .CoursNonPlaces = true, .Totale = false}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.o.JoursFeries << c.o.CoursNonPlaces << c.o.Totale << c.modifiable);
    TVueParametresListeSalles v;
    ReglerVueParametresListeSalles(c.o, c.modifiable, v);
    EXPECT_EQ(v.RadioBtnOccupationTotale.Coche, c.o.Totale);
    EXPECT_EQ(v.RadioBtnOccupationPartielle.Coche, !c.o.Totale);
    EXPECT_EQ(v.CheckBoxOccupationJoursFeries.Coche, c.o.JoursFeries);
    EXPECT_EQ(v.CheckBoxOccupationCoursNonPlaces.Coche, c.o.CoursNonPlaces);
    EXPECT_EQ(v.LabelCapaciteSalle.Actif, c.modifiable);
    EXPECT_EQ(v.PanelSaisieEffectifSalle.Actif, c.modifiable);
    // The choices stay the user's own in consultation mode.
    EXPECT_TRUE(v.RadioBtnOccupationTotale.Actif);
  }
}

// Every tick is written each time, so that applying the view after a click
// never leaves a box as a default: one display button ticked, each box as
// stored.
TEST(ChoixOccupation, TheRatesDialogShowsTheOptionsAndLocksTheDenominator) {
  struct {
    TOptionsOccupation o;
    bool volume;
  } const cas[] = {
      {{.CoursExtraits = false, .JoursFeries = false, .CoursNonPlaces = true, .Totale = true}, true},
      {{.CoursExtraits = true, .JoursFeries = true, .CoursNonPlaces = false, .Totale = false, .DureeBrute = true},
       false},
      {{.CoursExtraits = true, .Totale = true, .Taux = true}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.o.DureeBrute << c.o.Taux);
    TVueTauxOccupation v;
    ReglerVueTauxOccupation(c.o, v);
    EXPECT_EQ(v.CheckBoxOccupationCoursExtrait.Coche, c.o.CoursExtraits);
    EXPECT_EQ(v.CheckBoxOccupationJoursFeries.Coche, c.o.JoursFeries);
    EXPECT_EQ(v.CheckBoxOccupationCoursNonPlaces.Coche, c.o.CoursNonPlaces);
    EXPECT_EQ(v.RadioBtnVolHoraire.Coche, c.volume);
    EXPECT_EQ(v.RadioBtnOccupationDureeBrute.Coche, c.o.DureeBrute);
    EXPECT_EQ(v.RadioBtnTauxOccup.Coche, c.o.Taux);
    EXPECT_EQ(v.RadioBtnOccupationTotale.Coche, c.o.Totale);
    EXPECT_EQ(v.RadioBtnOccupationPartielle.Coche, !c.o.Totale);
    for (const TEtatControle* e : {&v.GBPrefAffichage, &v.RadioBtnOccupationTotale, &v.RadioBtnOccupationPartielle})
      EXPECT_EQ(e->Actif, !c.o.DureeBrute);
    for (const TEtatControle* e : {&v.CheckBoxOccupationCoursExtrait, &v.CheckBoxOccupationJoursFeries,
                                   &v.CheckBoxOccupationCoursNonPlaces, &v.RadioBtnVolHoraire})
      EXPECT_TRUE(e->Ecrit());
  }
}

}  // namespace choixoccupationtest
