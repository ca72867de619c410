// The small borderless picture button of title bands, lists and editors:
// one picture, a horizontal strip of five equal frames (normal, disabled,
// pressed, down, hovered), of which the button shows one. It can stay down,
// and the buttons of one group under one parent release each other. Qt-free.
//
//   auto* b = new TQSFlatBoutonImage(bandeau);
//   b->SetParent(bandeau);
//   b->ChargerImage("CroixPourFermetureFenetre");   // a 90 x 18 strip: an 18 x 18 button
#pragma once

#include <memory>
#include <string>

#include "platform/qt/Controls.h"

class TBitmap;
class TGraphic;

class TQSFlatBoutonImage : public TGraphicControl {
  Q_CLASS(TQSFlatBoutonImage, TGraphicControl)
 public:
  explicit TQSFlatBoutonImage(TComponent* owner = nullptr);
  ~TQSFlatBoutonImage() override;

  // The frames, by index.
  enum : Integer { ImageNormale, ImageInactive, ImagePressee, ImageEnfoncee, ImageSurvolee };

  // The strip (a PNG drawn over TransparentColor when Transparent); the
  // button takes the strip's height and a fifth of its width. None empties it,
  // and so does a picture too narrow to hold the five frames (a picture that
  // could not be loaded): the button then paints nothing.
  void AffecterImage(TGraphic* graphique);
  // The program's PNG picture of that name.
  void ChargerImage(const std::string& nom);
  // After the strip was recoloured in place.
  void ReappliquerImage();
  TBitmap* Images() const { return images_.get(); }

  bool EstEnfonce() const { return enfonce_; }
  bool EstPresse() const { return presse_; }
  bool EstSurvole() const { return survole_; }
  // Only a button with a group index can stay down.
  void SetEnfonce(bool v);
  void SetSurvol(bool v);
  // The frame shown now.
  Integer ImageCourante() const;

  Integer GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Integer g) { groupIndex_ = g; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  TColor TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(TColor c);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  std::string GetText() const override { return caption_; }
  void SetText(const std::string& s) override;
  // Where the caption goes; empty: the whole button.
  TRect ZoneTexte;
  void SetFont(const TFont& f) { font_.Assign(f); }

  // The drawn image of the frame in force (built when missing).
  void Redessiner();
  TBitmap* Tampon() const { return tampon_.get(); }

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void CMMouseEnter(TMessage& m) override;
  void CMMouseLeave(TMessage& m) override;
  void CMEnabledChanged(TMessage& m) override;
  void Click() override;

 private:
  void NotifierGroupe();
  void ButtonPressed(TMessage& m);

  std::unique_ptr<TBitmap> images_;
  std::unique_ptr<TBitmap> tampon_;
  bool suiviSouris_ = false;
  bool inactif_ = false, presse_ = false, enfonce_ = false, survole_ = false;
  Integer groupIndex_ = 0;
  bool allowAllUp_ = false;
  TColor transparentColor_ = clFuchsia;
  std::string caption_;
  bool transparent_ = true;
};
