// The blocks of an index's entries against a flat vector: insertions and
// removals at every rank, walks, searches and codes answer as the vector
// does, and the blocks stay within their bounds, for blocks of a few
// entries to blocks of many.
#include "database/RecordStoreIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "tests/database/BlocsIndexEssai.h"

namespace {

CleCodeeXi CodeDe(Cardinal numero) { return CleCodeeXi{numero * 3u, ~std::uint64_t{numero}}; }

void Comparer(const xi::TEntreesIndexXi& entrees, const std::vector<Cardinal>& attendu, bool codes) {
  ASSERT_EQ(entrees.Verifier(), "");
  ASSERT_EQ(entrees.Taille(), attendu.size());
  ASSERT_EQ(entrees.Numeros(), attendu);
  ASSERT_EQ(entrees.AvecCodes(), codes);
  // Forward, backward and at random: the kept block does not mislead.
  for (std::size_t k = 0; k < attendu.size(); ++k) {
    ASSERT_EQ(entrees.Numero(k), attendu[k]) << k;
    if (codes) {
      ASSERT_EQ(entrees.Code(k), CodeDe(attendu[k])) << k;
    }
  }
  for (std::size_t k = attendu.size(); k > 0; --k) ASSERT_EQ(entrees.Numero(k - 1), attendu[k - 1]) << k - 1;
  for (std::size_t k = 0; k < attendu.size(); k += 7) {
    const std::size_t rang = (k * 13) % attendu.size();
    ASSERT_EQ(entrees.Numero(rang), attendu[rang]) << rang;
  }
  if (!attendu.empty()) {
    ASSERT_EQ(entrees.Dernier(), attendu.back());
  }
}

TEST(RecordStoreIndexEntries, InsertionsAndRemovalsAtEveryRankAnswerAsAFlatVector) {
  for (std::size_t capacite : {4u, 5u, 8u, 64u, 512u}) {
    SCOPED_TRACE(capacite);
    TBlocsIndexDe blocs(capacite);
    std::mt19937 alea{unsigned(capacite)};
    xi::TEntreesIndexXi entrees;
    std::vector<Cardinal> modele;
    bool codes = false;
    Cardinal suivant = 1;
    for (int pas = 0; pas < 6000; ++pas) {
      // Grow, shrink to nothing now and then, and churn.
      const int phase = (pas / 700) % 3;
      const unsigned choix = alea() % 100;
      const unsigned seuil = phase == 0 ? 75 : (phase == 1 ? 20 : 50);
      if (choix < seuil || modele.empty()) {
        // At the end (the common case of records added in key order), at
        // the start or anywhere.
        const unsigned ou = alea() % 4;
        const std::size_t rang = ou == 0 ? modele.size() : ou == 1 ? 0 : alea() % (modele.size() + 1);
        const Cardinal n = suivant++;
        entrees.Inserer(rang, n, CodeDe(n));
        modele.insert(modele.begin() + std::ptrdiff_t(rang), n);
      } else if (choix < 95) {
        const std::size_t rang = alea() % 3 == 0 ? modele.size() - 1 : alea() % modele.size();
        entrees.Supprimer(rang);
        modele.erase(modele.begin() + std::ptrdiff_t(rang));
      } else if (choix < 97) {
        if (codes) {
          entrees.OterCodes();
          codes = false;
        } else {
          entrees.FaireCodes(CodeDe);
          codes = true;
        }
      } else if (choix < 98) {
        const std::size_t n = alea() % (modele.size() + 1);
        const std::vector<Cardinal> fin = entrees.RetirerALaFin(n);
        ASSERT_EQ(fin, std::vector<Cardinal>(modele.end() - std::ptrdiff_t(n), modele.end()));
        modele.resize(modele.size() - n);
        // Back one by one or all at once (a batch's numbers).
        if (alea() % 2)
          entrees.AjouterALaFin(fin.data(), fin.size());
        else
          for (Cardinal x : fin) entrees.AjouterALaFin(x);
        modele.insert(modele.end(), fin.begin(), fin.end());
        if (!fin.empty()) codes = false;
      } else if (choix < 99) {
        std::shuffle(modele.begin(), modele.end(), alea);
        entrees.Remplacer(modele);
        codes = false;
      } else {
        Comparer(entrees, modele, codes);
      }
      if (pas % 97 == 0) Comparer(entrees, modele, codes);
      if (::testing::Test::HasFatalFailure()) return;
    }
    Comparer(entrees, modele, codes);
    entrees.Vider();
    Comparer(entrees, {}, codes);
  }
}

// The search answers the first rank not placed before the value looked for,
// with the codes or without, over blocks of every fill.
TEST(RecordStoreIndexEntries, TheSearchAnswersTheLowerBound) {
  for (std::size_t capacite : {4u, 9u, 512u}) {
    SCOPED_TRACE(capacite);
    TBlocsIndexDe blocs(capacite);
    xi::TEntreesIndexXi entrees;
    std::vector<Cardinal> modele;
    std::mt19937 alea(7);
    // Even numbers in order, inserted in a random order.
    for (Cardinal k = 1; k <= 700; ++k) {
      const Cardinal n = 2 * Cardinal(alea() % 400);
      const auto place = std::lower_bound(modele.begin(), modele.end(), n);
      entrees.Inserer(std::size_t(place - modele.begin()), n, CodeDe(n));
      modele.insert(place, n);
      if (k % 50 == 0 || k < 12) {
        for (bool codes : {false, true}) {
          if (codes)
            entrees.FaireCodes(CodeDe);
          else
            entrees.OterCodes();
          for (Cardinal cherche = 0; cherche <= 802; ++cherche) {
            std::size_t appels = 0;
            const std::size_t rang = entrees.PremierNonAvant([&](Cardinal m, const CleCodeeXi* code) {
              ++appels;
              EXPECT_EQ(code != nullptr, codes);
              if (code) {
                EXPECT_EQ(*code, CodeDe(m));
              }
              return m < cherche;
            });
            ASSERT_EQ(rang, std::size_t(std::lower_bound(modele.begin(), modele.end(), cherche) - modele.begin()))
                << cherche;
            ASSERT_LE(appels, std::size_t(std::bit_width(modele.size())) + 4);
          }
        }
      }
    }
    ASSERT_EQ(entrees.Verifier(), "");
  }
}

}  // namespace
