// The entry-field pack: edits for texts and numbers with a picture mask.
// Mask characters: "9" and "0" a digit, "#" a digit, a sign or a blank,
// "." the decimal point (typed as "." or ","), any other character a literal
// that the field puts in by itself. Qt-free; the engine is pure.
#pragma once

#include <functional>
#include <string>

#include "platform/qt/StdCtrls.h"

class TPictureMask {
 public:
  TPictureMask() = default;
  explicit TPictureMask(std::string mask) : mask_(std::move(mask)) {}
  const std::string& Mask() const { return mask_; }
  bool Empty() const { return mask_.empty(); }
  // The longest text the mask holds.
  Integer Length() const { return Integer(mask_.size()); }
  bool IsPlaceholder(Integer i) const;
  // Whether c may stand at place i.
  bool AcceptsAt(Integer i, char c) const;
  // Types c at the caret: literals are put in by themselves, the decimal
  // point jumps to its place; false (text and caret unchanged) when the mask
  // refuses it, or when the field is full and may not push characters off.
  bool Type(std::string& text, Integer& caret, char c, bool pushOff = true) const;
  // Whether the whole text fits the mask (it may stop early).
  bool Matches(const std::string& text) const;

 private:
  Integer DecimalPoint() const;
  std::string mask_;
};

enum TEntryOption { eoNoSelectAll, eoTrimBlanks, eoNoPushOff, eoBorder };
using TEntryOptions = TSet<TEntryOption, 4>;
enum TEntryDataType { edtText, edtInteger, edtFloat };
using TEntryErrorEvent = std::function<void(TObject* sender, char refused)>;

class TEntryField : public TCustomEdit {
  Q_CLASS(TEntryField, TCustomEdit)
 public:
  explicit TEntryField(TComponent* owner = nullptr);
  const std::string& PictureMask() const { return mask_.Mask(); }
  void SetPictureMask(const std::string& m);
  TEntryDataType DataType = edtText;
  TEntryOptions Options() const { return options_; }
  void SetOptions(TEntryOptions o);
  // The text, its surrounding blanks removed with eoTrimBlanks.
  std::string GetText() const override;
  // A refused character (after the beep).
  TEntryErrorEvent OnEntryError;
  TFormBorderStyle ControlBorderStyle() const override {
    return options_.Contains(eoBorder) ? bsSingle : bsNone;
  }

 protected:
  void KeyPress(char& key) override;
  void DoEnter() override;

 private:
  void Refuse(char c);
  TPictureMask mask_;
  TEntryOptions options_{eoBorder};
};
