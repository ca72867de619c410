// Article tables with indexes: rows and free rows, uniqueness rules and their
// error codes, searches, lazy sorting, events, and a refused modification
// that leaves the row as it was.
#include "database/Table.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/ArticlesDeTest.h"
#include "database/ChampsTypes.h"
#include "database/FabriqueArticles.h"
#include "database/TableDeTransitoires.h"
#include "framework/Traceur.h"

namespace {

// Each test starts with an empty table whose sole index is Index0. The tests declare further
// indexes themselves, before or after adding rows, because that order changes when the sorting
// takes place.
class TableArticlesTest : public ::testing::Test {
 protected:
  TTable t{TArticleEssai::StaticClass()};
};

TEST_F(TableArticlesTest, FieldsFollowTheClassDeclarationAndIndex0ListsArticlesInNumberOrder) {
  ASSERT_EQ(t.NombreChamps(), 5);
  EXPECT_EQ(t.Champ(0)->Nom(), "Nom");
  EXPECT_STREQ(t.Champ(0)->ClassName().c_str(), "TChampString");
  EXPECT_STREQ(t.Champ(1)->ClassName().c_str(), "TChampInteger");
  EXPECT_STREQ(t.Champ(2)->ClassName().c_str(), "TChampCardinal");
  EXPECT_STREQ(t.Champ(3)->ClassName().c_str(), "TChampBooleen");
  EXPECT_STREQ(t.Champ(4)->ClassName().c_str(), "TChampObject");
  for (Integer i = 0; i < 5; ++i) EXPECT_EQ(t.Champ(i)->NumeroChamp(), i);
  ASSERT_EQ(t.NombreIndex(), 1);
  EXPECT_EQ(t.Index(0)->Nom(), "Index0");
  // Index0 exists from construction, so the first index a test declares gets number 1.
  EXPECT_EQ(t.NumeroIndex0(), 0);

  EXPECT_EQ(AjouterEssai(t, "c"), 1);
  EXPECT_EQ(AjouterEssai(t, "a"), 2);
  EXPECT_EQ(AjouterEssai(t, "b"), 3);
  EXPECT_EQ(t.NombreArticles(), 3);
  EXPECT_EQ(NumerosDeLIndex(t, 0), (std::vector<Integer>{1, 2, 3}));
}

TEST_F(TableArticlesTest, FreedRowsAreReusedMostRecentlyFreedFirst) {
  for (int i = 0; i < 10; ++i) AjouterEssai(t, "n" + std::to_string(i));
  ASSERT_TRUE(t.Supprimer(4));  // row 3
  ASSERT_TRUE(t.Supprimer(8));  // row 7
  EXPECT_EQ(t.NombreArticles(), 8);
  // Row 7 was freed last and is taken first, giving number 8; then row 3 gives number 4. With no
  // free row left, the third addition opens row 10 and gets number 11.
  EXPECT_EQ(AjouterEssai(t, "x"), 8);
  EXPECT_EQ(AjouterEssai(t, "y"), 4);
  EXPECT_EQ(AjouterEssai(t, "z"), 11);
  // Ten articles less two deleted plus three added make eleven entries, so reusing a row leaves no
  // stale entry behind.
  EXPECT_EQ(t.Index(0)->Nombre(), 11);
}

TEST_F(TableArticlesTest, UniqueIndexRefusesADuplicateWithMinus2AndNamesTheIndex) {
  // Each part of an index is a triple that starts with the field number; a 1 in second place makes
  // the part descending, as a test further down shows.
  Integer idx = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiCleUnique);
  ASSERT_EQ(idx, 1);
  EXPECT_EQ(AjouterEssai(t, "Dupont"), 1);
  EXPECT_EQ(t.IndexEnDoublon(), NumeroAucun);
  // The string comparison ignores case: "DUPONT" is the same key.
  EXPECT_EQ(AjouterEssai(t, "DUPONT"), NumeroAucun);
  EXPECT_EQ(t.DerniereErreur(), ET_Doublon);
  EXPECT_EQ(t.TexteErreur(), "Table : Création d'un doublon");
  EXPECT_EQ(t.IndexEnDoublon(), idx);
  // The refused row leaves no trace: the count and Index0 stay at 1, and the next article accepted
  // gets number 2.
  EXPECT_EQ(t.NombreArticles(), 1);
  EXPECT_EQ(t.Index(0)->Nombre(), 1);
  EXPECT_EQ(AjouterEssai(t, "Durand"), 2);
}

TEST_F(TableArticlesTest, UniqueExceptZeroAcceptsAnyNumberOfAllZeroKeys) {
  // The key counts as zero when both parts are zero. 0/7 is therefore an ordinary key, refused the
  // second time, while 0/0 may be repeated.
  Integer idx = t.DeclarerIndexParties("ParCode", {{1, 0, 0}, {2, 0, 0}}, ruiCleUniqueSiNonNulle);
  struct Cas {
    Integer code;
    Cardinal module;
    bool accepte;
  } cas[] = {
      {0, 0, true},   // zero key
      {0, 0, true},   // another zero key
      {5, 0, true},   // a part not zero
      {5, 0, false},  // the same non-zero key
      {0, 7, true},
      {0, 7, false},
      {5, 7, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.module));
    Integer n = AjouterEssai(t, "x", c.code, c.module);
    EXPECT_EQ(n != NumeroAucun, c.accepte);
    if (!c.accepte) {
      EXPECT_EQ(t.DerniereErreur(), ET_Doublon);
      EXPECT_EQ(t.IndexEnDoublon(), idx);
    }
  }
  // Two 0/0 rows plus one each of 5/0, 0/7 and 5/7 make five.
  EXPECT_EQ(t.NombreArticles(), 5);
  EXPECT_EQ(t.Index(idx)->Nombre(), 5);
}

TEST_F(TableArticlesTest, NonUniqueIndexKeepsEqualKeysInAscendingArticleNumber) {
  Integer idx = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiSansRegle);
  for (const char* n : {"b", "a", "B", "c", "A", "b"}) AjouterEssai(t, n);
  // Nothing is sorted before the first read.
  EXPECT_EQ(t.Index(idx)->EnAttente().size(), 6u);
  // Articles 2 and 5 hold "a" or "A", articles 1, 3 and 6 "b" or "B", and article 4 "c". Reading
  // the index is what sorts the six waiting rows and empties the queue.
  EXPECT_EQ(NumerosDeLIndex(t, idx), (std::vector<Integer>{2, 5, 1, 3, 6, 4}));
  EXPECT_TRUE(t.Index(idx)->EnAttente().empty());
}

TEST_F(TableArticlesTest, DescendingPartsReverseTheOrderButNotTheTieBreak) {
  Integer idx = t.DeclarerIndexParties("ParCodeDesc", {{1, 1, 0}}, ruiSansRegle);
  AjouterEssai(t, "a", 1);
  AjouterEssai(t, "b", 3);
  AjouterEssai(t, "c", 1);
  AjouterEssai(t, "d", 2);
  // Codes 3 and 2 come first, with articles 2 and 4. Code 1 is shared by articles 1 and 3, which
  // stay in ascending number despite the descending part.
  EXPECT_EQ(NumerosDeLIndex(t, idx), (std::vector<Integer>{2, 4, 1, 3}));
}

TEST_F(TableArticlesTest, AnIndexDeclaredOnAFilledTableListsEveryArticleInKeyOrder) {
  for (const char* n : {"m", "c", "x", "a"}) AjouterEssai(t, n);
  Integer unique = t.DeclarerIndexParties("Unique", {{0, 0, 0}}, ruiCleUnique);
  Integer simple = t.DeclarerIndexParties("Simple", {{0, 0, 0}}, ruiSansRegle);
  // The unique index is sorted at once, the other on its first read.
  EXPECT_TRUE(t.Index(unique)->EnAttente().empty());
  EXPECT_EQ(t.Index(simple)->EnAttente().size(), 4u);
  // The names a, c, m and x belong to articles 4, 2, 1 and 3. Both indexes must give this order,
  // whether they were sorted at declaration or on this read.
  EXPECT_EQ(NumerosDeLIndex(t, unique), (std::vector<Integer>{4, 2, 1, 3}));
  EXPECT_EQ(NumerosDeLIndex(t, simple), (std::vector<Integer>{4, 2, 1, 3}));
}

TEST_F(TableArticlesTest, DeclaringAnIndexOnAFieldTheTableLacksAnswersNumeroAucun) {
  EXPECT_EQ(t.DeclarerIndexParties("Faux", {{9, 0, 0}}, ruiSansRegle), NumeroAucun);
  EXPECT_EQ(t.DeclarerIndex("Faux", {0, 0}, ruiSansRegle), NumeroAucun);  // not triples
  // Neither refused declaration leaves an index behind, so the valid one that follows gets number
  // 1.
  EXPECT_EQ(t.NombreIndex(), 1);
  // The flat list is cut into triples: six values make two parts, on field 0 and then on field 1.
  EXPECT_EQ(t.DeclarerIndex("ParNom", {0, 0, 0, 1, 1, 0}, ruiSansRegle), 1);
  // An index is found by name without regard to case.
  EXPECT_EQ(t.NumeroIndex("parnom"), 1);
}

TEST_F(TableArticlesTest, ChercherDansIndexAnswersFoundNextOrBeyond) {
  // The positions expected below start at 1. Codes 10, 20, 20 and 30 occupy positions 1 to 4, so
  // 25 falls on position 4, that of 30.
  Integer idx = t.DeclarerIndexParties("ParCode", {{1, 0, 0}}, ruiSansRegle);
  for (Integer c : {10, 20, 20, 30}) AjouterEssai(t, "x", c);
  struct Cas {
    Integer code;
    Integer position;
    Integer resultat;
  } cas[] = {
      {5, 1, RR_Suivant},          // below every key: the first position
      {10, 1, RR_Trouve},
      {20, 2, RR_Trouve},          // the first of the equal keys
      {25, 4, RR_Suivant},         // between two keys: the greater one
      {30, 4, RR_Trouve},
      {31, NumeroAucun, RR_AuDela},  // above every key
  };
  TArticle* cle = CopieEssai("cle");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    cle->SetInteger(1, c.code);
    Integer resultat = -1;
    EXPECT_EQ(t.ChercherDansIndex(cle, idx, resultat), c.position);
    EXPECT_EQ(resultat, c.resultat);
    // The search also notes its answer in the key article itself, NumeroAucun included when the
    // key is beyond the last one.
    EXPECT_EQ(cle->PositionIndex, c.position);
  }
  cle->Restituer();
}

TEST_F(TableArticlesTest, AnIndexThatDoesNotExistSetsMinus4) {
  TArticle* cle = CopieEssai("x");
  Integer resultat = -1;
  EXPECT_EQ(t.ChercherDansIndex(cle, 7, resultat), NumeroAucun);
  // The result is set even when the index is missing, so a caller that looks at it alone concludes
  // that nothing was found.
  EXPECT_EQ(resultat, RR_AuDela);
  EXPECT_EQ(t.DerniereErreur(), ET_IndexInexistant);
  EXPECT_EQ(t.TexteErreur(), "Table : Index non existant");
  cle->Restituer();
  // The code is cleared so that the next check cannot pass on the one left by the search.
  t.SetDerniereErreur(0);
  // The two calls take their arguments in opposite orders: position then index here, index then
  // position in ArticleDeLIndex. Both ask for position 1 of the missing index 3.
  EXPECT_EQ(t.ArticleALaPosition(1, 3), NumeroAucun);
  EXPECT_EQ(t.DerniereErreur(), ET_IndexInexistant);
  EXPECT_EQ(t.ArticleDeLIndex(3, 1), nullptr);
}

TEST_F(TableArticlesTest, EmptyIndexSearchIsBeyond) {
  TArticle* cle = CopieEssai("x");
  Integer resultat = -1;
  // An empty index gives the same answer as a key above the last one: no position, and beyond.
  EXPECT_EQ(t.ChercherDansIndex(cle, 0, resultat), NumeroAucun);
  EXPECT_EQ(resultat, RR_AuDela);
  cle->Restituer();
}

TEST_F(TableArticlesTest, ArticleALaPositionAnswersNumbersAndMinus1Outside) {
  Integer idx = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiSansRegle);
  AjouterEssai(t, "b");
  AjouterEssai(t, "a");
  EXPECT_EQ(t.ArticleALaPosition(1, idx), 2);
  EXPECT_EQ(t.ArticleALaPosition(2, idx), 1);
  // With two articles the valid positions are 1 and 2, so 0 and 3 are the nearest values outside.
  // The code is cleared on each turn so that each position has to set it again.
  for (Integer p : {0, 3, NumeroAucun}) {
    t.SetDerniereErreur(0);
    EXPECT_EQ(t.ArticleALaPosition(p, idx), NumeroAucun);
    EXPECT_EQ(t.DerniereErreur(), ET_ArticleInexistant);
  }
  TArticle* a = t.ArticleDeLIndex(idx, 1);
  ASSERT_NE(a, nullptr);
  // Position 1 holds "a", which is article 2 and thus row 1. The object also carries the position
  // it was read from, and it is the same one that Article(2) gives.
  EXPECT_EQ(a->Numero(), 1);
  EXPECT_EQ(a->PositionIndex, 1);
  EXPECT_EQ(a, t.Article(2));
}

// Counts the table's events.
class TCompteurEvenements : public TObjetAbonne {
 public:
  // The event and its parameter are pushed together, so the same rank in both vectors describes
  // one event. The parameters are kept as bare pointers, valid no longer than the objects they
  // designate.
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId e, TObject* p) override {
    evenements.push_back(e);
    parametres.push_back(p);
    return true;
  }
  std::vector<TypeEventId> evenements;
  std::vector<TObject*> parametres;
};

TEST_F(TableArticlesTest, AModificationWithoutChangePublishesNothingAndAnswersTrue) {
  AjouterEssai(t, "a", 1);
  TCompteurEvenements abonne;
  // Subscribing after the first insertion keeps that insertion out of the record.
  t.Abonner(&abonne, {EvenementTous});
  TArticle* copie = t.Article(1, true);
  // The copy still holds the row's own values, so there is nothing to write: the answer is true
  // and the subscriber hears nothing.
  EXPECT_TRUE(t.AffecterNumero(1, copie));
  EXPECT_TRUE(abonne.evenements.empty());

  copie->SetInteger(1, 2);
  EXPECT_TRUE(t.AffecterNumero(1, copie));
  EXPECT_EQ(abonne.evenements,
            (std::vector<TypeEventId>{TTable::EvenementAvantModification(), TTable::EvenementApresModification()}));
  // The event before the modification carries the article that supplies the new values, not the
  // row's own object.
  EXPECT_EQ(abonne.parametres[0], copie);
  EXPECT_EQ(t.Article(1)->GetInteger(1), 2);

  // The record is emptied so that the deletion's two events are compared on their own.
  abonne.evenements.clear();
  ASSERT_TRUE(t.Supprimer(1));
  EXPECT_EQ(abonne.evenements,
            (std::vector<TypeEventId>{TTable::EvenementAvantSuppression(), TTable::EvenementApresSuppression()}));
  // The subscriber is a local object and dies before the fixture's table, so it is withdrawn while
  // both still exist.
  t.Desabonner(&abonne);
  copie->Restituer();
}

TEST_F(TableArticlesTest, AModificationMovesTheRowInTheIndexesItsChangeConcerns) {
  Integer parNom = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiCleUnique);
  Integer parCode = t.DeclarerIndexParties("ParCode", {{1, 0, 0}}, ruiSansRegle);
  AjouterEssai(t, "a", 3);
  AjouterEssai(t, "b", 2);
  AjouterEssai(t, "c", 1);
  TArticle* copie = t.Article(1, true);
  copie->SetString(0, "d");
  copie->SetInteger(1, 0);
  ASSERT_TRUE(copie->Table()->AffecterNumero(copie->Numero() + 1, copie));  // written back to its origin
  // Article 1 is now "d" with code 0. By name the order is b, c, d, hence 2, 3, 1; by code it is
  // 0, 1, 2, hence 1, 3, 2.
  EXPECT_EQ(NumerosDeLIndex(t, parNom), (std::vector<Integer>{2, 3, 1}));
  EXPECT_EQ(NumerosDeLIndex(t, parCode), (std::vector<Integer>{1, 3, 2}));
  // Taking a key another article holds is refused, and the row stays.
  copie->SetString(0, "B");
  // "B" is the key of article 2 once case is ignored. The copy keeps the refused value, but the
  // row still holds "d" and its place in the index.
  EXPECT_FALSE(copie->Table()->AffecterNumero(copie->Numero() + 1, copie));
  EXPECT_EQ(copie->Table()->DerniereErreur(), ET_Doublon);
  EXPECT_EQ(t.Article(1)->GetString(0), "d");
  EXPECT_EQ(NumerosDeLIndex(t, parNom), (std::vector<Integer>{2, 3, 1}));
  copie->Restituer();
}

TEST_F(TableArticlesTest, DeletingAMissingArticleSetsMinus1) {
  EXPECT_FALSE(t.Supprimer(1));
  EXPECT_EQ(t.DerniereErreur(), ET_ArticleInexistant);
  // The text bears the prefix of the base table because this code is handled there; the duplicate
  // and index errors are worded by the indexed table.
  EXPECT_EQ(t.TexteErreur(), "CustomTable : Article inexistant");
  AjouterEssai(t, "a");
  t.SetDerniereErreur(0);
  EXPECT_FALSE(t.SupprimerNumero(5));
  EXPECT_EQ(t.DerniereErreur(), ET_ArticleInexistant);
  EXPECT_FALSE(t.AffecterNumero(5, t.Article(1)));
  EXPECT_EQ(t.DerniereErreur(), ET_ArticleInexistant);
}

TEST_F(TableArticlesTest, DeletionTakesTheRowOutOfEveryIndexAndReleasesItsObject) {
  Integer parNom = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiSansRegle);
  AjouterEssai(t, "b");
  AjouterEssai(t, "a");
  TArticle* a = t.Article(1);
  ASSERT_TRUE(a->EstValide());
  ASSERT_TRUE(t.SupprimerArticle(a));
  EXPECT_FALSE(a->EstValide());
  // A released object forgets its row, so it cannot later be mistaken for the article that takes
  // row 0 again.
  EXPECT_EQ(a->Numero(), NumeroAucun);
  EXPECT_EQ(NumerosDeLIndex(t, parNom), (std::vector<Integer>{2}));
  EXPECT_EQ(NumerosDeLIndex(t, 0), (std::vector<Integer>{2}));
  // The released object waits in the factory; a new article of row 0 is
  // given a new object.
  AjouterEssai(t, "c");
  TArticle* c = t.Article(1);
  EXPECT_NE(c, a);
  EXPECT_EQ(c->GetString(0), "c");
}

TEST_F(TableArticlesTest, LoadingSkipsTheDuplicateTestAndSortsWhenItEnds) {
  Integer parNom = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiCleUnique);
  t.SetEtat(ETT_Chargement);
  AjouterEssai(t, "b");
  AjouterEssai(t, "a");
  // While loading, even the unique index merely queues its rows, so both wait here unsorted.
  EXPECT_EQ(t.Index(parNom)->EnAttente().size(), 2u);
  t.SetEtat(ETT_Normal);
  EXPECT_EQ(NumerosDeLIndex(t, parNom), (std::vector<Integer>{2, 1}));
}

// ---------------------------------------------------------------------------
// A refused insertion puts the row back whole.

// An index that refuses, on demand, to take a row.
class TIndexRefusant : public TIndex {
 public:
  using TIndex::TIndex;
  // Refusal happens before the base class is called, so the index is left as it was. A forced
  // insertion passes even while refuser is set, which lets an old entry be put back after a
  // refusal.
  bool Inserer(Integer ligne, const TEnsembleChamps& m, bool force, bool nouveau) override {
    if (refuser && !force) return false;
    return TIndex::Inserer(ligne, m, force, nouveau);
  }
  // It starts false so that the rows a test needs first can enter the index normally.
  bool refuser = false;
};

TEST_F(TableArticlesTest, ARefusedModificationRestoresTheOldValuesAndIndexEntries) {
  Integer parNom = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiCleUnique);
  Integer parCode = t.DeclarerIndexParties("ParCode", {{1, 0, 0}}, ruiSansRegle);
  auto refusant = std::make_unique<TIndexRefusant>("Refusant", &t, std::vector<TypePartieIndex>{{2, 0, 0}},
                                                   Byte(ruiSansRegle));
  // AjouterIndex takes ownership of the index, so this bare pointer is how the test still reaches
  // the switch. It stays valid as long as the table keeps the index.
  TIndexRefusant* r = refusant.get();
  Integer parModule = t.AjouterIndex(std::move(refusant));
  AjouterEssai(t, "a", 1, 10);
  AjouterEssai(t, "b", 2, 20);
  AjouterEssai(t, "c", 3, 30);

  r->refuser = true;
  TArticle* copie = t.Article(2, true);
  // The three changes touch the key of each declared index. The name "z" and code 9 break no rule,
  // so the failure comes from the refusing index alone.
  copie->SetString(0, "z");
  copie->SetInteger(1, 9);
  copie->SetCardinal(2, 5);
  EXPECT_FALSE(t.AffecterNumero(2, copie));
  // A refusal that is not a duplicate has its own code, so IndexEnDoublon is not the place to look
  // for its cause.
  EXPECT_EQ(t.DerniereErreur(), ET_ErreurIndexation);
  EXPECT_EQ(t.TexteErreur(), "Table : Erreur sur indexation");

  TArticle* b = t.Article(2);
  // The fields are checked apart from the indexes, since a restored index over changed values
  // would no longer match its rows.
  EXPECT_EQ(b->GetString(0), "b");
  EXPECT_EQ(b->GetInteger(1), 2);
  EXPECT_EQ(b->GetCardinal(2), 20u);
  r->refuser = false;
  // A leftover new key would show in the order: "z" or code 9 would give 1, 3, 2, and module 5
  // would put article 2 first.
  EXPECT_EQ(NumerosDeLIndex(t, parNom), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(NumerosDeLIndex(t, parCode), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(NumerosDeLIndex(t, parModule), (std::vector<Integer>{1, 2, 3}));
  // The old key is still found, the refused one is not.
  TArticle* cle = CopieEssai("B");
  Integer res;
  EXPECT_EQ(t.ChercherDansIndex(cle, parNom, res), 2);
  EXPECT_EQ(res, RR_Trouve);
  cle->SetString(0, "z");
  t.ChercherDansIndex(cle, parNom, res);
  // "z" lies above "c", the last name, so the search answers beyond; an entry left by the refused
  // change would have been found.
  EXPECT_EQ(res, RR_AuDela);
  // "z" is free for another article.
  EXPECT_EQ(AjouterEssai(t, "z", 4, 40), 4);
  cle->Restituer();
  copie->Restituer();
}

TEST_F(TableArticlesTest, ARefusedNewArticleLeavesNoRowBehind) {
  auto refusant = std::make_unique<TIndexRefusant>("Refusant", &t, std::vector<TypePartieIndex>{{0, 0, 0}},
                                                   Byte(ruiSansRegle));
  TIndexRefusant* r = refusant.get();
  Integer idx = t.AjouterIndex(std::move(refusant));
  AjouterEssai(t, "a");
  r->refuser = true;
  EXPECT_EQ(AjouterEssai(t, "b"), NumeroAucun);
  EXPECT_EQ(t.DerniereErreur(), ET_ErreurIndexation);
  EXPECT_EQ(t.NombreArticles(), 1);
  // The argument is a row: 1 is the one article "b" would have occupied.
  EXPECT_FALSE(t.ArticleExiste(1));
  r->refuser = false;
  EXPECT_EQ(NumerosDeLIndex(t, 0), (std::vector<Integer>{1}));
  EXPECT_EQ(NumerosDeLIndex(t, idx), (std::vector<Integer>{1}));
  // The refused article's row is available again, so "c" gets number 2 and not 3.
  EXPECT_EQ(AjouterEssai(t, "c"), 2);
}

TEST_F(TableArticlesTest, TracesListTheValues) {
  // 4000000000 does not fit a signed 32-bit integer, so the trace has to print this field as
  // unsigned.
  AjouterEssai(t, "a", -3, 4000000000u);
  AjouterEssai(t, "b", 2, 0);
  std::string texte;
  t.Trace(texte);
  // Rows are separated by a carriage return and line feed, with none after the last, and the
  // object field shows a fixed word instead of a value.
  EXPECT_EQ(texte, "a | -3 | 4000000000 | False | objet\r\nb | 2 | 0 | False | objet");
  TCustomTable& base = t;
  // The qualified call bypasses the override and runs the base version, which gives a one-line
  // summary. The exact comparison also shows that Trace replaces the text it is given.
  base.TCustomTable::Trace(texte);
  EXPECT_EQ(texte, "Table de 'TArticleEssai' (2 élément(s))");
}

}  // namespace

namespace {

TEST(TracesArticles, SectionsOfArticlesFieldsAndTables) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a", 4);
  TTraceurTexte traceur;
  std::string texte;
  t.Article(1)->Tracer(1, &traceur, texte);
  EXPECT_NE(texte.find("TArticleEssai"), std::string::npos);
  EXPECT_NE(texte.find("Code"), std::string::npos);
  // Level 0 keeps the heading and drops the fields. "Code" was in the text just before, so its
  // absence also shows that Tracer overwrites the string.
  t.Article(1)->Tracer(0, &traceur, texte);
  EXPECT_NE(texte.find("TArticleEssai"), std::string::npos);
  EXPECT_EQ(texte.find("Code"), std::string::npos);
  t.Champ(1)->Tracer(1, &traceur, texte);
  EXPECT_NE(texte.find("TChampInteger"), std::string::npos);
  t.Champ(1)->SetTraceActive(false);
  t.Champ(1)->Tracer(1, &traceur, texte);
  // Switching the trace off empties the text rather than leaving the previous one in place.
  EXPECT_EQ(texte, "");
  t.Tracer(1, &traceur, texte);
  EXPECT_NE(texte.find("Nombre Articles"), std::string::npos);
  EXPECT_NE(texte.find("TTable (TArticleEssai)"), std::string::npos);
  // For a table, level 0 gives the rows alone; the heading and the article count asked for above
  // appear at level 1.
  t.Tracer(0, &traceur, texte);
  EXPECT_EQ(texte, "a | 4 | 0 | False | objet");
  t.SetTraceActive(false);
  // Row 0 does exist: the text is empty because the table's trace is off.
  EXPECT_EQ(t.TexteArticle(0), "");
}

}  // namespace

namespace {

TEST(TableCopie, ACopyClonesEveryFieldAndIndexThroughTheirArrays) {
  TTable t(TArticleEssai::StaticClass());
  Integer parNom = t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiCleUnique);
  AjouterEssai(t, "b", 2);
  AjouterEssai(t, "a", 1);
  TTable copie(TArticleEssai::StaticClass(), 1024, false);
  // Assigner brings over the fields, the indexes and the rows together, as the checks below show
  // one after the other.
  copie.Assigner(&t, 0, nullptr);

  ASSERT_EQ(copie.Champs().NombreElements(), t.NombreChamps());
  for (Integer i = 0; i < t.NombreChamps(); ++i) {
    SCOPED_TRACE(i);
    // The fields must be clones that point to the new table. A shared field would tie the copy to
    // the source and to its lifetime.
    EXPECT_NE(copie.Champ(i), t.Champ(i));
    EXPECT_EQ(copie.Champ(i)->ClassType(), t.Champ(i)->ClassType());
    EXPECT_EQ(copie.Champ(i)->Nom(), t.Champ(i)->Nom());
    EXPECT_EQ(copie.Champ(i)->NumeroChamp(), i);
    EXPECT_EQ(copie.Champ(i)->Table(), &copie);
  }
  EXPECT_EQ(copie.PremierChamp(), copie.Champ(0));
  // The field array finds a field by name (its comparison context 0): the
  // source's "Code" names the copy's.
  Integer rang;
  ASSERT_TRUE(copie.Champs().Chercher(t.Champ(1), rang));
  EXPECT_EQ(rang, 1);

  ASSERT_EQ(copie.Indexes().NombreElements(), 2);
  TIndex* index = copie.Index(parNom);
  EXPECT_NE(index, t.Index(parNom));
  EXPECT_EQ(index->Nom(), "ParNom");
  EXPECT_EQ(index->Table(), &copie);
  ASSERT_EQ(index->Parties().size(), 1u);
  // A part holds a pointer to a field, so cloning the index must also redirect it. Left on the
  // source's field, the copy's index would not follow its own table.
  EXPECT_EQ(index->Parties()[0].Champ, copie.Champ(0));
  EXPECT_EQ(NumerosDeLIndex(copie, parNom), (std::vector<Integer>{2, 1}));
  // The copy's unique index judges the copy's own values.
  EXPECT_EQ(AjouterEssai(copie, "A"), NumeroAucun);
  EXPECT_EQ(copie.DerniereErreur(), ET_Doublon);
  EXPECT_EQ(copie.IndexEnDoublon(), parNom);
  EXPECT_EQ(AjouterEssai(copie, "c"), 3);
  // The article added to the copy reaches neither the source's rows nor its index.
  EXPECT_EQ(t.NombreArticles(), 2);
  EXPECT_EQ(NumerosDeLIndex(t, parNom), (std::vector<Integer>{2, 1}));
}

TEST(TableErreurs, EachKindOfTableKnowsItsOwnCodes) {
  // The plain table words the errors it knows, and the indexed one adds duplicate, indexing and
  // missing index. A code that a table does not know gives an empty text, as do 0 and positive 1.
  TCustomTable simple(TArticleEssai::StaticClass());
  TTable indexee(TArticleEssai::StaticClass());
  struct Cas {
    Integer code;
    const char* simple;
    const char* indexee;
  } cas[] = {
      {ET_ArticleInexistant, "CustomTable : Article inexistant", "CustomTable : Article inexistant"},
      {ET_Doublon, "", "Table : Création d'un doublon"},
      {ET_ErreurIndexation, "", "Table : Erreur sur indexation"},
      {ET_IndexInexistant, "", "Table : Index non existant"},
      {-5, "", ""},
      {ET_SuppressionImpossible, "CustomTable : Suppression article impossible",
       "CustomTable : Suppression article impossible"},
      {ET_AssignationImpossible, "CustomTable : Assignation impossible", "CustomTable : Assignation impossible"},
      {ET_TablePleine, "CustomTable : Table pleine", "CustomTable : Table pleine"},
      {ET_PasDeChampOriginal, "", ""},
      {0, "", ""},
      {1, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    simple.SetDerniereErreur(c.code);
    indexee.SetDerniereErreur(c.code);
    EXPECT_EQ(simple.TexteErreur(), c.simple);
    EXPECT_EQ(indexee.TexteErreur(), c.indexee);
  }
}

TEST(TableErreurs, CopyingIntoARowSetsMinus1WithoutArticleAndMinus7WhenTheCopyFails) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a");
  // Row 5 holds no article, so the destination is what fails, although the source is valid.
  EXPECT_FALSE(t.AffecterArticle(t.Article(1), 5));
  EXPECT_EQ(t.DerniereErreur(), ET_ArticleInexistant);
  // Here row 0 exists and the source is null. The two failures have different codes, so this check
  // cannot pass on the previous one.
  EXPECT_FALSE(t.AffecterArticle(nullptr, 0));
  EXPECT_EQ(t.DerniereErreur(), ET_AssignationImpossible);
  EXPECT_EQ(t.TexteErreur(), "CustomTable : Assignation impossible");
}

}  // namespace
