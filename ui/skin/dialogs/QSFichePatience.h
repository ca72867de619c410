// The skinned wait window every long treatment shows once the application has
// started: a small borderless window with the logo at the left, a caption, an
// optional secondary line, the endless gauge or a progress gauge with
// figures, "Veuillez patienter" and an optional "Interrompre" button.
// Treatments drive it through IProgression, which counts references: the
// window frees itself when the last TProgressionRef goes. The window is not
// modal (the treatment runs on) but disables the program's other windows
// while it shows. Escape never closes it: with an interruption offered it
// asks for one. Qt-free.
//
//   TProgressionRef p(TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1),
//                                                     {QSPOChiffreProgression}, "Export..."));
//   p->SetValeurMax(n);
//   p->Afficher();
//   for (...) { ...; p->Avancer(1); if (p->Interrompu()) break; }
//   p->Masquer();   // freed when p goes
//
// InstallerPatienceSkinee fills the wait entry points' hooks
// (ui/controls/Patience.h) with these windows, creates the shared wait window
// and points the lower layers' wait hooks at the entry points.
#pragma once

#include <memory>
#include <string>

#include "platform/Interfaces.h"
#include "platform/Sets.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/QSGaugeInfinie.h"

enum TQSPatienceOption : Byte {
  QSPOAvecInterruption,        // the "Interrompre" button
  QSPOInfinie,                 // the endless gauge instead of the progress gauge
  QSPOPourcentageProgression,  // the progress gauge shows a percentage
  QSPOChiffreProgression,      // the progress gauge shows its figure
  QSPOAfficherRestant,         // the figure is what remains (not when decreasing)
  QSPODecroissant,             // the value counts down
  QSPOInfoSecondaire,          // the secondary line
  QSPOActualisationSurTimer,   // value changes refresh at most once per 500 ms
};
using TQSPatienceOptions = TSet<TQSPatienceOption, 8>;

class IProgression : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual bool Interrompu() = 0;
  // Sets the caption and repaints at once (no resizing).
  virtual void SetTexte(const std::string& texte) = 0;
  virtual void SetTexteInfoProgression(const std::string& texte) = 0;
  virtual void SetValeur(Cardinal v) = 0;
  virtual void SetValeurMin(Cardinal v) = 0;
  virtual void SetValeurMax(Cardinal v) = 0;
  virtual void Avancer(Cardinal pas) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// A counted reference to an IProgression (the last one frees the window).
class TProgressionRef {
 public:
  TProgressionRef() = default;
  TProgressionRef(IProgression* p) : p_(p) {  // NOLINT: taken as the window's reference
    if (p_) p_->_AddRef();
  }
  TProgressionRef(const TProgressionRef& o) : TProgressionRef(o.p_) {}
  TProgressionRef& operator=(const TProgressionRef& o) {
    TProgressionRef copie(o);
    std::swap(p_, copie.p_);
    return *this;
  }
  ~TProgressionRef() { Liberer(); }
  void Liberer() {
    IProgression* p = p_;
    p_ = nullptr;
    if (p) p->_Release();
  }
  IProgression* operator->() const { return p_; }
  IProgression* Get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  IProgression* p_ = nullptr;
};

class TQSCustomPatience : public TForm, public IProgression {
  Q_CLASS(TQSCustomPatience, TForm)
 public:
  // The window with the text "Traitement en cours ...", the endless gauge
  // and no skin data.
  explicit TQSCustomPatience(TComponent* owner);
  TQSCustomPatience(TComponent* owner, TQSbsSkinData* donnees, TQSPatienceOptions options, const std::string& texte);
  ~TQSCustomPatience() override;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override {
    return GetInterface(iid, obj) ? S_OK : E_NOINTERFACE;
  }
  // The window's own count: the last release frees it.
  Integer _AddRef() override;
  Integer _Release() override;
  Integer CompteurReferences() const { return compteur_; }
  bool GetInterface(const TGUID& iid, void** obj) override;

  bool Interrompu() override { return interrompu_; }
  void SetTexte(const std::string& texte) override;
  void SetTexteInfoProgression(const std::string& texte) override;
  void SetValeur(Cardinal v) override;
  void SetValeurMin(Cardinal v) override;
  void SetValeurMax(Cardinal v) override;
  void Avancer(Cardinal pas) override;
  void Afficher() override;
  void Masquer() override;

  std::string Caption() const { return libelle_->Caption(); }
  // Sets the caption and resizes the window.
  void SetCaption(const std::string& texte);
  TQSPatienceOptions Options() const { return options_; }
  void SetOptions(TQSPatienceOptions o);
  Cardinal Valeur() const { return valeur_; }
  Cardinal ValeurMin() const { return valeurMin_; }
  Cardinal ValeurMax() const { return valeurMax_; }
  // The gauge's figure: what remains (QSPOAfficherRestant without
  // QSPODecroissant) or the value.
  std::string TexteProgression() const;
  // How many times the gauge was refreshed.
  Integer Actualisations() const { return actualisations_; }

  TLabel* Libelle() const { return libelle_; }
  TLabel* LibelleInfo() const { return libelleInfo_; }
  TLabel* LibelleAttente() const { return libelleAttente_; }
  TQSbsSkinGauge* Jauge() const { return jauge_; }
  TQSGaugeInfinie* JaugeInfinie() const { return jaugeInfinie_; }
  TImage* Logo() const { return logo_; }
  TQSbsSkinButton* BoutonInterrompre() const { return boutonInterrompre_; }

 protected:
  virtual void Initialiser(const std::string& texte, TQSPatienceOptions options, TQSbsSkinData* donnees);
  void Resize() override;
  void DoShow() override;
  void DoHide() override;
  void Paint() override;
  void AppliquerOptions();
  void ActualiserJauge();
  void ActualiserJaugeSiTemps();
  void AjusterTaille();
  void Disposer();
  void SurTouche(TObject* sender, Word& key, TShiftState shift);
  bool AvecSkin() const { return skin_ && skin_->GetQSSkinData(); }

  std::unique_ptr<TQSCustomSkinnable> skin_;
  TLabel* libelle_ = nullptr;
  TLabel* libelleInfo_ = nullptr;
  TLabel* libelleAttente_ = nullptr;
  TQSbsSkinGauge* jauge_ = nullptr;
  TQSGaugeInfinie* jaugeInfinie_ = nullptr;
  TImage* logo_ = nullptr;
  TQSbsSkinButton* boutonInterrompre_ = nullptr;
  TColor couleurBordure_ = TColor(0x737373);

 private:
  Integer compteur_ = 0;
  TQSPatienceOptions options_;
  TTaskWindowList desactivees_;
  bool desactive_ = false;
  bool interrompu_ = false;
  bool initialise_ = false;
  Cardinal valeurMin_ = 0, valeurMax_ = 100, valeur_ = 0;
  Cardinal derniereActualisation_ = 0;
  Integer actualisations_ = 0;
};

// The wait window whose colours follow its skin data (scheme colours 0 and 5).
class TQSSkinPatience : public TQSCustomPatience {
  Q_CLASS(TQSSkinPatience, TQSCustomPatience)
 public:
  using TQSCustomPatience::TQSCustomPatience;
  static TQSSkinPatience* CreerAvecTexte(TComponent* owner, TQSbsSkinData* donnees, TQSPatienceOptions options,
                                         const std::string& texte);
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  void AppliquerCouleursSkin(TQSbsSkinData* donnees);

 protected:
  void Initialiser(const std::string& texte, TQSPatienceOptions options, TQSbsSkinData* donnees) override;
};

// The window of the treatment running inside a publishing wait hook (the
// counted variants and the print wait), empty otherwise; long computations
// of other screens ask it whether to stop.
extern TProgressionRef ProgressionCourante;

// The shared wait window of start-up and file loading (nullptr before
// InstallerPatienceSkinee and after FinaliserPatienceSkinee).
TQSSkinPatience* PatiencePartagee();

// Fills the eight wait hooks with the skinned windows, creates the shared
// wait window and points the lower layers' wait hooks (the client/server
// library's and the data's) at the entry points. The start-up calls it once.
void InstallerPatienceSkinee();
// Frees the shared window and releases ProgressionCourante (program end).
void FinaliserPatienceSkinee();

// The progress facility of imports and exports: the shared wait window when
// it exists, else a small progress form of their own.
void AfficherProgression(TCustomForm* proprietaire, const std::string& texte);
// With `creer` false and no progress shown, nothing happens.
void ActualiserProgression(const std::string& texte, Cardinal valeur, Cardinal max, bool creer);
void MasquerProgression();
