/*
 * Splits an edit mask into its fields, translates it into the toolkit's input-mask syntax, and
 * converts between a value and the text shown in the mask. Both conversions walk the same list of
 * places, so a position in the shown text tells whether its character is a literal. The control
 * stores the shown text and works out its value on reading, so a change of mask has to read the
 * value before the mask is replaced.
 */
#include "platform/qt/Mask.h"

#include <cstring>
#include <vector>

namespace {

// One place of a mask: a character the user types, or a literal shown as is.
struct MaskPlace {
  bool Literal;
  char Char;  // the literal, or the mask character
};

// Places match the shown text one for one: "!99 99" gives five, the third a literal space.
std::vector<MaskPlace> Places(const std::string& mask) {
  std::vector<MaskPlace> out;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    switch (c) {
      case '!':
      case '>':
      case '<': continue;  // directions, no place of their own
      case '\\':
        if (i + 1 < mask.size()) out.push_back({true, mask[++i]});
        continue;
      case 'L': case 'l': case 'A': case 'a': case 'C': case 'c': case '0': case '9': case '#':
        out.push_back({false, c});
        continue;
      case '_': out.push_back({true, ' '}); continue;
      default: out.push_back({true, c}); continue;
    }
  }
  return out;
}

// Edit-mask characters and their counterparts in the toolkit's input masks
// (whose digit characters are the other way round: its "9" is required).
struct MaskMap {
  char Delphi;
  char Qt;
};
const MaskMap kMaskMap[] = {
    {'L', 'A'}, {'l', 'a'}, {'A', 'N'}, {'a', 'n'}, {'C', 'X'}, {'c', 'x'}, {'0', '9'}, {'9', '0'}, {'#', '#'},
};
// Characters the toolkit reads as mask characters: escaped when literal.
const char* const kQtSpecial = "AaNnXx90Dd#HhBb><!\\[]{};";

}  // namespace

TEditMaskParts SplitEditMask(const std::string& editMask) {
  TEditMaskParts p;
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < editMask.size(); ++i) {
    char c = editMask[i];
    // The backslash stays with its character so that later passes still see the escape; an escaped
    // semicolon does not end the field.
    if (c == '\\' && i + 1 < editMask.size()) {
      fields.back() += c;
      fields.back() += editMask[++i];
    } else if (c == ';' && fields.size() < 3) {
      // Semicolons after the second belong to the third field: "99;1;;" has a semicolon as its
      // blank.
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  p.Mask = fields[0];
  // An empty field leaves the default; otherwise its first character decides, and anything but 0
  // keeps the literals.
  if (fields.size() > 1 && !fields[1].empty()) p.SaveLiterals = fields[1][0] != '0';
  if (fields.size() > 2 && !fields[2].empty()) p.Blank = fields[2][0];
  return p;
}

// "!99 99;0;-" becomes "00 00;-": the direction is dropped, the digits are mapped and the blank
// goes last.
std::string QtInputMaskOf(const std::string& editMask) {
  TEditMaskParts p = SplitEditMask(editMask);
  if (p.Mask.empty()) return "";
  std::string out;
  for (std::size_t i = 0; i < p.Mask.size(); ++i) {
    char c = p.Mask[i];
    if (c == '!') continue;
    // Tested before the single signs, or the pair would come out as two case conversions.
    if (c == '<' && i + 1 < p.Mask.size() && p.Mask[i + 1] == '>') {
      out += '!';  // case conversion off
      ++i;
      continue;
    }
    if (c == '>' || c == '<') {
      out += c;
      continue;
    }
    bool mapped = false;
    for (const MaskMap& m : kMaskMap)
      if (m.Delphi == c) {
        out += m.Qt;
        mapped = true;
      }
    if (mapped) continue;
    if (c == '\\' && i + 1 < p.Mask.size()) c = p.Mask[++i];
    else if (c == '_') c = ' ';
    if (std::strchr(kQtSpecial, c)) out += '\\';
    out += c;
  }
  out += ';';
  out += p.Blank;
  return out;
}

// With "!99 99;0;-", "12 3-" gives "123": the literal is skipped, the blank becomes a space and is
// then trimmed.
std::string MaskedTextToText(const std::string& editMask, const std::string& editText) {
  TEditMaskParts p = SplitEditMask(editMask);
  if (p.Mask.empty()) return editText;
  std::vector<MaskPlace> places = Places(p.Mask);
  std::string out;
  for (std::size_t i = 0; i < places.size() && i < editText.size(); ++i) {
    char c = editText[i];
    if (places[i].Literal) {
      if (p.SaveLiterals) out += c;
    } else {
      out += c == p.Blank ? ' ' : c;
    }
  }
  if (!p.SaveLiterals)
    while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string FormatMaskText(const std::string& editMask, const std::string& value) {
  TEditMaskParts p = SplitEditMask(editMask);
  if (p.Mask.empty()) return value;
  std::vector<MaskPlace> places = Places(p.Mask);
  std::string out;
  std::size_t v = 0;
  for (const MaskPlace& place : places) {
    if (place.Literal) {
      out += place.Char;
      if (p.SaveLiterals && v < value.size()) ++v;  // the value holds the literal too
    } else {
      // A value that is too short leaves blanks: "123" in "!99 99;0;-" shows as "12 3-".
      char c = v < value.size() ? value[v++] : p.Blank;
      out += c == ' ' ? p.Blank : c;
    }
  }
  return out;
}

TCustomMaskEdit::TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCustomMaskEdit::SetEditMask(const std::string& m) {
  // Read while editMask_ is still the old one, since GetText removes literals and blanks by that
  // mask.
  std::string value = GetText();
  editMask_ = m;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetInputMask(QtInputMaskOf(m));
  SetText(value);
}

std::string TCustomMaskEdit::GetText() const { return MaskedTextToText(editMask_, TCustomEdit::GetText()); }

void TCustomMaskEdit::SetText(const std::string& s) {
  std::string shown = IsMasked() ? FormatMaskText(editMask_, s) : s;
  // Compared in its shown form; an equal text sends no CM_TEXTCHANGED.
  if (shown == TCustomEdit::GetText()) return;
  text_ = Cased(shown);
  if (ws_) ws_->SetText(text_);
  Perform(CM_TEXTCHANGED);
}

void TCustomMaskEdit::InitializeWS() {
  // A mask set while ws_ was null was just stored; it reaches the widget here.
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetInputMask(QtInputMaskOf(editMask_));
  TCustomEdit::InitializeWS();
}
