// Article lists, visitors and filters.
#include "database/ListeArticles.h"

#include <gtest/gtest.h>

#include "database/ArticlesDeTest.h"
#include "database/Base.h"
#include "database/ChampReference.h"
#include "database/Referentiel.h"
#include "database/Table.h"

namespace {

// Records the articles it receives; deletes them when asked.
class TVisiteurEssai : public TCustomTraiterArticle {
 public:
  // Returns true to stop the walk. With `arreterA` at -1 the count never matches and the walk runs
  // to the end. `vus` only counts when `supprimerSuivant` is set, so the deletion happens at the
  // first article alone, and it removes the article whose number follows the current one.
  bool Traiter(TListeArticles*) override {
    noms.push_back(Article()->GetString(0));
    positions.push_back(Position);
    if (supprimerSuivant && !vus++) ReferenceCourante().Table->Supprimer(Numero() + 1);
    return arreterA == static_cast<Integer>(noms.size());
  }
  std::vector<std::string> noms;
  std::vector<Integer> positions;
  bool supprimerSuivant = false;
  int vus = 0;
  Integer arreterA = -1;
};

// The table holds "a" to "d" as articles 1 to 4, which are rows 0 to 3. `AjouterNumero` takes rows
// while `Supprimer` on the table takes numbers, so `Supprimer(2)` removes "b", row 1.
class ListeArticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"a", "b", "c", "d"}) AjouterEssai(t, n);
  }
  TTable t{TArticleEssai::StaticClass()};
};

TEST_F(ListeArticlesTest, AWalkDropsReferencesToDeletedArticlesUnseen) {
  TListeArticles l;
  for (Integer r : {0, 1, 2, 3}) l.AjouterNumero(r, &t);
  ASSERT_TRUE(t.Supprimer(2));
  TVisiteurEssai v;
  EXPECT_FALSE(l.Parcourir(&v));
  EXPECT_EQ(v.noms, (std::vector<std::string>{"a", "c", "d"}));
  // Positions follow the shrinking list: the reference to "b" is removed when the walk meets it,
  // so "c" is seen at position 1, not 2, and three elements remain.
  EXPECT_EQ(v.positions, (std::vector<Integer>{0, 1, 2}));
  EXPECT_EQ(l.NombreElements(), 3);
}

TEST_F(ListeArticlesTest, AVisitorMayDeleteOtherArticlesOfTheList) {
  TListeArticles l;
  for (Integer r : {0, 1, 2, 3}) l.AjouterNumero(r, &t);
  TVisiteurEssai v;
  // The visitor deletes article 2 while on article 1. The list still refers to it then, so the
  // walk has to check each reference when it gets there, not once at the start.
  v.supprimerSuivant = true;  // the first one deletes the second
  l.Parcourir(&v);
  EXPECT_EQ(v.noms, (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(ListeArticlesTest, ADestructionWalkDeletesEveryArticleAndEmptiesTheList) {
  std::unique_ptr<TListeArticles> l(t.ListeIndex(0));
  // The list comes from the table confided to the collector. It has to be withdrawn before the
  // `unique_ptr` frees it, or it would have two owners.
  l->RetirerDuRamasseMiettes();
  // Takes the fourth element off the list and leaves its article in the table. The walk thus
  // deletes three of the four articles, and one remains.
  l->Supprimer(3, false);  // three of them
  TTraiterDestruction destruction;
  EXPECT_FALSE(l->Parcourir(&destruction));
  EXPECT_EQ(l->NombreElements(), 0);
  EXPECT_EQ(t.NombreArticles(), 1);
}

TEST_F(ListeArticlesTest, AWalkStopsAtTheFirstTrueAnswer) {
  TVisiteurEssai v;
  v.arreterA = 2;
  EXPECT_TRUE(t.Parcourir(0, &v));
  EXPECT_EQ(v.noms, (std::vector<std::string>{"a", "b"}));
  // An unknown index gives no list at all, and the reason is left in the table's last error, so
  // the result must be tested before a walk.
  EXPECT_EQ(t.ListeIndex(9), nullptr);
  EXPECT_EQ(t.DerniereErreur(), ET_IndexInexistant);
}

TEST_F(ListeArticlesTest, CopiesFromAnIndex) {
  TListeArticles source;
  for (Integer r : {0, 1, 2}) source.AjouterNumero(r, &t);
  TListeArticles l;
  // Copies from position 1 on, so rows 1 and 2. `Copier` replaces the former content: a start
  // equal to the source's size, 3, empties the list and is no error.
  l.Copier(source, 1);
  ASSERT_EQ(l.NombreElements(), 2);
  EXPECT_EQ(l.GetElementDuNieme(0).IndiceArticle, 1);
  l.Copier(source, 3);  // at the end: empty
  EXPECT_EQ(l.NombreElements(), 0);
  std::unique_ptr<TListeArticles> copie(TListeArticles::CreerCopie(source));
  EXPECT_EQ(copie->NombreElements(), 3);
  copie->RetirerNumero(1, &t);
  EXPECT_EQ(copie->NombreElements(), 2);
  // Only valid articles are appended.
  TArticle* a = t.Article(1);
  ASSERT_TRUE(t.Supprimer(1));
  copie->AjouterArticle(a);
  EXPECT_EQ(copie->NombreElements(), 2);
}

TEST_F(ListeArticlesTest, AListConfidedToTheCollectorCanBeWithdrawn) {
  auto* l = new TListeArticles(true);
  EXPECT_TRUE(l->EstConfie());
  EXPECT_NE(SupportsAs<IObjetTemporaire>(static_cast<TObject*>(l)), nullptr);
  // Once withdrawn, the list belongs to the caller, who has to delete it; before that the
  // collector would do so.
  EXPECT_TRUE(l->RetirerDuRamasseMiettes());
  EXPECT_FALSE(l->EstConfie());
  delete l;
}

TEST_F(ListeArticlesTest, TheHolderGivesItsWorkCopyBack) {
  TArticleEtReference r;
  r.DefinirReference(TypeReferenceArticle::Vers(&t, 2));
  // The holder makes a work copy of row 2, article 3, and keeps it. Changing the reference refills
  // that same object, so `copie` shows "a" afterwards: a pointer taken earlier follows the holder
  // and does not keep the old article. With an empty reference there is no article.
  TArticle* copie = r.Article();
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Genre(), GA_Transitoire);
  EXPECT_EQ(copie->GetString(0), "c");
  EXPECT_EQ(r.Numero(), 3);
  r.DefinirReference(TypeReferenceArticle::Vers(&t, 0));
  EXPECT_EQ(r.Article(), copie);  // re-bound and refilled
  EXPECT_EQ(copie->GetString(0), "a");
  r.DefinirReference({});
  EXPECT_EQ(r.Article(), nullptr);
}

// ---------------------------------------------------------------------------

class TCibleListe : public TArticle {
  Q_ARTICLE(TCibleListe, TArticle)
  Q_PUBLIER(TCibleListe, Q_PROPRIETE(0, Nom, String))
};
// Makes a class of articles whose field 1 refers to a target, with the deletion rule given. The
// reference is indexed for every rule except `RSR_Suppression`, so the two classes below cover
// both the search through an index and the one without.
#define Q_LIEN_LISTE(Nom, Regle)                                                         \
  class Nom : public TArticle {                                                          \
    Q_ARTICLE(Nom, TArticle)                                                             \
    Q_PUBLIER(Nom, Q_PROPRIETE(0, Nom, String), Q_PROPRIETE_OBJET(1, Cible, TCibleListe)) \
   public:                                                                               \
    static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass c) {    \
      auto l = TArticle::ListeChampsPublies(c);                                          \
      l->Champ(1)->RegleSuppressionReference = Regle;                                    \
      l->Champ(1)->ReferenceIndexee = Regle != RSR_Suppression;                          \
      return l;                                                                          \
    }                                                                                    \
  };
Q_LIEN_LISTE(TLienListeSuppression, RSR_Suppression)
Q_LIEN_LISTE(TLienListeInterdit, RSR_SuppressionInterdite)

template <class TLien>
void Lier(TBase& b, TTable* cibles, const std::string& nom) {
  // The table is created on the first call for a class and found again afterwards. The reference
  // goes to row 0 of `cibles`, so a target must have been inserted before.
  auto* t = dynamic_cast<TTable*>(b.Table(TLien::StaticClass()) ? b.Table(TLien::StaticClass())
                                                                 : b.CreerTable(TLien::StaticClass()));
  TArticle* a = TArticle::ObtenirTransitoire(TLien::StaticClass(), nullptr, NumeroAucun);
  a->SetString(0, nom);
  static_cast<TChampReference*>(a->Table()->Champ(1))->SetReferenceVers(0, cibles, a->Numero());
  t->Inserer(a);
  a->Restituer();
}

TEST(FiltresArticles, TheDeletionFilterKeepsForbiddingReferencesAndRaisesInterdit) {
  TBase b("Filtres", 0);
  auto* cibles = dynamic_cast<TTable*>(b.CreerTable(TCibleListe::StaticClass()));
  TArticle* c = TArticle::ObtenirTransitoire(TCibleListe::StaticClass(), nullptr, NumeroAucun);
  cibles->Inserer(c);
  c->Restituer();
  Lier<TLienListeSuppression>(b, cibles, "s");
  Lier<TLienListeInterdit>(b, cibles, "i");
  TFiltreSuppressionReferencant filtre;
  // The filter is both a sieve and a result: this one keeps the two links and notes in `Interdit`
  // that one of them forbids the deletion. The destruction filter further down keeps only the link
  // that is to be deleted with its target.
  std::unique_ptr<TListeArticles> l(TReferentiel::ArticlesReferencantArticle(cibles->Article(1), &filtre, 0, &b));
  l->RetirerDuRamasseMiettes();
  EXPECT_EQ(l->NombreElements(), 2);
  EXPECT_TRUE(filtre.Interdit);
  TFiltreDestructionReferencant destruction;
  std::unique_ptr<TListeArticles> d(
      TReferentiel::ArticlesReferencantArticle(cibles->Article(1), &destruction, 0, &b));
  d->RetirerDuRamasseMiettes();
  ASSERT_EQ(d->NombreElements(), 1);
  EXPECT_EQ(d->GetElementDuNieme(0).Table, b.Table(TLienListeSuppression::StaticClass()));

  // The same articles through each table, with and without a reference index.
  auto* liens = dynamic_cast<TTable*>(b.Table(TLienListeSuppression::StaticClass()));
  // The 1 is the number of the reference field, Cible. This table has no reference index, the next
  // one does, and each must find its single link.
  std::unique_ptr<TListeArticles> parTable(liens->ArticlesReferencant(cibles->Article(1)->Reference(), 1));
  parTable->RetirerDuRamasseMiettes();
  EXPECT_EQ(parTable->NombreElements(), 1);
  auto* interdits = dynamic_cast<TTable*>(b.Table(TLienListeInterdit::StaticClass()));
  std::unique_ptr<TListeArticles> indexes(interdits->ArticlesReferencant(cibles->Article(1)->Reference(), 1));
  indexes->RetirerDuRamasseMiettes();
  EXPECT_EQ(indexes->NombreElements(), 1);
}

}  // namespace
