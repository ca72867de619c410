/*
 * Checks an object list that also answers interface queries without being reference counted.
 * Alone, the list answers for its own interfaces. Given a controller, it passes QueryInterface on
 * to it, and only the object-level test SupportsAs falls back on the list. The small classes here
 * supply one interface on the list's side and another on the controller's, so the pointer that
 * comes back shows who answered.
 */
#include "framework/ListeObjetsInterfacable.h"

#include <gtest/gtest.h>

namespace {

class IPile : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{6B1C2D3E-4F50-4A61-8B72-9C83D4E5F607}");
  virtual Integer Hauteur() = 0;
};
class IAutre : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");
  virtual Integer Autre() = 0;
};

class TPileDObjets : public TListeObjetsInterfacable, public IPile {
  Q_CLASS(TPileDObjets, TListeObjetsInterfacable)
 public:
  using TListeObjetsInterfacable::TListeObjetsInterfacable;
  Q_INTERFACED(TListeObjetsInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    // The class's own interface is tried first, then the base list's answer. Without the second
    // part the interfaces of the base would no longer be found.
    return InterfaceEntry<IPile>(this, iid, obj) || TListeObjetsInterfacable::GetInterface(iid, obj);
  }
  Integer Hauteur() override { return Count(); }
};

class TControleur : public TObjetInterfacable, public IAutre {
  Q_CLASS(TControleur, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<IAutre>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  Integer Autre() override { return 9; }
};

// Counts its own destructions through a pointer to the test's counter. A null pointer means nobody
// is counting.
class TTemoin : public TObject {
  Q_CLASS(TTemoin, TObject)
 public:
  explicit TTemoin(int* detruits = nullptr) : detruits_(detruits) {}
  ~TTemoin() override {
    if (detruits_) ++*detruits_;
  }

 private:
  int* detruits_;
};

TEST(ListeObjetsInterfacable, FreesItsItemsOnlyWhenItOwnsThem) {
  int detruits = 0;
  // A stack object: it outlives the borrowing list, and it is still alive when the counter is
  // read, so the expected 2 are the owned items alone.
  TTemoin garde(&detruits);
  {
    TListeObjetsInterfacable possede(true);
    possede.Add(new TTemoin(&detruits));
    possede.Add(new TTemoin(&detruits));
    TListeObjetsInterfacable emprunte(false);
    emprunte.Add(&garde);
  }
  EXPECT_EQ(detruits, 2);
}

TEST(ListeObjetsInterfacable, CountsNoReferences) {
  TPileDObjets pile;
  for (int i = 0; i < 3; ++i) {
    // The qualified name calls the list's own version without virtual dispatch. The answer stays 1
    // however often it is called, so the lifetime does not depend on references.
    EXPECT_EQ(pile.TListeObjetsInterfacable::_AddRef(), 1);
    EXPECT_EQ(pile.TListeObjetsInterfacable::_Release(), 1);
  }
  pile.Add(new TTemoin());
  EXPECT_EQ(pile.Hauteur(), 1);
}

TEST(ListeObjetsInterfacable, QueriesWithoutController) {
  TPileDObjets pile;
  // A non-null start value, so the null expected after a refused query must have been written by
  // the call.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(pile.TListeObjetsInterfacable::QueryInterface(IPile::IID, &p), S_OK);
  EXPECT_EQ(p, static_cast<IPile*>(&pile));
  p = reinterpret_cast<void*>(1);
  EXPECT_EQ(pile.TListeObjetsInterfacable::QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
}

TEST(ListeObjetsInterfacable, ControllerAnswersQueriesObjectTestFallsBack) {
  TControleur controleur;
  // The controller reaches IInterface through two bases, so the cast names the path to take. It is
  // declared before the list and therefore outlives it.
  TPileDObjets pile(true, static_cast<IInterface*>(static_cast<TObjetInterfacable*>(&controleur)));
  void* p = nullptr;
  // The list does implement IPile, but the controller's refusal is final here.
  EXPECT_EQ(pile.TListeObjetsInterfacable::QueryInterface(IPile::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(pile.TListeObjetsInterfacable::QueryInterface(IAutre::IID, &p), S_OK);
  EXPECT_EQ(p, static_cast<IAutre*>(&controleur));
  TObject* objet = &pile;
  EXPECT_EQ(SupportsAs<IAutre>(objet), static_cast<IAutre*>(&controleur));
  // The controller does not know IPile, so this answer comes from the list itself.
  EXPECT_EQ(SupportsAs<IPile>(objet), static_cast<IPile*>(&pile));
}

TEST(ListeObjetsInterfacable, IsAnObjectListByClass) {
  EXPECT_TRUE(TListeObjetsInterfacable::StaticClass()->InheritsFrom(TObjectList::StaticClass()));
  TObject* blanc = TListeObjetsInterfacable::StaticClass()->NewInstance();
  ASSERT_NE(blanc, nullptr);
  // An instance made through the class, without arguments, owns its items.
  EXPECT_TRUE(static_cast<TObjectList*>(blanc)->OwnsObjects());
  delete blanc;
}

}  // namespace
