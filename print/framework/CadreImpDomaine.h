// The period frame of the print screens: the weeks to print on a one-row
// week-domain panel (months band, total, week hints, the ready-made sets of
// its button in edit mode). A screen initialises it with its stored period
// and is called back after every change; it then reads the period with
// LireDomaine and keeps it in its options. Its calendar chooser lists the
// base's calendars by name, starts on the user's calendar (the one the main
// window's period selector shows) and gives the chosen calendar's periods
// to the row's ready-made sets; its button opens the calendars' settings.
// Qt-free.
//
//   auto* cadre = new TFrameImpDomaine(fiche);
//   cadre->Initialiser(periode, false, [](TObject*, Integer) { ... }, fiche);
//   TypeDomaineHebdomadaire p; cadre->LireDomaine(p);
#pragma once

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

class TPanel;

class TFrameImpDomaine : public TQSSkinFrame {
  Q_CLASS(TFrameImpDomaine, TQSSkinFrame)
public:
  // The callback receives the panel's two values of its post-modification
  // event (the panel and the changed row's number).
  using TypeSurModification = TypeNotifyDomaineEvent;

  explicit TFrameImpDomaine(TComponent *owner = nullptr);

  // Shows the period (weeks of the base year, one bit a week) with or
  // without calendar week numbers; the callback (with its owner) follows
  // every change.
  void Initialiser(const TypeDomaineHebdomadaire &periode,
                   bool semainesCalendaires,
                   TypeSurModification surModification, TObject *proprietaire);
  void LireDomaine(TypeDomaineHebdomadaire &periode) const;

  TPanel *PanelDomaine = nullptr;
  TQSSkinObjetDomaine *DomaineImp = nullptr;
  TypeSurModification SurModification;
  TObject *ProprietaireSurModification = nullptr;

  // Handlers of the panel's events.
  std::string DomaineImpSurAccederInfoFantome(TObject *sender, Integer semaine);
  void DomaineImpSurPostModificationDomaine(TObject *sender, Integer numero);
  // The chosen calendar's periods become the row's ready-made sets (and it
  // becomes the user's calendar).
  void DomaineImpSurChangeCalendrier(TObject *sender, Integer index);
  // Ends an in-place entry under way and does nothing else; otherwise opens
  // the calendars' settings, then lists the calendars again with the same
  // calendar chosen (the default one when it was deleted).
  void DomaineImpSurClickBoutonCalendrier2(TObject *sender);

private:
  void ChargerCalendriers(Integer position);
};
