#include "framework/ConversionChaine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using M = TMethodesConversionChaine;

TEST(ConversionChaine, CardinalEnChaine) {
  struct Cas {
    Cardinal valeur;
    Integer largeur;
    const char* attendu;
  } cas[] = {
      {7, 4, "0007"},          {12345, 4, "12345"}, {4294967295u, 0, "4294967295"},
      {0, 3, "000"},           {42, 0, "42"},       {42, -5, "42"},
      {4294967295u, 12, "004294967295"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(M::CardinalEnChaine(c.valeur, c.largeur), c.attendu) << c.valeur << "/" << c.largeur;
    if (c.largeur >= 0) {
      EXPECT_EQ(M::CardinalEnChaine(c.valeur, static_cast<Cardinal>(c.largeur)), c.attendu);
    }
  }
}

TEST(ConversionChaine, BooleenEnChaine) {
  EXPECT_EQ(M::BooleenEnChaine(true), "vrai");
  EXPECT_EQ(M::BooleenEnChaine(false), "faux");
}

TEST(ConversionChaine, ChaineEnEntier) {
  struct Cas {
    const char* texte;
    Integer attendu;
  } cas[] = {
      {"", 0},          {"vrai", 0},      {"12", 12},        {"-12", -12},
      {"+7", 7},        {"  15", 15},     {"15 ", 0},        {"1x", 0},
      {"-", 0},         {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", 0}, {"-2147483649", 0}, {"99999999999999999999", 0}, {"007", 7},
  };
  for (const Cas& c : cas) EXPECT_EQ(M::ChaineEnEntier(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(ConversionChaine, NeverInstantiated) {
  EXPECT_FALSE(std::is_default_constructible_v<TMethodesConversionChaine>);
  EXPECT_EQ(TMethodesConversionChaine::StaticClass()->NewInstance(), nullptr);
  EXPECT_TRUE(TMethodesConversionChaine::StaticClass()->InheritsFrom(
      TClasseNonInstanciable::StaticClass()));
}

}  // namespace
