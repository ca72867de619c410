/*
 * Exercises a small catalogue of exchange fields, where each field holds one column position for
 * import and another for export. The tests put raw positions in with Placer, call one operation
 * (load, normalise, save, prepare the columns) and compare the vector from Positions, whose slots
 * follow the order in which the fields were added. Because the two directions are kept apart,
 * several cases also look at the one that was not touched. The later tests save real files in a
 * temporary directory, one read back by Python and one whose writing is stopped at successive
 * steps.
 */
#include "exchange/catalogue/DonneesImportExport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "exchange/OctetsFichier.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

// Stands in for the transfer callbacks of the fields and of the filler columns; these tests look
// at positions and column descriptions, so no data has to move.
void Rien(TOWKFichierImportExport&, int, int, int, int, bool&, std::string&, bool&) {}

// Kind 3 with four fields of both directions (ids 1 to 4, defaults 1 to 4),
// an import-only field 5 and an export-only field 6; kind 7 is import only.
struct Catalogue : TListeDonneesImportExportZV {
  // Kind 3 as returned by AjouterDonnee, kept so that the tests reach its fields directly; nothing
  // here deletes it.
  TDonneeImportExport* d;
  Catalogue() {
    d = AjouterDonnee(3, "DIPLOME", "Diplômes", true, true);
    for (int i = 1; i <= 4; ++i)
      d->AjouterChampImportExport(i, "Col" + std::to_string(i), "C" + std::to_string(i), "Champ " + std::to_string(i),
                                  TypeChampTexte, false, false, Rien, Rien, 8, {i}, {i});
    d->AjouterChampImport(5, "Imp", "I5", "Import seul", TypeChampTexte, false, Rien, {5});
    // Default 5 is also the import default of field 5. They do not clash, since duplicates are
    // judged within one direction: import starts as {1, 2, 3, 4, 5, 0} and export as {1, 2, 3, 4,
    // 0, 5}.
    d->AjouterChampExport(6, "Exp", "E6", "Export seul", TypeChampEntier, false, Rien, 4, {5});
    AjouterDonnee(7, "MODULE", "Modules", true, false)
        ->AjouterChampImport(1, "Code", "Code", "Code", TypeChampTexte, false, Rien, {1});
  }
  // A field that does not exist in the direction asked for shows as 0, the same as a field that is
  // not placed.
  std::vector<int> Positions(std::uint8_t sens) const {
    std::vector<int> p;
    for (const auto& c : d->FChamps) p.push_back(c->Position(sens, 0));
    return p;
  }
  // Writes the values as given, duplicates and negatives included, with no normalising. The vector
  // may be shorter than FChamps, which leaves the remaining fields alone, but not longer, as the
  // index is not checked.
  void Placer(std::uint8_t sens, std::vector<int> p) {
    for (std::size_t i = 0; i < p.size(); ++i) d->FChamps[i]->SetPosition(sens, 0, p[i]);
  }
};

TEST(DonneesImportExport, MissingFormatGivesTheDefaults) {
  testsupport::TempDir dir;
  Catalogue c;
  // Both directions are moved off their defaults first, so that the values expected below must
  // come from the load. Loading an import format resets the export positions too.
  c.Placer(GIE_Import, {9, 9, 9, 9, 9, 0});
  c.Placer(GIE_Export, {0, 0, 0, 0, 0, 0});
  c.ChargerFichier(GIE_Import, dir.File("absent.FIM"));
  EXPECT_FALSE(c.AvecEntete);
  EXPECT_EQ(c.Type, 2);
  EXPECT_EQ(c.Separateur, 9);
  EXPECT_EQ(c.ModeImport, 0);
  EXPECT_EQ(c.FormatNomsProfs, 3);
  EXPECT_EQ(c.Positions(GIE_Import), (std::vector<int>{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(c.Positions(GIE_Export), (std::vector<int>{1, 2, 3, 4, 0, 5}));
}

// In both directions the first field holding a position keeps it and a later duplicate falls to 0.
// Import keeps gaps, because they stand for file columns to skip; export closes them. In the last
// case 2 becomes 1 and 7 becomes 2, the second 2 is dropped, the 9 is cleared because field 5 has
// no export side, and -1 stays as it is.
TEST(DonneesImportExport, NormalisingPositions) {
  struct Cas {
    std::uint8_t sens;
    std::vector<int> lues, attendues;
  } cas[] = {
      {GIE_Import, {3, 0, 3, 0, 0, 0}, {3, 0, 0, 0, 0, 0}},
      {GIE_Import, {1, 4, 7, 0, 0, 0}, {1, 4, 7, 0, 0, 0}},
      {GIE_Export, {1, 4, 7, 0, 0, 0}, {1, 2, 3, 0, 0, 0}},
      {GIE_Export, {7, 0, 2, 2, 9, -1}, {2, 0, 1, 0, 0, -1}},
  };
  for (const Cas& k : cas) {
    Catalogue c;
    c.Placer(k.sens, k.lues);
    c.d->NormaliserPositions(k.sens, 0);
    EXPECT_EQ(c.Positions(k.sens), k.attendues);
  }
}

TEST(DonneesImportExport, SavedExportFormatReadsBackAndKeepsImportDefaults) {
  testsupport::TempDir dir;
  Catalogue c;
  c.Reinitialiser();
  c.AvecEntete = true;
  c.Separateur = 59;
  c.ExportCapValley = true;
  c.FormatNomsProfs = 1;
  c.Placer(GIE_Export, {3, 0, 1, 2, 0, 4});
  // A disabled field is left out of the saved file altogether, so a later load finds no key for
  // it.
  c.d->FChamps[1]->SetActif(GIE_Export, false);
  c.EnregistrerFichier(GIE_Export, dir.File("f.FEX"));
  const std::string texte = echanges_essai::LireOctets(dir.File("f.FEX"));
  EXPECT_NE(texte.find("[General]\r\n"), std::string::npos);
  EXPECT_EQ(texte.find("Col2_0"), std::string::npos) << "disabled field";
  EXPECT_EQ(texte.find("Groupe7"), std::string::npos) << "kind not exported";

  Catalogue relu;
  // Zeroed so that the last check shows the import defaults coming back although an export format
  // is loaded.
  relu.Placer(GIE_Import, {0, 0, 0, 0, 0, 0});
  relu.ChargerFichier(GIE_Export, dir.File("f.FEX"));
  EXPECT_TRUE(relu.AvecEntete);
  EXPECT_EQ(relu.Separateur, 59);
  EXPECT_TRUE(relu.ExportCapValley);
  EXPECT_EQ(relu.FormatNomsProfs, 1);
  // Field 2, disabled when saved but not in the reloaded catalogue, keeps
  // its default 2; field 4, declared after it and saved at 2, loses it.
  EXPECT_EQ(relu.Positions(GIE_Export), (std::vector<int>{3, 2, 1, 0, 0, 4}));
  EXPECT_EQ(relu.Positions(GIE_Import), (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST(DonneesImportExport, BadValuesInAFormat) {
  testsupport::TempDir dir;
  // The unreadable "abc" leaves field 2 on its default 2, which then collides with the 2 read for
  // field 1. Field 1 is declared first and wins although its key comes second in the file, so
  // field 2 ends at 0.
  echanges_essai::EcrireOctets(dir.File("f.FIM"), "[General]\r\nSeparateur=59\r\nAvecEntete=x\r\n[Groupe3]\r\nCol2_0=abc\r\nCol1_0=2\r\n");
  Catalogue c;
  c.ChargerFichier(GIE_Import, dir.File("f.FIM"));
  EXPECT_EQ(c.Separateur, ';');
  EXPECT_FALSE(c.AvecEntete);
  EXPECT_EQ(c.Positions(GIE_Import), (std::vector<int>{2, 0, 3, 4, 5, 0}));
}

// Columns no file has (negative, or in the billions) read as unreadable
// values: the fields keep their positions, and a run prepares no more
// columns than the format really places.
TEST(DonneesImportExport, ColumnsOutOfReachInAFormat) {
  testsupport::TempDir dir;
  // The limit lies between 32767, which is taken, and 32768, which is refused and leaves field 5
  // on its default 5.
  echanges_essai::EcrireOctets(dir.File("f.FIM"),
                               "[Groupe3]\r\nCol1_0=2000000000\r\nCol2_0=-4\r\nCol3_0=7\r\nCol4_0=32767\r\n"
                               "Col5_0=32768\r\nCol6_0=0\r\n");
  Catalogue c;
  c.ChargerFichier(GIE_Import, dir.File("f.FIM"));
  EXPECT_EQ(c.Positions(GIE_Import), (std::vector<int>{1, 2, 7, 32767, 5, 0}));
  TOWKFichierImport fichier;
  c.d->FichierImport = &fichier;
  // The column count follows the highest accepted position, so the two billion asked for field 1
  // would show here if it had got through.
  c.d->PreparerColonnes(GIE_Import, c.d->PositionMax(GIE_Import, 0), Rien, 7);
  EXPECT_EQ(fichier.NombreColonnes(), 32767);
}

TEST(DonneesImportExport, PreparedImportColumnsFillTheFreeOnes) {
  Catalogue c;
  TOWKFichierImport fichier;
  c.d->FichierImport = &fichier;
  c.Placer(GIE_Import, {1, 0, 3, 0, 0, 0});
  // Five columns are asked for but only 1 and 3 are placed. Columns 2, 4 and 5 are created as
  // text, named by their number and given the width 7 passed here, so that later columns keep
  // their rank in the file.
  c.d->PreparerColonnes(GIE_Import, 5, Rien, 7);
  std::vector<std::string> noms;
  for (int i = 1; i <= fichier.NombreColonnes(); ++i) noms.push_back(fichier.Colonne(i).Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"C1", "2", "C3", "4", "5"}));
  EXPECT_EQ(fichier.Colonne(2).Longueur, 7);
  EXPECT_EQ(fichier.Colonne(2).Type, TypeChampTexte);

  TOWKFichierExport sortie;
  c.d->FichierExport = &sortie;
  c.Placer(GIE_Export, {5, 0, 0, 0, 0, 9});
  // Export does not fill gaps: positions 5 and 9 become columns 1 and 2, and the second takes the
  // width 4 declared for field 6.
  c.d->PreparerColonnes(GIE_Export, -1, nullptr, 10);
  ASSERT_EQ(sortie.NombreColonnes(), 2);
  EXPECT_EQ(sortie.Colonne(2).Nom, "E6");
  EXPECT_EQ(sortie.Colonne(2).Longueur, 4);
}

TEST(DonneesImportExport, SearchesAndCaptions) {
  Catalogue c;
  TChampImportExport* pere = c.d->AjouterChampExport(20, "Pere", "P", "Parent", TypeChampTexte, false, nullptr, 0, {6});
  pere->FEstChampPere = true;
  // The sub-field is not an entry the test adds to the kind itself, yet the searches by name,
  // identifier and position below must all reach it through its parent.
  TChampImportExport* fils = pere->AjouterSousChamp(21, "Fils", "F", "Enfant", true, Rien, 3, TypeChampTexte, {7});
  EXPECT_EQ(c.d->ChercherChampParNom("Fils"), fils);
  EXPECT_EQ(c.d->ChercherChampParIdentifiant(21), fils);
  // The search by name is case-sensitive.
  EXPECT_EQ(c.d->ChercherChampParNom("fils"), nullptr);
  EXPECT_EQ(fils->Niveau(), 2);
  EXPECT_EQ(pere->Niveau(), 1);
  EXPECT_EQ(c.d->FChamps[0]->Niveau(), 0);
  EXPECT_EQ(c.d->NiemeChamp(GIE_Export, 7), fils);
  EXPECT_EQ(LibelleChamp(fils, 1, GIE_Export), "* F");
  EXPECT_EQ(LibelleChamp(fils, 0, GIE_Export), "Fils");
  EXPECT_EQ(LibelleChamp(nullptr, 1, GIE_Export), "VclImportExportChampIgnore");
  EXPECT_EQ(c.RangDonnee(GIE_Export, 7), 0) << "not exported: the last exported kind";
  EXPECT_EQ(c.RangDonnee(GIE_Import, 7), 1);
  EXPECT_EQ(c.NiemeDonnee(GIE_Import, 0)->Identifiant, 3);
  // The highest position is the sub-field's 7, not its parent's 6.
  EXPECT_EQ(c.d->PositionMax(GIE_Export, 0), 7);
  EXPECT_EQ(c.d->NombreChampsNonPlaces(GIE_Import, 0), 0);
}

// A saved ".FEX" read by Python's configparser with the names as written.
TEST(DonneesImportExport, SavedFormatReadByPythonConfigparser) {
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  testsupport::TempDir dir;
  Catalogue c;
  c.Reinitialiser();
  c.EnregistrerFichier(GIE_Export, dir.File("f.FEX"));
  // By default configparser turns option names to lower case; replacing optionxform keeps them as
  // written, so the comparison also covers their case.
  const std::string cmd =
      "python3 -c \"import configparser,sys\n"
      "p = configparser.ConfigParser()\np.optionxform = str\np.read(sys.argv[1], encoding='cp1252')\n"
      "for s in p.sections(): print(s, ' '.join(k + '=' + v for k, v in p.items(s)))\" '" +
      dir.File("f.FEX") + "' > '" + dir.File("py.txt") + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(echanges_essai::LireOctets(dir.File("py.txt")),
            "General AvecEntete=0 Type=2 Separateur=9 ModeImport=0 NomsComplets=0 DureesEnDecimal=0 "
            "CoursParSeance=0 CoursDeployes=0 DiplomeSeulement=0 FormatNomsProfs=3 ExportToutesFamilles=0 "
            "ExportCapValley=0\n"
            "Groupe3 Col1_0=1 Col2_0=2 Col3_0=3 Col4_0=4 Col6_0=5\n");
}

// A format save killed before each step of its writing leaves the earlier
// format whole or the new one, never a part that would load without a
// word; a save that cannot be written answers false and keeps the earlier
// file.
TEST(DonneesImportExport, FormatSaveKilledOrFailingKeepsAWholeFile) {
  testsupport::TempDir dir;
  const std::string nom = dir.File("Defaut.FIM");
  Catalogue ancien;
  ancien.Reinitialiser();
  ASSERT_TRUE(ancien.EnregistrerFichier(GIE_Import, nom));
  const std::string avant = echanges_essai::LireOctets(nom);
  // Builds a fresh catalogue on each call so that repeated runs write the same bytes. The result
  // is not checked, as the run may be cut short.
  const auto enregistrer = [&] {
    Catalogue c;
    c.Reinitialiser();
    c.AvecEntete = true;
    c.Separateur = 59;
    c.Placer(GIE_Import, {4, 3, 2, 1, 0, 0});
    c.EnregistrerFichier(GIE_Import, nom);
  };
  // Counting the steps carries out the save for real, which is why the new content can be read
  // right after it.
  const int etapes = testsupport::EtapesDEcriture(enregistrer);
  const std::string apres = echanges_essai::LireOctets(nom);
  ASSERT_NE(apres, avant);
  EXPECT_EQ(etapes, 4) << "one file written once: create, write, close, rename";
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    // The earlier content is put back before each round, so a file replaced in one round cannot
    // hide the result of the next. Even at step 4 the old bytes remain, because the rename has not
    // yet happened.
    echanges_essai::EcrireOctets(nom, avant);
    ASSERT_TRUE(testsupport::TueeAvantEtape(enregistrer, k));
    EXPECT_EQ(echanges_essai::LireOctets(nom), avant);
  }
  enregistrer();
  // Comparing the whole folder also shows that no temporary file from the interrupted saves is
  // left once a save succeeds.
  EXPECT_EQ(testsupport::ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"Defaut.FIM", apres}}));

  // Makes the write step fail as a full disk would, while the other steps go on. The defaults
  // about to be saved differ from the content on disk, so an unchanged folder proves that nothing
  // replaced it.
  testsupport::HookGuard plein(AtomicFileStepHook, [](TAtomicFileStep e, const std::string&) {
    return e == TAtomicFileStep::Write ? ENOSPC : 0;
  });
  Catalogue c;
  c.Reinitialiser();
  EXPECT_FALSE(c.EnregistrerFichier(GIE_Import, nom));
  EXPECT_EQ(testsupport::ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"Defaut.FIM", apres}}));
}

}  // namespace
