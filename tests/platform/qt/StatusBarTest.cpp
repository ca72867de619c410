/*
 * Checks the status bar's panel geometry, hit testing and owner drawing. The first test compares
 * rectangles computed from the panel widths; the second paints the bar into a bitmap and counts
 * the pixels its drawing handler filled.
 */
#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

TEST(StatusBar, PanelsSideBySideTheLastToTheEdge) {
  TPanel host;
  host.SetBounds(0, 0, 300, 200);
  auto* sb = new TStatusBar(&host);
  sb->SetParent(&host);
  EXPECT_EQ(sb->Align(), alBottom);
  for (Integer w : {100, 60, 50}) sb->Panels()->Add()->SetWidth(w);
  Integer top = sb->ClientRect().Top + 2, bottom = sb->ClientRect().Bottom;
  struct Case {
    Integer panel;
    TRect rect;
  } cases[] = {{0, {0, top, 98, bottom}}, {1, {100, top, 158, bottom}}, {2, {160, top, sb->ClientWidth(), bottom}}};
  // A panel's rectangle stops 2 pixels short of the next one: widths 100 and 60 give 0 to 98 and
  // 100 to 158. The last runs to the edge whatever its width of 50, so x = 250 still hits it.
  for (const Case& c : cases) EXPECT_EQ(sb->PanelRect(c.panel), c.rect) << c.panel;
  EXPECT_EQ(sb->PanelAtPos({120, 5}), 1);
  EXPECT_EQ(sb->PanelAtPos({99, 5}), -1);  // the gap
  EXPECT_EQ(sb->PanelAtPos({250, 5}), 2);
  sb->Panels()->Delete(0);
  EXPECT_EQ(sb->Panels()->Items(0)->Width(), 60);
  EXPECT_EQ(sb->Panels()->Items(1)->Index(), 1);
  EXPECT_THROW(sb->Panels()->Items(5), EListError);
}

TEST(StatusBar, OwnerDrawnPanelsAndTheSimpleText) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 40);
  auto* sb = new TStatusBar(f);
  sb->SetParent(f);
  sb->Panels()->Add()->SetText("Prêt");
  TStatusPanel* drawn = sb->Panels()->Add();
  drawn->SetStyle(psOwnerDraw);
  TRect seen;
  sb->OnDrawPanel = [&](TStatusBar* bar, TStatusPanel* p, const TRect& r) {
    EXPECT_EQ(p, drawn);
    seen = r;
    bar->Canvas()->Brush()->SetColor(clRed);
    bar->Canvas()->FillRect(r);
  };
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(sb->Handle())->PaintTo(shot));
  qttest::DumpPng(shot, "statusbar");
  TRect in = sb->PanelRect(1);
  InflateRect(in, -1, -1);
  EXPECT_EQ(seen, in);
  // An exact count shows that the handler's fill is neither clipped nor painted over.
  EXPECT_EQ(qttest::CountColor(shot, clRed), in.Width() * in.Height());
  sb->SetSimplePanel(true);
  // Cleared so that a call of the handler during the second paint would show.
  seen = {};
  ASSERT_TRUE(HandleFromWnd(sb->Handle())->PaintTo(shot));
  EXPECT_EQ(seen, TRect());
  EXPECT_EQ(qttest::CountColor(shot, clRed), 0);
  f->Free();
}
