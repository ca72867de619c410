// The options dialog of a resource's course list: what each kind of list
// shows and what the preferences tick and enable.
#include "viewmodel/settings/OptionsCoursDeRessource.h"

#include <gtest/gtest.h>

#include "data/resources/PreferencesUtilisateur.h"

namespace optionscoursderessourcetest {

TEST(OptionsCoursDeRessource, TheKindOfListShowsItsBoxes) {
  struct {
    const char* quoi;
    TGenreOptionsCoursDeRessource g;
    bool ponderationEtTotal, cursus, parties;
  } const cas[] = {
      {"teachers", {.Enseignants = true}, true, true, true},
      {"classes", {.Classes = true}, false, true, false},
      {"students or another", {}, false, false, false},
  };
  TValeursParametresUtilisateur p;
  p.RattacherPartiesAClasse = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    TVueOptionsCoursDeRessource v;
    EtatOptionsCoursDeRessource(c.g, p, v);
    EXPECT_TRUE(v.CheckBoxColSalle.Visible);
    EXPECT_EQ(v.CheckBoxColPonderation.Visible, c.ponderationEtTotal);
    EXPECT_EQ(v.CheckBoxTotal.Visible, c.ponderationEtTotal);
    EXPECT_EQ(v.CheckBoxCursus.Visible, c.cursus);
    EXPECT_EQ(v.CheckBoxRattacherTdOptions.Visible, c.parties);
    // The parts' preference ticks the teachers' box only.
    EXPECT_EQ(v.CheckBoxRattacherTdOptions.Coche, c.parties);
  }
}

// The order, the level (both pairs alike), the columns and the counting
// options as stored; the classes' curriculum box only with sums by typology.
TEST(OptionsCoursDeRessource, ThePreferencesTickAndEnable) {
  struct {
    Byte type, niveau, colonnes;
    bool classes, chrono, typologie, cursusActif;
  } const cas[] = {
      {1, 0, 15, true, false, true, true},   // sums by typology
      {1, 1, 15, true, false, false, false},  // sums by family
      {0, 0, 15, true, true, true, false},   // chronological order
      {0, 1, 15, false, true, false, true},  // another list: always enabled
      {1, 0, 5, false, false, true, true},   // room and total only
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.type) << " " << int(c.niveau) << " " << int(c.colonnes));
    TValeursParametresUtilisateur p;
    p.TypeAffichageCoursDeRessource = c.type;
    p.NiveauCoursDeRessource = c.niveau;
    p.ColonnesCoursDeRessource = c.colonnes;
    p.CompterJoursFeries = true;
    p.CompterCoursNonPlaces = false;
    p.CompterCoursExtraitsSeulement = true;
    TVueOptionsCoursDeRessource v;
    EtatOptionsCoursDeRessource({.Enseignants = !c.classes, .Classes = c.classes}, p, v);
    EXPECT_EQ(v.RBOrdreChrono.Coche, c.chrono);
    EXPECT_EQ(v.RBParCumul.Coche, !c.chrono);
    for (const TEtatControle* r : {&v.RBTypologie1, &v.RBTypologie2}) EXPECT_EQ(r->Coche, c.typologie);
    for (const TEtatControle* r : {&v.RBFamille1, &v.RBFamille2}) EXPECT_EQ(r->Coche, !c.typologie);
    EXPECT_EQ(v.CheckBoxCursus.Actif, c.cursusActif);
    EXPECT_EQ(v.CheckBoxColSalle.Coche, (c.colonnes & 1) != 0);
    EXPECT_EQ(v.CheckBoxColPonderation.Coche, (c.colonnes & 2) != 0);
    EXPECT_EQ(v.CheckBoxTotal.Coche, (c.colonnes & 4) != 0);
    EXPECT_EQ(v.CheckBoxCursus.Coche, (c.colonnes & 8) != 0);
    EXPECT_TRUE(v.CheckBoxComptabiliserJoursFeries.Coche);
    EXPECT_FALSE(v.CheckBoxComptabiliserCoursNonPlaces.Coche);
    EXPECT_TRUE(v.CheckBoxComptabiliserCoursExtrait.Coche);
  }
}

}  // namespace optionscoursderessourcetest
