// The students' identity sheets: the rows of a sheet (the maiden name for a
// female student only, the title of a student without first name, the
// blank rows around the admission mode), the TD parts and options side by
// side under their carriers, and the sheets written to PDF through the
// print registry, one document, or one file per student.
#include "print/resources/eleves/FicheImpEleveFicheIdent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "platform/qt/Dialogs.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace ficheimpelevefichident_test {

// Builds students' identity sheets on a small base and checks them first as rows in memory, then
// as PDF text and files. The fixture creates two classes, two TD parts and an option, and answers
// for itself which class a partition or part belongs to. Students are added by the tests, since
// their name, sex and attachments are what varies. The row builders work on the current student
// record, so a student must be read before they are called. Printing goes through the registry,
// which SetUp installs after the tables and services are ready.
class FichesEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // Texts are replaced by their keys, so the tests look for keys such as
    // "EcrImpEleveFicheIdentTD" and do not depend on a language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesListeEleves);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(TriEtudiants);
    hooks_.Keep(ReglagesConserves);
    ReinitialiserListeEleves();
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTableVisibiliteEleves();
    CreerTablePartitions();
    c1_ = Ressource(GenreClasse, "Terminale A", 0);
    c2_ = Ressource(GenreClasse, "Seconde B", 0);
    // The record buffer is emptied before it is filled, so nothing from an earlier record stays in
    // the new one. Partition 7 is named "Groupes" and belongs to the first class; that name
    // appears before the TD parts as "<Groupes> TD1".
    UnitePartitions.ViderTampon();
    TablePartitions()->Numero = 7;
    EcrireChaineCourte(TablePartitions()->Nom, 30, "Groupes");
    TablePartitions()->Classe = c1_;
    ASSERT_TRUE(UnitePartitions.Ajouter());
    p1_ = Ressource(GenrePartieTD, "TD1", 7);
    p2_ = Ressource(GenrePartieTD, "TD2", 7);
    o1_ = Ressource(GenrePartieOption, "Latin", 8);
    // Partition 7 leads to the first class and 8 to the second; another number gives 0, no class.
    // The option uses 8, for which no partition record is created here, so this answer is its link
    // to the class.
    ServicesRelations.ClasseDePartition = [this](Integer partition) {
      return partition == 7 ? c1_ : partition == 8 ? c2_ : Cardinal(0);
    };
    // A part answers with its carrier class, and a resource that is not a part answers with
    // itself. This must agree with the partition answers above: p1_ and p2_ go to c1_, o1_ to c2_.
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) {
      return r == p1_ || r == p2_ ? c1_ : r == o1_ ? c2_ : r;
    };
    InstallerImpression();
    InstallerImpressionRessources();
  }
  // Takes SetUp apart backwards, with the print registrations removed before the tables.
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    ReinitialiserListeEleves();
    LibererTablePartitions();
    LibererTableVisibiliteEleves();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTableColonnes();
    LibererTablesUtilisateurs();
  }
  // Fills the shared resource record and adds it, then returns the number of the record just
  // added. The number has to be taken at once, because the next call reuses the same buffer. The
  // counter gives each resource an identifier of its own.
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Creates a student, marks and makes him visible, then stores the sex: 1 for female, 0
  // otherwise.
  Cardinal Eleve(const std::string& nom, const std::string& prenom, bool feminin) {
    EXPECT_TRUE(CreerEleve(nom, prenom, 0)) << nom;
    const Cardinal e = XiNumeroCourant(Eleves());
    MarquerEleve(true);
    CreerVisibiliteEleve(e, 1);
    // The record is read again before the sex is set, so that the change goes to this student
    // whatever the marking and visibility calls left current.
    EXPECT_TRUE(XiLire(Eleves(), e));
    Eleves()->Sexe = feminin ? 1 : 0;
    UniteEleves.Modifier();
    return e;
  }
  // Makes the student current, has his sheet built, and copies the rows out. The table counts from
  // 1 and the vector from 0, so lignes[1] becomes v[0], the title row.
  static std::vector<TLigneFicheIdentite> Fiche(Cardinal eleve) {
    TTableLignes<TLigneFicheIdentite> lignes;
    EXPECT_TRUE(XiLire(Eleves(), eleve));
    AjouterFicheEleveCourant(lignes);
    std::vector<TLigneFicheIdentite> v;
    for (Cardinal n = 1; n <= lignes.Nombre(); ++n) v.push_back(lignes[n]);
    return v;
  }
  // The index of the first row holding the text in one of its cells.
  static std::size_t Rang(const std::vector<TLigneFicheIdentite>& v, const std::string& texte) {
    // Whole cells are compared, so "TD1" would not find a cell holding "   <Groupes> TD1". The
    // first match wins, and npos means that no cell holds the text.
    for (std::size_t i = 0; i < v.size(); ++i)
      for (const std::string& c : v[i].Cellules)
        if (c == texte) return i;
    return std::string::npos;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    // Unchecked cast: the registry must be installed, and be of this type, when this is called.
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }

  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  Cardinal c1_ = 0, c2_ = 0, p1_ = 0, p2_ = 0, o1_ = 0;
  testsupport::TempDir dir_;
};

// The maiden name only for a female student; the title of a student
// without first name begins with a blank.
TEST_F(FichesEleves, TheIdentityRows) {
  const Cardinal paul = Eleve("Martin", "Paul", false);
  const Cardinal anne = Eleve("Durand", "", true);
  const auto p = Fiche(paul), a = Fiche(anne);
  EXPECT_EQ(p[0].Cellules[0], "Paul Martin");
  EXPECT_EQ(a[0].Cellules[0], " Durand");
  EXPECT_EQ(Rang(p, "EcrImpEleveFicheIdentNomJF"), std::string::npos);
  const std::size_t jf = Rang(a, "EcrImpEleveFicheIdentNomJF");
  // ASSERT_ stops the test here, because npos used as an index below would read outside the
  // vector.
  ASSERT_NE(jf, std::string::npos);
  // The maiden name's label stands in a row of labels, and the row right after it holds the
  // values.
  EXPECT_EQ(a[jf].Genre, LigneFicheLibelles2);
  EXPECT_EQ(a[jf + 1].Genre, LigneFicheValeurs2);
  // No admission mode: its value row goes straight on to the schooling's label.
  const std::size_t cursus = Rang(p, "EcrImpEleveFicheIdentCursus");
  ASSERT_NE(cursus, std::string::npos);
  EXPECT_EQ(p[cursus - 1].Genre, LigneFicheValeurs1);
  // No TD part nor option: the headings row followed by the blank one.
  const std::size_t td = Rang(p, "EcrImpEleveFicheIdentTD");
  ASSERT_NE(td, std::string::npos);
  EXPECT_EQ(p[td + 1].Genre, LigneFicheLibelles1);
  // Index 2 is the cell where the TD parts are written, as the next test shows; with no part it
  // stays empty.
  EXPECT_EQ(p[td + 1].Cellules[2], "");
}

// Two TD parts of one class and an option of another: each carrier in
// bold, its members in regular below it, an empty option cell last.
TEST_F(FichesEleves, TheTDPartsAndOptionsSideBySide) {
  const Cardinal paul = Eleve("Martin", "Paul", false);
  // The student is attached to the classes as well as to the parts.
  for (Cardinal r : {c1_, p1_, p2_, c2_, o1_}) ASSERT_TRUE(AjouterEleveARessource(paul, r));
  // The builder takes the current student, and attaching resources may have moved the record, so
  // he is read again first.
  ASSERT_TRUE(XiLire(Eleves(), paul));
  TTableLignes<TLigneFicheIdentite> lignes;
  AjouterPartiesEleveCourant(lignes);
  struct Attendu {
    const char* td;
    bool grasTD;
    const char* option;
    bool grasOption;
  };
  // The TD side needs three rows, the class and two parts, while the option side needs two, the
  // class and "Latin". The third row is therefore completed with an empty option cell, which keeps
  // the bold flag. Members are indented by three blanks under their carrier.
  const std::vector<Attendu> attendus = {{"Terminale A", true, "Seconde B", true},
                                         {"   <Groupes> TD1", false, "   Latin", false},
                                         {"   <Groupes> TD2", false, "", true}};
  // The count must match before the loop, which reads as many rows as are expected.
  ASSERT_EQ(lignes.Nombre(), attendus.size());
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    SCOPED_TRACE(i);
    const TLigneFicheIdentite& l = lignes[Cardinal(i + 1)];
    EXPECT_EQ(l.Genre, LigneFicheValeurs1);
    // Cells are indexed from 0 while the bold flags are numbered from 1: Gras3 goes with cell 2
    // and Gras6 with cell 5.
    EXPECT_EQ(l.Cellules[2], attendus[i].td);
    EXPECT_EQ(l.Gras3, attendus[i].grasTD);
    EXPECT_EQ(l.Cellules[5], attendus[i].option);
    EXPECT_EQ(l.Gras6, attendus[i].grasOption);
  }
}

// "Tout" to one PDF: each student's sheet; then one file per student.
TEST_F(FichesEleves, SheetsToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const Cardinal paul = Eleve("Martin", "Paul", false);
  Eleve("Durand", "Anne", true);
  // Paul alone receives classes, a part and an option; Anne's sheet is printed without any.
  for (Cardinal r : {c1_, p1_, c2_, o1_}) ASSERT_TRUE(AjouterEleveARessource(paul, r));
  const std::string pdf = dir_.File("Fiches.pdf");
  // Shared by both prints, so that they cover the same students and differ in the
  // one-file-per-student box.
  auto tout = [](TFicheImpressionListe& f) {
    f.QRVCLImprimante1->RbTout->SetChecked(true);
    f.QRVCLImprimante1->CliquerRessource(3);
  };
  auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "ETUDIANTS.IDENTITE", pdf, tout);
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  for (const char* t : {"Paul Martin", "Anne Durand", "<Groupes> TD1", "Latin", "Terminale A"})
    EXPECT_NE(texte.find(t), std::string::npos) << t << texte;
  // One form feed a page: two students give two sheets of one page.
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), 2) << texte;

  // A directory of its own keeps the first PDF out of the listing, so the count below concerns the
  // second print alone.
  const std::filesystem::path dossier = dir_.File("UnParEleve");
  std::filesystem::create_directories(dossier);
  r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "ETUDIANTS.IDENTITE", (dossier / "Fiche.pdf").string(),
                                               [&](TFicheImpressionListe& f) {
                                                 tout(f);
                                                 f.QRVCLImprimante1->ChkUnDocumentParRessource->SetChecked(true);
                                               });
  ASSERT_TRUE(r.Montree);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().filename().string());
  std::sort(fichiers.begin(), fichiers.end());
  // Two files for two students; a single document would give one. The names are checked just for
  // their extension, not for how they are built from "Fiche.pdf".
  EXPECT_EQ(fichiers.size(), 2u) << (messages_.empty() ? "" : messages_.back());
  for (const std::string& f : fichiers) EXPECT_NE(f.find(".pdf"), std::string::npos) << f;
}

}  // namespace ficheimpelevefichident_test
