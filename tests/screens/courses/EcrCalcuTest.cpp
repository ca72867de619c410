// The calculation, solver and arranging windows' own rules, offscreen: the
// buttons while a run goes on, the resolution gauge against the clock (a
// pass ends after 300 s, sooner when the tick count wraps), the solver's
// elapsed time every minute, the arranging window's levels and its
// interrupt button. The runs themselves are scripted through the program
// in tests/app/assemblage/CalculScenarioTest.cpp.
#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "framework/Traduction.h"
#include "placement/SupCalcu.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/CompteursCalcul.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/EcrPlace.h"
#include "screens/courses/EcrSolut.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "support/DescriptionControles.h"

namespace ecrcalcutest {

class FichesCalcul : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    SetTickCountSource([this] { return horloge_; });
  }
  void TearDown() override {
    SetTickCountSource({});
    EtatCalcul = {};
    BaseDeCours::TearDown();
  }
  Cardinal horloge_ = 0;
};

// The windows' trees of controls (owners, bounds, states, tab order and
// captions): the calculation's, the solver's and the arranging one's.
TEST_F(FichesCalcul, TheirTreesOfControls) {
  TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_calcul.txt", *f);
  f->Free();
  TFicheSolutioneur* s = NewForm<TFicheSolutioneur>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_solutioneur.txt", *s);
  s->Free();
  auto* p = NewForm<TFichePlacerEtAmenager>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_placer_et_amenager.txt", *p);
  p->Free();
}

// The calculation window's tab frame follows the size of its panel.
TEST_F(FichesCalcul, TheCalculationsLayoutAtEachSize) {
  TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
  testsupport::EpinglerDispositions(__FILE__, "disposition_calcul.txt", *f->PanelOnglet,
                                    {{f->PanelOnglet->Width(), f->PanelOnglet->Height()}, {1200, 900}, {10, 5}});
  f->Free();
}

// Shown, the chosen tab's frame fills the rounded panel as it follows the
// tab panel's size.
TEST_F(FichesCalcul, TheChosenTabsFrameFillsItsPanel) {
  hooks_.Replace(ServicesFicheCalcul.CreerCadreParametres,
                 [](const std::string&, TComponent* proprietaire) { return new TQSSkinFrame(proprietaire); });
  TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
  f->Show();
  ASSERT_NE(f->Cadre(), nullptr);
  // The frame belongs to the window, not to the panel: its bounds by size.
  std::string obtenu;
  const auto bornes = [](const TControl* c) {
    return std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," + std::to_string(c->Width()) + "," +
           std::to_string(c->Height());
  };
  for (const auto& [largeur, hauteur] :
       std::vector<std::pair<Integer, Integer>>{{f->PanelOnglet->Width(), f->PanelOnglet->Height()}, {1200, 900},
                                                {10, 5}}) {
    f->PanelOnglet->SetBounds(f->PanelOnglet->Left(), f->PanelOnglet->Top(), largeur, hauteur);
    obtenu += "== " + std::to_string(largeur) + "x" + std::to_string(hauteur) + "\npanel " +
              bornes(f->SkinPanelArrondi) + "\nframe " + bornes(f->Cadre()) + "\n";
  }
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_calcul_cadre.txt", obtenu);
  f->Hide();
  f->Free();
}

TEST_F(FichesCalcul, TheButtonsFollowTheRun) {
  TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
  EXPECT_FALSE(f->CalculEnCours());
  EXPECT_FALSE(f->BoutonAbandonner->Enabled());
  EXPECT_EQ(f->LabResteExt->Caption(), "EcrCalcuCalcul");  // before the first count
  f->SetCalculEnCours(true);
  EXPECT_EQ(f->Etat(), TFicheCalcul::EtatPlacement);
  for (TControl* c : {static_cast<TControl*>(f->BoutonLancerCalcul), static_cast<TControl*>(f->BoutonAnnuler),
                      static_cast<TControl*>(f->PanelCriteres), static_cast<TControl*>(f->CheckInit)})
    EXPECT_FALSE(c->Enabled());
  EXPECT_TRUE(f->BoutonAbandonner->Enabled());
  bool fermer = true;
  f->FormCloseQuery(fermer);
  EXPECT_FALSE(fermer);
  // Outside a solver pass the stop only asks the engine to ask.
  f->BoutonAbandonnerClick();
  EXPECT_TRUE(EtatCalcul.InterruptionDemandee);
  EXPECT_FALSE(EtatCalcul.Arret);
  f->SetCalculEnCours(false);
  EXPECT_EQ(f->Etat(), TFicheCalcul::EtatInactif);
  EXPECT_TRUE(f->BoutonLancerCalcul->Enabled());
  EXPECT_FALSE(f->BoutonAbandonner->Enabled());
  f->FormCloseQuery(fermer);
  EXPECT_TRUE(fermer);
  f->Free();
}

// Every counter, gauge and label of the progress box lies whole inside
// the box's client area (the counter of the courses to evaluate again was
// cut by its bottom).
TEST_F(FichesCalcul, TheProgressBoxHoldsItsControlsWhole) {
  TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
  TWinControl* boite = f->PanelResultats;
  ASSERT_GT(boite->ControlCount(), 0);
  for (Integer i = 0; i < boite->ControlCount(); ++i) {
    TControl* c = boite->Controls(i);
    EXPECT_GE(c->Top(), 0) << i;
    EXPECT_LE(c->Top() + c->Height(), boite->ClientHeight()) << i;
    EXPECT_LE(c->Left() + c->Width(), boite->ClientWidth()) << i;
  }
  f->Free();
}

TEST_F(FichesCalcul, ASolverPassLastsAtMostItsTime) {
  struct Cas {
    Cardinal debut;
    Cardinal apres;
    bool visible, finie;
  };
  const Cas cas[] = {
      {5000, 999, false, false},     // under a second: the gauge stays hidden
      {5000, 1000, true, false},     // shown once a second has passed
      {5000, 299999, true, false},
      {5000, 300000, true, true},    // five minutes: the pass is over
      {4294967295u - 1000, 1000, true, true},  // near the wrap of the tick count: sooner
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.apres);
    TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
    f->SetCalculEnCours(true);
    horloge_ = c.debut;
    f->SetPasseResoluteur(true);
    EXPECT_EQ(f->Etat(), TFicheCalcul::EtatPasseResoluteur);
    EXPECT_EQ(f->Coursreclasser->Caption(), "EcrCalcuPasseResoluteur");
    EXPECT_EQ(Cardinal(f->JaugeResolution->MaxValue()), MaximumJaugeResolution(c.debut) - c.debut);
    horloge_ = c.debut + c.apres;
    EXPECT_EQ(f->AvancerJaugeResolution(false), c.finie);
    EXPECT_EQ(f->JaugeResolution->Visible(), c.visible);
    EXPECT_TRUE(f->AvancerJaugeResolution(true));
    EXPECT_EQ(f->JaugeResolution->Value(), f->JaugeResolution->MaxValue());
    f->SetPasseResoluteur(false);
    EXPECT_EQ(f->Etat(), TFicheCalcul::EtatPlacement);
    EXPECT_EQ(f->CaptionAReclasser->Caption(), "0");
    EXPECT_FALSE(f->JaugeResolution->Visible());
    f->SetCalculEnCours(false);
    f->Free();
  }
}

TEST_F(FichesCalcul, DuringASolverPassTheStopAsksWhatToStop) {
  struct Cas {
    Integer reponse;
    bool arret, interruption, confirme;
  };
  const Cas cas[] = {
      {ID_Oui, true, true, true},      // the whole calculation, without a second question
      {ID_Non, true, false, false},    // only the pass
      {ID_Annuler, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    EtatCalcul = {};
    std::vector<std::string> questions;
    hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
      questions.push_back(texte);
      return c.reponse;
    });
    TFicheCalcul* f = NewForm<TFicheCalcul>(nullptr);
    f->SetCalculEnCours(true);
    f->SetPasseResoluteur(true);
    f->BoutonAbandonnerClick();
    EXPECT_EQ(questions, std::vector<std::string>{"EcrCalcuConfirmArretResoluteur"});
    EXPECT_EQ(EtatCalcul.Arret, c.arret);
    EXPECT_EQ(EtatCalcul.InterruptionDemandee, c.interruption);
    EXPECT_EQ(f->ArretConfirme(), c.confirme);
    f->SetPasseResoluteur(false);
    f->SetCalculEnCours(false);
    f->Free();
  }
}

TEST_F(FichesCalcul, TheSolversElapsedTimeIsWrittenEveryMinute) {
  TFicheSolutioneur* s = NewForm<TFicheSolutioneur>(nullptr);
  EXPECT_EQ(FicheSolutioneur, s);
  s->LabelTemps->SetCaption("SupConst0mn1");
  for (int i = 0; i < 29; ++i) s->ActualiserSurTimer();
  EXPECT_EQ(s->LabelTemps->Caption(), "SupConst0mn1");
  s->ActualiserSurTimer();
  EXPECT_EQ(s->LabelTemps->Caption(), TexteTempsEcoule(30));
  while (s->Ticks() < 61 * 30) s->ActualiserSurTimer();
  EXPECT_EQ(s->LabelTemps->Caption(), TexteTempsEcoule(61 * 30));
  s->Free();
  EXPECT_EQ(FicheSolutioneur, nullptr);
}

TEST_F(FichesCalcul, TheArrangingWindowShowsTheLevelAndStopsAtOnce) {
  DebuterPlacerEtAmenager();
  TFichePlacerEtAmenager* p = FichePlacerEtAmenager;
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(p->LabelPasse->Caption(), "SupConst1er_niveau_de_recherche4");
  p->Progression(3, 10);
  EXPECT_EQ(p->Jauge->MaxValue(), 10);
  EXPECT_EQ(p->Jauge->Value(), 3);
  p->SetNiveau(3);
  EXPECT_EQ(p->LabelPasse->Caption(), "3SupOptimEmeNiveauDeRecherche");
  EXPECT_EQ(p->Jauge->Value(), 0);
  // No question: the search stops.
  hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) -> Integer {
    ADD_FAILURE() << "no question expected";
    return ID_Non;
  });
  p->BtnInterrompre->Cliquer();
  EXPECT_TRUE(EtatCalcul.Arret);
  // A second search frees the window left from the first.
  DebuterPlacerEtAmenager();
  EXPECT_NE(FichePlacerEtAmenager, nullptr);
  TerminerPlacerEtAmenager();
  EXPECT_EQ(FichePlacerEtAmenager, nullptr);
  Application->ProcessMessages();
}

}  // namespace ecrcalcutest
