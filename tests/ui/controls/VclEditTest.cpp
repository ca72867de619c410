/*
 * Tests a numeric edit box that keeps a fixed number of decimals while the user types. Input is
 * sent as window messages, so the box's own key rules decide what reaches the text; SetText goes
 * around those rules, which is how the tests plant invalid content. The bounds are checked when
 * the box is left, through CM_EXIT.
 */
#include "ui/controls/VclEdit.h"

#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "platform/qt/Clipbrd.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

// Sends one WM_CHAR per byte. The cast keeps a byte above 127 from turning into a huge value
// through sign extension.
void Taper(TControl* c, const std::string& touches) {
  for (char t : touches) c->Perform(WM_CHAR, static_cast<unsigned char>(t));
}

}  // namespace

TEST(VclEdit, ConstructionAndDecimals) {
  TOWKEdit e;
  EXPECT_EQ(e.Width(), 73);
  EXPECT_EQ(e.Alignment(), taRightJustify);
  EXPECT_EQ(e.Decimals(), 2);
  EXPECT_EQ(e.Text(), "0,00");
  EXPECT_EQ(e.Motif(), "0.00");
  e.SetValue(12.5);
  EXPECT_EQ(e.Text(), "12,50");
  EXPECT_DOUBLE_EQ(e.Value(), 12.5);
  struct {
    Integer demande, obtenu;
    const char* texte;
  } cas[] = {{12, 9, "12,500000000"}, {-1, 0, "13"}, {0, 0, "13"}, {3, 3, "13,000"}};
  // Decimals are held between 0 and 9. Each change starts again from the number as displayed, so
  // the order of the rows matters: 12,5 becomes 13 at 0 decimals, and 3 decimals then give 13,000,
  // not 12,500.
  for (auto& c : cas) {
    e.SetDecimals(c.demande);
    EXPECT_EQ(e.Decimals(), c.obtenu) << c.demande;
    EXPECT_EQ(e.Text(), c.texte) << c.demande;
  }
  e.SetText("abc");
  EXPECT_THROW(e.Value(), EConvertError);
}

TEST(VclEdit, TypingGoesThroughTheRules) {
  TOWKEdit e;
  e.SetValue(12.5);
  e.SetSelStart(4);
  int changements = 0;
  e.OnChange = [&](TObject*) { ++changements; };
  // Caret 4 is just after the 5 of 12,50. Backspace takes the 5 away and 7 fills its place, with
  // one change reported for each key.
  Taper(&e, "\b7");
  EXPECT_EQ(e.Text(), "12,70");
  EXPECT_EQ(e.SelStart(), 4);
  EXPECT_EQ(changements, 2);
  EXPECT_TRUE(e.Modified);
  e.SetSelStart(0);
  // The separator already present is stepped over, from 0 to 3; a second one is not inserted.
  Taper(&e, ",");
  EXPECT_EQ(e.SelStart(), 3);
  Taper(&e, "x");  // refused
  EXPECT_EQ(e.Text(), "12,70");
  // Delete comes as a key down, consumed by the box.
  e.SetSelStart(0);
  e.SetSelLength(2);
  e.Perform(WM_KEYDOWN, KeyWParam(VK_DELETE, {}));
  // Removing the whole integer part leaves a 0 in front of the separator.
  EXPECT_EQ(e.Text(), "0,70");
  e.SetReadOnly(true);
  Taper(&e, "5");
  EXPECT_EQ(e.Text(), "0,70");
}

TEST(VclEdit, PasteTypesEachCharacter) {
  TOWKEdit e;
  Clipboard()->SetAsText("3a4,25");
  e.SetSelStart(0);
  // The a is refused, the comma steps over the one in place, and 2 and 5 replace the zeros: 0,00
  // becomes 34,25.
  e.Perform(WM_PASTE);
  EXPECT_EQ(e.Text(), "34,25");
  e.SelectAll();
  e.Perform(WM_CUT);
  EXPECT_EQ(Clipboard()->AsText(), "34,25");
  EXPECT_EQ(e.Text(), "0,00");
  // Ctrl+V typed as its character goes the same way.
  Clipboard()->SetAsText("7");
  e.SetSelStart(0);
  Taper(&e, std::string(1, char(22)));
  EXPECT_EQ(e.Text(), "7,00");
}

TEST(VclEdit, LeavingOutsideTheBoundsIsReported) {
  TForm* f = NewForm<TForm>();
  auto* e = new TOWKEdit(f);
  e->SetParent(f);
  int invalides = 0;
  e->OnInvalidEntry = [&](TObject*) { ++invalides; };
  e->SetValue(5);
  e->Perform(CM_EXIT);  // equal bounds: no check
  EXPECT_EQ(invalides, 0);
  e->MinValue = 10;
  e->MaxValue = 20;
  e->Perform(CM_EXIT);
  EXPECT_EQ(invalides, 1);
  e->SetValue(15);
  e->Perform(CM_EXIT);
  EXPECT_EQ(invalides, 1);
  // Text that is not a number is reported in the same way as a value outside 10 to 20.
  e->SetText("1x");
  e->Perform(CM_EXIT);
  EXPECT_EQ(invalides, 2);
  f->Free();
}

TEST(VclEdit, PlacedOverARectangle) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 100);
  auto* e = new TOWKEdit(f);
  e->SetParent(f);
  f->Show();
  e->PlacerDansRect({10, 20, 90, 44});
  // Right and bottom end one pixel before those of the rectangle given: 90 becomes 89 and 44
  // becomes 43.
  EXPECT_EQ(e->BoundsRect(), (TRect{10, 20, 89, 43}));
  EXPECT_TRUE(e->Visible());
  EXPECT_EQ(e->LeftTextMargin(), 2);
  EXPECT_EQ(e->RightTextMargin(), 2);
  e->PlacerDansRect({});
  EXPECT_FALSE(e->Visible());
  f->Free();
}
