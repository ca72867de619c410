/*
 * Filters what is typed into an entry field, first by data type, then by picture mask.
 * TPictureMask holds no text: Type() works out the text and caret a keystroke would give, and
 * Matches() judges the whole result. TEntryField::KeyPress() passes it the field's text without
 * the selection, then either stores the answer or beeps and reports the refused character. A mask
 * containing "." is handled as a number, any other place by place.
 */
#include "platform/qt/EntryFields.h"

#include <cctype>

#include "platform/qt/WinApi.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TPictureMask::IsPlaceholder(Integer i) const {
  if (i < 0 || i >= Length()) return false;
  char m = mask_[std::size_t(i)];
  return m == '9' || m == '0' || m == '#';
}

// Any "." in the mask switches Type() and Matches() to the number rules, so "99.99" is a number,
// not two groups with a literal between them. -1 means no point.
Integer TPictureMask::DecimalPoint() const {
  std::size_t p = mask_.find('.');
  return p == std::string::npos ? -1 : Integer(p);
}

bool TPictureMask::AcceptsAt(Integer i, char c) const {
  if (i < 0 || i >= Length()) return false;
  switch (mask_[std::size_t(i)]) {
    case '9':
    case '0': return IsDigit(c);
    case '#': return IsDigit(c) || c == '+' || c == '-' || c == ' ';
    case '.': return c == '.' || c == ',';
    default: return c == mask_[std::size_t(i)];
  }
}

bool TPictureMask::Type(std::string& text, Integer& caret, char c, bool pushOff) const {
  if (Empty()) {
    text.insert(std::size_t(caret), 1, c);
    ++caret;
    return true;
  }
  // The work is done on a copy, so a refusal at any later step leaves the caller's text and caret
  // alone.
  std::string t = text;
  Integer at = std::clamp(caret, 0, Integer(t.size()));
  Integer dp = DecimalPoint();
  if (dp >= 0) {
    // A number: integer digits before the point, decimals after it, each
    // part no longer than the mask's; the point typed as "." or ",".
    if (c == '.' || c == ',') {
      std::size_t have = t.find('.');
      // There is already a point: typing another only moves the caret behind it. In "12.5" the
      // caret goes to 3.
      if (have != std::string::npos) {
        caret = Integer(have) + 1;
        return true;
      }
      // A typed comma is stored as a point, the only separator Matches() looks for.
      t.insert(std::size_t(at), 1, '.');
      if (!Matches(t)) return false;
      text = t;
      caret = at + 1;
      return true;
    }
    t.insert(std::size_t(at), 1, c);
    // With "999.99", a 3 typed after "12" gives "123"; a further 4 would make four integer digits
    // for three places and is refused.
    if (!Matches(t)) return false;
    text = t;
    caret = at + 1;
    return true;
  }
  // Literals before the place are put in by the field.
  while (at < Length() && !IsPlaceholder(at) && c != mask_[std::size_t(at)]) {
    if (at >= Integer(t.size()))
      t += mask_[std::size_t(at)];
    else if (t[std::size_t(at)] != mask_[std::size_t(at)])
      t.insert(std::size_t(at), 1, mask_[std::size_t(at)]);
    ++at;
  }
  if (at >= Length() || !AcceptsAt(at, c)) return false;
  if (Integer(t.size()) >= Length()) {
    // Full: the character replaces the one under the caret, or is refused.
    if (!pushOff && at >= Integer(t.size())) return false;
    // With "99/99" full as "12/34" and the caret at 3, a 5 takes the place of the 3: "12/54".
    if (at < Integer(t.size())) t.erase(std::size_t(at), 1);
  }
  t.insert(std::size_t(at), 1, c);
  if (Integer(t.size()) > Length()) {
    if (!pushOff) return false;
    t.resize(std::size_t(Length()));
  }
  // An insertion moves the characters after it, so the whole text is checked again: a 4 typed in
  // front of "12/3" would put the 2 on the "/" place and is refused.
  if (!Matches(t)) return false;
  text = t;
  caret = at + 1;
  return true;
}

bool TPictureMask::Matches(const std::string& text) const {
  if (Empty()) return true;
  Integer dp = DecimalPoint();
  if (dp >= 0) {
    // Integer part aligned on the point from the right, decimals from the left.
    std::size_t point = text.find('.');
    std::string ip = text.substr(0, point), fp = point == std::string::npos ? "" : text.substr(point + 1);
    // The integer part is aligned on the point: under "999.99" the digits of "12" are tested at
    // places 1 and 2. A text without a point is all integer part.
    if (Integer(ip.size()) > dp || Integer(fp.size()) > Length() - dp - 1) return false;
    if (fp.find('.') != std::string::npos) return false;
    for (Integer i = 0; i < Integer(ip.size()); ++i)
      if (!AcceptsAt(dp - Integer(ip.size()) + i, ip[std::size_t(i)])) return false;
    for (Integer i = 0; i < Integer(fp.size()); ++i)
      if (!AcceptsAt(dp + 1 + i, fp[std::size_t(i)])) return false;
    return true;
  }
  if (Integer(text.size()) > Length()) return false;
  // A blank may stand in any placeholder of an existing text, as in "12/  ", although AcceptsAt()
  // refuses to have it typed over a "9" or "0".
  for (Integer i = 0; i < Integer(text.size()); ++i)
    if (!AcceptsAt(i, text[std::size_t(i)]) && !(IsPlaceholder(i) && text[std::size_t(i)] == ' ')) return false;
  return true;
}

// --- TEntryField ---------------------------------------------------------------------------

TEntryField::TEntryField(TComponent* owner) : TCustomEdit(owner) {}

void TEntryField::SetPictureMask(const std::string& m) {
  mask_ = TPictureMask(m);
  if (!m.empty()) SetMaxLength(mask_.Length());
}

void TEntryField::SetOptions(TEntryOptions o) {
  options_ = o;
  AutoSelect = !o.Contains(eoNoSelectAll);
  // eoBorder decides ControlBorderStyle(), so a change of options can alter both the layout and
  // the drawing.
  Realign();
  Invalidate();
}

std::string TEntryField::GetText() const {
  std::string t = TCustomEdit::GetText();
  if (options_.Contains(eoTrimBlanks)) {
    std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
  }
  return t;
}

void TEntryField::Refuse(char c) {
  MessageBeep(0);
  if (OnEntryError) OnEntryError(this, c);
}

void TEntryField::KeyPress(char& key) {
  TCustomEdit::KeyPress(key);
  // Read as unsigned, accented ANSI letters lie above 127 and go through the checks; as signed
  // values they would fall below 32 and pass for editing keys.
  auto c = static_cast<unsigned char>(key);
  if (key == 0 || c < 32 || readOnly_) return;  // editing keys stay the edit's
  if (DataType == edtInteger && !IsDigit(key) && key != '-' && key != '+') {
    Refuse(key);
    key = 0;
    return;
  }
  if (DataType == edtFloat && !IsDigit(key) && key != '-' && key != '+' && key != '.' && key != ',') {
    Refuse(key);
    key = 0;
    return;
  }
  if (mask_.Empty()) return;
  // The mask decides; the field takes the result itself.
  std::string t = TCustomEdit::GetText();
  // The selection counts in the untrimmed text. The overridden GetText() would shift these
  // positions when eoTrimBlanks removes leading blanks.
  Integer caret = SelStart();
  if (SelLength() > 0) t.erase(std::size_t(caret), std::size_t(SelLength()));
  char typed = key;
  // The key is cleared whether or not the mask accepts it, since the field stores the new text
  // itself and the character must not be inserted a second time.
  key = 0;
  if (!mask_.Type(t, caret, typed, !options_.Contains(eoNoPushOff))) {
    Refuse(typed);
    return;
  }
  Modified = true;
  SetText(t);
  // The caret is set after the text, because its new place may lie beyond the end of the old one.
  SetSelStart(caret);
}

void TEntryField::DoEnter() {
  AutoSelect = !options_.Contains(eoNoSelectAll);
  TCustomEdit::DoEnter();
  if (!AutoSelect) SetSelStart(Integer(TCustomEdit::GetText().size()));  // the caret after the text
}
