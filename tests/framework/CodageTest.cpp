// One-way password codes: salt, whole-text hashing, case rules, comparison
// and the saved form.
#include "framework/Codage.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Streams.h"

namespace {

// Each hash is slow on purpose (about 0.2 s): every test makes few of them.

TEST(CodageTest, TwoCodesOfOnePasswordDiffer) {
  TMotDePasse a("Tournesol"), b("Tournesol");
  ASSERT_EQ(a.Code().size(), 16u);
  EXPECT_NE(a.Code(), b.Code());
  EXPECT_NE(a.Code().substr(0, 4), b.Code().substr(0, 4));  // the salts
  EXPECT_EQ(a.Code().find("Tournesol"), std::string::npos);
  // Equal only as the same code: the text cannot be recovered to compare.
  EXPECT_NE(a.ComparerA(&b, 0), 0);
  EXPECT_EQ(a.ComparerA(&b, 0), -b.ComparerA(&a, 0));
  TMotDePasse c;
  c.SetCode(a.Code());
  EXPECT_EQ(a.ComparerA(&c, 0), 0);
}

TEST(CodageTest, ACodeVerifiesItsTextOnly) {
  TMotDePasse a("Tournesol");
  EXPECT_TRUE(a.Verifier("Tournesol"));
  EXPECT_FALSE(a.Verifier("Tournesoll"));
}

TEST(CodageTest, TheWholeTextCounts) {
  TMotDePasse p("1234567890123");  // 13 characters
  EXPECT_TRUE(p.Verifier("1234567890123"));
  EXPECT_FALSE(p.Verifier("123456789012"));
}

TEST(CodageTest, AZeroByteDoesNotEndTheText) {
  TCustomCodage z(std::string("ab\0cd", 5));
  EXPECT_FALSE(z.Verifier("ab"));
  EXPECT_TRUE(z.Verifier(std::string("ab\0cd", 5)));
}

TEST(CodageTest, LoginPasswordsIgnoreCase) {
  TMotDePasse mdp("Élève");
  EXPECT_TRUE(mdp.Verifier("éLÈVE"));
  EXPECT_FALSE(mdp.Verifier("eleve"));
}

TEST(CodageTest, EncodedStringsKeepCase) {
  TCustomCodage s("Élève");
  EXPECT_FALSE(s.Verifier("élève"));
}

TEST(CodageTest, ClassOperationsThroughAClassReference) {
  TCustomCodageClass classe = TMotDePasse::StaticClass();
  EXPECT_EQ(classe->TailleCodage(), 12);
  TMotDePasse viaClasse;
  viaClasse.SetCode(classe->Coder("abc", ""));
  EXPECT_TRUE(viaClasse.Verifier("ABC"));
}

TEST(CodageTest, KeyIsPartOfTheCode) {
  TCustomCodage k;
  k.SetCode(TCustomCodage::Coder("texte", "9876"));
  EXPECT_TRUE(k.Verifier("texte", "9876"));
  EXPECT_FALSE(k.Verifier("texte"));
}

TEST(CodageTest, EmptyAndForeignCodes) {
  TMotDePasse vide;
  EXPECT_TRUE(vide.Code().empty());
  EXPECT_TRUE(vide.Verifier(""));
  EXPECT_FALSE(vide.Verifier("x"));
  TMotDePasse p("x");
  const std::string code = p.Code();
  p.SetCode(code);
  EXPECT_EQ(p.Code(), code);
  std::array<char, 16> octets{};
  p.SetCodeOctets(octets);  // 16 bytes that no text hashes to
  EXPECT_EQ(p.Code(), std::string(16, '\0'));
  EXPECT_FALSE(p.Verifier(""));
  p.SetCode("court");  // not a code of this form
  EXPECT_FALSE(p.Verifier("court"));
}

TEST(CodageTest, SavedAndReadBackByClassName) {
  TMotDePasse p("Secret");
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&p, nullptr);
  // ... "TMotDePasse", "NIL", then the length 16 and the 16 bytes.
  const auto& octets = flux.Bytes();
  ASSERT_EQ(octets.size(), 4u + 11 + 4 + 3 + 4 + 16);
  EXPECT_EQ(std::string(octets.begin() + 4, octets.begin() + 15), "TMotDePasse");
  EXPECT_EQ(octets[22], 16);
  flux.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* mdp = dynamic_cast<TMotDePasse*>(lu.get());
  ASSERT_NE(mdp, nullptr);
  EXPECT_EQ(mdp->Code(), p.Code());
  EXPECT_TRUE(mdp->Verifier("SECRET"));
}

TEST(CodageTest, DamagedLengthIsRefusedBeforeAllocating) {
  TMemoryStream flux;
  const Byte octets[] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2};
  flux.WriteBuffer(octets, sizeof octets);
  flux.SetPosition(0);
  TBinaryFormatter f(&flux, false);
  TMotDePasse p;
  EXPECT_THROW(p.Charger(&f, nullptr), EReadError);
}

}  // namespace
