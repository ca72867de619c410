// The skinned entry controls: combo box (with its own drop-down list),
// spin edit, edit, date edit (with the pop-up month calendar), mask,
// password and numeric edits, and scroll box. Each holds a skin holder and
// answers ISkinnable through it, takes its nearest skinned ancestor's data
// at its first erase, and is 17 pixels high (HauteurComboSkin) to line up
// with the other controls. When the skin has an element for it, its window
// takes the program's button region (RegionBouton); the empty skin has
// none, so no region is set. Qt-free.
//
//   auto* d = new TQSbsSkinDateEdit(fiche);
//   d->SetParent(fiche);
//   d->SetJoursInterdits({Sat, Sun});   // typed week-end dates are refused
//   d->SetDate(EncodeDate(2008, 3, 3));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "platform/qt/Mask.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/Calendrier.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"

class TQSPopupMenu;
class TQSbsSkinPopupMonthCalendar;

// The height of every skinned entry control.
Integer HauteurComboSkin();

// The width of a combo box's dropped list with AutoListSize: the widest item
// + 20; 0 (the combo box's own width) when the combo box is that wide;
// else + the scroll bar's width when there are more items than lines. Pure.
Integer LargeurListeDeroulante(Integer plusLargeTexte, Integer largeurCombo, bool avecBarre, Integer nombreItems,
                               Integer lignes, Integer largeurBarre);

// The window region an entry control takes when its skin has an element
// for it: RegionBouton of `style`; none without one.
class TRegionSkinEntree {
 public:
  TRegionSkinEntree(TWinControl* controle, const std::string& element, Integer style);
  void Appliquer(TQSbsSkinData* donnees);
  void Redimensionne();
  TbsSkinLink* Lien() { return &lien_; }

 private:
  TWinControl* controle_;
  Integer style_;
  TbsSkinLink lien_;
};

// The combo box's drop-down list: a pop-up window that never takes the
// activation, painting the items itself.
class TQSbsPopupListBox : public TCustomControl {
  Q_CLASS(TQSbsPopupListBox, TCustomControl)
 public:
  explicit TQSbsPopupListBox(TComponent* owner = nullptr);
  TStrings* Items() { return &items_; }
  Integer ItemIndex = -1;
  Integer TopIndex = 0;
  Integer ItemHeight = 15;
  Integer Lignes = 8;
  // The item under a client point, -1 for none.
  Integer ItemEnPosition(Integer x, Integer y) const;
  TRect RectangleItem(Integer index) const;
  TQSbsSkinScrollBar* BarreDefilement() const { return barre_; }
  bool AvecBarre() const { return items_.Count() > Lignes; }
  // A window of its own, without a parent.
  TWSKind WSKind() const override { return wkForm; }
  void CreateParams(TCreateParams& p) override;
  // A click on an item (the combo box takes it).
  std::function<void(Integer index)> SurChoix;

 protected:
  void Paint() override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void Resize() override;

 private:
  TStringList items_;
  TQSbsSkinScrollBar* barre_ = nullptr;
};

class TQSbsSkinComboBox : public TbsSkinCustomControl, public ISkinnable {
  Q_CLASS(TQSbsSkinComboBox, TbsSkinCustomControl)
 public:
  explicit TQSbsSkinComboBox(TComponent* owner = nullptr);
  ~TQSbsSkinComboBox() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TStrings* Items() { return &items_; }
  Integer ItemIndex() const { return itemIndex_; }
  // By code: no OnChange.
  void SetItemIndex(Integer i);
  std::string GetText() const override;
  Integer DropDownCount = 8;
  bool AutoListSize = false;
  // Empties the list (no item chosen).
  void Vider();
  // The index of an item's text, -1 when absent.
  Integer IndexTexte(const std::string& texte) const;
  TQSbsPopupListBox* ListBox() const { return liste_; }
  bool DroppedDown() const;
  void SetDroppedDown(bool v);
  TNotifyEvent OnChange;

 protected:
  void CreateControlDefaultImage(TBitmap* b) override;
  void ChangeSkinData() override;
  void Dispatch(TMessage& m) override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void Choisir(Integer index);

 private:
  std::unique_ptr<TQSBSCustomSkinnable> skin_;
  TQSbsPopupListBox* liste_ = nullptr;  // owned: freed with the combo box
  TStringList items_;
  Integer itemIndex_ = -1;
};

class TQSbsSkinSpinEdit : public TSpinEdit, public ISkinnable {
  Q_CLASS(TQSbsSkinSpinEdit, TSpinEdit)
 public:
  explicit TQSbsSkinSpinEdit(TComponent* owner = nullptr);
  ~TQSbsSkinSpinEdit() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TRegionSkinEntree region_{this, "spinedit", 0};
};

// Resource strings of the edit's context menu.
std::string LibelleMenuEdition(Integer index);

class TQSbsSkinEdit : public TEdit, public ISkinnable {
  Q_CLASS(TQSbsSkinEdit, TEdit)
 public:
  explicit TQSbsSkinEdit(TComponent* owner = nullptr);
  ~TQSbsSkinEdit() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  // Builds the context menu afresh (eight entries, enabled by the edit's state).
  TQSPopupMenu* ConstruireMenu();

 protected:
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TRegionSkinEntree region_{this, "edit", 0};
  TQSPopupMenu* menu_ = nullptr;
};

class TQSbsSkinMaskEdit : public TMaskEdit, public ISkinnable {
  Q_CLASS(TQSbsSkinMaskEdit, TMaskEdit)
 public:
  explicit TQSbsSkinMaskEdit(TComponent* owner = nullptr);
  ~TQSbsSkinMaskEdit() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TRegionSkinEntree region_{this, "edit", 0};
};

// Shows "*" for every character typed; only the display is masked.
class TQSbsSkinPasswordEdit : public TEdit, public ISkinnable {
  Q_CLASS(TQSbsSkinPasswordEdit, TEdit)
 public:
  explicit TQSbsSkinPasswordEdit(TComponent* owner = nullptr);
  ~TQSbsSkinPasswordEdit() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TRegionSkinEntree region_{this, "edit", 0};
};

enum TbsValueType { vtInteger, vtFloat };

// A number edit: digits, a sign and (floats) the locale's decimal separator,
// which a typed "." becomes. Leaving it with a number outside MinValue ..
// MaxValue (when they differ) runs OnAutoCorrectionMinMax, then the value is
// brought within them.
class TQSbsSkinNumericEdit : public TCustomEdit, public ISkinnable {
  Q_CLASS(TQSbsSkinNumericEdit, TCustomEdit)
 public:
  explicit TQSbsSkinNumericEdit(TComponent* owner = nullptr);
  ~TQSbsSkinNumericEdit() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TbsValueType ValueType = vtInteger;
  double MinValue = 0;
  double MaxValue = 0;
  Integer Decimal = 2;
  double Value() const { return value_; }
  void SetValue(double v);
  TNotifyEvent OnAutoCorrectionMinMax;
  // The text read as a number; the current value when it does not convert.
  double ValeurDuTexte() const;

 protected:
  void Dispatch(TMessage& m) override;
  void KeyPress(char& key) override;

 private:
  void VerifierBornes();
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TRegionSkinEntree region_{this, "spinedit", 0};
  double value_ = 0;
};

class TQSbsSkinDateEdit : public TCustomMaskEdit, public ISkinnable {
  Q_CLASS(TQSbsSkinDateEdit, TCustomMaskEdit)
 public:
  explicit TQSbsSkinDateEdit(TComponent* owner = nullptr);
  ~TQSbsSkinDateEdit() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TDateTime Date() const { return date_; }
  // Shows the date and runs OnDateChange.
  void SetDate(TDateTime d);
  void SetDateSansNotification(TDateTime d);
  TbsDaysOfWeeks JoursInterdits() const { return regles_.JoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks s);
  TDateTime MinDate() const { return regles_.DateMin; }
  void SetMinDate(TDateTime d);
  TDateTime MaxDate() const { return regles_.DateMax; }
  void SetMaxDate(TDateTime d);
  bool JourInterdit(TDateTime d) const { return regles_.JourInterdit(d); }
  const TReglesCalendrier& Regles() const { return regles_; }
  // The typed text's test (refuses the key when false).
  bool TexteValide(const std::string& texte) const;
  TQSbsSkinPopupMonthCalendar* Calendrier() const { return calendrier_; }
  TQSbsSkinButton* Bouton() const { return bouton_; }
  // Shows the calendar under the edit, or hides it.
  void AfficherCalendrier(bool v);
  TNotifyEvent OnDateChange;
  // A day picked in the pop-up calendar (after the date is set).
  TNotifyEvent OnCloseUp;
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;

 protected:
  void Dispatch(TMessage& m) override;
  void KeyPress(char& key) override;
  void Change() override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TRegionSkinEntree region_{this, "dateedit", 0};
  TReglesCalendrier regles_;
  TDateTime date_ = 0;
  TQSbsSkinButton* bouton_ = nullptr;
  TQSbsSkinPopupMonthCalendar* calendrier_ = nullptr;
  bool miseAJour_ = false;
};

class TQSbsSkinScrollBox : public TScrollBox, public ISkinnable {
  Q_CLASS(TQSbsSkinScrollBox, TScrollBox)
 public:
  explicit TQSbsSkinScrollBox(TComponent* owner = nullptr);
  ~TQSbsSkinScrollBox() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
};
