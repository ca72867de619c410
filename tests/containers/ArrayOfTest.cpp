// The typed-array instances: what each element type changes (order, owning
// objects, stored form, element trace, registration), and the floating and
// text orders that sorted arrays and duplicate checks rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ArrayOfTestSupport.h"
#include "containers/ArrayOfBooleen.h"
#include "containers/ArrayOfCardinal.h"
#include "containers/ArrayOfClasses.h"
#include "containers/ArrayOfDouble.h"
#include "containers/ArrayOfInt64.h"
#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfInterface.h"
#include "containers/ArrayOfNumero.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArrayOfReal.h"
#include "containers/ArrayOfSingle.h"
#include "containers/ArrayOfString.h"
#include "containers/ArrayOfTDateTime.h"
#include "containers/ArrayOfWideString.h"
#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/Traceur.h"
#include "support/TestSupport.h"

using arraytest::AllerRetour;
using arraytest::TraceElement;
using arraytest::Valeurs;

namespace {

// Exercises the typed arrays element type by element type. Sorted arrays are filled through
// AjouterTrie and then read back in rank order or searched, while the floating orders are also
// checked pair by pair on the Comparer functions themselves. Ownership is observed through objects
// that write their name into a journal when destroyed. Stored forms go through a save and reload,
// with the bytes compared where the layout matters, and trace and registration are checked on the
// lines and classes answered. Tests share no arrays, so they can run in any order.
constexpr double kInfArrayOf = std::numeric_limits<double>::infinity();
// NaN is unequal to itself under ==, so the tests below check it with std::isnan and never with
// EXPECT_EQ.
const double kNaNArrayOf = std::numeric_limits<double>::quiet_NaN();

// A sorted array without duplicates filled with `valeurs`; answers what Ajouter answered.
template <class A>
std::vector<Integer> AjouterTrie(A& t, const std::vector<typename A::T>& valeurs) {
  // Both settings come before the first Ajouter, so the first value already goes through the
  // ordered insertion and the duplicate check.
  t.SetAvecDoublons(false);
  t.SetToujoursTrie(true);
  std::vector<Integer> r;
  // An answer is the rank the value took at that moment, or -1 when an equal value was already
  // there. Later insertions shift earlier ones, so the answers are not final ranks.
  for (const auto& v : valeurs) r.push_back(t.Ajouter(v));
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Orders

TEST(ArrayOfTest, IntegersAndCardinalsSortAsSignedAndUnsigned) {
  TArrayOfInteger i(32, true, false, false);
  AjouterTrie(i, {1, -1, 0});
  EXPECT_EQ(Valeurs(i), (std::vector<Integer>{-1, 0, 1}));
  TArrayOfCardinal c(32, true, false, false);
  // 4294967295 has the same 32 bits as -1, so a signed comparison would put it before 0 instead of
  // last.
  AjouterTrie(c, {1, 4294967295u, 0});
  EXPECT_EQ(Valeurs(c), (std::vector<Cardinal>{0, 1, 4294967295u}));
  TArrayOfInt64 g(32, true, false, false);
  // The low 32 bits of 2^40, of its negative and of 0 are all zero. A comparison cut to 32 bits
  // would take the three for equal and refuse two of them as duplicates.
  AjouterTrie(g, {Int64(1) << 40, -(Int64(1) << 40), 0});
  EXPECT_EQ(Valeurs(g), (std::vector<Int64>{-(Int64(1) << 40), 0, Int64(1) << 40}));
  TArrayOfBooleen b(32, true, false, false);
  // true enters at rank 0, false goes in front of it at rank 0, and the second true is refused
  // with -1.
  EXPECT_EQ(AjouterTrie(b, {true, false, true}), (std::vector<Integer>{0, 0, -1}));
  EXPECT_EQ(Valeurs(b), (std::vector<bool>{false, true}));
}

// One pair and the answer expected from each order: absolute for TMethodesDouble, relative for
// TMethodesReal, exact for TMethodesTDateTime. Pairs are written with a not after b, so expected
// answers are 0 or -1, and the test gets the opposite sign by swapping the arguments.
struct CasFlottant {
  double a, b;
  Integer absolue, relative, exacte;
};

class FloatingOrderTest : public testing::TestWithParam<CasFlottant> {};

TEST_P(FloatingOrderTest, ThreeOrders) {
  const CasFlottant& c = GetParam();
  EXPECT_EQ(TMethodesDouble::Comparer(c.a, c.b, 0, 0), c.absolue);
  // The swapped call matters to sorted arrays: if both directions answered -1, the place of a
  // value would depend on which side of the comparison it stood.
  EXPECT_EQ(TMethodesDouble::Comparer(c.b, c.a, 0, 0), -c.absolue) << "antisymmetric";
  EXPECT_EQ(TMethodesReal::Comparer(c.a, c.b, 0, 0), c.relative);
  EXPECT_EQ(TMethodesReal::Comparer(c.b, c.a, 0, 0), -c.relative);
  EXPECT_EQ(TMethodesTDateTime::Comparer(c.a, c.b, 0, 0), c.exacte);
  EXPECT_EQ(TMethodesTDateTime::Comparer(c.b, c.a, 0, 0), -c.exacte);
}

// The pair 1e6 and 1e6 + 5e-7 separates the three orders: the gap is far above the absolute 1e-9,
// so -1; it is below the relative limit 1e6 * 1e-12 = 1e-6, so 0; and the values differ, so the
// exact order says -1. For 3e-13 and 1e-12 the gap of 7e-13 stays under the relative floor of
// 1e-12. Equal infinities need their own case because inf - inf is NaN, and 1.7e308 - (-1.7e308)
// overflows to infinity.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, FloatingOrderTest,
    testing::Values(
        // Within the absolute 1e-9.
        CasFlottant{1.0, 1.0 + 5e-10, 0, -1, -1},
        // The extended 1e-9 is a hair below the double 1e-9: that difference is outside it.
        CasFlottant{0.0, 1e-9, -1, -1, -1}, CasFlottant{0.0, 0.999999999e-9, 0, -1, -1},
        // Relative: 1e-12 of the smaller value, at least 1e-12.
        CasFlottant{1e6, 1e6 + 5e-7, -1, 0, -1}, CasFlottant{1e6, 1e6 + 2e-6, -1, -1, -1},
        CasFlottant{1.0, 1.0 + 2e-12, 0, -1, -1}, CasFlottant{3e-13, 1e-12, 0, 0, -1},
        // Infinities: equal only to themselves, at the ends; NaN equal to itself, last.
        CasFlottant{kInfArrayOf, kInfArrayOf, 0, 0, 0}, CasFlottant{-kInfArrayOf, -kInfArrayOf, 0, 0, 0},
        CasFlottant{-kInfArrayOf, kInfArrayOf, -1, -1, -1}, CasFlottant{1e308, kInfArrayOf, -1, -1, -1},
        CasFlottant{-kInfArrayOf, -1e308, -1, -1, -1}, CasFlottant{kNaNArrayOf, kNaNArrayOf, 0, 0, 0},
        CasFlottant{kInfArrayOf, kNaNArrayOf, -1, -1, -1}, CasFlottant{0.0, kNaNArrayOf, -1, -1, -1},
        // Differences that overflow.
        CasFlottant{-1.7e308, 1.7e308, -1, -1, -1}));

TEST(ArrayOfTest, SortedDoublesKeepBothInfinitiesAndOneNaN) {
  TArrayOfDouble t(32, true, false, false);
  // NaN, infinity, 0.0 and minus infinity each go in front of what is there, hence four zeros. The
  // second infinity and the second NaN are duplicates, and so is 1e-10, which lies within 1e-9 of
  // 0.0. Then -3.5 lands at rank 1, just after minus infinity.
  auto reponses = AjouterTrie(t, {kNaNArrayOf, kInfArrayOf, 0.0, -kInfArrayOf, kInfArrayOf, kNaNArrayOf, 1e-10, -3.5});
  EXPECT_EQ(reponses, (std::vector<Integer>{0, 0, 0, 0, -1, -1, -1, 1}));
  std::vector<double> v = Valeurs(t);
  // An assertion rather than an expectation, because the lines below index v up to 4.
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0], -kInfArrayOf);
  EXPECT_EQ(v[1], -3.5);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_EQ(v[3], kInfArrayOf);
  EXPECT_TRUE(std::isnan(v[4]));
  Integer rang;
  // The search succeeds because the order treats NaN as equal to itself; a search using == would
  // miss it.
  EXPECT_TRUE(t.Chercher(kNaNArrayOf, rang));
  EXPECT_EQ(rang, 4);
  EXPECT_TRUE(t.Chercher(-kInfArrayOf, rang));
  EXPECT_EQ(rang, 0);
}

TEST(ArrayOfTest, SinglesCompareWidenedAndSaveAsDoubles) {
  // The next float after 1.0 is 2^-23 away, about 1.19e-7, so neighbouring floats near 1 remain
  // distinct values.
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, std::nextafter(1.0f, 2.0f), 0, 0), -1);
  EXPECT_EQ(TMethodesSingle::Comparer(Single(kInfArrayOf), Single(kInfArrayOf), 0, 0), 0);
  TArrayOfSingle t(2, false, false, false);
  t.SetElement(0.1f, 0);
  std::string octets;
  auto lu = AllerRetour(t, &octets);
  // Widening a float to double is exact, so narrowing it on reload gives back the same float and
  // strict equality is right here.
  EXPECT_EQ(lu->GetElement(0), 0.1f);
  // 0.1f widened: 3F B9 99 99 A0 00 00 00, least significant byte first.
  EXPECT_NE(octets.find("00 00 00 A0 99 99 B9 3F"), std::string::npos);
}

TEST(ArrayOfTest, SortedDatesWithNaNStayConsistent) {
  TArrayOfTDateTime t(32, true, false, false);
  // 45000.25 and 45000.5 are two times of one day and both stay; the repeated 45000.5 is dropped
  // and NaN goes last, leaving three of the four values.
  AjouterTrie(t, {45000.5, kNaNArrayOf, 45000.25, 45000.5});
  std::vector<double> v = Valeurs(t);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], 45000.25);
  EXPECT_EQ(v[1], 45000.5);
  EXPECT_TRUE(std::isnan(v[2]));
}

TEST(ArrayOfTest, TextsCompareWithoutCaseInFrenchOrder) {
  TArrayOfString t(32, true, false, false);
  // Accents decide only between otherwise equal words, and the last differing accent counts first,
  // so "côte" comes before "coté". When "coté" arrives the array holds abc, cote, côté and it
  // takes rank 2; "côte" then takes rank 2 in its turn and pushes it to 3. "ABC" equals "abc" and
  // gets -1.
  EXPECT_EQ(AjouterTrie(t, {"côté", "abc", "cote", "ABC", "coté", "côte"}),
            (std::vector<Integer>{0, 0, 1, -1, 2, 2}));
  EXPECT_EQ(Valeurs(t), (std::vector<std::string>{"abc", "cote", "côte", "coté", "côté"}));
  TArrayOfWideString w(32, true, false, false);
  // Texts that differ only outside the ANSI code page stay distinct.
  AjouterTrie(w, {u"\u0141odz", u"Lodz", u"LODZ", u"\u03a9"});
  // Four texts go in and three stay: "LODZ" repeats "Lodz" apart from case, while the word
  // starting with U+0141 is kept as a separate text.
  EXPECT_EQ(w.NombreElements(), 3);
  Integer rang;
  EXPECT_TRUE(w.Chercher(u"lodz", rang));
}

TEST(ArrayOfTest, ClassesSortByNameWithoutCase) {
  TArrayOfClasses t(32, true, false, false);
  AjouterTrie(t, {TArrayOfString::StaticClass(), TObject::StaticClass(), TArrayOfInteger::StaticClass()});
  // The expected order is alphabetical by class name, which differs from the order of insertion.
  EXPECT_EQ(Valeurs(t), (std::vector<TClass>{TArrayOfInteger::StaticClass(), TArrayOfString::StaticClass(),
                                             TObject::StaticClass()}));
  EXPECT_EQ(TMethodesClasses::Comparer(TObject::StaticClass(), TObject::StaticClass(), 0, 0), 0);
  // A null class sorts before a real one, so the comparison must not read a name through a null
  // pointer.
  EXPECT_EQ(TMethodesClasses::Comparer(nullptr, TObject::StaticClass(), 0, 0), -1);
}

TEST(ArrayOfTest, AFreedClassSlotHoldsTObject) {
  TArrayOfClasses t(4, false, false, false);
  t.SetElement(TArrayOfInteger::StaticClass(), 1);
  EXPECT_EQ(t.GetElement(0), nullptr) << "never used";
  // After the release the slot reads as TObject, whereas the untouched slot 0 reads as nullptr.
  // The content of a slot therefore does not tell whether it is free; EstLibre does.
  t.LibererIndice(1);
  EXPECT_TRUE(t.EstLibre(1));
  EXPECT_EQ(t.GetElement(1), TObject::StaticClass());
}

// ---------------------------------------------------------------------------
// Objects

namespace {

// Records its own destruction, which lets a test see when, and in what order, an array frees its
// elements. The journal is borrowed and must outlive the object, since the destructor writes to
// it. Without a journal nothing is recorded.
class TCompte : public TObject {
  Q_CLASS(TCompte, TObject)
 public:
  explicit TCompte(std::vector<std::string>* journal = nullptr, std::string nom = "")
      : journal_(journal), nom_(std::move(nom)) {}
  ~TCompte() override {
    if (journal_) journal_->push_back(nom_);
  }

 private:
  std::vector<std::string>* journal_;
  std::string nom_;
};

}  // namespace

TEST(ArrayOfTest, OwningObjectArrayFreesWithTheLastCopy) {
  // Declared outside the inner block because the array's destructor still causes writes to it when
  // that block ends.
  std::vector<std::string> liberes;
  {
    TArrayOfTObject t(4, false, true, false);
    auto* a = new TCompte(&liberes, "a");
    auto* b = new TCompte(&liberes, "b");
    auto* c = new TCompte(&liberes, "c");
    // The same pointer fills two slots, so freeing at the first release would leave slot 1
    // pointing at a destroyed object.
    t.SetElement(a, 0);
    t.SetElement(a, 1);
    t.SetElement(b, 2);
    t.Liberer(0, true);
    EXPECT_TRUE(liberes.empty()) << "a is still in slot 1";
    // No other slot holds a any more, so this release destroys it.
    t.Liberer(1, true);
    EXPECT_EQ(liberes, (std::vector<std::string>{"a"}));
    t.SetElement(c, 2);  // overwrites b
    EXPECT_EQ(liberes, (std::vector<std::string>{"a", "b"}));
    // c goes from slot 2 to slot 3 and then to slot 0. A swap or move that released what it
    // displaced would destroy an object still in use.
    t.Echanger(2, 3, true);
    t.Deplacer(3, 0, true);
    EXPECT_EQ(liberes.size(), 2u) << "swaps and moves release nothing";
  }
  EXPECT_EQ(liberes, (std::vector<std::string>{"a", "b", "c"})) << "the owning array empties itself";
}

TEST(ArrayOfTest, PagedAndFixedObjectArraysFreeNothing) {
  std::vector<std::string> liberes;
  // Both objects live on the stack, so an array that deleted them would corrupt memory. They are
  // declared after the journal and hence destroyed before it.
  TCompte a(&liberes, "a"), b(&liberes, "b");
  {
    // The flags are those that make the plain TArrayOfTObject above an owner, yet emptying,
    // overwriting and destruction leave the elements alone here.
    TPagedArrayOfTObject p(4, false, true, false);
    p.SetElement(&a, 5);
    p.Vider();
    TFixedArrayOfTObject f(2, true, false);
    f.SetElement(&b, 0);
    // Overwrites b in slot 0, the step at which the owning array frees the old element.
    f.SetElement(&a, 0);
    f.Vider();
  }
  EXPECT_TRUE(liberes.empty());
}

TEST(ArrayOfTest, ObjectsAreSavedAsObjectsAndReadBackByClass) {
  auto* dedans = new TArrayOfInteger(4, false, false, false);
  dedans->SetElement(12, 3);
  TArrayOfTObject t(4, false, true, false);
  t.SetElement(dedans, 0);
  // Storing nullptr explicitly makes slot 2 an element: it is counted, saved and found in use
  // after the reload, unlike slots 1 and 3, which were never set.
  t.SetElement(nullptr, 2);
  std::string octets;
  auto lu = AllerRetour(t, &octets);
  EXPECT_NE(octets.find("03 00 00 00 4E 49 4C"), std::string::npos);
  ASSERT_EQ(lu->NombreElements(), 2);
  // GetElement answers a TObject pointer, so the cast succeeds only if the reload created an
  // object of the saved class.
  auto* copie = dynamic_cast<TArrayOfInteger*>(lu->GetElement(0));
  ASSERT_NE(copie, nullptr);
  // The reload must build a second object; sharing the pointer would leave two arrays holding one
  // element.
  EXPECT_NE(copie, dedans);
  EXPECT_EQ(copie->GetElement(3), 12);
  EXPECT_FALSE(lu->EstLibre(2));
  EXPECT_EQ(lu->GetElement(2), nullptr);
}

TEST(ArrayOfTest, ObjectTraceHoldsTheObjectsOwnTrace) {
  TArrayOfInteger dedans(2, false, false, false);
  dedans.SetElement(5, 0);
  // The object's own trace is nested under the element's line, two spaces deeper at each level.
  // dedans has two slots with one in use, hence NombreTotalElements = 2 beside NombreElements = 1.
  EXPECT_EQ(TraceElement<TMethodesTObject>(&dedans),
            (std::vector<std::string>{"TObject", "  TArrayOfInteger", "    LibererElements = False",
                                      "    Dynamique = False", "    AvecDoublons = True",
                                      "    ToujoursTrie = False", "    TriInverse = False",
                                      "    ElementsParPage = 2", "    NombreTotalElements = 2",
                                      "    NombreElements = 1", "    INTEGER", "      Valeur = 5"}));
  // TCompte brings no trace of its own, so the element's opening line stands alone.
  TCompte sansTrace;
  EXPECT_EQ(TraceElement<TMethodesTObject>(&sansTrace), (std::vector<std::string>{"TObject"}));
}

// ---------------------------------------------------------------------------
// Interfaces and classes saved

TEST(ArrayOfTest, InterfacesComeBackAsNilAtTheirIndices) {
  // Declared before t, so it is still alive when t, which holds two interfaces of it, is
  // destroyed.
  TArrayOfInteger porteur(2, false, false, false);
  TArrayOfIInterface t(4, false, false, false);
  t.SetElement(static_cast<ITracable*>(&porteur), 1);
  t.SetElement(static_cast<ISerializable*>(&porteur), 3);
  std::string octets;
  auto lu = AllerRetour(t, &octets);
  // Comparing the whole stream shows that nothing follows the indices: the two elements end it as
  // the four-byte integers 1 and 3, with no content for the interfaces.
  EXPECT_EQ(octets,
            "00 04 00 00 00 01 00 04 00 00 00 00 00 00 00 00 FF FF FF 7F 02 00 00 00 00 01 00 01 "
            "01 00 00 00 03 00 00 00");
  EXPECT_EQ(lu->NombreElements(), 2);
  // The slots stay in use although their content is null, so count and positions survive the round
  // trip.
  EXPECT_FALSE(lu->EstLibre(1));
  EXPECT_FALSE(lu->EstLibre(3));
  EXPECT_EQ(lu->GetElement(1), nullptr);
  EXPECT_EQ(lu->GetElement(3), nullptr);
}

TEST(ArrayOfTest, ClassesAreSavedByName) {
  TArrayOfClasses t(2, false, false, false);
  t.SetElement(TArrayOfDouble::StaticClass(), 0);
  t.SetElement(TObject::StaticClass(), 1);
  auto lu = AllerRetour(t);
  EXPECT_EQ(Valeurs(*lu), (std::vector<TClass>{TArrayOfDouble::StaticClass(), TObject::StaticClass()}));

  // A name the registry does not know stops the load.
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Classes are stored by name, so a text array of the same size and flags serves to write a class
  // array naming an unknown class.
  TArrayOfString noms(2, false, false, false);
  noms.SetElement("TClasseInconnue", 0);
  noms.Sauver(&f, nullptr);
  // Saving leaves the stream at its end; without going back to the start, the load would find
  // nothing to read.
  flux.Seek(0, TSeekOrigin::soBeginning);
  TArrayOfClasses relu(2, false, false, false);
  EXPECT_THROW(relu.Charger(&f, nullptr), EReadError);
}

// ---------------------------------------------------------------------------
// Stored forms of the value instances

TEST(ArrayOfTest, EachValueTypeComesBack) {
  {
    TFixedArrayOfDouble t(3, false, false);
    t.SetElement(-kInfArrayOf, 0);
    t.SetElement(2.5, 1);
    t.SetElement(kNaNArrayOf, 2);
    auto lu = AllerRetour(t);
    EXPECT_EQ(lu->GetElement(0), -kInfArrayOf);
    EXPECT_EQ(lu->GetElement(1), 2.5);
    EXPECT_TRUE(std::isnan(lu->GetElement(2)));
  }
  {
    TPagedArrayOfString t(2, false, false, false);
    // The higher index is filled first, yet the values come back in index order. The empty text in
    // slot 0 counts as an element, while the unset slots 1 and 2 are skipped.
    t.SetElement("été", 3);
    t.SetElement("", 0);
    auto lu = AllerRetour(t);
    EXPECT_EQ(Valeurs(*lu), (std::vector<std::string>{"", "été"}));
  }
  {
    TArrayOfWideString t(2, false, false, false);
    t.SetElement(u"\u20ac\u0141", 1);
    std::string octets;
    auto lu = AllerRetour(t, &octets);
    EXPECT_EQ(lu->GetElement(1), u"\u20ac\u0141");
    // The length 2 counts 16-bit units, not bytes; U+20AC and U+0141 follow, each with its low
    // byte first.
    EXPECT_NE(octets.find("02 00 00 00 AC 20 41 01"), std::string::npos);
  }
  {
    TArrayOfInt64 t(2, false, false, false);
    t.SetElement(-2, 0);
    std::string octets;
    auto lu = AllerRetour(t, &octets);
    EXPECT_EQ(lu->GetElement(0), -2);
    // Index 0 on four bytes, then -2 in two's complement on eight, least significant byte first.
    EXPECT_NE(octets.find("00 00 00 00 FE FF FF FF FF FF FF FF"), std::string::npos);
  }
  {
    TFixedArrayOfBooleen t(3, false, false);
    t.SetElement(true, 1);
    std::string octets;
    auto lu = AllerRetour(t, &octets);
    // Only slot 1 was set, but a fixed array gives back all its slots. In the bytes, index 1 is
    // followed by 01 and index 2 by 00, one byte per value.
    EXPECT_EQ(Valeurs(*lu), (std::vector<bool>{false, true, false}));
    EXPECT_NE(octets.find("01 00 00 00 01 02 00 00 00 00"), std::string::npos);
  }
  {
    TArrayOfNumero t(2, false, false, false);
    // The largest 32-bit unsigned value would show a reload that passed through a signed type and
    // widened it.
    t.SetElement(4294967295u, 0);
    auto lu = AllerRetour(t);
    EXPECT_EQ(lu->GetElement(0), 4294967295u);
  }
}

// ---------------------------------------------------------------------------
// Element traces

TEST(ArrayOfTest, ElementTraces) {
  using L = std::vector<std::string>;
  EXPECT_EQ(TraceElement<TMethodesInteger>(-5), (L{"INTEGER", "  Valeur = -5"}));
  EXPECT_EQ(TraceElement<TMethodesCardinal>(4294967295u), (L{"CARDINAL", "  Valeur = 4294967295"}));
  EXPECT_EQ(TraceElement<TMethodesInt64>(-(Int64(1) << 40)), (L{"INT64", "  Valeur = -1099511627776"}));
  EXPECT_EQ(TraceElement<TMethodesBooleen>(true), (L{"Booleen", "  Valeur = True"}));
  // Floating values are traced with a decimal comma, whatever their type.
  EXPECT_EQ(TraceElement<TMethodesDouble>(1234.5), (L{"Double", "  Valeur = 1234,5"}));
  EXPECT_EQ(TraceElement<TMethodesReal>(0.1), (L{"Real", "  Valeur = 0,1"}));
  EXPECT_EQ(TraceElement<TMethodesSingle>(0.5f), (L{"Single", "  Valeur = 0,5"}));
  EXPECT_EQ(TraceElement<TMethodesString>("Réparation"), (L{"STRING", "  Valeur = Réparation"}));
  // The UTF-16 text comes out in the trace as UTF-8.
  EXPECT_EQ(TraceElement<TMethodesWideString>(u"\u00e9t\u00e9"), (L{"WideString", "  Valeur = été"}));
  // Day 45292 counted from 1899-12-30 is 1 January 2024, and the fraction .5 is noon. A whole
  // number of days is traced without a time, as the next check shows.
  EXPECT_EQ(TraceElement<TMethodesTDateTime>(45292.5), (L{"TDateTime", "  Valeur = 01/01/2024 12:00:00"}));
  EXPECT_EQ(TraceElement<TMethodesTDateTime>(45292.0), (L{"TDateTime", "  Valeur = 01/01/2024"}));
  EXPECT_EQ(TraceElement<TMethodesClasses>(TArrayOfReal::StaticClass()),
            (L{"TClass", "  Classe = TArrayOfReal"}));
  // A null interface is accepted and gives just the opening line.
  EXPECT_EQ(TraceElement<TMethodesIInterface>(nullptr), (L{"IInterface"}));
}

// ---------------------------------------------------------------------------
// Registration

TEST(ArrayOfTest, PublicClassesAreRegisteredUnderTheirStoredNames) {
  for (TClass c : {TArrayOfInteger::StaticClass(),        TPagedArrayOfInteger::StaticClass(),
                   TFixedArrayOfInteger::StaticClass(),   TArrayOfCardinal::StaticClass(),
                   TPagedArrayOfCardinal::StaticClass(),  TFixedArrayOfCardinal::StaticClass(),
                   TArrayOfNumero::StaticClass(),         TArrayOfTObject::StaticClass(),
                   TPagedArrayOfTObject::StaticClass(),   TFixedArrayOfTObject::StaticClass(),
                   TArrayOfClasses::StaticClass(),        TArrayOfBooleen::StaticClass(),
                   TPagedArrayOfBooleen::StaticClass(),   TFixedArrayOfBooleen::StaticClass(),
                   TArrayOfDouble::StaticClass(),         TPagedArrayOfDouble::StaticClass(),
                   TFixedArrayOfDouble::StaticClass(),    TArrayOfInt64::StaticClass(),
                   TPagedArrayOfInt64::StaticClass(),     TFixedArrayOfInt64::StaticClass(),
                   TArrayOfReal::StaticClass(),           TPagedArrayOfReal::StaticClass(),
                   TFixedArrayOfReal::StaticClass(),      TArrayOfSingle::StaticClass(),
                   TPagedArrayOfSingle::StaticClass(),    TFixedArrayOfSingle::StaticClass(),
                   TArrayOfString::StaticClass(),         TPagedArrayOfString::StaticClass(),
                   TFixedArrayOfString::StaticClass(),    TArrayOfTDateTime::StaticClass(),
                   TPagedArrayOfTDateTime::StaticClass(), TFixedArrayOfTDateTime::StaticClass(),
                   TArrayOfWideString::StaticClass(),     TPagedArrayOfWideString::StaticClass(),
                   TFixedArrayOfWideString::StaticClass()}) {
    // The lookup must answer the very same class object, since that is how a stored name leads
    // back to its class.
    EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher(c->Name), c) << c->Name;
    // NewInstance creates an object from the class alone, with no constructor arguments; the
    // unique_ptr frees it at the end of each turn.
    std::unique_ptr<TObject> vierge(c->NewInstance());
    EXPECT_NE(vierge, nullptr) << c->Name << " has a blank instance";
  }
  // The interface array is not registered, and the lookup answers nullptr for such a name instead
  // of throwing.
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TArrayOfIInterface"), nullptr);
  // The loop looks names up through c->Name, so it would pass with any registered spelling; this
  // check fixes the literal text.
  EXPECT_STREQ(TArrayOfTObject::StaticClass()->Name, "TArrayOfTObject");
}

TEST(ArrayOfTest, CreerTableauMakesThePublicPlainClass) {
  std::unique_ptr<TCustomArray> a(TArrayOfDouble::CreerTableau(16, true, false, false));
  EXPECT_EQ(a->ClassType(), TArrayOfDouble::StaticClass());
  // Called on the paged class, CreerTableau still makes the plain TArrayOfString; the kind of
  // array it is called on does not carry over.
  std::unique_ptr<TCustomArray> b(TPagedArrayOfString::CreerTableau(16, true, false, false));
  EXPECT_EQ(b->ClassType(), TArrayOfString::StaticClass());
  std::unique_ptr<TCustomArray> c(TArrayOfTObject::CreerTableau(16, true, false, false));
  EXPECT_EQ(c->ClassType(), TArrayOfTObject::StaticClass());
}
