// Pop-up menus shown as Qt menus.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>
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

// An owner-drawn item: measured and painted by the program on our canvas.
class QtOwnerDrawnItem : public QWidget {
 public:
  QtOwnerDrawnItem(TMenuItem* item, QWidgetAction* action, QMenu* menu)
      : item_(item), itemRef_(item->Ref()), action_(action), menu_(menu) {
    setMouseTracking(true);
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
    size_ = QSize(std::max(1, w), std::max(1, h));
    setFixedSize(size_);
    QObject::connect(menu, &QMenu::hovered, this, [this] { update(); });
  }
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!itemRef_) return;
    QImage img(size(), QImage::Format_RGB32);
    Set96Dpi(img);
    TCanvas canvas;
    canvas.Impl()->Attach(&img);
    canvas.Font()->Assign(*Screen->MenuFont());
    TOwnerDrawState st;
    if (menu_->activeAction() == action_ && !item_->IsLine()) st.Include(odSelected);
    if (!item_->Enabled) {
      st.Include(odDisabled);
      st.Include(odGrayed);
    }
    if (item_->Checked) st.Include(odChecked);
    if (item_->Default) st.Include(odDefault);
    TRect r{0, 0, width(), height()};
    try {
      if (item_->OnAdvancedDrawItem)
        item_->OnAdvancedDrawItem(item_, &canvas, r, st);
      else if (item_->OnDrawItem)
        item_->OnDrawItem(item_, &canvas, r, st.Contains(odSelected));
      else
        item_->DefaultDraw(&canvas, r, st);
    } catch (const std::exception& e) {
      Application->HandleException(item_, e);
    }
    canvas.Impl()->Attach(nullptr);
    QPainter(this).drawImage(0, 0, img);
  }
  void enterEvent(QEnterEvent*) override {
    if (!item_->IsLine()) menu_->setActiveAction(action_);
    update();
  }
  void leaveEvent(QEvent*) override { update(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && itemRef_ && item_->Enabled && !item_->IsLine()) action_->trigger();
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
};

void Build(QMenu* menu, TMenuItem* parent, BuildContext& ctx) {
  TMenu* owner = ctx.Owner;
  TCustomImageList* images = ctx.Images;
  std::map<QAction*, TMenuItem*>& map = ctx.Map;
  for (Integer i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible) continue;
    if (item->IsOwnerDrawn(owner) && item->Count() == 0) {
      auto* wa = new QWidgetAction(menu);
      wa->setDefaultWidget(new QtOwnerDrawnItem(item, wa, menu));
      wa->setEnabled(item->Enabled && !item->IsLine());
      menu->addAction(wa);
      map[wa] = item;
      // Qt does not end the menu on a widget's action: this does.
      QObject::connect(wa, &QAction::triggered, menu, [&ctx, item] {
        ctx.Chosen = item;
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
  BuildContext ctx{menu, menu->Images, &qm, nullptr, {}};
  Build(&qm, menu->Items(), ctx);
  if (qm.isEmpty()) return nullptr;
  QPoint at(pos.X, pos.Y);
  if (menu->Alignment == paRight) at.rx() -= qm.sizeHint().width();
  if (menu->Alignment == paCenter) at.rx() -= qm.sizeHint().width() / 2;
  if (menu->Frameless) qm.setWindowFlags(qm.windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  if (menu->WindowShape) {
    QSize size = qm.sizeHint();
    TRegionData shape = menu->WindowShape(size.width(), size.height());
    if (!shape.IsEmpty()) qm.setMask(ToQRegion(shape));
  }
  TComponentRef guard = menu->Ref();
  QAction* chosen = qm.exec(at);
  if (!guard) return nullptr;
  if (ctx.Chosen) return ctx.Chosen;
  auto it = chosen ? ctx.Map.find(chosen) : ctx.Map.end();
  if (it == ctx.Map.end() || it->second->IsLine()) return nullptr;
  return it->second;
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

// Fills a drop-down from the item's sub-items, as they are now.
void FillDropDown(QMenu* menu, TMenuItem* top, TMainMenu* owner) {
  menu->clear();
  auto ctx = std::make_shared<BuildContext>(BuildContext{owner, owner->Images, menu, nullptr, {}});
  Build(menu, top, *ctx);
  for (auto& [action, item] : ctx->Map) {
    if (item->Count() > 0 || item->IsOwnerDrawn(owner)) continue;
    TMenuItem* it = item;
    QObject::connect(action, &QAction::triggered, menu, [it] { ClickLater(it); });
  }
  DropDownContexts()[menu] = ctx;
}

}  // namespace

QMenuBar* QtUpdateMenuBar(QMenuBar* bar, TMainMenu* menu, QWidget* parent) {
  if (!menu || menu->VisibleBarItems() == 0) {
    delete bar;
    return nullptr;
  }
  if (!bar) {
    bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
  }
  bar->clear();
  TComponentRef guard = menu->Ref();
  TMenuItem* root = menu->Items();
  for (Integer i = 0; i < root->Count(); ++i) {
    TMenuItem* top = root->Items(i);
    if (!top->Visible) continue;
    TComponentRef topRef = top->Ref();
    if (top->Count() == 0) {
      QAction* a = bar->addAction(AnsiToQ(top->Caption));
      a->setEnabled(top->Enabled);
      QObject::connect(a, &QAction::triggered, bar, [top, topRef] {
        if (topRef) ClickLater(top);
      });
      continue;
    }
    QMenu* drop = bar->addMenu(AnsiToQ(top->Caption));
    drop->setEnabled(top->Enabled);
    QObject::connect(drop, &QObject::destroyed, [drop] { DropDownContexts().erase(drop); });
    // Owner-drawn items close the menu themselves and name the chosen one.
    QObject::connect(drop, &QMenu::aboutToHide, drop, [drop] {
      auto it = DropDownContexts().find(drop);
      if (it != DropDownContexts().end() && it->second->Chosen) {
        ClickLater(it->second->Chosen);
        it->second->Chosen = nullptr;
      }
    });
    QObject::connect(drop, &QMenu::aboutToShow, drop, [drop, top, topRef, menu, guard] {
      if (!topRef || !guard) return;
      // The bar item's own click comes first: it may change the sub-items.
      try {
        if (top->OnClick) top->OnClick(top);
      } catch (const std::exception& e) {
        Application->HandleException(top, e);
      }
      if (topRef && guard) FillDropDown(drop, top, menu);
    });
  }
  bar->show();
  return bar;
}
