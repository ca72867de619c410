// Version records: comparisons over as many numbers as a list holds (three
// beyond four), unsigned numbers, and the text form.
#include "application/Version.h"

#include <gtest/gtest.h>

namespace {

const TypeVersion v6072{"ZENDROVALIQUE", 6, 0, 7, 2};

TEST(Version, ComparaisonsAvecUneListe) {
  EXPECT_FALSE(VersionInferieure(v6072, {6, 0, 7}));
  EXPECT_TRUE(VersionInferieure(v6072, {6, 0, 8}));
  EXPECT_TRUE(VersionInferieure(v6072, {6, 1}));
  EXPECT_FALSE(VersionInferieure(v6072, {5, 9, 9, 9}));
  EXPECT_TRUE(VersionInferieure(v6072, {6, 0, 7, 3}));
  EXPECT_FALSE(VersionInferieure(v6072, {}));
  EXPECT_FALSE(VersionInferieure(v6072, {6, 0, 7, 9, 9}));  // five numbers: three compared, equal
  EXPECT_TRUE(VersionInferieureOuEgale(v6072, {6, 0, 7}));
  EXPECT_FALSE(VersionInferieureOuEgale(v6072, {6, 0, 6}));
  EXPECT_FALSE(VersionInferieureOuEgale(v6072, {}));
  EXPECT_TRUE(VersionInferieureOuEgale(v6072, {6, 0, 7, 0, 0}));
  EXPECT_TRUE(VersionEgale(v6072, {6, 0}));
  EXPECT_FALSE(VersionEgale(v6072, {6, 0, 7, 3}));
  EXPECT_FALSE(VersionEgale(v6072, {}));
}

TEST(Version, ComparaisonsNumeroParNumero) {
  for (Integer n : {0, -1}) EXPECT_FALSE(VersionInferieureNumeros(v6072, 9, 9, 9, 9, n));
  EXPECT_TRUE(VersionInferieureNumeros(v6072, 6, 0, 7, 3, 4));
  EXPECT_FALSE(VersionInferieureNumeros(v6072, 6, 0, 7, 3, 3));
  EXPECT_FALSE(VersionInferieureNumeros(v6072, 6, 0, 7, 3, 5));  // above four: three numbers
  // Numbers from 2^31 up are large, not negative.
  const TypeVersion grande{"", 2147483648u, 0, 0, 0};
  EXPECT_FALSE(VersionInferieure(grande, {7}));
  EXPECT_TRUE(VersionInferieure(v6072, {2147483648u}));
  EXPECT_FALSE(VersionsEgales(v6072, v6072, 0));
  EXPECT_TRUE(VersionsEgales(v6072, TypeVersion{"autre", 6, 0, 7, 9}, 3));
  EXPECT_FALSE(VersionsEgales(v6072, TypeVersion{"", 6, 0, 7, 9}, 4));
  EXPECT_TRUE(VersionsEgales(v6072, TypeVersion{"", 6, 0, 7, 9}, 6));
}

TEST(Version, Texte) {
  EXPECT_EQ(TexteVersion(v6072, true, 4, "Version"), "ZENDROVALIQUE Version 6.0.7.2");
  EXPECT_EQ(TexteVersion(v6072, false, 4, "Version"), "6.0.7.2");
  EXPECT_EQ(TexteVersion(v6072, true, 3, ""), "ZENDROVALIQUE  6.0.7");
  EXPECT_EQ(TexteVersion(TypeVersion{"", 6, 0, 7, 2}, true, 2, "Version"), "6.0");
  EXPECT_EQ(TexteVersion(v6072, false, 5, ""), "6.0.7");  // the build only for exactly four
  EXPECT_EQ(TexteVersion(v6072, false, 0, ""), "");
}

}  // namespace
