// Derived fields: values computed through access paths, forward through
// reference fields and backward to the referencing articles, cached per row
// until a field along the path changes.
#include "database/InfosAcces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "database/Base.h"
#include "database/ChampObjet.h"
#include "database/ChampReference.h"
#include "database/ChampsTypes.h"
#include "database/Referentiel.h"
#include "database/Table.h"
#include "database/TableDeTransitoires.h"

namespace {

// Products, and order lines that refer to one product each.
class TProduitChemin : public TArticle {
  // Fields 0 and 1 are filled by hand, while 2 to 4 get their access paths in
  // `ListeChampsPublies`. That method is only declared here because its body needs `TLigneChemin`
  // and the filter, both defined further down.
  Q_ARTICLE(TProduitChemin, TArticle)
  Q_PUBLIER(TProduitChemin,
            Q_PROPRIETE(0, Nom, String),
            Q_PROPRIETE(1, Prix, Integer),
            Q_PROPRIETE_OBJET(2, Lignes, TObject),              // derived: the lines of the product
            Q_PROPRIETE(3, QuantitePremiereLigne, Integer),      // derived
            Q_PROPRIETE(4, QuantiteGrandeLigne, Integer))        // derived, lines of 10 or more
 public:
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass classe);
};

class TLigneChemin : public TArticle {
  Q_ARTICLE(TLigneChemin, TArticle)
  Q_PUBLIER(TLigneChemin,
            Q_PROPRIETE_OBJET(0, Produit, TProduitChemin),
            Q_PROPRIETE(1, Quantite, Integer),
            Q_PROPRIETE(2, PrixProduit, Integer),  // derived: Produit.Prix
            Q_PROPRIETE(3, NomProduit, String))    // derived: Produit.Nom
 public:
  // Starts from the inherited list and hangs one path on each derived field. The loop runs twice:
  // `champ` 1 builds (line, 0) then (product, 1) for field 2, the price; `champ` 0 builds (line,
  // 0) then (product, 0) for field 3, the name.
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass classe) {
    auto l = TArticle::ListeChampsPublies(classe);
    for (Integer champ : {1, 0}) {
      auto* chemin = new TInfosAcces();
      // A first step on the class that owns the derived field goes forward: field 0 of the line is
      // followed to the product it refers to.
      chemin->AjouterEtape(TLigneChemin::StaticClass(), 0);
      chemin->AjouterEtape(TProduitChemin::StaticClass(), champ == 1 ? 1 : 0);
      l->Champ(champ == 1 ? 2 : 3)->SetInfosAcces(chemin);
    }
    return l;
  }
};

// Keeps the lines of 10 or more.
class TFiltreGrandeLigne : public TCustomFiltreArticle {
  Q_CLASS(TFiltreGrandeLigne, TCustomFiltreArticle)
 public:
  // Answers true for an article to keep. The argument is not used: the article comes from
  // `ReferenceCourante()`, whose `IndiceArticle` is a row counted from 0. The cast is unchecked,
  // so the filter fits only tables whose field 1 is an Integer field, such as Quantite of the
  // lines. A quantity of exactly 10 is kept.
  bool Filtrer(TCustomChamp*) override {
    const TypeReferenceArticle& r = ReferenceCourante();
    return static_cast<TChampInteger*>(r.Table->Champ(1))->Valeur(r.IndiceArticle) >= 10;
  }
};

// Each path starts with a step on `TLigneChemin`, a class other than the product's own, which is
// what turns it backward. Ending there gives the list of lines (field 2); a second step on field 1
// gives the quantity of a line (fields 3 and 4).
std::unique_ptr<TListeChampsPublies> TProduitChemin::ListeChampsPublies(TArticleClass classe) {
  auto l = TArticle::ListeChampsPublies(classe);
  auto* lignes = new TInfosAcces();
  lignes->AjouterEtape(TLigneChemin::StaticClass(), 0);  // backward: the lines pointing here
  l->Champ(2)->SetInfosAcces(lignes);
  auto* quantite = new TInfosAcces();
  quantite->AjouterEtape(TLigneChemin::StaticClass(), 0);
  quantite->AjouterEtape(TLigneChemin::StaticClass(), 1);  // forward on a line: stays there
  l->Champ(3)->SetInfosAcces(quantite);
  auto* grande = new TInfosAcces();
  // The filter belongs to this step: it sorts out the lines before the next step reads a quantity,
  // so field 4 takes the first line that passes, not the first line.
  grande->AjouterEtape(TLigneChemin::StaticClass(), 0, new TFiltreGrandeLigne());
  grande->AjouterEtape(TLigneChemin::StaticClass(), 1);
  l->Champ(4)->SetInfosAcces(grande);
  return l;
}

// A path whose second step names a field its class does not have.
class TCheminFaux : public TArticle {
  // `TProduitChemin` publishes fields 0 to 4, so the step to its field 9 leads nowhere. The first
  // step is valid, which makes the second the only one to be reported.
  Q_ARTICLE(TCheminFaux, TArticle)
  Q_PUBLIER(TCheminFaux, Q_PROPRIETE_OBJET(0, Produit, TProduitChemin), Q_PROPRIETE(1, Prix, Integer))
 public:
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass classe) {
    auto l = TArticle::ListeChampsPublies(classe);
    auto* chemin = new TInfosAcces();
    chemin->AjouterEtape(TCheminFaux::StaticClass(), 0);
    chemin->AjouterEtape(TProduitChemin::StaticClass(), 9);
    l->Champ(1)->SetInfosAcces(chemin);
    return l;
  }
};

class InfosAccesTest : public ::testing::Test {
 protected:
  // The tests rely on this order: "Vis" is article 1 at price 5, "Écrou" article 2 at price 2.
  // Their rows in the fields are 0 and 1.
  void SetUp() override {
    produits = dynamic_cast<TTable*>(base.CreerTable(TProduitChemin::StaticClass()));
    lignes = dynamic_cast<TTable*>(base.CreerTable(TLigneChemin::StaticClass()));
    AjouterProduit("Vis", 5);
    AjouterProduit("Écrou", 2);
  }
  // Fills a work copy tied to no table, inserts it, then gives the copy back with `Restituer`. The
  // result is the article's number, counted from 1; fields are read by row, which is that number
  // less 1.
  Integer AjouterProduit(const std::string& nom, Integer prix) {
    TArticle* a = TArticle::ObtenirTransitoire(TProduitChemin::StaticClass(), nullptr, NumeroAucun);
    a->SetString(0, nom);
    a->SetInteger(1, prix);
    Integer n = produits->Inserer(a);
    a->Restituer();
    return n;
  }
  // `produit` is an article number, hence the `- 1` to get the row the reference needs. The
  // reference is written through the work copy's own table, at the copy's own row, before the
  // insertion carries it into `lignes`.
  Integer AjouterLigne(Integer produit, Integer quantite) {
    TArticle* a = TArticle::ObtenirTransitoire(TLigneChemin::StaticClass(), nullptr, NumeroAucun);
    static_cast<TChampReference*>(a->Table()->Champ(0))->SetReferenceVers(produit - 1, produits, a->Numero());
    a->SetInteger(1, quantite);
    Integer n = lignes->Inserer(a);
    a->Restituer();
    return n;
  }
  // Changes a product's price through its table (the change is signalled).
  void ChangerPrix(Integer produit, Integer prix) {
    // This work copy is bound to an existing article, so `Modifier` writes the new price back to
    // it. The check is an EXPECT, which lets the test go on to `Restituer` even when it fails.
    TArticle* a = TArticle::ObtenirTransitoire(TProduitChemin::StaticClass(), produits, produit);
    a->SetInteger(1, prix);
    EXPECT_EQ(a->Modifier(), nullptr);
    a->Restituer();
  }
  TChampInteger* PrixProduit() const { return static_cast<TChampInteger*>(lignes->Champ(2)); }

  TBase base{"Chemins", 0};
  TTable* produits = nullptr;
  TTable* lignes = nullptr;
};

TEST_F(InfosAccesTest, OnlyFieldsWhosePublishedFieldHasAPathAreDerived) {
  EXPECT_FALSE(lignes->Champ(0)->AvecInfosAcces());
  EXPECT_FALSE(lignes->Champ(1)->AvecInfosAcces());
  EXPECT_TRUE(lignes->Champ(2)->AvecInfosAcces());
  EXPECT_TRUE(lignes->Champ(3)->AvecInfosAcces());
  // A field without a path answers null, so callers have to test the result before using it. For
  // field 2 the last step names field 1 of the product, hence the 1 expected below.
  EXPECT_EQ(TReferentiel::InfosAcces(TLigneChemin::StaticClass(), 1), nullptr);
  ASSERT_NE(TReferentiel::InfosAcces(TLigneChemin::StaticClass(), 2), nullptr);
  EXPECT_EQ(TReferentiel::InfosAcces(TLigneChemin::StaticClass(), 2)->DernierNumeroChamp(), 1);
}

TEST_F(InfosAccesTest, AForwardPathReadsTheReferencedArticlesField) {
  Integer l = AjouterLigne(1, 3);
  EXPECT_EQ(PrixProduit()->Valeur(l - 1), 5);
  EXPECT_EQ(static_cast<TChampString*>(lignes->Champ(3))->Valeur(l - 1), "Vis");
  // The same values are read a second way: the fields above take a row (`l - 1`), while the
  // article takes its number (`l`) and then the field's number.
  TArticle* a = lignes->Article(l);
  EXPECT_EQ(a->GetInteger(2), 5);
  EXPECT_EQ(a->GetString(3), "Vis");
  EXPECT_FALSE(lignes->Champ(2)->EstNul(l - 1));
  std::string texte;
  lignes->Champ(3)->ValeurEnTexte(l - 1, texte);
  EXPECT_EQ(texte, "Vis");
}

TEST_F(InfosAccesTest, AValueIsComputedOnceUntilAFieldAlongThePathChanges) {
  Integer l = AjouterLigne(1, 3);
  EXPECT_TRUE(PrixProduit()->ValeurACalculer(l - 1));
  EXPECT_EQ(PrixProduit()->Valeur(l - 1), 5);
  EXPECT_FALSE(PrixProduit()->ValeurACalculer(l - 1));
  // A write that signals nothing leaves the cached value.
  static_cast<TChampInteger*>(produits->Champ(1))->SetValeur(0, 6);
  // Writing straight into the field stored 6 in row 0 of the products without marking the path as
  // out of date, so the cached 5 is still answered. Code that wants derived fields to follow has
  // to go through `Modifier`, as `ChangerPrix` does.
  EXPECT_FALSE(PrixProduit()->InfosAccesPerimees());
  EXPECT_EQ(PrixProduit()->Valeur(l - 1), 5);
  // A change through the table is signalled: the next read computes again.
  ChangerPrix(1, 8);
  // The signal only marks the field; the new value, 8, is computed by the next read, which also
  // clears the mark.
  EXPECT_TRUE(PrixProduit()->InfosAccesPerimees());
  EXPECT_EQ(PrixProduit()->Valeur(l - 1), 8);
  EXPECT_FALSE(PrixProduit()->InfosAccesPerimees());
  // So is a change of the reference itself.
  TArticle* a = TArticle::ObtenirTransitoire(TLigneChemin::StaticClass(), lignes, l);
  // Row 1 of the products is "Écrou", so the price must go from 8 to 2 although no product was
  // changed.
  static_cast<TChampReference*>(a->Table()->Champ(0))->SetReferenceVers(1, produits, a->Numero());
  EXPECT_EQ(a->Modifier(), nullptr);
  a->Restituer();
  EXPECT_EQ(PrixProduit()->Valeur(l - 1), 2);
}

TEST_F(InfosAccesTest, AWorkCopyAnswersItsOriginsValueAndWithoutOriginTheZeroValue) {
  Integer l = AjouterLigne(2, 1);
  TArticle* copie = TArticle::ObtenirTransitoire(TLigneChemin::StaticClass(), lignes, l);
  EXPECT_EQ(copie->GetInteger(2), 2);
  EXPECT_EQ(copie->GetString(3), "Écrou");
  copie->Restituer();
  TArticle* libre = TArticle::ObtenirTransitoire(TLigneChemin::StaticClass(), nullptr, NumeroAucun);
  // The reference is set and the product costs 5, yet the answer is 0: a work copy takes derived
  // values from the article it was made from, and this one has none.
  static_cast<TChampReference*>(libre->Table()->Champ(0))->SetReferenceVers(0, produits, libre->Numero());
  EXPECT_EQ(libre->GetInteger(2), 0);
  libre->Restituer();
}

TEST_F(InfosAccesTest, ARowUsedAgainComputesItsOwnValue) {
  AjouterLigne(1, 1);
  Integer l2 = AjouterLigne(1, 2);
  // This read puts 5 in the cache of the row about to be freed. Without it the test would prove
  // nothing, as there would be no old value for the next line to inherit.
  EXPECT_EQ(PrixProduit()->Valeur(l2 - 1), 5);
  ASSERT_TRUE(lignes->Supprimer(l2));
  // The freed row goes to the next line, which points at the other product.
  Integer l3 = AjouterLigne(2, 4);
  // The rest of the test holds only if the row really is used again, so this is an ASSERT. The new
  // line must then answer 2, not the 5 cached for the deleted one.
  ASSERT_EQ(l3, l2);
  EXPECT_EQ(PrixProduit()->Valeur(l3 - 1), 2);
}

TEST_F(InfosAccesTest, ABackwardPathFindsTheReferencingArticlesThroughTheBase) {
  auto quantite = [this](Integer produit) {
    return static_cast<TChampInteger*>(produits->Champ(3))->Valeur(produit - 1);
  };
  auto grande = [this](Integer produit) {
    return static_cast<TChampInteger*>(produits->Champ(4))->Valeur(produit - 1);
  };
  // Reading before any line exists also caches the 0, so the results below show that inserting a
  // line makes the product's fields compute again.
  EXPECT_EQ(quantite(1), 0);  // no line yet
  AjouterLigne(1, 3);
  AjouterLigne(2, 7);
  AjouterLigne(1, 12);
  EXPECT_EQ(quantite(1), 3);   // the first line found
  EXPECT_EQ(quantite(2), 7);
  EXPECT_EQ(grande(1), 12);    // the filter skips the line of 3
  EXPECT_EQ(grande(2), 0);     // and keeps none of 7
  // The object field answers the lines themselves.
  auto* liste = dynamic_cast<TArrayOfReferenceArticle*>(static_cast<TChampObject*>(produits->Champ(2))->Valeur(0));
  ASSERT_NE(liste, nullptr);
  // The lines were inserted as rows 0 (product 1), 1 (product 2) and 2 (product 1). Product 1
  // therefore gets rows 0 and 2, in that order.
  ASSERT_EQ(liste->NombreElements(), 2);
  EXPECT_EQ(liste->GetElementDuNieme(0).Table, lignes);
  EXPECT_EQ(liste->GetElementDuNieme(0).IndiceArticle, 0);
  EXPECT_EQ(liste->GetElementDuNieme(1).IndiceArticle, 2);
  // A new line is a change along the path: the list is made again (the old
  // one freed by the field).
  AjouterLigne(1, 1);
  // This read replaces the list, so `liste` must not be used from here on. Whoever holds a list
  // answered by a derived object field can rely on it only until the field is computed again.
  auto* nouvelle = dynamic_cast<TArrayOfReferenceArticle*>(static_cast<TChampObject*>(produits->Champ(2))->Valeur(0));
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_EQ(nouvelle->NombreElements(), 3);
}

TEST_F(InfosAccesTest, AnIndexOnADerivedFieldSortsAgainAfterAChangeAlongThePath) {
  Integer parPrix = lignes->DeclarerIndexParties("ParPrix", {{2, 0, 0}}, ruiSansRegle);
  ASSERT_NE(parPrix, NumeroAucun);
  Integer l1 = AjouterLigne(1, 1);  // 5
  Integer l2 = AjouterLigne(2, 1);  // 2
  EXPECT_EQ(lignes->ArticleALaPosition(1, parPrix), l2);
  EXPECT_EQ(lignes->ArticleALaPosition(2, parPrix), l1);
  // Nothing is written in `lignes` here; only a product's price goes from 2 to 9. The index must
  // still notice, turning the order from l2 (2), l1 (5) into l1 (5), l2 (9). Positions in an index
  // count from 1.
  ChangerPrix(2, 9);
  EXPECT_EQ(lignes->ArticleALaPosition(1, parPrix), l1);
  EXPECT_EQ(lignes->ArticleALaPosition(2, parPrix), l2);
}

TEST_F(InfosAccesTest, FreeingATableAlongThePathLeavesTheOthersFollowingWhatRemains) {
  AjouterLigne(1, 3);
  // The first read also makes the field note which tables its steps go through, which the next
  // check needs before the table is freed.
  EXPECT_EQ(static_cast<TChampInteger*>(produits->Champ(3))->Valeur(0), 3);
  ASSERT_NE(static_cast<TInfosAccesPourChamp*>(produits->Champ(3)->InfosAcces())->TablesDeLEtape(0), nullptr);
  delete lignes;
  // The pointer is cleared because the table is gone while the fixture lives on. The product's
  // field must drop that table from its first step and be marked out of date; its next read then
  // finds no line and gives 0 instead of the cached 3.
  lignes = nullptr;
  auto* etat = produits->Champ(3)->InfosAcces();
  EXPECT_TRUE(etat->Perime);
  EXPECT_EQ(etat->TablesDeLEtape(0), nullptr);
  EXPECT_EQ(static_cast<TChampInteger*>(produits->Champ(3))->Valeur(0), 0);
}

TEST_F(InfosAccesTest, ACopiedBaseComputesInItsOwnTables) {
  AjouterLigne(2, 3);
  EXPECT_EQ(PrixProduit()->Valeur(0), 2);
  TBase copie("Copie", 0);
  copie.Assigner(&base, false);
  auto* lignesCopie = dynamic_cast<TTable*>(copie.Table(TLigneChemin::StaticClass()));
  auto* produitsCopie = dynamic_cast<TTable*>(copie.Table(TProduitChemin::StaticClass()));
  ASSERT_NE(lignesCopie, nullptr);
  ASSERT_TRUE(lignesCopie->Champ(2)->AvecInfosAcces());
  // The source has already cached 2 for this row, but the copy must not take that over: its value
  // is still to be computed, from its own products.
  EXPECT_TRUE(lignesCopie->Champ(2)->ValeurACalculer(0));
  TArticle* a = TArticle::ObtenirTransitoire(TProduitChemin::StaticClass(), produitsCopie, 2);
  // Only the copy's product 2 goes to 40. A path that still led to the source's tables would
  // answer 2 here, or change the source's value in the last check.
  a->SetInteger(1, 40);
  EXPECT_EQ(a->Modifier(), nullptr);
  a->Restituer();
  EXPECT_EQ(static_cast<TChampInteger*>(lignesCopie->Champ(2))->Valeur(0), 40);
  EXPECT_EQ(PrixProduit()->Valeur(0), 2);  // the source base is untouched
}

// Without a base the forward path still works, since the reference itself leads to the products'
// table. The first read gives 5 and ties the line's field to the price it used, so that changing
// it to 6 is noticed.
TEST(InfosAcces, TablesWithoutBaseComputeAgainAfterAChangeOfAFieldThePathRead) {
  TTable produits(TProduitChemin::StaticClass());
  TTable lignes(TLigneChemin::StaticClass());
  TArticle* p = TArticle::ObtenirTransitoire(TProduitChemin::StaticClass(), nullptr, NumeroAucun);
  p->SetInteger(1, 5);
  ASSERT_EQ(produits.Inserer(p), 1);
  p->Restituer();
  TArticle* l = TArticle::ObtenirTransitoire(TLigneChemin::StaticClass(), nullptr, NumeroAucun);
  static_cast<TChampReference*>(l->Table()->Champ(0))->SetReferenceVers(0, &produits, l->Numero());
  ASSERT_EQ(lignes.Inserer(l), 1);
  l->Restituer();
  auto* prix = static_cast<TChampInteger*>(lignes.Champ(2));
  EXPECT_EQ(prix->Valeur(0), 5);
  p = TArticle::ObtenirTransitoire(TProduitChemin::StaticClass(), &produits, 1);
  p->SetInteger(1, 6);
  EXPECT_EQ(p->Modifier(), nullptr);
  p->Restituer();
  EXPECT_EQ(prix->Valeur(0), 6);
}

// The path lives on the stack and its filter is made with `new` and never deleted here: the path
// owns it. A path without steps answers `NumeroAucun` as its last field number.
TEST(InfosAcces, StepsKeepTheirOrderAndThePathFreesItsFilters) {
  TInfosAcces chemin;
  chemin.AjouterEtape(TProduitChemin::StaticClass(), 3, new TFiltreGrandeLigne());
  chemin.AjouterEtape(TLigneChemin::StaticClass(), 1);
  ASSERT_EQ(chemin.NombreElements(), 2);
  EXPECT_EQ(chemin.GetElementDuNieme(0).ClasseArticle, TProduitChemin::StaticClass());
  EXPECT_EQ(chemin.GetElementDuNieme(1).NumeroChamp, 1);
  EXPECT_EQ(chemin.DernierNumeroChamp(), 1);
  EXPECT_EQ(TInfosAcces().DernierNumeroChamp(), NumeroAucun);
}

TEST(InfosAcces, ThePublishedFieldTracesItsPath) {
  auto liste = TLigneChemin::ListeChampsPublies(TLigneChemin::StaticClass());
  std::string trace = liste->Champ(2)->TracerProprietes(nullptr);
  EXPECT_NE(trace.find("InfosAcces"), std::string::npos);
  EXPECT_NE(trace.find("TProduitChemin"), std::string::npos);
  // A field with a path is not stored, as its value can be computed again from the articles along
  // the path.
  EXPECT_FALSE(liste->Champ(2)->Stocke());
}

TEST(InfosAcces, TheTreeReportsAStepThatCannotBeFollowed) {
  TBase base("Faux", 0);
  // Creating the table brings the class into the tree, which `Anomalies` then examines. The
  // message names the faulty step by its class and field number, not the field that carries the
  // path.
  base.CreerTable(TCheminFaux::StaticClass());
  std::vector<std::string> anomalies = TReferentiel::Anomalies();
  EXPECT_NE(std::find(anomalies.begin(), anomalies.end(), "L'élément (TProduitChemin, 9) du chemin est incorrect"),
            anomalies.end());
  // The sound paths report nothing.
  for (const std::string& a : anomalies) {
    // The tree may also hold the paths of the product and line classes, so any path anomaly with
    // another text would mean that a good one was reported. Other kinds of anomaly are let
    // through.
    if (a.find("du chemin est incorrect") != std::string::npos) {
      EXPECT_EQ(a, "L'élément (TProduitChemin, 9) du chemin est incorrect");
    }
  }
  // The tree is the program's: the faulty path goes, so that later checks
  // find only their own findings.
  TNoeudReferentiel::NoeudDeClasse(TCheminFaux::StaticClass())->ChampPublie(1)->SetInfosAcces(nullptr);
  // A fresh examination is needed, since the vector is only a copy of the earlier findings.
  anomalies = TReferentiel::Anomalies();
  EXPECT_EQ(std::find(anomalies.begin(), anomalies.end(), "L'élément (TProduitChemin, 9) du chemin est incorrect"),
            anomalies.end());
}

}  // namespace
