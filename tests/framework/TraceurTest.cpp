/*
 * Checks the tracer that turns texts into finished lines, returns each one and writes it to a
 * stream in memory or in a file. The level, the indentation width, the numbering and the time
 * stamp shape a line when it is written, so they are set before the call. Further tests cover
 * sections, the callback, null tracers, the handling of new, existing and unopenable files, and
 * the shared default tracer.
 */
#include "framework/Traceur.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "support/TestSupport.h"

namespace {

// Reads back what was written to memory. A tracer that writes to another kind of stream gives an
// empty string.
std::string Contenu(TCustomTraceur& t) {
  auto* m = dynamic_cast<TMemoryStream*>(t.Flux());
  return m ? std::string(m->Bytes().begin(), m->Bytes().end()) : std::string();
}

std::string LireFichierTraceur(const std::string& chemin) {
  const auto octets = testsupport::ReadFileBytes(chemin);
  return std::string(octets.begin(), octets.end());
}

TEST(Traceur, StartsActiveAtLevelZeroWritingToMemory) {
  TCustomTraceur t;
  EXPECT_TRUE(t.Actif());
  EXPECT_EQ(t.Niveau(), 0);
  EXPECT_EQ(t.Indentation(), 2);
  EXPECT_EQ(t.Compteur(), 0);
  EXPECT_FALSE(t.Numerotation());
  EXPECT_FALSE(t.Horodatage());
  EXPECT_FALSE(t.EcritDansFichier());
  EXPECT_EQ(t.TracerLigne("un"), "un\r\n");
  EXPECT_EQ(Contenu(t), "un\r\n");
}

TEST(Traceur, NumberedTimeStampedLineAtLevelOne) {
  TCustomTraceur t;
  t.SetNumerotation(true);
  t.SetHorodatage(true);
  t.SetNiveau(1);
  const std::string ligne = t.TracerLigne("un\r\ndeux");
  // The number is padded to six characters. One space follows the bar and two more are the
  // indentation of level 1, hence three before "un". The second line of the text gets the
  // indentation alone, with no number or time.
  EXPECT_TRUE(std::regex_match(ligne, std::regex(R"(\[     1 \] \d\d/\d\d/\d\d \d\d:\d\d:\d\d \|   un\r\n  deux\r\n)")))
      << ligne;
  // The two-line text above used up one number, so the counter goes up per call and not per line
  // written.
  EXPECT_TRUE(std::regex_match(t.TracerLigne("x"), std::regex(R"(\[     2 \] .* \|   x\r\n)")));
}

TEST(Traceur, LevelsAndIndentation) {
  // The indentation is the level times the width, put before each line of the text: level 2 with
  // width 3 gives six spaces.
  struct Cas {
    Integer niveau, largeur;
    const char* attendu;
  } cas[] = {
      {0, 2, "a\r\nb\r\n"},
      {1, 2, "  a\r\n  b\r\n"},
      {2, 2, "    a\r\n    b\r\n"},
      {2, 3, "      a\r\n      b\r\n"},
      {-3, 2, "a\r\nb\r\n"},  // a negative level gives 0
  };
  for (const auto& c : cas) {
    TCustomTraceur t;
    t.SetNiveau(c.niveau);
    t.SetIndentation(c.largeur);
    EXPECT_EQ(t.TracerLigne("a\r\nb"), c.attendu) << c.niveau << " " << c.largeur;
  }
  TCustomTraceur t;
  t.SetNiveau(-3);
  EXPECT_EQ(t.Niveau(), 0);
}

TEST(Traceur, EmptyTextOrInactiveTracerWritesNothing) {
  TCustomTraceur t;
  t.SetNumerotation(true);
  EXPECT_EQ(t.TracerLigne(""), "");
  // A text that is not written uses up no number, so numbered traces show no gaps.
  EXPECT_EQ(t.Compteur(), 0);
  t.SetActif(false);
  EXPECT_EQ(t.TracerLigne("a"), "");
  EXPECT_EQ(t.Compteur(), 0);
  EXPECT_EQ(Contenu(t), "");
}

TEST(Traceur, ValuesFormatsAndSections) {
  TCustomTraceur t;
  EXPECT_EQ(t.TracerValeur("Nombre", "3"), "Nombre = 3\r\n");
  EXPECT_EQ(t.TracerFormat("%s : %d", {"n", 4}), "n : 4\r\n");
  EXPECT_EQ(t.OuvrirSection("classe", "TTruc"), "TTruc\r\n");
  EXPECT_EQ(t.Niveau(), 0);  // the plain tracer does not indent sections
  EXPECT_EQ(t.FermerSection("classe"), "");

  TTraceurTexte tt;
  EXPECT_EQ(tt.OuvrirSection("classe", "TTruc"), "TTruc\r\n");
  // The section title is written at the level in force before the opening, and what follows goes
  // one level deeper. Closing writes nothing and just brings the level back.
  EXPECT_EQ(tt.TracerLigne("dedans"), "  dedans\r\n");
  EXPECT_EQ(tt.FermerSection("classe"), "");
  EXPECT_EQ(tt.Niveau(), 0);
  EXPECT_EQ(tt.TracerLigne("dehors"), "dehors\r\n");
}

TEST(Traceur, SurTraceReceivesEachLine) {
  TCustomTraceur t;
  std::vector<std::string> recues;
  // The callback receives the tracer and the finished line with its CR LF. The empty text below
  // does not reach it.
  t.SurTrace = [&](TCustomTraceur* s, const std::string& l) {
    EXPECT_EQ(s, &t);
    recues.push_back(l);
  };
  t.TracerLigne("a");
  t.TracerLigne("");
  t.TracerValeur("b", "c");
  EXPECT_EQ(recues, (std::vector<std::string>{"a\r\n", "b = c\r\n"}));
}

TEST(Traceur, NilTracerAnswersEmptyTexts) {
  // These are free functions taking the tracer as a pointer, so a caller may pass null without
  // testing it first. Calling a member through a null pointer would be undefined.
  TCustomTraceur* nul = nullptr;
  EXPECT_EQ(TracerLigne(nul, "a"), "");
  EXPECT_EQ(TracerValeur(nul, "a", "b"), "");
  EXPECT_EQ(TracerFormat(nul, "%d", {1}), "");
  EXPECT_EQ(OuvrirSection(nul, "classe", "T"), "");
  EXPECT_EQ(FermerSection(nul, "classe"), "");
}

TEST(Traceur, NewFileIsCreated) {
  testsupport::TempDir dir;
  const std::string f = dir.File("t.trace");
  {
    TCustomTraceur t(f);
    EXPECT_TRUE(t.EcritDansFichier());
    t.TracerLigne("un");
    t.TracerLigne("deux");
    // Read while the tracer still holds the file open, which shows that lines do not wait for its
    // destruction to reach the disk.
    EXPECT_EQ(LireFichierTraceur(f), "un\r\ndeux\r\n");  // written at once
  }
  EXPECT_EQ(LireFichierTraceur(f), "un\r\ndeux\r\n");
}

// An existing trace is written from its start: the new lines replace the
// older trace, and no tail of an older, longer line is left behind them.
TEST(Traceur, ExistingFileIsWrittenFromItsStart) {
  testsupport::TempDir dir;
  const std::string f = dir.File("t.trace");
  {
    // Binary mode keeps CR LF as written; text mode on Windows would turn it into CR CR LF.
    std::ofstream o(f, std::ios::binary);
    o << "une ligne ancienne et longue\r\n";
  }
  {
    TCustomTraceur t(f);
    t.TracerLigne("neuf");
  }
  EXPECT_EQ(LireFichierTraceur(f), "neuf\r\n");
  {
    // The new line is shorter than the one in place. Written over it without cutting the file,
    // "a\r\n" would leave "f\r\n" from "neuf\r\n" behind.
    TCustomTraceur t(f);
    t.TracerLigne("a");
  }
  EXPECT_EQ(LireFichierTraceur(f), "a\r\n");
}

TEST(Traceur, UnopenableFileFallsBackToMemory) {
  testsupport::TempDir dir;
  // The folder is missing and is not created, so the tracer keeps working on memory instead of
  // failing.
  TCustomTraceur t(dir.File("absent/t.trace"));
  EXPECT_FALSE(t.EcritDansFichier());
  EXPECT_EQ(t.TracerLigne("a"), "a\r\n");
  EXPECT_EQ(Contenu(t), "a\r\n");
}

TEST(TraceurParDefaut, CreatedOnceAndFreedByFinalisation) {
  TCustomTraceur* t = TraceurParDefaut();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(TraceurParDefaut(), t);
  EXPECT_FALSE(t->EcritDansFichier());
  // Frees the shared tracer, so t must not be used from here on. The new one is recognised by its
  // counter at 0, because its address could happen to be the same as the old one.
  TTraceurParDefaut::Finaliser();
  TCustomTraceur* neuf = TraceurParDefaut();
  ASSERT_NE(neuf, nullptr);
  EXPECT_EQ(neuf->Compteur(), 0);
}

}  // namespace
