/*
 * Exercises TRegistry, which keeps registry keys and values in text files: registry.ini for the
 * current user, and for the machine root a machine.ini in the system folder overlaid by one in the
 * user's folder. The fixture points both folders into a temporary one and collects the damage
 * reports, so tests can check values, file bytes and messages side by side. Outside an update a
 * write reaches the file at once, and other objects see it through the file. The last tests kill a
 * write before each of its steps to show that the file changes as a whole.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Classes.h"
#include "platform/SettingsFile.h"
#include "platform/SysUtils.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

std::string ReadRegistryText(const std::string& path) {
  std::vector<Byte> b = testsupport::ReadFileBytes(path);
  return std::string(b.begin(), b.end());
}

// Replaces what the file held. The stream is a temporary, so the text is flushed and the file
// closed when the statement ends.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> RegistryLines(const TStrings& l) {
  std::vector<std::string> out;
  for (Integer i = 0; i < l.Count(); ++i) out.push_back(l[i]);
  return out;
}

// A user and a system configuration folder of their own for each test.
class RegistryTest : public ::testing::Test {
 protected:
  // Both folders are made before the variables point to them. The hook collects reports in
  // damage_, where tests count them and look into their text.
  void SetUp() override {
    ForceDirectories(tmp_.File("user"));
    ForceDirectories(tmp_.File("system"));
    SaveEnv("QUILLON_CONFIG_DIR", tmp_.File("user"));
    SaveEnv("QUILLON_SYSTEM_CONFIG_DIR", tmp_.File("system"));
    hooks_.Replace(SettingsDamageHook, [this](const std::string& m) { damage_.push_back(m); });
  }
  // Only the environment is put back here; hooks_ restores the hook when it is destroyed.
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  // The earlier state is recorded before the change. No value stands for "was not set", so
  // TearDown can unset the variable again instead of leaving it empty.
  void SaveEnv(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }
  std::string User(const std::string& f) { return tmp_.File("user/" + f); }
  std::string System(const std::string& f) { return tmp_.File("system/" + f); }

  testsupport::TempDir tmp_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  testsupport::HookGuard hooks_;
  std::vector<std::string> damage_;
};

const char* kSession = "Software\\Quillon Savaret\\QUILLON 1.0\\Session";

TEST_F(RegistryTest, ValuesRoundTripThroughTheUserFile) {
  {
    TRegistry r;
    EXPECT_EQ(r.RootKey(), HKEY_CURRENT_USER);
    // Without the create flag a missing key is refused and not made; the next line makes it.
    EXPECT_FALSE(r.OpenKey(kSession, false));
    ASSERT_TRUE(r.OpenKey(kSession, true));
    EXPECT_EQ(r.CurrentPath(), kSession);
    // Backslashes, quotes and accents, and below them line breaks and a control character, are
    // what the file's text form has to escape or encode.
    r.WriteString("Fichier Import", "C:\\données\\élèves \"2024\".txt");
    r.WriteString("Multi", "ligne 1\r\nligne 2\ttab\x01");
    r.WriteExpandString("Chemin", "$HOME/x");
    r.WriteInteger("Niveau", -42);
    r.WriteBool("Actif", true);
    r.WriteFloat("Coef", 1.5);
    r.WriteDateTime("Depuis", EncodeDate(2024, 2, 29) + 0.25);
    // The zeros in the middle show that the length is taken from the argument and the data does
    // not end at a zero byte.
    const Byte pwd[16] = {1, 2, 3, 250, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    r.WriteBinaryData("MotDePasse", pwd, sizeof pwd);
    // The empty name is valid and stands for the key's default value.
    r.WriteString("", "valeur par défaut");
  }
  // A second object has to get its values from the file. The path is spelled in another case to
  // show that key names ignore it, as value names do below.
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("software\\QUILLON SAVARET\\quillon 1.0\\session"));
  EXPECT_EQ(r.ReadString("fichier import"), "C:\\données\\élèves \"2024\".txt");
  EXPECT_EQ(r.ReadString("Multi"), "ligne 1\r\nligne 2\ttab\x01");
  EXPECT_EQ(r.ReadString("Chemin"), "$HOME/x");
  EXPECT_EQ(r.GetDataType("Chemin"), rdExpandString);
  EXPECT_EQ(r.ReadInteger("Niveau"), -42);
  EXPECT_TRUE(r.ReadBool("Actif"));
  EXPECT_EQ(r.ReadFloat("Coef"), 1.5);
  // A quarter of a day is exact in binary, so the two dates can be compared for equality.
  EXPECT_EQ(r.ReadDateTime("Depuis"), EncodeDate(2024, 2, 29) + 0.25);
  Byte back[16] = {};
  EXPECT_EQ(r.ReadBinaryData("MotDePasse", back, sizeof back), 16);
  EXPECT_EQ(back[3], 250);
  EXPECT_EQ(r.ReadBinaryBytes("MotDePasse").size(), 16u);
  EXPECT_EQ(r.ReadString(""), "valeur par défaut");
  // An integer takes 4 bytes; -1 tells a missing value from an empty one.
  EXPECT_EQ(r.GetDataSize("Niveau"), 4);
  EXPECT_EQ(r.GetDataSize("Absent"), -1);

  // The file is UTF-8 text the user can read.
  std::string text = ReadRegistryText(User("registry.ini"));
  EXPECT_NE(text.find("[Software\\Quillon Savaret\\QUILLON 1.0\\Session]"), std::string::npos);
  // The file holds UTF-8 with doubled backslashes, although the program's own strings carry
  // accented letters as single bytes.
  EXPECT_NE(text.find("\"Fichier Import\"=\"C:\\\\donn\xC3\xA9" "es"), std::string::npos);
  EXPECT_NE(text.find("\"Niveau\"=int:-42"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat(User("registry.ini").c_str(), &st), 0);
  // Readable and writable by the owner alone: the values may include passwords.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RegistryTest, MissingValuesAndWrongTypesFollowThePlatform) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("Software\\Test", true));
  r.WriteString("Texte", "abc");
  r.WriteInteger("Nombre", 3);
  // A missing string reads as empty and missing binary data as 0 bytes, while the other types have
  // no neutral value and raise. Callers of those must test with ValueExists first or catch the
  // exception.
  EXPECT_EQ(r.ReadString("Absent"), "");
  EXPECT_THROW(r.ReadInteger("Absent"), ERegistryException);
  EXPECT_THROW(r.ReadBool("Absent"), ERegistryException);
  EXPECT_THROW(r.ReadFloat("Absent"), ERegistryException);
  EXPECT_THROW(r.ReadDateTime("Absent"), ERegistryException);
  Byte b[4];
  EXPECT_EQ(r.ReadBinaryData("Absent", b, 4), 0);
  EXPECT_THROW(r.ReadInteger("Texte"), ERegistryException);
  EXPECT_THROW(r.ReadString("Nombre"), ERegistryException);
  // An integer is not converted to a float; the stored type has to match the call.
  EXPECT_THROW(r.ReadFloat("Nombre"), ERegistryException);
  EXPECT_THROW(r.ReadBinaryData("Texte", b, 4), ERegistryException);
  r.WriteBinaryData("Gros", "12345678", 8);
  EXPECT_THROW(r.ReadBinaryData("Gros", b, 4), ERegistryException);  // larger than the buffer
  try {
    r.ReadInteger("Texte");
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message, "Type de données incorrect pour 'Texte'");
  }
}

TEST_F(RegistryTest, KeysValuesNamesAndDeletion) {
  TRegistry r;
  // A leading backslash starts from the root. That is why the second OpenKey does not nest under
  // Fenetres, while "Sous" without one opens below Traces.
  ASSERT_TRUE(r.OpenKey("\\Software\\Q\\Prog\\Fenetres", true));
  r.WriteInteger("Gauche", 10);
  ASSERT_TRUE(r.OpenKey("\\Software\\Q\\Prog\\Traces", true));
  r.WriteInteger("Reseau", 2);
  r.WriteInteger("Niveau", 1);
  ASSERT_TRUE(r.OpenKey("Sous", true));  // relative to the open key
  EXPECT_EQ(r.CurrentPath(), "Software\\Q\\Prog\\Traces\\Sous");

  // Only the deepest keys were opened for creation; the keys on the way exist as well, without
  // values of their own.
  EXPECT_TRUE(r.KeyExists("\\Software\\Q"));  // parents exist
  EXPECT_TRUE(r.KeyExists("\\SOFTWARE\\q\\prog"));
  EXPECT_FALSE(r.KeyExists("\\Software\\Q\\Autre"));
  // A control character in a key name makes OpenKey return false, even with the create flag.
  EXPECT_FALSE(r.OpenKey("\\bad\x01key", true));

  ASSERT_TRUE(r.OpenKey("\\Software\\Q\\Prog", false));
  TStringList names;
  r.GetKeyNames(names);
  // Direct children only: Sous lies one level further down and is not listed.
  EXPECT_EQ(RegistryLines(names), (std::vector<std::string>{"Fenetres", "Traces"}));
  EXPECT_TRUE(r.HasSubKeys());
  ASSERT_TRUE(r.OpenKey("Traces", false));
  r.GetValueNames(names);
  // Values come in the order in which they were written, not sorted.
  EXPECT_EQ(RegistryLines(names), (std::vector<std::string>{"Reseau", "Niveau"}));
  EXPECT_TRUE(r.ValueExists("RESEAU"));
  EXPECT_TRUE(r.DeleteValue("reseau"));
  // The second deletion finds nothing and says so by its result, without raising.
  EXPECT_FALSE(r.DeleteValue("reseau"));
  EXPECT_FALSE(r.ValueExists("Reseau"));

  r.CloseKey();
  EXPECT_EQ(r.CurrentPath(), "");
  EXPECT_TRUE(r.DeleteKey("\\Software\\Q\\Prog\\Traces"));
  // Deleting a key takes its subkeys with it and leaves its sibling Fenetres alone.
  EXPECT_FALSE(r.KeyExists("\\Software\\Q\\Prog\\Traces\\Sous"));
  EXPECT_TRUE(r.KeyExists("\\Software\\Q\\Prog\\Fenetres"));
  EXPECT_FALSE(r.DeleteKey("\\Software\\Q\\Prog\\Traces"));
}

TEST_F(RegistryTest, ReadOnlyKeysRefuseWrites) {
  TRegistry r;
  EXPECT_FALSE(r.OpenKeyReadOnly("Software\\Absent"));
  ASSERT_TRUE(r.OpenKey("Software\\RO", true));
  // The same object changes from a writable key to a read-only one, so the access belongs to the
  // opened key and not to the object.
  ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\RO"));
  EXPECT_THROW(r.WriteString("x", "y"), ERegistryException);
  EXPECT_FALSE(r.DeleteValue("x"));
}

TEST_F(RegistryTest, MachineRootReadsTheSystemScopeUnderTheUsersOverlay) {
  WriteText(System("machine.ini"),
            "; written by the administrator\n"
            "[Software\\Quillon Savaret\\QUILLON 1.0]\n"
            "\"Serveur\"=\"srv.lycee\"\n"
            "\"Port\"=int:4000\n");
  TRegistry r;
  // The root is chosen before the key is opened, since a new object starts at the current user's
  // root.
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(r.OpenKey("Software\\Quillon Savaret\\QUILLON 1.0", false));
  EXPECT_EQ(r.ReadString("Serveur"), "srv.lycee");
  EXPECT_EQ(r.ReadInteger("Port"), 4000);

  // Writing the machine root goes to the user's overlay and wins from then on.
  r.WriteInteger("Port", 5000);
  EXPECT_EQ(r.ReadInteger("Port"), 5000);
  // The administrator's file must stay as it was; the new value goes to a file of the same name in
  // the user's folder.
  EXPECT_EQ(ReadRegistryText(System("machine.ini")).find("5000"), std::string::npos);
  EXPECT_NE(ReadRegistryText(User("machine.ini")).find("\"Port\"=int:5000"), std::string::npos);
  TStringList names;
  r.GetValueNames(names);
  // The user's values come first, then the system's that are not hidden. Port stands in both files
  // and is listed once.
  EXPECT_EQ(RegistryLines(names), (std::vector<std::string>{"Port", "Serveur"}));

  // Deleting the user's value shows the system's again.
  EXPECT_TRUE(r.DeleteValue("Port"));
  EXPECT_EQ(r.ReadInteger("Port"), 4000);

  // The user root is a separate file.
  TRegistry u;
  EXPECT_FALSE(u.OpenKey("Software\\Quillon Savaret\\QUILLON 1.0", false));
}

TEST_F(RegistryTest, ChangesByAnotherProcessAreSeen) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("Software\\X", true));
  r.WriteInteger("A", 1);
  // Another process rewrites the file (a new file renamed over the old one).
  std::string text = ReadRegistryText(User("registry.ini"));
  // The added line belongs to the last section of the file, which is Software\X, so B lands in the
  // key that r has open.
  WriteText(User("other.tmp"), text + "\"B\"=int:2\n");
  // The rename puts a different file under the same name, so content kept from the earlier one has
  // to be noticed as out of date.
  ASSERT_EQ(std::rename(User("other.tmp").c_str(), User("registry.ini").c_str()), 0);
  EXPECT_EQ(r.ReadInteger("B"), 2);
  // The write must start from the file as it is now; starting from what r read earlier would lose
  // B.
  r.WriteInteger("C", 3);  // keeps B
  EXPECT_EQ(r.ReadInteger("B"), 2);
  EXPECT_EQ(r.ReadInteger("A"), 1);
}

TEST_F(RegistryTest, DamagedLinesAreReportedAndKept) {
  WriteText(User("registry.ini"),
            "[Software\\X]\n"
            "\"Bon\"=int:1\n"
            "\"Cass\xC3\xA9\"=int:douze\n"  // UTF-8 "Cassé", not a number
            "ceci n'est pas une valeur\n"
            "\"Bin\"=\xFF\xFE invalid utf-8\n"
            "\"Ok\"=\"oui\"\n");
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("Software\\X", false));
  EXPECT_EQ(r.ReadInteger("Bon"), 1);
  EXPECT_EQ(r.ReadString("Ok"), "oui");
  EXPECT_FALSE(r.ValueExists("Cassé"));
  ASSERT_EQ(damage_.size(), 1u);
  EXPECT_NE(damage_[0].find("endommagé (ligne 3)"), std::string::npos);
  EXPECT_NE(damage_[0].find("registry.ini"), std::string::npos);

  // A write keeps the damaged lines as they were.
  r.WriteInteger("Nouveau", 7);
  std::string text = ReadRegistryText(User("registry.ini"));
  EXPECT_NE(text.find("\"Cass\xC3\xA9\"=int:douze\n"), std::string::npos);
  EXPECT_NE(text.find("ceci n'est pas une valeur\n"), std::string::npos);
  EXPECT_NE(text.find("\"Bin\"=\xFF\xFE invalid utf-8\n"), std::string::npos);
  EXPECT_EQ(r.ReadInteger("Nouveau"), 7);
  EXPECT_EQ(damage_.size(), 1u);  // reported once
}

// Cuts at \n and keeps empty lines inside the text. A final \n adds no empty entry, so "a\nb" and
// "a\nb\n" both give two lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    out.push_back(text.substr(at, eol - at));
    at = eol + 1;
  }
  return out;
}

// A file the program wrote, to which another tool added lines: values and
// names with characters Windows-1252 lacks ("Ł", "ź", "→"), a key of such a
// name, a value laid out by hand, a damaged value, a key header followed by
// other text and a comment. Saving another value changes that value's line
// and no other byte.
TEST_F(RegistryTest, ARewriteKeepsEveryLineItDidNotChange) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(kSession, true));
    r.WriteString("Dossier", "C:\\Données");
    r.WriteInteger("Largeur", 800);
    ASSERT_TRUE(r.OpenKey("\\Software\\X", true));
    r.WriteString("A", "a");
  }
  std::vector<std::string> lines = SplitLines(ReadRegistryText(User("registry.ini")));
  // Gives the index of a line in the current state of the vector, so results change after an
  // insertion; adding 1 gives the line number used in reports. ASSERT macros need a function
  // returning void, hence ADD_FAILURE and an index past the end.
  auto at = [&](const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    ADD_FAILURE() << line;
    return lines.size();
  };
  // The insertions below rely on Largeur standing directly after Dossier.
  ASSERT_EQ(lines[at("\"Dossier\"=\"C:\\\\Donn\xC3\xA9" "es\"") + 1], "\"Largeur\"=int:800");
  const std::string archives = "\"Archives\"=\"D:\\\\\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x86\x92 2024\"";
  lines.insert(lines.begin() + std::ptrdiff_t(at("\"Largeur\"=int:800") + 1),
               {archives, "\"Cl\xC3\xA9 \xE2\x86\x92\"=int:3", "  \"Mis en page\"   =   int:5  ",
                "\"Abim\xC3\xA9\"=int:douze", "; ajout\xC3\xA9 \xE2\x86\x92 la main"});
  // Added at the end of the file, so these keys follow the ones the program wrote.
  lines.insert(lines.end(), {"[Software\\Y] Largeur=640", "\"B\"=\"b\"", "[Software\\\xC5\x81\xC3\xB3" "d\xC5\xBA]",
                             "\"C\"=\"c\""});
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  WriteText(User("registry.ini"), text);

  TRegistry r;
  ASSERT_TRUE(r.OpenKey(kSession, false));
  EXPECT_EQ(r.ReadString("Archives"), "D:\\?\xF3" "d? ? 2024");  // read with "?" in place of what ANSI lacks
  EXPECT_EQ(r.ReadInteger("Mis en page"), 5);
  EXPECT_FALSE(r.ValueExists("Cl\xE9 ?"));  // a name the program cannot represent matches none of its own
  TStringList names;
  r.GetValueNames(names);
  EXPECT_EQ(RegistryLines(names), (std::vector<std::string>{"Dossier", "Largeur", "Archives", "Mis en page"}));
  // One report for the damaged value and one for the text that cannot be represented. The latter
  // is still readable, unlike the damaged value.
  ASSERT_EQ(damage_.size(), 2u);
  EXPECT_NE(damage_[0].find("endommag\xE9 (ligne " + std::to_string(at("\"Abim\xC3\xA9\"=int:douze") + 1) + ")"),
            std::string::npos)
      << damage_[0];
  EXPECT_NE(damage_[1].find("ligne " + std::to_string(at(archives) + 1) + " des caract\xE8res"), std::string::npos)
      << damage_[1];
  EXPECT_EQ(r.ReadString("Archives"), "D:\\?\xF3" "d? ? 2024");
  EXPECT_EQ(damage_.size(), 2u);  // reported once

  // Writing back the text read, and the same integer, changes nothing.
  r.WriteString("Archives", r.ReadString("Archives"));
  r.WriteInteger("Mis en page", 5);
  EXPECT_EQ(ReadRegistryText(User("registry.ini")), text);
  r.WriteInteger("Largeur", 1024);
  std::vector<std::string> after = SplitLines(ReadRegistryText(User("registry.ini")));
  ASSERT_EQ(after.size(), lines.size());
  // The line counts are equal, so lines can be compared by index; the expected one differs from
  // the old in a single place.
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(after[i], lines[i] == "\"Largeur\"=int:800" ? "\"Largeur\"=int:1024" : lines[i]) << i;

  // The key whose header line carries text is read; the one whose name the
  // program cannot represent is not listed.
  ASSERT_TRUE(r.OpenKey("\\Software\\Y", false));
  EXPECT_EQ(r.ReadString("B"), "b");
  ASSERT_TRUE(r.OpenKey("\\Software", false));
  r.GetKeyNames(names);
  // Session's parent is listed although it has no header of its own in the file.
  EXPECT_EQ(RegistryLines(names), (std::vector<std::string>{"Quillon Savaret", "X", "Y"}));
}

TEST_F(RegistryTest, AWriteThatFailsRaisesAndLeavesTheFileAlone) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("Software\\X", true));
  r.WriteInteger("A", 1);
  std::string before = ReadRegistryText(User("registry.ini"));
  // Without write permission on the folder no file can be created or renamed in it, whatever the
  // mode of registry.ini itself.
  ASSERT_EQ(chmod(tmp_.File("user").c_str(), 0500), 0);
  // The failure can be expected only where the mode has an effect, so creating another file in the
  // folder is tried first.
  if (access(User("probe").c_str(), F_OK) != 0 && FileExists(User("registry.ini"))) {
    std::ofstream probe(User("probe"));
    bool canStillWrite = probe.good();  // running as root ignores the mode
    probe.close();
    if (!canStillWrite) {
      EXPECT_THROW(r.WriteInteger("A", 2), ERegistryException);
      // The object must not keep the refused 2 in memory: what it reads stays in step with the
      // file.
      EXPECT_EQ(r.ReadInteger("A"), 1);
    }
  }
  // Put back so that the temporary folder can be emptied afterwards.
  chmod(tmp_.File("user").c_str(), 0700);
  EXPECT_EQ(ReadRegistryText(User("registry.ini")), before);
}

// A settings write killed before each of its steps (the SMTP settings and
// the session's values go this way): the registry file holds every earlier
// value or the new one too, never a part; the next write leaves nothing
// beside it.
TEST_F(RegistryTest, AWriteKilledAtEveryStepLeavesAWholeFile) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("Software\\X\\Smtp", true));
    // About 20 KB of values, with letters that change from one to the next (Valeur0 is all "a",
    // Valeur1 all "b"), so a file cut short or mixed up would differ from the expected text.
    for (int i = 0; i < 200; ++i) r.WriteString("Valeur" + std::to_string(i), std::string(100, 'a' + i % 26));
  }
  const std::string avant = ReadRegistryText(User("registry.ini"));
  // Makes its own TRegistry each time, so no run starts with content that an earlier one had
  // loaded.
  const auto ecrire = [] {
    TRegistry r;
    if (r.OpenKey("Software\\X\\Smtp", true)) r.WriteString("Serveur", "smtp.exemple.fr");
  };
  // Counting the steps also carries out the write, which is why the finished text can be read on
  // the next line.
  const int etapes = testsupport::EtapesDEcriture(ecrire);
  const std::string apres = ReadRegistryText(User("registry.ini"));
  ASSERT_NE(apres, avant);
  // A lower bound, so that the loop below cannot pass by having next to nothing to try.
  ASSERT_GE(etapes, 5);
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    // Every round starts from the same text, but files left beside it by a killed write stay there
    // for the next one to cope with.
    WriteText(User("registry.ini"), avant);
    ASSERT_TRUE(testsupport::TueeAvantEtape(ecrire, k));
    // The old text is expected even when the kill comes before the last step, so nothing earlier
    // may show in the file.
    EXPECT_EQ(ReadRegistryText(User("registry.ini")), avant);
  }
  ecrire();
  EXPECT_EQ(ReadRegistryText(User("registry.ini")), apres);
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(tmp_.File("user"))) noms.push_back(e.path().filename());
  // Directory iteration has no fixed order.
  std::sort(noms.begin(), noms.end());
  // The lock file stays on purpose of the layout; leftovers of the killed writes must be gone.
  EXPECT_EQ(noms, (std::vector<std::string>{"registry.ini", "registry.ini.lock"}));
}

}  // namespace

namespace {

// An update: a key created and several values written go to the file in
// one change, killed before any step of it or not; reads meanwhile do not
// see them; a cancelled update writes nothing.
TEST_F(RegistryTest, AnUpdateWritesItsKeyAndValuesInOneChange) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("Software\\X\\Autre", true));
    // A value outside the update, which has to survive it; it is read again at the end.
    r.WriteString("Garde", "oui");
  }
  const std::string avant = ReadRegistryText(User("registry.ini"));
  const auto ecrire = [] {
    TRegistry r;
    // Begun before OpenKey so that creating the key belongs to the same change as its values.
    r.BeginUpdate();
    if (!r.OpenKey("Software\\X\\Smtp", true)) return;
    r.WriteString("Serveur", "smtp.exemple.fr");
    r.WriteInteger("Port", 587);
    r.WriteBool("Authentification", true);
    r.EndUpdate();
  };
  const int etapes = testsupport::EtapesDEcriture(ecrire);
  ASSERT_GE(etapes, 4);
  // Bounded above as well, since saving the key and the three values one by one would repeat the
  // steps.
  EXPECT_LE(etapes, 5);  // one write of the file
  const std::string apres = ReadRegistryText(User("registry.ini"));
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    WriteText(User("registry.ini"), avant);
    ASSERT_TRUE(testsupport::TueeAvantEtape(ecrire, k));
    EXPECT_EQ(ReadRegistryText(User("registry.ini")), avant);
  }
  WriteText(User("registry.ini"), avant);
  {
    TRegistry r;
    r.BeginUpdate();
    ASSERT_TRUE(r.OpenKey("Software\\X\\Smtp", true));
    r.WriteString("Serveur", "smtp.exemple.fr");
    TRegistry lecteur;
    // Another object sees only what is in the file, so the key does not exist for it while the
    // update is open.
    EXPECT_FALSE(lecteur.KeyExists("Software\\X\\Smtp"));
    EXPECT_EQ(ReadRegistryText(User("registry.ini")), avant);
    r.CancelUpdate();
  }
  EXPECT_EQ(ReadRegistryText(User("registry.ini")), avant);
  ecrire();
  // The same update on the same starting text gives the same bytes as the first run.
  EXPECT_EQ(ReadRegistryText(User("registry.ini")), apres);
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("Software\\X\\Smtp"));
  EXPECT_EQ(r.ReadString("Serveur"), "smtp.exemple.fr");
  EXPECT_EQ(r.ReadInteger("Port"), 587);
  EXPECT_TRUE(r.ReadBool("Authentification"));
  // The leading backslash is needed because a key is already open and a plain path would be taken
  // as relative to it.
  ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\X\\Autre"));
  EXPECT_EQ(r.ReadString("Garde"), "oui");
}

}  // namespace
