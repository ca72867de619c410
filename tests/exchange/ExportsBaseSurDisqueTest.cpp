// The exports of a base opened from the disk, each run whole and then killed
// before each step of its writing: the base's own files never change, and
// each export's files are the earlier ones or the new ones, whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "application/BaseSurDisque.h"
#include "data/resources/SupRessource.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "exchange/ical/ExportICAL.h"
#include "exchange/velbrik/ExportVelbrik.h"
#include "support/EcrituresTuees.h"

namespace exportsbasesurdisquetest {

namespace fs = std::filesystem;

class ExportsBaseSurDisque : public testsupport::BaseSurDisque {
 protected:
  // A base object an earlier test of the program made (asking for the open
  // base's name makes one) is not the program's kind: gone before the base
  // is made.
  void SetUp() override {
    BaseSurDisque::SetUp();
    LibererNetBases();
  }
  // The teachers of the base.
  std::vector<TElementICAL> Enseignants() {
    std::vector<TElementICAL> elements;
    PourChaqueRessourceDeGenre(GenreProfesseur, [&] {
      if (!NomRessourceCourante().empty()) elements.push_back({UniteRessources.Courant(), {UniteRessources.Courant()}});
      return false;
    });
    return elements;
  }
};

TEST_F(ExportsBaseSurDisque, ExportsKilledAtEveryStepLeaveTheBaseAndWholeFiles) {
  OuvrirBase();
  reponse = ID_Oui;  // an existing export file is replaced
  const auto base = testsupport::ContenuDossier(a.string());
  const std::string b = dir.File("b") + "/";
  fs::create_directories(b + "ical");
  fs::create_directories(b + "velbrik");
  const std::vector<TElementICAL> enseignants = Enseignants();
  ASSERT_EQ(enseignants.size(), 2u);
  struct Export {
    const char* nom;
    std::string dossier;
    std::function<void()> ecrire;
  } exports[] = {
      {"text", b,
       [&] {
         TExecutionExport run(DonneeProfesseurs);
         run.Format = {.DBase = false, .Separateur = ";", .AvecEntete = true};
         run.NomFichier = b + "EXP_ENS.TXT";
         run.Exporter(SortieFichier, 0);
       }},
      {"dBase", b,
       [&] {
         TExecutionExport run(DonneeProfesseurs);
         run.Format = {.DBase = true, .Separateur = "", .AvecEntete = false};
         run.NomFichier = b + "EXP_ENS.DBF";
         run.Exporter(SortieFichier, 0);
       }},
      {"iCalendar", b + "ical",
       [&] {
         TExportICAL ical(b + "ical", false, false, false);
         ical.MaintenantUTC = [] { return EncodeDate(2024, 9, 2); };
         ical.Exporter(enseignants);
       }},
  };
  for (const Export& e : exports) {
    SCOPED_TRACE(e.nom);
    const int etapes = testsupport::EtapesDEcriture(e.ecrire);
    ASSERT_GT(etapes, 0) << etapes;
    const auto nouveaux = testsupport::ContenuDossier(e.dossier);
    for (int k = 1; k <= etapes; ++k) {
      SCOPED_TRACE("killed before step " + std::to_string(k));
      ASSERT_EQ(testsupport::EcrireDansUnEnfant(e.ecrire, k), -1);
      RemoveStaleTemporaries(e.dossier);
      EXPECT_TRUE(testsupport::ContenuDossier(e.dossier) == nouveaux) << Noms(e.dossier).size();
    }
    EXPECT_TRUE(testsupport::ContenuDossier(a.string()) == base);
  }
  // The Velbrik run reshapes the base in memory and puts it back: its
  // files on the disk do not change either.
  std::vector<TGroupeEtComposition> groupes;
  const TRapportExportVelbrik r = ExporterVersVelbrik(b + "velbrik", 2, groupes, PremiereDateBase());
  EXPECT_TRUE(r.Reussi) << r.Erreur;
  EXPECT_TRUE(testsupport::ContenuDossier(a.string()) == base);
  EXPECT_TRUE(BaseIntacte());
}

}  // namespace exportsbasesurdisquetest
