/*
 * Drives TIniFile on files in a temporary folder and compares the bytes on disk as well as the
 * values read back, because the layout is part of what is promised. In the ordinary mode a write
 * reaches the file without UpdateFile, and accented letters written by the program are stored as
 * single Windows-1252 bytes. In rewrite mode changes wait in memory for UpdateFile. The damage
 * hook is shared by the whole process, so the test that replaces it also puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Classes.h"
#include "platform/Registry.h"
#include "platform/SettingsFile.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// Works on raw bytes, so line ends and accented letters are compared as they are stored.
std::string ReadText(const std::string& path) {
  std::vector<Byte> b = testsupport::ReadFileBytes(path);
  return std::string(b.begin(), b.end());
}

// Copies the list into a vector so that one EXPECT_EQ checks content, order and count together.
std::vector<std::string> Lines(const TStrings& l) {
  std::vector<std::string> out;
  for (Integer i = 0; i < l.Count(); ++i) out.push_back(l[i]);
  return out;
}

using VIni = std::vector<std::string>;

TEST(TIniFile, RoundTripOfAnExportFormat) {
  testsupport::TempDir tmp;
  std::string name = tmp.File("Défaut.FEX");
  {
    TIniFile ini(name);
    // The file does not exist yet, and reading from it gives the default instead of raising.
    EXPECT_EQ(ini.ReadString("General", "Type", "absent"), "absent");
    ini.WriteBool("General", "AvecEntete", true);
    ini.WriteInteger("General", "Separateur", 9);
    ini.WriteString("General", "Titre", "Élèves de 2nde");
    ini.WriteInteger("Matières", "Libellé", 2);
    ini.WriteInteger("Matières", "Code", 1);
    // Written after the Matières values but expected above that header: a new key goes to the end
    // of its own section, not to the end of the file.
    ini.WriteFloat("General", "Coef", 2.5);
  }
  EXPECT_EQ(ReadText(name),
            "[General]\r\nAvecEntete=1\r\nSeparateur=9\r\nTitre=\xC9l\xE8ves de 2nde\r\nCoef=2,5\r\n"
            "[Mati\xE8res]\r\nLibell\xE9=2\r\nCode=1\r\n");
  TIniFile ini(name);
  // Section and key names match whatever their case, accented letters included, as the checks on
  // MATIÈRES and LIBELLÉ show.
  EXPECT_TRUE(ini.ReadBool("general", "avecentete", false));
  EXPECT_EQ(ini.ReadInteger("GENERAL", "Separateur", 0), 9);
  EXPECT_EQ(ini.ReadString("General", "Titre", ""), "Élèves de 2nde");
  EXPECT_EQ(ini.ReadFloat("General", "Coef", 0), 2.5);
  EXPECT_TRUE(ini.SectionExists("MATIÈRES"));
  EXPECT_TRUE(ini.ValueExists("Matières", "LIBELLÉ"));

  TStringList l;
  ini.ReadSections(l);
  EXPECT_EQ(Lines(l), (VIni{"General", "Matières"}));
  // The same list is passed again, so the call has to replace its content and not add to it.
  ini.ReadSection("Matières", l);
  EXPECT_EQ(Lines(l), (VIni{"Libellé", "Code"}));
  ini.ReadSectionValues("Matières", l);
  EXPECT_EQ(Lines(l), (VIni{"Libellé=2", "Code=1"}));

  ini.WriteInteger("Matières", "Code", 5);  // replaced in place
  ini.DeleteKey("Matières", "Libellé");
  ini.ReadSectionValues("Matières", l);
  EXPECT_EQ(Lines(l), (VIni{"Code=5"}));
  ini.EraseSection("General");
  EXPECT_FALSE(ini.SectionExists("General"));
  ini.UpdateFile();
  EXPECT_EQ(ReadText(name), "[Mati\xE8res]\r\nCode=5\r\n");
}

TEST(TIniFile, ReadsFilesWrittenByOthersAsTheProfileFunctionsDo) {
  testsupport::TempDir tmp;
  std::string name = tmp.File("x.ini");
  std::ofstream(name, std::ios::binary) << "; commentaire\n"
                                           "[ A ]\n"
                                           "  cle  =  valeur avec blancs  \n"
                                           "quote=\"entre guillemets\"\n"
                                           "hex=0x1F\n"
                                           "dollar=$10\n"
                                           "mauvais=12a\n"
                                           "ligne sans signe\n"
                                           "\n"
                                           "[B]\r\n"
                                           "k=v\r\n";
  TIniFile ini(name);
  EXPECT_EQ(ini.ReadString("A", "cle", ""), "valeur avec blancs");
  // The quotes around a value are layout and are taken off.
  EXPECT_EQ(ini.ReadString("A", "quote", ""), "entre guillemets");
  EXPECT_EQ(ini.ReadInteger("A", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("A", "dollar", 0), 16);
  // "12a" is not a number, so the default is returned and nothing is raised.
  EXPECT_EQ(ini.ReadInteger("A", "mauvais", -1), -1);
  EXPECT_FALSE(ini.ReadBool("A", "absent", false));
  EXPECT_EQ(ini.ReadString("B", "k", ""), "v");
  // A write keeps the comment and the unreadable line.
  ini.WriteString("B", "n", "1");
  std::string text = ReadText(name);
  // The file was written with bare \n here; the expected \r\n shows that a write also brings the
  // line ends to the usual form.
  EXPECT_NE(text.find("; commentaire\r\n"), std::string::npos);
  EXPECT_NE(text.find("ligne sans signe\r\n"), std::string::npos);
  EXPECT_NE(text.find("[B]\r\nk=v\r\nn=1\r\n"), std::string::npos);
}

// A file the program wrote, to which another tool added lines: a value in
// UTF-8 with characters Windows-1252 lacks, a value laid out with blanks, a
// line without "=", a section header followed by a value and one joined to
// the next line. Saving another value changes that value's line and no
// other byte; the headers are reported with the damaged lines.
TEST(TIniFile, ARewriteKeepsEveryLineItDidNotChange) {
  testsupport::TempDir tmp;
  std::string name = tmp.File("x.ini");
  {
    TIniFile ini(name);
    ini.WriteInteger("Options", "Largeur", 800);
    ini.WriteString("Options", "Dossier", "C:\\Données");
    ini.WriteString("Autre", "k", "v");
  }
  // The literal is cut after \xE9 because the "e" that follows is a hexadecimal digit and would
  // join the escape.
  ASSERT_EQ(ReadText(name), "[Options]\r\nLargeur=800\r\nDossier=C:\\Donn\xE9" "es\r\n[Autre]\r\nk=v\r\n");
  const std::string avant =
      "; modifi\xC3\xA9 \xE2\x86\x92 la main\r\n"
      "[Options]\r\n"
      "Largeur=800\r\n"
      "Dossier=C:\\Donn\xE9" "es\r\n"
      "  Archives  =  D:\\\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x86\x92 2024  \r\n"
      "ligne sans signe\r\n"
      "[Autre] Largeur=640\r\n"
      "k=v\r\n"
      "[Suite]Hauteur=480\r\n";
  std::ofstream(name, std::ios::binary) << avant;
  std::vector<std::string> damage;
  TSettingsDamageHook oldHook = SettingsDamageHook;
  SettingsDamageHook = [&](const std::string& m) { damage.push_back(m); };

  TIniFile ini(name);
  EXPECT_EQ(ini.ReadString("Options", "Archives", ""), "D:\\\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x86\x92 2024");
  EXPECT_EQ(ini.ReadString("Autre", "k", ""), "v");
  EXPECT_TRUE(ini.SectionExists("Suite"));
  // The hand-made line is first given a new value and then deleted, so the expected text lacks the
  // whole line, its outer blanks included.
  ini.WriteInteger("Options", "Archives", 0);
  ini.DeleteKey("Options", "Archives");
  ini.WriteInteger("Options", "Largeur", 1024);
  // The expected text is derived from the starting one by the same two changes. 11 is the length
  // of "Largeur=800", which occurs once because the other Largeur is 640; the erase runs from the
  // blanks before Archives to the start of the next line.
  std::string attendu = avant;
  attendu.replace(attendu.find("Largeur=800"), 11, "Largeur=1024");
  attendu.erase(attendu.find("  Archives"), attendu.find("ligne sans") - attendu.find("  Archives"));
  EXPECT_EQ(ReadText(name), attendu);
  ASSERT_FALSE(damage.empty());
  EXPECT_NE(damage[0].find("(ligne 7)"), std::string::npos) << damage[0];
  // The installed function refers to the local damage vector, so it has to be gone before that
  // vector is.
  SettingsDamageHook = oldHook;

  // Without a change to any of them, every line stays as it stands.
  std::ofstream(name, std::ios::binary) << avant;
  // The object last saved 1024 and no Archives line, and the file was put back behind it. The
  // result can equal the starting text only if the write begins from what the file holds now.
  ini.WriteInteger("Options", "Largeur", 800);
  EXPECT_EQ(ReadText(name), avant);
}

TEST(TIniFile, NamesAndValuesThatWouldBreakTheLayoutAreRefused) {
  testsupport::TempDir tmp;
  TIniFile ini(tmp.File("x.ini"));
  // Written as it stands, this value would be read back as a new section with a key of its own.
  // The names below would likewise end a header early, move the border between name and value, or
  // look like a header.
  EXPECT_THROW(ini.WriteString("S", "k", "a\r\n[Autre]\r\nk=injecte"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S]", "k", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S", "k=1", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S", "[k", "v"), EIniFileException);
  // The refusal comes before anything is written, so no empty file is left.
  EXPECT_FALSE(FileExists(tmp.File("x.ini")));
  // Erasing from a missing file creates nothing.
  ini.EraseSection("S");
  ini.DeleteKey("S", "k");
  EXPECT_FALSE(FileExists(tmp.File("x.ini")));
}

TEST(TIniFile, UnwritableFolderRaises) {
  // Folders cannot be created under /proc even by root, so the write fails whoever runs the test.
  TIniFile ini("/proc/quillon-none/x.ini");
  EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
  EXPECT_THROW(ini.WriteString("S", "k", "v"), EIniFileException);
}

// Made anew in memory: the file on disk is neither read nor changed until
// UpdateFile replaces it whole; a file that cannot be written raises and
// stays as it was.
TEST(TIniFile, RewriteModeReplacesTheFileOnceWhole) {
  testsupport::TempDir tmp;
  const std::string name = tmp.File("Format.FIM");
  std::ofstream(name, std::ios::binary) << "[Ancien]\r\nA=1\r\n";
  {
    TIniFile ini(name, TIniFile::imRewrite);
    EXPECT_FALSE(ini.SectionExists("Ancien"));
    ini.WriteInteger("General", "Type", 2);
    ini.WriteBool("General", "AvecEntete", true);
    ini.WriteInteger("Matières", "Col2_0", 1);
    // Pending values can be read back before they are saved.
    EXPECT_EQ(ini.ReadInteger("General", "Type", 0), 2);
    EXPECT_EQ(ReadText(name), "[Ancien]\r\nA=1\r\n");
    ini.UpdateFile();
  }
  EXPECT_EQ(ReadText(name), "[General]\r\nType=2\r\nAvecEntete=1\r\n[Mati\xE8res]\r\nCol2_0=1\r\n");
  {
    TIniFile ini(name, TIniFile::imRewrite);
    ini.WriteInteger("General", "Type", 3);
  }
  // 17 is the length of "[General]\r\nType=2"; saving on destruction would show Type=3.
  EXPECT_EQ(ReadText(name).substr(0, 17), "[General]\r\nType=2") << "nothing written without UpdateFile";
  const std::string dossier = tmp.File("dossier");
  // A folder standing under the file's name makes the write fail even for root, whom file modes do
  // not stop.
  std::filesystem::create_directory(dossier);
  TIniFile ini(dossier, TIniFile::imRewrite);
  ini.WriteInteger("General", "Type", 3);
  EXPECT_THROW(ini.UpdateFile(), EIniFileException);
  EXPECT_TRUE(std::filesystem::is_directory(dossier));
}

}  // namespace
