// Index tables: sorted and unsorted use, the block's growth by steps, merges,
// intersections, the saved form and the traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "containers/TableauIndices.h"
#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/Traceur.h"
#include "support/TestSupport.h"

using testsupport::FromHex;
using testsupport::Hex;

namespace {

// Reads through Element, with positions from 1, so a table without a block simply gives an empty
// vector.
std::vector<Cardinal> Valeurs(const TTableauIndices& t) {
  std::vector<Cardinal> v;
  for (Integer p = 1; p <= t.NombreElements(); ++p) v.push_back(t.Element(p));
  return v;
}

// Values are appended as given, neither sorted nor stripped of repeats; tests of sorted operations
// pass ascending lists. pas is the step by which the block grows.
std::unique_ptr<TTableauIndices> Table(std::vector<Cardinal> valeurs, Integer pas = 16) {
  auto t = std::make_unique<TTableauIndices>(pas);
  for (Cardinal v : valeurs) t->Ajouter(v);
  return t;
}

}  // namespace

TEST(TableauIndicesTest, NewTableIsEmptyWithoutBlock) {
  TTableauIndices t(16);
  EXPECT_EQ(t.NombreElements(), 0);
  // The step is set at construction, but no block exists until a value goes in.
  EXPECT_EQ(t.NombreMaxElements(), 0);
  EXPECT_EQ(t.TaillePage(), 16);
  EXPECT_EQ(t.Elements(), nullptr);
  EXPECT_TRUE(t.GetTraceActive());
  Integer position = 0;
  EXPECT_FALSE(t.Chercher(3, position));
  EXPECT_EQ(position, 1);
}

TEST(TableauIndicesTest, SortedInsertionWithoutRepeats) {
  TTableauIndices t(16);
  EXPECT_TRUE(t.AjouterTrie(5));
  EXPECT_TRUE(t.AjouterTrie(3));
  EXPECT_FALSE(t.AjouterTrie(5));
  EXPECT_EQ(Valeurs(t), (std::vector<Cardinal>{3, 5}));
  EXPECT_EQ(t.NombreMaxElements(), 16);
  // Values compare unsigned.
  t.AjouterTrie(4294967295u);
  t.AjouterTrie(0);
  EXPECT_EQ(Valeurs(t), (std::vector<Cardinal>{0, 3, 5, 4294967295u}));
  Integer position;
  EXPECT_TRUE(t.Chercher(5, position));
  EXPECT_EQ(position, 3);
  // An absent value gets the position where it would be inserted: 4 belongs at position 3, where 5
  // now stands, and 6 at position 4.
  EXPECT_FALSE(t.Chercher(4, position));
  EXPECT_EQ(position, 3);
  EXPECT_FALSE(t.Chercher(6, position));
  EXPECT_EQ(position, 4);
  EXPECT_TRUE(t.SupprimerTrie(3));
  EXPECT_FALSE(t.SupprimerTrie(3));
  EXPECT_EQ(Valeurs(t), (std::vector<Cardinal>{0, 5, 4294967295u}));
}

TEST(TableauIndicesTest, TheBlockGrowsAndShrinksByWholeSteps) {
  TTableauIndices t(16);
  for (Cardinal v = 1; v <= 16; ++v) t.Ajouter(v);
  EXPECT_EQ(t.NombreMaxElements(), 16);
  t.Ajouter(17);
  EXPECT_EQ(t.NombreMaxElements(), 32);
  // Going from 17 to 16 values gives back the second step at once.
  t.SupprimerALaPosition(1);
  EXPECT_EQ(t.NombreElements(), 16);
  EXPECT_EQ(t.NombreMaxElements(), 16);
  while (t.NombreElements() > 1) t.SupprimerALaPosition(t.NombreElements());
  EXPECT_EQ(t.NombreMaxElements(), 16);
  // The value 1 left from the front and the others from the end, which leaves 2.
  EXPECT_EQ(Valeurs(t), (std::vector<Cardinal>{2}));
  t.SupprimerALaPosition(1);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  EXPECT_EQ(t.Elements(), nullptr);
  // A step of 512.
  TTableauIndices grand(512);
  grand.Ajouter(1);
  EXPECT_EQ(grand.NombreMaxElements(), 512);
}

// One insertion of the value 9: the table before, the position asked for, the answer expected and
// the table after.
struct CasInserer {
  std::vector<Cardinal> avant;
  // Counted from 1. Positions below 1 are refused and change nothing. A position past the end is
  // accepted and the gap is filled with zeros: 9 at position 5 of {4, 6} puts zeros at positions 3
  // and 4.
  Integer position;
  bool reponse;
  std::vector<Cardinal> apres;
};

class TableauIndicesInsererTest : public testing::TestWithParam<CasInserer> {};

TEST_P(TableauIndicesInsererTest, InsertsAtAPosition) {
  const CasInserer& c = GetParam();
  auto t = Table(c.avant);
  EXPECT_EQ(t->Inserer(9, c.position), c.reponse);
  EXPECT_EQ(Valeurs(*t), c.apres);
  EXPECT_GE(t->NombreMaxElements(), t->NombreElements());
  // The block stays a whole number of steps even when one insertion lengthens the table by many
  // entries.
  EXPECT_EQ(t->NombreMaxElements() % 16, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TableauIndicesInsererTest,
    testing::Values(CasInserer{{4, 6}, 1, true, {9, 4, 6}}, CasInserer{{4, 6}, 3, true, {4, 6, 9}},
                    CasInserer{{4, 6}, 5, true, {4, 6, 0, 0, 9}}, CasInserer{{}, 3, true, {0, 0, 9}},
                    CasInserer{{4, 6}, 0, false, {4, 6}}, CasInserer{{4, 6}, -2, false, {4, 6}},
                    CasInserer{{}, 40, true, [] {
                                 std::vector<Cardinal> v(40, 0);
                                 v[39] = 9;
                                 return v;
                               }()}));

TEST(TableauIndicesTest, InsertingFarBeyondTheBlockAddsEnoughSteps) {
  TTableauIndices t(16);
  t.Inserer(9, 40);
  // 40 entries need three steps of 16; adding a single step would be too small.
  EXPECT_EQ(t.NombreMaxElements(), 48);
  EXPECT_EQ(t.NombreElements(), 40);
}

TEST(TableauIndicesTest, SupprimerDoublonsKeepsFirstOccurrences) {
  auto t = Table({4, 2, 4, 1, 2}, 5);
  // The table need not be sorted: the values that stay keep the order in which they first
  // appeared.
  t->SupprimerDoublons();
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{4, 2, 1}));
  EXPECT_EQ(t->NombreMaxElements(), 16) << "the block of a table of step 16";
  EXPECT_EQ(t->TaillePage(), 5);
  auto vide = Table({});
  vide->SupprimerDoublons();
  EXPECT_EQ(vide->NombreMaxElements(), 0);
}

TEST(TableauIndicesTest, FusionnerTrie) {
  auto t = Table({1, 5, 7});
  auto s = Table({2, 5, 9});
  // The 5 held by both tables appears once in the result.
  t->FusionnerTrie(*s);
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{1, 2, 5, 7, 9}));
  EXPECT_EQ(t->NombreMaxElements(), 16);

  // Into a table without block: a copy of the source, with its block size.
  TTableauIndices vide(4);
  auto gros = Table({3, 8}, 512);
  vide.FusionnerTrie(*gros);
  EXPECT_EQ(Valeurs(vide), (std::vector<Cardinal>{3, 8}));
  EXPECT_EQ(vide.NombreMaxElements(), 512);
  EXPECT_EQ(vide.TaillePage(), 4);

  // The source runs past this table's values; one bulk growth.
  auto u = Table({10}, 2);
  u->FusionnerTrie(*Table({1, 10, 11, 12, 13}));
  EXPECT_EQ(Valeurs(*u), (std::vector<Cardinal>{1, 10, 11, 12, 13}));
  // Five values in steps of 2 take 6 entries.
  EXPECT_EQ(u->NombreMaxElements(), 6);
}

TEST(TableauIndicesTest, FusionnerTrieMatchesASetUnion) {
  std::mt19937 alea(3);
  for (int essai = 0; essai < 200; ++essai) {
    std::set<Cardinal> a, b;
    // Repeated draws collapse in the set, so it may hold fewer values than k started with, or none
    // at all.
    for (int k = alea() % 30; k > 0; --k) a.insert(alea() % 50);
    for (int k = alea() % 30; k > 0; --k) b.insert(alea() % 50);
    auto t = Table({a.begin(), a.end()});
    // 1000 is above every drawn value, which stay below 50, so it goes last and the table is still
    // sorted.
    t->AjouterTrie(1000);  // a block, so the walk runs
    a.insert(1000);
    t->FusionnerTrie(*Table({b.begin(), b.end()}));
    std::set<Cardinal> u = a;
    u.insert(b.begin(), b.end());
    ASSERT_EQ(Valeurs(*t), std::vector<Cardinal>(u.begin(), u.end()));
  }
}

TEST(TableauIndicesTest, Concatener) {
  auto t = Table({3, 1});
  t->Concatener(*Table({1, 7}));
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{3, 1, 1, 7}));
  // The table is its own source, so only the four values present at the start may be appended,
  // although the count grows meanwhile.
  t->Concatener(*t);
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{3, 1, 1, 7, 3, 1, 1, 7}));
  TTableauIndices vide(16);
  vide.Concatener(*Table({5}, 512));
  // Like the merge, concatenating into a table without a block takes over the block size of the
  // source.
  EXPECT_EQ(vide.NombreMaxElements(), 512);
}

TEST(TableauIndicesTest, Intersection) {
  auto a = Table({1, 3, 5, 7});
  auto b = Table({3, 4, 7}, 512);
  // The result is a new table that the caller must delete. Its step comes from the argument, 512,
  // not from the table the method is called on.
  std::unique_ptr<TTableauIndices> i(a->Intersection(*b));
  EXPECT_EQ(Valeurs(*i), (std::vector<Cardinal>{3, 7}));
  EXPECT_EQ(i->TaillePage(), 512);
  // The argument is destroyed at the end of this statement, so the result must not depend on its
  // block.
  std::unique_ptr<TTableauIndices> vide(a->Intersection(*Table({2, 4})));
  EXPECT_EQ(vide->NombreElements(), 0);
  EXPECT_EQ(vide->NombreMaxElements(), 0);
}

TEST(TableauIndicesTest, AssignerAndCreateCopie) {
  auto s = Table({9, 8, 7}, 2);
  std::unique_ptr<TTableauIndices> c(TTableauIndices::CreateCopie(s.get()));
  EXPECT_EQ(Valeurs(*c), (std::vector<Cardinal>{9, 8, 7}));
  // The step of 2 is not copied: the new table has a step of 16, although its block has the 4
  // entries of the source.
  EXPECT_EQ(c->TaillePage(), 16);
  EXPECT_EQ(c->NombreMaxElements(), 4) << "the source's block size";
  std::unique_ptr<TTableauIndices> v(TTableauIndices::CreateCopie(nullptr));
  EXPECT_EQ(v->NombreElements(), 0);
  // Assigning a table to itself must not release the values before they are read.
  c->Assigner(*c);
  EXPECT_EQ(Valeurs(*c), (std::vector<Cardinal>{9, 8, 7}));
}

TEST(TableauIndicesTest, ViderOnNoTableDoesNothing) {
  TTableauIndices::Vider(nullptr);
  auto t = Table({1, 2}, 3);
  // Emptying releases the block and keeps the step, so the table can be filled again with the same
  // growth.
  TTableauIndices::Vider(t.get());
  EXPECT_EQ(t->NombreElements(), 0);
  EXPECT_EQ(t->NombreMaxElements(), 0);
  EXPECT_EQ(t->TaillePage(), 3);
}

// ---------------------------------------------------------------------------
// Saved form

TEST(TableauIndicesTest, SavedAsACountAndABlock) {
  auto t = Table({1, 2, 3});
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  t->Sauver(&f, nullptr);
  // The count comes first and then the values, four bytes each with the low byte first. Neither
  // the step nor the capacity is saved.
  EXPECT_EQ(Hex(flux.Bytes()), "03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");

  TMemoryStream fluxTaille;
  TBinaryFormatterWithSize g(&fluxTaille, false);
  t->Sauver(&g, nullptr);
  // This formatter puts the length of the block in bytes before the values: 0C is 12, three values
  // of four bytes.
  EXPECT_EQ(Hex(fluxTaille.Bytes()), "03 00 00 00 0C 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");

  auto vide = Table({});
  TMemoryStream fluxVide;
  TBinaryFormatterWithSize h(&fluxVide, false);
  vide->Sauver(&h, nullptr);
  // An empty table still writes its block, with a length of zero, so the reader finds the same two
  // fields.
  EXPECT_EQ(Hex(fluxVide.Bytes()), "00 00 00 00 00 00 00 00");
}

TEST(TableauIndicesTest, LoadingRoundsTheBlockToSteps) {
  // No value, part of a step, exactly one step and one value more than a step.
  for (Integer n : {0, 3, 16, 17}) {
    std::vector<Cardinal> v;
    // The values go down from the largest cardinal, so the table is not sorted and loading must
    // keep the stored order.
    for (Integer k = 0; k < n; ++k) v.push_back(Cardinal(4294967295u - k));
    auto t = Table(v, 512);
    TMemoryStream flux;
    TBinaryFormatterWithSize f(&flux, false);
    f.EcrireObjet(t.get(), nullptr);
    flux.Seek(0, TSeekOrigin::soBeginning);
    std::unique_ptr<TObject> objet(f.LireObjet());
    auto* lu = dynamic_cast<TTableauIndices*>(objet.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(Valeurs(*lu), v);
    EXPECT_EQ(lu->TaillePage(), 16) << "a blank table's step becomes 16";
    // The count rounded up to whole steps of 16: 3 gives 16, 17 gives 32 and 0 gives 0. The step
    // of 512 used when saving plays no part.
    EXPECT_EQ(lu->NombreMaxElements(), (n + 15) / 16 * 16);
    EXPECT_EQ(lu->Elements() == nullptr, n == 0);
  }
  // A table of its own step keeps it, and its tracing is switched back on.
  TTableauIndices t(5);
  // Switched off beforehand so that the last check can see the loading switch it on again.
  t.SetTraceActive(false);
  TMemoryStream flux;
  flux.Write(FromHex("03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00").data(), 16);
  flux.Seek(0, TSeekOrigin::soBeginning);
  TBinaryFormatter f(&flux, false);
  t.Charger(&f, nullptr);
  EXPECT_EQ(t.NombreMaxElements(), 5);
  EXPECT_TRUE(t.GetTraceActive());
}

TEST(TableauIndicesTest, DamagedStreamsRaiseReadError) {
  // In turn: a count cut short, a count of -1, a count of 3 followed by only two values, and the
  // largest positive count, whose size in bytes does not fit in 32 bits.
  for (const char* hex :
       {"03 00", "FF FF FF FF", "03 00 00 00 01 00 00 00 02 00 00 00", "FF FF FF 7F 01 00 00 00"}) {
    TTableauIndices t(16);
    // Gives the table a value to lose: a failed load leaves it empty, not with its former
    // contents.
    t.Ajouter(1);
    TMemoryStream flux;
    std::vector<Byte> octets = FromHex(hex);
    if (!octets.empty()) flux.Write(octets.data(), Integer(octets.size()));
    flux.Seek(0, TSeekOrigin::soBeginning);
    TBinaryFormatter f(&flux, false);
    EXPECT_THROW(t.Charger(&f, nullptr), EReadError) << hex;
    EXPECT_EQ(t.NombreElements(), 0) << hex;
  }
  // With sizes: a block whose stored size disagrees with the count.
  TTableauIndices t(16);
  TMemoryStream flux;
  // A count of 2 calls for 8 bytes, but the stored size says 4.
  std::vector<Byte> octets = FromHex("02 00 00 00 04 00 00 00 01 00 00 00 02 00 00 00");
  flux.Write(octets.data(), Integer(octets.size()));
  flux.Seek(0, TSeekOrigin::soBeginning);
  TBinaryFormatterWithSize f(&flux, false);
  EXPECT_THROW(t.Charger(&f, nullptr), EReadError);
}

TEST(TableauIndicesTest, AnswersItsInterfacesAndIsRegistered) {
  TTableauIndices t(16);
  EXPECT_NE(SupportsAs<ISerializable>(static_cast<TObject*>(&t)), nullptr);
  EXPECT_NE(SupportsAs<ITracable>(static_cast<TObject*>(&t)), nullptr);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TTableauIndices"), TTableauIndices::StaticClass());
}

// ---------------------------------------------------------------------------
// Traces

namespace {

// Collects the lines that a tracer sends out. The handler keeps a pointer to this object, so it
// must stay in place for as long as the tracer may call it.
struct Lignes {
  explicit Lignes(TCustomTraceur& t) {
    // Drops the last two characters of each line, its line ending, so tests compare the bare text.
    // A line must therefore have at least two characters.
    t.SurTrace = [this](TCustomTraceur*, const std::string& l) { v.push_back(l.substr(0, l.size() - 2)); };
  }
  std::vector<std::string> v;
};

}  // namespace

TEST(TableauIndicesTest, ShortElementTrace) {
  TCustomTraceur traceur;
  traceur.SetNumerotation(true);
  traceur.SetNiveau(1);
  auto t = Table({1, 4294967295u});
  EXPECT_EQ(t->TracerElements(false, &traceur), "Elements = [1, 4294967295]");
  EXPECT_EQ(Table({})->TracerElements(false, &traceur), "Elements = []");
  // Each short trace counts as one, the empty table included, and the number does not show in the
  // returned text.
  EXPECT_EQ(traceur.Compteur(), 2);
}

TEST(TableauIndicesTest, WholeTrace) {
  TCustomTraceur traceur;
  Lignes lignes(traceur);
  auto t = Table({7, 8}, 4);
  t->Tracer(true, &traceur);
  // The step, the capacity and the count come first, then one block for each value, indented by
  // two spaces per level.
  EXPECT_EQ(lignes.v,
            (std::vector<std::string>{"TTableauIndices", "  TaillePage = 4", "  NombreMaxElements = 4",
                                      "  NombreElements = 2", "  CARDINAL", "    Valeur = 7", "  CARDINAL",
                                      "    Valeur = 8"}));
  // With tracing off both methods answer an empty string, even though a tracer is passed to them.
  t->SetTraceActive(false);
  EXPECT_EQ(t->Tracer(true, &traceur), "");
  EXPECT_EQ(t->TracerElements(false, &traceur), "");
}
