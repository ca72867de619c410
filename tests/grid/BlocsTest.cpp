/*
 * Checks the blocks laid over a grid, each holding pairs of a shape and a day, a sorted list of
 * courses, a duration and a place. A test fills `jours`, calls CreerFormes to make the pairs, and
 * then selects, places or filters them. Which days survive a filter is decided by a global hook,
 * set by the test itself or by the program's installation, and the fixture's guard puts it back
 * afterwards.
 */
#include "grid/Blocs.h"

#include <gtest/gtest.h>

#include "application/ApresLecture.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/resources/ParametresTraitement.h"
#include "grid/CreationCoursManuelle.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

namespace {

// A shape that counts its drawings instead of drawing. Peindre calls Paint directly, with no need
// for a window message.
struct FormeEssai : TBlocShape {
  using TBlocShape::TBlocShape;
  Integer dessins = 0;
  void Dessiner(TObject* objet, const TRect&) override {
    EXPECT_EQ(objet, nullptr);
    ++dessins;
  }
  void Peindre() { Paint(); }
};

// Makes one shape per entry of `jours`, in that order, so the list must be filled before
// CreerFormes is called. The shapes are children of the grid's cell window, so their bounds are in
// cell coordinates. Refreshes are counted and then passed on to the base class.
struct BlocEssai : TBloc {
  using TBloc::TBloc;
  std::vector<TOWKJourneeRessource*> jours;
  Integer actualisations = 0;
  void CreerFormes() override {
    for (TOWKJourneeRessource* j : jours) {
      auto* f = new FormeEssai(Grille()->FenetreCellules(), this);
      f->SetParent(Grille()->FenetreCellules());
      AjouterPaire(f, j);
    }
  }
  void CreerAutresFormes() override {}
  void Actualiser() override {
    ++actualisations;
    TBloc::Actualiser();
  }
};

// Six day columns of 50 x 10 cells, twenty places a day.
struct BlocsTest : ::testing::Test {
  TForm* fiche = nullptr;
  TGrilleControle* g = nullptr;
  std::vector<std::unique_ptr<TOWKJourneeRessource>> jours;
  testsupport::HookGuard garde;

  void SetUp() override {
    garde.Keep(CoursRetenuHook);
    fiche = NewForm<TForm>();
    g = new TGrilleControle(fiche);
    g->SetBevelOuter(bvNone);
    g->SetParent(fiche);
    g->SetEpaisseurTitreColonnes(30);
    // The 300 pixels are the six columns of 50. The scroll bar's width is added so that it takes
    // nothing from them.
    g->SetBounds(0, 0, 34 + 300 + g->LargeurAscenseur(false), 94);
    for (Integer d = 0; d < 6; ++d) {
      auto j = std::make_unique<TOWKJourneeRessource>(g);
      j->Indice = d;
      // Day d starts at place 20 × d and belongs to week d + 1 alone, so the filters below can
      // pick out a day by its week.
      j->PremierePlace = d * 20;
      j->Semaines.Inclure(d + 1);
      jours.push_back(std::move(j));
    }
  }
  void TearDown() override { fiche->Free(); }
};

TEST_F(BlocsTest, ShapesLieOnePixelInsideTheirCells) {
  ASSERT_EQ(g->ColWidth(), 50);
  ASSERT_EQ(g->RowHeight(), 10);
  BlocEssai b(g);
  b.jours = {jours[2].get(), jours[0].get()};
  b.CreerFormes();
  b.SetDuree(3);
  // Place 42 falls in the day that starts at 40, at row 2. Column 2 begins at x = 100 and row 2 at
  // y = 20, and the shape starts 2 pixels further on each side. It is 50 - 2 = 48 wide and, for
  // three rows, 30 - 2 = 28 high.
  b.SetPlace(2 * 20 + 2);  // two places into the third day
  const TBlocShape* f = b.FormeCourante();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Left(), 102);
  EXPECT_EQ(f->Top(), 22);
  EXPECT_EQ(f->Width(), 48);
  EXPECT_EQ(f->Height(), 28);
  // A place at or past the week's end leaves the shapes where they are.
  b.SetPlace(100000);
  EXPECT_EQ(f->Top(), 22);
}

TEST_F(BlocsTest, CoursesStaySortedAndARepeatRefreshesNothing) {
  BlocEssai b(g);
  b.AjouterCours(9);
  b.AjouterCours(4);
  EXPECT_EQ(b.actualisations, 2);
  b.AjouterCours(9);
  EXPECT_EQ(b.actualisations, 2);
  EXPECT_EQ(b.NombreCours(), 2);
  // Positions count from 1: after sorting, 4 is first and 9 second. An absent course gives -1.
  EXPECT_EQ(b.Cours(1), 4u);
  EXPECT_EQ(b.PositionCours(9), 2);
  EXPECT_EQ(b.PositionCours(5), -1);
  TypeTableIndices vide;
  b.AffecterCours(vide);
  EXPECT_EQ(b.actualisations, 2);
}

TEST_F(BlocsTest, SelectingShapesAndDays) {
  BlocEssai b(g);
  b.jours = {jours[0].get(), jours[1].get(), jours[2].get()};
  b.CreerFormes();
  TBlocShape* premiere = b.FormeCourante();
  // The first pair made is current from the start, and selecting it again reports no change.
  EXPECT_FALSE(b.SelectionnerForme(premiere));  // already current
  EXPECT_TRUE(b.SelectionnerJournee(jours[2].get()));
  EXPECT_EQ(b.IndiceCourant(), 2);
  // This day has no pair in the block, so the selection is refused.
  EXPECT_FALSE(b.SelectionnerJournee(jours[4].get()));
  b.GarderFormeCourante();
  EXPECT_EQ(b.NombrePaires(), 1);
  EXPECT_EQ(b.JourneeCourante(), jours[2].get());
  // The other pairs are gone, so the kept one moves from index 2 to 0 while its day stays current.
  EXPECT_EQ(b.IndiceCourant(), 0);
}

TEST_F(BlocsTest, FilteringAwayTheCurrentDayLeavesNoCurrentPair) {
  BlocEssai b(g);
  b.jours = {jours[0].get(), jours[1].get(), jours[2].get()};
  b.CreerFormes();
  b.AjouterCours(7);
  b.SelectionnerJournee(jours[1].get());
  b.SetFormesVisibles(true);
  // Only the first day's weeks retain the course.
  CoursRetenuHook = [](Cardinal, const TypeDomaineHebdomadaire& s) { return s.Contient(1); };
  b.FiltrerJournees();
  EXPECT_EQ(b.NombrePaires(), 1);
  // The current day was filtered away. The block does not move on to the remaining pair, which has
  // to be selected explicitly, as the end of the test does.
  EXPECT_EQ(b.IndiceCourant(), -1);
  EXPECT_FALSE(b.FormeVisible());
  const TRect avant = b.Paire(0).Forme->BoundsRect();
  b.SetDuree(4);
  b.SetPlace(3);
  EXPECT_EQ(b.Paire(0).Forme->BoundsRect(), avant);  // no current pair: nothing laid out
  b.SelectionnerJournee(jours[0].get());
  EXPECT_EQ(b.IndiceCourant(), 0);
}

// As the program installs the grids: a block keeps the days whose weeks
// retain its course on the course card, and only those.
TEST_F(BlocsTest, TheInstalledGridsKeepTheDaysOfTheCourseCardsCourses) {
  // The installation replaces these global services, so each is kept beforehand and put back after
  // the test. The course card pointer is kept as well, since it is about to point at a local
  // object.
  garde.Keep(ServicesCours);
  garde.Keep(ServicesApresLecture);
  garde.Keep(ServicesNotation);
  garde.Keep(ServicesCreationCours);
  garde.Keep(ServicesListesGrille);
  garde.Keep(ServicesDeplacement);
  garde.Keep(FicheCoursCourante());
  InstallerGrillesZoom();
  DonneesFicheCours fiche;
  fiche.Cours = {7};
  FicheCoursCourante() = &fiche;
  // Builds a fresh block for each check, with days of weeks 1 to 3 and the second day current,
  // then filters it.
  const auto bloc = [&](Cardinal cours) {
    auto b = std::make_unique<BlocEssai>(g);
    b->jours = {jours[0].get(), jours[1].get(), jours[2].get()};
    b->CreerFormes();
    b->AjouterCours(cours);
    b->SelectionnerJournee(jours[1].get());
    b->FiltrerJournees();
    return b;
  };
  EXPECT_EQ(bloc(7)->NombrePaires(), 3);
  EXPECT_EQ(bloc(7)->IndiceCourant(), 1);
  EXPECT_EQ(bloc(8)->NombrePaires(), 0);
  // The treatment's own weeks: the days of the other weeks go.
  ParametresTraitement()->ModifierDomaine(TypeDomaineHebdomadaire::Intervalle(2, 2));
  // With the treatment limited to week 2, the second day is the one left of the three.
  EXPECT_EQ(bloc(7)->NombrePaires(), 1);
  // The treatment's parameters are shared and not held by the guard, so they are emptied by hand.
  ParametresTraitement()->Vider();
}

TEST_F(BlocsTest, MarginsFollowTheCellSize) {
  BlocEssai b(g);
  FormeEssai forme(g->FenetreCellules(), &b);
  forme.Peindre();
  EXPECT_EQ(forme.Marge(), 2);  // 10 div 7 = 1, raised to 2
  EXPECT_EQ(forme.dessins, 1);
}

TEST_F(BlocsTest, APressOnAShapeSelectsItsCellAndMarksTheSelection) {
  g->SetGrilleOption(go_Selection);
  BlocEssai b(g);
  b.jours = {jours[1].get()};
  b.CreerFormes();
  b.SetDuree(2);
  // Place 23 is row 3 of the day that starts at 20. The grid counts its selection from 1, so the
  // press is expected in column 2, row 4.
  b.SetPlace(20 + 3);
  // Cleared first, so that finding it true proves the press set it.
  SelectionDepuisGrille = false;
  b.FormeCourante()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  b.FormeCourante()->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_TRUE(SelectionDepuisGrille);
  EXPECT_EQ(g->ColonneSelectionnee(), 2);
  EXPECT_EQ(g->LigneSelectionnee(), 4);
}

}  // namespace
