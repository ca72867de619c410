/*
 * Drives a form's main menu through the Qt widgets that show it. The tests build a tree of menu
 * items, attach it with SetMenu, show the form, then look up the QMenuBar and its drop-downs to
 * read texts, geometry and pixels or to choose items. Commands write to a local log, read after
 * the message loop has run, so their order and number can be checked. Changes made to items while
 * attached reach an existing bar through Changed, whereas a drop-down also reads its items again
 * when it opens.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidgetAction>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"

namespace {

// Finds the bar by searching the children of the form's native widget, and answers null when there
// is no Qt handle, no widget or no bar. The tests call it after Show and assert the result before
// using it.
QMenuBar* BarOf(TCustomForm* f) {
  auto* h = dynamic_cast<QtHandleBase*>(f->WSHandle());
  return h && h->Widget() ? h->Widget()->findChild<QMenuBar*>() : nullptr;
}

}  // namespace

TEST(FormMenu, TheBarTakesItsHeightFromTheClientArea) {
  // Run with a frame and without one; heights are compared with the one measured beforehand, so
  // the frame's own size does not matter.
  for (TFormBorderStyle style : {bsSizeable, bsNone}) {
    TForm* f = NewForm<TForm>();
    f->SetBorderStyle(style);
    f->SetBounds(0, 0, 300, 200);
    Integer before = f->ClientHeight();
    auto* menu = new TMainMenu(f);
    f->SetMenu(menu);
    EXPECT_EQ(f->ClientHeight(), before) << style;  // no visible item: no bar
    menu->Items()->Add(NewItem("&Fichier", 0, false, true, nullptr));
    menu->Changed();
    EXPECT_EQ(f->MenuBarHeight(), 20);
    EXPECT_EQ(f->ClientHeight(), before - 20) << style;
    // The outer height stays at 200: the bar's 20 pixels come out of the client area and do not
    // enlarge the form.
    EXPECT_EQ(f->Height(), 200);
    // Freed ahead of the form that owns it, so the form must drop its pointer and take the 20
    // pixels back while it is still in use.
    menu->Free();  // the form forgets it
    EXPECT_EQ(f->Menu(), nullptr);
    EXPECT_EQ(f->ClientHeight(), before);
    f->Free();
  }
}

TEST(FormMenu, BarItemsAndDropDownsClickTheirItems) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 300, 200);
  auto* menu = new TMainMenu(f);
  std::vector<std::string> log;
  TMenuItem* file = NewItem("&Fichier", 0, false, true, [&](TObject*) { log.push_back("Fichier"); });
  file->Add(NewItem("&Ouvrir", 0, false, true, [&](TObject*) { log.push_back("Ouvrir"); }));
  menu->Items()->Add(file);
  menu->Items()->Add(NewItem("&Aide", 0, false, true, [&](TObject*) { log.push_back("Aide"); }));
  f->SetMenu(menu);
  f->Show();
  QMenuBar* bar = BarOf(f);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&Fichier");
  bar->actions()[1]->trigger();
  Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"Aide"}));
  // Opening the drop-down clicks the bar item, then reads its sub-items.
  file->Items(0)->Caption = "&Ouvrir...";
  QMenu* drop = bar->actions()[0]->menu();
  ASSERT_NE(drop, nullptr);
  // Emitted by hand, this prepares the drop-down without putting it on screen. The caption above
  // was changed without a call to Changed, so finding the new text proves the items are read at
  // opening.
  emit drop->aboutToShow();
  ASSERT_EQ(drop->actions().size(), 1);
  EXPECT_EQ(drop->actions()[0]->text(), "&Ouvrir...");
  drop->actions()[0]->trigger();
  Application->ProcessMessages();
  // "Fichier" comes from the opening and "Ouvrir" from the trigger, in that order: a bar item's
  // handler can thus prepare its sub-items before they are seen.
  EXPECT_EQ(log, (std::vector<std::string>{"Aide", "Fichier", "Ouvrir"}));
  f->Free();
}

namespace {

// A menu that sets its windows' look each time the bar is built or a drop-down opens.
class LookMenu : public TMainMenu {
 public:
  using TMainMenu::TMainMenu;
  int Looks = 0;
  void UpdateLook() override {
    ++Looks;
    BarBrush = clYellow;
    DropDownBrush = clAqua;
    Frameless = true;
    // Four pixels short in both directions, so that a mask made from this shape cannot be confused
    // with the full window.
    WindowShape = [](Integer w, Integer h) { return TRegionData::FromRect({0, 0, w - 4, h - 4}); };
  }
};

// Turns a Qt pixel into a TColor, dropping alpha, so that it compares directly with the cl
// constants.
TColor PixelOf(const QImage& img, QPoint p) {
  const QRgb c = img.pixel(p);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace

TEST(FormMenu, OwnerDrawnBarItemsAreMeasuredAndPaintedByTheProgram) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 300, 200);
  auto* menu = new LookMenu(f);
  menu->OwnerDraw = true;
  TMenuItem* file = NewItem("&Fichier", 0, false, true, nullptr);
  file->OnMeasureItem = [](TObject*, TCanvas*, Integer& w, Integer& h) {
    // The width is read back from the bar's geometry below, which shows that the program's measure
    // is the one used.
    w = 70;
    h = 18;
  };
  file->OnAdvancedDrawItem = [](TObject*, TCanvas* c, TRect r, TOwnerDrawState st) {
    // Nothing is highlighted when the bar is grabbed, so lime is the colour expected there.
    c->Brush()->SetColor(st.Contains(odSelected) ? clRed : clLime);
    c->FillRect(r);
  };
  file->Add(NewItem("&Ouvrir", 0, false, true, nullptr));
  menu->Items()->Add(file);
  f->SetMenu(menu);
  f->Show();
  QMenuBar* bar = BarOf(f);
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(menu->Looks, 1);
  QAction* a = bar->actions()[0];
  const QRect g = bar->actionGeometry(a);
  EXPECT_EQ(g.width(), 70);
  const QImage img = bar->grab().toImage();
  EXPECT_EQ(PixelOf(img, g.center()), clLime);
  // The bar's own background beyond its items.
  EXPECT_EQ(PixelOf(img, QPoint(bar->width() - 3, bar->height() / 2)), clYellow);
  // The drop-down: borderless, in its brush, with the outline for its size.
  QMenu* drop = a->menu();
  ASSERT_NE(drop, nullptr);
  // Building the bar may call UpdateLook more than once, so only the difference is exact: one
  // opening, one more call.
  const int before = menu->Looks;
  emit drop->aboutToShow();
  EXPECT_EQ(menu->Looks, before + 1);
  EXPECT_TRUE(drop->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(drop->palette().color(QPalette::Window), QColor(Qt::cyan));
  const QSize size = drop->sizeHint();
  // The shape function received the menu's size hint, so the mask is 4 pixels smaller than that
  // hint in width and height.
  EXPECT_EQ(drop->mask().boundingRect(), QRect(0, 0, size.width() - 4, size.height() - 4));
  f->Free();
}

// An item the program draws, chosen in a drop-down by the keyboard or the
// mouse as Qt delivers them to the menu: Qt hides the menu before the item's
// action fires, and the item's command still runs, once.
TEST(FormMenu, OwnerDrawnDropDownItemsRunTheirCommandWhenChosen) {
  // The first pass chooses with the Return key, the second with a mouse click.
  for (const bool clavier : {true, false}) {
    TForm* f = NewForm<TForm>();
    f->SetBounds(0, 0, 300, 200);
    auto* menu = new TMainMenu(f);
    menu->OwnerDraw = true;
    std::vector<std::string> log;
    TMenuItem* file = NewItem("&Fichier", 0, false, true, nullptr);
    file->Add(NewItem("&Ouvrir", 0, false, true, [&](TObject*) { log.push_back("Ouvrir"); }));
    file->Add(NewItem("&Fermer", 0, false, true, [&](TObject*) { log.push_back("Fermer"); }));
    menu->Items()->Add(file);
    f->SetMenu(menu);
    f->Show();
    QMenuBar* bar = BarOf(f);
    ASSERT_NE(bar, nullptr);
    QMenu* drop = bar->actions()[0]->menu();
    ASSERT_NE(drop, nullptr);
    // popup returns at once, where exec would block the test in a loop of its own. The actions are
    // fetched after it because opening fills the drop-down.
    drop->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    ASSERT_EQ(drop->actions().size(), 2);
    QAction* fermer = drop->actions()[1];
    // A drawn item is hosted by a widget action; without this check the test could pass on a plain
    // action and miss the case it is meant for.
    ASSERT_NE(qobject_cast<QWidgetAction*>(fermer), nullptr);
    drop->setActiveAction(fermer);
    if (clavier) {
      QKeyEvent touche(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(drop, &touche);
    } else {
      // In the menu's own coordinates, as the events are sent straight to it; the global position
      // is derived from the same point.
      const QPointF centre = drop->actionGeometry(fermer).center();
      QMouseEvent appui(QEvent::MouseButtonPress, centre, drop->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(drop, &appui);
      // On release the left button is the one that changed, but it is no longer among those held
      // down, hence NoButton.
      QMouseEvent relache(QEvent::MouseButtonRelease, centre, drop->mapToGlobal(centre), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(drop, &relache);
    }
    Application->ProcessMessages();
    EXPECT_FALSE(drop->isVisible()) << clavier;
    EXPECT_EQ(log, (std::vector<std::string>{"Fermer"})) << clavier;
    // Opened and closed again without a choice: nothing more runs.
    drop->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    drop->close();
    Application->ProcessMessages();
    // Still a single entry: the earlier choice is not remembered and run again when the menu
    // closes.
    EXPECT_EQ(log, (std::vector<std::string>{"Fermer"})) << clavier;
    f->Free();
  }
}

// The items the program draws in a drop-down each get the drop-down's whole
// width to paint, the narrower ones too: nothing right of them is left
// unpainted.
TEST(FormMenu, OwnerDrawnDropDownItemsSpanTheMenusWidth) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 300, 200);
  auto* menu = new TMainMenu(f);
  menu->OwnerDraw = true;
  // Filled by the draw handlers, which may run several times per item. It must outlive the form's
  // painting, since the handlers hold a reference to it.
  std::vector<Integer> largeurs;
  TMenuItem* file = NewItem("&Fichier", 0, false, true, nullptr);
  // Two very different text lengths, so that the first item would be clearly narrower if it kept
  // its natural width.
  for (const char* texte : {"&Ouvrir", "&Enregistrer sous un autre nom de fichier..."}) {
    TMenuItem* item = NewItem(texte, 0, false, true, nullptr);
    item->OnAdvancedDrawItem = [&largeurs](TObject*, TCanvas* c, TRect r, TOwnerDrawState) {
      c->Brush()->SetColor(clRed);
      c->FillRect(r);
      largeurs.push_back(r.Right - r.Left);
    };
    file->Add(item);
  }
  menu->Items()->Add(file);
  f->SetMenu(menu);
  f->Show();
  QMenuBar* bar = BarOf(f);
  ASSERT_NE(bar, nullptr);
  QMenu* drop = bar->actions()[0]->menu();
  ASSERT_NE(drop, nullptr);
  drop->popup(bar->mapToGlobal(QPoint(0, bar->height())));
  Application->ProcessMessages();
  ASSERT_EQ(drop->actions().size(), 2);
  const QRect court = drop->actionGeometry(drop->actions()[0]);
  const QRect large = drop->actionGeometry(drop->actions()[1]);
  EXPECT_EQ(court.width(), large.width());
  const QImage image = drop->grab().toImage();
  for (const QRect& r : {court, large}) {
    // QRect's right is the last column inside the rectangle, so this is the one just before it,
    // where a strip left unpainted beside the short item would show.
    const QPoint droite(r.right() - 1, r.center().y());
    EXPECT_EQ(image.pixelColor(droite), QColor(Qt::red)) << r.width();
  }
  // The handlers must also have been given the full width, not merely had their colour stretched
  // over it.
  for (Integer l : largeurs) EXPECT_EQ(l, large.width());
  drop->close();
  Application->ProcessMessages();
  f->Free();
}

// An item that opens a sub-menu is drawn by the program as its neighbours
// are, with an arrow that shows on the program's colours; entering it opens
// its sub-menu, whose items run their commands.
TEST(FormMenu, OwnerDrawnItemsWithASubMenuAreDrawnByTheProgram) {
  // Both extremes are tried because an arrow of a fixed colour would vanish on one of them.
  for (const TColor fond : {clBlack, clWhite}) {
    TForm* f = NewForm<TForm>();
    f->SetBounds(0, 0, 300, 200);
    auto* menu = new TMainMenu(f);
    menu->OwnerDraw = true;
    std::vector<std::string> log, dessines;
    // The background is captured by copy and the list by reference; both handlers share it, and
    // the captions tell which items were drawn.
    auto dessin = [&dessines, fond](TObject* s, TCanvas* c, TRect r, TOwnerDrawState) {
      dessines.push_back(static_cast<TMenuItem*>(s)->Caption);
      c->Brush()->SetColor(fond);
      c->FillRect(r);
    };
    TMenuItem* etat = NewItem("&Etat", 0, false, true, nullptr);
    TMenuItem* verrouiller = NewItem("&Verrouiller", 0, false, true, nullptr);
    verrouiller->OnAdvancedDrawItem = dessin;
    TMenuItem* selection = NewItem("la &sélection", 0, false, true, [&](TObject*) { log.push_back("selection"); });
    selection->OnAdvancedDrawItem = dessin;
    verrouiller->Add(selection);
    etat->Add(verrouiller);
    menu->Items()->Add(etat);
    f->SetMenu(menu);
    f->Show();
    QMenuBar* bar = BarOf(f);
    ASSERT_NE(bar, nullptr);
    QMenu* drop = bar->actions()[0]->menu();
    ASSERT_NE(drop, nullptr);
    drop->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    Application->ProcessMessages();
    ASSERT_EQ(drop->actions().size(), 1);
    QAction* sous = drop->actions()[0];
    ASSERT_NE(qobject_cast<QWidgetAction*>(sous), nullptr);
    ASSERT_NE(sous->menu(), nullptr);
    const QImage image = drop->grab().toImage();
    const QRect r = drop->actionGeometry(sous);
    // Close to the left edge, far from the arrow, so only the program's fill can give this colour.
    EXPECT_EQ(image.pixelColor(r.left() + 2, r.center().y()), ToQColor(fond));
    // The arrow, near the right end, in the other colour.
    const QColor fleche = fond == clBlack ? QColor(Qt::white) : QColor(Qt::black);
    bool flecheVue = false;
    // The arrow's exact place is left open: one matching pixel on the middle row, within the last
    // 14 columns or so, is enough.
    for (int x = r.right() - 14; x < r.right(); ++x) flecheVue = flecheVue || image.pixelColor(x, r.center().y()) == fleche;
    EXPECT_TRUE(flecheVue);
    EXPECT_NE(std::find(dessines.begin(), dessines.end(), "&Verrouiller"), dessines.end());
    drop->setActiveAction(sous);
    Application->ProcessMessages();
    QMenu* sousMenu = sous->menu();
    EXPECT_TRUE(sousMenu->isVisible());
    ASSERT_EQ(sousMenu->actions().size(), 1);
    sousMenu->setActiveAction(sousMenu->actions()[0]);
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the sub-menu, not to its parent; the choice must run the command once and
    // close the parent as well.
    QApplication::sendEvent(sousMenu, &touche);
    Application->ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"selection"}));
    EXPECT_FALSE(drop->isVisible());
    f->Free();
  }
}

namespace {

// Menus are windows of their own even when they have a parent, so they are found among the
// top-level widgets. Hidden ones are skipped. The order is Qt's, which is why the callers compare
// only with an empty list or a single menu.
std::vector<QMenu*> OpenMenus() {
  std::vector<QMenu*> menus;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menus.push_back(m);
  return menus;
}

}  // namespace

// A drop-down open when its items change (the commands' states follow a
// login or a selection a moment later) shows them as they are now, where it
// is, still the bar's; an item gone from the bar takes its open drop-down
// with it. The bar keeps one drop-down per item across its updates.
TEST(FormMenu, AnOpenDropDownFollowsItsItemsChanges) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 300, 200);
  auto* menu = new TMainMenu(f);
  std::vector<std::string> log;
  TMenuItem* file = NewItem("&Fichier", 0, false, true, nullptr);
  file->Add(NewItem("&Ouvrir", 0, false, true, nullptr));
  TMenuItem* archiver = NewItem("&Archiver", 0, false, false, [&](TObject*) { log.push_back("Archiver"); });
  TMenuItem* copier = NewItem("&Copier", 0, false, true, nullptr);
  // Hidden at first, so the drop-down opens with two actions and must gain a third while it is
  // open.
  copier->Visible = false;
  file->Add(archiver);
  file->Add(copier);
  TMenuItem* web = NewItem("&Internet", 0, false, true, nullptr);
  web->Add(NewItem("&Messagerie", 0, false, true, nullptr));
  menu->Items()->Add(file);
  menu->Items()->Add(web);
  f->SetMenu(menu);
  f->Show();
  QMenuBar* bar = BarOf(f);
  ASSERT_NE(bar, nullptr);
  QMenu* drop = bar->actions()[0]->menu();
  ASSERT_NE(drop, nullptr);
  drop->popup(bar->mapToGlobal(QPoint(0, bar->height())));
  Application->ProcessMessages();
  ASSERT_EQ(drop->actions().size(), 2);
  EXPECT_FALSE(drop->actions()[1]->isEnabled());
  // Highlighted before the update, to check afterwards that refreshing the actions does not lose
  // the user's place.
  drop->setActiveAction(drop->actions()[0]);

  archiver->Enabled = true;
  copier->Visible = true;
  file->Caption = "&Fichiers";
  web->Visible = false;
  // The fields above are set first and announced together: a state, two visibilities and a caption
  // must all show after this one call.
  menu->Changed();
  Application->ProcessMessages();
  ASSERT_EQ(OpenMenus(), std::vector<QMenu*>{drop});
  ASSERT_EQ(bar->actions().size(), 1);
  // The same QMenu object as before, not an equal copy: replacing it would close or orphan the one
  // on screen.
  EXPECT_EQ(bar->actions()[0]->menu(), drop);
  EXPECT_EQ(bar->actions()[0]->text(), "&Fichiers");
  ASSERT_EQ(drop->actions().size(), 3);
  EXPECT_TRUE(drop->actions()[1]->isEnabled());
  EXPECT_EQ(drop->actions()[2]->text(), "&Copier");
  // The highlighted item stays so.
  EXPECT_EQ(drop->activeAction(), drop->actions()[0]);
  // The window must have grown for the added item, or "&Copier" would be cut off.
  EXPECT_GE(drop->width(), drop->sizeHint().width());
  EXPECT_GE(drop->height(), drop->sizeHint().height());
  // Qt ignores a trigger on a disabled action, so the log entry proves the new state reached this
  // one.
  drop->actions()[1]->trigger();
  Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"Archiver"}));

  web->Visible = true;
  menu->Changed();
  // Counted once "&Internet" is back, so that its drop-down is included; five further updates must
  // then leave the total unchanged, or menus would pile up under the bar.
  const auto drops = bar->findChildren<QMenu*>().size();
  for (int n = 0; n < 5; ++n) menu->Changed();
  Application->ProcessMessages();
  EXPECT_EQ(bar->findChildren<QMenu*>().size(), drops);
  drop->popup(bar->mapToGlobal(QPoint(0, bar->height())));
  Application->ProcessMessages();
  // This time the hidden item is the one whose drop-down is open, so the menu on screen must go
  // with it.
  file->Visible = false;
  menu->Changed();
  Application->ProcessMessages();
  EXPECT_TRUE(OpenMenus().empty());
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "&Internet");
  f->Free();
}
