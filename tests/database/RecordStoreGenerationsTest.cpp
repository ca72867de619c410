#include "database/RecordStoreGenerations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"

namespace record_store_generations_test {

// A record with a unique key, a watched field and a working field.
struct Fiche {
  Cardinal Code;
  Cardinal Place;
  Cardinal Travail;
};

class GenerationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XiCreer(t, 0, sizeof(Fiche), 1);
    ASSERT_NE(t, nullptr);
    XiDeclarerIndex(t, 1, 1, true);
    XiDeclarerCle(t, 1, 1, &t->Code, 4, ComparerCardinal);
  }
  void TearDown() override { XiLiberer(t); }
  Cardinal Ajouter(Cardinal code) {
    std::memset(t, 0, sizeof(Fiche));
    t->Code = code;
    EXPECT_TRUE(XiAjouter(t));
    return XiNumeroCourant(t);
  }
  struct Etat {
    std::uint64_t G, S;
    bool operator==(const Etat&) const = default;
  };
  Etat Lire() const { return {XiGeneration(t), XiGenerationSurveillee(t)}; }
  Fiche* t = nullptr;
};

TEST_F(GenerationsTest, EveryTableStateHasItsOwnNumberAndReadsKeepIt) {
  EXPECT_EQ(XiGeneration(nullptr), 0u);
  EXPECT_EQ(XiGenerationSurveillee(nullptr), 0u);
  XiSurveiller(nullptr, &t->Place, 4);  // harmless
  const Etat vide = Lire();
  EXPECT_NE(vide.G, 0u);
  Fiche* autre = nullptr;
  XiCreer(autre, 0, sizeof(Fiche), 0);
  EXPECT_NE(XiGeneration(autre), vide.G);
  XiLiberer(autre);

  Ajouter(1);
  Ajouter(2);
  const Etat deux = Lire();
  EXPECT_NE(deux.G, vide.G);
  // Reads, walks and refused writes change nothing.
  Fiche f;
  XiLire(t, 1);
  XiCopierFiche(t, 2, &f);
  XiPremier(t, 1);
  XiSuivant(t, 1);
  t->Code = 0;
  XiChercher(t, 1);
  XiPourChaqueMethode(t, 1, nullptr, [](void*) { return false; }, {}, nullptr, true);
  XiLire(t, 2);
  t->Code = 1;
  EXPECT_FALSE(XiModifier(t));  // duplicate code
  std::memset(t, 0, sizeof(Fiche));
  t->Code = 2;
  EXPECT_FALSE(XiAjouter(t));  // duplicate code
  XiLire(t, 9);
  EXPECT_FALSE(XiModifier(t));
  EXPECT_FALSE(XiSupprimer(t));
  EXPECT_EQ(Lire(), deux);
  // Each write a new number, never one seen before.
  XiLire(t, 1);
  t->Travail = 5;
  ASSERT_TRUE(XiModifier(t));
  const Etat modifie = Lire();
  EXPECT_GT(modifie.G, deux.G);
  EXPECT_GT(modifie.S, deux.S);  // nothing watched: every modify counts
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_GT(XiGeneration(t), modifie.G);
  EXPECT_EQ(XiGenerationSurveillee(t), XiGeneration(t));
}

TEST_F(GenerationsTest, TheWatchedGenerationMovesWithTheWatchedFieldsOnly) {
  const Cardinal n = Ajouter(1);
  const std::uint64_t avant = XiGenerationSurveillee(t);
  XiSurveiller(t, &t->Place, sizeof t->Place);
  const std::uint64_t surveille = XiGenerationSurveillee(t);
  EXPECT_GT(surveille, avant);
  XiSurveiller(t, &t->Place, sizeof t->Place);            // already watched
  XiSurveiller(t, &t->Travail, sizeof(Fiche));            // beyond the record
  XiSurveiller(t, reinterpret_cast<Byte*>(t) - 1, 1);     // before it
  EXPECT_EQ(XiGenerationSurveillee(t), surveille);

  struct Cas {
    const char* quoi;
    Cardinal place, travail;
    bool bouge;
  };
  const Cas cas[] = {
      {"a working field", 0, 7, false},
      {"the same bytes written again", 0, 7, false},
      {"the watched field", 3, 7, true},
      {"both", 4, 8, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::uint64_t g = XiGeneration(t), s = XiGenerationSurveillee(t);
    ASSERT_TRUE(XiLire(t, n));
    t->Place = c.place;
    t->Travail = c.travail;
    ASSERT_TRUE(XiModifier(t));
    EXPECT_GT(XiGeneration(t), g);
    EXPECT_EQ(XiGenerationSurveillee(t) != s, c.bouge);
  }
  // Adds and deletes always count.
  std::uint64_t s = XiGenerationSurveillee(t);
  Ajouter(2);
  EXPECT_GT(XiGenerationSurveillee(t), s);
  s = XiGenerationSurveillee(t);
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_GT(XiGenerationSurveillee(t), s);

  // A copy has numbers of its own and keeps the watched ranges.
  Fiche* copie = nullptr;
  XiDupliquer(t, copie);
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(XiGeneration(copie), XiGeneration(t));
  const std::uint64_t sc = XiGenerationSurveillee(copie);
  ASSERT_TRUE(XiLire(copie, n));
  copie->Travail = 99;
  ASSERT_TRUE(XiModifier(copie));
  EXPECT_EQ(XiGenerationSurveillee(copie), sc);
  copie->Place = 99;
  ASSERT_TRUE(XiModifier(copie));
  EXPECT_NE(XiGenerationSurveillee(copie), sc);
  XiLiberer(copie);
}

// Each watch channel has its ranges and its generation: a write of the
// fields of one leaves the other's as it was; adds and deletes move both.
TEST_F(GenerationsTest, EachWatchChannelMovesWithItsOwnFields) {
  const Cardinal n = Ajouter(1);
  XiSurveiller(t, &t->Place, sizeof t->Place);
  XiSurveiller(t, &t->Travail, sizeof t->Travail, 1);
  const std::uint64_t hors = XiGenerationSurveillee(t, XiCanauxSurveilles);
  XiSurveiller(t, &t->Code, sizeof t->Code, XiCanauxSurveilles);  // no such channel
  EXPECT_EQ(XiGenerationSurveillee(t, XiCanauxSurveilles), hors);
  EXPECT_EQ(hors, XiGeneration(t));
  struct Cas {
    const char* quoi;
    Cardinal place, travail;
    bool bouge0, bouge1;
  };
  const Cas cas[] = {
      {"the field of channel 1", 0, 7, false, true},
      {"the field of channel 0", 3, 7, true, false},
      {"the same bytes again", 3, 7, false, false},
      {"both", 4, 8, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::uint64_t s0 = XiGenerationSurveillee(t), s1 = XiGenerationSurveillee(t, 1);
    ASSERT_TRUE(XiLire(t, n));
    t->Place = c.place;
    t->Travail = c.travail;
    ASSERT_TRUE(XiModifier(t));
    EXPECT_EQ(XiGenerationSurveillee(t) != s0, c.bouge0);
    EXPECT_EQ(XiGenerationSurveillee(t, 1) != s1, c.bouge1);
    EXPECT_EQ(XiGenerationSurveillee(t, XiCanauxSurveilles), XiGeneration(t));
  }
  const std::uint64_t s0 = XiGenerationSurveillee(t), s1 = XiGenerationSurveillee(t, 1);
  Ajouter(2);
  EXPECT_GT(XiGenerationSurveillee(t), s0);
  EXPECT_GT(XiGenerationSurveillee(t, 1), s1);
  // A copy keeps each channel's ranges.
  Fiche* copie = nullptr;
  XiDupliquer(t, copie);
  ASSERT_NE(copie, nullptr);
  const std::uint64_t c0 = XiGenerationSurveillee(copie), c1 = XiGenerationSurveillee(copie, 1);
  ASSERT_TRUE(XiLire(copie, n));
  copie->Travail = 99;
  ASSERT_TRUE(XiModifier(copie));
  EXPECT_EQ(XiGenerationSurveillee(copie), c0);
  EXPECT_NE(XiGenerationSurveillee(copie, 1), c1);
  XiLiberer(copie);
}

TEST_F(GenerationsTest, TheChangesSinceAWatchedGenerationAreTheRecordsItsWritesMoved) {
  XiSurveiller(t, &t->Place, sizeof t->Place);
  const Cardinal a = Ajouter(1), b = Ajouter(2);
  std::vector<Cardinal> changes{77};
  const std::uint64_t depart = XiGenerationSurveillee(t);
  EXPECT_TRUE(XiChangementsDepuis(t, depart, changes));
  EXPECT_TRUE(changes.empty());
  ASSERT_TRUE(XiLire(t, b));
  t->Travail = 4;  // a working field: not a change
  ASSERT_TRUE(XiModifier(t));
  t->Place = 4;
  ASSERT_TRUE(XiModifier(t));
  const std::uint64_t milieu = XiGenerationSurveillee(t);
  ASSERT_TRUE(XiLire(t, a));
  t->Place = 5;
  ASSERT_TRUE(XiModifier(t));
  const Cardinal c = Ajouter(3);
  ASSERT_TRUE(XiLire(t, b));
  t->Place = 6;
  ASSERT_TRUE(XiModifier(t));
  ASSERT_TRUE(XiLire(t, c));
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_TRUE(XiChangementsDepuis(t, depart, changes));
  EXPECT_EQ(changes, (std::vector<Cardinal>{b, a, c, b, c}));
  EXPECT_TRUE(XiChangementsDepuis(t, milieu, changes));
  EXPECT_EQ(changes, (std::vector<Cardinal>{a, c, b, c}));

  // What it cannot tell: no table, a number it never had (another table's,
  // or a generation of a write that moved no watched field), one from
  // before a new watched range or before the writes it keeps.
  EXPECT_FALSE(XiChangementsDepuis(nullptr, depart, changes));
  Fiche* autre = nullptr;
  XiCreer(autre, 0, sizeof(Fiche), 0);
  EXPECT_FALSE(XiChangementsDepuis(t, XiGenerationSurveillee(autre), changes));
  EXPECT_TRUE(changes.empty());
  XiLiberer(autre);
  ASSERT_TRUE(XiLire(t, a));
  t->Travail = 9;
  ASSERT_TRUE(XiModifier(t));
  EXPECT_FALSE(XiChangementsDepuis(t, XiGeneration(t), changes));
  XiSurveiller(t, &t->Travail, sizeof t->Travail);
  EXPECT_FALSE(XiChangementsDepuis(t, milieu, changes));
  const std::uint64_t surveille = XiGenerationSurveillee(t);
  for (Cardinal i = 0; i < 5000; ++i) {
    ASSERT_TRUE(XiLire(t, a));
    t->Place = 100 + i;
    ASSERT_TRUE(XiModifier(t));
  }
  EXPECT_FALSE(XiChangementsDepuis(t, surveille, changes));
  ASSERT_TRUE(XiLire(t, b));
  const std::uint64_t recente = XiGenerationSurveillee(t);
  t->Place = 1;
  ASSERT_TRUE(XiModifier(t));
  EXPECT_TRUE(XiChangementsDepuis(t, recente, changes));
  EXPECT_EQ(changes, std::vector<Cardinal>{b});

  // A copy starts its own.
  Fiche* copie = nullptr;
  XiDupliquer(t, copie);
  ASSERT_NE(copie, nullptr);
  EXPECT_FALSE(XiChangementsDepuis(copie, recente, changes));
  const std::uint64_t sc = XiGenerationSurveillee(copie);
  ASSERT_TRUE(XiLire(copie, a));
  copie->Place = 2;
  ASSERT_TRUE(XiModifier(copie));
  EXPECT_TRUE(XiChangementsDepuis(copie, sc, changes));
  EXPECT_EQ(changes, std::vector<Cardinal>{a});
  XiLiberer(copie);
}

// The sorted answer is the journal's records in ascending order, each once,
// on the short path (a few writes) and on the bit set's (many writes over
// many records, with deleted numbers), call after call (the bit set is
// left clear), and cannot tell exactly when the journal cannot.
TEST_F(GenerationsTest, TheSortedChangesAreTheJournalsRecordsEachOnceInOrder) {
  XiSurveiller(t, &t->Place, sizeof t->Place);
  std::vector<Cardinal> numeros;
  for (Cardinal k = 1; k <= 300; ++k) numeros.push_back(Ajouter(k));
  auto attendu = [&](std::uint64_t depuis) {
    std::vector<Cardinal> v;
    EXPECT_TRUE(XiChangementsDepuis(t, depuis, v));
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  std::vector<Cardinal> changes{5};
  std::vector<std::uint64_t> reperes{XiGenerationSurveillee(t)};
  EXPECT_TRUE(XiFichesChangeesDepuis(t, reperes[0], changes));
  EXPECT_TRUE(changes.empty());
  std::uint32_t graine = 7;
  for (Cardinal k = 0; k < 2000; ++k) {
    graine = graine * 1103515245u + 12345u;
    const Cardinal numero = numeros[(graine >> 8) % numeros.size()];
    ASSERT_TRUE(XiLire(t, numero));
    if (k % 97 == 96 && numero != numeros.back()) {
      ASSERT_TRUE(XiSupprimer(t));
      std::erase(numeros, numero);
    } else {
      t->Place = k + 1;
      ASSERT_TRUE(XiModifier(t));
    }
    if (k % 250 == 0 || k >= 1990) reperes.push_back(XiGenerationSurveillee(t));
  }
  for (std::uint64_t depuis : reperes) {
    const std::vector<Cardinal> v = attendu(depuis);
    EXPECT_TRUE(XiFichesChangeesDepuis(t, depuis, changes));
    EXPECT_EQ(changes, v);
    EXPECT_TRUE(XiFichesChangeesDepuis(t, depuis, changes));  // again: nothing left marked
    EXPECT_EQ(changes, v);
  }
  EXPECT_GT(attendu(reperes[1]).size(), 200u);
  EXPECT_LT(attendu(reperes.back()).size(), 32u);
  EXPECT_FALSE(XiFichesChangeesDepuis(t, XiGeneration(t) + 1000, changes));
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(XiFichesChangeesDepuis(nullptr, reperes[0], changes));
}

TEST_F(GenerationsTest, TheCommonGenerationMovesWithEveryWriteButThoseOfATableSetApart) {
  Fiche* autre = nullptr;
  XiCreer(autre, 0, sizeof(Fiche), 0);
  ASSERT_NE(autre, nullptr);
  XiMettreAPart(nullptr);  // harmless
  XiMettreAPart(t);
  const Cardinal n = Ajouter(1);
  std::uint64_t commune = XiGenerationCommune();
  // The table set apart: its adds, modifies and deletes leave it as it is,
  // while its own generations move.
  const std::uint64_t g = XiGeneration(t);
  ASSERT_TRUE(XiLire(t, n));
  t->Place = 3;
  ASSERT_TRUE(XiModifier(t));
  Ajouter(2);
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_GT(XiGeneration(t), g);
  EXPECT_EQ(XiGenerationCommune(), commune);
  // Any write of another table moves it, and reads do not.
  struct Cas {
    const char* quoi;
    void (*ecrire)(Fiche*& autre);
  };
  const Cas cas[] = {
      {"an add", [](Fiche*& a) {
         std::memset(a, 0, sizeof(Fiche));
         EXPECT_TRUE(XiAjouter(a));
       }},
      {"a modify of a working field", [](Fiche*& a) {
         a->Travail = 4;
         EXPECT_TRUE(XiModifier(a));
       }},
      {"a delete", [](Fiche*& a) { EXPECT_TRUE(XiSupprimer(a)); }},
      {"a copy made", [](Fiche*& a) {
         Fiche* copie = nullptr;
         XiDupliquer(a, copie);
         // The copy is not set apart: its freeing moves it again.
         const std::uint64_t c = XiGenerationCommune();
         XiLiberer(copie);
         EXPECT_GT(XiGenerationCommune(), c);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Fiche f;
    XiCopierFiche(autre, 1, &f);
    XiPremier(autre, 0);
    EXPECT_EQ(XiGenerationCommune(), commune);
    c.ecrire(autre);
    EXPECT_GT(XiGenerationCommune(), commune);
    commune = XiGenerationCommune();
  }
  XiLiberer(autre);
  EXPECT_GT(XiGenerationCommune(), commune);
  // Freeing the table set apart leaves it too.
  commune = XiGenerationCommune();
  XiLiberer(t);
  EXPECT_EQ(XiGenerationCommune(), commune);
  XiCreer(t, 0, sizeof(Fiche), 1);  // for TearDown
  EXPECT_GT(XiGenerationCommune(), commune);
}

}  // namespace record_store_generations_test
