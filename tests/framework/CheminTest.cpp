// Paths: joining, expansion against the current folder and of environment
// variables.
#include "framework/Chemin.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestSupport.h"

namespace {

TEST(CheminTest, Combiner) {
  EXPECT_EQ(TPath::Combiner("/tmp", "a.txt"), "/tmp/a.txt");
  EXPECT_EQ(TPath::Combiner("/tmp/", "a.txt"), "/tmp/a.txt");
  EXPECT_EQ(TPath::Combiner("", "a.txt"), "a.txt");
  std::string r;
  TPath::Combiner("/", "a", r);
  EXPECT_EQ(r, "/a");
}

TEST(CheminTest, DevelopperResolvesDots) {
  EXPECT_EQ(TPath::Developper("/a/b/../c/./d"), "/a/c/d");
  EXPECT_EQ(TPath::Developper("x").front(), '/');
}

TEST(CheminTest, Existe) {
  testsupport::TempDir d;
  EXPECT_TRUE(TPath::Existe(d.Path()));
  EXPECT_FALSE(TPath::Existe(d.File("absent")));
}

TEST(CheminTest, DevelopperVariables) {
  setenv("QUILLON_TEST_VAR", "/srv/bases", 1);
  unsetenv("QUILLON_TEST_ABSENTE");
  struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"%QUILLON_TEST_VAR%\\Lycee.SMP", "/srv/bases\\Lycee.SMP"},
      {"${QUILLON_TEST_VAR}/Lycee.SMP", "/srv/bases/Lycee.SMP"},
      {"%QUILLON_TEST_ABSENTE%/x", "%QUILLON_TEST_ABSENTE%/x"},
      {"100% sûr", "100% sûr"},
      {"%%", "%%"},
      {"$(rm -rf /) `id` $QUILLON_TEST_VAR", "$(rm -rf /) `id` $QUILLON_TEST_VAR"},
  };
  for (const auto& c : cas) {
    std::string r;
    TPath::DevelopperVariables(c.texte, r);
    EXPECT_EQ(r, c.attendu) << c.texte;
  }
}

}  // namespace
