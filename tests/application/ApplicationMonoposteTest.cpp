// The program's application levels: titles, help titles, display paths,
// the context-menu entries, module start-ups, and the single-seat start-up
// driven through a scripted interface (screen size, users base, login,
// main window, base named on the command line).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "application/ApplicationZV.h"
#include "application/Demarrage.h"
#include "application/SupFichiers.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

TEST(ApplicationZV, TitlesOfTheApplication) {
  TypeVersion produit;
  ProcedureVersionProduit(produit);
  EXPECT_EQ(ConstruireTitreApplication(produit, 1, false, 0, true), "ZENDROVALIQUE 2008");
  EXPECT_EQ(ConstruireTitreApplication(produit, 4, false, 0, true), "ZENDROVALIQUE 2008 - 0.7.2");
  EXPECT_EQ(ConstruireTitreApplication(produit, 0, true, 1, true), "ZENDROVALIQUE SupConstMonoposte1 ");
  EXPECT_EQ(ConstruireTitreApplication(produit, 0, true, 0, true), "ZENDROVALIQUE SupConstMonoposte1 ");
  EXPECT_EQ(ConstruireTitreApplication(produit, 0, true, 3, true), "SupVersionServeur ZENDROVALIQUE ");
  EXPECT_EQ(ConstruireTitreApplication(produit, 0, true, 5, false), "SupVersionNet ");
  // A major number that is no year: one number counts as two.
  TypeVersion autre{"X", 7, 3, 0, 0};
  EXPECT_EQ(ConstruireTitreApplication(autre, 1, false, 0, true), "X 7 - 3");
  TypeVersion ancienne{"X", 3, 1, 2, 0};
  EXPECT_EQ(ConstruireTitreApplication(ancienne, 3, false, 0, false), " 3.1.2");
}

TEST(ApplicationZV, HelpTitlesFromFormDescriptions) {
  const struct {
    const char* description;
    const char* titre;
  } cas[] = {
      {"object F\r\n  Titre = 'Cours'#233'te'\r\n  Left = 0", "Cours\xE9te"},
      {"object F\r\n  Titre = ' Aide'\r\n", "Aide"},
      {"object F\r\n  Titre = 'Cours'#233\r\n", ""},
      {"object F\r\n  Titre = 'Cours'#2x3'te'\r\n", ""},
      {"object F\r\n  Caption = 'Cours'\r\n", ""},
      {"object F\r\n  Titre = 'Cours' x\r\n", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(TitreDescriptionFiche(c.description), c.titre) << c.description;
}

TEST(ApplicationZV, DisplayPathsAndColourSchemes) {
  std::string onglet, affichage;
  DecomposerChemin("PRINCIPAL.Cours.Liste", onglet, affichage);
  EXPECT_EQ(onglet, "Cours");
  EXPECT_EQ(affichage, "Liste");
  DecomposerChemin("PRINCIPAL", onglet, affichage);
  EXPECT_EQ(onglet, "");
  EXPECT_EQ(affichage, "");
  EXPECT_EQ(NomsJeuxCouleurs.front(), std::string("Souris"));
  EXPECT_EQ(NomsJeuxCouleurs.back(), std::string("Azur"));
}

TEST(Demarrage, EachModuleStartsAndEndsOnce) {
  std::vector<std::string> trace;
  std::vector<TModuleDemarrage> modules = {
      {"A", [&] { trace.push_back("+A"); }, [&] { trace.push_back("-A"); }},
      {"B", [&] { trace.push_back("+B"); }, [&] { trace.push_back("-B"); }},
  };
  DemarrerModules(modules);
  modules[0].Demarrer();  // a second call does nothing
  InscrireRoutineSortie([&] { trace.push_back("sortie 1"); });
  InscrireRoutineSortie([&] { trace.push_back("sortie 2"); });
  modules[0].Finaliser();  // back to -1 from -2: not yet
  FinaliserModules(modules);
  EXPECT_EQ(trace, (std::vector<std::string>{"+A", "+B", "sortie 2", "sortie 1", "-B", "-A"}));
}

// The single-seat start-up through a scripted interface.
class Monoposte : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opening a base makes its folder the current one: given back at the end.
    dossierCourant = std::filesystem::current_path();
    Garder("QUILLON_CONFIG_DIR", dir.File("config"));
    Garder("QUILLON_SYSTEM_CONFIG_DIR", dir.File("systeme"));
    Garder("QUILLON_DATA_DIR", dir.File("donnees"));
    // The language module the program is built with (beside the program).
    Garder("QUILLON_SHARE_DIR", ExecutableFolder() + "../app");
    if (!ModuleDeRessourcesCharge() && !DemarrerTraduction()) GTEST_SKIP() << "no language module";
    // A skin file the user installed (its content is the interface's).
    std::filesystem::create_directories(dir.File("donnees"));
    std::ofstream(dir.File("donnees") + "/" + NomFichierSkin) << "skin";
    ArgumentsLigneCommande.clear();
    InterfaceApplication.TailleEcran = [this](Integer& l, Integer& h) {
      l = largeur;
      h = hauteur;
    };
    InterfaceApplication.CreerFiches = [this] { trace.push_back("fiches"); };
    InterfaceApplication.LibererFiches = [this] { trace.push_back("liberer"); };
    InterfaceApplication.Connecter = [this](const std::string& titre) {
      trace.push_back("connexion " + titre);
      if (!code.empty()) ConnexionUtilisateur(code, "");
    };
    InterfaceApplication.MontrerFenetrePrincipale = [this](bool v) { trace.push_back(v ? "montrer" : "cacher"); };
    InterfaceApplication.PlacerFenetrePrincipale = [this](const TPlacementFenetre& p) {
      trace.push_back(p.Agrandie ? "agrandie" : "normale");
    };
    InterfaceApplication.DemarrageTermine = [this] { trace.push_back("fin"); };
  }
  void TearDown() override {
    InterfaceApplication = {};
    ArgumentsLigneCommande.clear();
    FermerFichierUtilisateurs();
    LibererTablesUtilisateurs();
    UtilisateurConnecte = false;
    CodeUtilisateurConnecte.clear();
    NomFichierUtilisateurs.clear();
    LibererNetBases();
    ReinitialiserFichiersBase();
    std::filesystem::current_path(dossierCourant);
    for (auto& [nom, valeur] : anciens)
      if (valeur.empty())
        unsetenv(nom.c_str());
      else
        setenv(nom.c_str(), valeur.c_str(), 1);
  }
  void Garder(const std::string& nom, const std::string& valeur) {
    const char* v = std::getenv(nom.c_str());
    anciens.emplace_back(nom, v ? v : "");
    setenv(nom.c_str(), valeur.c_str(), 1);
  }
  void Executer() {
    testsupport::HookGuard messages(AfficherMessageHook,
                                    [this](Integer, const std::string& texte, const std::string&, Integer) {
                                      trace.push_back("message " + texte);
                                      return reponse;
                                    });
    TApplicationMonoposte application;
    application.Executer();
    EXPECT_EQ(application.Niveau(), 0);
    codeSortie = application.CodeSortie();
  }
  bool Contient(const std::string& t) const { return std::find(trace.begin(), trace.end(), t) != trace.end(); }

  testsupport::TempDir dir;
  std::filesystem::path dossierCourant;
  std::vector<std::pair<std::string, std::string>> anciens;
  std::vector<std::string> trace;
  Integer largeur = 1024, hauteur = 768;
  std::string code = "SPR";
  Integer reponse = ID_OK;
  Integer codeSortie = -1;  // the program's exit status after Executer
};

// A screen of exactly 1024 x 768 is enough; the start-up then makes the
// users file, logs in, shows the main window maximised (first start) and
// ends with no base open.
TEST_F(Monoposte, AScreenOf1024By768StartsAndTheUsersFileIsMade) {
  Executer();
  EXPECT_EQ(trace, (std::vector<std::string>{"fiches", "connexion EcrMenusConnexionA", "montrer", "agrandie", "fin",
                                             "liberer"}));
  EXPECT_TRUE(FileExists(dir.File("donnees") + "/Vardelo2008.Profils"));
  EXPECT_TRUE(UtilisateurConnecte);
  EXPECT_EQ(codeSortie, 0);
}

TEST_F(Monoposte, ASmallerScreenStopsBeforeAnythingIsMade) {
  for (auto [l, h] : {std::pair{1023, 768}, std::pair{1024, 767}}) {
    trace.clear();
    largeur = l;
    hauteur = h;
    Executer();
    EXPECT_EQ(trace, (std::vector<std::string>{"message EcranSupMauvaiseRésolution", "liberer"})) << l << "x" << h;
    EXPECT_FALSE(FileExists(dir.File("donnees") + "/Vardelo2008.Profils"));
    EXPECT_EQ(codeSortie, 1) << "a start-up that failed";
  }
}

// Nobody logs in: the message, the main window hidden, the start-up
// stopped and the forms freed.
TEST_F(Monoposte, NobodyLoggedInHidesTheMainWindowAndStops) {
  code.clear();
  Executer();
  EXPECT_EQ(trace, (std::vector<std::string>{"fiches", "connexion EcrMenusConnexionA", "message EcranSupPasConnection",
                                             "cacher", "liberer"}));
  EXPECT_EQ(codeSortie, 0) << "the user chose to stop";
}

// The base named on the command line is opened after the main window has
// its place; one that cannot be opened leaves the program running with no
// base.
TEST_F(Monoposte, TheBaseOnTheCommandLineIsOpenedAfterTheMainWindowIsPlaced) {
  ArgumentsLigneCommande = {dir.File("Absente.SMP")};
  Executer();
  ASSERT_GE(trace.size(), 6u);
  EXPECT_EQ(trace[3], "agrandie");
  EXPECT_NE(trace[4].find("message"), std::string::npos);
  EXPECT_EQ(trace[5], "fin");
}

// The users file vanished while bases were opened here: the user is asked
// before the built-in accounts are made again; No stops the start-up and
// makes no file.
TEST_F(Monoposte, AMissingUsersFileIsNotMadeAgainBehindTheUsersBack) {
  const std::string base = dir.File("Lycee.SMP");
  std::ofstream(base) << "x";
  InitialiserRegistre(ProcedureVersionProduit, 10);
  MemoriserBase(base);
  LibererRegistre();
  reponse = ID_Non;
  Executer();
  EXPECT_FALSE(FileExists(dir.File("donnees") + "/Vardelo2008.Profils"));
  EXPECT_FALSE(Contient("fiches"));
  EXPECT_TRUE(Contient("message ApplicationUtilisateursAbsents"));
  EXPECT_EQ(codeSortie, 1);
  trace.clear();
  reponse = ID_Oui;
  Executer();
  EXPECT_TRUE(Contient("fin"));
  EXPECT_TRUE(FileExists(dir.File("donnees") + "/Vardelo2008.Profils"));
  // Once there, nobody is asked.
  trace.clear();
  Executer();
  EXPECT_FALSE(Contient("message ApplicationUtilisateursAbsents"));
}

// Skin looks by number modulo 128; the mail's settings dialog gets look 1
// through the application once the looks are built, and loses it at the end.
// The schemes' defaults are the application's while it runs.
TEST_F(Monoposte, SkinLooksByNumberAndTheMailSettingsAccessor) {
  TQSbsSkinData* look1 = reinterpret_cast<TQSbsSkinData*>(&trace);
  InterfaceApplication.DonneesSkin = [look1](Integer n) { return n == 1 ? look1 : nullptr; };
  TQSbsSkinData* vu = nullptr;
  std::vector<Integer> defauts;
  InterfaceApplication.DemarrageTermine = [&] {
    ASSERT_TRUE(ServicesParametresInternet.DonneesSkinPrincipale);
    vu = ServicesParametresInternet.DonneesSkinPrincipale();
    for (Integer look : {0, 1, 3}) defauts.push_back(JeuCouleursParDefautHook(look));
  };
  Executer();
  EXPECT_EQ(vu, look1);
  EXPECT_FALSE(ServicesParametresInternet.DonneesSkinPrincipale);
  EXPECT_EQ(defauts, (std::vector<Integer>{IndiceJeuCouleurs("Azur"), IndiceJeuCouleurs("Souris"),
                                           IndiceJeuCouleurs("Souris")}));
  EXPECT_FALSE(bool(JeuCouleursParDefautHook));
  TApplicationMonoposte application;
  EXPECT_EQ(application.DonneesSkin(129), look1);
  EXPECT_EQ(application.DonneesSkin(4), nullptr);
}

// The main window moved or resized is saved once it stays put: a drag
// (a new place at each idle pass) writes nothing, the first pass half a
// second after its end writes the last place once; nothing is written while
// the window is hidden. An independent reader (Python's configparser) reads
// the place written.
TEST_F(Monoposte, TheMainWindowsPlaceIsSavedOnceWhenItStopsChanging) {
  bool visible = false;
  TPlacementFenetre fenetre{5, 6, 700, 500, false};
  InterfaceApplication.FenetrePrincipaleVisible = [&] { return visible; };
  InterfaceApplication.LirePlacementFenetrePrincipale = [&](TPlacementFenetre& p) { p = fenetre; };
  InitialiserRegistre(ProcedureVersionProduit, 10);
  TApplicationMonoposte application;
  const std::string cle = CleProgramme() + "Main Window";
  application.SuivrePlacementFenetrePrincipale(0);
  application.SuivrePlacementFenetrePrincipale(1000);
  EXPECT_EQ(Registre()->LireMachine(cle, "Left"), "");
  visible = true;
  Int64 t = 2000;
  for (Integer x = 10; x <= 50; x += 10) {
    fenetre.Gauche = x;
    application.SuivrePlacementFenetrePrincipale(t);
    application.SuivrePlacementFenetrePrincipale(t + 100);
    t += 200;
  }
  EXPECT_EQ(Registre()->LireMachine(cle, "Left"), "");
  application.SuivrePlacementFenetrePrincipale(t + 400);
  EXPECT_EQ(Registre()->LireMachine(cle, "Left"), "50");
  // Written once: a value changed behind the program stays until the
  // window moves again.
  Registre()->EcrireMachine(cle, "Left", "7");
  application.SuivrePlacementFenetrePrincipale(t + 2000);
  EXPECT_EQ(Registre()->LireMachine(cle, "Left"), "7");
  fenetre.Agrandie = true;
  application.SuivrePlacementFenetrePrincipale(t + 3000);
  application.SuivrePlacementFenetrePrincipale(t + 3600);
  TPlacementFenetre lu{};
  RestaurerFenetrePrincipale(lu);
  EXPECT_TRUE(lu.Agrandie);
  fenetre.Agrandie = false;
  fenetre.Largeur = 900;
  application.SuivrePlacementFenetrePrincipale(t + 4000);
  application.SuivrePlacementFenetrePrincipale(t + 4500);
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) {
    LibererRegistre();
    GTEST_SKIP() << "python3 absent";
  }
  const std::string script = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/tools/lire_reglages.py";
  const std::string sortie = dir.File("lu.txt");
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + dir.File("config") + "/machine.ini' > '" + sortie + "' 2>&1").c_str()),
            0);
  std::ifstream f(sortie);
  const std::string lu2((std::istreambuf_iterator<char>(f)), {});
  for (const char* attendu : {"|FullSize|0", "|Left|50", "|Top|6", "|Width|900", "|Height|500"})
    EXPECT_NE(lu2.find(std::string("Main Window") + attendu), std::string::npos) << attendu << "\n" << lu2;
  LibererRegistre();
}

TEST(ApplicationClientGraphique, TheContextMenuEntriesAreBuiltOnceTheMenusExist) {
  TApplicationClientGraphique* application = nullptr;
  TApplicationMonoposte objet;
  application = &objet;
  EXPECT_EQ(application->ElementsMenuContextuel(), nullptr);
  application->MenusExistent = [] { return true; };
  const auto* table = application->ElementsMenuContextuel();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->size(), 36u);
  EXPECT_EQ(application->ElementsMenuContextuel(), table);
  const TEntreeMenuContextuel& e = (*table)[16];
  EXPECT_EQ(e.Commande, "CmdVerrouillerResPlanning");
  EXPECT_EQ(e.Libelle, "EcrMenusCmdVerrouillerResPlanning");
  EXPECT_EQ(e.Image, 1);
  EXPECT_EQ(e.Groupe, 11);
  EXPECT_EQ(e.Ordre, 3);
  EXPECT_EQ((*table)[0].Libelle, "");
  EXPECT_EQ((*table)[0].Image, -1);
}

}  // namespace
