/*
 * Checks the standard controls both as objects driven by code and as the Qt widgets that display
 * them. Most tests put controls on a form from ShownForm, act on them through setters, messages or
 * Qt events, and compare the control's state with the widget's or with the events counted. Widgets
 * are reached through WidgetDeControle, after the form has been shown or while it runs modally.
 * The forms are freed at the end of each test that makes one.
 */
#include "platform/qt/StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"

namespace {

// Null when the control has no handle or when its handle is not a Qt one.
QWidget* WidgetDeControle(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// Sends one key press per character, with no key code: only the event's text carries the
// character. The control needs its widget by then, so callers show the form first.
void Type(TControl* c, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(WidgetDeControle(c), &e);
  }
}

// Only prepares the form: tests that need widgets call Show or ShowModal themselves. The caller
// frees it.
TForm* ShownForm() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 300, 200);
  return f;
}

class TQuietCheckBox : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;
  // The two calls must stay paired around the change, or later changes would go unreported too.
  void SetQuietly(bool v) {
    DisableClicks();
    SetChecked(v);
    EnableClicks();
  }
};

}  // namespace

TEST(StdCtrls, LabelSizesItselfToItsCaption) {
  TForm* f = ShownForm();
  auto* l = new TLabel(f);
  l->SetParent(f);
  l->Font()->SetName("Arial");
  l->SetCaption("Durée du cours");
  TCanvas measure;
  // Expected sizes are measured with the label's own font, so the test does not depend on which
  // font the system really supplies.
  measure.Font()->Assign(*l->Font());
  EXPECT_EQ(l->Width(), measure.TextWidth("Durée du cours"));
  EXPECT_EQ(l->Height(), measure.TextHeight("x"));
  // Right-justified labels keep their right edge.
  l->SetAlignment(taRightJustify);
  l->SetBounds(100, 10, l->Width(), l->Height());
  Integer right = l->Left() + l->Width();
  // The shorter caption narrows the label, so its left edge must move right for the right one to
  // stay.
  l->SetCaption("Durée");
  EXPECT_EQ(l->Left() + l->Width(), right);
  // An empty caption keeps the height of a line.
  l->SetCaption("");
  EXPECT_EQ(l->Height(), measure.TextHeight("x"));
  EXPECT_GT(l->Width(), 0);
  f->Free();
}

// A wrapping label of a fixed width: a word wider than it stays whole and
// runs out of it, unless the label breaks long words, which then takes as
// many lines as the word needs, none wider than the label.
TEST(StdCtrls, WrappingLabelBreaksLongWordsWhenAsked) {
  TForm* f = ShownForm();
  const std::string chemin = "/home/utilisateur/Documents/Plannings/sauvegardes/Lycee.zip";
  auto libelle = [&](bool couper) {
    auto* l = new TLabel(f);
    l->SetParent(f);
    l->Font()->SetName("Arial");
    l->SetWordWrap(true);
    l->SetBreakLongWords(couper);
    // The width of 120 is set before the caption, so that the text is wrapped to it.
    l->SetBounds(0, 0, 120, 15);
    l->SetCaption("Dans " + chemin + ".");
    return l;
  };
  TCanvas measure;
  measure.Font()->Assign(*libelle(false)->Font());
  const Integer ligne = measure.TextHeight("x");
  // Guards the line count below: a path wider than 240 pixels needs at least three lines of 120,
  // and "Dans" before it makes four.
  ASSERT_GT(measure.TextWidth(chemin), 120 * 2);
  TLabel* entier = libelle(false);
  // "Dans" takes the first line and the unbroken path the second; the label widens to that word,
  // full stop included.
  EXPECT_EQ(entier->Height(), 2 * ligne);
  EXPECT_EQ(entier->Width(), measure.TextWidth(chemin + "."));
  TLabel* coupe = libelle(true);
  EXPECT_LE(coupe->Width(), 120);
  EXPECT_GE(coupe->Height(), 4 * ligne);
  f->Free();
}

TEST(StdCtrls, CheckBoxesClickWhenSetByCode) {
  TForm* f = ShownForm();
  auto* c = new TQuietCheckBox(f);
  c->SetParent(f);
  std::vector<bool> clicks;
  c->OnClick = [&](TObject*) { clicks.push_back(c->Checked()); };
  c->SetChecked(true);
  c->SetChecked(true);  // no change, no click
  c->SetChecked(false);
  c->SetQuietly(true);
  // Only real changes made outside SetQuietly are recorded, each with the state already updated
  // when the click runs.
  EXPECT_EQ(clicks, (std::vector<bool>{true, false}));
  c->SetAllowGrayed(true);
  // Starts the cycle from unchecked: with the grayed state allowed, Toggle goes unchecked, grayed,
  // checked.
  c->SetChecked(false);
  c->Toggle();
  EXPECT_EQ(c->State(), cbGrayed);
  c->Toggle();
  EXPECT_EQ(c->State(), cbChecked);
  f->Show();
  // The user's click on the widget goes the same way.
  static_cast<QAbstractButton*>(WidgetDeControle(c))->click();
  EXPECT_EQ(c->State(), cbUnchecked);
  EXPECT_EQ(static_cast<QCheckBox*>(WidgetDeControle(c))->checkState(), Qt::Unchecked);
  f->Free();
}

TEST(StdCtrls, RadioButtonsUncheckTheirSiblings) {
  TForm* f = ShownForm();
  auto* group = new TGroupBox(f);
  group->SetParent(f);
  auto* a = new TRadioButton(f);
  auto* b = new TRadioButton(f);
  a->SetParent(group);
  b->SetParent(group);
  auto* other = new TRadioButton(f);
  other->SetParent(f);
  other->SetChecked(true);
  int clicksA = 0, clicksB = 0;
  a->OnClick = [&](TObject*) { ++clicksA; };
  b->OnClick = [&](TObject*) { ++clicksB; };
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());  // another parent, another group
  EXPECT_EQ(clicksA, 1);          // unchecking does not click
  EXPECT_EQ(clicksB, 1);
  // The tab stop follows the check, so Tab reaches the group at its checked button.
  EXPECT_TRUE(b->TabStop());
  EXPECT_FALSE(a->TabStop());
  f->Free();
}

TEST(StdCtrls, EnterAndEscapePressTheDefaultAndCancelButtons) {
  TForm* f = ShownForm();
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  auto* ok = new TButton(f);
  ok->SetParent(f);
  ok->SetCaption("&Valider");
  ok->SetDefault(true);
  ok->ModalResult = mrOk;
  auto* cancel = new TButton(f);
  cancel->SetParent(f);
  cancel->Cancel = true;
  cancel->ModalResult = mrCancel;
  // Enter typed in the edit, from the message loop while the dialog is up.
  Application->QueueCall([edit] {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(WidgetDeControle(edit), &e);
  });
  // ShowModal blocks until a button's ModalResult closes the form, so the key press had to be
  // queued beforehand.
  EXPECT_EQ(f->ShowModal(), mrOk);
  Application->QueueCall([edit] { edit->Perform(WM_KEYDOWN, VK_ESCAPE); });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  // The accelerator of a caption.
  f->SetModalResult(mrNone);
  // The result was reset after the cancelled dialog, so mrOk can only come from this character. A
  // lower-case v matches the "&V" of the caption.
  f->Perform(CM_DIALOGCHAR, 'v');
  EXPECT_EQ(f->ModalResult(), mrOk);
  f->Free();
}

TEST(StdCtrls, EditsReportTypingAndCodeAlike) {
  TForm* f = ShownForm();
  auto* e = new TEdit(f);
  e->SetParent(f);
  int changes = 0;
  e->OnChange = [&](TObject*) { ++changes; };
  e->SetText("abc");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(e->Modified);
  f->Show();
  e->SetFocus();
  // Puts the caret after "abc" so that the typing appends.
  e->SetSelStart(3);
  Type(e, QString::fromUtf16(u"dé"));
  EXPECT_EQ(e->Text(), "abcdé");
  // One change for SetText and one for each of the two typed characters. Only typing sets
  // Modified.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(e->Modified);
  EXPECT_EQ(QToAnsi(static_cast<QLineEdit*>(WidgetDeControle(e))->text()), "abcdé");
  e->SetSelStart(1);
  e->SetSelLength(2);
  EXPECT_EQ(e->SelText(), "bc");
  e->SetSelText("XY");
  EXPECT_EQ(e->Text(), "aXYdé");
  e->SetCharCase(ecUpperCase);
  EXPECT_EQ(e->Text(), "AXYDÉ");
  f->Free();
}

// A password edit shows its own password character for each character, the
// text itself unchanged.
TEST(StdCtrls, PasswordEditsShowTheirCharacter) {
  TForm* f = ShownForm();
  auto* e = new TEdit(f);
  // Set before the widget exists, so it must be applied when the widget is created; the reset to 0
  // further down reaches a live widget.
  e->SetPasswordChar('*');
  e->SetParent(f);
  f->Show();
  e->SetText("secret7");
  auto* q = static_cast<QLineEdit*>(WidgetDeControle(e));
  EXPECT_EQ(q->echoMode(), QLineEdit::Password);
  EXPECT_EQ(q->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, q), int('*'));
  EXPECT_EQ(q->displayText(), QString(7, QChar('*')));
  EXPECT_EQ(e->Text(), "secret7");
  e->SetPasswordChar(0);
  EXPECT_EQ(q->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(q->displayText(), QString("secret7"));
  f->Free();
}

TEST(StdCtrls, EditTextMarginsAreKeptAndReplayed) {
  TForm* f = ShownForm();
  auto* e = new TEdit(f);
  e->SetTextMargins(2, -1);  // no negative margin
  EXPECT_EQ(e->LeftTextMargin(), 2);
  EXPECT_EQ(e->RightTextMargin(), 0);
  e->SetParent(f);
  f->Show();
  // The margins given before the widget existed have been passed on to it; the next call changes
  // them on the live widget.
  QMargins m = static_cast<QLineEdit*>(WidgetDeControle(e))->textMargins();
  EXPECT_EQ(m.left(), 2);
  e->SetTextMargins(3, 4);
  m = static_cast<QLineEdit*>(WidgetDeControle(e))->textMargins();
  EXPECT_EQ(m.left(), 3);
  EXPECT_EQ(m.right(), 4);
  f->Free();
}

TEST(StdCtrls, KeyPressCanReplaceTheTypedCharacter) {
  TForm* f = ShownForm();
  auto* e = new TEdit(f);
  e->SetParent(f);
  // The decimal point typed as a dot becomes the comma.
  e->OnKeyPress = [](TObject*, char& k) {
    if (k == '.') k = ',';
    if (k == 'x') k = 0;
  };
  f->Show();
  e->SetFocus();
  // The handler gets the character by reference: the dot is replaced, and the x set to 0 is
  // dropped.
  Type(e, QString::fromUtf16(u"1.5x"));
  EXPECT_EQ(e->Text(), "1,5");
  f->Free();
}

TEST(StdCtrls, MemoLinesAndLineMessages) {
  TForm* f = ShownForm();
  auto* m = new TMemo(f);
  m->SetParent(f);
  m->Lines()->Add("première");
  m->Lines()->Add("seconde");
  EXPECT_EQ(m->Text(), "première\r\nseconde");
  EXPECT_EQ(m->Lines()->Count(), 2);
  m->Lines()->Insert(1, "milieu");
  EXPECT_EQ(m->Lines()->Strings(1), "milieu");
  m->Lines()->Delete(0);
  EXPECT_EQ(m->Lines()->Count(), 2);
  m->SetText("a\r\nbc\r\n");
  EXPECT_EQ(m->Lines()->Count(), 2);  // a final empty line is not a line
  EXPECT_EQ(m->Perform(EM_LINEFROMCHAR, 4), 1);
  EXPECT_EQ(m->Perform(EM_LINEINDEX, 1), 3);
  EXPECT_EQ(m->Perform(EM_LINELENGTH, 3), 2);
  // The memo asks to receive all keys itself, where a dialog would otherwise act on some, such as
  // Enter.
  EXPECT_TRUE(m->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
  f->Show();
  // Qt holds a break as one character, so positions must be converted between the text and the
  // widget.
  EXPECT_EQ(QToAnsi(static_cast<QPlainTextEdit*>(WidgetDeControle(m))->toPlainText()), "a\nbc\n");
  m->SetSelStart(4);  // after the line break (counted as two)
  EXPECT_EQ(m->CaretPos(), TPoint(1, 1));
  f->Free();
}

TEST(StdCtrls, ComboBoxItemsAndTheUsersChoice) {
  TForm* f = ShownForm();
  auto* c = new TComboBox(f);
  c->SetParent(f);
  c->Items()->Add("Lundi");
  c->Items()->Add("Mardi");
  int changes = 0, clicks = 0;
  c->OnChange = [&](TObject*) { ++changes; };
  c->OnClick = [&](TObject*) { ++clicks; };
  c->SetItemIndex(1);
  EXPECT_EQ(c->Text(), "Mardi");
  EXPECT_EQ(changes, 0);  // set by code: no OnChange
  f->Show();
  auto* q = static_cast<QComboBox*>(WidgetDeControle(c));
  // The items and the choice made before the form was shown must reach the widget created later.
  EXPECT_EQ(q->count(), 2);
  EXPECT_EQ(q->currentIndex(), 1);
  emit q->activated(0);  // the user picks "Lundi"
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_EQ(c->Text(), "Lundi");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 1);  // no OnSelect: OnChange
  c->SetStyle(csDropDownList);
  // In a list-only combo, setting the text selects the matching item.
  c->SetText("Mardi");
  EXPECT_EQ(c->ItemIndex(), 1);
  c->SetText("Dimanche");  // not an item: ignored by a list-only combo
  EXPECT_EQ(c->ItemIndex(), 1);
  c->Items()->Clear();
  EXPECT_EQ(c->ItemIndex(), -1);
  f->Free();
}

TEST(StdCtrls, ScrollBarParamsAndScrolling) {
  TScrollBar s;
  int changes = 0;
  s.OnChange = [&](TObject*) { ++changes; };
  s.SetParams(150, 0, 100);  // position first, clamped to Max
  EXPECT_EQ(s.Position(), 100);
  EXPECT_EQ(changes, 1);
  // A minimum above the maximum is refused with an exception.
  EXPECT_THROW(s.SetParams(0, 10, 5), EInvalidOperation);
  s.SetParams(50, 0, 100);
  s.LargeChange = 10;
  s.OnScroll = [](TObject*, TScrollCode code, Integer& pos) {
    if (code == scPageDown) pos += 1;  // a handler may move it further
  };
  // 50 plus the page of 10 gives 60, and the handler's extra 1 makes 61.
  s.WSScroll(scPageDown, 0);
  EXPECT_EQ(s.Position(), 61);
  // Tracking takes its position from the second argument; scBottom ignores it and goes to the
  // maximum.
  s.WSScroll(scTrack, 7);
  EXPECT_EQ(s.Position(), 7);
  s.WSScroll(scBottom, 0);
  EXPECT_EQ(s.Position(), 100);
}

TEST(StdCtrls, GroupBoxChildrenStartBelowTheCaption) {
  TGroupBox g;
  g.SetBounds(0, 0, 200, 100);
  auto* inner = new TEdit(&g);
  inner->SetParent(&g);
  inner->SetAlign(alClient);
  // The exact top depends on the caption's font, so only a lower bound is checked; the sides are
  // fixed at 2 pixels.
  EXPECT_GT(inner->Top(), 8);
  EXPECT_EQ(inner->Left(), 2);
  EXPECT_EQ(inner->Left() + inner->Width(), 198);
}

TEST(StdCtrls, Accelerators) {
  EXPECT_TRUE(IsAccel('V', "&Valider"));
  EXPECT_TRUE(IsAccel('v', "&Valider"));
  EXPECT_FALSE(IsAccel('A', "&Valider"));
  EXPECT_FALSE(IsAccel('V', "Valider"));
  // A doubled ampersand is a literal one, so B is no accelerator and the search goes on to "&R".
  EXPECT_TRUE(IsAccel('R', "A&&B &Rien"));
  // The cast keeps an accented letter, whose code is above 127, from turning negative where char
  // is signed.
  EXPECT_TRUE(IsAccel(static_cast<unsigned char>('é'), "&Étape"));
}
