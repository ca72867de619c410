// Identifiers: unsigned order and text, the typed field, and the typed
// parameter's stored form.
#include "database/Ident.h"

#include <gtest/gtest.h>

#include "database/Table.h"
#include "framework/Formatter.h"
#include "framework/ParametresTypes.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "platform/Streams.h"

namespace {

// Field 0 carries the identifier under test and field 1 is an ordinary text. The first number in
// each entry is the one that `t.Champ(n)` and the parts of an index take.
class TArticleIdentifie : public TArticle {
  Q_ARTICLE(TArticleIdentifie, TArticle)
  Q_PUBLIER(TArticleIdentifie, Q_PROPRIETE(0, Ident, TypeIdent), Q_PROPRIETE(1, Nom, String))
};

TEST(Ident, APublishedIdentifierBecomesAnIdentifierField) {
  EXPECT_EQ(TCustomChamp::ClasseDuType("typeident"), TChampIdent::StaticClass());
  TTable t(TArticleIdentifie::StaticClass());
  auto* champ = dynamic_cast<TChampIdent*>(t.Champ(0));
  ASSERT_NE(champ, nullptr);
  EXPECT_EQ(champ->NomDuType(), "TypeIdent");
  // The largest value goes in first, so rows 0, 1 and 2 hold 4294967295, 1 and 2. A signed
  // comparison would read row 0 as -1 and leave the order 0, 1, 2; the unsigned one gives 1, 2, 0.
  for (TypeIdent v : {4294967295u, 1u, 2u}) {
    Integer l;
    t.NouvelArticle(l);
    champ->SetValeur(l, v);
  }
  Integer idx = t.DeclarerIndexParties("ArticleParIdent", {{0, 0, 0}}, ruiSansRegle);
  std::vector<Integer> ordre;
  for (Integer l : t.Index(idx)->Tries()) ordre.push_back(l);
  EXPECT_EQ(ordre, (std::vector<Integer>{1, 2, 0}));  // 4294967295 sorts last
  std::string texte;
  champ->ValeurEnTexte(0, texte);
  EXPECT_EQ(texte, "4294967295");
  EXPECT_FALSE(champ->EstNul(3));  // no such row
}

TEST(Ident, TheParameterSavesItsHeaderThenFourBytes) {
  TParametreIdent p("Ident", false, 0x01020304u);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  p.Sauver(&f, nullptr);
  TMemoryStream entete;
  TBinaryFormatter fe(&entete, false);
  TParametreIdent vide("Ident", false);
  // The qualified call writes only the base class's part, so the header is measured here rather
  // than assumed. What the full save adds to it must be exactly the four bytes of the value, low
  // byte first.
  vide.TCustomParametre::Sauver(&fe, nullptr);
  ASSERT_EQ(flux.GetSize(), entete.GetSize() + 4);
  std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
  flux.SetPosition(0);
  flux.Read(octets.data(), static_cast<Integer>(octets.size()));
  EXPECT_EQ(octets.substr(octets.size() - 4), std::string("\x04\x03\x02\x01", 4));

  // `f` still works on `flux`, so the stream must be rewound for the load to start at the header.
  // `lu` has no name of its own: it must get "Ident" from there.
  flux.SetPosition(0);
  TParametreIdent lu;
  lu.Charger(&f, nullptr);
  EXPECT_EQ(lu.GetValeur(), 0x01020304u);
  EXPECT_EQ(lu.Nom(), "Ident");
}

TEST(Ident, TheParameterIsFoundByClassAndTypeName) {
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TParametreIdent"), TParametreIdent::StaticClass());
  EXPECT_EQ(ClasseParametreDeType("TYPEIDENT"), TParametreIdent::StaticClass());
  TParametreIdent p("Ident", false, 4294967295u);
  EXPECT_NE(p.TracerProprietes(nullptr).find("4294967295"), std::string::npos);
}

TEST(Ident, FieldsExchangeValuesWithTheirParameter) {
  TTable t(TArticleIdentifie::StaticClass());
  Integer l;
  t.NouvelArticle(l);
  TParametreIdent p("Ident", false, 77u);
  t.Champ(0)->DepuisParametre(l, &p);
  TParametreIdent q("Ident", false);
  t.Champ(0)->VersParametre(l, &q);
  EXPECT_EQ(q.GetValeur(), 77u);
  TParametreString s("Nom", false);
  // The field checks the class of the parameter it is given: a text parameter is refused with an
  // exception, not converted.
  EXPECT_THROW(t.Champ(0)->VersParametre(l, &s), EInvalidCast);
}

}  // namespace
