/*
 * Exercises event publishing by TObjetAbonnant: which event ids each subscriber has, the order in
 * which Notifier serves them, and changes made while it runs. The fixture's TEspion subscribers
 * write "name:event" into one shared journal, so comparing the journal checks both who was served
 * and in what order. Their action runs inside RecevoirEvenement and can subscribe, unsubscribe,
 * free another subscriber or notify again. The remaining tests cover a companion that delivers to
 * its controller, objects that publish and subscribe at once, and the comparison of event lists.
 */
#include "framework/ObjetAbonnant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Liste = std::vector<TypeEventId>;

// A subscriber that logs what it receives and may run an action meanwhile.
class TEspion : public TObjetAbonne {
  Q_CLASS(TEspion, TObjetAbonne)
 public:
  // The journal is borrowed and must outlive the subscriber.
  TEspion(std::string n, std::vector<std::string>* journal) : nom(std::move(n)), journal_(journal) {}
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject* parametre) override {
    journal_->push_back(nom + ":" + std::to_string(evenement));
    dernierParametre = parametre;
    dernierEmetteur = emetteur;
    // Runs after the log line, so deliveries nested inside the action appear after this one in the
    // journal.
    if (action) action(evenement);
    // Read after the action, so an action may free other subscribers but not the one it runs in.
    return reponse;
  }
  // False makes Notifier stop before the next subscriber.
  bool reponse = true;
  std::function<void(TypeEventId)> action;
  TObject* dernierParametre = nullptr;
  TObjetAbonnant* dernierEmetteur = nullptr;
  std::string nom;

 private:
  std::vector<std::string>* journal_;
};

// Subscribers named "A", "B", "C"... in ascending address order.
class ObjetAbonnant : public ::testing::Test {
 protected:
  // Allocation gives addresses in no set order, so the subscribers are created unnamed, sorted,
  // then named by rank: "A" has the lowest address.
  void Creer(int n) {
    for (int i = 0; i < n; ++i) abonnes.push_back(std::make_unique<TEspion>("", &journal));
    std::sort(abonnes.begin(), abonnes.end(), [](const auto& a, const auto& b) {
      // Compared as integers because < on pointers to unrelated objects has no specified result.
      return reinterpret_cast<std::uintptr_t>(a.get()) < reinterpret_cast<std::uintptr_t>(b.get());
    });
    for (int i = 0; i < n; ++i) abonnes[static_cast<std::size_t>(i)]->nom = std::string(1, char('A' + i));
  }
  // The index is the rank by address, not the order of creation.
  TEspion& operator[](int i) { return *abonnes[static_cast<std::size_t>(i)]; }
  // The expected log line for the i-th subscriber in address order.
  std::string L(int i, TypeEventId e) { return (*this)[i].nom + ":" + std::to_string(e); }

  TObjetAbonnant publieur;
  std::vector<std::string> journal;
  // Declared last, so destroyed first, while the journal its members point to still exists.
  std::vector<std::unique_ptr<TEspion>> abonnes;
};

TEST_F(ObjetAbonnant, ListsGrowInTheGivenOrderWithoutRepeats) {
  Creer(2);
  publieur.Abonner(&(*this)[0], {3});
  publieur.Abonner(&(*this)[0], {3, 5});
  // The second call adds only 5, as 3 is already there.
  EXPECT_EQ(publieur.Evenements(&(*this)[0]).Elements, (Liste{3, 5}));
  publieur.Abonner(&(*this)[1], {5});
  publieur.Abonner(&(*this)[1], {3});
  // Ids stay in the order they were given, not sorted.
  EXPECT_EQ(publieur.Evenements(&(*this)[1]).Elements, (Liste{5, 3}));
  TEspion c("C", &journal);
  // Repeats inside a single call are dropped too.
  publieur.Abonner(&c, {3, 3});
  EXPECT_EQ(publieur.Evenements(&c).Elements, (Liste{3}));
}

TEST_F(ObjetAbonnant, EveryEventList) {
  Creer(2);
  TEspion& tous = (*this)[0];
  publieur.Abonner(&tous, {EvenementTous});
  publieur.Notifier(7, nullptr);
  publieur.Notifier(8, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{L(0, 7), L(0, 8)}));
  publieur.Abonner(&tous, {4});  // replaces every-event
  EXPECT_EQ(publieur.Evenements(&tous).Elements, (Liste{4}));

  // 4 then -1 gives the list 4, -1: not the every-event list.
  TEspion& autre = (*this)[1];
  publieur.Abonner(&autre, {4});
  publieur.Abonner(&autre, {EvenementTous});
  EXPECT_EQ(publieur.Evenements(&autre).Elements, (Liste{4, EvenementTous}));
  journal.clear();
  // Leaves only the other subscriber, so the journal shows its deliveries alone.
  publieur.Desabonner(&tous);
  for (TypeEventId e : {4, 9, EvenementTous}) publieur.Notifier(e, nullptr);
  // Event 9 is not delivered: in a list with other ids, EvenementTous (-1) matches only an event
  // with that very id.
  EXPECT_EQ(journal, (std::vector<std::string>{L(1, 4), L(1, -1)}));
}

TEST_F(ObjetAbonnant, EmptyListsCreateNoEntryAndRemoveEveryEvent) {
  Creer(1);
  publieur.Abonner(&(*this)[0], {});
  EXPECT_EQ(publieur.NombreAbonnes(), 0);
  publieur.Abonner(&(*this)[0], {EvenementTous});
  EXPECT_EQ(publieur.NombreAbonnes(), 1);
  // An empty list given to an every-event subscriber removes its entry, whereas above it created
  // none.
  publieur.Abonner(&(*this)[0], {});
  EXPECT_EQ(publieur.NombreAbonnes(), 0);
}

TEST_F(ObjetAbonnant, AddressOrderAndFalseStops) {
  Creer(2);
  // Subscribed in reverse address order: the address decides.
  publieur.Abonner(&(*this)[1], {1});
  publieur.Abonner(&(*this)[0], {1});
  TObject parametre;
  publieur.Notifier(1, &parametre);
  EXPECT_EQ(journal, (std::vector<std::string>{L(0, 1), L(1, 1)}));
  EXPECT_EQ((*this)[0].dernierParametre, &parametre);
  EXPECT_EQ((*this)[0].dernierEmetteur, &publieur);
  journal.clear();
  (*this)[0].reponse = false;
  publieur.Notifier(1, nullptr);
  // "A" still logs the event, since it answers false only after receiving it; "B" is not reached.
  EXPECT_EQ(journal, std::vector<std::string>{L(0, 1)});
}

TEST_F(ObjetAbonnant, DesabonnerWithoutSubscribersDoesNothing) {
  Creer(1);
  publieur.Desabonner(&(*this)[0]);
  publieur.Notifier(1, nullptr);
  EXPECT_EQ(publieur.NombreAbonnes(), 0);
  EXPECT_TRUE(journal.empty());
}

TEST(ObjetAbonnantIds, IdentifiersFollowEachOther) {
  const TypeEventId a = TObjetAbonnant::NouvelIdentifiantEvent();
  const TypeEventId b = TObjetAbonnant::NouvelIdentifiantEvent();
  // New ids start at 1 or above, so they cannot be mistaken for EvenementTous, which is -1.
  EXPECT_GE(a, 1);
  EXPECT_EQ(b, a + 1);
}

// Changes from inside a notification: nobody is served twice, nobody still
// subscribed is skipped.
TEST_F(ObjetAbonnant, SubscriberLeavingDuringNotificationSkipsNobody) {
  Creer(3);
  for (int i = 0; i < 3; ++i) publieur.Abonner(&(*this)[i], {1});
  (*this)[1].action = [&](TypeEventId) { publieur.Desabonner(&(*this)[1]); };
  publieur.Notifier(1, nullptr);
  // When "B" leaves, "C" moves down into its place; a walk that simply went on to the next index
  // would miss it.
  EXPECT_EQ(journal, (std::vector<std::string>{L(0, 1), L(1, 1), L(2, 1)}));
}

TEST_F(ObjetAbonnant, SubscriberRemovedAndFreedDuringNotificationIsNotCalled) {
  Creer(3);
  for (int i = 0; i < 3; ++i) publieur.Abonner(&(*this)[i], {1});
  (*this)[0].action = [&](TypeEventId) {
    // Unsubscribed first, then freed: the publisher must hold no entry for an object that is gone,
    // and the walk must notice the removal before it gets to "C".
    publieur.Desabonner(&(*this)[2]);
    abonnes[2].reset();
  };
  publieur.Notifier(1, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{L(0, 1), L(1, 1)}));
}

TEST_F(ObjetAbonnant, SubscriberJoiningDuringNotificationRepeatsNobody) {
  Creer(3);
  publieur.Abonner(&(*this)[1], {1});
  publieur.Abonner(&(*this)[2], {1});
  // B subscribes A (lower address) while being served.
  (*this)[1].action = [&](TypeEventId) { publieur.Abonner(&(*this)[0], {1}); };
  publieur.Notifier(1, nullptr);
  // "A" is inserted before "B" and pushes the others up, yet "B" is not served again. "A" itself
  // misses this event, as its place in the order has already passed.
  EXPECT_EQ(journal, (std::vector<std::string>{L(1, 1), L(2, 1)}));
  journal.clear();
  (*this)[1].action = nullptr;
  publieur.Notifier(1, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{L(0, 1), L(1, 1), L(2, 1)}));
}

TEST_F(ObjetAbonnant, NestedNotificationDoesNotRestartTheOuterWalk) {
  Creer(3);
  for (int i = 0; i < 3; ++i) publieur.Abonner(&(*this)[i], {1, 2});
  (*this)[1].action = [&](TypeEventId e) {
    // The test on the id ends the recursion: "B" also receives event 2 and would otherwise notify
    // for ever.
    if (e == 1) publieur.Notifier(2, nullptr);
  };
  publieur.Notifier(1, nullptr);
  // The inner walk serves all three with event 2, then the outer one resumes where it was, with
  // "C" and event 1.
  EXPECT_EQ(journal, (std::vector<std::string>{L(0, 1), L(1, 1), L(0, 2), L(1, 2), L(2, 2),
                                               L(2, 1)}));
}

// A window-like object that cannot derive from TObjetAbonne subscribes a
// companion whose controller is the window.
class TFenetre : public TObjetInterfacable, public IObjetAbonne {
  Q_CLASS(TFenetre, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    // Its own interface is tried first, then those of the base class.
    return InterfaceEntry<IObjetAbonne>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  // Both stay empty, as the companion holds the subscription for the window.
  void SAbonnerA(IObjetAbonnant*, const std::vector<TypeEventId>&) override {}
  void SeDesabonnerDe(IObjetAbonnant*) override {}
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId e, TObject*) override {
    recus.push_back(e);
    return true;
  }
  std::vector<TypeEventId> recus;
};

TEST(ObjetAbonnantCompagnon, CompanionDeliversToItsController) {
  TObjetAbonnant publieur;
  TFenetre fenetre;
  // The controller is declared before the companion, so it outlives it.
  TObjetAbonne compagnon(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(&fenetre)));
  compagnon.SAbonnerA(&publieur, {6});
  TObject muet;  // answers no IObjetAbonne: skipped
  publieur.Abonner(&muet, {6});
  publieur.Notifier(6, nullptr);
  EXPECT_EQ(fenetre.recus, Liste{6});
  compagnon.SeDesabonnerDe(&publieur);
  // The entry left is that of muet: an object that cannot receive events still counts as a
  // subscriber.
  EXPECT_EQ(publieur.NombreAbonnes(), 1);
}

TEST(ObjetAbonnantEvent, EventObjectsPublishAndSubscribe) {
  TObjetEvent a, b;
  b.SAbonnerA(&a, {1});
  // Each object is here the publisher of the other, and the two lists stay separate.
  a.SAbonnerA(&b, {2});
  EXPECT_EQ(a.Evenements(&b).Elements, Liste{1});
  EXPECT_EQ(b.Evenements(&a).Elements, Liste{2});
  EXPECT_NE(SupportsAs<IObjetAbonnant>(static_cast<TObject*>(&a)), nullptr);
  EXPECT_NE(SupportsAs<IObjetAbonne>(static_cast<TObject*>(&a)), nullptr);
  a.Notifier(1, nullptr);  // reaches b's default RecevoirEvenement
  b.SeDesabonnerDe(&a);
  EXPECT_EQ(a.NombreAbonnes(), 0);
}

TEST(TypeListeEventId, EqualityIgnoresOrder) {
  const TypeListeEventId a{{3, 5}}, b{{5, 3}}, c{{3}}, d{{3, 5, 7}};
  EXPECT_TRUE(a.Egale(b));
  // The same ids in another order compare as equal, although Evenements keeps the order given.
  EXPECT_EQ(TraitsListeEventId::Comparer(a, b), 0);
  EXPECT_EQ(TraitsListeEventId::Comparer(c, a), -1);  // a strict subset sorts first
  EXPECT_EQ(TraitsListeEventId::Comparer(d, a), 1);
  EXPECT_FALSE(a.Egale(d));
  EXPECT_TRUE(ListeTousEvenements().EstTousEvenements());
}

}  // namespace
