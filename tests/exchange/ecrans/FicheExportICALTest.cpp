// The iCalendar export's dialog offscreen over a base of teachers: every
// teacher written as one ".ics" file into the chosen folder, the folder
// opened through the desktop's opener when asked, a folder that cannot be
// made reported without closing, the options kept in the tree; rendered
// and checked by pngcheck.
#include "exchange/ecrans/FicheExportICAL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/CreationRessources.h"
#include "database/Proprietes.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace fiche_export_ical_test {

namespace fs = std::filesystem;

class FicheExportICALEcran : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, ""));
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "LEF", "Lefevre", 0, false, 0, ""));
    hooks_.Keep(CrochetAfficherMessage);
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      return RM_Ok;
    };
    hooks_.Replace(OuvrirDossierHook, [this](const std::string& d) {
      ouverts_.push_back(d);
      return true;
    });
  }
  testsupport::HookGuard hooks_;
  testsupport::TempDir dossier_;
  std::vector<std::string> messages_, ouverts_;
};

TEST_F(FicheExportICALEcran, EveryTeacherWrittenAndTheFolderOpened) {
  std::unique_ptr<TFicheExportICAL> f(new TFicheExportICAL(nullptr, GenreProfesseur));
  EXPECT_EQ(f->RessourcesChoisies().size(), 2u);
  const std::string sortie = dossier_.File("ical/profs");
  f->EditRepertoire->SetText(sortie);
  f->CheckBoxOuvertureDossier->SetChecked(true);
  TProprietes options;
  f->Options = &options;
  ASSERT_TRUE(f->BtnExporterClick(f->BtnExporter));
  EXPECT_EQ(f->ModalResult(), mrOk);
  std::vector<std::string> fichiers;
  for (const auto& e : fs::directory_iterator(sortie)) fichiers.push_back(e.path().extension().string());
  EXPECT_EQ(fichiers, (std::vector<std::string>{".ics", ".ics"}));
  EXPECT_EQ(ouverts_, std::vector<std::string>{sortie});
  EXPECT_EQ(messages_.size(), 1u);
  // The options come back in another dialog.
  std::unique_ptr<TFicheExportICAL> g(new TFicheExportICAL(nullptr, GenreProfesseur));
  g->Options = &options;
  g->LireOptions();
  EXPECT_EQ(g->EditRepertoire->Text(), sortie);
  EXPECT_TRUE(g->CheckBoxOuvertureDossier->Checked());
  EXPECT_FALSE(g->CheckBoxDateFichier->Checked());
  EXPECT_TRUE(g->RadioTout->Checked());
}

TEST_F(FicheExportICALEcran, FolderThatCannotBeMade) {
  std::ofstream(dossier_.File("fichier")) << "x";
  std::unique_ptr<TFicheExportICAL> f(new TFicheExportICAL(nullptr, GenreProfesseur));
  f->EditRepertoire->SetText(dossier_.File("fichier/ical"));
  EXPECT_FALSE(f->BtnExporterClick(f->BtnExporter));
  EXPECT_EQ(f->ModalResult(), mrNone);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(ouverts_.empty());
  auto image = qttest::WhiteBitmap(f->Width(), f->Height());
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*image));
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = ::testing::TempDir() + "fiche_export_ical.png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

}  // namespace fiche_export_ical_test
