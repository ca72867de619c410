// The course card's legend through the program's installers: made and
// placed beside the card on the first request, left where the user dragged
// it away, placed again while it overlaps; hidden and made afresh; closed
// by its own box; a longer red label pushing its marks right;
// the headcount text chosen when made; a render checked by pngcheck.
#include "screens/settings/dialogs/FicheLegende.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "application/ApplicationZV.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "support/HookGuard.h"
#include "support/ImagesPartagees.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesParametres.h"

namespace fichelegendetest {

class FicheLegendeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Replace(TexteDeCleHook, [this](const std::string& cle, Integer) {
      return cle == "EcrFicheCoursRessourceRouge" ? rouge_ : cle;
    });
    gardes_.Keep(ServicesDialoguesParametres);
    gardes_.Keep(InterfaceApplication);
    InstallerEcransReglages();
  }
  void TearDown() override {
    DesinstallerEcransReglages();
    ParametresEtablissement.GestionEffectif = false;
    Application->ProcessMessages();
  }
  static TRect Rectangle(const TForm* f) { return {f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()}; }

  testsupport::HookGuard gardes_;
  testsupport::TImagesPartagees images_{QUILLON_DOSSIER_PARTAGE};
  std::string rouge_ = "Nom";
  const TRect carte_{500, 200, 900, 600};
};

// The legend's controls as made, then shown beside the card (its marks and
// texts under the legend's panel, the site's under its own).
TEST_F(FicheLegendeTest, ItsControls) {
  auto* l = NewForm<TFicheLegende>(Application);
  testsupport::EpinglerFiche(
      __FILE__, "controles_legende.txt", *l,
      [l] {
        return testsupport::TSousArbres{{"PanelPrincipal", l->PanelPrincipal},
                                        {"PanelLegende", l->PanelLegende},
                                        {"PanelLegendeSite", l->PanelLegendeSite}};
      },
      [l] {
        l->Show();
        Application->ProcessMessages();
      });
  l->Free();
}

TEST_F(FicheLegendeTest, MadePlacedHiddenAndMadeAgain) {
  EXPECT_EQ(LegendeCourante(), nullptr);
  InterfaceApplication.MontrerLegende(carte_);
  TFicheLegende* l = LegendeCourante();
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->Visible());
  EXPECT_EQ(l->ClientWidth(), 329);
  // Left of the card, tops aligned.
  EXPECT_EQ(l->Left(), carte_.Left - l->Width());
  EXPECT_EQ(l->Top(), carte_.Top);
  // Dragged away: asked again, it stays; over the card, it moves beside it.
  l->SetLeft(0);
  l->SetTop(0);
  InterfaceApplication.MontrerLegende(carte_);
  EXPECT_EQ(LegendeCourante(), l);
  EXPECT_EQ(l->Left(), 0);
  l->SetLeft(carte_.Left + 10);
  InterfaceApplication.MontrerLegende(carte_);
  EXPECT_EQ(l->Left(), carte_.Left - l->Width());
  // Hidden and forgotten; the next request makes a fresh window.
  InterfaceApplication.CacherLegende();
  EXPECT_EQ(LegendeCourante(), nullptr);
  Application->ProcessMessages();
  InterfaceApplication.MontrerLegende(carte_);
  ASSERT_NE(LegendeCourante(), nullptr);
  // Its own close box: forgotten (the card, when there is one, is told).
  LegendeCourante()->Close();
  EXPECT_EQ(LegendeCourante(), nullptr);
}

TEST_F(FicheLegendeTest, MarksFollowTheirTexts) {
  InterfaceApplication.MontrerLegende(carte_);
  TFicheLegende* court = LegendeCourante();
  ASSERT_NE(court, nullptr);
  const Integer plus = court->LabelLegendePlus1->Left(), info = court->LabelRessourceVerrouilleeRougeInfo->Left();
  EXPECT_EQ(plus, court->LabelRessourceVerrouilleeRouge->Left() + court->LabelRessourceVerrouilleeRouge->Width() + 2);
  EXPECT_EQ(court->ImageRessourceVerrouilleeSouple->Left(),
            court->ImageRessourceVerrouillee->Left() + court->ImageRessourceVerrouillee->Width());
  EXPECT_EQ(info, court->ImageRessourceVerrouilleeSouple->Left() + court->ImageRessourceVerrouilleeSouple->Width() + 2);
  EXPECT_EQ(court->LabelLegendeCapaciteSalleInsuffisanteInfo->Left(), court->LabelIncompatibiliteMatiereInfo->Left());
  InterfaceApplication.CacherLegende();
  // A longer text pushes both red rows' marks right by as much.
  rouge_ = "Nom de la ressource";
  ParametresEtablissement.GestionEffectif = true;
  InterfaceApplication.MontrerLegende(carte_);
  TFicheLegende* long_ = LegendeCourante();
  ASSERT_NE(long_, nullptr);
  const Integer ecart = long_->LabelRessourceVerrouilleeRouge->Width() - 0;
  EXPECT_GT(long_->LabelLegendePlus1->Left(), plus);
  EXPECT_EQ(long_->LabelLegendePlus1->Left() - plus, long_->LabelRessourceVerrouilleeRougeInfo->Left() - info);
  EXPECT_EQ(long_->LabelLegendePlus2->Left(), long_->LabelLegendePlus1->Left());
  EXPECT_GT(ecart, 0);
  // The headcount text of the base counting students, chosen when made.
  EXPECT_EQ(long_->LabelEffectif->Caption(), "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2");
  ParametresEtablissement.GestionEffectif = false;
  InterfaceApplication.MontrerLegende(carte_);
  EXPECT_EQ(long_->LabelEffectif->Caption(), "EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2");
}

TEST_F(FicheLegendeTest, Render) {
  InterfaceApplication.MontrerLegende(carte_);
  TFicheLegende* l = LegendeCourante();
  ASSERT_NE(l, nullptr);
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(l->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "LegendeFicheCours");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "LegendeFicheCours.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace fichelegendetest
