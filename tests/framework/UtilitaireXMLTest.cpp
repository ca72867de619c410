// Building documents with status answers instead of exceptions.
#include "framework/UtilitaireXML.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(UtilitaireXMLTest, ReportDocument) {
  // A pointer that is not null and never dereferenced. The checks below can only hold if
  // CreerDocument replaces it.
  TXMLDocument* brut = reinterpret_cast<TXMLDocument*>(1);
  EXPECT_EQ(TUtilitaireXML::CreerDocument(brut, "", true), nullptr);
  // The caller owns the new document, and this frees it even when a later assertion ends the test.
  std::unique_ptr<TXMLDocument> doc(brut);
  ASSERT_NE(doc, nullptr);
  IXMLNode racine, logiciel, tests;
  TUtilitaireXML::InitialiserDocument(*doc, "RAPPORT_BASES", "1.0", "UTF-8", racine);
  EXPECT_TRUE(doc->Active());
  EXPECT_EQ(TUtilitaireXML::AjouterNoeud(racine, "LOGICIEL", logiciel), nullptr);
  EXPECT_EQ(TUtilitaireXML::AjouterElement(logiciel, "NOM", "Quillon é"), nullptr);
  EXPECT_EQ(TUtilitaireXML::AjouterElement(logiciel, "VERSION", "1"), nullptr);
  EXPECT_EQ(TUtilitaireXML::AjouterNoeud(racine, "TESTS", tests), nullptr);
  // The accented letter is saved as the two UTF-8 bytes C3 A9, and a node without children takes
  // the short closed form.
  EXPECT_EQ(doc->SaveToXML(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<RAPPORT_BASES>\n"
            "  <LOGICIEL>\n"
            "    <NOM>Quillon \xC3\xA9</NOM>\n"
            "    <VERSION>1</VERSION>\n"
            "  </LOGICIEL>\n"
            "  <TESTS/>\n"
            "</RAPPORT_BASES>\n");
}

TEST(UtilitaireXMLTest, InvalidNamesAnswerAStatus) {
  TXMLDocument doc;
  IXMLNode racine;
  TUtilitaireXML::InitialiserDocument(doc, "R", "1.0", "UTF-8", racine);
  // Starts as a valid node so that the check below proves a failed addition clears it.
  IXMLNode noeud = racine;
  // A null status means success. Here the name is refused, as an XML name cannot begin with a
  // digit or contain a space.
  auto s = Garder(TUtilitaireXML::AjouterNoeud(racine, "2 mots", noeud));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message(), "L'ajout du noeud 2 mots à échoué");
  EXPECT_EQ(s->Statut(), 68);
  EXPECT_FALSE(s->EstAnnulation());
  EXPECT_FALSE(noeud);
  auto t = Garder(TUtilitaireXML::AjouterElement(racine, "<x>", "v"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Message(), "L'ajout de l'element <x> à échoué");
  auto u = Garder(TUtilitaireXML::AjouterElement(IXMLNode(), "x", "v"));  // no parent
  EXPECT_NE(u, nullptr);
  // None of the refused additions left a node behind in the root.
  EXPECT_TRUE(racine.ChildNodes().empty());
}

}  // namespace
