// The XML saves: schema and data of a base, an article, and the schema tree.
#include "database/SauvegardeXML.h"

#include <gtest/gtest.h>

#include "database/ArticlesDeTest.h"
#include "database/Base.h"
#include "database/Referentiel.h"
#include "database/Table.h"

namespace {

// The index parts below refer to these properties by position: 0 is Nom, 1 is Code.
class TArticleXML : public TArticle {
  Q_ARTICLE(TArticleXML, TArticle)
  Q_PUBLIER(TArticleXML, Q_PROPRIETE(0, Nom, String), Q_PROPRIETE(1, Code, Integer))
 public:
  static void InitialiserTable(TTable* t) {
    // Each part gives a field, a direction and a mode. {1, 1, 3} is saved as Code, "decroissant",
    // mode "3", and {0, 0, 0} as Nom, "croissant"; the uniqueness rule is saved as "saufzero".
    t->DeclarerIndexParties("ParCode", {{1, 1, 3}, {0, 0, 0}}, ruiCleUniqueSiNonNulle);
  }
};

class SauvegardeXMLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table = dynamic_cast<TTable*>(base.CreerTable(TArticleXML::StaticClass()));
    // "b & c" goes in first and takes number 1, "a" takes number 2, so number order is the reverse
    // of name order. The ampersand makes the saved text need escaping.
    for (auto [nom, code] : {std::pair<const char*, Integer>{"b & c", 2}, {"a", 1}}) {
      TArticle* a = TArticle::ObtenirTransitoire(TArticleXML::StaticClass(), nullptr, NumeroAucun);
      a->SetString(0, nom);
      a->SetInteger(1, code);
      table->Inserer(a);
      a->Restituer();
    }
    // An index declared later is not part of the schema.
    table->DeclarerIndexParties("Tardif", {{0, 0, 0}}, ruiSansRegle);
    racine = doc.CreerElementRacine("racine");
  }
  TBase base{"XML", 0};
  TTable* table = nullptr;
  TXMLDocument doc;
  IXMLNode racine;
};

TEST_F(SauvegardeXMLTest, SchemaModeSavesTheIndexesDeclaredWithTheTable) {
  IXMLNode noeud;
  // The node made for the base comes back through the last argument.
  base.SauverNoeudXML(racine, MSX_Schema, noeud);
  EXPECT_EQ(noeud.NodeName(), "base");
  EXPECT_EQ(noeud.GetAttribute("classe"), "TBase");
  ASSERT_EQ(noeud.ChildElements().size(), 1u);
  IXMLNode t = noeud.ChildElements()[0];
  EXPECT_EQ(t.NodeName(), "table");
  EXPECT_EQ(t.GetAttribute("classe"), "TArticleXML");
  // The table has two indexes by now, but "Tardif" came after its creation and is left out.
  // Articles are absent too in this mode.
  ASSERT_EQ(t.ChildElements().size(), 1u);
  IXMLNode index = t.ChildElements()[0];
  EXPECT_EQ(index.GetAttribute("nom"), "ParCode");
  EXPECT_EQ(index.GetAttribute("unicite"), "saufzero");
  auto parties = index.ChildElements();
  ASSERT_EQ(parties.size(), 2u);
  EXPECT_EQ(parties[0].NodeName(), "champ");
  EXPECT_EQ(parties[0].GetAttribute("nom"), "Code");
  EXPECT_EQ(parties[0].GetAttribute("type"), "INTEGER");
  EXPECT_EQ(parties[0].GetAttribute("sens"), "decroissant");
  EXPECT_EQ(parties[0].GetAttribute("mode"), "3");
  EXPECT_EQ(parties[1].GetAttribute("sens"), "croissant");
}

TEST_F(SauvegardeXMLTest, DataModeSavesEveryArticleInNumberOrder) {
  IXMLNode noeud;
  base.SauverNoeudXML(racine, MSX_Donnees, noeud);
  IXMLNode t = noeud.ChildElements()[0];
  auto articles = t.ChildElements();
  // In data mode the table's children are its articles and no index is among them.
  ASSERT_EQ(articles.size(), 2u);
  EXPECT_EQ(articles[0].GetAttribute("numero"), "1");
  auto champs = articles[0].ChildElements();
  ASSERT_EQ(champs.size(), 2u);
  EXPECT_EQ(champs[0].GetAttribute("nom"), "Nom");
  EXPECT_FALSE(champs[0].HasAttribute("type"));  // data mode names the field only
  EXPECT_EQ(champs[0].Text(), "b & c");
  EXPECT_EQ(champs[1].Text(), "2");
  EXPECT_EQ(articles[1].GetAttribute("numero"), "2");
  // The document reads back as written.
  TXMLDocument relu;
  relu.LoadFromXML(doc.SaveToXML());
  // The path goes down from the root through base, table and first article to its first field.
  EXPECT_EQ(relu.DocumentElement().ChildElements()[0].ChildElements()[0].ChildElements()[0]
                .ChildElements()[0].Text(),
            "b & c");
}

TEST_F(SauvegardeXMLTest, AnArticleNoLongerValidSavesNumeroAucun) {
  TArticle* a = table->Article(1);
  // The second argument asks for a work copy, which has to be given back with Restituer.
  TArticle* copie = table->Article(2, true);
  IXMLNode n;
  copie->SauverNoeudXML(racine, MSX_Schema, n);
  EXPECT_EQ(n.GetAttribute("numero"), "2");  // a work copy gives its origin's number
  EXPECT_EQ(n.ChildElements()[0].GetAttribute("type"), "STRING");
  copie->Restituer();
  ASSERT_TRUE(table->Supprimer(1));
  // The pointer was taken before the deletion and is still used after it: the article can be
  // saved, but without a number of its own or any field.
  a->SauverNoeudXML(racine, MSX_Donnees, n);
  EXPECT_EQ(n.GetAttribute("numero"), "2147483647");
  EXPECT_TRUE(n.ChildElements().empty());
}

TEST_F(SauvegardeXMLTest, TheSchemaTreeOfABase) {
  IXMLNode n;
  base.SauverNoeudXML(racine, MSX_Referentiel, n);
  // This mode makes no base node: the node returned is the parent itself, and the tree hangs below
  // it.
  EXPECT_EQ(n, racine);
  IXMLNode ref = racine.ChildElements()[0];
  EXPECT_EQ(ref.NodeName(), "referentiel");
  IXMLNode article = ref.ChildElements()[0];
  EXPECT_EQ(article.GetAttribute("classe"), "TArticle");
  // Only the nodes holding the base: the root and this class.
  ASSERT_EQ(article.ChildElements().size(), 1u);
  // Classes are nested by descent, so TArticleXML is found inside the element of TArticle.
  IXMLNode xml = article.ChildElements()[0];
  EXPECT_EQ(xml.GetAttribute("classe"), "TArticleXML");
  ASSERT_EQ(xml.ChildElements().size(), 2u);
  EXPECT_EQ(xml.ChildElements()[1].GetAttribute("nom"), "Code");
  EXPECT_EQ(xml.ChildElements()[1].GetAttribute("type"), "INTEGER");
}

}  // namespace
