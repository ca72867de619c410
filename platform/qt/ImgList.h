// Image lists: pictures of one size kept in order, added with a mask colour
// (magenta for the program's strips) and drawn transparent. Qt-free.
#pragma once

#include <memory>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Components.h"

struct TImageListImpl;

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType { itImage, itMask };

class TCustomImageList : public TComponent {
  Q_CLASS(TCustomImageList, TComponent)
 public:
  explicit TCustomImageList(TComponent* owner = nullptr);
  ~TCustomImageList() override;

  Integer Width() const { return width_; }
  Integer Height() const { return height_; }
  // Changing the size clears the list, as on the original.
  void SetWidth(Integer w);
  void SetHeight(Integer h);
  Integer Count() const;
  bool Masked = true;
  TColor BkColor = clNone;
  TDrawingStyle DrawingStyle = dsNormal;
  TImageType ImageType = itImage;
  Integer AllocBy = 4;
  bool ShareImages = false;

  // Adds the pictures of `image` (cut into Width-wide pieces); `mask` (may
  // be nullptr) is white where transparent. Answers the first index.
  Integer Add(TBitmap* image, TBitmap* mask);
  // Pixels of maskColor become transparent (clDefault: the bottom-left pixel's colour).
  Integer AddMasked(TBitmap* image, TColor maskColor);
  // A picture with its own alpha (PNG).
  Integer AddGraphic(TGraphic* image);
  void Replace(Integer index, TBitmap* image, TBitmap* mask);
  void ReplaceMasked(Integer index, TBitmap* image, TColor maskColor);
  void Delete(Integer index);
  void Clear();
  // Draws picture `index` at (x, y); disabled pictures are drawn greyed.
  void Draw(TCanvas* canvas, Integer x, Integer y, Integer index, bool enabled = true);
  // Copies picture `index` onto a bitmap of the list's size (BkColor, or
  // clBtnFace, behind the transparent pixels).
  bool GetBitmap(Integer index, TBitmap* bmp);

  TNotifyEvent OnChange;

  // Private to the layer.
  TImageListImpl* Impl() const { return impl_.get(); }

 private:
  void Changed();
  std::unique_ptr<TImageListImpl> impl_;
  Integer width_ = 16, height_ = 16;
};

class TImageList : public TCustomImageList {
  Q_CLASS(TImageList, TCustomImageList)
 public:
  explicit TImageList(TComponent* owner = nullptr) : TCustomImageList(owner) {}
};
