// Rich edits.
#include "platform/qt/RichEdit.h"

#include <algorithm>
#include <cctype>

#include "platform/SysUtils.h"

namespace {

// Letters and digits of Windows-1252 (what bounds a whole word).
bool IsWordChar(unsigned char c) {
  // The parameter is unsigned because isalnum is undefined for negative values other than EOF. The
  // codes listed next are accepted whatever the C locale says; 0xD7 and 0xF7 are left out as the
  // multiplication and division signs.
  if (std::isalnum(c)) return true;
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F || c == 0xAA ||
         c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

}  // namespace

// --- attributes ------------------------------------------------------------------------------

void TTextAttributes::Current(TFont& f) const {
  if (!edit_) return;
  // The control's font is the starting point, and the handle then overlays the selection's format.
  // Without an edit handle the control's font is the answer.
  f.Assign(*edit_->Font());
  if (selection_) {
    if (auto* h = dynamic_cast<TWSEditHandle*>(edit_->WSHandle())) h->GetCharFormat(f);
  }
}

#define Q_ATTRIBUTE_GETTER(Type, Name) \
  Type TTextAttributes::Name() const { \
    TFont f;                           \
    Current(f);                        \
    return f.Name();                   \
  }
Q_ATTRIBUTE_GETTER(TColor, Color)
Q_ATTRIBUTE_GETTER(std::string, Name)
Q_ATTRIBUTE_GETTER(Integer, Height)
Q_ATTRIBUTE_GETTER(Integer, Size)
Q_ATTRIBUTE_GETTER(TFontStyles, Style)
#undef Q_ATTRIBUTE_GETTER

void TTextAttributes::Apply(const TFont& f, Cardinal mask) {
  if (!edit_) return;
  if (!selection_) {
    // The defaults are the control's font: the text without its own
    // attributes follows it.
    TFont merged;
    // Starts from a copy of the control's font, so attributes outside the mask keep their values.
    merged.Assign(*edit_->Font());
    if (mask & cfColor) merged.SetColor(f.Color());
    if (mask & cfName) merged.SetName(f.Name());
    if (mask & cfHeight) merged.SetHeight(f.Height());
    if (mask & cfStyle) merged.SetStyle(f.Style());
    edit_->SetFont(merged);
    return;
  }
  if (auto* h = dynamic_cast<TWSEditHandle*>(edit_->WSHandle())) h->SetCharFormat(f, mask);
}

void TTextAttributes::SetColor(TColor c) {
  // The setters share this pattern: Current fills in a whole font, one attribute is changed, and
  // the mask names it as the one to apply.
  TFont f;
  Current(f);
  f.SetColor(c);
  Apply(f, cfColor);
}

void TTextAttributes::SetName(const std::string& n) {
  TFont f;
  Current(f);
  f.SetName(n);
  Apply(f, cfName);
}

void TTextAttributes::SetHeight(Integer h) {
  TFont f;
  Current(f);
  f.SetHeight(h);
  Apply(f, cfHeight);
}

void TTextAttributes::SetSize(Integer points) {
  TFont f;
  Current(f);
  f.SetSize(points);
  // The size travels as a height: Apply reads f.Height(), and there is no separate mask bit for
  // points.
  Apply(f, cfHeight);
}

void TTextAttributes::SetStyle(TFontStyles s) {
  TFont f;
  Current(f);
  f.SetStyle(s);
  Apply(f, cfStyle);
}

// Current is not needed here, since all four attributes come from f.
void TTextAttributes::Assign(const TFont& f) { Apply(f, cfColor | cfName | cfHeight | cfStyle); }

// --- the control ------------------------------------------------------------------------------

TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner) {}

void TCustomRichEdit::WSSelectionChanged(Integer start, Integer length) {
  TCustomMemo::WSSelectionChanged(start, length);
  if (OnSelectionChange) OnSelectionChange(this);
}

Integer TCustomRichEdit::FindText(const std::string& text, Integer start, Integer length, TSearchTypes options) const {
  std::string all = GetText();
  if (text.empty() || start < 0 || start > Integer(all.size())) return -1;
  // A negative length searches to the end of the text. Otherwise start 4 and length 6 give end 10,
  // cut to the text's size.
  Integer end = length < 0 ? Integer(all.size()) : std::min<Integer>(Integer(all.size()), start + length);
  bool matchCase = options.Contains(stMatchCase);
  // Positions found in hay are used as indexes into all, so upper-casing has to keep one byte for
  // one byte.
  std::string hay = matchCase ? all : AnsiUpperCase(all);
  std::string needle = matchCase ? text : AnsiUpperCase(text);
  for (std::size_t at = hay.find(needle, std::size_t(start)); at != std::string::npos; at = hay.find(needle, at + 1)) {
    // The match must lie entirely before end; later matches would end further on, so the search
    // stops.
    if (Integer(at + needle.size()) > end) break;
    if (options.Contains(stWholeWord)) {
      // Neighbours are read from the whole text, even outside the searched range. Looking for the
      // whole word "cat" in "concat cat" rejects position 3, which follows an "n", and returns 7.
      bool before = at > 0 && IsWordChar(static_cast<unsigned char>(all[at - 1]));
      std::size_t after = at + needle.size();
      bool next = after < all.size() && IsWordChar(static_cast<unsigned char>(all[after]));
      if (before || next) continue;
    }
    return Integer(at);
  }
  return -1;
}
