/*
 * Exercises the service that keeps a list of collectables and asks each of them to collect, either
 * during a pass of the kind 0 application services or when called directly. The test collectable
 * writes its name and the options it received to a shared journal, which makes order, options and
 * repeated passes visible, and it can attach an error that travels back through the caller's
 * TResultat pointer. The service is a singleton that outlives the collectables, which are locals
 * of each test; they must be taken out before they go out of scope, and the fixture finalises the
 * service afterwards.
 */
#include "database/Collectables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/ResultatsEssai.h"
#include "framework/ObjetInterfacable.h"

namespace {

using testsupport::ResultatsEssai;

// Writes the set as the digits of its members in ascending order, so options 1 and 2 give "12" and
// an empty set gives an empty text. Numbers above 7 would not show.
std::string Texte(TypeOptionsCollecte o) {
  std::string s;
  for (int i = 0; i < 8; ++i)
    if (o.Contains(TypeOptionCollecte(i))) s += char('0' + i);
  return s;
}

// A collectable that records each collection and may fail.
class TCollectableEssai : public TObjetInterfacable, public ICollectable {
  Q_CLASS(TCollectableEssai, TObjetInterfacable)
 public:
  TCollectableEssai(std::vector<std::string>* journal, std::string nom, ResultatsEssai* resultats = nullptr,
                    std::string echec = "")
      : journal_(journal), nom_(std::move(nom)), resultats_(resultats), echec_(std::move(echec)) {}
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    // ICollectable is tried first and the rest is left to the base. This entry sets the class
    // apart from a plain TObjetInterfacable, which the service refuses.
    return InterfaceEntry<ICollectable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  TypeOptionsCollecte GetOptions() override { return options_; }
  void SetOptions(TypeOptionsCollecte o) override { options_ = o; }
  Boolean GetCollecteActive() override { return true; }
  // Ignored on purpose of the getter above: this collectable reports itself active whatever it is
  // told.
  void SetCollecteActive(Boolean) override {}
  void AjouterOptions(TypeOptionsCollecte o) override { options_ += o; }
  void RetirerOptions(TypeOptionsCollecte o) override { options_ -= o; }
  void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override {
    // The journal line is written before any failure, so a collection that fails still shows. A
    // collectable "a" given options 0 and 2 writes "a:02".
    journal_->push_back(nom_ + ":" + Texte(options));
    // The error is attached to the caller's pointer under this title, so several failures can
    // accumulate there. Without a failure text the pointer is left untouched.
    if (!echec_.empty()) RattacherErreur(resultats_->Creer(echec_), erreur, "TCollectableEssai.Collecter");
  }

 private:
  std::vector<std::string>* journal_;
  std::string nom_;
  ResultatsEssai* resultats_;
  std::string echec_;
  TypeOptionsCollecte options_;
};

class CollectablesTest : public ::testing::Test {
 protected:
  // Options and the active flag live in the singleton, so a change made by one test would
  // otherwise reach the next, and several tests rely on starting with option 0 alone.
  void TearDown() override { TSingletonCollectables::Finaliser(); }
  ResultatsEssai resultats;
  std::vector<std::string> journal;
};

TEST_F(CollectablesTest, SingletonIsAnActiveKind0Priority2Service) {
  TServiceCollectables* s = TSingletonCollectables::Instance();
  EXPECT_EQ(s->GetNom(), "TSingletonCollectables");
  EXPECT_TRUE(TSingletonCollectables::GetActif());
  EXPECT_EQ(Texte(s->GetOptions()), "0");  // the set whose byte is 1
  // Other services may share this kind and priority, so the test looks for membership and not for
  // a position.
  const auto liste = TServicesApplication::Services(0, 2);
  EXPECT_NE(std::find(liste.begin(), liste.end(), TSingletonCollectables::Service()), liste.end());
  // The service answers ICollectable itself.
  EXPECT_EQ(SupportsAs<ICollectable>(static_cast<TObject*>(static_cast<TServiceQuillon*>(s))),
            static_cast<ICollectable*>(s));
  TSingletonCollectables::Finaliser();
  // The list is fetched again because the first copy would still show the service. After
  // finalising, s serves only as an address to look for.
  const auto apres = TServicesApplication::Services(0, 2);
  EXPECT_EQ(std::find(apres.begin(), apres.end(), static_cast<IServiceApplication*>(static_cast<TServiceQuillon*>(s))),
            apres.end());
}

TEST_F(CollectablesTest, HoldsCollectablesOnly) {
  TCollectableEssai c(&journal, "c");
  TObjetInterfacable autre;
  EXPECT_FALSE(TSingletonCollectables::Ajouter(&autre));
  EXPECT_FALSE(TSingletonCollectables::Retirer(&autre));
  // The object is added through one of its base types and removed through another. The two
  // pointers may hold different addresses, so the service has to recognise the object by its
  // interface.
  EXPECT_TRUE(TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&c)));
  EXPECT_EQ(TSingletonCollectables::Instance()->Collectables().size(), 1u);
  EXPECT_TRUE(TSingletonCollectables::Retirer(static_cast<TObjetInterfacable*>(&c)));
  EXPECT_TRUE(TSingletonCollectables::Instance()->Collectables().empty());
}

TEST_F(CollectablesTest, IdlePassCollectsWithTheServiceOptions) {
  TCollectableEssai a(&journal, "a"), b(&journal, "b");
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&a));
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&b));
  TServiceCollectables* s = TSingletonCollectables::Instance();
  s->AjouterOptions({OC_AvecTrace});
  TServicesApplication::Executer(0);
  // The service starts with option 0 and gains option 2, so both collectables receive "02", in the
  // order they were added.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:02", "b:02"}));
  TServicesApplication::Executer(0);  // every pass
  EXPECT_EQ(journal.size(), 4u);
  TSingletonCollectables::Retirer(static_cast<ICollectable*>(&a));
  TSingletonCollectables::Retirer(static_cast<ICollectable*>(&b));
}

TEST_F(CollectablesTest, RequestedOptionsMustMeetTheServiceOptions) {
  TCollectableEssai a(&journal, "a");
  TServiceCollectables* s = TSingletonCollectables::Instance();
  s->Ajouter(static_cast<ICollectable*>(&a));
  TResultat* erreur = nullptr;
  // The service holds option 0 only, and this request shares nothing with it, so no collectable is
  // called. One common option is enough: in the next request OC_AvecMessage is not in the
  // service's set, yet the pass runs.
  s->Collecter({OC_AvecDestruction, OC_AvecMessage}, erreur);
  EXPECT_TRUE(journal.empty());
  s->Collecter({OC_Globale, OC_AvecMessage}, erreur);
  EXPECT_EQ(journal, std::vector<std::string>{"a:0"});  // the service's own options
  // While the service is inactive even a matching request does nothing: the journal stays at one
  // line and no error is reported.
  s->SetCollecteActive(false);
  s->Collecter({OC_Globale}, erreur);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(erreur, nullptr);
  s->Retirer(static_cast<ICollectable*>(&a));
}

TEST_F(CollectablesTest, ErrorsAreGatheredUnderTheServiceTitle) {
  // The collectable between the two failing ones succeeds. The expected tree shows that the first
  // failure does not stop the pass and that a success leaves no node.
  TCollectableEssai a(&journal, "a", &resultats, "e1"), b(&journal, "b"), c(&journal, "c", &resultats, "e3");
  TServiceCollectables* s = TSingletonCollectables::Instance();
  for (TCollectableEssai* x : {&a, &b, &c}) s->Ajouter(static_cast<ICollectable*>(x));
  TResultat* erreur = nullptr;
  s->Collecter({OC_Globale}, erreur);
  EXPECT_EQ(ResultatsEssai::Arbre(erreur),
            "TServiceCollectables.Collecter(TCollectableEssai.Collecter(e1),TCollectableEssai.Collecter(e3))");
  // The idle run answers the gathered error as its result.
  TObject* r = s->Executer();
  ASSERT_NE(r, nullptr);
  // Searching backwards from position 0 can match only at the start, so this checks the title and
  // not the whole tree.
  EXPECT_EQ(ResultatsEssai::Arbre(dynamic_cast<TResultat*>(r)).rfind("TServiceCollectables.Collecter(", 0), 0u);
  for (TCollectableEssai* x : {&a, &b, &c}) s->Retirer(static_cast<ICollectable*>(x));
}

TEST_F(CollectablesTest, OptionChangesGoToEveryCollectable) {
  TCollectableEssai a(&journal, "a"), b(&journal, "b");
  TServiceCollectables* s = TSingletonCollectables::Instance();
  s->Ajouter(static_cast<ICollectable*>(&a));
  s->Ajouter(static_cast<ICollectable*>(&b));
  // These calls change the sets held by the collectables: adding 1 and 2 gives "12", and removing
  // 1 leaves "2".
  s->AjouterOptionsCollectables({OC_AvecDestruction, OC_AvecTrace});
  EXPECT_EQ(Texte(a.GetOptions()), "12");
  EXPECT_EQ(Texte(b.GetOptions()), "12");
  s->RetirerOptionsCollectables({OC_AvecDestruction});
  EXPECT_EQ(Texte(b.GetOptions()), "2");
  EXPECT_EQ(Texte(s->GetOptions()), "0");  // the service's own are untouched
  s->Retirer(static_cast<ICollectable*>(&a));
  s->Retirer(static_cast<ICollectable*>(&b));
}

TEST_F(CollectablesTest, ACollectableMayUnregisterWhileCollecting) {
  // Collects first and then leaves the service, while the service is still going through its list.
  // The pass must survive this change: "b" has to be reached in the same pass, neither skipped nor
  // called twice.
  struct TSeRetire : TCollectableEssai {
    using TCollectableEssai::TCollectableEssai;
    void Collecter(TypeOptionsCollecte o, TResultat*& e) override {
      TCollectableEssai::Collecter(o, e);
      TSingletonCollectables::Retirer(static_cast<ICollectable*>(this));
    }
  };
  TSeRetire a(&journal, "a");
  TCollectableEssai b(&journal, "b");
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&a));
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&b));
  TServicesApplication::Executer(0);
  TServicesApplication::Executer(0);
  // The first pass gives "a:0" and "b:0"; the second finds only "b".
  EXPECT_EQ(journal, (std::vector<std::string>{"a:0", "b:0", "b:0"}));
  TSingletonCollectables::Retirer(static_cast<ICollectable*>(&b));
}

}  // namespace
