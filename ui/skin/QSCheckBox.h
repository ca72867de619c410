// Check boxes drawn by the program (and the base of its radio buttons,
// ui/skin/dialogs/QSRadioButton.h): they take the colour scheme's colours and
// can sit transparently on painted panels. The base TQSCustomCBRB holds the
// Checked / State pair, the colours, the pressed state, the keys and the
// auto-size; its descendants say what a click does (ActionClic), what a
// change runs (ApresChangement) and whether Space and Enter click
// (ClicParClavier: pressed and released on the focused box). OnClick runs on every change of Checked or State, from the
// user or from code, except while loading and through
// SetCheckedSansNotification. Double clicks are two clicks. Qt-free.
//
//   auto* c = new TQSSkinCheckBox(fiche);
//   c->SetParent(fiche);
//   c->SetCaption("Afficher les cours");
//   c->OnClick = [&](TObject*) { ... };
//   c->SetChecked(true);   // runs OnClick
//
// Check boxes and radio buttons are drawn by the program
// (dialogs/QSRadioButton.h): OnClick (the layer's field) runs on every change
// of the state, from ApresChangement, never from the layer's click; they always
// lay out left to right (no right-to-left locale here).
#pragma once

#include <memory>

#include "platform/qt/StdCtrls.h"
#include "ui/skin/Skinnable.h"

class TBitmap;

class TQSCustomCBRB : public TCustomControl {
  Q_CLASS(TQSCustomCBRB, TCustomControl)
 public:
  explicit TQSCustomCBRB(TComponent* owner = nullptr);

  bool Checked() const { return checked_; }
  // Nothing when the value is already set (and the box is not greyed);
  // otherwise sets Checked and State, repaints and runs ApresChangement.
  void SetChecked(bool v);
  // The same without ApresChangement (no OnClick).
  void SetCheckedSansNotification(bool v);
  TCheckBoxState State() const { return state_; }

  bool AutoSizeCase() const { return autoSize_; }
  void SetAutoSizeCase(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool BoutonEnfonce() const { return boutonEnfonce_; }

  TColor CouleurCoche() const { return couleurCoche_; }
  TColor CouleurCadre() const { return couleurCadre_; }
  TColor CouleurFondcadre() const { return couleurFondcadre_; }
  TColor CouleurInactive() const { return couleurInactive_; }
  TColor CouleurClick() const { return couleurClick_; }
  void SetCouleurCoche(TColor c);
  void SetCouleurCadre(TColor c);
  void SetCouleurFondcadre(TColor c);
  void SetCouleurInactive(TColor c);
  void SetCouleurClick(TColor c);

  // The caption (the layer's text); changing it resizes with AutoSize.
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& s) { SetText(s); }
  void SetEnabled(bool v) override;

  // Whether the focus rectangle is drawn: a tab stop that has the focus.
  virtual bool PeutPrendreFocus() const;
  // The tick's change (OnClick for a check box).
  virtual void ApresChangement() = 0;
  // What a click does.
  virtual void ActionClic() = 0;
  // Whether Space and Enter released on the focused control click it.
  virtual bool ClicParClavier() const = 0;
  // The click runs ActionClic only: OnClick (the layer's field) is run by
  // ApresChangement, so it fires once per change.
  void Click() override;

 protected:
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void WMKeyDown(TMessage& m) override;
  void WMKeyUp(TMessage& m) override;
  void CMDialogChar(TMessage& m) override;
  void CMTextChanged(TMessage& m) override;
  void CMFontChanged(TMessage& m) override;
  void WMSetFocus(TMessage& m) override;
  void WMKillFocus(TMessage& m) override;
  void Repeindre();
  // Runs the auto-size unless loading or under construction.
  void Redimensionner();
  // The text height of "W" in the control's font, and the caption's block
  // (height at least that of "W", width) for a wrapping width, or on one
  // line when `largeurDisponible` is negative.
  Integer HauteurW();
  TSize BlocTexte(Integer largeurDisponible);
  // Paints the parent's background (transparent) or the colour into the bitmap.
  void PeindreFond(TBitmap& bitmap);

  bool checked_ = false;
  TCheckBoxState state_ = cbUnchecked;
  bool autoSize_ = true, wordWrap_ = false, allowGrayed_ = false, transparent_ = false;
  bool enCreation_ = true, boutonEnfonce_ = false;
  // The Space or Enter key that went down on the box (0: none): only its
  // release clicks, not that of a key pressed in the window closed before.
  Word toucheEnfoncee_ = 0;
  TColor couleurCoche_, couleurCadre_, couleurFondcadre_, couleurInactive_, couleurClick_;
};

class TQSCustomCheckBox : public TQSCustomCBRB {
  Q_CLASS(TQSCustomCheckBox, TQSCustomCBRB)
 public:
  explicit TQSCustomCheckBox(TComponent* owner = nullptr);
  static constexpr Integer HauteurCase = 11, LargeurCase = 11, HauteurCoche = 7, LargeurCoche = 7;

  // Sets the state, Checked with it, repaints and runs OnClick, also when the
  // state does not change.
  void SetState(TCheckBoxState s);
  void ApresChangement() override;
  // Unchecked -> greyed (AllowGrayed) or checked; checked -> unchecked;
  // greyed -> checked. A disabled box does not change.
  void ActionClic() override;
  bool ClicParClavier() const override { return true; }
  // The focus rectangle of the last paint (empty when none was drawn).
  TRect RectangleFocus() const { return focus_; }

 protected:
  void Paint() override;
  void Resize() override;

 private:
  bool peintureEnCours_ = false;
  TRect focus_{};
};

class TQSCheckBox : public TQSCustomCheckBox {
  Q_CLASS(TQSCheckBox, TQSCustomCheckBox)
 public:
  explicit TQSCheckBox(TComponent* owner = nullptr) : TQSCustomCheckBox(owner) {}
};

// The check box whose colours (scheme colours 0, 5 and 3) and, optionally,
// font (skin font 1) come from skin data.
class TQSSkinCheckBox : public TQSCustomCheckBox, public ISkinnable {
  Q_CLASS(TQSSkinCheckBox, TQSCustomCheckBox)
 public:
  explicit TQSSkinCheckBox(TComponent* owner = nullptr);
  ~TQSSkinCheckBox() override;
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
