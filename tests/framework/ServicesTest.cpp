/*
 * Drives the application's service registry, the run rules of a single service, the object and
 * interface lists services keep, and the static singleton calls. Nearly all runs go through a test
 * service that counts the run, writes its name in a shared journal and then calls a lambda given
 * by the test, so a test can compare the journal with the expected order. The registry is static
 * and shared by the tests. A service declared on the stack therefore leaves it by being destroyed,
 * and a test that disturbs the collector puts it back.
 */
#include "framework/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/RamasseMiettes.h"

namespace {

// Names in the order the treatments started. Only the fixture's SetUp and TearDown and one test
// body empty it, so the tests outside the fixture add to it and must not compare its contents.
std::vector<std::string> gJournal;

// A service whose treatment is given by the test.
class TServiceEssai : public TServiceObjets {
  Q_CLASS(TServiceEssai, TServiceObjets)
 public:
  // The base receives no store at first because the store needs this service as its owner. The
  // false makes the lists non-owning, so tests may add stack objects.
  explicit TServiceEssai(const std::string& nom, std::function<TObject*()> traitement = nullptr)
      : TServiceObjets(nom, nullptr), traitement_(std::move(traitement)) {
    SetStockage(new TStockageObjetsParThread(this, false));  // freed with the service
  }
  ~TServiceEssai() override = default;
  // Counted on entry to the treatment, so a run that raises is counted too, while a run refused
  // before the treatment is not.
  Integer Runs = 0;

 protected:
  // The name is written before the lambda is called, so it stays in the journal even when the
  // lambda throws or deletes another service. Without a lambda the treatment answers nil, which
  // stands for "no result".
  TObject* Traitement() override {
    ++Runs;
    gJournal.push_back(GetNom());
    return traitement_ ? traitement_() : nullptr;
  }

 private:
  std::function<TObject*()> traitement_;
};

// Records the events it receives.
class TEcouteur : public TObjetAbonne {
  Q_CLASS(TEcouteur, TObjetAbonne)
 public:
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId evenement, TObject* parametre) override {
    Recus.push_back({evenement, parametre});
    return true;
  }
  // Holds the parameter as a bare pointer, so a test may only compare it while the object it names
  // still exists.
  std::vector<std::pair<TypeEventId, TObject*>> Recus;
};

// Every test starts from a registry holding, at most, the collector.
class ServicesApplication : public ::testing::Test {
 protected:
  void SetUp() override { gJournal.clear(); }
  void TearDown() override { gJournal.clear(); }
};

// Converts to the interface type that the registry's lists hold, because the interface part of an
// object can lie at another address than the object itself.
IServiceApplication* Intf(TServiceQuillon* s) { return s; }

// Searches for the one service instead of checking the size of the list, since the collector may
// be registered as well.
bool Liste(Integer genre, Integer priorite, TServiceQuillon* s) {
  const auto v = TServicesApplication::Services(genre, priorite);
  return std::find(v.begin(), v.end(), Intf(s)) != v.end();
}

TEST_F(ServicesApplication, RetirerBeforeAnyUseAnswersFalseAndCreatesNothing) {
  // Start from a registry that was never used (the collector, if a test made
  // it, is registered again at the end).
  TServicesApplication::Finaliser();
  TServiceEssai s("S");
  EXPECT_FALSE(TServicesApplication::Retirer(&s));
  // The failed removal must not have built the registry as a side effect.
  EXPECT_FALSE(TServicesApplication::Initialise());
  if (auto* c = TSingletonRamasseMiettes::Collecteur()) TServicesApplication::Inscrire(c, 0, 1, true);
}

TEST_F(ServicesApplication, RegisteringTwiceMovesTheService) {
  TServiceEssai s("S");
  // The arguments after the service are kind, priority and active state. True means a new entry;
  // the next call answers false, yet still moves the service from list (0, 2) to list (1, 0).
  EXPECT_TRUE(TServicesApplication::Inscrire(&s, 0, 2, false));
  EXPECT_FALSE(TServicesApplication::Inscrire(&s, 1, 0, false));
  EXPECT_FALSE(Liste(0, 2, &s));
  EXPECT_TRUE(Liste(1, 0, &s));
  // Through another of its interfaces the service is still the same entry.
  IServiceObjets* parObjets = &s;
  // Pointers to one object through two interfaces can hold different addresses, so the entry must
  // be recognised by the object behind them. A second entry would make the list size 2.
  EXPECT_FALSE(TServicesApplication::Inscrire(parObjets, 1, 0, false));
  EXPECT_EQ(TServicesApplication::Services(1, 0).size(), 1u);
  EXPECT_TRUE(TServicesApplication::Retirer(parObjets));
  EXPECT_FALSE(TServicesApplication::Retirer(&s));
}

TEST_F(ServicesApplication, RetirerOfAServiceNeverRegisteredAnswersFalse) {
  TServiceEssai inscrit("I"), autre("A");
  // With one service registered, the false for the other comes from a search that found nothing,
  // not from an unused registry.
  TServicesApplication::Inscrire(&inscrit, 0, 0, false);
  EXPECT_FALSE(TServicesApplication::Retirer(&autre));
  EXPECT_TRUE(TServicesApplication::Retirer(&inscrit));
}

TEST_F(ServicesApplication, KindAndPriorityOutOfRangeRaise) {
  TServiceEssai s("S");
  // Kinds run from 0 to 1 and priorities from 0 to 2; the values tried lie just outside.
  EXPECT_THROW(TServicesApplication::Inscrire(&s, 2, 0, false), ERangeError);
  EXPECT_THROW(TServicesApplication::Inscrire(&s, 0, 3, false), ERangeError);
  EXPECT_THROW(TServicesApplication::Inscrire(&s, -1, 0, false), ERangeError);
  EXPECT_THROW(TServicesApplication::Executer(2), ERangeError);
  // A refused registration must leave no entry behind.
  EXPECT_FALSE(TServicesApplication::Retirer(&s));
}

TEST_F(ServicesApplication, ExecuterRunsByPriorityThenRegistrationSkippingInactive) {
  // Registered out of order on purpose. Kind 0 is walked as priority 0 (the inactive one is passed
  // over, then p0), priority 1 (p1), then priority 2, where p2a precedes p2b because it was
  // registered first.
  TServiceEssai p2a("p2a"), p0("p0"), p1("p1"), p2b("p2b"), eteint("eteint"), autreGenre("genre1");
  TServicesApplication::Inscrire(&p2a, 0, 2, true);
  TServicesApplication::Inscrire(&eteint, 0, 0, false);
  TServicesApplication::Inscrire(&p1, 0, 1, true);
  TServicesApplication::Inscrire(&p0, 0, 0, true);
  TServicesApplication::Inscrire(&p2b, 0, 2, true);
  TServicesApplication::Inscrire(&autreGenre, 1, 0, true);
  TServicesApplication::Executer(0);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"p0", "p1", "p2a", "p2b"}));
  gJournal.clear();
  TServicesApplication::Executer(1);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"genre1"}));
  // Destroyed services leave the registry by themselves.
}

TEST_F(ServicesApplication, ToutDesactiverSwitchesEveryServiceOff) {
  TServiceEssai a("a"), b("b");
  TServicesApplication::Inscrire(&a, 0, 0, true);
  TServicesApplication::Inscrire(&b, 1, 2, true);
  // The two services differ in kind and priority, so the call has to reach across the registry; it
  // switches the collector off as well.
  TServicesApplication::ToutDesactiver();
  EXPECT_FALSE(a.GetActif());
  EXPECT_FALSE(b.GetActif());
  TServicesApplication::Executer(0);
  EXPECT_TRUE(gJournal.empty());
  // The collector is switched on again for the other tests.
  if (auto* c = TSingletonRamasseMiettes::Collecteur()) c->SetActif(true);
}

TEST_F(ServicesApplication, DestroyedServiceLeavesTheRegistry) {
  auto* s = new TServiceEssai("parti");
  TServicesApplication::Inscrire(s, 0, 0, true);
  delete s;
  TServicesApplication::Executer(0);  // would reach the freed service otherwise
  EXPECT_TRUE(gJournal.empty());
}

TEST_F(ServicesApplication, ServiceFreedByAnotherDuringTheWalkIsNotRun) {
  auto* victime = new TServiceEssai("victime");
  // Registered before its victim with the same kind and priority, so it runs first and deletes a
  // service that the walk in progress has yet to reach.
  TServiceEssai tueur("tueur", [&]() -> TObject* {
    delete victime;
    victime = nullptr;
    return nullptr;
  });
  TServicesApplication::Inscrire(&tueur, 0, 0, true);
  TServicesApplication::Inscrire(victime, 0, 0, true);
  TServicesApplication::Executer(0);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"tueur"}));
  TServicesApplication::Retirer(&tueur);
}

TEST(ServiceQuillon, SetActifNotifiesOnlyChanges) {
  TServiceEssai s("S");
  TEcouteur e;
  s.Abonner(&e, {EvenementActivationService});
  // A new service is inactive, so this changes nothing and sends nothing. Of the two calls with
  // true below, only the first is a change.
  s.SetActif(false);
  EXPECT_TRUE(e.Recus.empty());
  s.SetActif(true);
  s.SetActif(true);
  ASSERT_EQ(e.Recus.size(), 1u);
  EXPECT_EQ(e.Recus[0].first, EvenementActivationService);
  EXPECT_EQ(e.Recus[0].second, nullptr);
  // The listener is declared after the service and so is destroyed first; the subscription ends
  // while both still exist.
  s.Desabonner(&e);
}

TEST(ServiceQuillon, OneShotServiceIsOffAfterOneRunWithTwoNotifications) {
  TServiceEssai s("S");
  TEcouteur e;
  s.Abonner(&e, {EvenementActivationService, EvenementResultatService});
  TServicesApplication::Inscrire(&s, 0, 0, false);
  s.SetUneSeuleFois(true);
  s.SetActif(true);
  // The first run switches the service off, which sends the second activation event. The second
  // call then finds it inactive and passes over it.
  TServicesApplication::Executer(0);
  TServicesApplication::Executer(0);
  EXPECT_EQ(s.Runs, 1);
  EXPECT_FALSE(s.GetActif());
  ASSERT_EQ(e.Recus.size(), 2u);
  EXPECT_EQ(e.Recus[0].first, EvenementActivationService);
  // No result event arrives although it was subscribed to, because the treatment answered nil.
  EXPECT_EQ(e.Recus[1].first, EvenementActivationService);
  s.Desabonner(&e);
}

TEST(ServiceQuillon, ResultIsNotifiedAndAnswered) {
  TObject resultat;
  TServiceEssai s("S", [&]() -> TObject* { return &resultat; });
  TEcouteur e;
  s.Abonner(&e, {EvenementResultatService});
  // Called directly, without registration; the object answered is the same one the event carries.
  EXPECT_EQ(s.Executer(), &resultat);
  ASSERT_EQ(e.Recus.size(), 1u);
  EXPECT_EQ(e.Recus[0].first, EvenementResultatService);
  EXPECT_EQ(e.Recus[0].second, &resultat);
  // Executer does not look at the active flag.
  EXPECT_FALSE(s.GetActif());
  s.Desabonner(&e);
}

TEST(ServiceQuillon, NestedRunAnswersNilAndRunsNothing) {
  TServiceEssai* soi = nullptr;
  TObject marque, sentinelle;
  // Starts non-null, so finding nil afterwards proves that the nested call took place and answered
  // nil.
  TObject* imbrique = &sentinelle;
  TServiceEssai s("S", [&]() -> TObject* {
    EXPECT_TRUE(soi->EnCours());
    imbrique = soi->Executer();
    return &marque;
  });
  soi = &s;
  EXPECT_EQ(s.Executer(), &marque);
  EXPECT_EQ(imbrique, nullptr);
  EXPECT_EQ(s.Runs, 1);
  EXPECT_FALSE(s.EnCours());
}

// A treatment that raised once must not stop the service for good.
TEST(ServiceQuillon, RaisingTreatmentPropagatesAndTheServiceRunsAgain) {
  bool lever = true;
  TServiceEssai s("S", [&]() -> TObject* {
    if (lever) throw EAbort("boum");
    return nullptr;
  });
  TServicesApplication::Inscrire(&s, 0, 0, true);
  EXPECT_THROW(TServicesApplication::Executer(0), EAbort);
  // If the running mark survived the exception, the next run would be taken for a nested one and
  // do nothing.
  EXPECT_FALSE(s.EnCours());
  lever = false;
  TServicesApplication::Executer(0);
  EXPECT_EQ(s.Runs, 2);
}

// Inherits the base constructors, so a test can pass its own store, or none, instead of the one
// TServiceEssai makes.
class TServiceObjetsNu : public TServiceObjets {
  Q_CLASS(TServiceObjetsNu, TServiceObjets)
 public:
  using TServiceObjets::TServiceObjets;

 protected:
  TObject* Traitement() override { return nullptr; }
};

class TServiceInterfacesNu : public TServiceInterfaces {
  Q_CLASS(TServiceInterfacesNu, TServiceInterfaces)
 public:
  using TServiceInterfaces::TServiceInterfaces;

 protected:
  TObject* Traitement() override { return nullptr; }
};

TEST(ServiceObjets, AjouterRetirerIndiceDe) {
  // A store without owner outlives the service that uses it.
  auto stockage = std::make_unique<TStockageObjetsParThread>(nullptr, true);
  TServiceObjetsNu s("S", stockage.get());
  TObject a, b;
  EXPECT_TRUE(s.Ajouter(&a));
  EXPECT_FALSE(s.Ajouter(&a));
  EXPECT_TRUE(s.Ajouter(&b));
  // Index 1 shows that the refused second addition took no place in the list.
  EXPECT_EQ(s.IndiceDe(&b), 1);
  // Taken out without being freed, although the list owns its objects.
  EXPECT_TRUE(s.Retirer(&a));
  // Both objects are on the stack, so they must be out of the owning list before the store is
  // destroyed.
  EXPECT_TRUE(s.Retirer(&b));
  EXPECT_FALSE(s.Retirer(&b));
  EXPECT_EQ(s.IndiceDe(&a), -1);
}

TEST(ServiceInterfaces, MakesItsOwnStoreAndKeepsInterfaces) {
  TServiceInterfacesNu s("S", nullptr);
  ASSERT_NE(s.Stockage(), nullptr);
  EXPECT_EQ(s.Stockage()->Proprietaire(), &s);
  TObjetInterfacable a;
  EXPECT_TRUE(s.Ajouter(&a));
  EXPECT_FALSE(s.Ajouter(&a));
  EXPECT_TRUE(s.Retirer(&a));
  EXPECT_FALSE(s.Retirer(&a));
  // Answers its interfaces by GUID.
  EXPECT_NE(SupportsAs<IServiceInterfaces>(static_cast<TObject*>(&s)), nullptr);
  EXPECT_NE(SupportsAs<IServiceApplication>(static_cast<TObject*>(&s)), nullptr);
  EXPECT_NE(SupportsAs<IObjetAbonnant>(static_cast<TObject*>(&s)), nullptr);
  // A service of interfaces must not pass for a service of objects.
  EXPECT_EQ(SupportsAs<IServiceObjets>(static_cast<TObject*>(&s)), nullptr);
}

// A singleton of the kind the record store declares.
class TSingletonEssai : public TSingletonServiceObjets {
  Q_CLASS_META(TSingletonEssai, TSingletonServiceObjets, TSingletonServiceMeta)
 public:
  // Created at the first call, registered inactive in kind 0, priority 2, and the class is put
  // down for finalisation. Later calls answer the same service.
  static IServiceApplication* Service() {
    if (!service_) {
      service_ = new TServiceEssai("essai");
      TServicesApplication::Inscrire(service_, 0, 2, false);
      InscrireAFinaliser(StaticClass());
    }
    return static_cast<TServiceQuillon*>(service_);
  }
  // Resetting the pointer makes a second call harmless and lets Service create a new one.
  static void Finaliser() {
    delete service_;
    service_ = nullptr;
  }
  static inline TServiceEssai* service_ = nullptr;
};

TEST(SingletonService, OperationsGoThroughTheClassService) {
  const TSingletonServiceClass c = TSingletonEssai::StaticClass();
  EXPECT_FALSE(TSingletonService::GetActif(c));
  TEcouteur e;
  TSingletonService::Abonner(c, &e, {EvenementActivationService});
  TSingletonService::SetActif(c, true);
  TSingletonService::SetUneSeuleFois(c, true);
  EXPECT_TRUE(TSingletonService::GetActif(c));
  // Nil because the service has no lambda. This single run also uses up the one-shot setting,
  // hence the inactive state and the two events checked next.
  EXPECT_EQ(TSingletonService::Executer(c), nullptr);
  EXPECT_FALSE(TSingletonService::GetActif(c));
  EXPECT_EQ(e.Recus.size(), 2u);
  // The service is held by a static pointer and would otherwise outlive the listener.
  TSingletonService::Desabonner(c, &e);

  TObject o;
  EXPECT_TRUE(TSingletonServiceObjets::Ajouter(c, &o));
  EXPECT_EQ(TSingletonServiceObjets::IndiceDe(c, &o), 0);
  EXPECT_TRUE(TSingletonServiceObjets::Retirer(c, &o));
  // The abstract singleton has no service: every operation is harmless.
  EXPECT_FALSE(TSingletonServiceObjets::Ajouter(TSingletonServiceObjets::StaticClass(), &o));
  EXPECT_EQ(TSingletonService::Executer(TSingletonService::StaticClass()), nullptr);
  TSingletonEssai::Finaliser();
}

}  // namespace
