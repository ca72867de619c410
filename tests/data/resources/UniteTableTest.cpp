#include "data/resources/UniteTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/resources/EcransHooks.h"
#include "database/ComparaisonsCles.h"

namespace {

struct TFicheEssai {
  Integer Adresse;
  Integer Valeur;
};

class UniteTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unite.CreerTable(2);
    XiDeclarerIndex(unite.Handle(), 1, 1, false);
    XiDeclarerCle(unite.Handle(), 1, 1, &unite.Fiche()->Adresse, 4, ComparerEntier);
    XiDeclarerIndex(unite.Handle(), 2, 1, true);
    XiDeclarerCle(unite.Handle(), 2, 1, &unite.Fiche()->Valeur, 4, ComparerEntier);
    SignalerModificationHook = [this] { ++marques; };
  }
  void TearDown() override { SignalerModificationHook = nullptr; }

  bool Ajouter(Integer adresse, Integer valeur) {
    unite.ViderTampon();
    unite.Fiche()->Adresse = adresse;
    unite.Fiche()->Valeur = valeur;
    return unite.Ajouter();
  }

  TUniteTable<TFicheEssai> unite{"SupEssai", NT_PON};
  int marques = 0;
};

TEST(UniteTableSansTable, SauverEtRestaurerNeFontRienSansTable) {
  TUniteTable<TFicheEssai> unite("SupEssai", NT_PON);
  unite.SauverPointeur();
  EXPECT_EQ(unite.ProfondeurPile(), 0u);
  unite.RestaurerPointeur();
  EXPECT_FALSE(unite.Existe());
  EXPECT_FALSE(unite.Ajouter());
  EXPECT_FALSE(unite.PourChaque([] { return false; }));
}

TEST_F(UniteTableTest, RestaurerApresSauvegardeSansFicheCouranteNeLaissePasDeFiche) {
  ASSERT_TRUE(Ajouter(10, 1));
  XiLire(unite.Handle(), 0);
  unite.SauverPointeur();
  XiLire(unite.Handle(), 1);
  unite.RestaurerPointeur();
  EXPECT_EQ(XiNumeroCourant(unite.Handle()), 0u);
}

TEST_F(UniteTableTest, RestaurerRelitLaFicheSauvee) {
  ASSERT_TRUE(Ajouter(10, 1));
  ASSERT_TRUE(Ajouter(20, 2));
  XiLire(unite.Handle(), 1);
  unite.SauverPointeur();
  XiLire(unite.Handle(), 2);
  unite.Fiche()->Valeur = 99;  // a search key left in the buffer
  unite.RestaurerPointeur();
  EXPECT_EQ(unite.Fiche()->Valeur, 1);
}

TEST_F(UniteTableTest, UnParcoursQuiSupprimeSaFicheVisiteToutesLesAutresUneFois) {
  for (Integer i = 1; i <= 5; ++i) ASSERT_TRUE(Ajouter(i * 10, i));
  for (Integer index : {0, 2}) {
    std::vector<Integer> vues;
    unite.PourChaque(
        [&] {
          vues.push_back(unite.Fiche()->Valeur);
          if (unite.Fiche()->Valeur % 2 == 0) {
            EXPECT_TRUE(unite.Supprimer());
          }
          return false;
        },
        index);
    if (index == 0) {
      EXPECT_EQ(vues, (std::vector<Integer>{1, 2, 3, 4, 5}));
    } else {
      EXPECT_EQ(vues, (std::vector<Integer>{1, 3, 5}));
    }
  }
  EXPECT_EQ(XiNombreFiches(unite.Handle()), 3u);
}

TEST_F(UniteTableTest, UnParcoursSArreteQuandLaRoutineLeDemandeEtGardeLaPosition) {
  for (Integer i = 1; i <= 4; ++i) ASSERT_TRUE(Ajouter(i * 10, i));
  XiLire(unite.Handle(), 4);
  int appels = 0;
  EXPECT_TRUE(unite.PourChaque([&] { return ++appels == 2; }));
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(unite.Fiche()->Valeur, 4);
}

TEST_F(UniteTableTest, UnDoublonNEcritNiNeMarqueRien) {
  ASSERT_TRUE(Ajouter(10, 1));
  EXPECT_EQ(marques, 1);
  EXPECT_FALSE(Ajouter(20, 1));
  XiLire(unite.Handle(), 1);
  unite.Fiche()->Valeur = 2;
  EXPECT_TRUE(unite.Modifier());
  ASSERT_TRUE(Ajouter(30, 3));
  unite.Fiche()->Valeur = 2;
  EXPECT_FALSE(unite.Modifier());
  EXPECT_EQ(marques, 3);
  EXPECT_EQ(XiNombreFiches(unite.Handle()), 2u);
}

TEST_F(UniteTableTest, AllerAAdresseRelitLaFicheCouranteQuandIlNeTrouvePas) {
  ASSERT_TRUE(Ajouter(10, 1));
  ASSERT_TRUE(Ajouter(20, 2));
  EXPECT_TRUE(unite.AllerAAdresse(20, 1));
  EXPECT_EQ(unite.Fiche()->Valeur, 2);
  XiLire(unite.Handle(), 1);
  EXPECT_FALSE(unite.AllerAAdresse(30, 1));
  EXPECT_EQ(unite.Fiche()->Valeur, 1);
}

TEST(ChoisirDisposition, LeSeuilEstStrictementInferieur) {
  const TDispositionStockee d[] = {
      {{2, 0, 15, 0}, 3, 76}, {{3, 1, 14, 0}, 4, 248}, {{5, 0, 99, 0}, 3, 560}, {{0, 0, 0, 0}, 0, 560}};
  struct Cas {
    TypeVersionBase v;
    std::size_t rang;
  };
  const Cas cas[] = {
      {{"", 2, 0, 14, 0}, 0}, {{"", 2, 0, 15, 0}, 1}, {{"", 3, 1, 13, 9}, 1}, {{"", 3, 1, 14, 0}, 2},
      {{"", 5, 0, 98, 0}, 2}, {{"", 5, 0, 99, 0}, 3}, {{"", 6, 0, 0, 0}, 3},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ChoisirDisposition(d, c.v), c.rang) << c.v.Majeur << "." << c.v.Mineur << "." << c.v.Release;
  }
}

TEST(ChaineCourte, CoupeAuMaximumEtIgnoreUneLongueurAbimee) {
  Byte champ[6];
  EcrireChaineCourte(champ, 5, "abcdefgh");
  EXPECT_EQ(champ[0], 5);
  EXPECT_EQ(LireChaineCourte(champ, 5), "abcde");
  champ[0] = 200;
  EXPECT_EQ(LireChaineCourte(champ, 5), "abcde");
  Byte court[4];
  CopierChaineCourte(court, 3, champ, 5);
  EXPECT_EQ(LireChaineCourte(court, 3), "abc");
}

}  // namespace
