#include "framework/ChangementDeLangue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TraductionEssais.h"

using namespace essais_traduction;

namespace {

class ChangementDeLangue : public TraductionTest {};

// Sets an environment variable for the life of the object.
class TVariable {
 public:
  TVariable(const char* nom, const char* valeur) : nom_(nom) {
    if (const char* v = std::getenv(nom)) ancienne_ = v;
    setenv(nom, valeur, 1);
  }
  ~TVariable() {
    if (ancienne_) setenv(nom_, ancienne_->c_str(), 1);
    else unsetenv(nom_);
  }

 private:
  const char* nom_;
  std::optional<std::string> ancienne_;
};

// A subscriber that records what it is asked and answers as told.
class TAbonneEssai : public TObjetInterfacable, public INotifiableChangementDeLangue {
 public:
  Q_INTERFACED(TObjetInterfacable)
  TAbonneEssai(std::string nom, std::vector<std::string>& journal, bool accepte = true)
      : nom_(std::move(nom)), journal_(journal), accepte_(accepte) {}
  bool PreparerChangementDeLangue(HMODULE module) override {
    journal_.push_back(nom_ + ".preparer");
    EXPECT_NE(TrouverRessource(module, "RCDATA", "CHAINES"), nullptr);
    return accepte_;
  }
  void ValiderChangementDeLangue(HMODULE module) override {
    journal_.push_back(nom_ + ".valider");
    EXPECT_EQ(ModuleDeRessourcesDe(HInstance), module);
  }

 private:
  std::string nom_;
  std::vector<std::string>& journal_;
  bool accepte_;
};

}  // namespace

TEST_F(ChangementDeLangue, TheFirstLineNamingACandidateWins) {
  struct Cas {
    std::vector<std::string> lignes;
    Cardinal locale;
    const char* fichier;  // "" for none
  } cas[] = {
      {{"Defaut=a.qlm", "fr-FR=b.qlm"}, LOCALE_FR_FR, "a.qlm"},
      {{"fr-FR=b.qlm", "Defaut=a.qlm"}, LOCALE_FR_FR, "b.qlm"},
      {{"fr=c.qlm", "fr-FR=b.qlm"}, LOCALE_FR_FR, "c.qlm"},
      {{"fr-BE=d.qlm", "fr=c.qlm"}, LOCALE_FR_FR, "c.qlm"},
      {{"fr-BE=d.qlm", "fr=c.qlm"}, LOCALE_FR_BE, "d.qlm"},
      {{"FR-fr=b.qlm", "Defaut=a.qlm"}, LOCALE_FR_FR, "a.qlm"},       // names are case-sensitive
      {{"en=e.qlm", "sans egal", "de=g.qlm"}, LOCALE_DE_DE, "g.qlm"},  // a line without "=" is skipped
      {{"en=e.qlm"}, LOCALE_FR_FR, ""},
      {{"Defaut= espaces .qlm "}, LOCALE_IT_IT, " espaces .qlm "},  // the value is not trimmed
      {{"Defaut=x=y.qlm"}, 0, "x=y.qlm"},
      {{"Defaut=a.qlm"}, 99999, "a.qlm"},  // an unknown locale still has "Defaut"
  };
  for (const Cas& c : cas) {
    Config(Lignes(c.lignes));
    const std::string attendu = *c.fichier ? Fichier(c.fichier) : std::string();
    EXPECT_EQ(TImplChangementDeLangue::FichierModule(c.locale), attendu) << Lignes(c.lignes);
  }
  Config("");
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(LOCALE_FR_FR), "");
}

TEST_F(ChangementDeLangue, UpdateLocationAndMenuAreNotReadOnTheFirstLine) {
  struct Cas {
    std::string contenu;
    const char* chemin;
    bool menu;
  } cas[] = {
      {"CheminMiseAJour=https://a/\r\nMenuChangementDeLangue=Visible", "", true},
      {"MenuChangementDeLangue=Visible\r\nCheminMiseAJour=https://a/", "https://a/", false},
      {"Defaut=x\r\nCheminMiseAJour=https://b/\r\nfr=y", "https://b/", false},
      {"Defaut=x\r\nMenuChangementDeLangue=Cache", "", false},
      {"Defaut=x\nMenuChangementDeLangue=Visible\nCheminMiseAJour=https://c/", "", false},  // LF only
  };
  for (const Cas& c : cas) {
    Config(c.contenu);
    EXPECT_EQ(TImplChangementDeLangue::CheminMiseAJour(), c.chemin) << c.contenu;
    EXPECT_EQ(TChangementDeLangue::MenuVisible(), c.menu) << c.contenu;
  }
}

TEST_F(ChangementDeLangue, ConfigIsReadOnce) {
  Config("Defaut=a.qlm");
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(0), Fichier("a.qlm"));
  EcrireFichier(Fichier("Config.lng"), "Defaut=b.qlm");
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(0), Fichier("a.qlm"));
  TImplChangementDeLangue::OublierConfig();
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(0), Fichier("b.qlm"));
}

TEST_F(ChangementDeLangue, LocalesOfTheMenuAndOfTheUser) {
  struct Cas {
    Cardinal locale;
    const char* langue;
    const char* pays;
  } cas[] = {{LOCALE_FR_FR, "fr", "FR"}, {LOCALE_FR_BE, "fr", "BE"}, {LOCALE_FR_CH, "fr", "CH"},
             {LOCALE_IT_IT, "it", "IT"}, {LOCALE_EN_GB, "en", "GB"}, {LOCALE_EN_US, "en", "US"},
             {LOCALE_DE_DE, "de", "DE"}, {LOCALE_NL_BE, "nl", "BE"}, {LOCALE_AR_MA, "ar", "MA"}};
  std::string l, p;
  for (const Cas& c : cas) {
    ASSERT_TRUE(TImplChangementDeLangue::InfoLocale(c.locale, l, p)) << c.locale;
    EXPECT_EQ(l, c.langue);
    EXPECT_EQ(p, c.pays);
  }
  EXPECT_FALSE(TImplChangementDeLangue::InfoLocale(12345, l, p));
  {
    TVariable v("LC_ALL", "fr_BE.UTF-8@euro");
    ASSERT_TRUE(TImplChangementDeLangue::InfoLocale(0, l, p));
    EXPECT_EQ(l + "-" + p, "fr-BE");
  }
  {
    TVariable v("LC_ALL", "C");
    EXPECT_FALSE(TImplChangementDeLangue::InfoLocale(0, l, p));
    // The C locale only has the "Defaut" line.
    Config("fr=a.qlm\r\nDefaut=b.qlm");
    EXPECT_EQ(TImplChangementDeLangue::FichierModule(0), Fichier("b.qlm"));
  }
}

TEST_F(ChangementDeLangue, SubscribersPrepareThenCommitInOrder) {
  EcrireFichier(Fichier("m.qlm"), Module(Entree("A", "a")));
  Config("Defaut=m.qlm");
  std::vector<std::string> journal;
  TAbonneEssai un("un", journal), deux("deux", journal);
  EXPECT_TRUE(TChangementDeLangue::Abonner(&un));
  EXPECT_FALSE(TChangementDeLangue::Abonner(&un));
  EXPECT_TRUE(TChangementDeLangue::Abonner(&deux));
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(journal, (std::vector<std::string>{"un.preparer", "deux.preparer", "un.valider", "deux.valider"}));
  const HMODULE premier = ModuleDeRessourcesDe(HInstance);
  // The same language again: a new load replaces the attached module.
  journal.clear();
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_NE(ModuleDeRessourcesDe(HInstance), premier);
  EXPECT_FALSE(ModuleCharge(premier));
  TChangementDeLangue::Desabonner(&un);
  TChangementDeLangue::Desabonner(&deux);
}

TEST_F(ChangementDeLangue, ARefusalStopsTheChange) {
  EcrireFichier(Fichier("m.qlm"), Module(Entree("A", "a")));
  Config("Defaut=m.qlm");
  std::vector<std::string> journal;
  TAbonneEssai un("un", journal), refus("refus", journal, false), trois("trois", journal);
  TChangementDeLangue::Abonner(&un);
  TChangementDeLangue::Abonner(&refus);
  TChangementDeLangue::Abonner(&trois);
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(journal, (std::vector<std::string>{"un.preparer", "refus.preparer"}));
  EXPECT_EQ(ModuleDeRessourcesDe(HInstance), 0u);
  TChangementDeLangue::Desabonner(&un);
  TChangementDeLangue::Desabonner(&refus);
  TChangementDeLangue::Desabonner(&trois);
}

TEST_F(ChangementDeLangue, MissingOrDamagedModulesChangeNothing) {
  for (const char* contenu : {"", "QLMODULE", "pas un module"}) {
    Config("Defaut=m.qlm");
    if (*contenu) EcrireFichier(Fichier("m.qlm"), contenu);
    EXPECT_FALSE(TChangementDeLangue::ChangerLangue(0)) << contenu;
    EXPECT_EQ(ModuleDeRessourcesDe(HInstance), 0u);
  }
  Config("");
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(0));
}

// (Updates themselves: MiseAJourModuleTest.cpp.)
TEST_F(ChangementDeLangue, AnHttpUpdateLocationIsRefusedAndTheModuleLoadsAsItIs) {
  const std::string module = Module(Entree("A", "a"));
  EcrireFichier(Fichier("m.qlm"), module);
  Config("Defaut=m.qlm\r\nCheminMiseAJour=http://127.0.0.1:9/");
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(testsupport::ReadFileBytes(Fichier("m.qlm")), std::vector<Byte>(module.begin(), module.end()));
  TModuleDeRessources m(Fichier("m.qlm"));
  EXPECT_FALSE(m.MettreAJour("http://127.0.0.1:9/"));
}

TEST_F(ChangementDeLangue, TheProgramsResourceModuleIsChosenOnFirstNeed) {
  EcrireFichier(Fichier("m.qlm"), Module(Entree("A", "a")));
  Config("Defaut=m.qlm");
  const HMODULE m = ModuleDeRessourcesDuProgramme();
  EXPECT_NE(m, HInstance);
  EXPECT_NE(TrouverRessource(m, "rcdata", "chaines"), nullptr);
  // Chosen once: a later need does not load again.
  EXPECT_EQ(ModuleDeRessourcesDuProgramme(), m);
  OublierModuleDeRessources();
  Config("");
  EXPECT_EQ(ModuleDeRessourcesDuProgramme(), HInstance);
  EXPECT_EQ(LoadResourceModuleModifiee("/nulle/part"), 0u);
}
