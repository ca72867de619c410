// Arrays of stored durations: the order that sorted arrays and duplicate
// checks rely on (infinities apart, NaN without a fault), the whole-record
// copy, the stored double and the element trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ArrayOfTestSupport.h"
#include "containers/ArrayOfDuree.h"
#include "framework/GestionnaireNomsDeClasse.h"

using arraytest::AllerRetour;
using arraytest::TraceElement;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is not equal even to itself, so a plain EXPECT_EQ on it would fail; AttendreJours tests it
// with isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads by rank, so the result shows the sorted order when the array keeps one.
std::vector<double> Jours(const TCustomTypedArray<TMethodesDuree>& t) {
  std::vector<double> v;
  for (Integer r = 0; r < t.NombreElements(); ++r) v.push_back(t.GetElementDuNieme(r).Valeur);
  return v;
}

// Same values, NaN matching NaN.
void AttendreJours(const std::vector<double>& obtenu, const std::vector<double>& attendu) {
  // Equal sizes are required before the loop indexes both vectors. A failure here leaves only this
  // helper; the calling test goes on.
  ASSERT_EQ(obtenu.size(), attendu.size());
  for (std::size_t i = 0; i < obtenu.size(); ++i) {
    if (std::isnan(attendu[i]))
      EXPECT_TRUE(std::isnan(obtenu[i])) << i;
    else
      EXPECT_EQ(obtenu[i], attendu[i]) << i;
  }
}

}  // namespace

TEST(ArrayOfDureeTest, OrderKeepsInfinitiesApartAndNaNLast) {
  struct Cas {
    double a, b;
    Integer attendu;
  };
  // Near zero the tolerance does not shrink with the values: 0 and 1e-12 count as equal, 0 and
  // 3e-12 do not. Infinities need their own treatment, since subtracting an infinity from itself
  // gives NaN and no tolerance test would then hold. NaN equals NaN and follows everything else,
  // +infinity included.
  const Cas cas[] = {
      {1.0, 1.0 + 1e-13, 0},  // within the relative tolerance
      {1e6, 1e6 + 1e-7, 0},   // 1e6 x 1e-12 = 1e-6
      {1e6, 1e6 + 1e-5, -1},  {0.0, 1e-12, 0}, {0.0, 3e-12, -1},
      {-kInf, kInf, -1},      {kInf, kInf, 0}, {-kInf, -kInf, 0}, {kInf, 1e300, 1}, {-kInf, -1e300, -1},
      {kNaN, kNaN, 0},        {kNaN, kInf, 1}, {kNaN, -kInf, 1},  {kNaN, 0.0, 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TMethodesDuree::Comparer(TypeDureeStockee(c.a), TypeDureeStockee(c.b), 0, 0), c.attendu)
        << c.a << " " << c.b;
    // Swapping the operands must flip the sign, or the place found in a sorted array would depend
    // on which side the new value is passed.
    EXPECT_EQ(TMethodesDuree::Comparer(TypeDureeStockee(c.b), TypeDureeStockee(c.a), 7, 3), -c.attendu)
        << "antisymmetric, arguments ignored: " << c.b << " " << c.a;
  }
}

TEST(ArrayOfDureeTest, SortedArrayWithoutDuplicatesHoldsBothInfinitiesAndOneNaN) {
  TArrayOfDuree t(32, true, false, false);
  t.SetAvecDoublons(false);
  t.SetToujoursTrie(true);
  std::vector<Integer> r;
  // Nine additions leave five elements. Ajouter returns -1 for a refused value, so r[4], r[5],
  // r[6] and r[8] are the duplicates.
  for (double v : {kInf, -kInf, 1.0, kNaN, 1.0 + 1e-13, kNaN, -kInf, 0.0, kInf})
    r.push_back(t.Ajouter(TypeDureeStockee(v)));
  EXPECT_EQ(r[4], -1) << "1 + 1e-13 is a duplicate of 1";
  EXPECT_EQ(r[5], -1) << "a second NaN is a duplicate";
  EXPECT_EQ(r[6], -1);
  EXPECT_EQ(r[8], -1);
  // The exact 1.0 is expected: the first value stored stays, and the nearly equal one that came
  // later does not replace it.
  AttendreJours(Jours(t), {-kInf, 0.0, 1.0, kInf, kNaN});
  Integer rang = -1;
  // The search finds NaN because the array's comparison returns 0 for two NaN; with the language's
  // own == it could never be found.
  EXPECT_TRUE(t.Chercher(TypeDureeStockee(kNaN), rang));
  EXPECT_EQ(rang, 4);
  EXPECT_TRUE(t.Chercher(TypeDureeStockee(-kInf), rang));
  EXPECT_EQ(rang, 0);
}

TEST(ArrayOfDureeTest, CopyCarriesTheWholeRecordAndLoadingLeavesTheReferenceEmpty) {
  // A reference the copy only carries, never follows.
  IInterface* lien = reinterpret_cast<IInterface*>(std::uintptr_t(0x1000));
  TypeDureeStockee d(2.5);
  d.Reference = lien;
  TypeDureeStockee copie;
  TMethodesDuree::Copier(d, copie, nullptr);
  EXPECT_EQ(copie.Valeur, 2.5);
  EXPECT_EQ(copie.Reference, lien);

  TArrayOfDuree source(32, false, false, false);
  source.Ajouter(d);
  TArrayOfDuree assigne;
  assigne.Assigner(source);
  EXPECT_EQ(assigne.GetElement(0).Valeur, 2.5);

  std::string octets;
  auto lu = AllerRetour<TArrayOfDuree>(source, &octets);
  ASSERT_EQ(lu->NombreElements(), 1);
  EXPECT_EQ(lu->GetElement(0).Valeur, 2.5);
  // The reference is not part of the stored form: a pointer would mean nothing once read back, so
  // the loaded record has it null.
  EXPECT_EQ(lu->GetElement(0).Reference, nullptr);
  // Slot 0, then the double 2.5 (0x4004000000000000) little-endian.
  EXPECT_EQ(octets.substr(octets.size() - 12 * 3 + 1), "00 00 00 00 00 00 00 00 00 00 04 40");
}

TEST(ArrayOfDureeTest, EveryVariantSavesInfinitiesAndNaN) {
  // 0.5 has an exact binary form, so equality after the round trip is a fair test; the other three
  // are values that ordinary arithmetic checks could reject or alter.
  const std::vector<double> valeurs = {-kInf, 0.5, kInf, kNaN};
  TArrayOfDuree plain(32, false, false, false);
  TPagedArrayOfDuree pages(2, false, false, false);
  TFixedArrayOfDuree fixe(4, false, false);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    plain.Ajouter(TypeDureeStockee(valeurs[i]));
    pages.Ajouter(TypeDureeStockee(valeurs[i]));
    fixe.SetElement(TypeDureeStockee(valeurs[i]), Integer(i));
  }
  AttendreJours(Jours(*AllerRetour<TArrayOfDuree>(plain)), valeurs);
  AttendreJours(Jours(*AllerRetour<TPagedArrayOfDuree>(pages)), valeurs);
  AttendreJours(Jours(*AllerRetour<TFixedArrayOfDuree>(fixe)), valeurs);
}

TEST(ArrayOfDureeTest, ElementTraceGivesTheDebuggingText) {
  using L = std::vector<std::string>;
  // The value counts days: 1.5 is one day and half of 24 hours. NaN and the infinities have no
  // such breakdown, so their text stands alone.
  EXPECT_EQ(TraceElement<TMethodesDuree>(TypeDureeStockee(1.5)),
            (L{"TypeDureeStockee", "  Valeur = 1.5 soit 1 jour 12 heures"}));
  EXPECT_EQ(TraceElement<TMethodesDuree>(TypeDureeStockee(kNaN)), (L{"TypeDureeStockee", "  Valeur = NAN"}));
  EXPECT_EQ(TraceElement<TMethodesDuree>(TypeDureeStockee(-kInf)), (L{"TypeDureeStockee", "  Valeur = - infini"}));
}

TEST(ArrayOfDureeTest, PublicClassesAreRegisteredAndCreerTableauMakesThePlainOne) {
  for (TClass c : {TArrayOfDuree::StaticClass(), TPagedArrayOfDuree::StaticClass(), TFixedArrayOfDuree::StaticClass()})
    EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher(c->Name), c) << c->Name;
  EXPECT_STREQ(TPagedArrayOfDuree::StaticClass()->Name, "TPagedArrayOfDuree");
  // Called through the paged class, CreerTableau still makes a plain TArrayOfDuree. The caller
  // owns the array returned.
  std::unique_ptr<TCustomArray> a(TPagedArrayOfDuree::CreerTableau(8, true, false, false));
  EXPECT_EQ(a->ClassType(), TArrayOfDuree::StaticClass());
}
