// Textual form descriptions: strings with #codes and "+" across lines, the
// other kinds of values, nested objects, and what the bounded reader refuses.
#include "platform/DescriptionFiche.h"

#include <gtest/gtest.h>

namespace {

TEST(DescriptionFicheTest, ReadsStringsNumbersSetsAndChildren) {
  const TObjetDescription o = LireDescriptionFiche(
      "object Aide: TQSTraductionEditeur\r\n"
      "  Titre = 'Aide de l'#39'impression '#233't'#233\r\n"
      "  TexteRiche = \r\n"
      "    '{\\rtf1 un' +\r\n"
      "    ' deux}'\r\n"
      "  LargeurEditeur = 420\r\n"
      "  Echelle = -1.5E2\r\n"
      "  Couleur = $00FF8000\r\n"
      "  Aide.Boutons = [QSBFermer, QSBOK]\r\n"
      "  Vide = []\r\n"
      "  TypeCourant = QSAide\r\n"
      "  Lignes.Strings = (\r\n    'a'\r\n    'b')\r\n"
      "  Colonnes = <\r\n    item\r\n      Largeur = 3\r\n    end\r\n    item\r\n    end>\r\n"
      "  Donnees = {0A ff\r\n 10}\r\n"
      "  object Enfant: TInconnue\r\n    Nom = 'x'\r\n  end\r\n"
      "end\r\n");
  EXPECT_EQ(o.Nom, "Aide");
  EXPECT_EQ(o.Classe, "TQSTraductionEditeur");
  // The name is found whatever its case. Quoted pieces and # codes that touch form one string: #39
  // gives the apostrophe and #233 the é.
  EXPECT_EQ(o.Propriete("titre")->Texte, "Aide de l'impression été");
  EXPECT_EQ(o.Propriete("TexteRiche")->Texte, "{\\rtf1 un deux}");
  EXPECT_EQ(o.Propriete("LargeurEditeur")->Nombre, 420);
  EXPECT_DOUBLE_EQ(o.Propriete("Echelle")->NombreReel, -150);
  EXPECT_EQ(o.Propriete("Couleur")->Nombre, 0x00FF8000);
  // The dot belongs to the property name: this is one key of the root object, not a path into a
  // child.
  const TValeurDescription* b = o.Propriete("Aide.Boutons");
  ASSERT_EQ(b->Elements.size(), 2u);
  EXPECT_EQ(b->Elements[1].Texte, "QSBOK");
  EXPECT_TRUE(o.Propriete("Vide")->Elements.empty());
  EXPECT_EQ(o.Propriete("TypeCourant")->Genre, TValeurDescription::Identificateur);
  EXPECT_EQ(o.Propriete("Lignes.Strings")->Elements.size(), 2u);
  // The second item has no properties but still counts.
  EXPECT_EQ(o.Propriete("Colonnes")->Items.size(), 2u);
  // Blanks and line breaks between the hexadecimal pairs are skipped.
  EXPECT_EQ(o.Propriete("Donnees")->Texte, std::string("\x0A\xFF\x10", 3));
  ASSERT_EQ(o.Enfants.size(), 1u);
  EXPECT_EQ(o.Enfants[0].Classe, "TInconnue");
  // A missing property gives a null pointer, so the lookups above rely on the name being there.
  EXPECT_EQ(o.Propriete("Absente"), nullptr);
}

TEST(DescriptionFicheTest, UnicodeCodesBecomeAnsi) {
  const TObjetDescription o = LireDescriptionFiche("object A: T\n  S = #8364#20013'x'\nend");
  // 8364 is the euro sign, byte 0x80 in Windows-1252; 20013 has no equivalent there and becomes a
  // question mark.
  EXPECT_EQ(o.Propriete("S")->Texte, "\x80?x");
}

TEST(DescriptionFicheTest, RefusesMalformedTexts) {
  // Among the cases: an unclosed string, a + with nothing after it, a property without a value, an
  // odd number of hexadecimal digits, a second root object and a missing end.
  const char* const cas[] = {
      "",
      "objet A: T end",
      "object A: T\n  S = 'non fermée\nend",
      "object A: T\n  S = 'a' +\n",
      "object A: T\n  N =\nend",
      "object A: T\n  B = {0A1}\nend",
      "object A: T\n  B = [a, \nend",
      "object A: T\nend\nobject B: T\nend",
      "object A: T\n  X = 1",
  };
  for (const char* t : cas) EXPECT_THROW(LireDescriptionFiche(t), EDescriptionFiche) << t;
  std::string profond;
  // The loop runs from 0 to the limit plus 1 inclusive, giving limit + 2 levels. Each object is
  // closed below, so depth is the only reason to refuse the text.
  for (Integer i = 0; i <= ProfondeurMaxDescription + 1; ++i) profond += "object A: T\n";
  for (Integer i = 0; i <= ProfondeurMaxDescription + 1; ++i) profond += "end\n";
  EXPECT_THROW(LireDescriptionFiche(profond), EDescriptionFiche);
  std::string liste = "object A: T\n  L = ";
  for (Integer i = 0; i <= ProfondeurMaxDescription + 1; ++i) liste += "(";
  EXPECT_THROW(LireDescriptionFiche(liste), EDescriptionFiche);
}

}  // namespace
