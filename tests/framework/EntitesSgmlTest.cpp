/*
 * Checks the tables that link character codes with SGML and HTML references, and the text nodes
 * that use them. A node accepts plain text or markup and hands it back as plain text or as markup
 * in a chosen code page; characters the page lacks become references, by name if the table has one
 * and by number otherwise. Malformed or unknown references raise an error when a conversion meets
 * them, not when the text is stored. The final tests cover escaping, round trips and character
 * replacement.
 */
#include "framework/EntitesSgml.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Exceptions.h"

namespace {

std::string MessageDe(const std::function<void()>& f) {
  try {
    // Returns the message of the conversion error that f raises. If nothing is raised, the fixed
    // text returned fails the comparison; an exception of another type passes through to the test
    // framework.
    f();
  } catch (const EConvertError& e) {
    return e.Message;
  }
  return "<no error>";
}

}  // namespace

TEST(EntitesSgml, SgmlTableHoldsTheFourBasicReferences) {
  TEntitesSgml t;
  EXPECT_EQ(t.Nombre(), 4);
  EXPECT_EQ(t.Objet(34), "&quot;");
  EXPECT_EQ(t.Objet(38), "&amp;");
  EXPECT_EQ(t.Objet(60), "&lt;");
  EXPECT_EQ(t.Objet(62), "&gt;");
}

TEST(EntitesSgml, HtmlTableHasTheHtml401NamesAndCodes) {
  TEntitesHtml& t = EntitesHtml();
  // Two calls give the same object, so the tests that use this table share one instance.
  EXPECT_EQ(&t, &EntitesHtml());
  EXPECT_EQ(t.Nombre(), 252);
  // The Latin-1 set is complete, 160 to 255.
  for (Cardinal c = 160; c <= 255; ++c) EXPECT_NE(t.Objet(c), "") << c;
  struct Case {
    Cardinal code;
    const char* reference;
  } cases[] = {
      {160, "&nbsp;"},    {169, "&copy;"},     {173, "&shy;"},     {201, "&Eacute;"},  {233, "&eacute;"},
      {255, "&yuml;"},    {338, "&OElig;"},    {339, "&oelig;"},   {352, "&Scaron;"},  {376, "&Yuml;"},
      {402, "&fnof;"},    {710, "&circ;"},     {732, "&tilde;"},   {913, "&Alpha;"},   {962, "&sigmaf;"},
      {977, "&thetasym;"}, {978, "&upsih;"},   {982, "&piv;"},     {8194, "&ensp;"},   {8204, "&zwnj;"},
      {8206, "&lrm;"},    {8211, "&ndash;"},   {8222, "&bdquo;"},  {8240, "&permil;"}, {8249, "&lsaquo;"},
      {8254, "&oline;"},  {8260, "&frasl;"},   {8364, "&euro;"},   {8465, "&image;"},  {8472, "&weierp;"},
      {8476, "&real;"},   {8482, "&trade;"},   {8501, "&alefsym;"}, {8629, "&crarr;"}, {8743, "&and;"},
      {8764, "&sim;"},    {8901, "&sdot;"},    {9001, "&lang;"},   {9002, "&rang;"},   {9674, "&loz;"},
      {9830, "&diams;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.Objet(c.code), c.reference) << c.code;
    Cardinal code = 0;
    // The table is searched both ways: from code to reference, then from reference back to code.
    EXPECT_TRUE(t.CleDeObjet(c.reference, code));
    EXPECT_EQ(code, c.code);
  }
  // One name per code, every name well-formed and found back by its text.
  std::set<std::string> noms;
  Cardinal cle;
  std::string valeur;
  // The walk starts with PremierePaire and goes on with PaireSuivante until it answers false. The
  // set refuses a name seen before, so reaching 252 names shows that they are all distinct.
  for (bool ok = t.PremierePaire(cle, valeur); ok; ok = t.PaireSuivante(cle, valeur)) {
    EXPECT_TRUE(noms.insert(valeur).second) << valeur;
    EXPECT_EQ(valeur.front(), '&');
    EXPECT_EQ(valeur.back(), ';');
  }
  EXPECT_EQ(noms.size(), 252u);
  // A code the table does not hold gives an empty string, not an error.
  EXPECT_EQ(t.Objet(39), "");  // no &apos; in HTML 4.01
}

TEST(EntitesSgml, NamedAndNumericReferences) {
  TEntitesHtml& t = EntitesHtml();
  EXPECT_EQ(t.NommesVersNumeriques("a&eacute;b&#65;&lt;"), "a&#233;b&#65;&#60;");
  // Code 60 has a name and becomes &lt;, while 65 and 1046 have none in the table and keep their
  // numeric form.
  EXPECT_EQ(t.NumeriquesVersNommes("a&#233;b&#65;&#60;&#1046;"), "a&eacute;b&#65;&lt;&#1046;");
  EXPECT_EQ(t.NumeriquesVersNommesUnicode(u"\u0416&#8364;"), u"\u0416&euro;");
  EXPECT_EQ(t.NommesVersNumeriques("sans référence"), "sans référence");
}

TEST(EntitesSgml, BadReferencesRaiseTheirMessages) {
  TEntitesHtml& t = EntitesHtml();
  EXPECT_EQ(MessageDe([&] { t.NommesVersNumeriques("&nbsp"); }),
            "Une entité n'est pas terminée dans la chaîne '&nbsp' à la position 1");
  // Positions count from 1: two characters precede the reference, so it starts at 3. The code
  // 65536 is one more than 16 bits can hold.
  EXPECT_EQ(MessageDe([&] { t.NommesVersNumeriques("ab&#65536;"); }),
            "L'entité '&#65536;' est invalide, chaîne 'ab&#65536;', position 3");
  // Hexadecimal references are refused; only decimal ones are read.
  EXPECT_EQ(MessageDe([&] { t.NumeriquesVersNommes("&#x41;"); }),
            "L'entité '&#x41;' est invalide, chaîne '&#x41;', position 1");
  EXPECT_EQ(MessageDe([&] { t.NommesVersNumeriques("&#;"); }), "L'entité '&#;' est invalide, chaîne '&#;', position 1");
  // Names are case-sensitive: &nbsp; exists but &Nbsp; does not.
  EXPECT_EQ(MessageDe([&] { t.NommesVersNumeriques("x &Nbsp; y"); }), "L'entité '&Nbsp;' est inconnue");
  EXPECT_EQ(MessageDe([&] { t.NumeriquesVersNommes("&#12"); }),
            "Une entité n'est pas terminée dans la chaîne '&#12' à la position 1");
}

TEST(EntitesSgml, TextNodeReadInUsAsciiCarriesReferences) {
  // With false as second argument, double quotes stay as they are in markup; the next test passes
  // true and gets &quot;.
  TNoeudTexteSgml n(&EntitesHtml(), false);
  n.SetTexteSgml(0, "é & <b> \"x\"");
  EXPECT_EQ(n.GetTexteAnsi(20127), "&eacute; &amp; &lt;b&gt; \"x\"");
  EXPECT_EQ(n.GetTexte(1252), "é & <b> \"x\"");
  EXPECT_EQ(n.GetTexteUtf8(), "\xC3\xA9 & <b> \"x\"");
}

TEST(EntitesSgml, CharactersTheCodePageLacksBecomeReferences) {
  TNoeudTexteSgml n(&EntitesHtml(), true);
  n.SetTexteUtf8("\xE2\x82\xAC \xD0\x96 \"\xC5\x93\"");  // € Ж "œ"
  // Code page 20127 is US-ASCII. The euro sign and œ have names in the table, but Ж, U+0416 or
  // 1046 in decimal, has none and is written by number.
  EXPECT_EQ(n.GetTexteAnsi(20127), "&euro; &#1046; &quot;&oelig;&quot;");
  EXPECT_EQ(n.GetTexteAnsi(1252), "€ &#1046; &quot;œ&quot;");
  // GetTexte gives plain text without references, so a character the code page lacks is lost as a
  // question mark.
  EXPECT_EQ(n.GetTexte(1252), "€ ? \"œ\"");
}

TEST(EntitesSgml, Utf8FormResolvesReferencesAboveAscii) {
  TFragmentSgml f(&EntitesHtml());
  f.SetTexteAnsi(1252, "caf&eacute; &amp; &lt;b&gt; &#65; &#1046;");
  // This form is still markup: references above ASCII become characters, but &amp;, &lt; and &#65;
  // stay. The UTF-8 form below also resolves the basic ones, yet keeps &#65;.
  EXPECT_EQ(f.GetTexteUnicode(), "caf\xC3\xA9 &amp; &lt;b&gt; &#65; \xD0\x96");
  EXPECT_EQ(f.GetTexteUtf8(), "caf\xC3\xA9 & <b> &#65; \xD0\x96");
  // Back to markup in another code page.
  EXPECT_EQ(f.GetTexteAnsi(20127), "caf&eacute; &amp; &lt;b&gt; &#65; &#1046;");
}

TEST(EntitesSgml, BadReferenceFailsWhenTheOtherFormIsAskedFor) {
  TFragmentSgml f(&EntitesHtml());
  // Storing the text checks nothing, so the unknown reference has to surface at the first
  // conversion.
  f.SetTexteAnsi(1252, "a &bidule; b");
  EXPECT_THROW(f.GetTexteUnicode(), EConvertError);
}

TEST(EntitesSgml, EscapingRoundTrips) {
  const char* textes[] = {"&lt;", "a<b>&c\"d\"", "&amp;amp;", "", "<<>>", "&quot;\""};
  // A text that already looks like a reference is the hard case: "&lt;" is escaped to "&amp;lt;"
  // and must come back as "&lt;". Resolving the result a second time would give "<".
  for (bool guillemets : {false, true})
    for (const char* t : textes)
      EXPECT_EQ(TFragmentSgml::Desechapper(TNoeudTexteSgml::Echapper(t, guillemets)), t) << t;
  EXPECT_EQ(TNoeudTexteSgml::Echapper("&lt;", false), "&amp;lt;");
  EXPECT_EQ(TNoeudTexteSgml::Echapper("\"a\"", false), "\"a\"");
  EXPECT_EQ(TNoeudTexteSgml::Echapper("\"a\"", true), "&quot;a&quot;");
}

TEST(EntitesSgml, TextRoundTripsThroughMarkupInEveryCodePage) {
  const std::string plain = reinterpret_cast<const char*>(
      u8"No\u00EBl & \u00AB \u0152uvres \u00BB <i>\u00E9t\u00E9</i> 5 \u20AC \u2013 \u0416uk \U0001F600");
  // Each page lacks different characters: 1252 has é and œ but not Ж, 1251 the reverse, and 65001,
  // UTF-8, lacks none. References must fill a different gap each time.
  for (Integer cp : {20127, 1252, 1251, 28591, 65001}) {
    TNoeudTexteSgml n(&EntitesHtml(), true);
    n.SetTexteUtf8(plain);
    std::string markup = n.GetTexteAnsi(cp);
    TFragmentSgml relu(&EntitesHtml());
    relu.SetTexteAnsi(cp, markup);
    EXPECT_EQ(relu.GetTexteUtf8(), n.GetTexteUtf8()) << cp << ": " << markup;
  }
}

TEST(EntitesSgml, RemplacerCaractereFromAPosition) {
  // The position counts from 0: the "a" at index 0 comes before 2 and is kept, while those at 3
  // and 6 are replaced.
  EXPECT_EQ(TFragmentSgml::RemplacerCaractere(u'a', u"<>", 2, u"abcabca"), u"abc<>bc<>");
  // U+00E9 is 233 in decimal, and from position 0 both occurrences are replaced.
  EXPECT_EQ(TFragmentSgml::RemplacerParReference(u'\u00E9', u"\u00E9t\u00E9", 0), u"&#233;t&#233;");
}
