// The text metrics every print target shares: the advance widths of the
// standard PDF text fonts (Helvetica, Times and Courier, four styles each),
// from a table tools/gen_afm_metrics.py generates from the AFM files of
// fonts-urw-base35. A page is laid out once with these widths; the PDF
// writer names the same standard fonts, and the screen and the printer draw
// metric-compatible faces (Liberation Sans, Serif and Mono), so a text cut
// or fitted on the page fits wherever the page is replayed.
//
// Any family maps to one of the three: Courier for fixed-pitch and
// "Courier"/"Mono" names, Times for "Times"/"Serif"/"Roman" names, else
// Helvetica. Qt-free.
#pragma once

#include <string>
#include <string_view>

#include "platform/WinTypes.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/TextLayout.h"

enum class TFamilleStandard : Byte { Helvetica, Times, Courier };

TFamilleStandard FamilleStandardDe(const std::string& nomPolice, TFontPitch pitch = fpDefault);
// The standard font's PostScript name: "Helvetica-BoldOblique", "Times-Italic"...
std::string NomPoliceStandard(TFamilleStandard famille, bool gras, bool italique);
// The family the screen and the printer draw for it ("Liberation Sans"...).
std::string FamilleCompatible(TFamilleStandard famille);
// Ascender and descender in 1/1000 em (those of the compatible faces).
Integer AscendantStandard(TFamilleStandard famille);
Integer DescendantStandard(TFamilleStandard famille);

// The em size in pixels of a font: -Height for a negative height, the cell
// height without the family's leading for a positive one, 11 for 0.
Integer EmPixelsStandard(const TFont& font);

// Widths and heights of a font in pixels through the standard metrics.
class TAfmTextMeasurer : public ITextMeasurer {
 public:
  explicit TAfmTextMeasurer(const TFont& font);
  // Rounded once over the whole text, so a text measures the same in one
  // piece and where it is written.
  Integer TextWidth(std::string_view ansi) const override;
  Integer LineHeight() const override { return ascent_ + descent_; }
  Integer AverageCharWidth() const override;
  Integer Ascent() const { return ascent_; }
  Integer Em() const { return em_; }

 private:
  const short* widths_;
  Integer em_, ascent_, descent_;
};
