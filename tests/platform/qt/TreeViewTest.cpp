/*
 * Exercises the tree view at two levels: the node model alone, in trees without a parent, and the
 * model tied to a QTreeWidget on a shown form. The model tests build nodes through Items, then
 * compare the whole tree as a list of strings or a log filled by event handlers. The last test
 * drives the Qt items directly and checks that expansion and selection reach the nodes, and that a
 * node's new text reaches its item.
 */
#include "platform/qt/TreeView.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"

namespace {

// Follows GetNext from the first node, parents before their children, with one dash per level.
// Collapsed branches are walked too, and an empty tree gives an empty list.
std::vector<std::string> Walk(TCustomTreeView& t) {
  std::vector<std::string> out;
  for (TTreeNode* n = t.Items()->GetFirstNode(); n; n = n->GetNext())
    out.push_back(std::string(std::size_t(n->Level()), '-') + n->Text());
  return out;
}

}  // namespace

TEST(TreeView, NodesInOrder) {
  TTreeView t;
  TTreeNodes* items = t.Items();
  TTreeNode* cursus = items->Add(nullptr, "Cursus");
  TTreeNode* modules = items->Add(nullptr, "Modules");
  TTreeNode* bts = items->AddChild(cursus, "BTS");
  items->AddChild(bts, "Anglais");
  items->AddChildFirst(cursus, "BAC");
  // Insert places the new node before the one given, at the same level, whereas Add puts it last.
  items->Insert(modules, "Familles");
  EXPECT_EQ(Walk(t), (std::vector<std::string>{"Cursus", "-BAC", "-BTS", "--Anglais", "Familles", "Modules"}));
  EXPECT_EQ(items->Count(), 6);
  EXPECT_EQ(items->Item(3)->Text(), "Anglais");
  // Index counts among siblings, where only BAC comes before; AbsoluteIndex counts the whole walk,
  // where Cursus and BAC do.
  EXPECT_EQ(bts->Index(), 1);
  EXPECT_EQ(bts->AbsoluteIndex(), 2);
  EXPECT_TRUE(bts->HasChildren());
  EXPECT_EQ(modules->GetPrev()->Text(), "Familles");
  EXPECT_EQ(bts->GetNext()->Text(), "Anglais");
  // The branch moves whole: Anglais stays under BTS, and the bts pointer still names the same
  // node.
  bts->MoveTo(modules, naAddChild);
  EXPECT_EQ(Walk(t), (std::vector<std::string>{"Cursus", "-BAC", "Familles", "Modules", "-BTS", "--Anglais"}));
  EXPECT_TRUE(bts->GetFirstChild()->HasAsParent(modules));
}

TEST(TreeView, DeletionTellsAndClearsTheSelection) {
  TTreeView t;
  TTreeNode* a = t.Items()->Add(nullptr, "A");
  TTreeNode* b = t.Items()->AddChild(a, "B");
  std::vector<std::string> deleted;
  // The handler reads the node's text, so each node must still be intact when OnDeletion runs.
  // Children are reported before their parent.
  t.OnDeletion = [&](TObject*, TTreeNode* n) { deleted.push_back(n->Text()); };
  t.SetSelected(b);
  EXPECT_TRUE(b->Selected());
  // Deletes b along with its parent, which must also clear the selection held on b. Neither
  // pointer is used after this.
  a->Delete();
  EXPECT_EQ(deleted, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(t.Selected(), nullptr);
  EXPECT_EQ(t.Items()->Count(), 0);
}

TEST(TreeView, SortingByTextOrByTheProgramsOrder) {
  TTreeView t;
  for (const char* s : {"élève", "Zoé", "cours", "Élan"}) t.Items()->Add(nullptr, s);
  t.SetSortType(stText);
  // Not byte order, which would put "Zoé" first and both accented words last.
  EXPECT_EQ(Walk(t), (std::vector<std::string>{"cours", "Élan", "élève", "Zoé"}));
  t.Items()->Add(nullptr, "Avant");  // a sorted tree keeps its order
  EXPECT_EQ(t.Items()->GetFirstNode()->Text(), "Avant");
  // A positive r puts a after b, so a longer b comes first. AlphaSort then follows this handler
  // even though the sort type is still stText.
  t.OnCompare = [](TObject*, TTreeNode* a, TTreeNode* b, Integer, Integer& r) {
    r = Integer(b->Text().size()) - Integer(a->Text().size());  // longest first
  };
  t.AlphaSort();  // stable: equals keep their order
  EXPECT_EQ(Walk(t), (std::vector<std::string>{"Avant", "cours", "élève", "Élan", "Zoé"}));
}

TEST(TreeView, ExpandingAndSelectingAskFirst) {
  TTreeView t;
  TTreeNode* a = t.Items()->Add(nullptr, "A");
  TTreeNode* b = t.Items()->AddChild(a, "B");
  // Captured by reference, so the same handlers refuse first and consent later.
  bool allow = false;
  std::vector<std::string> log;
  t.OnExpanding = [&](TObject*, TTreeNode*, bool& ok) { ok = allow; };
  t.OnExpanded = [&](TObject*, TTreeNode* n) { log.push_back("expanded " + n->Text()); };
  t.OnChanging = [&](TObject*, TTreeNode*, bool& ok) { ok = allow; };
  t.OnChange = [&](TObject*, TTreeNode* n) { log.push_back("change " + (n ? n->Text() : std::string("-"))); };
  a->Expand(false);
  EXPECT_FALSE(a->Expanded());
  EXPECT_FALSE(b->IsVisible());
  EXPECT_FALSE(t.WSSelect(b));  // the user's choice is refused
  allow = true;
  a->Expand(false);
  EXPECT_TRUE(b->IsVisible());
  EXPECT_TRUE(t.WSSelect(b));
  // The refused attempts left no entry: OnExpanded and OnChange run only once the asking event has
  // consented.
  EXPECT_EQ(log, (std::vector<std::string>{"expanded A", "change B"}));
}

TEST(TreeView, TheQtTreeShowsTheNodesAndAsksBeforeExpanding) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 200);
  auto* t = new TTreeView(f);
  t->SetParent(f);
  t->SetBounds(0, 0, 200, 200);
  TTreeNode* a = t->Items()->Add(nullptr, "Cursus");
  TTreeNode* b = t->Items()->AddChild(a, "BTS");
  f->Show();
  // The static_cast is unchecked, so this holds only while the tree view's handle wraps a
  // QTreeWidget.
  auto* q = static_cast<QTreeWidget*>(dynamic_cast<QtHandleBase*>(t->WSHandle())->Widget());
  ASSERT_EQ(q->topLevelItemCount(), 1);
  QTreeWidgetItem* top = q->topLevelItem(0);
  EXPECT_EQ(top->childCount(), 1);
  bool allow = false;
  t->OnExpanding = [&](TObject*, TTreeNode*, bool& ok) { ok = allow; };
  top->setExpanded(true);  // as the user's click would
  EXPECT_FALSE(top->isExpanded());
  EXPECT_FALSE(a->Expanded());
  allow = true;
  top->setExpanded(true);
  EXPECT_TRUE(a->Expanded());
  // The selection travels from Qt to the node model here; with no OnChanging handler set, nothing
  // refuses it.
  q->setCurrentItem(top->child(0));
  EXPECT_EQ(t->Selected(), b);
  // Relies on the expansion above, which put b's row on screen. GetNodeAt must then lead from a
  // point in that rectangle back to the same node.
  TRect r = b->DisplayRect(true);
  ASSERT_FALSE(IsRectEmpty(r));
  EXPECT_EQ(t->GetNodeAt(r.Left + 2, r.Top + r.Height() / 2), b);
  b->SetText("BTS SIO");
  EXPECT_EQ(top->child(0)->text(0), QString("BTS SIO"));
  // The form owns the tree view, so this single call releases both.
  f->Free();
}
