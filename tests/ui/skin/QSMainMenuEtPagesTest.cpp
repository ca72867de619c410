/*
 * Checks the skinned main menu and tab controls: item sizes, captions really drawn, the menu
 * animation switch, hidden tabs and their arrows, folding, skin elements and turned tabs. Width
 * rules are tested as plain functions; the rest mostly works on real forms, with mouse actions
 * sent as window messages. Clicks are aimed 3 pixels inside the rectangle RectangleOnglet gives,
 * which follows the scrolling. The forms are freed at the end of their test and take the controls
 * they own with them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/Skin.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/SkinData.h"

TEST(QSMainMenu, BarAndDropDownItemsAreMeasuredApart) {
  auto* f = NewForm<TForm>();
  auto* m = new TQSMainMenu(f);
  // Creating the menu with the form as owner does not make it the form's menu; that takes SetMenu.
  EXPECT_EQ(f->Menu(), nullptr);
  auto* fichier = NewItem("Fichier", scNone, false, true, nullptr);
  m->Items()->Add(fichier);
  auto* ouvrir = NewItem("Ouvrir", scNone, false, true, nullptr);
  fichier->Add(ouvrir);
  fichier->Add(NewLine());
  m->LierItems();
  EXPECT_TRUE(TQSMainMenu::EstItemBarre(fichier));
  EXPECT_FALSE(TQSMainMenu::EstItemBarre(ouvrir));
  TBitmap b;
  b.SetSize(10, 10);
  Integer h = 0, w = 0;
  m->MesurerItem(ouvrir, b.Canvas(), h, w);
  const Integer texte = b.Canvas()->TextWidth("Ouvrir");
  EXPECT_EQ(h, 21 + 4);  // the first item
  // A drop-down item adds 26 + 40 to its text, while a bar item below is exactly as wide as its
  // text. The separator is 10 high whatever the text.
  EXPECT_EQ(w, texte + 26 + 40);
  m->MesurerItem(fichier, b.Canvas(), h, w);
  EXPECT_EQ(w, b.Canvas()->TextWidth("Fichier"));
  m->MesurerItem(fichier->Items(1), b.Canvas(), h, w);
  EXPECT_EQ(h, 10);
  // Without another picture list the built-in check mark stays.
  m->SetImages(nullptr);
  ASSERT_NE(m->Coche(), nullptr);
  EXPECT_EQ(m->Coche()->Width(), 16);
  f->Free();
}

// Every bar item shows its caption, the last one and a one-character one
// ("?") too: each item's rectangle, as the program measured it, holds the
// caption's ink.
TEST(QSMainMenu, EveryBarItemShowsItsCaption) {
  auto* f = NewForm<TForm>();
  f->SetBounds(0, 0, 400, 200);
  auto* m = new TQSMainMenu(f);
  for (const char* texte : {"Fichier", "Assistance", "?"}) {
    auto* item = NewItem(texte, scNone, false, true, nullptr);
    item->Add(NewItem("Ouvrir", scNone, false, true, nullptr));
    m->Items()->Add(item);
  }
  f->SetMenu(m);
  f->Show();
  auto* h = dynamic_cast<QtHandleBase*>(f->WSHandle());
  // A failed cast or a missing widget gives null here, so the assertion below stops the test
  // before the bar is used.
  QMenuBar* bar = h && h->Widget() ? h->Widget()->findChild<QMenuBar*>() : nullptr;
  ASSERT_NE(bar, nullptr);
  const QImage img = bar->grab().toImage();
  for (QAction* a : bar->actions()) {
    const QRect r = bar->actionGeometry(a);
    ASSERT_FALSE(r.isEmpty()) << a->text().toStdString();
    // Counts dark pixels, grey under 128, inside the item's own rectangle. More than 3 is enough
    // for "?", yet a blank or misplaced caption fails.
    int encre = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) encre += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(encre, 3) << a->text().toStdString() << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  }
  f->Free();
}

TEST(QSMainMenu, MenuLoopSwitchesTheAnimationOffAndBack) {
  auto* m = new TQSMainMenu(nullptr);
  // Setting takes the value itself in the pointer argument, hence the cast of 1; reading takes the
  // address of a variable. Animation is switched on first so that the false read later can come
  // from BoucleMenu alone.
  SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(1), 0);
  m->BoucleMenu(true);
  bool animation = true;
  SystemParametersInfo(SPI_GETMENUANIMATION, 0, &animation, 0);
  EXPECT_FALSE(animation);
  m->BoucleMenu(false);
  SystemParametersInfo(SPI_GETMENUANIMATION, 0, &animation, 0);
  EXPECT_TRUE(animation);
  m->Free();
}

TEST(QSbsSkinTabs, HiddenTabsTable) {
  const std::vector<Integer> l{60, 60, 60};
  // The numbers fit tabs that start at 2 and a third argument that is room for the arrows, taken
  // off when the tabs do not all fit. 182 = 2 + 3 * 60 just holds them. At 181, 147 is left,
  // enough for 2 + 120, so one hides. At 100, 66 is left for one tab, and at 60 none fits.
  EXPECT_EQ(OngletsMasques(l, 200, 34), 0);
  EXPECT_EQ(OngletsMasques(l, 182, 34), 0);
  EXPECT_EQ(OngletsMasques(l, 181, 34), 1);
  EXPECT_EQ(OngletsMasques(l, 100, 34), 2);
  EXPECT_EQ(OngletsMasques(l, 60, 34), 3);
  EXPECT_EQ(LargeurBordureFeuille(5, 2, 7), 5);
  // Again border plus 0.3 of the radius: 2 + 6 = 8 replaces the 1 asked for. In the line above the
  // floor is 2 + 2 = 4, so 5 is kept.
  EXPECT_EQ(LargeurBordureFeuille(1, 2, 20), 8);
}

// A tab is as long as its caption written as the tab writes it: in the
// skin's font, bold as the chosen tab is, with a margin each side and the
// rounded corner; measured in the control's own plain font it was cut.
TEST(QSbsSkinTabs, ATabHoldsItsCaptionInBold) {
  auto* f = NewForm<TForm>();
  f->SetBounds(0, 0, 600, 300);
  auto* p = new TQSbsSkinPageControl(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 500, 200);
  for (const char* c : {"Mise en page", "Autres options"}) {
    auto* s = new TQSbsSkinTabSheet(p);
    s->SetPageControl(p);
    s->SetCaption(c);
  }
  // The font is set by hand and not read from the control; a tab measured in the wrong font would
  // otherwise agree with itself.
  TCanvas c;
  c.Font()->SetName("Arial");
  c.Font()->SetHeight(-12);
  c.Font()->SetStyle(TFontStyles{fsBold});
  for (Integer i = 0; i < 2; ++i) {
    const Integer texte = c.TextWidth(p->TabCaption(i));
    EXPECT_GE(p->TabRect(i).Width(), texte + 12 + p->QSRayonCourbure / 2) << p->TabCaption(i);
  }
  f->Free();
}

TEST(QSbsSkinTabs, ArrowsAppearWhenATabHidesAndSheetsKeepTheirBorder) {
  auto* f = NewForm<TForm>();
  f->SetBounds(0, 0, 600, 300);
  auto* p = new TQSbsSkinPageControl(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 500, 200);
  for (const char* c : {"Général", "Affichage", "Impression", "Réseau"}) {
    auto* s = new TQSbsSkinTabSheet(p);
    s->SetPageControl(p);
    s->SetCaption(c);
  }
  p->VerifierDefilement();
  EXPECT_EQ(p->PanneauFleches(), nullptr);
  // Changing the width is enough to make the arrows come and go; VerifierDefilement is not called
  // again. The arrow panel ends flush with the right edge, at 120.
  p->SetWidth(120);
  ASSERT_NE(p->PanneauFleches(), nullptr);
  EXPECT_EQ(p->PanneauFleches()->Left() + p->PanneauFleches()->Width(), 120);
  p->SetPremierOngletVisible(1);
  // Tab 1 now starts where the first tab normally does, at 2.
  EXPECT_EQ(p->RectangleOnglet(1).Left, 2);
  p->SetWidth(500);
  EXPECT_EQ(p->PanneauFleches(), nullptr);
  // A sheet of a page control with radius 20 and border 2: at least 8.
  p->Arrondi()->SetRayonCourbure(20);
  auto* s = static_cast<TQSbsSkinTabSheet*>(p->Pages(0));
  s->SetBorderWidth(3);
  EXPECT_EQ(s->BorderWidth(), 8);
  f->Free();
}

TEST(QSbsSkinTabs, FoldedPageControlUnfoldsOnAPageChange) {
  auto* f = NewForm<TForm>();
  auto* p = new TQSbsSkinPageControlPopup(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 400, 200);
  for (const char* c : {"Un", "Deux"}) {
    auto* s = new TQSbsSkinTabSheet(p);
    s->SetPageControl(p);
    s->SetCaption(c);
    auto* contenu = new TPanel(s);
    contenu->SetParent(s);
  }
  p->SetActivePageIndex(0);
  p->Deployer(false);
  int bascules = 0;
  // Attached after the folding above, so the count covers the click alone.
  p->SurDeploiement = [&](TObject*) { ++bascules; };
  EXPECT_FALSE(p->Pages(0)->Controls(0)->Visible());
  // The click lands on the second tab while the first page is active, so this unfolding goes with
  // a page change. The rectangle is used again further down, when that tab has become the current
  // one and no page changes.
  const TRect r = p->RectangleOnglet(1);
  p->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 3, r.Top + 3));
  p->Perform(WM_LBUTTONUP, 0, MakeLParam(r.Left + 3, r.Top + 3));
  EXPECT_TRUE(p->Deploye());
  EXPECT_EQ(bascules, 1);
  // Unfolding brings back the contents of the page just left too, not those of the new page alone.
  EXPECT_TRUE(p->Pages(0)->Controls(0)->Visible());
  // Folded again, a click on the current tab unfolds it.
  p->Basculer();
  EXPECT_FALSE(p->Deploye());
  p->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 3, r.Top + 3));
  p->Perform(WM_LBUTTONUP, 0, MakeLParam(r.Left + 3, r.Top + 3));
  EXPECT_TRUE(p->Deploye());
  f->Free();
}

namespace {

TQSbsSkinTabControl* Onglets(TForm* f, std::vector<std::string> tabs, Integer largeur) {
  auto* t = new TQSbsSkinTabControl(f);
  t->SetParent(f);
  t->SetBounds(0, 0, largeur, 150);
  t->SetTabs(tabs);
  return t;
}

}  // namespace

TEST(QSbsSkinTabs, TabControlReadsItsSkinElement) {
  auto* f = NewForm<TForm>();
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  auto* e = new TbsDataSkinControl("tab");
  e->FontName = "Verdana";
  e->FontHeight = -11;
  e->FontColor = clNavy;
  e->TabPictureHeight = 24;
  donnees.AddElement(e);
  TQSbsSkinTabControl* t = Onglets(f, {"Un", "Deux"}, 300);
  // Read before any skin is set, to compare with when the element is no longer found.
  const Integer parDefaut = t->TabHeight();
  t->SetQSSkinData(&donnees);
  // With the element's font: its name, its height - 2, tabs 6 - its height high.
  EXPECT_EQ(t->Element(), e);
  EXPECT_EQ(t->Font()->Name(), "Verdana");
  EXPECT_EQ(t->Font()->Height(), -13);
  EXPECT_EQ(t->Font()->Color(), clNavy);
  // Worked from the element's own height and not from the reduced one: 6 - (-11) = 17, where -13
  // would give 19.
  EXPECT_EQ(t->TabHeight(), 17);
  EXPECT_EQ(t->CouleurSelection, JeuCouleurs(JeuCouleursOlive).Couleurs[5]);
  // Without it, the height asked for, else the element's tab picture.
  t->UseSkinFont = false;
  // UseSkinFont, HauteurOnglets and NomElement are plain fields, so a change to them shows after
  // the skin is read again.
  t->RelireSkin();
  EXPECT_EQ(t->TabHeight(), 24);
  t->HauteurOnglets = 30;
  t->RelireSkin();
  EXPECT_EQ(t->TabHeight(), 30);
  // No element of that name: the default look.
  t->NomElement = "autre";
  // Put back to 0, which asks for no height; 30 would otherwise still win over the default.
  t->HauteurOnglets = 0;
  t->RelireSkin();
  EXPECT_EQ(t->Element(), nullptr);
  EXPECT_EQ(t->TabHeight(), parDefaut);
  f->Free();
}

TEST(QSbsSkinTabs, TabControlClicksAndHoverFollowTheScrolledTabs) {
  auto* f = NewForm<TForm>();
  f->SetBounds(0, 0, 600, 300);
  TQSbsSkinTabControl* t = Onglets(f, {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}, 140);
  t->VerifierDefilement();
  ASSERT_NE(t->PanneauFleches(), nullptr);
  t->SetPremierOngletVisible(2);
  const TRect r = t->RectangleOnglet(2);
  EXPECT_EQ(r.Left, 2);
  // The answer is the tab's index in the whole list, 2, and not its place among the visible tabs,
  // which is 0.
  EXPECT_EQ(t->IndexOfTabAt(r.Left + 3, r.Top + 3), 2);
  t->Perform(WM_MOUSEMOVE, 0, MakeLParam(r.Left + 3, r.Top + 3));
  EXPECT_EQ(t->OngletSurvole, 2);
  t->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(r.Left + 3, r.Top + 3));
  // The press alone selects the tab; no release is sent.
  EXPECT_EQ(t->TabIndex(), 2);
  t->SetTabIndex(0);
  EXPECT_EQ(t->OngletSurvole, -1);
  f->Free();
}

TEST(QSbsSkinTabs, TabsOnEndAreTurnedWithTheirRoundedCorner) {
  auto* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 300, 200);
  TQSbsSkinTabControl* t = Onglets(f, {"Un", "Deux"}, 300);
  t->SetTabIndex(1);
  struct Case {
    TTabPosition position;
    bool coinEnHaut;  // the cut corner: at the top (left tabs) or the bottom (right tabs)
  };
  for (const Case c : {Case{tpLeft, true}, Case{tpRight, false}}) {
    t->SetTabPosition(c.position);
    f->Show();
    auto b = qttest::WhiteBitmap(t->Width(), t->Height());
    ASSERT_TRUE(t->WSHandle()->PaintTo(*b));
    // Without skin data the selected tab is filled 0xB59385 (0xD2BDB6 when
    // the control has no focus) on the clBtnFace background.
    const TColor plein = t->Focused() ? TColor(0xB59385) : TColor(0xD2BDB6);
    const TRect r = t->RectangleOnglet(1);
    // Right and Bottom lie just outside the rectangle, hence the - 1. The corner and the filled
    // point share a column and sit near opposite ends of the tab, so a tab turned the wrong way
    // fails on both.
    const Integer xCoin = c.position == tpLeft ? r.Left : r.Right - 1;
    const Integer yCoin = c.coinEnHaut ? r.Top : r.Bottom - 1;
    const Integer yPlein = c.coinEnHaut ? r.Bottom - 2 : r.Top + 1;
    EXPECT_EQ(b->Canvas()->Pixel(xCoin, yCoin), ColorToRGB(clBtnFace)) << c.position;
    EXPECT_EQ(b->Canvas()->Pixel(xCoin, yPlein), plein) << c.position;
  }
  f->Free();
}

TEST(QSbsSkinTabs, ATabControlTakesItsParentsSkinDataOnItsFirstErase) {
  auto* f = NewForm<TForm>();
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  auto* p = new TQSbsSkinPageControl(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 400, 300);
  auto* feuille = new TQSbsSkinTabSheet(p);
  feuille->SetPageControl(p);
  p->SetQSSkinData(&donnees);
  auto* t = new TQSbsSkinTabControl(f);
  t->SetParent(feuille);
  // The page control had its skin before this tab control was made, and giving it a parent does
  // not pass the skin on.
  EXPECT_EQ(t->GetQSSkinData(), nullptr);
  TCanvas c;
  // The message carries a canvas pointer where Windows would pass a device context. Handling it is
  // what makes the control look up its parents' skin data and take its colours.
  t->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&c));
  EXPECT_EQ(t->GetQSSkinData(), &donnees);
  EXPECT_EQ(t->CouleurOnglet, JeuCouleurs(JeuCouleursAzur).Couleurs[3]);
  f->Free();
}
