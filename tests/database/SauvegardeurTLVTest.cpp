// The TLV property file: byte layouts, damaged files, and a reading by an
// independent decoder (tools/decode_tlv.py).
#include "database/SauvegardeurTLV.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "ProprietesEssais.h"
#include "platform/Streams.h"
#include "support/TestSupport.h"

namespace {

using namespace essais_proprietes;

using testsupport::FromHex;
using testsupport::Hex;

// These six bytes open every set, nested ones included, and a four-byte count of properties
// follows them.
const std::string kMagique = "54 4C 56 74 6C 76";  // "TLVtlv"

// Replaces the content of the stream with the given bytes and rewinds it, ready for reading.
void Charger(TMemoryStream& s, const std::string& hex) {
  s.Clear();
  auto octets = FromHex(hex);
  if (!octets.empty()) s.WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
  s.SetPosition(0);
}

TEST(SauvegardeurTLVTest, EmptySetIsTenBytes) {
  TProprietes p;
  TMemoryStream flux;
  TSauvegardeurTLV::Ecrire(&p, flux);
  // Six bytes of magic and a count of zero on four bytes make the ten.
  EXPECT_EQ(Hex(flux.Bytes()), kMagique + " 00 00 00 00");
  TSauvegardeurTLV::Ecrire(nullptr, flux);  // writes nothing
  EXPECT_EQ(flux.GetSize(), 10);
  // A property is left in the set on purpose: reading an empty file must remove it, so Lire
  // replaces the content and does not add to it.
  p.AjouterValeur("reste", Entier(1));
  flux.SetPosition(0);
  // The value returned is the number of properties skipped because their kind is unknown.
  EXPECT_EQ(TSauvegardeurTLV::Lire(p, flux), 0u);
  EXPECT_EQ(p.Nombre(), 0);
}

TEST(SauvegardeurTLVTest, OneBooleanByteForByte) {
  TProprietes p;
  TypeValeurProp v;
  BooleenEnValeurProp(true, v);
  p.AjouterValeur("A", v);
  TMemoryStream flux;
  TSauvegardeurTLV::Ecrire(&p, flux);
  // After the magic: count 1, name length 1, the name 41 ("A"), kind 05, size 1, value 01. Counts,
  // lengths and sizes take four bytes, lowest first; the kind takes one.
  EXPECT_EQ(Hex(flux.Bytes()), kMagique + " 01 00 00 00 01 00 00 00 41 05 01 00 00 00 01");
}

TEST(SauvegardeurTLVTest, NestedSetHasNoSizeField) {
  TProprietes p;
  // The dot in the name creates a nested set N that holds x.
  p.AjouterValeur("N.x", Entier(3));
  TMemoryStream flux;
  TSauvegardeurTLV::Ecrire(&p, flux);
  // Kind 06 is followed at once by the magic of the inner set, where any other kind has its size.
  // A reader can thus find the end of a nested set only by reading through it.
  EXPECT_EQ(Hex(flux.Bytes()), kMagique + " 01 00 00 00 01 00 00 00 4E 06 " + kMagique +
                                   " 01 00 00 00 01 00 00 00 78 00 04 00 00 00 03 00 00 00");
}

TEST(SauvegardeurTLVTest, EveryKindRoundTrips) {
  TProprietes p;
  TypeValeurProp v;
  p.AjouterValeur("i", Entier(-5));
  // Above the signed 32-bit range, so a reading as a signed integer would show.
  CardinalEnValeurProp(0xFFFFFFFEu, v);
  p.AjouterValeur("c", v);
  Int64EnValeurProp(-1234567890123LL, v);
  p.AjouterValeur("i64", v);
  ExtendedEnValeurProp(1.0 / 3.0, v);
  p.AjouterValeur("e", v);
  ChaineEnValeurProp("Réparation", v);
  p.AjouterValeur("s", v);
  ChaineEnValeurProp("", v);
  p.AjouterValeur("vide", v);
  BooleenEnValeurProp(false, v);
  p.AjouterValeur("b", v);
  const Byte ens[] = {0xFF, 0x01};
  p.AjouterDonnees("set", ens, 2);
  const Byte bloc[] = {0, 1, 2, 3, 4};
  p.Ranger("blob", TValeurProp::CreerBlob(bloc, 5), false);
  DateTimeEnValeurProp(45292.75, v);
  p.AjouterValeur("date", v);
  p.AjouterValeur("n.m.x", Entier(9));

  TMemoryStream flux;
  TSauvegardeurTLV::Ecrire(&p, flux);
  flux.SetPosition(0);
  TProprietes lu;
  EXPECT_EQ(TSauvegardeurTLV::Lire(lu, flux), 0u);
  // The reader stops exactly at the end of what was written.
  EXPECT_EQ(flux.Remaining(), 0);
  TMemoryStream encore;
  TSauvegardeurTLV::Ecrire(&lu, encore);
  // Writing the set that was read gives the same bytes, which compares every name, kind and value
  // at once.
  EXPECT_EQ(encore.Bytes(), flux.Bytes());
  ASSERT_TRUE(lu.Chercher("e", v));
  EXPECT_EQ(v.Genre, tvExtended);
  EXPECT_EQ(v.Ext, 1.0 / 3.0);
  ASSERT_TRUE(lu.Chercher("date", v));
  // A date comes back as a value of kind tvDouble.
  EXPECT_EQ(v.Genre, tvDouble);
  EXPECT_EQ(lu.LireChaine("s", ""), "Réparation");
  EXPECT_EQ(lu.LireEntier("n.m.x", 0), 9);
}

TEST(SauvegardeurTLVTest, FixedKindWithAnotherSizeIsSkipped) {
  // "a": Integer stored with size 2; "b": Integer 7.
  TMemoryStream flux;
  // The size stored, 2, is not the 4 of an Integer, so "a" is dropped and its two bytes are passed
  // over by that size. The reading resumes exactly at "b", and the loss is not counted: the result
  // stays 0.
  Charger(flux, kMagique + " 02 00 00 00 01 00 00 00 61 00 02 00 00 00 AA BB"
                           " 01 00 00 00 62 00 04 00 00 00 07 00 00 00");
  TProprietes p;
  EXPECT_EQ(TSauvegardeurTLV::Lire(p, flux), 0u);
  EXPECT_EQ(p.Nombre(), 1);
  EXPECT_EQ(p.LireEntier("b", 0), 7);
}

TEST(SauvegardeurTLVTest, UnknownKindsAreSkippedAndCounted) {
  // "a": kind 12 of 3 bytes; "n": nested set holding a kind 200; "b": Boolean.
  TMemoryStream flux;
  Charger(flux, kMagique + " 03 00 00 00 01 00 00 00 61 0C 03 00 00 00 01 02 03"
                           " 01 00 00 00 6E 06 " + kMagique + " 01 00 00 00 01 00 00 00 7A C8 00 00 00 00"
                           " 01 00 00 00 62 05 01 00 00 00 01");
  TProprietes p;
  // One unknown kind at the root and one inside "n" make 2: the count runs through the nested
  // sets.
  EXPECT_EQ(TSauvegardeurTLV::Lire(p, flux), 2u);
  EXPECT_FALSE(p.Existe("a"));
  // The nested set is kept even though its one property was skipped.
  EXPECT_TRUE(p.Existe("n"));
  EXPECT_TRUE(p.LireBooleen("b", false));
}

TEST(SauvegardeurTLVTest, DamagedImages) {
  // Counts and sizes are read as signed: FF FF FF FF is -1 and FE FF FF FF is -2, both refused as
  // corruption. Lengths that are positive but go past the end, such as 7F FF FF FF for a name with
  // one byte behind it, end in a read error.
  struct Cas {
    const char* nom;
    std::string hex;
    std::string message;  // EExceptionSauvegardeurTLV's; empty: EReadError
  } cas[] = {
      {"magie", "54 4C 56 74 6C 77 00 00 00 00", "Header \"TLVtlv\" non respecté, trouvé $544C56746C77"},
      {"nombre", kMagique + " FF FF FF FF", "Corruption : header indique -1 propriétés"},
      {"nom vide", kMagique + " 01 00 00 00 00 00 00 00", "Corruption : nom de propriété vide"},
      {"taille", kMagique + " 01 00 00 00 01 00 00 00 61 04 FE FF FF FF", "Corruption : taille de propriété vide"},
      {"tronqué", kMagique + " 01 00", ""},
      {"nom trop long", kMagique + " 01 00 00 00 FF FF FF 7F 61", ""},
      {"texte trop long", kMagique + " 01 00 00 00 01 00 00 00 61 04 00 00 00 40 41", ""},
      {"saut trop long", kMagique + " 01 00 00 00 01 00 00 00 61 0C 00 00 00 40", ""},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    Charger(flux, c.hex);
    TProprietes p;
    if (c.message.empty())
      EXPECT_THROW(TSauvegardeurTLV::Lire(p, flux), EReadError) << c.nom;
    else
      EXPECT_EQ(MessageOf<EExceptionSauvegardeurTLV>([&] { TSauvegardeurTLV::Lire(p, flux); }), c.message)
          << c.nom;
  }
}

TEST(SauvegardeurTLVTest, PropertiesReadBeforeAFailureStay) {
  TMemoryStream flux;
  // Two properties are announced. "a" is whole, and the second stops two bytes into its name
  // length.
  Charger(flux, kMagique + " 02 00 00 00 01 00 00 00 61 05 01 00 00 00 01 01 00");
  TProprietes p;
  EXPECT_THROW(TSauvegardeurTLV::Lire(p, flux), EReadError);
  EXPECT_TRUE(p.LireBooleen("a", false));
}

// A stream cut short: the nested trees being read at the fault stay, named
// outermost first; every other nested tree was read whole.
TEST(SauvegardeurTLVTest, InterruptedTreesAreNamed) {
  TProprietes arbre;
  arbre.EcrireValeur("A.x", Entier(1));
  arbre.EcrireValeur("B.C.z", Entier(3));
  arbre.EcrireValeur("B.D.w", Entier(4));
  TMemoryStream plein;
  TSauvegardeurTLV::Ecrire(&arbre, plein);
  TProprietes seulA;
  seulA.EcrireValeur("A.x", Entier(1));
  TMemoryStream debut;
  // A file holding A alone is as long as the start of the full one up to the end of A, here 40
  // bytes, since the count has a fixed width. Two bytes more cut inside the name length of B,
  // before B is opened.
  TSauvegardeurTLV::Ecrire(&seulA, debut);

  struct Cas {
    const char* nom;
    Int64 longueur;
    std::vector<std::string> interrompus;
    bool cLu;
  };
  // The second case drops the last byte of the value of w: B and D are then open, while C was
  // already closed.
  const Cas cas[] = {
      {"between the root's properties", debut.GetSize() + 2, {}, false},
      {"in the last value of B.D", plein.GetSize() - 1, {"B", "D"}, true},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    flux.WriteBuffer(plein.Memory(), static_cast<Integer>(c.longueur));
    flux.SetPosition(0);
    TProprietes p;
    // The list starts with a stale entry, which the reading must remove.
    std::vector<std::string> interrompus{"reste"};
    EXPECT_THROW(TSauvegardeurTLV::Lire(p, flux, interrompus), EReadError) << c.nom;
    EXPECT_EQ(interrompus, c.interrompus) << c.nom;
    EXPECT_EQ(p.LireEntier("A.x", 0), 1) << c.nom;
    EXPECT_EQ(p.LireEntier("B.C.z", 0), c.cLu ? 3 : 0) << c.nom;
    // w is missing in both cases: in one it is never reached, in the other its value is incomplete
    // and is not kept.
    EXPECT_EQ(p.LireEntier("B.D.w", 0), 0) << c.nom;
  }
}

TEST(SauvegardeurTLVTest, DeepNestingIsRefused) {
  std::string hex;
  // The loop runs once more than the limit, each turn opening a set inside the one before. The
  // empty set added after it completes the bytes, so depth is the only thing left to refuse.
  for (int i = 0; i <= TSauvegardeurTLV::ProfondeurMaximale; ++i) hex += kMagique + " 01 00 00 00 01 00 00 00 61 06 ";
  hex += kMagique + " 00 00 00 00";
  TMemoryStream flux;
  Charger(flux, hex);
  TProprietes p;
  EXPECT_THROW(TSauvegardeurTLV::Lire(p, flux), EExceptionSauvegardeurTLV);
}

TEST(SauvegardeurTLVTest, WritingRefusesAnEmptyName) {
  TProprietes p;
  // The set itself accepts an empty name; the refusal comes when it is written.
  p.AjouterValeur("", Entier(1));
  TMemoryStream flux;
  EXPECT_EQ(MessageOf<EExceptionSauvegardeurTLV>([&] { TSauvegardeurTLV::Ecrire(&p, flux); }),
            "EcrireTLV : écriture d'une propriété de nom vide");
}

// The exit status alone tells whether the interpreter runs; its output is thrown away.
bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

std::string LireTexte(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(SauvegardeurTLVTest, IndependentDecoderReadsANestedSet) {
  if (!PythonPresent()) GTEST_SKIP() << "python3 absent";
  // The script is found from the path of this source, so the working directory of the tests does
  // not matter.
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "tools" / "decode_tlv.py").string();
  TProprietes p;
  TypeValeurProp v;
  p.AjouterValeur("Grille.Colonnes", Entier(-12));
  p.AjouterValeur("Grille.Police.Taille", Entier(10));
  ChaineEnValeurProp("Arial é", v);
  p.AjouterValeur("Grille.Police.Nom", v);
  CardinalEnValeurProp(4000000000u, v);
  p.AjouterValeur("Cadre", v);
  Int64EnValeurProp(-5000000000LL, v);
  p.AjouterValeur("Grand", v);
  ExtendedEnValeurProp(2.5, v);
  p.AjouterValeur("Echelle", v);
  BooleenEnValeurProp(true, v);
  p.AjouterValeur("Actif", v);
  const Byte ens[] = {0x81};
  p.AjouterDonnees("Jours", ens, 1);
  const Byte bloc[] = {0xDE, 0xAD};
  p.Ranger("Donnees", TValeurProp::CreerBlob(bloc, 2), false);
  DateTimeEnValeurProp(45000.5, v);
  p.AjouterValeur("Quand", v);

  testsupport::TempDir dir;
  {
    // The inner block closes the file before the other process opens it.
    TFileStream f(dir.File("p.tlv"), fmCreate);
    TSauvegardeurTLV::Ecrire(&p, f);
  }
  // Errors go to the same file as the output, so a failing decoder's message appears in the
  // assertion.
  const std::string cmd = "python3 '" + script + "' '" + dir.File("p.tlv") + "' > '" + dir.File("out.txt") + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << LireTexte(dir.File("out.txt"));
  // Lines come in name order, not in the order of insertion above. A nested set gives its own
  // count, then its members under dotted names. The one-byte set 81 is filled up to 32 bytes,
  // hence 62 zeros after its two digits.
  const std::string attendu =
      "Actif\tBoolean\tTrue\n"
      "Cadre\tCardinal\t4000000000\n"
      "Donnees\tBlob\tDEAD\n"
      "Echelle\tExtended\t2.5\n"
      "Grand\tInt64\t-5000000000\n"
      "Grille\tProprietes\t2\n"
      "Grille.Colonnes\tInteger\t-12\n"
      "Grille.Police\tProprietes\t2\n"
      "Grille.Police.Nom\tString\t'Arial \\xe9'\n"
      "Grille.Police.Taille\tInteger\t10\n"
      "Jours\tSet\t81" + std::string(62, '0') + "\n"
      "Quand\tTDateTime\t45000.5\n";
  EXPECT_EQ(LireTexte(dir.File("out.txt")), attendu);
}

}  // namespace
