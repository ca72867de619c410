// Rich edits: a memo whose characters carry their own font name, height,
// style and colour (SelAttributes), with a default font (DefAttributes) and
// text search. Qt-free; the text lives in the native editor.
//
// Loading and saving go through Lines as plain text: RTF is neither read nor
// written (PlainText is kept for the callers that set it).
#pragma once

#include "platform/Sets.h"
#include "platform/qt/StdCtrls.h"

class TCustomRichEdit;

// The character attributes of the selection, or the control's defaults.
class TTextAttributes : public TObject {
  Q_CLASS(TTextAttributes, TObject)
 public:
  TTextAttributes(TCustomRichEdit* edit = nullptr, bool selection = false) : edit_(edit), selection_(selection) {}
  TColor Color() const;
  void SetColor(TColor c);
  std::string Name() const;
  void SetName(const std::string& n);
  Integer Height() const;
  void SetHeight(Integer h);
  Integer Size() const;
  void SetSize(Integer points);
  TFontStyles Style() const;
  void SetStyle(TFontStyles s);
  // All four from a font.
  void Assign(const TFont& f);

 private:
  void Current(TFont& f) const;
  void Apply(const TFont& f, Cardinal mask);
  TCustomRichEdit* edit_;
  bool selection_;
};

enum TSearchType { stWholeWord, stMatchCase };
using TSearchTypes = TSet<TSearchType, 2>;

class TCustomRichEdit : public TCustomMemo {
  Q_CLASS(TCustomRichEdit, TCustomMemo)
 public:
  explicit TCustomRichEdit(TComponent* owner = nullptr);
  TTextAttributes* SelAttributes() { return &selAttributes_; }
  TTextAttributes* DefAttributes() { return &defAttributes_; }
  bool PlainText = false;
  // The position of `text` within [start, start + length) of Text, or -1.
  // Whole words are bounded by characters that are not letters or digits.
  Integer FindText(const std::string& text, Integer start, Integer length, TSearchTypes options) const;
  TNotifyEvent OnSelectionChange;
  void WSSelectionChanged(Integer start, Integer length) override;

 private:
  TTextAttributes selAttributes_{this, true};
  TTextAttributes defAttributes_{this, false};
};

class TRichEdit : public TCustomRichEdit {
  Q_CLASS(TRichEdit, TCustomRichEdit)
 public:
  explicit TRichEdit(TComponent* owner = nullptr) : TCustomRichEdit(owner) {}
};
