// The text half of TCanvas: fonts, metrics, TextOut, TextRect and DrawText.
#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>
#include <mutex>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/DescriptionEcran_p.h"
#include "platform/qt/Metafile.h"
#include "platform/qt/WinApi.h"

namespace {

// The typefaces the program names and the installed families standing in
// for them (metric-compatible where such a family exists).
struct Substitution {
  const char16_t* From;
  const char16_t* To;
};
// Arial Black maps to the same family as plain Arial, so its heavy weight comes from the check for
// "Black" in the name made by QtFontOf.
const Substitution kSubstitutions[] = {
    {u"MS Sans Serif", u"Liberation Sans"}, {u"Microsoft Sans Serif", u"Liberation Sans"},
    {u"MS Shell Dlg", u"Liberation Sans"},  {u"MS Shell Dlg 2", u"Liberation Sans"},
    {u"Tahoma", u"Liberation Sans"},        {u"Verdana", u"Liberation Sans"},
    {u"Segoe UI", u"Liberation Sans"},      {u"System", u"Liberation Sans"},
    {u"Small Fonts", u"Liberation Sans"},   {u"Arial", u"Liberation Sans"},
    {u"Arial Black", u"Liberation Sans"},   {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},   {u"Courier", u"Liberation Mono"},
};

// Pixel (em) size of the font for a cell height: scaled from a probe.
int EmForCellHeight(const QFont& base, int cell) {
  // The probe copies base, so the style already set on it takes part in the measurement; only its
  // pixel size is replaced.
  QFont probe = base;
  probe.setPixelSize(100);
  QFontMetricsF fm(probe);
  // Ascent and descent are rounded up separately, much as QtTextMeasurer does, so that the
  // resulting line height comes close to the requested cell.
  double total = std::ceil(fm.ascent()) + std::ceil(fm.descent());
  // If the 100-pixel probe measures 115 in total, a cell of 23 gives 23 * 100 / 115 = 20 pixels.
  // The inner bound prevents a division by zero, the outer one a pixel size below 1.
  return std::max(1, int(std::lround(cell * 100.0 / std::max(1.0, total))));
}

// Gives a positive em size for negative or zero heights (-12 gives 12), and -1 when the height is
// a cell height. Callers must test the sign before using the result, since the conversion depends
// on the font.
int EmOf(const TFont& f) {
  if (f.Height() < 0) return -f.Height();
  if (f.Height() == 0) return 11;  // the system's default height
  return -1;                       // cell height: resolved against the face
}

}  // namespace

void InstallFontSubstitutions() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const Substitution& s : kSubstitutions)
      QFont::insertSubstitution(QString::fromUtf16(s.From), QString::fromUtf16(s.To));
  });
}

// The pixel size is set last because a positive height is resolved by measuring q, which by then
// must have its family, weight and slant.
QFont QtFontOf(const TFont& f) {
  InstallFontSubstitutions();
  QFont q(AnsiToQ(f.Name()));
  q.setHintingPreference(QFont::PreferFullHinting);
  if (f.Pitch() == fpFixed) q.setStyleHint(QFont::TypeWriter);
  TFontStyles st = f.Style();
  q.setBold(st.Contains(fsBold));
  // This must follow setBold, which sets the weight too and would otherwise replace Black with
  // normal or bold.
  if (f.Name().find("Black") != std::string::npos) q.setWeight(QFont::Black);
  q.setItalic(st.Contains(fsItalic));
  q.setUnderline(st.Contains(fsUnderline));
  q.setStrikeOut(st.Contains(fsStrikeOut));
  int em = EmOf(f);
  q.setPixelSize(em > 0 ? em : EmForCellHeight(q, f.Height()));
  return q;
}

QtTextMeasurer::QtTextMeasurer(const QFont& f) : font_(f), fm_(f) {
  // The small tolerance keeps floating-point noise from adding a pixel: 12.0004 stays 12, while
  // 12.3 becomes 13.
  ascent_ = int(std::ceil(fm_.ascent() - 1e-3));
  descent_ = int(std::ceil(fm_.descent() - 1e-3));
  leading_ = int(std::lround(fm_.leading()));
  ave_ = std::max(1, int(std::lround(fm_.averageCharWidth())));
}

Integer QtTextMeasurer::TextWidth(std::string_view ansi) const {
  if (ansi.empty()) return 0;
  // The string is measured as a whole and rounded once, so the widths of its pieces, each rounded
  // separately, may not add up to this value.
  return Integer(std::lround(fm_.horizontalAdvance(AnsiToQ(std::string(ansi)))));
}

TFixedTextMeasurer FixedMeasurerFor(const TFont& f) {
  int em = EmOf(f);
  // Turns a cell height into an em size with the same 13 to 11 ratio that the height below uses: a
  // cell of 26 gives an em of 22.
  if (em < 0) em = std::max(1, f.Height() * 11 / 13);
  // Adding 5 before dividing by 11 rounds to the nearest integer. An em of 11 gives a width of 6
  // and a height of 13; an em of 22 gives 12 and 26.
  return TFixedTextMeasurer(std::max(1, (em * 6 + 5) / 11), std::max(1, (em * 13 + 5) / 11));
}

const QFont& TCanvasImpl::Font() {
  // The measurers are dropped together with the cached font and built again on demand. A reference
  // obtained from Measurer() therefore must not be kept across a font change.
  if (FontDirty) {
    QFontCache = QtFontOf(*Owner->Font());
    QtMeasurer.reset();
    Fixed.reset();
    Afm.reset();
    FontDirty = false;
  }
  return QFontCache;
}

const ITextMeasurer& TCanvasImpl::Measurer() {
  // Called for its side effect: after a font change it discards the old measurers, which the tests
  // below would otherwise find and reuse.
  Font();
  // Recording is tested first, so a page gets the same metrics whether or not a display is
  // available.
  if (Recording) {
    if (!Afm) Afm = std::make_unique<TAfmTextMeasurer>(*Owner->Font());
    return *Afm;
  }
  if (GuiAvailable()) {
    if (!QtMeasurer) QtMeasurer = std::make_unique<QtTextMeasurer>(QFontCache);
    return *QtMeasurer;
  }
  if (!Fixed) Fixed = std::make_unique<TFixedTextMeasurer>(FixedMeasurerFor(*Owner->Font()));
  return *Fixed;
}

Integer TCanvasImpl::Ascent() {
  const ITextMeasurer& m = Measurer();
  // Several measurers can exist at once, for instance when recording starts after drawing on an
  // image, so the address tells which one is in use now.
  if (QtMeasurer && &m == QtMeasurer.get()) return QtMeasurer->Ascent();
  if (Afm && &m == Afm.get()) return Afm->Ascent();
  // The fixed measurer supplies only a line height; the ascent is taken as 10/13 of it, so a
  // height of 13 gives 10.
  return m.LineHeight() * 10 / 13;
}

const ITextMeasurer& TCanvas::Measurer() { return impl_->Measurer(); }
Integer TCanvas::FontAscent() { return impl_->Ascent(); }
Integer TCanvas::TextWidth(const std::string& text) { return impl_->Measurer().TextWidth(text); }
// The text is ignored: even an empty string has the height of one line.
Integer TCanvas::TextHeight(const std::string&) { return impl_->Measurer().LineHeight(); }
TSize TCanvas::TextExtent(const std::string& text) { return {TextWidth(text), TextHeight(text)}; }

namespace {

// A text on a recording canvas: its opaque background first, when asked,
// then the text with the canvas's font.
void RecordText(TCanvas& c, Integer x, Integer y, const std::string& text, Integer width, bool fond, TColor bkColor,
                TColor textColor) {
  const ITextMeasurer& m = c.Measurer();
  if (fond && !text.empty()) {
    TMetafileOp op;
    op.Genre = TMetafileOp::Rectangle;
    op.Box = Bounds(x, y, width, m.LineHeight());
    op.Fill = true;
    RecordOp(c, std::move(op));
    // RecordOp takes the brush from the canvas, so the background colour has to be written
    // afterwards, into the operation just appended at the back of the list.
    c.Impl()->Recording->Mutable().Ops.back().BrushColor = ColorToRGB(bkColor);
  }
  if (text.empty()) return;
  const TFont& f = *c.Font();
  TMetafileOp op;
  op.Genre = TMetafileOp::Texte;
  // The point is in canvas coordinates; RecordOp adds the viewport origin, so it must not be added
  // here.
  op.Points = {{x, y}};
  op.Text = text;
  op.TextWidth = width;
  op.FontName = f.Name();
  op.FontEm = EmPixelsStandard(f);
  op.FontStyle = f.Style();
  op.FontPitch = f.Pitch();
  op.Orientation = f.Orientation();
  op.TextColor = ColorToRGB(textColor);
  RecordOp(c, std::move(op));
}

QColor TextColorOf(TCanvas& c, TColor overrideColor) {
  // clDefault is the marker for "no override", in which case the font's own colour applies.
  return ToQColor(overrideColor != clDefault ? overrideColor : c.Font()->Color());
}

}  // namespace

void TCanvas::TextOut(Integer x, Integer y, const std::string& text) {
  const ITextMeasurer& m = impl_->Measurer();
  Integer w = m.TextWidth(text);
  if (CanvasRecording(*this)) {
    RecordText(*this, x, y, text, w, bkOpaque_, bkColor_, textColor_ != clDefault ? textColor_ : font_.Color());
    penPos_ = {x + w, y};
    return;
  }
  QPainter* p = impl_->P();
  if (p && GuiAvailable() && !text.empty()) {
    Changing();
    p->save();
    p->setFont(impl_->Font());
    // Moving the origin to the text's corner makes the rotation turn around that point, and the
    // background and text below can then be placed from (0, 0).
    p->translate(x, y);
    // Orientation is in tenths of a degree counter-clockwise, while QPainter turns clockwise for
    // positive angles: 900 becomes -90.
    if (font_.Orientation() != 0) p->rotate(-font_.Orientation() / 10.0);
    if (bkOpaque_) p->fillRect(QRect(0, 0, w, m.LineHeight()), ToQColor(bkColor_));
    p->setPen(TextColorOf(*this, textColor_));
    // QPainter places text by its baseline, so the ascent is added to keep the top of the line at
    // y.
    p->drawText(QPoint(0, impl_->Ascent()), AnsiToQ(text));
    if (InspectionPeintureEnCours()) InspectionNoterTexte(impl_->Target, *p, QRect(0, 0, w, m.LineHeight()), text);
    p->restore();
    Changed();
  }
  // The pen advances even when nothing could be drawn, so code chaining texts from PenPos()
  // computes the same positions without a surface.
  penPos_ = {x + w, y};
}

void TCanvas::TextRect(const TRect& r, Integer x, Integer y, const std::string& text) {
  if (CanvasRecording(*this)) {
    // The saved state confines the clip to this call. Restoring it also puts the pen position back
    // after TextOut has moved it, so this path leaves the pen where it was, like the painter path
    // below.
    Integer saved = SaveDC();
    IntersectClipRect(r);
    FillRect(r);
    TextOut(x, y, text);
    RestoreDC(saved);
    return;
  }
  QPainter* p = impl_->P();
  if (!p) return;
  Changing();
  p->save();
  // Intersecting keeps the clip already on the painter in force; replacing it would let the text
  // escape an outer clip.
  p->setClipRect(ToQRect(r), Qt::IntersectClip);
  if (brush_.Style() != bsClear) p->fillRect(ToQRect(r), ToQColor(brush_.Color()));
  if (GuiAvailable() && !text.empty()) {
    p->setFont(impl_->Font());
    p->setPen(TextColorOf(*this, textColor_));
    p->drawText(QPoint(x, y + impl_->Ascent()), AnsiToQ(text));
    if (InspectionPeintureEnCours()) InspectionNoterTexte(impl_->Target, *p, QRect(x, y, impl_->Measurer().TextWidth(text), impl_->Measurer().LineHeight()), text);
  }
  p->restore();
  Changed();
}

Integer TCanvas::DrawText(const std::string& text, TRect& r, Cardinal flags) {
  const ITextMeasurer& m = impl_->Measurer();
  // All placement is decided here; the recording and painting branches only go through the
  // resulting lines and runs, so both use the same positions.
  TTextLayout lay = LayoutText(m, text, r, flags);
  // Measuring returns before any painter is requested, so it works on a canvas without a surface.
  if (flags & DT_CALCRECT) {
    r = lay.CalcRect;
    return lay.Result;
  }
  if (CanvasRecording(*this)) {
    Integer saved = SaveDC();
    if (!(flags & DT_NOCLIP)) IntersectClipRect(r);
    for (const TTextLine& line : lay.Lines) {
      for (const TTextRun& run : line.Runs) RecordText(*this, run.X, line.Y, run.Text, m.TextWidth(run.Text), false, bkColor_,
                   textColor_ != clDefault ? textColor_ : font_.Color());
      if (line.UnderlineWidth > 0) {
        TMetafileOp op;
        op.Genre = TMetafileOp::Rectangle;
        // The underline is one pixel high, one row below the baseline row: with a line top of 10
        // and an ascent of 12, it lies at y = 23.
        op.Box = Bounds(line.UnderlineX, line.Y + impl_->Ascent() + 1, line.UnderlineWidth, 1);
        op.Fill = true;
        RecordOp(*this, std::move(op));
        // As with a recorded background, the colour replaces the canvas's brush only after
        // RecordOp has appended the operation.
        impl_->Recording->Mutable().Ops.back().BrushColor = ColorToRGB(textColor_ != clDefault ? textColor_ : font_.Color());
      }
    }
    RestoreDC(saved);
    return lay.Result;
  }
  QPainter* p = impl_->P();
  // The layout's result is returned even when nothing can be painted, so callers stacking texts by
  // height still advance.
  if (!p || !GuiAvailable()) return lay.Result;
  Changing();
  p->save();
  if (!(flags & DT_NOCLIP)) p->setClipRect(ToQRect(r), Qt::IntersectClip);
  p->setFont(impl_->Font());
  QColor tc = TextColorOf(*this, textColor_);
  Integer asc = impl_->Ascent();
  for (const TTextLine& line : lay.Lines) {
    // The background covers the whole line before its first run is drawn; filling it run by run
    // could cut off glyphs that overhang their neighbour.
    if (bkOpaque_) p->fillRect(QRect(line.X, line.Y, line.Width, lay.LineHeight), ToQColor(bkColor_));
    p->setPen(tc);
    for (const TTextRun& run : line.Runs) {
      p->drawText(QPoint(run.X, line.Y + asc), AnsiToQ(run.Text));
      if (InspectionPeintureEnCours()) InspectionNoterTexte(impl_->Target, *p, QRect(run.X, line.Y, m.TextWidth(run.Text), lay.LineHeight), run.Text);
    }
    if (line.UnderlineWidth > 0) p->fillRect(QRect(line.UnderlineX, line.Y + asc + 1, line.UnderlineWidth, 1), tc);
  }
  p->restore();
  Changed();
  return lay.Result;
}

#if defined(__SANITIZE_ADDRESS__)
// System libraries keep a few allocations of their own until the process
// ends: fontconfig (drawing text), and libdbus, which Qt's platform plugin
// loads under a real X server (the session bus, the accessibility bridge).
// Sanitized programs, the test programs and the program itself, must not
// report them as leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif
