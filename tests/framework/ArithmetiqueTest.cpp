#include "framework/Arithmetique.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct CasSomme {
  Integer x, n;
  Integer resultat;
  bool reponse;
};

// Saturating sums at and near the infinity markers.
const CasSomme kSommes[] = {
    {2147483640, 10, PlusInfini, false},         // overflow upwards: plus infinity
    {-2147483640, -10, MinimumFini, true},       // downwards: stops at the lowest finite value
    {5, MoinsInfini, MoinsInfini, true},         // an infinity added replaces X
    {5, PlusInfini, PlusInfini, false},
    {MoinsInfini, 1000, MoinsInfini, true},      // infinities absorb further additions
    {MoinsInfini, PlusInfini, MoinsInfini, true},
    {MoinsInfini, -5, MoinsInfini, true},
    {PlusInfini, -1000, PlusInfini, false},
    {PlusInfini, MoinsInfini, PlusInfini, false},
    {2147483637, 10, 2147483647, false},         // exactly reaching P is plus infinity too
    {2147483636, 10, 2147483646, false},
    {-2147483637, -10, MinimumFini, true},       // the sum would be minus infinity: clamped
    {-2147483636, -10, MinimumFini, false},      // exactly the lowest finite value: a plain sum
    {-2147483635, -10, -2147483645, false},
    {-5, 3, -2, false},
    {7, -10, -3, false},
    {MinimumFini, 1, -2147483645, false},
    {0, std::numeric_limits<Integer>::min(), MinimumFini, true},  // the never-produced value
};

TEST(MethodesMathematique, AjouterSature) {
  for (const CasSomme& c : kSommes) {
    Integer x = c.x;
    EXPECT_EQ(TMethodesMathematique::AjouterSature(x, c.n), c.reponse) << c.x << " + " << c.n;
    EXPECT_EQ(x, c.resultat) << c.x << " + " << c.n;
  }
}

TEST(MethodesMathematique, AjouterSature16) {
  struct Cas { SmallInt x, n, resultat; bool reponse; };
  const Cas cas[] = {
      {32760, 10, PlusInfini16, false},
      {-32760, -10, MinimumFini16, true},
      {5, MoinsInfini16, MoinsInfini16, true},
      {MoinsInfini16, 3, MoinsInfini16, true},
      {PlusInfini16, -3, PlusInfini16, false},
      {-100, 50, -50, false},
      // An infinite addend lands even on an infinite week value (a sum keeps its own).
      {PlusInfini16, MoinsInfini16, MoinsInfini16, true},
      {MoinsInfini16, PlusInfini16, PlusInfini16, false},
      {-32760, MoinsInfini16, MoinsInfini16, true},
  };
  for (const Cas& c : cas) {
    SmallInt x = c.x;
    EXPECT_EQ(TMethodesMathematique::AjouterSature16(x, c.n), c.reponse) << c.x << " + " << c.n;
    EXPECT_EQ(x, c.resultat) << c.x << " + " << c.n;
  }
}

TEST(MethodesMathematique, MultiplierSature) {
  struct Cas { Integer a, b, produit; };
  const Cas cas[] = {
      {65536, 32768, PlusInfini},
      {-65536, 32768, MoinsInfini},
      {-65536, -32768, PlusInfini},
      {65536, 0, 0},  // zero counts as positive but the product fits
      {46340, 46340, 46340 * 46340},
      {0, PlusInfini, 0},
      {-3, 7, -21},
      {2, 1073741824, PlusInfini},
      {-1, std::numeric_limits<Integer>::min(), PlusInfini},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesMathematique::MultiplierSature(c.a, c.b), c.produit) << c.a << " x " << c.b;
}

TEST(MethodesMathematique, NombreBits) {
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0x00), 0);
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0xFF), 8);
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0xA5), 4);
  // A full-year week set: weeks 1 to 52.
  const Byte annee[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  EXPECT_EQ(TMethodesMathematique::NombreBits(annee, 7), 52);
  EXPECT_EQ(TMethodesMathematique::NombreBits(annee, 0), 0);
  EXPECT_EQ(TMethodesMathematique::NombreBits(nullptr, 0), 0);
}

}  // namespace
