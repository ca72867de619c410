// The clipboard: ANSI text through the window system's clipboard (a private
// one when no display is open). Qt-free.
#pragma once

#include <string>

#include "platform/Object.h"

constexpr Word CF_TEXT = 1;
constexpr Word CF_BITMAP = 2;

class TClipboard : public TObject {
  Q_CLASS(TClipboard, TObject)
 public:
  std::string AsText() const;
  // The text in UTF-8, every character kept (AsText loses what ANSI lacks).
  std::string AsUtf8Text() const;
  void SetAsText(const std::string& ansi);
  bool HasFormat(Word format) const;
  void Clear();
  void Open() {}
  void Close() {}

 private:
  std::string own_;  // used without a display
};

TClipboard* Clipboard();
