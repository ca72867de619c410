// The course detail dialogs offscreen: the courses of a heading with and
// without a teacher (the resources column only without), the sessions of a
// course with their summary and sorts, the hook filled by the screens'
// installer, and the sessions dialog's picture checked by pngcheck.
#include "screens/courses/EcrDetailCours.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametresPreferences.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "ui/skin/QSSkinListe.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace ecr_detail_cours_test {

using Dom = TypeDomaineHebdomadaire;

// Every test starts from the same setting: two teachers and one heading that holds subject 2. A
// test that leaves its dialog in fiche_ has it freed in TearDown.
class DialoguesDetailCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Texts come back as their own keys, so the tests can look for keys such as "SupConstSeances"
    // whatever the language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // This table is global and the installer test overwrites its hook, so it is handed to hooks_
    // before any test runs.
    hooks_.Keep(ServicesEditionListesDonnees);
    prof = Ressource(GenreProfesseur, "P");
    autre = Ressource(GenreProfesseur, "Q");
    // Subject 2 in the heading "T1" of a subjects family.
    ASSERT_TRUE(CreerFamille(GF_Matiere, "Heures"));
    // Each creation leaves the new record current, so its number is read at once, before another
    // creation moves it.
    const Cardinal famille = UniteFamilles.Courant();
    ASSERT_TRUE(CreerSousFamille("T1", famille));
    rubrique = UniteSousFamilles.Courant();
    ASSERT_TRUE(CreerRelationFamille(rubrique, 2));
  }
  void TearDown() override {
    // Freed here rather than at the end of a test, because a failed ASSERT returns early. It comes
    // before the base teardown, while the course data the dialog works on is still there.
    if (fiche_) fiche_->Free();
    fiche_ = nullptr;
    BaseDeCours::TearDown();
  }
  // A placed course of subject 2 over the weeks with the teachers.
  Cardinal CoursMatiere2(const Dom& semaines, std::initializer_list<Cardinal> profs, Cardinal place = 0) {
    // EXPECT and not ASSERT: the fatal macros need a function returning void, and this one returns
    // the course number.
    EXPECT_TRUE(CreerCours(2, 2, 0, false, semaines, semaines));
    const Cardinal c = CoursCourant();
    // State and place are written into the current course's record and only then saved, so this
    // must follow the creation directly.
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    for (Cardinal p : profs) EXPECT_TRUE(AjouterRessourceAuCours(c, p, semaines));
    return c;
  }
  Cardinal prof = 0, autre = 0, rubrique = 0;
  TComponent* fiche_ = nullptr;
};

// The dialogs' trees of controls: owners, bounds, states, tab order and
// captions.
TEST_F(DialoguesDetailCours, TheirTreesOfControls) {
  const Cardinal c = CoursMatiere2(Semaines(1, 10), {prof});
  auto* f = NewForm<TFicheDetailCours>(nullptr, rubrique, Semaines(1, 4), 0);
  testsupport::EpinglerFormulaire(__FILE__, "controles_detail_cours.txt", *f);
  f->Free();
  // The sessions dialog gets no course as an argument, so the wanted course must be the current
  // one before the dialog is built.
  ASSERT_TRUE(LireCours(c));
  auto* g = NewForm<TFicheDetailPlaceCours>(nullptr);
  fiche_ = g;
  testsupport::EpinglerFormulaire(__FILE__, "controles_detail_place_cours.txt", *g);
}

TEST_F(DialoguesDetailCours, AHeadingListsItsCoursesWithTheirMinutes) {
  const Cardinal a = CoursMatiere2(Semaines(1, 10), {prof});
  const Cardinal b = CoursMatiere2(Semaines(3, 6), {autre});
  Cours(Semaines(1, 10));  // subject 1: not in the heading
  CoursMatiere2(Semaines(20, 30), {prof});  // outside the weeks asked for
  // Minutes in one place: 4 places an hour give 15. The max keeps a preference of zero from
  // dividing by zero.
  const Integer place = 60 / std::max<Integer>(1, BlocPreferencesBase.PlacesParHeure());
  // Every resource: both courses, the weeks within weeks 1-4.
  auto* f = NewForm<TFicheDetailCours>(nullptr, rubrique, Semaines(1, 4), 0);
  fiche_ = f;
  ASSERT_EQ(f->Lignes().size(), 2u);
  std::vector<Cardinal> cours = {f->Lignes()[0].Cours, f->Lignes()[1].Cours};
  // Sorted first, so the check doesn't depend on the order of the dialog's lines.
  std::sort(cours.begin(), cours.end());
  EXPECT_EQ(cours, (std::vector<Cardinal>{a, b}));
  // Each course lasts two places. Course a shares weeks 1-4 with the period, four weeks; course b,
  // on weeks 3-6, shares only weeks 3 and 4. At 15 minutes a place that makes 120 and 60.
  for (const TLigneDetailRubrique& l : f->Lignes()) EXPECT_EQ(l.Minutes, 2 * place * (l.Cours == a ? 4 : 2));
  // "8" is the resources column: it is the one missing from the teacher's list further down.
  EXPECT_EQ(f->Colonnes(), (std::vector<std::string>{"1", "0", "2", "3", "7", "8", "10"}));
  EXPECT_EQ(f->ListeDetail->RowCount(), 3);
  // One teacher: only his course, no resources column.
  const std::vector<TLigneDetailRubrique> lignes = LignesDetailRubrique(rubrique, Semaines(1, 4), prof);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].Cours, a);
  // fiche_ already holds the first dialog, so this one is freed by hand.
  auto* g = NewForm<TFicheDetailCours>(nullptr, rubrique, Semaines(1, 4), prof);
  EXPECT_EQ(g->Colonnes(), (std::vector<std::string>{"1", "0", "2", "3", "7", "10"}));
  EXPECT_NE(g->Caption().find("EcrDetailCoursTitreFenetrePourLeProf"), std::string::npos);
  g->Free();
}

TEST_F(DialoguesDetailCours, UnplacedMobileCoursesCountTheirSessionsOverTheirWeeks) {
  TypeCours c{};
  c.Etat = EC_NonPlace;
  c.SeancesMobiles = 1;
  c.Duree = 2;
  c.NombreSeances = 3;
  c.SemainesPotentielles = Semaines(1, 4);
  // Three sessions of two places at 25 minutes make 150 over the four possible weeks. Half of
  // those weeks count for half, 75. With the last argument false, an unplaced course counts for
  // nothing.
  EXPECT_EQ(MinutesCoursSurSemaines(c, Semaines(1, 4), 25, true), 150);
  EXPECT_EQ(MinutesCoursSurSemaines(c, Semaines(1, 2), 25, true), 75);
  EXPECT_EQ(MinutesCoursSurSemaines(c, Semaines(1, 4), 25, false), 0);
  c.Etat = EC_Place;
  c.SeancesMobiles = 0;
  // Once placed, the course counts in each week instead: 4 weeks x 2 places x 25 minutes = 200.
  // The session count of 3 no longer matters, nor does the false argument exclude it.
  EXPECT_EQ(MinutesCoursSurSemaines(c, Semaines(1, 4), 25, false), 200);
}

TEST_F(DialoguesDetailCours, TheSessionsOfACourseAndTheirSummary) {
  const Cardinal c = CoursMatiere2(Semaines(1, 10), {prof});
  ASSERT_TRUE(LireCours(c));
  auto* f = NewForm<TFicheDetailPlaceCours>(nullptr);
  fiche_ = f;
  // One session a week over ten weeks, plus the summary line. The grid has one row more, so the
  // sessions are rows 1 to 10 and the summary is row 11.
  EXPECT_EQ(f->LignesVisibles(), 11);
  EXPECT_EQ(f->ListeDetail->RowCount(), 12);
  // By place: the ten sessions, then their summary.
  EXPECT_EQ(f->TexteCellule("2", 11), "10 SupConstSeances");
  EXPECT_TRUE(f->ResumeEnGras(11));
  EXPECT_FALSE(f->ResumeEnGras(1));
  EXPECT_NE(f->TexteCellule("1", 1).find("SupConstDe"), std::string::npos);
  // By date: the summary hidden.
  f->Trier(2);
  EXPECT_EQ(f->LignesVisibles(), 10);
  // Going back to the sort by place must bring the summary back.
  f->Trier(1);
  EXPECT_EQ(f->LignesVisibles(), 11);
}

TEST_F(DialoguesDetailCours, TheScreensInstallerFillsTheHeadingHook) {
  // Cleared first, so that a filled hook afterwards can only come from the installer.
  ServicesEditionListesDonnees.AfficherDetailCoursRubrique = nullptr;
  InstallerEcransCours();
  EXPECT_FALSE(ServicesEditionListesDonnees.AfficherDetailCoursRubrique == nullptr);
  DesinstallerEcransCours();
  EXPECT_TRUE(ServicesEditionListesDonnees.AfficherDetailCoursRubrique == nullptr);
}

TEST_F(DialoguesDetailCours, TheSessionsDialogDrawsItself) {
  const Cardinal c = CoursMatiere2(Semaines(1, 3), {prof}, 2);
  ASSERT_TRUE(LireCours(c));
  auto* f = NewForm<TFicheDetailPlaceCours>(nullptr);
  fiche_ = f;
  f->Show();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "detail_place_cours");
#ifdef QUILLON_PNGCHECK
  // Built only when QUILLON_PNGCHECK gives the tool's command; otherwise the test stops at a
  // successful paint.
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "detail_place_cours.png";
  png.SaveToFile(fichier);
  // A result of 0 means that the tool ran and accepted the picture. The quotes keep a file path
  // with spaces in one piece.
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecr_detail_cours_test
