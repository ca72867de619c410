#include "framework/RamasseMiettes.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/ICollectable.h"

namespace {

// Destruction log shared by the witnesses (threads included).
std::mutex gVerrou;
std::vector<std::string> gLiberes;
std::set<const TObject*> gVivants;

class TTemoinRamasse : public TObjetTemporaire {
  Q_CLASS(TTemoinRamasse, TObjetTemporaire)
 public:
  explicit TTemoinRamasse(std::string nom = "", Boolean confier = false) : TObjetTemporaire(confier), Nom(std::move(nom)) {
    std::lock_guard<std::mutex> g(gVerrou);
    gVivants.insert(this);
  }
  ~TTemoinRamasse() override {
    if (AuRevoir) AuRevoir();
    std::lock_guard<std::mutex> g(gVerrou);
    gVivants.erase(this);
    gLiberes.push_back(Nom);
  }
  std::string Nom;
  std::function<void()> AuRevoir;  // run by the destructor
};

bool Vivant(const TObject* o) {
  std::lock_guard<std::mutex> g(gVerrou);
  return gVivants.count(o) != 0;
}

std::vector<std::string> Liberes() {
  std::lock_guard<std::mutex> g(gVerrou);
  return gLiberes;
}

// The idle pass of the main loop.
void PasseOisive() { TServicesApplication::Executer(0); }

class RamasseMiettes : public ::testing::Test {
 protected:
  void SetUp() override {
    PasseOisive();  // nothing left over from other tests
    std::lock_guard<std::mutex> g(gVerrou);
    gLiberes.clear();
  }
};

TEST_F(RamasseMiettes, ConfidedObjectsAreFreedAtTheNextIdlePassNewestFirst) {
  auto* a = new TTemoinRamasse("A");
  EXPECT_TRUE(a->ConfierAuRamasseMiettes());
  auto* b = new TTemoinRamasse("B", true);  // confided from its creation
  EXPECT_TRUE(b->EstConfie());
  auto* c = new TTemoinRamasse("C");
  EXPECT_TRUE(c->ConfierAuRamasseMiettes());
  EXPECT_TRUE(Liberes().empty());
  PasseOisive();
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(RamasseMiettes, TheCollectorIsTheKindZeroPriorityOneActiveService) {
  auto* service = SupportsAs<IServiceApplication>(static_cast<IInterface*>(TSingletonRamasseMiettes::Service()));
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetNom(), "TSingletonRamasseMiettes");
  EXPECT_TRUE(service->GetActif());
  const auto liste = TServicesApplication::Services(0, 1);
  EXPECT_NE(std::find(liste.begin(), liste.end(), service), liste.end());
}

TEST_F(RamasseMiettes, ConfidingTwiceKeepsOneEntry) {
  auto* a = new TTemoinRamasse("A");
  EXPECT_TRUE(a->ConfierAuRamasseMiettes());
  EXPECT_FALSE(a->ConfierAuRamasseMiettes());
  EXPECT_FALSE(TSingletonRamasseMiettes::Ajouter(a));
  PasseOisive();
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"A"}));
}

TEST_F(RamasseMiettes, WithdrawnObjectSurvives) {
  auto* a = new TTemoinRamasse("A", true);
  auto* b = new TTemoinRamasse("B", true);
  EXPECT_TRUE(a->RetirerDuRamasseMiettes());
  EXPECT_FALSE(a->RetirerDuRamasseMiettes());
  EXPECT_FALSE(a->EstConfie());
  PasseOisive();
  EXPECT_TRUE(Vivant(a));
  EXPECT_FALSE(Vivant(b));
  delete a;
}

TEST_F(RamasseMiettes, ExplicitlyFreedObjectLeavesTheCollector) {
  auto* a = new TTemoinRamasse("A", true);
  auto* b = new TTemoinRamasse("B", true);
  delete a;
  EXPECT_EQ(TSingletonRamasseMiettes::IndiceDe(b), 0);
  PasseOisive();  // a second free of A would be caught by the address sanitizer
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(RamasseMiettes, DestructorsThatFreeOrConfideOthersDuringAPass) {
  auto* a = new TTemoinRamasse("A", true);
  auto* b = new TTemoinRamasse("B", true);
  auto* c = new TTemoinRamasse("C", true);
  TTemoinRamasse* tard = nullptr;
  // C, freed first, frees A (still confided) and confides a newcomer.
  c->AuRevoir = [&] {
    delete a;
    tard = new TTemoinRamasse("tard", true);
  };
  PasseOisive();
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"A", "C", "B"}));
  ASSERT_NE(tard, nullptr);
  EXPECT_TRUE(Vivant(tard));  // waits for the next pass
  PasseOisive();
  EXPECT_FALSE(Vivant(tard));
  (void)b;
}

// Witnesses whose storage is recycled at once, as a plain allocator may do:
// the next one made takes the address of the last one freed.
class TTemoinRecycle : public TTemoinRamasse {
  Q_CLASS(TTemoinRecycle, TTemoinRamasse)
 public:
  using TTemoinRamasse::TTemoinRamasse;
  static void* operator new(std::size_t taille) {
    if (!libres.empty()) {
      void* p = libres.back();
      libres.pop_back();
      return p;
    }
    return ::operator new(taille);
  }
  static void operator delete(void* p) { libres.push_back(p); }
  static void Rendre() {
    for (void* p : libres) ::operator delete(p);
    libres.clear();
  }
  static inline std::vector<void*> libres;
};

// A destructor frees a confided object and confides a newcomer that takes
// its address: the newcomer is not the freed object and waits for the next
// pass.
TEST_F(RamasseMiettes, ANewcomerAtTheAddressOfAnObjectFreedDuringThePassWaits) {
  auto* a = new TTemoinRecycle("A", true);
  auto* b = new TTemoinRamasse("B", true);
  TTemoinRamasse* tard = nullptr;
  b->AuRevoir = [&] {
    delete a;
    tard = new TTemoinRecycle("tard", true);
  };
  PasseOisive();
  ASSERT_EQ(static_cast<TObject*>(tard), static_cast<TObject*>(a));  // the same address
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(Vivant(tard));
  EXPECT_TRUE(tard->EstConfie());
  PasseOisive();
  EXPECT_FALSE(Vivant(tard));
  TTemoinRecycle::Rendre();
}

// An object confided by another thread belongs to that thread's list: a pass
// of the main thread leaves it alone while the thread runs, and takes it over
// (and frees it) once the thread has ended.
TEST_F(RamasseMiettes, EachThreadHasItsOwnList) {
  std::mutex m;
  std::condition_variable cv;
  bool confie = false, fin = false;
  TTemoinRamasse* objet = nullptr;
  std::thread t([&] {
    auto* o = new TTemoinRamasse("fil", true);
    std::unique_lock<std::mutex> l(m);
    objet = o;
    confie = true;
    cv.notify_all();
    cv.wait(l, [&] { return fin; });
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return confie; });
  }
  EXPECT_EQ(TSingletonRamasseMiettes::IndiceDe(objet), -1);  // not in this thread's list
  PasseOisive();
  EXPECT_TRUE(Vivant(objet));
  {
    std::lock_guard<std::mutex> l(m);
    fin = true;
  }
  cv.notify_all();
  t.join();
  PasseOisive();
  EXPECT_FALSE(Vivant(objet));
}

// A collectable confided to the collector stops collecting by itself.
class TCollectableEssai : public TObjetInterfacable, public ICollectable {
  Q_CLASS(TCollectableEssai, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<ICollectable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  TypeOptionsCollecte GetOptions() override { return {}; }
  void SetOptions(TypeOptionsCollecte) override {}
  Boolean GetCollecteActive() override { return actif; }
  void SetCollecteActive(Boolean a) override { actif = a; }
  void AjouterOptions(TypeOptionsCollecte) override {}
  void RetirerOptions(TypeOptionsCollecte) override {}
  void Collecter(TypeOptionsCollecte, TResultat*&) override {}
  Boolean actif = true;
};

TEST_F(RamasseMiettes, ConfidedCollectableStopsCollecting) {
  auto* c = new TCollectableEssai();
  EXPECT_TRUE(TSingletonRamasseMiettes::Ajouter(c));
  EXPECT_FALSE(c->actif);
  EXPECT_TRUE(TSingletonRamasseMiettes::Retirer(c));
  delete c;
}

TEST_F(RamasseMiettes, FinalisationFreesWhatIsConfidedAndTheCollector) {
  auto* a = new TTemoinRamasse("A", true);
  auto* b = new TTemoinRamasse("B", true);
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_FALSE(Vivant(a));
  EXPECT_FALSE(Vivant(b));
  EXPECT_EQ(TSingletonRamasseMiettes::Collecteur(), nullptr);
  EXPECT_TRUE(TServicesApplication::Services(0, 1).empty());
  // The next use makes a new collector.
  auto* c = new TTemoinRamasse("C", true);
  EXPECT_NE(TSingletonRamasseMiettes::Collecteur(), nullptr);
  EXPECT_EQ(TServicesApplication::Services(0, 1).size(), 1u);
  PasseOisive();
  EXPECT_FALSE(Vivant(c));
}

TEST_F(RamasseMiettes, FinalisationWaitsForOtherThreadsLists) {
  std::mutex m;
  std::condition_variable cv;
  bool pret = false, fin = false;
  std::thread t([&] {
    new TTemoinRamasse("fil", true);
    std::unique_lock<std::mutex> l(m);
    pret = true;
    cv.notify_all();
    cv.wait(l, [&] { return fin; });
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return pret; });
  }
  TSingletonRamasseMiettes::Finaliser();
  // The other thread still holds a list: the collector stays for a later round.
  EXPECT_NE(TSingletonRamasseMiettes::Collecteur(), nullptr);
  {
    std::lock_guard<std::mutex> l(m);
    fin = true;
  }
  cv.notify_all();
  t.join();
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_EQ(TSingletonRamasseMiettes::Collecteur(), nullptr);
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"fil"}));
}

}  // namespace
