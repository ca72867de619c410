// The XML property file: tags and attributes by kind, reading back, and a
// file that xmllint accepts and Python's ElementTree reads with the same
// kinds and values as the TLV decoder finds in the same tree.
#include "database/SauvegardeurXML.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ProprietesEssais.h"
#include "database/SauvegardeurTLV.h"
#include "platform/Streams.h"
#include "support/TestSupport.h"

namespace {

using namespace essais_proprietes;

// The properties go directly under the root element, whose name carries no meaning for the reader:
// the tests also use "R".
std::string Ecrit(const TProprietes& p) {
  TXMLDocument doc;
  TSauvegardeurXML::Ecrire(&p, doc.CreerElementRacine("Options"));
  return doc.SaveToXML();
}

// Reads the properties under the root of a document text.
void Relire(const std::string& xml, TProprietes& p) {
  TXMLDocument doc;
  doc.LoadFromXML(xml);
  TSauvegardeurXML::Lire(p, doc.DocumentElement());
}

// No encoding appears here because these documents do not set one.
const std::string kEntete = "<?xml version=\"1.0\"?>\n";

TEST(SauvegardeurXMLTest, ElementsByKind) {
  TProprietes p;
  TypeValeurProp v;
  BooleenEnValeurProp(true, v);
  p.AjouterValeur("Actif", v);
  BooleenEnValeurProp(false, v);
  p.AjouterValeur("Cache", v);
  p.AjouterValeur("Colonnes", Entier(12));
  ChaineEnValeurProp("", v);
  p.AjouterValeur("Vide", v);
  ChaineEnValeurProp("Emploi <du> temps", v);
  p.AjouterValeur("Titre", v);
  CardinalEnValeurProp(4294967295u, v);
  p.AjouterValeur("Max", v);
  p.AjouterValeur("N.x", Entier(-1));
  const Byte octets[] = {0xAB, 0x01};
  p.Ranger("Bloc", TValeurProp::CreerBlob(octets, 2), false);
  // Strings and blobs are the text of their element, the other simple kinds a val attribute. True
  // is written -1 and false 0, and elements come in name order whatever the order of insertion.
  EXPECT_EQ(Ecrit(p), kEntete +
                          "<Options>\n"
                          "  <Boolean nom=\"Actif\" val=\"-1\"/>\n"
                          "  <Blob nom=\"Bloc\">AB01</Blob>\n"
                          "  <Boolean nom=\"Cache\" val=\"0\"/>\n"
                          "  <Integer nom=\"Colonnes\" val=\"12\"/>\n"
                          "  <Cardinal nom=\"Max\" val=\"4294967295\"/>\n"
                          "  <Proprietes nom=\"N\">\n"
                          "    <Integer nom=\"x\" val=\"-1\"/>\n"
                          "  </Proprietes>\n"
                          "  <String nom=\"Titre\">Emploi &lt;du&gt; temps</String>\n"
                          "  <String nom=\"Vide\"/>\n"
                          "</Options>\n");
  TProprietes lu;
  Relire(Ecrit(p), lu);
  // The defaults here and in the next lines differ from the expected values, so a missing property
  // cannot pass for one that was read. "Vide" with "?" tells an empty string from an absent one.
  EXPECT_TRUE(lu.LireBooleen("Actif", false));
  EXPECT_FALSE(lu.LireBooleen("Cache", true));
  EXPECT_EQ(lu.LireChaine("Vide", "?"), "");
  EXPECT_EQ(lu.LireChaine("Titre", ""), "Emploi <du> temps");
  EXPECT_EQ(lu.LireCardinal("Max", 0), 4294967295u);
  EXPECT_EQ(lu.LireEntier("N.x", 0), -1);
  EXPECT_EQ(Ecrit(lu), Ecrit(p));
}

TEST(SauvegardeurXMLTest, FloatingValuesKeepTheirKind) {
  TProprietes p;
  TypeValeurProp v;
  DateTimeEnValeurProp(45292.7512345678, v);
  p.AjouterValeur("Quand", v);
  ExtendedEnValeurProp(-1.5e-20, v);
  p.AjouterValeur("Petit", v);
  const std::string xml = Ecrit(p);
  // The date is written as a plain number with all its digits, which the exact comparison below
  // depends on.
  EXPECT_NE(xml.find("val=\"45292.7512345678\""), std::string::npos) << xml;
  TProprietes lu;
  Relire(xml, lu);
  ASSERT_TRUE(lu.Chercher("Quand", v));
  // As in the TLV file, a date comes back as tvDouble, while the other value keeps tvExtended.
  EXPECT_EQ(v.Genre, tvDouble);
  EXPECT_EQ(v.Double, 45292.7512345678);
  ASSERT_TRUE(lu.Chercher("Petit", v));
  EXPECT_EQ(v.Genre, tvExtended);
  EXPECT_EQ(v.Ext, -1.5e-20);
}

TEST(SauvegardeurXMLTest, SetTextFillsTheFirstBytesAndIsCapped) {
  TProprietes p;
  // "long" has 64 digits F, which fill the 32 bytes of a set, then 0707 for two bytes too many.
  // "court" gives two bytes and leaves thirty to be zeroed.
  Relire(kEntete + "<R><Set nom=\"court\">0102</Set><Set nom=\"long\">" + std::string(64, 'F') + "0707</Set></R>", p);
  Byte lu[32];
  ASSERT_TRUE(p.LireDonnees("court", lu, 32));
  EXPECT_EQ(lu[0], 1);
  EXPECT_EQ(lu[1], 2);
  for (int i = 2; i < 32; ++i) EXPECT_EQ(lu[i], 0) << i;
  ASSERT_TRUE(p.LireDonnees("long", lu, 32));
  // The last byte is still FF: the excess is dropped without an error and does not wrap round.
  EXPECT_EQ(lu[31], 0xFF);
}

TEST(SauvegardeurXMLTest, BadDocuments) {
  // An element name that is not a known kind, the lower-case "integer" included, gives the saver's
  // own exception. A value that does not convert gives EConvertError, and so does an Integer with
  // no val at all.
  struct {
    const char* nom;
    std::string corps;
    bool conversion;  // EConvertError, else EExceptionSauvegardeurXML
  } cas[] = {
      {"tag en minuscules", "<integer nom=\"a\" val=\"1\"/>", false},
      {"tag inconnu", "<Float nom=\"a\" val=\"1\"/>", false},
      {"entier", "<Integer nom=\"a\" val=\"douze\"/>", true},
      {"sans val", "<Integer nom=\"a\"/>", true},
      {"hexadécimal", "<Blob nom=\"a\">0G</Blob>", true},
      {"booléen", "<Boolean nom=\"a\" val=\"peut-être\"/>", true},
  };
  for (const auto& c : cas) {
    TProprietes p;
    if (c.conversion)
      EXPECT_THROW(Relire(kEntete + "<R>" + c.corps + "</R>", p), EConvertError) << c.nom;
    else
      EXPECT_THROW(Relire(kEntete + "<R>" + c.corps + "</R>", p), EExceptionSauvegardeurXML) << c.nom;
  }
  // Written as a try block because the text of the message is checked; FAIL catches the case where
  // nothing is thrown.
  try {
    TSauvegardeurXML::GenreDeBalise("integer");
    FAIL();
  } catch (const EExceptionSauvegardeurXML& e) {
    EXPECT_EQ(e.Message, "Tag de type inconnu : integer");
  }
  TProprietes p;
  // Reading is wider than writing: besides the -1 that the writer uses, the word "True" and the
  // number 2 are taken as true.
  Relire(kEntete + "<R><Boolean nom=\"v\" val=\"True\"/><Boolean nom=\"w\" val=\"2\"/></R>", p);
  EXPECT_TRUE(p.LireBooleen("v", false));
  EXPECT_TRUE(p.LireBooleen("w", false));
}

TEST(SauvegardeurXMLTest, DeepNestingIsRefused) {
  std::string xml = kEntete + "<R>";
  // One level more than the limit is opened, and the second loop closes as many, so the document
  // is well formed and fails for its depth only.
  for (int i = 0; i <= TSauvegardeurXML::ProfondeurMaximale; ++i) xml += "<Proprietes nom=\"p\">";
  for (int i = 0; i <= TSauvegardeurXML::ProfondeurMaximale; ++i) xml += "</Proprietes>";
  xml += "</R>";
  TProprietes p;
  EXPECT_THROW(Relire(xml, p), EExceptionSauvegardeurXML);
}

// Runs the command through the shell, discards its output and takes status 0 as a sign that the
// tool is there.
bool OutilPresent(const char* commande) {
  return std::system((std::string(commande) + " > /dev/null 2>&1").c_str()) == 0;
}

std::string LireTexteXML(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(SauvegardeurXMLTest, XmllintAndElementTreeReadTheSameTree) {
  // Both tools are needed, so the test is skipped as soon as one is missing.
  if (!OutilPresent("python3 -c pass") || !OutilPresent("xmllint --version"))
    GTEST_SKIP() << "python3 or xmllint absent";
  const std::filesystem::path outils = std::filesystem::path(__FILE__).parent_path() / "tools";
  TProprietes p;
  TypeValeurProp v;
  p.AjouterValeur("Grille.Colonnes", Entier(-12));
  // Quotes, an ampersand, angle brackets and control characters in one value. An XML parser turns
  // a raw CR LF into LF, so the \r survives only if it is written as a character reference.
  ChaineEnValeurProp("Arial \"é\" & <co>\r\n\tfin", v);
  p.AjouterValeur("Grille.Police.Nom", v);
  ChaineEnValeurProp("", v);
  p.AjouterValeur("Grille.Police.Vide", v);
  CardinalEnValeurProp(4000000000u, v);
  p.AjouterValeur("Cadre", v);
  Int64EnValeurProp(-5000000000LL, v);
  p.AjouterValeur("Grand", v);
  ExtendedEnValeurProp(2.5, v);
  p.AjouterValeur("Echelle", v);
  BooleenEnValeurProp(true, v);
  p.AjouterValeur("Actif", v);
  const Byte ens[] = {0x81, 0x00, 0x7F};
  p.AjouterDonnees("Jours", ens, 3);
  const Byte bloc[] = {0xDE, 0xAD, 0x00};
  p.Ranger("Donnees", TValeurProp::CreerBlob(bloc, 3), false);
  DateTimeEnValeurProp(45000.5, v);
  p.AjouterValeur("Quand", v);
  // Here the special characters are in a name, which is written as an attribute and needs escaping
  // there too.
  p.AjouterValeur("Nom avec blancs & <signes>", Entier(1));

  testsupport::TempDir dir;
  TXMLDocument doc;
  doc.SetEncoding("UTF-8");
  TSauvegardeurXML::Ecrire(&p, doc.CreerElementRacine("Options"));
  doc.SaveToFile(dir.File("p.xml"));
  {
    // The same tree is also written in the TLV form, to be compared once both are decoded; the
    // block closes the file before the script opens it.
    TFileStream f(dir.File("p.tlv"), fmCreate);
    TSauvegardeurTLV::Ecrire(&p, f);
  }
  // Each tool's output and errors go to a file in the temporary directory, which the assertions
  // below print when the status is not 0.
  auto lancer = [&](const std::string& cmd, const std::string& sortie) {
    return std::system((cmd + " > '" + dir.File(sortie) + "' 2>&1").c_str());
  };
  // With --noout the tool prints no document and simply reports whether the file parses.
  ASSERT_EQ(lancer("xmllint --noout '" + dir.File("p.xml") + "'", "lint.txt"), 0) << LireTexteXML(dir.File("lint.txt"));
  ASSERT_EQ(lancer("python3 '" + (outils / "read_xml_props.py").string() + "' '" + dir.File("p.xml") + "'", "xml.txt"), 0)
      << LireTexteXML(dir.File("xml.txt"));
  ASSERT_EQ(lancer("python3 '" + (outils / "decode_tlv.py").string() + "' '" + dir.File("p.tlv") + "'", "tlv.txt"), 0)
      << LireTexteXML(dir.File("tlv.txt"));
  const std::string lignes = LireTexteXML(dir.File("xml.txt"));
  // The two scripts print lines of the same form, so equal text means the same names, kinds and
  // values in both files.
  EXPECT_EQ(lignes, LireTexteXML(dir.File("tlv.txt")));
  // The hardest value is also checked literally, in case both files had changed it in the same
  // way.
  EXPECT_NE(lignes.find("Grille.Police.Nom\tString\t'Arial \"\\xe9\" & <co>\\r\\n\\tfin'\n"), std::string::npos)
      << lignes;
  EXPECT_NE(lignes.find("Nom avec blancs & <signes>\tInteger\t1\n"), std::string::npos) << lignes;
  // And the C++ reader finds the tree it wrote.
  TXMLDocument relu;
  relu.LoadFromFile(dir.File("p.xml"));
  TProprietes lu;
  TSauvegardeurXML::Lire(lu, relu.DocumentElement());
  EXPECT_EQ(lu.LireChaine("Grille.Police.Nom", ""), "Arial \"é\" & <co>\r\n\tfin");
  TMemoryStream a, b;
  // Writing both trees as TLV compares them whole, kinds included, where reading each value with a
  // default would not show a change of kind.
  TSauvegardeurTLV::Ecrire(&p, a);
  TSauvegardeurTLV::Ecrire(&lu, b);
  EXPECT_EQ(a.Bytes(), b.Bytes());
}

}  // namespace
