// The calculation window: the placement settings in four tabs (lunch
// break, sites, spacing between courses, placement preferences; each tab
// shows the settings frame of its class, made by the settings screens),
// the launch of the automatic placement of the extracted courses, the hour
// counters by placement state (extracted courses and all of them), the
// placement gauge, the resolution gauge of a solver pass and the stop
// button. The engine runs inside the launch button's handler on the main
// thread; it lets pending messages run, so the stop button is clicked
// during the run and only sets the engine's flags (placement/SupCalcu.h).
// The window cannot be closed while a run is under way; the course card is
// hidden while it is shown. Qt-free.
//
//   OuvrirFicheCalcul();   // the Placement menu's calculation command, modal
#pragma once

#include <string>

#include "display/ObjetAffichage.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "viewmodel/courses/CompteursCalcul.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TCheckBox;
class TComponent;
class TGroupeDeTravailZV;
class TLabel;
class TPanel;
class TQSCheckBox;
class TQSControleOngletsEtAffichages;
class TQSSkinFrame;
class TQSSkinGroupBox;
class TQSSkinPanel;
class TQSSkinPanelArrondi;
class TQSbsSkinButton;
class TQSbsSkinGauge;
class TTimer;

// What the calculation and solver windows ask of the screens above them.
// Defaults: no frame, no shared timer.
struct TServicesFicheCalcul {
  // The settings frame of that class name, owned by `proprietaire`
  // (nullptr for a class the settings screens do not know).
  THook<TQSSkinFrame*(const std::string& classe, TComponent* proprietaire)> CreerCadreParametres;
  // The general-purpose timer of the global data module, which a long run
  // arms with its window's refresh (nullptr: the window uses its own).
  THook<TTimer*()> MinuteriePartagee;
};
extern TServicesFicheCalcul ServicesFicheCalcul;

// A tab of the calculation window and the class of its settings frame. Its
// activation is refused while an in-place entry is under way (the entry is
// cancelled).
class TOngletPreferenceCalculateur : public TOnglet {
  Q_CLASS(TOngletPreferenceCalculateur, TOnglet)
 public:
  explicit TOngletPreferenceCalculateur(TOnglets* collection = nullptr, const std::string& cle = {});
  std::string ClasseCadre;
  static void RequeteActivation(TObjetAffichage* objet, bool valeur, bool& autorise);
};

class TFicheCalcul : public TQSSkinFormArrondie {
  Q_CLASS(TFicheCalcul, TQSSkinFormArrondie)
 public:
  explicit TFicheCalcul(TComponent* owner = nullptr);
  ~TFicheCalcul() override;

  // The window's states.
  static constexpr Byte EtatPlacement = 0, EtatPasseResoluteur = 1, EtatInactif = 3;

  TQSSkinPanel* PanelCriteres = nullptr;
  TQSControleOngletsEtAffichages* ControleOnglets = nullptr;
  TPanel* PanelOnglet = nullptr;
  TQSSkinPanelArrondi* SkinPanelArrondi = nullptr;
  TQSSkinGroupBox* PanelResultats = nullptr;
  TQSCheckBox* CheckInit = nullptr;
  TQSbsSkinButton *BoutonLancerCalcul = nullptr, *BoutonAbandonner = nullptr, *BoutonAnnuler = nullptr;
  TLabel *Label2 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
         *Label9 = nullptr;
  TLabel *LabEchecsExt = nullptr, *LabEchecsTot = nullptr, *LabVerrousExt = nullptr, *LabVerrousTot = nullptr,
         *LabPosesExt = nullptr, *LabPosesTot = nullptr, *LabResteExt = nullptr, *LabResteTot = nullptr;
  TLabel *LabelPlacement = nullptr, *LabelResolution = nullptr, *Coursreclasser = nullptr,
         *CaptionAReclasser = nullptr;
  TQSbsSkinGauge *GaugeCalculateur = nullptr, *JaugeResolution = nullptr;

  // The work group of the four tabs ("PRNCP") and the frame shown.
  TGroupeDeTravailZV* Groupe() const { return groupe_; }
  TQSSkinFrame* Cadre() const { return cadre_; }

  // Out of results mode: the window as it opens (kept for the command).
  void SetModeResultats(bool resultats);

  // --- what the engine's run reports ---
  bool CalculEnCours() const { return etat_ != EtatInactif; }
  Byte Etat() const { return etat_; }
  // Counts over the weeks and shows the counters; the launch button is
  // disabled when no extracted course counts.
  void InitialiserCompteurs(const TypeDomaineHebdomadaire& domaine);
  // A course changed its placement: the next display counts again.
  void SignalerCoursModifie() { ++changements_; }
  // Counts again when a course changed since, then shows the counters and
  // the placement gauge and repaints at once.
  void AfficherCompteurs();
  const TCompteursCalcul& Compteurs() const { return compteurs_; }
  // A solver pass starts (true) or ends (false).
  void SetPasseResoluteur(bool passe);
  // The resolution gauge brought to the clock (to its end with `final`);
  // shown once a pass lasts a second; true when the pass's time is over.
  bool AvancerJaugeResolution(bool final);
  // The solver passes of a run without the solver window: "reached/count".
  void AfficherProgressionPasses(Integer atteinte, Integer nombre);
  // The courses left to value again (every ten courses, lime while it runs).
  void AfficherReclassement(Integer restants, bool fini);
  // The course to select once the run is over (0: none).
  void SetCoursASelectionner(Cardinal cours) { coursASelectionner_ = cours; }
  Cardinal CoursASelectionner() const { return coursASelectionner_; }
  void SetCalculEnCours(bool enCours);
  // Whether the interruption of the run was already confirmed by the
  // solver pass's question (the engine's own question is then not asked).
  bool ArretConfirme() const { return arretConfirme_; }

  // --- the handlers, by their events ---
  void BoutonLancerCalculClick();
  void BoutonAbandonnerClick();
  void ControleOngletsQueryPageActivate(bool& autorise);
  void ControleOngletsPageActivate(IObjetAffichage* objet);
  void PanelOngletResize();
  void FormCloseQuery(bool& fermer);

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  void CreerOnglets();
  // The buttons, the panels and the reset box by the run (its tick
  // `reinitialiser`), and the solver pass's line and gauge (`ecoule` ms
  // into the pass): viewmodel/courses/CompteursCalcul.h's view.
  void AppliquerEtatCalcul(bool reinitialiser);
  void AppliquerResolution(Cardinal ecoule);
  TGroupeDeTravailZV* groupe_ = nullptr;
  TQSSkinFrame* cadre_ = nullptr;
  TCompteursCalcul compteurs_;
  TypeDomaineHebdomadaire domaine_;
  Integer changements_ = 0;
  Byte etat_ = EtatInactif;
  Cardinal coursASelectionner_ = 0;
  Cardinal debutPasse_ = 0;
  TCursor curseur_ = 0;
  bool ficheCoursVisible_ = false;
  bool arretConfirme_ = false;
  // The last count found an extracted course to place.
  bool lancable_ = true;
  // The window's controls, built from its tables.
  TControlesNommes controles_{this};
};

// The calculation window while it exists (the engine reports to it), else
// nullptr.
extern TFicheCalcul* FicheCalcul;

// The Placement menu's calculation command: the window made into FicheCalcul,
// shown modally, then freed and FicheCalcul cleared (an exception too).
void OuvrirFicheCalcul();
