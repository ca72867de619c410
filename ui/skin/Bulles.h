// The program's hint windows in place of the plain yellow rectangle: a
// balloon whose point leans against the hinted control (the default), and
// rounded white windows, one with a bold first line as a title; and the
// hint manager that picks, for each hint about to show, the window class by
// control object, else by the control's exact class, else the default. Qt-free.
//
//   auto* m = new THintManager;
//   m->ClasseParDefaut = TQSHintBulle::StaticClass();
//   m->ClassesParClasse.Affecter(TOWKStringList::StaticClass(), TQSHintArrondiBlanc::StaticClass());
//   Application->OnShowHint = [m](std::string& s, bool& ok, THintInfo& i) { m->SurAffichageBulle(s, ok, i); };
#pragma once

#include <memory>
#include <string>

#include "containers/AssociationClasseClasse.h"
#include "containers/AssociationObjetClasse.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Hints.h"
#include "platform/qt/RegionData.h"

class TQSHintProprietes : public TObject {
  Q_CLASS(TQSHintProprietes, TObject)
 public:
  TQSHintProprietes() = default;
  TQSHintProprietes(const TQSHintProprietes& p) : TObject(), FermetureParClavier(p.FermetureParClavier) {}
  TQSHintProprietes& operator=(const TQSHintProprietes& p) {
    FermetureParClavier = p.FermetureParClavier;
    return *this;
  }
  // Off: the hint stays while the user types (a click still hides it).
  bool FermetureParClavier = true;
};

// What a hint window of this family is shown with. Its maker keeps it (the
// manager its last one, a title band its own); the window copies what it needs.
class TQSHintData : public TObject {
  Q_CLASS(TQSHintData, TObject)
 public:
  TQSHintData(const TQSHintProprietes* proprietes, TControl* controle)
      : Proprietes(proprietes), Controle(controle) {}
  const TQSHintProprietes* Proprietes;
  TControl* Controle;
};

class THintManager : public TObject {
  Q_CLASS(THintManager, TObject)
 public:
  THintManager();
  ~THintManager() override;
  TAssociationObjetClasse ClassesParObjet;
  // By exact class: a subclass does not inherit its parent's window class.
  TAssociationClasseClasse ClassesParClasse;
  TClass ClasseParDefaut;
  TQSHintProprietes Proprietes;
  // The application's show-hint event: nothing for an empty text; else the
  // window class (the manager's pick, unless a screen replaced the
  // application's plain class while it is shown), and hint data for windows
  // of this family.
  void SurAffichageBulle(std::string& texte, bool& peutAfficher, THintInfo& info);
  // The window class the manager picks for a control.
  TClass ClassePour(TControl* controle) const;

 private:
  std::unique_ptr<TQSHintData> donnees_;
};

class TQSHint : public THintWindow {
  Q_CLASS(TQSHint, THintWindow)
 public:
  TQSHint() = default;
  void ActivateHintData(TRect r, const std::string& hint, void* data) override;
  bool IsHintMsg(const TMessage& m) override;
  // Only from the main thread.
  bool ShouldHideHint() override;
  const TQSHintProprietes& Proprietes() const { return proprietes_; }

 protected:
  TQSHintProprietes proprietes_;
};

// Shows itself with the system's tooltip animation off (and puts it back).
class TQSHintSansAnimation : public TQSHint {
  Q_CLASS(TQSHintSansAnimation, TQSHint)
 public:
  TQSHintSansAnimation() = default;
  void ActivateHint(TRect r, const std::string& hint) override;
};

// Where a balloon goes and which of its corners holds the point: 0 top
// left, 1 top right, 2 bottom left, 3 bottom right. Pure.
struct TPlacementBulle {
  TRect Rect;
  Integer Coin = 0;
};
// The control's client area and the desktop in screen coordinates.
TPlacementBulle PlacerBulle(const TRect& controle, const TRect& bureau, TRect rect);
// The balloon's outline for a window w x h, radius r, point at `coin`. Pure.
TRegionData RegionBulle(Integer w, Integer h, Integer r, Integer coin);

class TQSHintBulle : public TQSHintSansAnimation {
  Q_CLASS(TQSHintBulle, TQSHintSansAnimation)
 public:
  TQSHintBulle() = default;
  void CreateParams(TCreateParams& p) override;
  TFormBorderStyle ControlBorderStyle() const override { return bsNone; }
  // At most 200 wide whatever is asked; room for the point and the corners.
  TRect CalcHintRect(Integer maxWidth, const std::string& hint, void* data) override;
  void ActivateHintData(TRect r, const std::string& hint, void* data) override;
  // Places r against the control.
  void Placer(TControl* controle, TRect& r);
  Integer Coin() const { return coin_; }
  Integer Rayon() const { return rayon_; }
  bool RegionARefaire = false;

 protected:
  void Paint() override;
  Integer coin_ = 0;
  Integer rayon_ = 8;
};

class TQSHintArrondi : public TQSHintSansAnimation {
  Q_CLASS(TQSHintArrondi, TQSHintSansAnimation)
 public:
  TQSHintArrondi() = default;
  void CreateParams(TCreateParams& p) override;
  TFormBorderStyle ControlBorderStyle() const override { return bsNone; }
  TRect CalcHintRect(Integer maxWidth, const std::string& hint, void* data) override;
  void ActivateHintData(TRect r, const std::string& hint, void* data) override;
  Integer Rayon() const { return rayon_; }
  bool RegionARefaire = false;

 protected:
  void Paint() override;
  // The text, centred and word-wrapped.
  virtual void DessinerTexte(TRect r);
  Integer rayon_ = 8;
};

class TQSHintArrondiBlanc : public TQSHintArrondi {
  Q_CLASS(TQSHintArrondiBlanc, TQSHintArrondi)
 public:
  TQSHintArrondiBlanc() = default;

 protected:
  void Paint() override;
};

// The text up to the first CR LF is a bold title; the rest is regular below it.
class TQSHintArrondiBlancAvecTitre : public TQSHintArrondiBlanc {
  Q_CLASS(TQSHintArrondiBlancAvecTitre, TQSHintArrondiBlanc)
 public:
  TQSHintArrondiBlancAvecTitre() = default;
  TRect CalcHintRect(Integer maxWidth, const std::string& hint, void* data) override;

 protected:
  void DessinerTexte(TRect r) override;
};
