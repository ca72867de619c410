// Reading and writing stored courses with their references: the rules of
// the layouts (one weighting in an apprentice centre, memo texts of old
// layouts, typologies), the mark of the session for a missing reference,
// and the writer's choices (a deleted typology, a working copy).
#include <gtest/gtest.h>

#include <map>

#include "data/courses/CoursDeTest.h"
#include "data/courses/CoursDispositions.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupReferences.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

using coursdetest::BaseDeCours;

class CoursLecture : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // The built-in typologies ("Aucun" the default one, record 1) as if
    // read: typology 2 at address 40, none at 20; record 5 gone.
    const Integer adresses[] = {1000, 40, 1080, 1120};
    for (Cardinal n = 1; n <= 4; ++n) {
      ASSERT_TRUE(XiLire(TableTypologies(), n));
      TableTypologies()->Adresse = adresses[n - 1];
      XiModifier(TableTypologies());
    }
    ASSERT_TRUE(XiLire(TableTypologies(), 5));
    XiSupprimer(TableTypologies());
    ServicesCours.CreerMemoCours = [this](const std::string& texte) {
      memos.push_back(texte);
      return Cardinal(memos.size());
    };
  }
  static std::size_t Rang(const char* classe) {
    for (std::size_t r = 0; r < DispositionsCours().size(); ++r)
      if (ClasseDispositionCours(r) == classe) return r;
    return 0;
  }
  TypeCours Lire(const char* classe, const char* fixture) {
    const std::vector<Byte> octets = FixtureBytes(__FILE__, fixture);
    TypeCours c{};
    EXPECT_TRUE(LireCoursStocke(Rang(classe), octets.data(), c, false));
    return c;
  }
  std::vector<std::string> memos;
};

// The fixture of layout 306 stores weighting identifier 36; weighting
// record 1 is the one at address 4 once the weightings have addresses.
TEST_F(CoursLecture, UnePonderationUniqueDevientLaSecondeDansUnCentreDApprentis) {
  for (Cardinal n = 1; n <= XiNombreFiches(Ponderations()); ++n) {
    XiLire(Ponderations(), n);
    Ponderations()->Adresse = Integer(4 * n);
    XiModifier(Ponderations());
  }
  struct Cas {
    bool cfa;
    Cardinal ponderation, ponderationT2;
  };
  for (const Cas& k : {Cas{false, 9, 1}, Cas{true, 1, 9}}) {
    ParametresBase()->ModifierActivationCFA(k.cfa);
    const TypeCours c = Lire("TNetCours306", "crs_306.bin");
    EXPECT_EQ(c.Ponderation, k.ponderation) << k.cfa;
    EXPECT_EQ(c.PonderationT2, k.ponderationT2) << k.cfa;
  }
  ParametresBase()->ModifierActivationCFA(false);
}

TEST_F(CoursLecture, UnTexteDeMemoDevientUnMemo) {
  TypeCours c = Lire("TNetCours3027", "crs_3027_memo_abc.bin");
  EXPECT_EQ(memos, std::vector<std::string>{"abc"});
  EXPECT_EQ(c.Memo, 1u);
  c = Lire("TNetCours3027", "crs_3027_sans_memo.bin");
  EXPECT_EQ(memos.size(), 1u);  // none made
  EXPECT_EQ(c.Memo, 0u);
}

TEST_F(CoursLecture, LaTypologie) {
  struct Cas {
    const char* classe;
    const char* fixture;
    Cardinal typologie;
  };
  const Cas cas[] = {
      {"TNetCours317", "crs_317_sans_typologie.bin", 1},  // -1: the default one
      {"TNetCours2048", "crs_2048.bin", 1},               // 20: not found
      {"TNetCours20119", "crs_20119.bin", 2},             // 40: typology 2
  };
  for (const Cas& k : cas) EXPECT_EQ(Lire(k.classe, k.fixture).Typologie, k.typologie) << k.fixture;
}

// A missing reference is replaced in every layout; only the layouts from
// 3.1.7 on mark the session.
TEST_F(CoursLecture, SeulesLesDispositionsRecentesSignalentUneReferenceRemplacee) {
  struct Cas {
    const char* classe;
    const char* fixture;
    bool marque;
  };
  const Cas cas[] = {{"TNetCours3027", "crs_3027.bin", false},
                     {"TNetCours317", "crs_317.bin", true},
                     {"TNetCours4099", "crs_4099.bin", true},
                     {"TNetCours", "crs_courant.bin", true}};
  for (const Cas& k : cas) {
    ReferencesCoursRemplacees();
    const TypeCours c = Lire(k.classe, k.fixture);
    EXPECT_EQ(c.Matiere, 1u) << k.fixture;  // subjects 10 and above do not exist
    EXPECT_EQ(ReferencesCoursRemplacees(), k.marque) << k.fixture;
  }
}

TEST_F(CoursLecture, LesValeursSansReferenceEtLaMarque) {
  CodeUtilisateurConnecte = "SPR";
  TypeCours c = Lire("TNetCours302", "crs_302.bin");
  EXPECT_EQ(LireChaineCourte(c.InitialesMarque, 3), "SPR");  // stamped by whoever opens it
  EXPECT_GT(c.DateMarque, 40000.0);
  EXPECT_EQ(c.CodeMarque, CodeMarqueChangementVersion);
  EXPECT_EQ(c.Genre, GC_Fils);
  EXPECT_EQ(c.Matiere, 6u);  // address 6 x 228
  EXPECT_EQ(c.Extrait, 0);
  EXPECT_EQ(c.Visible, 1);
  EXPECT_EQ(c.Site, 0u);
  c = Lire("TNetCours4099", "crs_4099.bin");
  EXPECT_EQ(LireChaineCourte(c.InitialesMarque, 3), "XY0");
  EXPECT_EQ(c.CodeMarque, 0x80190200u + 10);
  EXPECT_EQ(c.Effectif, 35);
  EXPECT_EQ(c.DifferencesFamille, 4);
  c = Lire("TNetCours302", "crs_302_difference.bin");
  EXPECT_EQ(c.DifferencesFamille, 2);
}

TEST_F(CoursLecture, LEcriture) {
  const Cardinal n = Cours(Semaines(3, 6), 4);
  TypeCours c = Fiche(n);
  c.Typologie = 5;  // its record gone
  c.Matiere = 3;
  Byte s[TailleStockeeCours];
  ASSERT_TRUE(EcrireCoursStocke(c, s));
  EXPECT_EQ(GetLEInt32(s + 39), 1000);  // typology record 1's
  EXPECT_EQ(GetLEInt32(s + 27), 3 * 228);
  EXPECT_EQ(GetLE16(s + 21), 4);
  c.Typologie = 0;
  ASSERT_TRUE(EcrireCoursStocke(c, s));
  EXPECT_EQ(GetLEInt32(s + 39), 0);
  c.Transitoire = 1;
  EXPECT_FALSE(EcrireCoursStocke(c, s));
}

}  // namespace
