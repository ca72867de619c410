// Private: the painter behind a TCanvas, and the conversions of colours and
// fonts to Qt that the rest of the layer shares.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/AfmMetrics.h"
#include "platform/qt/Canvas.h"

// True when a QGuiApplication exists (fonts, text and widgets need one).
bool GuiAvailable();

inline QColor ToQColor(TColor c) {
  TColor v = ColorToRGB(c);
  return QColor(GetRValue(v), GetGValue(v), GetBValue(v));
}
inline TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
inline TRect FromQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }
QRegion ToQRegion(const TRegionData& d);

// The Qt font for a TFont: the family through our substitutions of the
// original typefaces, the pixel size from Height (negative: em height,
// positive: cell height), full hinting for stable integer advances.
QFont QtFontOf(const TFont& f);
// Families substituted for the typefaces the program names (MS Sans Serif,
// Tahoma, System... -> Liberation Sans), installed once.
void InstallFontSubstitutions();

// Metrics of a Qt font as GDI reports them: ascent and descent rounded up.
class QtTextMeasurer : public ITextMeasurer {
 public:
  explicit QtTextMeasurer(const QFont& f);
  Integer TextWidth(std::string_view ansi) const override;
  Integer LineHeight() const override { return ascent_ + descent_; }
  Integer ExternalLeading() const override { return leading_; }
  Integer AverageCharWidth() const override { return ave_; }
  Integer Ascent() const { return ascent_; }

 private:
  QFont font_;
  QFontMetricsF fm_;
  Integer ascent_, descent_, leading_, ave_;
};

// The measurer used without a display: advances and height from the pixel size.
TFixedTextMeasurer FixedMeasurerFor(const TFont& f);

class TMetafile;

struct TCanvasImpl {
  struct Saved {
    std::optional<QRegion> Clip;
    QPoint Origin;
    bool BkOpaque;
    TColor BkColor;
    std::shared_ptr<TFont> Font;
    std::shared_ptr<TPen> Pen;
    std::shared_ptr<TBrush> Brush;
    TPoint PenPos;
    TColor TextColor;
  };

  explicit TCanvasImpl(TCanvas* owner) : Owner(owner) {}
  ~TCanvasImpl() { End(); }

  // Binds the canvas to an image (not owned), or to nothing.
  void Attach(QImage* image);
  // The painter, begun on the image with the clip and origin applied; nullptr without a surface.
  QPainter* P();
  // Ends the painter so that the image's bits can be read and written directly.
  void End();
  QImage* Image() const { return Target; }

  // Font resources, rebuilt after the font changed.
  const QFont& Font();
  const ITextMeasurer& Measurer();
  Integer Ascent();
  void FontChanged() { FontDirty = true; }

  TCanvas* Owner;
  QImage* Target = nullptr;
  std::unique_ptr<QPainter> Painter;
  std::optional<QRegion> Clip;  // device coordinates; none = whole surface
  QPoint Origin;                // viewport origin
  std::vector<Saved> Stack;

  bool FontDirty = true;
  QFont QFontCache;
  std::unique_ptr<QtTextMeasurer> QtMeasurer;
  std::unique_ptr<TFixedTextMeasurer> Fixed;

  // Set while a TMetafileCanvas records: operations go to the metafile,
  // texts are measured with the standard metrics, and the surface is the
  // page's rectangle.
  TMetafile* Recording = nullptr;
  std::unique_ptr<TAfmTextMeasurer> Afm;
  QRect Surface() const;
};

struct TMetafileOp;
// Records op on the recording canvas c: points and box moved by the
// viewport origin, the clip, pen and brush of the canvas taken (Metafile.cpp).
void RecordOp(TCanvas& c, TMetafileOp op);
struct TMetafileImage;
// The pixels of a graphic as a page keeps them.
std::shared_ptr<const TMetafileImage> MetafileImageOf(TGraphic* graphic);
// True when c records (the drawing calls hand their operation to RecordOp).
inline bool CanvasRecording(TCanvas& c) { return c.Impl()->Recording != nullptr; }

// The QImage of a canvas's surface, or nullptr.
inline QImage* CanvasImage(TCanvas* c) { return c ? c->Impl()->Image() : nullptr; }
