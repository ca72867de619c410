/*
 * Measures text from built-in width tables rather than from an installed font. A font's name and
 * pitch choose one of three families, its style picks the table within that family, and its height
 * gives the em size in pixels. Widths, ascents and descents are in thousandths of the em, and
 * become pixels only when multiplied by it.
 */
#include "platform/qt/AfmMetrics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

struct TablePolice {
  const char* Nom;
  // Entry 0 is character code 32, so the 224 entries reach code 255.
  short Largeurs[224];
};

const TablePolice kTables[] = {
#include "platform/qt/AfmMetrics_table.inc"
};

// Only `nom` is lowered, so `mot` must be given in lower case.
bool Contient(const std::string& nom, const char* mot) {
  std::string bas(nom), m(mot);
  std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
  return bas.find(m) != std::string::npos;
}

// Four tables per family, in the order plain, bold, italic, bold italic; the included table must
// keep this order.
Integer IndexTable(TFamilleStandard famille, bool gras, bool italique) {
  return Integer(famille) * 4 + (gras ? 1 : 0) + (italique ? 2 : 0);
}

// The small margin stops floating-point noise just above a whole number from adding a pixel.
Integer Plafond(double v) { return Integer(std::ceil(v - 1e-9)); }

}  // namespace

TFamilleStandard FamilleStandardDe(const std::string& nom, TFontPitch pitch) {
  if (pitch == fpFixed || Contient(nom, "courier") || Contient(nom, "mono")) return TFamilleStandard::Courier;
  // "sans serif" contains "serif", hence the exclusion that sends such names to Helvetica.
  if (Contient(nom, "times") || (Contient(nom, "serif") && !Contient(nom, "sans serif")) || Contient(nom, "roman"))
    return TFamilleStandard::Times;
  return TFamilleStandard::Helvetica;
}

std::string NomPoliceStandard(TFamilleStandard famille, bool gras, bool italique) {
  return kTables[IndexTable(famille, gras, italique)].Nom;
}

std::string FamilleCompatible(TFamilleStandard famille) {
  switch (famille) {
    case TFamilleStandard::Times: return "Liberation Serif";
    case TFamilleStandard::Courier: return "Liberation Mono";
    default: return "Liberation Sans";
  }
}

Integer AscendantStandard(TFamilleStandard famille) {
  switch (famille) {
    case TFamilleStandard::Times: return 891;
    case TFamilleStandard::Courier: return 833;
    default: return 905;
  }
}

Integer DescendantStandard(TFamilleStandard famille) {
  switch (famille) {
    case TFamilleStandard::Times: return 216;
    case TFamilleStandard::Courier: return 300;
    default: return 212;
  }
}

Integer EmPixelsStandard(const TFont& font) {
  // A negative height is the em itself; a positive one is the whole cell, ascent plus descent.
  // Height 16 in Helvetica gives 16000 / 1117, so 14.
  if (font.Height() < 0) return -font.Height();
  if (font.Height() == 0) return 11;
  TFamilleStandard f = FamilleStandardDe(font.Name(), font.Pitch());
  double cellule = AscendantStandard(f) + DescendantStandard(f);
  return std::max(1, Integer(std::lround(font.Height() * 1000.0 / cellule)));
}

TAfmTextMeasurer::TAfmTextMeasurer(const TFont& font) {
  TFamilleStandard f = FamilleStandardDe(font.Name(), font.Pitch());
  widths_ = kTables[IndexTable(f, font.Style().Contains(fsBold), font.Style().Contains(fsItalic))].Largeurs;
  em_ = EmPixelsStandard(font);
  ascent_ = Plafond(em_ * AscendantStandard(f) / 1000.0);
  descent_ = Plafond(em_ * DescendantStandard(f) / 1000.0);
}

Integer TAfmTextMeasurer::TextWidth(std::string_view ansi) const {
  long total = 0;
  // Codes below 32 count for nothing. The sum stays in thousandths and is rounded once, so errors
  // do not build up per character.
  for (unsigned char c : ansi) total += c >= 32 ? widths_[c - 32] : 0;
  return Integer(std::lround(double(total) * em_ / 1000.0));
}

Integer TAfmTextMeasurer::AverageCharWidth() const { return std::max(1, TextWidth("x")); }
