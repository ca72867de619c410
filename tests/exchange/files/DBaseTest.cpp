/*
 * Checks the dBase writer byte by byte and, where they are installed, through outside readers:
 * xxd, dbview and Python's dbfread. The tests drive one state, a TypeFichierDBase, in a fixed
 * order: initialise it with a file name, then add the fields. From there a test either runs
 * EcrireFichierDBase, whose callback fills one record per call, or calls CreerFichierDBase and
 * inspects the record buffer Enregistrement directly. The reader tests share the two-record file
 * made by EcrireExemple, so a change to that sample changes the expected bytes, the golden dump
 * and the script's expected output together.
 */
#include "exchange/files/DBase.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/CodePages.h"
#include "exchange/OctetsFichier.h"
#include "support/TestSupport.h"
#include "support/TextesDesCles.h"

namespace {



// The system's interpreter, where Debian's python3-dbfread is installed.
std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// Relies on the shell's own "command -v", which exits with 0 only when the program is found;
// callers skip their test instead of failing when it is not.
bool Commande(const std::string& programme) {
  return std::system(("command -v " + programme + " > /dev/null 2>&1").c_str()) == 0;
}

// Sends both output streams to the file, so that an error text from the tool appears in the
// failure message. The exit code is checked with EXPECT because gtest's ASSERT cannot be used in a
// function returning a value; the output is returned even after a failure.
std::string Executer(const std::string& commande, const std::string& sortie) {
  const int rc = std::system((commande + " > '" + sortie + "' 2>&1").c_str());
  EXPECT_EQ(rc, 0) << commande << "\n" << echanges_essai::LireOctets(sortie);
  return echanges_essai::LireOctets(sortie);
}

// The three fields C(16), N(6) with 2 decimals and D(8), two records.
void EcrireExemple(const std::string& fichier) {
  TypeFichierDBase f;
  InitialiserFichierDBase(f, fichier);
  AjouterChampDBase(f, "NOM", TypeChampDBase::ChampCaractere, 16, 0);
  AjouterChampDBase(f, "VALEUR", TypeChampDBase::ChampNumerique, 6, 2);
  AjouterChampDBase(f, "JOUR", TypeChampDBase::ChampDate, 8, 0);
  // The callback runs once per record, with NumeroEnregistrement counting from 1, and returns true
  // to say there is no more data. The call that returns true adds no record: here three calls give
  // two records.
  EcrireFichierDBase(f, nullptr, [](TypeFichierDBase& e) {
    switch (e.NumeroEnregistrement) {
      case 1:
        EcrireChaineDBase(e, "NOM", "Café été");
        EcrireNombreDBase(e, "VALEUR", 3.5);
        EcrireDateDBase(e, "JOUR", EncodeDate(2024, 9, 2));
        return false;
      case 2:
        // Nineteen letters for a field of 16: the text is cut, without an error.
        EcrireChaineDBase(e, "NOM", "abcdefghijklmnopqrs");
        EcrireNombreDBase(e, "VALEUR", -12.25);
        // A zero date stands for no date and leaves the field blank.
        EcrireDateDBase(e, "JOUR", 0.0);
        return false;
      default:
        return true;
    }
  }, nullptr);
  FermerFichierDBase(f);
}

TEST(DBase, HeaderRecordsAndEndOfTheThreeFieldFile) {
  testsupport::TempDir dir;
  const std::string fichier = dir.File("EXEMPLE.DBF");
  EcrireExemple(fichier);
  const std::string o = echanges_essai::LireOctets(fichier);
  // The header is 32 bytes, plus 32 for each of the 3 fields, plus 2 closing bytes: 130. A record
  // is one leading byte plus 16 + 6 + 8, so 31, and one end byte follows the records. ASSERT stops
  // the test here, since substr would throw on a file that is too short.
  ASSERT_EQ(o.size(), 130u + 2 * 31 + 1);
  // 03, date 95-04-28, 2 records, header 130, record 31.
  EXPECT_EQ(o.substr(0, 12), std::string("\x03\x5F\x04\x1C\x02\x00\x00\x00\x82\x00\x1F\x00", 12));
  // The explicit length keeps the zero byte, at which a plain literal would end.
  EXPECT_EQ(o.substr(128, 2), std::string("\x0D\x00", 2));
  EXPECT_EQ(o.back(), '\x1A');
  // "é" in the OEM page is 0x82.
  EXPECT_EQ(o.substr(130, 31), std::string(" Caf\x82 \x82t\x82          3.5020240902"));
  // The name is cut to 16 letters, -12.25 fills its 6 places exactly, and the zero date is eight
  // spaces.
  EXPECT_EQ(o.substr(161, 31), std::string(" abcdefghijklmnop-12.25        "));
}

// The dump can be compared with a stored one because the header's date is constant and does not
// follow the day of the run.
TEST(DBase, GoldenHeaderAsXxdShowsIt) {
  if (!Commande("xxd")) GTEST_SKIP() << "xxd absent";
  testsupport::TempDir dir;
  const std::string fichier = dir.File("EXEMPLE.DBF");
  EcrireExemple(fichier);
  // The stored dump is found from this source's own path, so the sources must still be there when
  // the test runs.
  const std::string doree =
      echanges_essai::LireOctets((std::filesystem::path(__FILE__).parent_path() / "data" / "entete_c16_n6_d8.xxd").string());
  EXPECT_EQ(Executer("xxd -l 130 '" + fichier + "'", dir.File("xxd.txt")), doree);
}

TEST(DBase, PythonDbfreadReadsEveryValue) {
  // Importing the module is the check, since an interpreter may be present without dbfread.
  if (std::system((Python() + " -c 'import dbfread' > /dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "python3-dbfread absent";
  testsupport::TempDir dir;
  const std::string fichier = dir.File("EXEMPLE.DBF");
  EcrireExemple(fichier);
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_dbf.py").string();
  // The accented name comes out of the script as UTF-8, so the expected text is converted from the
  // ANSI page before comparing. The blank date is read as None, which confirms that spaces mean no
  // value to an outside reader.
  EXPECT_EQ(Executer(Python() + " '" + script + "' '" + fichier + "'", dir.File("py.txt")),
            AnsiToUtf8("entete 130 31 2\n"
            "champ NOM C 16 0\n"
            "champ VALEUR N 6 2\n"
            "champ JOUR D 8 0\n"
            "valeurs ['Café été', 3.5, datetime.date(2024, 9, 2)]\n"
            "valeurs ['abcdefghijklmnop', -12.25, None]\n"));
}

TEST(DBase, DbviewListsTheFile) {
  if (!Commande("dbview")) GTEST_SKIP() << "dbview absent";
  testsupport::TempDir dir;
  const std::string fichier = dir.File("EXEMPLE.DBF");
  EcrireExemple(fichier);
  const std::string liste = Executer("dbview -b -t '" + fichier + "'", dir.File("dbview.txt"));
  EXPECT_NE(liste.find("abcdefghijklmnop"), std::string::npos) << liste;
  EXPECT_NE(liste.find("20240902"), std::string::npos) << liste;
}

// The two extremes: without fields the header is 34 bytes (0x22) and a record is its single
// leading byte; with one field of 4 the header is 66 (0x42) and a record 5.
TEST(DBase, LayoutWithoutFieldsAndWithoutRecords) {
  testsupport::TempDir dir;
  struct Cas {
    bool champ;
    int enregistrements;
    std::string attendu;
  } cas[] = {
      {false, 3, std::string("\x03\x5F\x04\x1C\x03\x00\x00\x00\x22\x00\x01\x00", 12)},
      {true, 0, std::string("\x03\x5F\x04\x1C\x00\x00\x00\x00\x42\x00\x05\x00", 12)},
  };
  for (const Cas& c : cas) {
    TypeFichierDBase f;
    InitialiserFichierDBase(f, dir.File("T.DBF"));
    if (c.champ) AjouterChampDBase(f, "A", TypeChampDBase::ChampCaractere, 4, 0);
    const int n = c.enregistrements;
    EcrireFichierDBase(f, nullptr, [n](TypeFichierDBase& e) { return e.NumeroEnregistrement > n; }, nullptr);
    // The counter ends one past the last record, because the call that stops the writing has its
    // own number.
    EXPECT_EQ(f.NumeroEnregistrement, n + 1);
    FermerFichierDBase(f);
    const std::string o = echanges_essai::LireOctets(dir.File("T.DBF"));
    EXPECT_EQ(o.substr(0, 12), c.attendu);
    const std::size_t entete = c.champ ? 66 : 34;
    // One space per record is enough only because the case with records has no field, and the case
    // with a field has no record. A new case having both would need n times the record length.
    EXPECT_EQ(o.substr(entete - 2), std::string("\x0D\x00", 2) + std::string(n, ' ') + "\x1A");
  }
}

// Names lose their accents and are cut to 10 characters; a name already taken has its last
// character replaced by a number. "Code diplôme A" gives "Code diplo", then B gives "Code dipl1"
// and the third one "Code dipl2".
TEST(DBase, NamesAreAsciiUniqueAndFoundByTheirDeclaredName) {
  TypeFichierDBase f;
  InitialiserFichierDBase(f, "X.DBF");
  AjouterChampDBase(f, "Numéro", TypeChampDBase::ChampCaractere, 3, 0);
  AjouterChampDBase(f, "Code diplôme A", TypeChampDBase::ChampCaractere, 3, 0);
  AjouterChampDBase(f, "Code diplôme B", TypeChampDBase::ChampCaractere, 3, 0);
  AjouterChampDBase(f, "Code diplo", TypeChampDBase::ChampCaractere, 3, 0);
  EXPECT_EQ(NomChampDBase(f, 1), "Numero");
  EXPECT_EQ(NomChampDBase(f, 2), "Code diplo");
  EXPECT_EQ(NomChampDBase(f, 3), "Code dipl1");
  EXPECT_EQ(NomChampDBase(f, 4), "Code dipl2");
  CreerFichierDBase(f);
  // The buffer is blanked by hand, since no EcrireFichierDBase loop runs here.
  std::fill(f.Enregistrement.begin(), f.Enregistrement.end(), ' ');
  EcrireValeurDBase(f, "Code diplôme A", "a");
  EcrireValeurDBase(f, "Code diplôme B", "b");
  // A value for an undeclared field is ignored without an error, and the buffer compared below
  // shows no trace of it.
  EcrireValeurDBase(f, "Absent", "z");
  // Fields are numbered from 1. The number leaves no doubt about the target here, as this field's
  // declared name is also the written name of field 2.
  EcrireValeurChampDBase(f, 4, "d");
  EXPECT_EQ(f.Enregistrement, "    a  b  d  ");
  std::string lu;
  // With false the call reads: it finds the field by its written name too, returns its number and
  // gives the value without its padding.
  EXPECT_EQ(AccederChampDBase(f, "Code dipl1", false, lu), 3);
  EXPECT_EQ(lu, "b");
  FermerFichierDBase(f);
}

TEST(DBase, ValuesInTheirFields) {
  struct Cas {
    TypeChampDBase type;
    int longueur, decimales;
    double nombre;
    std::string texte;
    std::string attendu;
    bool echec;
  } cas[] = {
      {TypeChampDBase::ChampNumerique, 6, 2, 3.5, "", "  3.50", false},
      {TypeChampDBase::ChampNumerique, 6, 1, 3.46, "", "   3.5", false},
      {TypeChampDBase::ChampNumerique, 5, 0, 1234567, "", "*****", true},
      {TypeChampDBase::ChampNumerique, 5, 0, 12345, "", "12345", false},
      // Rounded from 15 significant digits: 2.675 (stored 2.67499999...)
      // is 2.67500000000000, then 2.68.
      {TypeChampDBase::ChampNumerique, 8, 2, 2.675, "", "    2.68", false},
      {TypeChampDBase::ChampNumerique, 6, 2, 1.005, "", "  1.01", false},
      {TypeChampDBase::ChampNumerique, 6, 2, -0.125, "", " -0.13", false},
      {TypeChampDBase::ChampDate, 8, 0, 0.0, "", "        ", false},
      {TypeChampDBase::ChampDate, 8, 0, -3.0, "", "        ", false},
      {TypeChampDBase::ChampCaractere, 4, 0, 0, "é§", "\x82\xF5  ", false},
      {TypeChampDBase::ChampCaractere, 2, 0, 0, "abc", "ab", false},
  };
  // The field nombre also carries the date for date fields, where zero and negative values give
  // blanks. Numbers are aligned right and texts left; a text too long is cut, while a number too
  // wide raises an error.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    TypeFichierDBase f;
    InitialiserFichierDBase(f, "X.DBF");
    AjouterChampDBase(f, "F", c.type, c.longueur, c.decimales);
    CreerFichierDBase(f);
    std::fill(f.Enregistrement.begin(), f.Enregistrement.end(), ' ');
    bool echec = false;
    try {
      if (c.type == TypeChampDBase::ChampNumerique) EcrireNombreDBase(f, "F", c.nombre);
      if (c.type == TypeChampDBase::ChampDate) EcrireDateDBase(f, "F", c.nombre);
      if (c.type == TypeChampDBase::ChampCaractere) EcrireChaineDBase(f, "F", c.texte);
    } catch (const EDBError& e) {
      echec = true;
      EXPECT_NE(e.Message.find("DBaseErreurNombreTropLarge"), std::string::npos);
    }
    EXPECT_EQ(echec, c.echec);
    // Compared after a failure as well: the stars are already in the buffer when the exception
    // leaves. substr(1) skips the record's leading byte.
    EXPECT_EQ(f.Enregistrement.substr(1), c.attendu);
  }
}

// Texts given as values: a numeric field keeps only numbers, left as given;
// another text is left blank, which dBase readers take as no value; a
// number too wide is starred and fails. Other fields take any text.
TEST(DBase, TextValuesInNumericFields) {
  struct Cas {
    TypeChampDBase type;
    std::string texte;
    std::string attendu;
    bool echec;
  } cas[] = {
      {TypeChampDBase::ChampNumerique, "3.5", "3.5   ", false},
      {TypeChampDBase::ChampNumerique, "-12", "-12   ", false},
      {TypeChampDBase::ChampNumerique, "  42.50  ", "42.50 ", false},
      {TypeChampDBase::ChampNumerique, "-", "      ", false},
      {TypeChampDBase::ChampNumerique, "12:30", "      ", false},
      {TypeChampDBase::ChampNumerique, " 75 %", "      ", false},
      {TypeChampDBase::ChampNumerique, "1.2.3", "      ", false},
      {TypeChampDBase::ChampNumerique, "3,5", "      ", false},
      {TypeChampDBase::ChampNumerique, "", "      ", false},
      {TypeChampDBase::ChampNumerique, "1234567", "******", true},
      {TypeChampDBase::ChampCaractere, "12:30", "12:30 ", false},
      {TypeChampDBase::ChampCaractere, "-", "-     ", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // The three ways to store a text, by name, by number and through AccederChampDBase in writing
    // mode, must agree on each case.
    for (int chemin = 0; chemin < 3; ++chemin) {
      TypeFichierDBase f;
      InitialiserFichierDBase(f, "X.DBF");
      AjouterChampDBase(f, "F", c.type, 6, c.type == TypeChampDBase::ChampNumerique ? 2 : 0);
      CreerFichierDBase(f);
      // Filled with "x" and not with spaces, so that a blank result proves the field was really
      // overwritten.
      std::fill(f.Enregistrement.begin(), f.Enregistrement.end(), 'x');
      bool echec = false;
      try {
        std::string texte = c.texte;
        if (chemin == 0) EcrireValeurDBase(f, "F", texte);
        if (chemin == 1) EcrireValeurChampDBase(f, 1, texte);
        if (chemin == 2) AccederChampDBase(f, "F", true, texte);
      } catch (const EDBError& e) {
        echec = true;
        EXPECT_NE(e.Message.find("DBaseErreurNombreTropLarge"), std::string::npos);
      }
      EXPECT_EQ(echec, c.echec) << chemin;
      EXPECT_EQ(f.Enregistrement.substr(1), c.attendu) << chemin;
    }
  }
}

TEST(DBase, SetterOfAnotherTypeRaisesWithTheFileAndField) {
  TypeFichierDBase f;
  InitialiserFichierDBase(f, "X.DBF");
  AjouterChampDBase(f, "N", TypeChampDBase::ChampNumerique, 4, 0);
  AjouterChampDBase(f, "C", TypeChampDBase::ChampCaractere, 4, 0);
  CreerFichierDBase(f);
  EXPECT_THROW(EcrireChaineDBase(f, "N", "x"), EDBError);
  EXPECT_THROW(EcrireDateDBase(f, "C", 1.0), EDBError);
  try {
    EcrireNombreDBase(f, "C", 1);
    FAIL();
  } catch (const EDBError& e) {
    // The message is compared as text keys joined by a line break, so the file and field names
    // themselves do not show in it.
    EXPECT_EQ(e.Message, "DBaseErreurConversionEnNombre\r\nDBaseNomFichierNomDuChamp_SS");
  }
  FermerFichierDBase(f);
  // A second closing must be harmless. Closing also empties the fields and the name, so the state
  // has to be initialised again before another use.
  FermerFichierDBase(f);
  EXPECT_TRUE(f.Champs.empty());
  EXPECT_TRUE(f.NomFichier.empty());
}

// The file in place and its ".BAK" copy change only when a writing succeeds.
TEST(DBase, BakRotationOnSuccessAndEarlierFileKeptOnFailure) {
  testsupport::TempDir dir;
  const std::string fichier = dir.File("X.DBF");
  auto ecrire = [&](double valeur) {
    TypeFichierDBase f;
    InitialiserFichierDBase(f, fichier);
    AjouterChampDBase(f, "N", TypeChampDBase::ChampNumerique, 5, 0);
    try {
      EcrireFichierDBase(f, nullptr, [valeur](TypeFichierDBase& e) {
        if (e.NumeroEnregistrement > 1) return true;
        EcrireNombreDBase(e, "N", valeur);
        return false;
      }, nullptr);
    } catch (const EDBError&) {
      // The state is closed on the failing path too, before the same exception goes on to the
      // EXPECT_THROW below.
      FermerFichierDBase(f);
      throw;
    }
    FermerFichierDBase(f);
  };
  ecrire(1);
  const std::string premier = echanges_essai::LireOctets(fichier);
  EXPECT_FALSE(std::filesystem::exists(dir.File("X.BAK")));
  ecrire(2);
  const std::string second = echanges_essai::LireOctets(fichier);
  // The two contents must differ, or the comparisons with the ".BAK" copy below would prove
  // nothing.
  EXPECT_NE(premier, second);
  EXPECT_EQ(echanges_essai::LireOctets(dir.File("X.BAK")), premier);
  // Seven digits for a field of 5: the failure comes in the middle of the writing, after which the
  // file must still hold 2 and the copy 1.
  EXPECT_THROW(ecrire(1234567), EDBError);
  EXPECT_EQ(echanges_essai::LireOctets(fichier), second);
  EXPECT_EQ(echanges_essai::LireOctets(dir.File("X.BAK")), premier);
  ecrire(3);
  EXPECT_EQ(echanges_essai::LireOctets(dir.File("X.BAK")), second);
  int fichiers = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++fichiers;
  // The target and its ".BAK" copy, and nothing else.
  EXPECT_EQ(fichiers, 2) << "no temporary file left";
}

TEST(DBase, FileThatCannotBeWrittenNamesTheSystemError) {
  testsupport::TempDir dir;
  TypeFichierDBase f;
  // The folder "absent" does not exist, so creation fails with ENOENT before any record is asked
  // for.
  InitialiserFichierDBase(f, dir.File("absent/X.DBF"));
  AjouterChampDBase(f, "A", TypeChampDBase::ChampCaractere, 1, 0);
  try {
    EcrireFichierDBase(f, nullptr, [](TypeFichierDBase&) { return true; }, nullptr);
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(e.Message, "DBaseErreurCreation_S\r\n" + SysErrorMessage(ENOENT));
  }
  FermerFichierDBase(f);
}

// The new file is written beside the target and held open in the state
// until it is put in place: a target that cannot be replaced (a folder of
// that name) fails with the system error, and neither the open file nor
// the new file is left behind.
TEST(DBase, NewFileClosedAndRemovedWhenItCannotBePutInPlace) {
  testsupport::TempDir dir;
  const std::string cible = dir.File("X.DBF");
  std::filesystem::create_directory(cible);
  TypeFichierDBase f;
  InitialiserFichierDBase(f, cible);
  AjouterChampDBase(f, "A", TypeChampDBase::ChampCaractere, 1, 0);
  try {
    EcrireFichierDBase(f, nullptr, [](TypeFichierDBase&) { return true; }, nullptr);
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(e.Message, "DBaseErreurCreation_S\r\n" + SysErrorMessage(EISDIR));
  }
  // Checked before FermerFichierDBase is called, which shows that the failed writing does its own
  // clean-up and does not leave it to the closing.
  EXPECT_EQ(f.Fichier, -1);
  EXPECT_TRUE(f.NomTemporaire.empty());
  FermerFichierDBase(f);
  FermerFichierDBase(f);
  int fichiers = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++fichiers;
  EXPECT_EQ(fichiers, 1) << "only the folder";
}

// A date field given a text: the program's date or "yyyymmdd"; any other
// text leaves it blank.
TEST(DBase, TextValuesInDateFields) {
  struct Cas {
    std::string texte, attendu;
  } cas[] = {
      {"31/12/2024", "20241231"}, {"02/09/2024", "20240902"}, {"20240105", "20240105"},
      {"", "        "},           {"12:30", "        "},      {"31/02/2024", "        "},
  };
  // "02/09/2024" giving 20240902 fixes the order as day, then month. A date that does not exist,
  // such as 31/02/2024, is left blank without an exception.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TypeFichierDBase f;
    InitialiserFichierDBase(f, "X.DBF");
    AjouterChampDBase(f, "JOUR", TypeChampDBase::ChampDate, 8, 0);
    CreerFichierDBase(f);
    std::fill(f.Enregistrement.begin(), f.Enregistrement.end(), 'x');
    EcrireValeurDBase(f, "JOUR", c.texte);
    EXPECT_EQ(f.Enregistrement.substr(1), c.attendu);
  }
}

// Asked for, a number too wide for its field is written as the widest
// value of its sign the field holds and told, instead of failing.
TEST(DBase, NumbersTooWideCappedWhenAsked) {
  struct Cas {
    int longueur, decimales;
    double nombre;
    std::string texte, attendu;
  } cas[] = {
      {3, 0, 1200, "", "999"},      {3, 0, -1200, "", "-99"},     {6, 2, 12345.678, "", "999.99"},
      {4, 0, 10000, "", "9999"},    {3, 0, 0, "1200", "999"},     {3, 0, 0, "-15.5", "-99"},
  };
  // The minus sign takes one of the places, so -1200 in 3 places gives -99, and 6 places with 2
  // decimals hold at most 999.99. A text is judged by its length as given: "-15.5" is capped in 3
  // places although -16 would fit.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    TypeFichierDBase f;
    InitialiserFichierDBase(f, "X.DBF");
    AjouterChampDBase(f, "CAPACITE", TypeChampDBase::ChampNumerique, c.longueur, c.decimales);
    std::vector<std::pair<std::string, double>> plafonnes;
    // Setting this callback is what turns the failure into capping.
    f.SurNombrePlafonne = [&](const std::string& champ, double valeur) { plafonnes.emplace_back(champ, valeur); };
    CreerFichierDBase(f);
    if (c.texte.empty())
      EcrireNombreDBase(f, "CAPACITE", c.nombre);
    else
      EcrireValeurDBase(f, "CAPACITE", c.texte);
    EXPECT_EQ(f.Enregistrement.substr(1), c.attendu);
    const double vraie = c.texte.empty() ? c.nombre : std::stod(c.texte);
    // Told exactly once, with the value as it was before capping.
    EXPECT_EQ(plafonnes, (std::vector<std::pair<std::string, double>>{{"CAPACITE", vraie}}));
  }
}

// The numbers, a date given as text and a capped number, read back by
// Python's dbfread.
TEST(DBase, DbfreadReadsRoundedNumbersDatesAndCappedNumbers) {
  if (std::system((Python() + " -c 'import dbfread' > /dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "python3-dbfread absent";
  testsupport::TempDir dir;
  const std::string fichier = dir.File("ARRONDIS.DBF");
  TypeFichierDBase f;
  InitialiserFichierDBase(f, fichier);
  AjouterChampDBase(f, "PRIX", TypeChampDBase::ChampNumerique, 8, 2);
  AjouterChampDBase(f, "NAISSANCE", TypeChampDBase::ChampDate, 8, 0);
  AjouterChampDBase(f, "CAPACITE", TypeChampDBase::ChampNumerique, 3, 0);
  // It does nothing with what it is told, but must be set for 1200 to become 999 and not raise an
  // error.
  f.SurNombrePlafonne = [](const std::string&, double) {};
  EcrireFichierDBase(f, nullptr, [](TypeFichierDBase& e) {
    if (e.NumeroEnregistrement > 1) return true;
    EcrireNombreDBase(e, "PRIX", 2.675);
    EcrireValeurDBase(e, "NAISSANCE", "14/07/1989");
    EcrireNombreDBase(e, "CAPACITE", 1200);
    return false;
  }, nullptr);
  FermerFichierDBase(f);
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_dbf.py").string();
  // The record is 1 + 8 + 8 + 3 = 20 bytes. The expected text is plain ASCII, so it needs no
  // conversion.
  EXPECT_EQ(Executer(Python() + " '" + script + "' '" + fichier + "'", dir.File("py.txt")),
            "entete 130 20 1\n"
            "champ PRIX N 8 2\n"
            "champ NAISSANCE D 8 0\n"
            "champ CAPACITE N 3 0\n"
            "valeurs [2.68, datetime.date(1989, 7, 14), 999]\n");
}

}  // namespace
