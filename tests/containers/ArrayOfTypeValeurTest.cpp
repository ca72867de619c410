// Weekly value arrays of the occupancy rates: week operations, the saturating
// addition at the infinity markers, the copy filtered by a week set and a
// value, the stored form and the three-part trace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArrayOfTestSupport.h"
#include "containers/ArrayOfTypeValeur.h"
#include "framework/Arithmetique.h"
#include "framework/GestionnaireNomsDeClasse.h"

using arraytest::AllerRetour;

namespace {

using D = TypeDomaineHebdomadaire;

// Checks the weekly arrays whose entries are integers with two reserved markers, MoinsInfini and
// PlusInfini. Week sets built here or with D::Intervalle select the entries an operation touches;
// results are read back through Valeur, which numbers weeks from 1 while storage counts slots from
// 0. Arrays start at zero, which the tests use to recognise weeks left untouched.
D SemainesValeur(std::initializer_list<Integer> semaines) {
  D d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

}  // namespace

TEST(ArrayOfTypeValeurTest, WeekOperations) {
  TFixedArrayOfTypeValeur t;
  EXPECT_EQ(t.NombreTotalElements(), 52);
  t.AffecterSurDomaine(4, D::Intervalle(2, 3));
  EXPECT_EQ(t.Valeur(1), 0);
  EXPECT_EQ(t.Valeur(2), 4);
  t.SetValeur(10, -6);
  t.SetValeur(52, 9);
  // Week 52 holds 9, week 10 holds -6 and weeks 2 and 3 hold 4, the others 0, so both extremes
  // come from the values just set.
  EXPECT_EQ(t.ExtremumSurDomaine(D::Intervalle(1, 52), true), 9);
  EXPECT_EQ(t.ExtremumSurDomaine(D::Intervalle(1, 52), false), -6);
  EXPECT_EQ(t.ExtremumSurDomaine(D::Intervalle(2, 3), false), 4);
  // An empty set answers the marker that any real value would replace: the lowest for a maximum,
  // the highest for a minimum.
  EXPECT_EQ(t.ExtremumSurDomaine(D(), true), MoinsInfini);
  EXPECT_EQ(t.ExtremumSurDomaine(D(), false), PlusInfini);
}

TEST(ArrayOfTypeValeurTest, WeeksBeyond52AreNeverReadOrGrown) {
  TFixedArrayOfTypeValeur a;
  a.AffecterSurDomaine(7, D::Intervalle(1, 55));
  TFixedArrayOfTypeValeur t;
  // Of weeks 50 to 55, the first three are added and the rest ignored.
  t.AjouterSurDomaine(a, D::Intervalle(50, 55));
  t.SetValeur(53, 100);
  t.SetValeur(0, 100);
  EXPECT_EQ(t.NombreTotalElements(), 52);
  EXPECT_EQ(t.Valeur(53), 0);
  EXPECT_EQ(t.Valeur(0), 0);
  EXPECT_EQ(t.Valeur(52), 7);
  // Weeks 53 to 55 are skipped rather than read as 0, otherwise the minimum would be 0 instead of
  // 7.
  EXPECT_EQ(t.ExtremumSurDomaine(D::Intervalle(52, 55), false), 7);
}

TEST(ArrayOfTypeValeurTest, AjouterSurDomaineSaturatesAtTheMarkers) {
  struct Cas {
    Integer courant, ajout, attendu;
  };
  // PlusInfini is 2147483647, so PlusInfini - 3 + 5 would overflow and is held at the marker.
  // Downwards the limit is MinimumFini, so a finite value never turns into MoinsInfini by
  // addition, even when MoinsInfini is what is added.
  const Cas cas[] = {
      {PlusInfini, 5, PlusInfini},               // stays at plus infinity
      {PlusInfini, -5, PlusInfini - 5},          // plus infinity is not absorbing
      {PlusInfini - 3, 5, PlusInfini},           // overflow upwards
      {MoinsInfini, 5, MoinsInfini},             // minus infinity is kept
      {-2147483647 - 1, 5, -2147483647 - 1},     // below it too
      {MinimumFini, -1, MinimumFini},            // overflow downwards stops at the lowest finite value
      {-10, MoinsInfini, MinimumFini},
      {-10, -5, -15},
      {10, -15, -5},
      {0, PlusInfini, PlusInfini},
      {3, 0, 3},                                 // a zero value adds nothing
  };
  for (const Cas& c : cas) {
    // New arrays for each case, because AjouterSurDomaine accumulates into its target.
    TFixedArrayOfTypeValeur t, a;
    t.SetValeur(7, c.courant);
    a.SetValeur(7, c.ajout);
    t.AjouterSurDomaine(a, SemainesValeur({7}));
    EXPECT_EQ(t.Valeur(7), c.attendu) << c.courant << " + " << c.ajout;
  }
  TFixedArrayOfTypeValeur t, a;
  a.SetValeur(7, 5);
  t.AjouterSurDomaine(a, D());
  EXPECT_EQ(t.Valeur(7), 0);
}

TEST(ArrayOfTypeValeurTest, CopyThroughAWeekAndValueContext) {
  TFixedArrayOfTypeValeur source;
  source.SetValeur(1, 5);
  source.SetValeur(2, 6);
  source.SetValeur(3, 5);
  source.SetValeur(4, 5);

  // PlusInfini as the value lets every value through: weeks 1 to 3 are copied with their 5, 6 and
  // 5.
  TParametreDomaineInteger tout("filtre", false, TypeDomaineInteger{D::Intervalle(1, 3), PlusInfini});
  TFixedArrayOfTypeValeur a;
  a.Assigner(source, &tout);
  EXPECT_EQ(a.Valeur(1), 5);
  EXPECT_EQ(a.Valeur(2), 6);
  EXPECT_EQ(a.Valeur(3), 5);
  EXPECT_EQ(a.Valeur(4), 0) << "week 4 is outside the set";

  TParametreDomaineInteger cinq("filtre", false, TypeDomaineInteger{D::Intervalle(1, 3), 5});
  TFixedArrayOfTypeValeur b;
  b.Assigner(source, &cinq);
  EXPECT_EQ(b.Valeur(1), 5);
  EXPECT_EQ(b.Valeur(2), 0) << "6 is not the context's value";
  EXPECT_EQ(b.Valeur(3), 5);
  EXPECT_EQ(b.Valeur(4), 0);

  TFixedArrayOfTypeValeur c;
  c.Assigner(source);
  EXPECT_EQ(c.Valeur(4), 5);
  // A context of another class is refused with an exception instead of being ignored, which would
  // copy everything unfiltered.
  TCustomParametre autre("autre", false);
  EXPECT_THROW(c.Assigner(source, &autre), EInvalidCast);
}

TEST(ArrayOfTypeValeurTest, SavedAsIntegersAndRegistered) {
  TFixedArrayOfTypeValeur t;
  t.SetValeur(1, MoinsInfini);
  t.SetValeur(52, PlusInfini);
  std::string octets;
  auto lu = AllerRetour<TFixedArrayOfTypeValeur>(t, &octets);
  EXPECT_EQ(lu->Valeur(1), MoinsInfini);
  EXPECT_EQ(lu->Valeur(52), PlusInfini);
  // The last 23 characters are eight bytes: 16 hex digits and 7 spaces. Hex 33 is 51, the slot of
  // week 52.
  EXPECT_EQ(octets.substr(octets.size() - 23), "33 00 00 00 FF FF FF 7F") << "slot 51, then the value";
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TFixedArrayOfTypeValeur"), TFixedArrayOfTypeValeur::StaticClass());
}

TEST(ArrayOfTypeValeurTest, ElementTraceHasThreeParts) {
  auto trace = [](Integer v) {
    TCustomTraceur traceur;
    std::string lignes;
    traceur.SurTrace = [&](TCustomTraceur*, const std::string& l) { lignes += l.substr(0, l.size() - 2) + "|"; };
    std::string texte;
    TMethodesTypeValeur::Tracer(v, false, texte, &traceur);
    return lignes;
  };
  // 5 has bits 0 and 2 set, and its low and high 16-bit halves are 5 and 0.
  EXPECT_EQ(trace(5), "Val = 5|, Ens = [0,2]|, Mots = (5, 0)|");
  // Eighteen low bits are set, shown as a range. The low half FFFF reads as -1 because halves are
  // signed, and the high half is 3.
  EXPECT_EQ(trace(0x0003FFFF), "Val = 262143|, Ens = [0..17]|, Mots = (-1, 3)|");
  EXPECT_EQ(trace(-1), "Val = -1|, Ens = [0..31]|, Mots = (-1, -1)|");
}
