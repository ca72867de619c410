// Names derived from a base's file name: the web root, the server backup
// and archive defaults, the automatic export's conditions, the journal's
// folder and daily file.
#include <gtest/gtest.h>

#include <filesystem>

#include "application/Journal.h"
#include "application/NomFichierComplet.h"
#include "application/SupNetBase.h"
#include "data/resources/SupParametres.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

TEST(NomFichierComplet, RacineHtmlEtDefautsServeur) {
  // The space before the extension is dropped too: "Lycee 2008 .SMP" gives the folder "Lycee
  // 2008".
  EXPECT_EQ(NomRacineHtmlParDefaut("/b/Lycee 2008 .SMP"), UserDataFolder() + "Dossier_HTML/Lycee 2008/index.htm");
  const TNomFichierComplet nom("/b/web/index.htm");
  EXPECT_EQ(nom.Extension(), ".htm");
  EXPECT_EQ(nom.Repertoire(), "/b/web");

  NouveauxParametresBase(45000);
  const TDateTime jour = 45000;
  // Times are fractions of a day. The archive falls at the next 8h00 strictly after the given
  // moment: 7h00 gives 8h00 the same day, while 9h00 and exactly 8h00 both give 8h00 the next day.
  struct {
    TDateTime heure;
    TDateTime archivage;
  } cas[] = {{9.0 / 24, jour + 1 + 8.0 / 24}, {7.0 / 24, jour + 8.0 / 24}, {8.0 / 24, jour + 1 + 8.0 / 24}};
  for (const auto& c : cas) {
    SauvegardeServeurParDefaut("/b/Lycee.SMP", jour + c.heure);
    EXPECT_NEAR(ParametresBase()->ArchivageServeur.ProchainArchivage, c.archivage, 1e-9) << c.heure * 24;
    // The backup is due four hours after the given moment, whichever side of 8h00 it falls on.
    EXPECT_NEAR(ParametresBase()->SauvegardeServeur.ProchaineSauvegarde, jour + c.heure + 4.0 / 24, 1e-9);
  }
  EXPECT_EQ(ParametresBase()->ArchivageServeur.Repertoire, "/b/EcrArchivageEtSauvegardeRepArchiveLycee");
}

// The export runs only when active, at its own moment (0 or 1), into a
// folder that exists.
TEST(NomFichierComplet, ExportAutomatique) {
  testsupport::TempDir dir;
  std::vector<std::string> exports;
  // Records the folder and mode of each export; `exports` is declared first so that it outlives
  // the lambda holding a reference to it.
  testsupport::HookGuard hook(ExportVelbrikHook, [&](const std::string& dossier, Integer mode, TDateTime) {
    exports.push_back(dossier + " " + IntToStr(mode));
  });
  BlocExportAutoVelbrik bloc;
  bloc.Active = true;
  bloc.Moment = 1;
  bloc.Repertoire = dir.Path();
  // Keeping the groupings reaches the hook as mode 2, not keeping them as mode 1.
  bloc.ConserverRegroupements = true;
  EXPECT_TRUE(ExportAutomatique(bloc, 1));
  EXPECT_FALSE(ExportAutomatique(bloc, 0));
  bloc.ConserverRegroupements = false;
  bloc.Moment = 0;
  EXPECT_TRUE(ExportAutomatique(bloc, 0));
  // Moment 2 is refused even though the block and the call agree on it.
  bloc.Moment = 2;
  EXPECT_FALSE(ExportAutomatique(bloc, 2));
  bloc.Moment = 1;
  // This path is never created, so the folder check alone refuses the export.
  bloc.Repertoire = dir.File("efface");
  EXPECT_FALSE(ExportAutomatique(bloc, 1));
  bloc.Repertoire = dir.Path();
  bloc.Active = false;
  EXPECT_FALSE(ExportAutomatique(bloc, 1));
  // Two entries for six calls: a refused export returns false without reaching the hook.
  EXPECT_EQ(exports, (std::vector<std::string>{dir.Path() + " 2", dir.Path() + " 1"}));
}

class Journal : public ::testing::Test {
 protected:
  void SetUp() override { hooks.Replace(FabriqueNetBaseHook, [] { return new TSupNetBaseUtilisateur(); }); }
  // Runs before the `hooks` member is destroyed, so the bases are released while the factory hook
  // is still in place.
  void TearDown() override { LibererNetBases(); }
  // A failed assertion leaves only this helper, and the calling test goes on.
  void Nommer(const std::string& nom) { ASSERT_EQ(Garder(NetBaseNumero(0)->SetNomFichier(nom)), nullptr); }
  testsupport::HookGuard hooks;
};

TEST_F(Journal, NomsDuJournal) {
  const TDateTime jour = EncodeDate(2009, 3, 5);
  // The root stops at the first dot, not at the extension: "Lycee.2008.SMP" gives "Lycee".
  Nommer("/d/Bases/Lycee.2008.SMP");
  EXPECT_EQ(RacineNomBase(), "Lycee");
  EXPECT_EQ(RepertoireJournal(), "/d/Bases/Journal_Lycee");
  EXPECT_EQ(NomCompletJournal(jour + 0.5), "/d/Bases/Journal_Lycee/09-03-05.Txt");
  EXPECT_EQ(NomFichierJournalDuJour(jour - 1.0 / 86400), "09-03-04.Txt");  // a second before midnight
  // With nothing before the first dot the root is empty and the folder keeps its bare prefix.
  Nommer("/d/Bases/.SMP");
  EXPECT_EQ(RepertoireJournal(), "/d/Bases/Journal_");
  EXPECT_EQ(AvecBarreFinale("/d/"), "/d/");
  EXPECT_EQ(AvecBarreFinale("/d"), "/d/");
}

}  // namespace
