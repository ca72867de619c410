// The teachers' identity sheets: the rows of one sheet (the title without
// a leading blank when there is no first name, no row for an empty second
// address line), one sheet a page through the print registry, and one PDF
// file per teacher with two teachers of the same name kept apart.
#include "print/lists/identite/FicheImpEnseignantFicheIdent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheimpenseignantficheident_test {

// The teachers list of the screens: the relations of its selected rows.
class ListeEnseignantsFactice : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  // The selection is emptied first, then filled by sorted insertion, so it ends up in ascending
  // record order whatever order the vector had: {9, 4} comes out as 4, 9.
  void LireSelection(TypeTableIndices& selection) override {
    TableIndVider(selection);
    for (Cardinal r : relations) TableIndInsererTrie(r, selection);
  }
  // Record numbers of relations, not of teachers; Enseignant() returns the other kind.
  std::vector<Cardinal> relations;
};

// Shared ground of the tests: each one creates its teachers with Enseignant(), prints through
// Registre() or builds the rows directly, then reads the PDF back with Texte() and NombrePages().
class FichesEnseignants : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Texts come back as their own keys, which is why a test can look for a label such as
    // EcrImpEleveFicheIdentAdresse instead of a translated word.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Message boxes are answered Ok at once and recorded; the last one is then shown as the reason
    // when an expected PDF is missing.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    // The routine runs directly, in the same call, without a waiting window.
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    // Registered before the pointer is cleared on the next line, so that the value held on to is
    // the one from before the test.
    hooks_.Keep(InfosListes[TypeListeProfesseurs].Liste);
    InfosListes[TypeListeProfesseurs].Liste = nullptr;
    // The column catalogue is built only when none exists yet.
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    InstallerImpression();
    InstallerImpressionListes();
  }
  // Undoes the set-up in reverse order: the lists' printing goes before the printing it was
  // installed on, and the base fixture last.
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    BaseDeCours::TearDown();
  }
  // A listed and extracted teacher.
  Cardinal Enseignant(const std::string& nom, const std::string& prenom, const std::string& adresse2 = "") {
    const Cardinal r = Ressource(GenreProfesseur, nom);
    // Brings the new record into the buffer, since the fields below are written there and
    // Modifier() then stores them.
    EXPECT_TRUE(XiLire(Ressources(), r));
    EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
    EcrireChaineCourte(Ressources()->Adresse1, 60, "1 rue Haute");
    EcrireChaineCourte(Ressources()->Adresse2, 60, adresse2);
    EcrireChaineCourte(Ressources()->CodePostal, 5, "75001");
    EXPECT_TRUE(UniteRessources.Modifier());
    // A teacher's own line in the list is the relation of the resource with itself. It must be the
    // current one before the two flags are set, and it stays current on return, which the
    // selection test relies on.
    EXPECT_TRUE(CreerRelation(r, r));
    EXPECT_TRUE(AllerRelationRessources(r, r));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = 1;
    UniteRelationsRessources.Modifier();
    return r;
  }
  // The cast is unchecked: it counts on the definition put in place by the set-up.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // The final dash sends the text to standard output. pdftotext ends each page with a form feed,
  // which OneSheetAPage counts.
  static std::string Texte(const std::string& pdf) {
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // std::stoi throws when the field does not start with a number, so unreadable pdfinfo output
  // ends the test with an exception.
  static Integer NombrePages(const std::string& pdf) {
    return std::stoi(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"));
  }
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(FichesEnseignants, RowsOfOneSheet) {
  struct Cas {
    const char* Prenom;
    const char* Adresse2;
    const char* Titre;
    std::vector<std::string> Adresse;  // the value rows under the address label
  };
  // No town is written by Enseignant(), so the last address row is the postal code followed by a
  // blank. The accented letter is a single byte, and the escape stops at the "t", which is not a
  // hexadecimal digit.
  const Cas cas[] = {{"", "", "Durand", {"1 rue Haute", "75001 "}},
                     {"Jean", "B\xE2t. B", "Jean Dupont", {"1 rue Haute", "B\xE2t. B", "75001 "}}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Titre);
    const std::string titre = k.Titre;
    // The surname is what follows the last blank: "Jean Dupont" gives "Dupont". For "Durand" rfind
    // finds nothing and npos + 1 wraps to 0, so the whole title is taken.
    const Cardinal r = Enseignant(titre.substr(titre.rfind(' ') + 1), k.Prenom, k.Adresse2);
    ASSERT_TRUE(XiLire(Ressources(), r));
    TTableLignes<TLigneFicheIdentite> lignes;
    AjouterFicheEnseignantCourant(lignes);
    EXPECT_EQ(lignes[1].Genre, LigneFicheTitre);
    EXPECT_EQ(lignes[1].Cellules[0], k.Titre);
    std::vector<std::string> adresse;
    bool apres = false;
    for (Cardinal i = 1; i <= lignes.Nombre(); ++i) {
      const TLigneFicheIdentite& l = lignes[i];
      // Every row of first labels switches the collecting on or off, so values count only between
      // the address label and the next such row.
      if (l.Genre == LigneFicheLibelles1) apres = l.Cellules[2] == "EcrImpEleveFicheIdentAdresse";
      else if (apres && l.Genre == LigneFicheValeurs1) adresse.push_back(l.Cellules[2]);
    }
    EXPECT_EQ(adresse, k.Adresse);
    // The box closed, then three blank rows.
    ASSERT_GE(lignes.Nombre(), 4u);
    // With 10 rows this looks at row 7, leaving 8 to 10 below the box. The minimum of four rows
    // checked above keeps the index at 1 or more.
    EXPECT_EQ(lignes[lignes.Nombre() - 3].Genre, LigneFicheBasCadre);
  }
}

TEST_F(FichesEnseignants, OneSheetAPage) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "poppler missing";
  for (const char* nom : {"Durand", "Martin", "Petit"}) Enseignant(nom, "Jean");
  const std::string pdf = dir_.File("Fiches.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.IDENTITE", pdf,
                                                          [](TFicheImpressionListe& f) {
                                                            // The button and the click carry the same choice: 3
                                                            // with RbTout here, 1 with RbSelection in the
                                                            // selection test.
                                                            f.QRVCLImprimante1->RbTout->SetChecked(true);
                                                            f.QRVCLImprimante1->CliquerRessource(3);
                                                          });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  EXPECT_EQ(NombrePages(pdf), 3);
  const std::string texte = Texte(pdf);
  std::size_t page = 0;
  for (const char* titre : {"Jean Durand", "Jean Martin", "Jean Petit"}) {
    const std::size_t p = texte.find(titre);
    ASSERT_NE(p, std::string::npos) << titre;
    // The form feeds before a title give its page counted from 0: Durand 0, Martin 1, Petit 2. Two
    // sheets on one page, or a sheet starting a page late, would shift the count.
    const std::size_t sauts = std::size_t(std::count(texte.begin(), texte.begin() + std::ptrdiff_t(p), '\f'));
    EXPECT_EQ(sauts, page++) << titre;
  }
}

// "Sélection": the teachers of the selected rows, and only them, in the
// list's order.
TEST_F(FichesEnseignants, SelectionPrintsTheSelectedRowsTeachers) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "poppler missing";
  std::vector<Cardinal> relations;
  for (const char* nom : {"Durand", "Martin", "Petit"}) {
    Enseignant(nom, "Jean");
    // Read right after Enseignant(), while that teacher's relation is still the current record.
    relations.push_back(UniteRelationsRessources.Courant());
  }
  ListeEnseignantsFactice liste;
  // Given backwards, Petit before Durand, while the print is expected to show Durand first.
  liste.relations = {relations[2], relations[0]};
  InfosListes[TypeListeProfesseurs].Liste = &liste;
  const std::string pdf = dir_.File("Selection.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.IDENTITE", pdf,
                                                          [](TFicheImpressionListe& f) {
                                                            f.QRVCLImprimante1->RbSelection->SetChecked(true);
                                                            f.QRVCLImprimante1->CliquerRessource(1);
                                                          });
  // Cleared before the assertions, because a failing ASSERT leaves the function and the global
  // would keep pointing at a destroyed local.
  InfosListes[TypeListeProfesseurs].Liste = nullptr;
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(NombrePages(pdf), 2);
  const std::string texte = Texte(pdf);
  EXPECT_EQ(texte.find("Jean Martin"), std::string::npos);
  const std::size_t durand = texte.find("Jean Durand"), petit = texte.find("Jean Petit");
  ASSERT_NE(durand, std::string::npos);
  ASSERT_NE(petit, std::string::npos);
  EXPECT_LT(durand, petit);
}

// Two teachers named alike ("Durand" "Jean" and "Durand Jean" without a
// first name): two files named after their teachers, each with its own
// teacher's sheet only.
TEST_F(FichesEnseignants, OnePdfPerTeacher) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "poppler missing";
  // The second address line serves as a marker telling the two sheets apart in the extracted text.
  Enseignant("Durand", "Jean", "Premier");
  Enseignant("Durand Jean", "", "Second");
  const std::string pdf = dir_.File("Fiches.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.IDENTITE", pdf,
                                                          [](TFicheImpressionListe& f) {
                                                            f.QRVCLImprimante1->RbTout->SetChecked(true);
                                                            f.QRVCLImprimante1->CliquerRessource(3);
                                                            f.QRVCLImprimante1->DefinirCible(3);
                                                            f.QRVCLImprimante1->ChkUnDocumentParRessource->SetChecked(true);
                                                          });
  ASSERT_TRUE(r.Montree);
  std::vector<std::string> fichiers;
  // The chosen path only provides the stem of the names, so the folder is searched for the files
  // really written.
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(pdf).parent_path()))
    if (e.path().extension() == ".pdf") fichiers.push_back(e.path().string());
  // Directory order is unspecified. Once sorted, "Fiches Durand Jean.pdf" precedes "Fiches
  // Durand.pdf", as a blank comes before a dot.
  std::sort(fichiers.begin(), fichiers.end());
  ASSERT_EQ(fichiers.size(), 2u) << (messages_.empty() ? "" : messages_.back());
  std::vector<std::string> complements;
  for (const std::string& f : fichiers) {
    EXPECT_EQ(NombrePages(f), 1) << f;
    const std::string t = Texte(f);
    complements.push_back(t.find("Premier") != std::string::npos ? "Premier" : "Second");
    // Comparing the two booleans for difference demands exactly one marker: both or neither fails.
    EXPECT_NE(t.find("Premier") != std::string::npos, t.find("Second") != std::string::npos) << f;
  }
  EXPECT_NE(complements[0], complements[1]);
  EXPECT_EQ(std::filesystem::path(fichiers[0]).filename(), "Fiches Durand Jean.pdf");
  EXPECT_EQ(std::filesystem::path(fichiers[1]).filename(), "Fiches Durand.pdf");
}

}  // namespace ficheimpenseignantficheident_test
