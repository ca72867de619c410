/*
 * Passes text to and from the window system's clipboard, and keeps the last text set as a fallback
 * for when the window system cannot supply any.
 */
#include "platform/qt/Clipbrd.h"

#include "platform/CodePages.h"
#include "platform/qt/WidgetSet.h"

TClipboard* Clipboard() {
  // Made on first use and shared by all callers.
  static auto* c = new TClipboard;
  return c;
}

std::string TClipboard::AsText() const {
  std::string s;
  if (WidgetSet().ClipboardText(s)) return s;
  return own_;
}

std::string TClipboard::AsUtf8Text() const {
  std::string s;
  if (WidgetSet().ClipboardUtf8Text(s)) return s;
  return AnsiToUtf8(own_);
}

void TClipboard::SetAsText(const std::string& ansi) {
  own_ = ansi;
  WidgetSet().SetClipboardText(ansi);
}

bool TClipboard::HasFormat(Word format) const { return format == CF_TEXT && !AsText().empty(); }

void TClipboard::Clear() { SetAsText(""); }
