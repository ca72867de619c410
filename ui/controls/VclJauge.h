// The gauge of the print wait form: a framed bar from Depart to Arrive
// whose left part is filled up to Progress, with a marker and the progress
// and remaining figures above it, and the start and end values at its ends.
// Out-of-range or equal values are ignored by the setters. The layout is
// made at the start of every paint (Disposer). Qt-free.
//
//   auto* j = new TJauge(fiche);
//   j->SetParent(fiche);
//   j->SetArrive(40);
//   j->SetProgressVisible(true);
//   j->SetProgress(12);
#pragma once

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"

class TJauge : public TCustomPanel {
  Q_CLASS(TJauge, TCustomPanel)
 public:
  explicit TJauge(TComponent* owner = nullptr);

  Cardinal Depart() const { return depart_; }
  Cardinal Arrive() const { return arrive_; }
  Cardinal Progress() const { return progress_; }
  // Ignored when equal, below Depart or above Arrive.
  void SetProgress(Cardinal v);
  // Only below Arrive; Progress is raised to it when below.
  void SetDepart(Cardinal v);
  // Only above Depart; Progress is lowered to it when above.
  void SetArrive(Cardinal v);
  TColor CouleurFond() const { return couleurFond_; }
  TColor CouleurGauche() const { return couleurGauche_; }
  TColor CouleurDroite() const { return couleurDroite_; }
  void SetCouleurFond(TColor c);
  void SetCouleurGauche(TColor c);
  void SetCouleurDroite(TColor c);
  bool ResteVisible() const { return resteVisible_; }
  bool ProgressVisible() const { return progressVisible_; }
  bool ArriveVisible() const { return arriveVisible_; }
  bool DepartVisible() const { return departVisible_; }
  // Only while ProgressVisible.
  void SetResteVisible(bool v);
  // Turning it off turns ResteVisible off too.
  void SetProgressVisible(bool v);
  void SetArriveVisible(bool v);
  void SetDepartVisible(bool v);

  TPanel* Cadre() const { return cadre_; }
  TPanel* BarreGauche() const { return gauche_; }
  TPanel* BarreDroite() const { return droite_; }
  TPanel* Marqueur() const { return marqueur_; }
  TLabel* LibelleDepart() const { return lDepart_; }
  TLabel* LibelleArrive() const { return lArrive_; }
  TLabel* LibelleProgress() const { return lProgress_; }
  TLabel* LibelleReste() const { return lReste_; }
  // Places the frame, bars, marker and labels for the current values.
  void Disposer();

 protected:
  void Paint() override;

 private:
  Cardinal depart_ = 0, arrive_ = 10, progress_ = 0;
  TColor couleurFond_ = clBtnFace, couleurGauche_ = clBlack, couleurDroite_ = clBlack;
  bool resteVisible_ = false, progressVisible_ = false, arriveVisible_ = false, departVisible_ = false;
  TPanel *cadre_ = nullptr, *gauche_ = nullptr, *droite_ = nullptr, *marqueur_ = nullptr;
  TLabel *lDepart_ = nullptr, *lArrive_ = nullptr, *lProgress_ = nullptr, *lReste_ = nullptr;
};
