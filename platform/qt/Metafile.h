// Recorded pages: what a print lays out is kept as a list of drawing
// operations (a metafile), not as pixels, and replayed at its own size or
// stretched into any rectangle of any canvas: a printer page, an image, the
// preview, a sheet of several copies, or the PDF writer (which reads the
// operations through Operations()).
//
// A page is recorded through a TMetafileCanvas, a TCanvas that draws
// nothing: each line, polyline, polygon, rectangle, fill, text, picture and
// nested page drawn on it becomes one operation, in the page's pixels (the
// viewport origin applied), with the pen, brush, font and clip rectangle it
// was drawn with. Texts on it are measured with the standard metrics
// (AfmMetrics.h), so the layout is the same on every target.
//
//   TMetafile page;
//   page.SetSize(4961, 7016);                 // A4 at 600 dpi
//   page.SetResolution(600, 600);
//   { TMetafileCanvas c(&page); c.TextOut(100, 100, "Page 1"); }
//   page.StretchDraw(imageCanvas, {0, 0, 827, 1169});
//
// Qt-free.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/WinTypes.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"

class TGraphic;
struct TMetafileData;

// A picture kept by a page: 32-bit pixels, rows from the top, blue, green,
// red, unused in each 4 bytes.
struct TMetafileImage {
  Integer Width = 0;
  Integer Height = 0;
  std::vector<Byte> Pixels;
};

struct TMetafileOp {
  enum Kind : Byte {
    Trait,      // Points[0] to Points[1] with the pen
    Polyligne,  // Points, open, with the pen
    Polygone,   // Points, closed: filled with the brush when Fill, outlined when Stroke
    Rectangle,  // Box filled with the brush when Fill, outlined with the pen when Stroke
    Texte,      // Text with its top-left corner at Points[0]
    Image,      // Picture stretched over Box
    Page,       // SubPage stretched over Box
  };
  Kind Genre = Trait;
  std::vector<TPoint> Points;
  TRect Box;
  // The clip rectangle in force, when HasClip.
  bool HasClip = false;
  TRect Clip;
  bool Fill = false;
  bool Stroke = false;
  TColor PenColor = clBlack;  // RGB values
  Integer PenWidth = 1;
  TPenStyle PenStyle = psSolid;
  TColor BrushColor = clWhite;
  // Text: ANSI text, font, colour and the width it was measured at.
  std::string Text;
  std::string FontName;
  Integer FontEm = 0;  // em height in pixels
  TFontStyles FontStyle;
  TFontPitch FontPitch = fpDefault;
  Integer Orientation = 0;  // tenths of a degree, counter-clockwise
  TColor TextColor = clBlack;
  Integer TextWidth = 0;
  std::shared_ptr<const TMetafileImage> Picture;
  std::shared_ptr<const TMetafileData> SubPage;
};

struct TMetafileData {
  Integer Width = 0, Height = 0;      // pixels of the reference device
  Integer MMWidth = 0, MMHeight = 0;  // hundredths of a millimetre
  Integer DpiX = 96, DpiY = 96;       // the reference device's resolution
  std::vector<TMetafileOp> Ops;
};

class TMetafile : public TObject {
  Q_CLASS(TMetafile, TObject)
 public:
  TMetafile();
  ~TMetafile() override;

  Integer Width() const { return data_->Width; }
  Integer Height() const { return data_->Height; }
  // Sets the size in pixels; the size in hundredths of a millimetre follows
  // the resolution unless set afterwards.
  void SetSize(Integer w, Integer h);
  Integer MMWidth() const { return data_->MMWidth; }
  Integer MMHeight() const { return data_->MMHeight; }
  void SetMMSize(Integer w, Integer h);
  Integer DpiX() const { return data_->DpiX; }
  Integer DpiY() const { return data_->DpiY; }
  void SetResolution(Integer dpiX, Integer dpiY);

  const std::vector<TMetafileOp>& Operations() const { return data_->Ops; }
  bool Empty() const { return data_->Ops.empty(); }
  void Clear();
  // The recorded page, shared (a page drawn into another keeps it alive).
  std::shared_ptr<const TMetafileData> Data() const { return data_; }

  // Replays the page at (x, y) at its size, or stretched over r.
  void Draw(TCanvas* canvas, Integer x, Integer y) const;
  void StretchDraw(TCanvas* canvas, const TRect& r) const;

  // Private to the recording canvas.
  TMetafileData& Mutable();

 private:
  std::shared_ptr<TMetafileData> data_;
};

// Replays a recorded page over r of a canvas.
void RejouerPage(const TMetafileData& page, TCanvas* canvas, const TRect& r);

// A canvas that records into a metafile until it is destroyed. The metafile
// must outlive it; drawing a metafile on it (TMetafile::Draw) nests that
// page. Its font's pixels per inch are the metafile's vertical resolution.
class TMetafileCanvas : public TCanvas {
  Q_CLASS(TMetafileCanvas, TCanvas)
 public:
  explicit TMetafileCanvas(TMetafile* metafile);
  ~TMetafileCanvas() override;
  TMetafile* Metafile() const { return metafile_; }

 private:
  TMetafile* metafile_;
};
