/*
 * Checks shortcut texts, the life of menu items, popup menus and the path of a key press to the
 * menus around a control. Popup returns only when the menu is done, so each test prepares the
 * answer beforehand. Either PopupMenuChoiceHook returns the chosen item, or a zero-delay timer
 * fires inside the call and acts on the open Qt menu.
 */
#include "platform/qt/Menus.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "support/HookGuard.h"

TEST(Menus, ShortCutTexts) {
  struct Case {
    TShortCut sc;
    const char* text;
  } cases[] = {
      {ShortCut('S', {ssCtrl}), "Ctrl+S"},
      {ShortCut(VK_F5, {}), "F5"},
      {ShortCut(VK_DELETE, {ssShift}), "Maj+Suppr"},
      {ShortCut('N', {ssCtrl, ssShift}), "Maj+Ctrl+N"},
      {ShortCut(VK_RETURN, {ssAlt}), "Alt+Entrée"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortCutToText(c.sc), c.text);
    // Each text must also read back to the same shortcut, including the French key names.
    EXPECT_EQ(TextToShortCut(c.text), c.sc) << c.text;
  }
  // Unknown text gives scNone, not an error.
  EXPECT_EQ(TextToShortCut("n'importe quoi"), scNone);
  EXPECT_EQ(StripHotkey("&Fichier"), "Fichier");
}

TEST(Menus, ItemsMoveAndGoAwayWithTheirParent) {
  TPopupMenu m;
  auto* a = NewItem("&Ouvrir", scNone, false, true, nullptr, "MenuOuvrir");
  auto* b = NewLine();
  auto* c = NewItem("Fermer", scNone, false, true, nullptr);
  m.Items()->Add(a);
  m.Items()->Add(b);
  m.Items()->Add(c);
  // Find takes the caption without its ampersand.
  EXPECT_EQ(m.Items()->Find("Ouvrir"), a);
  EXPECT_TRUE(b->IsLine());
  // Moves the item within its parent; the others shift down by one, so a goes from 0 to 1.
  c->SetMenuIndex(0);
  EXPECT_EQ(m.Items()->Items(0), c);
  EXPECT_EQ(a->MenuIndex(), 1);
  // The reference tells whether the item still exists. After Clear the plain pointer a could not
  // be tested, as the item is gone.
  TComponentRef ra = a->Ref();
  m.Items()->Clear();
  EXPECT_FALSE(ra);
}

TEST(Menus, PopupClicksTheChosenItemAfterClosing) {
  TPopupMenu m;
  std::vector<std::string> log;
  auto* a = NewItem("Copier", scNone, false, true, [&](TObject*) { log.push_back("click"); });
  a->AutoCheck = true;
  m.Items()->Add(a);
  m.OnPopup = [&](TObject*) { log.push_back("popup"); };
  m.OnClose = [&](TObject*) { log.push_back("close"); };
  // Stands in for the user's choice, so no menu waits for input.
  testsupport::HookGuard hook(PopupMenuChoiceHook, [a](TPopupMenu*, TPoint) { return a; });
  m.Popup(10, 10);
  // OnClose comes before the click, so the item's handler runs when the menu is already closed.
  EXPECT_EQ(log, (std::vector<std::string>{"popup", "close", "click"}));
  EXPECT_TRUE(a->Checked);
}

TEST(Menus, ContextMenuOfAControlAndShortcuts) {
  TForm* f = NewForm<TForm>();
  auto* m = new TPopupMenu(f);
  int clicked = 0;
  auto* item = NewItem("Supprimer", ShortCut(VK_DELETE, {}), false, true, [&](TObject*) { ++clicked; });
  m->Items()->Add(item);
  auto* e = new TEdit(f);
  e->SetParent(f);
  e->SetPopupMenu(m);
  TPopupMenu* shownMenu = nullptr;
  testsupport::HookGuard hook(PopupMenuChoiceHook, [&](TPopupMenu* menu, TPoint) -> TMenuItem* {
    shownMenu = menu;
    // Null means that nothing was chosen; the test only needs to know which menu was asked for.
    return nullptr;
  });
  e->Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));  // the menu key
  EXPECT_EQ(shownMenu, m);
  EXPECT_EQ(m->PopupComponent, e);
  // The popup menu's shortcuts work without opening it. Delete goes to the item even in a text
  // entry, because this menu is the entry's own.
  e->Perform(WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(clicked, 1);
  // A disabled item no longer answers its shortcut, so the count stays at 1.
  item->Enabled = false;
  e->Perform(WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(clicked, 1);
  // Freed ahead of the form while the edit still refers to it, to check that the edit lets go of
  // its pointer.
  m->Free();
  EXPECT_EQ(e->PopupMenu(), nullptr);  // told when the menu went away
  f->Free();
}

// A key typed in a text entry that the entry uses for its text (Ctrl+A
// selects the entry's text, Delete deletes a character) is not a shortcut
// of the menus around it; the entry's own menu, and the other keys, still
// reach the menus.
TEST(Menus, TheEditingKeysOfAnEntryAreNotTheShortcutsAroundIt) {
  TForm* f = NewForm<TForm>();
  auto* barre = new TMainMenu(f);
  std::vector<std::string> clics;
  // Makes an item that logs its own name when clicked. The name is captured as a pointer, which is
  // fine for the string literals passed here, while the log is captured by reference.
  auto commande = [&](const char* nom, TShortCut sc) {
    return NewItem(nom, sc, false, true, [&clics, nom](TObject*) { clics.push_back(nom); });
  };
  TMenuItem* edition = NewItem("Edition", scNone, false, true, nullptr);
  edition->Add(commande("Tout", ShortCut('A', {ssCtrl})));
  edition->Add(commande("Enregistrer", ShortCut('E', {ssCtrl})));
  edition->Add(commande("Aide", ShortCut(VK_F1, {})));
  barre->Items()->Add(edition);
  f->SetMenu(barre);
  auto* panneau = new TPanel(f);
  panneau->SetParent(f);
  auto* menuPanneau = new TPopupMenu(f);
  menuPanneau->Items()->Add(commande("Supprimer", ShortCut(VK_DELETE, {})));
  // Delete belongs to the panel's menu and Ctrl+A to the form's main menu, so a key pressed in a
  // child control has to travel outwards to reach either.
  panneau->SetPopupMenu(menuPanneau);
  auto* entree = new TEdit(f);
  entree->SetParent(panneau);
  // Sits in the same panel as the entry but edits no text, so the difference in the results comes
  // from the kind of control alone.
  auto* autre = new TPanel(f);
  autre->SetParent(panneau);
  for (Word k : {Word('A'), Word('C'), Word('V'), Word('X')}) entree->Perform(WM_KEYDOWN, KeyWParam(k, {ssCtrl}));
  entree->Perform(WM_KEYDOWN, KeyWParam(VK_DELETE, {}));
  EXPECT_TRUE(clics.empty());
  // The entry has no editing use for Ctrl+E or F1, so both reach the main menu.
  entree->Perform(WM_KEYDOWN, KeyWParam('E', {ssCtrl}));
  entree->Perform(WM_KEYDOWN, KeyWParam(VK_F1, {}));
  EXPECT_EQ(clics, (std::vector<std::string>{"Enregistrer", "Aide"}));
  clics.clear();
  // Elsewhere the same keys are the menus'.
  autre->Perform(WM_KEYDOWN, KeyWParam('A', {ssCtrl}));
  autre->Perform(WM_KEYDOWN, KeyWParam(VK_DELETE, {}));
  EXPECT_EQ(clics, (std::vector<std::string>{"Tout", "Supprimer"}));
  f->Free();
}

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

TEST(Menus, OwnerDrawnItemsAreMeasuredPaintedAndChosen) {
  TPopupMenu m;
  m.OwnerDraw = true;
  int clicked = 0;
  auto* item = NewItem("Renommer", scNone, false, true, [&](TObject*) { ++clicked; });
  item->OnMeasureItem = [](TObject*, TCanvas*, Integer& w, Integer& h) {
    w = 120;
    h = 30;
  };
  item->OnAdvancedDrawItem = [](TObject*, TCanvas* c, TRect r, TOwnerDrawState) {
    c->Brush()->SetColor(clLime);
    c->FillRect(r);
  };
  m.Items()->Add(item);
  m.Items()->Add(NewLine());
  TColor seen = clNone;
  QSize size;
  // Queued before Popup and run by the event loop of the open menu, since Popup does not return
  // until the menu is done.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (auto* wa = qobject_cast<QWidgetAction*>(a); wa && wa->isEnabled()) {
        QWidget* w = wa->defaultWidget();
        size = w->size();
        // Grabbing the widget paints it, which runs the item's draw handler; pixel 5, 5 then shows
        // the colour it used.
        QImage img = w->grab().toImage();
        seen = RGB(qRed(img.pixel(5, 5)), qGreen(img.pixel(5, 5)), qBlue(img.pixel(5, 5)));
        // Choosing the item also ends the menu, so the early return can skip close.
        wa->trigger();
        return;
      }
    // Reached only when no enabled widget action was found; without it Popup would go on waiting.
    menu->close();
  });
  m.Popup(20, 20);
  EXPECT_EQ(size, QSize(120, 30));
  EXPECT_EQ(seen, clLime);
  EXPECT_EQ(clicked, 1);
}

TEST(Menus, AMenuCountsAsShownWhileItIsOpen) {
  TPopupMenu m;
  m.Items()->Add(NewItem("Copier", scNone, false, true, nullptr));
  EXPECT_FALSE(PopupMenuShown());
  // Shown as a Qt menu.
  bool during = false;
  QTimer::singleShot(0, [&] {
    during = PopupMenuShown();
    // Closing the menu lets Popup return; the state was read just before, while it was open.
    if (QWidget* w = QApplication::activePopupWidget()) w->close();
  });
  m.Popup(10, 10);
  EXPECT_TRUE(during);
  EXPECT_FALSE(PopupMenuShown());
  // Answered by the choice hook: shown while the hook runs.
  during = false;
  {
    testsupport::HookGuard guard(PopupMenuChoiceHook, [&](TPopupMenu*, TPoint) -> TMenuItem* {
      during = PopupMenuShown();
      return nullptr;
    });
    m.Popup(10, 10);
  }
  EXPECT_TRUE(during);
  EXPECT_FALSE(PopupMenuShown());
}
