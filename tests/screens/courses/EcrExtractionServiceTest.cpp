// The service extraction dialog offscreen: the extraction card's entries
// read by heading, the request each action records in the services'
// selection table (a replacement without the limit starting a new series,
// the extracted-courses marker kept; an empty addition recording nothing),
// the lists counted, its picture checked by pngcheck.
#include "screens/courses/EcrExtractionService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Messages.h"
#include "platform/qt/WidgetSet.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/ListesFicheExtraction.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace ecr_extraction_service_test {

class DialogueExtractionService : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    CreerDonneesFichesCours();
    InitialiserFicheCours(Semaines(1, 52), *DonneesFicheExtraction());
    avant_ = TableDemandesServices;
    TableDemandesServices.clear();
    prof = Ressource(GenreProfesseur, "P");
    salle = Ressource(GenreSalle, "S");
    fiche_ = NewForm<TFicheExtractionService>(nullptr);
  }
  void TearDown() override {
    fiche_->Free();
    TableDemandesServices = avant_;
    LibererDonneesFichesCours();
    BaseDeCours::TearDown();
  }
  TFicheExtractionService* fiche_ = nullptr;
  Cardinal prof = 0, salle = 0;
  std::vector<TypeDemandeService> avant_;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(DialogueExtractionService, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_extraction_service.txt", *fiche_);
}

TEST_F(DialogueExtractionService, TheCardsEntriesAreReadByHeading) {
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  EXPECT_FALSE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Salles, salle));
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Matiere, 3));
  EXPECT_EQ(EntreesFicheExtraction(RF_Professeurs), (std::vector<Cardinal>{prof}));
  const TypeDemandeService o = fiche_->LireCriteres();
  EXPECT_EQ(o.Matieres, (std::vector<Cardinal>{3}));
  EXPECT_EQ(o.Enseignants, (std::vector<Cardinal>{prof}));
  EXPECT_TRUE(o.Diplomes.empty());
  EXPECT_EQ(o.SallesDemande, (std::vector<Cardinal>{salle}));
  fiche_->ActualiserListes();
  EXPECT_EQ(fiche_->ListeEnseignants->RowCount(), 2);
  EXPECT_EQ(fiche_->ListeDiplomes->RowCount(), 1);
  EXPECT_TRUE(RetirerEntreeFicheExtraction(RF_Professeurs, 1));
  EXPECT_TRUE(EntreesFicheExtraction(RF_Professeurs).empty());
  // Delete on a list takes its selected rows out.
  const Cardinal autre = Ressource(GenreSalle, "T");
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Salles, autre));
  fiche_->ActualiserListes();
  ASSERT_EQ(fiche_->ListeSalles->RowCount(), 3);
  fiche_->ListeSalles->SelectionnerLigne(1);
  Word touche = VK_DELETE;
  fiche_->ListeSalles->Liste()->OnKeyDown(fiche_->ListeSalles->Liste(), touche, {});
  EXPECT_EQ(touche, 0);
  EXPECT_EQ(EntreesFicheExtraction(RF_Salles), (std::vector<Cardinal>{autre}));
  EXPECT_EQ(fiche_->ListeSalles->RowCount(), 2);
}

TEST_F(DialogueExtractionService, EachActionRecordsOneRequest) {
  const auto& t = TableDemandesServices;
  // The extracted-courses marker is kept by a new series.
  TypeDemandeService marque;
  marque.Operation = 1;
  marque.Drapeau = 1;
  TableDemandesServices.push_back(marque);
  // Nothing chosen: an addition records nothing, a removal does.
  fiche_->Ajouter();
  EXPECT_EQ(t.size(), 1u);
  fiche_->Enlever();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].Operation, 3);
  ASSERT_TRUE(AjouterEntreeFicheExtraction(RF_Professeurs, prof));
  fiche_->Ajouter();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[2].Operation, 2);
  EXPECT_EQ(t[2].Enseignants, (std::vector<Cardinal>{prof}));
  // Replace within the extracted services keeps the series.
  fiche_->BtnDepuisExtraction->SetChecked(true);
  fiche_->Remplacer();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3].Operation, 1);
  EXPECT_EQ(t[3].Drapeau, 0);
  // Without the limit a new series starts; the marker stays.
  fiche_->BtnDepuisExtraction->SetChecked(false);
  fiche_->Remplacer();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const TypeDemandeService& d) { return EstMarqueCoursExtraits(d); }), 1);
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const TypeDemandeService& d) { return d.Operation == 0; }), 1);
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
  const std::string fichier = testsupport::ProcessTempDir() + "extraction_service.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecr_extraction_service_test
