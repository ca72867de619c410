// The byte layouts of the formatters' typed values, and their reading back.
#include "framework/Formatter.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <filesystem>
#include <cmath>
#include <functional>
#include <limits>

#include "support/TestSupport.h"

namespace {

using testsupport::FromHex;
using testsupport::Hex;

std::string HexOf(TMemoryStream& s) { return Hex(s.Bytes()); }

// Replaces whatever the stream held with the bytes spelled in hex, then rewinds, so the next read
// starts at the first byte.
void Load(TMemoryStream& s, const std::string& hex) {
  s.Clear();
  auto bytes = FromHex(hex);
  // An empty vector may give a null data pointer, so an empty text skips the write and leaves the
  // stream empty.
  if (!bytes.empty()) s.Write(bytes.data(), static_cast<Integer>(bytes.size()));
  s.SetPosition(0);
}

// One typed value: how it is written, the bytes each formatter writes, and
// how reading them back is checked. `sized` is empty when both formatters
// write the same bytes.
struct Case {
  std::string name;
  // Each case stores closures over IFormatter&, so the same table serves both formatter classes.
  std::function<Integer(IFormatter&)> write;
  std::function<bool(IFormatter&, Integer& answer)> readBack;  // true when the value matches
  std::string plain, sized;
  // For texts and blocks this counts the payload bytes without the length prefix: "NIL" takes 7
  // bytes in the stream but answers 3.
  Integer answer;  // what both the write and the read answer
};

// Builds a case from a matching writer and reader. T is named at the call so that a literal such
// as -2 becomes the exact type, while W and R are deduced from the member pointers, which lets a
// writer take its argument in another form than the reader's reference.
template <typename T, typename W, typename R>
Case Pair(std::string name, Integer (IFormatter::*write)(W), Integer (IFormatter::*read)(R&), T value,
          std::string hex, Integer answer, std::string sized = "") {
  // The closures capture by copy because they outlive this call.
  return Case{std::move(name),
              [=](IFormatter& f) { return (f.*write)(value); },
              [=](IFormatter& f, Integer& a) {
                // Value-initialised, so a read that stores nothing is compared as zero or empty
                // and fails for every value that is not.
                R back{};
                a = (f.*read)(back);
                // Floating values are compared by bit pattern, since == would take 0.0 and -0.0 as
                // equal and would refuse a NaN that came back intact.
                if constexpr (std::is_floating_point_v<R>)
                  return std::bit_cast<std::uint64_t>(static_cast<double>(back)) ==
                         std::bit_cast<std::uint64_t>(static_cast<double>(value));
                else
                  return back == R(value);
              },
              std::move(hex), std::move(sized), answer};
}

// Blocks take a pointer and a size, so they don't fit the member pointer shape of Pair and get
// their own closures. The flag chooses between the Donnees and the Bloc methods.
Case BlockCase(std::string name, bool donnees, std::string plain, std::string sized) {
  // Static because the closures use the array after this function has returned.
  static const Byte data[] = {1, 2, 3};
  return Case{std::move(name),
              [=](IFormatter& f) { return donnees ? f.EcrireDonnees(data, 3) : f.EcrireBloc(data, 3); },
              [=](IFormatter& f, Integer& a) {
                Byte back[3] = {};
                // Both branches ask for exactly the 3 bytes written. Only a Bloc carries a stored
                // size, and only in the sized layout.
                a = donnees ? f.LireDonnees(back, 3) : f.LireBloc(back, 3);
                return back[0] == 1 && back[1] == 2 && back[2] == 3;
              },
              std::move(plain), std::move(sized), 3};
}

// Numbers are little-endian: 0x1234 is written 34 12. Texts start with a 4-byte length that counts
// characters, or 16-bit units for a WideString. The surrogate pair therefore stores length 2 and
// answers 4 bytes.
std::vector<Case> Cases() {
  using F = IFormatter;
  const double inf = std::numeric_limits<double>::infinity();
  // An Extended is an 8-byte mantissa with an explicit top bit, then 2 bytes of sign and exponent
  // biased by 16383. For 1.0 the exponent is 3FFF. The smallest denormal double, 2^-1074, becomes
  // a normal number here: 16383 - 1074 = 15309 = 3BCD, written CD 3B.
  return {
      Pair<bool>("Booleen true", &F::EcrireBooleen, &F::LireBooleen, true, "01", 1),
      Pair<bool>("Booleen false", &F::EcrireBooleen, &F::LireBooleen, false, "00", 1),
      Pair<char>("Char", &F::EcrireChar, &F::LireChar, 'A', "41", 1),
      Pair<char>("Char e acute (1252)", &F::EcrireChar, &F::LireChar, static_cast<char>(0xE9), "E9", 1),
      Pair<ShortInt>("ShortInt -2", &F::EcrireShortInt, &F::LireShortInt, -2, "FE", 1),
      Pair<SmallInt>("SmallInt -2", &F::EcrireSmallInt, &F::LireSmallInt, -2, "FE FF", 2),
      Pair<SmallInt>("SmallInt 0x1234", &F::EcrireSmallInt, &F::LireSmallInt, 0x1234, "34 12", 2),
      Pair<Integer>("Integer 1", &F::EcrireInteger, &F::LireInteger, 1, "01 00 00 00", 4),
      Pair<Integer>("Integer -1", &F::EcrireInteger, &F::LireInteger, -1, "FF FF FF FF", 4),
      Pair<Integer>("Integer min", &F::EcrireInteger, &F::LireInteger, INT_MIN, "00 00 00 80", 4),
      Pair<Int64>("Int64", &F::EcrireInt64, &F::LireInt64, 0x0102030405060708, "08 07 06 05 04 03 02 01", 8),
      Pair<Int64>("Int64 -2", &F::EcrireInt64, &F::LireInt64, -2, "FE FF FF FF FF FF FF FF", 8),
      Pair<Byte>("Byte", &F::EcrireByte, &F::LireByte, 0xFF, "FF", 1),
      Pair<Word>("Word", &F::EcrireWord, &F::LireWord, 0xBEEF, "EF BE", 2),
      Pair<Cardinal>("Cardinal", &F::EcrireCardinal, &F::LireCardinal, 0xFFFFFFFEu, "FE FF FF FF", 4),
      Pair<double>("Double 1", &F::EcrireDouble, &F::LireDouble, 1.0, "00 00 00 00 00 00 F0 3F", 8),
      Pair<double>("Double -2.5", &F::EcrireDouble, &F::LireDouble, -2.5, "00 00 00 00 00 00 04 C0", 8),
      Pair<double>("Extended 1", &F::EcrireExtended, &F::LireExtended, 1.0, "00 00 00 00 00 00 00 80 FF 3F", 10),
      Pair<double>("Extended pi", &F::EcrireExtended, &F::LireExtended, M_PI, "00 C0 68 21 A2 DA 0F C9 00 40", 10),
      Pair<double>("Extended -infinity", &F::EcrireExtended, &F::LireExtended, -inf,
                   "00 00 00 00 00 00 00 80 FF FF", 10),
      Pair<double>("Extended smallest denormal", &F::EcrireExtended, &F::LireExtended,
                   std::numeric_limits<double>::denorm_min(), "00 00 00 00 00 00 00 80 CD 3B", 10),
      Pair<std::string>("String NIL", &F::EcrireString, &F::LireString, std::string("NIL"),
                        "03 00 00 00 4E 49 4C", 3),
      Pair<std::string>("String empty", &F::EcrireString, &F::LireString, std::string(), "00 00 00 00", 0),
      Pair<std::string>("String accented (1252)", &F::EcrireString, &F::LireString, std::string("été"),
                        "03 00 00 00 E9 74 E9", 3),
      Pair<WideString>("WideString", &F::EcrireWideString, &F::LireWideString, WideString(u"Aé€"),
                       "03 00 00 00 41 00 E9 00 AC 20", 6),
      Pair<WideString>("WideString surrogate pair", &F::EcrireWideString, &F::LireWideString,
                       WideString(u"\U0001F600"), "02 00 00 00 3D D8 00 DE", 4),
      Pair<WideString>("WideString empty", &F::EcrireWideString, &F::LireWideString, WideString(), "00 00 00 00",
                       0),
      BlockCase("Bloc", false, "01 02 03", "03 00 00 00 01 02 03"),
      BlockCase("Donnees", true, "01 02 03", ""),
  };
}

// Runs the whole table through one formatter class. With `sized` set, a case's own sized bytes are
// expected where it has some, and the plain bytes otherwise.
template <typename Formatter>
void CheckLayouts(bool sized) {
  for (const Case& c : Cases()) {
    // Adds the case name to a failure, which would otherwise only point at this shared loop.
    SCOPED_TRACE(c.name);
    TMemoryStream stream;
    // The false leaves the stream with this function. It is a local object, so the formatter must
    // not free it.
    Formatter f(&stream, false);
    EXPECT_EQ(c.write(f), c.answer);
    // Checked before the marker is written, so the text holds this value's bytes and nothing else.
    EXPECT_EQ(HexOf(stream), sized && !c.sized.empty() ? c.sized : c.plain);
    // Followed by a marker, so that a reader that takes too much or too little shows.
    f.EcrireInteger(0x55AA55AA);
    // Writing left the position after the marker, so the reader has to be sent back to the value.
    stream.SetPosition(0);
    // No case answers -99, so a reader that never sets the answer fails below.
    Integer answer = -99;
    EXPECT_TRUE(c.readBack(f, answer));
    EXPECT_EQ(answer, c.answer);
    EXPECT_FALSE(f.LectureIncomplete());
    // A reader that stops one byte early or late shifts these four bytes, and the marker no longer
    // matches.
    Integer marker = 0;
    f.LireInteger(marker);
    EXPECT_EQ(marker, 0x55AA55AA);
  }
}

TEST(Formatter, BinaryFormatterWritesAndReadsEveryLayout) { CheckLayouts<TBinaryFormatter>(false); }

TEST(Formatter, SizedFormatterWritesAndReadsEveryLayout) { CheckLayouts<TBinaryFormatterWithSize>(true); }

// The last read starts with b already true, so it also shows that a zero byte really stores false
// rather than leaving the variable alone.
TEST(Formatter, AnyNonZeroByteReadsTrue) {
  TMemoryStream s;
  Load(s, "02 FF 00");
  TBinaryFormatter f(&s, false);
  bool b = false;
  f.LireBooleen(b);
  EXPECT_TRUE(b);
  f.LireBooleen(b);
  EXPECT_TRUE(b);
  f.LireBooleen(b);
  EXPECT_FALSE(b);
}

// FB FF FF FF is -5 as a little-endian Integer. The reader takes those four bytes and nothing
// after them, so the following Integer still reads as 7. The negative length itself is the answer.
TEST(Formatter, NegativeTextLengthGivesAnEmptyTextAndIsAnswered) {
  for (bool sized : {false, true}) {
    TMemoryStream s;
    Load(s, "FB FF FF FF 07 00 00 00");
    TBinaryFormatter plain(&s, false);
    TBinaryFormatterWithSize withSize(&s, false);
    // Both formatters stand on the same stream, but only the chosen one reads. The cast gives the
    // two arms of the conditional a common type.
    IFormatter& f = sized ? static_cast<IFormatter&>(withSize) : plain;
    // Starts non-empty to prove that the text is cleared, not just left alone.
    std::string text = "old";
    EXPECT_EQ(f.LireString(text), -5);
    EXPECT_EQ(text, "");
    Integer next = 0;
    f.LireInteger(next);
    EXPECT_EQ(next, 7);
  }
}

// LectureIncomplete describes the latest read only: a short one sets it, a complete one clears it.
TEST(Formatter, ShortReadIsFlaggedUntilTheNextCompleteRead) {
  TMemoryStream s;
  Load(s, "01 02");
  TBinaryFormatter f(&s, false);
  // In memory this is 00 00 00 7F. The two bytes that arrive, 01 02, overwrite the low end and the
  // 7F survives, which gives 0x7F000201.
  Integer v = 0x7F000000;
  EXPECT_EQ(f.LireInteger(v), 2);
  EXPECT_TRUE(f.LectureIncomplete());
  EXPECT_EQ(v, 0x7F000201);  // only the bytes that came were replaced
  // The short read used up the stream, so the same two bytes are read again, this time as a type
  // they fill completely.
  f.SetPosition(0);
  SmallInt w = 0;
  EXPECT_EQ(f.LireSmallInt(w), 2);
  EXPECT_FALSE(f.LectureIncomplete());
  EXPECT_EQ(w, 0x0201);
  // Asking for zero bytes counts as a complete read, and no destination is needed for it.
  EXPECT_EQ(f.LireDonnees(nullptr, 0), 0);
  EXPECT_FALSE(f.LectureIncomplete());
}

// Raising is off by default. A short read then shows only in the answer and in LectureIncomplete.
TEST(Formatter, ShortTransfersRaiseOnlyWhenAsked) {
  TMemoryStream s;
  Load(s, "01");
  TBinaryFormatter f(&s, false);
  EXPECT_FALSE(f.ExceptionSurErreur());
  f.SetExceptionSurErreur(true);
  Integer v = 0;
  try {
    f.LireInteger(v);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message, "Erreur de lecture du flux");
  }
  // The flag is set even when the read ends in an exception, so a handler can still consult it.
  EXPECT_TRUE(f.LectureIncomplete());
}

// A stream that accepts only so many bytes.
class TFluxPlein : public TMemoryStream {
 public:
  explicit TFluxPlein(Integer capacite) : capacite_(capacite) {}
  Integer Write(const void* buffer, Integer count) override {
    // The room left depends on the position, not on the bytes written so far, so rewinding makes
    // room again. With capacity 2 at position 0, a write of 4 is cut to 2. The max keeps a
    // position beyond the capacity from giving a negative count.
    const Integer n = std::min(count, std::max<Integer>(0, capacite_ - static_cast<Integer>(GetPosition())));
    return n > 0 ? TMemoryStream::Write(buffer, n) : 0;
  }

 private:
  Integer capacite_;
};

// A plain value cut short answers the bytes that went in, 2 of 4 here. A block or a text answers
// -1 when its 4-byte length prefix does not fit.
TEST(Formatter, ShortWritesAreAnsweredOrRaised) {
  TFluxPlein s(2);
  TBinaryFormatterWithSize f(&s, false);
  EXPECT_EQ(f.EcrireInteger(1), 2);
  // Without this rewind the stream would be full, and the next write would test no room at all
  // instead of two bytes.
  s.SetPosition(0);
  const Byte data[] = {1, 2};
  EXPECT_EQ(f.EcrireBloc(data, 2), -1);
  s.SetPosition(0);
  EXPECT_EQ(f.EcrireString("abc"), -1);
  f.SetExceptionSurErreur(true);
  s.SetPosition(0);
  try {
    f.EcrireInteger(1);
    FAIL() << "no exception";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message, "Erreur d'écriture dans le flux");
  }
}

// When the stored size differs from the size asked for, the stored one decides how far the stream
// moves. A block of 6 read as 10 fills 6 bytes. A block of 14 read as 10 fills 10 and skips 4. The
// answer is the stored size in both cases, so a caller can notice the difference.
TEST(Formatter, SizedBlockOfAnotherSizeStaysInStep) {
  struct Case {
    const char* stored;
    Integer expected, answer;
    const char* destination;  // the 10 bytes after the read
  } cases[] = {
      {"06 00 00 00 01 02 03 04 05 06", 10, 6, "01 02 03 04 05 06 00 00 00 00"},
      {"0E 00 00 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E", 10, 14, "01 02 03 04 05 06 07 08 09 0A"},
      {"0A 00 00 00 01 02 03 04 05 06 07 08 09 0A", 10, 10, "01 02 03 04 05 06 07 08 09 0A"},
  };
  for (const auto& c : cases) {
    TMemoryStream s;
    // 2A 00 00 00 is the Integer 42. It is read correctly only if the block was consumed to its
    // exact end.
    Load(s, std::string(c.stored) + " 2A 00 00 00");
    TBinaryFormatterWithSize f(&s, false);
    // The vector starts as zeros, so bytes the read does not touch appear as 00 in the expected
    // text.
    std::vector<Byte> destination(10);
    EXPECT_EQ(f.LireBloc(destination.data(), c.expected), c.answer);
    EXPECT_EQ(Hex(destination), c.destination);
    Integer after = 0;
    f.LireInteger(after);
    EXPECT_EQ(after, 42) << c.stored;
  }
}

// All bytes of the stored block are present. What raises is the stored size 2 against the 4 asked
// for, not the end of the stream.
TEST(Formatter, SizedBlockMismatchRaisesWhenAsked) {
  TMemoryStream s;
  Load(s, "02 00 00 00 01 02");
  TBinaryFormatterWithSize f(&s, false);
  f.SetExceptionSurErreur(true);
  Byte d[4];
  EXPECT_THROW(f.LireBloc(d, 4), EReadError);
}

// From position 4 only two bytes remain, too few for the 4-byte size, so no block is read and the
// answer is -1 instead of a count.
TEST(Formatter, SizedBlockTwoBytesBeforeTheEndAnswersMinusOne) {
  TMemoryStream s;
  Load(s, "01 02 03 04 05 06");
  TBinaryFormatterWithSize f(&s, false);
  f.SetPosition(4);
  Byte d[4];
  EXPECT_EQ(f.LireBloc(d, 4), -1);
  EXPECT_TRUE(f.LectureIncomplete());
}

// The plain formatter stores no length with a stream, so a reader cannot tell where the copy
// began. LireFlux therefore ignores the position and takes everything: 4 + 6 + 2 = 12 bytes,
// though the position was 4. It leaves the position at the end.
TEST(Formatter, PlainStreamCopyIsTheWholeStream) {
  TMemoryStream s;
  TBinaryFormatter f(&s, false);
  f.EcrireInteger(1);
  f.EcrireString("ab");
  TMemoryStream source;
  Load(source, "AA BB");
  source.SetPosition(2);  // the copy starts from the first byte whatever the position
  EXPECT_EQ(f.EcrireFlux(&source), 2);
  EXPECT_EQ(HexOf(s), "01 00 00 00 02 00 00 00 61 62 AA BB");
  TMemoryStream destination;
  f.SetPosition(4);
  EXPECT_EQ(f.LireFlux(&destination), 12);
  EXPECT_EQ(HexOf(destination), HexOf(s));
  EXPECT_EQ(f.Position(), 12);
  TMemoryStream empty;
  EXPECT_EQ(f.EcrireFlux(&empty), 0);
}

// The length prefix lets streams sit between other values. Even an empty stream writes its four
// zero bytes, which its reader must consume for the values after it to line up.
TEST(Formatter, SizedStreamTravelsAmongOtherValues) {
  TMemoryStream s;
  TBinaryFormatterWithSize f(&s, false);
  TMemoryStream source;
  Load(source, "AA BB CC");
  TMemoryStream empty;
  f.EcrireInteger(7);
  EXPECT_EQ(f.EcrireFlux(&source), 3);
  EXPECT_EQ(f.EcrireFlux(&empty), 0);
  f.EcrireInteger(8);
  EXPECT_EQ(HexOf(s), "07 00 00 00 03 00 00 00 AA BB CC 00 00 00 00 08 00 00 00");
  f.SetPosition(0);
  Integer v = 0;
  f.LireInteger(v);
  TMemoryStream d1, d2;
  EXPECT_EQ(f.LireFlux(&d1), 3);
  EXPECT_EQ(f.LireFlux(&d2), 0);
  f.LireInteger(v);
  // v held 7 from the first read, so 8 proves that both streams were passed over exactly.
  EXPECT_EQ(v, 8);
  EXPECT_EQ(HexOf(d1), "AA BB CC");
  EXPECT_EQ(d2.GetSize(), 0);
}

// With a null stream the formatter makes its own and owns it, even though the ownership argument
// is false.
TEST(Formatter, FormatterWithoutStreamOwnsAMemoryStream) {
  TBinaryFormatter f(nullptr, false);
  EXPECT_TRUE(f.PossedeFlux());
  ASSERT_NE(f.Flux(), nullptr);
  EXPECT_TRUE(f.Flux()->Is<TMemoryStream>());
  f.EcrireInteger(3);
  EXPECT_EQ(f.Taille(), 4);
  // The owned stream is freed with the formatter (the leak checker watches).
  auto* owned = new TMemoryStream();
  TBinaryFormatterWithSize g(owned, true);
  // The header size is what separates the two layouts: 4 bytes before a sized block, none before a
  // plain one.
  EXPECT_EQ(g.TailleEnteteBloc(), 4);
  EXPECT_EQ(f.TailleEnteteBloc(), 0);
}

TEST(Formatter, PositionIsWidenedWithItsSign) {
  TMemoryStream s;
  Load(s, "01 02 03 04 05");
  TBinaryFormatter f(&s, false);
  f.SetPosition(3);
  EXPECT_EQ(f.Position(), 3);
  EXPECT_EQ(f.Taille(), 5);
  f.SetPosition(-1);  // the stream clamps a position before its start
  EXPECT_EQ(f.Position(), 0);
}

// Opening for reading must not create a missing file, while opening for read and write does. The
// inner scopes matter: each formatter owns its file and closes it on leaving, before the bytes are
// checked or the file is opened again.
TEST(Formatter, FileFormatterCreatesTheFileOnlyWhenItWrites) {
  testsupport::TempDir dir;
  const std::string path = dir.File("essai.bin");
  EXPECT_THROW(TBinaryFormatter(path, fmOpenRead | fmShareDenyWrite), EFOpenError);
  EXPECT_FALSE(std::filesystem::exists(path));
  {
    TBinaryFormatterWithSize w(path, fmOpenReadWrite | fmShareDenyWrite);
    EXPECT_TRUE(w.PossedeFlux());
    // A null object is written as the text NIL with its length, which is why LireString can read
    // it back below.
    w.EcrireObjet(nullptr, nullptr);
  }
  EXPECT_EQ(Hex(testsupport::ReadFileBytes(path)), "03 00 00 00 4E 49 4C");
  {
    // The plain formatter can read what the sized one wrote here, because both lay out texts the
    // same way.
    TBinaryFormatter r(path, fmOpenRead);
    std::string text;
    EXPECT_EQ(r.LireString(text), 3);
    EXPECT_EQ(text, "NIL");
  }
  {
    // The 7 bytes from before must be gone. If the file were only overwritten, six of them would
    // remain after the 01.
    TBinaryFormatter c(path, fmCreate);  // starts the file anew
    c.EcrireByte(1);
  }
  EXPECT_EQ(Hex(testsupport::ReadFileBytes(path)), "01");
}

// The interface is reached from the object and again from the interface itself, and both ways must
// give the same pointer.
TEST(Formatter, AnswersIFormatterThroughItsInterfaceTable) {
  TBinaryFormatter f;
  IFormatter* i = SupportsAs<IFormatter>(static_cast<TObject*>(&f));
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i, static_cast<IFormatter*>(&f));
  EXPECT_EQ(SupportsAs<IFormatter>(f.CommeInterface()), i);
}

}  // namespace
