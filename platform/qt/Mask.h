// The edit with an edit mask of the original ("!99 99 99 99 99 99;0;-"):
// the mask is turned into the toolkit's input mask by a table; Text is the
// edit text without the mask's literals when the mask says not to keep them.
#pragma once

#include <string>

#include "platform/qt/StdCtrls.h"

// The parts of an edit mask: the mask itself, whether the literals are part
// of Text (second field, "1" by default), the blank character (third field,
// "_" by default).
struct TEditMaskParts {
  std::string Mask;
  bool SaveLiterals = true;
  char Blank = '_';
};
TEditMaskParts SplitEditMask(const std::string& editMask);
// The toolkit's input-mask syntax for an edit mask ("" for none). Pure.
std::string QtInputMaskOf(const std::string& editMask);
// Text of an edit text: the literals removed when the mask does not keep
// them, blanks as spaces, trailing blanks trimmed when the mask starts with
// "!"... as the original's FormatMaskText inverse. Pure.
std::string MaskedTextToText(const std::string& editMask, const std::string& editText);
// The edit text of a value: the value's characters in the mask's places,
// the literals between them (the original's FormatMaskText). Pure.
std::string FormatMaskText(const std::string& editMask, const std::string& value);

class TCustomMaskEdit : public TCustomEdit {
  Q_CLASS(TCustomMaskEdit, TCustomEdit)
 public:
  explicit TCustomMaskEdit(TComponent* owner = nullptr);
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& m);
  // The text as shown, with the literals.
  std::string EditText() const { return TCustomEdit::GetText(); }
  // Without the literals when the mask says so.
  std::string GetText() const override;
  // Takes a value as Text gives it and shows it in the mask.
  void SetText(const std::string& s) override;
  bool IsMasked() const { return !editMask_.empty(); }

 protected:
  void InitializeWS() override;

 private:
  std::string editMask_;
};

class TMaskEdit : public TCustomMaskEdit {
  Q_CLASS(TMaskEdit, TCustomMaskEdit)
 public:
  explicit TMaskEdit(TComponent* owner = nullptr) : TCustomMaskEdit(owner) {}
};
