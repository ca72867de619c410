/*
 * Runs text imports and exports on small files in a temporary folder, or on a hooked clipboard,
 * and checks the cells, bytes, status and callbacks that come out. Lecteur and Ecrivain tie a
 * component's callbacks to plain vectors. On import, the start of a line opens a row that the
 * column functions fill; on export, the getters read the record at courant until SurAvancer
 * answers false. Both structs capture this in those callbacks, so an instance must stay where it
 * was built. Later tests read an export back and interrupt its writing.
 */
#include "exchange/files/FichiersTexte.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "exchange/OctetsFichier.h"
#include "support/TestSupport.h"

namespace {

using Cellules = std::vector<std::string>;



// An import component whose columns record their cells line by line.
struct Lecteur {
  TOWKFichierImport f;
  std::vector<Cellules> lignes;
  std::vector<std::string> evenements;

  Lecteur(const std::string& separateur, int colonnes) {
    f.Separateur = separateur;
    for (int i = 0; i < colonnes; ++i) f.AjouterColonne("C", 0, 0, 0, Colonne());
    // Must run before the line's first cell: Colonne() appends to lignes.back(), which needs the
    // row added here.
    f.SurDebutDeLigne = [this](TOWKFichierImportExport&) { lignes.emplace_back(); };
    f.SurFinDeLigne = [this](TOWKFichierImportExport&) { evenements.push_back("fin de ligne"); };
    f.SurFinImport = [this](TOWKFichierImportExport&) { evenements.push_back("fin"); };
  }
  // Handed out as a value so that a test can also give it to a column added while the import is
  // running, as ExtraCellsAndStops does.
  TFonctionColonne Colonne() {
    return [this](TOWKFichierImportExport&, int, int, int, int, bool&, std::string& texte, bool&) {
      lignes.back().push_back(texte);
    };
  }
};

// An opening quote counts only if its closing quote is followed at once by a separator, a line end
// or the end of the source; otherwise the cell keeps its quotes and ends at the next separator or
// line break. So "a" with a blank after it stays as written, while a wholly quoted cell may span
// two lines. A CR is dropped wherever it stands, even inside a line. An empty line between two
// others gives a row, but the one that ends the first source gives none.
TEST(FichierImport, LinesAndCellsOfTheSource) {
  struct Cas {
    std::string octets;
    Cellules lignesAttendues;  // cells joined by "|"
  } cas[] = {
      {"a;b;c\r\n1;2\r\n\r\n", {"a|b|c", "1|2"}},
      {"a\rb", {"ab"}},
      {"x\n\ny", {"x", "", "y"}},
      {"a;b;\n", {"a|b|"}},
      {"abc", {"abc"}},
      // Only a wholly quoted cell is unquoted: "q"r reads as it stands.
      {"\"a;b\";\"x\"\"y\";\"q\"r\n", {"a;b|x\"y|\"q\"r"}},
      {"\"12 pouces\" large;b\n", {"\"12 pouces\" large|b"}},
      {"\"a\" ;\"\"\n", {"\"a\" |"}},
      {"\"a\r\nb\";c\r\nd;e\r\n", {"a\nb|c", "d|e"}},
      {"\"ab;c\nd;e\n", {"\"ab|c", "d|e"}},
      {"x\"y;\"\"\n", {"x\"y|"}},
      // A stray quote: the one met lines further on does not end a cell,
      // so no line vanishes into the first.
      {"\"a\nb;c\nd;\"e\"\n", {"\"a", "b|c", "d|e"}},
      {"\"a\r\nb;c\r\nx\"y;z\r\n", {"\"a", "b|c", "x\"y|z"}},
      {"\"a\nb\";c\n", {"a\nb|c"}},
      {"\"a\nb\"", {"a\nb"}},
  };
  testsupport::TempDir dir;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.octets);
    echanges_essai::EcrireOctets(dir.File("i.txt"), c.octets);
    // Three columns, the most cells a line has in these cases, so no cell falls outside the
    // defined columns.
    Lecteur l(";", 3);
    l.f.NomFichier = dir.File("i.txt");
    l.f.Importer(0);
    EXPECT_EQ(l.f.Statut, StatutFait);
    std::vector<std::string> lues;
    for (const Cellules& ligne : l.lignes) {
      std::string t;
      // Joined this way, a row without cells and a row with one empty cell both read as an empty
      // string; the x, empty, y case does not tell them apart.
      for (std::size_t i = 0; i < ligne.size(); ++i) t += (i ? "|" : "") + ligne[i];
      lues.push_back(t);
    }
    EXPECT_EQ(lues, c.lignesAttendues);
  }
}

// Only the middle line, with 2 cells for 3 columns, reaches the handler. Accepted, it is delivered
// like the others and gives 3 rows. Refused, it stops the run before its row is opened, so only
// the first line is recorded, yet the end of the import is still told.
TEST(FichierImport, ColumnCountCheckAndItsRefusal) {
  testsupport::TempDir dir;
  echanges_essai::EcrireOctets(dir.File("i.txt"), "a;b;c\r\n1;2\r\n3;4;5\r\n");
  for (bool refuser : {false, true}) {
    Lecteur l(";", 3);
    l.f.NomFichier = dir.File("i.txt");
    l.f.IgnorerErreurNombreColonnes = false;
    std::vector<int> comptes;
    l.f.SurErreurNombreDeColonnes = [&](TOWKFichierImportExport& s, bool& continuer) {
      // The handler receives the base type; the cast holds because the sender is l.f, a
      // TOWKFichierImport.
      comptes.push_back(static_cast<TOWKFichierImport&>(s).NombreCellules);
      // Left untouched, continuer lets the import go on; only an explicit false refuses the line.
      if (refuser) continuer = false;
    };
    l.f.Importer(0);
    EXPECT_EQ(comptes, std::vector<int>{2});
    EXPECT_EQ(l.f.Statut, refuser ? StatutLigneRefusee : StatutFait);
    EXPECT_EQ(l.lignes.size(), refuser ? 1u : 3u);
    EXPECT_EQ(l.evenements.back(), "fin");
  }
}

// Importer(30) reads 31 lines of the 40 either way. With a header, line "0" is consumed as such
// and rows "1" to "30" remain, 30 in all; without one, "0" to "30" give 31 rows.
TEST(FichierImport, PreviewLimitCountsTheHeader) {
  testsupport::TempDir dir;
  std::string octets;
  for (int i = 0; i < 40; ++i) octets += std::to_string(i) + "\r\n";
  echanges_essai::EcrireOctets(dir.File("i.txt"), octets);
  for (bool entete : {true, false}) {
    Lecteur l(";", 1);
    l.f.NomFichier = dir.File("i.txt");
    l.f.AvecEntete = entete;
    l.f.Importer(30);
    EXPECT_EQ(l.lignes.size(), entete ? 30u : 31u);
    EXPECT_EQ(l.lignes.front().front(), entete ? "1" : "0");
  }
}

TEST(FichierImport, ExtraCellsAndStops) {
  testsupport::TempDir dir;
  echanges_essai::EcrireOctets(dir.File("i.txt"), "a;b;c\nd;e;f\n");
  {
    // A handler adds the missing column; its function runs for that very cell.
    Lecteur l(";", 2);
    l.f.NomFichier = dir.File("i.txt");
    int appels = 0;
    // Column numbers start at 1, so the third cell of a two-column import arrives as 3. The
    // handler receives the cell by reference before the new column's function does, which is why
    // the row holds "c!"; "f" on the next line finds its column and stays unchanged.
    l.f.SurColonneNonDefinie = [&](TOWKFichierImportExport& s, int col, bool&, std::string& cellule) {
      ++appels;
      EXPECT_EQ(col, 3);
      if (s.NombreColonnes() < 3) s.AjouterColonne("X", 0, 0, 0, l.Colonne());
      cellule += "!";
    };
    l.f.Importer(0);
    EXPECT_EQ(appels, 1) << "the next line has its column";
    EXPECT_EQ(l.lignes, (std::vector<Cellules>{{"a", "b", "c!"}, {"d", "e", "f"}}));
  }
  {
    // A column function that stops the run: no end of line, status 3, the end still told.
    Lecteur l(";", 3);
    l.f.NomFichier = dir.File("i.txt");
    // Replaces the recording function of the second column, so "b" is never stored, and "c" is not
    // reached once continuer is false.
    l.f.Colonne(2).Fonction = [&](TOWKFichierImportExport&, int, int, int, int, bool& continuer, std::string&, bool&) {
      continuer = false;
    };
    l.f.Importer(0);
    EXPECT_EQ(l.f.Statut, StatutArrete);
    EXPECT_EQ(l.lignes, (std::vector<Cellules>{{"a"}}));
    EXPECT_EQ(l.evenements, (std::vector<std::string>{"fin"}));
  }
}

// Without a source the import ends before any callback, so the end is not told either, unlike a
// run stopped midway.
TEST(FichierImport, MissingSources) {
  testsupport::TempDir dir;
  Lecteur fichier(";", 1);
  fichier.f.NomFichier = dir.File("absent.txt");
  fichier.f.Importer(0);
  EXPECT_EQ(fichier.f.Statut, StatutSansSource);
  EXPECT_TRUE(fichier.evenements.empty());

  Lecteur vide(";", 1);
  vide.f.Source = 1;
  vide.f.Importer(0);
  EXPECT_EQ(vide.f.Statut, StatutSansSource);

  // Installed only now, so that the run of vide above meets the clipboard without this text. The
  // same line and cell rules then apply to clipboard text as to a file.
  testsupport::HookGuard hook(TextePressePapiersHook, [] { return std::string("x;y\r\nz\r\n"); });
  Lecteur presse(";", 2);
  presse.f.Source = 1;
  presse.f.Importer(0);
  EXPECT_EQ(presse.f.Statut, StatutFait);
  EXPECT_EQ(presse.lignes, (std::vector<Cellules>{{"x", "y"}, {"z"}}));
}

// An export component over a table of records, one getter per column.
struct Ecrivain {
  TOWKFichierExport f;
  std::vector<Cellules> enregistrements;
  // Moved on by SurAvancer and never rewound, so an instance serves a single export; a second run
  // would index past the last record.
  std::size_t courant = 0;

  // The first record sets the number of columns: there must be at least one record, and the others
  // need at least as many cells. The body reads enregistrements because valeurs has already been
  // moved from.
  explicit Ecrivain(std::vector<Cellules> valeurs, int largeur = 6) : enregistrements(std::move(valeurs)) {
    for (std::size_t c = 0; c < enregistrements.front().size(); ++c)
      f.AjouterColonne("Col" + std::to_string(c + 1), 0, largeur, 0,
                       [this, c](TOWKFichierImportExport&, int, int, int, int, bool&, std::string& texte, bool&) {
                         texte = enregistrements[courant][c];
                       });
    f.SurAccederAuPremier = [this](TOWKFichierImportExport&) { return !enregistrements.empty(); };
    f.SurAvancer = [this](TOWKFichierImportExport&) { return ++courant < enregistrements.size(); };
  }
  // Collects the lines by wrapping SurAvancer: when it is called, f.Ligne still holds the finished
  // line of the current record. It is called after the last record too, so that line is not lost.
  std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    auto precedent = f.SurAvancer;
    f.SurAvancer = [&, precedent](TOWKFichierImportExport& s) {
      lignes.push_back(f.Ligne);
      return precedent(s);
    };
    f.Exporter(0, 0);
    // The wrapper refers to the local lignes, so it must not outlive this call.
    f.SurAvancer = precedent;
    return lignes;
  }
};

// Fixed width pads or cuts to the column's 6 characters: "abc" gains three blanks, "abcdefgh"
// becomes "abcdef". Separated cells ignore the width but lose their trailing blanks. Quotes are
// added for a separator, a line break or a leading quote; x"y needs none, since the reader takes a
// quote inside a cell literally.
TEST(FichierExport, CellsOfSeparatedAndFixedWidthLines) {
  struct Cas {
    std::string separateur;
    std::vector<Cellules> valeurs;
    std::vector<std::string> attendu;
  } cas[] = {
      {"", {{"abc"}, {"abcdefgh"}}, {"abc   ", "abcdef"}},
      {";", {{"abc"}, {"abcdefgh"}, {"abc  "}}, {"abc", "abcdefgh", "abc"}},
      {";", {{"a", "b", "c"}}, {"a;b;c"}},
      {",", {{"a, b", "\"q\"", "x\"y", "l1\r\nl2"}}, {"\"a, b\",\"\"\"q\"\"\",x\"y,\"l1\r\nl2\""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.separateur);
    Ecrivain e(c.valeurs);
    e.f.Separateur = c.separateur;
    EXPECT_EQ(e.Lignes(), c.attendu);
  }
}

// A skipped cell goes together with the separator that would follow it. Skipping column 2 leaves
// "a;" then "c"; the last column has no separator after it, so skipping it leaves the one written
// after "b", giving "a;b;".
TEST(FichierExport, GetterThatSkipsItsCell) {
  struct Cas {
    int colonneSautee;
    std::string attendu;
  } cas[] = {{2, "a;c"}, {3, "a;b;"}, {1, "b;c"}};
  for (const Cas& c : cas) {
    Ecrivain e(std::vector<Cellules>{{"a", "b", "c"}});
    e.f.Separateur = ";";
    // Copied before the column's function is replaced. The wrapper still fills in the text, so it
    // is ecrire alone that drops the cell.
    auto getter = e.f.Colonne(c.colonneSautee).Fonction;
    e.f.Colonne(c.colonneSautee).Fonction = [getter](TOWKFichierImportExport& s, int col, int t, int l, int d,
                                                    bool& continuer, std::string& texte, bool& ecrire) {
      getter(s, col, t, l, d, continuer, texte, ecrire);
      ecrire = false;
    };
    EXPECT_EQ(e.Lignes(), std::vector<std::string>{c.attendu});
  }
}

TEST(FichierExport, FileAndClipboardBytes) {
  testsupport::TempDir dir;
  Ecrivain fichier(std::vector<Cellules>{{"a", "b", "c"}, {"1", "2", "3"}});
  fichier.f.Separateur = ";";
  fichier.f.AvecEntete = true;
  fichier.f.Sortie = 0;
  fichier.f.NomFichier = dir.File("e.txt");
  fichier.f.Exporter(0, 0);
  EXPECT_EQ(fichier.f.Statut, StatutFait);
  EXPECT_EQ(echanges_essai::LireOctets(dir.File("e.txt")), "Col1;Col2;Col3\r\na;b;c\r\n1;2;3\r\n");

  std::string presse;
  testsupport::HookGuard hook(EcrirePressePapiersHook, [&](const std::string& t) { presse = t; });
  Ecrivain copie(std::vector<Cellules>{{"a", "b", "c"}});
  copie.f.Separateur = "\t";
  copie.f.AvecEntete = true;
  copie.f.Sortie = 2;
  copie.f.Exporter(0, 0);
  EXPECT_EQ(presse, "Col1\tCol2\tCol3\r\na\tb\tc\r\n");

  Ecrivain impossible(std::vector<Cellules>{{"a"}});
  impossible.f.Sortie = 0;
  // The parent folder does not exist, so the output cannot be opened: the status and a message
  // tell it, and SurFinExport is not called.
  impossible.f.NomFichier = dir.File("absent/e.txt");
  bool fin = false;
  impossible.f.SurFinExport = [&](TOWKFichierImportExport&) { fin = true; };
  impossible.f.Exporter(0, 0);
  EXPECT_EQ(impossible.f.Statut, StatutOuvertureImpossible);
  EXPECT_FALSE(impossible.f.MessageErreur.empty());
  EXPECT_FALSE(fin);
}

TEST(FichierExport, DBaseRecordsWithADecimalPoint) {
  testsupport::TempDir dir;
  Ecrivain e(std::vector<Cellules>{{"12,5", "x"}});
  e.f.Colonne(1).Type = 4;
  e.f.FormatFichier = 1;
  e.f.NomFichier = dir.File("E.DBF");
  e.f.Exporter(0, 0);
  ASSERT_EQ(e.f.Statut, StatutFait);
  const std::string o = echanges_essai::LireOctets(dir.File("E.DBF"));
  // The records start at 98: 32 bytes of header, 2 descriptors of 32 and 2 closing bytes. The 13
  // bytes are the blank deletion flag and two fields of 6, "12.5" and "x", each padded on the
  // right. Type 4 makes the first column a number, hence the point instead of the comma.
  EXPECT_EQ(o.substr(98, 13), " 12.5  x     ");
}

// The separated export of awkward values, read back by Python's csv and by
// our reader, gives the same cells.
TEST(FichierExport, SeparatedValuesReadBackByPythonCsvAndOurReader) {
  const Cellules valeurs = {"a, b", "\"quoted\"", "mid\"quote", "plain", "two\r\nlines"};
  testsupport::TempDir dir;
  Ecrivain e({valeurs});
  e.f.Separateur = ",";
  e.f.Sortie = 0;
  e.f.NomFichier = dir.File("e.csv");
  e.f.Exporter(0, 0);
  ASSERT_EQ(e.f.Statut, StatutFait);

  Lecteur l(",", static_cast<int>(valeurs.size()));
  l.f.NomFichier = dir.File("e.csv");
  l.f.Importer(0);
  Cellules attendues = valeurs;
  attendues.back() = "two\nlines";  // the reader drops every CR
  EXPECT_EQ(l.lignes, std::vector<Cellules>{attendues});

  // Comes after the check with our own reader, because the skip leaves the test here.
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  // newline='' stops Python from translating the CR LF inside the quoted cell, and the JSON output
  // makes quotes and line breaks visible in a single line.
  const std::string cmd = "python3 -c \"import csv,sys,json; "
                          "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252')))))\" '" +
                          dir.File("e.csv") + "' > '" + dir.File("py.txt") + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(echanges_essai::LireOctets(dir.File("py.txt")),
            "[[\"a, b\", \"\\\"quoted\\\"\", \"mid\\\"quote\", \"plain\", \"two\\r\\nlines\"]]\n");
}

// An export killed before each step of its writing, replacing a file or
// appending to it: the earlier file is whole, or the new one; the next
// export leaves nothing else in the folder.
TEST(FichierExport, KilledAtEveryStepLeavesTheEarlierFileOrTheNewOne) {
  testsupport::TempDir dir;
  const std::string nom = dir.File("EXP_ENS.TXT");
  std::vector<Cellules> lignes;
  // Over 90,000 bytes of text in all, more than one piece of 64 KB, so the writing takes several
  // steps. The names are longer than the column width of 6, which a separated export does not
  // apply.
  for (int i = 0; i < 3000; ++i) lignes.push_back({"DUPONT" + std::to_string(i), "Jean", "Mathématiques"});
  std::string texte;
  for (const Cellules& l : lignes) texte += l[0] + ";" + l[1] + ";" + l[2] + "\r\n";
  const std::string ancien(65000, 'x');
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode ? "append" : "replace");
    // Builds a new Ecrivain for every run, since one instance cannot export twice.
    const auto exporter = [&] {
      Ecrivain e(lignes);
      e.f.Separateur = ";";
      e.f.Sortie = 0;
      e.f.NomFichier = nom;
      e.f.Exporter(mode, 0);
    };
    echanges_essai::EcrireOctets(nom, ancien);
    // Counting the steps also carries out the export, so the file read next is the complete new
    // one that the killed runs are compared with.
    const int etapes = testsupport::EtapesDEcriture(exporter);
    const std::string nouveau = echanges_essai::LireOctets(nom);
    ASSERT_EQ(nouveau, (mode ? ancien : std::string()) + texte);
    ASSERT_GT(etapes, 3);
    for (int k = 1; k <= etapes; ++k) {
      SCOPED_TRACE("killed before step " + std::to_string(k));
      // Puts the earlier file back, so that each kill starts from the same state whatever the
      // previous one left.
      echanges_essai::EcrireOctets(nom, ancien);
      ASSERT_TRUE(testsupport::TueeAvantEtape(exporter, k));
      const std::string apres = echanges_essai::LireOctets(nom);
      // The new file is accepted only when the kill comes before the last step; at any earlier
      // step the earlier file must still be there whole.
      EXPECT_TRUE(apres == ancien || (k == etapes && apres == nouveau)) << apres.size();
    }
    exporter();
    EXPECT_EQ(testsupport::ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"EXP_ENS.TXT", nouveau}}));
  }
  // A write that fails on the way (a full disk) is told, and the earlier
  // file stays.
  echanges_essai::EcrireOctets(nom, ancien);
  // Set after the loop, so the exports above ran without it. A non-zero return makes the step fail
  // with that errno, 0 lets it proceed; here the very first write fails.
  testsupport::HookGuard hook(AtomicFileStepHook, [](TAtomicFileStep e, const std::string&) {
    return e == TAtomicFileStep::Write ? ENOSPC : 0;
  });
  Ecrivain e(lignes);
  e.f.Sortie = 0;
  e.f.NomFichier = nom;
  e.f.Exporter(0, 0);
  EXPECT_EQ(e.f.Statut, StatutOuvertureImpossible);
  EXPECT_EQ(e.f.MessageErreur, SysErrorMessage(ENOSPC));
  // Comparing the whole folder also shows that the failed export left no temporary file behind.
  EXPECT_EQ(testsupport::ContenuDossier(dir.Path()), (std::map<std::string, std::string>{{"EXP_ENS.TXT", ancien}}));
}

}  // namespace
