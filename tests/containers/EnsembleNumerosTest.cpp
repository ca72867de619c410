#include "containers/EnsembleNumeros.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The sanitizers' leak check is what tells that every block below is released.
namespace ensemble_numeros_test {

using Values = std::vector<Cardinal>;

TEST(EnsembleNumeros, ReleasesItsBlockOnEveryPathOut) {
  for (bool sortieAnticipee : {false, true}) {
    TEnsembleNumeros t;
    EXPECT_EQ(t.Elements, nullptr);
    for (Cardinal n : {9u, 3u, 7u}) TableIndInsererTrie(n, t);
    if (sortieAnticipee) continue;
    EXPECT_EQ(NumerosDe(t), (Values{3, 7, 9}));
    TableIndLiberer(t);  // freed early: the end of the scope frees nothing more
    EXPECT_EQ(t.Elements, nullptr);
  }
}

TEST(EnsembleNumeros, AMoveHandsTheBlockOverAndEmptiesTheSource) {
  TEnsembleNumeros source(Values{5, 1, 5});
  const Cardinal* bloc = source.Elements;
  TEnsembleNumeros cible(std::move(source));
  EXPECT_EQ(cible.Elements, bloc);
  EXPECT_EQ(NumerosDe(cible), (Values{5, 1, 5}));
  EXPECT_EQ(source.Elements, nullptr);  // NOLINT(bugprone-use-after-move): the moved-from state is the contract
  EXPECT_EQ(source.NombreElements, 0u);

  TEnsembleNumeros autre(Values{2});
  autre = std::move(cible);  // the target's own block is released first
  EXPECT_EQ(NumerosDe(autre), (Values{5, 1, 5}));
  EXPECT_TRUE(NumerosDe(cible).empty());  // NOLINT(bugprone-use-after-move)
}

TEST(EnsembleNumeros, NumerosDeAnEmptyRecordIsEmpty) {
  const TypeTableIndices vide{};
  EXPECT_TRUE(NumerosDe(vide).empty());
}

}  // namespace ensemble_numeros_test
