// The plain skinned form (it takes its colour from the scheme), the card form
// (a full-width header, two round notches where it meets a narrower body,
// rounded bottom corners) and the blend overlay (a semi-transparent plain
// colour over what lies beneath, which the mouse goes through). Qt-free.
//
//   auto* carte = NewForm<TQSSkinFormRubrique>(Application);
//   carte->SetBounds(0, 0, 400, 300);
//   carte->CalculerRegion();   // once its panels are laid out
#pragma once

#include <functional>
#include <memory>

#include "platform/qt/Forms.h"
#include "platform/qt/RegionData.h"
#include "ui/skin/Skinnable.h"

class TQSSkinForm : public TForm, public ISkinnable {
  Q_CLASS(TQSSkinForm, TForm)
 public:
  explicit TQSSkinForm(TComponent* owner = nullptr);
  ~TQSSkinForm() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  // The form's colour in a scheme: colour 0.
  virtual TColor CouleurFond(const TJeuxCouleurs& jeu) const;
  std::function<void(TQSbsSkinData* donnees)> SurSkinApplique;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
};

// The card outline of a form w x h: notch radius r, margin m, header height e. Pure.
TRegionData RegionRubrique(Integer largeur, Integer hauteur, Integer rayon, Integer marge, Integer entete);

class TQSSkinFormRubrique : public TQSSkinForm {
  Q_CLASS(TQSSkinFormRubrique, TQSSkinForm)
 public:
  explicit TQSSkinFormRubrique(TComponent* owner = nullptr);
  // Colour 1 of the scheme.
  TColor CouleurFond(const TJeuxCouleurs& jeu) const override;
  // Makes the card outline the window region.
  virtual void CalculerRegion();
  Integer RayonEncoche() const { return rayonEncoche_; }
  Integer Marge() const { return marge_; }
  Integer HauteurEntete() const { return hauteurEntete_; }

 protected:
  void Resize() override;
  Integer rayonEncoche_ = 14;
  Integer marge_ = 3;
  Integer hauteurEntete_ = 60;
};

// A plain colour laid over what is beneath at a constant opacity; clicks and
// moves go to the controls underneath.
class TQSBlendControl : public TGraphicControl {
  Q_CLASS(TQSBlendControl, TGraphicControl)
 public:
  explicit TQSBlendControl(TComponent* owner = nullptr);
  ~TQSBlendControl() override;
  void SetCouleur(TColor c);
  TColor Couleur() const { return couleur_; }
  // 0 (invisible) to 255 (the plain colour); shows at the next painting.
  void SetOpacite(Byte o) { opacite_ = o; }
  Byte Opacite() const { return opacite_; }
  TBitmap* Calque() const { return calque_.get(); }

 protected:
  void Paint() override;
  void Resize() override;
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TBitmap> calque_;
  TColor couleur_ = clWhite;
  Byte opacite_ = 127;
};
