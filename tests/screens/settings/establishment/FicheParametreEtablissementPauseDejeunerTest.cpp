// The half-day and lunch-break page offscreen: with the break off only the
// half-day bar, its drag writing the half-day; the kinds boxes turning the
// break on and off (the half-day following the window's start); the bars
// kept apart while the break is kept; the length brought into the window;
// a drag with the right button, or by another user, doing nothing; and a
// render during a drag with the ghost, checked by pngcheck.
#include "screens/settings/establishment/FicheParametreEtablissementPauseDejeuner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "grid/CadreLibelles.h"
#include "grid/CustomGrilleZoom.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/window/FicheParametresPrincipale.h"
#include "screens/settings/window/GroupesParametres.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheparametreetablissementpausedejeunertest {

// A day of 10 places, 2 an hour; the half-day at place 5; the break off
// with its window 4 .. 7 and a length of 2; the administrator connected.
class PagePauseDejeuner : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(BlocPreferencesBase);
    gardes_.Keep(ParametresEtablissement);
    gardes_.Keep(ModeTravail);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(ServicesSites.EcrireParametresFichier, [] { return true; });
    gardes_.Replace(ServicesSites.NombrePlacesParJour, [] { return Integer(10); });
    gardes_.Replace(ServicesSites.NombrePlacesParHeure, [] { return Integer(2); });
    gardes_.Replace(SignalerModificationHook, [this] { ++signalements_; });
    gardes_.Replace(ServicesPlacement.AppliquerPauseDejeuner, [this] { ++pausesAppliquees_; });
    ModeTravail = 1;
    BlocPreferencesBase.PlacesParJour = 10;
    BlocPreferencesBase.HeuresParJour = 5;
    BlocPreferencesBase.DemiPension = {false, 4, 7, 2, 0};
    ParametresEtablissement.PlaceDemiJournee = 5;
  }
  void TearDown() override {
    if (page_) page_->Free();
  }
  TFicheParametreEtablissementPauseDejeuner* Ouvrir() {
    if (page_) page_->Free();
    page_ = new TFicheParametreEtablissementPauseDejeuner(nullptr);
    return page_;
  }
  // Drags a bar by `lignes` rows with the left button.
  void Glisser(TPanel* barre, Integer lignes, TMouseButton bouton = mbLeft, TShiftState etat = {}) {
    const Integer h = page_->GrilleFermeture->Height() - page_->GrilleFermeture->EpaisseurTitreColonnes();
    const Integer ligne = h / page_->GrilleFermeture->RowCount();
    page_->BarreMouseDown(barre, bouton, etat, 2, 0);
    page_->BarreMouseMove(barre, 2, lignes * ligne);
    page_->BarreMouseUp(barre);
  }
  static const TDemiPensionBase& DP() { return BlocPreferencesBase.DemiPension; }

  testsupport::HookGuard gardes_;
  bool administrateur_ = true;
  Integer signalements_ = 0, pausesAppliquees_ = 0;
  TFicheParametreEtablissementPauseDejeuner* page_ = nullptr;
};

// The page's tree of controls, as built.
TEST_F(PagePauseDejeuner, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_pause_dejeuner.txt", *Ouvrir());
}

TEST_F(PagePauseDejeuner, BreakOffTheHalfDayBarAlone) {
  TFicheParametreEtablissementPauseDejeuner* p = Ouvrir();
  EXPECT_FALSE(p->PanelBarreFinDemiPension->Visible());
  EXPECT_FALSE(p->ComboBoxDureeServiceDemiPension->Enabled());
  EXPECT_EQ(p->PlaceDeBarre(p->PanelBarreDebutDemiPension), 5);
  Glisser(p->PanelBarreDebutDemiPension, 2);
  EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 7);
  EXPECT_EQ(p->PlaceDeBarre(p->PanelBarreDebutDemiPension), 7);
  EXPECT_EQ(DP().PremierePlace, 4);
  EXPECT_EQ(signalements_, 1);
  // To the edges of the day.
  Glisser(p->PanelBarreDebutDemiPension, 20);
  EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 10);
  Glisser(p->PanelBarreDebutDemiPension, -20);
  EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 0);
}

// The kinds by the boxes; the break on moves the half-day to the window.
TEST_F(PagePauseDejeuner, KindsTurnTheBreakOnAndOff) {
  struct Cas {
    bool enseignants, diplomes;
    Byte genres;
    bool active;
  };
  TFicheParametreEtablissementPauseDejeuner* p = Ouvrir();
  for (const Cas& c : {Cas{true, false, 1, true}, Cas{false, true, 28, true}, Cas{true, true, 29, true},
                       Cas{false, false, 0, false}}) {
    SCOPED_TRACE(int(c.genres));
    p->CheckBoxPauseEnseignants->SetChecked(c.enseignants);
    p->CheckBoxDemiPensionDiplome->SetChecked(c.diplomes);
    p->CheckBoxPauseMouseUp();
    EXPECT_EQ(DP().GenresRessources, c.genres);
    EXPECT_EQ(DP().Active, c.active);
    EXPECT_EQ(p->PanelBarreFinDemiPension->Visible(), c.active);
    EXPECT_EQ(p->ComboBoxDureeServiceDemiPension->Enabled(), c.active);
    // The break off leaves no length chosen: the combo paints no text
    // (it once read the first of its emptied items).
    EXPECT_EQ(p->ComboBoxDureeServiceDemiPension->Items()->Count() > 0, c.active);
    if (!c.active) {
      EXPECT_EQ(p->ComboBoxDureeServiceDemiPension->GetText(), "");
    }
    if (c.active) {
      EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 4);
    }
  }
}

// While the break is kept the bars stay apart; narrowing the window brings
// the length into it.
TEST_F(PagePauseDejeuner, BarsKeptApartAndLengthBroughtIn) {
  BlocPreferencesBase.DemiPension = {true, 4, 7, 3, 1};
  ParametresEtablissement.PlaceDemiJournee = 4;
  TFicheParametreEtablissementPauseDejeuner* p = Ouvrir();
  EXPECT_EQ(p->ComboBoxDureeServiceDemiPension->Items()->Count(), 3);
  EXPECT_EQ(p->ComboBoxDureeServiceDemiPension->ItemIndex(), 2);
  Glisser(p->PanelBarreDebutDemiPension, 5);
  EXPECT_EQ(DP().PremierePlace, 6);
  EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 6);
  EXPECT_EQ(DP().DureeService, 1);
  Glisser(p->PanelBarreFinDemiPension, -5);
  EXPECT_EQ(DP().DernierePlace, 7);
  Glisser(p->PanelBarreFinDemiPension, 5);
  EXPECT_EQ(DP().DernierePlace, 10);
}

// The grid shows the days and the hour labels; every change of the break
// is given to the placement and the displays follow.
TEST_F(PagePauseDejeuner, TheGridsTitlesAndTheRefreshAfterAChange) {
  BlocPreferencesBase.LibellesDebut.clear();
  for (const char* l : {"08h00", "08h30", "09h00", "09h30", "10h00", "10h30", "11h00", "11h30", "12h00", "12h30"})
    BlocPreferencesBase.LibellesDebut.push_back({l, true, true});
  gardes_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("PROFESSEURS"); });
  TFicheParametreEtablissementPauseDejeuner* p = Ouvrir();
  TStringList& lignes = p->GrilleFermeture->CadreLignes()->Titres();
  ASSERT_GE(lignes.Count(), 10);
  EXPECT_EQ(lignes[0], "08h00");
  EXPECT_EQ(lignes[3], "09h30");
  EXPECT_GE(p->GrilleFermeture->CadreColonnes()->Titres().Count(), 1);
  EXPECT_EQ(pausesAppliquees_, 0);  // opening changes nothing
  // The grip: all fuchsia while no break is kept, fuchsia over lime after.
  for (Integer y = 0; y < p->Image1->Height(); ++y) EXPECT_EQ(p->CouleurGrip(y), clFuchsia) << y;
  p->CheckBoxPauseEnseignants->SetChecked(true);  // its handler
  EXPECT_EQ(pausesAppliquees_, 1);
  const Integer h = p->Image1->Height();
  EXPECT_EQ(p->CouleurGrip(0), clFuchsia);
  EXPECT_EQ(p->CouleurGrip((h - 2) / 2), clLime);
  EXPECT_EQ(p->CouleurGrip(h - 1), clLime);
  Glisser(p->PanelBarreFinDemiPension, 1);
  EXPECT_EQ(pausesAppliquees_, 2);
  EXPECT_EQ(p->Actualisations(), 2);
}

// The right button, or another user, or consultation mode: nothing.
TEST_F(PagePauseDejeuner, NothingWithoutTheRightOrWithTheRightButton) {
  TFicheParametreEtablissementPauseDejeuner* p = Ouvrir();
  Glisser(p->PanelBarreDebutDemiPension, 2, mbRight);
  TShiftState droite;
  droite.Include(ssRight);
  Glisser(p->PanelBarreDebutDemiPension, 2, mbLeft, droite);
  EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 5);
  for (int cas = 0; cas < 2; ++cas) {
    administrateur_ = cas == 1;
    ModeTravail = cas == 1 ? 2 : 1;
    p = Ouvrir();
    EXPECT_FALSE(p->CheckBoxPauseEnseignants->Enabled());
    EXPECT_FALSE(p->PanelBarreDebutDemiPension->Enabled());
    Glisser(p->PanelBarreDebutDemiPension, 2);
    p->CheckBoxPauseEnseignants->SetChecked(true);
    p->CheckBoxPauseMouseUp();
    EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 5);
    EXPECT_FALSE(DP().Active);
  }
  EXPECT_EQ(signalements_, 0);
}

// In the settings window during a drag: the ghost shown over the grid.
TEST_F(PagePauseDejeuner, RenderDuringADrag) {
  BlocPreferencesBase.DemiPension = {true, 4, 7, 2, 1};
  TGroupesParametres groupes;
  groupes.Construire();
  groupes.Rechercher("GEN")->Onglets()->Rechercher("MIJOURNEE")->Activer(true, 0);
  auto* fenetre = NewForm<TFicheParametresPrincipaleNouvelle>(Application);
  fenetre->AffecterGroupes(&groupes);
  auto* p = dynamic_cast<TFicheParametreEtablissementPauseDejeuner*>(fenetre->Fiche());
  ASSERT_NE(p, nullptr);
  fenetre->Show();
  Application->ProcessMessages();
  const Integer ligne = (p->GrilleFermeture->Height() - p->GrilleFermeture->EpaisseurTitreColonnes()) /
                        p->GrilleFermeture->RowCount();
  p->BarreMouseDown(p->PanelBarreFinDemiPension, mbLeft, {}, 2, 0);
  p->BarreMouseMove(p->PanelBarreFinDemiPension, 2, 2 * ligne);
  EXPECT_TRUE(p->Glisse());
  EXPECT_EQ(p->PlaceGlissee(), 9);
  EXPECT_TRUE(p->Fantome->Visible());
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "PagePauseDejeuner");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "PagePauseDejeuner.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  p->BarreMouseUp(p->PanelBarreFinDemiPension);
  EXPECT_EQ(DP().DernierePlace, 9);
  fenetre->Free();
  Application->ProcessMessages();
}

}  // namespace ficheparametreetablissementpausedejeunertest
