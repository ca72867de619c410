// The automatic Velbrik export in the assembled program: the settings set
// in their dialog come back equal once the base is saved and opened again;
// with the export on at each save, a save writes the nineteen tables into
// the folder the dialog confirmed, and a base whose folder this machine
// never confirmed writes nothing after its question is refused (asked
// once). The outer test runs this test program again, the inner run does
// the work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupParametres.h"
#include "exchange/ecrans/FicheExportVelbrik.h"
#include "exchange/velbrik/ExportVelbrikAuto.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace export_auto_velbrik_test {

namespace fs = std::filesystem;

std::vector<std::string> FichiersDBF(const std::string& dossier) {
  std::vector<std::string> noms;
  std::error_code e;
  for (const auto& f : fs::directory_iterator(dossier, e))
    if (f.path().extension() == ".DBF") noms.push_back(f.path().filename().string());
  return noms;
}

TEST(ExportAutoVelbrik, SettingsSavedAndTheExportOnSave) {
  if (std::getenv("QUILLON_VELBRIK_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_VELBRIK_INTERNE", "ExportAutoVelbrikInterne.*");
}

TEST(ExportAutoVelbrikInterne, DialogSaveReopenAndExport) {
  if (!std::getenv("QUILLON_VELBRIK_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreClasse, "", "6A", 0, false, 0, "");
  }));
  std::vector<std::string> messages;
  testsupport::HookGuard hooks;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Non;
  };

  // The dialog, as the menu command opens it: the export on at each save,
  // the created groups deleted, into a folder chosen there.
  const std::string velbrik = dir.File("velbrik");
  fs::create_directories(velbrik);
  {
    std::unique_ptr<TFicheExportationAutoVelbrik> fiche(new TFicheExportationAutoVelbrik(nullptr));
    fiche->ChargerParametres(ParametresBase()->ExportAuto());
    fiche->CheckBoxActiver->SetChecked(true);
    fiche->EditChemin1Etab->SetText(velbrik + "/");
    fiche->RadioSave->SetChecked(true);
    fiche->RadioSupprimer->SetChecked(true);
    fiche->BtnValiderClick(fiche->BtnValider);
    ASSERT_EQ(fiche->ModalResult(), mrOk);
    EnregistrerExportationAutoVelbrik(*fiche, true);
  }
  BlocExportAutoVelbrik attendu;
  attendu.Repertoire = velbrik + "/";
  attendu.Active = true;
  attendu.Moment = 1;
  attendu.ConserverRegroupements = false;
  EXPECT_EQ(ParametresBase()->ExportAuto(), attendu);
  EXPECT_EQ(ConfirmationExportAutoVelbrik(base, velbrik + "/"), "1");

  // Saved: the tables are written, with no question.
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_EQ(FichiersDBF(velbrik).size(), 19u);
  EXPECT_TRUE(messages.empty());

  // Opened again: the same settings.
  ASSERT_TRUE(LireLaBase(base));
  EXPECT_EQ(ParametresBase()->ExportAuto(), attendu);

  // A folder this machine never confirmed for the base (settings made
  // elsewhere): the question, refused, once; nothing written.
  const std::string ailleurs = dir.File("ailleurs");
  fs::create_directories(ailleurs);
  BlocExportAutoVelbrik venu = attendu;
  venu.Repertoire = ailleurs + "/";
  ParametresBase()->ModifierParametresExportAutoVelbrik(venu);
  ASSERT_TRUE(EnregistrerBase());
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_TRUE(FichiersDBF(ailleurs).empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(ailleurs), std::string::npos);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace export_auto_velbrik_test
