// The keyed generator and the stream scrambler.
#include "framework/Encryption.h"

#include <gtest/gtest.h>

#include "platform/Streams.h"

namespace {

TEST(EncryptionTest, StepFollowsItsDefinition) {
  Word x = 0x0102, y = 0x0304, z = 0xFFFF;
  // s = 0x0102 + 0x0304 + 0xFFFF = 0x0405 (mod 65536), bytes exchanged.
  EXPECT_EQ(TGraineFibonacci::Pas(x, y, z), 0x0504);
  // The arguments are changed in place: the old y moves into x, the result becomes y, and z counts
  // up by one. Repeated calls thus carry the whole state in these three words.
  EXPECT_EQ(x, 0x0304);
  EXPECT_EQ(y, 0x0504);
  EXPECT_EQ(z, 0);  // 65535 is followed by 0
}

TEST(EncryptionTest, GeneratorIsDeterministicPerKey) {
  auto suite = [](const std::string& cle) {
    // The generator's state is shared and static; initialising it again with the same key must
    // restart the sequence from its beginning.
    TNombreAleatoire::Initialiser(cle);
    std::vector<Word> s;
    for (int i = 0; i < 64; ++i) s.push_back(TNombreAleatoire::Suivant());
    return s;
  };
  EXPECT_TRUE(TGraineFibonacci::Initialise());
  EXPECT_EQ(suite("clé"), suite("clé"));
  EXPECT_NE(suite("clé"), suite("cle"));
}

TEST(EncryptionTest, ApplyingTwiceRestoresAnOddLengthStream) {
  for (Integer n : {0, 1, 7, 255}) {
    TMemoryStream flux;
    std::vector<Byte> origine(n);
    // The multiplier is odd, so the bytes differ for each i below 256: i = 7 gives 264, stored as
    // 8.
    for (Integer i = 0; i < n; ++i) origine[i] = static_cast<Byte>(i * 37 + 5);
    if (n) flux.WriteBuffer(origine.data(), n);
    TZoneEncryption zone("1234");
    zone.Appliquer(flux);
    EXPECT_EQ(flux.GetSize(), n);
    // A very short stream could by chance come out unchanged, so the difference is only required
    // for longer ones.
    if (n > 4) {
      EXPECT_NE(flux.Bytes(), origine);
    }
    // The same zone object is applied again. It must restart both its key sequence and the stream,
    // or the second pass would not undo the first.
    zone.Appliquer(flux);
    EXPECT_EQ(flux.Bytes(), origine) << n;
  }
}

TEST(EncryptionTest, EvenAndOddBytesTakeTheLowAndHighByteOfOneOutput) {
  TMemoryStream flux;
  const Byte zeros[4] = {};
  flux.WriteBuffer(zeros, 4);
  // On zero bytes the scrambler's output is the bare generator sequence, which can then be
  // compared with words drawn directly: low byte first, then high byte.
  TZoneEncryption("k").Appliquer(flux);
  TNombreAleatoire::Initialiser("k");
  Word w0 = TNombreAleatoire::Suivant(), w1 = TNombreAleatoire::Suivant();
  EXPECT_EQ(flux.Bytes(), std::vector<Byte>({Byte(w0), Byte(w0 >> 8), Byte(w1), Byte(w1 >> 8)}));
}

TEST(EncryptionTest, CrypterKeepsItsPrefixAndIsItsOwnInverse) {
  // The length is given because the embedded zero would end the string early: 12 bytes before it,
  // the zero, and 5 after it make 18.
  const std::string texte = std::string("ABCDle texte\0caché", 18);
  std::string code = TEncryption::Crypter(texte, 4);
  EXPECT_EQ(code.size(), texte.size());
  EXPECT_EQ(code.substr(0, 4), "ABCD");
  EXPECT_NE(code.substr(4), texte.substr(4));
  EXPECT_EQ(TEncryption::Crypter(code, 4), texte);
  EXPECT_EQ(TEncryption::Crypter("AB", 4), "AB");  // shorter than its clear prefix
}

}  // namespace
