#include "grid/FicheAffichageGrilleZoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CadreZoomEssai.h"
#include "QtTestSupport.h"
#include "RenduEssai.h"
#include "application/ApresLecture.h"
#include "data/courses/FicheCours.h"
#include "display/EpinglageAffichage.h"
#include "framework/Traduction.h"
#include "grid/CadreLibelles.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace {

using grilleessai::TBaseGrille;

TEST(FicheAffichageGrilleZoomRegles, MinimumRowHeights) {
  struct Cas {
    Integer zoom, classe, placesParHeure, attendu;
  };
  const Cas cas[] = {
      {0, 1, 1, 38}, {0, 7, 2, 19}, {1, 3, 4, 10}, {1, 5, 6, 7},   // one or two grids: any height class
      {2, 4, 1, 29}, {3, 7, 2, 14}, {2, 5, 4, 7},  {3, 4, 6, 4},   // three or four grids, a tall window
      {2, 3, 1, 20}, {3, 1, 2, 10}, {2, 2, 4, 5},  {3, 3, 6, 3},   // a short window
      {0, 4, 3, 17}, {3, 2, 5, 17},                                // other places per hour: unchanged
  };
  for (const Cas& c : cas)
    EXPECT_EQ(HauteurMinLigneZoom(c.zoom, c.classe, c.placesParHeure, 17), c.attendu)
        << c.zoom << " " << c.classe << " " << c.placesParHeure;
}

TEST(FicheAffichageGrilleZoomRegles, ZoomChoicesAMonitorRefuses) {
  const std::string en800 = "EcrAffGrilleZoomAffichageAccessibleEn800600";
  const std::string en1024 = "EcrAffGrilleZoomAffichageAccessibleEn1024768";
  struct Cas {
    Integer largeur;
    std::string refus[4];
  };
  const Cas cas[] = {{640, {"", en800, en1024, en1024}},
                     {800, {"", "", en1024, en1024}},
                     {1024, {"", "", "", ""}},
                     {1920, {"", "", "", ""}}};
  for (const Cas& c : cas)
    for (Integer choix = 0; choix < 4; ++choix)
      EXPECT_EQ(RefusChoixZoom(c.largeur, choix), c.refus[choix]) << c.largeur << " " << choix;
  EXPECT_EQ(LargeurListeGrilleZoom(1), 400);
  EXPECT_EQ(LargeurListeGrilleZoom(4), 850);
  EXPECT_EQ(LargeurListeGrilleZoom(7), 1300);
}

// The zoomed frame on a 1000 x 700 form, the teachers' list current with the
// test base's teacher; messages and keys recorded.
class FicheAffichageGrilleZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesCadreZoom);
    hooks_.Keep(LargeurMoniteurHook);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(CrochetAfficherMessage);
    hooks_.Keep(SaisieHeureEnPlaceHook);
    TexteDeCleHook = [](const std::string& cle, Integer) -> std::string {
      return cle == "EcrAffGrilleZoomEmploiDuTempsDe" ? "emploi du temps" : grilleessai::TexteCleGrille(cle);
    };
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage genre,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages.push_back(texte);
      genres.push_back(genre);
      return RM_Ok;
    };
    LargeurMoniteurHook = [this] { return largeurMoniteur; };
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    zoom_ = ZoomCadreGrilles;
    ZoomCadreGrilles = 0;
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    grilleessai::AdministrateurEssai(true);
    LignesAffichageParDefaut();
    OublierRessourcesCadreZoom();
    ReinitialiserEtatListes();
    TypeListeCourante = TypeListeProfesseurs;
    InfosListes[TypeListeProfesseurs].ElementCourant = base.Professeur;
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    ReinitialiserEtatListes();
    OublierRessourcesCadreZoom();
    LibererTableLignesAffichage();
    grilleessai::FermerBase();
    ZoomCadreGrilles = zoom_;
    unsetenv("QUILLON_SHARE_DIR");
  }
  // Made as the composition makes it, then placed on the whole form.
  void Ouvrir() { cadre = grilleessai::OuvrirCadreZoom(fiche, 1000, 700); }
  void ChoisirZoom(Integer choix) {
    cadre->ChoixZoom->SetItemIndex(choix);
    cadre->ChoixZoomChange(cadre->ChoixZoom);
  }
  Integer PanneauxVisibles() {
    Integer n = 0;
    for (Integer i = 1; i <= 4; ++i) n += cadre->Grilles(i)->Visible();
    return n;
  }
  void Rendre(TBitmap& image) { grilleessai::RendreFenetre(fiche, image); }

  testsupport::HookGuard hooks_;
  TBaseGrille base;
  TForm* fiche = nullptr;
  TFicheAffichageGrilleZoom* cadre = nullptr;
  Integer largeurMoniteur = 1280;
  std::vector<std::string> messages;
  std::vector<TypeGenreMessage> genres;
  Integer zoom_ = 3;
};

TEST_F(FicheAffichageGrilleZoomTest, ShowsTheCurrentTeacherInTheFirstPanel) {
  Ouvrir();
  ASSERT_EQ(FicheAffichageGrilleZoom(), cadre);
  EXPECT_TRUE(CadreZoomOuvert);
  TGrilleZoomAvecLabel* p1 = cadre->Grilles(1);
  EXPECT_EQ(p1->Ressource(), base.Professeur);
  EXPECT_EQ(p1->GenreRessource(), 0);
  EXPECT_TRUE(p1->Visible());
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(p1->Bandeau()->GetText(), "Martin - emploi du temps");
  EXPECT_EQ(cadre->GrilleCourante(), 1);
  EXPECT_TRUE(p1->Actif());
  EXPECT_EQ(p1->CouleurBandeau(), clWhite);
  EXPECT_TRUE(p1->Bandeau()->BoutonConfiguration());
  EXPECT_EQ(PanneauxVisibles(), 1);
  EXPECT_EQ(cadre->ChoixZoom->Items()->Count(), 4);
  EXPECT_EQ(cadre->ChoixZoom->Items()->Strings(2), "3 EcrAffGrilleZoomOWK");
  // One grid and a teacher: the unplaced-courses button shows.
  EXPECT_TRUE(cadre->BtnCoursNonPlaces->Visible());
  // The grids of the shown panels are open grids.
  EXPECT_EQ(GrillesOuvertes().size(), 1u);
  EXPECT_EQ(GrillesOuvertes()[0], cadre->Grille(1));
}

TEST_F(FicheAffichageGrilleZoomTest, NoSelectionShowsTheLabelAndTheResourcesSurviveTheFrame) {
  InfosListes[TypeListeProfesseurs].ElementCourant = 0;
  Ouvrir();
  EXPECT_FALSE(cadre->Grilles(1)->Visible());
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(cadre->LabelMessageAucuneSelection->Caption(), "EcrAffGrilleZoomAucuneSelectionProf");
  EXPECT_EQ(cadre->Grilles(1)->Bandeau()->GetText(), " ???");
  // A room shown in panel 2 comes back in the next frame.
  cadre->Grilles(2)->SetGenre(5);
  cadre->Grilles(2)->AfficherRessource(base.Salle);
  fiche->Free();
  fiche = nullptr;
  EXPECT_EQ(FicheAffichageGrilleZoom(), nullptr);
  EXPECT_FALSE(CadreZoomOuvert);
  Ouvrir();
  EXPECT_EQ(cadre->Grilles(2)->Ressource(), base.Salle);
  EXPECT_EQ(cadre->Grilles(2)->GenreRessource(), 5);
  // Not after a base is read: its record numbers belong to the old base.
  hooks_.Keep(ServicesApresLecture);
  InstallerCadreZoom();
  fiche->Free();
  fiche = nullptr;
  ServicesApresLecture.ReinitialiserGrilleCours();
  Ouvrir();
  EXPECT_EQ(cadre->Grilles(2)->Ressource(), 0u);
}

TEST_F(FicheAffichageGrilleZoomTest, ScreenWidthRefusesZoomChoices) {
  Ouvrir();
  largeurMoniteur = 640;
  ChoisirZoom(1);
  ChoisirZoom(3);
  largeurMoniteur = 800;
  ChoisirZoom(1);  // accepted
  ChoisirZoom(2);
  EXPECT_EQ(messages, (std::vector<std::string>{"EcrAffGrilleZoomAffichageAccessibleEn800600",
                                                "EcrAffGrilleZoomAffichageAccessibleEn1024768",
                                                "EcrAffGrilleZoomAffichageAccessibleEn1024768"}));
  EXPECT_EQ(genres, (std::vector<TypeGenreMessage>{GMS_Information, GMS_Information, GMS_Information}));
  // The refused choice puts the combo box back on the current zoom.
  EXPECT_EQ(ZoomCadreGrilles, 1);
  EXPECT_EQ(cadre->ChoixZoom->ItemIndex(), 1);
  EXPECT_EQ(PanneauxVisibles(), 2);
  // A 1024-pixel monitor accepts all four.
  messages.clear();
  largeurMoniteur = 1024;
  for (Integer choix : {3, 2, 0, 1}) {
    ChoisirZoom(choix);
    EXPECT_EQ(ZoomCadreGrilles, choix);
    EXPECT_EQ(PanneauxVisibles(), choix + 1);
  }
  EXPECT_TRUE(messages.empty());
  // With two grids or more the unplaced-courses button hides.
  EXPECT_FALSE(cadre->BtnCoursNonPlaces->Visible());
}

TEST_F(FicheAffichageGrilleZoomTest, EditingAnHourLabelChangesTheRowTitleOfTheFourGrids) {
  Ouvrir();
  ChoisirZoom(3);
  SaisieHeureEnPlaceHook = [](TWinControl*, const TRect&, std::string& texte) {
    texte = "09h15";
    return true;
  };
  TGrilleZoom* g3 = cadre->Grille(3);
  ASSERT_TRUE(g3->SurTitreLigneDblClickOnLibelle);
  TInfosLibelle infos;
  infos.Indice = 2;  // row 2: the start of place 2, 09h00
  ASSERT_EQ(g3->CadreLignes()->Titres().Strings(2), "09h00");
  bool invalider = false;
  g3->SurTitreLigneDblClickOnLibelle(g3, {0, 10, 40, 22}, &infos, invalider);
  EXPECT_TRUE(invalider);
  for (Integer i = 1; i <= 4; ++i) {
    EXPECT_EQ(cadre->Grille(i)->CadreLignes()->Titres().Strings(2), "09h15") << i;
    EXPECT_EQ(cadre->Grille(i)->TitresHoraires[2].Texte, "09h15") << i;
  }
  EXPECT_EQ(LibelleHoraire(0, 2).Texte, "09h15");
}

// A label changed elsewhere (the hours page of the settings) is on every
// grid once the frame is refreshed, in its ordinary mode.
TEST_F(FicheAffichageGrilleZoomTest, ALabelChangedElsewhereShowsAfterARefresh) {
  Ouvrir();
  ChoisirZoom(3);
  ASSERT_EQ(cadre->Grille(1)->CadreLignes()->Titres().Strings(2), "09h00");
  ASSERT_TRUE(ModifierLibelleHeure(0, 2, "09h10"));
  cadre->Actualiser(0);
  for (Integer i = 1; i <= 4; ++i) {
    EXPECT_EQ(cadre->Grille(i)->CadreLignes()->Titres().Strings(2), "09h10") << i;
    EXPECT_EQ(cadre->Grille(i)->TitresHoraires[2].Texte, "09h10") << i;
  }
}

TEST_F(FicheAffichageGrilleZoomTest, OnlyAnAdministratorOutsideConsultationGetsTheLabelEntry) {
  grilleessai::AdministrateurEssai(false);
  Ouvrir();
  for (Integer i = 1; i <= 4; ++i) EXPECT_FALSE(cadre->Grille(i)->SurTitreLigneDblClickOnLibelle) << i;
  fiche->Free();
  fiche = nullptr;
  grilleessai::AdministrateurEssai(true);
  grilleessai::ModeConsultationEssai(true);
  Ouvrir();
  EXPECT_FALSE(cadre->Grille(1)->SurTitreLigneDblClickOnLibelle);
}

TEST_F(FicheAffichageGrilleZoomTest, SelectingAnotherPanelMakesItTheActiveOne) {
  Ouvrir();
  ChoisirZoom(1);
  TGrilleZoomAvecLabel *p1 = cadre->Grilles(1), *p2 = cadre->Grilles(2);
  cadre->SelectionnerGrilleCourante(p2);
  EXPECT_EQ(cadre->GrilleCourante(), 2);
  EXPECT_TRUE(p2->Actif());
  EXPECT_FALSE(p1->Actif());
  EXPECT_EQ(p2->CouleurBandeau(), clWhite);
  EXPECT_EQ(p1->CouleurBandeau(), clBtnShadow);
  EXPECT_TRUE(p2->Bandeau()->BoutonConfiguration());
  EXPECT_FALSE(p1->Bandeau()->BoutonConfiguration());
  EXPECT_EQ(p2->Bandeau()->BoutonConfigurationControle()->Hint(), "SupGrilleZoomParametresEmploisDuTemps");
  // The configuration button opens the dialog; a cancel changes nothing.
  Integer ouvertures = 0;
  ServicesCadreZoom.ConfigurationPlanning = [&](Integer a, Integer b) {
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    ++ouvertures;
    return 2;
  };
  p2->Bandeau()->OnConfigurationClick(p2);
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(FicheAffichageGrilleZoomTest, ThePanelsOwnCoursesToggle) {
  Ouvrir();
  TGrilleZoomAvecLabel* p = cadre->Grilles(2);
  // Resource 0: " ???" and no toggle; a teacher has none either.
  p->AfficherRessource(0);
  EXPECT_EQ(p->Bandeau()->GetText(), " ???");
  EXPECT_FALSE(p->Bandeau()->BasculeCours());
  p->SetGenre(0);
  p->AfficherRessource(base.Professeur);
  EXPECT_FALSE(p->Bandeau()->BasculeCours());
  // A named class shows it with its flag; the click flips the flag on the
  // four grids and in the preferences.
  p->SetGenre(2);
  p->AfficherRessource(base.Classe1);
  ASSERT_TRUE(p->Bandeau()->BasculeCours());
  const bool avant = p->Grille()->CoursPropresClasses;
  EXPECT_EQ(p->Bandeau()->AfficherCoursSelection(), avant);
  p->BasculerCoursPropres();
  for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(cadre->Grille(i)->CoursPropresClasses, !avant) << i;
  EXPECT_EQ(LireCoursPropresUtilisateur().Classes, !avant);
  EXPECT_EQ(p->Bandeau()->AfficherCoursSelection(), !avant);
  p->BasculerCoursPropres();
  EXPECT_EQ(LireCoursPropresUtilisateur().Classes, avant);
}

TEST_F(FicheAffichageGrilleZoomTest, TheHolidayHintIsDecidedOncePerPlace) {
  Ouvrir();
  TGrilleZoomAvecLabel* p = cadre->Grilles(1);
  TGrilleZoom* g = p->Grille();
  g->SetSemaines(base.Semaines);  // weeks 2 and 3: Wednesday a holiday in both
  ASSERT_EQ(g->Orientation(), 2);
  p->IndicationCellule(g, {}, 0, 0, {2, 4});
  EXPECT_EQ(p->Hint(), "Férié");
  EXPECT_EQ(p->NombreTestsFeries(), 1);
  p->IndicationCellule(g, {}, 3, 3, {2, 4});  // the same cell: not asked again
  EXPECT_EQ(p->NombreTestsFeries(), 1);
  p->IndicationCellule(g, {}, 0, 0, {2, 5});  // the next cell
  EXPECT_EQ(p->NombreTestsFeries(), 2);
  p->OublierPositionSurvolee(g);  // left and back
  p->IndicationCellule(g, {}, 0, 0, {2, 5});
  EXPECT_EQ(p->NombreTestsFeries(), 3);
  // Thursday is a holiday in week 2 only: no hint.
  p->IndicationCellule(g, {}, 0, 0, {3, 5});
  EXPECT_EQ(p->Hint(), "");
  // A column title of Wednesday.
  p->IndicationEntete(g, {}, 0, 0, 2);
  EXPECT_EQ(p->Hint(), "Férié");
}

TEST_F(FicheAffichageGrilleZoomTest, ScreenshotsOfTheFourZoomChoices) {
  Ouvrir();
  cadre->Grilles(2)->SetGenre(2);
  cadre->Grilles(2)->AfficherRessource(base.Classe1);
  cadre->Grilles(3)->SetGenre(5);
  cadre->Grilles(3)->AfficherRessource(base.Salle);
  for (Integer choix = 0; choix < 4; ++choix) {
    ChoisirZoom(choix);
    EXPECT_EQ(PanneauxVisibles(), choix + 1);
    const TRect r1 = cadre->Grilles(1)->BoundsRect();
    EXPECT_EQ(r1.Left, 0);
    EXPECT_EQ(r1.Width(), choix == 0 ? 997 : 497) << choix;
    if (choix >= 1) {
      EXPECT_EQ(cadre->Grilles(2)->Left(), r1.Width() + 2);
    }
    if (choix == 2) {
      EXPECT_EQ(cadre->Grilles(3)->Top(), r1.Height() / 2 + 2);
    }
    if (choix == 3) {
      EXPECT_EQ(cadre->Grilles(3)->Top(), r1.Height() + 2);
      EXPECT_EQ(cadre->Grilles(4)->BoundsRect(), (TRect{499, r1.Height() + 2, 996, 2 * r1.Height() + 2}));
    }
    TBitmap image;
    Rendre(image);
    ASSERT_GE(image.Width(), 1000);
    // Something was drawn: the active band is white, the others grey.
    EXPECT_GT(qttest::Count(image, [](Integer, Integer, TColor c) { return c == clWhite; }), 100) << choix;
    grilleessai::SauverEtVerifierPng(image, "cadre_zoom_" + std::to_string(choix));
  }
}

TEST_F(FicheAffichageGrilleZoomTest, AResourceDraggedFromTheCourseWindowGoesToThePanelUnderThePointer) {
  hooks_.Keep(ServicesHotesAffichage);
  std::vector<std::string> activations;
  ServicesHotesAffichage.ActiverAffichage = [&](const std::string& onglet, const std::string& affichage, bool, bool) {
    activations.push_back(onglet + "/" + affichage);
  };
  Byte genre = 5;
  Cardinal ressource = base.Salle;
  ServicesCadreZoom.RessourceDeListeFenetreCours = [&](TObject*, Byte& g, Cardinal& r) {
    g = genre;
    r = ressource;
    return true;
  };
  Ouvrir();
  ChoisirZoom(1);
  TGrilleZoomAvecLabel* p2 = cadre->Grilles(2);
  const TPoint dansP2 = p2->ClientToScreen({50, 60});
  // Outside every shown panel: nothing.
  EXPECT_FALSE(cadre->GrilleSousPointeur(false, false, nullptr, cadre->Grilles(1)->ClientToScreen({-5, -5})));
  // Checking only, with the warning: the panel is selected and the message shown.
  EXPECT_TRUE(cadre->GrilleSousPointeur(true, true, nullptr, dansP2));
  EXPECT_EQ(cadre->GrilleCourante(), 2);
  EXPECT_EQ(messages, (std::vector<std::string>{"EcrAffGrilleZoomVisualisationImpossibleExplication"}));
  EXPECT_EQ(p2->Ressource(), 0u);
  // A card row marked not showable: the subject's row is refused without a
  // word, a resource's row with the message; neither is shown.
  messages.clear();
  EXPECT_TRUE(cadre->DeposerRessource(0, true, nullptr, dansP2));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(cadre->DeposerRessource(5, true, nullptr, dansP2));
  EXPECT_EQ(messages, (std::vector<std::string>{"EcrAffGrilleZoomVisualisationImpossibleExplication"}));
  EXPECT_EQ(p2->Ressource(), 0u);
  // A drop a panel took asks the next refresh for the card; one that missed
  // every panel asks nothing.
  EXPECT_TRUE(PrendreDemandeFicheCoursApresDepot());
  EXPECT_FALSE(cadre->DeposerRessource(5, false, nullptr, cadre->Grilles(1)->ClientToScreen({-5, -5})));
  EXPECT_FALSE(PrendreDemandeFicheCoursApresDepot());
  // Dropped: panel 2 shows the room.
  EXPECT_TRUE(cadre->GrilleSousPointeur(false, false, nullptr, dansP2));
  EXPECT_EQ(p2->Ressource(), base.Salle);
  EXPECT_EQ(p2->GenreRessource(), 5);
  EXPECT_TRUE(activations.empty());
  // A class dropped on panel 1 from the teachers' list: selected in the
  // classes list and the classes tab's timetable activated.
  genre = 2;
  ressource = base.Classe1;
  EXPECT_TRUE(cadre->GrilleSousPointeur(false, false, nullptr, cadre->Grilles(1)->ClientToScreen({50, 60})));
  EXPECT_EQ(cadre->GrilleCourante(), 1);
  EXPECT_EQ(activations, (std::vector<std::string>{"CLASSES/GRILLEOWK"}));
  EXPECT_EQ(InfosListes[TypeListeClasses].ElementCourant, base.Classe1);
  EXPECT_EQ(OngletDuGenreRessource(3), "CLASSES");
  EXPECT_EQ(OngletDuGenreRessource(6), "");
}

TEST_F(FicheAffichageGrilleZoomTest, TheUnplacedCoursesButtonNeverShowsOnTheStudentsList) {
  TypeListeCourante = TypeListeEtudiants;
  Ouvrir();
  EXPECT_FALSE(cadre->BtnCoursNonPlaces->Visible());
  EXPECT_EQ(cadre->LabelMessageAucuneSelection->Caption(), "EcrAffGrilleZoomAucuneSelectionEleve");
}

TEST(GrilleBlendControl, ALightGreyVeilThatLetsTheMouseThrough) {
  TForm* f = NewForm<TForm>();
  auto* panneau = new TPanel(f);
  panneau->SetParent(f);
  auto* voile = new TGrilleBlendControl(panneau);
  EXPECT_EQ(voile->Parent(), panneau);
  EXPECT_EQ(voile->Couleur(), RGB(181, 181, 181));
  EXPECT_EQ(voile->Opacite(), 141);
  EXPECT_FALSE(voile->Visible());
  EXPECT_EQ(voile->Perform(CM_HITTEST, 0, 0), HTNOWHERE);
  f->Free();
}

// Its controls once made as the composition makes it and placed on the
// whole form.
TEST_F(FicheAffichageGrilleZoomTest, ControlsPinned) {
  Ouvrir();
  ASSERT_NE(cadre, nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_grille_zoom.txt", *cadre);
}

// Its layout for each zoom choice at the usual size, a large one and a
// small one.
TEST_F(FicheAffichageGrilleZoomTest, LayoutPinnedForEachZoom) {
  Ouvrir();
  ASSERT_NE(cadre, nullptr);
  for (Integer choix = 0; choix < 4; ++choix) {
    ChoisirZoom(choix);
    testsupport::EpinglerDispositions(__FILE__, "disposition_grille_zoom_" + std::to_string(choix) + ".txt", *cadre,
                                      {{1000, 700}, {1260, 1000}, {120, 60}},
                                      [this] { testsupport::RepositionnerEnPlace(*cadre); });
  }
}

// A panel's own layout (its title band, its days' band, its grid) at the
// usual size, a large one and a small one.
TEST_F(FicheAffichageGrilleZoomTest, PanelLayoutPinned) {
  Ouvrir();
  ASSERT_NE(cadre, nullptr);
  testsupport::EpinglerDispositions(__FILE__, "disposition_grille_zoom_panneau.txt", *cadre->Grilles(1),
                                    {{997, 670}, {1400, 1000}, {60, 30}});
}

}  // namespace
