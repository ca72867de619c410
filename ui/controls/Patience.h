// The wait entry points: a long treatment hands a text and a routine to one
// of eight routines; a window showing the text is up while the routine runs
// and goes away afterwards, whether the routine returns or throws (the
// exception then reaches the caller, with every other window enabled again).
// Each entry routine only calls its hook; the defaults show the plain wait
// forms below, and the application installs its skinned wait windows at
// start-up (ui/skin/dialogs/QSFichePatience.h).
//
//   FairePatienter("Calcul des occupations...", [&] { Calculer(); });
//   FairePatienterAvecDecompte("Export...", [&] { ExporterUn(); }, n);
//
// The windows paint when shown and on explicit repaints; a routine that wants
// the print form's "Interrompre" button to react lets the application process
// its messages. Qt-free.
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclJauge.h"

using TRoutinePatience = std::function<void()>;
using TRoutinePatienceParametre = std::function<void(void* parametre)>;

void FairePatienter(const std::string& texte, const TRoutinePatience& routine);
void FairePatienterAvecParametre(const std::string& texte, const TRoutinePatience& methode);
void FairePatienterAvecCompteur(const std::string& texte, const TRoutinePatience& routine);
void FairePatienter2AvecParametre(const std::string& texte, const TRoutinePatienceParametre& routine, void* parametre);
void FairePatienter2AvecMethode(const std::string& texte, const TRoutinePatience& methode);
void FairePatienter2AvecMethodeEtParametre(const std::string& texte, void* parametre,
                                           const TRoutinePatienceParametre& methode);
// Calls the routine `nombre` times, showing the remaining count.
void FairePatienterAvecDecompte(const std::string& texte, const TRoutinePatience& routine, Cardinal nombre);
// The print wait: with `jauge` the gauge panel shows instead of the text
// band, and the "Interrompre" button only with `interruption`. The handler
// runs once the user confirmed the interruption.
void FairePatienterImpression(const std::string& texte, const TRoutinePatience& routine, bool jauge,
                              bool interruption, TNotifyEvent surInterrompre);

// The hooks, one per entry routine, with the plain forms as defaults.
extern THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienter;
extern THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienterAvecParametre;
extern THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienterAvecCompteur;
extern THook<void(const std::string&, const TRoutinePatienceParametre&, void*)> CrochetFairePatienter2AvecParametre;
extern THook<void(const std::string&, const TRoutinePatience&)> CrochetFairePatienter2AvecMethode;
extern THook<void(const std::string&, void*, const TRoutinePatienceParametre&)>
    CrochetFairePatienter2AvecMethodeEtParametre;
extern THook<void(const std::string&, const TRoutinePatience&, Cardinal)> CrochetFairePatienterAvecDecompte;
extern THook<void(const std::string&, const TRoutinePatience&, bool, bool, TNotifyEvent)>
    CrochetFairePatienterImpression;

// The plain wait forms: borderless, centred on the main form, a panel
// holding the rest; showing one disables the program's other windows,
// hiding it enables them again.
class TFichePatienceBase : public TForm {
  Q_CLASS(TFichePatienceBase, TForm)
 public:
  TFichePatienceBase(TComponent* owner, Integer largeur, Integer hauteur);
  ~TFichePatienceBase() override;
  TPanel* Panel1 = nullptr;
  // How many times the form was repainted on purpose (tests count them).
  Integer Repeints = 0;
  void Repeindre();

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  TTaskWindowList desactivees_;
  bool desactive_ = false;
};

// The text in a bold band at the bottom; a text wider than the band widens
// the form to the text width + 16.
class TPatienter : public TFichePatienceBase {
  Q_CLASS(TPatienter, TFichePatienceBase)
 public:
  TPatienter(TComponent* owner, const std::string& texte);
  TImage* Image1 = nullptr;  // the hourglass, centred over the panel
  TPanel* Texte = nullptr;
};

// The text in a wrapped label 160 pixels wide, centred in height.
class TPatience2 : public TFichePatienceBase {
  Q_CLASS(TPatience2, TFichePatienceBase)
 public:
  TPatience2(TComponent* owner, const std::string& texte);
  TImage* Image1 = nullptr;  // 38 x 32 at the left
  TLabel* Texte = nullptr;

 protected:
  TPatience2(TComponent* owner, const std::string& texte, Integer largeur, Integer largeurTexte);
};

// TPatience2 with a count at the right.
class TPatienceCompteur : public TPatience2 {
  Q_CLASS(TPatienceCompteur, TPatience2)
 public:
  TPatienceCompteur(TComponent* owner, const std::string& texte);
  TLabel* Compteur = nullptr;
};

// The print wait: text band, "Interrompre" button, hidden gauge panel.
class TPatienterImp : public TFichePatienceBase {
  Q_CLASS(TPatienterImp, TFichePatienceBase)
 public:
  TPatienterImp(TComponent* owner, const std::string& texte, TNotifyEvent surInterrompre);
  TImage* Image1 = nullptr;  // 164 x 107 under a 10-pixel margin
  TPanel* Texte = nullptr;
  TButton* Interrompre = nullptr;
  TPanel* PanelJauge = nullptr;
  TLabel* LabelGeneration = nullptr;
  TJauge* Jauge = nullptr;
  bool Interrompu() const { return interrompu_; }
  // Asks (yes / no) whether to stop; yes: interrupted and the handler runs
  // once. Nothing once interrupted.
  void InterrompreClick(TObject* sender);

 private:
  TNotifyEvent surInterrompre_;
  bool interrompu_ = false;
};
