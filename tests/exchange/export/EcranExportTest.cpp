// The export screen's settings without widgets: the kind choice (services
// kinds only from their own display, refused kinds keep the lists), the
// moves between the two field lists, the file's extension following the
// format, the options per kind, the Cap Valley presets and columns, the
// family option following its field, the modified flag and the saved
// formats.
#include "exchange/export/EcranExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "application/ApplicationZV.h"
#include "application/Registre.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/settings/Services.h"

namespace ecran_export_test {

struct CatalogueEcran : TListeDonneesImportExportZV {
  CatalogueEcran() { DefinirCatalogue(); }
};

std::vector<std::string> AExporter(const TEtatEcranExport& e) {
  std::vector<std::string> noms;
  for (int n = 1; n <= e.NombreAExporter(); ++n) noms.push_back(e.LibelleAExporter(n));
  return noms;
}

class EcranExport : public ::testing::Test {
 protected:
  void SetUp() override {
    etat_.FichierExportCourant = "/b/";
    etat_.SurFormatModifie = [this](bool m) { signaux_.push_back(m); };
  }
  void TearDown() override {
    for (auto& [nom, valeur] : anciens_)
      if (valeur.empty())
        unsetenv(nom.c_str());
      else
        setenv(nom.c_str(), valeur.c_str(), 1);
  }
  void Garder(const std::string& nom, const std::string& valeur) {
    const char* v = std::getenv(nom.c_str());
    anciens_.emplace_back(nom, v ? v : "");
    setenv(nom.c_str(), valeur.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> anciens_;
  CatalogueEcran catalogue_;
  TEtatEcranExport etat_{catalogue_};
  std::vector<bool> signaux_;
  testsupport::HookGuard hooks_;
};

// A services kind is taken only from its own services display; a refusal
// names the message and keeps the kind and lists chosen before.
TEST_F(EcranExport, ServicesKindsOnlyFromTheirDisplay) {
  std::string information;
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeMatieres, information));
  EXPECT_EQ(etat_.FichierExportCourant, "/b/EXP_MAT");
  etat_.Aucun();
  etat_.Ajouter(1);
  const std::vector<std::string> avant = AExporter(etat_);
  struct Cas {
    int id;
    const char* cle;
  };
  for (const Cas& c : {Cas{DonneeServicesProfs, "EcrExportDoitEtreDansServiceEnseignant"},
                       Cas{DonneeServicesClasses, "EcrExportDoitEtreDansServiceDiplome"},
                       Cas{DonneeServicesSalles, "EcrExporDoitEtreDansServiceSalle"},
                       Cas{DonneeServicesMatieres, "EcrExportDoitEtreDansServiceMatiere"}}) {
    EXPECT_FALSE(etat_.ChoisirDonnee(c.id, information));
    EXPECT_EQ(information, c.cle);
    EXPECT_EQ(etat_.Donnee(), DonneeMatieres);
    EXPECT_EQ(AExporter(etat_), avant);
  }
  // The teachers' services display current: that kind only.
  hooks_.Replace(ServicesExport.AffichageServicesCourant, [] { return true; });
  const Byte liste = ListeServices;
  ListeServices = 1;
  ASSERT_EQ(DonneeDeAffichageCourant(), DonneeServicesProfs);
  EXPECT_FALSE(etat_.ChoisirDonnee(DonneeServicesClasses, information));
  EXPECT_TRUE(etat_.ChoisirDonnee(DonneeServicesProfs, information));
  EXPECT_EQ(information, "");
  ListeServices = liste;
  // Each kind keeps its own file.
  etat_.FichierExportCourant = "/b/SERVICES.TXT";
  EXPECT_TRUE(etat_.ChoisirDonnee(DonneeMatieres, information));
  EXPECT_EQ(etat_.FichierExportCourant, "/b/EXP_MAT");
}

// ">>" after three placed fields makes column 4; "<<" on the first of three
// moves the two others up; up and down exchange neighbours and stop at the
// ends; "Tous" and "Aucun".
TEST_F(EcranExport, FieldMovesBetweenTheLists) {
  std::string information;
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeProfesseurs, information));
  etat_.Aucun();
  EXPECT_EQ(etat_.NombreAExporter(), 0);
  const int total = etat_.NombreDisponibles();
  ASSERT_GT(total, 4);
  const std::string a = etat_.LibelleDisponible(1), b = etat_.LibelleDisponible(2), c = etat_.LibelleDisponible(3),
                    d = etat_.LibelleDisponible(4);
  EXPECT_EQ(etat_.Ajouter(1), 1);
  EXPECT_EQ(etat_.Ajouter(1), 2);
  EXPECT_EQ(etat_.Ajouter(1), 3);
  EXPECT_EQ(etat_.Ajouter(1), 4);
  EXPECT_EQ(AExporter(etat_), (std::vector<std::string>{a, b, c, d}));
  EXPECT_EQ(etat_.NombreDisponibles(), total - 4);
  EXPECT_EQ(etat_.Ajouter(total), 0);  // no such row
  etat_.Retirer(4);
  etat_.Retirer(1);
  EXPECT_EQ(AExporter(etat_), (std::vector<std::string>{b, c}));
  EXPECT_EQ(etat_.LibelleDisponible(1), a);  // back in declaration order
  EXPECT_EQ(etat_.Monter(1), 1);
  EXPECT_EQ(etat_.Descendre(1), 2);
  EXPECT_EQ(AExporter(etat_), (std::vector<std::string>{c, b}));
  EXPECT_EQ(etat_.Descendre(2), 2);
  EXPECT_EQ(etat_.Monter(2), 1);
  EXPECT_EQ(AExporter(etat_), (std::vector<std::string>{b, c}));
  etat_.Tous();
  EXPECT_EQ(etat_.NombreAExporter(), total);
  EXPECT_EQ(etat_.LibelleAExporter(1), a);
  EXPECT_EQ(etat_.LibelleAExporter(total + 1), "???");
  EXPECT_EQ(etat_.NombreDisponibles(), 0);
}

// The "every family" option follows the family field: cleared when it
// leaves the list to export.
TEST_F(EcranExport, FamilyOptionFollowsItsField) {
  std::string information;
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeSalles, information));
  etat_.Tous();
  EXPECT_TRUE(etat_.FamilleExportee());
  catalogue_.ExportToutesFamilles = true;
  TDonneeImportExport* salles = catalogue_.ChercherDonnee(DonneeSalles);
  const auto colonneFamille = [salles] {
    for (int n = 1;; ++n)
      if (salles->ChampEnPosition(GIE_Export, 0, n)->Identifiant == 4) return n;
  };
  etat_.Retirer(colonneFamille() == 1 ? 2 : 1);
  EXPECT_TRUE(etat_.FamilleExportee());
  EXPECT_TRUE(catalogue_.ExportToutesFamilles);
  etat_.Retirer(colonneFamille());
  EXPECT_FALSE(etat_.FamilleExportee());
  EXPECT_FALSE(catalogue_.ExportToutesFamilles);
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeCours, information));
  EXPECT_FALSE(etat_.FamilleExportee());
}

// The file follows the format: EXP_MAT.TXT becomes EXP_MAT for dBase, then
// the destination's choice gives EXP_MAT.DBF; the options shown per kind.
TEST_F(EcranExport, FileNameAndOptionsFollowTheFormatAndKind) {
  struct Cas {
    std::string nom;
    std::uint8_t type;
    std::string attendu;
  };
  for (const Cas& c : {Cas{"/b/EXP_MAT.TXT", 0, "/b/EXP_MAT"}, Cas{"/b/exp_mat.txt", 0, "/b/exp_mat"},
                       Cas{"/b/EXP_MAT.DBF", 0, "/b/EXP_MAT.DBF"}, Cas{"/b/EXP_MAT.DBF", 2, "/b/EXP_MAT"},
                       Cas{"/b/EXP_MAT.csv", 1, "/b/EXP_MAT.csv"}, Cas{"TXT", 0, "TXT"}})
    EXPECT_EQ(NomFichierSelonType(c.nom, c.type), c.attendu) << c.nom;
  catalogue_.Type = 2;
  etat_.FichierExportCourant = "/b/EXP_MAT.TXT";
  etat_.ChoisirType(2);
  EXPECT_TRUE(signaux_.empty());
  etat_.ChoisirType(0);
  EXPECT_EQ(etat_.FichierExportCourant, "/b/EXP_MAT");
  EXPECT_EQ(NomFichierExportChoisi(etat_.FichierExportCourant, true), "/b/EXP_MAT.DBF");
  EXPECT_EQ(signaux_, std::vector<bool>{true});

  TOptionsExportVisibles cours;
  cours.PremiereLigne = cours.CoursDeployes = cours.NomsComplets = cours.DetaillerSeances = cours.NomsProfs =
      cours.CapValley = true;
  EXPECT_EQ(OptionsExportVisibles(DonneeCours, 2), cours);
  TOptionsExportVisibles eleves;
  eleves.NomsComplets = eleves.ExtraireDiplomes = eleves.Familles = true;
  EXPECT_EQ(OptionsExportVisibles(DonneeEtudiants, 0), eleves);
  TOptionsExportVisibles groupes;
  groupes.PremiereLigne = groupes.CoursDeployes = true;
  EXPECT_EQ(OptionsExportVisibles(DonneeGroupes, 1), groupes);
}

// Cap Valley: the presets only for the courses with the option on, the
// eight columns in their order.
TEST_F(EcranExport, CapValleyPresetsAndColumns) {
  std::string information;
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeCours, information));
  catalogue_.AvecEntete = catalogue_.DureesEnDecimal = true;
  catalogue_.Type = 0;
  etat_.AppliquerPresetsCapValley();
  EXPECT_TRUE(catalogue_.AvecEntete);  // the option off: nothing
  catalogue_.ExportCapValley = true;
  EXPECT_TRUE(etat_.PresetsCapValley());
  etat_.AppliquerPresetsCapValley();
  EXPECT_FALSE(catalogue_.AvecEntete);
  EXPECT_FALSE(catalogue_.DureesEnDecimal);
  EXPECT_TRUE(catalogue_.CoursDeployes && catalogue_.CoursParSeance);
  EXPECT_EQ(catalogue_.Type, 2);
  EXPECT_EQ(catalogue_.Separateur, 9);
  EXPECT_EQ(catalogue_.FormatNomsProfs, 1);
  etat_.PreparerExportCapValley();
  TDonneeImportExport* cours = catalogue_.ChercherDonnee(DonneeCours);
  std::vector<int> ids;
  for (int n = 1; n <= etat_.NombreAExporter(); ++n) ids.push_back(cours->ChampEnPosition(GIE_Export, 0, n)->Identifiant);
  EXPECT_EQ(ids, (std::vector<int>{5, 7, 11, 12, 13, 15, 20, 22}));
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeMatieres, information));
  EXPECT_FALSE(etat_.PresetsCapValley());
}

// A saved format comes back with its columns; saving and loading clear the
// modified flag and the session remembers the file.
TEST_F(EcranExport, SavedFormats) {
  testsupport::TempDir dir;
  Garder("QUILLON_CONFIG_DIR", dir.File("config"));
  Garder("QUILLON_SYSTEM_CONFIG_DIR", dir.File("systeme"));
  InitialiserRegistre(ProcedureVersionProduit, 10);
  std::string information;
  ASSERT_TRUE(etat_.ChoisirDonnee(DonneeProfesseurs, information));
  etat_.Aucun();
  etat_.Ajouter(3);
  etat_.Ajouter(1);
  const std::vector<std::string> colonnes = AExporter(etat_);
  EXPECT_TRUE(etat_.FormatModifie());
  const std::string fichier = dir.File("Profs.FEX");
  etat_.EnregistrerFormat(fichier);
  EXPECT_FALSE(etat_.FormatModifie());
  EXPECT_EQ(etat_.NomFormat(), "Profs");
  EXPECT_EQ(LireSession("Format Export"), fichier);
  etat_.Tous();
  etat_.ChargerFormat(fichier);
  EXPECT_EQ(AExporter(etat_), colonnes);
  EXPECT_FALSE(etat_.FormatModifie());
  // Opened again: the session's format is read.
  CatalogueEcran autre;
  TEtatEcranExport etat2(autre);
  etat2.Initialiser();
  EXPECT_EQ(etat2.FichierFormatExport, fichier);
  ASSERT_TRUE(etat2.ChoisirDonnee(DonneeProfesseurs, information));
  EXPECT_EQ(AExporter(etat2), colonnes);
  EXPECT_FALSE(etat2.FormatModifie());
  LibererRegistre();
}

}  // namespace ecran_export_test
