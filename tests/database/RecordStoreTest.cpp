#include "database/RecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStoreLectures.h"
#include "database/RecordStore_p.h"

namespace {

// A test record: a non-unique key, a unique code and a name.
struct Fiche {
  Cardinal Cle;
  Cardinal Code;
  Byte Nom[12];  // length byte + up to 11 characters
};
static_assert(sizeof(Fiche) == 20);

constexpr Integer kParCle = 1;   // non-unique, on Cle
constexpr Integer kParCode = 2;  // unique, on Code
constexpr Integer kParNom = 3;   // unique, on Nom (collation ignoring case)

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { Creer(0); }
  void TearDown() override {
    if (t) {
      EXPECT_EQ(XiVerifierCoherence(t), "");
      XiLiberer(t);
    }
  }
  void Creer(Integer capacite) {
    if (t) XiLiberer(t);
    XiCreer(t, capacite, sizeof(Fiche), 3);
    ASSERT_NE(t, nullptr);
    XiDeclarerIndex(t, kParCle, 1, false);
    XiDeclarerCle(t, kParCle, 1, &t->Cle, 4, ComparerCardinal);
    XiDeclarerIndex(t, kParCode, 1, true);
    XiDeclarerCle(t, kParCode, 1, &t->Code, 4, ComparerCardinal);
    XiDeclarerIndex(t, kParNom, 1, true);
    XiDeclarerCle(t, kParNom, 1, &t->Nom, sizeof(t->Nom), ComparerChaineCourte);
  }
  void Remplir(Cardinal cle, Cardinal code, const std::string& nom = "") {
    std::memset(t, 0, sizeof(Fiche));
    t->Cle = cle;
    t->Code = code;
    t->Nom[0] = Byte(nom.size());
    std::memcpy(t->Nom + 1, nom.data(), nom.size());
  }
  // Adds a record with a unique code and name made from the code.
  Cardinal Ajouter(Cardinal cle, Cardinal code) {
    Remplir(cle, code, "n" + std::to_string(code));
    EXPECT_TRUE(XiAjouter(t));
    return XiNumeroCourant(t);
  }
  // Record numbers in the order of an index.
  std::vector<Cardinal> Ordre(Integer index) {
    std::vector<Cardinal> v;
    XiPremier(t, index);
    while (XiStatut > 0) {
      v.push_back(XiNumeroCourant(t));
      XiSuivant(t, index);
    }
    return v;
  }
  bool BufferNul() {
    const Byte* p = reinterpret_cast<const Byte*>(t);
    for (std::size_t i = 0; i < sizeof(Fiche); ++i)
      if (p[i]) return false;
    return true;
  }
  Fiche* t = nullptr;
};

using V = std::vector<Cardinal>;

TEST(RecordStoreCreationTest, SizesCapacitiesAndBlocks) {
  struct Cas {
    Integer capacite, taille;
    Cardinal tailleFiche;
    Integer capaciteAttendue;
    Cardinal fichesParBloc;
  };
  const Cas cas[] = {
      {0, 7, 8, -1, 1024},         // rounded to even, no limit, 1024 rows
      {-1, 8, 8, -1, 1024},
      {0, 600, 600, -1, 436},      // 262,144 div 600
      {10, 8, 8, 10, 10},          // the capacity is also the rows per block
      {100000, 4, 4, 100000, 65536},
      {0, 262144, 262144, -1, 1},  // the largest record
      {0, 262143, 262144, -1, 1},
  };
  for (const Cas& c : cas) {
    void* t = nullptr;
    XiStatut = 99;
    XiCreer(t, c.capacite, c.taille, 0);
    ASSERT_NE(t, nullptr) << c.taille;
    EXPECT_EQ(XiStatut, 0);
    TypeDescriptionXi d = XiDecrire(t);
    EXPECT_EQ(d.TailleFiche, c.tailleFiche) << c.taille;
    EXPECT_EQ(d.Capacite, c.capaciteAttendue) << c.taille;
    EXPECT_EQ(d.FichesParBloc, c.fichesParBloc) << c.taille;
    EXPECT_EQ(d.NombreIndex, 1u);
    EXPECT_EQ(d.NombreBlocs, 0u);
    XiLiberer(t);
  }
}

TEST(RecordStoreCreationTest, SizesBeyondABlockAndBadArgumentsAreRefused) {
  const Integer cas[][3] = {{0, 262145, 0}, {0, 600000, 0}, {0, 0, 0}, {0, -4, 0}, {-2, 8, 0}, {0, 8, -1}};
  for (const auto& c : cas) {
    void* t = reinterpret_cast<void*>(1);
    XiCreer(t, c[0], c[1], c[2]);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(XiStatut, XiStatutDeclarationInvalide);
  }
}

TEST(RecordStoreCreationTest, NilHandleIsHarmless) {
  void* t = nullptr;
  EXPECT_FALSE(XiLire(t, 1));
  EXPECT_FALSE(XiAjouter(t));
  EXPECT_FALSE(XiModifier(t));
  EXPECT_FALSE(XiSupprimer(t));
  EXPECT_FALSE(XiPremier(t, 0));
  EXPECT_EQ(XiNombreFiches(t), 0u);
  EXPECT_EQ(XiPosition(t, 0), 0u);
  XiEmpilerPosition(t);
  EXPECT_FALSE(XiDepilerPosition(t));
  EXPECT_FALSE(XiPourChaque(t, 0, [](void*) { return true; }, nullptr, nullptr, nullptr, true));
  void* copie = reinterpret_cast<void*>(1);
  XiDupliquer(t, copie);
  EXPECT_EQ(copie, nullptr);
  XiLiberer(t);
}

TEST_F(TableTest, FullTableRefusesTheEleventhRecord) {
  Creer(10);
  for (Cardinal i = 1; i <= 10; ++i) Ajouter(i, i);
  Remplir(11, 11, "n11");
  EXPECT_FALSE(XiAjouter(t));
  EXPECT_EQ(XiStatut, XiStatutTablePleine);
  EXPECT_EQ(XiNumeroCourant(t), 10u);
  EXPECT_EQ(XiNombreFiches(t), 10u);
}

TEST_F(TableTest, EmptyTableReadsNothing) {
  using Op = bool (*)(void*, Integer);
  for (Op op : {Op(XiPremier), Op(XiDernier), Op(XiSuivant), Op(XiPrecedent)}) {
    XiStatut = 5;
    EXPECT_FALSE(op(t, kParCle));
    EXPECT_EQ(XiStatut, 0);
    EXPECT_EQ(XiNumeroCourant(t), 0u);
  }
  Remplir(3, 3);
  EXPECT_EQ(XiChercher(t, kParCle), 1u);
  EXPECT_EQ(XiStatut, 0);
  EXPECT_TRUE(BufferNul());
  EXPECT_EQ(XiChercher(t, 0), 1u);
}

TEST_F(TableTest, LowestFreeNumberIsReusedAndFreeNumbersStayBelowTheHighest) {
  EXPECT_EQ(Ajouter(1, 1), 1u);
  EXPECT_EQ(Ajouter(1, 2), 2u);
  EXPECT_EQ(Ajouter(1, 3), 3u);
  ASSERT_TRUE(XiLire(t, 2));
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_EQ(XiNumerosLibres(t), V{2});
  EXPECT_EQ(Ajouter(1, 4), 2u);
  EXPECT_TRUE(XiNumerosLibres(t).empty());
  // Deleting the highest while 2 is free drops 2 from the free numbers.
  ASSERT_TRUE(XiLire(t, 2));
  ASSERT_TRUE(XiSupprimer(t));
  ASSERT_TRUE(XiLire(t, 3));
  ASSERT_TRUE(XiSupprimer(t));
  EXPECT_TRUE(XiNumerosLibres(t).empty());
  EXPECT_EQ(XiNombreFiches(t), 1u);
  EXPECT_EQ(Ajouter(1, 5), 2u);  // record count + 1
  EXPECT_FALSE(XiLire(t, 3));
}

TEST(RecordStoreBlockTest, EmptyBlocksAreReleased) {
  void* t = nullptr;
  XiCreer(t, 0, 131072, 0);  // two rows per block
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(XiAjouter(t));
  EXPECT_EQ(XiDecrire(t).NombreBlocs, 2u);
  EXPECT_EQ(XiDecrire(t).FichesAllouees, 4u);
  ASSERT_TRUE(XiLire(t, 3));
  ASSERT_TRUE(XiSupprimer(t));  // the only record of the last block
  EXPECT_EQ(XiDecrire(t).NombreBlocs, 1u);
  for (Cardinal n : {1u, 2u}) {
    ASSERT_TRUE(XiLire(t, n));
    ASSERT_TRUE(XiSupprimer(t));
  }
  EXPECT_EQ(XiDecrire(t).NombreBlocs, 0u);
  EXPECT_EQ(XiNombreFiches(t), 0u);
  EXPECT_TRUE(XiNumerosLibres(t).empty());
  ASSERT_TRUE(XiAjouter(t));
  EXPECT_EQ(XiNumeroCourant(t), 1u);
  EXPECT_EQ(XiDecrire(t).NombreBlocs, 1u);
  EXPECT_EQ(XiVerifierCoherence(t), "");
  XiLiberer(t);
}

TEST_F(TableTest, EqualKeysKeepRecordNumberOrder) {
  Ajouter(5, 1);          // 1
  Ajouter(7, 2);          // 2
  Ajouter(7, 3);          // 3
  Ajouter(2, 4);          // 4
  XiLire(t, 1);
  XiSupprimer(t);
  EXPECT_EQ(Ajouter(7, 5), 1u);  // takes number 1, lands before 2 and 3
  EXPECT_EQ(Ordre(kParCle), (V{4, 1, 2, 3}));
  // A modify into the run of equal keys also lands by number.
  XiLire(t, 4);
  t->Cle = 7;
  ASSERT_TRUE(XiModifier(t));
  EXPECT_EQ(Ordre(kParCle), (V{1, 2, 3, 4}));
  XiLire(t, 2);
  t->Cle = 1;
  ASSERT_TRUE(XiModifier(t));
  EXPECT_EQ(Ordre(kParCle), (V{2, 1, 3, 4}));
  XiLire(t, 2);
  t->Cle = 7;
  ASSERT_TRUE(XiModifier(t));
  EXPECT_EQ(Ordre(kParCle), (V{1, 2, 3, 4}));
}

TEST_F(TableTest, SearchAboveEveryKeyAnswersCountPlusOne) {
  Ajouter(1, 1);
  Ajouter(3, 2);
  Remplir(9, 0);
  EXPECT_EQ(XiChercher(t, kParCle), 3u);
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiNumeroCourant(t), 0u);
  EXPECT_TRUE(BufferNul());
  Remplir(2, 0);
  EXPECT_EQ(XiChercher(t, kParCle), 2u);
  EXPECT_EQ(XiStatut, 2);  // on the next greater key
  EXPECT_EQ(t->Cle, 3u);
}

TEST_F(TableTest, WalkingOneKeyReportsOneThenTwo) {
  Ajouter(4, 1);
  Ajouter(4, 2);
  Ajouter(2, 3);
  Ajouter(4, 4);
  Ajouter(6, 5);
  Remplir(4, 0);
  EXPECT_EQ(XiChercher(t, kParCle), 2u);
  EXPECT_EQ(XiStatut, 1);
  EXPECT_EQ(XiNumeroCourant(t), 1u);
  std::vector<Integer> statuts;
  for (int i = 0; i < 3; ++i) {
    XiSuivant(t, kParCle);
    statuts.push_back(XiStatut);
  }
  EXPECT_EQ(statuts, (std::vector<Integer>{1, 1, 2}));
  XiSuivant(t, kParCle);
  EXPECT_EQ(XiStatut, 0);  // off the end
}

TEST_F(TableTest, WalkingOffTheEndStartsAgain) {
  Ajouter(1, 1);
  Ajouter(2, 2);
  XiDernier(t, kParCle);
  EXPECT_FALSE(XiSuivant(t, kParCle));
  EXPECT_TRUE(XiSuivant(t, kParCle));
  EXPECT_EQ(XiNumeroCourant(t), 1u);
  XiLire(t, 99);  // no current record
  EXPECT_TRUE(XiPrecedent(t, kParCle));
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  XiPremier(t, kParCle);
  EXPECT_FALSE(XiPrecedent(t, kParCle));
  EXPECT_EQ(XiStatut, 0);
}

TEST_F(TableTest, DuplicatesInUniqueIndexes) {
  Ajouter(1, 10);
  Ajouter(1, 20);
  XiLire(t, 1);
  // Add: refused, current record kept, the buffer as the caller filled it.
  Remplir(5, 20, "autre");
  EXPECT_FALSE(XiAjouter(t));
  EXPECT_EQ(XiStatut, XiStatutDoublonAjout);
  EXPECT_EQ(XiIndexEnDoublon, Cardinal(kParCode));
  EXPECT_EQ(XiNumeroCourant(t), 1u);
  EXPECT_EQ(t->Code, 20u);
  EXPECT_EQ(XiNombreFiches(t), 2u);
  // The clashing record is found by searching the index named.
  EXPECT_EQ(XiChercher(t, Integer(XiIndexEnDoublon)), 2u);
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  // Names collide whatever their case.
  Remplir(5, 30, "N10");
  EXPECT_FALSE(XiAjouter(t));
  EXPECT_EQ(XiIndexEnDoublon, Cardinal(kParNom));
  // Modify: refused, nothing written.
  XiLire(t, 1);
  t->Code = 20;
  t->Cle = 9;
  EXPECT_FALSE(XiModifier(t));
  EXPECT_EQ(XiStatut, XiStatutDoublonModification);
  EXPECT_EQ(XiIndexEnDoublon, Cardinal(kParCode));
  Fiche f;
  XiCopierFiche(t, 1, &f);
  EXPECT_EQ(f.Code, 10u);
  EXPECT_EQ(f.Cle, 1u);
  EXPECT_EQ(Ordre(kParCle), (V{1, 2}));
  // Keeping the unique key (or changing only its case) is no duplicate.
  XiLire(t, 1);
  t->Cle = 9;
  t->Nom[1] = 'N';
  EXPECT_TRUE(XiModifier(t));
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiIndexEnDoublon, 0u);
  EXPECT_EQ(Ordre(kParCle), (V{2, 1}));
}

TEST_F(TableTest, DeleteAndModifyNeedACurrentRecord) {
  EXPECT_FALSE(XiSupprimer(t));
  EXPECT_EQ(XiStatut, XiStatutSuppressionSansFiche);
  EXPECT_FALSE(XiModifier(t));
  EXPECT_EQ(XiStatut, XiStatutModificationSansFiche);
  Ajouter(1, 1);
  XiLire(t, 1);
  XiSupprimer(t);
  EXPECT_FALSE(XiSupprimer(t));
  EXPECT_EQ(XiStatut, -3);
}

TEST_F(TableTest, PositionStack) {
  Ajouter(1, 1);
  Ajouter(2, 2);
  XiLire(t, 2);
  XiEmpilerPosition(t);
  XiLire(t, 1);
  XiSupprimer(t);
  XiLire(t, 2);
  XiEmpilerPosition(t);
  XiSupprimer(t);  // the saved record goes
  EXPECT_FALSE(XiDepilerPosition(t));
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiNumeroCourant(t), 0u);
  EXPECT_FALSE(XiDepilerPosition(t));  // 2 again: gone
  EXPECT_EQ(XiDecrire(t).ProfondeurPile, 0u);
  XiStatut = 7;
  EXPECT_FALSE(XiDepilerPosition(t));  // empty stack: nothing changes
  EXPECT_EQ(XiStatut, 7);
  // Saving "no current record" restores no current record.
  Ajouter(3, 3);
  XiLire(t, 0);
  XiEmpilerPosition(t);
  XiLire(t, 1);
  EXPECT_FALSE(XiDepilerPosition(t));
  EXPECT_EQ(XiNumeroCourant(t), 0u);
}

TEST_F(TableTest, PositionCacheAfterDelete) {
  for (Cardinal i = 1; i <= 5; ++i) Ajouter(i * 10, i);
  XiAllerA(t, kParCle, 3);
  XiSupprimer(t);
  EXPECT_EQ(XiPosition(t, kParCle), 3u);  // the deleted record's former position
  EXPECT_TRUE(XiPrecedent(t, kParCle));
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  XiAllerA(t, kParCle, 2);
  XiSupprimer(t);
  EXPECT_TRUE(XiSuivant(t, kParCle));  // the former position + 1
  EXPECT_EQ(XiNumeroCourant(t), 5u);
}

TEST_F(TableTest, PositionsAndNumbers) {
  Ajouter(30, 1);
  Ajouter(10, 2);
  Ajouter(20, 3);
  XiLire(t, 1);
  EXPECT_EQ(XiPositionDeFiche(t, 2, kParCle), 1u);
  EXPECT_EQ(XiPositionDeFiche(t, 1, kParCle), 3u);
  EXPECT_EQ(XiPositionDeFiche(t, 9, kParCle), 0u);
  EXPECT_EQ(XiPositionDeFiche(t, 1, 4), 0u);
  EXPECT_EQ(XiFicheALaPosition(t, 2, kParCle), 3u);
  EXPECT_EQ(XiFicheALaPosition(t, 4, kParCle), 0u);
  EXPECT_EQ(XiFicheALaPosition(t, 1, -1), 0u);
  EXPECT_EQ(XiNumeroCourant(t), 1u);  // restored each time

  TEnsembleNumeros l;
  TableIndInitialiser(l);
  for (Cardinal n : {3u, 1u, 7u, 2u, 3u}) TableIndAjouter(n, l);
  XiNumerosEnPositions(l, t, kParCle);
  EXPECT_EQ(V(l.Elements, l.Elements + l.NombreElements), (V{1, 2, 3}));
  TableIndVider(l);
  for (Cardinal p : {3u, 9u, 1u, 0u}) TableIndAjouter(p, l);
  XiPositionsEnNumeros(l, t, kParCle);
  EXPECT_EQ(V(l.Elements, l.Elements + l.NombreElements), (V{1, 2}));
}

TEST_F(TableTest, WalkWhoseRoutineDeletesVisitsEveryRecord) {
  for (Cardinal i = 1; i <= 6; ++i) Ajouter(7 - i, i);
  struct Etat {
    Fiche* t;
    V vus;
  } etat{t, {}};
  auto routine = [](void* a) {
    auto* e = static_cast<Etat*>(a);
    e->vus.push_back(XiNumeroCourant(e->t));
    XiSupprimer(e->t);
    return false;
  };
  EXPECT_FALSE(XiPourChaque(t, kParCle, routine, &etat, nullptr, nullptr, false));
  EXPECT_EQ(etat.vus, (V{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(XiNombreFiches(t), 0u);
}

TEST_F(TableTest, WalkWithFilterStopAndSavedPosition) {
  for (Cardinal i = 1; i <= 6; ++i) Ajouter(i, i);
  XiLire(t, 4);
  V vus;
  TypeMethodeXi routine = [&](void*) {
    vus.push_back(XiNumeroCourant(t));
    return t->Cle == 5;
  };
  TypeMethodeXi impairs = [&](void*) { return t->Cle % 2 == 1; };
  EXPECT_TRUE(XiPourChaqueMethode(t, kParCle, nullptr, routine, impairs, nullptr, true));
  EXPECT_EQ(vus, (V{1, 3, 5}));
  EXPECT_EQ(XiNumeroCourant(t), 4u);
  vus.clear();
  EXPECT_FALSE(XiPourChaqueMethode(t, 0, nullptr, [&](void*) {
    vus.push_back(XiNumeroCourant(t));
    return false;
  }, {}, nullptr, false));
  EXPECT_EQ(vus, (V{1, 2, 3, 4, 5, 6}));
}

TEST_F(TableTest, CursorWalks) {
  for (Cardinal i = 1; i <= 6; ++i) Ajouter(i * 10, i);
  auto marcher = [&](Cardinal depuis, const std::function<void(Cardinal)>& pendant) {
    TypeParcoursXi p;
    Fiche cle{}, lu{};
    cle.Cle = depuis;
    XiDebutParcours(p, t, kParCle, &cle);
    V vus;
    while (XiParcoursSuivant(p, &lu)) {
      vus.push_back(lu.Code);
      pendant(lu.Code);
    }
    return vus;
  };
  auto rien = [](Cardinal) {};
  EXPECT_EQ(marcher(25, rien), (V{3, 4, 5, 6}));
  EXPECT_EQ(marcher(99, rien), V{});
  // The current record is untouched by a cursor.
  XiLire(t, 2);
  marcher(0, rien);
  EXPECT_EQ(XiNumeroCourant(t), 2u);
  // Records after the cursor deleted: the walk goes on with what remains.
  EXPECT_EQ(marcher(0,
                    [&](Cardinal c) {
                      if (c == 2) {
                        XiLire(t, 3);
                        XiSupprimer(t);
                        XiLire(t, 5);
                        XiSupprimer(t);
                      }
                    }),
            (V{1, 2, 4, 6}));
  // The cursor's record moved before its position: the walk ends.
  EXPECT_EQ(marcher(0,
                    [&](Cardinal c) {
                      if (c == 4) {
                        XiLire(t, 4);
                        t->Cle = 1;
                        XiModifier(t);
                      }
                    }),
            (V{1, 2, 4}));
}

TEST_F(TableTest, CursorWhoseRecordIsDeletedGoesOn) {
  for (Cardinal i = 1; i <= 5; ++i) Ajouter(i, i);
  TypeParcoursXi p;
  Fiche cle{}, lu{};
  XiDebutParcours(p, t, kParCle, &cle);
  V vus;
  while (XiParcoursSuivant(p, &lu)) {
    vus.push_back(lu.Code);
    if (lu.Code == 2 || lu.Code == 5) {
      XiLire(t, lu.Code);
      XiSupprimer(t);  // the last one also releases nothing unsafe
    }
  }
  EXPECT_EQ(vus, (V{1, 2, 3, 4, 5}));
  // Index 0 walks by number.
  XiDebutParcours(p, t, 0, &cle);
  vus.clear();
  while (XiParcoursSuivant(p, &lu)) vus.push_back(lu.Code);
  EXPECT_EQ(vus, (V{1, 3, 4}));
}

TEST(RecordStoreBlockTest, CursorWhoseRecordWentWithItsBlockEndsCleanly) {
  constexpr Integer kTaille = 131072;  // two rows per block
  void* t = nullptr;
  XiCreer(t, 0, kTaille, 1);
  XiDeclarerIndex(t, 1, 1, false);
  XiDeclarerCle(t, 1, 1, t, 4, ComparerCardinal);
  for (Cardinal i = 1; i <= 3; ++i) {
    std::memcpy(t, &i, 4);
    ASSERT_TRUE(XiAjouter(t));
  }
  TypeParcoursXi p;
  std::vector<Byte> cle(kTaille), lu(kTaille);
  XiDebutParcours(p, t, 1, cle.data());
  V vus;
  while (XiParcoursSuivant(p, lu.data())) {
    Cardinal n;
    std::memcpy(&n, lu.data(), 4);
    vus.push_back(n);
    if (n == 3) {
      XiLire(t, 3);
      XiSupprimer(t);  // its block goes with it
    }
  }
  EXPECT_EQ(vus, (V{1, 2, 3}));
  EXPECT_EQ(XiDecrire(t).NombreBlocs, 1u);
  XiLiberer(t);
}

TEST_F(TableTest, DuplicateIsIndependent) {
  for (Cardinal i = 1; i <= 5; ++i) Ajouter(6 - i, i);
  XiLire(t, 2);
  XiSupprimer(t);
  XiLire(t, 4);
  XiEmpilerPosition(t);
  Fiche* c = nullptr;
  XiDupliquer(t, c);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiNumeroCourant(c), 4u);
  EXPECT_EQ(c->Code, 4u);
  EXPECT_EQ(XiNumerosLibres(c), V{2});
  EXPECT_EQ(XiDecrire(c).IndexCourant, -1);
  EXPECT_EQ(XiDecrire(c).ProfondeurPile, 1u);
  for (Cardinal n = 1; n <= 5; ++n) EXPECT_EQ(XiPositionDeFiche(c, n, kParCle), XiPositionDeFiche(t, n, kParCle));
  // Changes of the copy leave the source alone, and the other way round.
  XiLire(c, 1);
  c->Cle = 100;
  ASSERT_TRUE(XiModifier(c));
  std::memset(c, 0, sizeof(Fiche));
  c->Code = 77;
  ASSERT_TRUE(XiAjouter(c));
  EXPECT_EQ(XiNumeroCourant(c), 2u);
  XiLire(t, 5);
  XiSupprimer(t);
  EXPECT_EQ(XiNombreFiches(t), 3u);
  EXPECT_EQ(XiNombreFiches(c), 5u);
  Fiche f;
  ASSERT_TRUE(XiCopierFiche(t, 1, &f));
  EXPECT_EQ(f.Cle, 5u);
  EXPECT_TRUE(XiDepilerPosition(c));
  EXPECT_EQ(XiNumeroCourant(c), 4u);
  EXPECT_EQ(XiVerifierCoherence(c), "");
  XiLiberer(c);
}

TEST_F(TableTest, IndexDeclaredAfterRecordsIsFilled) {
  Ajouter(3, 1);
  Ajouter(1, 2);
  Ajouter(2, 3);
  XiDeclarerIndex(t, kParCle, 1, false);
  EXPECT_EQ(Ordre(kParCle), (V{1, 2, 3}));
  XiDeclarerCle(t, kParCle, 1, &t->Cle, 4, ComparerCardinalDecroissant);
  EXPECT_EQ(Ordre(kParCle), (V{1, 3, 2}));
}

TEST_F(TableTest, BadDeclarationsAreRefused) {
  Fiche ailleurs;
  XiStatut = 0;
  XiDeclarerIndex(t, 4, 1, false);
  EXPECT_EQ(XiStatut, XiStatutDeclarationInvalide);
  XiStatut = 0;
  XiDeclarerIndex(t, 0, 1, false);
  EXPECT_EQ(XiStatut, XiStatutDeclarationInvalide);
  XiStatut = 0;
  XiDeclarerCle(t, kParCle, 2, &t->Cle, 4, ComparerCardinal);
  EXPECT_EQ(XiStatut, XiStatutDeclarationInvalide);
  XiStatut = 0;
  XiDeclarerCle(t, kParCle, 1, &ailleurs.Cle, 4, ComparerCardinal);
  EXPECT_EQ(XiStatut, XiStatutDeclarationInvalide);
  // The index still works as declared.
  Ajouter(2, 1);
  Ajouter(1, 2);
  EXPECT_EQ(Ordre(kParCle), (V{2, 1}));
}

TEST_F(TableTest, ReadStatusComparesTheBufferOnTheCurrentIndex) {
  Ajouter(1, 1);
  Ajouter(1, 2);
  Ajouter(2, 3);
  EXPECT_TRUE(XiLire(t, 3));
  EXPECT_EQ(XiStatut, 1);  // by number: always 1
  XiLire(t, 1);
  EXPECT_TRUE(XiPremier(t, kParCle));
  EXPECT_EQ(XiStatut, 1);  // the buffer held key 1 already
  XiLire(t, 3);
  EXPECT_TRUE(XiPremier(t, kParCle));
  EXPECT_EQ(XiStatut, 2);
  Fiche f;
  EXPECT_FALSE(XiCopierFiche(t, 9, &f));
  EXPECT_TRUE(std::all_of(reinterpret_cast<Byte*>(&f), reinterpret_cast<Byte*>(&f + 1), [](Byte b) { return b == 0; }));
}

// A batch gives the non-unique index its numbers only when it is read or
// the batch ends: the same table as the additions made one by one, with a
// duplicate refused in the batch, a free number taken again (numbers out of
// order), equal keys, the index read and changed while the batch waits and
// additions after that in the same batch.
TEST_F(TableTest, ABatchOrdersItsIndexesAsAdditionsOneByOne) {
  struct Pas {
    // 'a' adds (cle, code), 's' deletes record `cle`, 'l' reads the index
    // by key, 'm' gives record `cle` the key `code`.
    char quoi;
    Cardinal cle, code;
  };
  const std::vector<Pas> pas = {
      {'a', 7, 1}, {'a', 3, 2}, {'a', 7, 3}, {'a', 5, 4}, {'s', 2, 0}, {'a', 7, 5}, {'a', 1, 3},
      {'a', 3, 6}, {'l', 0, 0}, {'a', 3, 7}, {'a', 0, 8},  {'m', 1, 9}, {'a', 7, 10}, {'a', 7, 11},
  };
  struct Resultat {
    std::vector<bool> ajouts;
    std::vector<Cardinal> lu, parNumero, parCle, parCode, parNom;
  };
  auto jouer = [&](bool lot) {
    Creer(0);
    Resultat r;
    if (lot) XiDebutLot(t);
    for (const Pas& p : pas) {
      if (p.quoi == 'a') {
        Remplir(p.cle, p.code, "n" + std::to_string(p.code));
        r.ajouts.push_back(XiAjouter(t));
      } else if (p.quoi == 's') {
        XiLire(t, p.cle);
        EXPECT_TRUE(XiSupprimer(t));
      } else if (p.quoi == 'l') {
        r.lu = Ordre(kParCle);
      } else {
        XiLire(t, p.cle);
        t->Cle = p.code;
        EXPECT_TRUE(XiModifier(t));
      }
    }
    if (lot) XiFinLot(t);
    EXPECT_EQ(XiVerifierCoherence(t), "");
    r.parNumero = Ordre(0);
    r.parCle = Ordre(kParCle);
    r.parCode = Ordre(kParCode);
    r.parNom = Ordre(kParNom);
    return r;
  };
  const Resultat unParUn = jouer(false), enLot = jouer(true);
  EXPECT_EQ(enLot.ajouts, unParUn.ajouts);
  EXPECT_EQ(std::count(enLot.ajouts.begin(), enLot.ajouts.end(), false), 1);
  EXPECT_EQ(enLot.lu, unParUn.lu);
  EXPECT_EQ(enLot.parNumero, unParUn.parNumero);
  EXPECT_EQ(enLot.parCle, unParUn.parCle);
  EXPECT_EQ(enLot.parCode, unParUn.parCode);
  EXPECT_EQ(enLot.parNom, unParUn.parNom);
  // By hand: record 2 deleted then taken again by code 5, record 1 moved to
  // key 9.
  EXPECT_EQ(enLot.lu, (std::vector<Cardinal>{5, 4, 1, 2, 3}));
  EXPECT_EQ(enLot.parCle, (std::vector<Cardinal>{7, 5, 6, 4, 2, 3, 8, 9, 1}));
}

TEST_F(TableTest, FindingAKeyAnswersWhatASearchReachesWithoutMoving) {
  // Equal keys on the non-unique index (the lowest number first), a gap,
  // keys past the last, and a batch still waiting to be ordered.
  Ajouter(5, 10);
  Ajouter(3, 11);
  Ajouter(5, 12);
  Ajouter(9, 13);
  XiDebutLot(t);
  Ajouter(3, 14);
  Ajouter(1, 15);
  Fiche un{};
  un.Cle = 1;
  EXPECT_EQ(XiTrouver(t, kParCle, &un), 6u);  // the batch ordered first
  XiFinLot(t);
  XiLire(t, 2);
  t->Nom[0] = 0;  // a change of the buffer not written
  const std::vector<Byte> avant(reinterpret_cast<Byte*>(t), reinterpret_cast<Byte*>(t) + sizeof(Fiche));
  struct Cas {
    Integer index;
    Cardinal cle, code;
  };
  for (const Cas k : {Cas{kParCle, 5, 0}, Cas{kParCle, 3, 0}, Cas{kParCle, 1, 0}, Cas{kParCle, 4, 0},
                      Cas{kParCle, 0, 0}, Cas{kParCle, 10, 0}, Cas{kParCode, 0, 12}, Cas{kParCode, 0, 16}}) {
    SCOPED_TRACE(testing::Message() << k.index << " " << k.cle << " " << k.code);
    Fiche cle{};
    cle.Cle = k.cle;
    cle.Code = k.code;
    XiStatut = 7;
    const Cardinal trouve = XiTrouver(t, k.index, &cle);
    EXPECT_EQ(XiStatut, 7);
    EXPECT_EQ(XiNumeroCourant(t), 2u);
    EXPECT_TRUE(std::equal(avant.begin(), avant.end(), reinterpret_cast<Byte*>(t)));
    // The reference: a search from the same key in the buffer.
    std::memcpy(t, &cle, sizeof cle);
    XiChercher(t, k.index);
    EXPECT_EQ(trouve, XiStatut == 1 ? XiNumeroCourant(t) : 0u);
    XiLire(t, 2);
    std::memcpy(t, avant.data(), avant.size());
  }
  EXPECT_EQ(XiTrouver(t, 7, t), 0u);
  EXPECT_EQ(XiTrouver(t, kParCle, nullptr), 0u);
}

TEST_F(TableTest, AFieldIsCopiedFromItsRecordOnly) {
  Ajouter(5, 10);
  Ajouter(3, 11);
  XiLire(t, 1);
  Cardinal code = 99;
  EXPECT_TRUE(XiCopierChamp(t, 2, &t->Code, 4, &code));
  EXPECT_EQ(code, 11u);
  EXPECT_EQ(XiNumeroCourant(t), 1u);
  EXPECT_EQ(t->Code, 10u);
  Byte nom[12] = {};
  EXPECT_TRUE(XiCopierChamp(t, 2, &t->Nom, sizeof nom, nom));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(nom + 1), nom[0]), "n11");
  // A missing record, bytes past the record, a field outside the buffer:
  // refused, nothing copied.
  code = 99;
  EXPECT_FALSE(XiCopierChamp(t, 3, &t->Code, 4, &code));
  EXPECT_FALSE(XiCopierChamp(t, 0, &t->Code, 4, &code));
  EXPECT_FALSE(XiCopierChamp(t, 2, &t->Nom[9], 4, &code));
  Fiche ailleurs{};
  EXPECT_FALSE(XiCopierChamp(t, 2, &ailleurs.Code, 4, &code));
  EXPECT_FALSE(XiCopierChamp(t, 2, &t->Code, -1, &code));
  EXPECT_EQ(code, 99u);
}

// A walk of the rows in place meets the records XiCopierChamp finds, in
// number order, whatever the free numbers: none, at the start, in a row in
// the middle, at the end, all of them.
TEST_F(TableTest, AWalkOfTheRowsMeetsEveryLiveRecordInNumberOrder) {
  auto parCopie = [&] {
    std::vector<std::pair<Cardinal, Cardinal>> v;
    for (Cardinal n = 1; n <= 40; ++n) {
      Cardinal code = 0;
      if (XiCopierChamp(t, n, &t->Code, 4, &code)) v.emplace_back(n, code);
    }
    return v;
  };
  auto parLignes = [&] {
    std::vector<std::pair<Cardinal, Cardinal>> v;
    const std::ptrdiff_t decalage = reinterpret_cast<const Byte*>(&t->Code) - reinterpret_cast<const Byte*>(t);
    XiPourChaqueLigne(t, [&](Cardinal n, const Byte* ligne) {
      Cardinal code = 0;
      std::memcpy(&code, ligne + decalage, 4);
      v.emplace_back(n, code);
    });
    return v;
  };
  const std::vector<std::vector<Cardinal>> cas = {
      {}, {1}, {1, 2, 3}, {7, 8, 9}, {20}, {19, 20}, {2, 5, 11, 17},
  };
  for (const std::vector<Cardinal>& supprimes : cas) {
    Creer(0);
    EXPECT_TRUE(parLignes().empty());
    for (Cardinal i = 1; i <= 20; ++i) Ajouter(i, 100 + i);
    for (Cardinal n : supprimes) {
      ASSERT_TRUE(XiLire(t, n));
      ASSERT_TRUE(XiSupprimer(t));
    }
    EXPECT_EQ(parLignes(), parCopie()) << supprimes.size();
    EXPECT_EQ(parLignes().size(), 20u - supprimes.size());
  }
  // Every record deleted: nothing met.
  for (Cardinal n = 1; n <= 20; ++n) {
    XiLire(t, n);
    XiSupprimer(t);
  }
  EXPECT_TRUE(parLignes().empty());
  XiPourChaqueLigne(nullptr, [](Cardinal, const Byte*) { ADD_FAILURE(); });
}

TEST(RecordStoreThreadTest, StatusIsPerThread) {
  XiStatut = -5;
  XiIndexEnDoublon = 3;
  Integer vu = 99;
  Cardinal doublon = 99;
  std::thread([&] {
    vu = XiStatut;
    doublon = XiIndexEnDoublon;
    XiStatut = 1;
  }).join();
  EXPECT_EQ(vu, 0);
  EXPECT_EQ(doublon, 0u);
  EXPECT_EQ(XiStatut, -5);
}

// Numbers below n drawn from a seed (a linear congruential sequence).
struct Hasard {
  std::uint32_t Graine;
  std::uint32_t operator()(std::uint32_t n) {
    Graine = Graine * 1103515245u + 12345u;
    return (Graine >> 8) % n;
  }
};

// The same orders through routines the store does not know (no key codes):
// the twin table's searches read the rows.
Integer OctetInverseLu(const void* a, const void* b, Integer) {
  return Integer(*static_cast<const Byte*>(b)) - Integer(*static_cast<const Byte*>(a));
}
Integer EntierLu(const void* a, const void* b, Integer) {
  Integer x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  return x < y ? -1 : (x > y ? 1 : 0);
}
Integer CardinalDecroissantLu(const void* a, const void* b, Integer) {
  Cardinal x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  return x > y ? -1 : (x < y ? 1 : 0);
}
Integer OctetsLus(const void* a, const void* b, Integer extra) {
  const int r = std::memcmp(a, b, std::size_t(extra));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

struct FicheCodee {
  Byte Drapeau;
  Byte Etat;
  Byte Nom[3];
  Byte Rien[3];
  Integer Valeur;
  Cardinal Rang;
};

// A key of a byte descending, a byte, a signed value (the searches read
// the index's key codes), another of three bytes in memory order and a
// descending unsigned value: every add, modify, delete and search answers
// the same positions and records as the twin table whose routines give the
// same orders but have no codes, and the indexes stay coherent.
TEST(RecordStoreCodes, TheSearchesOnKeyCodesAnswerAsTheRowsDo) {
  FicheCodee* t[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    XiCreer(reinterpret_cast<void*&>(t[k]), 0, sizeof(FicheCodee), 2);
    ASSERT_NE(t[k], nullptr);
    const bool codes = k == 0;
    XiDeclarerIndex(t[k], 1, 3, false);
    XiDeclarerCle(t[k], 1, 1, &t[k]->Drapeau, 1, codes ? ComparerOctetDecroissant : OctetInverseLu);
    XiDeclarerCle(t[k], 1, 2, &t[k]->Etat, 1, codes ? ComparerOctets : OctetsLus);
    XiDeclarerCle(t[k], 1, 3, &t[k]->Valeur, 4, codes ? ComparerEntier : EntierLu);
    XiDeclarerIndex(t[k], 2, 2, false);
    XiDeclarerCle(t[k], 2, 1, &t[k]->Nom, 3, codes ? ComparerOctets : OctetsLus);
    XiDeclarerCle(t[k], 2, 2, &t[k]->Rang, 4, codes ? ComparerCardinalDecroissant : CardinalDecroissantLu);
  }
  Hasard hasard{11};
  auto remplir = [&](FicheCodee& f) {
    f.Drapeau = Byte(hasard(2));
    f.Etat = Byte(hasard(4));
    f.Nom[0] = Byte(hasard(3));
    f.Nom[1] = Byte(250 + hasard(6));
    f.Nom[2] = Byte(hasard(2));
    f.Valeur = Integer(hasard(2000)) - 1000;
    if (hasard(10) == 0) f.Valeur = hasard(2) ? 2147483647 : -2147483647 - 1;
    f.Rang = hasard(3) == 0 ? 0xFFFFFFF0u + hasard(16) : hasard(50);
  };
  for (int pas = 0; pas < 3000; ++pas) {
    const std::uint32_t op = hasard(10), n = XiNombreFiches(t[0]);
    FicheCodee f{};
    remplir(f);
    const Cardinal numero = n > 0 ? XiFicheALaPosition(t[0], 1 + hasard(n), 0) : 0;
    const bool seulValeur = hasard(2) == 0;
    for (int k = 0; k < 2; ++k) {
      if (op < 4 || n < 10) {
        *t[k] = f;
        ASSERT_TRUE(XiAjouter(t[k]));
      } else if (op < 9) {
        ASSERT_TRUE(XiLire(t[k], numero));
        if (seulValeur)
          t[k]->Valeur = f.Valeur;
        else
          *t[k] = f;
        ASSERT_TRUE(XiModifier(t[k]));
      } else {
        ASSERT_TRUE(XiLire(t[k], numero));
        ASSERT_TRUE(XiSupprimer(t[k]));
      }
    }
    for (Integer index = 1; index <= 2; ++index) {
      const Cardinal m = XiNombreFiches(t[0]);
      ASSERT_EQ(XiNombreFiches(t[1]), m);
      if (pas % 500 == 0) {
        ASSERT_EQ(XiVerifierCoherence(t[0]), "") << pas;
      }
      if (pas % 100 == 0) {
        for (Cardinal p = 1; p <= m; ++p) {
          ASSERT_EQ(XiFicheALaPosition(t[0], p, index), XiFicheALaPosition(t[1], p, index)) << pas << " " << p;
        }
      }
      FicheCodee cle{};
      remplir(cle);
      for (int k = 0; k < 2; ++k) *t[k] = cle;
      EXPECT_EQ(XiChercher(t[0], index), XiChercher(t[1], index)) << pas;
      EXPECT_EQ(XiNumeroCourant(t[0]), XiNumeroCourant(t[1])) << pas;
    }
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(XiVerifierCoherence(t[k]), "");
    XiLiberer(t[k]);
  }
}

// The collation of short strings through a routine the store does not know.
Integer ChaineLue(const void* a, const void* b, Integer extra) { return ComparerChaineCourte(a, b, extra); }

struct FicheNommee {
  Byte Genre;
  Byte Nom[24];  // length byte + up to 23 characters
  Cardinal Rang;
  Integer Valeurs[4];
  Byte Autre[6];  // length byte + up to 5 characters
};

// An index on a byte, a short string and a number, sorted after a batch,
// orders its records as the collation does, whatever the strings hold: case
// alone, accents and punctuation (which the collation weighs), blanks and
// digits, prefixes of one another, common beginnings of 8 and 16 bytes and
// more, a first difference on either side of the 8th and 16th bytes, a
// length byte beyond the field; then random strings of the same sort. So
// do an index of parts with codes too wide for one code, the string last,
// and one of two strings between codes, its last part past the stages of
// the sort. The twin table's routines are unknown to the store, which
// compares its rows.
TEST(RecordStoreTexte, ATextIndexSortedAfterABatchAnswersAsTheCollationDoes) {
  const std::vector<std::string> noms = {
      "", "a", "A", "ab", "aB", "abc", "ab c", "ab-c", "ab'c", "abcdefgh", "ABCDEFGH", "abcdefghi", "abcdefghI",
      "abcdefgh ", "abcdefg", "abcdefgz", "abcdefg-", "abcdefg\xE9", "abcdefgh\xE9", "abcdefghe", "cote", "c\xF4te",
      "cot\xE9", "c\xF4t\xE9", "COTE", "C\xD4TE", "coop", "co-op", "co op", "co0p", "9", "10", "1 0", " a", "a ",
      "z", "Z", "\xE9", "e", "E", "\xC9", "l\xB7l", "ll", "l", "ss", "\xDF", "oeuvre", "\x9Cuvre", "zzzzzzzzzzzzz",
      "Groupes 107", "groupes 14", "Groupes 144", "GROUPES 1", "Groupes", "Groupes-14", "Groupes \xE9" "14",
      "Niveau 15", "niveau 1 5", "Niveau 9", "abcdefghijklmnop", "ABCDEFGHIJKLMNOP", "abcdefghijklmnoq",
      "abcdefghijklmno", "abcdefghijklmnopq", "abcdefghijklmnopQ", "abcdefghijklmnop ", "abcdefghijklmno-",
      "abcdefghijklmno\xE9", "abcdefghijklmnop\xE9", "abcdefghijklmnope", "abcdefghijklmn-p", "abcdefghijklmn\xE9p",
      "abcdefghijklmnopqrstuvw", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy\xE9", "abcdefghl\xB7l",
      "abcdefghijklmnol\xB7l", "abcdefghijklmnoll", "abcdefgh-jklmnop", "abcdefgh jklmnop", "abcdefgh0jklmnop"};
  // Random strings: a common beginning cut anywhere, then letters of both
  // cases, blanks, digits, accents and punctuation.
  std::vector<std::string> hasards;
  {
    Hasard h{3};
    const std::string debut = "Salle Informatique 12 bis";
    const std::string signes = "aAbBzZ 09-'.\xE9\xC9\xE8\xF4\xB7lL\x9C\xDF";
    for (int k = 0; k < 150; ++k) {
      std::string s = debut.substr(0, h(std::uint32_t(debut.size() + 1)));
      for (std::uint32_t q = h(6); q > 0; --q) s += signes[h(std::uint32_t(signes.size()))];
      hasards.push_back(s);
    }
  }
  FicheNommee* t[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    XiCreer(reinterpret_cast<void*&>(t[k]), 0, sizeof(FicheNommee), 3);
    ASSERT_NE(t[k], nullptr);
    const bool connues = k == 0;
    XiDeclarerIndex(t[k], 1, 3, false);
    XiDeclarerCle(t[k], 1, 1, &t[k]->Genre, 1, connues ? ComparerOctetDecroissant : OctetInverseLu);
    XiDeclarerCle(t[k], 1, 2, &t[k]->Nom, sizeof t[k]->Nom, connues ? ComparerChaineCourte : ChaineLue);
    XiDeclarerCle(t[k], 1, 3, &t[k]->Rang, 4, connues ? ComparerCardinalDecroissant : CardinalDecroissantLu);
    XiDeclarerIndex(t[k], 2, 6, false);
    XiDeclarerCle(t[k], 2, 1, &t[k]->Genre, 1, connues ? ComparerOctetDecroissant : OctetInverseLu);
    for (Integer v = 0; v < 4; ++v)
      XiDeclarerCle(t[k], 2, 2 + v, &t[k]->Valeurs[v], 4, connues ? ComparerEntier : EntierLu);
    XiDeclarerCle(t[k], 2, 6, &t[k]->Nom, sizeof t[k]->Nom, connues ? ComparerChaineCourte : ChaineLue);
    XiDeclarerIndex(t[k], 3, 5, false);
    XiDeclarerCle(t[k], 3, 1, &t[k]->Genre, 1, connues ? ComparerOctetDecroissant : OctetInverseLu);
    XiDeclarerCle(t[k], 3, 2, &t[k]->Autre, sizeof t[k]->Autre, connues ? ComparerChaineCourte : ChaineLue);
    XiDeclarerCle(t[k], 3, 3, &t[k]->Valeurs[0], 4, connues ? ComparerEntier : EntierLu);
    XiDeclarerCle(t[k], 3, 4, &t[k]->Nom, sizeof t[k]->Nom, connues ? ComparerChaineCourte : ChaineLue);
    XiDeclarerCle(t[k], 3, 5, &t[k]->Rang, 4, connues ? ComparerCardinalDecroissant : CardinalDecroissantLu);
  }
  const std::vector<std::string> autres = {"", "b", "B", "\xE9", "e", "ab-c", "abc", "x y", "abcdefgh"};
  Hasard hasard{7};
  auto memesPositions = [&](const char* quand) {
    const Cardinal m = XiNombreFiches(t[0]);
    ASSERT_EQ(XiNombreFiches(t[1]), m);
    for (Integer index = 1; index <= 3; ++index)
      for (Cardinal p = 1; p <= m; ++p)
        ASSERT_EQ(XiFicheALaPosition(t[0], p, index), XiFicheALaPosition(t[1], p, index))
            << quand << " " << index << " " << p;
    for (int k = 0; k < 2; ++k) EXPECT_EQ(XiVerifierCoherence(t[k]), "") << quand;
  };
  // Batches of random records: the first sorted alone, the next ones merged
  // into it or inserted one by one, one of a single record, an empty one.
  for (const std::uint32_t taille : {1500u, 300u, 5u, 1u, 0u}) {
    for (int k = 0; k < 2; ++k) XiDebutLot(t[k]);
    for (std::uint32_t i = 0; i < taille; ++i) {
      FicheNommee f{};
      f.Genre = Byte(hasard(3));
      const std::string& nom =
          hasard(3) == 0 ? hasards[hasard(std::uint32_t(hasards.size()))] : noms[hasard(std::uint32_t(noms.size()))];
      f.Nom[0] = Byte(nom.size());
      // Longer names keep their length byte: cut to the field.
      std::memcpy(f.Nom + 1, nom.data(), std::min(nom.size(), sizeof f.Nom - 1));
      if (hasard(20) == 0) f.Nom[0] = 200;  // cut to the field
      f.Rang = hasard(4);
      for (Integer& v : f.Valeurs) v = Integer(hasard(3)) - 1;
      const std::string& autre = autres[hasard(std::uint32_t(autres.size()))];
      f.Autre[0] = Byte(autre.size());
      std::memcpy(f.Autre + 1, autre.data(), std::min(autre.size(), sizeof f.Autre - 1));
      for (int k = 0; k < 2; ++k) {
        *t[k] = f;
        ASSERT_TRUE(XiAjouter(t[k]));
      }
    }
    for (int k = 0; k < 2; ++k) XiFinLot(t[k]);
    memesPositions("lot");
  }
  // Copies of the first records in the order of an index, then of the last
  // ones in the reverse order: a batch already sorted for one index and one
  // reversed for it.
  for (const bool inverse : {false, true}) {
    for (Integer index = 1; index <= 3; ++index) {
      const Cardinal m = XiNombreFiches(t[0]);
      std::vector<FicheNommee> copies;
      for (Cardinal p = 1; p <= 400; ++p) {
        ASSERT_TRUE(XiLire(t[0], XiFicheALaPosition(t[0], inverse ? m + 1 - p : p, index)));
        copies.push_back(*t[0]);
      }
      for (int k = 0; k < 2; ++k) {
        XiDebutLot(t[k]);
        for (const FicheNommee& f : copies) {
          *t[k] = f;
          ASSERT_TRUE(XiAjouter(t[k]));
        }
        XiFinLot(t[k]);
      }
      memesPositions(inverse ? "inverse" : "dans l'ordre");
    }
  }
  // An index rebuilt over every record when a part is declared again.
  for (int k = 0; k < 2; ++k)
    XiDeclarerCle(t[k], 3, 5, &t[k]->Rang, 4, k == 0 ? ComparerCardinalDecroissant : CardinalDecroissantLu);
  memesPositions("reconstruit");
  for (int k = 0; k < 2; ++k) XiLiberer(t[k]);
}

}  // namespace

// The block of a record is found without a division: the quotient answers
// as the division for every rows-per-block a table can have and every
// 32-bit index, at the edges and at random.
TEST(RecordStoreBlockTest, TheBlockQuotientIsTheDivisionsQuotient) {
  std::vector<Cardinal> diviseurs = {1, 2, 3, 5, 7, 10, 13, 436, 1000, 1023, 1024, 1025, 65535, 65536, 65537,
                                     131071, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  for (Cardinal taille = 2; taille <= XiTailleBlocMax; taille += 2)
    if (taille % 998 == 0 || taille > 261000) diviseurs.push_back(XiTailleBlocMax / taille);
  std::uint64_t x = 0x9E3779B97F4A7C15u;
  for (Cardinal d : diviseurs) {
    TypeEnteteXi e;
    xi::NoterFichesParBloc(&e, d);
    std::vector<Cardinal> valeurs = {0, 1, 2, d - 1, d, d + 1, 2 * d - 1, 2 * d, 2 * d + 1, 0xFFFFFFFFu,
                                     0xFFFFFFFEu, 0x80000000u, 0x7FFFFFFFu, (0xFFFFFFFFu / d) * d,
                                     (0xFFFFFFFFu / d) * d - 1};
    for (int k = 0; k < 4000; ++k) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      valeurs.push_back(k % 2 ? Cardinal(x) : Cardinal(x % (std::uint64_t{d} * 4096 + 1)));
    }
    for (Cardinal i : valeurs) ASSERT_EQ(xi::QuotientBloc(&e, i), i / d) << i << " / " << d;
  }
}

// Rows of tables whose blocks hold a number of rows that is not a power of
// two (and of one row) are found again across many blocks.
TEST(RecordStoreBlockTest, RecordsAreReadBackAcrossBlocksOfEveryShape) {
  for (Integer taille : {600, 1000, 131072, 262144, 8}) {
    void* t = nullptr;
    XiCreer(t, taille == 8 ? 7 : 0, taille, 0);
    ASSERT_NE(t, nullptr);
    const Cardinal n = taille >= 131072 ? 9 : 2000;
    for (Cardinal k = 1; k <= n; ++k) {
      std::memset(t, 0, std::size_t(taille));
      std::memcpy(t, &k, sizeof k);
      std::memcpy(static_cast<Byte*>(t) + taille - sizeof k, &k, sizeof k);
      if (taille == 8 && k > 7) {
        EXPECT_FALSE(XiAjouter(t));
        continue;
      }
      ASSERT_TRUE(XiAjouter(t)) << taille << " " << k;
    }
    const Cardinal lues = taille == 8 ? 7 : n;
    std::vector<Byte> copie(static_cast<std::size_t>(taille));
    for (Cardinal k = lues; k >= 1; --k) {
      ASSERT_TRUE(XiLire(t, k));
      Cardinal debut = 0, fin = 0;
      std::memcpy(&debut, t, sizeof debut);
      std::memcpy(&fin, static_cast<Byte*>(t) + taille - sizeof fin, sizeof fin);
      EXPECT_EQ(debut, k);
      EXPECT_EQ(fin, k);
      ASSERT_TRUE(XiCopierFiche(t, k, copie.data()));
      EXPECT_EQ(std::memcmp(copie.data(), t, std::size_t(taille)), 0);
    }
    EXPECT_EQ(XiVerifierCoherence(t), "");
    XiLiberer(t);
  }
}

// The next number taken without reading leaves the table as XiSuivant then
// XiLire of the current record leave it: same answer, buffer, status, current
// record, and the positions that the next moves and searches start from.
TEST_F(TableTest, TheNextNumberIsTheOneXiSuivantReads) {
  for (Cardinal k = 1; k <= 12; ++k) Ajouter(k % 4, 100 - k);
  ASSERT_TRUE(XiLire(t, 5));
  ASSERT_TRUE(XiSupprimer(t));
  void* copie = nullptr;
  for (Integer index : {0, kParCle, kParCode, kParNom, 7, -1}) {
    // Starting states: a record read by number, one reached on the index
    // (the cached position), none, the last of the index.
    for (int depart = 0; depart < 4; ++depart) {
      auto preparer = [&](void* t) {
        if (depart == 0) XiLire(t, 3);
        if (depart == 1) XiAllerA(t, kParCle, 4);
        if (depart == 2) XiLire(t, 0);
        if (depart == 3) XiDernier(t, index >= 0 && index < 4 ? index : 0);
      };
      XiDupliquer(static_cast<void*>(t), copie);
      preparer(t);
      preparer(copie);
      std::memset(t, 0x5A, 4);  // a buffer that the caller wrote into
      std::memset(copie, 0x5A, 4);
      const Cardinal courant = XiNumeroCourant(t);
      XiStatut = 77;
      const Cardinal suivant = XiNumeroSuivant(t, index);
      const bool luAvant = XiLire(t, courant);
      const Integer statut = XiStatut;
      XiSuivant(copie, index);
      const Cardinal attendu = XiStatut > 0 ? XiNumeroCourant(copie) : 0;
      const bool luApres = XiLire(copie, courant);
      SCOPED_TRACE(testing::Message() << "index " << index << " depart " << depart);
      EXPECT_EQ(suivant, attendu);
      EXPECT_EQ(luAvant, luApres);
      EXPECT_EQ(statut, XiStatut);
      EXPECT_EQ(XiNumeroCourant(t), XiNumeroCourant(copie));
      EXPECT_EQ(std::memcmp(t, copie, sizeof(Fiche)), 0);
      const TypeDescriptionXi a = XiDecrire(t), b = XiDecrire(copie);
      EXPECT_EQ(a.IndexCourant, b.IndexCourant);
      EXPECT_EQ(a.PositionCourante, b.PositionCourante);
      for (Integer i : {0, kParCle, kParCode, kParNom}) {
        EXPECT_EQ(XiPosition(t, i), XiPosition(copie, i)) << i;
        XiSuivant(t, i);
        XiSuivant(copie, i);
        EXPECT_EQ(XiNumeroCourant(t), XiNumeroCourant(copie)) << i;
      }
      XiLiberer(copie);
      copie = nullptr;
    }
  }
}

namespace {

// Key codes order records as their parts' compare routines do: every coded
// kind alone and several together, on values at the edges of their bytes'
// order (the high and the low byte, the sign bit, all zeros, all ones).
TEST(RecordStoreKeyCodes, CodesOrderRecordsAsTheirRoutines) {
  struct Rangee {
    Cardinal c;
    Integer i;
    Byte o[6];
    Byte b;
  };
  const Cardinal cs[] = {0, 1, 0xFF, 0x100, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
  const Integer is[] = {INT32_MIN, -1, 0, 1, 256, INT32_MAX};
  const Byte os[][6] = {{0, 0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1},
                        {0x80, 0x7F, 0, 0, 0, 0xFE}};
  const Byte bs[] = {0, 1, 0x7F, 0x80, 0xFF};
  std::vector<Rangee> rangees;
  for (std::size_t k = 0; k < 7 * 6 * 5; ++k) {
    Rangee r{};
    r.c = cs[k % 7];
    r.i = is[k % 6];
    std::memcpy(r.o, os[k % 5], 6);
    r.b = bs[(k / 7) % 5];
    rangees.push_back(r);
  }
  const auto at = [](auto Rangee::*champ) {
    Rangee r{};
    return Cardinal(reinterpret_cast<const Byte*>(&(r.*champ)) - reinterpret_cast<const Byte*>(&r));
  };
  struct Partie {
    TypeComparateurCle routine;
    Cardinal decalage;
    Integer argument;
  };
  const Partie c{ComparerCardinal, at(&Rangee::c), 4}, cd{ComparerCardinalDecroissant, at(&Rangee::c), 4},
      cx{ComparerCardinaux, at(&Rangee::c), 4}, e{ComparerEntier, at(&Rangee::i), 4},
      o{ComparerOctets, at(&Rangee::o), 6}, oi{ComparerOctetsInverse, at(&Rangee::o), 3},
      b{ComparerOctet, at(&Rangee::b), 1}, bd{ComparerOctetDecroissant, at(&Rangee::b), 1};
  const std::vector<std::vector<Partie>> cles = {{c}, {cd}, {cx}, {e}, {o}, {oi}, {b}, {bd}, {b, c, e, o}, {e, cd, bd}, {oi, c, b}};
  for (std::size_t n = 0; n < cles.size(); ++n) {
    SCOPED_TRACE(n);
    TypeIndexXi ix;
    for (const Partie& p : cles[n]) ix.Cles.push_back(TypeCleXi{p.routine, p.decalage, p.argument});
    xi::DeterminerCodage(ix);
    ASSERT_TRUE(ix.Codable);
    for (const Rangee& x : rangees)
      for (const Rangee& y : rangees) {
        const auto* a = reinterpret_cast<const Byte*>(&x);
        const auto* z = reinterpret_cast<const Byte*>(&y);
        const Integer attendu = xi::ComparerFiches(ix, a, z);
        ASSERT_EQ(ComparerCodes(xi::CoderCle(ix, a), xi::CoderCle(ix, z)), attendu)
            << x.c << " " << x.i << " " << int(x.b) << " / " << y.c << " " << y.i << " " << int(y.b);
      }
  }
}

}  // namespace
