// Pictures: the graphic base class with its virtual constructor, bitmaps
// with key-colour transparency and row access, PNG, JPEG and icon images,
// and the picture holder. Qt-free; each graphic keeps an image in memory.
//
// Pixel rows: ScanLine(y) is row y counted from the top, with 3 bytes per
// pixel (blue, green, red) in pf24bit and 4 (blue, green, red, unused or
// alpha) in pf32bit, rows padded to 4 bytes, as the original's device-
// independent bitmaps are read through ScanLine.
#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/qt/Canvas.h"

class TStream;
struct TGraphicImage;

Q_EXCEPTION(EInvalidGraphic, Exception)
Q_EXCEPTION(EInvalidGraphicOperation, Exception)

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TGraphic : public TObject {
  Q_CLASS(TGraphic, TObject)
 public:
  ~TGraphic() override;
  Integer Width() const;
  Integer Height() const;
  void SetWidth(Integer w) { SetSize(w, Height()); }
  void SetHeight(Integer h) { SetSize(Width(), h); }
  // Resizes, keeping the top-left content; new pixels are white.
  virtual void SetSize(Integer w, Integer h);
  bool Empty() const;
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool v);
  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }

  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);
  // Reads the rest of the stream as the graphic's file format; EInvalidGraphic
  // when it is not one.
  virtual void LoadFromStream(TStream& s);
  virtual void SaveToStream(TStream& s);
  // Copies another graphic's picture (any kind) into this one.
  virtual void Assign(const TGraphic* source);
  // Draws the picture stretched into r.
  virtual void Draw(TCanvas* canvas, const TRect& r);

  TNotifyEvent OnChange;

  // Private to the layer: the image in memory, and ending any drawing in
  // progress on it before its pixels are read or shared.
  TGraphicImage* Image() const { return img_.get(); }
  virtual void Flush() const {}

 protected:
  TGraphic();
  // The Qt name of the file format ("BMP", "PNG", "JPG", "ICO").
  virtual const char* FileFormat() const = 0;
  // Called after the image was replaced (load, assign, resize).
  virtual void ImageReplaced() {}
  void Changed();

  std::unique_ptr<TGraphicImage> img_;
  bool transparent_ = false;
  bool modified_ = false;
};
using TGraphicClass = TClass;

class TBitmap : public TGraphic {
  Q_CLASS(TBitmap, TGraphic)
 public:
  TBitmap();
  ~TBitmap() override;
  // The canvas drawing into this bitmap (created on first use).
  TCanvas* Canvas();
  void SetSize(Integer w, Integer h) override;
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat f);
  bool Monochrome() const { return pixelFormat_ == pf1bit; }
  void SetMonochrome(bool v) { SetPixelFormat(v ? pf1bit : pfDevice); }
  // Row y from the top; nullptr out of range. Valid until the next drawing.
  Byte* ScanLine(Integer y);
  Integer BytesPerLine() const;
  // With tmAuto, the colour of the bottom-left pixel.
  TColor TransparentColor() const;
  // Setting a colour fixes it (TransparentMode becomes tmFixed).
  void SetTransparentColor(TColor c);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode m) { transparentMode_ = m; }
  // Pixels of `c` become white, the others black (a monochrome mask).
  void Mask(TColor c);
  bool HandleAllocated() const { return !Empty(); }
  void Dormant() {}
  void FreeImage() {}
  void Assign(const TGraphic* source) override;
  void Draw(TCanvas* canvas, const TRect& r) override;
  void Flush() const override;

 protected:
  const char* FileFormat() const override { return "BMP"; }
  void ImageReplaced() override;

 private:
  std::unique_ptr<TCanvas> canvas_;
  TPixelFormat pixelFormat_ = pfDevice;
  TTransparentMode transparentMode_ = tmAuto;
  TColor transparentColor_ = clDefault;
};

// A PNG picture with its alpha channel (4 bytes per pixel: blue, green, red,
// alpha, not premultiplied).
class TPngImage : public TGraphic {
  Q_CLASS(TPngImage, TGraphic)
 public:
  TPngImage();
  Byte* ScanLine(Integer y);
  void Draw(TCanvas* canvas, const TRect& r) override;

 protected:
  const char* FileFormat() const override { return "PNG"; }
};

class TJPEGImage : public TGraphic {
  Q_CLASS(TJPEGImage, TGraphic)
 public:
  TJPEGImage();
  Integer CompressionQuality = 90;

 protected:
  const char* FileFormat() const override { return "JPG"; }
};

class TIcon : public TGraphic {
  Q_CLASS(TIcon, TGraphic)
 public:
  TIcon();

 protected:
  const char* FileFormat() const override { return "ICO"; }
};

// Holds one graphic of any kind and tells when it changes.
class TPicture : public TObject {
  Q_CLASS(TPicture, TObject)
 public:
  TPicture();
  ~TPicture() override;
  TGraphic* Graphic() const { return graphic_.get(); }
  // Keeps a copy of g (of g's own class); nullptr clears.
  void SetGraphic(const TGraphic* g);
  // The graphic as a bitmap; replaces any other kind by an empty bitmap.
  TBitmap* Bitmap();
  Integer Width() const { return graphic_ ? graphic_->Width() : 0; }
  Integer Height() const { return graphic_ ? graphic_->Height() : 0; }
  // Picks the class from the extension (.bmp, .png, .jpg/.jpeg, .ico);
  // EInvalidGraphic for another one.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);
  void Assign(const TPicture* source);

  TNotifyEvent OnChange;

 private:
  void Changed();
  std::unique_ptr<TGraphic> graphic_;
};
