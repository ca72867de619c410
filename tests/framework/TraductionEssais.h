// Language modules and Config.lng files for the translation tests, and a
// fixture that leaves the translation state as it found it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/ChangementDeLangue.h"
#include "framework/Dictionnaire.h"
#include "framework/ModulesRessources.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/ResourceStrings.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace essais_traduction {

inline void EcrireFichier(const std::string& nom, const std::string& octets) {
  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  f << octets;
}

// A CHAINES entry from ANSI texts already escaped as the format wants.
inline std::string Entree(const std::string& cle, const std::string& texte) {
  return "cle=\"" + cle + "\">" + texte + "</chaine>\r\n";
}

// A module file whose CHAINES is the UTF-8 form of an ANSI text (no CHAINES
// at all when `avecChaines` is false), plus optional pictures.
inline std::string Module(const std::string& chainesAnsi, bool avecChaines = true,
                          const std::vector<TRessourceModule>& autres = {}) {
  std::vector<TRessourceModule> r;
  if (avecChaines) r.push_back({"RCDATA", "CHAINES", CodePageToUtf8(1252, chainesAnsi)});
  r.insert(r.end(), autres.begin(), autres.end());
  return EcrireModuleLangue(r);
}

// Lines joined with CR LF.
inline std::string Lignes(const std::vector<std::string>& lignes) {
  std::string s;
  for (std::size_t i = 0; i < lignes.size(); ++i) s += (i ? "\r\n" : "") + lignes[i];
  return s;
}

// Each test gets a folder standing for the program's language folder, no
// attached module and no dictionary; everything is put back afterwards.
class TraductionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ResourceStringHook);
    Remettre();
    TImplChangementDeLangue::SetRepertoire(dossier_.Path());
  }
  void TearDown() override {
    Remettre();
    TImplChangementDeLangue::SetRepertoire("");
  }
  static void Remettre() {
    TDictionnaire::RemettreAZero();
    OublierModuleDeRessources();
    TImplChangementDeLangue::OublierConfig();
  }
  std::string Fichier(const std::string& nom) const { return dossier_.File(nom); }
  void Config(const std::string& contenu) {
    EcrireFichier(Fichier("Config.lng"), contenu);
    TImplChangementDeLangue::OublierConfig();
  }
  // A module file in the folder, named by Config.lng's "Defaut" line.
  void ModuleParDefaut(const std::string& chainesAnsi, bool avecChaines = true) {
    EcrireFichier(Fichier("essai.qlm"), Module(chainesAnsi, avecChaines));
    Config("Defaut=essai.qlm\r\n");
  }

  testsupport::TempDir dossier_;
  testsupport::HookGuard hooks_;
};

}  // namespace essais_traduction
