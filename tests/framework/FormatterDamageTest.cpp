// Damaged and truncated streams: every stored length is checked against what
// the stream holds, and reading a cut or corrupted record either reports the
// short read or stops with a clear EReadError, never anything worse.
#include <gtest/gtest.h>

#include "framework/Formatter.h"
#include "support/TestSupport.h"

namespace {

using testsupport::FromHex;
using testsupport::Hex;

// Hand-made or altered bytes are put into a memory stream and read through a formatter, and an
// EReadError is the only exception accepted. The first tests check exact messages for chosen bad
// lengths. The later ones write a sample record with WriteRecord, then cut or alter it at each
// byte and read it with ReadRecord. Those two functions must make the same calls in the same
// order, or the intact record would no longer read back. Most checks run for both the plain and
// the sized formatter.
void Load(TMemoryStream& s, const std::vector<Byte>& bytes) {
  s.Clear();
  if (!bytes.empty()) s.Write(bytes.data(), static_cast<Integer>(bytes.size()));
  s.SetPosition(0);
}

// The message of the EReadError that `read` raises ("" when none).
template <typename F>
std::string ReadErrorOf(F&& read) {
  // Only EReadError is caught; another exception type passes through and fails the test.
  try {
    read();
  } catch (const EReadError& e) {
    return e.Message;
  }
  return "";
}

TEST(FormatterDamage, StoredLengthsBeyondTheStreamStopWithAClearError) {
  struct Case {
    const char* name;
    bool sized;
    // Lengths are stored low byte first: "0A 00 00 00" announces 10 bytes. What remains is counted
    // after the length, so with "41 42 43 44" behind it the message says 4.
    const char* bytes;
    // A read that asks for less than the stored length can still fail. The block announcing 100
    // bytes is read for 2 and holds 3, but the rest of it could not be skipped.
    std::function<void(IFormatter&)> read;
    // The position quoted is that of the length itself, hence 4 when an integer was read first.
    // Wide text is counted in units of two bytes: "00 00 00 40" is 1073741824 units, or 2147483648
    // bytes, one more than a signed 32-bit integer can hold. A stream size of -2 gets the short
    // message, without figures.
    const char* message;
  } cases[] = {
      {"huge text", false, "FF FF FF 7F 41 42",
       [](IFormatter& f) { std::string t; f.LireString(t); },
       "Erreur de lecture du flux : texte de 2147483647 octets annoncé à la position 0, alors qu'il n'en reste que 2"},
      {"huge text, sized formatter", true, "01 00 00 00 FF FF FF 7F 41 42",
       [](IFormatter& f) { Integer i = 0; f.LireInteger(i); std::string t; f.LireString(t); },
       "Erreur de lecture du flux : texte de 2147483647 octets annoncé à la position 4, alors qu'il n'en reste que 2"},
      {"huge wide text", false, "00 00 00 40 41 00",
       [](IFormatter& f) { WideString t; f.LireWideString(t); },
       "Erreur de lecture du flux : texte Unicode de 2147483648 octets annoncé à la position 0, alors qu'il n'en "
       "reste que 2"},
      {"cut text", false, "0A 00 00 00 41 42 43 44",
       [](IFormatter& f) { std::string t; f.LireString(t); },
       "Erreur de lecture du flux : texte de 10 octets annoncé à la position 0, alors qu'il n'en reste que 4"},
      {"cut wide text", true, "03 00 00 00 41 00 42",
       [](IFormatter& f) { WideString t; f.LireWideString(t); },
       "Erreur de lecture du flux : texte Unicode de 6 octets annoncé à la position 0, alors qu'il n'en reste que 3"},
      {"huge block", true, "FF FF FF 7F 01 02",
       [](IFormatter& f) { Byte d[4]; f.LireBloc(d, 4); },
       "Erreur de lecture du flux : bloc de 2147483647 octets annoncé à la position 0, alors qu'il n'en reste que 2"},
      {"block whose rest cannot be skipped", true, "64 00 00 00 01 02 03",
       [](IFormatter& f) { Byte d[2]; f.LireBloc(d, 2); },
       "Erreur de lecture du flux : bloc de 100 octets annoncé à la position 0, alors qu'il n'en reste que 3"},
      {"cut block of the expected size", true, "04 00 00 00 01 02",
       [](IFormatter& f) { Byte d[4]; f.LireBloc(d, 4); },
       "Erreur de lecture du flux : bloc de 4 octets annoncé à la position 0, alors qu'il n'en reste que 2"},
      {"huge stream", true, "10 00 00 00 AA",
       [](IFormatter& f) { TMemoryStream d; f.LireFlux(&d); },
       "Erreur de lecture du flux : flux de 16 octets annoncé à la position 0, alors qu'il n'en reste que 1"},
      {"negative stream size", true, "FE FF FF FF AA",
       [](IFormatter& f) { TMemoryStream d; f.LireFlux(&d); },
       "Erreur de lecture du flux"},
  };
  for (const auto& c : cases) {
    TMemoryStream s;
    Load(s, FromHex(c.bytes));
    TBinaryFormatter plain(&s, false);
    TBinaryFormatterWithSize sized(&s, false);
    // The cast gives both branches the type IFormatter, so the reference binds to the chosen
    // formatter itself.
    IFormatter& f = c.sized ? static_cast<IFormatter&>(sized) : plain;
    EXPECT_EQ(ReadErrorOf([&] { c.read(f); }), c.message) << c.name;
  }
}

TEST(FormatterDamage, ADamagedStreamSizeLeavesTheDestinationUntouched) {
  TMemoryStream s;
  Load(s, FromHex("10 00 00 00 AA BB"));
  TBinaryFormatterWithSize f(&s, false);
  TMemoryStream destination;
  EXPECT_THROW(f.LireFlux(&destination), EReadError);
  // The stream announces 16 bytes and holds 2; not even those 2 may reach the destination.
  EXPECT_EQ(destination.GetSize(), 0);
}

// A record with one value of every kind; the sized formatter adds a block and
// a stream among the values.
void WriteRecord(IFormatter& f, bool sized) {
  const Byte block[] = {9, 8, 7, 6, 5};
  TMemoryStream inner;
  inner.Write("xyz", 3);
  f.EcrireInteger(123456);
  f.EcrireString("Réparation");
  f.EcrireWideString(u"Übung €");
  f.EcrireExtended(2.5);
  f.EcrireBloc(block, 5);
  f.EcrireDouble(-0.125);
  if (sized) f.EcrireFlux(&inner);
  f.EcrireBooleen(true);
  // An empty text still stores its length, so a cut inside that length has to be noticed too.
  f.EcrireString("");
  f.EcrireCardinal(0xDEADBEEF);
}

// Reads the record back; answers whether some read came short.
bool ReadRecord(IFormatter& f, bool sized) {
  bool incomplete = false;
  // Once set, the flag stays set, so a short read early in the record is not hidden by a later
  // answer. The values themselves are not compared.
  auto note = [&] { incomplete = incomplete || f.LectureIncomplete(); };
  Integer i = 0;
  std::string t;
  WideString w;
  double d = 0;
  bool b = false;
  Cardinal c = 0;
  Byte block[5] = {};
  TMemoryStream inner;
  f.LireInteger(i);
  note();
  f.LireString(t);
  note();
  f.LireWideString(w);
  note();
  f.LireExtended(d);
  note();
  // Blocks and streams also report a failure through the result -1, which is counted as a short
  // read.
  if (f.LireBloc(block, 5) == -1) incomplete = true;
  note();
  f.LireDouble(d);
  note();
  // The sized test comes first, so LireFlux is not called for a record that was written without a
  // stream.
  if (sized && f.LireFlux(&inner) == -1) incomplete = true;
  note();
  f.LireBooleen(b);
  note();
  f.LireString(t);
  note();
  f.LireCardinal(c);
  note();
  return incomplete;
}

template <typename Formatter>
std::vector<Byte> RecordBytes(bool sized) {
  TMemoryStream s;
  Formatter f(&s, false);
  WriteRecord(f, sized);
  return s.Bytes();
}

template <typename Formatter>
void CheckEveryCut(bool sized) {
  const std::vector<Byte> whole = RecordBytes<Formatter>(sized);
  {
    // The intact record must read without complaint and end exactly on its last byte. This gives
    // the loop below its meaning: every shorter prefix then lacks something the reader needs.
    TMemoryStream s;
    Load(s, whole);
    Formatter f(&s, false);
    EXPECT_FALSE(ReadRecord(f, sized));
    EXPECT_EQ(f.Position(), static_cast<Int64>(whole.size()));
  }
  // Starts at 0, the empty stream, and stops one byte short of the whole record.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    TMemoryStream s;
    Load(s, std::vector<Byte>(whole.begin(), whole.begin() + cut));
    Formatter f(&s, false);
    bool reported = false;
    try {
      reported = ReadRecord(f, sized);
    } catch (const EReadError&) {
      // An exception and a reported short read are equally good; only silence fails the test.
      reported = true;
    }
    EXPECT_TRUE(reported) << "cut at " << cut << " went unnoticed";
  }
}

TEST(FormatterDamage, EveryCutOfARecordIsReported) {
  CheckEveryCut<TBinaryFormatter>(false);
  CheckEveryCut<TBinaryFormatterWithSize>(true);
}

template <typename Formatter>
void CheckEveryCorruption(bool sized) {
  const std::vector<Byte> whole = RecordBytes<Formatter>(sized);
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // In the high byte of a length these values reach the extremes. A length of 5, stored as 05 00
    // 00 00, becomes 2130706437 with 0x7F there, and turns negative as a signed number with 0x80
    // or 0xFF.
    for (Byte value : {Byte{0x00}, Byte{0x7F}, Byte{0x80}, Byte{0xFF}}) {
      // Starts again from the intact bytes, so one position at a time is damaged.
      std::vector<Byte> damaged = whole;
      damaged[at] = value;
      TMemoryStream s;
      Load(s, damaged);
      Formatter f(&s, false);
      // Only a read error may come out; the sanitizers watch for the rest.
      try {
        // The answer is ignored because a changed byte may still form a valid record, for instance
        // inside a number.
        ReadRecord(f, sized);
      } catch (const EReadError&) {
      }
    }
  }
}

TEST(FormatterDamage, CorruptedBytesGiveAtMostAReadError) {
  CheckEveryCorruption<TBinaryFormatter>(false);
  CheckEveryCorruption<TBinaryFormatterWithSize>(true);
}

}  // namespace
