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

// The radix sort of an index's entries answers std::sort's order on every
// shape of input: ties on one half of the code, numbers alone differing,
// numbers in and out of order (their passes are skipped when they ascend),
// sizes on both sides of the small-input sort and of each digit width.
TEST(RecordStoreIndexEntries, TheSortOfCodedEntriesAnswersTheLibrarySort) {
  using Entrees = std::vector<xi::EntreeCodeeXi>;
  std::mt19937_64 alea(11);
  auto hasard = [&](std::size_t n, std::uint64_t masqueHaut, std::uint64_t masqueBas, Cardinal masqueNumero) {
    Entrees v(n);
    for (std::size_t i = 0; i < n; ++i)
      v[i] = {{alea() & masqueHaut, alea() & masqueBas}, Cardinal(alea()) & masqueNumero};
    return v;
  };
  // Unique numbers 1..n in a random order.
  auto numerosMeles = [&](Entrees v) {
    std::vector<Cardinal> numeros(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) numeros[i] = Cardinal(i + 1);
    std::shuffle(numeros.begin(), numeros.end(), alea);
    for (std::size_t i = 0; i < v.size(); ++i) v[i].Numero = numeros[i];
    return v;
  };
  // Numbers 1..n ascending, as a batch read from a file holds them.
  auto numerosCroissants = [](Entrees v) {
    for (std::size_t i = 0; i < v.size(); ++i) v[i].Numero = Cardinal(i + 1);
    return v;
  };
  auto trie = [](Entrees v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  auto inverse = [&](Entrees v) {
    v = trie(v);
    std::reverse(v.begin(), v.end());
    return v;
  };
  const std::uint64_t tout = ~std::uint64_t(0);
  const Entrees memes(500, xi::EntreeCodeeXi{{0x1234, 0x5678}, 42});
  const struct {
    const char* nom;
    Entrees entrees;
  } cas[] = {
      {"vide", {}},
      {"une", hasard(1, tout, tout, ~0u)},
      {"deux inversées", {{{5, 0}, 1}, {{4, 9}, 2}}},
      {"petite", hasard(31, 0xFF, 0xF, 0xF)},
      {"au hasard", hasard(5000, tout, tout, ~0u)},
      {"au hasard, numéros croissants", numerosCroissants(hasard(5000, tout, tout, 0))},
      {"au hasard, numéros mêlés", numerosMeles(hasard(5000, 0xFF00, 0x3, 0))},
      {"toutes égales", memes},
      {"triées", trie(hasard(3000, 0xFFFF, tout, ~0u))},
      {"triées à l'envers", inverse(hasard(3000, 0xFFFF, tout, ~0u))},
      {"seul Bas diffère", hasard(4000, 0, tout, 0xFF)},
      {"seul Bas diffère, sur un octet", numerosMeles(hasard(4000, 0, 0xFF00000000ull, 0))},
      {"seul Numero diffère", numerosMeles(hasard(4000, 0, 0, 0))},
      {"seul Numero diffère, à l'envers", inverse(numerosMeles(hasard(4000, 0, 0, 0)))},
      {"Numero au hasard, doublons de codes", hasard(4000, 0x3, 0x1, ~0u)},
      {"nombreuses, bits épars", hasard(40000, 0x8000F00000000001ull, 0x00FF0000000000F0ull, 0x80000007)},
      {"nombreuses, numéros croissants", numerosCroissants(hasard(20000, 0xFFFFF, 0, 0))},
      {"octets hauts seuls", hasard(4000, 0xFF00000000000000ull, 0xFF00000000000000ull, 0x0F000000)},
  };
  std::vector<xi::EntreeCodeeXi> tampon;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Entrees v = c.entrees;
    xi::TrierEntreesCodees(v.data(), v.size(), tampon);
    const Entrees attendu = trie(c.entrees);
    ASSERT_EQ(v.size(), attendu.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      ASSERT_EQ(v[i].Code, attendu[i].Code) << i;
      ASSERT_EQ(v[i].Numero, attendu[i].Numero) << i;
    }
  }
}

}  // namespace
