// Hooks: the default applies while nothing is installed, whatever the
// answer's type; HookGuard (the tests' only way of replacing hooks) puts
// back what a hook held however the scope ends.
#include "platform/Hook.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Types.h"
#include "support/HookGuard.h"

namespace {

// One hook with a default and one without, so that a reset can be checked on both kinds.
struct TTable {
  THook<Integer()> Places{[] { return Integer(20); }};
  THook<std::string(const std::string&)> Nom;
};

TEST(Hook, EmptyHooksAnswerTheirDefaultOrABlankValue) {
  THook<Integer(Integer)> entier;
  THook<bool()> booleen;
  THook<std::string()> texte;
  THook<const char*()> pointeur;
  THook<void(Integer&)> rien;
  EXPECT_EQ(entier(7), 0);
  EXPECT_FALSE(booleen());
  EXPECT_EQ(texte(), "");
  EXPECT_EQ(pointeur(), nullptr);
  Integer n = 3;
  rien(n);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(entier);
  EXPECT_TRUE(entier == nullptr);
}

TEST(Hook, WhatIsInstalledReplacesTheDefaultUntilEmptiedAgain) {
  THook<Integer(Integer)> h{[](Integer x) { return x + 1; }};
  EXPECT_EQ(h(1), 2);
  EXPECT_FALSE(h) << "a default is not an installed function";
  h = [](Integer x) { return x * 10; };
  EXPECT_TRUE(h);
  // The default would give 3 here; 20 shows that the installed function replaces it and is not
  // chained to it.
  EXPECT_EQ(h(2), 20);
  h = nullptr;
  EXPECT_EQ(h(2), 3);
  h = std::function<Integer(Integer)>();  // an empty function empties it too
  EXPECT_FALSE(h);
  // Calling an empty std::function would throw std::bad_function_call, so the hook has to fall
  // back to its default instead.
  EXPECT_EQ(h(2), 3);
}

TEST(Hook, ATableResetToItsBlankFormKeepsItsDefaults) {
  TTable t;
  t.Places = [] { return Integer(6); };
  t.Nom = [](const std::string& s) { return s + "!"; };
  EXPECT_EQ(t.Places(), 6);
  EXPECT_EQ(t.Nom("a"), "a!");
  // The right-hand side is a new TTable built from its member initialisers, so Places has its 20
  // again.
  t = {};
  EXPECT_EQ(t.Places(), 20);
  EXPECT_EQ(t.Nom("a"), "");
}

TTable Table;
// Shared by both HookGuard tests; the first empties it before it ends because the second expects
// to find it empty.
THook<Integer()> Crochet{[] { return Integer(1); }};

TEST(HookGuard, PutsBackWhatTheHookHeldEvenWhenTheScopeEndsByAnException) {
  // Installed before the guard so that putting back (2) can be told from merely emptying (1).
  Crochet = [] { return Integer(2); };
  try {
    testsupport::HookGuard g(Crochet, [] { return Integer(3); });
    EXPECT_EQ(Crochet(), 3);
    // Unwinding destroys the guard before the handler is entered.
    throw std::runtime_error("test stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Crochet(), 2);
  Crochet = nullptr;
  EXPECT_EQ(Crochet(), 1);
}

TEST(HookGuard, ReplacedTwiceAndKeptTheHooksGetBackTheirFirstValues) {
  {
    testsupport::HookGuard g(Crochet, [] { return Integer(3); });
    // The guard has to remember the value from before its first replacement; recording again here
    // would bring back 3 instead of the empty hook.
    g.Replace(Crochet, [] { return Integer(4); });
    g.Keep(Table);
    Table.Places = [] { return Integer(8); };  // after Keep: undone at the end
    Table.Nom = [](const std::string&) { return std::string("x"); };
    EXPECT_EQ(Crochet(), 4);
  }
  EXPECT_FALSE(Crochet);
  EXPECT_EQ(Crochet(), 1);
  EXPECT_FALSE(Table.Places);
  EXPECT_EQ(Table.Places(), 20);
  EXPECT_EQ(Table.Nom("a"), "");
}

}  // namespace
