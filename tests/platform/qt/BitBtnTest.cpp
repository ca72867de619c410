/*
 * Checks the bitmap button through its properties, through mouse messages sent straight to it, and
 * through the pixels it paints. The button is created with the form as owner and parent: a click
 * passes its result to that form, and freeing the form ends each of those tests.
 */
#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Forms.h"

TEST(BitBtn, KindsGiveCaptionResultAndRole) {
  struct Case {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
  } cases[] = {
      {bkOK, "OK", mrOk, true, false},       {bkCancel, "Annuler", mrCancel, false, true},
      {bkYes, "&Oui", mrYes, true, false},   {bkNo, "&Non", mrNo, false, true},
      {bkRetry, "&Réessayer", mrRetry, false, false}, {bkClose, "&Fermer", mrNone, false, false},
  };
  for (const Case& c : cases) {
    // A fresh button for each case, so no setting is left over from the previous kind.
    TBitBtn b;
    b.SetKind(c.kind);
    EXPECT_EQ(b.Caption(), c.caption) << c.kind;
    EXPECT_EQ(b.ModalResult, c.result) << c.kind;
    EXPECT_EQ(b.Default(), c.isDefault) << c.kind;
    EXPECT_EQ(b.Cancel, c.isCancel) << c.kind;
  }
}

TEST(BitBtn, MouseClickSetsTheFormsResultOnlyWhenReleasedInside) {
  TForm* f = NewForm<TForm>();
  auto* b = new TBitBtn(f);
  b->SetParent(f);
  b->SetBounds(10, 10, 75, 25);
  b->SetKind(bkOK);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  EXPECT_TRUE(b->Pressed());
  // Coordinates are relative to the button, which is 75 wide: x = 100 is outside, so it springs
  // back and the release there is no click.
  b->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(100, 5));
  EXPECT_FALSE(b->Pressed());
  b->Perform(WM_LBUTTONUP, 0, MakeLParam(100, 5));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(f->ModalResult(), mrNone);
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  b->Perform(WM_LBUTTONUP, 0, MakeLParam(6, 6));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f->ModalResult(), mrOk);
  f->Free();
}

TEST(BitBtn, CloseKindClosesTheForm) {
  TForm* f = NewForm<TForm>();
  auto* b = new TBitBtn(f);
  b->SetParent(f);
  b->SetKind(bkClose);
  f->Show();
  // This kind carries mrNone, so the form closes through the click itself and not through a modal
  // result.
  b->Click();
  EXPECT_FALSE(f->Visible());
  f->Free();
}

TEST(BitBtn, PaintsTheGlyphBesideTheCaption) {
  TForm* f = NewForm<TForm>();
  // Without a border the client area starts at 0, 0 and the shot's pixels match the button's.
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 80, 26);
  auto* b = new TBitBtn(f);
  b->SetParent(f);
  b->SetBounds(0, 0, 80, 26);
  b->SetCaption("");
  // A 16 x 16 glyph: red with a magenta (transparent) corner pixel column.
  b->Glyph()->SetSize(16, 16);
  b->Glyph()->Canvas()->Brush()->SetColor(clRed);
  b->Glyph()->Canvas()->FillRect({0, 0, 16, 16});
  // The magenta column includes the bottom-left pixel, which supplies the transparent colour.
  b->Glyph()->Canvas()->Brush()->SetColor(clFuchsia);
  b->Glyph()->Canvas()->FillRect({0, 0, 1, 16});
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  qttest::DumpPng(shot, "bitbtn");
  // Centred: 15 red columns (the first is transparent), no magenta.
  EXPECT_EQ(qttest::CountColor(shot, clRed), 15 * 16);
  EXPECT_EQ(qttest::CountColor(shot, clFuchsia), 0);
  // The glyph sits at (80 - 16) / 2 = 32 across and (26 - 16) / 2 = 5 down, so this pixel is
  // inside it.
  EXPECT_EQ(shot.Canvas()->Pixel(40, 13), clRed);
  f->Free();
}
