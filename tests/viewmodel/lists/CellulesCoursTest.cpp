// What the course list's cells show: a family's value once (on the parent
// when its children agree, on each child otherwise), the date of the last
// change (the time alone today), the durations over the period and the
// year, the title's counts; and who may delete which selected course.
#include <gtest/gtest.h>

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"

namespace {

namespace k = colonne_cours;

// The fixture adds three helpers to the course base: Famille builds a parent with its children,
// DureeMontree asks whether a cell shows its value, and Ensemble builds a selection. Most
// functions tested take no course argument and read the current course, so a test must write or
// read a course just before it calls them. The text hook returns its key, so the texts expected
// below are keys rather than translations.
class CellulesCoursTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // These two are registered with the guard because the deletion test below assigns them
    // directly.
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(AfficherMessageHook);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  void TearDown() override {
    // The deletion test leaves ModeTravail at 2, and the guard does not hold it here, so it is put
    // back by hand for the tests that follow.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // A parent whose children may differ in duration, with children of the
  // durations given.
  std::vector<Cardinal> Famille(const std::vector<Cardinal>& durees) {
    // The result holds the parent at index 0 and the children after it in the order of durees:
    // Famille({2, 3}) gives the parent, the child of duration 2, then the child of duration 3.
    const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
    EcrireCours(pere, [](TypeCours& c) { c.DifferencesFamille = DF_DureesOuMatieres; });
    std::vector<Cardinal> famille{pere};
    for (Cardinal d : durees) {
      const Cardinal fils = CoursDeGenre(GC_Fils, Semaines(1, 10));
      EcrireCours(fils, [d](TypeCours& c) { c.Duree = d; });
      EXPECT_TRUE(CreerRelationParenteCours(pere, fils));
      famille.push_back(fils);
    }
    return famille;
  }
  // Whether the duration cell of a course shows its value.
  static bool DureeMontree(Cardinal cours) {
    // Reading the course makes it current; both the kind and the shared-value test on the next
    // line are taken from that record.
    EXPECT_TRUE(LireCours(cours));
    return ValeurMontree(TableCours()->Genre, ValeurPartageeCours(k::Duree));
  }
  static TypeTableIndices Ensemble(std::initializer_list<Cardinal> cours) {
    TypeTableIndices t{};
    // The insertion keeps the table sorted, so the order of the arguments does not matter. The
    // caller releases the table with TableIndLiberer.
    for (Cardinal c : cours) TableIndInsererTrie(c, t);
    return t;
  }
  static std::vector<Cardinal> Valeurs(const TypeTableIndices& t) {
    return std::vector<Cardinal>(t.Elements, t.Elements + t.NombreElements);
  }
};

TEST_F(CellulesCoursTest, RegleDeLaValeurPartagee) {
  // A simple course shows its value in both cases. A parent shows it when it is shared and a child
  // when it is not, so within a family a value never appears at both levels.
  EXPECT_TRUE(ValeurMontree(GC_Simple, true));
  EXPECT_TRUE(ValeurMontree(GC_Simple, false));
  EXPECT_TRUE(ValeurMontree(GC_Pere, true));
  EXPECT_FALSE(ValeurMontree(GC_Pere, false));
  EXPECT_FALSE(ValeurMontree(GC_Fils, true));
  EXPECT_TRUE(ValeurMontree(GC_Fils, false));
}

TEST_F(CellulesCoursTest, DesFilsDeMemeDureeLaissentLeursCellulesVides) {
  // Durations 2 and 2 agree, so the parent's cell carries the value and the children's stay blank;
  // with 2 and 3 below, the roles are reversed.
  const std::vector<Cardinal> memes = Famille({2, 2});
  EXPECT_TRUE(DureeMontree(memes[0]));
  EXPECT_FALSE(DureeMontree(memes[1]));
  EXPECT_FALSE(DureeMontree(memes[2]));
  const std::vector<Cardinal> autres = Famille({2, 3});
  EXPECT_FALSE(DureeMontree(autres[0]));
  EXPECT_TRUE(DureeMontree(autres[1]));
  EXPECT_TRUE(DureeMontree(autres[2]));
}

TEST_F(CellulesCoursTest, LaDateDuJourNeMontreQueLHeure) {
  const Cardinal c = Cours(Semaines(1, 10));
  // The date is today's day number plus 14:35 as a fraction of a day, so its whole part equals the
  // current day and the time alone is expected.
  const TDateTime maintenant = Date() + EncodeTime(14, 35, 0, 0);
  EcrireCours(c, [&](TypeCours& f) { f.DateMarque = maintenant; });
  EXPECT_EQ(TexteDateModificationCours(), FormatDateTime("tt", maintenant));
  // Day 45000 is a past day, so the full date and time format applies even though the value also
  // has a time part.
  const TDateTime avant = 45000 + EncodeTime(9, 5, 0, 0);
  EcrireCours(c, [&](TypeCours& f) { f.DateMarque = avant; });
  EXPECT_EQ(TexteDateModificationCours(), FormatDateTime("c", avant));
  // A date of 0 stands for no change recorded and must give an empty text, not the day that number
  // 0 would format to.
  EcrireCours(c, [](TypeCours& f) { f.DateMarque = 0; });
  EXPECT_EQ(TexteDateModificationCours(), "");
}

TEST_F(CellulesCoursTest, DureesSurLaPeriodeEtSurLAnnee) {
  // The course has a duration of 3 over weeks 1 to 10; the placed weeks are then narrowed to 1 to
  // 4, so that the two totals below cannot be equal by chance.
  const Cardinal c = Cours(Semaines(1, 10), 3);
  EcrireCours(c, [](TypeCours& f) {
    f.Etat = EC_Place;
    f.Place = 4;
    f.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  });
  // The placed total follows the 4 weeks just written, 2 * 3 * 4 = 24, while the annual one still
  // counts the 10 weeks given at creation, 2 * 3 * 10 = 60.
  EXPECT_EQ(DureePlaceeSurPeriodeCours(), 2 * 3 * 4);
  EXPECT_EQ(DureeAnnuelleCours(), 2 * 3 * 10);
  // Place still holds 4 here; the state alone brings the placed total to 0.
  EcrireCours(c, [](TypeCours& f) { f.Etat = EC_NonPlace; });
  EXPECT_EQ(DureePlaceeSurPeriodeCours(), 0);
}

TEST_F(CellulesCoursTest, LaMainSurLaPlaceDUnCoursPlaceQuiNEstPasUnPere) {
  const Cardinal place = Cours(Semaines(1, 10));
  EcrireCours(place, [](TypeCours& f) {
    f.Etat = EC_Place;
    f.Place = 3;
  });
  const Cardinal nonPlace = Cours(Semaines(1, 10));
  const std::vector<Cardinal> famille = Famille({2});
  // The parent holds a Place and still gets no hand, while its child, placed at 5, does: having a
  // Place is not enough.
  EcrireCours(famille[0], [](TypeCours& f) { f.Place = 3; });
  EcrireCours(famille[1], [](TypeCours& f) {
    f.Etat = EC_Place;
    f.Place = 5;
  });
  for (const auto& [cours, main] : {std::pair{place, true}, std::pair{nonPlace, false},
                                    std::pair{famille[0], false}, std::pair{famille[1], true}}) {
    // MainSurCellulePlace has no argument, so each course must be made current before it is asked.
    ASSERT_TRUE(LireCours(cours));
    EXPECT_EQ(MainSurCellulePlace(), main) << cours;
  }
}

TEST_F(CellulesCoursTest, LaBulleDeLEtatEstVideSansRaisonDEchec) {
  const Cardinal c = Cours(Semaines(1, 10));
  EcrireCours(c, [](TypeCours& f) { f.Etat = EC_Place; });
  EXPECT_EQ(BulleCelluleCours(k::Etat), "");
  EcrireCours(c, [](TypeCours& f) { f.Etat = EC_EnEchec; });
  EXPECT_EQ(BulleCelluleCours(k::Etat), "");
  // This changes one field, and the failed state written before it remains. The tooltip therefore
  // needs the reason as well as the state, since the failed state alone gave an empty text above.
  EcrireCours(c, [](TypeCours& f) { f.OctetSolveur = 2; });
  EXPECT_EQ(BulleCelluleCours(k::Etat), "EcrCoursAucunePlageLibrePeutContenirCours");
}

TEST_F(CellulesCoursTest, ComptesDuTitre) {
  TypeComptesListeCours n = CompterListeCours();
  EXPECT_EQ(LibelleExtractionListeCours(n), "0/0");
  EXPECT_EQ(TitreListeCours(n), "EcrCoursAucunCoursCree");
  const Cardinal a = Cours(Semaines(1, 10));
  Cours(Semaines(1, 10));
  // Taking one of the two courses out of the extraction leaves 1 of 2, and the title then uses the
  // singular key. The counts are a snapshot, so they must be taken again after the change.
  EcrireCours(a, [](TypeCours& f) { f.Extrait = 0; });
  n = CompterListeCours();
  EXPECT_EQ(LibelleExtractionListeCours(n), "1 / 2   (2)");
  EXPECT_EQ(TitreListeCours(n), "SupConstCours1");
}

// Without the right to delete courses, a user deletes only their own
// courses, whichever course is current.
TEST_F(CellulesCoursTest, LeDroitDeSupprimerSeJugeCoursParCours) {
  const Cardinal sien = Cours(Semaines(1, 10));
  const Cardinal autre = Cours(Semaines(1, 10));
  const std::vector<Cardinal> famille = Famille({2});
  ASSERT_EQ(ConnexionUtilisateur("INV", ""), 0);
  ModeTravail = 0;
  // Without this check the test could pass for the wrong reason: a user holding the general right
  // would not be judged on ownership.
  ASSERT_FALSE(DroitSupprimerCours());
  // The owner is written on the parent and not on its child, so the child's acceptance below has
  // to come from the parent.
  for (Cardinal c : {sien, famille[0]}) EcrireCours(c, [](TypeCours& f) { EcrireChaineCourte(f.Proprietaire, 3, "INV"); });
  EXPECT_TRUE(CoursSupprimableParConnecte(sien));
  EXPECT_FALSE(CoursSupprimableParConnecte(autre));
  EXPECT_TRUE(CoursSupprimableParConnecte(famille[1]));  // a child: its parent's owner
  // The current course is the user's own: the other course stays refused.
  ASSERT_TRUE(LireCours(sien));
  TypeTableIndices selection = Ensemble({sien, autre, famille[1]});
  TEnsembleNumeros permis, refuses;
  // The mixed selection is split in two, in sorted order; the course that happens to be current
  // must not influence the verdict on the others.
  TrierCoursSupprimables(selection, permis, refuses);
  EXPECT_EQ(Valeurs(permis), (std::vector<Cardinal>{sien, famille[1]}));
  EXPECT_EQ(Valeurs(refuses), (std::vector<Cardinal>{autre}));
  // The deletion hands on only the courses allowed, and tells of the others.
  std::vector<Cardinal> selectionnes;
  Integer suppressions = 0, messages = 0;
  // The services are replaced by recorders: what would be deleted is captured as a selection, and
  // the deletion itself is merely counted.
  ServicesHotesAffichage.SelectionnerCours = [&](const TypeTableIndices& s, bool, const TypeDomaineHebdomadaire&) {
    selectionnes = Valeurs(s);
  };
  ServicesHotesAffichage.SupprimerCoursSelectionnesOuExtraits = [&](Integer, Integer) { ++suppressions; };
  AfficherMessageHook = [&](Integer genre, const std::string&, const std::string&, Integer) {
    EXPECT_EQ(genre, 3);
    ++messages;
    return ID_OK;
  };
  // The return value counts the courses handed on, 2 of the 3 selected. The refused one leads to a
  // single message, not to the whole deletion being given up.
  EXPECT_EQ(SupprimerCoursListe(selection), 2);
  EXPECT_EQ(selectionnes, (std::vector<Cardinal>{sien, famille[1]}));
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(messages, 1);
  // Nothing allowed: nothing handed on.
  TypeTableIndices seul = Ensemble({autre});
  // With nothing allowed the result is 0 and the deletion service is not called, so its counter
  // stays at 1.
  EXPECT_EQ(SupprimerCoursListe(seul), 0);
  EXPECT_EQ(suppressions, 1);
  // In consultation nothing may be deleted, the right notwithstanding.
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
  EXPECT_TRUE(CoursSupprimableParConnecte(autre));
  // The user just connected may delete another's course, as the line above shows; the working mode
  // is checked on top of the right and takes it away.
  ModeTravail = 2;
  EXPECT_FALSE(CoursSupprimableParConnecte(autre));
  TableIndLiberer(selection);
  TableIndLiberer(seul);
}

}  // namespace
