// Arrays of week sets: the order, the filtered copy, the stored form (checked
// byte by byte and by the independent decoder), the trace, the table of week
// sets and the cutting of week sets into runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArrayOfTestSupport.h"
#include "containers/ArrayOfDomaine.h"
#include "framework/GestionnaireNomsDeClasse.h"

using arraytest::AllerRetour;
using arraytest::TraceElement;

namespace {

using D = TypeDomaineHebdomadaire;

// Weeks may come in any order, and a repeated one changes nothing. Positions above 52, such as 53
// or 55, go in as well, which several tests below rely on.
D Semaines(std::initializer_list<Integer> semaines) {
  D d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

D Intervalle(Integer a, Integer b) { return D::Intervalle(a, b); }

// Walks the array by rank rather than by slot, so a sorted array comes out in its sorted order.
// The text runs up to kDernierePosition, so weeks 53 to 55 show here, unlike in the element trace.
std::vector<std::string> Textes(const TCustomArrayOfDomaine& t) {
  std::vector<std::string> v;
  for (Integer r = 0; r < t.NombreElements(); ++r)
    v.push_back(TMethodesDomaine::EnsembleEnTexte(t.GetElementDuNieme(r), kDernierePosition));
  return v;
}

}  // namespace

TEST(ArrayOfDomaineTest, SortedArrayPutsTheHighestDifferingWeekFirst) {
  TArrayOfDomaine t(32, true, false, false);
  t.SetAvecDoublons(false);
  t.SetToujoursTrie(true);
  // Of two sets, the one holding the highest week they do not share goes first. [1..2] and [2]
  // differ only in week 1, so [1..2] precedes [2]; [52] beats them all and the empty set ends
  // last. The second {1} is refused as a duplicate, leaving five elements from six additions.
  for (const D& d : {Semaines({1}), Semaines({52}), Semaines({1, 2}), D(), Semaines({2}), Semaines({1})})
    t.Ajouter(d);
  EXPECT_EQ(Textes(t), (std::vector<std::string>{"[52]", "[1..2]", "[2]", "[1]", "[]"}));
}

TEST(ArrayOfDomaineTest, CopyThroughAnEnsembleContextKeepsOnlyItsWeeks) {
  TArrayOfDomaine source(32, false, false, false);
  source.Ajouter(Intervalle(1, 10));
  source.Ajouter(Semaines({20, 52}));
  // Each copied element is intersected with this set: 1..10 keeps 2 and 3, and {20, 52} keeps 52.
  // The 200 matches no week and has no effect.
  TParametreEnsemble filtre("filtre", false, TSet<Byte>{Byte(2), Byte(3), Byte(52), Byte(200)});
  TArrayOfDomaine copie;
  copie.Assigner(source, &filtre);
  EXPECT_EQ(Textes(copie), (std::vector<std::string>{"[2..3]", "[52]"}));
  // Two elements were copied, at indexes 0 and 1, so the context still holds the last index.
  EXPECT_EQ(filtre.Reserve(), 1) << "Assigner tells the context the index it copies";

  TArrayOfDomaine entier;
  entier.Assigner(source);
  EXPECT_EQ(Textes(entier), (std::vector<std::string>{"[1..10]", "[20,52]"}));

  // A context that is not a set parameter is refused with an exception instead of being ignored,
  // which would give an unfiltered copy.
  TCustomParametre autre("autre", false);
  EXPECT_THROW(entier.Assigner(source, &autre), EInvalidCast);
}

TEST(ArrayOfDomaineTest, SavedWeekSetIsACountThenTheWeekNumbers) {
  TArrayOfDomaine t(32, false, false, false);
  t.Ajouter(Semaines({1, 52}));
  std::string octets;
  auto lu = AllerRetour<TArrayOfDomaine>(t, &octets);
  ASSERT_EQ(lu->NombreElements(), 1);
  EXPECT_EQ(lu->GetElement(0), Semaines({1, 52}));
  // After the 20-byte header, the used count and the 32 slot flags: slot 0,
  // then the integers 2, 1, 52.
  const std::string element = "00 00 00 00 02 00 00 00 01 00 00 00 34 00 00 00";
  ASSERT_GE(octets.size(), element.size());
  // Only the tail is compared, so the check does not depend on the header's content. 34 in
  // hexadecimal is week 52.
  EXPECT_EQ(octets.substr(octets.size() - element.size()), element);

  // The skip comes after the byte checks, so these still run on a machine without python3.
  if (!arraytest::PythonPresent()) GTEST_SKIP() << "python3 absent";
  std::string decode = arraytest::Decoder(octets, "plain Domaine");
  EXPECT_NE(decode.find("'elements': [(0, [1, 52])]"), std::string::npos) << decode;
}

TEST(ArrayOfDomaineTest, EveryVariantKeepsItsWeekSets) {
  // The empty set must come back as an element of its own, not as a gap, and weeks 53 and 55 must
  // survive storage although the trace leaves them out.
  const std::vector<D> valeurs = {Intervalle(1, 52), D(), Semaines({5, 53, 55}), Intervalle(10, 12)};
  TArrayOfDomaine plain(32, false, false, false);
  TPagedArrayOfTypeDomaine pages(2, false, false, false);
  TFixedArrayOfTypeDomaine fixe(4, false, false);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    plain.Ajouter(valeurs[i]);
    pages.Ajouter(valeurs[i]);
    // The fixed array is filled by index, 0 to 3 for its four places, where the two others append.
    fixe.SetElement(valeurs[i], Integer(i));
  }
  const std::vector<std::string> attendu = {"[1..52]", "[]", "[5,53,55]", "[10..12]"};
  EXPECT_EQ(Textes(*AllerRetour<TArrayOfDomaine>(plain)), attendu);
  EXPECT_EQ(Textes(*AllerRetour<TPagedArrayOfTypeDomaine>(pages)), attendu);
  EXPECT_EQ(Textes(*AllerRetour<TFixedArrayOfTypeDomaine>(fixe)), attendu);
}

TEST(ArrayOfDomaineTest, ReadingIgnoresWeeksOutsideTheSetAndRefusesImpossibleCounts) {
  auto lire = [](const std::string& hex) {
    TMemoryStream flux;
    auto octets = testsupport::FromHex(hex);
    flux.Write(octets.data(), Integer(octets.size()));
    // Writing leaves the position at the end of the stream; without this return to the start the
    // formatter would find nothing to read.
    flux.Seek(0, TSeekOrigin::soBeginning);
    TBinaryFormatter f(&flux, false);
    return TMethodesElementDomaine::Lire(&f, nullptr);
  };
  // The count 3 covers 56 (38 in hexadecimal), 0 and 7. All three numbers are consumed, but only 7
  // enters the set.
  EXPECT_EQ(lire("03000000 38000000 00000000 07000000"), Semaines({7})) << "56 and 0 are no weeks";
  // The first count is 2147483647 with a single number behind it; the next one, all bits set, is
  // -1 as a signed integer. Both must end in a read error.
  EXPECT_THROW(lire("FFFFFF7F 01000000"), EReadError);
  EXPECT_THROW(lire("FFFFFFFF"), EReadError);
  EXPECT_THROW(lire("02000000 01000000"), EReadError) << "a week number missing";
}

TEST(ArrayOfDomaineTest, AStrayPositionZeroNeverPutsTheCountOutOfStep) {
  D d = Semaines({3});
  d.Inclure(0);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  TMethodesElementDomaine::Ecrire(d, &f, nullptr);
  // The set holds positions 0 and 3, but the count written is 1, followed by 3 alone. A count of 2
  // would make the reader take four bytes belonging to whatever comes next.
  EXPECT_EQ(testsupport::Hex(flux.Bytes()), "01 00 00 00 03 00 00 00");
}

TEST(ArrayOfDomaineTest, ElementTraceIsTheTextOfWeeks1To52) {
  using L = std::vector<std::string>;
  // Week 53 is in the set and must be missing from the trace, whose text stops at 52.
  D d = Semaines({1, 2, 3, 5, 53});
  EXPECT_EQ(TraceElement<TMethodesElementDomaine>(d), (L{"TypeDomaineHebdomadaire", "  Valeur = [1..3,5]"}));
}

TEST(ArrayOfDomaineTest, PublicClassesAreRegistered) {
  for (TClass c : {TArrayOfDomaine::StaticClass(), TPagedArrayOfTypeDomaine::StaticClass(),
                   TFixedArrayOfTypeDomaine::StaticClass()})
    EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher(c->Name), c) << c->Name;
  EXPECT_STREQ(TFixedArrayOfTypeDomaine::StaticClass()->Name, "TFixedArrayOfTypeDomaine");
}

TEST(ArrayOfDomaineTest, EnsembleParameterComesBackWithItsSet) {
  // 0 and 255 are the ends of the Byte range: the parameter keeps its set whole, with no
  // restriction to week numbers.
  TParametreEnsemble p("semaines", false, TSet<Byte>{Byte(0), Byte(52), Byte(255)});
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&p, nullptr);
  flux.Seek(0, TSeekOrigin::soBeginning);
  // The object read belongs to the caller, hence the unique_ptr.
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* q = dynamic_cast<TParametreEnsemble*>(lu.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Nom(), "semaines");
  EXPECT_TRUE(q->GetValeur() == p.GetValeur());
}

// ---------------------------------------------------------------------------
// The table of week sets

TEST(ArrayOfDomaineTest, TableauDomaineHoldsOneSetPerIndex) {
  TTableauDomaine t(3);
  EXPECT_EQ(t.Nombre(), 3);
  for (Integer i = 0; i < 3; ++i) EXPECT_TRUE(t.Domaine(i).EstVide());
  t.SetDomaine(1, Semaines({4}));
  EXPECT_EQ(t.Domaine(1), Semaines({4}));
  t.Remplir(Intervalle(1, 2));
  for (Integer i = 0; i < 3; ++i) EXPECT_EQ(t.Domaine(i), Intervalle(1, 2));
  // Valid indexes are 0 to 2. Writing at 3 or -1 does nothing, and reading there gives an empty
  // set rather than an error.
  t.SetDomaine(3, Semaines({9}));
  t.SetDomaine(-1, Semaines({9}));
  EXPECT_TRUE(t.Domaine(3).EstVide());
  EXPECT_TRUE(t.Domaine(-1).EstVide());
}

// ---------------------------------------------------------------------------
// Runs of weeks

TEST(ArrayOfDomaineTest, DecouperAddsEachRunInOrder) {
  TArrayOfDomaine t(32, false, false, false);
  // A run ends at the first missing week: 4 closes [1..3], 8 closes [7], and [9..10] closes the
  // list.
  DecouperDomaineEnIntervalles(t, Semaines({1, 2, 3, 7, 9, 10}));
  EXPECT_EQ(Textes(t), (std::vector<std::string>{"[1..3]", "[7]", "[9..10]"}));

  TArrayOfDomaine vide(32, false, false, false);
  DecouperDomaineEnIntervalles(vide, D());
  EXPECT_EQ(vide.NombreElements(), 0);

  TArrayOfDomaine bornes(32, false, false, false);
  // 52 and 53 are neighbours in the set, yet the run stops at 52 and 53 yields no element.
  DecouperDomaineEnIntervalles(bornes, Semaines({1, 52, 53}));
  EXPECT_EQ(Textes(bornes), (std::vector<std::string>{"[1]", "[52]"})) << "weeks 53..55 are no weeks";
}

TEST(ArrayOfDomaineTest, DecouperFollowsTheArraysOptions) {
  TArrayOfDomaine t(32, false, false, false);
  t.SetAvecDoublons(false);
  t.SetToujoursTrie(true);
  t.Ajouter(Semaines({7}));
  // The runs are [1..2], [7] and [30]. [7] is already present and is refused, and the sorted order
  // puts the highest week first, whatever the order of cutting.
  DecouperDomaineEnIntervalles(t, Semaines({1, 2, 7, 30}));
  EXPECT_EQ(Textes(t), (std::vector<std::string>{"[30]", "[7]", "[1..2]"}));
}

TEST(ArrayOfDomaineTest, CompleterInterleavesTheUncoveredRunsByFirstWeek) {
  struct Cas {
    std::vector<D> avant;
    D domaine;
    std::vector<std::string> apres;
  };
  // The sum is the union of the sets, here three separate runs.
  D d = Intervalle(1, 3) + Intervalle(5, 7) + Intervalle(10, 15);
  const Cas cas[] = {
      {{Intervalle(10, 15)}, d, {"[1..3]", "[5..7]", "[10..15]"}},
      {{Intervalle(10, 15)}, Intervalle(10, 12), {"[10..15]"}},
      {{Intervalle(5, 7)}, d, {"[1..3]", "[5..7]", "[10..15]"}},
      {{}, Semaines({4, 8, 9}), {"[4]", "[8..9]"}},
      {{Intervalle(20, 21), Intervalle(2, 3)}, Intervalle(1, 25), {"[1]", "[4..19]", "[20..21]", "[2..3]", "[22..25]"}},
  };
  for (const Cas& c : cas) {
    TArrayOfDomaine a(32, false, false, false);
    for (const D& e : c.avant) a.Ajouter(e);
    // Only weeks no element covers are added, and existing elements are neither cut nor moved. In
    // the last case 1..25 leaves [1], [4..19] and [22..25]. The first two go before [20..21], the
    // first element starting later than they do; [22..25] finds none and goes to the end. [2..3]
    // therefore stays behind [20..21].
    CompleterParIntervalles(a, c.domaine);
    EXPECT_EQ(Textes(a), c.apres);
  }
}
