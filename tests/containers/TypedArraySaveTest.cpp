// Saving, loading and tracing of the typed arrays: the stored layouts byte for
// byte, round trips of every variant, damaged streams, and the traces.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArrayOfTestSupport.h"
#include "containers/ArrayOfCardinal.h"
#include "containers/ArrayOfInteger.h"
#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/Traceur.h"
#include "support/TestSupport.h"

using arraytest::AllerRetour;
using testsupport::FromHex;
using testsupport::Hex;

namespace {

// The bytes an array saves through a plain binary formatter.
std::string Sauve(TCustomArray& tableau) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  tableau.Sauver(&f, nullptr);
  return Hex(flux.Bytes());
}

// Loads the bytes into `tableau`; the stream stays alive for the call only.
void Charge(TCustomArray& tableau, const std::vector<Byte>& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), Integer(octets.size()));
  // Writing left the position at the end, so without this the load would find nothing to read.
  flux.Seek(0, TSeekOrigin::soBeginning);
  TBinaryFormatter f(&flux, false);
  tableau.Charger(&f, nullptr);
}

void Charge(TCustomArray& tableau, const std::string& hex) { Charge(tableau, FromHex(hex)); }

// Pairs each value with its index, so two arrays compare equal only if their holes are in the same
// places.
template <class A>
std::vector<std::pair<Integer, typename A::T>> Contenu(const A& t) {
  std::vector<std::pair<Integer, typename A::T>> v;
  for (Integer i = 0; i < t.GetNombreTotalElements(); ++i)
    if (!t.EstLibre(i)) v.emplace_back(i, t.GetElement(i));
  return v;
}

// The twenty header bytes of an empty array with a page size of 16, without the count of used
// slots that follows them.
const char* const kEnteteVide16 = "00 00 00 00 00 01 00 10 00 00 00 00 00 00 00 00 FF FF FF 7F";

}  // namespace

// ---------------------------------------------------------------------------
// Stored layouts

TEST(TypedArraySaveTest, EmptyArrayIsTwentyFourBytes) {
  TArrayOfInteger t(16, false, false, false);
  EXPECT_EQ(Sauve(t), std::string(kEnteteVide16) + " 00 00 00 00");
}

TEST(TypedArraySaveTest, PageSizeTwoExample) {
  TArrayOfInteger t(2, false, false, false);
  // Writing at index 1 makes a whole page of two slots, which leaves slot 0 free.
  t.SetElement(7, 1);
  const std::string octets =
      "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F"  // header: 2 slots, page size 2
      " 01 00 00 00"                                                 // one used slot
      " 00 01"                                                       // slot 0 free, slot 1 used
      " 01 00 00 00 07 00 00 00";                                    // index 1, value 7
  EXPECT_EQ(Sauve(t), octets);

  // The receiver starts with another page size, so the 2 read back can only come from the stream.
  TArrayOfInteger lu(16, false, false, false);
  Charge(lu, octets);
  EXPECT_EQ(lu.NombreElements(), 1);
  EXPECT_EQ(lu.NombreTotalElements(), 2);
  EXPECT_EQ(lu.ElementsParPage(), 2);
  EXPECT_TRUE(lu.EstLibre(0));
  EXPECT_FALSE(lu.EstLibre(1));
  EXPECT_EQ(lu.GetElement(1), 7);
}

TEST(TypedArraySaveTest, HeaderCarriesEveryOptionButTriInverse) {
  TArrayOfInteger t(4, true, true, false);
  t.SetAvecDoublons(false);
  t.SetToujoursTrie(true);
  t.SetTriInverse(true);
  t.SetParametreComparaison(9);
  t.SetContexteComparaison(0x12345678);
  t.SetNombreMaxElements(100);
  EXPECT_EQ(Sauve(t), "01 00 00 00 00 00 01 04 00 00 00 01 78 56 34 12 64 00 00 00 00 00 00 00");

  TArrayOfInteger lu(32, false, false, false);
  // Set on the receiver before the load, to show that the stream neither carries nor resets it.
  lu.SetTriInverse(true);
  Charge(lu, Sauve(t));
  EXPECT_TRUE(lu.LibererElements());
  EXPECT_TRUE(lu.Dynamique());
  EXPECT_FALSE(lu.AvecDoublons());
  EXPECT_TRUE(lu.ToujoursTrie());
  EXPECT_EQ(lu.ElementsParPage(), 4);
  EXPECT_EQ(lu.ContexteComparaison(), 0x12345678);
  EXPECT_EQ(lu.NombreMaxElements(), 100);
  EXPECT_TRUE(lu.GetTriInverse()) << "TriInverse is the receiving array's";
  // The 9 given to the source does not travel either.
  EXPECT_EQ(lu.ParametreComparaison(), 0);
}

TEST(TypedArraySaveTest, FixedArrayWritesItsExactSize) {
  // All three slots are in use from the start and hold 0, so the two that are never written are
  // stored as well and the count is 3, not 1.
  TFixedArrayOfInteger t(3, false, false);
  t.SetElement(-2, 2);
  EXPECT_EQ(Sauve(t),
            "00 03 00 00 00 01 00 20 00 00 00 00 00 00 00 00 03 00 00 00"
            " 03 00 00 00 01 01 01"
            " 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 FE FF FF FF");
}

TEST(TypedArraySaveTest, PagedArrayWritesItsPagesAsObjects) {
  // With two slots per page, index 2 falls at 2 / 2 = 1, the second page. The size in the header
  // is then 4, and each page follows with its own class name and header.
  TPagedArrayOfInteger t(2, false, false, false);
  t.SetElement(5, 2);  // page 1, slot 0; page 0 exists and is empty
  const std::string page0 =
      " 0F 00 00 00 54 41 72 72 61 79 4F 66 49 6E 74 65 67 65 72"  // "TArrayOfInteger"
      " 03 00 00 00 4E 49 4C"                                      // no mode
      " 00 00 00 00 00 01 00 02 00 00 00 01 00 00 00 00 FF FF FF 7F 00 00 00 00";
  const std::string page1 =
      " 0F 00 00 00 54 41 72 72 61 79 4F 66 49 6E 74 65 67 65 72 03 00 00 00 4E 49 4C"
      " 00 02 00 00 00 01 00 02 00 00 00 01 00 00 00 00 FF FF FF 7F"
      " 01 00 00 00 01 00 00 00 00 00 05 00 00 00";
  EXPECT_EQ(Sauve(t),
            "00 04 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 02 00 00 00" + page0 + page1);
}

// ---------------------------------------------------------------------------
// Round trips

TEST(TypedArraySaveTest, SortedArrayKeepsItsOrderAndOption) {
  TArrayOfInteger t(32, true, false, false);
  t.SetToujoursTrie(true);
  // Added out of order, so the expected indexes show that sorting happened on insertion and
  // survived the trip.
  for (Integer v : {9, -4, 7, 0}) t.Ajouter(v);
  auto lu = AllerRetour(t);
  EXPECT_TRUE(lu->ToujoursTrie());
  EXPECT_EQ(Contenu(*lu), (std::vector<std::pair<Integer, Integer>>{{0, -4}, {1, 0}, {2, 7}, {3, 9}}));
  Integer rang;
  EXPECT_TRUE(lu->Chercher(7, rang));
  EXPECT_EQ(rang, 2);
}

TEST(TypedArraySaveTest, HolesComeBackAtTheirIndices) {
  TArrayOfInteger t(8, false, false, false);
  for (Integer i : {0, 3, 7, 12}) t.SetElement(100 + i, i);
  // Frees the slot without shifting the others: 0, 7 and 12 stay in use.
  t.Liberer(3, true);
  auto lu = AllerRetour(t);
  // Index 12 needs a second page of 8, hence 16 slots.
  EXPECT_EQ(lu->NombreTotalElements(), 16);
  EXPECT_EQ(Contenu(*lu), Contenu(t));
  EXPECT_EQ(lu->PremierIndiceLibre(), 1);
}

TEST(TypedArraySaveTest, FixedArrayOfFiftyTwoValues) {
  TFixedArrayOfInteger t(52, false, false);
  for (Integer i = 0; i < 52; ++i) t.SetElement(i * i, i);
  auto lu = AllerRetour(t);
  EXPECT_EQ(lu->NombreTotalElements(), 52);
  EXPECT_EQ(lu->NombreElements(), 52);
  // The limit on the number of elements follows the fixed size.
  EXPECT_EQ(lu->NombreMaxElements(), 52);
  EXPECT_EQ(Contenu(*lu), Contenu(t));
}

TEST(TypedArraySaveTest, FixedArrayWithFreedSlotsKeepsThem) {
  TFixedArrayOfInteger t(5, false, false);
  // The load must bring this hole back as free and not as a used slot holding 0.
  t.Liberer(1, true);
  auto lu = AllerRetour(t);
  EXPECT_EQ(lu->NombreTotalElements(), 5);
  EXPECT_EQ(lu->NombreElements(), 4);
  EXPECT_TRUE(lu->EstLibre(1));
}

TEST(TypedArraySaveTest, FixedArraySizedToZeroSavesAReadableStream) {
  // Its map and count outlive the size; only slots inside the size count.
  TFixedArrayOfInteger t(4, false, false);
  t.SetNombreTotalElements(0);
  EXPECT_EQ(Sauve(t), "00 00 00 00 00 01 00 20 00 00 00 00 00 00 00 00 04 00 00 00 00 00 00 00");
  auto lu = AllerRetour(t);
  EXPECT_EQ(lu->NombreTotalElements(), 0);
}

TEST(TypedArraySaveTest, PagedArrayComesBackThroughTheRegistry) {
  TPagedArrayOfInteger t(4, false, false, false);
  // Index 10 with four slots per page lies in the third page, hence the three pages expected
  // below.
  for (Integer i : {1, 5, 9, 10}) t.SetElement(i * 10, i);
  TMemoryStream flux;
  TBinaryFormatterWithSize f(&flux, false);
  f.EcrireObjet(&t, nullptr);
  flux.Seek(0, TSeekOrigin::soBeginning);
  // The object is created by the reader, and the caller owns it.
  std::unique_ptr<TObject> objet(f.LireObjet());
  auto* lu = dynamic_cast<TPagedArrayOfInteger*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->NombrePages(), 3);
  EXPECT_EQ(lu->NombreElements(), 4);
  EXPECT_EQ(Contenu(*lu), Contenu(t));
  // Indexes 1 and 5 are used before it, so 9 has rank 2.
  EXPECT_EQ(lu->RangDeIndice(9), 2);
}

TEST(TypedArraySaveTest, ArraysAnswerTheirInterfaces) {
  TArrayOfInteger t(4, false, false, false);
  EXPECT_NE(SupportsAs<ISerializable>(static_cast<TObject*>(&t)), nullptr);
  EXPECT_NE(SupportsAs<ITracable>(static_cast<TObject*>(&t)), nullptr);
  // Paged arrays store their pages under these class names, so the names must lead back to the
  // classes.
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TArrayOfInteger"), TArrayOfInteger::StaticClass());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TPagedArrayOfInteger"), TPagedArrayOfInteger::StaticClass());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TFixedArrayOfInteger"), TFixedArrayOfInteger::StaticClass());
}

// ---------------------------------------------------------------------------
// Damaged streams stop the load with EReadError before anything is made.

struct CasEndommage {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* nom;
  std::string octets;
};

class TypedArrayDamagedTest : public testing::TestWithParam<CasEndommage> {};

TEST_P(TypedArrayDamagedTest, RaisesReadError) {
  TArrayOfInteger t(16, false, false, false);
  EXPECT_THROW(Charge(t, GetParam().octets), EReadError);
  // The array stays usable, with a page size of its own or of a sound header.
  t.Vider();
  // Once emptied, the array must accept values again from slot 0, whatever the failed load had
  // already set.
  EXPECT_EQ(t.Ajouter(3), 0);
  // A page size announced by a damaged header, such as the huge one of PageGeante, must not be
  // kept.
  EXPECT_LE(t.ElementsParPage(), 16);
}

// Each stream departs from the layout in one way: cut short, a size the bytes cannot back, a count
// that disagrees with the flags, or an index outside, not flagged or repeated. In IndiceRepete
// both slots are flagged and the count is 2, but index 1 comes twice, so slot 0 would never
// receive its value.
INSTANTIATE_TEST_SUITE_P(
    Flux, TypedArrayDamagedTest,
    testing::Values(
        CasEndommage{"Vide", ""}, CasEndommage{"EnteteTronquee", "00 02 00 00 00 01 00 02"},
        CasEndommage{"TailleNegative",
                     "00 FF FF FF FF 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 00 00 00 00"},
        CasEndommage{"TailleHorsFlux",
                     "00 00 00 00 40 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 00 00 00 00"},
        // One slot announced, but a page of 2^31 - 1 slots would be allocated.
        CasEndommage{"PageGeante",
                     "00 01 00 00 00 01 00 FF FF FF 7F 00 00 00 00 00 FF FF FF 7F 00 00 00 00 00"},
        CasEndommage{"CompteSansDrapeaux", "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F"},
        CasEndommage{"CompteDifferentDesDrapeaux",
                     "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 02 00 00 00 00 01 "
                     "01 00 00 00 07 00 00 00 01 00 00 00 07 00 00 00"},
        CasEndommage{"CompteAuDelaDesEmplacements",
                     "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 03 00 00 00 01 01"},
        CasEndommage{"IndiceHorsStockage",
                     "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 01 00 00 00 00 01 "
                     "09 00 00 00 07 00 00 00"},
        CasEndommage{"IndiceNonMarque",
                     "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 01 00 00 00 00 01 "
                     "00 00 00 00 07 00 00 00"},
        CasEndommage{"IndiceRepete",
                     "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 02 00 00 00 01 01 "
                     "01 00 00 00 07 00 00 00 01 00 00 00 07 00 00 00"},
        CasEndommage{"ElementTronque",
                     "00 02 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 01 00 00 00 00 01 "
                     "01 00 00 00 07 00"}),
    [](const testing::TestParamInfo<CasEndommage>& info) { return std::string(info.param.nom); });

TEST(TypedArraySaveTest, DamagedPagedStreams) {
  const std::string entete = "00 04 00 00 00 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F";
  // Each stream gets a new array, so one failed load cannot influence the next.
  auto charger = [](const std::string& hex) {
    TPagedArrayOfInteger t(2, false, false, false);
    Charge(t, hex);
  };
  // More pages than the stream could hold.
  EXPECT_THROW(charger(entete + " FF FF FF 0F"), EReadError);
  // Two slots per page, 2^31 - 1 slots: a billion pages would be made.
  EXPECT_THROW(charger("00 FF FF FF 7F 01 00 02 00 00 00 00 00 00 00 00 FF FF FF 7F 00 00 00 00"),
               EReadError);
  // Pages of 2^30 slots: 2^31 - 1 slots make two pages, 2^31 slots in all,
  // beyond the index range.
  const std::string pagesDe2p30 = " 01 00 00 00 40 00 00 00 00 00 00 00 FF FF FF 7F";
  // Only the length of this string is used: 324 / 3 = 108 zero bytes, 36 for each of three pages.
  // With enough bytes present, the load has to fail on the index range and not on a short stream.
  const std::string place(3 * 36 * 3, '0');  // room for the pages the counts ask for
  const std::string octetsLibres = [&] {
    std::string r;
    for (std::size_t i = 0; i < place.size() / 3; ++i) r += " 00";
    return r;
  }();
  EXPECT_THROW(charger("01 FF FF FF 7F" + pagesDe2p30 + octetsLibres), EReadError);
  // No slot in the header, but three such pages in the body.
  EXPECT_THROW(charger("01 00 00 00 00" + pagesDe2p30 + " 03 00 00 00" + octetsLibres), EReadError);
}

// An owning array of one page of 2^30 slots whose page is missing: the load
// fails, and emptying it walks the storage its pages hold, not the billion
// slots of its size.
TEST(TypedArraySaveTest, AFailedLoadWithAHugePageEmptiesAtOnce) {
  TPagedArrayOfInteger t(2, false, false, false);
  std::string nil = " 03 00 00 00 4E 49 4C";  // no object
  // Brings the page to 7 + 29 = 36 bytes, the room counted per page in the test above, so that the
  // load gets as far as the missing page.
  for (Integer i = 0; i < 29; ++i) nil += " 00";
  EXPECT_THROW(Charge(t, "01 01 00 00 00 01 00 00 00 00 40 00 00 00 00 00 00 00 FF FF FF 7F 01 00 00 00" + nil),
               EReadError);
  EXPECT_TRUE(t.LibererElements());
  // The failed load has already set the size, although no element is stored.
  EXPECT_EQ(t.GetNombreTotalElements(), 1 << 30);
  EXPECT_EQ(t.NombreElements(), 0);
  t.Vider();
  EXPECT_EQ(t.NombrePages(), 0);
}

TEST(TypedArraySaveTest, PagedSizesBeyondTheIndexRangeAreRefused) {
  TPagedArrayOfInteger t(1 << 30, true, false, false);
  // Exactly one page, the largest total of whole pages that still fits the index range.
  t.SetNombreTotalElements(1 << 30);
  EXPECT_EQ(t.NombrePages(), 1);
  // This size rounds up to two pages, 2^31 slots in all. The refusal must come before a page is
  // added, as the unchanged page count shows.
  EXPECT_THROW(t.SetNombreTotalElements(0x7FFFFFFF), ERangeError);
  EXPECT_EQ(t.NombrePages(), 1);
}

TEST(TypedArraySaveTest, PagedArrayRefusesMissingOrForeignPages) {
  // Writes a sound header by hand, with 4 slots, a page size of 2 and a count of two pages, then
  // lets the caller supply the pages. The fields must stay in the order in which the array reads
  // them.
  auto flux = [](const std::function<void(TBinaryFormatter&)>& pages) {
    TMemoryStream m;
    TBinaryFormatter f(&m, false);
    f.EcrireBooleen(false);
    f.EcrireInteger(4);
    f.EcrireBooleen(true);
    f.EcrireBooleen(false);
    f.EcrireInteger(2);
    f.EcrireBooleen(false);
    f.EcrireInteger(0);
    f.EcrireInteger(0x7FFFFFFF);
    f.EcrireInteger(2);
    pages(f);
    return m.Bytes();
  };
  TArrayOfInteger page(2, true, false, false);
  page.SetElement(3, 0);
  page.SetElement(4, 1);
  // Its page size and options are those of the good page; only its class is wrong.
  TArrayOfCardinal etrangere(2, true, false, false);

  TPagedArrayOfInteger t(2, false, false, false);
  EXPECT_THROW(Charge(t, flux([&](TBinaryFormatter& f) {
                        f.EcrireObjet(&page, nullptr);
                        // The second page is stored as no object at all.
                        f.EcrireObjet(nullptr, nullptr);
                      })),
               EReadError);
  // The array keeps whole pages: it can be walked and emptied.
  EXPECT_EQ(t.NombrePages(), 2);
  // The good page was read before the failure and keeps its two elements, while the missing one is
  // replaced by an empty page.
  EXPECT_EQ(t.NombreElements(), 2);
  EXPECT_EQ(t.GetElement(1), 4);
  t.Vider();
  EXPECT_EQ(t.NombrePages(), 0);

  TPagedArrayOfInteger u(2, false, false, false);
  EXPECT_THROW(Charge(u, flux([&](TBinaryFormatter& f) {
                        f.EcrireObjet(&etrangere, nullptr);
                        f.EcrireObjet(&page, nullptr);
                      })),
               EInvalidCast);
  // The foreign page comes first, so the good one after it is never taken in: both pages are there
  // and empty.
  EXPECT_EQ(u.NombrePages(), 2);
  EXPECT_EQ(u.NombreElements(), 0);
}

// ---------------------------------------------------------------------------
// Traces

namespace {

// The lines a memory tracer received, without their "\r\n".
struct LignesTraceur {
  explicit LignesTraceur(TCustomTraceur& t) {
    // The callback keeps the address of this object, so it must stay in place while the tracer is
    // in use. Cutting two characters relies on each line ending in "\r\n".
    t.SurTrace = [this](TCustomTraceur*, const std::string& l) { v.push_back(l.substr(0, l.size() - 2)); };
  }
  std::vector<std::string> v;
};

}  // namespace

TEST(TypedArrayTraceTest, TracerWritesTheClassPropertiesAndElements) {
  TArrayOfInteger t(2, false, false, false);
  t.SetElement(7, 1);
  // Index 2 opens a second page of two slots, hence 4 slots for 2 elements in the trace.
  t.SetElement(-3, 2);
  TCustomTraceur traceur;
  LignesTraceur lignes(traceur);
  std::string texte = t.Tracer(true, &traceur);
  EXPECT_EQ(lignes.v, (std::vector<std::string>{
                          "TArrayOfInteger",
                          "  LibererElements = False",
                          "  Dynamique = False",
                          "  AvecDoublons = True",
                          "  ToujoursTrie = False",
                          "  TriInverse = False",
                          "  ElementsParPage = 2",
                          "  NombreTotalElements = 4",
                          "  NombreElements = 2",
                          "  INTEGER",
                          "    Valeur = 7",
                          "  INTEGER",
                          "    Valeur = -3",
                      }));
  // The returned text must be the lines sent to the tracer with their line ends put back.
  std::string attendu;
  for (const auto& l : lignes.v) attendu += l + "\r\n";
  EXPECT_EQ(texte, attendu);
  // Back at level 0, so every indentation was undone.
  EXPECT_EQ(traceur.Niveau(), 0);
}

TEST(TypedArrayTraceTest, TraceOffAnswersNothing) {
  TArrayOfInteger t(2, false, false, false);
  t.SetElement(1, 0);
  ITracable* tracable = SupportsAs<ITracable>(static_cast<TObject*>(&t));
  ASSERT_NE(tracable, nullptr);
  EXPECT_TRUE(tracable->GetTraceActive());
  // Switched off through the interface, yet the direct calls on the array below must fall silent
  // too.
  tracable->SetTraceActive(false);
  TCustomTraceur traceur;
  EXPECT_EQ(t.Tracer(true, &traceur), "");
  EXPECT_EQ(t.TracerProprietes(&traceur), "");
  EXPECT_EQ(t.TracerElements(true, &traceur), "");
  EXPECT_EQ(t.TexteTrace(true), "");
  // Besides returning empty text, the calls must not have sent a line to the tracer.
  EXPECT_EQ(traceur.Compteur(), 0);
}

TEST(TypedArrayTraceTest, TexteTrace) {
  TArrayOfInteger t(2, false, false, false);
  t.SetElement(4, 0);
  EXPECT_EQ(TexteTrace(nullptr, true), "NULL");
  EXPECT_EQ(TexteTrace(&t, false), "");
  EXPECT_EQ(SupportsAs<ITracable>(static_cast<TObject*>(&t))->TexteTrace(), "")
      << "through ITracable it is never complete";
  std::string complet = TexteTrace(&t, true);
  EXPECT_NE(complet.find("TArrayOfInteger\r\n"), std::string::npos);
  EXPECT_NE(complet.find("Valeur = 4\r\n"), std::string::npos);
}

TEST(TypedArrayTraceTest, PagedArraysTraceTheirElementsInRankOrder) {
  TPagedArrayOfInteger t(2, false, false, false);
  // The higher index is written first, and the page between the two stays empty: the trace must
  // follow the indexes, not the order of writing, and pass over the empty page.
  t.SetElement(30, 5);
  t.SetElement(10, 0);
  TCustomTraceur traceur;
  LignesTraceur lignes(traceur);
  t.TracerElements(false, &traceur);
  EXPECT_EQ(lignes.v, (std::vector<std::string>{"INTEGER", "  Valeur = 10", "INTEGER", "  Valeur = 30"}));
}
