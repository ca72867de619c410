// Radio buttons drawn by the program, on the check-box base of
// ui/skin/QSCheckBox.h: a circle of 11 pixels with a dot of 5 when checked.
// Checking a button unchecks the buttons of the same parent with the same
// GroupeIndex and takes their tab stop; a click never unchecks, Space and
// Enter do nothing, and moving the focus from one radio button to another
// checks the new one. TQSSkinRadioButton takes its colours (scheme colours 0
// and 5) and, optionally, skin font 0 from skin data. Qt-free.
//
//   auto* r = new TQSSkinRadioButton(fiche);
//   r->SetParent(fiche);
//   r->SetCaption("Oui");
//   r->GroupeIndex = 1;
//   r->SetChecked(true);   // the others of group 1 go off; OnClick runs
#pragma once

#include <memory>

#include "ui/skin/QSCheckBox.h"

class TQSCustomRadioButton : public TQSCustomCBRB {
  Q_CLASS(TQSCustomRadioButton, TQSCustomCBRB)
 public:
  explicit TQSCustomRadioButton(TComponent* owner = nullptr);
  ~TQSCustomRadioButton() override;
  static constexpr Integer Diametre = 11, DiametrePoint = 5;
  Integer GroupeIndex = 0;

  // Once checked: a tab stop, the group unchecked, OnClick (not while
  // loading). Nothing when unchecked.
  void ApresChangement() override;
  // Checks an unchecked button (never unchecks), then repaints.
  void ActionClic() override;
  bool ClicParClavier() const override { return false; }
  void DecocherGroupe();
  TRect RectangleFocus() const { return focus_; }
  // The top of the circle for the current font.
  Integer HautCercle();

 protected:
  void Paint() override;
  void Resize() override;
  void WMSetFocus(TMessage& m) override;
  void WMKillFocus(TMessage& m) override;

 private:
  TRect focus_{};
};

class TQSRadioButton : public TQSCustomRadioButton {
  Q_CLASS(TQSRadioButton, TQSCustomRadioButton)
 public:
  explicit TQSRadioButton(TComponent* owner = nullptr) : TQSCustomRadioButton(owner) {}
};

class TQSSkinRadioButton : public TQSCustomRadioButton, public ISkinnable {
  Q_CLASS(TQSSkinRadioButton, TQSCustomRadioButton)
 public:
  explicit TQSSkinRadioButton(TComponent* owner = nullptr);
  ~TQSSkinRadioButton() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
};
