/*
 * Checks a panel of stacked lists, then a memo with limits on lines and characters. The fixture
 * gives each test a form holding a three-list panel of fixed size, and the tests set row counts,
 * select rows or call the inner lists' handlers to see what the panel makes of them. The memo test
 * types through WM_CHAR and pastes, while a message box hook records the refusals.
 */
#include "ui/skin/QSMultiListe.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"

namespace {

struct MultiListes : ::testing::Test {
  TForm fiche;
  // Created with fiche as owner, so nothing here deletes it.
  TQSMultiListes* m = nullptr;
  void SetUp() override {
    fiche.SetBounds(0, 0, 400, 300);
    m = new TQSMultiListes(&fiche);
    m->SetParent(&fiche);
    // The height decides how many rows each list gets in the sharing test, so changing 87 changes
    // the expected shares there.
    m->SetBounds(0, 0, 300, 87);
    m->SetDefaultRowHeight(15);
    m->SetListCount(3);
  }
};

}  // namespace

TEST_F(MultiListes, HeightSharedByRows) {
  // Rows wanted are 1, 8 and 2. The panel is too low for all 11, so list 2 gets 2 of its 8 while
  // the other two get everything they asked for.
  m->SetNombreLignes(1, 1);
  m->SetNombreLignes(2, 8);
  m->SetNombreLignes(3, 2);
  // Ordered again at each change: 8 rows first, then 2, then 1.
  EXPECT_EQ(m->OrdrePartage(), (std::vector<Integer>{2, 3, 1}));
  EXPECT_EQ(m->Liste(1)->NombreLignesPartage(), 1);
  EXPECT_EQ(m->Liste(2)->NombreLignesPartage(), 2);
  EXPECT_EQ(m->Liste(3)->NombreLignesPartage(), 2);
  // A list given all its rows shows at its full height; the next starts one pixel above its bottom.
  EXPECT_EQ(m->Liste(1)->Height(), m->Liste(1)->HauteurTotale());
  // Two rows of 15 pixels, each with a one-pixel line, plus the closing line: 33.
  EXPECT_EQ(m->Liste(2)->Height(), 2 * 16 + 1);
  EXPECT_EQ(m->Liste(2)->Top(), m->Liste(1)->Top() + m->Liste(1)->Height() - 1);
  EXPECT_EQ(m->LargeurAscenseur(), 17);
  // Lists are numbered from 1, so with three lists 4 is the first number out of range.
  EXPECT_THROW(m->Liste(4), EListError);
  EXPECT_EQ(m->IndiceListe(m->Liste(2)->Liste()), 2);
}

// The first layout shows the lists; one its owner hides then stays hidden
// when the rows change and the panel is laid out again.
TEST_F(MultiListes, AListHiddenByItsOwnerStaysHidden) {
  for (Integer i = 1; i <= 3; ++i) EXPECT_TRUE(m->Liste(i)->Visible()) << i;
  m->Liste(3)->SetVisible(false);
  // A new row count and a new size are two separate reasons to lay out again; neither may show
  // list 3.
  m->SetNombreLignes(1, 2);
  m->SetBounds(0, 0, 300, 120);
  EXPECT_TRUE(m->Liste(1)->Visible());
  EXPECT_FALSE(m->Liste(3)->Visible());
}

TEST_F(MultiListes, OneSelectionAcrossTheLists) {
  m->SetNombreLignes(1, 3);
  m->SetNombreLignes(2, 3);
  // Selected before the panel's handler is set, so this choice cannot appear in emetteurs.
  m->Liste(1)->Liste()->SelectionnerLigne(1);
  std::vector<TObject*> emetteurs;
  m->SurSelection = [&](TObject* s) { emetteurs.push_back(s); };
  m->Liste(2)->Liste()->SelectionnerLigne(2);
  // Raises the inner event by hand. The panel then clears list 1 and passes on a single event with
  // list 2 as sender; clearing the other list must not add a second one.
  m->Liste(2)->SurSelection(m->Liste(2));
  EXPECT_EQ(m->Liste(1)->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(emetteurs, (std::vector<TObject*>{m->Liste(2)}));
  EXPECT_EQ(m->NombreLignesSelectionnees(), 1);
}

TEST_F(MultiListes, ListNumbersInEvents) {
  // Both start at -1, a value no list number takes, so a handler that did not run shows up.
  Integer noListe = -1, index = -1;
  m->SurListeAccederHint = [&](TObject*, Integer n, Cardinal, Cardinal, std::string&, Integer&) {
    noListe = n;
    return std::string();
  };
  m->SurTopLeftChange = [&](TObject*, Integer i) { index = i; };
  std::string nom;
  Integer sup = 0;
  m->Liste(3)->SurAccederHint(m->Liste(3), 0, 1, nom, sup);
  m->Liste(3)->OnTopLeftChanged(m->Liste(3));
  // For the same third list the hint event counts from 0 and gives 2, while the scroll event below
  // counts from 1 and gives 3.
  EXPECT_EQ(noListe, 2);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(m->Liste(1)->SurAccederInfoFantome(m->Liste(1), 0, 1), "Sélection");
}

TEST(QSMemo, LimitsAndPaste) {
  TForm fiche;
  auto* memo = new TQSMemo(&fiche);
  memo->SetParent(&fiche);
  memo->SetBounds(0, 0, 200, 100);
  std::vector<std::string> messages;
  // Answers IDOK at once, so a refusal is recorded and no box waits for a user.
  testsupport::HookGuard hook(MessageBoxHook, [&](const std::string& t, const std::string&, Cardinal) {
    messages.push_back(t);
    return Integer(IDOK);
  });
  memo->SetNombreMaxLignes(3);
  memo->SetText("un\r\ndeux\r\ntrois");
  memo->SetCaretPos(TPoint(1, 2));
  // The caret is on the last of the 3 allowed lines, so Enter is refused with a message and the
  // caret goes to the end of "trois", column 5.
  memo->Perform(WM_CHAR, '\r', 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "3 lignes maximum.");
  EXPECT_EQ(memo->CaretPos().Y, 2);
  EXPECT_EQ(memo->CaretPos().X, 5);
  memo->SetCaretPos(TPoint(0, 0));
  // On an earlier line Enter adds nothing at the limit: the caret goes to the start of the next
  // line and the count stays 3.
  memo->Perform(WM_CHAR, '\r', 0);
  EXPECT_EQ(memo->CaretPos().Y, 1);
  EXPECT_EQ(memo->CaretPos().X, 0);
  EXPECT_EQ(memo->Lines()->Count(), 3);
  // Characters per line.
  memo->SetNombreMaxLignes(0);
  memo->SetNombreMaxCaracteresParLigne(10);
  memo->SetText("0123456789");
  memo->SetCaretPos(TPoint(10, 0));
  messages.clear();
  memo->Perform(WM_CHAR, 'a', 0);
  EXPECT_EQ(memo->GetText(), "0123456789");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "10 caractères maximum par ligne.");
  // A paste before the last character keeps it after the pasted text.
  memo->SetText("abcd");
  memo->SetSelStart(3);
  memo->SetSelLength(0);
  memo->Coller("XY");
  EXPECT_EQ(memo->GetText(), "abcXYd");
  // Caret 3 plus the 2 pasted characters.
  EXPECT_EQ(memo->SelStart(), 5);
  // A refused paste leaves the text and the selection.
  memo->SetText("abcdefgh");
  memo->SetSelStart(2);
  memo->SetSelLength(3);
  messages.clear();
  // The line holds 8 characters and the paste 3, which makes 11 against a limit of 10; the 3
  // selected characters are not deducted.
  memo->Coller("123");
  EXPECT_EQ(memo->GetText(), "abcdefgh");
  EXPECT_EQ(memo->SelStart(), 2);
  EXPECT_EQ(memo->SelLength(), 3);
  ASSERT_EQ(messages.size(), 1u);
  memo->InterdireEvenementColler = true;
  // One more character would fit, so here the flag alone stops the paste.
  memo->Coller("1");
  EXPECT_EQ(memo->GetText(), "abcdefgh");
}
