// The course states as the lists show them, and the tick list of states:
// an empty set opening on "placed", the last tick kept, the validation
// writing only the changed rows, the rank order.
#include "viewmodel/lists/EtatsCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace etats_cours_test {

TEST(EtatsCours, PicturesTextsAndRanks) {
  EXPECT_STREQ(ImageEtatCours(0), "EtatEnEchec");
  EXPECT_STREQ(ImageEtatCours(5), "VerrouVert");
  EXPECT_STREQ(ImageEtatCoursPetite(1), "VerrouRougePetit");
  EXPECT_EQ(ImageEtatCours(6), nullptr);
  EXPECT_EQ(ImageEtatCours(255), nullptr);
  EXPECT_EQ(TexteEtatCours(7), "");
  EXPECT_STREQ(CleEtatCours(2), "SupAffSelectionEtatsCoursPlace");
  for (Byte e = 0; e < NombreEtatsCours; ++e) EXPECT_EQ(EtatCoursDeRang(RangEtatCours(e)), e);
  EXPECT_EQ(EtatCoursDeRang(7), 6);
}

TEST(EtatsCours, StatesListedInRankOrder) {
  const std::vector<TLigneSelectionAvecCoche> l = RemplirEtatsCours(0);
  std::vector<Integer> etats;
  for (const auto* r : LignesAffichees(l, false)) etats.push_back(r->Element);
  // placed, not placed, failed, not placeable, locked at the same place, always placed
  EXPECT_EQ(etats, (std::vector<Integer>{2, 3, 0, 4, 1, 5}));
}

TEST(EtatsCours, EmptySetOpensOnPlacedAndTheLastTickStays) {
  std::vector<TLigneSelectionAvecCoche> l = RemplirEtatsCours(0);
  for (const auto& r : l) EXPECT_EQ(r.Coche, r.Element == 2) << r.Element;
  // Unticking the only ticked state leaves it ticked; validating gives it alone.
  BasculerEtatCours(l[0], l);
  EXPECT_TRUE(l[0].Coche);
  EXPECT_FALSE(l[0].Change);
  Byte ensemble = 0;
  ASSERT_TRUE(ValiderEtatsCours(l, ensemble));
  EXPECT_EQ(EnsembleInitialEtatsCours(ensemble), 4);
  // Failed ticked, then placed unticked: the set holds failed only.
  BasculerEtatCours(l[2], l);
  BasculerEtatCours(l[0], l);
  ensemble = 4;
  ASSERT_TRUE(ValiderEtatsCours(l, ensemble));
  EXPECT_EQ(ensemble, 1);
  // Rows left alone keep their bits.
  std::vector<TLigneSelectionAvecCoche> m = RemplirEtatsCours(0x24);
  Byte autre = 0x24;
  BasculerEtatCours(m[1], m);  // not placed ticked
  ASSERT_TRUE(ValiderEtatsCours(m, autre));
  EXPECT_EQ(autre, 0x2C);
}

}  // namespace etats_cours_test
