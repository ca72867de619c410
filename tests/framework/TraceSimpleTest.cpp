/*
 * Drives a trace that appends lines to a file, then the list that keeps track of such traces, then
 * the network trace set up from the registry. Most tests write through a TTraceSimple and read the
 * file back as raw bytes, so the CR LF ends and one-byte accents are compared exactly. The trace
 * also writes lines of its own when its level changes or it is destroyed, so the expected texts
 * count them. The last fixture works on machine-wide state and clears it after each test.
 */
#include "framework/TraceSimple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// Answers an empty string for an absent file, so a test can compare with "" whether or not the
// trace has made its file yet.
std::string LireFichier(const std::string& chemin) {
  if (!std::filesystem::exists(chemin)) return {};
  const auto octets = testsupport::ReadFileBytes(chemin);
  return std::string(octets.begin(), octets.end());
}

TEST(TraceSimple, LevelChangesAreAnnounced) {
  testsupport::TempDir dir;
  const std::string f = dir.File("r.traces");
  TTraceSimple t("Essai", f, false, 7, true);
  EXPECT_EQ(t.Niveau(), 0);
  EXPECT_EQ(t.Valeur(), 7);
  EXPECT_EQ(LireFichier(f), "");  // silent at level 0, no announcement at creation
  t.SetNiveau(2);
  // Setting the level it already has adds no second announcement, and the repeated Desactiver
  // below adds no second closing line.
  t.SetNiveau(2);
  EXPECT_EQ(LireFichier(f), "Trace activée (2).\r\n");
  t.Desactiver();
  EXPECT_EQ(t.Niveau(), 0);
  t.Desactiver();
  EXPECT_EQ(LireFichier(f), "Trace activée (2).\r\nTrace désactivée.\r\n");
  // The texts are Windows-1252: "é" is one byte.
  EXPECT_NE(LireFichier(f).find("activ\xE9"), std::string::npos);
}

TEST(TraceSimple, EcrireHonoursTheSwitchAndTheMinimumLevel) {
  testsupport::TempDir dir;
  const std::string f = dir.File("r.traces");
  TTraceSimple t("Essai", f, false, 0, true);
  t.SetNiveau(2);
  const std::string annonce = "Trace activée (2).\r\n";
  // A message passes when its switch is on and its minimum is not above the trace's level. At
  // level 2 the minimums 0, 1 and 2 pass and 3 does not, while "d" is stopped by its switch alone.
  struct Cas {
    const char* message;
    bool actif;
    Integer minimum;
    bool ecrit;
  } cas[] = {
      {"a", true, 1, true},  {"b", true, 2, true},  {"c", true, 3, false},
      {"d", false, 1, false}, {"e", true, 0, true},
  };
  // Grows with the messages that should pass, giving the announcement, then a, b and e in call
  // order.
  std::string attendu = annonce;
  for (const auto& c : cas) {
    t.Ecrire(c.message, c.actif, c.minimum);
    if (c.ecrit) attendu += std::string(c.message) + "\r\n";
  }
  EXPECT_EQ(LireFichier(f), attendu);
  TTraceSimple::Ecrire(nullptr, "rien", true, 0);  // a nil trace writes nothing
  t.SetIndentation(3);
  t.Ecrire("f", true, 1);
  EXPECT_EQ(LireFichier(f), attendu + "   f\r\n");
  t.SetActif(false);
}

TEST(TraceSimple, TimeStampedLines) {
  testsupport::TempDir dir;
  const std::string f = dir.File("r.traces");
  TTraceSimple t("Essai", f, true, 0, true);
  t.SetNiveau(1);
  t.SetIndentation(2);
  t.Ecrire("message", true, 1);
  t.SetActif(false);  // no closing line
  const std::string texte = LireFichier(f);
  // The match must cover the whole file, so a third line would fail it. The dot in "activ.e" takes
  // the single byte of the accented letter. "message" follows the colon after three spaces: one
  // from the separator and two from the indentation, which was set after the announcement was
  // written.
  EXPECT_TRUE(std::regex_match(texte, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d : Trace activ.e \(1\)\.\r\n)"
                                                 R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d :   message\r\n)")))
      << texte;
}

TEST(TraceSimple, MissingFolderIsCreatedAndExistingFileAppendedTo) {
  testsupport::TempDir dir;
  const std::string f = dir.File("a/b/r.traces");
  {
    // Leaving the block destroys the trace while its level is still 1, and that writes the closing
    // line. The second block then opens the same file and adds its three lines after the first
    // three.
    TTraceSimple t("Essai", f, false, 0, true);
    t.SetNiveau(1);
    t.Ecrire("un", true, 1);
  }
  {
    TTraceSimple t("Essai", f, false, 0, true);
    t.SetNiveau(1);
    t.Ecrire("deux", true, 1);
  }
  EXPECT_EQ(LireFichier(f),
            "Trace activée (1).\r\nun\r\nTrace désactivée.\r\n"
            "Trace activée (1).\r\ndeux\r\nTrace désactivée.\r\n");
}

TEST(TraceSimple, UnwritableFileDropsTheLineSilently) {
  testsupport::TempDir dir;
  {
    // Opening the stream without writing is enough to leave an empty ordinary file, which then
    // blocks a folder of the same name.
    std::ofstream o(dir.File("fichier"));
  }
  // A folder that cannot exist: a file is in its way.
  TTraceSimple t("Essai", dir.File("fichier/r.traces"), false, 0, true);
  EXPECT_NO_THROW(t.SetNiveau(1));
  EXPECT_NO_THROW(t.Ecrire("x", true, 1));
}

TEST(TracesSimples, ListOfTracesAndItsFinalisation) {
  testsupport::TempDir dir;
  const std::string f = dir.File("r.traces");
  auto* a = new TTraceSimple("A", f, false, 0, true);
  auto* b = new TTraceSimple("B", f, false, 0, true);
  auto traces = TTracesSimples::Traces();
  EXPECT_NE(std::find(traces.begin(), traces.end(), a), traces.end());
  // Deleting a trace by hand takes it off the list. That matters for Finaliser below, which frees
  // what is still listed and would otherwise free this one twice.
  delete a;
  traces = TTracesSimples::Traces();
  EXPECT_EQ(std::find(traces.begin(), traces.end(), a), traces.end());
  b->SetNiveau(1);
  TTracesSimples::Finaliser();  // frees b, which says goodbye
  EXPECT_TRUE(TTracesSimples::Traces().empty());
  // Both traces share the file, yet just two lines appear: a stayed at level 0 and so had nothing
  // to announce or close.
  EXPECT_EQ(LireFichier(f), "Trace activée (1).\r\nTrace désactivée.\r\n");
}

// Gives the tests access to the machine-wide trace setting and removes both the setting and the
// trace file after each of them, so that the next one starts with the value absent.
class TraceReseau : public ::testing::Test {
 protected:
  void TearDown() override {
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    // The false argument opens the key without creating it, so the clean-up does not leave a new
    // key behind.
    if (r.OpenKey("\\Software\\Quillon Savaret\\Traces", false)) r.DeleteValue("Reseau");
    // A missing file is no error for remove, which suits the tests that write no trace.
    std::filesystem::remove(FichierTraceReseau());
  }
  // Creates the key if needed, then hands the open registry to f. A failed ASSERT_TRUE leaves this
  // helper before f runs, but the calling test carries on.
  static void Ecrire(const std::function<void(TRegistry&)>& f) {
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillon Savaret\\Traces", true));
    f(r);
  }
};

TEST_F(TraceReseau, FileGoesToTheUserDataFolder) {
  const std::string f = FichierTraceReseau();
  EXPECT_EQ(f, UserDataFolder() + ExtractFileName(ExecutableFileName()) + ".Reseau.traces");
}

// One case reads and writes the machine setting: the test processes run side
// by side and share the settings file.
TEST_F(TraceReseau, LevelComesFromTheMachineSettingsAndTheTraceIsMadeAtIt) {
  EXPECT_EQ(LireNiveauTraceReseau(), 0);  // absent
  Ecrire([](TRegistry& r) { r.WriteInteger("Reseau", 3); });
  EXPECT_EQ(LireNiveauTraceReseau(), 3);
  Ecrire([](TRegistry& r) { r.WriteString("Reseau", "trois"); });
  EXPECT_EQ(LireNiveauTraceReseau(), 0);  // not an integer

  Ecrire([](TRegistry& r) { r.WriteInteger("Reseau", 2); });
  // The caller owns the returned trace. It already stands at the level read from the settings, and
  // its announcement is written without a call to SetNiveau here.
  TTraceSimple* t = CreerTraceReseau();
  EXPECT_EQ(t->Nom(), "Reseau");
  EXPECT_EQ(t->Niveau(), 2);
  EXPECT_EQ(t->Fichier(), FichierTraceReseau());
  t->Ecrire("connexion", true, 2);
  // Must come before the file is read, since the closing line checked below is written on
  // destruction.
  delete t;
  const std::string texte = LireFichier(FichierTraceReseau());
  EXPECT_NE(texte.find(" : Trace activée (2).\r\n"), std::string::npos);
  EXPECT_NE(texte.find(" : connexion\r\n"), std::string::npos);
  EXPECT_NE(texte.find(" : Trace désactivée.\r\n"), std::string::npos);
}

}  // namespace
