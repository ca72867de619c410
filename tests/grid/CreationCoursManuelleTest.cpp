#include "grid/CreationCoursManuelle.h"

#include <gtest/gtest.h>

#include <string>

#include "CreationCoursEssai.h"
#include "PlacementEssai.h"
#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/GrilleZoom.h"
#include "grid/NotationGrille.h"
#include "grid/RechercheEchanges.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/EvaluationEchanges.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/LignesAffichage.h"
#include "viewmodel/grid/NotationPlaces.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

namespace {

using grilleessai::TBaseGrille;

// A course created by dragging on the test base's grids: a teacher's week
// (five days of 20 places, time down the rows), then a room's.
class CreationCours : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(ServicesCreationCours);
    TexteDeCleHook = [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupMatiereMatiereAPreciser" || cle == "SupMatiereRéservationSalles") return "";
      return cle;
    };
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    creationessai::Installer();
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    creationessai::Preparer(true);
    LignesAffichageParDefaut();
    CadreZoomOuvert = true;
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 520);
    grille = new TGrilleZoom(fiche, fiche);
    grille->SetPlaceDansCadre(TCadreGrille::Zoom, 1);
    grille->SetBounds(0, 0, 40 + 5 * 120 + 14, 30 + 20 * 22 + 14);
    InitialiserGrilleHoraire(grille, base.Semaines, 20, 5);
    grille->SetSemaines(base.Semaines);
    Montrer(0, base.Professeur);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    CadreZoomOuvert = false;
    LibererTableLignesAffichage();
    creationessai::Terminer();
    grilleessai::FermerBase();
    unsetenv("QUILLON_SHARE_DIR");
  }
  void Montrer(Byte genre, Cardinal ressource) {
    grille->SetGenreRessource(genre);
    grille->SetRessource(ressource);
  }
  void Souris(Cardinal message, WPARAM boutons, Integer colonne, Integer ligne, Integer dy) {
    grille->FenetreCellules()->Perform(
        message, boutons, MakeLParam(colonne * grille->ColWidth() + 10, ligne * grille->RowHeight() + dy));
  }
  // Pressed at the top of (day, row), dragged far enough to start within
  // the row, then to the bottom of the row `longueur - 1` further; released
  // unless asked.
  void Glisser(Integer jour, Integer ligne, Integer longueur, WPARAM touches = 0, bool relacher = true) {
    Souris(WM_LBUTTONDOWN, MK_LBUTTON | touches, jour, ligne, 2);
    Souris(WM_MOUSEMOVE, MK_LBUTTON | touches, jour, ligne, grille->RowHeight() - 1);
    Souris(WM_MOUSEMOVE, MK_LBUTTON | touches, jour, ligne + longueur - 1, grille->RowHeight() - 3);
    if (relacher) Souris(WM_LBUTTONUP, touches, jour, ligne + longueur - 1, grille->RowHeight() - 3);
  }
  TCreationBlocManuelleCours* Creation() {
    return dynamic_cast<TCreationBlocManuelleCours*>(grille->CreationBlocManuelle());
  }
  // The courses of the resource beyond the `avant` first ones.
  std::vector<creationessai::TCoursLu> Nouveaux(Cardinal ressource, std::size_t avant) {
    auto cours = creationessai::CoursDeRessource(ressource);
    return {cours.begin() + std::ptrdiff_t(std::min(avant, cours.size())), cours.end()};
  }

  testsupport::HookGuard hooks_;
  TBaseGrille base;
  TForm* fiche = nullptr;
  TGrilleZoom* grille = nullptr;
};

TEST_F(CreationCours, TheGridCreatesCoursesByDragging) { ASSERT_NE(Creation(), nullptr); }

TEST_F(CreationCours, DragOnATeacherCreatesACourseOfTheSubjectToBeSpecified) {
  const std::size_t avant = creationessai::CoursDeRessource(base.Professeur).size();
  ASSERT_FALSE(creationessai::MatiereNommee("Matière à preciser"));
  // Monday 15h00, two places.
  Glisser(0, 14, 2);
  EXPECT_TRUE(Creation()->Reussie());
  const auto nouveaux = Nouveaux(base.Professeur, avant);
  ASSERT_EQ(nouveaux.size(), 1u);
  EXPECT_EQ(nouveaux[0].Matiere, "Matière à preciser");
  EXPECT_EQ(nouveaux[0].Place, 14u);
  EXPECT_EQ(nouveaux[0].Duree, 2u);
  EXPECT_EQ(nouveaux[0].Etat, 2);
  EXPECT_EQ(nouveaux[0].Semaines, base.Semaines);
  EXPECT_EQ(creationessai::NombreCoursTemporaires(), 1);  // the fixture's own working copy
  EXPECT_EQ(creationessai::Messages().size(), 1u);          // the confirmation
}

TEST_F(CreationCours, DragOnARoomCreatesARoomBooking) {
  Montrer(5, base.Salle);
  const std::size_t avant = creationessai::CoursDeRessource(base.Salle).size();
  Glisser(0, 14, 3);  // Monday 15h00, three places
  EXPECT_TRUE(Creation()->Reussie());
  const auto nouveaux = Nouveaux(base.Salle, avant);
  ASSERT_EQ(nouveaux.size(), 1u);
  EXPECT_EQ(nouveaux[0].Matiere, "Réservation de salles");
  EXPECT_EQ(nouveaux[0].Place, 14u);
  EXPECT_EQ(nouveaux[0].Duree, 3u);
}

TEST_F(CreationCours, WithShiftTheCourseTakesTheModifiableWeeks) {
  const std::size_t avant = creationessai::CoursDeRessource(base.Professeur).size();
  Glisser(0, 14, 1, MK_SHIFT);
  const auto nouveaux = Nouveaux(base.Professeur, avant);
  ASSERT_EQ(nouveaux.size(), 1u);
  EXPECT_EQ(nouveaux[0].Semaines, creationessai::ModifiablesPropres());
  EXPECT_NE(nouveaux[0].Semaines, base.Semaines);
}

// A declined confirmation, a cancelled drag, an Alt press: no course, no
// subject, no working copy left.
TEST_F(CreationCours, ARefusedCreationAddsNoSubject) {
  const Cardinal matieres = creationessai::NombreMatieres();
  const std::size_t avant = creationessai::CoursDeRessource(base.Professeur).size();
  creationessai::RepondreOui(false);
  Glisser(0, 14, 2);
  EXPECT_FALSE(Creation()->Reussie());
  // The right button during the drag cancels it.
  creationessai::RepondreOui(true);
  Glisser(0, 14, 2, 0, false);
  EXPECT_NE(Creation()->CoursTemporaire, 0u);
  Souris(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 0, 15, grille->RowHeight() - 3);
  Souris(WM_RBUTTONUP, MK_LBUTTON, 0, 15, grille->RowHeight() - 3);
  Souris(WM_LBUTTONUP, 0, 0, 15, grille->RowHeight() - 3);
  EXPECT_EQ(Creation()->CoursTemporaire, 0u);
  // Alt never starts a creation.
  Souris(WM_LBUTTONDOWN, MK_LBUTTON | MK_ALT_FLAG, 0, 14, 2);
  EXPECT_EQ(Creation()->Etat(), 0);
  Souris(WM_LBUTTONUP, MK_ALT_FLAG, 0, 14, 2);
  EXPECT_EQ(creationessai::NombreMatieres(), matieres);
  EXPECT_FALSE(creationessai::MatiereNommee("Matière à preciser"));
  EXPECT_EQ(creationessai::CoursDeRessource(base.Professeur).size(), avant);
  EXPECT_EQ(creationessai::NombreCoursTemporaires(), 1);
}

// While the temporary course follows the pointer with the move block shown,
// the cells of the teacher's days show the rating of their places; with no
// move block, none.
TEST_F(CreationCours, DuringTheDragTheCellsShowTheRating) {
  hooks_.Keep(ServicesNotation);
  bool bloc = false;
  ServicesNotation.BlocDeplacementVisible = [&](const TGrilleZoom*) { return bloc; };
  Glisser(0, 14, 2, 0, false);
  ASSERT_NE(Creation()->CoursTemporaire, 0u);
  auto rendre = [&] {
    TBitmap image;
    EXPECT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
    image.Flush();
    return std::make_pair(qttest::CountColor(image, notation::CouleurBleuClair),
                          qttest::CountColor(image, notation::CouleurCreme));
  };
  const auto sans = rendre();
  EXPECT_EQ(sans.first, 0);
  bloc = true;
  const auto avec = rendre();
  EXPECT_GT(avec.first, 1000);
  EXPECT_GT(avec.second, 1000);
  Souris(WM_LBUTTONUP, 0, 0, 15, grille->RowHeight() - 3);
}

// With the hooks of start-up: the temporary course is the grid's selection,
// its move block on the day and place pressed following the drag with the
// rating shown; the release confirms and places through the grid.
TEST_F(CreationCours, TheMoveBlockFollowsTheDragAndTheGridPlacesTheCourse) {
  hooks_.Keep(ServicesNotation);
  hooks_.Keep(ServicesDeplacement);
  hooks_.Keep(ServicesHotesAffichage);
  hooks_.Keep(CrochetAfficherMessage);
  InstallerNotationEtCreation();
  std::vector<std::string> confirmations;
  ServicesHotesAffichage.DemanderConfirmation = [&](const std::string& texte, const std::string&, bool& coche) {
    confirmations.push_back(texte);
    coche = false;
    return true;
  };
  CrochetAfficherMessage = [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                              TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Ok); };
  grille->BlocDeplacement()->Autorise = true;
  grille->BlocMeilleurePlace()->Autorise = true;
  fiche->Show();
  const std::size_t avant = creationessai::CoursDeRessource(base.Professeur).size();
  Glisser(0, 14, 2, 0, false);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  ASSERT_NE(Creation()->CoursTemporaire, 0u);
  EXPECT_TRUE(bloc->FormeVisible());
  EXPECT_EQ(bloc->Place(), 14u);
  EXPECT_EQ(bloc->Duree(), 2u);
  EXPECT_TRUE(ServicesNotation.BlocDeplacementVisible(grille));
  Souris(WM_LBUTTONUP, 0, 0, 15, grille->RowHeight() - 3);
  EXPECT_TRUE(Creation()->Reussie());
  EXPECT_EQ(confirmations.size(), 1u);
  const auto nouveaux = Nouveaux(base.Professeur, avant);
  ASSERT_EQ(nouveaux.size(), 1u);
  EXPECT_EQ(nouveaux[0].Place, 14u);
  EXPECT_EQ(nouveaux[0].Duree, 2u);
  EXPECT_EQ(creationessai::NombreCoursTemporaires(), 1);
}

// The Alt-click searches on the teacher's grid: the courses that could take
// an empty cell's place, then those that could swap with course A; the
// course table comes out as it went in.
TEST_F(CreationCours, AltClickSearchesLeaveTheCoursesAsTheyWere) {
  const auto image = placementessai::ImageTableCours();
  RechercherCoursPourPlace(grille, 0, 14);
  EXPECT_FALSE(RechercheEchangesEnCours());
  EXPECT_FALSE(CoursEchangesSansContrainte.empty() && CoursEchangesToleres.empty());
  EXPECT_EQ(placementessai::ImageTableCours(), image);
  RechercherPermutations(grille, base.CoursA);
  EXPECT_EQ(placementessai::ImageTableCours(), image);
  EXPECT_EQ(CoursEchangesSansContrainte.count(base.CoursA), 0u);
  ViderEchangesTrouves();
}

// A press on the teacher's own course at Monday 09h30 is refused with the
// occupation's text as the hint.
TEST_F(CreationCours, APressOnAnOccupiedPlaceIsRefused) {
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 0, 3, 2);
  EXPECT_EQ(Creation()->Etat(), 0);
  EXPECT_NE(Creation()->TexteIndication().find("SupCreationBlocManuelleCreationImpossiblePE"), std::string::npos);
  Souris(WM_LBUTTONUP, 0, 0, 3, 2);
}

}  // namespace
