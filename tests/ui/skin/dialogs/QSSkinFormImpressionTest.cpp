// The print-screen base form: a screen that cannot print is never shown and
// its message appears once under "Impression impossible"; otherwise it is
// shown modally with its parameter and options; freed in both cases.
#include "ui/skin/dialogs/QSSkinFormImpression.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"

namespace {

// Outlives the form, which is freed before OuvrirEcranImpression returns, so the tests can still
// tell what happened to it.
struct Trace {
  bool libere = false;
  bool montre = false;
  void* parametre = nullptr;
  TProprietes* proprietes = nullptr;
};

struct Ecran : TQSSkinFormImpression {
  explicit Ecran(Trace* t) : trace(t) {}
  ~Ecran() override { trace->libere = true; }
  // Runs no modal loop: it records what the form holds at the moment of showing, which proves that
  // the parameter and options were set beforehand, and returns at once.
  TModalResult ShowModal() override {
    trace->montre = true;
    trace->parametre = FParametreImpression;
    trace->proprietes = FProprietes;
    return mrOk;
  }
  Trace* trace;
};

struct FormImpression : ::testing::Test {
  testsupport::HookGuard hooks;
  std::vector<std::pair<std::string, std::string>> messages;
  void SetUp() override {
    // Texts come back as their key in angle brackets, which keeps the expectations independent of
    // the translations.
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
    hooks.Replace(CrochetAfficherMessage,
                  TCrochetAfficherMessage([this](bool, const std::string& texte, const std::string& titre,
                                                 TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                 Integer, bool) {
                    // Keeps text and title and answers at once, so no dialog blocks the run.
                    messages.emplace_back(texte, titre);
                    return Integer(1);
                  }));
  }
};

TEST_F(FormImpression, NothingToPrintShowsTheMessageOnce) {
  Trace t;
  auto* e = new Ecran(&t);
  EXPECT_TRUE(e->FMessageImpossible.empty());
  EXPECT_EQ(e->FParametreImpression, nullptr);
  EXPECT_EQ(e->FProprietes, nullptr);
  e->FMessageImpossible = "Rien à imprimer";
  // The non-empty message is what refuses the screen. The call also frees e, so from here on only
  // t may be read.
  EXPECT_FALSE(OuvrirEcranImpression(e, nullptr, nullptr));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, "Rien à imprimer");
  EXPECT_EQ(messages[0].second, "<SupImpressionImpressionImpossible>");
  EXPECT_TRUE(t.libere);
  EXPECT_FALSE(t.montre);
}

TEST_F(FormImpression, ShownModallyWithItsParameterAndOptions) {
  Trace t;
  int parametre = 7;
  TProprietes options;
  EXPECT_TRUE(OuvrirEcranImpression(new Ecran(&t), &parametre, &options));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(t.libere);
  EXPECT_TRUE(t.montre);
  // Addresses are compared: the caller's own objects must reach the form.
  EXPECT_EQ(t.parametre, &parametre);
  EXPECT_EQ(t.proprietes, &options);
}

}  // namespace
