/*
 * Exercises TOWKPanel from geometry to painting: how bevels and borders inset an aligned child,
 * which colour lands on which pixel, how enabling and resizing reach the children, and how a
 * grid's cells are repainted. Tests about layout or state use a bare panel on the stack, while
 * those that need real painting put the panel on a shown form and read pixels or count paint
 * calls. Where notifications matter, handlers record their calls so that order can be compared.
 */
#include "ui/controls/VclPanel.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"
#include "ui/controls/VclGrill.h"

namespace {

// A shown form holding one panel that covers it; the test paints it.
struct PanneauSurFiche {
  // Must stay declared before panneau: members are initialised in declaration order, and the panel
  // takes this form as its owner.
  TForm* fiche = NewForm<TForm>();
  TOWKPanel* panneau = new TOWKPanel(fiche);
  PanneauSurFiche(Integer w, Integer h) {
    fiche->SetBorderStyle(bsNone);
    fiche->SetBounds(0, 0, w, h);
    panneau->SetParent(fiche);
    panneau->SetBounds(0, 0, w, h);
    fiche->Show();
  }
  // The panel is owned by the form, so freeing the form frees it too; deleting panneau here as
  // well would free it twice.
  ~PanneauSurFiche() { fiche->Free(); }
  // Paints the form into a new bitmap on every call, so a property set just before is already
  // visible in the returned pixel. Coordinates start at 0: a 40 x 30 panel ends at (39, 29).
  TColor Pixel(Integer x, Integer y) {
    TBitmap shot;
    EXPECT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(shot));
    return shot.Canvas()->Pixel(x, y);
  }
};

}  // namespace

TEST(VclPanel, BordersAddUpAndChildrenAlignInside) {
  // largeur is the bevel width once for each bevel that is not bvNone, plus the border, plus 1 for
  // bsSingle. Second row: 1 + 1 + 2 = 4, so the child spans 4 to 96 and 4 to 56. In the third row
  // the bevel width of 2 counts for nothing, as both bevels are bvNone; bvSpace in the fourth does
  // take its 2 pixels. With bsSingle the client area shrinks to 98 x 58, and the bevel's 1 pixel
  // inside it gives {1, 1, 97, 57}.
  struct Cas {
    const char* nom;
    TBevelCut exterieur, interieur;
    Integer largeurBiseau, bordure;
    TBorderStyle style;
    Integer largeur;
    TRect enfant;  // an alClient child in a 100 x 60 panel
  } cas[] = {
      {"raised outer only (the default)", bvRaised, bvNone, 1, 0, bsNone, 1, {1, 1, 99, 59}},
      {"raised, lowered inner, border 2", bvRaised, bvLowered, 1, 2, bsNone, 4, {4, 4, 96, 56}},
      {"no bevel, border 3", bvNone, bvNone, 2, 3, bsNone, 3, {3, 3, 97, 57}},
      {"two bevels of 2", bvLowered, bvSpace, 2, 0, bsNone, 4, {4, 4, 96, 56}},
      // The single border is a window border outside the client area.
      {"single border", bvRaised, bvNone, 1, 0, bsSingle, 2, {1, 1, 97, 57}},
  };
  for (const Cas& c : cas) {
    TOWKPanel p;
    p.SetBounds(0, 0, 100, 60);
    auto* enfant = new TOWKPanel(&p);
    enfant->SetParent(&p);
    enfant->SetAlign(alClient);
    // The properties change after the child was aligned, so each setter has to realign it for the
    // expected rectangle to come out.
    p.SetBevelOuter(c.exterieur);
    p.SetBevelInner(c.interieur);
    p.SetBevelWidth(c.largeurBiseau);
    p.SetBorderWidth(c.bordure);
    p.SetBorderStyle(c.style);
    EXPECT_EQ(p.LargeurBordure(), c.largeur) << c.nom;
    EXPECT_EQ(enfant->BoundsRect(), c.enfant) << c.nom;
  }
}

TEST(VclPanel, CreatedWithTheProgramsDefaults) {
  TOWKPanel p;
  EXPECT_EQ(p.Width(), 185);
  EXPECT_EQ(p.Height(), 41);
  EXPECT_EQ(p.Alignment(), taCenter);
  EXPECT_EQ(p.BevelOuter(), bvRaised);
  EXPECT_EQ(p.BevelInner(), bvNone);
  EXPECT_EQ(p.BevelWidth(), 1);
  EXPECT_EQ(p.Color(), clBtnFace);
  EXPECT_EQ(p.DisabledColor(), clBtnFace);
  EXPECT_EQ(p.BevelOuterLightColor(), clBtnHighlight);
  EXPECT_EQ(p.BevelInnerShadowColor(), clBtnShadow);
  EXPECT_TRUE(p.ControlStyle().Contains(csAcceptsControls));
}

TEST(VclPanel, PaintsBevelsInTheirOwnColoursAndTheDisabledColour) {
  PanneauSurFiche t(40, 30);
  TOWKPanel* p = t.panneau;
  p->SetBevelOuterLightColor(RGB(255, 0, 0));
  p->SetBevelOuterShadowColor(RGB(0, 0, 255));
  p->SetBevelInner(bvLowered);
  p->SetBevelInnerLightColor(RGB(0, 255, 0));
  p->SetBevelInnerShadowColor(RGB(255, 255, 0));
  // From the edge inwards this gives one pixel each of outer bevel (0), border (1) and inner bevel
  // (2), then the face. On the far side the inner bevel falls at 39 - 2 = 37 and 29 - 2 = 27.
  p->SetBorderWidth(1);
  p->SetColor(RGB(10, 20, 30));
  EXPECT_EQ(t.Pixel(0, 0), RGB(255, 0, 0));      // raised outer: light above
  EXPECT_EQ(t.Pixel(39, 29), RGB(0, 0, 255));    // shadow below
  EXPECT_EQ(t.Pixel(1, 1), RGB(10, 20, 30));     // the border, in the panel's colour
  EXPECT_EQ(t.Pixel(2, 2), RGB(255, 255, 0));    // lowered inner: shadow above
  EXPECT_EQ(t.Pixel(37, 27), RGB(0, 255, 0));    // light below
  EXPECT_EQ(t.Pixel(20, 15), RGB(10, 20, 30));
  p->SetDisabledColor(RGB(200, 100, 50));
  p->SetEnabled(false);
  EXPECT_EQ(t.Pixel(20, 15), RGB(200, 100, 50));
  // A disabled colour of "none" keeps the panel's colour.
  p->SetDisabledColor(clNone);
  EXPECT_EQ(t.Pixel(20, 15), RGB(10, 20, 30));
}

TEST(VclPanel, EnablingReachesEveryChildWhateverItsStateBefore) {
  TOWKPanel p;
  auto* a = new TOWKPanel(&p);
  a->SetParent(&p);
  auto* b = new TOWKPanel(&p);
  b->SetParent(&p);
  // This earlier state is not remembered: enabling the panel again enables b too, so a screen that
  // wants it disabled must disable it again afterwards.
  b->SetEnabled(false);  // disabled on purpose by a screen
  p.SetEnabled(false);
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(b->Enabled());
  p.SetEnabled(true);
  EXPECT_TRUE(a->Enabled());
  EXPECT_TRUE(b->Enabled());
}

TEST(VclPanel, ResizeRunsThePreAndPostNotificationsAroundTheResize) {
  TOWKPanel p;
  std::vector<std::string> ordre;
  auto* enfant = new TOWKPanel(&p);
  enfant->SetParent(&p);
  enfant->SetAlign(alClient);
  p.OnPreResize = [&](TObject*) { ordre.push_back("pre " + std::to_string(enfant->Width())); };
  p.OnResize = [&](TObject*) { ordre.push_back("resize"); };
  p.OnPostResize = [&](TObject*) { ordre.push_back("post " + std::to_string(enfant->Width())); };
  // The child's width is the panel's less one bevel pixel on each side: 185 - 2 = 183 from the
  // default size before the change, 100 - 2 = 98 after it.
  p.SetBounds(0, 0, 100, 50);
  // Before: the children still have their old place; after: the new one.
  EXPECT_EQ(ordre, (std::vector<std::string>{"pre 183", "resize", "post 98"}));
  ordre.clear();
  // Nothing while the panel is being loaded.
  p.BeginLoading();
  p.SetBounds(0, 0, 120, 50);
  p.EndLoading();
  EXPECT_TRUE(ordre.empty());
}

TEST(VclPanel, EarlierShowHintsPropertyGoesToShowHint) {
  TOWKPanel p;
  p.SetShowHints(true);
  EXPECT_TRUE(p.ShowHint());
}

TEST(VclPanel, InvaliderControlesFilsRepaintsAGridsCells) {
  struct Grille : TCustomGrille {
    using TCustomGrille::TCustomGrille;
  };
  PanneauSurFiche t(200, 100);
  auto* g = new Grille(t.fiche);
  g->SetParent(t.panneau);
  g->SetBounds(0, 0, 100, 80);
  int peintures = 0;
  auto* boite = g->BoiteDefilement();
  ASSERT_NE(boite, nullptr);
  auto* cellules = new TPaintBox(g);
  cellules->SetParent(boite);
  cellules->SetBounds(0, 0, 50, 50);
  cellules->OnPaint = [&](TObject*) { ++peintures; };
  // Lets the paints still pending from showing the form happen now, so that the counter reset
  // below leaves just those caused by InvaliderControlesFils.
  Application->ProcessMessages();
  peintures = 0;
  InvaliderControlesFils(t.panneau);
  EXPECT_GE(peintures, 1);  // at once, without waiting for the message loop
}
