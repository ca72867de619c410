// The skinned panels, the most used containers of the program's forms:
// TQSCustomSkinPanel, a plain panel in the scheme's colour 0 that can pass
// its enabled state down to everything inside it (GestionActivation) and
// tells around its resizes and paintings; TQSSkinPanelArrondi, a rounded
// panel whose background and border follow the scheme. Both take their
// skin data through ISkinnable, from a parent they are put on, or from
// their nearest skinned ancestor at their first background erase. Qt-free.
#pragma once

#include <memory>

#include "platform/qt/ExtCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/TransmetteurActivation.h"

class TQSCustomSkinPanel : public TCustomPanel, public ISkinnable, public IBandeauTitre {
  Q_CLASS(TQSCustomSkinPanel, TCustomPanel)
 public:
  explicit TQSCustomSkinPanel(TComponent* owner = nullptr);
  ~TQSCustomSkinPanel() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TNotifyEvent GetSurActivation() override { return relais_ ? relais_->GetSurActivation() : TNotifyEvent(); }
  void SetSurActivation(TNotifyEvent e) override {
    if (relais_) relais_->SetSurActivation(std::move(e));
  }
  void Transmettre(bool actif) override {
    if (relais_) relais_->Transmettre(actif);
  }

  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  // Enabling or disabling the panel also does it to its children.
  bool GestionActivation = false;
  // After the panel took new skin data; the sender is the skin data.
  TNotifyEvent OnPostInitSkinData;
  TNotifyEvent OnPaint;
  // Around each resize, outside loading.
  TNotifyEvent OnPreResize, OnPostResize;

  void SetEnabled(bool v) override;
  void SetParent(TWinControl* parent) override;

 protected:
  // The skin holder's callback: colour 0 of the scheme, then OnPostInitSkinData.
  virtual void InitialiserSkin(TQSbsSkinData* donnees);
  virtual void PreResize();
  virtual void PostResize();
  void Paint() override;
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  std::unique_ptr<TQSTransmetteurActivation> relais_;
};

class TQSSkinPanel : public TQSCustomSkinPanel {
  Q_CLASS(TQSSkinPanel, TQSCustomSkinPanel)
 public:
  explicit TQSSkinPanel(TComponent* owner = nullptr) : TQSCustomSkinPanel(owner) {}
};

class TQSSkinPanelArrondi : public TQSCustomPanelArrondi, public ISkinnable {
  Q_CLASS(TQSSkinPanelArrondi, TQSCustomPanelArrondi)
 public:
  explicit TQSSkinPanelArrondi(TComponent* owner = nullptr);
  ~TQSSkinPanelArrondi() override;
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
