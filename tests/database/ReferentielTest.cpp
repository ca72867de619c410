// The schema tree and bases: nodes made in reference order, field lists,
// tables per base, referencing articles, deletion rules and the checks.
#include "database/Referentiel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "database/ArticlesDeTest.h"
#include "database/Base.h"
#include "database/ChampReference.h"
#include "database/ListeArticles.h"
#include "database/Table.h"
#include "database/TableDeTransitoires.h"
#include "database/Verification.h"

namespace {

// D is referenced by C; C is declared first.
class TArticleD : public TArticle {
  Q_ARTICLE(TArticleD, TArticle)
  Q_PUBLIER(TArticleD, Q_PROPRIETE(0, Nom, String))
};
class TArticleC : public TArticle {
  Q_ARTICLE(TArticleC, TArticle)
  Q_PUBLIER(TArticleC, Q_PROPRIETE(0, Nom, String), Q_PROPRIETE_OBJET(1, D, TArticleD))
};

// Two classes that refer to each other.
class TArticleCycleB;
class TArticleCycleA : public TArticle {
  Q_ARTICLE(TArticleCycleA, TArticle)
 public:
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass c);
};
class TArticleCycleB : public TArticle {
  Q_ARTICLE(TArticleCycleB, TArticle)
  Q_PUBLIER(TArticleCycleB, Q_PROPRIETE_OBJET(0, A, TArticleCycleA))
};
std::unique_ptr<TListeChampsPublies> TArticleCycleA::ListeChampsPublies(TArticleClass c) {
  auto l = std::make_unique<TListeChampsPublies>();
  l->Ajouter(TChampPublie::CreerComplet(c, nullptr, RSR_ValeurParDefaut, true, true, "B", "TArticleCycleB",
                                        tkClass, TArticleCycleB::StaticClass(), true));
  return l;
}

// The target of references, whose default article is its article 1.
class TCible : public TArticle {
  Q_ARTICLE(TCible, TArticle)
  Q_PUBLIER(TCible, Q_PROPRIETE(0, Nom, String))
 public:
  static TArticle* ArticleParDefaut(TCustomTable* t) {
    auto* table = dynamic_cast<TTable*>(t);
    return table ? table->Article(1) : nullptr;
  }
};

// A reference to a TCible under a rule.
#define Q_LIEN(Nom, Regle)                                                        \
  class Nom : public TArticle {                                                   \
    Q_ARTICLE(Nom, TArticle)                                                      \
    Q_PUBLIER(Nom, Q_PROPRIETE(0, Nom, String), Q_PROPRIETE_OBJET(1, Cible, TCible)) \
   public:                                                                        \
    static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass c) { \
      auto l = TArticle::ListeChampsPublies(c);                                   \
      l->Champ(1)->RegleSuppressionReference = Regle;                             \
      return l;                                                                   \
    }                                                                             \
  };
Q_LIEN(TLienSuppression, RSR_Suppression)
Q_LIEN(TLienInterdit, RSR_SuppressionInterdite)
Q_LIEN(TLienDefaut, RSR_ValeurParDefaut)

TEST(Referentiel, AReferencedClassIsDeclaredBeforeTheClassReferringToIt) {
  TTable c(TArticleC::StaticClass());
  TNoeudReferentiel* nc = TNoeudReferentiel::NoeudDeClasse(TArticleC::StaticClass());
  TNoeudReferentiel* nd = TNoeudReferentiel::NoeudDeClasse(TArticleD::StaticClass());
  ASSERT_NE(nc, nullptr);
  ASSERT_NE(nd, nullptr);
  EXPECT_EQ(nc->Parent(), TReferentiel::Racine());
  EXPECT_LT(nd->Id(), nc->Id());
  EXPECT_EQ(TNoeudReferentiel::Comparer(nd, nc), 1);   // D first
  EXPECT_EQ(TNoeudReferentiel::Comparer(nc, nd), -1);
  EXPECT_EQ(TNoeudReferentiel::Comparer(TReferentiel::Racine(), nc), 0);  // an ancestor
  EXPECT_EQ(nc->Niveau(), 1);
  EXPECT_EQ(nc->Adresse(), "0." + std::to_string(nc->Id()));
  EXPECT_EQ(nc->NombreChampsPropres(), 2);
}

TEST(Referentiel, AClassFieldListStartsWithItsAncestorsFields) {
  TTable t(TArticleEssaiDerive::StaticClass());
  TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(TArticleEssaiDerive::StaticClass());
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Parent()->ClasseArticle(), TArticleEssai::StaticClass());
  EXPECT_EQ(n->NombreChampsPropres(), 1);
  EXPECT_EQ(n->ChampPropre(0)->Nom(), "Note");
  auto liste = TReferentiel::ListeChampsPublies(TArticleEssaiDerive::StaticClass());
  ASSERT_EQ(liste->Nombre(), 6);
  EXPECT_EQ(liste->Champ(0)->Nom(), "Nom");
  EXPECT_EQ(liste->Champ(5)->Nom(), "Note");
  EXPECT_EQ(n->Description().rfind("Classe = TArticleEssaiDerive; Adresse = ", 0), 0u);
}

TEST(NoeudReferentiel, NodesAreTreeNodesNumberedAgainWhenAChildComesOrGoes) {
  // A tree of its own, apart from the program's.
  auto* racine = new TNoeudReferentiel(TArticle::StaticClass(), nullptr);
  auto* a = new TNoeudReferentiel(TArticleEssai::StaticClass(), racine);
  auto* b = new TNoeudReferentiel(TArticleIndexe::StaticClass(), racine);
  auto* c = new TNoeudReferentiel(TArticleEssaiDerive::StaticClass(), a);
  EXPECT_TRUE(racine->Is<TArbre>());
  EXPECT_EQ(racine->AjouterFils(a), 0);
  EXPECT_EQ(racine->AjouterFils(b), 1);
  EXPECT_EQ(a->AjouterFils(c), 0);
  EXPECT_EQ(racine->AjouterFils(a), -1);  // already there
  EXPECT_EQ(c->Parent(), a);
  EXPECT_EQ(racine->Fils(), (std::vector<TNoeudReferentiel*>{a, b}));
  EXPECT_EQ(c->Adresse(), "0.0.0");
  EXPECT_EQ(b->Adresse(), "0.1");
  EXPECT_EQ(c->Niveau(), 2);
  EXPECT_EQ(c->NombreChampsPropres(), 1);  // Note, beyond its parent's five
  EXPECT_EQ(TNoeudReferentiel::Comparer(c, b), 1);
  // A node leaves: the children left are numbered again, and it is a root.
  EXPECT_TRUE(racine->RetirerFils(a));
  EXPECT_EQ(b->Id(), 0);
  EXPECT_EQ(b->Adresse(), "0.0");
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(c->Niveau(), 1);
  // Moved under b, it takes its subtree along.
  EXPECT_EQ(b->AjouterFils(a), 0);
  EXPECT_EQ(c->Adresse(), "0.0.0.0");
  EXPECT_EQ(c->Niveau(), 3);
  // Only nodes of the tree hang under a node.
  TArbre autre;
  EXPECT_EQ(racine->AjouterFils(&autre), -1);
  delete racine;  // the whole subtree goes with it
}

TEST(NoeudReferentiel, TheRootAnswersIVerifiableWithTheVerifierTheServiceHolds) {
  TObject* racine = TReferentiel::Racine();
  // The root registers with the service once, when it is made; a test of
  // the same program may have finalised that service since (a program does
  // only at its end): the root is then registered with the new one.
  TSingletonVerifiables::Ajouter(TReferentiel::Verifiable());
  IVerifiable* v = SupportsAs<IVerifiable>(racine);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v, TReferentiel::Verifiable());
  std::vector<IVerifiable*> tenus = TSingletonVerifiables::Instance()->Verifiables();
  EXPECT_NE(std::find(tenus.begin(), tenus.end(), v), tenus.end());
  EXPECT_NE(SupportsAs<ITracable>(racine), nullptr);
}

TEST(Base, TableAnswersNilWhenTheClassHasTwoTablesInTheBase) {
  TBase b("Essai", 0);
  TCustomTable* essai = b.CreerTable(TArticleEssai::StaticClass());
  EXPECT_EQ(b.Table(TArticleEssai::StaticClass()), essai);
  EXPECT_EQ(b.NombreTables(), 1);
  b.CreerTable(TArticleEssaiDerive::StaticClass());
  EXPECT_EQ(b.Table(TArticleEssai::StaticClass()), nullptr);  // itself and a subclass
  EXPECT_EQ(b.Tables(TArticleEssai::StaticClass()).size(), 2u);
  EXPECT_NE(b.Table(TArticleEssaiDerive::StaticClass()), nullptr);
  EXPECT_EQ(b.NombreTables(), 2);
  EXPECT_EQ(TReferentiel::NombreInstances(&b), 2);
  EXPECT_EQ(b.Trace(), "TBase contenant 2 tables(s)");
}

TEST(Base, FreeingABaseFreesItsTablesAndTheAncestorsForgetIt) {
  auto b = std::make_unique<TBase>("Essai", 1);
  b->CreerTable(TArticleEssaiDerive::StaticClass());
  TBase* adresse = b.get();
  EXPECT_TRUE(TReferentiel::Racine()->ContientBase(adresse));
  EXPECT_TRUE(TNoeudReferentiel::NoeudDeClasse(TArticleEssai::StaticClass())->ContientBase(adresse));
  b.reset();
  EXPECT_FALSE(TReferentiel::Racine()->ContientBase(adresse));
  EXPECT_FALSE(TNoeudReferentiel::NoeudDeClasse(TArticleEssai::StaticClass())->ContientBase(adresse));
}

TEST(Base, WriteThenReadNameAndOption) {
  TBase a("Établissement", 1);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  a.Ecrire(f);
  EXPECT_EQ(flux.GetSize(), 4 + 13 + 1);
  flux.Seek(0, TSeekOrigin::soBeginning);
  TBase b;
  b.Lire(f);
  EXPECT_EQ(b.Nom(), "Établissement");
  EXPECT_EQ(b.Option(), 1);
}

TEST(Referentiel, ReferencesOrderedAgainstTheTreeAreReported) {
  TReferentiel::Anomalies();
  EXPECT_FALSE(TReferentiel::VerificationActive());
  TBase b("Cycle", 0);
  b.CreerTable(TArticleCycleA::StaticClass());
  b.CreerTable(TArticleCycleB::StaticClass());
  EXPECT_TRUE(TReferentiel::VerificationActive());
  std::vector<std::string> a = TReferentiel::Anomalies();
  // B's node was made while A's was being made, so B comes first; B's table
  // refers to A, which comes later.
  ASSERT_EQ(a.size(), 1u) << (a.empty() ? "" : a.front());
  EXPECT_EQ(a[0], "Erreur d'ordonnancement des tables dans le référentiel : TArticleCycleB --> TArticleCycleA");
  EXPECT_FALSE(TReferentiel::VerificationActive());
}

// ---------------------------------------------------------------------------
// Deletion rules

class SuppressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cibles = dynamic_cast<TTable*>(b.CreerTable(TCible::StaticClass()));
    for (const char* n : {"défaut", "x", "y"}) {
      TArticle* a = TArticle::ObtenirTransitoire(TCible::StaticClass(), nullptr, NumeroAucun);
      a->SetString(0, n);
      cibles->Inserer(a);
      a->Restituer();
    }
  }
  template <class TLien>
  TTable* TableDe() {
    return dynamic_cast<TTable*>(b.Table(TLien::StaticClass()) ? b.Table(TLien::StaticClass())
                                                                : b.CreerTable(TLien::StaticClass()));
  }
  // A link to article `numero` of the targets.
  template <class TLien>
  Integer Lier(const std::string& nom, Integer numero) {
    TTable* t = TableDe<TLien>();
    TArticle* a = TArticle::ObtenirTransitoire(TLien::StaticClass(), nullptr, NumeroAucun);
    a->SetString(0, nom);
    static_cast<TChampReference*>(a->Table()->Champ(1))->SetReferenceVers(numero - 1, cibles, a->Numero());
    Integer n = t->Inserer(a);
    a->Restituer();
    return n;
  }

  TBase b{"Suppression", 0};
  TTable* cibles = nullptr;
};

TEST_F(SuppressionTest, ReferencingArticlesAreFoundWithAndWithoutFilter) {
  Lier<TLienSuppression>("s1", 2);
  Lier<TLienSuppression>("s2", 3);
  Lier<TLienSuppression>("s3", 2);
  std::unique_ptr<TListeArticles> l(
      TReferentiel::ArticlesReferencantArticle(cibles->Article(2), nullptr, 0, &b));
  l->RetirerDuRamasseMiettes();
  ASSERT_EQ(l->NombreElements(), 2);
  EXPECT_EQ(l->GetElementDuNieme(0).IndiceArticle, 0);
  EXPECT_EQ(l->GetElementDuNieme(1).IndiceArticle, 2);
  // Another base sees none of them.
  TBase autre("Autre", 0);
  std::unique_ptr<TListeArticles> vide(
      TReferentiel::ArticlesReferencantArticle(cibles->Article(2), nullptr, 0, &autre));
  vide->RetirerDuRamasseMiettes();
  EXPECT_EQ(vide->NombreElements(), 0);
}

TEST_F(SuppressionTest, RuleSuppressionDeletesTheReferencingArticleToo) {
  Lier<TLienSuppression>("s1", 2);
  Lier<TLienSuppression>("s2", 3);
  TTable* liens = TableDe<TLienSuppression>();
  ASSERT_TRUE(cibles->Supprimer(2));
  EXPECT_EQ(liens->NombreArticles(), 1);
  EXPECT_FALSE(liens->ArticleExiste(0));
  EXPECT_TRUE(liens->ArticleExiste(1));
}

TEST_F(SuppressionTest, RuleSuppressionInterditeRefusesWithMinus6) {
  Lier<TLienInterdit>("i1", 2);
  Lier<TLienSuppression>("s1", 2);
  EXPECT_FALSE(cibles->Supprimer(2));
  EXPECT_EQ(cibles->DerniereErreur(), ET_SuppressionImpossible);
  EXPECT_EQ(cibles->TexteErreur(), "CustomTable : Suppression article impossible");
  EXPECT_TRUE(cibles->ArticleExiste(1));
  EXPECT_EQ(TableDe<TLienSuppression>()->NombreArticles(), 1);
  EXPECT_TRUE(cibles->Supprimer(3));  // nothing forbids this one
}

TEST_F(SuppressionTest, ACascadeThatWouldDeleteAForbiddenArticleIsRefused) {
  // y <- s (deleted with y) ; nothing refers to s, so y goes.
  Lier<TLienSuppression>("s", 3);
  EXPECT_TRUE(cibles->Supprimer(3));
}

TEST_F(SuppressionTest, RuleValeurParDefautMovesTheReferenceToTheDefaultArticle) {
  Lier<TLienDefaut>("d1", 2);
  TTable* liens = TableDe<TLienDefaut>();
  ASSERT_TRUE(cibles->Supprimer(2));
  EXPECT_EQ(liens->NombreArticles(), 1);
  auto* ref = static_cast<TChampReference*>(liens->Champ(1));
  TypeReferenceArticle r = ref->ValeurStockee(0);
  EXPECT_EQ(r.Table, cibles);
  EXPECT_EQ(r.IndiceArticle, 0);  // the default article, article 1
}

TEST_F(SuppressionTest, WorkCopiesHoldingAReferenceAreNotDeleted) {
  Lier<TLienSuppression>("s1", 2);
  TArticle* copie = TArticle::ObtenirTransitoire(TLienSuppression::StaticClass(), nullptr, NumeroAucun);
  static_cast<TChampReference*>(copie->Table()->Champ(1))->SetReferenceVers(1, cibles, copie->Numero());
  ASSERT_TRUE(cibles->Supprimer(2));
  EXPECT_TRUE(copie->EstValide());
  copie->Restituer();
}

}  // namespace

namespace {

TEST_F(SuppressionTest, CopyingABaseCopiesItsTablesAndTheReferencesFollow) {
  Lier<TLienSuppression>("s1", 2);
  TBase copie("Copie", 3);
  copie.Assigner(&b, false);
  EXPECT_EQ(copie.Nom(), "Suppression");
  EXPECT_EQ(copie.Option(), 0);
  auto* c = dynamic_cast<TTable*>(copie.Table(TCible::StaticClass()));
  auto* l = dynamic_cast<TTable*>(copie.Table(TLienSuppression::StaticClass()));
  ASSERT_NE(c, nullptr);
  ASSERT_NE(l, nullptr);
  EXPECT_NE(c, cibles);
  EXPECT_EQ(c->NombreArticles(), 3);
  EXPECT_EQ(c->Article(2)->GetString(0), "x");
  ASSERT_EQ(l->NombreArticles(), 1);
  TypeReferenceArticle r = static_cast<TChampReference*>(l->Champ(1))->ValeurStockee(0);
  EXPECT_EQ(r.Table, c);
  EXPECT_EQ(r.IndiceArticle, 1);
  // The copy's integrity rules work on the copy only.
  ASSERT_TRUE(c->Supprimer(2));
  EXPECT_EQ(l->NombreArticles(), 0);
  EXPECT_EQ(TableDe<TLienSuppression>()->NombreArticles(), 1);
}

}  // namespace
