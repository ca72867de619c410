/*
 * Exercises panels, images, timers and shapes through what they compute and what they paint.
 * Layout is checked on rectangles alone, while the painting tests show a borderless form, copy it
 * into a bitmap and read single pixels. The timer tests pump the application's message loop, since
 * the handlers run from there.
 */
#include "platform/qt/ExtCtrls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <climits>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"

TEST(ExtCtrls, PanelBevelsAndBorderShrinkTheAlignedArea) {
  TPanel p;
  p.SetBounds(0, 0, 100, 60);
  p.SetBorderWidth(2);
  auto* child = new TPanel(&p);
  child->SetParent(&p);
  child->SetAlign(alClient);
  EXPECT_EQ(child->BoundsRect(), TRect(3, 3, 97, 57));  // 2 of border, 1 of raised bevel
  p.SetBevelInner(bvLowered);
  // The inner bevel adds its own pixel to the inset: 2 of border, 1 outer, 1 inner, so 4 on each
  // side.
  EXPECT_EQ(child->BoundsRect(), TRect(4, 4, 96, 56));
  p.SetBorderStyle(bsSingle);  // the 3-D edge is outside the client area
  EXPECT_EQ(p.ClientRect(), TRect(0, 0, 96, 56));
  // The edge takes 2 pixels a side, leaving 96 by 56; the inset of 4 then ends the child at 92 and
  // 52.
  EXPECT_EQ(child->BoundsRect(), TRect(4, 4, 92, 52));
}

TEST(ExtCtrls, PanelPaintsItsBevels) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 60, 40);
  auto* p = new TPanel(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 60, 40);
  p->SetCaption("");
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  EXPECT_EQ(shot.Canvas()->Pixel(0, 0), ColorToRGB(clBtnHighlight));   // raised: light above
  EXPECT_EQ(shot.Canvas()->Pixel(59, 39), ColorToRGB(clBtnShadow));   // dark below
  EXPECT_EQ(shot.Canvas()->Pixel(30, 20), ColorToRGB(clBtnFace));
  f->Free();
}

TEST(ExtCtrls, ImageDestinationTable) {
  struct Case {
    const char* name;
    bool stretch, proportional, center;
    // The picture is 40 by 20 in a box of 100 by 100. Keeping proportions, the width limits the
    // scale to 2.5, which gives 100 by 50; centring then moves it down by (100 - 50) / 2 = 25.
    TRect dest;
  } cases[] = {
      {"plain", false, false, false, {0, 0, 40, 20}},
      {"centred", false, false, true, {30, 40, 70, 60}},
      {"stretched", true, false, false, {0, 0, 100, 100}},
      {"proportional", true, true, false, {0, 0, 100, 50}},
      {"proportional centred", true, true, true, {0, 25, 100, 75}},
      {"proportional but small: as is", false, true, false, {0, 0, 40, 20}},
  };
  for (const Case& c : cases) {
    TImage img;
    img.SetBounds(0, 0, 100, 100);
    img.Picture()->Bitmap()->SetSize(40, 20);
    img.SetStretch(c.stretch);
    img.SetProportional(c.proportional);
    img.SetCenter(c.center);
    EXPECT_EQ(img.DestRect(), c.dest) << c.name;
  }
}

TEST(ExtCtrls, TimerFiresOnTheEventLoopAndStops) {
  TTimer t;
  int fired = 0;
  t.SetInterval(5);
  t.SetOnTimer([&](TObject*) {
    if (++fired == 3) t.SetEnabled(false);
  });
  EXPECT_TRUE(t.Running());
  QElapsedTimer clock;
  clock.start();
  while (fired < 3 && clock.elapsed() < 5000) Application->HandleMessage();
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(t.Running());
}

TEST(ExtCtrls, TimerNeedsAHandlerAndAnInterval) {
  TTimer t;
  EXPECT_FALSE(t.Running());  // no OnTimer yet
  t.SetOnTimer([](TObject*) {});
  EXPECT_TRUE(t.Running());
  t.SetInterval(0);
  EXPECT_FALSE(t.Running());
  // Beyond the toolkit's range the wait is made of several steps.
  t.SetInterval(Cardinal(INT_MAX) + 1000u);
  EXPECT_TRUE(t.Running());
}

TEST(ExtCtrls, TimerFreedByItsOwnHandler) {
  // On the heap, because the handler frees it while it is firing.
  auto* t = new TTimer;
  bool done = false;
  t->SetInterval(1);
  t->SetOnTimer([&](TObject* s) {
    done = true;
    static_cast<TTimer*>(s)->Free();
  });
  QElapsedTimer clock;
  clock.start();
  while (!done && clock.elapsed() < 5000) Application->HandleMessage();
  EXPECT_TRUE(done);
  // One more pass of the loop, so that anything still pending for the freed timer would come out
  // here.
  Application->ProcessMessages();
}

TEST(ExtCtrls, ShapesFitTheirBox) {
  auto bmp = qttest::WhiteBitmap(40, 20);
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 40, 20);
  f->SetColor(clWhite);
  auto* s = new TShape(f);
  s->SetParent(f);
  s->SetBounds(0, 0, 40, 20);
  s->SetShape(stCircle);
  s->Brush()->SetColor(clRed);
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  EXPECT_EQ(shot.Canvas()->Pixel(20, 10), clRed);
  // The circle is 20 wide and centred, so it runs from about 10 to 30 on this row; an ellipse
  // filling the box would cover x = 3.
  EXPECT_EQ(shot.Canvas()->Pixel(3, 10), clWhite);  // a circle, not an ellipse
  f->Free();
}
