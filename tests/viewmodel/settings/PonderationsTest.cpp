// The weightings' texts by format and the values of an entered fraction or
// decimal.
#include "viewmodel/settings/Ponderations.h"

#include <gtest/gtest.h>

#include <string>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace ponderationstest {

// The keys' texts with their placeholders, to read the arguments back.
class Ponderations : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      if (cle == "SupAffPonderationFormatHMSD") return std::string("%dh%.2dm%.2d.%ds");
      if (cle == "SupAffPonderationFormatHMS") return std::string("%dh%.2dm%.2ds");
      if (cle == "SupAffPonderationFormatHM") return std::string("%dh%.2d");
      if (cle == "SupAffPonderationFormatH") return std::string("%dh");
      return cle;
    });
    hooks_.Keep(ReglagesConserves);
  }
  testsupport::HookGuard hooks_;
};

TEST_F(Ponderations, TextsByFormat) {
  const std::string marque = MarqueValeurApprochee;
  struct {
    Cardinal valeur;
    Byte format;
    std::string texte;
  } const cas[] = {
      {54000, 6, "3/2"},   {54000, 9, "1,500"},  {54000, 10, "1,500"},       {12000, 6, "1/3"},
      {12000, 9, "0,333"}, {12000, 10, "0,333" + marque}, {36000, 6, "1"},   {36000, 7, "1"},
      {54000, 7, "3"},     {54000, 8, "2"},      {54000, 1, "54000"},         {54000, 2, "90"},
      {54000, 5, "54000/36000"}, {36500, 3, "1h00m50s"}, {36005, 3, "1h00m00.5s"}, {54000, 3, "1h30"},
      {72000, 4, "2h"},    {36500, 4, "1h"},   {54000, 11, ""},             {54000, 255, ""},
  };
  for (const auto& c : cas) EXPECT_EQ(FormaterPonderation(c.valeur, c.format), c.texte) << c.valeur << " " << int(c.format);
  // Format 0: the courses list's format of the user's settings as they
  // were read, 6 while it is none of the formats.
  for (Byte autre : {Byte(0), Byte(11), Byte(255)}) {
    ReglagesConserves.PonderationListeCours = autre;
    EXPECT_EQ(FormaterPonderation(54000, 0), "3/2") << int(autre);
  }
  ReglagesConserves.PonderationListeCours = 9;
  EXPECT_EQ(FormaterPonderation(54000, 0), "1,500");
  ReglagesConserves = TReglagesConserves{};
  EXPECT_EQ(FormaterPonderation(54000, 0), "3/2");
}

TEST_F(Ponderations, EnteredValuesAreCheckedBeforeTheyAreNarrowed) {
  EXPECT_EQ(ValeurFractionPonderation(150, 100), 54000);
  EXPECT_EQ(ValeurFractionPonderation(1, 3), 12000);
  EXPECT_EQ(ValeurFractionPonderation(1, 0), -1);
  EXPECT_TRUE(PonderationAcceptable(ValeurFractionPonderation(10, 1)));
  EXPECT_FALSE(PonderationAcceptable(ValeurFractionPonderation(11, 1)));
  // 119305 x 36000 wraps to 12704 in 32 bits: refused, not accepted.
  EXPECT_EQ(Cardinal(ValeurFractionPonderation(119305, 1)), 12704u);
  EXPECT_FALSE(PonderationAcceptable(ValeurFractionPonderation(119305, 1)));
  EXPECT_EQ(ValeurDecimalePonderation("1,5"), 54000);
  EXPECT_EQ(ValeurDecimalePonderation("0.333"), 11988);
  EXPECT_EQ(ValeurDecimalePonderation("abc"), -1);
}

// A record's text through the weightings table: the current record kept,
// the neutral weighting empty on request, a missing record empty.
TEST_F(Ponderations, RecordsFormattedThroughTheTable) {
  CreerTablePonderations();
  ASSERT_TRUE(CreerPonderation(54000));
  const Cardinal troisDemis = XiNumeroCourant(::Ponderations());
  ASSERT_TRUE(CreerPonderation(PonderationNormaleValeur));
  const Cardinal neutre = XiNumeroCourant(::Ponderations());
  EXPECT_EQ(FormaterPonderationNumero(troisDemis, 6, true), "3/2");
  EXPECT_EQ(XiNumeroCourant(::Ponderations()), neutre);  // kept
  EXPECT_EQ(FormaterPonderationNumero(neutre, 6, false), "1");
  EXPECT_EQ(FormaterPonderationNumero(neutre, 6, true), "");
  EXPECT_EQ(FormaterPonderationCourante(6, true), "");
  EXPECT_EQ(FormaterPonderationNumero(999, 6, false), "");
  EXPECT_EQ(FormaterPonderationNumero(0, 6, false), "");
  LibererTablePonderations();
  EXPECT_EQ(FormaterPonderationNumero(troisDemis, 6, false), "");
}

}  // namespace ponderationstest
