// The serialised form of index arrays, byte for byte: alone, after the
// object header of the binary formatter, and through the formatter that
// sizes its blocks; and what a read leaves in the array.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "containers/TableauIndices.h"
#include "framework/Formatter.h"
#include "platform/Streams.h"

namespace {

using Octets = std::vector<Byte>;

// Returns the whole stream from its first byte, wherever the position was, and leaves the position
// at the end. An empty stream skips the read, as an empty vector may have no data pointer to give.
Octets Contenu(TMemoryStream& flux) {
  Octets o(static_cast<std::size_t>(flux.GetSize()));
  flux.SetPosition(0);
  if (!o.empty()) flux.Read(o.data(), static_cast<Integer>(o.size()));
  return o;
}

// Rewinds after writing, so that the next read starts at the first byte of o.
void Ecrire(TMemoryStream& flux, const Octets& o) {
  if (!o.empty()) flux.Write(o.data(), static_cast<Integer>(o.size()));
  flux.SetPosition(0);
}

void Remplir(TTableauIndices& t, std::initializer_list<Cardinal> valeurs) {
  for (Cardinal v : valeurs) t.Ajouter(v);
}

// The formatter type F decides the layout: the same array can be saved with or without block
// lengths.
template <class F>
Octets Sauver(TTableauIndices& t) {
  TMemoryStream flux;
  F f(&flux, false);
  t.Sauver(&f, nullptr);
  return Contenu(flux);
}

// Each case is checked both ways: saving the values must give the bytes, and loading the bytes
// must give the values back. The cases cover an empty array, the largest 32-bit unsigned value,
// and unsorted values with a duplicate, which keep their order.
TEST(TableauIndicesForme, ValuesAreTheCountThenEachValueLeastSignificantByteFirst) {
  struct Cas {
    const char* nom;
    std::initializer_list<Cardinal> valeurs;
    Octets octets;
  } cas[] = {
      {"vide", {}, {0, 0, 0, 0}},
      {"1 2 3", {1, 2, 3}, {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}},
      {"maximum", {4294967295u}, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"ordre et doublons", {7, 2, 7}, {3, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TTableauIndices t(16);
    for (Cardinal v : c.valeurs) t.Ajouter(v);
    EXPECT_EQ(Sauver<TBinaryFormatter>(t), c.octets);

    TMemoryStream flux;
    Ecrire(flux, c.octets);
    TBinaryFormatter f(&flux, false);
    TTableauIndices lu(16);
    lu.Charger(&f, nullptr);
    ASSERT_EQ(lu.NombreElements(), static_cast<Integer>(c.valeurs.size()));
    // Element counts from 1, not from 0.
    Integer i = 1;
    for (Cardinal v : c.valeurs) EXPECT_EQ(lu.Element(i++), v);
  }
}

// The count comes first, then the length of the block in bytes, then the values. For {1, 2} that
// is 2, then 2 * 4 = 8. An empty array still writes both numbers, hence eight zero bytes.
TEST(TableauIndicesForme, TheSizedFormatterPutsTheBlockLengthInFront) {
  TTableauIndices vide(16);
  EXPECT_EQ(Sauver<TBinaryFormatterWithSize>(vide), Octets(8, 0));
  TTableauIndices t(16);
  Remplir(t, {1, 2});
  EXPECT_EQ(Sauver<TBinaryFormatterWithSize>(t), (Octets{2, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
}

// Five values with a step of 4 need two steps, so the capacity becomes 8. The step survives the
// read, the three old values do not, and the trace flag switched off beforehand comes back on.
TEST(TableauIndicesForme, AReadReplacesTheValuesAndRoundsTheBlockToTheStep) {
  TTableauIndices t(4);
  Remplir(t, {9, 9, 9});
  t.SetTraceActive(false);
  TMemoryStream flux;
  Ecrire(flux, {5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0});
  TBinaryFormatter f(&flux, false);
  t.Charger(&f, nullptr);
  EXPECT_EQ(t.NombreElements(), 5);
  EXPECT_EQ(t.Element(1), 1u);
  EXPECT_EQ(t.Element(5), 5u);
  EXPECT_EQ(t.NombreMaxElements(), 8);
  EXPECT_EQ(t.TaillePage(), 4);
  EXPECT_TRUE(t.GetTraceActive());
}

// The array holds a value first, so the null Elements shows that the read dropped the earlier
// block.
TEST(TableauIndicesForme, AnEmptyReadLeavesNoBlock) {
  TTableauIndices t(16);
  Remplir(t, {1});
  TMemoryStream flux;
  Ecrire(flux, {0, 0, 0, 0});
  TBinaryFormatter f(&flux, false);
  t.Charger(&f, nullptr);
  EXPECT_EQ(t.NombreElements(), 0);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  EXPECT_EQ(t.Elements(), nullptr);
}

// The object record: class name, format name "NIL", then the form.
Octets Objet(std::initializer_list<Cardinal> valeurs) {
  // Strings are stored as a four-byte length and their characters: 15 for "TTableauIndices", 3 for
  // "NIL".
  Octets o{15, 0, 0, 0};
  for (char c : std::string("TTableauIndices")) o.push_back(static_cast<Byte>(c));
  for (Byte b : Octets{3, 0, 0, 0, 'N', 'I', 'L'}) o.push_back(b);
  Integer n = static_cast<Integer>(valeurs.size());
  // Shifting by 0, 8, 16 and 24 bits puts the low byte first, whatever the byte order of the
  // machine: 3 gives 3, 0, 0, 0.
  for (int k = 0; k < 4; ++k) o.push_back(static_cast<Byte>(n >> (8 * k)));
  for (Cardinal v : valeurs)
    for (int k = 0; k < 4; ++k) o.push_back(static_cast<Byte>(v >> (8 * k)));
  return o;
}

TEST(TableauIndicesForme, TheObjectWriterPutsTheHeaderFirst) {
  TTableauIndices t(16);
  Remplir(t, {1, 2, 3});
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&t, nullptr);
  EXPECT_EQ(Contenu(flux), Objet({1, 2, 3}));
  // A null object is written as the string "NIL" alone, with no class name before it and no form
  // after it.
  TMemoryStream nil;
  TBinaryFormatter fn(&nil, false);
  fn.EcrireObjet(nullptr, nullptr);
  EXPECT_EQ(Contenu(nil), (Octets{3, 0, 0, 0, 'N', 'I', 'L'}));
}

// The capacity is the count rounded up to a multiple of 16: 16 stays 16, 17 becomes 32, and 0
// allocates nothing.
TEST(TableauIndicesForme, TheObjectReaderMakesAnArrayOfStep16) {
  struct Cas {
    Integer n;
    Integer capacite;
  } cas[] = {{0, 0}, {1, 16}, {16, 16}, {17, 32}, {32, 32}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.n);
    // Objet takes a list fixed when compiled, so the record is built empty, its last four bytes
    // (the zero count) are cut off, and the count and values of this case are appended.
    Octets o = Objet({});
    o.resize(o.size() - 4);
    for (int k = 0; k < 4; ++k) o.push_back(static_cast<Byte>(c.n >> (8 * k)));
    for (Integer v = 0; v < c.n; ++v)
      for (int k = 0; k < 4; ++k) o.push_back(static_cast<Byte>(v >> (8 * k)));
    TMemoryStream flux;
    Ecrire(flux, o);
    TBinaryFormatter f(&flux, false);
    std::unique_ptr<TObject> objet(f.LireObjet());
    auto* t = dynamic_cast<TTableauIndices*>(objet.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TaillePage(), 16);
    EXPECT_EQ(t->NombreElements(), c.n);
    EXPECT_EQ(t->NombreMaxElements(), c.capacite);
    EXPECT_TRUE(t->GetTraceActive());
  }
}

// A stream already at its end (empty, or after what was read before it)
// gives an empty array without an error, through either formatter; a count
// cut short is still refused.
TEST(TableauIndicesForme, AReadAtTheEndOfTheStreamGivesAnEmptyArray) {
  struct Cas {
    const char* nom;
    Octets avant;  // read before the array
    bool avecTailles;
  } cas[] = {{"flux vide", {}, false},
             {"apres un tableau", {1, 0, 0, 0, 7, 0, 0, 0}, false},
             {"flux vide, blocs tailles", {}, true},
             {"apres un tableau, blocs tailles", {1, 0, 0, 0, 4, 0, 0, 0, 7, 0, 0, 0}, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TMemoryStream flux;
    Ecrire(flux, c.avant);
    TBinaryFormatter simple(&flux, false);
    TBinaryFormatterWithSize avecTailles(&flux, false);
    // The cast gives both branches the type IFormatter*, so the rest of the loop does not depend
    // on the layout.
    IFormatter* f = c.avecTailles ? static_cast<IFormatter*>(&avecTailles) : &simple;
    // Reading the first array consumes all the bytes, which brings the stream to its end before
    // the array under test is read.
    if (!c.avant.empty()) {
      TTableauIndices premier(16);
      premier.Charger(f, nullptr);
      ASSERT_EQ(premier.NombreElements(), 1);
    }
    TTableauIndices t(4);
    // Old values and a trace flag set to false make a read that did nothing distinguishable from
    // one that emptied the array.
    Remplir(t, {4, 5});
    t.SetTraceActive(false);
    EXPECT_NO_THROW(t.Charger(f, nullptr));
    EXPECT_EQ(t.NombreElements(), 0);
    EXPECT_EQ(t.NombreMaxElements(), 0);
    EXPECT_EQ(t.Elements(), nullptr);
    EXPECT_EQ(t.TaillePage(), 4);
    EXPECT_TRUE(t.GetTraceActive());
  }
}

// A count the stream cannot hold stops the read before anything is made for it.
TEST(TableauIndicesForme, ADamagedCountIsRefused) {
  // The counts are 0x7FFFFFFF with four bytes behind it, 0xFFFFFFFF, which is -1 as a signed
  // number, and 3 with a single value present. Each must raise and leave the array empty.
  for (Octets o : {Octets{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}, Octets{0xFF, 0xFF, 0xFF, 0xFF},
                   Octets{3, 0, 0, 0, 1, 0, 0, 0}}) {
    TMemoryStream flux;
    Ecrire(flux, o);
    TBinaryFormatter f(&flux, false);
    TTableauIndices t(16);
    EXPECT_THROW(t.Charger(&f, nullptr), EReadError);
    EXPECT_EQ(t.NombreElements(), 0);
  }
}

}  // namespace
