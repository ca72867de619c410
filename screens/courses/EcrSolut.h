// The solver window: the failed courses that can be solved (visible,
// extracted, with weeks in the modifiable weeks) counted at show, the
// launch of the solver passes over them, the interrupt button (after a
// question), the failures left, the solutions found, the courses without
// solution, the gauge of the courses handled in the pass, the pass under
// way and the elapsed time every minute (what each step of a run enables
// and ticks: viewmodel/courses/EtatSolutioneur.h). The solver runs inside
// the launch button's handler on the main thread, letting pending messages
// run. The course card is hidden while the window shows. Qt-free.
//
//   OuvrirSolutioneur();   // the Placement menu's command, modal
#pragma once

#include <string>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/courses/EtatSolutioneur.h"

class TLabel;
class TPanel;
class TQSCheckBox;
class TQSSkinPanelArrondi;
class TQSbsSkinButton;
class TQSbsSkinGaugeLabels;
class TTimer;

class TFicheSolutioneur : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSolutioneur, TQSSkinFormArrondie)
 public:
  explicit TFicheSolutioneur(TComponent* owner = nullptr);
  ~TFicheSolutioneur() override;

  TQSbsSkinButton *BtnLancer = nullptr, *BtnInterrompre = nullptr, *BtnFermer = nullptr;
  TQSSkinPanelArrondi* PanelVisu = nullptr;
  TLabel *LabelEchecs = nullptr, *LabelSolution = nullptr, *LabelSansSolution = nullptr, *Label4 = nullptr,
         *LibelleTemps = nullptr, *LabelTemps = nullptr, *LabelPasse = nullptr, *Label1 = nullptr,
         *Label2 = nullptr;
  TPanel *PanelEchecs = nullptr, *PanelSansSolution = nullptr, *PanelSolution = nullptr;
  TQSbsSkinGaugeLabels* JaugeEchecs = nullptr;
  TQSCheckBox *CheckBoxFractionnerFixes = nullptr, *CheckInit = nullptr;
  // The elapsed time's clock (2 s) while a run goes on, when the program
  // gives no shared timer (ServicesFicheCalcul.MinuteriePartagee).
  TTimer* Minuterie = nullptr;

  bool EnCours() const { return enCours_; }
  // The failures to solve counted; the launch enabled when there is one.
  void PreparerResolution();
  // The counters: the failures of the run, those left to solve, those
  // without solution (the solutions are the rest), the gauge's bounds.
  void AfficherCompteursResolution(Integer total, Integer restants, Integer sansSolution, Integer maximum,
                                   Integer valeur);
  // What the solver reports: `fait` courses handled out of the pass's
  // `total` failures (a new pass starts at 0).
  void ProgressionResolution(Integer fait, Integer total);
  Integer Passe() const { return passe_; }
  Integer Ticks() const { return ticks_; }

  // The handlers, by their events.
  void BtnLancerClick();
  void BtnInterrompreClick();
  void CheckBoxFractionnerFixesClick();
  void ActualiserSurTimer();
  void FormCloseQuery(bool& fermer);

 protected:
  void DoShow() override;

 private:
  void CompterEchecsRestants(Integer& restants, Integer& sansSolution) const;
  // The buttons and boxes as a step of the run sets them
  // (viewmodel/courses/EtatSolutioneur.h).
  void AppliquerEtape(const TDonneesSolutioneur& d);
  Integer total_ = 0, passe_ = 0, ticks_ = 0;
  bool enCours_ = false;
  // The window's controls, built from its tables.
  TControlesNommes controles_{this};
};

// The solver window while it exists (the solver reports to it), else nullptr.
extern TFicheSolutioneur* FicheSolutioneur;

// The Placement menu's solver command: the window made, shown modally, freed.
void OuvrirSolutioneur();
