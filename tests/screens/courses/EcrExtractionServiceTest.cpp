// The service extraction dialog offscreen: the extraction card's entries
// read by heading, the operations each action records (a replacement
// without the limit starting a new series, an empty addition recording
// nothing), the lists counted, its picture checked by pngcheck.
#include "screens/courses/EcrExtractionService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/ListesFicheExtraction.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"

namespace ecr_extraction_service_test {

class DialogueExtractionService : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    CreerDonneesFichesCours();
    InitialiserFicheCours(Semaines(1, 52), *DonneesFicheExtraction());
    ViderOperationsExtractionServices();
    prof = Ressource(GenreProfesseur, "P");
    salle = Ressource(GenreSalle, "S");
    fiche_ = NewForm<TFicheExtractionService>(nullptr);
  }
  void TearDown() override {
    fiche_->Free();
    ViderOperationsExtractionServices();
    LibererDonneesFichesCours();
    BaseDeCours::TearDown();
  }
  TFicheExtractionService* fiche_ = nullptr;
  Cardinal prof = 0, salle = 0;
};

TEST_F(DialogueExtractionService, TheCardsEntriesAreReadByHeading) {
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  EXPECT_FALSE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Salles, salle));
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Matiere, 3));
  EXPECT_EQ(EntreesFicheExtraction(RF_Professeurs), (std::vector<Cardinal>{prof}));
  const TOperationExtractionServices o = fiche_->LireCriteres();
  EXPECT_EQ(o.Matieres, (std::vector<Cardinal>{3}));
  EXPECT_EQ(o.Enseignants, (std::vector<Cardinal>{prof}));
  EXPECT_TRUE(o.Diplomes.empty());
  EXPECT_EQ(o.Salles, (std::vector<Cardinal>{salle}));
  fiche_->ActualiserListes();
  EXPECT_EQ(fiche_->ListeEnseignants->RowCount(), 2);
  EXPECT_EQ(fiche_->ListeDiplomes->RowCount(), 1);
  EXPECT_TRUE(RetirerEntreeFicheExtraction(RF_Professeurs, 1));
  EXPECT_TRUE(EntreesFicheExtraction(RF_Professeurs).empty());
}

TEST_F(DialogueExtractionService, EachActionRecordsOneOperation) {
  // Nothing chosen: an addition records nothing, a removal does.
  fiche_->Ajouter();
  EXPECT_TRUE(OperationsExtractionServices().empty());
  fiche_->Enlever();
  ASSERT_EQ(OperationsExtractionServices().size(), 1u);
  EXPECT_EQ(OperationsExtractionServices()[0].Operation, OES_Enlever);
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  fiche_->Ajouter();
  ASSERT_EQ(OperationsExtractionServices().size(), 2u);
  EXPECT_EQ(OperationsExtractionServices()[1].Enseignants, (std::vector<Cardinal>{prof}));
  // Replace within the extracted services keeps the series.
  fiche_->BtnDepuisExtraction->SetChecked(true);
  fiche_->Remplacer();
  ASSERT_EQ(OperationsExtractionServices().size(), 3u);
  EXPECT_EQ(OperationsExtractionServices()[2].Operation, OES_RemplacerDansExtraits);
  // Without the limit a new series starts.
  fiche_->BtnDepuisExtraction->SetChecked(false);
  fiche_->Remplacer();
  ASSERT_EQ(OperationsExtractionServices().size(), 1u);
  EXPECT_EQ(OperationsExtractionServices()[0].Operation, OES_Remplacer);
  EXPECT_EQ(OperationsExtractionServices()[0].Origine, 0);
}

TEST_F(DialogueExtractionService, DrawsItself) {
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Salles, salle));
  fiche_->ActualiserListes();
  fiche_->Show();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "extraction_service");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = ::testing::TempDir() + "extraction_service.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecr_extraction_service_test
