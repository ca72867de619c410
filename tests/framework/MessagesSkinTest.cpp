// The message routines: what is shown, with which buttons, and the result.
#include "framework/MessagesSkin.h"
#include "support/HookGuard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Replaces the display of a message: every message is recorded and the button in reponse_ is
// answered as if the user had pressed it.
class MessagesSkinTest : public ::testing::Test {
 protected:
  // The function touches vus_ and reponse_ only when a message is shown, so it can be set up
  // before those two members are constructed.
  testsupport::HookGuard hooks_{MontrerMessageSkinHook, [this](const TMessageSkin& m) {
                                   vus_.push_back(m);
                                   return reponse_;
                                 }};
  std::vector<TMessageSkin> vus_;
  TQSBDBouton reponse_ = QSBYes;
};

// When display is refused, the result depends on the kind alone: 1 (OK) for kinds 3 and 4, 6 (Yes)
// for the others tried. The hook must not be reached.
TEST_F(MessagesSkinTest, NothingShownAnswersByKind) {
  struct {
    Byte genre;
    Integer attendu;
  } cas[] = {{0, 6}, {1, 6}, {2, 6}, {3, 1}, {4, 1}, {5, 6}};
  for (const auto& c : cas) EXPECT_EQ(AfficherMessageSkin(false, "t", "T", c.genre, 0x03, nullptr), c.attendu);
  EXPECT_TRUE(vus_.empty());
}

// The meaning of 0x08 depends on 0x04: together they give OK and Cancel, while 0x08 without it is
// Close. So 0x09 is Yes and Close. 0x20 stands for no button, and 0x10C is cut to 0x0C.
TEST_F(MessagesSkinTest, ButtonBits) {
  struct {
    Integer bits;
    TQSBDBoutons attendu;
  } cas[] = {{0x0C, {QSBOK, QSBCancel}},
             {0x08, {QSBFermer}},
             {0x09, {QSBYes, QSBFermer}},
             {0x03, {QSBYes, QSBNo}},
             {0x10, {QSBRetry}},
             {0x20, {}},
             {0xC0, {QSBYesToAll, QSBNoToAll}},
             {0x10C, {QSBOK, QSBCancel}}};  // only the low byte counts
  for (const auto& c : cas) EXPECT_TRUE(BoutonsDeMessage(c.bits) == c.attendu) << c.bits;
}

// Close gives the same result as OK, 1. Buttons without a modal result give 0.
TEST_F(MessagesSkinTest, ModalResults) {
  struct {
    TQSBDBouton b;
    Integer r;
  } cas[] = {{QSBYes, 6}, {QSBYesToAll, 10}, {QSBNo, 7},  {QSBNoToAll, 9},  {QSBCancel, 2},     {QSBOK, 1},
             {QSBRetry, 4}, {QSBFermer, 1},  {QSBAucun, 0}, {QSBCreer, 0}, {QSBInterrompre, 0}};
  for (const auto& c : cas) EXPECT_EQ(ResultatModal(c.b), c.r) << int(c.b);
}

// The result follows the button the hook answers, whatever was offered: kind 4 offers only Close,
// the hook answers OK, and 1 comes back. Kind 9 falls through to the general dialog box.
TEST_F(MessagesSkinTest, DialogByKindAndTheChosenButton) {
  TObject controle;
  reponse_ = QSBNo;
  EXPECT_EQ(AfficherMessageSkin(true, "Supprimer ?", "Cours", 1, 0x03, nullptr), 7);
  reponse_ = QSBOK;
  EXPECT_EQ(AfficherMessageSkin(true, "Aide", "Fenêtre", 4, 0x08, &controle), 1);
  EXPECT_EQ(AfficherMessageSkin(true, "x", "y", 9, 0x0C, nullptr), 1);
  ASSERT_EQ(vus_.size(), 3u);
  EXPECT_EQ(vus_[0].Dialogue, dmsConfirmation);
  EXPECT_TRUE(vus_[0].TitreDuMessage);
  EXPECT_TRUE(vus_[0].Boutons == TQSBDBoutons({QSBYes, QSBNo}));
  EXPECT_EQ(vus_[1].Dialogue, dmsMrFiche);
  EXPECT_FALSE(vus_[1].TitreDuMessage);
  EXPECT_EQ(vus_[1].Controle, &controle);
  EXPECT_EQ(vus_[2].Dialogue, dmsBoiteDeDialogue);
  EXPECT_EQ(vus_[2].NumeroSkin, 1);
  EXPECT_FALSE(vus_[2].AvecDelai);
}

// A question of kind 0 or 3 (the reading's "go on?" is one) offers its
// answers: only a message that offers nothing but OK or Close is shown as
// information, with its one Close button.
TEST_F(MessagesSkinTest, AQuestionAlwaysOffersItsAnswers) {
  struct {
    Byte genre;
    Integer bits;
    TDialogueMessageSkin attendu;
  } cas[] = {{0, 0x08, dmsInformation},  {3, 0x08, dmsInformation},  {0, 0x00, dmsInformation},
             {0, 0x03, dmsConfirmation}, {3, 0x03, dmsConfirmation}, {0, 0x05, dmsConfirmation},
             {0, 0x0C, dmsConfirmation}, {1, 0x08, dmsConfirmation}};
  // The hook appends, so the record is emptied for each case to keep index 0 the current message.
  for (const auto& c : cas) {
    vus_.clear();
    AfficherMessageSkin(true, "Voulez-vous poursuivre ?", "", c.genre, c.bits, nullptr);
    ASSERT_EQ(vus_.size(), 1u);
    EXPECT_EQ(vus_[0].Dialogue, c.attendu) << int(c.genre) << " " << c.bits;
    // The choice of dialog does not change the buttons, which still come from the bits alone.
    EXPECT_TRUE(vus_[0].Boutons == BoutonsDeMessage(c.bits));
  }
}

// A delay of 0 is passed on as it is and still shows the message. The dialog is chosen by kind and
// buttons as for the other messages.
TEST_F(MessagesSkinTest, DelayedMessages) {
  AfficherMessageAvecDelaiSkin("Sauvegarde faite", "Base", 3000, 3, 0x08);
  AfficherMessageAvecDelaiSkin("x", "y", 0, 1, 0x03);
  ASSERT_EQ(vus_.size(), 2u);
  EXPECT_TRUE(vus_[0].AvecDelai);
  EXPECT_EQ(vus_[0].Delai, 3000);
  EXPECT_EQ(vus_[0].Dialogue, dmsInformation);
  EXPECT_EQ(vus_[1].Delai, 0);
  EXPECT_EQ(vus_[1].Controle, nullptr);
}

// Without a hook the answer comes from the buttons offered: Yes (6) for 0x03, No (7) when only
// 0x02 is offered, OK (1) when there is none.
TEST(MessagesSkinSansDialogueTest, DefaultAnswersTheOfferedDefault) {
  testsupport::HookGuard hooks(MontrerMessageSkinHook, nullptr);  // no dialog layer: the default answer
  EXPECT_EQ(AfficherMessageSkin(true, "q", "t", 1, 0x03, nullptr), 6);
  EXPECT_EQ(AfficherMessageSkin(true, "q", "t", 2, 0x02, nullptr), 7);
  EXPECT_EQ(AfficherMessageSkin(true, "i", "t", 0, 0, nullptr), 1);
}

}  // namespace
