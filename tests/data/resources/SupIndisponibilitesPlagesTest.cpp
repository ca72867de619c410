// Range operations on resource unavailabilities: merging an added range with
// the records it touches, splitting records where weeks are removed, wishes
// replaced by unavailabilities, deletion by type, copies, a grid saved as
// records, and the courses' table reached through its hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

// Comparisons and prints of records for the expectations (global, where
// the record type lives, so that the matchers find them).
bool operator==(const TRectangleIndisponibilite& a, const TRectangleIndisponibilite& b) {
  return a.Type == b.Type && a.PremierePlace == b.PremierePlace && a.DernierePlace == b.DernierePlace &&
         a.Semaines == b.Semaines;
}
// Weeks are listed one by one, so a failure reads like "{1 3-5 weeks 1 2 3 4}". The type is
// converted to int because a byte would be printed as a character.
std::ostream& operator<<(std::ostream& o, const TRectangleIndisponibilite& r) {
  o << "{" << int(r.Type) << " " << r.PremierePlace << "-" << r.DernierePlace << " weeks";
  for (Integer w = 1; w <= 52; ++w)
    if (r.Semaines.Contient(w)) o << " " << w;
  return o << "}";
}

namespace {

using R = TRectangleIndisponibilite;
// Both ends are included: S(1, 4) holds the four weeks 1, 2, 3 and 4.
TypeDomaineHebdomadaire S(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

TEST(FusionnerPlageTest, FusionEtDecoupageParSemaines) {
  struct Cas {
    const char* nom;
    std::vector<R> touchees;
    Integer premiere, derniere;
    TypeDomaineHebdomadaire semaines;
    std::vector<R> attendu;
  };
  // Places are cut wherever the set of weeks changes, then neighbours with equal weeks are joined.
  // Adding 3-6 in weeks 5-6 to 0-4 in weeks 1-4 gives 0-2 unchanged, 3-4 with both sets, and 5-6
  // with the new weeks alone. In the last case, computing the place after 0x7FFFFFFF would
  // overflow a 32-bit signed integer, so adjacency must be tested without it.
  const std::vector<Cas> cas = {
      {"alone", {}, 3, 5, S(1, 4), {{1, 3, 5, S(1, 4)}}},
      {"touching, same weeks", {{1, 0, 2, S(1, 4)}}, 3, 5, S(1, 4), {{1, 0, 5, S(1, 4)}}},
      {"overlapping, other weeks",
       {{1, 0, 4, S(1, 4)}},
       3,
       6,
       S(5, 6),
       {{1, 0, 2, S(1, 4)}, {1, 3, 4, S(1, 6)}, {1, 5, 6, S(5, 6)}}},
      {"inside an existing record", {{1, 0, 9, S(1, 52)}}, 3, 5, S(2, 3), {{1, 0, 9, S(1, 52)}}},
      {"bridging two records", {{1, 0, 1, S(1, 4)}, {1, 6, 7, S(1, 4)}}, 2, 5, S(1, 4), {{1, 0, 7, S(1, 4)}}},
      {"largest place", {{1, 0x7FFFFFFE, 0x7FFFFFFF, S(1, 1)}}, 0x7FFFFFFD, 0x7FFFFFFD, S(1, 1),
       {{1, 0x7FFFFFFD, 0x7FFFFFFF, S(1, 1)}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // No table is created for these tests: the function works only on the records it is given and
    // returns the new list.
    EXPECT_EQ(FusionnerPlage(c.touchees, 1, c.premiere, c.derniere, c.semaines), c.attendu);
  }
}

TEST(FusionnerPlageTest, DecouperUnEnregistrement) {
  const R f{0, 2, 8, S(1, 10)};
  // Only the middle piece loses weeks: places 4-5 keep 1-2 and 5-10, while 2-3 and 6-8 keep all
  // ten.
  EXPECT_EQ(DecouperPlage(f, 4, 5, S(3, 4)),
            (std::vector<R>{{0, 2, 3, S(1, 10)}, {0, 4, 5, S(1, 10) - S(3, 4)}, {0, 6, 8, S(1, 10)}}));
  EXPECT_EQ(DecouperPlage(f, 0, 20, S(1, 52)), std::vector<R>{});  // nothing left
  EXPECT_EQ(DecouperPlage(f, 9, 12, S(1, 52)), std::vector<R>{f});  // no overlap
  EXPECT_EQ(DecouperPlage(f, 2, 8, S(20, 30)), std::vector<R>{f});  // no common week
  // Places 2-5 lose all their weeks, and a piece without weeks is dropped rather than returned
  // empty.
  EXPECT_EQ(DecouperPlage(f, 0, 5, S(1, 10)), (std::vector<R>{{0, 6, 8, S(1, 10)}}));
}

class PlagesIndisponibilitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(OperationPlageCoursHook);
    ReferencesRessource = {};
    // Restarting the counter gives Dupont identifier 1 and Martin 2 in every test, whatever ran
    // before.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableIndisponibilites();
    prof = Creer("Dupont", 1);
    autre = Creer("Martin", 2);
  }
  void TearDown() override {
    LibererTableIndisponibilites();
    LibererTableRessources();
  }
  // Fills the current record, adds it and returns its number, or 0 if the addition fails.
  Cardinal Creer(const std::string& nom, Integer adresse) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = adresse;
    return UniteRessources.Ajouter() ? XiNumeroCourant(Ressources()) : 0;
  }
  // The records of a resource, both types, in place order.
  static std::vector<R> De(Cardinal n) {
    std::vector<R> r;
    UniteIndisponibilites.PourChaque([&] {
      const TFicheIndisponibilite* f = Indisponibilites();
      if (f->Ressource == n) r.push_back({f->Type, f->PremierePlace, f->DernierePlace, f->Semaines});
      // Returning false lets the walk go on to the next record; the tests expect several from one
      // call.
      return false;
    });
    // Type 1, the unavailabilities, sorts before type 0, the wishes. The expected lists are
    // compared in order, so they must be written the same way.
    std::sort(r.begin(), r.end(), [](const R& a, const R& b) {
      return a.Type != b.Type ? a.Type > b.Type : a.PremierePlace < b.PremierePlace;
    });
    return r;
  }
  // A resource of 0 stands for prof, so this helper cannot be used to try the number 0 itself.
  bool Ajouter(Integer p, Integer d, Byte type, const TypeDomaineHebdomadaire& s, Cardinal n = 0) {
    return AjouterPlageIndisponibilite(n ? n : prof, TTableIndisponibilites::Ressources, p, d, type, s);
  }
  bool Retirer(Integer p, Integer d, Byte type, const TypeDomaineHebdomadaire& s) {
    return RetirerPlageIndisponibilite(prof, TTableIndisponibilites::Ressources, p, d, type, s);
  }
  Cardinal prof = 0, autre = 0;
  testsupport::HookGuard hooks_;
};

TEST_F(PlagesIndisponibilitesTest, AjouterFusionneEtRetirerDecoupe) {
  ASSERT_TRUE(Ajouter(0, 4, 1, S(1, 10)));
  // Place 5 directly follows 4 without overlapping it, and that is enough to join two records with
  // the same weeks.
  ASSERT_TRUE(Ajouter(5, 9, 1, S(1, 10)));
  EXPECT_EQ(De(prof), (std::vector<R>{{1, 0, 9, S(1, 10)}}));
  ASSERT_TRUE(Ajouter(8, 12, 1, S(11, 12)));
  EXPECT_EQ(De(prof), (std::vector<R>{{1, 0, 7, S(1, 10)}, {1, 8, 9, S(1, 12)}, {1, 10, 12, S(11, 12)}}));
  // Removing splits and deletes what is left without weeks.
  ASSERT_TRUE(Retirer(0, 20, 1, S(11, 12)));
  // Places 10-12 held only weeks 11-12 and disappear. The two records left now have equal weeks
  // and touch, but a removal does not join them again.
  EXPECT_EQ(De(prof), (std::vector<R>{{1, 0, 7, S(1, 10)}, {1, 8, 9, S(1, 10)}}));
  ASSERT_TRUE(Retirer(3, 3, 1, S(1, 52)));
  EXPECT_EQ(De(prof), (std::vector<R>{{1, 0, 2, S(1, 10)}, {1, 4, 7, S(1, 10)}, {1, 8, 9, S(1, 10)}}));
  EXPECT_TRUE(De(autre).empty());
  // Bad ranges and missing resources are refused; no weeks, nothing to do.
  EXPECT_FALSE(Ajouter(5, 4, 1, S(1, 2)));
  EXPECT_FALSE(Ajouter(-1, 4, 1, S(1, 2)));
  EXPECT_FALSE(Ajouter(0, 4, 1, S(1, 2), 99));
  EXPECT_TRUE(Ajouter(0, 4, 1, TypeDomaineHebdomadaire{}));
  EXPECT_EQ(De(prof).size(), 3u);
}

TEST_F(PlagesIndisponibilitesTest, UneIndisponibiliteRemplaceLesSouhaits) {
  ASSERT_TRUE(Ajouter(0, 9, 0, S(1, 52)));
  // The unavailability takes its weeks out of the wishes it covers: on places 3-4 the wish keeps
  // only weeks 21-52, and the wish is cut in three.
  ASSERT_TRUE(Ajouter(3, 4, 1, S(1, 20)));
  EXPECT_EQ(De(prof), (std::vector<R>{{1, 3, 4, S(1, 20)},
                                      {0, 0, 2, S(1, 52)},
                                      {0, 3, 4, S(21, 52)},
                                      {0, 5, 9, S(1, 52)}}));
  // A wish leaves the unavailabilities alone.
  ASSERT_TRUE(Ajouter(3, 4, 0, S(1, 52)));
  EXPECT_EQ(De(prof)[0], (R{1, 3, 4, S(1, 20)}));
  EXPECT_EQ(De(prof).size(), 2u);
  // Places 3-4 regain all their weeks, equal to those on both sides, so the three wishes become
  // one again. It now overlaps the unavailability, which an added wish does not cut.
  EXPECT_EQ(De(prof)[1], (R{0, 0, 9, S(1, 52)}));
}

TEST_F(PlagesIndisponibilitesTest, SupprimerCopierEtEnregistrerUneGrille) {
  ASSERT_TRUE(Ajouter(0, 1, 1, S(1, 52)));
  ASSERT_TRUE(Ajouter(5, 6, 0, S(1, 52)));
  EXPECT_TRUE(CopierIndisponibilites(prof, autre));
  EXPECT_EQ(De(autre), De(prof));
  EXPECT_FALSE(CopierIndisponibilites(prof, prof));
  EXPECT_TRUE(SupprimerIndisponibilitesDeType(autre, 0));
  EXPECT_EQ(De(autre), (std::vector<R>{{1, 0, 1, S(1, 52)}}));

  // Places 2, 3 unavailable, 3, 4 wished, 7 unavailable.
  TGrilleDisponibilite grille(10, 0);
  // The index is the place and each cell holds bits. Place 3 has both bits, so it belongs to the
  // unavailable run 2-3 and to the wished run 3-4.
  grille[2] = grille[7] = BitIndisponible;
  grille[3] = BitIndisponible | BitSouhait;
  grille[4] = BitSouhait;
  // Saving takes no resource number: it works on the current resource, so prof must be read first.
  XiLire(Ressources(), prof);
  EXPECT_TRUE(EnregistrerGrilleIndisponibilites(grille));
  // The grid replaces what prof had: the former records on 0-1 and 5-6 are gone. Each run of
  // places becomes one record covering weeks 1-52.
  EXPECT_EQ(De(prof), (std::vector<R>{{1, 2, 3, S(1, 52)}, {1, 7, 7, S(1, 52)}, {0, 3, 4, S(1, 52)}}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
}

TEST_F(PlagesIndisponibilitesTest, LesCoursPassentParLeurCrochet) {
  std::vector<std::tuple<Cardinal, Integer, Integer, Byte, bool>> appels;
  // With no hook installed by the test yet, an operation on the courses' table returns false.
  EXPECT_FALSE(AjouterPlageIndisponibilite(7, TTableIndisponibilites::Cours, 1, 2, 1, S(1, 2)));
  // The hook's last argument tells an addition (true) from a removal (false), and its result
  // becomes that of the call.
  OperationPlageCoursHook = [&appels](Cardinal c, Integer p, Integer d, Byte t, const TypeDomaineHebdomadaire&,
                                      bool ajouter) {
    appels.emplace_back(c, p, d, t, ajouter);
    return true;
  };
  EXPECT_TRUE(AjouterPlageIndisponibilite(7, TTableIndisponibilites::Cours, 1, 2, 1, S(1, 2)));
  EXPECT_TRUE(RetirerPlageIndisponibilite(7, TTableIndisponibilites::Cours, 3, 3, 0, S(1, 2)));
  EXPECT_EQ(appels, (std::vector<std::tuple<Cardinal, Integer, Integer, Byte, bool>>{{7, 1, 2, 1, true},
                                                                                      {7, 3, 3, 0, false}}));
  // The course operations must leave the resources' own unavailability table empty.
  EXPECT_EQ(XiNombreFiches(Indisponibilites()), 0u);
}

}  // namespace
