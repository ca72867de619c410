#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtWidgets_p.h"

namespace {

QMenuBar* BarOf(TCustomForm* f) {
  auto* h = dynamic_cast<QtHandleBase*>(f->WSHandle());
  return h && h->Widget() ? h->Widget()->findChild<QMenuBar*>() : nullptr;
}

}  // namespace

TEST(FormMenu, TheBarTakesItsHeightFromTheClientArea) {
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
    EXPECT_EQ(f->Height(), 200);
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
  emit drop->aboutToShow();
  ASSERT_EQ(drop->actions().size(), 1);
  EXPECT_EQ(drop->actions()[0]->text(), "&Ouvrir...");
  drop->actions()[0]->trigger();
  Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"Aide", "Fichier", "Ouvrir"}));
  f->Free();
}
