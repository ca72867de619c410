// Verification of article tables and of the schema tree.
#include <gtest/gtest.h>

#include "database/ArticlesDeTest.h"
#include "database/ChampReference.h"
#include "database/Referentiel.h"
#include "database/Table.h"
#include "database/Verification.h"
#include "framework/Erreur.h"

namespace {

// An article that reports itself when its code is negative.
class TArticleVerifie : public TArticle {
  Q_ARTICLE(TArticleVerifie, TArticle)
  Q_PUBLIER(TArticleVerifie, Q_PROPRIETE(0, Code, Integer), Q_PROPRIETE_OBJET(1, Cible, TArticleEssai))
 public:
  // Field 1 gets its own rules on top of the inherited list. With ReferenceNulle false, an article
  // whose Cible is left unset becomes a finding of the table's verification.
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass c) {
    auto l = TArticle::ListeChampsPublies(c);
    l->Champ(1)->ReferenceNulle = false;
    l->Champ(1)->RegleSuppressionReference = RSR_Suppression;
    l->Champ(1)->ReferenceIndexee = false;
    return l;
  }
  // Counts the call before judging the code, so articles that pass are counted too. The tests read
  // the counter to learn how many articles a verification visited.
  TResultat* Verifier(TOptionsVerification*) override {
    ++verifies;
    return GetInteger(0) < 0 ? new TErreur("code négatif") : nullptr;
  }
  // Static, so it is shared by all the articles and outlives each test; SetUp sets it back to
  // zero.
  static inline int verifies = 0;
};

class TableVerificationTest : public ::testing::Test {
 protected:
  // Declared before t, so it is destroyed after the table whose articles refer to it.
  TTable cibles{TArticleEssai::StaticClass()};
  TTable t{TArticleVerifie::StaticClass()};
  // Fills a transient article, inserts it in t and gives the transient back; the result is the
  // number Inserer answered. Without avecCible, field 1 is never set and stays a null reference.
  Integer Ajouter(Integer code, bool avecCible) {
    TArticle* a = TArticle::ObtenirTransitoire(TArticleVerifie::StaticClass(), nullptr, NumeroAucun);
    a->SetInteger(0, code);
    // The reference is set through the transient's own table, at the transient's number, because
    // the article is not in t yet. It aims at row 0 of cibles, which SetUp inserted.
    if (avecCible) static_cast<TChampReference*>(a->Table()->Champ(1))->SetReferenceVers(0, &cibles, a->Numero());
    Integer n = t.Inserer(a);
    a->Restituer();
    return n;
  }
  void SetUp() override {
    AjouterEssai(cibles, "cible");
    TArticleVerifie::verifies = 0;
  }
};

// Three articles give two children: the negative code's error directly, and the null reference one
// level lower, under a heading for reference errors.
TEST_F(TableVerificationTest, NullReferencesAndArticlesOwnChecksAreGathered) {
  Ajouter(1, true);
  Ajouter(-1, true);
  Ajouter(2, false);  // a null reference where none is allowed
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  std::unique_ptr<TResultat> r = Garder(t.Verifier(&options));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "Erreur Verification Articles");
  ASSERT_EQ(r->NombreFils(), 2);
  EXPECT_EQ(r->FilsNumero(0)->Message(), "code négatif");
  TResultat* refs = r->FilsNumero(1);
  EXPECT_EQ(refs->Message(), "Erreur de règle d'intégrité du champ référence");
  ASSERT_EQ(refs->NombreFils(), 1);
  EXPECT_EQ(refs->FilsNumero(0)->Message(), "Référence nulle non autorisée pour le champ TArticleVerifie.Cible");
  EXPECT_EQ(TArticleVerifie::verifies, 3);
  EXPECT_EQ(t.ListeVerification(), nullptr);  // a global verification drops its list
}

// The first partial run visits both articles and leaves an empty list, not a null one. Later
// changes fill that list, and the next run visits just what it holds.
TEST_F(TableVerificationTest, APartialVerificationThenChecksOnlyWhatChanged) {
  Ajouter(1, true);
  Ajouter(2, true);
  TOptionsVerification partielle(OV_Partielle, OptionsVerificationToutes);
  EXPECT_EQ(t.Verifier(&partielle), nullptr);
  EXPECT_EQ(TArticleVerifie::verifies, 2);
  ASSERT_NE(t.ListeVerification(), nullptr);
  EXPECT_EQ(t.ListeVerification()->NombreElements(), 0);

  Integer n = Ajouter(-5, true);
  TArticle* copie = t.Article(1, true);
  copie->SetInteger(0, 7);
  ASSERT_EQ(copie->Modifier(), nullptr);
  copie->Restituer();
  EXPECT_EQ(t.ListeVerification()->NombreElements(), 2);
  // The insertion of n and the change of article 1 made two entries. Deleting n removes its entry,
  // so the code -5 is never reported and one article, now with code 7, is checked.
  ASSERT_TRUE(t.Supprimer(n));
  EXPECT_EQ(t.ListeVerification()->NombreElements(), 1);
  TArticleVerifie::verifies = 0;
  EXPECT_EQ(t.Verifier(&partielle), nullptr);
  EXPECT_EQ(TArticleVerifie::verifies, 1);
}

TEST(ReferentielVerification, TheTreesVerifierIsOnAfterAChangeAndOffAfterACheck) {
  TReferentiel::Racine();
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  // Brings the shared tree to a known state, whatever earlier tests left in it.
  TReferentiel::Verifier(&options);
  EXPECT_FALSE(TReferentiel::VerificationActive());
  TTable t(TArticleVerifie::StaticClass());  // its reference field is registered
  EXPECT_TRUE(TReferentiel::VerificationActive());
  EXPECT_EQ(TReferentiel::Verifier(&options), nullptr);
  EXPECT_FALSE(TReferentiel::VerificationActive());
  EXPECT_NE(TReferentiel::Verifiable(), nullptr);
}

}  // namespace
