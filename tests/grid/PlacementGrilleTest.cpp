// Placing and moving a course with the mouse on a teacher's week of the
// test base, with the placement engine: selection, best place and move
// block, drag, double click and confirmation, Escape, the refusals, the
// trial of a resize, the best-place frame.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlacementEssai.h"
#include "QtTestSupport.h"
#include "SourisEssai.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/GrilleZoom.h"
#include "placement/SupCalcu.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace {

using grilleessai::TBaseGrille;
using placementessai::PlaceCours;

// The test course's place: Friday 11h00.
constexpr Cardinal kPlace = 86;

QWidget* WidgetDe(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

struct TMessageVu {
  std::string Texte, Titre;
  TypeGenreMessage Genre;
};

// A teacher's week of five days on a zoomed-frame grid, its move and
// best-place blocks enabled, with one more course: Friday 11h00 for an
// hour (places 86 and 87), weeks 2 and 3.
class PlacementGrilleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesBlocsCours);
    hooks_.Keep(ServicesDeplacement);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(CrochetAfficherMessage);
    // Every key reads as itself.
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages.push_back({texte, titre, genre});
      return Integer(RM_Ok);
    };
    ServicesHotesAffichage.DemanderConfirmation = [this](const std::string& texte, const std::string& caseACocher,
                                                         bool& coche) {
      confirmations.push_back(texte);
      cases.push_back(caseACocher);
      coche = false;
      return reponse;
    };
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    moteur = std::make_unique<placementessai::TMoteurEssai>();
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    moteur->Ouvrir(100);
    cours = grilleessai::AjouterCoursEssai(base.Professeur, kPlace, 2, base.Semaines);
    LignesAffichageParDefaut();
    CadreZoomOuvert = true;
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 520);
    grille = NouvelleGrille(1, 120, 22);
    fiche->Show();
  }
  // A grid of the zoomed frame at the rank showing the teacher's week,
  // cells of the size given, its temporary blocks enabled.
  TGrilleZoom* NouvelleGrille(Integer rang, Integer largeur, Integer hauteur) {
    auto* g = new TGrilleZoom(fiche, fiche);
    g->SetPlaceDansCadre(TCadreGrille::Zoom, rang);
    g->SetBounds(0, 0, 40 + 5 * largeur + 14, 30 + 20 * hauteur + 14);
    g->BlocDeplacement()->Autorise = true;
    g->BlocMeilleurePlace()->Autorise = true;
    g->BlocMeilleurePlace()->PourcentageLargeur = 80;
    InitialiserGrilleHoraire(g, base.Semaines, 20, 5);
    g->SetSemaines(base.Semaines);
    g->SetGenreRessource(0);
    g->SetRessource(base.Professeur);
    return g;
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    CadreZoomOuvert = false;
    EtatDeplacement = {};
    LibererTableLignesAffichage();
    if (moteur) moteur->Fermer();
    grilleessai::FermerBase();
    moteur.reset();
    unsetenv("QUILLON_SHARE_DIR");
  }
  TBlocCours* BlocDe(Cardinal c) { return grilleessai::BlocDuCours(grille, c); }
  // Paints the form (a block takes its text zone from its last paint).
  void Peindre() { WidgetDe(fiche)->grab(); }
  // A click in the middle of the course's block.
  void Cliquer(Cardinal c) { grilleessai::CliquerCours(fiche, grille, c); }
  // The course selected, then clicked again: valued, its best place and move block shown.
  void SelectionnerDeuxFois(Cardinal c) {
    Cliquer(c);
    Cliquer(c);
  }
  TBlocShapeDeplacement* FormeDeplacement() { return grille->BlocDeplacement()->FormeDeplacement(); }
  // The point of a grid cell (cell-window pixels) in a control's coordinates.
  static QPoint PointDe(TControl* c, const TRect& cellule) { return grilleessai::PointDeCellule(c, cellule); }

  testsupport::HookGuard hooks_;
  std::unique_ptr<placementessai::TMoteurEssai> moteur;
  TBaseGrille base;
  Cardinal cours = 0;
  TForm* fiche = nullptr;
  TGrilleZoom* grille = nullptr;
  std::vector<TMessageVu> messages;
  std::vector<std::string> confirmations, cases;
  bool reponse = true;
};

TEST_F(PlacementGrilleTest, ClickDragDoubleClickPlacesTheCourseThenEscapeClears) {
  // A first click selects the course.
  Cliquer(cours);
  EXPECT_EQ(CoursDeFiche(), std::vector<Cardinal>{cours});
  EXPECT_FALSE(grille->BlocDeplacement()->FormeVisible());
  EXPECT_FALSE(BlocDeplacementGrilleModifie());
  // A second click values it and shows its best place and the move block,
  // on the course's own place.
  Cliquer(cours);
  ASSERT_TRUE(grille->BlocDeplacement()->FormeVisible());
  EXPECT_FALSE(BlocDeplacementGrilleModifie());
  TBlocShapeDeplacement* forme = FormeDeplacement();
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(grille->BlocDeplacement()->Place(), kPlace);
  EXPECT_EQ(grille->BlocDeplacement()->Origine, kPlace);
  EXPECT_EQ(grille->BlocDeplacement()->JourneeCourante(), grille->Journee(4));
  const Cardinal meilleure = placementessai::MeilleurePlaceCours(cours);
  ASSERT_LT(meilleure, 100u);
  EXPECT_EQ(grille->BlocMeilleurePlace()->Place(), meilleure);
  EXPECT_EQ(grille->BlocMeilleurePlace()->FormeVisible(), meilleure != kPlace);

  // Dragged to Monday 15h00 (place 14).
  QWidget* w = WidgetDe(forme);
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  EXPECT_TRUE(bloc->EnCours);
  ASSERT_NE(forme->CadreGlissement(), nullptr);
  EXPECT_TRUE(forme->CadreGlissement()->Visible());
  EXPECT_TRUE(forme->CadreGlissement()->MouseThrough());
  const Integer decalage = bloc->Decalage;
  QTest::mouseMove(w, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  EXPECT_EQ(bloc->Cible, 14u);
  EXPECT_EQ(forme->Cellule.X, 0);
  EXPECT_EQ(forme->Cellule.Y, 14);
  EXPECT_EQ(forme->CadreGlissement()->BoundsRect().Top, grille->RectangleCellule({0, 14}).Top + 1);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  EXPECT_FALSE(bloc->EnCours);
  EXPECT_EQ(bloc->Place(), 14u);
  EXPECT_EQ(forme->CadreGlissement(), nullptr);
  // A move alone places nothing; the block now stands away from its course,
  // which place-and-arrange asks for.
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
  EXPECT_EQ(GrillePlacerEtAmenager(), grille);
  EXPECT_TRUE(BlocDeplacementGrilleModifie());

  // A double click places it there once confirmed: the whole course moves.
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, forme->Height() / 2));
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(confirmations[0], " SupGrillConfirmer SupGrillCeDeplacement ?");
  EXPECT_EQ(cases[0], "");
  EXPECT_TRUE(messages.empty());
  const placementessai::TPlaceCours p = PlaceCours(cours);
  EXPECT_EQ(p.Place, 14u);
  EXPECT_EQ(p.Etat, 2);
  EXPECT_EQ(p.Semaines, base.Semaines);
  EXPECT_TRUE(placementessai::SessionModifiee());
  EXPECT_EQ(CoursDeFiche(), std::vector<Cardinal>{cours});

  // Escape ends it all.
  SelectionnerDeuxFois(cours);
  ASSERT_TRUE(grille->BlocDeplacement()->FormeVisible());
  grille->Echapper(es_Clavier);
  EXPECT_FALSE(grille->BlocDeplacement()->FormeVisible());
  EXPECT_FALSE(grille->BlocMeilleurePlace()->FormeVisible());
  EXPECT_TRUE(CoursDeFiche().empty());
  EXPECT_FALSE(BlocDeplacementGrilleModifie());
}

// The move block tells the course card where it stands: shown on the
// course's place, again at each place it is moved to, and gone with Escape.
TEST_F(PlacementGrilleTest, TheMoveBlockTellsTheCardWhereItStands) {
  std::vector<std::optional<TBlocDeplaceFiche>> dits;
  ServicesDeplacement.BlocDeplacementFiche = [&dits](const TBlocDeplaceFiche* b) {
    dits.push_back(b ? std::optional<TBlocDeplaceFiche>(*b) : std::nullopt);
  };
  SelectionnerDeuxFois(cours);
  ASSERT_FALSE(dits.empty());
  ASSERT_TRUE(dits.back().has_value());
  EXPECT_EQ(dits.back()->Cours, cours);
  EXPECT_EQ(dits.back()->Place, kPlace);
  EXPECT_EQ(dits.back()->SemainesConcernees, LireCoursDeplacement(cours).Semaines * SemainesModifiablesPropres());
  EXPECT_FALSE(dits.back()->SemainesConcernees.EstVide());
  ASSERT_NE(BlocDeplaceCourant(), nullptr);

  TBlocDeplacement* bloc = grille->BlocDeplacement();
  bloc->Cible = 14;
  bloc->SetPlace(14);
  bloc->ActualiserDeplacement();
  ASSERT_TRUE(dits.back().has_value());
  EXPECT_EQ(dits.back()->Place, 14u);
  const std::size_t avant = dits.size();
  bloc->ActualiserDeplacement();  // the same place: nothing new to tell
  EXPECT_EQ(dits.size(), avant);

  grille->Echapper(es_Clavier);
  ASSERT_FALSE(dits.back().has_value());
  EXPECT_EQ(BlocDeplaceCourant(), nullptr);
}

// The place-and-arrange command searches a place for the course where its
// move block was dragged: the search is announced to the engine's progress
// window, its first level too, and then its end (the window itself belongs
// to the course screens and is tested through the program).
TEST_F(PlacementGrilleTest, PlaceAndArrangeAnnouncesItsSearchToTheProgressWindow) {
  SelectionnerDeuxFois(cours);
  TBlocShapeDeplacement* forme = FormeDeplacement();
  ASSERT_NE(forme, nullptr);
  QWidget* w = WidgetDe(forme);
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  const Integer decalage = grille->BlocDeplacement()->Decalage;
  QTest::mouseMove(w, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  ASSERT_EQ(grille->BlocDeplacement()->Place(), 14u);
  // 1: the search starts, 0: it ends, -n: level n starts.
  std::vector<Integer> recherche;
  hooks_.Replace(ServicesCalcul.RecherchePlacerEtAmenager, [&](bool enCours) { recherche.push_back(enCours ? 1 : 0); });
  hooks_.Replace(ServicesCalcul.NiveauRecherche, [&](Integer niveau) { recherche.push_back(-niveau); });
  confirmations.clear();
  PlacerEtAmenager();
  ASSERT_EQ(confirmations.size(), 1u);
  ASSERT_GE(recherche.size(), 3u);
  EXPECT_EQ(recherche.front(), 1);
  EXPECT_EQ(recherche[1], -1);
  EXPECT_EQ(recherche.back(), 0);
  EXPECT_EQ(PlaceCours(cours).Place, 14u);
}

// The card's lone course taken off the grid, its teacher shown again on a
// zoomed-frame grid (a list choosing him, the unplaced courses' list): the
// grid's last day selects it again, at its best place with the move block;
// dragged and double-clicked it is placed after the placement's question.
TEST_F(PlacementGrilleTest, TheCardsLoneUnplacedCourseStandsAtItsBestPlaceOnItsTeachersGrid) {
  placementessai::ModifierPlaceCours(cours, Cardinal(PlacesSemaineGrille()), 3);
  grille->ReconstruireBlocs();
  ASSERT_EQ(BlocDe(cours), nullptr);
  ReinitialiserFiche(base.Semaines);
  ChargerCoursFiche(cours, TypeDomaineHebdomadaire{});
  ASSERT_EQ(CoursDeFiche(), std::vector<Cardinal>{cours});
  grille->SetRessource(base.Professeur);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  ASSERT_TRUE(bloc->FormeVisible());
  const Cardinal meilleure = placementessai::MeilleurePlaceCours(cours);
  ASSERT_LT(meilleure, Cardinal(PlacesSemaineGrille()));
  EXPECT_EQ(bloc->Place(), meilleure);
  EXPECT_EQ(bloc->Origine, Cardinal(PlacesSemaineGrille()));
  EXPECT_EQ(bloc->JourneeCourante(), grille->Journee(Integer(meilleure) / 20));
  EXPECT_TRUE(grille->BlocMeilleurePlace()->FormeVisible());
  EXPECT_EQ(grille->BlocMeilleurePlace()->Place(), meilleure);
  // Dragged to Monday 15h00 (place 14) and placed there by a double click.
  TBlocShapeDeplacement* forme = FormeDeplacement();
  ASSERT_NE(forme, nullptr);
  QWidget* w = WidgetDe(forme);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  const Integer decalage = bloc->Decalage;
  QTest::mouseMove(w, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  ASSERT_EQ(bloc->Place(), 14u);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, forme->Height() / 2));
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(confirmations[0], " SupGrillConfirmer SupGrillCePlacement ?");
  EXPECT_EQ(PlaceCours(cours).Place, 14u);
  EXPECT_EQ(PlaceCours(cours).Etat, 2);
  grille->Echapper(es_Clavier);
}

// A double click whose question is answered "Non": the block is idle from
// the question on (its release goes to the question box in the program,
// never to the shape), and the next drag moves it.
TEST_F(PlacementGrilleTest, ADeclinedDoubleClickLeavesTheBlockIdleForTheNextDrag) {
  SelectionnerDeuxFois(cours);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  TBlocShapeDeplacement* forme = FormeDeplacement();
  ASSERT_NE(forme, nullptr);
  QWidget* w = WidgetDe(forme);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  const Integer decalage = bloc->Decalage;
  QTest::mouseMove(w, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDe(forme, grille->RectangleCellule({0, 14 + decalage})));
  ASSERT_EQ(bloc->Place(), 14u);
  bool enCours = true, cadre = true;
  ServicesHotesAffichage.DemanderConfirmation = [&](const std::string& texte, const std::string&, bool&) {
    confirmations.push_back(texte);
    enCours = bloc->EnCours;
    cadre = forme->CadreGlissement() != nullptr;
    return false;
  };
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, forme->Height() / 2));
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_FALSE(enCours);
  EXPECT_FALSE(cadre);
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
  EXPECT_FALSE(bloc->EnCours);
  EXPECT_EQ(bloc->Place(), 14u);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  QTest::mouseMove(w, PointDe(forme, grille->RectangleCellule({2, 14 + bloc->Decalage})));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDe(forme, grille->RectangleCellule({2, 14 + bloc->Decalage})));
  EXPECT_EQ(bloc->Place(), 54u);
  EXPECT_FALSE(bloc->EnCours);
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
}

TEST_F(PlacementGrilleTest, ADeclinedConfirmationChangesNothing) {
  SelectionnerDeuxFois(cours);
  reponse = false;
  placementessai::OublierModification();
  EXPECT_FALSE(grille->DeposerCours(14));
  EXPECT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
  EXPECT_FALSE(placementessai::SessionModifiee());
}

TEST_F(PlacementGrilleTest, ADropPastTheEndOfTheWeekIsIgnored) {
  SelectionnerDeuxFois(cours);
  EXPECT_FALSE(grille->DeposerCours(99));
  EXPECT_TRUE(confirmations.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(PlacementGrilleTest, EachRefusalShowsItsMessageAndChangesNothing) {
  SelectionnerDeuxFois(cours);
  const placementessai::TImageCours avant = placementessai::ImageTableCours();
  auto refuser = [&](const char* quoi) {
    messages.clear();
    placementessai::OublierModification();
    EXPECT_FALSE(grille->DeposerCours(14)) << quoi;
    EXPECT_TRUE(confirmations.empty()) << quoi;
    EXPECT_EQ(PlaceCours(cours).Place, kPlace) << quoi;
    EXPECT_FALSE(placementessai::SessionModifiee()) << quoi;
    EXPECT_TRUE(placementessai::ImageTableCours() == avant) << quoi;
    return messages.size() == 1 ? messages[0] : TMessageVu{"", "", TypeGenreMessage(255)};
  };
  {
    placementessai::TSansDroits sansDroits;
    const TMessageVu m = refuser("no right");
    EXPECT_EQ(m.Texte, "SupRessourceSuppressionImpossibleDroitUtilisateur");
    EXPECT_EQ(m.Titre, "SupConstPlacementImpossible");
    EXPECT_EQ(m.Genre, GMS_Information);
  }
  {
    grilleessai::ModeConsultationEssai(true);
    const TMessageVu m = refuser("consultation");
    EXPECT_EQ(m.Texte, "SupRessourceSuppressionImpossibleDroitUtilisateur");
    grilleessai::ModeConsultationEssai(false);
  }
  // The placement test's answers: each code its message and kind.
  struct Cas {
    Integer code;
    std::string texte, titre;
    TypeGenreMessage genre;
  };
  const Cas cas[] = {
      {1, "SupGrillPresenceCoursVerrOuProtege", "", GMS_Information},
      {2, "SupGrillPasAssezSallesLibresPourGroupe\r\nSupGrillACettePlaceHorairePourPlacerCours",
       "SupConstPlacementImpossible", GMS_Information},
      {3, "SupGrillPeriodeCoursNonCompriseDansFiltreTravail", "SupConstPlacementImpossible", GMS_Alerte},
      {4, "SupGrillPeriodeCoursVerrouilleNonModifiable", "", GMS_Alerte},
  };
  for (const Cas& c : cas) {
    ServicesDeplacement.TesterPlacement = [&c](Cardinal, Cardinal, Cardinal, const TypeDomaineHebdomadaire&,
                                               const TypeDomaineHebdomadaire&, bool) {
      TResultatTestPlacement r;
      r.Code = c.code;
      return r;
    };
    const TMessageVu m = refuser(c.texte.c_str());
    EXPECT_EQ(m.Texte, c.texte);
    EXPECT_EQ(m.Titre, c.titre);
    EXPECT_EQ(m.Genre, c.genre);
  }
}

TEST_F(PlacementGrilleTest, AProtectedCourseMayNotMove) {
  placementessai::ProtegerCoursEssai(cours);
  SelectionnerDeuxFois(cours);
  EXPECT_FALSE(grille->DeposerCours(14));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "SupGrillAccesProtegeAuCoursInterditChangerDePlace");
  EXPECT_EQ(messages[0].Titre, "SupConstPlacementImpossible");
  EXPECT_EQ(messages[0].Genre, GMS_Information);
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
}

TEST_F(PlacementGrilleTest, MovingOnFewerWeeksWarnsOfTheSplitAndNamesTheWeeks) {
  SelectionnerDeuxFois(cours);
  // The placement would change week 2 only.
  ServicesDeplacement.TesterPlacement = [](Cardinal, Cardinal, Cardinal, const TypeDomaineHebdomadaire&,
                                           const TypeDomaineHebdomadaire&, bool) {
    TResultatTestPlacement r;
    r.Semaines = TypeDomaineHebdomadaire::Intervalle(2, 2);
    return r;
  };
  reponse = false;
  EXPECT_FALSE(grille->DeposerCours(14));
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(confirmations[0],
            " SupGrillAttention SupGrillDeplacement SupGrillProvoquerFractionnement\r\n\r\n SupGrillConfirmer "
            "SupGrillCeDeplacement SupGrillSurLes 1 SupConstSemaines SupGrillSurPossible ?");
  EXPECT_EQ(cases[0], "SupGrillReinitialiserCoursDeplaces");
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
}

TEST_F(PlacementGrilleTest, MovingOnFewerWeeksSplitsTheCourseAndTheCardFollowsThePlacedPart) {
  placementessai::InstallerFractionnementEssai();
  SelectionnerDeuxFois(cours);
  const TypeDomaineHebdomadaire semaine2 = TypeDomaineHebdomadaire::Intervalle(2, 2);
  ServicesDeplacement.TesterPlacement = [&](Cardinal, Cardinal, Cardinal, const TypeDomaineHebdomadaire&,
                                            const TypeDomaineHebdomadaire&, bool) {
    TResultatTestPlacement r;
    r.Semaines = semaine2;
    return r;
  };
  EXPECT_TRUE(grille->DeposerCours(14));
  ASSERT_EQ(CoursDeFiche().size(), 1u);
  const Cardinal place = CoursDeFiche().front();
  EXPECT_EQ(PlaceCours(place).Place, 14u);
  EXPECT_EQ(PlaceCours(place).Semaines, semaine2);
  // The course became a family: the other week stays where it was, on the other child.
  EXPECT_NE(place, cours);
  const std::vector<Cardinal> fils = CoursFilsDe(cours);
  ASSERT_EQ(fils.size(), 2u);
  const Cardinal reste = fils[0] == place ? fils[1] : fils[0];
  EXPECT_EQ(PlaceCours(reste).Place, kPlace);
  EXPECT_EQ(PlaceCours(reste).Semaines, TypeDomaineHebdomadaire::Intervalle(3, 3));
}

TEST_F(PlacementGrilleTest, ALockedCourseIsConfirmedWithTheLockedWarningFirst) {
  placementessai::ModifierPlaceCours(cours, kPlace, 1);
  SelectionnerDeuxFois(cours);
  reponse = false;
  grille->DeposerCours(14);
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(confirmations[0].rfind("SupConstAttention,_ce_cours_est_verrouillé_!9\r\n", 0), 0u) << confirmations[0];
}

TEST_F(PlacementGrilleTest, APlacementTheDataRefusesReportsNoSuccess) {
  SelectionnerDeuxFois(cours);
  const placementessai::TImageCours avant = placementessai::ImageTableCours();
  placementessai::OublierModification();
  {
    placementessai::TSansDroits sansDroits;
    EXPECT_FALSE(grille->EffectuerPlacement(14, base.Semaines, false));
  }
  grilleessai::ModeConsultationEssai(true);
  EXPECT_FALSE(grille->EffectuerPlacement(14, base.Semaines, true));
  grilleessai::ModeConsultationEssai(false);
  EXPECT_FALSE(placementessai::SessionModifiee());
  EXPECT_TRUE(placementessai::ImageTableCours() == avant);
  EXPECT_EQ(CoursDeFiche(), std::vector<Cardinal>{cours});
}

TEST_F(PlacementGrilleTest, ATrialResizeLeavesTheCourseTableAsItWas) {
  SelectionnerDeuxFois(cours);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  ASSERT_TRUE(bloc->FormeVisible());
  const placementessai::TImageCours avant = placementessai::ImageTableCours();
  bloc->Redimensionnement = 1;
  bloc->Cible = kPlace - 1;
  bloc->DureeCible = 3;
  Integer evaluations = 0;
  hooks_.Replace(ServicesDeplacement.EvaluerPlaces, [&](Cardinal c, const TypeDomaineHebdomadaire& semaines) {
    ++evaluations;
    // The course is valued at the trial place and duration.
    EXPECT_EQ(PlaceCours(c).Place, kPlace - 1);
    EvaluerPlacesParDefaut(c, semaines);
  });
  bloc->ActualiserDeplacement();
  EXPECT_EQ(evaluations, 1);
  EXPECT_TRUE(placementessai::ImageTableCours() == avant);
  // A valuation that throws leaves it as it was too.
  ServicesDeplacement.EvaluerPlaces = [](Cardinal, const TypeDomaineHebdomadaire&) {
    throw std::runtime_error("valuation failed");
  };
  EXPECT_THROW(bloc->ActualiserDeplacement(), std::runtime_error);
  EXPECT_TRUE(placementessai::ImageTableCours() == avant);
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
  bloc->Redimensionnement = 0;
}

TEST_F(PlacementGrilleTest, StretchingTheMoveBlockChangesTheDurationOnceConfirmed) {
  SelectionnerDeuxFois(cours);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  TBlocShapeDeplacement* forme = FormeDeplacement();
  ASSERT_TRUE(bloc->FormeVisible());
  // Friday is free from 09h00 to 13h00 around the course: every edge may move.
  EXPECT_EQ(bloc->FlagsRedimensionnement(), (geometrie_deplacement::TPeutRedimensionner{true, true, true, true}));
  Peindre();
  QWidget* w = WidgetDe(forme);
  const QPoint bas(forme->Width() / 2, forme->Height() - 2);
  QTest::mouseMove(w, bas);
  EXPECT_EQ(forme->Curseur(), geometrie_deplacement::CurseurDoubleVertical);
  const TRect avant = forme->BoundsRect();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(bloc->Redimensionnement, 1);
  EXPECT_EQ(bloc->Bord, 3);
  EXPECT_EQ(bloc->LimiteMin, grille->RowHeight() + avant.Top);
  // Two rows lower: four places from 11h00, valued on trial, the table as it was.
  const placementessai::TImageCours image = placementessai::ImageTableCours();
  const QPoint plusBas(bas.x(), bas.y() + 2 * grille->RowHeight());
  QTest::mouseMove(w, plusBas);
  EXPECT_EQ(bloc->Cible, kPlace);
  EXPECT_EQ(bloc->DureeCible, 4u);
  EXPECT_TRUE(placementessai::ImageTableCours() == image);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, plusBas);
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_EQ(confirmations[0], "SupGrillNouvelleDureeCours");
  EXPECT_EQ(PlaceCours(cours).Duree, 4u);
  EXPECT_EQ(PlaceCours(cours).Place, kPlace);
  EXPECT_EQ(bloc->Redimensionnement, 0);
}

TEST_F(PlacementGrilleTest, InConsultationTheEdgesOfferNoResize) {
  SelectionnerDeuxFois(cours);
  Peindre();
  TBlocShapeDeplacement* forme = FormeDeplacement();
  grilleessai::ModeConsultationEssai(true);
  QTest::mouseMove(WidgetDe(forme), QPoint(forme->Width() / 2, forme->Height() - 2));
  EXPECT_EQ(forme->Curseur(), geometrie_deplacement::CurseurDefaut);
  // A double click only refreshes.
  QTest::mouseDClick(WidgetDe(forme), Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, forme->Height() / 2));
  EXPECT_TRUE(confirmations.empty());
  grilleessai::ModeConsultationEssai(false);
}

TEST_F(PlacementGrilleTest, TheOtherZoomedGridsFollowTheMoveBlock) {
  // The frame shows two grids.
  const Integer zoom = ZoomCadreGrilles;
  ZoomCadreGrilles = 1;
  struct RemettreZoom {
    Integer z;
    ~RemettreZoom() { ZoomCadreGrilles = z; }
  } remettre{zoom};
  TGrilleZoom* seconde = NouvelleGrille(2, 60, 11);
  SelectionnerDeuxFois(cours);
  TBlocDeplacement* copie = seconde->BlocDeplacement();
  ASSERT_TRUE(copie->FormeVisible());
  EXPECT_EQ(copie->JourneeCourante(), seconde->Journee(4));
  EXPECT_EQ(copie->Place(), kPlace);
  // While the first grid's frame is dragged, the second draws its own at the same cell.
  TBlocShapeDeplacement* forme = FormeDeplacement();
  QWidget* w = WidgetDe(forme);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  EXPECT_EQ(GrilleActiveCadreZoom, 1);
  EXPECT_TRUE(copie->EnCours);
  const Integer decalage = grille->BlocDeplacement()->Decalage;
  QTest::mouseMove(w, PointDe(forme, grille->RectangleCellule({1, 6 + decalage})));
  TBlocShapeDeplacement* autre = copie->FormeDeplacement();
  ASSERT_NE(autre->CadreGlissement(), nullptr);
  EXPECT_TRUE(autre->CadreGlissement()->Visible());
  EXPECT_EQ(autre->Cellule.X, 1);
  EXPECT_EQ(autre->Cellule.Y, 6);
  EXPECT_EQ(copie->Cible, 26u);
  EXPECT_EQ(autre->CadreGlissement()->BoundsRect().Left, seconde->RectangleCellule({1, 6}).Left + 1 * 60 / 120);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDe(forme, grille->RectangleCellule({1, 6 + decalage})));
  EXPECT_EQ(GrilleActiveCadreZoom, 0);
  EXPECT_FALSE(copie->EnCours);
  EXPECT_EQ(autre->CadreGlissement(), nullptr);
  EXPECT_EQ(copie->Place(), 26u);
  // Place-and-arrange works on the first grid of the zoomed frame.
  EXPECT_EQ(GrillePlacerEtAmenager(), grille);
  EXPECT_TRUE(BlocDeplacementGrilleModifie());
  seconde->Free();
}

TEST_F(PlacementGrilleTest, AReplacementIsPreparedOnlyWithTheRightToChangeCourses) {
  hooks_.Keep(TypeListeCourante);
  grille->SetPlaceDansCadre(TCadreGrille::Planning, 1);
  TypeListeCourante = TypeListeSalles;
  {
    placementessai::TSansDroits sansDroits;
    PreparerRemplacementRessource(grille, base.Professeur, cours);
    EXPECT_EQ(grille->BlocDeplacement()->Remplacement(), nullptr);
  }
  grilleessai::ModeConsultationEssai(true);
  PreparerRemplacementRessource(grille, base.Professeur, cours);
  EXPECT_EQ(grille->BlocDeplacement()->Remplacement(), nullptr);
  grilleessai::ModeConsultationEssai(false);
  TypeListeCourante = TypeListeMatieres;
  PreparerRemplacementRessource(grille, base.Professeur, cours);
  EXPECT_EQ(grille->BlocDeplacement()->Remplacement(), nullptr);
  TypeListeCourante = TypeListeProfesseurs;
  PreparerRemplacementRessource(grille, base.Professeur, cours);
  EXPECT_NE(grille->BlocDeplacement()->Remplacement(), nullptr);
  grille->SetPlaceDansCadre(TCadreGrille::Zoom, 1);
}

TEST_F(PlacementGrilleTest, ACourseWithoutBestPlaceShowsNoFrame) {
  Cliquer(cours);
  placementessai::ModifierMeilleurePlace(cours, 100);
  EXPECT_FALSE(grille->BlocMeilleurePlace()->AfficherMeilleurePlace(cours));
  EXPECT_FALSE(grille->BlocMeilleurePlace()->FormeVisible());
}

// The open frame drawn in a 100 x 40 rectangle (margin 2): yellow for a
// mark of 0, aqua for another; at 80 % nothing within a tenth of each side.
TEST(BlocMeilleurePlace, TheFrameIsYellowOrAquaAndInsetAt80Percent) {
  for (Byte aspect : {Byte(0), Byte(1)}) {
    for (Integer pourcentage : {100, 80}) {
      TBlocMeilleurePlace bloc(nullptr, nullptr);
      bloc.SetAspect(aspect);
      bloc.PourcentageLargeur = pourcentage;
      auto* forme = dynamic_cast<TBlocShapeMeilleurePlace*>(bloc.FormeCourante());
      ASSERT_NE(forme, nullptr);
      auto image = qttest::WhiteBitmap(100, 40);
      forme->DessinerSur(image->Canvas(), TRect{0, 0, 100, 40});
      const TColor couleur = aspect ? clAqua : clYellow;
      const TColor autre = aspect ? clYellow : clAqua;
      EXPECT_GT(qttest::CountColor(*image, couleur), 20) << int(aspect) << " " << pourcentage;
      EXPECT_EQ(qttest::CountColor(*image, autre), 0);
      // Inside the margins (3 pixels) the frame is 94 wide; at 80 % a tenth (9) less on each side.
      const Integer bord = pourcentage == 100 ? 3 : 3 + 9;
      const int dehors = qttest::Count(*image, [&](Integer x, Integer, TColor c) {
        return (x < bord - 2 || x > 99 - bord + 2) && (c == couleur || c == clBlue);
      });
      EXPECT_EQ(dehors, 0) << int(aspect) << " " << pourcentage;
      const int pres = qttest::Count(*image, [&](Integer x, Integer, TColor c) {
        return x >= bord - 1 && x <= bord + 1 && c == couleur;
      });
      EXPECT_GT(pres, 0) << "the left line stands at the inset";
    }
  }
}

}  // namespace
