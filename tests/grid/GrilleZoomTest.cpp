#include "grid/GrilleZoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "QtTestSupport.h"
#include "RenduEssai.h"
#include "application/ApresLecture.h"
#include "data/courses/LotRafraichissements.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "framework/Traduction.h"
#include "grid/Blocs.h"
#include "grid/CadreLibelles.h"
#include "grid/CreationCoursManuelle.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/LignesAffichage.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

namespace {

using grilleessai::TBaseGrille;

std::string Dossier() { return std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')); }

void SauverEtVerifier(TBitmap& image, const std::string& nom) { grilleessai::SauverEtVerifierPng(image, nom); }

// At most 2 % of the pixels differ from the reference by more than 48 in a channel.
void ComparerALaReference(TBitmap& image, const std::string& nom) {
  const int differents = qttest::DifferingPixels(image, Dossier() + "/data/" + nom + ".png");
  ASSERT_GE(differents, 0) << nom << ": not the reference's size";
  EXPECT_LE(differents, image.Width() * image.Height() / 50) << nom << ": pixels that differ: " << differents;
}

// A teacher's week of the test base on a zoomed-frame grid of five days.
class GrilleZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesBlocsCours);
    hooks_.Keep(ParametresMarquesGrille);
    hooks_.Keep(TexteDeCleHook);
    TexteDeCleHook = [](const std::string& cle, Integer) { return grilleessai::TexteCleGrille(cle); };
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    LignesAffichageParDefaut();
    CadreZoomOuvert = true;
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 520);
    grille = new TGrilleZoom(fiche, fiche);
    grille->SetPlaceDansCadre(TCadreGrille::Zoom, 1);
    grille->SetBounds(0, 0, 40 + 5 * 120 + 14, 30 + 20 * 22 + 14);
    InitialiserGrilleHoraire(grille, base.Semaines, 20, 5);
    grille->SetSemaines(base.Semaines);
    grille->SetGenreRessource(0);
    grille->SetRessource(base.Professeur);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    CadreZoomOuvert = false;
    LibererTableLignesAffichage();
    grilleessai::FermerBase();
    unsetenv("QUILLON_SHARE_DIR");
  }
  // The blocks of resource day d, by their first course.
  TBlocCours* BlocDe(Integer d, Cardinal cours) {
    TJourneeRessourceZoom* j = grille->Journee(d);
    for (Integer b = 1; b <= j->NombreBlocs(); ++b)
      if (j->Bloc(b)->PositionCours(cours) > 0) return j->Bloc(b);
    return nullptr;
  }
  void Rendre(TBitmap& image) { grilleessai::RendreFenetre(fiche, image); }

  testsupport::HookGuard hooks_;
  TBaseGrille base;
  TForm* fiche = nullptr;
  TGrilleZoom* grille = nullptr;
};

TEST_F(GrilleZoomTest, ResourceDaysAndBlocksOfTheTeachersWeek) {
  ASSERT_EQ(grille->NombreJournees(), 5);
  EXPECT_EQ(grille->GenreRessource(), 0);
  EXPECT_EQ(grille->Ressource(), base.Professeur);
  EXPECT_EQ(grille->Journee(1)->PremierePlace, 20);
  // A and B overlap: one block spanning A's start to A's end.
  TBlocCours* lundi = BlocDe(0, base.CoursA);
  ASSERT_NE(lundi, nullptr);
  EXPECT_EQ(lundi->NombreCours(), 2);
  EXPECT_EQ(lundi->Place(), 2u);
  EXPECT_EQ(lundi->Duree(), 3u);
  // The temporary course of Friday 08h00 is shown by no block.
  EXPECT_FALSE(grille->CoursSurGrille(base.Temporaire));
  EXPECT_TRUE(grille->CoursSurGrille(base.Verrouille));
  // The five children share one block, whose strip has arrows.
  TBlocCours* vendredi = BlocDe(4, base.Fils[0]);
  ASSERT_NE(vendredi, nullptr);
  EXPECT_EQ(vendredi->NombreCours(), 5);
  EXPECT_EQ(vendredi->Place(), 92u);
  EXPECT_EQ(vendredi->Duree(), 3u);
  // A cell's place and resource.
  const TInfosCellule infos = grille->InfosCellule(1, 4);
  EXPECT_EQ(infos.Place, 24);
  EXPECT_EQ(infos.Ressource, base.Professeur);
  Integer place = 0;
  EXPECT_TRUE(grille->PlaceDeCellule(4, 19, place));
  EXPECT_EQ(place, 99);
}

// The courses of the zoomed frame's blocks: those the grid shows, once each.
TEST_F(GrilleZoomTest, TheZoomedGridsBlocksGiveTheirCourses) {
  EXPECT_TRUE(GrilleZoomOuverte());
  const std::vector<Cardinal> cours = CoursDesBlocsGrillesZoom();
  EXPECT_TRUE(std::is_sorted(cours.begin(), cours.end()));
  EXPECT_EQ(std::adjacent_find(cours.begin(), cours.end()), cours.end());
  const auto contient = [&cours](Cardinal c) { return std::find(cours.begin(), cours.end(), c) != cours.end(); };
  for (Cardinal c : {base.CoursA, base.Verrouille, base.Fils[0], base.Fils[4]}) EXPECT_TRUE(contient(c)) << c;
  EXPECT_FALSE(contient(base.Temporaire));
  // On the planning frame it is no zoomed grid.
  grille->SetPlaceDansCadre(TCadreGrille::Planning, 1);
  EXPECT_FALSE(GrilleZoomOuverte());
  EXPECT_TRUE(CoursDesBlocsGrillesZoom().empty());
  grille->SetPlaceDansCadre(TCadreGrille::Zoom, 1);
}

TEST_F(GrilleZoomTest, NoResourceDayGivesNoResource) {
  grille->CreerJournees(0);
  EXPECT_EQ(grille->Ressource(), 0u);
  EXPECT_EQ(grille->GenreRessource(), 0);
  EXPECT_TRUE(grille->Semaines().EstVide());
}

TEST_F(GrilleZoomTest, TitlesOfDaysAndHours) {
  TStringList& colonnes = grille->CadreColonnes()->Titres();
  ASSERT_EQ(colonnes.Count(), 5);
  EXPECT_EQ(colonnes.Strings(0), "lun.");  // two weeks shown: no date
  TStringList& lignes = grille->CadreLignes()->Titres();
  ASSERT_EQ(lignes.Count(), 21);
  EXPECT_EQ(lignes.Strings(0), "08h00");
  EXPECT_EQ(lignes.Strings(1), "");
  EXPECT_EQ(lignes.Strings(20), "18h00");  // the end label of the last place
  TInfosLibelleHoraire infos;
  ASSERT_TRUE(grille->LibelleHoraireDeTitre(20, infos));
  EXPECT_EQ(infos.FinDePlace, 1);
  EXPECT_EQ(infos.PlaceDuJour, 19);
  ASSERT_TRUE(grille->LibelleHoraireDeTitre(2, infos));
  EXPECT_EQ(infos.FinDePlace, 0);
  EXPECT_EQ(infos.PlaceDuJour, 2);
  EXPECT_FALSE(grille->LibelleHoraireDeTitre(1, infos));  // 08h30 is not shown
}

TEST_F(GrilleZoomTest, HolidayMarkOnlyOnADayOffInEveryWeekShown) {
  TBitmap image;
  image.SetSize(10, 10);
  const std::vector<TRect> blocs = grille->BlocsFeries(image.Canvas());
  ASSERT_FALSE(blocs.empty());
  const TRect mercredi = grille->RectangleZone({2, 0, 2, 19});
  for (const TRect& b : blocs) {
    EXPECT_EQ(b.Left, mercredi.Left);
    EXPECT_GE(b.Top, mercredi.Top);
  }
  // Week 3 alone: Thursday (a holiday of week 2 only) still has none.
  grille->SetSemaines(TypeDomaineHebdomadaire::Intervalle(3, 3));
  for (const TRect& b : grille->BlocsFeries(image.Canvas())) EXPECT_EQ(b.Left, mercredi.Left);
}

TEST_F(GrilleZoomTest, RegistryWalksTheOpenGrids) {
  EXPECT_EQ(GrillesOuvertes(), (std::vector<TGrilleZoom*>{grille}));
  auto* autre = new TGrilleZoom(fiche, fiche);
  autre->SetPlaceDansCadre(TCadreGrille::Planning, 1);
  EXPECT_EQ(GrillesOuvertes(), (std::vector<TGrilleZoom*>{grille, autre}));
  grille->SetPlaceDansCadre(TCadreGrille::Zoom, 5);  // beyond the zoom choice: not walked
  EXPECT_EQ(GrillesOuvertes(), (std::vector<TGrilleZoom*>{autre}));
  autre->Free();
  // A search window's grid is never walked, but laid out again on request.
  auto* recherche = new TGrilleZoom(fiche, fiche);
  recherche->SetPlaceDansCadre(TCadreGrille::Recherche, 1);
  recherche->SetColCount(2);
  EXPECT_EQ(GrillesOuvertes(), (std::vector<TGrilleZoom*>{}));
  ActualiserGrillesRecherche();
  EXPECT_EQ(recherche->ColCount(), 5);
  recherche->Free();
  grille->SetPlaceDansCadre(TCadreGrille::Zoom, 1);
  EXPECT_EQ(GrillesOuvertes(), (std::vector<TGrilleZoom*>{grille}));
  // A course removed from its resource days and added back.
  ActualiserCoursSurGrillesOuvertes(base.Verrouille, false);
  EXPECT_FALSE(grille->CoursSurGrille(base.Verrouille));
  ActualiserCoursSurGrillesOuvertes(base.Verrouille, true);
  EXPECT_TRUE(grille->CoursSurGrille(base.Verrouille));
  MarquerCoursSurGrilles({base.CoursA});
  EffacerMarquesGrilles();
  RafraichirGrilles();
}

// A course put on a day or taken away: the blocks over its places are made
// again over the range they covered, as a whole rebuild would make them,
// and a block away from them is kept as it was.
TEST_F(GrilleZoomTest, ACourseRebuildsOnlyTheBlocksOverItsPlaces) {
  TJourneeRessourceZoom* mercredi = grille->Journee(2);
  ASSERT_EQ(mercredi->PremierePlace, 40);
  const auto ajouter = [&](Cardinal place, Cardinal duree) {
    const Cardinal c = grilleessai::AjouterCoursEssai(base.Professeur, place, duree, base.Semaines);
    ActualiserCoursSurGrillesOuvertes(c, true);
    return c;
  };
  // Place, length and courses of each block, in the list's order.
  const auto blocs = [&] {
    std::vector<std::tuple<Cardinal, Cardinal, std::vector<Cardinal>>> v;
    for (Integer b = 1; b <= mercredi->NombreBlocs(); ++b) {
      const TBlocCours* bloc = mercredi->Bloc(b);
      std::vector<Cardinal> cours;
      for (Integer i = 1; i <= bloc->NombreCours(); ++i) cours.push_back(bloc->Cours(i));
      v.emplace_back(bloc->Place(), bloc->Duree(), cours);
    }
    return v;
  };
  using TBlocs = std::vector<std::tuple<Cardinal, Cardinal, std::vector<Cardinal>>>;
  const Cardinal z = ajouter(55, 2);
  const Cardinal x = ajouter(44, 2);
  const Cardinal y = ajouter(48, 2);
  EXPECT_EQ(blocs(), (TBlocs{{44, 2, {x}}, {48, 2, {y}}, {55, 2, {z}}}));
  // Z's block marked: a block made again would not carry the mark.
  TBlocCours* blocZ = BlocDe(2, z);
  ASSERT_NE(blocZ, nullptr);
  blocZ->PourcentageLargeur = 77;
  // 4/2 and 8/2 of the day around a course at 5 for 4: one block 4 for 6.
  const Cardinal w = ajouter(45, 4);
  EXPECT_EQ(blocs(), (TBlocs{{44, 6, {x, y, w}}, {55, 2, {z}}}));
  ASSERT_EQ(BlocDe(2, z), blocZ);
  EXPECT_EQ(blocZ->PourcentageLargeur, 77);
  const TBlocs apresAjout = blocs();
  mercredi->ReconstruireBlocs();
  EXPECT_EQ(blocs(), apresAjout);
  blocZ = BlocDe(2, z);
  blocZ->PourcentageLargeur = 77;
  ActualiserCoursSurGrillesOuvertes(w, false);
  EXPECT_EQ(blocs(), (TBlocs{{44, 2, {x}}, {48, 2, {y}}, {55, 2, {z}}}));
  ASSERT_EQ(BlocDe(2, z), blocZ);
  EXPECT_EQ(blocZ->PourcentageLargeur, 77);
  EXPECT_FALSE(grille->CoursSurGrille(w));
}

TEST_F(GrilleZoomTest, TeachersWeekMatchesItsReference) {
  ParametresMarquesGrille.PlaceMidi = [] { return Integer(8); };
  grille->SetSemaines(base.Semaines);
  TBitmap image;
  Rendre(image);
  SauverEtVerifier(image, "semaine_professeur");
  ComparerALaReference(image, "semaine_professeur");
  // The lunch marks are drawn: lime pixels on Monday at 12h00.
  EXPECT_GT(qttest::CountColor(image, clLime), 0);
  EXPECT_GT(qttest::CountColor(image, clFuchsia), 0);
}

TEST_F(GrilleZoomTest, BlocksOfOneAndFiveCourses) {
  for (auto [nom, cours] : {std::pair<const char*, Cardinal>{"bloc_un_cours", base.Verrouille},
                            std::pair<const char*, Cardinal>{"bloc_cinq_cours", base.Fils[0]}}) {
    SCOPED_TRACE(nom);
    TBlocCours* bloc = BlocDe(cours == base.Verrouille ? 1 : 4, cours);
    ASSERT_NE(bloc, nullptr);
    TBlocShapeCours* forme = bloc->FormeCours();
    TBitmap image;
    image.SetPixelFormat(pf32bit);
    image.SetSize(forme->Width(), forme->Height());
    image.Canvas()->Font()->Assign(*forme->Font());
    forme->DessinerSur(image.Canvas(), {0, 0, forme->Width(), forme->Height()});
    image.Flush();
    SauverEtVerifier(image, nom);
    ComparerALaReference(image, nom);
    if (cours == base.Verrouille) {
      EXPECT_EQ(forme->ZoneTexte(), (TRect{0, 0, forme->Width(), forme->Height()}));  // no strip
    } else {
      TBlocBoutons& b = forme->Boutons();
      EXPECT_TRUE(b.AvecFleches());
      EXPECT_LT(forme->ZoneTexte().Left, forme->Width());
      EXPECT_GT(forme->ZoneTexte().Left, 0);
    }
  }
}

TEST_F(GrilleZoomTest, ClassesOneLinePerClassOnATeacherGridJoinedOnAGroupGrid) {
  const TTextesCours prof = TextesCours(base.CoursA, 0, base.Professeur, false, base.Semaines);
  std::vector<std::string> classes;
  for (const TTexteLigneBloc& l : prof.Lignes)
    if (l.TypeLigne == LA_Classes) classes.push_back(l.Texte);
  EXPECT_EQ(classes, (std::vector<std::string>{"6A", "6B"}));
  EXPECT_FALSE(prof.ClassesSurUneLigne);
  const TTextesCours groupe = TextesCours(base.CoursA, 1, base.Groupe, false, base.Semaines);
  ASSERT_FALSE(groupe.Lignes.empty());
  EXPECT_EQ(groupe.Lignes.front().TypeLigne, LA_Classes);  // first on a group grid
  EXPECT_EQ(groupe.Lignes.front().Texte, "6A, 6B");
  EXPECT_TRUE(groupe.Lignes.front().Jointe);
  EXPECT_TRUE(groupe.ClassesSurUneLigne);
}

TEST_F(GrilleZoomTest, SelectionInTheStrip) {
  TBlocCours* bloc = BlocDe(4, base.Fils[0]);
  ASSERT_NE(bloc, nullptr);
  TBlocShapeCours* forme = bloc->FormeCours();
  forme->SelectionnerCours(3, {});
  EXPECT_EQ(forme->Boutons().Selection.Valeurs(), (std::vector<Integer>{3}));
  EXPECT_EQ(forme->Boutons().Affiches.Valeurs(), (std::vector<Integer>{3}));
  // Ctrl on the only selected course empties the selection; 1 joins what was shown.
  forme->SelectionnerCours(3, TShiftState{ssCtrl});
  EXPECT_TRUE(forme->Boutons().Selection.EstVide());
  EXPECT_EQ(forme->Boutons().Affiches.Valeurs(), (std::vector<Integer>{1, 3}));
  // The grid selects a course on every block that holds it.
  grille->SelectionnerCoursDesBlocs(base.Fils[1], {});
  EXPECT_EQ(forme->Boutons().Selection.Valeurs(), (std::vector<Integer>{bloc->PositionCours(base.Fils[1])}));
  grille->EffacerMarques();
  EXPECT_TRUE(forme->Boutons().Selection.EstVide());
  // The course card's courses are marked.
  ServicesBlocsCours.CoursDeLaFiche = [&] { return std::vector<Cardinal>{base.Pere}; };
  forme->SynchroniserSelection();
  EXPECT_EQ(forme->Boutons().Selection.Nombre(), 5);
}

}  // namespace

namespace {

TEST_F(GrilleZoomTest, DaysOutOfViewHideTheirBlocks) {
  grille->MasquerHorsVue = true;
  grille->SetVisibleCol(2);
  grille->Disposer();
  grille->AllerACellule(2, 0);
  ASSERT_EQ(grille->TopLeft().X, 2);
  EXPECT_FALSE(grille->Journee(0)->Visible());
  EXPECT_TRUE(grille->Journee(2)->Visible());
  EXPECT_TRUE(grille->Journee(3)->Visible());
  EXPECT_FALSE(grille->Journee(4)->Visible());
  TBlocCours* mardi = BlocDe(1, base.Verrouille);
  ASSERT_NE(mardi, nullptr);
  EXPECT_FALSE(mardi->FormeVisible());
}

// A layout that changes the cells' size (fewer or more visible rows or
// columns, as the weekly planning sets them after its resize) moves the
// course blocks with their cells: each stays over its own cells, inside the
// cell window.
TEST_F(GrilleZoomTest, BlocksFollowTheirCellsWhenTheVisibleCountChanges) {
  struct Cas {
    Integer Colonnes, Lignes;
  };
  TBlocCours* lundi = BlocDe(0, base.CoursA);
  TBlocCours* vendredi = BlocDe(4, base.Fils[0]);
  ASSERT_NE(lundi, nullptr);
  ASSERT_NE(vendredi, nullptr);
  for (const Cas& c : {Cas{5, 10}, Cas{3, 10}, Cas{3, 40}, Cas{5, 20}}) {
    grille->SetVisibleCol(c.Colonnes);
    grille->SetVisibleRow(c.Lignes);
    const TRect fenetre = grille->FenetreCellules()->BoundsRect();
    for (const auto& [bloc, zone] : {std::pair{lundi, TRect{0, 2, 0, 4}}, std::pair{vendredi, TRect{4, 12, 4, 14}}}) {
      const TRect forme = bloc->FormeCours()->BoundsRect();
      EXPECT_EQ(forme, geometrie_grille::RectangleForme(grille->RectangleZone(zone)))
          << c.Colonnes << " x " << c.Lignes << ", cells " << zone.Left << "," << zone.Top;
      EXPECT_LE(forme.Bottom, fenetre.Height()) << c.Colonnes << " x " << c.Lignes;
      EXPECT_LE(forme.Right, fenetre.Width()) << c.Colonnes << " x " << c.Lignes;
    }
  }
}

// As the program installs the grids: inside a batch of changes (nested
// here) a course leaves the grids at its first change and comes back once,
// where it is when the outermost batch closes; a course no longer placed
// stays off; the course list is refreshed once. Outside a batch every
// refresh reaches the grids.
TEST_F(GrilleZoomTest, ABatchOfChangesRefreshesTheGridsOnceWhenItCloses) {
  hooks_.Keep(ServicesCours);
  hooks_.Keep(ServicesApresLecture);
  hooks_.Keep(ServicesNotation);
  hooks_.Keep(ServicesCreationCours);
  hooks_.Keep(ServicesListesGrille);
  hooks_.Keep(ServicesDeplacement);
  hooks_.Keep(CoursRetenuHook);
  hooks_.Keep(ActualiserListesApresLotHook);
  InstallerGrillesZoom();
  const auto grilles = ServicesCours.ActualiserCoursSurGrilles;
  std::vector<std::pair<Cardinal, bool>> appels;
  ServicesCours.ActualiserCoursSurGrilles = [&](Cardinal cours, bool ajouter) {
    appels.emplace_back(cours, ajouter);
    grilles(cours, ajouter);
  };
  Integer listes = 0;
  ActualiserListesApresLotHook = [&listes] { ++listes; };
  ASSERT_NE(BlocDe(1, base.Verrouille), nullptr);
  {
    TLotRafraichissementsCours lot;
    ActualiserCoursSurGrilles(base.Verrouille, false);
    EXPECT_FALSE(grille->CoursSurGrille(base.Verrouille));
    {
      TLotRafraichissementsCours interieur;
      // Tuesday's course moves to Wednesday; A is taken off.
      ASSERT_TRUE(LireCours(base.Verrouille));
      TableCours()->Place += 20;
      XiModifier(TableCours());
      ActualiserCoursSurGrilles(base.Verrouille, true);
      ActualiserCoursSurGrilles(base.Verrouille, false);
      ActualiserCoursSurGrilles(base.CoursA, false);
      ASSERT_TRUE(LireCours(base.CoursA));
      TableCours()->Etat = EC_NonPlace;
      XiModifier(TableCours());
    }
    EXPECT_TRUE(LotRafraichissementsCoursOuvert());
    EXPECT_FALSE(grille->CoursSurGrille(base.Verrouille));
    EXPECT_EQ(listes, 0);
  }
  EXPECT_FALSE(LotRafraichissementsCoursOuvert());
  EXPECT_EQ(BlocDe(1, base.Verrouille), nullptr);
  EXPECT_NE(BlocDe(2, base.Verrouille), nullptr);
  EXPECT_FALSE(grille->CoursSurGrille(base.CoursA));
  EXPECT_TRUE(grille->CoursSurGrille(base.CoursB));
  const std::vector<std::pair<Cardinal, bool>> attendus{{base.Verrouille, false},
                                                        {base.CoursA, false},
                                                        {std::min(base.CoursA, base.Verrouille), true},
                                                        {std::max(base.CoursA, base.Verrouille), true}};
  EXPECT_EQ(appels, attendus);
  EXPECT_EQ(listes, 1);
  appels.clear();
  ActualiserCoursSurGrilles(base.Verrouille, false);
  ActualiserCoursSurGrilles(base.Verrouille, true);
  EXPECT_EQ(appels.size(), 2u);
  EXPECT_TRUE(grille->CoursSurGrille(base.Verrouille));
  EXPECT_EQ(listes, 1);
  // A batch that changed nothing refreshes nothing.
  { TLotRafraichissementsCours vide; }
  EXPECT_EQ(listes, 1);
}

}  // namespace
