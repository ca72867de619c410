#include "framework/StockageDonnees.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "framework/ObjetInterfacable.h"

namespace {

// Objects that know whether they are still alive.
std::mutex gVerrouVivants;
std::set<const TObject*> gVivants;

class TSuivi : public TObject {
  Q_CLASS(TSuivi, TObject)
 public:
  TSuivi() {
    std::lock_guard<std::mutex> g(gVerrouVivants);
    gVivants.insert(this);
  }
  ~TSuivi() override {
    std::lock_guard<std::mutex> g(gVerrouVivants);
    gVivants.erase(this);
  }
};

bool Vivant(const TObject* o) {
  std::lock_guard<std::mutex> g(gVerrouVivants);
  return gVivants.count(o) != 0;
}

// Runs `f` on a new thread and waits for the thread to end.
template <typename F>
void DansUnAutreThread(F f) {
  std::thread t(f);
  t.join();
}

std::vector<TObject*> Contenu(TObjectList* liste) {
  std::vector<TObject*> v;
  for (Integer i = 0; i < liste->Count(); ++i) v.push_back(liste->Items(i));
  return v;
}

TEST(IdentiteThread, CurrentEndedAndEquality) {
  const TIdentiteThread principal = TIdentiteThread::Courant();
  EXPECT_TRUE(principal.EstCourant());
  EXPECT_FALSE(principal.Termine());
  EXPECT_TRUE(principal == TIdentiteThread::Courant());

  TIdentiteThread autre;
  bool courantDedans = false;
  DansUnAutreThread([&] {
    autre = TIdentiteThread::Courant();
    courantDedans = autre.EstCourant() && !principal.EstCourant();
  });
  EXPECT_TRUE(courantDedans);
  EXPECT_TRUE(autre.Termine());
  EXPECT_FALSE(autre.EstCourant());
  EXPECT_FALSE(autre == principal);

  const TIdentiteThread vide;
  EXPECT_FALSE(vide.EstCourant());
  EXPECT_FALSE(vide.Termine());
}

// Per-thread stores of both kinds: one data object per thread.
TEST(StockageParThread, OneDataObjectPerThread) {
  TStockageObjetsParThread objets(nullptr, true);
  TStockageInterfacesParThread interfaces(nullptr);
  for (TStockageParThread* stockage : std::vector<TStockageParThread*>{&objets, &interfaces}) {
    SCOPED_TRACE(stockage->ClassName());
    TObject* ici = stockage->Donnees();
    ASSERT_NE(ici, nullptr);
    EXPECT_EQ(stockage->Donnees(), ici);
    EXPECT_EQ(stockage->Nombre(), 1);

    TObject* ailleurs = nullptr;
    DansUnAutreThread([&] {
      ailleurs = stockage->Donnees();
      EXPECT_EQ(stockage->Donnees(), ailleurs);
    });
    EXPECT_NE(ailleurs, nullptr);
    EXPECT_NE(ailleurs, ici);
    EXPECT_EQ(stockage->Nombre(), 2);
    EXPECT_EQ(stockage->Donnees(), ici);
  }
  EXPECT_TRUE(objets.Donnees()->Is<TObjectList>());
  EXPECT_TRUE(objets.Liste()->OwnsObjects());
  EXPECT_TRUE(interfaces.Donnees()->Is<TListeInterfaces>());
}

// The system reuses the id of an ended thread (glibc very often gives the next
// thread the same one): the new thread must not be handed the ended thread's
// data.
TEST(StockageParThread, LaterThreadNeverGetsAnEndedThreadsData) {
  TStockageObjetsParThread stockage(nullptr, false);
  std::vector<TObject*> vues;
  for (int i = 0; i < 3; ++i) DansUnAutreThread([&] { vues.push_back(stockage.Donnees()); });
  EXPECT_EQ(std::set<TObject*>(vues.begin(), vues.end()).size(), 3u);
  EXPECT_EQ(stockage.Nombre(), 3);
}

TEST(StockageObjetsParThread, PurgeMovesEndedThreadsObjectsOnce) {
  TStockageObjetsParThread stockage(nullptr, true);
  auto* x = new TSuivi;
  auto* partage = new TSuivi;  // listed by both threads
  stockage.Liste()->Add(x);
  stockage.Liste()->Add(partage);

  TSuivi *a = nullptr, *c = nullptr;
  DansUnAutreThread([&] {
    a = new TSuivi;
    c = new TSuivi;
    TObjectList* sienne = stockage.Liste();
    sienne->Add(a);
    sienne->Add(partage);
    sienne->Add(c);
  });
  ASSERT_EQ(stockage.Nombre(), 2);

  stockage.Nettoyer();
  EXPECT_EQ(stockage.Nombre(), 1);
  EXPECT_EQ(Contenu(stockage.Liste()), (std::vector<TObject*>{x, partage, a, c}));
  for (TObject* o : {x, partage, a, c}) EXPECT_TRUE(Vivant(o));

  // A second purge finds nothing more; the calling thread's list owns all
  // four, each once (a double free would stop the sanitizer here).
  stockage.Nettoyer();
  EXPECT_EQ(stockage.Liste()->Count(), 4);
  stockage.Liste()->Clear();
  for (TObject* o : {x, partage, a, c}) EXPECT_FALSE(Vivant(o));
}

TEST(StockageObjetsParThread, PurgeCreatesTheCallingThreadsListWhenNeeded) {
  TStockageObjetsParThread stockage(nullptr, true);
  TSuivi* a = nullptr;
  DansUnAutreThread([&] { stockage.Liste()->Add(a = new TSuivi); });
  ASSERT_EQ(stockage.Nombre(), 1);
  stockage.Nettoyer();
  EXPECT_EQ(stockage.Nombre(), 1);  // the ended thread's entry out, ours in
  EXPECT_EQ(Contenu(stockage.Liste()), std::vector<TObject*>{a});
  EXPECT_TRUE(Vivant(a));
}

TEST(StockageObjetsParThread, PurgeOfNonOwningListsFreesOnlyTheLists) {
  TStockageObjetsParThread stockage(nullptr, false);
  TSuivi a;
  DansUnAutreThread([&] { stockage.Liste()->Add(&a); });
  stockage.Nettoyer();
  EXPECT_EQ(stockage.Nombre(), 0);  // nothing handed over, no entry made
  EXPECT_TRUE(Vivant(&a));
}

TEST(StockageObjetsParThread, PurgeLeavesRunningThreadsAlone) {
  TStockageObjetsParThread stockage(nullptr, true);
  std::promise<void> pret, fin;
  TSuivi* r = nullptr;
  std::thread enCours([&] {
    stockage.Liste()->Add(r = new TSuivi);
    pret.set_value();
    fin.get_future().wait();
    delete stockage.Liste()->Extract(r);
  });
  pret.get_future().wait();
  stockage.Nettoyer();
  EXPECT_EQ(stockage.Nombre(), 1);
  EXPECT_EQ(stockage.Liste()->Count(), 0);
  fin.set_value();
  enCours.join();
}

// Destroying an owning store while another thread still runs: that thread's
// list goes, its objects stay (it may still use them); the calling thread's
// objects and those of ended threads are freed.
TEST(StockageObjetsParThread, DestroyWhileAnotherThreadRuns) {
  auto stockage = std::make_unique<TStockageObjetsParThread>(nullptr, true);
  TSuivi* termine = nullptr;
  DansUnAutreThread([&] { stockage->Liste()->Add(termine = new TSuivi); });
  auto* ici = new TSuivi;
  stockage->Liste()->Add(ici);

  std::promise<void> pret, detruit;
  TSuivi* enCoursObjet = nullptr;
  bool vivantApresDestruction = false;
  std::thread enCours([&] {
    stockage->Liste()->Add(enCoursObjet = new TSuivi);
    pret.set_value();
    detruit.get_future().wait();
    vivantApresDestruction = Vivant(enCoursObjet);
    delete enCoursObjet;  // still this thread's to free
  });
  pret.get_future().wait();
  ASSERT_EQ(stockage->Nombre(), 3);
  stockage.reset();
  EXPECT_FALSE(Vivant(ici));
  EXPECT_FALSE(Vivant(termine));
  detruit.set_value();
  enCours.join();
  EXPECT_TRUE(vivantApresDestruction);
}

// A store derived further still frees each thread's data its own way at
// destruction.
class TStockageTrace : public TStockageObjetsParThread {
  Q_CLASS(TStockageTrace, TStockageObjetsParThread)
 public:
  explicit TStockageTrace(std::vector<std::pair<bool, bool>>* appels)
      : TStockageObjetsParThread(nullptr, false), appels_(appels) {}
  ~TStockageTrace() override { LibererEntrees(); }

 protected:
  void LibererDonnees(TObject* d, Boolean courant, Boolean termine) override {
    appels_->emplace_back(courant, termine);
    TStockageObjetsParThread::LibererDonnees(d, courant, termine);
  }

 private:
  std::vector<std::pair<bool, bool>>* appels_;
};

TEST(StockageParThread, DestroyTellsEachEntryWhoseItIs) {
  std::vector<std::pair<bool, bool>> appels;
  {
    TStockageTrace stockage(&appels);
    DansUnAutreThread([&] { stockage.Donnees(); });
    stockage.Donnees();
  }
  // Entry order: the ended thread's, then ours.
  EXPECT_EQ(appels, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

class IChose : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{5B0F4E2A-8C1D-4F67-9A3B-2E7D6C5B4A39}");
};
class TChose : public TObjetInterfacable, public IChose {
  Q_CLASS(TChose, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
};

TEST(StockageInterfaces, SameListForEveryThread) {
  TObject service;
  TStockageInterfaces stockage(&service);
  EXPECT_EQ(stockage.Proprietaire(), &service);
  TObject* ici = stockage.Donnees();
  TObject* ailleurs = nullptr;
  DansUnAutreThread([&] { ailleurs = stockage.Donnees(); });
  EXPECT_EQ(ici, ailleurs);
  EXPECT_EQ(ici, stockage.Liste());
  stockage.Nettoyer();  // nothing to purge
  EXPECT_EQ(stockage.Donnees(), ici);
}

TEST(ListeInterfaces, NeverOwnsAndChecksIndexes) {
  TChose a, b;
  TListeInterfaces liste;
  IChose* ia = &a;
  IChose* ib = &b;
  EXPECT_EQ(liste.Add(ia), 0);
  EXPECT_EQ(liste.Add(ib), 1);
  liste.Insert(0, ib);
  EXPECT_EQ(liste.IndexOf(ib), 0);
  EXPECT_EQ(liste.Remove(ib), 0);
  EXPECT_EQ(liste.Items(0), static_cast<IInterface*>(ia));
  for (Integer mauvais : {-1, 2}) EXPECT_THROW(liste.Items(mauvais), EListError);
  EXPECT_THROW(liste.Insert(3, ia), EListError);
  try {
    liste.Delete(5);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message, "Indice de liste hors limites (5)");
  }
}

}  // namespace
