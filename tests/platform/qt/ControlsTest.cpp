/*
 * Checks how controls are placed, inherit from their parent, react to mouse messages and leave
 * their parent's lists. The layout tests give a parent a size, add children and read the bounds
 * after each change, since a resize or a change of visibility lays the children out again at once.
 * The input tests send Windows messages through Perform and compare the order of calls logged by
 * TProbe. No window is shown; the controls are exercised directly.
 */
#include "platform/qt/Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/Forms.h"

namespace {

// A window control that records what happens to it.
class TProbe : public TCustomControl {
 public:
  explicit TProbe(TComponent* owner = nullptr) : TCustomControl(owner) {}
  std::vector<std::string> Log;
  // Logs first and touches no member after the inherited call, because an OnClick handler may free
  // the control inside it.
  void Click() override {
    Log.push_back("click");
    TCustomControl::Click();
  }
  void DblClick() override {
    Log.push_back("dblclick");
    TCustomControl::DblClick();
  }

 protected:
  // Writes entries such as "down@5,6", or "down2@1,1" when the shift state carries ssDouble.
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override {
    Log.push_back(std::string("down") + (s.Contains(ssDouble) ? "2" : "") + "@" + std::to_string(x) + "," +
                  std::to_string(y));
    TCustomControl::MouseDown(b, s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override {
    Log.push_back("up");
    TCustomControl::MouseUp(b, s, x, y);
  }
};

// Makes a child owned by the parent, which therefore frees it. Bounds and visibility are set
// before the parent, and the alignment comes last, so the given size is what decides the thickness
// of the band.
TControl* Child(TWinControl* parent, TAlign a, TRect bounds, bool visible = true) {
  auto* c = new TProbe(parent);
  c->SetBoundsRect(bounds);
  c->SetVisible(visible);
  c->SetParent(parent);
  c->SetAlign(a);
  return c;
}

}  // namespace

TEST(ControlsAlign, BandsAreTakenTopBottomLeftRightThenClient) {
  TProbe parent;
  parent.SetBounds(0, 0, 200, 100);
  // Inserted in an order unlike the layout order, to show the order is the layout's.
  TControl* client = Child(&parent, alClient, {0, 0, 10, 10});
  TControl* right = Child(&parent, alRight, {0, 0, 40, 10});
  TControl* left = Child(&parent, alLeft, {0, 0, 30, 10});
  TControl* bottom = Child(&parent, alBottom, {0, 0, 10, 10});
  TControl* top = Child(&parent, alTop, {0, 0, 10, 20});
  EXPECT_EQ(top->BoundsRect(), TRect(0, 0, 200, 20));
  EXPECT_EQ(bottom->BoundsRect(), TRect(0, 90, 200, 100));
  // Top and bottom have already taken 20 and 10 of the height, so the side bands run from 20 to
  // 90. The client gets what is left between them, from 30 to 160.
  EXPECT_EQ(left->BoundsRect(), TRect(0, 20, 30, 90));
  EXPECT_EQ(right->BoundsRect(), TRect(160, 20, 200, 90));
  EXPECT_EQ(client->BoundsRect(), TRect(30, 20, 160, 90));
  parent.SetBounds(0, 0, 300, 150);
  // The bands keep their thickness when the parent grows; the client takes up the whole gain.
  EXPECT_EQ(client->BoundsRect(), TRect(30, 20, 260, 140));
  EXPECT_EQ(right->BoundsRect(), TRect(260, 20, 300, 140));
}

TEST(ControlsAlign, SameAlignmentKeepsPositionOrder) {
  TProbe parent;
  parent.SetBounds(0, 0, 100, 100);
  // Alignment is held back so both children keep their given tops until they are compared.
  // Otherwise a would already have moved to 0 before b arrived.
  parent.DisableAlign();
  TControl* a = Child(&parent, alTop, Bounds(0, 50, 10, 10));
  TControl* b = Child(&parent, alTop, Bounds(0, 5, 10, 15));
  parent.EnableAlign();
  // b was higher up: it comes first.
  EXPECT_EQ(b->Top(), 0);
  EXPECT_EQ(a->Top(), 15);
  // Moving a above b puts it first.
  a->SetTop(-1);
  EXPECT_EQ(a->Top(), 0);
  EXPECT_EQ(b->Top(), 10);
  // Bottom bands: the lowest edge first.
  TControl* c = Child(&parent, alBottom, Bounds(0, 90, 10, 10));
  // The bottom edge of c is at 100 and that of d at 70, so c keeps the lowest band and d is
  // stacked above it.
  TControl* d = Child(&parent, alBottom, Bounds(0, 60, 10, 10));
  EXPECT_EQ(c->Top(), 90);
  EXPECT_EQ(d->Top(), 80);
}

TEST(ControlsAlign, HiddenControlsGiveUpTheirBand) {
  TProbe parent;
  parent.SetBounds(0, 0, 100, 100);
  TControl* top = Child(&parent, alTop, {0, 0, 10, 30});
  TControl* client = Child(&parent, alClient, {0, 0, 10, 10});
  EXPECT_EQ(client->Top(), 30);
  top->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), TRect(0, 0, 100, 100));
  top->SetVisible(true);
  EXPECT_EQ(client->Top(), 30);
}

TEST(ControlsAlign, TurningABandSidewaysSwapsItsSides) {
  TProbe parent;
  parent.SetBounds(0, 0, 100, 100);
  TControl* c = Child(&parent, alTop, {0, 0, 50, 20});
  EXPECT_EQ(c->Height(), 20);
  // The top band had been stretched to 100 x 20. Its thickness of 20 becomes the width, and the
  // height follows the parent.
  c->SetAlign(alLeft);
  EXPECT_EQ(c->Width(), 20);
  EXPECT_EQ(c->Height(), 100);
  // The anchors follow the alignment: a left band holds on to every side but the right one.
  EXPECT_EQ(c->Anchors(), (TAnchors{akLeft, akTop, akBottom}));
}

TEST(ControlsAlign, BordersAndDisabledAlignment) {
  TProbe parent;
  parent.SetBounds(0, 0, 100, 100);
  parent.SetBorderWidth(5);
  // The border takes 5 from each side, and client coordinates start at (0, 0) inside it.
  EXPECT_EQ(parent.ClientRect(), TRect(0, 0, 90, 90));
  TControl* c = Child(&parent, alClient, {0, 0, 10, 10});
  EXPECT_EQ(c->BoundsRect(), TRect(0, 0, 90, 90));
  parent.DisableAlign();
  parent.SetBounds(0, 0, 60, 60);
  EXPECT_EQ(c->Width(), 90);  // waits
  parent.EnableAlign();
  // The postponed layout is done now: 60 less two borders of 5.
  EXPECT_EQ(c->Width(), 50);
}

TEST(ControlsAnchors, DistancesKeptWhenTheParentResizes) {
  struct Case {
    const char* name;
    TAnchors anchors;
    TRect after;
  } cases[] = {
      {"left top", {akLeft, akTop}, {150, 60, 190, 80}},
      {"right", {akRight, akTop}, {250, 60, 290, 80}},
      {"left and right", {akLeft, akTop, akRight}, {150, 60, 290, 80}},
      {"bottom", {akLeft, akBottom}, {150, 110, 190, 130}},
      {"all four", {akLeft, akTop, akRight, akBottom}, {150, 60, 290, 130}},
      // No horizontal anchor: the centre keeps its proportion, 170 * 300 / 200 - 20.
      {"none", {akTop}, {235, 60, 275, 80}},
  };
  for (const Case& k : cases) {
    TProbe parent;
    parent.SetBounds(0, 0, 200, 100);
    auto* c = new TProbe(&parent);
    c->SetBounds(150, 60, 40, 20);
    c->SetParent(&parent);
    c->SetAnchors(k.anchors);
    // The parent grows by 100 across and 50 down. A side anchored to the right or bottom moves by
    // that much; with both opposite sides anchored, the control stretches instead.
    parent.SetBounds(0, 0, 300, 150);
    EXPECT_EQ(c->BoundsRect(), k.after) << k.name;
  }
}

TEST(ControlsAnchors, MovingByHandRecordsNewDistances) {
  TProbe parent;
  parent.SetBounds(0, 0, 200, 100);
  auto* c = new TProbe(&parent);
  c->SetParent(&parent);
  c->SetAnchors({akRight, akTop});
  // The move comes after the anchors are set, so this distance replaces the earlier one: 200 - 100
  // - 20 = 80, and later 300 - 80 - 20 = 200.
  c->SetBounds(100, 10, 20, 20);  // 80 from the right edge
  parent.SetWidth(300);
  EXPECT_EQ(c->Left(), 200);
}

TEST(Controls, ConstraintsAndCanResize) {
  TProbe c;
  c.Constraints()->SetMinWidth(50);
  c.Constraints()->SetMaxHeight(30);
  // Both limits correct the request instead of refusing it: the width 10 is raised to 50 and the
  // height 100 is cut to 30.
  c.SetBounds(0, 0, 10, 100);
  EXPECT_EQ(c.Width(), 50);
  EXPECT_EQ(c.Height(), 30);
  // The handler can veto a resize. A width of 300 is refused and the control keeps its old 50,
  // while 100 passes.
  c.OnCanResize = [](TObject*, Integer& w, Integer&, bool& ok) { ok = w < 200; };
  c.SetWidth(300);
  EXPECT_EQ(c.Width(), 50);
  c.SetWidth(100);
  EXPECT_EQ(c.Width(), 100);
}

TEST(Controls, ParentFontAndColourFollowUntilSetOwn) {
  TProbe parent;
  auto* child = new TProbe(&parent);
  child->SetParent(&parent);
  parent.Font()->SetName("Arial");
  parent.SetColor(clYellow);
  EXPECT_EQ(child->Font()->Name(), "Arial");
  EXPECT_EQ(child->Color(), clYellow);
  EXPECT_TRUE(child->ParentFont());
  // Changing the child's own font cuts the link to its parent, so the later Tahoma does not reach
  // it until ParentFont is set again.
  child->Font()->SetSize(12);
  EXPECT_FALSE(child->ParentFont());
  parent.Font()->SetName("Tahoma");
  EXPECT_EQ(child->Font()->Name(), "Arial");
  child->SetParentFont(true);
  EXPECT_EQ(child->Font()->Name(), "Tahoma");
  child->SetColor(clRed);
  parent.SetColor(clBlue);
  EXPECT_EQ(child->Color(), clRed);
}

TEST(Controls, ClickComesBeforeMouseUpAndOnlyInside) {
  TProbe c;
  c.SetBounds(0, 0, 50, 20);
  c.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 6));
  c.Perform(WM_LBUTTONUP, 0, MakeLParam(5, 6));
  EXPECT_EQ(c.Log, (std::vector<std::string>{"down@5,6", "click", "up"}));
  c.Log.clear();
  c.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 6));
  // The button was pressed inside and the release still reaches the control; only the click is
  // dropped.
  c.Perform(WM_LBUTTONUP, 0, MakeLParam(80, 6));  // released outside: no click
  EXPECT_EQ(c.Log, (std::vector<std::string>{"down@5,6", "up"}));
}

TEST(Controls, DoubleClicksAndControlsThatRefuseThem) {
  TProbe c;
  c.SetBounds(0, 0, 50, 20);
  c.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(1, 1));
  // The double click is reported before the press that belongs to it.
  EXPECT_EQ(c.Log, (std::vector<std::string>{"dblclick", "down2@1,1"}));
  c.Log.clear();
  TControlStyle s = c.ControlStyle();
  // Without this style the second press of a double click counts as an ordinary one.
  s.Exclude(csDoubleClicks);
  c.SetControlStyle(s);
  c.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(1, 1));
  EXPECT_EQ(c.Log, (std::vector<std::string>{"down@1,1"}));
}

TEST(Controls, ControlFreedByItsOwnClick) {
  auto* c = new TProbe;
  c->SetBounds(0, 0, 10, 10);
  TComponentRef r = c->Ref();
  // The control goes away while it is still handling the button release, so the code after the
  // handler must not use it any more. It is created with new for that reason, and only the
  // reference is looked at afterwards.
  c->OnClick = [](TObject* s) { static_cast<TProbe*>(s)->Free(); };
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
  c->Perform(WM_LBUTTONUP, 0, MakeLParam(1, 1));
  EXPECT_FALSE(r);
}

TEST(Controls, ChildrenOrderAndHitTesting) {
  TProbe parent;
  parent.SetBounds(0, 0, 100, 100);
  auto* a = new TProbe(&parent);
  a->SetBounds(0, 0, 50, 50);
  a->SetParent(&parent);
  auto* b = new TProbe(&parent);
  b->SetBounds(25, 25, 50, 50);
  b->SetParent(&parent);
  // The point lies in both controls; the one inserted later is on top until the other is brought
  // to the front.
  EXPECT_EQ(parent.ControlAtPos({30, 30}, false), b);
  a->BringToFront();
  EXPECT_EQ(parent.ControlAtPos({30, 30}, false), a);
  a->SetEnabled(false);
  // A disabled control is passed over unless the second argument allows it.
  EXPECT_EQ(parent.ControlAtPos({10, 10}, false), nullptr);
  EXPECT_EQ(parent.ControlAtPos({10, 10}, true), a);
  // The position of b is added to the point: 25 + 1 and 25 + 2.
  EXPECT_EQ(b->ClientToParent({1, 2}), TPoint(26, 27));
}

TEST(Controls, TextChangesAreAnnounced) {
  int changes = 0;
  struct Counter : TProbe {
    int* n;
    explicit Counter(int* p) : n(p) {}
    // Counts the announcements and passes every message on, so the caption still behaves normally.
    void WndProc(TMessage& m) override {
      if (m.Msg == CM_TEXTCHANGED) ++*n;
      TProbe::WndProc(m);
    }
  } k(&changes);
  k.SetCaption("Valider");
  k.SetCaption("Valider");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(k.Text(), "Valider");
}

TEST(Controls, ParentMustNotBeSelf) {
  TProbe c;
  EXPECT_THROW(c.SetParent(&c), EInvalidOperation);
  TProbe orphan;
  // A control without a parent has no window to be created in, so asking for its handle raises an
  // error.
  EXPECT_THROW(orphan.Handle(), EInvalidOperation);
}

TEST(Controls, AWindowChildFreedByItselfLeavesItsParent) {
  TProbe parent;
  auto* child = new TProbe(&parent);
  child->SetParent(&parent);
  auto* label = new TProbe(&parent);
  label->SetParent(&parent);
  child->Free();
  EXPECT_EQ(parent.ControlCount(), 1);
  // The remaining child moves down to index 0.
  EXPECT_EQ(parent.Controls(0), label);
  parent.Realign();  // no freed child left in the lists
}
