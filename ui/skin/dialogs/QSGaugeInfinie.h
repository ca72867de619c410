// The endless gauge of the wait windows: a white rounded strip across which a
// group of NbImage pictures (without a picture, small rounded blocks in
// Couleur) slides from left to right, again and again. The animation is a
// timer of the GUI thread (one step of 2 pixels every 20 ms, about 100 pixels
// a second), so the bar moves while the application processes its messages;
// every frame is painted by the control itself. Tests step it with
// Animation()->Fire(). Qt-free.
//
//   auto* g = new TQSGaugeInfinie(fiche);
//   g->SetParent(fiche);
//   g->SetStartAuto(true);   // moves as soon as it is shown
#pragma once

#include <memory>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"

class TQSGaugeInfinie : public TCustomControl {
  Q_CLASS(TQSGaugeInfinie, TCustomControl)
 public:
  explicit TQSGaugeInfinie(TComponent* owner = nullptr);
  ~TQSGaugeInfinie() override;
  static constexpr Integer IntervalleAnimation = 20, PasAnimation = 2;

  bool StartAuto() const { return startAuto_; }
  void SetStartAuto(bool v);
  TColor CouleurFond() const { return couleurFond_; }
  void SetCouleurFond(TColor c);
  Integer NbImage() const { return nbImage_; }
  void SetNbImage(Integer n);
  TColor Couleur() const { return couleur_; }
  // Recolours the picture's dominant colour with ChangeCouleurPicture.
  void SetCouleur(TColor c);
  bool ChangeCouleurPicture() const { return changeCouleur_; }
  void SetChangeCouleurPicture(bool v);
  TColor CouleurTransparente = TColor(0xFF00FF);
  // The picture (empty: the gauge draws blocks); setting one makes the gauge
  // its height + 4 high and rebuilds the strip.
  TBitmap* Image() const { return image_.get(); }
  void SetImage(const TBitmap* image);
  const TBitmap* Bande() const { return bande_.get(); }

  // Starts the animation when the window exists (again: nothing changes).
  void Demarrer();
  bool Anime() const { return animation_ && animation_->Enabled(); }
  TTimer* Animation() const { return animation_; }
  // The x of the first picture or block in the strip being drawn.
  Integer Position() const { return position_; }
  // Where the group starts: just outside the left edge.
  Integer PositionDepart() const;
  // One animation step (what the timer runs).
  void AvancerImage();

 protected:
  void Paint() override;
  void CMVisibleChanged(TMessage& m) override;
  // A gauge that starts by itself runs as soon as it can be drawn: made
  // visible under a form shown later, it has no visibility change to hear.
  void CreateWSHandle() override;

 private:
  void ReconstruireBande();
  void Recolorer();
  bool startAuto_ = true, changeCouleur_ = false;
  TColor couleurFond_ = clWhite, couleur_ = TColor(255);
  Integer nbImage_ = 3;
  Integer position_ = 0, hauteur_ = 0, largeurBloc_ = 0;
  std::unique_ptr<TBitmap> image_, bande_;
  TTimer* animation_ = nullptr;
};
