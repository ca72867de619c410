// The settings, language, print, help, mail, web and developer commands of
// the main window's menus, through the program's interface installers: the
// settings and preference items tied to the collections' groups and tabs
// (a missing group leaves its own items untied), the language items, the
// guarded print, the help addresses checked before the desktop opens them,
// the switches of the correction and developer menus, the mail settings
// and the web folder's dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/InterfaceMonoposte.h"
#include "application/ApplicationZV.h"
#include "database/Verification.h"
#include "display/ObjetAffichage.h"
#include "display/main/ArbreMenus.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "framework/ChangementDeLangue.h"
#include "framework/Traduction.h"
#include "mail/ParametresSmtp.h"
#include "platform/qt/Menus.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/settings/general/FichePreferencesImpression.h"
#include "screens/settings/window/GroupesParametres.h"
#include "support/HookGuard.h"
#include "support/RegistreDansDossier.h"
#include "support/TestSupport.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinCadreEditeur.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "web/RepertoirePublication.h"

namespace commandes_menus_parametres_test {

class CommandesMenusParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    registre_.emplace(dir_.File("config"));
    int argc = 1;
    static char nom[] = "test_app";
    static char* argv[] = {nom, nullptr};
    InstallerInterfaceMonoposte(&argc, argv);
    InterfaceApplication.CreerFiches();
    ASSERT_NE(Menus, nullptr);
    hooks_.Replace(MontrerMessageHook,
                   [this](const std::string&, const std::string& texte) { messages_.push_back(texte); });
  }
  void TearDown() override {
    InterfaceApplication.LibererFiches();
    DesinstallerInterfaceMonoposte();
    registre_.reset();
  }
  // Runs an item's command as its click does, past the menus' states.
  void Cliquer(const char* nom) {
    TMenuItem* item = Menus->Item(nom);
    const TElementMenu* element = ElementMenu(nom);
    ASSERT_TRUE(item && element) << nom;
    Menus->Commandes.at(element->Gestionnaire)(item);
  }

  testsupport::TempDir dir_;
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  std::optional<testsupport::TRegistreDansDossier> registre_;
};

// Each settings item opens the window on the group or tab it is tied to;
// without the "AUT" group its items stay untied and do nothing, the other
// groups' items work all the same; the active group's and tab's items are
// checked.
TEST_F(CommandesMenusParametres, SettingsItemsOpenTheirGroupOrTabAndAMissingGroupLeavesItsOwnUntied) {
  TGroupesParametres groupes;
  groupes.CreerGroupeGeneral();
  groupes.CreerGroupeOptionnel();
  Menus->InitialiserMenusParametres(&groupes);
  std::vector<std::string> ouverts;
  hooks_.Replace(ServicesDialoguesParametres.AfficherParametres,
                 [&](const std::string& g, const std::string& o, Integer page) {
                   ouverts.push_back(g + "/" + o + "/" + std::to_string(page));
                 });
  struct Cas {
    const char* item;
    const char* ouvert;  // "" : untied
  } const cas[] = {
      {"CmdParamGeneral", "GEN//0"},           {"CmdParamGeneralFerie", "GEN/FERIES/0"},
      {"CmdParamGeneralCloture", "GEN/PERIODES/0"}, {"CmdParamAutreIntercours", "GEN/INTERC/0"},
      {"CmdParamOptionnel", "OPT//0"},         {"CmdParamAutreStatut", "OPT/STATUT/0"},
      {"CmdParamAutre", ""},                   {"CmdParamAutrePonderation", ""},
      {"CmdParamGeneralSauvegarde", ""},
  };
  for (const Cas& c : cas) {
    ouverts.clear();
    Cliquer(c.item);
    EXPECT_EQ(ouverts, std::string(c.ouvert).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.ouvert})
        << c.item;
    EXPECT_EQ(Menus->ObjetElement(Menus->Item(c.item)) != nullptr, *c.ouvert != 0) << c.item;
  }
  // The items of the active group and tab are checked, also after their
  // window changed them.
  auto coches = [] {
    std::vector<std::string> n;
    for (const std::string& nom : ElementsMenusParametres())
      if (Menus->Item(nom)->Checked) n.push_back(nom);
    return n;
  };
  groupes.Rechercher("GEN")->Onglets()->Rechercher("FERIES")->Activer(true, 0);
  Menus->CocherElementsParametres();
  EXPECT_EQ(coches(), (std::vector<std::string>{"CmdParamGeneral", "CmdParamGeneralFerie"}));
  hooks_.Replace(ServicesDialoguesParametres.AfficherParametres,
                 [&groupes](const std::string&, const std::string&, Integer) {
                   groupes.Rechercher("OPT")->Onglets()->Rechercher("SITE")->Activer(true, 0);
                 });
  Cliquer("CmdParamGeneralSite");
  EXPECT_EQ(coches(), (std::vector<std::string>{"CmdParamOptionnel", "CmdParamGeneralSite"}));
  // A failing window is told, not swallowed.
  hooks_.Replace(ServicesDialoguesParametres.AfficherParametres,
                 [](const std::string&, const std::string&, Integer) { throw std::runtime_error("page absente"); });
  Cliquer("CmdParamGeneralFerie");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrMenusEchecOuvertureParametres") + "\npage absente");
  Menus->InitialiserMenusParametres(nullptr);
  EXPECT_EQ(Menus->ObjetElement(Menus->Item("CmdParamGeneralFerie")), nullptr);
}

TEST_F(CommandesMenusParametres, PreferenceItemsOpenThePreferencesOnTheirGroupOrTab) {
  TGroupesPreferences groupes;
  groupes.Construire();
  Menus->InitialiserMenusPreferences(&groupes);
  std::vector<std::string> ouverts;
  hooks_.Replace(ServicesDialoguesParametres.AfficherPreferences,
                 [&](const std::string& g, const std::string& o) { ouverts.push_back(g + "/" + o); });
  for (const char* item : {"CmdPrefGeneral", "CmdPrefCouleurCouleur", "CmdPrefPlacementPlacement", "CmdPrefDonneeSalle"})
    Cliquer(item);
  Cliquer("CmdReduireContenuListes");
  EXPECT_EQ(ouverts, (std::vector<std::string>{"GEN/", "GEN/CCOU", "PLA/PPLA", "DON/DOSAL", "GEN/GENAFF"}));
}

// The current language chosen again is checked again; a locale without a
// module tells so and keeps the checks.
TEST_F(CommandesMenusParametres, ALocaleWithoutModuleIsToldAndKeepsTheChecks) {
  const std::string installe = TImplChangementDeLangue::Repertoire();
  const std::string module = installe + "quillon_fr.qlm";
  if (!std::filesystem::exists(module)) GTEST_SKIP() << "no built language module";
  const std::string langues = dir_.File("langues") + "/";
  std::filesystem::create_directories(langues);
  std::filesystem::copy_file(module, langues + "quillon_fr.qlm");
  std::ofstream(langues + "Config.lng") << "Langues\r\nfr-FR=quillon_fr.qlm\r\n";
  TImplChangementDeLangue::SetRepertoire(langues);
  struct Retour {
    ~Retour() { TImplChangementDeLangue::SetRepertoire(""); }
  } retour;
  auto coches = [] {
    std::vector<Integer> tags;
    TMenuItem* menu = Menus->Item("CmdLangue");
    for (Integer n = 0; n < menu->Count(); ++n)
      if (menu->Items(n)->Checked) tags.push_back(Integer(menu->Items(n)->Tag));
    return tags;
  };
  struct Cas {
    const char* item;
    bool message;
  } const cas[] = {{"CmdLangueFrancaisFrance", false}, {"CmdLangueItalienItalie", true}};
  for (const Cas& c : cas) {
    messages_.clear();
    Cliquer(c.item);
    EXPECT_EQ(coches(), std::vector<Integer>{1036}) << c.item;
    EXPECT_EQ(messages_, c.message ? std::vector<std::string>{TraduireCle("EcrMenusEchecChangementDeLangue")}
                                   : std::vector<std::string>{})
        << c.item;
  }
}

// The print registry's stand-in: counts the prints and looks at what is
// enabled meanwhile.
class DefinitionEssai : public TDefinitionImpression {
 public:
  bool Imprimer() override {
    ++impressions;
    boutonActif = Menus->PrintBtn->Enabled();
    fenetreActive = EcranPrincipalCourant->Enabled();
    if (echec) throw std::runtime_error("imprimante absente");
    return true;
  }
  Integer impressions = 0;
  bool boutonActif = true, fenetreActive = true, echec = false;
};

TEST_F(CommandesMenusParametres, PrintingDisablesTheButtonAndWindowAndAnEntryUnderWayPrintsNothing) {
  DefinitionEssai definition;
  hooks_.Replace(ServicesHotesAffichage.DefinitionImpression, [&definition] { return &definition; });
  auto imprimer = [] { Menus->Commandes.at("CmdImpressionContexteClick")(nullptr); };
  Menus->PrintBtn->SetEnabled(true);
  // An entry under way is ended and nothing printed.
  const Byte drapeaux = DrapeauxSaisie;
  hooks_.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  imprimer();
  DrapeauxSaisie = drapeaux;
  EXPECT_EQ(definition.impressions, 0);
  hooks_.Replace(CrochetSaisieEnPlaceEnCours, [] { return false; });
  imprimer();
  EXPECT_EQ(definition.impressions, 1);
  EXPECT_FALSE(definition.boutonActif);
  EXPECT_FALSE(definition.fenetreActive);
  EXPECT_TRUE(Menus->PrintBtn->Enabled());
  EXPECT_TRUE(EcranPrincipalCourant->Enabled());
  // A failing print still gives the window and the button back.
  definition.echec = true;
  EXPECT_THROW(imprimer(), std::runtime_error);
  EXPECT_TRUE(Menus->PrintBtn->Enabled());
  EXPECT_TRUE(EcranPrincipalCourant->Enabled());
}

// The help addresses come from the translation: only https reaches the
// desktop's opener.
TEST_F(CommandesMenusParametres, HelpAddressesOtherThanHttpsAreRefused) {
  std::string adresse;
  hooks_.Replace(TexteDeCleHook, [&adresse](const std::string& cle, Integer) {
    return cle == "EcrMenusCmdAccederFAQHtml" || cle == "EcrMenusAssistanceExempleSvcW2" ? adresse : "<" + cle + ">";
  });
  std::vector<std::string> ouvertes;
  hooks_.Replace(OuvrirLienHook, [&ouvertes](const std::string& url) { ouvertes.push_back(url); });
  struct Cas {
    const char* texte;
    bool ouverte;
  } const cas[] = {{"https://aide.quillon.invalid/faq", true}, {"file:///bin/sh", false},
                   {"javascript:alert(1)", false},              {"http://aide.quillon.invalid/", false},
                   {"/usr/bin/xterm", false}};
  for (const char* item : {"CmdAccederFAQ", "CmdExempleSvcW"})
    for (const Cas& c : cas) {
      adresse = c.texte;
      ouvertes.clear();
      messages_.clear();
      Cliquer(item);
      EXPECT_EQ(ouvertes, c.ouverte ? std::vector<std::string>{c.texte} : std::vector<std::string>{})
          << item << " " << c.texte;
      EXPECT_EQ(messages_.size(), c.ouverte ? 0u : 1u) << item << " " << c.texte;
    }
}

TEST_F(CommandesMenusParametres, TheCorrectionAndDeveloperSwitchesToggleTheirFlags) {
  TOptionsImpressionCommun options;
  hooks_.Replace(OptionsImpressionCommunesHook, [&options] { return &options; });
  Cliquer("ImpressionOptimisationBloc");
  EXPECT_TRUE(options.OptimiserBloc);
  Cliquer("ImpressionOptimisationBloc");
  EXPECT_FALSE(options.OptimiserBloc);
  const bool actif = TSingletonVerifiables::GetActif();
  Cliquer("CmdActiverDesactiverServiceVerifiable");
  EXPECT_EQ(TSingletonVerifiables::GetActif(), !actif);
  Cliquer("CmdActiverDesactiverServiceVerifiable");
  EXPECT_EQ(TSingletonVerifiables::GetActif(), actif);
}

TEST_F(CommandesMenusParametres, TheListsCustomisationAndTheWebFolderOpenTheirDialogs) {
  std::vector<std::string> ouverts;
  hooks_.Replace(ServicesDialoguesParametres.EditerColonnesListes, [&] { ouverts.push_back("colonnes"); });
  hooks_.Replace(ServicesEcransPublication.OuvrirRepertoireDestination, [&] { ouverts.push_back("dossier web"); });
  Cliquer("CmdPersonnalisationDesListes");
  Cliquer("CmdRepertoireDestination");
  EXPECT_EQ(ouverts, (std::vector<std::string>{"colonnes", "dossier web"}));
}

// The mail settings form over what is kept; kept again only when validated.
TEST_F(CommandesMenusParametres, TheMailSettingsAreKeptOnlyWhenTheFormIsValidated) {
  bool valider = false;
  std::vector<std::string> vus;
  hooks_.Replace(DemanderParametresInternetHook, [&](TypeParametresInternet& p) {
    vus.push_back(p.Serveur);
    p.Serveur = "smtp.quillon.invalid";
    return valider;
  });
  Cliquer("CmdMessagerieElectronique");
  valider = true;
  Cliquer("CmdMessagerieElectroniqueDebut");
  Cliquer("CmdMessagerieElectronique");
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[0], vus[1]);
  EXPECT_EQ(vus[2], "smtp.quillon.invalid");
}

}  // namespace commandes_menus_parametres_test
