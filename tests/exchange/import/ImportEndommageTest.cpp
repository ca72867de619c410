// Damaged import files through the real run of every importable kind, every
// import field of the kind placed: broken line ends and separators, empty
// and header-only files, cells too long, bytes 0 and stray high bytes,
// numbers and dates that cannot be read or are out of range, duplicate
// lines and names of unknown resources. Every run must end as a run (no
// stop, no crash), log only cells it read, and leave every stored record in
// place; sources that cannot be read are told, never reported as an empty
// success.
#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/import/ExecutionImport.h"
#include "exchange/import/ImportDeTest.h"
#include "netlib/NetHooks.h"
#include "support/TestSupport.h"
#include "tests/exchange/OctetsFichier.h"

namespace importendommagetest {

using importdetest::BaseDImport;

const int GenresImportes[] = {GenreImportMatieres, GenreImportProfesseurs, GenreImportGroupes,
                              GenreImportDiplomes, GenreImportSalles,      GenreImportCours,
                              GenreImportLiensParties, GenreImportModules, GenreImportEleves};

// Cell values that no check can take as they stand.
std::vector<std::string> ValeursEndommagees() {
  return {"",
          "   ",
          std::string(5000, 'L'),
          std::string("A\0B", 3),
          std::string(1, '\0'),
          "\xff\xfe\xc3",
          "\xc3\x28\xa0\xa1",
          "\x81\x8d\x8f\x90\x9d",  // no character of the single-byte set
          "-1",
          "-99999999999999999999",
          "99999999999999999999",
          "9223372036854775808",
          "abc",
          "1e308",
          "-1e308",
          "nan",
          "inf",
          "0x10",
          "1,5,5",
          "31/02/2021",
          "00/00/0000",
          "29/02/1900",
          "99/99/9999",
          "01/01/10000",
          "32/13/2020 25:61",
          "<",
          ">",
          "<>",
          "<<>>",
          "<famille>",
          "a; b, c + d & e",
          "\"",
          "\"\"\"",
          "25:99",
          "1h",
          "h",
          "-",
          "+",
          ":30",
          "99999999999999999:59",
          "1,999999999999999999999",
          "\xa7\xa7\xa7",
          "x@",
          "@.",
          "<a>b<c>d",
          "\t\t"};
}

// Every record of the tables an import writes.
struct TCompte {
  Cardinal matieres, ressources, cours, eleves;
};
TCompte Compter() {
  return {XiNombreFiches(TableMatieres()), XiNombreFiches(Ressources()), XiNombreFiches(TableCours()),
          XiNombreFiches(Eleves())};
}

class ImportEndommage : public BaseDImport {
 protected:
  void SetUp() override {
    BaseDImport::SetUp();
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.ReinitialiserPositionsDonnees(true);
    entete_ = l.AvecEntete, separateur_ = l.Separateur, mode_ = l.ModeImport;
    l.AvecEntete = false;
    l.Separateur = ';';
    l.ModeImport = 0;
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages_.push_back(titre + "|" + texte);
      return ID_Oui;
    });
    // Records the damaged lines must leave alone.
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "TJ", "TEMOIN", 0, false, 0, "Jean"));
    ASSERT_TRUE(CreerRessource(GenreSalle, "TS", "SALLE TEMOIN", 0, false, 0, ""));
    ASSERT_TRUE(CreerRessource(GenreClasse, "TC", "CLASSE TEMOIN", 0, false, 0, ""));
    ASSERT_TRUE(CreerRessource(GenreGroupe, "TG", "GROUPE TEMOIN", 0, false, 0, ""));
  }
  void TearDown() override {
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.ReinitialiserPositionsDonnees(true);
    l.AvecEntete = entete_, l.Separateur = separateur_, l.ModeImport = mode_;
    BaseDImport::TearDown();
  }
  // Every import field of the kind placed, at columns 1, 2 ...; answers
  // their number.
  static int PlacerTout(int genre) {
    TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(genre);
    for (TChampImportExport* c : d->TousLesChamps()) c->SetPosition(GIE_Import, 0, 0);
    int colonne = 0;
    for (TChampImportExport* c : d->ChampsActifs(GIE_Import))
      if (!c->FEstChampPere) c->SetPosition(GIE_Import, 0, ++colonne);
    return colonne;
  }
  // The check pass over everything, then the Importer button, over the
  // bytes as a file; `entete` the header setting.
  void Passer(int genre, const std::string& octets, bool entete = false) {
    ListeDonneesImportExport().AvecEntete = entete;
    const std::string fichier = testsupport::ProcessTempDir() + "import_endommage.txt";
    echanges_essai::EcrireOctets(fichier, octets);
    const TCompte avant = Compter();
    TExecutionImport run(genre);
    run.NomFichier = fichier;
    run.ToutVisualiser = true;
    EXPECT_EQ(run.Verifier(), StatutFait);
    for (const TEntreeErreurImport& e : EntreesErreurImport()) {
      EXPECT_LE(e.TexteCellule.size(), 255u);
      EXPECT_LE(e.Message.size(), 255u);
      EXPECT_GE(e.Ligne, 1u);
      EXPECT_GE(e.Colonne, 1u);
    }
    messages_.clear();
    EXPECT_EQ(run.Importer(), TExecutionImport::ImportFait);
    EXPECT_EQ(run.Fichier().Statut, StatutFait);
    ASSERT_EQ(messages_.size(), 1u) << "the report alone";
    EXPECT_EQ(messages_[0].substr(0, messages_[0].find('|')), "EcrImportRapportDImport");
    const TCompte apres = Compter();
    EXPECT_GE(apres.matieres, avant.matieres);
    EXPECT_GE(apres.ressources, avant.ressources);
    EXPECT_GE(apres.cours, avant.cours);
    EXPECT_GE(apres.eleves, avant.eleves);
    EXPECT_NE(RessourceDeCode(GenreProfesseur, "TJ"), 0u);
    EXPECT_NE(RessourceDeCode(GenreSalle, "TS"), 0u);
    EXPECT_NE(RessourceDeCode(GenreClasse, "TC"), 0u);
    EXPECT_NE(RessourceDeCode(GenreGroupe, "TG"), 0u);
  }
  static Cardinal RessourceDeCode(TGenreRessource genre, const std::string& code) {
    Cardinal trouve = 0;
    PourChaqueRessourceDeGenre(genre, [&] {
      if (LireChaineCourte(Ressources()->Code, 255) != code) return false;
      trouve = UniteRessources.Courant();
      return true;
    });
    return trouve;
  }

  bool entete_ = false;
  std::uint8_t separateur_ = 0, mode_ = 0;
  std::vector<std::string> messages_;
};

// One line per column and damaged value (the other cells plain names no
// record holds), then one line per value in every cell, each line twice.
TEST_F(ImportEndommage, DamagedCellsInEveryColumn) {
  for (int genre : GenresImportes) {
    SCOPED_TRACE("kind " + std::to_string(genre));
    const int colonnes = PlacerTout(genre);
    ASSERT_GT(colonnes, 0);
    std::string texte;
    auto ligne = [&](const std::function<std::string(int)>& cellule) {
      std::string l;
      for (int c = 1; c <= colonnes; ++c) l += (c > 1 ? ";" : "") + cellule(c);
      texte += l + "\r\n" + l + "\r\n";
    };
    for (const std::string& v : ValeursEndommagees()) {
      for (int col = 1; col <= colonnes; ++col)
        ligne([&](int c) { return c == col ? v : "V" + std::to_string(c); });
      ligne([&](int) { return v; });
    }
    Passer(genre, texte);
  }
}

// The shapes of a file: line ends, separators, header, byte order mark.
TEST_F(ImportEndommage, DamagedFileShapes) {
  struct Cas {
    const char* nom;
    std::function<std::string(int colonnes)> octets;
    bool entete;
  };
  auto ligne = [](int colonnes, const std::string& prefixe) {
    std::string l;
    for (int c = 1; c <= colonnes; ++c) l += (c > 1 ? ";" : "") + prefixe + std::to_string(c);
    return l;
  };
  const Cas cas[] = {
      {"empty", [](int) { return std::string(); }, false},
      {"empty with header", [](int) { return std::string(); }, true},
      {"header only", [&](int n) { return ligne(n, "T"); }, true},
      {"header only, line end", [&](int n) { return ligne(n, "T") + "\r\n"; }, true},
      {"line ends alone", [](int) { return std::string("\r\n\r\n\n\n\r\r"); }, false},
      {"LF", [&](int n) { return ligne(n, "A") + "\n" + ligne(n, "B") + "\n"; }, false},
      {"CR", [&](int n) { return ligne(n, "A") + "\r" + ligne(n, "B") + "\r"; }, false},
      {"CR LF", [&](int n) { return ligne(n, "A") + "\r\n" + ligne(n, "B") + "\r\n"; }, false},
      {"LF CR", [&](int n) { return ligne(n, "A") + "\n\r" + ligne(n, "B") + "\n\r"; }, false},
      {"BOM", [&](int n) { return "\xef\xbb\xbf" + ligne(n, "A") + "\r\n"; }, false},
      {"BOM and header", [&](int n) { return "\xef\xbb\xbf" + ligne(n, "T") + "\r\n" + ligne(n, "A"); }, true},
      {"truncated", [&](int n) { return ligne(n, "A") + "\r\n" + ligne(n, "B").substr(0, 4); }, false},
      {"cut in a cell", [&](int n) { const std::string l = ligne(n, "A"); return l.substr(0, l.size() / 2); }, false},
      {"separators missing", [&](int n) { std::string l = ligne(n, "A"); std::erase(l, ';'); return l; }, false},
      {"separators doubled",
       [&](int n) { std::string l; for (char c : ligne(n, "A")) l += c == ';' ? std::string(";;") : std::string(1, c); return l; },
       false},
      {"separators alone", [](int n) { return std::string(std::size_t(3 * n), ';') + "\r\n;\r\n"; }, false},
      {"cells beyond the columns", [&](int n) { return ligne(n, "A") + ";x;y;z;" + std::string(40, ';') + "\r\n"; }, false},
      {"quote never closed", [&](int n) { return "\"" + ligne(n, "A") + "\r\n" + ligne(n, "B") + "\r\n"; }, false},
      {"quoted line breaks", [&](int n) { return "\"a\r\nb\";" + ligne(n, "A") + "\r\n"; }, false},
      {"bytes 0", [&](int n) { return ligne(n, "A") + std::string(8, '\0') + "\r\n" + std::string("\0;\0", 3); }, false},
      {"one long line", [](int) { std::string l(200000, 'x'); for (std::size_t i = 0; i < l.size(); i += 97) l[i] = ';'; return l; }, false},
      {"many empty lines", [](int) { return std::string(5000, '\n'); }, false},
  };
  for (int genre : GenresImportes) {
    const int colonnes = PlacerTout(genre);
    for (const Cas& c : cas) {
      SCOPED_TRACE("kind " + std::to_string(genre) + ": " + c.nom);
      Passer(genre, c.octets(colonnes), c.entete);
    }
  }
}

// Stray quotes at the start of a cell: every line is still read and
// imported, none swallowed into a quoted cell that runs over lines.
TEST_F(ImportEndommage, StrayQuotesLoseNoLine) {
  TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(GenreImportMatieres);
  for (TChampImportExport* c : d->TousLesChamps()) c->SetPosition(GIE_Import, 0, 0);
  d->ChercherChampParIdentifiant(2)->SetPosition(GIE_Import, 0, 1);
  d->ChercherChampParIdentifiant(3)->SetPosition(GIE_Import, 0, 2);
  Passer(GenreImportMatieres, "\"A1;Algebre\r\nA2;Analyse\r\nA3;\"Geo\"metrie\r\nA4;Logique\r\n");
  EXPECT_EQ(CompteursImport.Crees, 4);
}

// A diploma whose code is longer than the record's field keeps it cut;
// importing the same line again modifies nothing.
TEST_F(ImportEndommage, OverlongDiplomaImportedTwiceIsNotModified) {
  TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(GenreImportDiplomes);
  for (TChampImportExport* c : d->TousLesChamps()) c->SetPosition(GIE_Import, 0, 0);
  d->ChercherChampParIdentifiant(2)->SetPosition(GIE_Import, 0, 1);
  d->ChercherChampParIdentifiant(3)->SetPosition(GIE_Import, 0, 2);
  const std::string ligne = std::string(20, 'C') + ";NOM\r\n";
  Passer(GenreImportDiplomes, ligne);
  EXPECT_EQ(CompteursImport.ClassesCreees, 1);
  ASSERT_NE(RessourceDeCode(GenreClasse, std::string(16, 'C')), 0u);
  Passer(GenreImportDiplomes, ligne);
  EXPECT_EQ(CompteursImport.ClassesCreees, 0);
  EXPECT_EQ(CompteursImport.Modifies, 0);
}

// A file that is there but cannot be read is told as such: nothing is
// imported and no report of an empty import is shown.
TEST_F(ImportEndommage, UnreadableFileIsNoEmptyImport) {
  PlacerTout(GenreImportMatieres);
  TExecutionImport run(GenreImportMatieres);
  run.NomFichier = "/proc/self/mem";  // there, opened, but every read fails
  messages_.clear();
  EXPECT_EQ(run.Verifier(), StatutOuvertureImpossible);
  EXPECT_EQ(run.Importer(), TExecutionImport::ImportFait);
  EXPECT_EQ(run.Fichier().Statut, StatutOuvertureImpossible);
  EXPECT_TRUE(run.Rapport().empty());
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0], "|EcrImportFormatOuvertureImpossible");
  EXPECT_EQ(messages_[1], "|EcrImportFormatOuvertureImpossible");
}

}  // namespace importendommagetest
