// Pop-up menus shown as Qt menus.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>
#include <functional>
#include <map>
#include <memory>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ImgList_p.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtWidgets_p.h"

namespace {

QIcon IconOf(TMenuItem* item, TCustomImageList* images) {
  if (images && item->ImageIndex >= 0 && item->ImageIndex < images->Count())
    return ImageListIcon(images, item->ImageIndex, item->Enabled);
  if (item->HasBitmap() && !item->Bitmap()->Empty()) {
    item->Bitmap()->Flush();
    return QIcon(QPixmap::fromImage(*GraphicQImage(item->Bitmap())));
  }
  return {};
}

// The item's size as the program measures it (the default measure first).
QSize MeasureItem(TMenuItem* item) {
  TCanvas canvas;
  canvas.Font()->Assign(*Screen->MenuFont());
  Integer w = 0, h = 0;
  item->DefaultMeasure(&canvas, w, h);
  if (item->OnMeasureItem) {
    try {
      item->OnMeasureItem(item, &canvas, w, h);
    } catch (const std::exception& e) {
      Application->HandleException(item, e);
    }
  }
  return QSize(std::max(1, w), std::max(1, h));
}

// Paints the item by the program's drawing into a picture of the size given.
QImage DrawItem(TMenuItem* item, QSize size, bool selected) {
  QImage img(size, QImage::Format_RGB32);
  Set96Dpi(img);
  TCanvas canvas;
  canvas.Impl()->Attach(&img);
  canvas.Font()->Assign(*Screen->MenuFont());
  TOwnerDrawState st;
  if (selected && !item->IsLine()) st.Include(odSelected);
  if (!item->Enabled) {
    st.Include(odDisabled);
    st.Include(odGrayed);
  }
  if (item->Checked) st.Include(odChecked);
  if (item->Default) st.Include(odDefault);
  TRect r{0, 0, size.width(), size.height()};
  try {
    if (item->OnAdvancedDrawItem)
      item->OnAdvancedDrawItem(item, &canvas, r, st);
    else if (item->OnDrawItem)
      item->OnDrawItem(item, &canvas, r, st.Contains(odSelected));
    else
      item->DefaultDraw(&canvas, r, st);
  } catch (const std::exception& e) {
    Application->HandleException(item, e);
  }
  canvas.Impl()->Attach(nullptr);
  return img;
}

// The arrow of an item that opens a sub-menu, drawn over the program's
// drawing of the item at its right end, dark on a light item and light on a
// dark one, so that it shows whatever colours the program painted.
void DrawSubmenuArrow(QImage& img) {
  const int h = img.height(), w = img.width();
  if (w < 24 || h < 7) return;
  const QRect zone(w - 14, (h - 7) / 2, 6, 7);
  long sum = 0, n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x, ++n) sum += qGray(img.pixel(x, y));
  const QColor pen = n && sum / n < 128 ? QColor(Qt::white) : QColor(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(pen);
  const int x = w - 12, y = h / 2;
  p.drawPolygon(QPolygon({QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)}));
}

// A menu window's look: borderless, its background, and its outline once
// its size is known (just before it shows).
void SetMenuBrush(QMenu* m, TColor brush) {
  if (brush != clNone) {
    QPalette pal = m->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
      pal.setColor(role, ToQColor(brush));
    m->setPalette(pal);
  }
}

void SetMenuLook(QMenu* m, TMenu* owner, TColor brush) {
  if (owner->Frameless) m->setWindowFlags(m->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  SetMenuBrush(m, brush);
}

void ShapeMenu(QMenu* m, TMenu* owner) {
  if (!owner->WindowShape) return;
  QSize size = m->sizeHint();
  TRegionData shape = owner->WindowShape(size.width(), size.height());
  if (!shape.IsEmpty()) m->setMask(ToQRegion(shape));
}

// An owner-drawn item: measured and painted by the program on our canvas.
class QtOwnerDrawnItem : public QWidget {
 public:
  QtOwnerDrawnItem(TMenuItem* item, QWidgetAction* action, QMenu* menu)
      : item_(item), itemRef_(item->Ref()), action_(action), menu_(menu) {
    setMouseTracking(true);
    size_ = MeasureItem(item);
    // Room for the arrow of a sub-menu, which the program's drawing leaves out.
    if (item->Count() > 0) size_.rwidth() += 14;
    // Its measure is a least width: the menu widens it to the widest item's,
    // and the program paints the whole row (left to the menu, what lies
    // right of a narrower widget is painted by nobody).
    setMinimumWidth(size_.width());
    setFixedHeight(size_.height());
    QObject::connect(menu, &QMenu::hovered, this, [this] { update(); });
  }
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!itemRef_) return;
    QImage img = DrawItem(item_, size(), menu_->activeAction() == action_);
    if (action_->menu()) DrawSubmenuArrow(img);
    QPainter(this).drawImage(0, 0, img);
  }
  void enterEvent(QEnterEvent*) override {
    if (!item_->IsLine()) menu_->setActiveAction(action_);
    update();
  }
  void leaveEvent(QEvent*) override { update(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // An item with a sub-menu opens it (on entering it) and is never chosen.
    if (e->button() == Qt::LeftButton && itemRef_ && item_->Enabled && !item_->IsLine() && !action_->menu())
      action_->trigger();
  }

 private:
  TMenuItem* item_;
  TComponentRef itemRef_;
  QWidgetAction* action_;
  QMenu* menu_;
  QSize size_;
};

struct BuildContext {
  TMenu* Owner;
  TCustomImageList* Images;
  QMenu* Root;
  TMenuItem* Chosen = nullptr;  // an owner-drawn item the user chose
  std::map<QAction*, TMenuItem*> Map;
  TColor Brush = clNone;  // the windows' background
  // A drop-down of a bar has no caller waiting for its choice: an
  // owner-drawn item chosen is handed here at once.
  std::function<void(TMenuItem*)> Choose;
};

void Build(QMenu* menu, TMenuItem* parent, BuildContext& ctx) {
  TMenu* owner = ctx.Owner;
  TCustomImageList* images = ctx.Images;
  std::map<QAction*, TMenuItem*>& map = ctx.Map;
  for (Integer i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible) continue;
    if (item->IsOwnerDrawn(owner) && item->Count() > 0) {
      // An item the program draws that opens a sub-menu: drawn by the
      // program as its other items are (the style would draw it with the
      // menu's colours, which the program chose for its own drawing).
      auto* sub = new QMenu(menu);
      sub->setEnabled(item->Enabled);
      SetMenuLook(sub, owner, ctx.Brush);
      QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, owner] { ShapeMenu(sub, owner); });
      Build(sub, item, ctx);
      auto* wa = new QWidgetAction(menu);
      wa->setMenu(sub);
      wa->setDefaultWidget(new QtOwnerDrawnItem(item, wa, menu));
      wa->setProperty("quillon_texte", AnsiToQ(item->Caption));
      wa->setEnabled(item->Enabled);
      menu->addAction(wa);
      map[wa] = item;
      continue;
    }
    if (item->IsOwnerDrawn(owner) && item->Count() == 0) {
      auto* wa = new QWidgetAction(menu);
      wa->setDefaultWidget(new QtOwnerDrawnItem(item, wa, menu));
      // Its text for the inspection (DescriptionEcran.h), as a property: the
      // action's own text would give the item a mnemonic.
      wa->setProperty("quillon_texte", AnsiToQ(item->Caption));
      wa->setEnabled(item->Enabled && !item->IsLine());
      menu->addAction(wa);
      map[wa] = item;
      // Qt does not end the menu on a widget's action: this does. Chosen by
      // the keyboard, the menu is already hidden when the action fires.
      QObject::connect(wa, &QAction::triggered, menu, [&ctx, item] {
        if (ctx.Choose) {
          ctx.Choose(item);
        } else {
          ctx.Chosen = item;
        }
        ctx.Root->close();
      });
      continue;
    }
    if (item->IsLine()) {
      menu->addSeparator();
      continue;
    }
    QString text = AnsiToQ(item->Caption);
    if (item->ShortCut != scNone) text += QChar('\t') + AnsiToQ(ShortCutToText(item->ShortCut));
    if (item->Count() > 0) {
      QMenu* sub = menu->addMenu(IconOf(item, images), text);
      sub->setEnabled(item->Enabled);
      SetMenuLook(sub, owner, ctx.Brush);
      QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, owner] { ShapeMenu(sub, owner); });
      Build(sub, item, ctx);
      continue;
    }
    QAction* a = menu->addAction(IconOf(item, images), text);
    a->setEnabled(item->Enabled);
    if (item->Checked || item->AutoCheck || item->RadioItem) {
      a->setCheckable(true);
      a->setChecked(item->Checked);
    }
    if (item->Default) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
    map[a] = item;
  }
}

}  // namespace

TMenuItem* QtExecPopupMenu(TPopupMenu* menu, TPoint pos) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  QMenu qm;
  BuildContext ctx{menu, menu->Images, &qm, nullptr, {}, clNone, nullptr};
  Build(&qm, menu->Items(), ctx);
  if (qm.isEmpty()) return nullptr;
  QPoint at(pos.X, pos.Y);
  if (menu->Alignment == paRight) at.rx() -= qm.sizeHint().width();
  if (menu->Alignment == paCenter) at.rx() -= qm.sizeHint().width() / 2;
  SetMenuLook(&qm, menu, clNone);
  ShapeMenu(&qm, menu);
  TComponentRef guard = menu->Ref();
  QAction* chosen = qm.exec(at);
  if (!guard) return nullptr;
  if (ctx.Chosen) return ctx.Chosen;
  auto it = chosen ? ctx.Map.find(chosen) : ctx.Map.end();
  if (it == ctx.Map.end() || it->second->IsLine()) return nullptr;
  return it->second;
}

bool QtMenuWindowShown() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

void CloseActivePopupMenus() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  // A bounded loop: a pop-up that refuses to close must not hang the caller.
  for (int i = 0; i < 16; ++i) {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) return;
    w->close();
  }
}

// --- the form's menu bar ---------------------------------------------------------------------

namespace {

// Runs an item's click once the menu has closed (the click may free the
// window that holds the bar).
void ClickLater(TMenuItem* item) {
  TComponentRef guard = item->Ref();
  Application->QueueCall(
      [item, guard] {
        if (guard && item->Enabled) item->Click();
      },
      item);
}

std::map<QMenu*, std::shared_ptr<BuildContext>>& DropDownContexts() {
  static auto* m = new std::map<QMenu*, std::shared_ptr<BuildContext>>;
  return *m;
}

// Fills a drop-down from the item's sub-items, as they are now. The
// sub-menus of its last filling go with it (one still shown is closed).
void FillDropDown(QMenu* menu, TMenuItem* top, TMainMenu* owner) {
  for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    sub->hide();
    sub->deleteLater();
  }
  menu->clear();
  auto ctx = std::make_shared<BuildContext>(
      BuildContext{owner, owner->Images, menu, nullptr, {}, owner->DropDownBrush, ClickLater});
  Build(menu, top, *ctx);
  for (auto& [action, item] : ctx->Map) {
    if (item->Count() > 0 || item->IsOwnerDrawn(owner)) continue;
    TMenuItem* it = item;
    QObject::connect(action, &QAction::triggered, menu, [it] { ClickLater(it); });
  }
  DropDownContexts()[menu] = ctx;
}

}  // namespace

namespace {

// The bar: items the program draws are measured by it (through the style's
// item size) and painted over the style's drawing.
class QtMenuBar : public QMenuBar {
 public:
  explicit QtMenuBar(QWidget* parent);
  std::map<QAction*, TMenuItem*> Drawn;  // the owner-drawn items
  std::map<QString, QSize> Sizes;        // their sizes, by the action's text
  // What each item of the bar was given, kept from one update to the next:
  // its action, and its drop-down when it has sub-items.
  struct Entry {
    TComponentRef Item;
    QAction* Action = nullptr;
    QMenu* DropDown = nullptr;
  };
  std::map<TMenuItem*, Entry> Entries;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QMenuBar::paintEvent(e);
    if (Drawn.empty()) return;
    QPainter p(this);
    for (auto& [action, item] : Drawn) {
      QRect r = actionGeometry(action);
      if (r.isEmpty()) continue;
      p.drawImage(r.topLeft(), DrawItem(item, r.size(), activeAction() == action));
    }
  }
};

// Owner-drawn items take the bar's whole height (no margins), and never
// more: an item taller than the bar would count as hidden behind the bar's
// extension button.
class QtMenuBarStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_MenuBarItem)
      if (auto* bar = dynamic_cast<const QtMenuBar*>(widget))
        if (auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
          auto it = bar->Sizes.find(o->text);
          if (it != bar->Sizes.end()) return QSize(it->second.width(), std::min(it->second.height(), std::max(bar->height(), 1)));
        }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_MenuBarVMargin || metric == PM_MenuBarPanelWidth)
      if (auto* bar = dynamic_cast<const QtMenuBar*>(widget); bar && !bar->Drawn.empty()) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QtMenuBar::QtMenuBar(QWidget* parent) : QMenuBar(parent) {
  auto* style = new QtMenuBarStyle;
  style->setParent(this);
  setStyle(style);
}

}  // namespace

namespace {

// A drop-down for a bar item, filled each time it opens.
QMenu* NewDropDown(QtMenuBar* bar, TMenuItem* top, TMainMenu* menu) {
  auto* drop = new QMenu(bar);
  SetMenuLook(drop, menu, menu->DropDownBrush);
  QObject::connect(drop, &QObject::destroyed, [drop] { DropDownContexts().erase(drop); });
  TComponentRef topRef = top->Ref(), guard = menu->Ref();
  QObject::connect(drop, &QMenu::aboutToShow, drop, [drop, top, topRef, menu, guard] {
    if (!topRef || !guard) return;
    // The bar item's own click comes first: it may change the sub-items.
    try {
      if (top->OnClick) top->OnClick(top);
    } catch (const std::exception& e) {
      Application->HandleException(top, e);
    }
    if (!topRef || !guard) return;
    menu->UpdateLook();
    SetMenuBrush(drop, menu->DropDownBrush);
    FillDropDown(drop, top, menu);
    ShapeMenu(drop, menu);
  });
  return drop;
}

QAction* NewBarAction(QtMenuBar* bar, TMenuItem* top) {
  auto* a = new QAction(bar);
  TComponentRef topRef = top->Ref();
  QObject::connect(a, &QAction::triggered, bar, [top, topRef] {
    if (topRef) ClickLater(top);
  });
  return a;
}

}  // namespace

// The bar keeps the action and the drop-down of each item from one update
// to the next: a drop-down open while its items change (the commands' states
// follow every change a moment later) is filled again where it is, and the
// bar stays on it.
QMenuBar* QtUpdateMenuBar(QMenuBar* oldBar, TMainMenu* menu, QWidget* parent) {
  if (!menu || menu->VisibleBarItems() == 0) {
    delete oldBar;
    return nullptr;
  }
  menu->UpdateLook();
  auto* bar = dynamic_cast<QtMenuBar*>(oldBar);
  if (!bar) {
    delete oldBar;
    bar = new QtMenuBar(parent);
    bar->setNativeMenuBar(false);
  }
  {
    QPalette pal = parent ? parent->palette() : bar->palette();
    if (menu->BarBrush != clNone)
      for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) pal.setColor(role, ToQColor(menu->BarBrush));
    bar->setPalette(pal);
    bar->setAutoFillBackground(menu->BarBrush != clNone);
  }
  TMenuItem* root = menu->Items();
  // The sizes first: a change of an action lays the bar out again at once.
  std::map<QString, QSize> sizes;
  for (Integer i = 0; i < root->Count(); ++i)
    if (TMenuItem* top = root->Items(i); top->Visible && top->IsOwnerDrawn(menu))
      sizes[AnsiToQ(top->Caption)] = MeasureItem(top);
  std::map<TMenuItem*, QtMenuBar::Entry> previous;
  previous.swap(bar->Entries);
  bar->Drawn.clear();
  const bool resized = sizes != bar->Sizes;
  bar->Sizes = sizes;
  QList<QAction*> actions;
  std::vector<std::pair<QMenu*, TMenuItem*>> shown;
  for (Integer i = 0; i < root->Count(); ++i) {
    TMenuItem* top = root->Items(i);
    if (!top->Visible) continue;
    QtMenuBar::Entry entry;
    auto old = previous.find(top);
    if (old != previous.end() && old->second.Item.Get() == top && (old->second.DropDown != nullptr) == (top->Count() > 0)) {
      entry = old->second;
      previous.erase(old);
    } else {
      entry.Item = TComponentRef(top);
      if (top->Count() > 0) {
        entry.DropDown = NewDropDown(bar, top, menu);
        entry.Action = entry.DropDown->menuAction();
      } else {
        entry.Action = NewBarAction(bar, top);
      }
    }
    const QString texte = AnsiToQ(top->Caption);
    if (QMenu* drop = entry.DropDown) {
      drop->setTitle(texte);
      drop->setEnabled(top->Enabled);
      // Its window's flags are changed only while it is hidden (a change
      // would hide it).
      if (drop->isVisible()) {
        SetMenuBrush(drop, menu->DropDownBrush);
        shown.emplace_back(drop, top);
      } else {
        SetMenuLook(drop, menu, menu->DropDownBrush);
      }
    } else {
      entry.Action->setText(texte);
      entry.Action->setEnabled(top->Enabled);
    }
    if (top->IsOwnerDrawn(menu)) bar->Drawn[entry.Action] = top;
    actions.push_back(entry.Action);
    bar->Entries[top] = entry;
  }
  if (resized || bar->actions() != actions) {
    for (QAction* a : bar->actions()) bar->removeAction(a);
    bar->addActions(actions);
  }
  // Items gone from the bar take their action and drop-down with them.
  for (auto& [item, entry] : previous) {
    if (entry.DropDown) {
      entry.DropDown->hide();
      entry.DropDown->deleteLater();
    } else {
      entry.Action->deleteLater();
    }
  }
  for (auto& [drop, top] : shown) {
    // The item under the keyboard's highlight keeps it.
    TMenuItem* actif = nullptr;
    auto ctx = DropDownContexts().find(drop);
    if (QAction* a = drop->activeAction(); a && ctx != DropDownContexts().end()) {
      auto it = ctx->second->Map.find(a);
      if (it != ctx->second->Map.end() && it->second->Count() == 0) actif = it->second;
    }
    FillDropDown(drop, top, menu);
    ShapeMenu(drop, menu);
    if (actif)
      for (auto& [a, item] : DropDownContexts()[drop]->Map)
        if (item == actif && a->isEnabled()) drop->setActiveAction(a);
  }
  bar->update();
  bar->show();
  return bar;
}
