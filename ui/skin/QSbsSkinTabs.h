// Skinned page controls: the tabs drawn by the program (a rounded top right
// corner, the scheme's colours: tab fill colour 3, the selected tab colour
// 5, the hot one lighter), the page area framed by a rounded 2-pixel border,
// and two small arrows of their own at the right edge when the tabs do not
// all fit (never the system's up-down control). The fold-away page control
// hides its pages' contents behind a button; a page change unfolds it.
//
//   auto* p = new TQSbsSkinPageControl(fiche);
//   p->SetParent(fiche);
//   auto* f = new TQSbsSkinTabSheet(p);
//   f->SetPageControl(p);
//   f->SetCaption("Général");
#pragma once

#include <memory>
#include <vector>

#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"

class TQSFlatBoutonImage;

// How many tabs of those widths (in order) do not fit in `disponible`
// once the arrows (their width) take the right edge. Pure.
Integer OngletsMasques(const std::vector<Integer>& largeurs, Integer disponible, Integer largeurFleches);
// A sheet's border width on a rounded page control: at least the border
// plus 0.3 x the radius, rounded to the nearest. Pure.
Integer LargeurBordureFeuille(Integer demandee, Integer largeurBordure, Integer rayon);

class TQSbsSkinPageControl : public TPageControl, public ISkinnable {
  Q_CLASS(TQSbsSkinPageControl, TPageControl)
 public:
  explicit TQSbsSkinPageControl(TComponent* owner = nullptr);
  ~TQSbsSkinPageControl() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  bool QSMode = true;
  Integer QSRayonCourbure = 7;
  TQSCustomArrondi* Arrondi() const { return arrondi_.get(); }
  virtual void InitialiserSkin(TQSbsSkinData* donnees);

  // The tab rectangles as shown (shifted by the first visible tab).
  TRect RectangleOnglet(Integer i) const;
  Integer NombreOnglets() const;
  Integer OngletSurvole = -1;
  Integer PremierOngletVisible() const { return premier_; }
  void SetPremierOngletVisible(Integer i);
  // Removes or creates the arrows as the tabs fit or not.
  virtual void VerifierDefilement();
  TPanel* PanneauFleches() const { return fleches_; }

  TColor CouleurFond = clBtnFace;
  TColor CouleurOnglet = clSilver;
  TColor CouleurSelection = clGray;

 protected:
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void CMMouseLeave(TMessage& m) override;
  virtual void DessinerOnglet(TCanvas* c, Integer i, bool survole, bool selectionne);
  void CreerFleches();
  void SupprimerFleches();
  std::unique_ptr<TQSCustomSkinnable> skin_;
  std::unique_ptr<TQSCustomArrondi> arrondi_;
  TPanel* fleches_ = nullptr;
  Integer premier_ = 0;
  bool verification_ = false;
};

class TQSbsSkinTabSheet : public TTabSheet {
  Q_CLASS(TQSbsSkinTabSheet, TTabSheet)
 public:
  explicit TQSbsSkinTabSheet(TComponent* owner = nullptr);
  void SetBorderWidth(Integer v) override;
};

class TQSbsSkinPageControlPopup : public TQSbsSkinPageControl {
  Q_CLASS(TQSbsSkinPageControlPopup, TQSbsSkinPageControl)
 public:
  explicit TQSbsSkinPageControlPopup(TComponent* owner = nullptr);
  TQSFlatBoutonImage* BoutonDeploiement() const { return bouton_; }
  bool Deploye() const { return deploye_; }
  void Deployer(bool v);
  void Basculer();
  TNotifyEvent SurDeploiement;
  void VerifierDefilement() override {}

 protected:
  void Resize() override;
  bool CanChange() override;
  void Change() override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;

 private:
  TQSFlatBoutonImage* bouton_ = nullptr;
  bool deploye_ = true;
};
