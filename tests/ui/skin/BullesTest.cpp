/*
 * Drives the skinned hint windows from the choice of their class to their display.
 * SurAffichageBulle receives the text, a flag and a THintInfo by reference, and writes the window
 * class and a data pointer into that THintInfo. The window then reads the data, which leads back
 * to the control and to the shared properties. Placement and outline are checked apart, as plain
 * functions on rectangles and regions, and both number the balloon's corner alike: 0 top left, 1
 * top right, 2 bottom left, 3 bottom right. The last test runs the whole chain through
 * Application.
 */
#include "ui/skin/Bulles.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclListe.h"

namespace {

// The plain THintWindow class matters here: the manager replaces it with its own pick, whereas
// another class already in place is kept.
THintInfo Info(TControl* c) {
  THintInfo i;
  i.HintControl = c;
  i.HintWindowClass = THintWindow::StaticClass();
  return i;
}

}  // namespace

TEST(Bulles, TheManagerPicksByObjectThenExactClassThenDefault) {
  THintManager m;
  m.ClasseParDefaut = TQSHintBulle::StaticClass();
  m.ClassesParClasse.Affecter(TOWKCustomList::StaticClass(), TQSHintArrondiBlanc::StaticClass());
  TOWKCustomList liste;
  TOWKDrawList sousClasse;  // a subclass of the associated class
  TPanel panneau;
  m.ClassesParObjet.Affecter(&panneau, TQSHintArrondiBlancAvecTitre::StaticClass());
  // Gives the panel a class entry that competes with its object entry; without it the third case
  // would only show that an object entry beats the default.
  m.ClassesParClasse.Affecter(TPanel::StaticClass(), TQSHintArrondi::StaticClass());
  struct Cas {
    TControl* controle;
    TClass attendue;
  } cas[] = {{&liste, TQSHintArrondiBlanc::StaticClass()},
             {&sousClasse, TQSHintBulle::StaticClass()},  // the class map is exact
             {&panneau, TQSHintArrondiBlancAvecTitre::StaticClass()}};  // the object wins
  for (const Cas& c : cas) {
    std::string texte = "Bulle";
    bool ok = true;
    // A fresh THintInfo for each case, since the call writes its class and data into it.
    THintInfo i = Info(c.controle);
    m.SurAffichageBulle(texte, ok, i);
    EXPECT_EQ(i.HintWindowClass, c.attendue) << c.controle->ClassName();
    ASSERT_NE(i.HintData, nullptr);
    EXPECT_EQ(static_cast<TQSHintData*>(i.HintData)->Controle, c.controle);
    // Compares addresses: the data points at the manager's own properties, so the manager has to
    // outlive any use of that data.
    EXPECT_EQ(static_cast<TQSHintData*>(i.HintData)->Proprietes, &m.Proprietes);
  }
  // An empty text: no class, no data.
  std::string vide;
  bool ok = true;
  THintInfo i = Info(&liste);
  m.SurAffichageBulle(vide, ok, i);
  EXPECT_EQ(i.HintWindowClass, THintWindow::StaticClass());
  EXPECT_EQ(i.HintData, nullptr);
}

// A class a screen gave the whole application while it is shown wins over
// the manager's pick.
TEST(Bulles, TheApplicationsReplacedClassWins) {
  THintManager m;
  m.ClasseParDefaut = TQSHintBulle::StaticClass();
  TPanel panneau;
  m.ClassesParObjet.Affecter(&panneau, TQSHintArrondi::StaticClass());
  std::string texte = "Titre\r\nSuite";
  bool ok = true;
  THintInfo i = Info(&panneau);
  // Set before the call, as the manager judges by the class it finds on entry.
  i.HintWindowClass = TQSHintArrondiBlancAvecTitre::StaticClass();
  m.SurAffichageBulle(texte, ok, i);
  EXPECT_EQ(i.HintWindowClass, TQSHintArrondiBlancAvecTitre::StaticClass());
  // The pick is dropped but the data is still attached.
  EXPECT_NE(i.HintData, nullptr);
}

TEST(Bulles, TypingLeavesTheHintWhenTheKeyboardDoesNotCloseIt) {
  TQSHintProprietes p;
  p.FermetureParClavier = false;
  TPanel panneau;
  TQSHintData d(&p, &panneau);
  TQSHintBulle w;
  w.ActivateHintData({0, 0, 80, 30}, "Bulle", &d);
  EXPECT_FALSE(w.IsHintMsg({WM_KEYDOWN, 0, 0, 0}));
  EXPECT_FALSE(w.IsHintMsg({WM_CHAR, 0, 0, 0}));
  EXPECT_TRUE(w.IsHintMsg({WM_LBUTTONDOWN, 0, 0, 0}));
  EXPECT_TRUE(w.IsHintMsg({WM_MOUSEWHEEL, 0, 0, 0}));
  // Moving the mouse is no reason to close, unlike a click or the wheel.
  EXPECT_FALSE(w.IsHintMsg({WM_MOUSEMOVE, 0, 0, 0}));
  p.FermetureParClavier = true;
  // Activated again after the property changed, so nothing is shown here about a change made while
  // a hint is already up.
  w.ActivateHintData({0, 0, 80, 30}, "Bulle", &d);
  EXPECT_TRUE(w.IsHintMsg({WM_KEYDOWN, 0, 0, 0}));
  EXPECT_TRUE(w.ShouldHideHint());  // from the main thread
  w.ReleaseHandle();
}

// Balloon placement: the control's client area and the desktop, in screen
// coordinates; the balloon as the application computed it (under the cursor).
TEST(Bulles, BalloonPlacementTable) {
  const TRect bureau{0, 0, 1024, 768};
  struct Cas {
    const char* quoi;
    TRect controle, bulle, attendue;
    Integer coin;
  } cas[] = {
      {"below the control: raised to its bottom edge, point top left",
       {100, 100, 200, 120}, {150, 140, 250, 180}, {150, 120, 250, 160}, 0},
      {"above the control: lowered to its top edge, point bottom left",
       {100, 100, 200, 120}, {150, 20, 250, 60}, {150, 60, 250, 100}, 2},
      {"at the right edge: moved left, then centred on the control, point on the right",
       {950, 300, 1020, 320}, {980, 330, 1080, 370}, {885, 320, 985, 360}, 1},
      {"off the bottom: moved up, then centred upwards, point bottom right",
       {950, 740, 1020, 766}, {980, 750, 1080, 790}, {885, 713, 985, 753}, 3},
      {"inside the control: left as it is",
       {0, 0, 500, 500}, {100, 100, 200, 140}, {100, 100, 200, 140}, 0},
  };
  for (const Cas& c : cas) {
    // The size never changes, only the position. In the third case the right edge 1080 passes
    // 1024, so the balloon's right side goes to the control's middle, (950 + 1020) / 2 = 985, and
    // its top to the control's bottom, 320. In the fourth, 790 passes 768, so the bottom goes to
    // the middle height, (740 + 766) / 2 = 753.
    TPlacementBulle p = PlacerBulle(c.controle, bureau, c.bulle);
    EXPECT_EQ(p.Rect, c.attendue) << c.quoi;
    EXPECT_EQ(p.Coin, c.coin) << c.quoi;
  }
}

TEST(Bulles, TheBalloonsOutlineHasItsPointAtItsCorner) {
  const Integer W = 100, H = 40, r = 8;
  struct Cas {
    Integer coin;
    TPoint pointe, horsCoinOppose;
  } cas[] = {{0, {1, 1}, {99, 39}}, {1, {98, 1}, {0, 39}}, {2, {1, 38}, {99, 0}}, {3, {98, 38}, {0, 0}}};
  // The point is probed one pixel in from its corner, the opposite corner at its very last pixel:
  // with 100 x 40 and corner 0, (1, 1) is inside and (99, 39) is cut off.
  for (const Cas& c : cas) {
    TRegionData g = RegionBulle(W, H, r, c.coin);
    EXPECT_TRUE(g.Contains(c.pointe.X, c.pointe.Y)) << c.coin;
    EXPECT_FALSE(g.Contains(c.horsCoinOppose.X, c.horsCoinOppose.Y)) << c.coin;
    EXPECT_TRUE(g.Contains(50, 20)) << c.coin;
    EXPECT_EQ(g.CheckInvariants(), std::string()) << c.coin;
  }
}

TEST(Bulles, SizesOfTheHintWindows) {
  TQSHintBulle bulle;
  THintWindow simple;
  std::string long_ = "Un texte assez long pour passer sur plusieurs lignes dans une bulle";
  TRect b = bulle.CalcHintRect(1000, long_, nullptr);
  // Asked for 200 where the balloon was asked for 1000: the widths can only agree if the balloon
  // caps its text at 200. The margins then add 2 x 8 + 10 = 26.
  TRect s = simple.CalcHintRect(200, long_, nullptr);
  EXPECT_EQ(bulle.Rayon(), 8);
  EXPECT_EQ(b.Width(), s.Width() + 2 * 8 + 10);  // 200 at most, whatever is asked
  EXPECT_EQ(b.Height(), s.Height() + 10);
  TQSHintArrondi arrondi;
  TRect a = arrondi.CalcHintRect(300, "Ok", nullptr);
  TRect sa = simple.CalcHintRect(300, "Ok", nullptr);
  // The radius shrinks with a small text and is read once CalcHintRect has run. A plain hint of 20
  // x 14 would give min(10, 7, 8) = 7, hence 14 more in width.
  EXPECT_EQ(arrondi.Rayon(), std::min({sa.Width() / 2, sa.Height() / 2, 8}));
  EXPECT_EQ(a.Width(), sa.Width() + 2 * arrondi.Rayon());
  // The titled hint: a lone title is measured in bold; a title with a shorter sentence under it grows by 50.
  TQSHintArrondiBlancAvecTitre titre;
  TRect t = titre.CalcHintRect(300, "Semaines", nullptr);
  TRect n = arrondi.CalcHintRect(300, "Semaines", nullptr);
  EXPECT_GT(t.Width(), n.Width());
  TRect deux = titre.CalcHintRect(300, "Semaines de cours\r\nAucune", nullptr);
  TRect deuxSimple = arrondi.CalcHintRect(300, "Semaines de cours\r\nAucune", nullptr);
  EXPECT_EQ(deux.Width(), deuxSimple.Width() + 50);
  EXPECT_GT(deux.Height(), n.Height());
}

TEST(Bulles, TheApplicationShowsABalloonWithoutAnimation) {
  THintManager m;
  m.ClasseParDefaut = TQSHintBulle::StaticClass();
  // The handler holds m by reference, so it has to be removed before m goes out of scope.
  Application->OnShowHint = [&m](std::string& s, bool& ok, THintInfo& i) { m.SurAffichageBulle(s, ok, i); };
  TForm* f = NewForm<TForm>();
  f->SetBounds(100, 100, 300, 200);
  auto* p = new TPanel(f);
  p->SetParent(f);
  p->SetBounds(10, 10, 100, 30);
  p->SetHint("Fermer la fenêtre");
  p->SetShowHint(true);
  f->Show();
  ASSERT_TRUE(Application->ShowHintFor(p, {130, 125}));
  auto* w = dynamic_cast<TQSHintBulle*>(Application->HintWindow());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Coin(), 0);  // under the panel, its point up at the left
  // Same rule as the first row of the placement table: the balloon's top touches the bottom edge
  // of the control's client area.
  TPoint bas = p->ClientToScreen({0, p->ClientHeight()});
  EXPECT_EQ(w->Top(), bas.Y);
  Application->ProcessMessages();
  auto shot = qttest::WhiteBitmap(w->Width(), w->Height());
  ASSERT_TRUE(w->WSHandle()->PaintTo(*shot));
  EXPECT_NE(RegionDataOf(w->WSHandle()->WindowRegion()), nullptr);
  qttest::DumpPng(*shot, "bulle");
  // Starts false so that the true expected below can only come from the system call.
  bool anime = false;
  SystemParametersInfo(SPI_GETTOOLTIPANIMATION, 0, &anime, 0);
  EXPECT_TRUE(anime);  // put back after showing
  // The hint is withdrawn before the form, and the panel its data refers to, are freed.
  Application->CancelHint();
  Application->OnShowHint = nullptr;
  f->Free();
}
