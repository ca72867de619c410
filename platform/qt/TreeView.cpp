// Tree nodes and the tree view: the nodes, their order and their state live
// here; the handle only shows them.
#include "platform/qt/TreeView.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/qt/WinApi.h"

// --- TTreeNode ------------------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes* owner) : owner_(owner) {}

TTreeNode::~TTreeNode() {
  for (TTreeNode* c : children_) delete c;
}

TCustomTreeView* TTreeNode::TreeView() const { return owner_->Owner(); }

std::vector<TTreeNode*>& TTreeNode::Siblings() const { return parent_ ? parent_->children_ : owner_->roots_; }

void TTreeNode::Changed() {
  if (TCustomTreeView* t = TreeView()) t->NodeChanged(this);
}

void TTreeNode::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  Changed();
}

Integer TTreeNode::Level() const {
  Integer l = 0;
  for (TTreeNode* p = parent_; p; p = p->parent_) ++l;
  return l;
}

Integer TTreeNode::Index() const {
  auto& s = Siblings();
  return Integer(std::find(s.begin(), s.end(), this) - s.begin());
}

Integer TTreeNode::AbsoluteIndex() const {
  Integer i = 0;
  for (const TTreeNode* n = owner_->GetFirstNode(); n; n = n->GetNext(), ++i)
    if (n == this) return i;
  return -1;
}

void TTreeNode::SetHasChildren(bool v) {
  hasChildren_ = v;
  Changed();
}

void TTreeNode::SetExpanded(bool v) {
  if (v == expanded_) return;
  TCustomTreeView* t = TreeView();
  if (t && !(v ? t->CanExpand(this) : t->CanCollapse(this))) return;
  expanded_ = v;
  Changed();
  if (t) {
    if (v)
      t->Expand(this);
    else
      t->Collapse(this);
  }
}

void TTreeNode::Expand(bool recurse) {
  SetExpanded(true);
  if (recurse)
    for (TTreeNode* c : children_) c->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  SetExpanded(false);
  if (recurse)
    for (TTreeNode* c : children_) c->Collapse(true);
}

bool TTreeNode::Selected() const { return TreeView() && TreeView()->Selected() == this; }

void TTreeNode::SetSelected(bool v) {
  if (TCustomTreeView* t = TreeView()) {
    if (v)
      t->SetSelected(this);
    else if (t->Selected() == this)
      t->SetSelected(nullptr);
  }
}

void TTreeNode::SetImageIndex(Integer i) {
  imageIndex_ = i;
  Changed();
}
void TTreeNode::SetSelectedIndex(Integer i) {
  selectedIndex_ = i;
  Changed();
}
void TTreeNode::SetStateIndex(Integer i) {
  stateIndex_ = i;
  Changed();
}

TTreeNode* TTreeNode::GetNextSibling() const {
  auto& s = Siblings();
  Integer i = Index();
  return i + 1 < Integer(s.size()) ? s[std::size_t(i + 1)] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  auto& s = Siblings();
  Integer i = Index();
  return i > 0 ? s[std::size_t(i - 1)] : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
  if (!children_.empty()) return children_.front();
  for (const TTreeNode* n = this; n; n = n->parent_)
    if (TTreeNode* s = n->GetNextSibling()) return s;
  return nullptr;
}

TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* p = GetPrevSibling();
  if (!p) return parent_;
  while (!p->children_.empty()) p = p->children_.back();
  return p;
}

bool TTreeNode::HasAsParent(const TTreeNode* n) const {
  for (TTreeNode* p = parent_; p; p = p->parent_)
    if (p == n) return true;
  return false;
}

bool TTreeNode::IsVisible() const {
  for (TTreeNode* p = parent_; p; p = p->parent_)
    if (!p->expanded_) return false;
  return true;
}

void TTreeNode::MakeVisible() {
  for (TTreeNode* p = parent_; p; p = p->parent_) p->SetExpanded(true);
}

TRect TTreeNode::DisplayRect(bool textOnly) const {
  TRect r;
  TCustomTreeView* t = TreeView();
  auto* h = t ? dynamic_cast<TWSTreeHandle*>(t->WSHandle()) : nullptr;
  if (h && h->NodeRect(this, textOnly, r)) return r;
  return {};
}

void TTreeNode::Delete() { owner_->Delete(this); }

void TTreeNode::DeleteChildren() {
  while (!children_.empty()) owner_->Delete(children_.back());
}

void TTreeNode::MoveTo(TTreeNode* dest, TNodeAttachMode mode) {
  if (dest == this || (dest && dest->HasAsParent(this))) return;
  auto& from = Siblings();
  from.erase(std::find(from.begin(), from.end(), this));
  TTreeNode* newParent;
  std::vector<TTreeNode*>* list;
  std::size_t at;
  switch (mode) {
    case naAddChild:
    case naAddChildFirst:
      newParent = dest;
      list = dest ? &dest->children_ : &owner_->roots_;
      at = mode == naAddChild ? list->size() : 0;
      break;
    case naInsert:
      newParent = dest ? dest->parent_ : nullptr;
      list = dest ? &dest->Siblings() : &owner_->roots_;
      at = dest ? std::size_t(dest->Index()) : list->size();
      break;
    default:
      newParent = dest ? dest->parent_ : nullptr;
      list = dest ? &dest->Siblings() : &owner_->roots_;
      at = mode == naAdd ? list->size() : 0;
      break;
  }
  parent_ = newParent;
  list->insert(list->begin() + std::ptrdiff_t(at), this);
  owner_->Changed();
}

bool TTreeNode::CustomSort(const std::function<Integer(TTreeNode*, TTreeNode*)>& compare, bool recurse) {
  std::stable_sort(children_.begin(), children_.end(), [&](TTreeNode* a, TTreeNode* b) { return compare(a, b) < 0; });
  if (recurse)
    for (TTreeNode* c : children_) c->CustomSort(compare, true);
  owner_->Changed();
  return true;
}

bool TTreeNode::AlphaSort(bool recurse) {
  TCustomTreeView* t = TreeView();
  return CustomSort([t](TTreeNode* a, TTreeNode* b) { return t ? t->CompareNodes(a, b) : AnsiCompareText(a->Text(), b->Text()); },
                    recurse);
}

// --- TTreeNodes -----------------------------------------------------------------------------

TTreeNodes::TTreeNodes(TCustomTreeView* owner) : owner_(owner) {}

TTreeNodes::~TTreeNodes() {
  for (TTreeNode* n : roots_) delete n;
}

void TTreeNodes::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (owner_) owner_->NodesChanged();
}

void TTreeNodes::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    Changed();
  }
}

TTreeNode* TTreeNodes::Attach(TTreeNode* parent, Integer index, const std::string& s, void* data) {
  auto* n = new TTreeNode(this);
  n->text_ = s;
  n->Data = data;
  n->parent_ = parent;
  std::vector<TTreeNode*>& list = parent ? parent->children_ : roots_;
  list.insert(list.begin() + std::clamp(index, 0, Integer(list.size())), n);
  // A sorted tree keeps its order as nodes come.
  if (owner_ && owner_->SortType() != stNone) {
    std::stable_sort(list.begin(), list.end(),
                     [this](TTreeNode* a, TTreeNode* b) { return owner_->CompareNodes(a, b) < 0; });
  }
  Changed();
  return n;
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& s, void* data) {
  TTreeNode* parent = sibling ? sibling->parent_ : nullptr;
  return Attach(parent, Integer((parent ? parent->children_ : roots_).size()), s, data);
}

TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* sibling, const std::string& s, void* data) {
  return Attach(sibling ? sibling->parent_ : nullptr, 0, s, data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& s, void* data) {
  return Attach(parent, Integer((parent ? parent->children_ : roots_).size()), s, data);
}

TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* parent, const std::string& s, void* data) {
  return Attach(parent, 0, s, data);
}

TTreeNode* TTreeNodes::InsertObject(TTreeNode* sibling, const std::string& s, void* data) {
  if (!sibling) return AddObject(nullptr, s, data);
  return Attach(sibling->parent_, sibling->Index(), s, data);
}

void TTreeNodes::Delete(TTreeNode* n) {
  if (!n || n->owner_ != this) return;
  while (!n->children_.empty()) Delete(n->children_.back());
  if (owner_) owner_->NodeDeleted(n);
  auto& s = n->Siblings();
  s.erase(std::find(s.begin(), s.end(), n));
  delete n;
  Changed();
}

void TTreeNodes::Clear() {
  BeginUpdate();
  while (!roots_.empty()) Delete(roots_.back());
  EndUpdate();
}

Integer TTreeNodes::Count() const {
  Integer n = 0;
  for (TTreeNode* x = GetFirstNode(); x; x = x->GetNext()) ++n;
  return n;
}

TTreeNode* TTreeNodes::Item(Integer i) const {
  TTreeNode* x = GetFirstNode();
  while (x && i-- > 0) x = x->GetNext();
  return x;
}

// --- TCustomTreeView ----------------------------------------------------------------------------

TCustomTreeView::TCustomTreeView(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TTreeNodes>(this)) {
  controlStyle_ = {csCaptureMouse, csDoubleClicks, csReflector, csClickEvents};
  width_ = 121;
  height_ = 97;
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomTreeView::~TCustomTreeView() {
  // The nodes go before the window (deletion events see a whole tree).
  selected_ = nullptr;
  items_.reset();
}

void TCustomTreeView::NodesChanged() {
  if (auto* h = dynamic_cast<TWSTreeHandle*>(ws_)) {
    h->Rebuild();
    h->SetSelectedNode(selected_);
  }
}

void TCustomTreeView::NodeChanged(TTreeNode* n) {
  if (auto* h = dynamic_cast<TWSTreeHandle*>(ws_)) h->NodeChanged(n);
}

void TCustomTreeView::NodeDeleted(TTreeNode* n) {
  if (OnDeletion && !Destroying()) OnDeletion(this, n);
  if (selected_ == n || (selected_ && selected_->HasAsParent(n))) selected_ = nullptr;
}

void TCustomTreeView::SetSelected(TTreeNode* n) {
  if (n == selected_) return;
  selected_ = n;
  if (auto* h = dynamic_cast<TWSTreeHandle*>(ws_)) h->SetSelectedNode(n);
  Change(n);
}

TTreeNode* TCustomTreeView::TopItem() const {
  auto* h = dynamic_cast<TWSTreeHandle*>(ws_);
  return h ? static_cast<TTreeNode*>(const_cast<void*>(h->TopNode())) : items_->GetFirstNode();
}

void TCustomTreeView::SetTopItem(TTreeNode* n) {
  if (auto* h = dynamic_cast<TWSTreeHandle*>(ws_)) h->SetTopNode(n);
}

TTreeNode* TCustomTreeView::GetNodeAt(Integer x, Integer y) const {
  auto* h = dynamic_cast<TWSTreeHandle*>(ws_);
  return h ? static_cast<TTreeNode*>(const_cast<void*>(h->NodeAt({x, y}))) : nullptr;
}

void TCustomTreeView::PushOptions() {
  if (auto* h = dynamic_cast<TWSTreeHandle*>(ws_)) h->SetOptions(showLines_, showRoot_, showButtons_, indent_, rowSelect_);
}

void TCustomTreeView::SetShowLines(bool v) {
  showLines_ = v;
  PushOptions();
}
void TCustomTreeView::SetShowRoot(bool v) {
  showRoot_ = v;
  PushOptions();
}
void TCustomTreeView::SetShowButtons(bool v) {
  showButtons_ = v;
  PushOptions();
}
void TCustomTreeView::SetIndent(Integer v) {
  indent_ = v;
  PushOptions();
}
void TCustomTreeView::SetRowSelect(bool v) {
  rowSelect_ = v;
  PushOptions();
}

void TCustomTreeView::SetSortType(TSortType t) {
  sortType_ = t;
  if (t != stNone) AlphaSort(true);
}

Integer TCustomTreeView::CompareNodes(TTreeNode* a, TTreeNode* b) {
  if (OnCompare) {
    Integer r = 0;
    OnCompare(this, a, b, 0, r);
    return r;
  }
  if (sortType_ == stData) return a->Data < b->Data ? -1 : a->Data > b->Data ? 1 : 0;
  return AnsiCompareText(a->Text(), b->Text());
}

bool TCustomTreeView::CustomSort(const std::function<Integer(TTreeNode*, TTreeNode*)>& compare, bool recurse) {
  items_->BeginUpdate();
  std::stable_sort(items_->roots_.begin(), items_->roots_.end(),
                   [&](TTreeNode* a, TTreeNode* b) { return compare(a, b) < 0; });
  if (recurse)
    for (TTreeNode* n : items_->roots_) n->CustomSort(compare, true);
  items_->pending_ = true;
  items_->EndUpdate();
  return true;
}

bool TCustomTreeView::AlphaSort(bool recurse) {
  return CustomSort([this](TTreeNode* a, TTreeNode* b) { return CompareNodes(a, b); }, recurse);
}

void TCustomTreeView::FullExpand() {
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) n->SetExpanded(true);
}

void TCustomTreeView::FullCollapse() {
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) n->SetExpanded(false);
}

bool TCustomTreeView::CanChange(TTreeNode* n) {
  bool allow = true;
  if (OnChanging) OnChanging(this, n, allow);
  return allow;
}

void TCustomTreeView::Change(TTreeNode* n) {
  if (OnChange) OnChange(this, n);
}

bool TCustomTreeView::CanExpand(TTreeNode* n) {
  bool allow = true;
  if (OnExpanding) OnExpanding(this, n, allow);
  return allow;
}

bool TCustomTreeView::CanCollapse(TTreeNode* n) {
  bool allow = true;
  if (OnCollapsing) OnCollapsing(this, n, allow);
  return allow;
}

void TCustomTreeView::Expand(TTreeNode* n) {
  if (OnExpanded) OnExpanded(this, n);
}

void TCustomTreeView::Collapse(TTreeNode* n) {
  if (OnCollapsed) OnCollapsed(this, n);
}

bool TCustomTreeView::WSSelect(TTreeNode* n) {
  if (n == selected_) return true;
  if (!CanChange(n)) return false;
  selected_ = n;
  Change(n);
  return true;
}

bool TCustomTreeView::WSExpand(TTreeNode* n, bool expand) {
  if (!n) return false;
  if (n->expanded_ == expand) return true;
  n->SetExpanded(expand);
  return n->expanded_ == expand;
}

void TCustomTreeView::InitializeWS() {
  TWinControl::InitializeWS();
  PushOptions();
  NodesChanged();
}

void TCustomTreeView::Dispatch(TMessage& m) {
  if (m.Msg == WM_GETDLGCODE) {
    m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    return;
  }
  TWinControl::Dispatch(m);
}
