// The day planning's options: their stored keys, the general planning's
// three course renderings, and when the days are chained.
#include "print/modele/OptionsPlanning.h"

#include <gtest/gtest.h>

#include "ArbreTLV.h"

namespace options_planning_test {

// The kind given to the constructor decides which renderings exist. RenduCoursDeGenre returns a
// null pointer for an index the planning does not keep, so a caller has to test the result before
// using it.
TEST(OptionsPlanning, DefaultsAndRenderingsByKind) {
  TOptionsImprimablePlanning o(PlanningClasses);
  EXPECT_EQ(o.GrilleAImprimer, PlanningJoursMemePage);
  // The set holds one bit per day, numbered from 1 for Monday: 1 << 1 = 2.
  EXPECT_EQ(o.JoursPlanning, 2);  // Monday
  EXPECT_EQ(o.ContenuTitre, TitrePlanningDates);
  EXPECT_EQ(o.RessourceTitreDeGenre(2), IdentNom);
  EXPECT_FALSE(o.SansEnchainementDesJours);
  // A classes' planning keeps its own rendering at index 1, nothing else.
  EXPECT_EQ(o.RenduCoursDeGenre(1), &o.RenduCoursZV());
  EXPECT_EQ(o.RenduCoursDeGenre(0), nullptr);
  EXPECT_EQ(o.RenduCoursDeGenre(2), nullptr);
  EXPECT_EQ(o.RenduCoursDeGenre(3), nullptr);
  // The general planning keeps three, its own for the teachers.
  TOptionsImprimablePlanning g(PlanningGeneral);
  EXPECT_EQ(g.RenduCoursDeGenre(0), &g.RenduCoursZV());
  ASSERT_NE(g.RenduCoursDeGenre(1), nullptr);
  ASSERT_NE(g.RenduCoursDeGenre(2), nullptr);
  // The two extra renderings must be separate objects. Otherwise the write at index 2 below would
  // also change index 1, which has to stay at 2.
  EXPECT_NE(g.RenduCoursDeGenre(1), g.RenduCoursDeGenre(2));
  TRenduCoursZV r;
  r.RenduSalle = 5;
  g.DefinirRenduCoursDeGenre(2, r);
  EXPECT_EQ(g.RenduCoursDeGenre(2)->RenduSalle, 5);
  EXPECT_EQ(g.RenduCoursDeGenre(1)->RenduSalle, 2);
  o.DefinirRenduCoursDeGenre(2, r);  // not kept: nothing changes
  EXPECT_EQ(o.RenduCoursZV().RenduSalle, 2);
  // An index beyond the three title resources is ignored when written and reads as 0, with no
  // access outside the array.
  o.DefinirRessourceTitreDeGenre(7, 31);
  EXPECT_EQ(o.RessourceTitreDeGenre(7), 0);
}

// Of the grid and flag pairs tried, only grid 0 with the flag off chains the days. Grids 1 and 2
// do not chain them even when the flag would allow it.
TEST(OptionsPlanning, DaysChainedOnlyOnOnePageWithoutOneGridPerDay) {
  struct Cas {
    Byte grille;
    bool sansEnchainement, enchaines;
  } const cas[] = {{0, false, true}, {0, true, false}, {1, false, false}, {1, true, false}, {2, false, false}};
  for (const Cas& c : cas) {
    TOptionsImprimablePlanning o(PlanningEnseignants);
    o.GrilleAImprimer = c.grille;
    o.SansEnchainementDesJours = c.sansEnchainement;
    EXPECT_EQ(o.EstUneLigneParSemaine(), c.enchaines) << int(c.grille) << c.sansEnchainement;
  }
  // 0x2A is 0010 1010 in binary, so bits 1, 3 and 5 are set and three days are counted.
  EXPECT_EQ(NombreJoursPlanning(0x2A), 3);  // Monday, Wednesday, Friday
  EXPECT_TRUE(JourDansPlanning(0x2A, 3));
  EXPECT_FALSE(JourDansPlanning(0x2A, 2));
  // With all eight bits set, only a range check can refuse a day: 0 and 8 lie outside 1 to 7.
  EXPECT_FALSE(JourDansPlanning(0xFF, 0));
  EXPECT_FALSE(JourDansPlanning(0xFF, 8));
}

TEST(OptionsPlanning, GeneralPlanningStoresItsTwoExtraRenderings) {
  TOptionsImprimablePlanning o(PlanningGeneral);
  o.GrilleAImprimer = 1;
  // 0x0A sets bits 1 and 3, Monday and Wednesday, and the dump shows the same byte as 0A.
  o.JoursPlanning = 0x0A;
  o.ContenuTitre = TitrePlanningDates | TitrePlanningSemaines;
  // The order is teachers, diplomas, rooms, which the dump lists under three separate keys as 1A,
  // 01 and 04.
  o.RessourceTitre = {IdentNom | IdentPrenom | IdentCivilite, IdentCode, IdentLibelleLong};
  o.SansEnchainementDesJours = true;
  o.RenduCoursDeGenre(0)->Salle.Actif = false;
  o.RenduCoursDeGenre(1)->Diplome.Actif = false;
  o.RenduCoursDeGenre(1)->RenduTD = 3;
  o.RenduCoursDeGenre(2)->Memo.Actif = true;
  // The reversed order differs from the one at index 1, so a read that mixed up the two subtrees
  // would be caught by the last comparison of r.
  o.RenduCoursDeGenre(2)->OrdreContenu = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  TProprietes p;
  o.EcrireProprietes(p);
  if (arbre_tlv::PythonPresent()) {
    const std::string dump = arbre_tlv::Dump(p);
    for (const char* ligne : {"GrilleAImprimer\tInteger\t1\n", "JoursPlanning\tSet\t0A", "ContenuTitre\tSet\t0C",
                              "RessourceTitre.Enseignants\tSet\t1A", "RessourceTitre.Diplomes\tSet\t01",
                              "RessourceTitre.Salles\tSet\t04", "SansEnchainementDesJours\tBoolean\tTrue\n",
                              "RenduCoursPlanning.Diplome.Diplome.Actif\tBoolean\tFalse\n",
                              "RenduCoursPlanning.Salle.Memo\tBoolean\tTrue\n"})
      EXPECT_NE(dump.find(ligne), std::string::npos) << ligne << "\n" << dump;
  }
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  // Built with the same kind as the writer, because the kind decides whether the two extra
  // renderings exist to receive their subtrees.
  TOptionsImprimablePlanning r(PlanningGeneral);
  r.LireProprietes(lu);
  EXPECT_EQ(r.GrilleAImprimer, 1);
  EXPECT_EQ(r.JoursPlanning, 0x0A);
  EXPECT_EQ(r.ContenuTitre, TitrePlanningDates | TitrePlanningSemaines);
  EXPECT_EQ(r.RessourceTitre, o.RessourceTitre);
  EXPECT_TRUE(r.SansEnchainementDesJours);
  EXPECT_FALSE(r.RenduCoursDeGenre(0)->Salle.Actif);
  EXPECT_FALSE(r.RenduCoursDeGenre(1)->Diplome.Actif);
  EXPECT_TRUE(r.RenduCoursDeGenre(1)->Salle.Actif);
  EXPECT_EQ(r.RenduCoursDeGenre(1)->RenduTD, 3);
  EXPECT_TRUE(r.RenduCoursDeGenre(2)->Memo.Actif);
  EXPECT_EQ(r.RenduCoursDeGenre(2)->OrdreContenu, o.RenduCoursDeGenre(2)->OrdreContenu);
  EXPECT_NE(r.RenduCoursDeGenre(1)->OrdreContenu, o.RenduCoursDeGenre(2)->OrdreContenu);

  // A teachers' planning writes no rendering subtree and reads none; the
  // keys it does not find keep their values.
  TOptionsImprimablePlanning e(PlanningEnseignants);
  TProprietes q;
  e.EcrireProprietes(q);
  EXPECT_FALSE(q.Existe("RenduCoursPlanning"));
  EXPECT_TRUE(q.Existe("RessourceTitre.Salles"));
  TOptionsImprimablePlanning f(PlanningEnseignants);
  // 0x7E sets bits 1 to 6. It is neither the default 2 nor the stored 0x0A, so the result shows
  // whether the key was read.
  f.JoursPlanning = 0x7E;
  f.LireProprietes(lu);  // a general planning's tree: its own rendering is the root's
  EXPECT_FALSE(f.RenduCoursZV().Salle.Actif);
  EXPECT_EQ(f.JoursPlanning, 0x0A);
  TOptionsImprimablePlanning vide(PlanningSalles);
  // Here the tree has no such key, and 0x7E must survive: a planning keeps its present value when
  // a key is missing.
  vide.JoursPlanning = 0x7E;
  vide.LireProprietes(TProprietes());
  EXPECT_EQ(vide.JoursPlanning, 0x7E);
}

}  // namespace options_planning_test
