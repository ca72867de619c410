// Transient tables and the article factory: work copies bound to an origin,
// written back, inserted, given back and reused; factory objects per row.
#include "database/TableDeTransitoires.h"

#include <gtest/gtest.h>

#include "database/ArticlesDeTest.h"
#include "database/Collectables.h"
#include "database/FabriqueArticles.h"
#include "database/Table.h"

namespace {

// The origin table is new for each test, but the transient table is looked up by class and neither
// created nor freed here, so its rows outlive a single test. That is why the tests that take a
// copy give it back before they end.
class TransitoiresTest : public ::testing::Test {
 protected:
  TTable t{TArticleEssai::StaticClass()};
  TTableDeTransitoires* tt = TTableDeTransitoires::TablePourClasse(TArticleEssai::StaticClass());
};

TEST_F(TransitoiresTest, TheClassHasOneTransientTable) {
  EXPECT_EQ(TTableDeTransitoires::TablePourClasse(TArticleEssai::StaticClass()), tt);
  EXPECT_EQ(TTableDeTransitoires::TableExistante(TArticleEssai::StaticClass()), tt);
  EXPECT_TRUE(tt->EstTableDeTransitoires());
  // The origin field has number 5, just past the class's own fields 0 to 4, and NombreChamps does
  // not count it.
  EXPECT_EQ(tt->NombreChamps(), 5);
  EXPECT_EQ(tt->Origine()->Nom(), "ArticleOrigine");
  EXPECT_EQ(tt->Origine()->NumeroChamp(), 5);
}

TEST_F(TransitoiresTest, AWorkCopyLeavesTheTableUnchangedUntilModifier) {
  for (int i = 1; i <= 5; ++i) AjouterEssai(t, "n" + std::to_string(i), i);
  TArticle* copie = t.Article(5, true);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Genre(), GA_Transitoire);
  EXPECT_EQ(copie->Table(), tt);
  EXPECT_EQ(copie->GetString(0), "n5");
  TypeReferenceArticle r = copie->Reference();
  EXPECT_EQ(r.Table, &t);
  // A reference holds the row, which starts at 0, while NumeroOrigine answers the article number,
  // which starts at 1: article 5 is row 4.
  EXPECT_EQ(r.IndiceArticle, 4);
  EXPECT_EQ(tt->NumeroOrigine(copie->Numero()), 5);
  copie->SetString(0, "changé");
  EXPECT_EQ(t.Article(5)->GetString(0), "n5");
  // Numero answers a row and AffecterNumero expects an article number, hence the + 1. Assigning
  // the copy to its own number in the transient table is what sends its values to the origin.
  ASSERT_TRUE(tt->AffecterNumero(copie->Numero() + 1, copie));
  EXPECT_EQ(t.Article(5)->GetString(0), "changé");
  copie->Restituer();
}

TEST_F(TransitoiresTest, WritingBackADuplicateKeyFailsWithTheTablesText) {
  t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiCleUnique);
  AjouterEssai(t, "a");
  AjouterEssai(t, "b");
  TArticle* copie = t.Article(2, true);
  // The comparison ignores case, so "A" collides with the "a" of article 1.
  copie->SetString(0, "A");
  EXPECT_FALSE(tt->AffecterNumero(copie->Numero() + 1, copie));
  // The failure is read on the transient table, the one that was called, although the text is
  // worded by the origin's table.
  EXPECT_EQ(tt->DerniereErreur(), ET_Doublon);
  EXPECT_EQ(tt->TexteErreur(), "Table : Création d'un doublon");
  copie->Restituer();
}

TEST_F(TransitoiresTest, DeletingTheOriginClearsItAndWritingBackThenFailsWithMinus10) {
  AjouterEssai(t, "a");
  AjouterEssai(t, "b");
  TArticle* copie = t.Article(2, true);
  ASSERT_TRUE(t.Supprimer(2));
  EXPECT_TRUE(copie->EstValide());  // the copy itself stays
  // The binding is cut at the deletion itself, not at the next attempt to write back.
  EXPECT_EQ(tt->TableOrigine(copie->Numero()), nullptr);
  EXPECT_FALSE(tt->AffecterNumero(copie->Numero() + 1, copie));
  EXPECT_EQ(tt->DerniereErreur(), ET_PasDArticleOriginal);
  EXPECT_EQ(tt->TexteErreur(), "TableDeTransitoires : Pas d'article original");
  copie->Restituer();
}

// A work copy of article 1 (row 0) loses its origin like any other: otherwise
// the next article created in row 0 would be overwritten through it.
TEST_F(TransitoiresTest, AWorkCopyOfTheFirstArticleLosesItsOriginWhenItIsDeleted) {
  AjouterEssai(t, "premier");
  TArticle* copie = t.Article(1, true);
  ASSERT_TRUE(t.Supprimer(1));
  EXPECT_EQ(tt->TableOrigine(copie->Numero()), nullptr);
  // The freed row is taken again at once, so an origin still bound to row 0 would now designate a
  // different, living article.
  EXPECT_EQ(AjouterEssai(t, "autre"), 1);  // row 0 again
  copie->SetString(0, "écrasé ?");
  EXPECT_FALSE(tt->AffecterNumero(copie->Numero() + 1, copie));
  EXPECT_EQ(tt->DerniereErreur(), ET_PasDArticleOriginal);
  EXPECT_EQ(t.Article(1)->GetString(0), "autre");
  copie->Restituer();
}

TEST_F(TransitoiresTest, InsertingAWorkCopyMakesTheNewArticleItsOrigin) {
  TArticle* copie = CopieEssai("neuf", 3);
  Integer n = t.Inserer(copie);
  ASSERT_EQ(n, 1);
  // The insertion has bound the copy to the row it created, so the write-back below changes
  // article 1 instead of failing for want of an origin.
  EXPECT_EQ(tt->TableOrigine(copie->Numero()), &t);
  EXPECT_EQ(tt->NumeroOrigine(copie->Numero()), 1);
  copie->SetInteger(1, 4);
  ASSERT_TRUE(tt->AffecterNumero(copie->Numero() + 1, copie));
  EXPECT_EQ(t.Article(1)->GetInteger(1), 4);
  // Inserting it again adds a second article and moves the origin.
  EXPECT_EQ(t.Inserer(copie), 2);
  EXPECT_EQ(tt->NumeroOrigine(copie->Numero()), 2);
  copie->Restituer();
}

TEST_F(TransitoiresTest, AGivenBackCopyIsHandedOutAgainReboundAndRefilled) {
  AjouterEssai(t, "a", 1);
  AjouterEssai(t, "b", 2);
  TArticle* copie = t.Article(1, true);
  // The row is kept aside because the origin is questioned after the copy has been given back.
  Integer ligne = copie->Numero();
  copie->Restituer();
  EXPECT_EQ(tt->TableOrigine(ligne), nullptr);
  TArticle* encore = t.Article(2, true);
  // The same object comes back in the same row with another article's values. A pointer kept after
  // Restituer would therefore read article 2 here, so it must not be used any more.
  EXPECT_EQ(encore, copie);
  EXPECT_EQ(encore->Numero(), ligne);
  EXPECT_EQ(encore->GetString(0), "b");
  EXPECT_EQ(tt->NumeroOrigine(ligne), 2);
  encore->Restituer();
  // A copy obtained with neither source nor number holds zero values.
  TArticle* vide = tt->Obtenir(nullptr);
  // This is again the object that held "b" a moment ago, so the empty values checked next show
  // that reuse wipes the old contents and the old origin.
  EXPECT_EQ(vide, copie);
  EXPECT_EQ(vide->GetString(0), "");
  EXPECT_EQ(vide->GetInteger(1), 0);
  EXPECT_EQ(vide->Reference().Table, nullptr);
  vide->Restituer();
}

TEST_F(TransitoiresTest, ACopyOfACopyKeepsTheFirstOrigin) {
  AjouterEssai(t, "a");
  TArticle* premiere = t.Article(1, true);
  TArticle* seconde = tt->Obtenir(premiere);
  EXPECT_EQ(seconde->GetString(0), "a");
  // The second copy is bound to the article in t, not to the first copy's row in the transient
  // table.
  EXPECT_EQ(tt->TableOrigine(seconde->Numero()), &t);
  EXPECT_EQ(tt->NumeroOrigine(seconde->Numero()), 1);
  seconde->Restituer();
  premiere->Restituer();
}

TEST_F(TransitoiresTest, DeletingThroughACopyDeletesTheOrigin) {
  AjouterEssai(t, "a");
  AjouterEssai(t, "b");
  TArticle* copie = t.Article(1, true);
  EXPECT_TRUE(tt->SupprimerArticle(copie));
  EXPECT_EQ(t.NombreArticles(), 1);
  // ArticleExiste takes a row: 0 is that of the deleted article 1.
  EXPECT_FALSE(t.ArticleExiste(0));
  EXPECT_EQ(tt->TableOrigine(copie->Numero()), nullptr);
  EXPECT_TRUE(tt->SupprimerArticle(copie));  // no origin: nothing to do
  copie->Restituer();
}

TEST_F(TransitoiresTest, FreeingTheOriginTableClearsTheOrigins) {
  // The table is on the heap so that it can be destroyed while the copy still exists.
  auto autre = std::make_unique<TTable>(TArticleEssai::StaticClass());
  AjouterEssai(*autre, "a");
  TArticle* copie = autre->Article(1, true);
  autre.reset();
  EXPECT_EQ(tt->TableOrigine(copie->Numero()), nullptr);
  EXPECT_EQ(copie->Reference().Table, nullptr);
  copie->Restituer();
}

TEST(Fabrique, OneObjectPerRowUntilTheRowIsDeleted) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a");
  AjouterEssai(t, "b");
  TArticle* a = t.Article(1);
  EXPECT_EQ(t.Article(1), a);
  EXPECT_EQ(a->Genre(), GA_Table);
  EXPECT_EQ(a->ClassType(), TArticleEssai::StaticClass());
  // The factory is asked by row and the table by number, so 0 and 1 designate the same article.
  EXPECT_EQ(t.Fabrique()->ArticleDuNumero(0), a);
  ASSERT_TRUE(t.Supprimer(1));
  // The object outlives its row: the factory keeps it among its Libres until a collection, which
  // is why it can still be questioned here.
  EXPECT_FALSE(a->EstValide());
  EXPECT_EQ(a->Etat(), EA_Libere);
  EXPECT_EQ(t.Article(1), nullptr);
  EXPECT_EQ(t.DerniereErreur(), ET_ArticleInexistant);
  AjouterEssai(t, "c");
  TArticle* c = t.Article(1);
  EXPECT_NE(c, nullptr);
  EXPECT_NE(c, a);
  EXPECT_TRUE(c->EstValide());
}

TEST(Fabrique, CollectionFreesEveryObjectItHandedOut) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a");
  AjouterEssai(t, "b");
  t.Article(1);
  t.Article(2);
  ASSERT_TRUE(t.Supprimer(2));
  // Article 1 keeps its active object, while that of the deleted article 2 has moved to Libres.
  EXPECT_EQ(t.Fabrique()->Actifs().NombreElements(), 1);
  EXPECT_EQ(t.Fabrique()->Libres().NombreElements(), 1);
  t.Fabrique()->Collecter();
  EXPECT_EQ(t.Fabrique()->Actifs().NombreElements(), 0);
  EXPECT_EQ(t.Fabrique()->Libres().NombreElements(), 0);
  // The row still exists, so asking for it gives a valid object again. Pointers obtained before
  // Collecter must not be used after it.
  EXPECT_TRUE(t.Article(1)->EstValide());
}

}  // namespace

namespace {

// A class of its own has its own transient table, apart from the one the fixture above shares
// between its tests.
class TArticleCollecte : public TArticle {
  Q_ARTICLE(TArticleCollecte, TArticle)
  Q_PUBLIER(TArticleCollecte, Q_PROPRIETE(0, Nom, String))
};

void Collecter() {
  TResultat* erreur = nullptr;
  // The service reports failure through the last argument, so it starts at null and must still be
  // null afterwards.
  TSingletonCollectables::Instance()->Collecter(TypeOptionsCollecte{OC_Globale}, erreur);
  EXPECT_EQ(erreur, nullptr);
}

TEST(Collecte, TheServiceFreesTheObjectsAFactoryHandedOut) {
  TTable t(TArticleCollecte::StaticClass());
  TArticle* copie = TArticle::ObtenirTransitoire(TArticleCollecte::StaticClass(), nullptr, NumeroAucun);
  t.Inserer(copie);
  copie->Restituer();
  t.Article(1);
  // The copy used for the insertion belongs to the transient table, so it does not count in this
  // factory.
  EXPECT_EQ(t.Fabrique()->Actifs().NombreElements(), 1);
  Collecter();
  EXPECT_EQ(t.Fabrique()->Actifs().NombreElements(), 0);
  EXPECT_TRUE(t.Article(1)->EstValide());
}

TEST(Collecte, AnEmptyTransientTableIsFreedAtTheNextIdlePass) {
  TTableDeTransitoires* tt = TTableDeTransitoires::TablePourClasse(TArticleCollecte::StaticClass());
  TArticle* copie = tt->Obtenir(nullptr);
  copie->Restituer();
  // A given-back copy still occupies its row, so the table does not become empty before a
  // collection.
  EXPECT_GT(tt->NombreArticles(), 0);
  Collecter();  // the factory frees the given-back copy, then the table is empty
  EXPECT_EQ(tt->NombreArticles(), 0);
  // The collection empties the table without destroying it. It can still be read here, but tt must
  // not be used once Executer has run.
  EXPECT_FALSE(tt->GetCollecteActive());
  TSingletonRamasseMiettes::Executer();
  // TableExistante looks without creating, whereas TablePourClasse below makes a new table when
  // there is none.
  EXPECT_EQ(TTableDeTransitoires::TableExistante(TArticleCollecte::StaticClass()), nullptr);
  EXPECT_NE(TTableDeTransitoires::TablePourClasse(TArticleCollecte::StaticClass()), nullptr);
}

TEST(Collecte, ATransientTableAskedForAgainBeforeItIsFreedStays) {
  TTableDeTransitoires* tt = TTableDeTransitoires::TablePourClasse(TArticleCollecte::StaticClass());
  Collecter();
  ASSERT_FALSE(tt->GetCollecteActive());
  // This request comes between the collection that condemned the table and the pass that would
  // free it, and it is enough to keep the same table alive.
  EXPECT_EQ(TTableDeTransitoires::TablePourClasse(TArticleCollecte::StaticClass()), tt);
  TArticle* copie = tt->Obtenir(nullptr);
  TSingletonRamasseMiettes::Executer();
  EXPECT_EQ(TTableDeTransitoires::TableExistante(TArticleCollecte::StaticClass()), tt);
  EXPECT_TRUE(copie->EstValide());
  copie->Restituer();
}

}  // namespace
