// The weekly planning frame: its rules as tables (visible weeks, minimum
// cells, the places' titles, the title), then offscreen over the grid
// tests' base: a teacher's working weeks laid out one line per week as rows
// and as columns (both rendered and checked by pngcheck), an empty domain
// showing no grid, no selection showing the message, a class's course
// toggle kept through the preferences, the configuration asked with both
// tabs, the unplaced-courses button naming the resource, the lines between
// days and the week's label over its title; the card's unplaced course's
// best place, the blocks' hints, a resource dropped from the course window.
#include "screens/settings/occupation/FichePlanningHebdomadaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/BlocsCours.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GeometrieGrille.h"
#include "grid/Grille.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace ficheplanninghebdomadairetest {

TEST(PlanningHebdomadaireRegles, VisibleWeeksCellsTitles) {
  struct Cas {
    Integer semaines, taille, colonnes, lignes;
  };
  for (const Cas& c : {Cas{5, 1000, 6, 12}, Cas{11, 100, 2, 12}, Cas{20, 500, 10, 20}, Cas{30, 2000, 30, 30},
                       Cas{30, 500, 10, 20}, Cas{0, 500, 6, 12}})
    EXPECT_EQ(std::make_pair(SemainesVisiblesEnColonnes(c.semaines, c.taille), SemainesVisiblesEnLignes(c.semaines, c.taille)),
              std::make_pair(c.colonnes, c.lignes))
        << c.semaines << " " << c.taille;
  EXPECT_EQ(CellulesMinimalesHebdomadaires(2), (TCellulesMinimales{15, 15}));
  EXPECT_EQ(CellulesMinimalesHebdomadaires(4), (TCellulesMinimales{8, 8}));
  EXPECT_EQ(CellulesMinimalesHebdomadaires(6), (TCellulesMinimales{5, 25}));
  EXPECT_EQ(CellulesMinimalesHebdomadaires(3), std::nullopt);
  EXPECT_EQ(TitresPlacesHebdomadaires({"lun.", "mar."}, 4, {}),
            (std::vector<std::string>{"", "", "lun.", "", "", "", "mar.", ""}));
  EXPECT_EQ(TitresPlacesHebdomadaires({"lun."}, 3, {"02 septembre"}), (std::vector<std::string>{"", "lun. 02 septembre", ""}));
  EXPECT_TRUE(TitresPlacesHebdomadaires({"lun."}, 0, {}).empty());
  EXPECT_EQ(TitrePlanningHebdomadaire("Martin", "Planning"), "Martin - Planning");
  EXPECT_EQ(TitrePlanningHebdomadaire("", "Planning"), " Planning");
}

class FichePlanningHebdomadaire : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesCadreZoom);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    const std::string dossier = QUILLON_DOSSIER_PARTAGE;
    setenv("QUILLON_SHARE_DIR", dossier.c_str(), 1);
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    grilleessai::AdministrateurEssai(true);
    LignesAffichageParDefaut();
    ReinitialiserEtatListes();
    preferences_ = ParametresUtilisateur()->Valeurs();
    ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(2, 4));
    calculs_planning::ModifierJoursVerticaux(false);
    TypeListeCourante = TypeListeProfesseurs;
    Selectionner(TypeListeProfesseurs, base.Professeur);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    fiche = nullptr;
    ParametresUtilisateur()->Charger(preferences_);
    ReinitialiserEtatListes();
    LibererTableLignesAffichage();
    grilleessai::FermerBase();
    unsetenv("QUILLON_SHARE_DIR");
    Application->ProcessMessages();
  }
  static void Selectionner(Byte type, Cardinal ressource) {
    InfosListes[type].ElementCourant = ressource;
    TableIndVider(InfosListes[type].Selection);
    if (ressource != 0) TableIndInsererTrie(ressource, InfosListes[type].Selection);
  }
  // Made as the composition makes it, on a 900 x 600 form.
  TFicheAffichagePlanningHebdomadaire* Ouvrir() {
    TFicheAffichagePlanningHebdomadaire* c = Construire();
    Montrer(c);
    return c;
  }
  TFicheAffichagePlanningHebdomadaire* Construire() {
    if (fiche) fiche->Free();
    fiche = NewForm<TForm>();
    fiche->SetClientWidth(900);
    fiche->SetClientHeight(600);
    return static_cast<TFicheAffichagePlanningHebdomadaire*>(
        TQSCustomFrame::CreerDeClasse(TFicheAffichagePlanningHebdomadaire::StaticClass(), fiche));
  }
  void Montrer(TFicheAffichagePlanningHebdomadaire* c) {
    c->SetParent(fiche);
    c->InitialiserFiche();
    TypeTailleAffichage taille;
    TZoneAffichage zone;
    TRect r{0, 0, 900, 600};
    c->Positionner(taille, zone, r);
    c->Actualiser(1);
    fiche->Show();
    Application->ProcessMessages();
  }
  void Rendu(const std::string& nom) {
    TBitmap image;
    ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
    image.Flush();
    qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }

  testsupport::HookGuard hooks_;
  grilleessai::TBaseGrille base;
  TValeursParametresUtilisateur preferences_;
  TForm* fiche = nullptr;
};

// The frame's tree of controls, as built and as shown on the teacher.
TEST_F(FichePlanningHebdomadaire, ItsTreeOfControls) {
  TFicheAffichagePlanningHebdomadaire* c = Construire();
  testsupport::EpinglerFormulaire(__FILE__, "controles_planning_hebdomadaire.txt", *c, [&] { Montrer(c); });
}

// The frame's layout at its usual size, a large one, odd sizes and sizes
// small enough for every minimum.
TEST_F(FichePlanningHebdomadaire, ItsLayoutAtEachSize) {
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  testsupport::EpinglerDispositions(__FILE__, "disposition_planning_hebdomadaire.txt", *c,
                                    {{900, 600}, {1400, 1000}, {601, 401}, {80, 50}, {10, 8}}, [c] {
                                      TypeTailleAffichage taille{};
                                      TZoneAffichage zone{};
                                      TRect r = c->BoundsRect();
                                      c->Positionner(taille, zone, r);
                                    });
}

// Weeks 2 to 4 of the teacher: one line per week with that week alone, the
// teacher on each, as rows then as columns.
TEST_F(FichePlanningHebdomadaire, OneLinePerWeekBothWays) {
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  ASSERT_EQ(::FichePlanningHebdomadaire(), c);
  EXPECT_TRUE(CadrePlanningHebdomadaireOuvert);
  EXPECT_TRUE(AffichagePlanningHebdomadaireActif);
  TGrilleZoom* g = c->Grille;
  EXPECT_EQ(c->SemainesAffichees(), (std::vector<Integer>{2, 3, 4}));
  EXPECT_FALSE(c->SemainesEnColonnes());
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->Orientation(), 1);
  EXPECT_EQ(g->CadreLignes()->OrientationTexte(), 0);
  ASSERT_EQ(g->NombreJournees(), 3);
  for (Integer l = 0; l < 3; ++l) {
    EXPECT_EQ(g->RessourceJournee(l), base.Professeur);
    EXPECT_TRUE(g->SemainesJournee(l) == TypeDomaineHebdomadaire::Intervalle(l + 2, l + 2)) << l;
  }
  EXPECT_EQ(g->ColCount() % PlacesParJourGrille(), 0);
  EXPECT_TRUE(g->Visible());
  EXPECT_TRUE(c->TitrePlanningHebdomadaire->Visible());
  EXPECT_FALSE(c->LabelMessageAucuneSelection->Visible());
  const std::string titre = c->TitrePlanningHebdomadaire->GetText();
  EXPECT_EQ(titre.substr(titre.size() - std::string(" - EcrAffPlanningPlanningHebdo").size()),
            " - EcrAffPlanningPlanningHebdo");
  EXPECT_EQ(g->Cadre(), TCadreGrille::PlanningHebdomadaire);
  // A line between two days; the week's label over its title.
  const Integer ppj = PlacesParJourGrille();
  EXPECT_EQ(g->SurRequeteSeparateurGrille(g, dsVertical, TCoordonneeGrille{ppj, 0}), ssSeparateur);
  EXPECT_EQ(g->SurRequeteSeparateurGrille(g, dsVertical, TCoordonneeGrille{1, 0}), ssDefaut);
  EXPECT_EQ(g->SurRequeteSeparateurGrille(g, dsHorizontal, TCoordonneeGrille{0, ppj}), ssDefaut);
  EXPECT_EQ(c->BulleTitreSemaine(0), LibelleSemaine(2));
  EXPECT_EQ(c->BulleTitreSemaine(3), "");
  g->SurTitreLigneMouseMove(g, TShiftState{}, 0, 0, 1);
  EXPECT_EQ(g->Hint(), LibelleSemaine(3));
  g->SurEnteteLignesLeave(g);
  EXPECT_EQ(g->Hint(), "");
  // The date of a cell with the option on: Wednesday of week 2 is a holiday
  // in the test base, Monday is not; without the option, nothing.
  const bool dateDansHint = calculs_planning::DateDansHint();
  calculs_planning::ModifierDateDansHint(true);
  const std::string mercredi = c->BulleCellule(2 * ppj, 0), lundi = c->BulleCellule(0, 0);
  EXPECT_FALSE(mercredi.empty());
  EXPECT_NE(mercredi.find(" (SupGrilleFerie)"), std::string::npos) << mercredi;
  EXPECT_EQ(lundi.find("SupGrilleFerie"), std::string::npos) << lundi;
  EXPECT_NE(lundi, mercredi);
  EXPECT_EQ(c->BulleCellule(0, 3), "");
  calculs_planning::ModifierDateDansHint(false);
  EXPECT_EQ(c->BulleCellule(0, 0), "");
  calculs_planning::ModifierDateDansHint(dateDansHint);
  Rendu("PlanningHebdomadaireLignes");

  calculs_planning::ModifierJoursVerticaux(true);
  c = Ouvrir();
  g = c->Grille;
  EXPECT_TRUE(c->SemainesEnColonnes());
  EXPECT_EQ(g->Orientation(), 2);
  EXPECT_EQ(g->CadreLignes()->OrientationTexte(), 90);  // the day names written vertically
  EXPECT_EQ(g->ColCount(), 3);
  EXPECT_EQ(g->RowCount() % PlacesParJourGrille(), 0);
  EXPECT_EQ(g->NombreJournees(), 3);
  EXPECT_EQ(g->SurRequeteSeparateurGrille(g, dsHorizontal, TCoordonneeGrille{0, ppj}), ssSeparateur);
  g->SurTitreColonneMouseMove(g, TShiftState{}, 0, 0, 2);
  EXPECT_EQ(g->Hint(), LibelleSemaine(4));
  Rendu("PlanningHebdomadaireColonnes");
  fiche->Free();
  fiche = nullptr;
  EXPECT_FALSE(CadrePlanningHebdomadaireOuvert);
  EXPECT_EQ(::FichePlanningHebdomadaire(), nullptr);
}

// An empty domain: no line and no grid; no selection: the message instead
// of the title and the button, laid out under the wait window.
TEST_F(FichePlanningHebdomadaire, EmptyDomainAndNoSelection) {
  ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire());
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  EXPECT_TRUE(c->SemainesAffichees().empty());
  EXPECT_EQ(c->Grille->NombreJournees(), 0);
  EXPECT_FALSE(c->Grille->Visible());
  ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(2, 4));
  Selectionner(TypeListeProfesseurs, 0);
  // The layout runs under the wait window.
  std::vector<std::string> attentes;
  hooks_.Replace(CrochetFairePatienter, [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  });
  c->Actualiser(1);
  EXPECT_EQ(attentes, std::vector<std::string>{"EcrAffPlanningMessageAttente"});
  EXPECT_EQ(c->Ressource(), 0u);
  EXPECT_FALSE(c->Grille->Visible());
  EXPECT_FALSE(c->TitrePlanningHebdomadaire->Visible());
  EXPECT_FALSE(c->BtnCoursNonPlaces->Visible());
  EXPECT_TRUE(c->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(c->LabelMessageAucuneSelection->Caption(), "EcrAffPlanningHebdomadaireAucuneSelectionProf");
}

// A class: the course toggle shown; a click flips the classes' own-courses
// flag only, stored in the preferences and read by the next frame. The
// configuration asks for both tabs; the button names the resource shown.
TEST_F(FichePlanningHebdomadaire, CourseToggleConfigurationAndUnplacedCourses) {
  TypeListeCourante = TypeListeClasses;
  Selectionner(TypeListeClasses, base.Classe1);
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  EXPECT_EQ(c->Ressource(), base.Classe1);
  EXPECT_TRUE(c->TitrePlanningHebdomadaire->BasculeCours());
  const bool classes = c->Grille->CoursPropresClasses, parties = c->Grille->CoursPropresParties;
  c->AfficherParenteOnClick();
  EXPECT_EQ(c->Grille->CoursPropresClasses, !classes);
  EXPECT_EQ(c->Grille->CoursPropresParties, parties);
  EXPECT_EQ(LireCoursPropresUtilisateur().Classes, !classes);
  c = Ouvrir();
  EXPECT_EQ(c->Grille->CoursPropresClasses, !classes);

  std::vector<std::pair<Integer, Integer>> demandes;
  ServicesCadreZoom.ConfigurationPlanning = [&](Integer a, Integer b) {
    demandes.emplace_back(a, b);
    return 2;
  };
  c->BtnConfigurerClick();
  EXPECT_EQ(demandes, (std::vector<std::pair<Integer, Integer>>{{1, 1}}));
  std::vector<Cardinal> listes;
  ServicesCadreZoom.ListeCoursNonPlaces = [&](Cardinal r) { listes.push_back(r); };
  c->BtnCoursNonPlacesClick();
  EXPECT_EQ(listes, std::vector<Cardinal>{base.Classe1});

  // A teacher: no course toggle.
  TypeListeCourante = TypeListeProfesseurs;
  c = Ouvrir();
  EXPECT_FALSE(c->TitrePlanningHebdomadaire->BasculeCours());
}

}  // namespace ficheplanninghebdomadairetest

namespace ficheplanninghebdomadairetest {

// The course card's one course: unplaced, its best place shown on the
// grid; placed, none.
TEST_F(FichePlanningHebdomadaire, BestPlaceOfTheCardsUnplacedCourse) {
  const Cardinal libre = grilleessai::AjouterCoursEssai(base.Professeur, 0, 2, base.Semaines, 0);
  {
    TGardeCours garde;
    ASSERT_TRUE(LireCours(libre));
    TableCours()->MeilleurePlace = 4;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  hooks_.Keep(FicheCoursCourante());
  DonneesFicheCours carte;
  carte.Cours = {libre};
  FicheCoursCourante() = &carte;
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  TBlocMeilleurePlace* meilleure = c->Grille->BlocMeilleurePlace();
  ASSERT_EQ(meilleure->NombreCours(), 1);
  EXPECT_EQ(meilleure->Cours(1), libre);
  EXPECT_EQ(meilleure->Place(), 4u);
  EXPECT_TRUE(meilleure->FormeVisible());
  carte.Cours = {base.CoursA};
  c->Actualiser(1);
  EXPECT_FALSE(meilleure->FormeVisible());
}

// Over a block with Ctrl down, the course's own hint (its lines, the first
// the title); without Ctrl none; while the card holds another course the
// block may not be selected and the three lines say why.
TEST_F(FichePlanningHebdomadaire, BlockHints) {
  hooks_.Keep(FicheCoursCourante());
  DonneesFicheCours carte;
  FicheCoursCourante() = &carte;
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  Rendu("PlanningHebdomadaireBulles");
  TGrilleZoom* g = c->Grille;
  ASSERT_GT(g->Journee(0)->NombreBlocs(), 0);
  TBlocShapeCours* forme = g->Journee(0)->Bloc(1)->FormeCours();
  ASSERT_NE(forme, nullptr);
  const TRect zone = forme->ZoneTexte();
  const Integer x = (zone.Left + zone.Right) / 2, y = (zone.Top + zone.Bottom) / 2;
  EXPECT_EQ(c->BulleBloc(forme, TShiftState{}, x, y), "");
  const std::string propre = c->BulleBloc(forme, TShiftState{ssCtrl}, x, y);
  EXPECT_FALSE(propre.empty());
  EXPECT_EQ(propre, forme->TexteBulle(x, y));
  // Through the grid's mouse move, on the block itself.
  g->SurGrilleMouseMove(forme, TShiftState{ssCtrl}, x, y, TCoordonneeGrille{0, 0});
  EXPECT_EQ(forme->Hint(), propre);
  EXPECT_TRUE(forme->ShowHint());
  carte.Cours = {base.Protege};
  EXPECT_EQ(c->BulleBloc(forme, TShiftState{ssCtrl}, x, y),
            "EcrAffPlanningHebdomadaireSelectionImpossible\r\nEcrAffPlanningHebdomadaireSelectionImpossible2\r\n"
            "EcrAffPlanningHebdomadaireSelectionImpossible3");
  g->SurGrilleMouseMove(forme, TShiftState{}, x, y, TCoordonneeGrille{0, 0});
  EXPECT_EQ(forme->Hint(), "");
  EXPECT_FALSE(forme->ShowHint());
}

// A resource row of the course window released over the grid: outside it
// the frame does not take it; refused with the message when asked; a class
// dropped on a teacher's planning opens the classes' weekly planning on it,
// the course window hidden then shown again; the teacher shown does nothing.
TEST_F(FichePlanningHebdomadaire, ResourceDroppedFromTheCourseWindow) {
  TFicheAffichagePlanningHebdomadaire* c = Ouvrir();
  TGrilleZoom* g = c->Grille;
  const TPoint dedans = g->ClientToScreen({g->Width() / 2, g->Height() / 2});
  EXPECT_FALSE(DeposerRessourceSurPlanningHebdomadaire(false, false, nullptr, g->ClientToScreen({-5, -5})));
  std::vector<std::string> messages;
  hooks_.Replace(CrochetAfficherMessage, [&](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                             TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return Integer(0);
  });
  EXPECT_TRUE(DeposerRessourceSurPlanningHebdomadaire(true, true, nullptr, dedans));
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffGrilleZoomVisualisationImpossibleExplication"});
  Cardinal deposee = base.Classe1;
  Byte genre = GenreClasse;
  ServicesCadreZoom.RessourceDeListeFenetreCours = [&](TObject*, Byte& g2, Cardinal& r) {
    g2 = genre;
    r = deposee;
    return true;
  };
  std::vector<std::string> fenetre, affichages;
  ServicesCadreZoom.MasquerFenetreCours = [&] {
    fenetre.push_back("masquee");
    return true;
  };
  ServicesCadreZoom.MontrerFenetreCours = [&] { fenetre.push_back("montree"); };
  hooks_.Replace(ServicesHotesAffichage.ActiverAffichage,
                 [&](const std::string& onglet, const std::string& cle, bool, bool) {
                   affichages.push_back(onglet + "/" + cle);
                 });
  EXPECT_TRUE(DeposerRessourceSurPlanningHebdomadaire(false, false, nullptr, dedans));
  EXPECT_EQ(affichages, std::vector<std::string>{"CLASSES/PLANNINGHEBDO"});
  EXPECT_EQ(InfosListes[TypeListeClasses].ElementCourant, base.Classe1);
  EXPECT_EQ(fenetre, (std::vector<std::string>{"masquee", "montree"}));
  deposee = base.Professeur;
  genre = GenreProfesseur;
  EXPECT_TRUE(DeposerRessourceSurPlanningHebdomadaire(false, false, nullptr, dedans));
  EXPECT_EQ(affichages.size(), 1u);
  EXPECT_EQ(fenetre.size(), 2u);
}

}  // namespace ficheplanninghebdomadairetest
