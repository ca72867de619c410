/*
 * Exercises the typed table unit: adding, changing, searching and walking records, saving and
 * restoring the position, and converting records to and from their stored form. Everything goes
 * through one buffer per table, which holds the current record and also serves to write search
 * keys, so many tests check that the buffer and the current number come back after an operation.
 * The first fixture declares its indexes by hand on the buffer's fields; the second describes them
 * by member pointers. Version thresholds and length-prefixed strings are tested between the two.
 */
#include "data/resources/UniteTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "database/ComparaisonsCles.h"
#include "support/HookGuard.h"

namespace {

// Adresse may repeat from one record to another; Valeur may not, which the duplicate tests rely
// on.
struct TFicheEssai {
  Integer Adresse;
  Integer Valeur;
};

class UniteTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(SignalerModificationHook);
    unite.CreerTable(2);
    XiDeclarerIndex(unite.Handle(), 1, 1, false);
    // The key is declared by the address of a field inside the buffer, so the table must be
    // created before this line.
    XiDeclarerCle(unite.Handle(), 1, 1, &unite.Fiche()->Adresse, 4, ComparerEntier);
    XiDeclarerIndex(unite.Handle(), 2, 1, true);
    XiDeclarerCle(unite.Handle(), 2, 1, &unite.Fiche()->Valeur, 4, ComparerEntier);
    SignalerModificationHook = [this] { ++marques; };
  }

  bool Ajouter(Integer adresse, Integer valeur) {
    // Clears the buffer so that nothing of the previous record gets into the new one.
    unite.ViderTampon();
    unite.Fiche()->Adresse = adresse;
    unite.Fiche()->Valeur = valeur;
    return unite.Ajouter();
  }

  TUniteTable<TFicheEssai> unite{"SupEssai", NT_PON};
  int marques = 0;
  // Declared last, so it is destroyed before marques and unite, which the hook's lambda reaches
  // through this.
  testsupport::HookGuard hooks_;
};

TEST(UniteTableSansTable, SauverEtRestaurerNeFontRienSansTable) {
  TUniteTable<TFicheEssai> unite("SupEssai", NT_PON);
  unite.SauverPointeur();
  // Without a table nothing is pushed, so the restore that follows has nothing to pop.
  EXPECT_EQ(unite.ProfondeurPile(), 0u);
  unite.RestaurerPointeur();
  EXPECT_FALSE(unite.Existe());
  EXPECT_FALSE(unite.Ajouter());
  EXPECT_FALSE(unite.PourChaque([] { return false; }));
}

TEST_F(UniteTableTest, RestaurerApresSauvegardeSansFicheCouranteNeLaissePasDeFiche) {
  ASSERT_TRUE(Ajouter(10, 1));
  // Reading number 0 leaves no current record. That state is saved like any other, so restoring
  // must return to 0 and not stay on record 1.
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
  // Must read record 1 again from the table: 99 was written to the buffer alone and is lost.
  unite.RestaurerPointeur();
  EXPECT_EQ(unite.Fiche()->Valeur, 1);
}

TEST_F(UniteTableTest, UnParcoursQuiSupprimeSaFicheVisiteToutesLesAutresUneFois) {
  for (Integer i = 1; i <= 5; ++i) ASSERT_TRUE(Ajouter(i * 10, i));
  // Both passes share one table. The first deletes values 2 and 4 while standing on them and must
  // still visit 3 and 5; the second, in value order, then finds 1, 3 and 5.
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
  // Stops on the second record and answers true, then goes back to record 4, which was current
  // before the walk.
  EXPECT_TRUE(unite.PourChaque([&] { return ++appels == 2; }));
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(unite.Fiche()->Valeur, 4);
}

TEST_F(UniteTableTest, UnDoublonNEcritNiNeMarqueRien) {
  ASSERT_TRUE(Ajouter(10, 1));
  EXPECT_EQ(marques, 1);
  // Refused because value 1 is taken; the count of marks stays at 1.
  EXPECT_FALSE(Ajouter(20, 1));
  // The buffer still holds the refused values, so record 1 is read before being changed.
  XiLire(unite.Handle(), 1);
  unite.Fiche()->Valeur = 2;
  EXPECT_TRUE(unite.Modifier());
  ASSERT_TRUE(Ajouter(30, 3));
  // The record just added is current, so this tries to give it the value record 1 now has. The
  // marks stay at 3: two additions and one accepted change.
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
  // No record has address 30, so record 1 is read back and the buffer shows its value again.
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
  // One length byte followed by at most 5 characters.
  Byte champ[6];
  EcrireChaineCourte(champ, 5, "abcdefgh");
  EXPECT_EQ(champ[0], 5);
  EXPECT_EQ(LireChaineCourte(champ, 5), "abcde");
  // A length beyond the field must be brought back to 5, or the read would run past the array.
  champ[0] = 200;
  EXPECT_EQ(LireChaineCourte(champ, 5), "abcde");
  Byte court[4];
  // The source still has its damaged length; the copy is limited by both maxima and keeps 3
  // characters.
  CopierChaineCourte(court, 3, champ, 5);
  EXPECT_EQ(LireChaineCourte(court, 3), "abc");
}

// --- the kit ------------------------------------------------------------------------------

struct TFicheKit {
  Integer Adresse;
  Byte Genre;
  Cardinal Numero;
  // A length byte and up to 10 characters, the maximum passed wherever this field is written.
  Byte Nom[11];
  double Date;
};
struct IndexKit {
  // These values must match the order in which CreerTable receives the indexes, starting at 1.
  enum : Integer { Adresse = 1, GenreNom = 2, Date = 3 };
};

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unite.CreerTable({
        {IndexKit::Adresse, IndexAvecDoublons, {Cle(&TFicheKit::Adresse)}},
        {IndexKit::GenreNom, IndexUnique, {Cle(&TFicheKit::Genre), Cle(&TFicheKit::Nom)}},
        {IndexKit::Date, IndexAvecDoublons, {Cle(&TFicheKit::Date), Cle(&TFicheKit::Numero, ComparerCardinalDecroissant)}},
    });
  }
  bool Ajouter(Integer adresse, Byte genre, const std::string& nom, double date = 0, Cardinal numero = 0) {
    unite.ViderTampon();
    unite.Fiche()->Adresse = adresse;
    unite.Fiche()->Genre = genre;
    EcrireChaineCourte(unite.Fiche()->Nom, 10, nom);
    unite.Fiche()->Date = date;
    unite.Fiche()->Numero = numero;
    return unite.Ajouter();
  }
  // Lists the addresses in the order of the given index, which makes that order easy to compare.
  std::vector<Integer> Adresses(Integer index) {
    std::vector<Integer> r;
    unite.PourChaque(
        [&] {
          r.push_back(unite.Fiche()->Adresse);
          return false;
        },
        index);
    return r;
  }
  TUniteTable<TFicheKit> unite{"SupKit", NT_PON};
};

TEST_F(KitTest, LesClesSontLesChampsDeLaFicheComparesSelonLeurType) {
  ASSERT_TRUE(Ajouter(10, 2, "beta", 3.0, 1));
  ASSERT_TRUE(Ajouter(20, 1, "Zeta", 2.0, 1));
  ASSERT_TRUE(Ajouter(30, 1, "alpha", 2.0, 5));
  EXPECT_FALSE(Ajouter(40, 2, "BETA"));  // short strings compare without regard to case
  // Genre comes first: 30 and 20 have genre 1 and are ordered alpha, Zeta; 10 has genre 2. By
  // date, 30 and 20 share 2.0, and number 5 comes before 1 because that key descends; 3.0 is last.
  EXPECT_EQ(Adresses(IndexKit::GenreNom), (std::vector<Integer>{30, 20, 10}));
  EXPECT_EQ(Adresses(IndexKit::Date), (std::vector<Integer>{30, 20, 10}));  // a given routine: descending
  // The lambda writes the search key into the buffer, so it must fill each field of the index that
  // matters to the search.
  EXPECT_TRUE(unite.Chercher(IndexKit::GenreNom, [&] {
    unite.Fiche()->Genre = 1;
    EcrireChaineCourte(unite.Fiche()->Nom, 10, "ZETA");
  }));
  EXPECT_EQ(unite.Fiche()->Adresse, 20);
  EXPECT_FALSE(unite.Chercher(IndexKit::GenreNom, [&] { unite.Fiche()->Genre = 3; }));
  EXPECT_EQ(unite.Fiche()->Adresse, 20);  // not found: the former record read back
}

TEST(Kit, UnIndexHorsDeSonRangEstRefuse) {
  TUniteTable<TFicheKit> unite("SupKit", NT_PON);
  // The list's first index claims number 2 where 1 is expected.
  EXPECT_THROW(unite.CreerTable({{2, IndexUnique, {Cle(&TFicheKit::Adresse)}}}), std::logic_error);
}

TEST_F(KitTest, LaGardeRelitLaFicheSauveeUneSeuleFoisSurToutChemin) {
  ASSERT_TRUE(Ajouter(10, 1, "a"));
  ASSERT_TRUE(Ajouter(20, 1, "b"));
  XiLire(unite.Handle(), 1);
  auto deplacer = [&](bool lever) {
    // Saves the position on construction and gives it back on destruction, so the exception thrown
    // below is covered by unwinding.
    TGardePosition garde(unite);
    XiLire(unite.Handle(), 2);
    if (lever) throw std::runtime_error("erreur");
  };
  deplacer(false);
  EXPECT_EQ(unite.Courant(), 1u);
  EXPECT_THROW(deplacer(true), std::runtime_error);
  EXPECT_EQ(unite.Courant(), 1u);
  EXPECT_EQ(unite.ProfondeurPile(), 0u);
  {
    unite.SauverPointeur();  // someone else's entry stays below
    TGardePosition garde(unite);
    XiLire(unite.Handle(), 2);
    // Pops the guard's own entry at once. The guard must remember it: a second pop at the end of
    // the scope would take the entry below and move the table off record 2.
    garde.Restaurer();
    EXPECT_EQ(unite.Courant(), 1u);
    XiLire(unite.Handle(), 2);
  }
  EXPECT_EQ(unite.Courant(), 2u);  // the end of the scope popped nothing more
  EXPECT_EQ(unite.ProfondeurPile(), 1u);
  {
    TGardePosition garde(unite);
    // The guard outlives the table here, so its destructor must cope with a stack that no longer
    // exists.
    unite.LibererTable();  // the table and its stack gone: nothing to pop
  }
  EXPECT_FALSE(unite.Existe());
  TGardePosition sansTable(unite);
  EXPECT_EQ(unite.ProfondeurPile(), 0u);
}

TEST_F(KitTest, LaGardeDUneTableHorsDesUnitesPasseParSaProprePile) {
  ASSERT_TRUE(Ajouter(10, 1, "a"));
  ASSERT_TRUE(Ajouter(20, 1, "b"));
  XiLire(unite.Handle(), 2);
  {
    // Built from the bare handle rather than the unit, the guard must bring record 2 back all the
    // same.
    TGardePosition garde(unite.Handle());
    XiLire(unite.Handle(), 1);
  }
  EXPECT_EQ(unite.Courant(), 2u);
  EXPECT_EQ(unite.ProfondeurPile(), 0u);
  // A null handle is accepted, both here and when the guard is destroyed.
  TGardePosition nulle(static_cast<void*>(nullptr));
}

TEST_F(KitTest, LireSansBougerGardeLaFicheEtLeTampon) {
  ASSERT_TRUE(Ajouter(10, 1, "a"));
  ASSERT_TRUE(Ajouter(20, 1, "b"));
  XiLire(unite.Handle(), 1);
  // Reads the numbered record, evaluates the lambda on it and returns the result. Numbers 0 and 7
  // designate no record, so the given default, -1, comes back.
  EXPECT_EQ(unite.SurNumero<Integer>(2, -1, [&] { return unite.Fiche()->Adresse; }), 20);
  EXPECT_EQ(unite.SurNumero<Integer>(0, -1, [&] { return unite.Fiche()->Adresse; }), -1);
  EXPECT_EQ(unite.SurNumero<Integer>(7, -1, [&] { return unite.Fiche()->Adresse; }), -1);
  // The search moves to record 2 and the lambda takes its address before the position is restored;
  // the value 20 survives, the move doesn't.
  EXPECT_EQ(unite.SansBouger<Integer>(-1, [&] {
    return unite.Chercher(IndexKit::GenreNom, [&] {
             unite.Fiche()->Genre = 1;
             EcrireChaineCourte(unite.Fiche()->Nom, 10, "b");
           })
               ? unite.Fiche()->Adresse
               : 0;
  }),
            20);
  EXPECT_EQ(unite.NumeroDAdresse(20, IndexKit::Adresse), 2u);
  EXPECT_EQ(unite.NumeroDAdresse(30, IndexKit::Adresse), 0u);
  EXPECT_EQ(unite.Courant(), 1u);
  EXPECT_EQ(unite.Fiche()->Adresse, 10);
  EXPECT_EQ(unite.ProfondeurPile(), 0u);
  TUniteTable<TFicheKit> sansTable("SupKit", NT_PON);
  // The lambda would give 1, so -1 shows that the default is used when there is no table.
  EXPECT_EQ(sansTable.SurNumero<Integer>(1, -1, [] { return 1; }), -1);
  EXPECT_EQ(sansTable.SansBouger<Integer>(-1, [] { return 1; }), -1);
}

// The answers of the address searches are kept between searches and follow
// every change of the table: an address changed, a record deleted, added.
TEST_F(KitTest, LesNumerosDAdresseSuiventLesChangementsDeLaTable) {
  ASSERT_TRUE(Ajouter(10, 1, "a"));
  ASSERT_TRUE(Ajouter(20, 1, "b"));
  // The second round asks again for what the first one found and for what it didn't, so both kinds
  // of kept answer are used.
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_EQ(unite.NumeroDAdresse(20, IndexKit::Adresse), 2u);
    EXPECT_EQ(unite.NumeroDAdresse(40, IndexKit::Adresse), 0u);
  }
  XiLire(unite.Handle(), 2);
  unite.Fiche()->Adresse = 40;
  // Changes the table through its handle rather than through the unit's own method; the kept
  // answers must follow all the same, including the earlier 0 for address 40.
  ASSERT_TRUE(XiModifier(unite.Handle()));
  EXPECT_EQ(unite.NumeroDAdresse(20, IndexKit::Adresse), 0u);
  EXPECT_EQ(unite.NumeroDAdresse(40, IndexKit::Adresse), 2u);
  XiLire(unite.Handle(), 2);
  ASSERT_TRUE(XiSupprimer(unite.Handle()));
  EXPECT_EQ(unite.NumeroDAdresse(40, IndexKit::Adresse), 0u);
  ASSERT_TRUE(Ajouter(40, 2, "c"));
  EXPECT_NE(unite.NumeroDAdresse(40, IndexKit::Adresse), 0u);
  // Compared with the current number because the test doesn't assume which number a new record
  // gets after a deletion.
  EXPECT_EQ(unite.NumeroDAdresse(40, IndexKit::Adresse), XiNumeroCourant(unite.Handle()));
  EXPECT_EQ(unite.NumeroDAdresse(10, IndexKit::Adresse), 1u);
}

TEST(Kit, LesConversionsTypeesPortentLaSuppressionEtLAdresse) {
  int lectures = 0, ecritures = 0;
  // Wraps typed lambdas into the conversion procedures, which take the record, the stored bytes, a
  // number and the kind of change.
  const TProceduresNetXi p = TUniteTable<TFicheKit>::Conversions(
      [&](const Byte* s, TFicheKit& f, Integer numero) {
        ++lectures;
        f.Adresse = numero;
        f.Genre = s[0];
        return s[0] != 0;
      },
      [&](const TFicheKit& f, Byte* s) {
        ++ecritures;
        s[0] = f.Genre;
        s[1] = Byte(f.Adresse);
      });
  Byte stocke[2] = {7, 0};
  TFicheKit f{};
  EXPECT_TRUE(p.NetXiToXi(stocke, &f, 12, GM_Suppression));
  EXPECT_TRUE(p.XiToNetXi(&f, stocke, 12, GM_Suppression));
  EXPECT_EQ(lectures + ecritures, 0);  // a deletion converts nothing
  EXPECT_TRUE(p.NetXiToXi(stocke, &f, 12, GM_Creation));
  EXPECT_EQ(f.Genre, 7);
  stocke[0] = 0;
  EXPECT_FALSE(p.NetXiToXi(stocke, &f, 12, GM_Modification));  // refused by the reader
  // Reset so that 24 can come only from the number passed in. The stored byte is 24 too, so the
  // address is set before the writer runs.
  f.Adresse = 0;
  EXPECT_TRUE(p.XiToNetXi(&f, stocke, 24, GM_Modification));
  EXPECT_EQ(f.Adresse, 24);  // the written record takes its number as address
  EXPECT_EQ(stocke[1], 24);

  const TProceduresNetXi refus = TUniteTable<TFicheKit>::Conversions(
      nullptr, [](const TFicheKit& fiche, Byte*) { return fiche.Genre != 0; });
  // No reader gives an empty procedure, not one that refuses.
  EXPECT_FALSE(refus.NetXiToXi);
  f.Genre = 0;
  // A writer may answer a boolean: genre 0 makes it refuse a creation, while a deletion succeeds
  // without asking it.
  EXPECT_FALSE(refus.XiToNetXi(&f, stocke, 1, GM_Creation));
  EXPECT_TRUE(refus.XiToNetXi(&f, stocke, 1, GM_Suppression));

  // A reader that takes the change's kind receives it (never a deletion).
  TypeGenreModif recu = GM_Creation;
  const TProceduresNetXi selonGenre = TUniteTable<TFicheKit>::Conversions(
      [&](const Byte*, TFicheKit&, Integer, TypeGenreModif genre) {
        recu = genre;
        return true;
      },
      nullptr);
  // The reader would have overwritten recu; it keeps its starting value because a deletion doesn't
  // reach the reader.
  EXPECT_TRUE(selonGenre.NetXiToXi(stocke, &f, 1, GM_Suppression));
  EXPECT_EQ(recu, GM_Creation);
  EXPECT_TRUE(selonGenre.NetXiToXi(stocke, &f, 1, GM_Modification));
  EXPECT_EQ(recu, GM_Modification);
}

}  // namespace
