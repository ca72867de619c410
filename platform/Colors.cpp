/*
 * Keeps one process-wide, changeable table of system colours and turns colour values into RGB,
 * contrast figures and text. Negative values are looked up in that table by ColorToRGB, and the
 * contrast functions go through it, so their answers follow SetSysColor until ResetSysColors
 * restores the defaults. The text conversions ignore the table: both directions scan one shared
 * list of names and fall back to a number when no name fits.
 */
#include "platform/Colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"

namespace {

Q_RESOURCESTRING(SInvalidColor, "'%s' n'est pas une valeur entière correcte");

// Windows 7 "standard" values, 0x00BBGGRR.
constexpr std::array<TColor, COLOR_COUNT> kDefaultSysColors = {
    0xC8C8C8,  // scroll bar
    0x000000,  // background
    0xD1B499,  // active caption
    0xDBCDBF,  // inactive caption
    0xF0F0F0,  // menu
    0xFFFFFF,  // window
    0x646464,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0x000000,  // caption text
    0xB4B4B4,  // active border
    0xFCF7F4,  // inactive border
    0xABABAB,  // application workspace
    0xFF9933,  // highlight
    0xFFFFFF,  // highlight text
    0xF0F0F0,  // button face
    0xA0A0A0,  // button shadow
    0x6D6D6D,  // grey text
    0x000000,  // button text
    0x544E43,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x696969,  // 3-D dark shadow
    0xE3E3E3,  // 3-D light
    0x000000,  // tooltip text
    0xE1FFFF,  // tooltip background
    0x000000,  // (unused index 25)
    0xCC6600,  // hot-tracked item
    0xEAD1B9,  // gradient of the active caption
    0xF2E4D7,  // gradient of the inactive caption
    0xFF9933,  // menu highlight
    0xF0F0F0,  // menu bar
};

// Built on the first call, so static initialisers elsewhere may use it. It starts as a copy, which
// leaves kDefaultSysColors intact for ResetSysColors.
std::array<TColor, COLOR_COUNT>& SysColors() {
  static std::array<TColor, COLOR_COUNT> table = kDefaultSysColors;
  return table;
}

struct ColorName {
  TColor Value;
  const char* Name;
};
// The first match wins in both directions. clLtGray and clDkGray are not listed; their values are
// written as clSilver and clGray.
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"},
    {clMedGray, "clMedGray"}, {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"}, {clBtnFace, "clBtnFace"}, {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"}, {clBtnText, "clBtnText"}, {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"}, {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"}, {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"}, {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"}, {clMenu, "clMenu"}, {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuText, "clMenuText"}, {clNone, "clNone"},
    {clScrollBar, "clScrollBar"}, {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"}, {clWindowText, "clWindowText"},
};

}  // namespace

TColor GetSysColor(Integer index) {
  // ColorToRGB can pass 0 to 255, so 31 and above end here as black.
  if (index < 0 || index >= COLOR_COUNT) return 0;
  return SysColors()[index];
}

void SetSysColor(Integer index, TColor value) {
  // The mask keeps entries non-negative, so a lookup needs no second resolution. A system colour
  // given as value is not resolved: clWindow would be stored as 0x000005.
  if (index >= 0 && index < COLOR_COUNT) SysColors()[index] = value & 0xFFFFFF;
}

void ResetSysColors() { SysColors() = kDefaultSysColors; }

// The sign tells a system colour: clBtnFace is 0xFF00000F, negative, and its low byte 15 selects
// the button face. clNone and clDefault are positive and pass through.
TColor ColorToRGB(TColor c) { return c < 0 ? GetSysColor(c & 0xFF) : c; }

namespace {

// The relative luminance of a colour (sRGB channels made linear).
double Luminance(TColor c) {
  c = ColorToRGB(c);
  // Undoes the sRGB gamma of one channel, 0..255 in and 0..1 out.
  auto canal = [](Byte v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives 1 and black 0.
  return 0.2126 * canal(GetRValue(c)) + 0.7152 * canal(GetGValue(c)) + 0.0722 * canal(GetBValue(c));
}

}  // namespace

// Argument order does not matter. The 0.05 terms keep the divisor above zero: white on black is
// 1.05 / 0.05 = 21.
double ContrastRatio(TColor a, TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColor(TColor background, TColor preferred) {
  // Returned as given, so a preferred system colour stays one. White on clGray reaches about 3.95
  // and is refused; black, at about 5.3, replaces it.
  if (ContrastRatio(preferred, background) >= MinimumTextContrast) return preferred;
  return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack : clWhite;
}

// Compares unresolved values: 0xF0F0F0 has no name although clBtnFace may resolve to it. On false,
// ident is left as it was.
bool ColorToIdent(TColor c, std::string& ident) {
  for (const ColorName& n : kColorNames)
    if (n.Value == c) {
      ident = n.Name;
      return true;
    }
  return false;
}

bool IdentToColor(const std::string& ident, TColor& c) {
  for (const ColorName& n : kColorNames)
    if (CompareText(ident, n.Name) == 0) {
      c = n.Value;
      return true;
    }
  return false;
}

std::string ColorToString(TColor c) {
  std::string s;
  if (ColorToIdent(c, s)) return s;
  char buf[16];
  // Eight digits keep the top byte: 0x123456 becomes "$00123456".
  std::snprintf(buf, sizeof buf, "$%.8X", static_cast<unsigned>(c));
  return buf;
}

TColor StringToColor(const std::string& s) {
  TColor c;
  if (IdentToColor(s, c)) return c;
  if (!s.empty()) {
    const char* p = s.c_str();
    int base = 10;
    if (*p == '$') {
      ++p;
      base = 16;
    } else if (s.size() > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
      p += 2;
      base = 16;
    }
    char* end = nullptr;
    long long v = std::strtoll(p, &end, base);
    // Refuses a lone "$", trailing characters and values beyond 32 bits. The upper limit is
    // unsigned so that "$FF00000F" is accepted and wraps to the negative clBtnFace.
    if (end && *end == 0 && end != p && v >= INT32_MIN && v <= UINT32_MAX)
      return static_cast<TColor>(static_cast<std::uint32_t>(v));
  }
  std::string msg = LoadResString(SInvalidColor);
  // A plain replacement, so percent signs inside s are not interpreted.
  if (auto at = msg.find("%s"); at != std::string::npos) msg.replace(at, 2, s);
  throw EConvertError(msg);
}
