// The free e-mail window's rules: the sources enabled and ticked from their
// lists, the choice of the students selected by name, the box sending one
// mail per recipient.
#include "mail/ReglesEnvoiMail.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace reglesenvoimailtest {

class ReglesEnvoiMail : public testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  testsupport::HookGuard hooks_;
};

std::array<const TEtatControle*, 3> Sources(const TVueEnvoiMail& v) {
  return {&v.RadioButtonSelection, &v.RadioButtonExtraction, &v.RadioButtonTout};
}

// Opening ticks the first source open; the selection and the extraction
// are open only with an address among them, all with anyone; with none
// open the tick stays where it was. Choosing the students by name closes
// the three and keeps the tick, for coming back to it.
TEST_F(ReglesEnvoiMail, SourcesOpenFromTheirListsAndTheFirstOpenTicked) {
  struct {
    TSourcesEnvoiMail d;
    Integer premiere;
    std::array<bool, 3> actifs;
    Integer cochee;
  } const cas[] = {
      {{.Nombres = {2, 5, 9}, .AvecAdresse = {1, 3, 4}, .Cochee = 2}, 0, {true, true, true}, 0},
      {{.Nombres = {2, 5, 9}, .AvecAdresse = {0, 3, 4}, .Cochee = 0}, 1, {false, true, true}, 1},
      // Nobody of the selection or the extraction has an address: all
      // (someone in it) is the one open.
      {{.Nombres = {2, 5, 9}, .AvecAdresse = {0, 0, 0}}, 2, {false, false, true}, 2},
      {{.Nombres = {0, 0, 0}, .AvecAdresse = {0, 0, 0}, .Cochee = 1}, -1, {false, false, false}, 1},
      // Not yet chosen by name as the window opens, whatever came before.
      {{.Nombres = {2, 5, 9}, .AvecAdresse = {1, 3, 4}, .Cochee = 1, .ParNom = true}, 0, {true, true, true}, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.premiere << ' ' << c.d.Cochee);
    TVueEnvoiMail v;
    EXPECT_EQ(OuvrirSourcesEnvoiMail(c.d, {7, 8, 12}, v), c.premiere);
    const auto sources = Sources(v);
    for (std::size_t s = 0; s < 3; ++s) {
      EXPECT_EQ(bool(sources[s]->Actif), c.actifs[s]) << s;
      EXPECT_EQ(bool(sources[s]->Coche), Integer(s) == c.cochee) << s;
      EXPECT_TRUE(sources[s]->Coche.Ecrit());
    }
    EXPECT_EQ(v.RadioButtonSelection.Legende, "EcrEnvoiMailsélectionnés (7)");
    EXPECT_EQ(v.RadioButtonExtraction.Legende, "EcrEnvoiMailExtraits (8)");
    EXPECT_EQ(v.RadioButtonTout.Legende, "SupConstTous2 (12)");
    EXPECT_FALSE(v.RadioButtonRessource.Ecrit());
  }
  TVueEnvoiMail v;
  ReglerSourcesEnvoiMail({.Nombres = {2, 5, 9}, .AvecAdresse = {1, 3, 4}, .Cochee = 1, .ParNom = true}, v);
  for (const TEtatControle* s : Sources(v)) EXPECT_FALSE(s->Actif);
  EXPECT_TRUE(v.RadioButtonExtraction.Coche);
  EXPECT_FALSE(v.RadioButtonSelection.Coche);
  EXPECT_TRUE(v.RadioButtonSelection.Legende.empty());
  // Back to the resources: the lists' states again, the tick kept.
  ReglerSourcesEnvoiMail({.Nombres = {2, 5, 9}, .AvecAdresse = {0, 3, 4}, .Cochee = 1}, v);
  EXPECT_FALSE(v.RadioButtonSelection.Actif);
  EXPECT_TRUE(v.RadioButtonExtraction.Actif);
  EXPECT_TRUE(v.RadioButtonExtraction.Coche);
}

TEST_F(ReglesEnvoiMail, RecipientsChoiceAndOneMailPerStudent) {
  struct {
    bool eleves, parNom;
    Integer avecAdresse;
    bool etudiantsActif;
  } const cas[] = {{true, true, 2, true}, {true, true, 0, false}, {true, false, 0, false}, {false, false, 0, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.eleves << c.parNom << c.avecAdresse);
    TVueEnvoiMail v;
    OuvrirDestinatairesEnvoiMail(c.eleves, c.parNom, c.avecAdresse, v);
    EXPECT_TRUE(v.CheckBoxUnParDestinataire.Coche.Ecrit());
    EXPECT_EQ(bool(v.CheckBoxUnParDestinataire.Coche), c.eleves);
    // Without students selected by name the two choices are hidden by the
    // layout and left alone.
    EXPECT_EQ(v.RadioButtonRessource.Ecrit(), c.parNom);
    EXPECT_EQ(v.RadioButtonSelectionEtudiants.Ecrit(), c.parNom);
    if (!c.parNom) continue;
    EXPECT_TRUE(v.RadioButtonRessource.Coche);
    EXPECT_FALSE(v.RadioButtonSelectionEtudiants.Coche);
    EXPECT_EQ(bool(v.RadioButtonSelectionEtudiants.Actif), c.etudiantsActif);
    EXPECT_TRUE(v.RadioButtonSelectionEtudiants.Visible);
  }
}

}  // namespace reglesenvoimailtest
