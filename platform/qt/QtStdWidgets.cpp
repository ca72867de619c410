// Handles of the native widgets: buttons, check boxes and radio buttons,
// edits and memos, combo boxes and list boxes, scroll bars, progress bars.
// The user's actions come back to the control through its WS... entry
// points; what the control sets goes to the widget with its signals blocked,
// so that only the user's actions are reported.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <cmath>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"

namespace {

// A password edit's style: the edit's own password character stands for
// each character typed (the platform's style would draw its bullet).
class QtStylePasswordChar : public QProxyStyle {
 public:
  explicit QtStylePasswordChar(QChar c) : c_(c) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* retour) const override {
    // QLineEdit asks its style for this hint when its echo mode hides the text, and takes the
    // answer as a character code. The other hints go on to the base style, so the edit otherwise
    // keeps its look.
    if (hint == SH_LineEdit_PasswordCharacter) return c_.unicode();
    return QProxyStyle::styleHint(hint, option, widget, retour);
  }

 private:
  QChar c_;
};

// --- buttons ---------------------------------------------------------------------------------

class QtButtonHandle : public QtHandle<TWSButtonHandle> {
 public:
  // Creates one widget for the kind asked; its pointer is set and the other two stay null. The
  // setters below test those pointers, so a call that means nothing for the kind (SetDefault on a
  // check box, SetState on a push button) does nothing.
  QtButtonHandle(TControl* c, TWSKind kind) : QtHandle(c) {
    QAbstractButton* b;
    if (kind == wkCheckBox) {
      b = check_ = new QCheckBox;
    } else if (kind == wkRadioButton) {
      b = radio_ = new QRadioButton;
      radio_->setAutoExclusive(false);  // the control unchecks its siblings itself
    } else {
      b = push_ = new QPushButton;
      // An auto-default button in a dialog becomes the default as soon as it has the focus. With
      // this off, only SetDefault decides.
      push_->setAutoDefault(false);
    }
    AttachWidget(b);
    auto alive = alive_;
    // Qt emits clicked for a click but not for setChecked, so SetState never comes back here as a
    // user's action. The connection has no context object and lasts as long as the button; the
    // shared flag, held by copy, is tested before c is touched.
    QObject::connect(b, &QAbstractButton::clicked, [c, alive] {
      if (!*alive) return;
      Guarded(c, [c] { static_cast<TButtonControl*>(c)->WSClicked(); });
    });
  }
  void SetText(const std::string& s) override {
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) b->setText(AnsiToQ(s));
  }
  void SetDefault(bool d) override {
    if (push_) push_->setDefault(d);
  }
  void SetState(Integer s) override {
    // The states are 1 for checked, 2 for grayed and anything else for unchecked. A radio button
    // has no grayed state, so 2 unchecks it.
    if (check_) {
      QSignalBlocker block(check_);
      check_->setCheckState(s == 2 ? Qt::PartiallyChecked : s == 1 ? Qt::Checked : Qt::Unchecked);
    } else if (radio_) {
      QSignalBlocker block(radio_);
      radio_->setChecked(s == 1);
    }
  }
  void SetAllowGrayed(bool v) override {
    if (check_) check_->setTristate(v);
  }

 private:
  QPointer<QPushButton> push_;
  QPointer<QCheckBox> check_;
  QPointer<QRadioButton> radio_;
};

// --- edits -------------------------------------------------------------------------------------

class QtEditHandle : public QtHandle<TWSEditHandle> {
 public:
  explicit QtEditHandle(TControl* c) : QtHandle(c), edit_(new QLineEdit) {
    AttachWidget(edit_);
    auto* ed = static_cast<TCustomEdit*>(c);
    auto alive = alive_;
    // Qt emits textEdited for the user's typing but not for setText, so text set by the control is
    // not reported back.
    QObject::connect(edit_, &QLineEdit::textEdited, [this, ed, alive] {
      if (!*alive) return;
      // With an input mask, text() leaves out the positions still blank, which would shift what
      // follows them. displayText() keeps the blanks, so each character stays at its place in the
      // mask.
      std::string typed = QToAnsi(edit_->inputMask().isEmpty() ? edit_->text() : edit_->displayText());
      // Character case: what is typed is shown converted, as the original's edit style does.
      TEditCharCase cc = ed->CharCase();
      if (cc != ecNormal) {
        QString q = edit_->text();
        QString conv = cc == ecUpperCase ? q.toUpper() : q.toLower();
        if (conv != q) {
          // setText moves the cursor to the end, so its position is read first and put back after.
          // With ecUpperCase, typing x after the A of ABC gives AxBC with the cursor at 2; the
          // edit then shows AXBC, the cursor is still at 2, and AXBC is what is reported.
          int pos = edit_->cursorPosition();
          // Without this, replacing the text could fire selectionChanged, and the hook below would
          // report positions from halfway through the change.
          QSignalBlocker block(edit_);
          edit_->setText(conv);
          edit_->setCursorPosition(pos);
          typed = QToAnsi(conv);
        }
      }
      Guarded(ed, [ed, typed] { ed->WSEdited(typed); });
    });
    QObject::connect(edit_, &QLineEdit::selectionChanged, [this, ed, alive] {
      if (!*alive) return;
      Integer s, l;
      if (GetSelection(s, l)) ed->WSSelectionChanged(s, l);
    });
  }
  void SetText(const std::string& s) override {
    QSignalBlocker block(edit_);
    edit_->setText(AnsiToQ(s));
  }
  void SetReadOnly(bool v) override { edit_->setReadOnly(v); }
  // Zero or less means no limit of the control's own; 32767 is the length a QLineEdit starts with.
  void SetMaxLength(Integer v) override { edit_->setMaxLength(v > 0 ? v : 32767); }
  void SetPasswordChar(char c) override {
    edit_->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
    // Without a password character the echo mode is Normal and the style's hint is not used, so an
    // earlier style may stay in place. The same character set again keeps the style it has.
    if (!c || (stylePassword_ && caracterePassword_ == c)) return;
    // Owned by the edit, freed with it or when another character replaces it.
    auto* style = new QtStylePasswordChar(AnsiToQ(std::string(1, c)).at(0));
    style->setParent(edit_);
    // setStyle does not take ownership. The new style is put in place before the old one is
    // deleted, so the edit never points at a style that is gone.
    edit_->setStyle(style);
    delete stylePassword_.data();
    stylePassword_ = style;
    caracterePassword_ = c;
  }
  void SetAlignment(Integer a) override {
    edit_->setAlignment(a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  }
  void SetInputMask(const std::string& m) override {
    QSignalBlocker block(edit_);
    edit_->setInputMask(AnsiToQ(m));
  }
  void SetTextMargins(Integer left, Integer right) override { edit_->setTextMargins(left, 0, right, 0); }
  void SetSelection(Integer start, Integer length) override {
    QSignalBlocker block(edit_);
    // Without a length this only places the cursor, which also drops any earlier selection.
    if (length > 0)
      edit_->setSelection(start, length);
    else
      edit_->setCursorPosition(start);
  }
  bool GetSelection(Integer& start, Integer& length) const override {
    // Qt gives -1 as the selection start when nothing is selected, so the cursor's position stands
    // in for it, with a length of 0.
    if (edit_->hasSelectedText()) {
      start = edit_->selectionStart();
      length = Integer(edit_->selectedText().size());
    } else {
      start = edit_->cursorPosition();
      length = 0;
    }
    return true;
  }
  void ClipboardOp(TWSClipboardOp op) override {
    switch (op) {
      case coCut: edit_->cut(); break;
      case coCopy: edit_->copy(); break;
      case coPaste: edit_->paste(); break;
      case coClear: edit_->del(); break;
      case coUndo: edit_->undo(); break;
    }
  }
  bool CanUndo() const override { return edit_->isUndoAvailable(); }
  void InsertChar(char c) override {
    // Inserting by code is not an edit for Qt: the control is told here.
    edit_->insert(AnsiToQ(std::string(1, c)));
    auto* ed = static_cast<TCustomEdit*>(control_);
    std::string t = QToAnsi(edit_->inputMask().isEmpty() ? edit_->text() : edit_->displayText());
    Guarded(ed, [ed, t] { ed->WSEdited(t); });
  }

 private:
  QLineEdit* edit_;
  QPointer<QtStylePasswordChar> stylePassword_;
  char caracterePassword_ = 0;
};

// Memos count a line break as two characters (CR LF) where Qt counts one.
class QtMemoHandle : public QtHandle<TWSEditHandle> {
 public:
  explicit QtMemoHandle(TControl* c) : QtHandle(c), memo_(new QPlainTextEdit) {
    AttachWidget(memo_);
    auto* ed = static_cast<TCustomEdit*>(c);
    auto alive = alive_;
    // Unlike the line edit's textEdited, this signal also fires when code changes the text or its
    // format. SetText and SetCharFormat therefore block it, while InsertChar lets it through, and
    // that is how an inserted character reaches WSEdited.
    QObject::connect(memo_, &QPlainTextEdit::textChanged, [this, ed, alive] {
      if (!*alive) return;
      std::string t = ToWin(memo_->toPlainText());
      Guarded(ed, [ed, t] { ed->WSEdited(t); });
    });
    QObject::connect(memo_, &QPlainTextEdit::cursorPositionChanged, [this, ed, alive] {
      if (!*alive) return;
      Integer s, l;
      if (GetSelection(s, l)) ed->WSSelectionChanged(s, l);
    });
  }
  void SetText(const std::string& s) override {
    QSignalBlocker block(memo_);
    std::string lf;
    // Brings every kind of line break to a single LF: a CR just before an LF is dropped, and a CR
    // alone, even as the last character, becomes an LF. So a CR LF b CR c becomes a LF b LF c.
    // ToWin puts the CRs back on the way out.
    for (std::size_t i = 0; i < s.size(); ++i)
      if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) lf += s[i] == '\r' ? '\n' : s[i];
    memo_->setPlainText(AnsiToQ(lf));
  }
  void SetReadOnly(bool v) override { memo_->setReadOnly(v); }
  void SetWordWrap(bool v) override {
    memo_->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }
  void SetScrollBars(Integer s) override {
    // The bars are either always or never there, not shown as needed. Without a bar the text still
    // scrolls with the cursor.
    memo_->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }
  // The two settings are opposites: a memo that wants tabs inserts them, otherwise Tab moves the
  // focus on.
  void SetWantTabs(bool v) override { memo_->setTabChangesFocus(!v); }
  void SetSelection(Integer start, Integer length) override {
    QSignalBlocker block(memo_);
    QTextCursor cur = memo_->textCursor();
    // Start and end are converted separately, because each line break between them counts two for
    // the control and one for Qt. In ab CR LF cd, start 4 and length 2 become the Qt positions 3
    // and 5, which select cd.
    cur.setPosition(ToQt(start));
    if (length > 0) cur.setPosition(ToQt(start + length), QTextCursor::KeepAnchor);
    memo_->setTextCursor(cur);
  }
  bool GetSelection(Integer& start, Integer& length) const override {
    QTextCursor cur = memo_->textCursor();
    // selectionStart is never after selectionEnd, whichever way the user dragged, so the length is
    // never negative. With no selection both are the cursor's position and the length is 0.
    start = ToWinPos(cur.selectionStart());
    length = ToWinPos(cur.selectionEnd()) - start;
    return true;
  }
  void ClipboardOp(TWSClipboardOp op) override {
    switch (op) {
      case coCut: memo_->cut(); break;
      case coCopy: memo_->copy(); break;
      case coPaste: memo_->paste(); break;
      // Removes the selection without touching the clipboard; with nothing selected it does
      // nothing.
      case coClear: memo_->textCursor().removeSelectedText(); break;
      case coUndo: memo_->undo(); break;
    }
  }
  bool CanUndo() const override { return memo_->document()->isUndoAvailable(); }
  // The vertical scroll bar of a QPlainTextEdit counts lines, not pixels, so its value is the
  // number of the top line. With word wrap, each row of a wrapped line counts. ScrollToLine uses
  // the same unit.
  Integer FirstVisibleLine() const override { return memo_->verticalScrollBar()->value(); }
  void ScrollToLine(Integer line) override {
    // A negative line asks for the cursor to be brought into view instead of a given line. Lines
    // past the end are held to the scroll bar's range.
    if (line < 0)
      memo_->ensureCursorVisible();
    else
      memo_->verticalScrollBar()->setValue(line);
  }
  void InsertChar(char c) override { memo_->insertPlainText(AnsiToQ(std::string(1, c))); }
  bool GetCharFormat(TFont& font) const override {
    QTextCursor cur = memo_->textCursor();
    // The format of the selection's first character (the cursor's format
    // gives the one before the position).
    if (cur.hasSelection()) {
      // Collapses the selection to its start, then steps over one character, so that the character
      // before the position is the first one selected. The cursor is a copy: the memo's own
      // selection does not move.
      cur.setPosition(cur.selectionStart());
      cur.movePosition(QTextCursor::NextCharacter);
    }
    QTextCharFormat f = cur.charFormat();
    // A character format holds only what was set on it; the memo's font fills in the rest.
    QFont qf = f.font().resolve(memo_->font());
    font.SetName(QToAnsi(qf.family()));
    // A negative height is a character height in pixels. A font set in points has a pixelSize of
    // -1 and is converted: 10 points at 96 pixels per inch is 13.33, rounded to 13 and stored as
    // -13.
    if (qf.pixelSize() > 0)
      font.SetHeight(-qf.pixelSize());
    else
      font.SetHeight(-Integer(std::lround(qf.pointSizeF() * font.PixelsPerInch() / 72.0)));
    TFontStyles st;
    if (qf.bold()) st.Include(fsBold);
    if (qf.italic()) st.Include(fsItalic);
    if (qf.underline()) st.Include(fsUnderline);
    if (qf.strikeOut()) st.Include(fsStrikeOut);
    font.SetStyle(st);
    // Text without a colour of its own leaves the caller's font colour as it was.
    if (f.foreground().style() != Qt::NoBrush) font.SetColor(FromQColor(f.foreground().color()));
    return true;
  }
  // Only the attributes named in the mask go into the format, and it is merged rather than set, so
  // the text keeps the others: with cfColor alone, bold words stay bold. Without a selection the
  // format applies to what is typed next.
  void SetCharFormat(const TFont& font, Cardinal mask) override {
    // A change of format makes the memo emit textChanged, which would be reported to the control
    // as an edit by the user.
    QSignalBlocker block(memo_);
    QTextCharFormat f;
    QFont qf = QtFontOf(font);
    if (mask & cfColor) f.setForeground(ToQColor(font.Color()));
    if (mask & cfName) f.setFontFamilies(QStringList{qf.family()});
    // QTextCharFormat has a setter for a size in points but none for one in pixels, hence the bare
    // property.
    if (mask & cfHeight) f.setProperty(QTextFormat::FontPixelSize, qf.pixelSize());
    if (mask & cfStyle) {
      f.setFontWeight(font.Style().Contains(fsBold) ? QFont::Bold : QFont::Normal);
      f.setFontItalic(font.Style().Contains(fsItalic));
      f.setFontUnderline(font.Style().Contains(fsUnderline));
      f.setFontStrikeOut(font.Style().Contains(fsStrikeOut));
    }
    QTextCursor cur = memo_->textCursor();
    if (cur.hasSelection())
      cur.mergeCharFormat(f);
    else
      memo_->mergeCurrentCharFormat(f);
  }

 private:
  static std::string ToWin(const QString& q) {
    std::string a = QToAnsi(q), out;
    for (char c : a) {
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }
  // Walks the text, adding 2 for a line break and 1 for any other character, until the control's
  // position is reached. In ab CR LF cd, position 4 gives 3. Position 3, between CR and LF, also
  // gives 3, just after the break, and a position past the end gives the end.
  Integer ToQt(Integer winPos) const {
    std::string t = QToAnsi(memo_->toPlainText());
    Integer q = 0, w = 0;
    for (; q < Integer(t.size()) && w < winPos; ++q) w += t[std::size_t(q)] == '\n' ? 2 : 1;
    return q;
  }
  Integer ToWinPos(Integer qtPos) const {
    QString t = memo_->toPlainText().left(qtPos);
    // The reverse of ToQt: adds one for each line break before the position, so 3 in ab LF cd
    // gives 4.
    return qtPos + Integer(t.count(QChar('\n')));
  }
  QPlainTextEdit* memo_;
};

// --- owner-drawn items ------------------------------------------------------------------------------

// Paints a list item through the control's DrawItem on its canvas.
class QtOwnerDrawDelegate : public QStyledItemDelegate {
 public:
  // Combo and list boxes share this delegate, so what it needs from the control comes in as
  // functions. They are called at each painting or measure, so a changed canvas or item height is
  // seen the next time Qt asks.
  QtOwnerDrawDelegate(TWinControl* c, std::function<void(Integer, TRect, TOwnerDrawState)> draw,
                      std::function<TCanvas*()> canvas, std::function<Integer()> height)
      : control_(c), draw_(std::move(draw)), canvas_(std::move(canvas)), height_(std::move(height)) {}
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    QImage img(opt.rect.size(), QImage::Format_RGB32);
    Set96Dpi(img);
    TCanvas* c = canvas_();
    // The program draws on a picture of the item alone, whose origin is the item's top left
    // corner, and not at the item's place in the list. The picture is copied to that place at the
    // end.
    c->Impl()->Attach(&img);
    TOwnerDrawState st;
    bool selected = opt.state & QStyle::State_Selected;
    if (selected) st.Include(odSelected);
    if (!(opt.state & QStyle::State_Enabled)) st.Include(odDisabled);
    if (opt.state & QStyle::State_HasFocus) st.Include(odFocused);
    // The canvas is the control's own and is used for item after item, so font and colours are set
    // again each time. They come before the drawing so that DrawItem starts from the normal or
    // highlighted colours and may change them.
    c->Font()->Assign(*control_->Font());
    c->Brush()->SetColor(selected ? clHighlight : control_->Color());
    c->Font()->SetColor(selected ? clHighlightText : control_->Font()->Color());
    Guarded(control_, [&] { draw_(index.row(), {0, 0, opt.rect.width(), opt.rect.height()}, st); });
    // The picture is a local variable: the canvas must let go of it before it is destroyed.
    c->Impl()->Attach(nullptr);
    p->drawImage(opt.rect.topLeft(), img);
  }
  QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(opt, index);
    // The width is the style's measure of the text; only the height is the control's.
    return {s.width(), height_()};
  }

 private:
  TWinControl* control_;
  std::function<void(Integer, TRect, TOwnerDrawState)> draw_;
  std::function<TCanvas*()> canvas_;
  std::function<Integer()> height_;
};

// --- combo boxes -----------------------------------------------------------------------------------

class QtComboWidget : public QComboBox {
 public:
  std::function<void(bool)> OnPopup;
  void showPopup() override {
    // The control is told before the list opens, so that it can still fill it: Qt opens no list
    // for a combo box without items. On closing, the list is hidden first and the control told
    // after.
    if (OnPopup) OnPopup(true);
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (OnPopup) OnPopup(false);
  }
};

class QtComboHandle : public QtHandle<TWSItemsHandle> {
 public:
  explicit QtComboHandle(TControl* c) : QtHandle(c), combo_(new QtComboWidget) {
    combo_->setEditable(true);
    // Enter would otherwise add the typed text to the list, whose items are the control's to set.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    AttachWidget(combo_);
    auto* cb = static_cast<TCustomComboBox*>(c);
    auto alive = alive_;
    // Qt emits activated for a choice by the user, even of the item already current, and not when
    // code changes the index.
    QObject::connect(combo_, QOverload<int>::of(&QComboBox::activated), [cb, alive](int i) {
      if (*alive) Guarded(cb, [cb, i] { cb->WSSelected(i); });
    });
    combo_->OnPopup = [cb, alive](bool down) {
      if (*alive) Guarded(cb, [cb, down] { cb->WSDropDown(down); });
    };
    HookEdit();
  }
  void SetItems(const std::vector<std::string>& items) override {
    QSignalBlocker block(combo_);
    // Clearing the list empties the edit, and Qt then makes the first item added current and shows
    // its text. What the user had typed is saved here and put back once the items are in.
    QString edit = combo_->currentText();
    combo_->clear();
    for (const std::string& s : items) combo_->addItem(AnsiToQ(s));
    if (combo_->isEditable()) combo_->setEditText(edit);
  }
  void SetItemIndex(Integer i) override {
    QSignalBlocker block(combo_);
    combo_->setCurrentIndex(i);
    // A negative index means that no item is chosen, and the edit is emptied with it.
    if (i < 0 && combo_->isEditable()) combo_->setEditText(QString());
  }
  void SetText(const std::string& s) override {
    QSignalBlocker block(combo_);
    if (combo_->isEditable()) combo_->setEditText(AnsiToQ(s));
  }
  void SetStyle(Integer s) override {
    bool editable = s == csDropDown || s == csSimple;
    // Qt deletes the line edit when the combo box stops being editable and creates another when it
    // becomes so again. The new edit has no connection yet, hence the call of HookEdit.
    combo_->setEditable(editable);
    if (editable) HookEdit();
    auto* cb = static_cast<TCustomComboBox*>(control_);
    if (s == csOwnerDrawFixed || s == csOwnerDrawVariable) {
      // The combo does not own its delegate: it is made its child.
      combo_->setItemDelegate(new QtOwnerDrawDelegate(
          cb, [cb](Integer i, TRect r, TOwnerDrawState st) { cb->DrawItem(i, r, st); }, [cb] { return cb->Canvas(); },
          [cb] { return cb->ItemHeight(); }));
      combo_->itemDelegate()->setParent(combo_);
    }
  }
  void SetDropDownCount(Integer n) override { combo_->setMaxVisibleItems(std::max(1, n)); }
  void SetDroppedDown(bool down) override {
    if (down)
      combo_->showPopup();
    else
      combo_->hidePopup();
  }
  bool DroppedDown() const override { return combo_->view() && combo_->view()->isVisible(); }
  void SetMaxLength(Integer v) override {
    if (combo_->lineEdit()) combo_->lineEdit()->setMaxLength(v > 0 ? v : 32767);
  }
  void InsertChar(char c) override {
    QLineEdit* le = combo_->lineEdit();
    if (!le) return;
    le->insert(AnsiToQ(std::string(1, c)));
    auto* cb = static_cast<TCustomComboBox*>(control_);
    std::string t = QToAnsi(le->text());
    Guarded(cb, [cb, t] { cb->WSEdited(t); });
  }

 private:
  void HookEdit() {
    QLineEdit* le = combo_->lineEdit();
    // The mark is kept on the line edit and not in this handle, so that it disappears with the
    // edit it describes. A second call for the same edit returns here; connecting twice would
    // report each key typed twice.
    if (!le || le->property("quillonHooked").toBool()) return;
    le->setProperty("quillonHooked", true);
    auto* cb = static_cast<TCustomComboBox*>(control_);
    auto alive = alive_;
    QObject::connect(le, &QLineEdit::textEdited, [cb, alive](const QString& t) {
      if (*alive) Guarded(cb, [cb, s = QToAnsi(t)] { cb->WSEdited(s); });
    });
    // Without tracking, a widget receives mouse moves only while a button is held down.
    le->setMouseTracking(true);
  }
  QtComboWidget* combo_;
};

// --- list boxes ------------------------------------------------------------------------------------

class QtListHandle : public QtHandle<TWSItemsHandle> {
 public:
  explicit QtListHandle(TControl* c) : QtHandle(c), list_(new QListWidget) {
    AttachWidget(list_);
    auto* lb = static_cast<TCustomListBox*>(c);
    auto alive = alive_;
    QObject::connect(list_, &QListWidget::itemSelectionChanged, [this, lb, alive] {
      if (!*alive) return;
      // One flag for each row, so that the control gets the whole selection at once: with rows 1
      // and 3 of four selected, false, true, false, true. The current row goes separately and is
      // -1 when there is none.
      std::vector<bool> sel(std::size_t(list_->count()), false);
      for (QListWidgetItem* it : list_->selectedItems()) sel[std::size_t(list_->row(it))] = true;
      Integer cur = list_->currentRow();
      Guarded(lb, [lb, cur, sel] { lb->WSSelected(cur, sel); });
    });
    // The control's style is read only here, when the handle is created; SetStyle below receives
    // the multiple selection flag instead.
    if (lb->Style != lbStandard) {
      // The view does not own its delegate: the list does.
      list_->setItemDelegate(new QtOwnerDrawDelegate(
          lb, [lb](Integer i, TRect r, TOwnerDrawState st) { lb->DrawItem(i, r, st); }, [lb] { return lb->Canvas(); },
          [lb] { return lb->ItemHeight(); }));
      list_->itemDelegate()->setParent(list_);
    }
  }
  void SetItems(const std::vector<std::string>& items) override {
    QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& s : items) list_->addItem(AnsiToQ(s));
  }
  void SetItemIndex(Integer i) override {
    QSignalBlocker block(list_);
    list_->setCurrentRow(i);
  }
  void SetStyle(Integer multi) override {
    list_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  }
  Integer TopIndex() const override {
    // The row under the viewport's top left corner is the first one visible, even if partly
    // scrolled out. An empty list gives 0.
    QModelIndex i = list_->indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
  }
  void SetTopIndex(Integer i) override {
    if (QListWidgetItem* it = list_->item(i)) list_->scrollToItem(it, QAbstractItemView::PositionAtTop);
  }
  bool ItemAt(TPoint p, Integer& index) const override {
    // The point is relative to the list widget, frame included, while indexAt expects one relative
    // to the viewport inside it. With a frame of 1 pixel, (5, 1) becomes (4, 0). ItemRect makes
    // the opposite conversion.
    QPoint v = list_->viewport()->mapFrom(list_, QPoint(p.X, p.Y));
    QModelIndex i = list_->indexAt(v);
    // Below the last item the index is -1, yet the result is still true: it does not tell whether
    // an item was found.
    index = i.isValid() ? i.row() : -1;
    return true;
  }
  bool ItemRect(Integer index, TRect& r) const override {
    QListWidgetItem* it = list_->item(index);
    if (!it) return false;
    QRect v = list_->visualItemRect(it);
    v.translate(list_->viewport()->mapTo(list_, QPoint(0, 0)));
    r = FromQRect(v);
    return true;
  }
  void InvalidateItem(Integer index) override {
    if (QListWidgetItem* it = list_->item(index)) list_->viewport()->update(list_->visualItemRect(it));
  }

 private:
  QListWidget* list_;
};

// --- scroll and progress bars ------------------------------------------------------------------------

TScrollCode ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return scLineDown;
    case QAbstractSlider::SliderSingleStepSub: return scLineUp;
    case QAbstractSlider::SliderPageStepAdd: return scPageDown;
    case QAbstractSlider::SliderPageStepSub: return scPageUp;
    case QAbstractSlider::SliderToMinimum: return scTop;
    case QAbstractSlider::SliderToMaximum: return scBottom;
    // Dragging the thumb (SliderMove) ends up here. SliderNoAction does not, as the caller has
    // already dropped it.
    default: return scTrack;
  }
}

class QtScrollBarHandle : public QtHandle<TWSRangeHandle> {
 public:
  explicit QtScrollBarHandle(TControl* c) : QtHandle(c), bar_(new QScrollBar(Qt::Horizontal)) {
    AttachWidget(bar_);
    auto* sb = static_cast<TScrollBar*>(c);
    auto alive = alive_;
    QObject::connect(bar_, &QAbstractSlider::actionTriggered, [this, sb, alive](int action) {
      if (!*alive || action == QAbstractSlider::SliderNoAction) return;
      // When Qt emits actionTriggered, sliderPosition is already where the action would take the
      // thumb but the value has not followed yet, so a position set here still replaces it. The
      // flag is tested again after WSScroll, because the program's handler may have ended this
      // handle.
      int thumb = bar_->sliderPosition();
      Guarded(sb, [sb, action, thumb] { sb->WSScroll(ScrollCodeOf(action), thumb); });
      // The control decides where the thumb ends (OnScroll may change it).
      if (*alive) bar_->setSliderPosition(sb->Position());
    });
    QObject::connect(bar_, &QAbstractSlider::sliderReleased, [this, sb, alive] {
      if (!*alive) return;
      int thumb = bar_->sliderPosition();
      Guarded(sb, [sb, thumb, alive] {
        // The end of a drag is two messages, the final position and then the end of scrolling. The
        // flag is tested between them as the first may end the handle.
        sb->WSScroll(scPosition, thumb);
        if (*alive) sb->WSScroll(scEndScroll, thumb);
      });
    });
  }
  void SetKind(Integer horizontal) override { bar_->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical); }
  void SetRange(Integer min, Integer max, Integer pos, Integer page, Integer small, Integer large) override {
    QSignalBlocker block(bar_);
    // The control's maximum includes the page shown, while Qt's is the last position the thumb can
    // take. From 0 to 99 with a page of 10, the thumb stops at 90, where the page covers 90 to 99.
    // A page of 0 or 1 leaves the maximum alone, and a page larger than the range pins the thumb
    // at the minimum.
    bar_->setRange(min, std::max(min, max - std::max(0, page - 1)));
    bar_->setPageStep(page > 0 ? page : large);
    bar_->setSingleStep(small);
    // The range is set first because setValue holds the value within the range in force at that
    // moment.
    bar_->setValue(pos);
  }

 private:
  QScrollBar* bar_;
};

// A progress bar only shows a value, so no signal is connected, and the page and step sizes of
// SetRange are ignored.
class QtProgressHandle : public QtHandle<TWSRangeHandle> {
 public:
  explicit QtProgressHandle(TControl* c) : QtHandle(c), bar_(new QProgressBar) {
    bar_->setTextVisible(false);
    AttachWidget(bar_);
  }
  void SetKind(Integer horizontal) override { bar_->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical); }
  void SetRange(Integer min, Integer max, Integer pos, Integer, Integer, Integer) override {
    // Set before the value, since a QProgressBar ignores a value outside its range. With both ends
    // 0 Qt shows a busy indicator instead of a proportion.
    bar_->setRange(min, max);
    bar_->setValue(pos);
  }

 private:
  QProgressBar* bar_;
};

}  // namespace

// Each call creates a new handle with its widget. The parent widget passed is not used here. A
// kind without a handle in this switch gives null, which the caller has to expect.
TWSHandle* CreateQtStdHandle(TControl* c, TWSKind kind, QWidget*) {
  switch (kind) {
    case wkButton:
    case wkCheckBox:
    case wkRadioButton: return new QtButtonHandle(c, kind);
    case wkEdit: return new QtEditHandle(c);
    case wkMemo: return new QtMemoHandle(c);
    case wkComboBox: return new QtComboHandle(c);
    case wkListBox: return new QtListHandle(c);
    case wkScrollBar: return new QtScrollBarHandle(c);
    case wkProgressBar: return new QtProgressHandle(c);
    case wkTreeView: return CreateQtTreeHandle(c);
    case wkDateTimePicker:
    case wkMonthCalendar: return CreateQtDateHandle(c, kind);
    default: return nullptr;
  }
}
