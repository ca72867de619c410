// The Qt handle of tree views: a QTreeWidget showing the control's nodes.
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <unordered_map>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ImgList_p.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/TreeView.h"

namespace {

// Mirrors the control's nodes as items of a QTreeWidget and keeps the two in step in both
// directions. Rebuild creates the items, each carrying its node's address, and fills a map from
// node to item that the later calls look nodes up in, so a node is unknown here until a Rebuild
// has met it. User selection and expansion travel the other way, through Qt signals to the
// control, which may refuse them and have them undone. Node and selection updates from the control
// block the widget's signals so that they don't come back as user actions. Rows are painted by a
// delegate that lets the program draw them.
TTreeNode* NodeOf(QTreeWidgetItem* it) {
  return it ? reinterpret_cast<TTreeNode*>(it->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Paints through OnCustomDrawItem when the program set it.
class QtTreeDelegate : public QStyledItemDelegate {
 public:
  // Owned by the tree widget it paints (a view does not own its delegate).
  QtTreeDelegate(TCustomTreeView* tree, QObject* parent) : QStyledItemDelegate(parent), tree_(tree) {}
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    TTreeNode* node = reinterpret_cast<TTreeNode*>(index.data(Qt::UserRole).value<quintptr>());
    if (!tree_->OnCustomDrawItem || !node) {
      QStyledItemDelegate::paint(p, opt, index);
      return;
    }
    // The row is drawn in an image of its own, so the handler sees coordinates starting at (0, 0):
    // a row at (20, 36) of 180 by 18 is painted as 0..180 by 0..18 and moved into place at the
    // end.
    QImage img(opt.rect.size(), QImage::Format_RGB32);
    Set96Dpi(img);
    TCanvas* c = tree_->Canvas();
    c->Impl()->Attach(&img);
    bool selected = opt.state & QStyle::State_Selected;
    TOwnerDrawState st;
    if (selected) st.Include(odSelected);
    if (opt.state & QStyle::State_HasFocus) st.Include(odFocused);
    // Font and colours are set again for each row, because the canvas belongs to the control and
    // keeps what the previous row's handler left in it.
    c->Font()->Assign(*tree_->Font());
    c->Brush()->SetColor(selected ? clHighlight : tree_->Color());
    c->Font()->SetColor(selected ? clHighlightText : tree_->Font()->Color());
    c->FillRect({0, 0, opt.rect.width(), opt.rect.height()});
    bool defaultDraw = true;
    // An exception stops here, so it doesn't unwind through Qt's paint code and the canvas is
    // still detached below.
    try {
      tree_->OnCustomDrawItem(tree_, node, st, defaultDraw);
    } catch (const std::exception& e) {
      Application->HandleException(tree_, e);
    }
    // A handler that clears defaultDraw has drawn the row itself. Otherwise the text goes over the
    // background, centred vertically: a row 20 high with text 14 high puts it at y = 3.
    if (defaultDraw) {
      c->Brush()->SetStyle(bsClear);
      c->TextOut(2, (opt.rect.height() - c->TextHeight("x")) / 2, node->Text());
    }
    // The image is local, so the canvas must let go of it before it is destroyed.
    c->Impl()->Attach(nullptr);
    p->drawImage(opt.rect.topLeft(), img);
  }

 private:
  TCustomTreeView* tree_;
};

class QtTreeHandle : public QtHandle<TWSTreeHandle> {
 public:
  explicit QtTreeHandle(TControl* c) : QtHandle(c), tree_(new QTreeWidget) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setItemDelegate(new QtTreeDelegate(Tree(), tree_));
    AttachWidget(tree_);
    // The lambdas hold their own copy, so they can test it without touching the handle, which
    // program code run by the control may have destroyed.
    auto alive = alive_;
    QObject::connect(tree_, &QTreeWidget::currentItemChanged, [this, alive](QTreeWidgetItem* cur, QTreeWidgetItem* prev) {
      if (!*alive) return;
      bool ok = true;
      TCustomTreeView* t = Tree();
      try {
        ok = t->WSSelect(NodeOf(cur));
      } catch (const std::exception& e) {
        Application->HandleException(t, e);
      }
      // Tested again after the call, before any member is used. After an exception ok is still
      // true, so the new selection stays.
      if (*alive && !ok) {
        // Without the blocker, going back to the previous item would emit currentItemChanged and
        // ask the control again.
        QSignalBlocker block(tree_);
        tree_->setCurrentItem(prev);
      }
    });
    // Shared by both signals, which arrive once the item has already changed; a refusal therefore
    // sets the opposite state.
    auto expansion = [this, alive](QTreeWidgetItem* it, bool expand) {
      if (!*alive) return;
      bool ok = true;
      TCustomTreeView* t = Tree();
      try {
        ok = t->WSExpand(NodeOf(it), expand);
      } catch (const std::exception& e) {
        Application->HandleException(t, e);
      }
      if (*alive && !ok) {
        QSignalBlocker block(tree_);
        it->setExpanded(!expand);
      }
    };
    QObject::connect(tree_, &QTreeWidget::itemExpanded, [expansion](QTreeWidgetItem* it) { expansion(it, true); });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, [expansion](QTreeWidgetItem* it) { expansion(it, false); });
  }

  void Rebuild() override {
    QSignalBlocker block(tree_);
    // clear() deletes the items, leaving the map's pointers dangling, so the map is emptied with
    // it.
    tree_->clear();
    items_.clear();
    for (TTreeNode* n : Tree()->Items()->Roots()) Add(nullptr, n);
    // Expansion is applied once the whole tree exists; the map's arbitrary order doesn't matter,
    // as each item takes its state from its own node.
    for (auto& [node, item] : items_) item->setExpanded(node->Expanded());
  }

  // Refreshes one row in place and leaves its child items alone; a node without an item is
  // ignored.
  void NodeChanged(const void* p) override {
    auto it = items_.find(static_cast<const TTreeNode*>(p));
    if (it == items_.end()) return;
    QSignalBlocker block(tree_);
    Fill(it->second, it->first);
    it->second->setExpanded(it->first->Expanded());
  }

  // Null or an unknown node leaves the widget with no current item.
  void SetSelectedNode(const void* p) override {
    QSignalBlocker block(tree_);
    auto it = items_.find(static_cast<const TTreeNode*>(p));
    tree_->setCurrentItem(it == items_.end() ? nullptr : it->second);
  }

  const void* NodeAt(TPoint p) const override {
    // itemAt expects viewport coordinates, so the point goes from client to widget to viewport.
    QPoint v = tree_->viewport()->mapFrom(tree_, ToWidget(p));
    return NodeOf(tree_->itemAt(v));
  }

  bool NodeRect(const void* p, bool textOnly, TRect& r) const override {
    auto it = items_.find(static_cast<const TTreeNode*>(p));
    if (it == items_.end()) return false;
    QRect q = tree_->visualItemRect(it->second);
    // A row inside a collapsed branch has an empty rectangle; the caller gets false and r is left
    // untouched.
    if (q.isEmpty()) return false;
    // The full row starts at the viewport's left edge and takes its width: an item at x = 40, 60
    // wide, in a viewport of 200 yields 0 and 200.
    if (!textOnly) q.setLeft(0);
    QPoint tl = tree_->viewport()->mapTo(tree_, q.topLeft());
    TPoint c = FromWidget(tl);
    r = Bounds(c.X, c.Y, textOnly ? q.width() : tree_->viewport()->width(), q.height());
    return true;
  }

  const void* TopNode() const override { return NodeOf(tree_->itemAt(QPoint(1, 1))); }

  void SetTopNode(const void* p) override {
    auto it = items_.find(static_cast<const TTreeNode*>(p));
    if (it != items_.end()) tree_->scrollToItem(it->second, QAbstractItemView::PositionAtTop);
  }

  void SetOptions(bool, bool showRoot, bool showButtons, Integer indent, bool rowSelect) override {
    tree_->setRootIsDecorated(showRoot);
    tree_->setItemsExpandable(showButtons || true);
    tree_->setIndentation(indent);
    tree_->setAllColumnsShowFocus(rowSelect);
  }

 private:
  TCustomTreeView* Tree() const { return static_cast<TCustomTreeView*>(control_); }
  // Client coordinates <-> the widget's (the client area lies inside the border).
  QPoint ToWidget(TPoint p) const {
    TRect in = Tree()->NonClientInsets();
    return {p.X + in.Left, p.Y + in.Top};
  }
  TPoint FromWidget(QPoint p) const {
    TRect in = Tree()->NonClientInsets();
    return {p.x() - in.Left, p.y() - in.Top};
  }
  // The address stored under UserRole is what NodeOf and the delegate read back; the item doesn't
  // own the node.
  void Fill(QTreeWidgetItem* item, const TTreeNode* n) {
    item->setText(0, AnsiToQ(n->Text()));
    item->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(n)));
    item->setIcon(0, ImageListIcon(Tree()->Images, n->ImageIndex()));
    item->setChildIndicatorPolicy(n->HasChildren() ? QTreeWidgetItem::ShowIndicator
                                                   : QTreeWidgetItem::DontShowIndicatorWhenChildless);
  }
  // Adds the parent before its children and follows their index order, so the rows keep the order
  // of the nodes.
  void Add(QTreeWidgetItem* parent, TTreeNode* n) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    Fill(item, n);
    items_[n] = item;
    for (Integer i = 0; i < n->Count(); ++i) Add(item, n->Item(i));
  }

  QTreeWidget* tree_;
  std::unordered_map<const TTreeNode*, QTreeWidgetItem*> items_;
};

}  // namespace

// The control must be a TCustomTreeView, since the handle casts it without a check.
TWSHandle* CreateQtTreeHandle(TControl* c) { return new QtTreeHandle(c); }
