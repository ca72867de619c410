/*
 * Checks stored durations, which are doubles counted in days, from comparison to text and back.
 * Comparisons work under a tolerance and give infinities and not-a-number a fixed place in the
 * order, which sorting relies on. The debug formatter writes a value as a number followed by its
 * breakdown into days, hours and smaller units, and reads such text again from the number. Text it
 * can't read sets the duration to not-a-number and, through TexteEnDuree, yields an error object
 * that the caller keeps. The last test sends such an error through a binary stream and expects the
 * same class and message back.
 */
#include "framework/DureeStockee.h"

#include "framework/ErreurChaineEnDuree.h"
#include "framework/Formatter.h"
#include "framework/ParametresTypes.h"
#include "platform/Streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DureeStockee, ComparisonsUnderTolerance) {
  struct Cas { double a, b; Integer attendu; };
  // attendu is the sign of a compared with b. For 1e6 the tolerance is 1e6 * 1e-12 = 1e-6, so a
  // gap of 1e-7 counts as equal; for 1.0 it is 1e-12, so a gap of 1e-10 does not. Near zero a
  // relative tolerance would vanish, hence the absolute floor.
  const Cas cas[] = {
      {1.0000000000001, 1.0, 0},   // within 1e-12 relative
      {1.0, 1.0000000001, -1},
      {2.0, 1.0, 1},
      {0.0, 1e-13, 0},             // absolute floor of 1e-12
      {0.0, 1e-11, -1},
      {1e6, 1e6 + 1e-7, 0},        // relative to the smaller magnitude
      {-1.0, -1.0000000000001, 0},
      {-kInf, -1e300, -1},
      {kInf, 1e300, 1},
      {kInf, -kInf, 1},            // infinities are not equal to each other
      {kInf, kInf, 0},
      {-kInf, -kInf, 0},
      {kNaN, kInf, 1},             // not-a-number sorts after everything
      {kNaN, kNaN, 0},
      {0.5, kNaN, -1},
  };
  // One table drives the four functions, so that equality and greater-than can't drift away from
  // the three-way comparison.
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerDurees(TypeDureeStockee(c.a), TypeDureeStockee(c.b)), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(ComparerDureeValeur(TypeDureeStockee(c.a), c.b), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(DureeEgaleA(TypeDureeStockee(c.a), c.b), c.attendu == 0);
    EXPECT_EQ(DureeSuperieureA(TypeDureeStockee(c.a), c.b), c.attendu > 0);
  }
}

TEST(DureeStockee, SortingWithInfinitiesAndNaNIsATotalOrder) {
  std::vector<TypeDureeStockee> v;
  for (double x : {3.0, kNaN, -kInf, kInf, 0.0, -2.0}) v.emplace_back(x);
  // std::sort needs a strict weak ordering, which the plain < on doubles does not give once a NaN
  // is present. ComparerDurees puts NaN after +infinity, so it ends in the last place.
  std::sort(v.begin(), v.end(),
            [](const TypeDureeStockee& a, const TypeDureeStockee& b) { return ComparerDurees(a, b) < 0; });
  EXPECT_EQ(v[0].Valeur, -kInf);
  EXPECT_EQ(v[1].Valeur, -2.0);
  EXPECT_EQ(v[3].Valeur, 3.0);
  EXPECT_EQ(v[4].Valeur, kInf);
  EXPECT_TRUE(std::isnan(v[5].Valeur));
}

TEST(DureeStockee, KindsAndValues) {
  EXPECT_TRUE(DureeEstInfinie(TypeDureeStockee(kInf)));
  EXPECT_TRUE(DureeEstInfinie(TypeDureeStockee(-kInf)));
  // NaN counts as undefined, not as infinite, so callers have to test for the two kinds
  // separately.
  EXPECT_FALSE(DureeEstInfinie(TypeDureeStockee(kNaN)));
  EXPECT_TRUE(DureeEstIndefinie(TypeDureeStockee(kNaN)));
  EXPECT_FALSE(DureeEstIndefinie(TypeDureeStockee(1.0)));
  EXPECT_EQ(DureeMultipliee(TypeDureeStockee(1.5), 4), 6.0);
  EXPECT_EQ(ValeurDuree(TypeDureeStockee(0.25)), 0.25);
}

TEST(DureeStockee, ValueFromLittleEndianBytes) {
  TypeDureeStockee d;
  // The least significant byte comes first, whatever the order of the machine, so sign and
  // exponent sit in the last two bytes. The value is exact in binary and can be compared without
  // tolerance.
  const Byte unEtDemi[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};  // 1.5
  DureeDepuisOctets(d, unEtDemi);
  EXPECT_EQ(d.Valeur, 1.5);
}

TEST(DureeStockee, CopiesDoNotCarryTheReference) {
  // A stub that counts no references and never frees itself, so it can live on the stack. It is
  // declared before the durations that point to it and is therefore destroyed after them.
  class TNul : public IInterface {
   public:
    HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
    Integer _AddRef() override { return 1; }
    Integer _Release() override { return 1; }
  } nul;
  TypeDureeStockee d(2.0);
  d.Reference = &nul;
  TypeDureeStockee copie(d);
  EXPECT_EQ(copie.Valeur, 2.0);
  // The copy takes the value and starts without a reference, even though its source has one.
  EXPECT_EQ(copie.Reference, nullptr);
  TypeDureeStockee autre;
  autre.Reference = &nul;
  autre = d;
  // Assignment also clears the reference the target held before; neither the old one nor the
  // source's remains.
  EXPECT_EQ(autre.Reference, nullptr);
}

}  // namespace

namespace {

TEST(FormateurDureePourDebogage, Texts) {
  struct Cas { double valeur; const char* texte; };
  // The number comes first, then the breakdown: 1.5 is one day plus 0.5 * 24 = 12 hours. A
  // negative value repeats its sign before the units, and units that are zero are left out. The
  // tiny 1e-13 is written as a bare 0, and the special values have fixed texts without a
  // breakdown.
  const Cas cas[] = {
      {1.5, "1.5 soit 1 jour 12 heures"},
      {-0.25, "-0.25 soit-  6 heures"},
      {2.0, "2 soit 2 jours"},
      {1e-13, "0"},
      {kInf, "+ infini"},
      {-kInf, "- infini"},
      {kNaN, "NAN"},
      {1.0 + 1.0 / 24 + 1.0 / 1440 + 1.0 / 86400 + 0.5 / 86400,
       "1.04237847222222 soit 1 jour 1 heure 1 minute 1 seconde 500 milli-secondes"},
  };
  TFormateurDureePourDebogage f;
  for (const Cas& c : cas) {
    std::string texte;
    f.DureeEnTexte(TypeDureeStockee(c.valeur), texte);
    EXPECT_EQ(texte, c.texte) << c.valeur;
  }
}

TEST(FormateurDureePourDebogage, ReadsItsTextsBack) {
  TypeDureeStockee d;
  // The breakdown says two days but the result is 2.5, so the value comes from the number in front
  // and not from the units.
  EXPECT_TRUE(TFormateurDureePourDebogage::LireTexte("2.5 soit 2 jours", d));
  EXPECT_EQ(d.Valeur, 2.5);
  EXPECT_TRUE(TFormateurDureePourDebogage::LireTexte("+ infini", d));
  EXPECT_EQ(d.Valeur, kInf);
  EXPECT_TRUE(TFormateurDureePourDebogage::LireTexte("- infini", d));
  EXPECT_EQ(d.Valeur, -kInf);
  EXPECT_TRUE(TFormateurDureePourDebogage::LireTexte("NAN", d));
  EXPECT_TRUE(std::isnan(d.Valeur));
  EXPECT_FALSE(TFormateurDureePourDebogage::LireTexte("abc", d));
  EXPECT_TRUE(std::isnan(d.Valeur));
  EXPECT_FALSE(TFormateurDureePourDebogage::LireTexte("nan", d));  // exact, case-sensitive
  TFormateurDureePourDebogage f;
  for (double v : {1.5, -0.25, 1e-5, 123456.789, 1e20}) {
    std::string texte;
    f.DureeEnTexte(TypeDureeStockee(v), texte);
    ASSERT_TRUE(TFormateurDureePourDebogage::LireTexte(texte, d)) << texte;
    // The text carries a limited number of digits, so the value read back is compared under
    // tolerance and not bit for bit.
    EXPECT_EQ(ComparerDureeValeur(d, v), 0) << texte;
  }
}

TEST(FormateurDureePourDebogage, TexteEnDureeAnswersAnErrorNamingTheText) {
  TFormateurDureePourDebogage debogage;
  // The calls go through the base class, whose TexteEnDuree reports failure with an error object
  // where LireTexte answers false.
  TCustomFormateurDuree& f = debogage;
  TypeDureeStockee d;
  EXPECT_EQ(f.TexteEnDuree("2.5 soit 2 jours", d), nullptr);
  EXPECT_EQ(d.Valeur, 2.5);
  EXPECT_EQ(f.TexteEnDuree("- infini", d), nullptr);
  EXPECT_EQ(d.Valeur, -kInf);

  auto erreur = Garder(f.TexteEnDuree("abc", d));
  ASSERT_NE(erreur, nullptr);
  // d held -infinity before the call, so this shows that a failed conversion overwrites the old
  // value.
  EXPECT_TRUE(std::isnan(d.Valeur));
  EXPECT_TRUE(erreur->Is<TErreurChaineEnDuree>());
  EXPECT_TRUE(EstErreur(erreur.get()));
  // The literal is cut after \xE9 because the following "e" is itself a hex digit and would be
  // taken into the escape.
  EXPECT_EQ(erreur->Message(), "Impossible de convertir en dur\xE9" "e la cha\xEEne \"abc\".");
  // The second constructor argument is added after the closing full stop, separated by a space.
  EXPECT_EQ(TErreurChaineEnDuree("1,5", "(s\xE9parateur)").LeMessage(),
            "Impossible de convertir en dur\xE9" "e la cha\xEEne \"1,5\". (s\xE9parateur)");
}

TEST(FormateurDureePourDebogage, DurationErrorReadsBackAsItsOwnClass) {
  InscrireTypesParametres();
  auto erreur = Garder(new TErreurChaineEnDuree("x"));
  TMemoryStream flux;
  {
    // The writing formatter lives in its own block and is destroyed before the stream is rewound
    // and read.
    TBinaryFormatter f(&flux, false);
    f.EcrireObjet(erreur.get(), nullptr);
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&flux, false);
  std::unique_ptr<TObject> relu(f.LireObjet());
  ASSERT_NE(relu, nullptr);
  // The class is asserted first, since the static_cast below makes no check of its own.
  ASSERT_TRUE(relu->Is<TErreurChaineEnDuree>());
  auto* e = static_cast<TErreurChaineEnDuree*>(relu.get());
  e->RetirerDuRamasseMiettes();
  EXPECT_EQ(e->LeMessage(), erreur->LeMessage());
}

}  // namespace
