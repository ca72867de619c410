// Tree views: nodes with a text, data, pictures and children, kept by the
// control (so that trees work and test without a display) and shown by a Qt
// tree. The user's changes of selection and expansion go through the
// requests (OnChanging, OnExpanding, OnCollapsing), which may refuse them.
// Qt-free.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Controls.h"

class TCustomTreeView;
class TTreeNodes;
class TCustomImageList;

enum TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };
enum TSortType { stNone, stData, stText, stBoth };

class TTreeNode : public TObject {
  Q_CLASS(TTreeNode, TObject)
 public:
  explicit TTreeNode(TTreeNodes* owner);
  ~TTreeNode() override;

  TTreeNodes* Owner() const { return owner_; }
  TCustomTreeView* TreeView() const;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  void* Data = nullptr;
  TTreeNode* Parent() const { return parent_; }
  Integer Level() const;
  Integer Count() const { return Integer(children_.size()); }
  TTreeNode* Item(Integer i) const { return children_.at(std::size_t(i)); }
  // Position among its siblings.
  Integer Index() const;
  // Position in the whole tree, counted depth first.
  Integer AbsoluteIndex() const;
  bool HasChildren() const { return hasChildren_ || !children_.empty(); }
  void SetHasChildren(bool v);
  bool Expanded() const { return expanded_; }
  // Asks OnExpanding / OnCollapsing; nothing changes when refused.
  void SetExpanded(bool v);
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const;
  void SetSelected(bool v);
  Integer ImageIndex() const { return imageIndex_; }
  void SetImageIndex(Integer i);
  Integer SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(Integer i);
  Integer StateIndex() const { return stateIndex_; }
  void SetStateIndex(Integer i);

  TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
  TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  // The next node depth first (child, sibling, then an ancestor's sibling).
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  bool HasAsParent(const TTreeNode* n) const;
  // Every parent expanded.
  bool IsVisible() const;
  void MakeVisible();
  // The rectangle it shows in, in the tree's client coordinates (empty when not shown).
  TRect DisplayRect(bool textOnly) const;
  // Frees the node and its children.
  void Delete();
  void DeleteChildren();
  void MoveTo(TTreeNode* destination, TNodeAttachMode mode);
  // Sorts the children (and theirs with recurse) with compare(a, b) < 0 for a before b.
  bool CustomSort(const std::function<Integer(TTreeNode*, TTreeNode*)>& compare, bool recurse = false);
  bool AlphaSort(bool recurse = false);

 private:
  friend class TTreeNodes;
  friend class TCustomTreeView;
  std::vector<TTreeNode*>& Siblings() const;
  void Changed();
  TTreeNodes* owner_;
  TTreeNode* parent_ = nullptr;
  std::vector<TTreeNode*> children_;
  std::string text_;
  bool hasChildren_ = false;
  bool expanded_ = false;
  Integer imageIndex_ = -1, selectedIndex_ = -1, stateIndex_ = -1;
};

class TTreeNodes : public TObject {
  Q_CLASS(TTreeNodes, TObject)
 public:
  explicit TTreeNodes(TCustomTreeView* owner);
  ~TTreeNodes() override;
  TCustomTreeView* Owner() const { return owner_; }
  // A node after the last sibling of `sibling` (at the top level when nullptr).
  TTreeNode* Add(TTreeNode* sibling, const std::string& s) { return AddObject(sibling, s, nullptr); }
  TTreeNode* AddObject(TTreeNode* sibling, const std::string& s, void* data);
  TTreeNode* AddFirst(TTreeNode* sibling, const std::string& s) { return AddObjectFirst(sibling, s, nullptr); }
  TTreeNode* AddObjectFirst(TTreeNode* sibling, const std::string& s, void* data);
  TTreeNode* AddChild(TTreeNode* parent, const std::string& s) { return AddChildObject(parent, s, nullptr); }
  TTreeNode* AddChildObject(TTreeNode* parent, const std::string& s, void* data);
  TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& s) { return AddChildObjectFirst(parent, s, nullptr); }
  TTreeNode* AddChildObjectFirst(TTreeNode* parent, const std::string& s, void* data);
  // Before `sibling`.
  TTreeNode* Insert(TTreeNode* sibling, const std::string& s) { return InsertObject(sibling, s, nullptr); }
  TTreeNode* InsertObject(TTreeNode* sibling, const std::string& s, void* data);
  void Delete(TTreeNode* n);
  void Clear();
  // Every node, depth first.
  Integer Count() const;
  TTreeNode* Item(Integer absoluteIndex) const;
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front(); }
  const std::vector<TTreeNode*>& Roots() const { return roots_; }
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

 private:
  friend class TTreeNode;
  friend class TCustomTreeView;
  TTreeNode* Attach(TTreeNode* parent, Integer index, const std::string& s, void* data);
  void Changed();
  TCustomTreeView* owner_;
  std::vector<TTreeNode*> roots_;
  Integer updating_ = 0;
  bool pending_ = false;
};

using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVChangingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allowChange)>;
using TTVExpandingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allow)>;
using TTVExpandedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVCompareEvent = std::function<void(TObject* sender, TTreeNode* a, TTreeNode* b, Integer data, Integer& compare)>;
using TTVCustomDrawItemEvent =
    std::function<void(TCustomTreeView* sender, TTreeNode* node, TOwnerDrawState state, bool& defaultDraw)>;

class TCustomTreeView : public TWinControl {
  Q_CLASS(TCustomTreeView, TWinControl)
 public:
  explicit TCustomTreeView(TComponent* owner = nullptr);
  ~TCustomTreeView() override;
  TTreeNodes* Items() { return items_.get(); }
  TTreeNode* Selected() const { return selected_; }
  // Selects by code: no OnChanging, but OnChange.
  void SetSelected(TTreeNode* n);
  TTreeNode* TopItem() const;
  void SetTopItem(TTreeNode* n);
  TTreeNode* GetNodeAt(Integer x, Integer y) const;
  TCustomImageList* Images = nullptr;
  TCustomImageList* StateImages = nullptr;
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool v);
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool v);
  bool ShowButtons() const { return showButtons_; }
  void SetShowButtons(bool v);
  Integer Indent() const { return indent_; }
  void SetIndent(Integer v);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool v);
  bool ReadOnly = false;
  bool HideSelection = true;
  bool AutoExpand = false;
  bool HotTrack = false;
  TBorderStyle BorderStyle = bsSingle;
  TSortType SortType() const { return sortType_; }
  void SetSortType(TSortType t);
  void FullExpand();
  void FullCollapse();
  // Sorts the top level (and below with recurse) with OnCompare, or by text.
  bool AlphaSort(bool recurse = true);
  bool CustomSort(const std::function<Integer(TTreeNode*, TTreeNode*)>& compare, bool recurse = true);
  TCanvas* Canvas() { return &canvas_; }
  TFormBorderStyle ControlBorderStyle() const override { return BorderStyle; }
  TWSKind WSKind() const override { return wkTreeView; }

  TTVChangedEvent OnChange, OnExpanded, OnCollapsed, OnDeletion;
  TTVChangingEvent OnChanging;
  TTVExpandingEvent OnExpanding, OnCollapsing;
  TTVCompareEvent OnCompare;
  TTVCustomDrawItemEvent OnCustomDrawItem;

  // Backend entry points: the user selects a node (answers whether it was
  // allowed), expands or collapses one (the same).
  bool WSSelect(TTreeNode* n);
  bool WSExpand(TTreeNode* n, bool expand);
  // Requests and notifications of the original's tree.
  virtual bool CanChange(TTreeNode* n);
  virtual void Change(TTreeNode* n);
  virtual bool CanExpand(TTreeNode* n);
  virtual bool CanCollapse(TTreeNode* n);
  virtual void Expand(TTreeNode* n);
  virtual void Collapse(TTreeNode* n);

 protected:
  void InitializeWS() override;
  void Dispatch(TMessage& m) override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  void NodesChanged();
  void NodeChanged(TTreeNode* n);
  void NodeDeleted(TTreeNode* n);
  void PushOptions();
  Integer CompareNodes(TTreeNode* a, TTreeNode* b);
  std::unique_ptr<TTreeNodes> items_;
  TTreeNode* selected_ = nullptr;
  bool showLines_ = true, showRoot_ = true, showButtons_ = true, rowSelect_ = false;
  Integer indent_ = 19;
  TSortType sortType_ = stNone;
  TCanvas canvas_;
};

class TTreeView : public TCustomTreeView {
  Q_CLASS(TTreeView, TCustomTreeView)
 public:
  explicit TTreeView(TComponent* owner = nullptr) : TCustomTreeView(owner) {}
};
