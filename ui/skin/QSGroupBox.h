// The rounded group box: its caption and frame lie around the client area
// (the layer's non-client insets: the border width on every side and the
// caption's line above), painted as a rounded border whose top line runs
// through the middle of the caption; enabling or disabling the box does it
// to its children too (GestionActivation). TQSSkinGroupBox takes the border
// colour and, optionally, its font (skin font 4) from the skin. Qt-free.
//
//   auto* g = new TQSSkinGroupBox(fiche);
//   g->SetParent(fiche);
//   g->SetCaption("Horaires");
#pragma once

#include <memory>

#include "platform/qt/StdCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/TransmetteurActivation.h"

// The border width a box takes for `demandee`: never under the rounded
// border's width + round(radius x 0.3) (3 with the defaults). Pure.
Integer LargeurBordureGroupe(Integer demandee, bool avecArrondi, Integer largeurBordure, Integer rayon);

class TQSCustomGroupBox : public TCustomGroupBox, public IBandeauTitre, public IArrondi {
  Q_CLASS(TQSCustomGroupBox, TCustomGroupBox)
 public:
  explicit TQSCustomGroupBox(TComponent* owner = nullptr);
  ~TQSCustomGroupBox() override;
  Q_INTERFACE_CONTROLE
  Q_ARRONDI(arrondi_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TNotifyEvent GetSurActivation() override { return activation_ ? activation_->GetSurActivation() : TNotifyEvent(); }
  void SetSurActivation(TNotifyEvent e) override {
    if (activation_) activation_->SetSurActivation(std::move(e));
  }
  void Transmettre(bool actif) override {
    if (activation_) activation_->Transmettre(actif);
  }
  TQSCustomArrondi* Arrondi() const { return arrondi_.get(); }

  bool GestionActivation = true;
  // The caption's colour while the box is disabled.
  TColor CouleurInactive = TColor(0xB3B3B3);
  void SetBorderWidth(Integer w) override;
  void SetEnabled(bool v) override;
  void Invalidate() override;
  // The caption's line height ("W" in the box's font).
  Integer HauteurLibelle() const;
  TRect NonClientInsets() const override;
  // The client rectangle is not reduced for the caption: it lies outside.
  void AdjustClientRect(TRect& r) override;

 protected:
  void Paint() override {}
  void Resize() override;
  void WMNCPaint(TMessage& m) override;
  void Dispatch(TMessage& m) override;

  std::unique_ptr<TQSCustomArrondi> arrondi_;
  std::unique_ptr<TQSTransmetteurActivation> activation_;
  HRGN region_ = nullptr;
  bool rafraichissement_ = false;
};

class TQSGroupBox : public TQSCustomGroupBox {
  Q_CLASS(TQSGroupBox, TQSCustomGroupBox)
 public:
  explicit TQSGroupBox(TComponent* owner = nullptr) : TQSCustomGroupBox(owner) {}
};

class TQSSkinGroupBox : public TQSCustomGroupBox, public ISkinnable {
  Q_CLASS(TQSSkinGroupBox, TQSCustomGroupBox)
 public:
  explicit TQSSkinGroupBox(TComponent* owner = nullptr);
  ~TQSSkinGroupBox() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  void SetParent(TWinControl* parent) override;

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
};
