// XML documents: names, texts that XML 1.0 restricts, encodings, and reading
// without entity processing.
#include "framework/DocumentXML.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentXMLTest, NamesAreChecked) {
  struct {
    const char* nom;
    bool valide;
  } cas[] = {{"Integer", true}, {"x:Integer", true}, {"_a-1.b", true}, {"Élève", true}, {"", false},
             {"1a", false},      {"a b", false},      {"a<b", false},     {"-a", false},    {"a\xD7", false}};
  // Narrow literals here hold one byte per accented letter, as in Windows-1252. 0xD7 is then the
  // multiplication sign, which XML bars from names, while the accented letters of "Élève" are
  // allowed.
  for (const auto& c : cas) EXPECT_EQ(NomXMLValide(c.nom), c.valide) << c.nom;
  TXMLDocument doc;
  IXMLNode racine = doc.CreerElementRacine("R");
  EXPECT_THROW(racine.AddChild("pas valide"), EXMLDocError);
  // The refused name must leave the tree unchanged: an element added before the check would show
  // up here as a child.
  EXPECT_TRUE(racine.ChildNodes().empty());
  EXPECT_THROW(racine.SetAttribute("=", "x"), EXMLDocError);
  // A default-constructed node stands for no element, and using it must raise the document error
  // instead of reaching through a null pointer.
  EXPECT_THROW(IXMLNode().AddChild("a"), EXMLDocError);
}

TEST(DocumentXMLTest, TextsAndAttributesReadBackAsWritten) {
  // An XML reader turns CR LF into LF, and turns line ends and tabs in attributes into spaces. The
  // text survives both places only if the writer emits such characters as references.
  const std::string texte = "a<b>&c\"d'\r\n\tfin  é€";
  TXMLDocument doc;
  IXMLNode r = doc.CreerElementRacine("R");
  IXMLNode e = r.AddChild("E");
  e.SetText(texte);
  e.SetAttribute("v", texte);
  r.AddChild("Vide");
  IXMLNode blancs = r.AddChild("Blancs");
  // Text made of blanks alone is content, and must not be dropped on reading as if it were
  // indentation.
  blancs.SetText("   ");
  const std::string xml = doc.SaveToXML();
  TXMLDocument lu;
  lu.LoadFromXML(xml);
  auto fils = lu.DocumentElement().ChildElements();
  ASSERT_EQ(fils.size(), 3u);
  EXPECT_EQ(fils[0].Text(), texte);
  EXPECT_EQ(fils[0].GetAttribute("v"), texte);
  EXPECT_FALSE(fils[1].HasText());
  EXPECT_EQ(fils[1].Text(), "");
  EXPECT_EQ(fils[2].Text(), "   ");
  EXPECT_FALSE(fils[0].HasAttribute("absent"));
}

TEST(DocumentXMLTest, ControlCharactersXmlCannotCarryAreLeftOut) {
  TXMLDocument doc;
  IXMLNode r = doc.CreerElementRacine("R");
  // The literal is split because a hexadecimal escape takes as many hex digits as follow: "\x01b"
  // would be one character. XML 1.0 forbids U+0001 and U+001F even as references, so the writer
  // can only drop them.
  r.SetText(std::string("a\x01" "b\x1F" "c"));
  TXMLDocument lu;
  lu.LoadFromXML(doc.SaveToXML());
  EXPECT_EQ(lu.DocumentElement().Text(), "abc");
}

TEST(DocumentXMLTest, EncodingsWriteWhatTheyLackAsReferences) {
  struct {
    const char* encodage;
    const char* attendu;  // how "é€" is written
  } cas[] = {{"UTF-8", "\xC3\xA9\xE2\x82\xAC"}, {"ISO-8859-1", "\xE9&#8364;"}, {"windows-1252", "\xE9\x80"},
             {"US-ASCII", "&#233;&#8364;"}};
  // The same two characters go through each encoding. The euro sign is U+20AC, 8364 in decimal:
  // Latin-1 lacks it and gets &#8364;, windows-1252 has it as byte 0x80, and US-ASCII needs
  // references for both characters.
  for (const auto& c : cas) {
    TXMLDocument doc;
    doc.SetEncoding(c.encodage);
    doc.SetStandalone("yes");
    doc.CreerElementRacine("R").SetText("é€");
    const std::string xml = doc.SaveToXML();
    EXPECT_EQ(xml, std::string("<?xml version=\"1.0\" encoding=\"") + c.encodage +
                       "\" standalone=\"yes\"?>\n<R>" + c.attendu + "</R>\n");
    TXMLDocument lu;
    lu.LoadFromXML(xml);
    EXPECT_EQ(lu.DocumentElement().Text(), "é€") << c.encodage;
    EXPECT_EQ(lu.Encoding(), c.encodage);
    EXPECT_EQ(lu.Standalone(), "yes");
  }
  TXMLDocument doc;
  doc.SetEncoding("EBCDIC");
  doc.CreerElementRacine("R");
  // SetEncoding accepts the unknown name without complaint; the error comes when the document is
  // written.
  EXPECT_THROW(doc.SaveToXML(), EXMLDocError);
}

TEST(DocumentXMLTest, NoEntityIsDeclaredOrFetched) {
  const std::string xml =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE R [<!ENTITY ext SYSTEM \"file:///etc/passwd\"><!ENTITY in \"interne\">]>\n"
      "<R>&lt;&#233;&ext;&in;</R>";
  TXMLDocument doc;
  doc.LoadFromXML(xml);
  const std::string t = doc.DocumentElement().Text();
  EXPECT_EQ(t.find("root:"), std::string::npos);
  EXPECT_EQ(t.find("interne"), std::string::npos);
  // The predefined &lt; and the numeric &#233; are still resolved although declared entities are
  // not expanded. Two bytes are enough for "<é" since Text() gives é as a single byte.
  EXPECT_EQ(t.substr(0, 2), "<é");
}

TEST(DocumentXMLTest, MalformedDocumentNamesTheOffset) {
  TXMLDocument doc;
  try {
    doc.LoadFromXML("<R><a></R>");
    // Reached when the mismatched tags raise nothing; without it the test would pass silently.
    FAIL();
  } catch (const EXMLDocError& e) {
    EXPECT_NE(std::string(e.Message).find("octet"), std::string::npos);
  }
}

TEST(DocumentXMLTest, IndentationOnlyBetweenElements) {
  TXMLDocument doc;
  IXMLNode r = doc.CreerElementRacine("R");
  r.AddChild("A").AddChild("B").SetText("x");
  r.AddChild("C");
  // B holds text, so no line break or blanks are put inside it, as they would become part of its
  // content. A holds only an element and is spread over lines.
  EXPECT_EQ(doc.SaveToXML(), "<?xml version=\"1.0\"?>\n<R>\n  <A>\n    <B>x</B>\n  </A>\n  <C/>\n</R>\n");
  doc.SetIndentation(false);
  // Turning indentation off keeps the line breaks after the declaration and after the root.
  EXPECT_EQ(doc.SaveToXML(), "<?xml version=\"1.0\"?>\n<R><A><B>x</B></A><C/></R>\n");
}

}  // namespace
