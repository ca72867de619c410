/*
 * Builds small trees of owned components and frees them from either end, checking that owners,
 * names, references and notifications stay consistent. A TComponentRef turns false once its
 * component is gone, which lets the tests observe a deletion without touching the freed object.
 * TWatcher stands in for a component that depends on others and logs what it is told.
 */
#include "platform/qt/Components.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the notifications it receives.
class TWatcher : public TComponent {
 public:
  using TComponent::TComponent;
  std::vector<std::pair<TComponent*, TOperation>> Seen;

 protected:
  // Records first, then passes the call on so that the inherited bookkeeping still happens.
  void Notification(TComponent* c, TOperation op) override {
    Seen.push_back({c, op});
    TComponent::Notification(c, op);
  }
};

}  // namespace

TEST(Components, OwnerFreesWhatItOwns) {
  auto* owner = new TComponent;
  auto* a = new TComponent(owner);
  auto* b = new TComponent(a);
  TComponentRef ra = a->Ref(), rb = b->Ref();
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(a->ComponentIndex(), 0);
  owner->Free();
  EXPECT_FALSE(ra);
  // b belongs to a and not to owner, so its end shows that freeing goes down through every level.
  EXPECT_FALSE(rb);
}

TEST(Components, FreeingAnOwnedComponentLeavesItsOwner) {
  TComponent owner;
  auto* a = new TComponent(&owner);
  a->SetName("Alpha");
  EXPECT_EQ(owner.FindComponent("ALPHA"), a);  // names compare without case
  a->Free();
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(owner.FindComponent("Alpha"), nullptr);
}

TEST(Components, NamesAreCheckedInTheirOwner) {
  TComponent owner;
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Bouton1");
  EXPECT_THROW(b->SetName("BOUTON1"), EComponentError);
  // A name must not start with a digit or contain a space; the empty name further down is allowed.
  EXPECT_THROW(b->SetName("1Bouton"), EComponentError);
  EXPECT_THROW(b->SetName("Bou ton"), EComponentError);
  b->SetName("Bouton2");
  EXPECT_EQ(b->Name(), "Bouton2");
  b->SetName("");
  EXPECT_EQ(b->Name(), "");
}

TEST(Components, FreeNotificationAcrossOwners) {
  TComponent ownerA, ownerB;
  auto* watcher = new TWatcher(&ownerA);
  auto* watched = new TComponent(&ownerB);
  // The two components have different owners, so this registration is what links them.
  watched->FreeNotification(watcher);
  watched->Free();
  ASSERT_EQ(watcher->Seen.size(), 1u);
  EXPECT_EQ(watcher->Seen[0].second, opRemove);
  // The other way round: the watcher going away unhooks itself.
  auto* w2 = new TWatcher(&ownerA);
  auto* x = new TComponent(&ownerB);
  x->FreeNotification(w2);
  w2->Free();
  x->Free();  // must not call the freed watcher
}

TEST(Components, OwnerTellsItsComponentsAboutInsertionsAndRemovals) {
  TComponent owner;
  auto* w = new TWatcher(&owner);
  auto* c = new TComponent(&owner);
  c->Free();
  ASSERT_EQ(w->Seen.size(), 2u);
  EXPECT_EQ(w->Seen[0].second, opInsert);
  EXPECT_EQ(w->Seen[1].second, opRemove);
}

TEST(Components, LoadingBracketsReachOwnedComponents) {
  TComponent owner;
  owner.BeginLoading();
  // Created while its owner is loading, the component takes over that state at once.
  auto* c = new TComponent(&owner);
  EXPECT_TRUE(c->Loading());
  owner.EndLoading();
  EXPECT_FALSE(c->Loading());
  EXPECT_FALSE(owner.Loading());
}

TEST(Components, FreeAndNilClearsFirst) {
  auto* c = new TComponent;
  TComponentRef r = c->Ref();
  FreeAndNil(c);
  EXPECT_EQ(c, nullptr);
  EXPECT_FALSE(r);
  TObject* o = new TObject;
  FreeAndNil(o);
  EXPECT_EQ(o, nullptr);
}
