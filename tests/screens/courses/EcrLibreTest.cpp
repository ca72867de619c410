// The free-room search frame offscreen over a small base: its width, a
// reservation searched, a place chosen, a room ticked and the reservation
// created; a changed criterion emptying the lists; the place button in
// consultation mode; a full day; the messages of a course search; the
// grid's backgrounds; its picture checked by pngcheck.
#include "screens/courses/EcrLibre.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "database/RecordStore.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/UniteTable.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/FixturePlacement.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "screens/curricula/DispositionsEssai.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace ecr_libre_test {

using Dom = TypeDomaineHebdomadaire;

class CadreSallesLibres : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "SupMatiereRéservationSalles" ? std::string() : cle;
    });
    hooks_.Keep(AfficherMessageHook);
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_Oui;
    };
    hooks_.Keep(ServicesHotesAffichage);
    ServicesHotesAffichage.ActiverAffichage = [this](const std::string& onglet, const std::string& affichage, bool,
                                                     bool) { active = onglet + "." + affichage; };
    CreerDonneesFichesCours();
    for (const char* nom : {"A1", "A2", "A3"}) salles.push_back(Ressource(GenreSalle, nom));
    prof = Ressource(GenreProfesseur, "P1");
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    forme_ = nullptr;
    Application->ProcessMessages();
    LibererFicheCours();
    LibererDonneesFichesCours();
    RechercheSalles().Criteres = {};
    TypeListeCourante = 0;
    ReinitialiserEtatListes();
    BasePlacement::TearDown();
  }
  TFicRechercheSallesLibres* Ouvrir(Integer typeListe) {
    TypeListeCourante = typeListe;
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 900, 620);
    auto* f = new TFicRechercheSallesLibres(forme_);
    f->Initialiser();
    f->SetParent(forme_);
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    taille.PasLargeur = 7;
    TZoneAffichage zone{};
    TRect r{0, 0, 900, 620};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    return f;
  }
  static Integer NombreCours() { return Integer(XiNombreFiches(TableCours())); }

  TForm* forme_ = nullptr;
  std::vector<std::string> messages;
  std::string active;
  std::vector<Cardinal> salles;
  Cardinal prof = 0;
};

TEST(CadreSallesLibresLargeur, TheFrameKeepsItsOwnWidthByStep) {
  const Integer attendues[] = {400, 540, 700, 850, 900, 900, 900};
  for (Integer pas = 1; pas <= 7; ++pas) EXPECT_EQ(LargeurCadreSallesLibres(pas), attendues[pas - 1]) << pas;
  EXPECT_EQ(ModeRechercheDeListe(8), MRS_Cours);
  EXPECT_EQ(ModeRechercheDeListe(7), MRS_Reservation);
  EXPECT_EQ(ModeRechercheDeListe(3), MRS_Creation);
}

// The frame's controls, their names, bounds and captions, as saved, in each
// of its three modes.
TEST_F(CadreSallesLibres, ItsControls) {
  const std::pair<Integer, const char*> modes[] = {{TypeListeSalles, "reservation"}, {3, "creation"}, {8, "cours"}};
  for (const auto& [typeListe, nom] : modes) {
    TFicRechercheSallesLibres* f = Ouvrir(typeListe);
    testsupport::ComparerAuxAttendus(__FILE__, std::string("salles_libres_") + nom + ".txt",
                                     testsupport::DescriptionControles(f));
    forme_->Free();
    forme_ = nullptr;
  }
}

// Its tree of controls in each mode: owners, bounds, states, tab order and
// captions.
TEST_F(CadreSallesLibres, ItsTreeOfControls) {
  const std::pair<Integer, const char*> modes[] = {{TypeListeSalles, "reservation"}, {3, "creation"}, {8, "cours"}};
  for (const auto& [typeListe, nom] : modes) {
    TFicRechercheSallesLibres* f = Ouvrir(typeListe);
    testsupport::EpinglerFormulaire(__FILE__, std::string("controles_salles_libres_") + nom + ".txt", *f);
    forme_->Free();
    forme_ = nullptr;
  }
}

// Its layout at its usual size, a large one, a middle one (the criteria half
// the width, an odd width) and one small enough for every minimum, in the
// reservation mode and the course one.
TEST_F(CadreSallesLibres, ItsLayoutAtEachSize) {
  const std::pair<Integer, const char*> modes[] = {{TypeListeSalles, "reservation"}, {8, "cours"}};
  for (const auto& [typeListe, nom] : modes) {
    TFicRechercheSallesLibres* f = Ouvrir(typeListe);
    TypeTailleAffichage taille{};
    taille.PasLargeur = 7;
    dispositionsessai::EpinglerPositionner(__FILE__, std::string("disposition_salles_libres_") + nom + ".txt", *f,
                                           {{900, 620}, {1400, 900}, {601, 500}, {200, 60}}, taille);
    forme_->Free();
    forme_ = nullptr;
  }
}

TEST_F(CadreSallesLibres, AReservationIsSearchedTickedAndCreated) {
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  TypeTailleAffichage taille{};
  taille.PasLargeur = 2;
  TZoneAffichage zone{};
  bool fixe = false;
  f->LargeurListe(taille, zone, fixe);
  EXPECT_EQ(zone.Largeur, 540);
  EXPECT_TRUE(fixe);
  EXPECT_EQ(f->Mode(), MRS_Reservation);
  EXPECT_EQ(f->PlacerCreerLeCours->Caption(), "EcrLibreCreerLeCours");
  EXPECT_TRUE(f->Message().empty());
  f->ToutesLesSalles->SetChecked(true);
  f->RechercherClick();
  EXPECT_FALSE(f->Rechercher->Enabled());
  EXPECT_EQ(TexteCelluleLibre(42), "3");
  f->ChoisirPlace(42);
  EXPECT_EQ(f->SallesListees(), salles);
  EXPECT_FALSE(f->PlacerCreerLeCours->Enabled());
  f->CocherLigne(2);
  EXPECT_TRUE(f->PlacerCreerLeCours->Enabled());
  EXPECT_EQ(FondCelluleLibre(42), FCL_Choisie);
  const Integer avant = NombreCours();
  f->PlacerCreerLeCoursClick();
  ASSERT_EQ(NombreCours(), avant + 1);
  EXPECT_EQ(active, "SALLES.GRILLEOWK");
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  ASSERT_EQ(selection.NombreElements, 1u);
  const TypeCours c = CopieCours(selection.Elements[0]);
  EXPECT_EQ(c.Place, 42u);
  EXPECT_EQ(c.Matiere, MatiereReservationSalles(false));
}

TEST_F(CadreSallesLibres, AChangedCriterionEmptiesTheListsUntilTheNextSearch) {
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->RechercherClick();
  f->ChoisirPlace(10);
  ASSERT_EQ(f->SallesListees().size(), 3u);
  f->Effectif->SetText("30");
  EXPECT_TRUE(f->SallesListees().empty());
  EXPECT_EQ(RechercheSalles().Resultat.NombreTables(), 0);
  EXPECT_TRUE(f->Rechercher->Enabled());
  EXPECT_FALSE(f->GrilleSalles->Enabled());
  EXPECT_EQ(RechercheSalles().Criteres.Capacite, 30);
}

// In consultation mode the place-or-create button stays hidden through a
// search, a place chosen and a room ticked; the rooms may still be searched.
TEST_F(CadreSallesLibres, InConsultationThePlaceButtonStaysHidden) {
  const auto mode = ModeTravail;
  ModeTravail = ModeConsultation;
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  EXPECT_FALSE(f->PlacerCreerLeCours->Visible());
  f->ToutesLesSalles->SetChecked(true);
  f->RechercherClick();
  f->ChoisirPlace(42);
  f->CocherLigne(1);
  EXPECT_EQ(RechercheSalles().Resultat.NombreCochees(), 1);
  EXPECT_FALSE(f->PlacerCreerLeCours->Visible());
  EXPECT_FALSE(f->PlacerCreerLeCours->Enabled());
  EXPECT_FALSE(f->Rechercher->Enabled());
  ModeTravail = mode;
}

// Moving over the grid with the button down: a place with free rooms is
// chosen, one without empties the lists.
TEST_F(CadreSallesLibres, DraggingOverTheGridChoosesThePlacesWithFreeRooms) {
  for (Cardinal s : salles) CoursDe({s}, 1, 7);  // every room taken at slot 7 on Monday
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->SaisieDuree->SetItemIndex(0);
  f->SaisieDureeChange();
  f->RechercherClick();
  f->ChoisirPlace(5);
  f->GlisserSurPlace(6);
  EXPECT_EQ(RechercheSalles().Resultat.PlaceChoisie(), 6);
  EXPECT_EQ(f->SallesListees().size(), 3u);
  f->GlisserSurPlace(7);
  EXPECT_EQ(RechercheSalles().Resultat.PlaceChoisie(), AucunePlace);
  EXPECT_TRUE(f->SallesListees().empty());
  f->GlisserSurPlace(8);
  f->RelacherGrille();
  EXPECT_EQ(RechercheSalles().Resultat.PlaceChoisie(), 8);
}

TEST_F(CadreSallesLibres, AFullDayGivesOnePlaceADay) {
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->SaisieDuree->SetItemIndex(PlacesParJour() - 1);
  f->SaisieDureeChange();
  EXPECT_EQ(RechercheSalles().Criteres.Duree, PlacesParJour());
  f->RechercherClick();
  EXPECT_EQ(RechercheSalles().Resultat.NombreTables(), 5);
  f->ChoisirPlace(3);
  EXPECT_EQ(RechercheSalles().Resultat.PlaceChoisie(), AucunePlace);
  EXPECT_TRUE(f->SallesListees().empty());
  f->ChoisirPlace(PlacesParJour());
  EXPECT_EQ(f->SallesListees().size(), 3u);
}

TEST_F(CadreSallesLibres, ACourseSearchNeedsOneSelectedCourse) {
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeCours);
  EXPECT_EQ(f->Mode(), MRS_Cours);
  EXPECT_EQ(f->Message(), "EcrLibreAucuneSelection");
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->SallesSelectionnees->Visible());
  // One course at Monday slot 4 over weeks 1-10: its place painted dark.
  const Cardinal cours = CoursDe({prof}, 2, 4);
  TEnsembleNumeros s;
  TableIndAjouter(cours, s);
  SelectionnerCours(s, true);
  f->Actualiser(0);
  EXPECT_TRUE(f->Message().empty());
  EXPECT_EQ(RechercheSalles().Cours(), cours);
  EXPECT_EQ(RechercheSalles().PlaceCours, 4);
  f->RechercherClick();
  EXPECT_EQ(FondCelluleLibre(5), FCL_PlaceCours);
  EXPECT_EQ(CouleurFondCelluleLibre(FCL_PlaceCours), 0x2E31A7u);
  EXPECT_EQ(FondCelluleLibre(30), FCL_Libre);
  f->ChoisirPlace(30);
  EXPECT_EQ(FondCelluleLibre(31), FCL_Choisie);
  EXPECT_EQ(FondCelluleLibre(32), FCL_Libre);
}

// A ticked room's week editor narrows the weeks it is taken for, within its
// free weeks; no week left disables the place button. An unticked room's
// editor shows its free weeks and changes nothing.
TEST_F(CadreSallesLibres, ARoomsWeekEditorChangesItsTickedWeeks) {
  CoursDe({salles[0]}, 1, 2, EC_Place, Semaines(1, 4));  // A1 taken at Monday slot 2 in weeks 1-4
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->LibresAuMoinsUneSemaine->SetChecked(true);
  f->RechercherClick();
  f->ChoisirPlace(2);
  ASSERT_EQ(f->SallesListees().front(), salles[0]);
  TQSSkinCustomDomaine* editeur = f->EditeurLigne(1);
  ASSERT_NE(editeur, nullptr);
  const Dom libres = RechercheSalles().Recherchees - Semaines(1, 4);
  EXPECT_EQ(editeur->Domaine(), libres);
  EXPECT_FALSE(editeur->Enabled());
  editeur->SetDomaine(Semaines(1, 52));
  f->ModificationEditeurDomaine(1);
  EXPECT_TRUE(RechercheSalles().Resultat.SemainesCochees().EstVide());
  f->CocherLigne(1);
  EXPECT_TRUE(editeur->Enabled());
  EXPECT_EQ(editeur->SemainesEnRelief(), libres);
  EXPECT_EQ(RechercheSalles().Resultat.SemainesCochees(), libres);
  // Weeks 3-8 asked: only the free ones (5-8) kept.
  editeur->SetDomaine(Semaines(3, 8));
  f->ModificationEditeurDomaine(1);
  EXPECT_EQ(RechercheSalles().Resultat.SemainesCochees(), Semaines(5, 8));
  EXPECT_EQ(editeur->Domaine(), Semaines(5, 8));
  EXPECT_EQ(f->DomaineCumul->Domaine(1)->Domaine(), Semaines(5, 8));
  EXPECT_TRUE(f->PlacerCreerLeCours->Enabled());
  editeur->SetDomaine({});
  f->ModificationEditeurDomaine(1);
  EXPECT_FALSE(f->PlacerCreerLeCours->Enabled());
}

// The rooms at a place follow the user's sort key; the sort cursor's column
// changes it and the setting keeps it; ticked first sorts again on a tick.
TEST_F(CadreSallesLibres, TheRoomsFollowTheUsersSortKey) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const Byte avant = p->Valeurs().TriRechercheSalles;
  // A3 the largest, A1 the smallest.
  const Integer capacites[] = {10, 20, 30};
  for (std::size_t i = 0; i < salles.size(); ++i) {
    ASSERT_TRUE(XiLire(Ressources(), salles[i]));
    Ressources()->EffectifSaisi = capacites[i];
    ASSERT_TRUE(XiModifier(Ressources()));
  }
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->RechercherClick();
  f->ChoisirPlace(42);
  EXPECT_EQ(f->SallesListees(), salles);
  f->RechercheListeSalles->SetColonneTri(1, "5");
  f->TrierSurColonne();
  EXPECT_EQ(p->Valeurs().TriRechercheSalles, 4);
  EXPECT_EQ(f->SallesListees(), (std::vector<Cardinal>{salles[2], salles[1], salles[0]}));
  f->RechercheListeSalles->SetColonneTri(1, "1");
  f->TrierSurColonne();
  EXPECT_EQ(p->Valeurs().TriRechercheSalles, 1);
  f->CocherLigne(3);
  EXPECT_EQ(f->SallesListees(), (std::vector<Cardinal>{salles[2], salles[0], salles[1]}));
  // A new place keeps the key.
  f->ChoisirPlace(43);
  EXPECT_EQ(f->SallesListees(), salles);
  p->ModifierTriRechercheSalles(avant);
}

// The second tick column shows only when the rows do not fit.
TEST_F(CadreSallesLibres, TheSecondTickColumnShowsWhenTheRowsDoNotFit) {
  for (Integer i = 4; i <= 30; ++i) Ressource(GenreSalle, "B" + std::to_string(i));
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->RechercherClick();
  EXPECT_FALSE(f->SecondeColonneCoches());
  f->ChoisirPlace(42);
  ASSERT_EQ(f->SallesListees().size(), 30u);
  EXPECT_TRUE(f->SecondeColonneCoches());
  f->GlisserSurPlace(43);
  f->Effectif->SetText("5");  // a criterion changed: the lists emptied
  EXPECT_FALSE(f->SecondeColonneCoches());
}

TEST_F(CadreSallesLibres, DrawsItself) {
  // A3 protected by its owner: its access point and initials drawn.
  ASSERT_TRUE(XiLire(Ressources(), salles[2]));
  Ressources()->SlotB = 1;
  EcrireChaineCourte(Ressources()->Proprietaire, 3, "ABC");
  ASSERT_TRUE(XiModifier(Ressources()));
  TFicRechercheSallesLibres* f = Ouvrir(TypeListeSalles);
  f->ToutesLesSalles->SetChecked(true);
  f->RechercherClick();
  f->ChoisirPlace(42);
  f->CocherLigne(1);
  // The rows' week editors are placed and shown by the first painting.
  TBitmap premiere;
  ASSERT_TRUE(HandleFromWnd(forme_->Handle())->PaintTo(premiere));
  for (Integer ligne = 1; ligne <= 3; ++ligne) {
    ASSERT_NE(f->EditeurLigne(ligne), nullptr);
    EXPECT_TRUE(f->EditeurLigne(ligne)->Visible()) << ligne;
  }
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(forme_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "salles_libres");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "salles_libres.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecr_libre_test
