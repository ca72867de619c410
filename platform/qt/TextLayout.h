// The layout half of the Windows DrawText call: prefix ("&") processing, line
// breaks, word wrapping, tab expansion, ellipsis, alignment and DT_CALCRECT.
// Pure: it measures through ITextMeasurer, so it is tested with fixed
// advances and runs on a canvas with the font's real metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/WinTypes.h"

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Advance width of an ANSI text, in pixels.
  virtual Integer TextWidth(std::string_view ansi) const = 0;
  // Height of a line: ascent + descent (the font's tmHeight).
  virtual Integer LineHeight() const = 0;
  virtual Integer ExternalLeading() const { return 0; }
  // tmAveCharWidth: tab stops fall every 8 of them.
  virtual Integer AverageCharWidth() const { return TextWidth("x"); }
};

// Every character as wide as `charWidth`, lines `lineHeight` high: the
// metrics used when no display is open, and by the tests.
class TFixedTextMeasurer : public ITextMeasurer {
 public:
  TFixedTextMeasurer(Integer charWidth = 6, Integer lineHeight = 13, Integer externalLeading = 0)
      : cw_(charWidth), lh_(lineHeight), el_(externalLeading) {}
  Integer TextWidth(std::string_view ansi) const override { return Integer(ansi.size()) * cw_; }
  Integer LineHeight() const override { return lh_; }
  Integer ExternalLeading() const override { return el_; }
  Integer AverageCharWidth() const override { return cw_; }

 private:
  Integer cw_, lh_, el_;
};

// A piece of a line drawn at X (lines are cut at tabs when tabs expand).
struct TTextRun {
  std::string Text;
  Integer X = 0;
};

struct TTextLine {
  std::vector<TTextRun> Runs;
  Integer X = 0;       // left of the line's text
  Integer Y = 0;       // top of the line
  Integer Width = 0;   // advance of the whole line
  // Accelerator underline ("&x"): its left and width, or UnderlineWidth 0.
  Integer UnderlineX = 0;
  Integer UnderlineWidth = 0;
};

struct TTextLayout {
  std::vector<TTextLine> Lines;
  Integer LineHeight = 0;
  // The rectangle DT_CALCRECT answers (Left and Top kept).
  TRect CalcRect;
  // DrawText's result: the height of the text, or with DT_VCENTER/DT_BOTTOM
  // the offset from the rectangle's top to the bottom of the text.
  Integer Result = 0;
};

// Lays out `text` (ANSI) in `rect` as DrawText does with `flags` (the DT_
// values of WinApi.h). Vertical alignment applies to single lines only;
// DT_CALCRECT sets Right to Left + the widest line (wider than the rectangle
// when a word does not fit) and Bottom to Top + the lines' height.
TTextLayout LayoutText(const ITextMeasurer& m, std::string_view text, const TRect& rect, Cardinal flags);

// The text without its accelerator marks ("&&" gives "&"), and the index of
// the accelerator character in the result (-1 when none).
std::string StripPrefix(std::string_view text, Integer* acceleratorIndex = nullptr);
