#include "framework/Comparable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class TNombre : public TCustomComparable {
  Q_CLASS(TNombre, TCustomComparable)
 public:
  explicit TNombre(int v = 0) : valeur(v) {}
  Integer ComparerA(TObject* autre, std::intptr_t parametre) override {
    dernierParametre = parametre;
    const int w = static_cast<TNombre*>(autre)->valeur;
    return valeur < w ? -1 : (valeur > w ? 1 : 0);
  }
  int valeur;
  std::intptr_t dernierParametre = 0;
};

int SigneAdresses(const void* a, const void* b) {
  const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

TEST(Comparable, BothComparableUseTheirOwnOrder) {
  TNombre a(5), b(3);
  EXPECT_EQ(ComparerObjets(&a, &b, 77), 1);
  EXPECT_EQ(a.dernierParametre, 77);
  EXPECT_EQ(ComparerObjets(&b, &a, 0), -1);
  TNombre c(5);
  EXPECT_EQ(ComparerObjets(&a, &c, 0), 0);
}

TEST(Comparable, OtherwiseAddressesDecide) {
  TNombre a(5);
  TObject o;
  EXPECT_EQ(ComparerObjets(&a, &o, 0), SigneAdresses(&a, &o));
  EXPECT_EQ(ComparerObjets(&o, &a, 0), SigneAdresses(&o, &a));
  EXPECT_EQ(a.dernierParametre, 0);  // never asked
  EXPECT_EQ(ComparerObjets(&o, &o, 0), 0);
  EXPECT_EQ(ComparerObjets(nullptr, &o, 0), -1);
}

TEST(Comparable, AnswersTheInterfaceByGuid) {
  TNombre a;
  EXPECT_EQ(SupportsAs<IComparable>(static_cast<TObject*>(&a)), static_cast<IComparable*>(&a));
  EXPECT_EQ(IComparable::IID.ToString(), "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
}

}  // namespace
