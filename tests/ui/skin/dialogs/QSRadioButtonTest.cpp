/*
 * Drives four radio buttons on one form and checks how checking, clicking, focus and painting
 * behave. Each test starts from a fresh fixture whose buttons bump one shared click counter, so
 * the count tells which changes raised an event. Mouse and keys are simulated by messages sent
 * straight to a button, while painting goes to a bitmap whose pixels are then read.
 */
#include "ui/skin/dialogs/QSRadioButton.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"

namespace {

struct Groupe : ::testing::Test {
  TForm fiche;
  TQSRadioButton* r[4] = {};
  int clics = 0;
  void SetUp() override {
    fiche.SetBounds(0, 0, 300, 200);
    for (int i = 0; i < 4; ++i) {
      r[i] = new TQSRadioButton(&fiche);
      r[i]->SetParent(&fiche);
      r[i]->SetBounds(10, 10 + 25 * i, 100, 20);
      // Indexes 0 to 2 form group 1; index 3 sits alone in group 2 as the control case.
      r[i]->GroupeIndex = i < 3 ? 1 : 2;
      r[i]->OnClick = [this](TObject*) { ++clics; };
    }
  }
};

}  // namespace

TEST_F(Groupe, CheckingOneUnchecksItsGroupOnly) {
  r[3]->SetChecked(true);
  r[0]->SetChecked(true);
  r[1]->SetChecked(true);
  EXPECT_FALSE(r[0]->Checked());
  EXPECT_TRUE(r[1]->Checked());
  EXPECT_FALSE(r[2]->Checked());
  EXPECT_TRUE(r[3]->Checked());  // another group
  EXPECT_FALSE(r[0]->TabStop());
  EXPECT_FALSE(r[2]->TabStop());
  EXPECT_TRUE(r[1]->TabStop());
  // One event for each of the three SetChecked(true) calls; r[0] losing its check to r[1] adds
  // none.
  EXPECT_EQ(clics, 3);
  // Clicking a checked button leaves it checked, no event.
  r[1]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3));
  r[1]->Perform(WM_LBUTTONUP, 0, MakeLParam(3, 3));
  EXPECT_TRUE(r[1]->Checked());
  EXPECT_EQ(clics, 3);
  // Unchecking by code fires nothing.
  r[1]->SetChecked(false);
  EXPECT_FALSE(r[1]->Checked());
  EXPECT_EQ(clics, 3);
  // A click checks.
  r[2]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3));
  r[2]->Perform(WM_LBUTTONUP, 0, MakeLParam(3, 3));
  EXPECT_TRUE(r[2]->Checked());
  EXPECT_EQ(clics, 4);
}

TEST_F(Groupe, KeysDoNothingFocusMovesCheck) {
  fiche.Show();
  r[0]->SetTabStop(true);
  r[0]->SetFocus();
  Application->ProcessMessages();
  r[0]->Perform(WM_KEYUP, VK_SPACE, 0);
  r[0]->Perform(WM_KEYUP, VK_RETURN, 0);
  EXPECT_FALSE(r[0]->Checked());
  EXPECT_EQ(clics, 0);
  r[1]->SetTabStop(true);
  r[1]->SetFocus();
  Application->ProcessMessages();
  EXPECT_TRUE(r[1]->Checked());
}

TEST_F(Groupe, SizeAndPainting) {
  TCanvas mesure;
  mesure.Font()->Assign(*r[0]->Font());
  Integer h = mesure.TextHeight("W");
  // With a text height of 13 the control is max(11, 15) + 4 = 19 high, and the 11 pixel circle
  // starts at (19 - 11) / 2 = 4.
  EXPECT_EQ(r[0]->HautCercle(), (h + 6 - 11) / 2);
  r[0]->SetCaption("Oui");
  EXPECT_EQ(r[0]->Height(), std::max<Integer>(11, h + 2) + 4);
  EXPECT_EQ(r[0]->Width(), mesure.TextWidth("Oui") + 23);
  r[0]->SetColor(clWhite);
  r[0]->SetChecked(true);
  fiche.Show();
  auto b = qttest::WhiteBitmap(r[0]->Width(), r[0]->Height());
  ASSERT_TRUE(r[0]->WSHandle()->PaintTo(*b));
  qttest::DumpPng(*b, "radio_coche");
  EXPECT_GT(qttest::CountColor(*b, TColor(0x737373)), 9);  // the dot
  // Disabled: the outline only, in the inactive colour.
  r[0]->SetColor(TColor(0x00FF00));
  r[0]->SetEnabled(false);
  auto d = qttest::WhiteBitmap(r[0]->Width(), r[0]->Height());
  ASSERT_TRUE(r[0]->WSHandle()->PaintTo(*d));
  Integer y = r[0]->HautCercle();
  EXPECT_EQ(d->Canvas()->Pixel(6, y + 5), TColor(0xB3B3B3));  // the dot, inactive
  EXPECT_EQ(d->Canvas()->Pixel(3, y + 5), TColor(0x00FF00));  // inside left unfilled
  // The bitmap starts out white, so a zero count proves that the background covered the whole
  // control.
  EXPECT_EQ(qttest::CountColor(*d, clWhite), 0);
}
