// Articles: validity, references, accessors, comparison, and the operations
// that answer results (creation, modification, deletion and its test), on a
// table shaped like the translation dictionary's.
#include "database/Article.h"

#include <gtest/gtest.h>

#include "database/ArticlesDeTest.h"
#include "database/Base.h"
#include "database/ChampReference.h"
#include "database/ListeArticles.h"
#include "database/Table.h"
#include "database/TableDeTransitoires.h"
#include "framework/Erreur.h"

namespace {

// Key, resource number and module, and an object: looked up by key and by
// (number, module), unique except when both are zero.
class TEntree : public TArticle {
  Q_ARTICLE(TEntree, TArticle)
  Q_PUBLIER(TEntree,
            Q_PROPRIETE(0, Cle, String),
            Q_PROPRIETE(1, IdRessource, Integer),
            Q_PROPRIETE(2, Module, Cardinal),
            Q_PROPRIETE_OBJET(3, Texte, TObject))
 public:
  static void InitialiserTable(TTable* t) {
    // The first number of each part is the field: 0 for the key, then 1 and 2 together for the
    // resource number and module.
    t->DeclarerIndexParties("IDX_ParCle", {{0, 0, 0}}, ruiSansRegle);
    t->DeclarerIndexParties("IDX_ParIdRessource", {{1, 0, 0}, {2, 0, 0}}, ruiCleUniqueSiNonNulle);
  }
  std::string Cle() const { return GetString(0); }
  void SetCle(const std::string& c) { SetString(0, c); }
  void SetIdRessource(Integer i) { SetInteger(1, i); }
  void SetModule(Cardinal m) { SetCardinal(2, m); }
};

class ArticleTest : public ::testing::Test {
 protected:
  // Must stay ahead of the two index numbers, whose initializers ask this table for them.
  TTable t{TEntree::StaticClass()};
  Integer parCle = t.NumeroIndex("IDX_ParCle");
  Integer parId = t.NumeroIndex("IDX_ParIdRessource");

  static TTableDeTransitoires* tt() { return TTableDeTransitoires::TablePourClasse(TEntree::StaticClass()); }
  // Returns a work copy that the caller has to give back with Restituer.
  TArticle* Copie() { return TArticle::ObtenirTransitoire(TEntree::StaticClass(), nullptr, NumeroAucun); }
  Integer Ajouter(const std::string& cle, Integer id = 0, Cardinal module = 0) {
    TArticle* a = Copie();
    a->SetString(0, cle);
    a->SetInteger(1, id);
    a->SetCardinal(2, module);
    // Creer answers null on success and a result describing the refusal otherwise; the unique_ptr
    // holds that result.
    std::unique_ptr<TResultat> r = Garder(a->Creer(&t));
    // The reference counts articles from 0 while article numbers start at 1. It is read before the
    // copy is given back.
    Integer n = r ? NumeroAucun : a->Reference().IndiceArticle + 1;
    a->Restituer();
    return n;
  }
  // Binds the work copy to the article of that key, its values copied.
  bool ChercherParCle(const std::string& cle, TArticle* copie) {
    // The copy serves first as the search key, then receives the article found. When nothing is
    // found it keeps the key and stays unbound.
    copie->SetString(0, cle);
    Integer code;
    Integer position = t.ChercherDansIndex(copie, parCle, code);
    if (code != RR_Trouve) return false;
    // The search answers a position in the index, which has to be turned into an article through
    // that same index.
    copie->Lier(&t, t.ArticleALaPosition(position, parCle), true);
    return true;
  }
};

TEST_F(ArticleTest, TheTablesIndexesComeFromTheClass) {
  // The two declared indexes are numbered 1 and 2, so the third one counted is number 0.
  EXPECT_EQ(t.NombreIndex(), 3);
  EXPECT_EQ(parCle, 1);
  EXPECT_EQ(parId, 2);
  EXPECT_EQ(t.NombreIndexDeclares(), 3);
}

TEST_F(ArticleTest, LookupByKeyThroughAWorkCopy) {
  Ajouter("EcrMenusParamAdmin");
  Ajouter("Autre");
  TArticle* copie = Copie();
  ASSERT_TRUE(ChercherParCle("ecrmenusparamadmin", copie));  // any case
  EXPECT_EQ(copie->GetString(0), "EcrMenusParamAdmin");
  // A work copy has a number of its own; the table of work copies tells which article it came
  // from.
  EXPECT_EQ(tt()->NumeroOrigine(copie->Numero()), 1);
  EXPECT_FALSE(ChercherParCle(" EcrMenusParamAdmin", copie));  // blanks belong to the key
  copie->Restituer();
}

TEST_F(ArticleTest, CreerOnADuplicateAnswersTheErrorWithTheTablesText) {
  ASSERT_NE(Ajouter("a", 65535, 7), NumeroAucun);
  ASSERT_NE(Ajouter("b", 0, 0), NumeroAucun);
  ASSERT_NE(Ajouter("c", 0, 0), NumeroAucun);  // zero keys may repeat
  TArticle* a = Copie();
  // The key "d" is new, so the refusal can come only from the pair (65535, 7), already held by
  // "a".
  a->SetString(0, "d");
  a->SetInteger(1, 65535);
  a->SetCardinal(2, 7);
  std::unique_ptr<TResultat> r = Garder(a->Creer(&t));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TEntree.Creer : Impossible de créer l'article");
  // The outer message names the operation that failed and its child gives the table's reason.
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(r->FilsNumero(0)->Message(), "Table : Création d'un doublon");
  EXPECT_EQ(t.IndexEnDoublon(), parId);
  EXPECT_EQ(t.NombreArticles(), 3);
  a->Restituer();
}

TEST_F(ArticleTest, ModifierWritesAWorkCopyBackAndReportsRefusals) {
  Ajouter("a", 1, 1);
  Ajouter("b", 2, 1);
  TArticle* copie = t.Article(2, true);
  // Changes the work copy alone; the article sees the new value once Modifier succeeds.
  copie->SetInteger(1, 3);
  EXPECT_EQ(copie->Modifier(), nullptr);
  EXPECT_EQ(t.Article(2)->GetInteger(1), 3);
  copie->SetInteger(1, 1);  // article 1's key
  std::unique_ptr<TResultat> r = Garder(copie->Modifier());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TEntree.Creer : Impossible de modifier l'article");
  EXPECT_EQ(r->FilsNumero(0)->Message(), "Table : Création d'un doublon");
  // The refused change left the article with the 3 written before, although the copy now holds 1.
  EXPECT_EQ(t.Article(2)->GetInteger(1), 3);
  // With a source the values are copied first; an invalid source is refused.
  TArticle* autre = t.Article(1, true);
  EXPECT_NE(Garder(copie->Modifier(autre)), nullptr);  // article 1's key again
  // Taken before the deletion so that a pointer to article 1 remains, invalid once it is deleted.
  // The refusal then comes from copying the values, not from a duplicate, as the different message
  // shows.
  TArticle* premier = t.Article(1);
  ASSERT_TRUE(t.Supprimer(1));
  std::unique_ptr<TResultat> r2 = Garder(copie->Modifier(premier));
  ASSERT_NE(r2, nullptr);
  EXPECT_EQ(r2->Message(), "TArticle.Modifier : Impossible d'assigner l'article");
  autre->Restituer();
  copie->Restituer();
}

TEST_F(ArticleTest, ADeletedArticleIsNoLongerValidAndDesignatesNothing) {
  Ajouter("a");
  TArticle* a = t.Article(1);
  ASSERT_TRUE(a->EstValide());
  EXPECT_EQ(a->Reference().Table, &t);
  EXPECT_EQ(a->Supprimer(), nullptr);
  EXPECT_FALSE(a->EstValide());
  // The article object can still be questioned after its deletion; it answers with a null table
  // and index 0.
  TypeReferenceArticle r = a->Reference();
  EXPECT_EQ(r.Table, nullptr);
  EXPECT_EQ(r.IndiceArticle, 0);
  EXPECT_EQ(a->Numero(), NumeroAucun);
  // Reads of an invalid article give zero values, writes are ignored.
  EXPECT_EQ(a->GetString(0), "");
  a->SetString(0, "x");
  EXPECT_EQ(t.NombreArticles(), 0);
  std::unique_ptr<TResultat> e = Garder(a->Supprimer());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "TEntree.Supprimer : Impossible de supprimer l'article");
}

TEST_F(ArticleTest, AffecterOntoItselfAnswersTrueWithoutCopying) {
  Ajouter("a");
  TArticle* a = t.Article(1);
  EXPECT_TRUE(a->Affecter(a));
  TArticle* copie = t.Article(1, true);
  EXPECT_TRUE(copie->Affecter(copie));
  EXPECT_TRUE(a->Affecter(copie));  // same values: nothing changes
  copie->Restituer();
}

TEST_F(ArticleTest, AccessorsRefuseAFieldOfAnotherType) {
  Ajouter("a");
  TArticle* a = t.Article(1);
  EXPECT_THROW(a->GetInteger(0), EInvalidCast);
  EXPECT_THROW(a->SetString(1, "x"), EInvalidCast);
  // A missing field number gives zero, unlike a field of the wrong type, which throws.
  EXPECT_EQ(a->GetInteger(9), 0);  // no such field
  TObject o;
  a->SetObject(3, &o);
  // The same pointer comes back: the article refers to the object and doesn't hold a copy of it.
  EXPECT_EQ(a->GetObject(3), &o);
}

TEST(ArticleComparaison, DifferentClassesCompareByClassNameIgnoringCase) {
  TTable e(TArticleEssai::StaticClass());
  TTable i(TArticleIndexe::StaticClass());
  AjouterEssai(e, "a");
  TArticle* copie = TArticle::ObtenirTransitoire(TArticleIndexe::StaticClass(), nullptr, NumeroAucun);
  // The article is left empty because the comparison across classes rests on the class names
  // alone.
  i.Inserer(copie);
  copie->Restituer();
  TArticle* a = e.Article(1);
  TArticle* b = i.Article(1);
  // "TArticleIndexe" against "TArticleEssai": after it.
  EXPECT_EQ(a->Comparer(b), 1);
  EXPECT_EQ(b->Comparer(a), -1);
  EXPECT_EQ(a->Comparer(a), 0);
  // Same class: the other's values against this one's.
  AjouterEssai(e, "b");
  // The sign is the reverse of the usual one: "a" compared with "b" gives 1, because the other
  // article's value is the greater.
  EXPECT_EQ(e.Article(1)->Comparer(e.Article(2)), 1);
  EXPECT_EQ(e.Article(2)->Comparer(e.Article(1)), -1);
}

// ---------------------------------------------------------------------------

class TCibleArticle : public TArticle {
  Q_ARTICLE(TCibleArticle, TArticle)
  Q_PUBLIER(TCibleArticle, Q_PROPRIETE(0, Nom, String))
};
class TInterdisant : public TArticle {
  Q_ARTICLE(TInterdisant, TArticle)
  Q_PUBLIER(TInterdisant, Q_PROPRIETE_OBJET(0, Cible, TCibleArticle))
 public:
  // Takes the inherited list and changes the rule of field 0: while an article refers to a target
  // through it, that target may not be deleted.
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass c) {
    auto l = TArticle::ListeChampsPublies(c);
    l->Champ(0)->RegleSuppressionReference = RSR_SuppressionInterdite;
    return l;
  }
};

TEST(ArticleSuppression, AForbiddingReferenceRefusesEvenWhenNoReferencingArticleWould) {
  TBase b("Base", 0);
  auto* cibles = dynamic_cast<TTable*>(b.CreerTable(TCibleArticle::StaticClass()));
  auto* liens = dynamic_cast<TTable*>(b.CreerTable(TInterdisant::StaticClass()));
  TArticle* c = TArticle::ObtenirTransitoire(TCibleArticle::StaticClass(), nullptr, NumeroAucun);
  c->SetString(0, "cible");
  ASSERT_EQ(c->Creer(cibles), nullptr);
  c->Restituer();
  TArticle* l = TArticle::ObtenirTransitoire(TInterdisant::StaticClass(), nullptr, NumeroAucun);
  // The reference is set on the work copy, under the copy's own number, before Creer inserts the
  // article with it.
  static_cast<TChampReference*>(l->Table()->Champ(0))->SetReferenceVers(0, cibles, l->Numero());
  ASSERT_EQ(l->Creer(liens), nullptr);
  l->Restituer();

  TArticle* cible = cibles->Article(1);
  std::unique_ptr<TResultat> r = Garder(cible->TesterSuppression());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "Suppression article Impossible : TCibleArticle");
  // No child result: the field's rule is enough to refuse, without any objection from the
  // referencing article.
  EXPECT_EQ(r->NombreFils(), 0);
  // The referencing article itself may go.
  EXPECT_EQ(liens->Article(1)->TesterSuppression(), nullptr);
  // Supprimer meets the same refusal as the test above, and the target must remain valid
  // afterwards.
  std::unique_ptr<TResultat> s = Garder(cible->Supprimer());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->FilsNumero(0)->Message(), "CustomTable : Suppression article impossible");
  EXPECT_TRUE(cible->EstValide());

  TListeArticles tous(false);
  tous.AjouterArticle(cible);
  tous.AjouterArticle(liens->Article(1));
  // Filters a list holding the target and the article that refers to it. The target is left out
  // even though its referrer is in the same list, so one element remains, from the table of links.
  std::unique_ptr<TListeArticles> supprimables(cible->ListerSupprimables(&tous));
  supprimables->RetirerDuRamasseMiettes();
  ASSERT_EQ(supprimables->NombreElements(), 1);
  EXPECT_EQ(supprimables->GetElementDuNieme(0).Table, liens);
}

}  // namespace
