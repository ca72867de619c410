/*
 * Checks the owner-drawn pop-up menu and the builder that fills it from the commands of a main
 * menu. Drawing tests paint single items on bitmaps and read pixels back; the others call Popup
 * with a choice hook in place, so that opening the menu runs its preparation and clean-up without
 * waiting for a user. Much of the state is set by Popup itself: handlers, window shape, scheme
 * colours and the copied entries have to be read after it, and changes to the commands show at the
 * next opening.
 */
#include "ui/skin/QSPopupMenu.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "QtTestSupport.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/SkinForm.h"

namespace {

// The owner frees the item, even one never added to a menu. Passing false for avecClic leaves
// OnClick empty, which is what makes a captioned item count as a title.
TMenuItem* Item(TComponent* owner, const std::string& caption, bool avecClic = true) {
  auto* i = new TMenuItem(owner);
  i->Caption = caption;
  if (avecClic) i->OnClick = [](TObject*) {};
  return i;
}

// Draws one item on a white bitmap and answers it.
std::unique_ptr<TBitmap> Dessiner(TQSPopupMenu& m, TMenuItem* it, bool selectionne, Integer w = 160, Integer h = 21) {
  auto b = qttest::WhiteBitmap(w, h);
  m.DessinerItem(it, b->Canvas(), selectionne, {0, 0, w, h});
  return b;
}

// Reads the system-wide menu animation setting, not a property of one menu.
bool Animation() {
  bool on = false;
  SystemParametersInfo(SPI_GETMENUANIMATION, 0, &on, 0);
  return on;
}

// Installs the choice hook for one scope and clears it on exit, also when Popup throws. It sets
// the hook to null rather than to its former value, so two of these must not be nested.
struct HookChoix {
  explicit HookChoix(std::function<TMenuItem*(TPopupMenu*, TPoint)> f) { PopupMenuChoiceHook = std::move(f); }
  ~HookChoix() { PopupMenuChoiceHook = nullptr; }
};

}  // namespace

TEST(QSPopupMenu, TitlesAreCentredWithoutAmpersandAndItemsAddedLaterAreBound) {
  TQSPopupMenu m;
  // Without the gradient the background is one plain colour, which the pixel comparisons below
  // rely on.
  m.Degrade = false;
  m.UseSystemFont = false;
  m.Items()->Add(Item(&m, "&Ouvrir"));
  m.Items()->Add(Item(&m, "Cours && salles", false));
  TMenuItem* titre = m.Items()->Items(1);
  EXPECT_FALSE(TQSPopupMenu::EstTitre(m.Items()->Items(0)));
  EXPECT_TRUE(TQSPopupMenu::EstTitre(titre));
  // A lone dash is a separator and not a title, although it has no click handler either.
  EXPECT_FALSE(TQSPopupMenu::EstTitre(Item(&m, "-", false)));
  // Doubled ampersands go too, instead of becoming one; the spaces on both sides of "&&" stay,
  // hence two in the result.
  EXPECT_EQ(TQSPopupMenu::TexteTitre("Cours && &salles"), "Cours  salles");
  // A title is never drawn selected: no fill of the selection colour.
  auto b = Dessiner(m, titre, true);
  EXPECT_EQ(qttest::CountColor(*b, m.SelectedColor), 0);
  // Its text is centred: as much plain background on each side.
  Integer gauche = 200, droite = -1;
  // Finds the leftmost and rightmost text pixels. The start values 200 and -1 lie outside the
  // 160-pixel bitmap, so if no text was drawn the ASSERT_LT below fails. The bar is skipped.
  for (Integer y = 0; y < b->Height(); ++y)
    for (Integer x = m.BarWidth; x < b->Width(); ++x)
      if (b->Canvas()->Pixel(x, y) == m.FontColor) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_LT(gauche, droite);
  // Compares the gap on the left with the gap on the right over the full width, bar included. Text
  // from 50 to 108 leaves 50 and 51, within the tolerance of 3.
  EXPECT_NEAR(gauche - 0, 160 - 1 - droite, 3);
  // An ordinary item selected: filled and framed.
  auto s = Dessiner(m, m.Items()->Items(0), true);
  // Column 0 is the frame and column 2 lies inside it; row 10 is the middle of the 21-pixel item.
  EXPECT_EQ(s->Canvas()->Pixel(0, 10), m.SelectedBorderColor);
  EXPECT_EQ(s->Canvas()->Pixel(2, 10), m.SelectedColor);
  // Not selected: the bar, then the plain background beside it.
  auto n = Dessiner(m, m.Items()->Items(0), false);
  // BarColor may be a system colour, so it is converted before being compared with a pixel.
  EXPECT_EQ(n->Canvas()->Pixel(2, 10), ColorToRGB(m.BarColor));
  EXPECT_EQ(n->Canvas()->Pixel(150, 10), m.Color);

  // Items added at run time get the handlers when the menu opens.
  TMenuItem* tard = Item(&m, "Ajouté plus tard");
  m.Items()->Add(tard);
  // Adding an item does not bind it; the Popup below does.
  EXPECT_FALSE(tard->OnAdvancedDrawItem);
  HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
  m.Popup(10, 10);
  EXPECT_TRUE(tard->OnAdvancedDrawItem);
  EXPECT_TRUE(tard->OnMeasureItem);
}

TEST(QSPopupMenu, MeasuresAndSeparators) {
  TQSPopupMenu m;
  m.UseSystemFont = false;
  m.Items()->Add(Item(&m, "Premier"));
  m.Items()->Add(Item(&m, "-"));
  m.Items()->Add(Item(&m, "Second"));
  TBitmap b;
  Integer h = 0, w = 0;
  m.MesurerItem(m.Items()->Items(0), b.Canvas(), h, w);
  EXPECT_EQ(h, 21 + 4);  // the first item gets 4 more
  // Gives the canvas the font the menu measures with when the system font is off, so that
  // TextWidth is comparable with w.
  b.Canvas()->Font()->SetName("Arial");
  b.Canvas()->Font()->SetSize(9);
  EXPECT_EQ(w, b.Canvas()->TextWidth("Premier") + 20 + 20);
  m.SeparatorHeight = 9;
  m.MesurerItem(m.Items()->Items(1), b.Canvas(), h, w);
  EXPECT_EQ(h, 9);
  m.MesurerItem(m.Items()->Items(2), b.Canvas(), h, w);
  EXPECT_EQ(h, 21);
  // A separator: its line across the middle from bar + 4 to right - 2.
  m.Degrade = false;
  // At a height of 9 the line falls on row 4. It runs up to 100 - 2 = 98, which is excluded, so 97
  // is its last pixel.
  auto s = Dessiner(m, m.Items()->Items(1), false, 100, 9);
  EXPECT_EQ(s->Canvas()->Pixel(m.BarWidth + 4, 4), m.SeparatorColor);
  EXPECT_EQ(s->Canvas()->Pixel(97, 4), m.SeparatorColor);
  EXPECT_NE(s->Canvas()->Pixel(98, 4), m.SeparatorColor);
  EXPECT_NE(s->Canvas()->Pixel(50, 1), m.SeparatorColor);
}

TEST(QSPopupMenu, ABarMenuStaysOnItsMonitor) {
  const TRect ecran{0, 0, 1024, 768};
  // From 1000 a menu 150 wide would end at 1150, beyond 1024, so it moves back to 1024 - 150 =
  // 874. From 500 it ends at 650 and stays.
  EXPECT_EQ(TQSPopupMenu::PlacerCommeBarre({1000, 40}, 150, ecran, paLeft), (TPoint{874, 40}));
  EXPECT_EQ(TQSPopupMenu::PlacerCommeBarre({500, 40}, 150, ecran, paLeft), (TPoint{500, 40}));
  // With paRight the room is needed on the left: 100 is less than the width of 150 and becomes 0,
  // while 300 is enough and stays.
  EXPECT_EQ(TQSPopupMenu::PlacerCommeBarre({100, 40}, 150, ecran, paRight), (TPoint{0, 40}));
  EXPECT_EQ(TQSPopupMenu::PlacerCommeBarre({300, 40}, 150, ecran, paRight), (TPoint{300, 40}));
  // The window a flat menu asks for: borderless, its outline rounded.
  TQSPopupMenu m;
  m.Items()->Add(Item(&m, "Un"));
  {
    HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
    // Popup sets Frameless and WindowShape, so both are read after it. FlatMenu is not touched
    // before this, so the flat look is the default.
    m.Popup(0, 0);
  }
  EXPECT_TRUE(m.Frameless);
  ASSERT_TRUE(m.WindowShape);
  EXPECT_EQ(m.WindowShape(100, 60), TQSPopupMenu::RegionMenu(100, 60, 8));
  m.FlatMenu = false;
  m.PositionnementLikeBarMenu = true;
  {
    HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
    m.Popup(0, 0);
  }
  EXPECT_FALSE(m.Frameless);
  ASSERT_TRUE(m.WindowShape);
  // WindowShape is called with the window's size; without the flat style it answers the full
  // rectangle.
  EXPECT_EQ(m.WindowShape(100, 60), TRegionData::FromRect({0, 0, 100, 60}));
  // The flat outline: round corners but the top-left one.
  TRegionData r = TQSPopupMenu::RegionMenu(100, 60, 8);
  EXPECT_TRUE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(100, 0));
  EXPECT_FALSE(r.Contains(0, 60));
  EXPECT_TRUE(r.Contains(50, 30));
}

TEST(QSPopupMenu, TheMenuAnimationIsOffWhileOpenAndBackAfterAFailure) {
  // The test needs the setting on at the start, which is also why its last line turns it on again.
  ASSERT_TRUE(Animation());
  TQSPopupMenu m;
  m.Items()->Add(Item(&m, "Un"));
  int fermetures = 0, avant = 0;
  m.OnPopupClosed = [&](TObject*) { ++fermetures; };
  m.OnInitBeforePopup = [&](TObject*) { ++avant; };
  // Starts as true so that only a reading taken while the menu is open can make it false.
  bool pendant = true;
  {
    HookChoix h([&](TPopupMenu*, TPoint) -> TMenuItem* {
      pendant = Animation();
      return nullptr;
    });
    m.Popup(5, 5);
  }
  EXPECT_FALSE(pendant);
  EXPECT_TRUE(Animation());
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(fermetures, 1);
  {
    // The exception passes through Popup to the caller, yet the animation must come back and the
    // closing event must still be raised, bringing the count to 2.
    HookChoix h([](TPopupMenu*, TPoint) -> TMenuItem* { throw std::runtime_error("menu"); });
    EXPECT_THROW(m.Popup(5, 5), std::runtime_error);
  }
  EXPECT_TRUE(Animation());
  EXPECT_EQ(fermetures, 2);
  // Off before: it stays off.
  SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0);
  {
    HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
    m.Popup(5, 5);
  }
  // Popup puts back the value it found, instead of always turning the animation on.
  EXPECT_FALSE(Animation());
  // The setting outlives this test, so it is put back. The value travels in the pointer itself:
  // non-null means on, null means off.
  SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(1), 0);
}

TEST(QSPopupMenu, ASkinnedMenuTakesItsControlsScheme) {
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  const auto& s = skin.SkinJeuxCouleurs().Couleurs;
  TForm* nu = NewForm<TForm>();
  auto* p = new TPanel(nu);
  p->SetParent(nu);
  TQSSkinPopupMenu m;
  m.Items()->Add(Item(&m, "Un"));
  HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
  // The skin is looked for from this control, so the same menu can change scheme between two
  // openings.
  m.PopupComponent = p;
  m.Popup(0, 0);
  EXPECT_EQ(m.Color, TColor(clGreen));  // nothing skinned around it: unchanged
  EXPECT_EQ(m.BarWidth, 20);
  nu->Free();

  auto* f = NewForm<TQSSkinForm>();
  f->SetQSSkinData(&skin);
  auto* q = new TPanel(f);
  q->SetParent(f);
  // Replaced before the next Popup, because p was destroyed with its form.
  m.PopupComponent = q;
  m.Popup(0, 0);
  // With the gradient, bar and background both start from the shifted colour 0, and the gradient
  // ends on the shifted colour 3.
  EXPECT_EQ(m.BarColor, DecalerTSL(s[0], -0.3, -0.07));
  EXPECT_EQ(m.Color, DecalerTSL(s[0], -0.3, -0.07));
  EXPECT_EQ(m.EndGradientColor, DecalerTSL(s[3], 0.3, 0.07));
  EXPECT_EQ(m.BarWidth, 10);
  EXPECT_EQ(m.SelectedColor, s[5]);
  EXPECT_EQ(m.SeparatorColor, s[5]);
  EXPECT_EQ(m.SelectedBorderColor, s[3]);
  // Colours are worked out again at each opening: without the gradient, bar and background both
  // take the plain colour 3.
  m.Degrade = false;
  m.Popup(0, 0);
  EXPECT_EQ(m.Color, s[3]);
  EXPECT_EQ(m.BarColor, s[3]);
  f->Free();
}

namespace {

// Commands of a main menu, the model entries of the context menus.
struct Commandes {
  // Must stay the first member: the initialisers below pass its address as owner, and members are
  // built in declaration order.
  TMainMenu menu;
  TMenuItem* edition = Item(&menu, "Édition", false);
  TMenuItem* copier = Item(&menu, "Copier");
  TMenuItem* coller = Item(&menu, "Coller");
  TMenuItem* supprimer = Item(&menu, "Supprimer");
  TMenuItem* abc = Item(&menu, "abc");
  TMenuItem* abd = Item(&menu, "ABD");
  Commandes() {
    menu.Items()->Add(edition);
    // The commands go under edition, so disabling that one item affects them all.
    for (TMenuItem* i : {copier, coller, supprimer, abc, abd}) edition->Add(i);
    copier->ImageIndex = 3;
  }
};

std::vector<std::string> Libelles(TPopupMenu& m) {
  std::vector<std::string> r;
  for (Integer i = 0; i < m.Items()->Count(); ++i) r.push_back(m.Items()->Items(i)->Caption);
  return r;
}

}  // namespace

TEST(MenuContextuel, BlocksOrderSeparatorsAndCaseBlindCaptions) {
  Commandes c;
  std::vector<std::unique_ptr<TMenuContextuelItem>> modele;
  // The first number is the block, matched against the set given to AjouterEntrees; the second is
  // the rank inside the block. The entries are deliberately listed out of order.
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.supprimer, 15, 1, -1, -1));
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.abd, 1, 2, -1, -1));
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.abc, 1, 2, -1, -1));
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.coller, 1, 1, -1, -1, "Coller ici"));
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.copier, 7, 1, -1, 9));
  TQSPopupMenu menu;
  TMenuContextuel m(&menu);
  EXPECT_EQ(menu.MenuItemHeight, 20);
  EXPECT_EQ(menu.SeparatorHeight, 10);
  // No entry belongs to block 42, so nothing is added.
  m.AjouterEntrees({42}, modele);
  EXPECT_TRUE(m.Entrees().empty());
  m.AjouterEntrees({1, 15}, modele);
  // Blocks 1 and 15 hold three entries and one; copier, in block 7, is left out.
  ASSERT_EQ(m.Entrees().size(), 4u);
  HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
  menu.Popup(0, 0);
  // "Coller ici" has rank 1. The two entries of rank 2 are ordered by caption without regard to
  // case; a plain comparison would put "ABD" before "abc". The separator stands between the two
  // blocks.
  EXPECT_EQ(Libelles(menu), (std::vector<std::string>{"Coller ici", "abc", "ABD", "-", "Supprimer"}));
  EXPECT_EQ(ComparerEntreesMenu(*modele[2], *modele[1]), -1);
  EXPECT_EQ(ComparerEntreesMenu(*modele[1], *modele[2]), 1);
  // The copy runs the command's own handler.
  int clics = 0;
  c.supprimer->OnClick = [&](TObject*) { ++clics; };
  menu.Popup(0, 0);
  // Index 4 is "Supprimer", since the separator takes index 3.
  menu.Items()->Items(4)->Click();
  EXPECT_EQ(clics, 1);
  // Not recoloured without a pop-up component.
  EXPECT_EQ(menu.Color, TColor(clGreen));
}

TEST(MenuContextuel, StatesAndPicturesAreTakenWhenTheMenuOpens) {
  Commandes c;
  std::vector<std::unique_ptr<TMenuContextuelItem>> modele;
  // The last argument is the picture for the disabled state, used below only when the command has
  // a picture of its own.
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.copier, 1, 1, -1, 9));
  modele.push_back(std::make_unique<TMenuContextuelItem>(c.coller, 1, 2, -1, 9));
  TQSPopupMenu menu;
  TMenuContextuel m(&menu);
  m.AjouterEntrees({1}, modele);
  HookChoix h([](TPopupMenu*, TPoint) { return nullptr; });
  menu.Popup(0, 0);
  EXPECT_EQ(menu.Items()->Items(0)->ImageIndex, 3);  // the command's own picture
  EXPECT_TRUE(menu.Items()->Items(0)->Visible);
  EXPECT_EQ(menu.Items()->Items(1)->ImageIndex, -1);  // no picture: nothing for disabled either
  c.copier->Enabled = false;
  c.coller->Visible = false;
  // States are read at opening, so the menu has to open again to show the changes.
  menu.Popup(0, 0);
  EXPECT_EQ(menu.Items()->Items(0)->ImageIndex, 9);
  EXPECT_FALSE(menu.Items()->Items(0)->Enabled);
  EXPECT_FALSE(menu.Items()->Items(1)->Visible);
  // A disabled parent hides its commands.
  c.copier->Enabled = true;
  // Both commands are restored first, so that only the parent can account for the hidden entries
  // below.
  c.coller->Visible = true;
  c.edition->Enabled = false;
  menu.Popup(0, 0);
  EXPECT_FALSE(menu.Items()->Items(0)->Visible);
  EXPECT_FALSE(menu.Items()->Items(1)->Visible);
  // Adding twice adds twice.
  m.AjouterEntrees({1}, modele);
  menu.Popup(0, 0);
  // Entries accumulate, two from each call; all are in block 1, so no separator is added.
  EXPECT_EQ(menu.Items()->Count(), 4);
}
