// The services list options: what the preferences tick, what the kind of
// services shows, and the heading box without sub-families.
#include "viewmodel/settings/ParametresServices.h"

#include <gtest/gtest.h>

#include "data/resources/PreferencesUtilisateur.h"

namespace parametresservicestest {

TEST(ParametresServices, ThePreferencesTickTheBoxes) {
  for (const bool b : {false, true}) {
    TValeursParametresUtilisateur p;
    p.CompterCoursNonPlaces = b;
    p.ServicesCoursExtraitsSeulement = !b;
    p.CompterJoursFeries = b;
    p.ServicesPasSansEntete = !b;
    p.ServicesAfficherColonneMatiere = b;
    TVueParamServices v;
    ReglerVueParamServices(p, {.Genre = 0, .AvecRubriques = true}, v);
    SCOPED_TRACE(b);
    EXPECT_EQ(v.CBCompterCoursnonPlaces.Coche, b);
    EXPECT_EQ(v.CheckBoxUniquementDesCoursExtraits.Coche, !b);
    EXPECT_EQ(v.CheckBoxComptabiliserJoursFeries.Coche, b);
    EXPECT_EQ(v.CheckBoxPasSansRubrique.Coche, !b);
    EXPECT_EQ(v.CheckBoxSansColonneMatiere.Coche, b);
    // Every box's tick written, so that applying the view sets it.
    for (const TEtatControle* e : {&v.CBCompterCoursnonPlaces, &v.CheckBoxUniquementDesCoursExtraits,
                                   &v.CheckBoxComptabiliserJoursFeries, &v.CheckBoxPasSansRubrique,
                                   &v.CheckBoxSansColonneMatiere})
      EXPECT_TRUE(e->Coche.Ecrit());
  }
}

// Rooms count no public holidays; only subjects show the subject column; a
// kind without sub-families has every row without heading, greyed and
// ticked whatever the preference.
TEST(ParametresServices, WhatTheKindShows) {
  struct {
    TDonneesParamServices d;
    bool feries, matiere, rubriqueActive, rubriqueCochee;
  } const cas[] = {
      {{.Genre = 0, .AvecRubriques = true}, true, true, true, false},
      {{.Genre = 1, .AvecRubriques = true}, true, false, true, false},
      {{.Genre = 2, .AvecRubriques = true}, true, false, true, false},
      {{.Genre = 3, .AvecRubriques = true}, false, false, true, false},
      {{.Genre = 1, .AvecRubriques = false}, true, false, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.d.Genre) << c.d.AvecRubriques);
    TValeursParametresUtilisateur p;
    p.ServicesPasSansEntete = false;
    TVueParamServices v;
    ReglerVueParamServices(p, c.d, v);
    EXPECT_EQ(v.CheckBoxComptabiliserJoursFeries.Visible, c.feries);
    EXPECT_EQ(v.CheckBoxSansColonneMatiere.Visible, c.matiere);
    EXPECT_EQ(v.CheckBoxPasSansRubrique.Actif, c.rubriqueActive);
    EXPECT_EQ(v.CheckBoxPasSansRubrique.Coche, c.rubriqueCochee);
  }
}

}  // namespace parametresservicestest
