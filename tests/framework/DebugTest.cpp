#include "framework/Debug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Exceptions.h"
#include "support/HookGuard.h"

namespace {

constexpr int kChiffres = int(sizeof(void*) * 2);

// Line of the capture in CapturerIci; kept next to it.
int gLigneCapture = 0;

__attribute__((noinline)) std::unique_ptr<TPileDAppel> CapturerIci(Integer ignorer) {
  gLigneCapture = __LINE__ + 1;
  std::unique_ptr<TPileDAppel> pile(new TPileDAppel(ignorer));  // created right here
  asm volatile("" ::: "memory");  // keeps the call from becoming a tail call
  return pile;
}

// A routine holding a secret in its frame while the stack is captured.
__attribute__((noinline)) std::string TexteAvecSecretDansLaPile() {
  volatile char secret[32];
  std::memcpy(const_cast<char*>(secret), "MotDePasse-Tr3sS3cret", 22);
  TPileDAppel pile(0);
  std::string texte = pile.Texte();
  asm volatile("" ::"r"(secret) : "memory");
  return texte;
}

const char kDonneesSansRoutine[] = "des octets en lecture seule, hors de tout code";

TEST(Debug, StackNamesTheCallingRoutineFileAndLine) {
  auto pile = CapturerIci(0);
  ASSERT_GE(pile->Nombre(), 2);
  const TAppel& ici = pile->Appel(0);
  EXPECT_EQ(NomUniteAdresse(ici.Adresse), "DebugTest.cpp");
  EXPECT_EQ(LigneAdresse(ici.Adresse), std::to_string(gLigneCapture));
  EXPECT_NE(NomRoutineAdresse(ici.Adresse).find("CapturerIci"), std::string::npos)
      << NomRoutineAdresse(ici.Adresse);
  // The next call is this test's body.
  EXPECT_NE(NomRoutineAdresse(pile->Appel(1).Adresse).find("StackNamesTheCallingRoutineFileAndLine"),
            std::string::npos);
  EXPECT_EQ(NomUniteAdresse(pile->Appel(1).Adresse), "DebugTest.cpp");
}

TEST(Debug, IgnorerLeavesOutInnermostCalls) {
  std::vector<std::unique_ptr<TPileDAppel>> piles;
  for (Integer ignorer = 0; ignorer <= 2; ++ignorer)
    piles.push_back(CapturerIci(ignorer));  // one call site for all three
  ASSERT_GE(piles[0]->Nombre(), 4);
  for (Integer k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(piles[k]->Nombre(), piles[0]->Nombre() - k);
    for (Integer i = 0; i < piles[k]->Nombre(); ++i)
      EXPECT_EQ(piles[k]->Appel(i).Adresse, piles[0]->Appel(i + k).Adresse) << i;
  }
}

TEST(Debug, PrintedStackLayout) {
  auto pile = CapturerIci(0);
  const std::string texte = pile->Texte();
  ASSERT_EQ(texte.substr(0, 2), "\r\n");
  ASSERT_EQ(texte.substr(texte.size() - 2), "\r\n");

  // The widths are the longest file name and line text among the calls.
  std::size_t largeurModule = 0, largeurLigne = 0;
  for (Integer i = 0; i < pile->Nombre(); ++i) {
    largeurModule = std::max(largeurModule, NomUniteAdresse(pile->Appel(i).Adresse).size());
    largeurLigne = std::max(largeurLigne, LigneAdresse(pile->Appel(i).Adresse).size());
  }
  ASSERT_GT(largeurModule, 0u);

  const std::string ligne = " 1 : " + pile->Appel(0).Texte(Integer(largeurModule),
                                                           Integer(largeurLigne), true);
  EXPECT_EQ(texte.substr(2, ligne.size() + 2), ligne + "\r\n");

  std::string attendu = TexteAdresse(pile->Appel(0).Adresse) + " Module DebugTest.cpp" +
                        std::string(largeurModule - std::strlen("DebugTest.cpp"), ' ') + " (";
  const std::string numero = std::to_string(gLigneCapture);
  attendu += std::string(largeurLigne - numero.size(), ' ') + numero + ") Routine ";
  EXPECT_EQ(ligne.substr(5, attendu.size()), attendu);

  // Every line is "%2d : @<digits>", numbered from 1, and the ones that name
  // a file put its line's "(" in the same column.
  const std::regex forme("^([ 0-9]{2}) : @[0-9A-F]{" + std::to_string(kChiffres) + "}(.*)$");
  std::size_t debut = 2, n = 0;
  std::size_t colonne = std::string::npos;
  while (debut < texte.size()) {
    const std::size_t fin = texte.find("\r\n", debut);
    ASSERT_NE(fin, std::string::npos);
    const std::string l = texte.substr(debut, fin - debut);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, forme)) << l;
    EXPECT_EQ(std::stoi(m[1]), int(++n));
    if (l.find(" Module ") != std::string::npos) {
      const std::size_t c = l.find(" (", 5 + 1 + kChiffres);
      if (colonne == std::string::npos) colonne = c;
      EXPECT_EQ(c, colonne) << l;
    }
    debut = fin + 2;
  }
  EXPECT_EQ(n, std::size_t(pile->Nombre()));
}

// Columns of one call as text, for addresses the lookups know more or less of.
TEST(Debug, CallTextColumns) {
  const std::string blancs = std::string(8 + 10, ' ') + "  " + std::string(4, ' ') + " ";
  const auto donnees = reinterpret_cast<std::uintptr_t>(kDonneesSansRoutine) + 5;
  struct Cas {
    const char* nom;
    std::uintptr_t adresse;
    Integer largeurModule, largeurLigne;
    std::string suite;  // what follows the address
  } cas[] = {
      // Outside every module: the address alone.
      {"hors module", 0x10, 10, 4, ""},
      // In a module but in data: blank columns, then the no-information text.
      {"donnees", donnees, 10, 4, blancs + " (pas d'info de debug)"},
      // Zero widths leave the columns out.
      {"sans colonnes", donnees, 0, 0, " (pas d'info de debug)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string texte = TAppel(c.adresse).Texte(c.largeurModule, c.largeurLigne, true);
    EXPECT_EQ(texte, TexteAdresse(c.adresse) + c.suite);
  }
  EXPECT_EQ(NomUniteAdresse(donnees), "");
  EXPECT_EQ(LigneAdresse(donnees), "");
  EXPECT_EQ(NomUniteAdresse(0x10), "");
}

TEST(Debug, AddressHasOneDigitPerNibble) {
  EXPECT_EQ(TexteAdresse(0xABC), "@" + std::string(kChiffres - 3, '0') + "ABC");
  EXPECT_EQ(TexteAdresse(~std::uintptr_t(0)), "@" + std::string(kChiffres, 'F'));
}

// A long routine name is written whole; a name longer than its column pushes
// the rest right rather than being cut.
TEST(Debug, NameWiderThanColumnIsNotCut) {
  auto pile = CapturerIci(0);
  const std::string texte = pile->Appel(0).Texte(3, 1, false);
  EXPECT_NE(texte.find(" Module DebugTest.cpp (" + std::to_string(gLigneCapture) + ") Routine "),
            std::string::npos)
      << texte;
}

TEST(Debug, FrameContentsNeverPrinted) {
  const std::string texte = TexteAvecSecretDansLaPile();
  EXPECT_NE(texte.find("TexteAvecSecretDansLaPile"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Tr3sS3cret"), std::string::npos);
  EXPECT_EQ(texte.find("4D 6F 74"), std::string::npos);  // "Mot" as a hex dump
}

TEST(Debug, CaptureRefusedWhileHookSaysSo) {
  testsupport::HookGuard interdite(CaptureDePileInterditeHook, [] { return true; });
  TPileDAppel pile(0);
  EXPECT_EQ(pile.Nombre(), 0);
  EXPECT_EQ(pile.Texte(), "\r\n");
}

TEST(Debug, StackOfAnotherThreadNamesItsRoutine) {
  std::string texte;
  std::thread t([&] { texte = CapturerIci(0)->Texte(); });
  t.join();
  EXPECT_NE(texte.find("CapturerIci"), std::string::npos) << texte;
}

// ---------------------------------------------------------------------------
// TErreurDExecution

struct Journal {
  std::vector<std::string> lignes;
  TEvenementException Gestionnaire(const std::string& qui) {
    return [this, qui](TObject* sender, const std::exception& e) {
      lignes.push_back(qui + (sender ? "+sender:" : ":") + e.what());
    };
  }
};

class ErreurDExecutionTest : public ::testing::Test {
 protected:
  void SetUp() override { hooks_.Replace(ExceptionApplicationHook, journal.Gestionnaire("application")); }
  void TearDown() override { DesinstallerErreurDExecution(); }
  void Lever(TObject* sender, const std::exception& e) { ExceptionApplicationHook(sender, e); }

  Journal journal;

 private:
  testsupport::HookGuard hooks_;
};

TEST_F(ErreurDExecutionTest, ActiveHookRoutesToRoutineAndIgnoresAbort) {
  TObject sender;
  {
    TErreurDExecution hook(journal.Gestionnaire("routine"));
    hook.Activer(true);
    hook.Activer(true);  // a second activation must not save itself
    Lever(&sender, EConvertError("mauvais nombre"));
    Lever(&sender, EAbort("silencieux"));
    Lever(nullptr, std::runtime_error("autre"));
    hook.Activer(false);
    Lever(nullptr, EConvertError("après"));
    hook.Activer(true);
  }  // destroyed while active: the application's handler is back
  Lever(nullptr, EConvertError("fin"));
  EXPECT_EQ(journal.lignes, (std::vector<std::string>{
                                "routine+sender:mauvais nombre", "routine:autre",
                                "application:après", "application:fin"}));
}

TEST_F(ErreurDExecutionTest, WithoutRoutinePassesToSavedHandler) {
  TErreurDExecution hook;
  hook.Activer(true);
  Lever(nullptr, EAbort("passe"));
  Lever(nullptr, EConvertError("aussi"));
  EXPECT_EQ(journal.lignes, (std::vector<std::string>{"application:passe", "application:aussi"}));
}

TEST_F(ErreurDExecutionTest, InstallingTwiceReplacesTheFirst) {
  InstallerErreurDExecution(journal.Gestionnaire("un"));
  InstallerErreurDExecution(journal.Gestionnaire("deux"));
  ASSERT_NE(ErreurDExecution(), nullptr);
  Lever(nullptr, EConvertError("x"));
  DesinstallerErreurDExecution();
  EXPECT_EQ(ErreurDExecution(), nullptr);
  Lever(nullptr, EConvertError("y"));
  EXPECT_EQ(journal.lignes, (std::vector<std::string>{"deux:x", "application:y"}));
}

}  // namespace
