#include "framework/Dictionnaire.h"

#include <gtest/gtest.h>

#include <memory>

#include "TraductionEssais.h"
#include "framework/TableRessources.h"
#include "framework/Traduction.h"
#include "platform/Exceptions.h"
#include "platform/SysConst.h"

using namespace essais_traduction;

namespace {

const std::string kChaines =
    "En-tête ignoré, avec un faux cle= sans guillemet.\r\n" + Entree("EcrMenusParamAdmin", "Paramètres d'administration") +
    Entree("Balise", "a &lt;b&gt; &amp; &quot;c&quot; &eacute;") + Entree("Lignes", "un\ndeux\rtrois\r\nquatre") +
    Entree("Format", "%d cours, %s") + Entree("Clé&amp;", "clé échappée") + Entree("R&eacute;f", "x") +
    Entree("SListIndexError", "Position %d hors de la liste") + Entree(" Blancs ", "avec blancs");

class Dictionnaire : public TraductionTest {
 protected:
  void SetUp() override {
    TraductionTest::SetUp();
    ModuleParDefaut(kChaines);
  }
};

std::string MessageConversion(const std::function<void()>& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.Message;
  }
  return "<aucune erreur>";
}

}  // namespace

TEST_F(Dictionnaire, KeysAreFoundWhateverTheirCase) {
  for (const char* cle : {"EcrMenusParamAdmin", "ecrmenusparamadmin", "ECRMENUSPARAMADMIN"})
    EXPECT_EQ(TraduireCle(cle), "Paramètres d'administration") << cle;
  // Blanks are part of the key.
  EXPECT_EQ(TraduireCle(" Blancs "), "avec blancs");
  EXPECT_EQ(TraduireCle("Blancs"), "");
}

TEST_F(Dictionnaire, CodePagesOfTheAnswer) {
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin", 0), "Paramètres d'administration");
  EXPECT_EQ(TraduireCleDefaut("EcrMenusParamAdmin"), "Paramètres d'administration");
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin", CP_US_ASCII), "Parametres d'administration");
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin", CP_UTF8), CodePageToUtf8(1252, "Paramètres d'administration"));
  // Asking in turns converts each time and still answers right.
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin", 0), "Paramètres d'administration");
}

TEST_F(Dictionnaire, UnknownKeysGiveEmptyTexts) {
  EXPECT_EQ(TraduireCle("CleQuiNExistePas"), "");
  EXPECT_EQ(TraduireCleFormat("CleQuiNExistePas", {1}), "");
  EXPECT_EQ(TraduireCleHtml("CleQuiNExistePas"), "");
}

// The test seam answers in place of the dictionary for every lookup by key,
// and the dictionary answers again once it is put back.
TEST_F(Dictionnaire, TheSeamAnswersForTheDictionaryUntilPutBack) {
  {
    testsupport::HookGuard seam(TexteDeCleHook, [](const std::string& cle, Integer pageDeCode) {
      return cle == "Format" ? std::string("%d essai(s)") : cle + "/" + IntToStr(pageDeCode);
    });
    EXPECT_EQ(TraduireCle("EcrMenusParamAdmin", 1252), "EcrMenusParamAdmin/1252");
    EXPECT_EQ(TraduireCleDefaut("CleQuiNExistePas"), "CleQuiNExistePas/0");
    EXPECT_EQ(TraduireCleFormat("Format", {2}), "2 essai(s)");
  }
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
  EXPECT_EQ(TraduireCleFormat("Format", {3, "lundi"}), "3 cours, lundi");
}

TEST_F(Dictionnaire, FormatUsesOurOwnFormatter) {
  EXPECT_EQ(TraduireCleFormat("Format", {3, "lundi"}), "3 cours, lundi");
  // A text that does not match its arguments raises, it is never handed to printf.
  EXPECT_THROW(TraduireCleFormat("Format", {"trois"}), EConvertError);
  EXPECT_THROW(TraduireCleFormat("Format", {3}), EConvertError);
}

TEST_F(Dictionnaire, EntitiesOfPlainAndHtmlForms) {
  // The four basic references are unescaped; other references stay as written.
  EXPECT_EQ(TraduireCle("Balise"), "a <b> & \"c\" &eacute;");
  EXPECT_EQ(TraduireCleHtml("Balise"), "a &lt;b&gt; &amp; \"c\" &amp;eacute;");
  EXPECT_EQ(TraduireCle("Clé&"), "clé échappée");
  EXPECT_EQ(TraduireCle("R&eacute;f"), "x");  // only the four basic references are read in keys
  EXPECT_EQ(TraduireCleHtml("Clé&", 0), "clé échappée");
  EXPECT_EQ(TraduireCleHtml("Clé&", CP_US_ASCII), "cl&eacute; &eacute;chapp&eacute;e");
  // The HTML form is made once and kept.
  TDictionnaire* d = TDictionnaire::Acquerir();
  TNoeudTexteSgml* n = d->ChercherHtml("Balise");
  EXPECT_EQ(d->ChercherHtml("balise"), n);
  TDictionnaire::Relacher();
}

TEST_F(Dictionnaire, LineEndsBecomeCrLf) { EXPECT_EQ(TraduireCle("Lignes"), "un\r\ndeux\r\ntrois\r\nquatre"); }

TEST_F(Dictionnaire, ResourceStringsFromTheMapOrTheModule) {
  const Integer idTraduite = IdentifiantRessource("SListIndexError");
  const Integer idDefaut = IdentifiantRessource("SInvalidInteger");
  ASSERT_NE(idTraduite, 0);
  ASSERT_NE(idDefaut, 0);
  EXPECT_EQ(TraduireRessource(idTraduite, HInstance), "Position %d hors de la liste");
  EXPECT_EQ(TraduireRessource(idDefaut, HInstance), "'%s' n'est pas une valeur entière correcte");
  EXPECT_EQ(TraduireRessourceDefaut(idDefaut, HInstance),
            CodePageToUtf8(1252, "'%s' n'est pas une valeur entière correcte"));
  // A module the table does not know, an identifier nobody declared.
  EXPECT_EQ(TraduireRessource(idDefaut, HInstance + 1000), "");
  EXPECT_EQ(TraduireRessource(9999, HInstance), "");
  // LoadResString goes through the dictionary.
  EXPECT_EQ(LoadResString(SListIndexError), "Position %d hors de la liste");
  EXPECT_EQ(LoadResString(SInvalidInteger), "'%s' n'est pas une valeur entière correcte");
}

TEST_F(Dictionnaire, ResourceStringsKeepTheirDefaultUntilTranslated) {
  ResourceStringHook = nullptr;
  EXPECT_EQ(LoadResString(SListIndexError), "Indice de liste hors limites (%d)");
  // Without any module the dictionary holds the defaults only.
  Config("");
  VerifierRedirection();
  EXPECT_EQ(LoadResString(SListIndexError), "Indice de liste hors limites (%d)");
  EXPECT_FALSE(ModuleDeRessourcesCharge());
  // Once the module is loaded its translation wins.
  ModuleParDefaut(kChaines);
  ASSERT_TRUE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(LoadResString(SListIndexError), "Position %d hors de la liste");
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  // A string declared outside the generated table keeps its default.
  static constexpr TResourceString kHorsTable{"SNomInconnuDeLaTable", "texte par défaut"};
  EXPECT_EQ(LoadResString(kHorsTable), "texte par défaut");
}

TEST_F(Dictionnaire, ModuleLoadedWhenItHasTextsAndTheMap) {
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  TDictionnaire* d = TDictionnaire::Acquerir();
  EXPECT_NE(d->Module(), HInstance);
  TDictionnaire::Relacher();
}

TEST_F(Dictionnaire, ModuleWithoutTextsIsRefusedAndTheTextsStay) {
  ASSERT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
  EcrireFichier(Fichier("vide.qlm"), Module("", false));
  Config("Defaut=vide.qlm\r\n");
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
  // The same by the dictionary directly.
  const HMODULE vide = ChargerModuleDonnees(Fichier("vide.qlm"));
  TDictionnaire* d = TDictionnaire::Acquerir();
  EXPECT_FALSE(d->PreparerChangementDeLangue(vide));
  d->ValiderChangementDeLangue(vide);  // nothing prepared: nothing changes
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
  TDictionnaire::Relacher();
  LibererModule(vide);
}

TEST_F(Dictionnaire, ChangingLanguageSwapsTheTexts) {
  ASSERT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
  EcrireFichier(Fichier("en.qlm"), Module(Entree("EcrMenusParamAdmin", "Administration settings")));
  Config("en=en.qlm\r\nDefaut=essai.qlm\r\n");
  ASSERT_TRUE(TChangementDeLangue::ChangerLangue(LOCALE_EN_GB));
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Administration settings");
  EXPECT_EQ(TraduireCle("Balise"), "");
  // The map's defaults are back for the strings the new module leaves alone.
  EXPECT_EQ(LoadResString(SListIndexError), "Indice de liste hors limites (%d)");
  // Choosing the same language again reloads it and keeps the texts.
  ASSERT_TRUE(TChangementDeLangue::ChangerLangue(LOCALE_EN_GB));
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Administration settings");
  ASSERT_TRUE(TChangementDeLangue::ChangerLangue(LOCALE_FR_FR));
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
}

TEST_F(Dictionnaire, FreedAtProgramEndByItsLastUser) {
  TraduireCle("EcrMenusParamAdmin");
  ASSERT_TRUE(TDictionnaire::Existe());
  TDictionnaire::LibererALaFin();
  EXPECT_FALSE(TDictionnaire::Existe());

  TDictionnaire::RemettreAZero();
  TDictionnaire* d = TDictionnaire::Acquerir();
  TDictionnaire::LibererALaFin();
  EXPECT_TRUE(TDictionnaire::Existe());
  EXPECT_EQ(d->TexteParCle("EcrMenusParamAdmin", 0), "Paramètres d'administration");
  TDictionnaire::Relacher();
  EXPECT_FALSE(TDictionnaire::Existe());
  // A lookup after the end makes a dictionary for its own use.
  EXPECT_EQ(TraduireCle("EcrMenusParamAdmin"), "Paramètres d'administration");
  EXPECT_FALSE(TDictionnaire::Existe());
}

// --- Loaders ------------------------------------------------------------------------------

TEST(DictionnaireChargement, MalformedChainesStopCleanly) {
  struct Cas {
    const char* texte;
    Integer articles;
  } cas[] = {
      {"", 0},
      {"cle=\"A\">a</chaine>cle=\"B\">b", 1},             // no closing
      {"cle=\"A\">a</chaine>cle=\"B b</chaine>", 1},      // no separator
      {"cle=\"A\">a</chaine>cle=\"", 1},                  // text ends in the opening
      {"x</chaine>cle=\"A\">a</chaine>cle=\"B\"></chaine>", 2},  // an empty text is an entry
  };
  for (const Cas& c : cas) {
    TTableTraductions t;
    TDictionnaire::ChargerChainesTexte(c.texte, &t);
    EXPECT_EQ(t.NombreArticles(), c.articles) << c.texte;
  }
}

TEST(DictionnaireChargement, MapTextsWithEscapes) {
  const std::string drc =
      "#define SUn 65001\r\n#define SDeux 65002\r\n#define STrois 65003\r\n"
      "STRINGTABLE\r\nBEGIN\r\n"
      "\tSUn,\t\"a\\\"b\\\\c\\rd\\ne\\x\"\r\n"
      "\tSDeux,\t\"deux\"\r\n"
      "\tSTrois,\t\"trois\"\r\nEND\r\n";
  TTableTraductions t;
  TDictionnaire::ChargerChainesTexte("cle=\"sdeux\">traduite</chaine>", &t);
  TDictionnaire::ChargerDefinitions(&t, drc, 77);
  EXPECT_EQ(t.NombreArticles(), 3);
  TTraduction* w = static_cast<TTraduction*>(TArticle::ObtenirTransitoire(TTraduction::StaticClass(), nullptr, NumeroAucun));
  ASSERT_TRUE(t.ChercherParRessource(65001, 77, w));
  EXPECT_EQ(w->ChaineUnicode()->GetTexteAnsi(0), "a\"b\\c\r\nd\r\nex");
  ASSERT_TRUE(t.ChercherParRessource(65002, 77, w));
  EXPECT_EQ(w->ChaineUnicode()->GetTexteAnsi(0), "traduite");
  EXPECT_EQ(w->Cle(), "sdeux");
  ASSERT_TRUE(t.ChercherParRessource(65003, 77, w));
  EXPECT_EQ(w->ChaineUnicode()->GetTexteAnsi(0), "trois");
  EXPECT_FALSE(t.ChercherParRessource(65003, 78, w));
  w->Restituer();
}

TEST(DictionnaireChargement, MalformedMapsStopOrRaise) {
  {
    // A definition without its string-table line ends the load.
    TTableTraductions t;
    TDictionnaire::ChargerDefinitions(
        &t, "#define SUn 65001\r\n#define SDeux 65002\r\nSTRINGTABLE\r\n\tSDeux,\t\"deux\"\r\n", 1);
    EXPECT_EQ(t.NombreArticles(), 0);
  }
  {
    // An unterminated text: the entries before it stay.
    TTableTraductions t;
    TDictionnaire::ChargerDefinitions(
        &t, "#define SUn 65001\r\n#define SDeux 65002\r\n\tSUn,\t\"un\"\r\n\tSDeux,\t\"deux\\\"", 1);
    EXPECT_EQ(t.NombreArticles(), 1);
  }
  {
    TTableTraductions t;
    EXPECT_EQ(MessageConversion([&] { TDictionnaire::ChargerDefinitions(&t, "#define SUn 6x001\r\n", 1); }),
              "'6x001' n'est pas une valeur entière correcte");
  }
  {
    TTableTraductions t;
    TDictionnaire::ChargerDefinitions(&t, "", 1);
    TDictionnaire::ChargerDefinitions(&t, "#define", 1);
    TDictionnaire::ChargerDefinitions(&t, "#define SUn", 1);
    EXPECT_EQ(t.NombreArticles(), 0);
  }
}

TEST(DictionnaireChargement, ReadingAnotherClassOfObjectRaises) {
  TTableTraductions t;
  TTraduction* w = static_cast<TTraduction*>(TArticle::ObtenirTransitoire(TTraduction::StaticClass(), nullptr, NumeroAucun));
  auto autre = std::make_unique<TChaineUnicode>();
  w->SetObject(TTraduction::kNoeudTexteSgml, autre.get());
  EXPECT_THROW(w->NoeudTexteSgml(), EInvalidCast);
  w->SetObject(TTraduction::kNoeudTexteSgml, nullptr);
  EXPECT_EQ(w->NoeudTexteSgml(), nullptr);
  w->Restituer();
}
