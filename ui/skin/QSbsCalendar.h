// The skinned month calendar: a rounded title band holding a list of month
// names and a year box, the week-day names, a line, and six week rows of
// day numbers. It adds a minimum and a maximum date and forbidden week
// days: forbidden days are grey and italic and cannot be picked, the month
// list offers only the months inside the limits, the year box only years
// inside them. The selected day sits in a filled hand-drawn ring, today in
// an open one. TQSbsSkinPopupMonthCalendar is the same calendar as a
// rounded pop-up window that never takes the activation (the date edit's).
// The date rules and the grid are in Calendrier.h. Qt-free.
#pragma once

#include <array>
#include <memory>

#include "platform/qt/Skin.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Calendrier.h"
#include "ui/skin/Skinnable.h"

class TQSbsSkinComboBox;
class TQSbsSkinSpinEdit;

class TQSbsSkinMonthCalendar : public TbsSkinCustomControl, public ISkinnable {
  Q_CLASS(TQSbsSkinMonthCalendar, TbsSkinCustomControl)
 public:
  explicit TQSbsSkinMonthCalendar(TComponent* owner = nullptr);
  ~TQSbsSkinMonthCalendar() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TDateTime Date() const { return date_; }
  // Brought within DateMin and DateMax, then shown.
  void SetDate(TDateTime d);
  TDateTime DateMin() const { return regles_.DateMin; }
  void SetDateMin(TDateTime d);
  TDateTime DateMax() const { return regles_.DateMax; }
  void SetDateMax(TDateTime d);
  TbsDaysOfWeeks JoursInterdits() const { return regles_.JoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks s);
  const TReglesCalendrier& Regles() const { return regles_; }
  bool JourInterdit(TDateTime d) const { return regles_.JourInterdit(d); }
  TbsDayOfWeek FirstDayOfWeek = Mon;
  bool TodayDefault = true;
  bool BoldDays = false;
  // The day the open ring marks (today unless a test sets another).
  TDateTime Aujourdhui;

  void ChangerMois(Integer delta);
  void ChangerAnnee(Integer delta);
  // Recomputes the offered months for d's year; refills the month list
  // when they changed; answers whether they did.
  bool RemplirMois(TDateTime d);
  const std::array<Integer, 12>& MoisAffiches() const { return moisAffiches_; }
  void Disposer();
  void Actualiser();
  // The grid of the month shown, for the control's current size.
  TGrilleCalendrier Grille();

  TQSPanelArrondi* BandeauTitre() const { return bandeau_; }
  TQSbsSkinComboBox* ChoixMois() const { return choixMois_; }
  TQSbsSkinSpinEdit* ChoixAnnee() const { return choixAnnee_; }
  TColor CouleurTexte() const { return couleurTexte_; }
  TNotifyEvent OnNumberClick;

 protected:
  virtual void AppliquerSkin(TQSbsSkinData* donnees);
  void CreateControlDefaultImage(TBitmap* b) override;
  void CreateControlSkinImage(TBitmap* b) override;
  void DessinerCalendrier(TCanvas* c);
  void Resize() override;
  // With TodayDefault the date becomes today once loaded.
  void Loaded() override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void Dispatch(TMessage& m) override;
  void ChoixMoisChange();
  void ChoixAnneeChange();

  std::unique_ptr<TQSBSCustomSkinnable> skin_;
  TQSPanelArrondi* bandeau_ = nullptr;
  TQSbsSkinComboBox* choixMois_ = nullptr;
  TQSbsSkinSpinEdit* choixAnnee_ = nullptr;
  TColor couleurTexte_;
  TReglesCalendrier regles_;
  TDateTime date_ = 0;
  std::array<Integer, 12> moisAffiches_{};
  bool listeRemplie_ = false;
  bool miseAJour_ = false;
};

class TQSbsSkinPopupMonthCalendar : public TQSbsSkinMonthCalendar, public IArrondi {
  Q_CLASS(TQSbsSkinPopupMonthCalendar, TQSbsSkinMonthCalendar)
 public:
  explicit TQSbsSkinPopupMonthCalendar(TComponent* owner = nullptr);
  ~TQSbsSkinPopupMonthCalendar() override;
  Q_INTERFACE_CONTROLE
  Q_ARRONDI(arrondi_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  // A window of its own, without a parent.
  TWSKind WSKind() const override { return wkForm; }
  void CreateParams(TCreateParams& p) override;

 protected:
  void AppliquerSkin(TQSbsSkinData* donnees) override;
  void Paint() override;
  void Dispatch(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomArrondi> arrondi_;
  HRGN region_ = nullptr;
};
