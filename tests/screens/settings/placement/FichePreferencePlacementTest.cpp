// The placement-preference page offscreen: the user's stored preferences
// shown, each box written back (the two lock boxes exclusive, the soft
// locking's bits 2 and 32 in both bytes), a weight typed for a penalty
// stored as its opposite, a text that is no number ignored, the defaults
// restoring the nine criteria, the holidays box telling the main window's
// bar, and nothing changed in consultation mode.
#include "screens/settings/placement/FichePreferencePlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesParametres.h"

namespace fichepreferenceplacementtest {

class PagePlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ServicesBarrePeriode.FeriesSurCroixSouples, [this](bool v) { croix_.push_back(v); });
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    ModeTravail = 1;
  }
  void TearDown() override {
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  static const TValeursParametresUtilisateur& V() { return ParametresUtilisateur()->Valeurs(); }
  std::vector<bool> croix_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  testsupport::HookGuard gardes_;
};

// The page's tree of controls, as built.
TEST_F(PagePlacement, ItsTreeOfControls) {
  // No one connected: the consultation rights, the automatic placement's among them.
  gardes_.Keep(CodeUtilisateurConnecte);
  CodeUtilisateurConnecte.clear();
  auto* p = new TFichePreferencePlacement(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_placement.txt", *p);
  p->Free();
}

TEST_F(PagePlacement, TheStoredPreferencesShown) {
  TValeursParametresUtilisateur v = V();
  v.EtatCoursPlaceManuellement = 5;
  v.VerrouillageSoupleMono = 0;
  v.VerrouillageSoupleMulti = 0x22;
  v.ArreterAuPremierEchec = true;
  v.PlacementJoursFeries = true;
  ParametresUtilisateur()->Charger(v);
  auto* p = new TFichePreferencePlacement(nullptr);
  EXPECT_FALSE(p->CheckEtatPosition->Checked());
  EXPECT_TRUE(p->CheckEtatPositionSouple->Checked());
  EXPECT_TRUE(p->CheckVerrouillageSouple->Checked());
  EXPECT_TRUE(p->CheckVerrouillageSoupleMono->Checked());
  EXPECT_TRUE(p->CheckVerrouillageSoupleMono->Enabled());
  EXPECT_TRUE(p->CBArretSur1Echec->Checked());
  EXPECT_FALSE(p->CBFractionnerFixes->Checked());
  EXPECT_TRUE(p->CheckBoxAutoriserCalculateur->Checked());
  EXPECT_EQ(V().EtatCoursPlaceManuellement, 5);  // showing writes nothing
  p->Free();
}

TEST_F(PagePlacement, TheBoxesWrittenBack) {
  auto* p = new TFichePreferencePlacement(nullptr);
  // The two lock boxes exclude each other; unticking stores "not locked".
  p->CheckEtatPosition->SetChecked(true);
  EXPECT_EQ(V().EtatCoursPlaceManuellement, 1);
  p->CheckEtatPositionSouple->SetChecked(true);
  EXPECT_EQ(V().EtatCoursPlaceManuellement, 5);
  EXPECT_FALSE(p->CheckEtatPosition->Checked());
  p->CheckEtatPositionSouple->SetChecked(false);
  EXPECT_EQ(V().EtatCoursPlaceManuellement, 2);
  // Soft locking: off sets bits 2 and 32 in both bytes and the sub-option
  // goes off; on clears them; the sub-option sets them again for several
  // courses only.
  p->CheckVerrouillageSouple->SetChecked(true);
  p->CheckVerrouillageSoupleMono->SetChecked(true);
  p->CheckVerrouillageSouple->SetChecked(false);
  EXPECT_FALSE(p->CheckVerrouillageSoupleMono->Checked());
  EXPECT_FALSE(p->CheckVerrouillageSoupleMono->Enabled());
  EXPECT_EQ(V().VerrouillageSoupleMono & 0x22, 0x22);
  EXPECT_EQ(V().VerrouillageSoupleMulti & 0x22, 0x22);
  p->CheckVerrouillageSouple->SetChecked(true);
  EXPECT_EQ(V().VerrouillageSoupleMono & 0x22, 0);
  EXPECT_EQ(V().VerrouillageSoupleMulti & 0x22, 0);
  p->CheckVerrouillageSoupleMono->SetChecked(true);
  EXPECT_EQ(V().VerrouillageSoupleMono & 0x22, 0);
  EXPECT_EQ(V().VerrouillageSoupleMulti & 0x22, 0x22);
  // The calculation's options.
  p->CBFractionnerFixes->SetChecked(true);
  EXPECT_TRUE(V().CoursFixesSurDomaineTravail);
  p->CBPlacementAutoAvecResoluteur->SetChecked(true);
  EXPECT_TRUE(V().ResoudreEchecsSecondePasse);
  p->CBArretSur1Echec->SetChecked(true);
  EXPECT_TRUE(V().ArreterAuPremierEchec);
  // Holidays: the main window's bar draws them on soft crosses while the
  // calculation may not place on them.
  p->CheckBoxAutoriserCalculateur->SetChecked(!V().PlacementJoursFeries);
  p->CheckBoxAutoriserCalculateur->SetChecked(!V().PlacementJoursFeries);
  ASSERT_EQ(croix_.size(), 2u);
  EXPECT_EQ(croix_[1], !V().PlacementJoursFeries);
  p->Free();
}

TEST_F(PagePlacement, TheCriteriaWeights) {
  auto* p = new TFichePreferencePlacement(nullptr);
  // The four rows whole above the list's bottom band.
  EXPECT_GE(p->GrilleCriteres->Height(), p->GrilleCriteres->HauteurPourLignes(4));
  EXPECT_EQ(TFichePreferencePlacement::TextePlage(0), "[0 > 1000]");
  EXPECT_EQ(TFichePreferencePlacement::TextePlage(2), "[0 >  500]");
  EXPECT_EQ(TFichePreferencePlacement::TextePlage(3), "[0 >  100]");
  struct Cas {
    Integer Ligne;
    const char* Texte;
    bool Accepte;
    Integer Stocke, Affiche;
  };
  for (const Cas& c : {Cas{1, "25", true, -25, 25}, Cas{2, "7 ", true, -7, 7}, Cas{0, "9999", true, 9999, 9999},
                       Cas{3, "douze", false, 0, 0}}) {
    const auto avant = V().PoidsPlacement;
    EXPECT_EQ(p->SaisirPoidsLigne(c.Ligne, c.Texte), c.Accepte) << c.Texte;
    if (c.Accepte) {
      EXPECT_EQ(V().PoidsPlacement[std::size_t(c.Ligne + 1)], c.Stocke) << c.Texte;
      EXPECT_EQ(p->PoidsLigne(c.Ligne), c.Affiche) << c.Texte;
    } else {
      EXPECT_EQ(V().PoidsPlacement, avant) << c.Texte;
    }
  }
  // The defaults restore all nine, those not shown too.
  TValeursParametresUtilisateur v = V();
  v.PoidsPlacement[8] = 123;
  ParametresUtilisateur()->Charger(v);
  p->ButtonDefautClick();
  EXPECT_EQ(V().PoidsPlacement, TParametresUtilisateur::PoidsPlacementParDefaut());
  p->Free();
}

TEST_F(PagePlacement, NothingChangesInConsultation) {
  ModeTravail = ModeConsultation;
  const TValeursParametresUtilisateur avant = V();
  auto* p = new TFichePreferencePlacement(nullptr);
  EXPECT_FALSE(p->CheckEtatPosition->Enabled());
  EXPECT_FALSE(p->CBArretSur1Echec->Enabled());
  p->CheckEtatPosition->SetChecked(!p->CheckEtatPosition->Checked());
  p->CheckVerrouillageSouple->SetChecked(!p->CheckVerrouillageSouple->Checked());
  p->CBArretSur1Echec->SetChecked(!p->CBArretSur1Echec->Checked());
  p->CheckBoxAutoriserCalculateur->SetChecked(!p->CheckBoxAutoriserCalculateur->Checked());
  EXPECT_FALSE(p->SaisirPoidsLigne(1, "25"));
  p->ButtonDefautClick();
  EXPECT_EQ(V(), avant);
  EXPECT_TRUE(croix_.empty());
  p->Free();
}

}  // namespace fichepreferenceplacementtest
