/*
 * Checks how TObjetInterfacable answers interface queries with and without a controller, then the
 * class information and GUID helpers. TFoo and TBar each add one interface in GetInterface and
 * leave the rest to the base. An interface query on a companion goes to its controller alone,
 * while SupportsAs on the object can also reach the companion's own table.
 */
#include "framework/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

class IFoo : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{11111111-2222-3333-4444-555555555555}");
  virtual int Foo() = 0;
};
class IBar : public IInterface {
 public:
  // Differs from the id of IFoo in its first group only.
  static constexpr TGUID IID = TGUID::Parse("{AAAAAAAA-2222-3333-4444-555555555555}");
  virtual int Bar() = 0;
};

class TFoo : public TObjetInterfacable, public IFoo {
  Q_CLASS(TFoo, TObjetInterfacable)
 public:
  // With a null controller the object answers queries from its own table.
  explicit TFoo(IInterface* controller = nullptr) : TObjetInterfacable(controller) {}
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    // Stops at the first match, so the base is asked only for the interfaces this class does not
    // add.
    return InterfaceEntry<IFoo>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  int Foo() override { return 1; }
};

class TBar : public TObjetInterfacable, public IBar {
  Q_CLASS(TBar, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<IBar>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  int Bar() override { return 2; }
};

TEST(ObjetInterfacable, AddRefReleaseNeverFree) {
  TFoo foo;
  for (int i = 0; i < 5; ++i) {
    // The qualified name calls the base implementation directly, without virtual dispatch. Both
    // calls return a constant 1 and free nothing, so foo can live on the stack.
    EXPECT_EQ(foo.TObjetInterfacable::_AddRef(), 1);
    EXPECT_EQ(foo.TObjetInterfacable::_Release(), 1);
  }
  EXPECT_EQ(foo.Foo(), 1);
}

TEST(ObjetInterfacable, QueryWithoutControllerAnswersOwnTable) {
  TFoo foo;
  // A non-null start value shows that the query really writes p; on failure it must set it to
  // null.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(foo.TObjetInterfacable::QueryInterface(IFoo::IID, &p), S_OK);
  EXPECT_EQ(static_cast<IFoo*>(p)->Foo(), 1);
  p = reinterpret_cast<void*>(1);
  EXPECT_EQ(foo.TObjetInterfacable::QueryInterface(IBar::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
}

TEST(ObjetInterfacable, ControllerAnswersQueriesButObjectTestFallsBack) {
  TBar controller;
  // TBar inherits IInterface twice, through TObjetInterfacable and through IBar, so a direct cast
  // would be ambiguous; the inner cast chooses the path.
  TFoo companion(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(&controller)));
  void* p = nullptr;
  // Through an interface query only the controller answers.
  EXPECT_EQ(companion.TObjetInterfacable::QueryInterface(IFoo::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(companion.TObjetInterfacable::QueryInterface(IBar::IID, &p), S_OK);
  EXPECT_EQ(static_cast<IBar*>(p), static_cast<IBar*>(&controller));
  // Through the object, its own table answers when the controller fails.
  IFoo* foo = SupportsAs<IFoo>(static_cast<TObject*>(&companion));
  ASSERT_NE(foo, nullptr);
  EXPECT_EQ(foo, static_cast<IFoo*>(&companion));
  // The companion has no IBar of its own, so the pointer comes from the controller.
  EXPECT_EQ(SupportsAs<IBar>(static_cast<TObject*>(&companion)), static_cast<IBar*>(&controller));
}

TEST(ObjectModel, ClassInfoNamesParentsAndBlankInstances) {
  EXPECT_EQ(TFoo::StaticClass()->ClassName(), "TFoo");
  EXPECT_TRUE(TFoo::StaticClass()->InheritsFrom(TObjetInterfacable::StaticClass()));
  EXPECT_FALSE(TFoo::StaticClass()->InheritsFrom(TBar::StaticClass()));
  // Creates a TFoo from its class information alone; the caller owns it and must delete it.
  TObject* blank = TFoo::StaticClass()->NewInstance();
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->ClassType(), TFoo::StaticClass());
  delete blank;
}

TEST(ObjectModel, GuidParseAndText) {
  // The constexpr variable requires Parse to work at compile time, as the IID constants do.
  constexpr TGUID g = TGUID::Parse("{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
  EXPECT_EQ(g.ToString(), "{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
  // This is the standard id of IUnknown, the root interface of COM.
  EXPECT_EQ(IInterface::IID.ToString(), "{00000000-0000-0000-C000-000000000046}");
}

}  // namespace
