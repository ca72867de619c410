// The application object's life against a scripted widget application: one
// object per process, initialisation and finalisation nested, the main
// loop's idle services, a failed start-up ending after one pass, the
// library's bases by number, the end-of-session hook; and the service
// mode, which this edition never turns on.
#include "application/ApplicationQuillon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "application/ServiceNT.h"
#include "framework/Services.h"
#include "netlib/NetBase.h"
#include "platform/Exceptions.h"

namespace {

// A service that counts its runs.
class TServiceCompteur : public TServiceQuillon {
  Q_CLASS(TServiceCompteur, TServiceQuillon)
 public:
  TServiceCompteur() : TServiceQuillon("compteur", nullptr) {}
  Integer executions = 0;

 protected:
  TObject* Traitement() override {
    ++executions;
    return nullptr;
  }
};

// The widget application: a queue of messages (true: one is waiting), the
// idle event run when a pass finds the queue empty, as the widget layer
// does before it waits.
struct TFausseApplication {
  std::deque<std::function<void()>> file;
  std::function<void(bool&)> inactivite;
  std::function<bool(Integer)> crochet;
  bool termine = false;
  bool detruite = false;
  std::vector<std::string> journal;

  void Installer() {
    ApplicationWidgets.Existe = [] { return true; };
    ApplicationWidgets.DefinirInactivite = [this](std::function<void(bool&)> f) { inactivite = std::move(f); };
    ApplicationWidgets.DefinirCrochet = [this](std::function<bool(Integer)> f) { crochet = std::move(f); };
    ApplicationWidgets.Initialiser = [this] { journal.push_back("initialiser"); };
    ApplicationWidgets.Terminer = [this] { file.push_back([this] { termine = true; }); };
    ApplicationWidgets.Termine = [this] { return termine; };
    ApplicationWidgets.FileVide = [this] { return file.empty(); };
    ApplicationWidgets.TraiterUnMessage = [this] {
      journal.push_back("passe");
      if (file.empty()) {
        bool fait = true;
        if (inactivite) inactivite(fait);
        return;
      }
      auto message = std::move(file.front());
      file.pop_front();
      message();
    };
    ApplicationWidgets.GererException = [this](TObject*, const std::exception& e) {
      journal.push_back(std::string("exception ") + e.what());
    };
    ApplicationWidgets.Detruire = [this] { detruite = true; };
  }
};

// The library level with a plain base: the common level checks the
// language module, which tests do not load.
class TApplicationDeTest : public TApplicationNetlib {
  Q_CLASS(TApplicationDeTest, TApplicationNetlib)
 public:
  TNetBase* CreerBase() override { return new TNetBase(); }
};

class Application : public ::testing::Test {
 protected:
  void SetUp() override {
    TInstanceApplicationQuillon::ClasseApplication = TApplicationDeTest::StaticClass();
    fausse.Installer();
    TServicesApplication::Inscrire(&idle0, 0, 1, true);
    TServicesApplication::Inscrire(&idle1, 1, 1, true);
  }
  void TearDown() override {
    TServicesApplication::Retirer(&idle0);
    TServicesApplication::Retirer(&idle1);
    TInstanceApplicationQuillon::Finaliser();
    TInstanceApplicationQuillon::ClasseApplication = nullptr;
    ApplicationWidgets = {};
    ArgumentsLigneCommande.clear();
  }
  TFausseApplication fausse;
  TServiceCompteur idle0, idle1;
};

TEST_F(Application, UnSeulObjetParProcessus) {
  TInstanceApplicationQuillon::ClasseApplication = nullptr;  // the common level
  TApplicationQuillon* a = ObjetApplication();
  EXPECT_EQ(ObjetApplication(), a);
  EXPECT_EQ(ObjetApplicationCommune(), a);
  EXPECT_FALSE(a->NomApplication.empty());
}

TEST_F(Application, InitialiserEtFinaliserImbriquesNeTravaillentQuUneFois) {
  TApplicationQuillon* a = ObjetApplication();
  a->Initialiser();
  a->Initialiser();
  EXPECT_EQ(a->Niveau(), 2);
  EXPECT_EQ(fausse.journal, (std::vector<std::string>{"initialiser"}));
  a->Finaliser();
  EXPECT_FALSE(fausse.detruite);
  a->Finaliser();
  EXPECT_TRUE(fausse.detruite);
  EXPECT_EQ(a->Niveau(), 0);
  EXPECT_FALSE(fausse.inactivite);
  EXPECT_FALSE(fausse.crochet);
}

// Two messages, then the quit message: the kind-0 services run when a
// pass finds the queue empty and once after the loop; the idle event and
// the kind-1 services only when the widget application itself is idle.
TEST_F(Application, LaBouclePrincipaleEtLesServicesInactifs) {
  TApplicationQuillon* a = ObjetApplication();
  Integer evenements = 0;
  a->EvenementInactivite = [&](bool&) { ++evenements; };
  fausse.file.push_back([] {});
  fausse.file.push_back([] { throw Exception("dans la boucle"); });
  fausse.file.push_back([] {});  // the queue empties after this one
  a->Initialiser();
  // An empty pass (idle), then the quit message.
  fausse.file.push_back([&] { fausse.file.push_back([&] { fausse.termine = true; }); });
  a->BouclePrincipale();
  a->Finaliser();
  EXPECT_EQ(std::count(fausse.journal.begin(), fausse.journal.end(), "exception dans la boucle"), 1);
  EXPECT_EQ(idle0.executions, 1);  // after the loop; the queue never emptied before a pass
  EXPECT_EQ(idle1.executions, 0);
  EXPECT_EQ(evenements, 0);
  EXPECT_FALSE(idle0.GetActif());  // every service switched off at the end
}

TEST_F(Application, UneFileVideFaitTournerLesServicesUneFoisParPasse) {
  TApplicationQuillon* a = ObjetApplication();
  Integer evenements = 0;
  a->EvenementInactivite = [&](bool&) {
    ++evenements;
    if (evenements == 2) fausse.file.push_back([&] { fausse.termine = true; });
  };
  a->Initialiser();
  a->BouclePrincipale();
  a->Finaliser();
  // Two empty passes (kind 0 before each, the idle event in each), then
  // the quit pass, then once after the loop.
  EXPECT_EQ(evenements, 2);
  EXPECT_EQ(idle1.executions, 2);
  EXPECT_EQ(idle0.executions, 3);
}

// A start-up that fails: the loop gets the quit message, runs one pass and
// ends; the finalisation still runs; nothing escapes.
class TApplicationEchec : public TApplicationCommuneQuillon {
  Q_CLASS(TApplicationEchec, TApplicationCommuneQuillon)
 public:
  void Initialiser() override {
    TApplicationCommuneQuillon::Initialiser();
    throw Exception("écran trop petit");
  }
};

TEST_F(Application, UnDemarrageQuiEchoueFinitApresUnePasse) {
  TInstanceApplicationQuillon::ClasseApplication = TApplicationEchec::StaticClass();
  TApplicationQuillon* a = ObjetApplication();
  a->Executer();
  EXPECT_EQ(std::count(fausse.journal.begin(), fausse.journal.end(), "passe"), 1);
  EXPECT_TRUE(fausse.termine);
  EXPECT_TRUE(fausse.detruite);
  EXPECT_EQ(a->Niveau(), 0);
}

TEST_F(Application, SeuleLaFinDeSessionEstTraiteeParLeCrochet) {
  TApplicationQuillon* a = ObjetApplication();
  a->Initialiser();
  ASSERT_TRUE(fausse.crochet);
  EXPECT_TRUE(fausse.crochet(WM_ENDSESSION));
  for (Integer m : {0, 16, 17, 23, 0x0112}) EXPECT_FALSE(fausse.crochet(m)) << m;
  a->Finaliser();
}

TEST_F(Application, LesBasesParNumeroSontFaitesALaDemande) {
  ObjetApplication();
  TNetBase* b3 = NetBaseNumeroApplication(3);
  ASSERT_NE(b3, nullptr);
  EXPECT_EQ(NetBaseNumeroApplication(3), b3);
  EXPECT_TRUE(BaseExiste(3));
  for (Integer n : {0, 1, 2, 4}) EXPECT_FALSE(BaseExiste(n)) << n;
}

TEST(ServiceNT, JamaisEnModeServiceSansNom) {
  struct Cas {
    std::string nom;
    std::vector<std::string> arguments;
    bool mode;
  };
  const Cas cas[] = {
      {"", {"-svc"}, false},        // this edition: no name, never a service
      {"", {"/SVC"}, false},
      {"Quillon", {"-svc"}, true},  // the mechanism, were a name given
      {"Quillon", {"/SvC"}, true},
      {"Quillon", {"svc"}, false},  // the word alone is no switch
      {"Quillon", {"-svcx"}, false},
      {"Quillon", {}, false},
  };
  for (const Cas& c : cas) {
    TServiceNTQuillon s;
    s.NomService = c.nom;
    s.DeterminerMode(c.arguments);
    EXPECT_EQ(s.ModeService(), c.mode) << c.nom << " " << (c.arguments.empty() ? "" : c.arguments[0]);
    s.Arreter();
    EXPECT_EQ(s.Arrete(), c.mode);  // the stop is reported only in service mode
  }
  TServiceNTQuillon s;
  s.TraiterControle(5);
  EXPECT_FALSE(s.Arrete());
  s.TraiterControle(TServiceNTQuillon::ControleArret);
  EXPECT_TRUE(s.Arrete());
}

TEST_F(Application, LeServiceNEstJamaisActifDansCetteEdition) {
  ArgumentsLigneCommande = {"-svc"};
  EXPECT_FALSE(ObjetApplication()->Service()->ModeService());
}

}  // namespace
