// The occupancy prints: the week columns a band holds, the print's lines
// cut into bands (tables), and the teachers' print through the registry.
#include "print/modele/ImpressionOccupation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "platform/SysUtils.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "print/resources/occupation/FicheImpTauxOccupation.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/TauxOccupation.h"

namespace impressionoccupation_test {

// A 1900 zone would hold 19 columns of 100, yet 16 are expected, so part of the zone is not left
// to the weeks. Factors 1.3 and 1.5 both cost one whole week, since only whole columns count. A
// zone of 300 holds none, and a week width of zero must answer 0 instead of being divided by.
TEST(OccupationImprimee, WeekColumnsABandHolds) {
  struct Cas {
    Integer zone, semaine;
    Extended facteur;
    Integer attendu;
  };
  for (const Cas& c : {Cas{1900, 100, 1.0, 16}, Cas{1900, 100, 1.5, 15}, Cas{1900, 100, 1.3, 15},
                       Cas{300, 100, 1.0, 0}, Cas{1900, 0, 1.0, 0}})
    EXPECT_EQ(SemainesParBande(c.zone, c.semaine, c.facteur), c.attendu) << c.zone << " " << c.facteur;
  EXPECT_EQ(GabaritOccupation(true, false).Exemple, " 999 % ");
  // Compared exactly, without a tolerance, so the factor must hold the very value of the literal
  // 1.3.
  EXPECT_EQ(GabaritOccupation(false, true).Facteur, 1.3);
  EXPECT_EQ(GabaritOccupation(false, false).Exemple, " 999h99 / 999h99 ");
}

// Flattens the table to its row kinds, so that one comparison checks the order, the page filling
// and the row count together. Rows are numbered from 1, and an empty table gives an empty vector.
std::vector<Byte> Genres(const TTableLignes<TLigneOccupation>& l) {
  std::vector<Byte> g;
  for (Cardinal n = 1; n <= l.Nombre(); ++n) g.push_back(l[n].Genre);
  return g;
}

// 30 weeks with room for 12: bands of 12, 12 and 6 weeks (the total column
// the seventh of the third), each starting a page under its headings, each
// closed by the total row; a selection has no total row; a total row after
// a full page starts the next page without headings.
TEST(OccupationImprimee, LinesCutIntoBands) {
  // The resources and the total keep their default contents: the cutting is checked by row kinds
  // and band numbers only.
  std::vector<TLigneOccupation> ressources(3);
  TLigneOccupation total;
  TTableLignes<TLigneOccupation> lignes;
  ConstruireLignesOccupation(ressources, &total, 30, 12, 10, lignes);
  // One full page of ten rows: two heading rows, three resources, the total, then four blank rows
  // that push the next band to a new page.
  const std::vector<Byte> page = {1, 2, 3, 3, 3, 4, 0, 0, 0, 0};
  std::vector<Byte> attendu;
  for (int b = 0; b < 2; ++b) attendu.insert(attendu.end(), page.begin(), page.end());
  // The last band is not filled up to the page's end, so the table stops at 10 + 10 + 6 = 26 rows.
  attendu.insert(attendu.end(), page.begin(), page.begin() + 6);
  EXPECT_EQ(Genres(lignes), attendu);
  // Rows 1 and 11 open the first two bands; row 26 is the total row that closes the third.
  EXPECT_EQ(lignes[1].Bande, 1);
  EXPECT_EQ(lignes[11].Bande, 2);
  EXPECT_EQ(lignes[26].Bande, 3);
  // The third band shows ranks 25 to 36: the weeks 25 to 30, then the total
  // in its seventh column.
  EXPECT_EQ(31 - (lignes[26].Bande - 1) * 12, 7);
  lignes.Vider();
  // Room for 40 weeks takes all 30 in one band, and the null total drops the row of kind 4.
  ConstruireLignesOccupation(ressources, nullptr, 30, 40, 10, lignes);
  EXPECT_EQ(Genres(lignes), (std::vector<Byte>{1, 2, 3, 3, 3}));
  lignes.Vider();
  // The headings and resources fill the page of five, which leaves the total as row 6.
  ConstruireLignesOccupation(ressources, &total, 10, 40, 5, lignes);
  EXPECT_EQ(Genres(lignes), (std::vector<Byte>{1, 2, 3, 3, 3, 4}));
  lignes.Vider();
  // With no room for a single week the table stays empty, without even headings.
  ConstruireLignesOccupation(ressources, &total, 10, 0, 5, lignes);
  EXPECT_EQ(lignes.Nombre(), 0u);
}

class ImpressionOccupationEnseignants : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each text becomes its own key, which lets the test look for a key such as
    // EcrSalleTauxOccupationTotal in the printed page.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Messages are answered at once and stored; the last one explains a missing PDF.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The routine passed in is the work itself, so the replacement must call it.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    coursdetest::OuvrirBaseDeCours();
    InitialiserCatalogueColonnes(false);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    // SetUp makes no such table; the rest is undone in the reverse order of SetUp.
    LibererTableOccupation();
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTableColonnes();
    coursdetest::FermerBaseDeCours();
  }
  // Adds a teacher with its relation to itself, which carries the listed and extracted marks.
  static void Enseignant(const std::string& nom, bool extrait) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    if (!ExisteRelation(r, r)) {
      EXPECT_TRUE(CreerRelation(r, r)) << nom;
    }
    // The marks below are written to the current relation, so it must be reached first.
    EXPECT_TRUE(AllerRelationRessources(r, r));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = extrait ? 1 : 0;
    UniteRelationsRessources.Modifier();
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// "Tout": every teacher printed, the user's extraction as it was after.
TEST_F(ImpressionOccupationEnseignants, ToutToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // Only Dupont is extracted: finding Martin in the PDF shows that the print goes beyond the
  // extraction.
  Enseignant("Dupont", true);
  Enseignant("Martin", false);
  const Integer extraits = CompterRessourcesDeGenre(GenreProfesseur, 2);
  // The months row names the months as the program's regional settings do.
  struct GardeFormat {
    // The whole settings are copied and put back by the destructor, even when a failed assertion
    // leaves the test early.
    TFormatSettings avant = FormatSettings;
    ~GardeFormat() { FormatSettings = avant; }
  } garde;
  // An invented name in place of every month: finding it in the PDF proves the names are read from
  // these settings at print time.
  for (std::string& nom : FormatSettings.LongMonthNames) nom = "Qz";
  const std::string pdf = dir_.File("Occupation.pdf");
  auto& registre = *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(registre, "PROFESSEURS.OCCUPATION", pdf,
                                                          [](TFicheImpressionListe& f) {
                                                            f.QRVCLImprimante1->RbTout->SetChecked(true);
                                                            f.QRVCLImprimante1->CliquerRessource(3);
                                                          });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  for (const char* nom : {"Dupont", "Martin", "EcrSalleTauxOccupationTotal", "Qz"})
    EXPECT_NE(texte.find(nom), std::string::npos) << nom << texte;
  // Compared with the count taken before printing, when the two teachers had different marks.
  EXPECT_EQ(CompterRessourcesDeGenre(GenreProfesseur, 2), extraits);
  if (outilspdf::Present("qpdf")) {
    // qpdf exits with 0 only when it reports neither errors nor warnings.
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
}

}  // namespace impressionoccupation_test
