// The planning frame offscreen over the small list base: on the courses
// list it shows the general planning of the rows added, three days of
// columns from Tuesday to Thursday, and gives the courses list back when it
// ends; on the teachers list, one column per teacher of the list and the
// day tabs; the rows added are kept for the next planning. The resources
// are read from the base's relations.
#include "display/lists/FicheAffichagePlanning.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "display/EpinglageAffichage.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

class FicheAffichagePlanningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesPlanning);
    hooks_.Keep(TexteDeCleHook);
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    listesessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    ReinitialiserEtatListes();
    calculs_planning::EtatPlanning() = {};
    // Tuesday to Thursday, at most two days at once.
    calculs_planning::TChoixJoursPlanning choix;
    choix.ChoisirPremierJour(1);
    choix.ChoisirDernierJour(3);
    choix.ChoisirNombreJours(2);
    choix.Valider();
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    ReinitialiserEtatListes();
    listesessai::FermerBase();
    unsetenv("QUILLON_SHARE_DIR");
  }
  void Ouvrir(Integer largeur, Integer hauteur) {
    fiche = NewForm<TForm>();
    fiche->SetClientWidth(largeur);
    fiche->SetClientHeight(hauteur);
    cadre = static_cast<TFicheAffichagePlanning*>(
        TQSCustomFrame::CreerDeClasse(TFicheAffichagePlanning::StaticClass(), fiche));
    construit = {cadre->Left(), cadre->Top(), cadre->Width(), cadre->Height()};
    cadre->SetParent(fiche);
    cadre->InitialiserFiche();
    TypeTailleAffichage taille;
    TZoneAffichage zone;
    TRect r{0, 0, largeur, hauteur};
    cadre->Positionner(taille, zone, r);
    fiche->Show();
  }
  void Fermer() {
    cadre->Terminer();
    fiche->Free();
    fiche = nullptr;
    cadre = nullptr;
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base;
  TForm* fiche = nullptr;
  TFicheAffichagePlanning* cadre = nullptr;
  std::array<Integer, 4> construit{};  // left, top, width, height once built
};

TEST_F(FicheAffichagePlanningTest, BuiltAtItsOwnSizeBeforeItIsPlaced) {
  Ouvrir(1000, 700);
  EXPECT_EQ(construit, (std::array<Integer, 4>{0, 0, 640, 480}));
}

TEST_F(FicheAffichagePlanningTest, ControlsPinned) {
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_planning.txt", testsupport::ArbresAffichage({cadre}));
  Fermer();
}

// The frame's layout at its usual size, a large one and one small enough
// for every minimum: the general planning of the courses list, then the day
// tabs of a teachers list.
TEST_F(FicheAffichagePlanningTest, LayoutPinned) {
  const auto positionner = [this] { testsupport::RepositionnerEnPlace(*cadre); };
  const std::vector<std::pair<Integer, Integer>> tailles = {{1000, 700}, {1600, 1100}, {2, 40}};
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  testsupport::EpinglerDispositions(__FILE__, "disposition_planning_general.txt", *cadre, tailles, positionner);
  Fermer();
  TypeListeCourante = TypeListeProfesseurs;
  Ouvrir(1000, 700);
  testsupport::EpinglerDispositions(__FILE__, "disposition_planning_liste.txt", *cadre, tailles, positionner);
  Fermer();
}

TEST_F(FicheAffichagePlanningTest, CoursesListShowsTheGeneralPlanningFromTuesdayToThursday) {
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  ASSERT_EQ(FichePlanning(), cadre);
  EXPECT_EQ(TypeListeCourante, 0);
  EXPECT_TRUE(cadre->AjouterRessourcePlanning(listesessai::LigneDe(base.Blanc)));
  EXPECT_TRUE(cadre->AjouterRessourcePlanning(listesessai::LigneDe(base.Arnaud)));
  EXPECT_FALSE(cadre->AjouterRessourcePlanning(listesessai::LigneDe(base.Arnaud)));
  cadre->Actualiser(1);
  EXPECT_TRUE(cadre->PlanningGeneral);
  const Integer places = calculs_planning::PlacesParJourBase();
  EXPECT_EQ(cadre->Grille->ColCount(), 3 * places);
  EXPECT_EQ(cadre->Grille->RowCount(), 2);
  EXPECT_EQ(cadre->Grille->NombreJournees(), 2);
  EXPECT_TRUE(cadre->Grille->Visible());
  EXPECT_TRUE(cadre->PanelBoutons->Visible());
  EXPECT_FALSE(cadre->ListeJoursPlanning->Visible());
  EXPECT_EQ(cadre->TitrePlanning->GetText(), "EcrAffPlanningTitrePlanningGeneral");
  Fermer();
  EXPECT_EQ(TypeListeCourante, TypeListeCours);
  EXPECT_EQ(FichePlanning(), nullptr);

  // The rows come back with the next planning; emptied, none.
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  EXPECT_EQ(cadre->RessourcesAffichees.size(), 2u);
  cadre->BtnVider->Cliquer();
  EXPECT_TRUE(cadre->RessourcesAffichees.empty());
  EXPECT_FALSE(cadre->Grille->Visible());
}

TEST_F(FicheAffichagePlanningTest, TeachersListShowsOneColumnPerTeacherAndTheDayTabs) {
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  Ouvrir(1000, 700);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->PlanningGeneral);
  EXPECT_EQ(cadre->Grille->ColCount(), 4);
  EXPECT_EQ(cadre->Grille->RowCount(), calculs_planning::PlacesParJourBase());
  EXPECT_TRUE(cadre->ListeJoursPlanning->Visible());
  EXPECT_FALSE(cadre->PanelBoutons->Visible());
  EXPECT_EQ(cadre->ListeJoursPlanning->Tabs(), calculs_planning::OngletsJoursCourants());
  EXPECT_EQ(cadre->TitrePlanning->GetText(), " EcrAffPlanningPlanningsDes SupConstEnseignants");
  // Hour labels are offered for editing outside consultation.
  EXPECT_TRUE(bool(cadre->Grille->SurTitreLigneDblClickOnLibelle));
  EXPECT_EQ(Integer(cadre->Grille->TitresHoraires.size()), calculs_planning::PlacesParJourBase() + 1);
  cadre->ListeJoursPlanning->SetTabIndex(2);
  cadre->ListeJoursPlanningChange();
  EXPECT_EQ(calculs_planning::EtatPlanning().JourPlanning, 2);
  Fermer();
  EXPECT_EQ(TypeListeCourante, TypeListeProfesseurs);
}

}  // namespace

namespace {

TEST_F(FicheAffichagePlanningTest, NoHourLabelEditingInConsultation) {
  listesessai::ModeConsultationEssai(true);
  TypeListeCourante = TypeListeProfesseurs;
  Ouvrir(800, 600);
  EXPECT_FALSE(bool(cadre->Grille->SurTitreLigneDblClickOnLibelle));
  Fermer();
  listesessai::ModeConsultationEssai(false);
}

}  // namespace

namespace {

TEST_F(FicheAffichagePlanningTest, ResourceButtonsAddWhatTheDialogChecks) {
  std::vector<Byte> genres;
  ServicesPlanning.ChoisirRessources = [&](Byte genre) {
    genres.push_back(genre);
    return genre == 5 ? std::vector<Cardinal>{listesessai::LigneDe(base.Salle1), listesessai::LigneDe(base.Salle2)}
                      : std::vector<Cardinal>{};
  };
  ServicesPlanning.RessourcesFicheCours = [&] { return std::vector<Cardinal>{listesessai::LigneDe(base.Salle1)}; };
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  cadre->BtnProfs->Cliquer();
  cadre->BtnClasses->Cliquer();
  cadre->BtnSalles->Cliquer();
  EXPECT_EQ(genres, (std::vector<Byte>{0, 2, 5}));
  EXPECT_EQ(cadre->RessourcesAffichees.size(), 2u);
  EXPECT_EQ(cadre->Grille->RowCount(), 2);
  cadre->BtnCours->Cliquer();
  EXPECT_EQ(cadre->RessourcesAffichees.size(), 2u);
  Fermer();
}

// The frame tells the menus' update that it exists; the update enables its
// remove-selection button only without a list and with a selected row, its
// course button only while the course card is visible.
TEST_F(FicheAffichagePlanningTest, TheMenusUpdateEnablesItsButtonsByTheSelectionAndTheCard) {
  ServicesPlanning.RessourcesFicheCours = [&] { return std::vector<Cardinal>{listesessai::LigneDe(base.Salle1)}; };
  TypeListeCourante = TypeListeCours;
  EXPECT_FALSE(AffichagePlanningActif);
  Ouvrir(1000, 700);
  EXPECT_TRUE(AffichagePlanningActif);
  cadre->BtnCours->SetEnabled(true);
  cadre->BtnCours->Cliquer();
  ASSERT_GE(cadre->Grille->RowCount(), 1);
  cadre->ActualiserBoutonsCommandes(false, false);
  EXPECT_FALSE(cadre->BtnEnleverSelection->Enabled());
  EXPECT_FALSE(cadre->BtnCours->Enabled());
  cadre->Grille->SelectionnerLigne(1);
  cadre->ActualiserBoutonsCommandes(true, true);
  EXPECT_FALSE(cadre->BtnEnleverSelection->Enabled());
  EXPECT_TRUE(cadre->BtnCours->Enabled());
  cadre->ActualiserBoutonsCommandes(false, true);
  EXPECT_TRUE(cadre->BtnEnleverSelection->Enabled());
  Fermer();
  EXPECT_FALSE(AffichagePlanningActif);
}

}  // namespace

namespace {

// The switch of the classes' parts: only on a classes planning; a click
// inverts the option kept by the planning, which closing writes back.
TEST_F(FicheAffichagePlanningTest, ClassesSwitchInvertsTheOptionTheClosingWritesBack) {
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  Ouvrir(1000, 700);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->TitrePlanning->BasculeCours());
  GenreListeCourante = 2;
  OptionsComposition[2] = false;
  cadre->Actualiser(0);
  ASSERT_TRUE(cadre->TitrePlanning->BasculeCours());
  const bool avant = cadre->ParenteMontree();
  cadre->BasculerParenteClasses();
  EXPECT_NE(cadre->ParenteMontree(), avant);
  EXPECT_EQ(cadre->Grille->CoursPropresClasses, avant);
  OptionsComposition[2] = true;
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->TitrePlanning->BasculeCours());
  Fermer();
  EXPECT_EQ(calculs_planning::TParentesPlanning::Prendre().Classes, !avant);
}

}  // namespace

namespace {

// The course card takes the courses list's shown selection; on a resource
// list it keeps only the courses of the list's resource on the day shown.
TEST_F(FicheAffichagePlanningTest, CourseCardTakesTheCoursesSelectionFilteredByTheListResourceAndDay) {
  std::vector<Cardinal> charges;
  std::vector<std::pair<Cardinal, Integer>> filtres;
  ServicesPlanning.ChargerCoursFiche = [&](const std::vector<Cardinal>& cours) { charges = cours; };
  ServicesPlanning.RestreindreFiche = [&](Cardinal r, Integer jour) { filtres.emplace_back(r, jour); };
  TableIndAjouterTrie(InfosListes[TypeListeCours].SelectionAffichee, 12);
  TableIndAjouterTrie(InfosListes[TypeListeCours].SelectionAffichee, 7);
  InfosListes[TypeListeProfesseurs].ElementCourant = base.Colin;
  calculs_planning::EtatPlanning().JourPlanning = 2;
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  Ouvrir(1000, 700);
  cadre->Actualiser(0);
  EXPECT_EQ(charges, (std::vector<Cardinal>{7, 12}));
  EXPECT_EQ(filtres, (std::vector<std::pair<Cardinal, Integer>>{{base.Colin, 2}}));
  Fermer();

  // The general planning keeps the whole selection.
  charges.clear();
  filtres.clear();
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  cadre->Actualiser(0);
  EXPECT_EQ(charges, (std::vector<Cardinal>{7, 12}));
  EXPECT_TRUE(filtres.empty());
  Fermer();
}

// The grid's column follows the list's first selected row; a column clicked
// makes its resource the list's selection.
TEST_F(FicheAffichagePlanningTest, ColumnFollowsTheListAndTheListFollowsAColumnClick) {
  std::optional<std::vector<Integer>> lignes = std::vector<Integer>{3};
  Integer rafraichissements = 0;
  ServicesPlanning.LignesSelectionneesListe = [&] { return lignes; };
  ServicesPlanning.RafraichirListe = [&] { ++rafraichissements; };
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  Ouvrir(1000, 700);
  cadre->Actualiser(0);
  EXPECT_EQ(cadre->Grille->ColonneSelectionnee(), 3);
  EXPECT_EQ(rafraichissements, 0);
  // Several rows: only a full refresh follows them.
  lignes = std::vector<Integer>{1, 2};
  cadre->Actualiser(1);
  EXPECT_EQ(cadre->Grille->ColonneSelectionnee(), 3);
  cadre->Actualiser(0);
  EXPECT_EQ(cadre->Grille->ColonneSelectionnee(), 1);
  lignes = std::vector<Integer>{};
  cadre->Actualiser(0);
  EXPECT_EQ(cadre->Grille->ColonneSelectionnee(), 0);

  ASSERT_EQ(cadre->RelationsColonnes.size(), 4u);
  const Cardinal relation = cadre->RelationsColonnes[1];
  cadre->Grille->SelectionnerColonne(2);
  TypeInfosListe& infos = InfosListes[TypeListeProfesseurs];
  EXPECT_TRUE(TableIndContient(infos.Selection, relation));
  ASSERT_EQ(infos.SelectionAffichee.NombreElements, 1u);
  EXPECT_EQ(infos.SelectionAffichee.Elements[0], relation);
  EXPECT_EQ(rafraichissements, 1);
  // Already selected: the list stays as it is.
  cadre->Grille->SelectionnerColonne(0);
  cadre->Grille->SelectionnerColonne(2);
  EXPECT_EQ(rafraichissements, 1);
  Fermer();
}

}  // namespace

namespace {

// The card's only course, failed, unplaced or not placeable, brings the day
// tab of its place; a placed one leaves the tab; the card is shown for it.
TEST_F(FicheAffichagePlanningTest, OnlyCourseNotPlacedSwitchesTheDayTabToItsDay) {
  hooks_.Keep(ServicesHotesAffichage);
  std::vector<Cardinal> ouvertes;
  ServicesHotesAffichage.OuvrirFicheCours = [&](Cardinal cours, Integer) { ouvertes.push_back(cours); };
  const Integer parJour = calculs_planning::PlacesParJourBase();
  Byte etat = 0;
  ServicesPlanning.CoursSeulFiche = [] { return Cardinal(9); };
  ServicesPlanning.EtatCours = [&](Cardinal cours, Byte& e, Cardinal& place) {
    e = etat;
    place = Cardinal(2 * parJour + 3);
    return cours == 9;
  };
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  Ouvrir(1000, 700);
  struct Cas {
    Byte etat;
    Integer jour;
  };
  for (const Cas& c : {Cas{1, 0}, Cas{2, 0}, Cas{5, 0}, Cas{0, 2}, Cas{3, 2}, Cas{4, 2}}) {
    SCOPED_TRACE(int(c.etat));
    calculs_planning::EtatPlanning().JourPlanning = 0;
    ouvertes.clear();
    etat = c.etat;
    cadre->Actualiser(1);
    EXPECT_EQ(cadre->ListeJoursPlanning->TabIndex(), c.jour);
    EXPECT_EQ(calculs_planning::EtatPlanning().JourPlanning, c.jour);
    EXPECT_EQ(ouvertes, std::vector<Cardinal>{9});
  }
  // Without a single course nothing moves and no course is shown.
  ServicesPlanning.CoursSeulFiche = [] { return Cardinal(0); };
  calculs_planning::EtatPlanning().JourPlanning = 1;
  ouvertes.clear();
  cadre->Actualiser(1);
  EXPECT_EQ(cadre->ListeJoursPlanning->TabIndex(), 1);
  EXPECT_EQ(ouvertes, std::vector<Cardinal>{0});
  Fermer();
}

// A day tab change reads the card's course for the temporary blocks (carried
// when it is failed); the blocks stay hidden for a course the grid lacks.
TEST_F(FicheAffichagePlanningTest, DayTabChangeReadsTheCardCourseForTheTemporaryBlocks) {
  std::vector<Cardinal> lus;
  ServicesPlanning.CoursSeulFiche = [] { return Cardinal(9); };
  ServicesPlanning.EtatCours = [&](Cardinal cours, Byte& e, Cardinal& place) {
    lus.push_back(cours);
    e = 0;
    place = 0;
    return true;
  };
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  Ouvrir(1000, 700);
  cadre->Actualiser(1);
  lus.clear();
  cadre->ListeJoursPlanning->SetTabIndex(3);
  cadre->ListeJoursPlanningChange();
  EXPECT_EQ(lus, std::vector<Cardinal>{9});
  ASSERT_NE(cadre->Grille->BlocMeilleurePlace(), nullptr);
  EXPECT_FALSE(cadre->Grille->BlocMeilleurePlace()->FormeVisible());
  EXPECT_FALSE(cadre->Grille->BlocDeplacement()->FormeVisible());
  EXPECT_EQ(calculs_planning::EtatPlanning().JourPlanning, 3);
  Fermer();
}

// "Cours non placés" follows the selected row of the general mode: disabled
// without one and for a resource without unplaced course; its click lists
// the unplaced courses of the row's resource.
TEST_F(FicheAffichagePlanningTest, TheUnplacedCoursesButtonFollowsTheSelectedRow) {
  hooks_.Keep(ServicesCadreZoom);
  std::vector<Cardinal> listees;
  ServicesCadreZoom.ListeCoursNonPlaces = [&listees](Cardinal r) { listees.push_back(r); };
  TypeListeCourante = TypeListeCours;
  Ouvrir(1000, 700);
  ASSERT_TRUE(cadre->AjouterRessourcePlanning(listesessai::LigneDe(base.Blanc)));
  ASSERT_TRUE(cadre->AjouterRessourcePlanning(listesessai::LigneDe(base.Arnaud)));
  cadre->Actualiser(1);
  cadre->BtnCoursNonPlaces->SetEnabled(true);
  cadre->ActualiserBoutonsCommandes(false, false);
  EXPECT_EQ(cadre->RelationSelectionnee(), 0u);
  EXPECT_FALSE(cadre->BtnCoursNonPlaces->Enabled());
  cadre->BtnCoursNonPlacesClick();
  EXPECT_TRUE(listees.empty());
  cadre->Grille->SelectionnerLigne(2);
  EXPECT_EQ(cadre->RelationSelectionnee(), cadre->RessourcesAffichees[1]);
  cadre->ActualiserBoutonsCommandes(false, false);
  EXPECT_FALSE(cadre->BtnCoursNonPlaces->Enabled());  // no course in this base
  cadre->BtnCoursNonPlacesClick();
  ASSERT_EQ(listees.size(), 1u);
  TRessourcePlanning r;
  ASSERT_TRUE(ServicesPlanning.RessourceDeRelation(cadre->RessourcesAffichees[1], r));
  EXPECT_EQ(listees[0], r.Ressource);
  Fermer();
}

}  // namespace
