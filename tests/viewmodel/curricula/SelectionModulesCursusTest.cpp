// The module selection's rules: which modules are offered, their order with
// equal labels, and the attempts and failures of relating them.
#include "viewmodel/curricula/SelectionModulesCursus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"

namespace selectionmodulescursus_test {

// One hidden contribution is enough to withhold a module, but only with the reduction on. The
// module's last two flags withhold it even with the reduction off.
TEST(SelectionModulesCursus, OfferRule) {
  const TApportCandidat visible{2, 1, 300, false};
  const TApportCandidat cache{3, 1, 150, true};
  struct Cas {
    const char* Nom;
    TModuleCandidat Module;
    bool Reduction;
    bool Offert;
  };
  const Cas cas[] = {
      {"plain", {1, "A", {visible}, false, false}, true, true},
      {"no contributions", {1, "A", {}, false, false}, true, true},
      {"hidden subject, reduction on", {1, "A", {visible, cache}, false, false}, true, false},
      {"hidden subject, reduction off", {1, "A", {visible, cache}, false, false}, false, true},
      {"related to every curriculum", {1, "A", {visible}, true, false}, false, false},
      {"repeats a common subject and type", {1, "A", {visible}, false, true}, false, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(ModuleOffert(c.Module, c.Reduction), c.Offert) << c.Nom;
}

// Modules sort by label, then by number: Atelier 3, 5, 9, then Projet 2, 7. Number 4 drops out
// because its flag says every curriculum has it. Indexing by label alone would lose the namesakes.
TEST(SelectionModulesCursus, EqualLabelsAreAllListedByModuleNumber) {
  const std::vector<TModuleCandidat> modules = {
      {7, "Projet", {}, false, false}, {3, "Atelier", {}, false, false}, {9, "Atelier", {}, false, false},
      {4, "Atelier", {}, true, false},  // already everywhere
      {2, "Projet", {}, false, false}, {5, "Atelier", {}, false, false},
  };
  EXPECT_EQ(ModulesOfferts(modules, false), (std::vector<Cardinal>{3, 5, 9, 2, 7}));
  EXPECT_TRUE(ModulesOfferts({}, true).empty());
}

TEST(SelectionModulesCursus, EveryPairIsOneAttemptAndRefusalsAreCounted) {
  struct Cas {
    std::vector<Cardinal> Cursus, Modules, Refuses;  // refused: the pairs c*100+m
    Integer Essais, Echecs;
  };
  // A refused pair is coded curriculum x 100 + module, so 311 is curriculum 3 with module 11.
  // Module numbers must stay below 100 for the codes to be unique. An empty list on either side
  // gives no attempt at all.
  const Cas cas[] = {
      {{1, 2, 3}, {10, 11}, {}, 6, 0},
      {{1, 2, 3}, {10, 11}, {110, 311}, 6, 2},
      {{1}, {10, 11, 12, 13}, {110, 111, 112, 113}, 4, 4},
      {{}, {10}, {}, 0, 0},
      {{1, 2}, {}, {}, 0, 0},
  };
  for (const Cas& c : cas) {
    std::vector<Cardinal> faits;
    // The callback stands in for creating the relation: it records each pair and returns false for
    // a refused one, which must count as a failure without ending the loops.
    const TBilanRelationsModules b = RelierModulesAuxCursus(c.Cursus, c.Modules, [&](Cardinal cu, Cardinal m) {
      faits.push_back(cu * 100 + m);
      return std::find(c.Refuses.begin(), c.Refuses.end(), cu * 100 + m) == c.Refuses.end();
    });
    EXPECT_EQ(b.Essais, c.Essais);
    EXPECT_EQ(b.Echecs, c.Echecs);
    EXPECT_EQ(Integer(faits.size()), c.Essais) << "a refusal stops no other pair";
  }
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the cases that need the curricula
// base have a suite name of their own.
class SelectionModulesCursusBase : public cursusessai::BaseCursus {};

// Three curricula, two ticked modules, validated twice: twelve attempts, the
// second round's six all refused as the relations are there.
TEST_F(SelectionModulesCursusBase, ThreeCurriculaTwoModulesTwiceGiveTwelveAttempts) {
  const Cardinal m3 = cursusessai::NouveauModuleEssai("Stage");
  // Same label as m3 but another code, so the two ticked modules are separate records that share a
  // name.
  const Cardinal m4 = cursusessai::NouveauModuleEssai("Stage", "S2");
  const std::vector<Cardinal> cursus = {base_.C1, base_.C2, base_.C3};
  TBilanRelationsModules total;
  for (Integer tour = 0; tour < 2; ++tour) {
    // Without a callback, the relations are really created in the base, which is why the second
    // round finds all six in place.
    const TBilanRelationsModules b = RelierModulesAuxCursus(cursus, {m3, m4});
    EXPECT_EQ(b.Essais, 6) << tour;
    EXPECT_EQ(b.Echecs, tour == 0 ? 0 : 6) << tour;
    total.Essais += b.Essais;
    total.Echecs += b.Echecs;
  }
  EXPECT_EQ(total.Essais, 12);
  EXPECT_EQ(total.Echecs, 6);
  // "Atelier" already follows C1 and C2: only C3 takes it.
  const TBilanRelationsModules atelier = RelierModulesAuxCursus(cursus, {base_.M1});
  EXPECT_EQ(atelier.Essais, 3);
  EXPECT_EQ(atelier.Echecs, 2);
}

}  // namespace selectionmodulescursus_test
