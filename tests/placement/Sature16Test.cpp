// Every form of the saturated addition over a mask of weeks (week by week,
// SSE2, AVX2 and AVX-512BW in 256 and 512 bits as this processor has them,
// and the one the loops call) gives the same week values and the same
// refused weeks.
#include "placement/Sature16_p.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using placement::AjoutSature16Semaines;

constexpr std::uint64_t Semaine(int w) { return std::uint64_t(1) << w; }
constexpr std::uint64_t Semaines(int a, int b) { return ((std::uint64_t(1) << (b + 1)) - 1) & ~(Semaine(a) - 1); }
constexpr std::uint64_t Annee = Semaines(1, 52);

struct Forme {
  std::string Nom;
  std::uint64_t (*Ajouter)(SmallInt (&)[52], std::uint64_t, SmallInt);
};

// The forms to compare with the week-by-week one.
std::vector<Forme> Formes() {
  std::vector<Forme> f{{"called", [](SmallInt (&v)[52], std::uint64_t r, SmallInt n) {
                          return placement::AjouterSature16(v, r, n);
                        }}};
#if PLACEMENT_SATURE16_X86
  f.push_back({"SSE2", placement::AjouterSature16Sse2});
  const placement::VecteursSature16 processeur = placement::VecteursDuProcesseur();
  if (processeur >= placement::VecteursSature16::Avx2) f.push_back({"AVX2", placement::AjouterSature16Avx2});
  if (processeur >= placement::VecteursSature16::Avx512bw)
    f.push_back({"AVX-512BW 256", placement::AjouterSature16Avx512bw256});
#endif
  return f;
}

// The week values between guards that nothing may touch.
struct Semainier {
  SmallInt Avant[8];
  SmallInt Valeurs[52];
  SmallInt Apres[40];
};

Semainier Garde(const SmallInt (&valeurs)[52]) {
  Semainier s;
  for (SmallInt& x : s.Avant) x = 4321;
  for (SmallInt& x : s.Apres) x = 1234;
  for (int w = 0; w < 52; ++w) s.Valeurs[w] = valeurs[w];
  return s;
}

// Compares every form with the week-by-week addition on one case; answers
// whether all agreed.
bool Comparer(const std::vector<Forme>& formes, const SmallInt (&valeurs)[52], std::uint64_t r, SmallInt n) {
  Semainier attendu = Garde(valeurs);
  const std::uint64_t refus = placement::AjouterSature16Semaines(attendu.Valeurs, r, n);
  bool pareil = true;
  for (const Forme& f : formes) {
    Semainier s = Garde(valeurs);
    const std::uint64_t obtenu = f.Ajouter(s.Valeurs, r, n);
    EXPECT_EQ(obtenu, refus) << f.Nom << ": mask " << r << " + " << n;
    pareil = pareil && obtenu == refus;
    for (int w = 0; w < 52; ++w) {
      EXPECT_EQ(s.Valeurs[w], attendu.Valeurs[w]) << f.Nom << ": mask " << r << " + " << n << " week " << w + 1;
      pareil = pareil && s.Valeurs[w] == attendu.Valeurs[w];
    }
    for (SmallInt x : s.Avant) EXPECT_EQ(x, 4321) << f.Nom;
    for (SmallInt x : s.Apres) EXPECT_EQ(x, 1234) << f.Nom;
  }
  return pareil;
}

// The week-by-week addition is the one-week rule applied to each week of
// the mask, the others left.
TEST(Sature16, TheWeekByWeekAdditionIsTheOneWeekRule) {
  SmallInt v[52], a[52];
  for (int w = 0; w < 52; ++w) v[w] = a[w] = SmallInt(w * 1200 - 32768);
  const std::uint64_t r = Semaine(1) | Semaine(2) | Semaine(27) | Semaine(52);
  const std::uint64_t refus = placement::AjouterSature16Semaines(v, r, -1000);
  std::uint64_t attendu = 0;
  for (int w = 1; w <= 52; ++w)
    if ((r & Semaine(w)) && placement::AjouterSature16(a[w - 1], -1000)) attendu |= Semaine(w);
  EXPECT_EQ(refus, attendu);
  EXPECT_EQ(refus, Semaine(1));  // -32768 - 1000 sinks; -31568 - 1000 and the others stay above
  for (int w = 0; w < 52; ++w) EXPECT_EQ(v[w], a[w]) << "week " << w + 1;
}

// Edge cases: week values of every kind (each infinity, the lowest value,
// next to the bounds, zero) rotated over the weeks, addends of every kind,
// and masks empty, of single weeks at the ends of every group of lanes, of
// one to four weeks and more, up to the whole year.
TEST(Sature16, EveryFormGivesTheWeekByWeekValuesOnTheEdgeCases) {
  const std::vector<Forme> formes = Formes();
  const SmallInt bords[] = {-32768, -32767, -32766, -32765, -20000, -501, -1, 0, 1, 500, 20000, 32765, 32766, 32767};
  const SmallInt ajouts[] = {-32768, -32767, -32766, -32765, -16384, -20000, -501, -2, -1, 0,
                             1,      2,      501,    16384,  20000,  32765,  32766,  32767};
  std::vector<std::uint64_t> masques{0, Annee, Semaines(1, 4), Semaines(49, 52), Semaines(1, 48), Semaines(33, 52),
                                     Semaines(1, 32), Semaines(17, 32), Semaines(41, 52), Semaines(2, 51),
                                     Semaine(1) | Semaine(52), Semaine(1) | Semaine(17) | Semaine(33) | Semaine(49),
                                     Semaine(8) | Semaine(9) | Semaine(16) | Semaine(32) | Semaine(48),
                                     Semaines(20, 22) | Semaine(49) | Semaine(51), Annee & 0x5555555555555555u,
                                     Annee & 0xAAAAAAAAAAAAAAAAu};
  for (int w = 1; w <= 52; ++w) masques.push_back(Semaine(w));
  for (int k = 1; k <= 5; ++k) masques.push_back(Semaines(53 - k, 52));
  for (int w = 1; w + 4 <= 52; w += 3) {
    masques.push_back(Semaines(w, w + 1));
    masques.push_back(Semaines(w, w + 2));
    masques.push_back(Semaines(w, w + 3));
    masques.push_back(Semaines(w, w + 4));
  }
  std::size_t cas = 0;
  for (std::uint64_t r : masques)
    for (SmallInt n : ajouts)
      for (std::size_t decalage = 0; decalage < std::size(bords); ++decalage) {
        SmallInt valeurs[52];
        for (int w = 0; w < 52; ++w) valeurs[w] = bords[(std::size_t(w) + decalage) % std::size(bords)];
        if (!Comparer(formes, valeurs, r, n)) return;  // one case is enough to read
        ++cas;
      }
  // The same on one value over all weeks (each value meets each addend in
  // every lane).
  for (SmallInt x : bords)
    for (SmallInt n : ajouts) {
      SmallInt valeurs[52];
      for (SmallInt& v : valeurs) v = x;
      if (!Comparer(formes, valeurs, Annee, n)) return;
      ++cas;
    }
  EXPECT_GT(cas, 10000u);
}

// Many random cases: values and addends drawn both anywhere and next to the
// bounds, masks of every density.
TEST(Sature16, EveryFormGivesTheWeekByWeekValuesOnRandomCases) {
  const std::vector<Forme> formes = Formes();
  std::mt19937_64 alea(20261216);
  const SmallInt bords[] = {-32768, -32767, -32766, -32765, -1, 0, 1, 32765, 32766, 32767};
  const auto valeur = [&]() -> SmallInt {
    switch (alea() % 4) {
      case 0: return bords[alea() % std::size(bords)];
      case 1: return SmallInt(std::int64_t(alea() % 2001) - 1000);
      default: return SmallInt(std::uint16_t(alea()));
    }
  };
  for (int i = 0; i < 40000; ++i) {
    SmallInt valeurs[52];
    for (SmallInt& v : valeurs) v = valeur();
    std::uint64_t r = 0;
    switch (alea() % 4) {
      case 0: r = alea() & alea() & alea() & Annee; break;  // sparse
      case 1: r = alea() & Annee; break;
      case 2: r = (alea() | alea()) & Annee; break;  // dense
      default: {
        const int a = int(alea() % 52) + 1, b = a + int(alea() % std::uint64_t(53 - a));
        r = Semaines(a, b);
      }
    }
    if (!Comparer(formes, valeurs, r, valeur())) return;
  }
}

}  // namespace

namespace {

using Plusieurs = std::uint64_t (*)(SmallInt (&)[52], const std::uint64_t*, const SmallInt*, std::size_t,
                                    std::uint64_t);

// Several additions in turn to one place (the masks may share weeks, the
// excluded weeks are left out of each): every form gives the values and
// refused weeks of the additions one after the other, week by week.
TEST(Sature16, SeveralAdditionsInTurnAreTheWeekByWeekOnes) {
  std::vector<std::pair<std::string, Plusieurs>> formes{
      {"called", [](SmallInt (&v)[52], const std::uint64_t* s, const SmallInt* a, std::size_t n, std::uint64_t x) {
         return placement::AjouterSature16(v, s, a, n, x);
       }}};
#if PLACEMENT_SATURE16_X86
  formes.push_back({"SSE2", placement::AjouterSature16Sse2});
  const placement::VecteursSature16 processeur = placement::VecteursDuProcesseur();
  if (processeur >= placement::VecteursSature16::Avx2) formes.push_back({"AVX2", placement::AjouterSature16Avx2});
  if (processeur >= placement::VecteursSature16::Avx512bw)
    formes.push_back({"AVX-512BW 256", placement::AjouterSature16Avx512bw256});
#endif
  std::mt19937_64 alea(59);
  const SmallInt bords[] = {-32768, -32767, -32766, -32765, -1, 0, 1, 32765, 32766, 32767};
  const auto valeur = [&]() -> SmallInt {
    switch (alea() % 4) {
      case 0: return bords[alea() % std::size(bords)];
      case 1: return SmallInt(std::int64_t(alea() % 40001) - 20000);
      default: return SmallInt(std::int64_t(alea() % 2001) - 1000);
    }
  };
  for (int i = 0; i < 20000; ++i) {
    SmallInt depart[52];
    for (SmallInt& v : depart) v = valeur();
    const std::size_t n = alea() % 7;  // none to six additions
    std::uint64_t semaines[6];
    SmallInt ajouts[6];
    const bool disjointes = alea() % 2 == 0;
    std::uint64_t prises = 0;
    for (std::size_t a = 0; a < n; ++a) {
      semaines[a] = (alea() % 3 == 0 ? alea() & alea() : alea()) & Annee;
      if (disjointes) semaines[a] &= ~prises;
      prises |= semaines[a];
      ajouts[a] = valeur();
    }
    const std::uint64_t exclues = alea() % 3 == 0 ? alea() & alea() & Annee : 0;
    Semainier attendu = Garde(depart);
    std::uint64_t refus = 0;
    for (std::size_t a = 0; a < n; ++a)
      refus |= placement::AjouterSature16Semaines(attendu.Valeurs, semaines[a] & ~exclues, ajouts[a]);
    for (const auto& [nom, f] : formes) {
      Semainier s = Garde(depart);
      ASSERT_EQ(f(s.Valeurs, semaines, ajouts, n, exclues), refus) << nom << " case " << i;
      for (int w = 0; w < 52; ++w) ASSERT_EQ(s.Valeurs[w], attendu.Valeurs[w]) << nom << " case " << i << " week " << w + 1;
      for (SmallInt x : s.Avant) ASSERT_EQ(x, 4321) << nom;
      for (SmallInt x : s.Apres) ASSERT_EQ(x, 1234) << nom;
    }
  }
}

}  // namespace
