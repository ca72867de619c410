// Skinned page and tab controls: the tabs drawn by the program (a rounded top right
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

#include <functional>
#include <memory>
#include <string>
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

class TbsDataSkinControl;

// What the skinned page and tab controls share, over the tab control they
// are (given at construction): the skin holder and the rounded border, the
// scheme's colours, the tabs drawn with their rounded top right corner (on
// end, turned, for tabs on the left or right), the hot tab, and the arrows
// that show the hidden tabs.
class TOngletsSkin {
 public:
  TOngletsSkin(TCustomTabControl* controle, std::function<void(TQSbsSkinData*)> surSkin);
  virtual ~TOngletsSkin();
  TOngletsSkin(const TOngletsSkin&) = delete;
  TOngletsSkin& operator=(const TOngletsSkin&) = delete;

  bool QSMode = true;
  Integer QSRayonCourbure = 7;
  // The skin element the tabs read (font, caption colours, tab picture
  // height, client picture), and whether its font is taken.
  std::string NomElement = "tab";
  bool UseSkinFont = true;
  // The tab height asked for (0: the default).
  Integer HauteurOnglets = 0;
  // The font without the element's (the control's font when it was made).
  TFont DefaultFont;
  TQSCustomArrondi* Arrondi() const { return arrondi_.get(); }
  // The skin element in force, nullptr without skin data or element.
  TbsDataSkinControl* Element() const;

  // The tab rectangles as shown (shifted by the first visible tab).
  TRect RectangleOnglet(Integer i) const;
  // A tab's length as it is drawn: its caption in the font it is written in
  // (the element's, bold as the chosen or hovered tab is), a margin each
  // side and the rounded corner, its picture beside it.
  Integer LongueurOnglet(Integer i) const;
  Integer NombreOnglets() const { return controle_->TabCount(); }
  // The shown tab under a client point, -1 when none.
  Integer OngletEn(Integer x, Integer y) const;
  Integer OngletSurvole = -1;
  Integer PremierOngletVisible() const { return premier_; }
  void SetPremierOngletVisible(Integer i);
  // Removes or creates the arrows as the tabs fit or not.
  virtual void VerifierDefilement();
  TPanel* PanneauFleches() const { return fleches_; }
  // Reads the element again: the font, the tab height, the arrows.
  void RelireSkin();

  TColor CouleurFond = clBtnFace;
  TColor CouleurOnglet = clSilver;
  TColor CouleurSelection = clGray;
  // Disabled captions: of the selected tab, of another.
  TColor CouleurInactiveSelection = clSilver;
  TColor CouleurInactive = clGray;

 protected:
  // The scheme's colours (colours 0, 3 and 5).
  void InitialiserCouleurs(TQSbsSkinData* donnees, bool avecInactives);
  void Peindre(TCanvas* c);
  // Before an erase: the parent's skin data when the control has none.
  void ChercherSkin();
  // One tab, drawn as the page control (sheets may be disabled) or the tab control does.
  void DessinerOnglet(TCanvas* c, Integer i, bool survole, bool selectionne);
  void Survoler(Integer x, Integer y);
  void QuitterSurvol();
  void Retaille();
  void CreerFleches();
  void SupprimerFleches();
  // Whether tab i's sheet is enabled (always for a tab control).
  virtual bool FeuilleActive(Integer i) const { return true; }
  // The picture index of tab i, -1 for none; greyed when its sheet is disabled.
  virtual Integer ImageOnglet(Integer i) const { return controle_->TabImageIndex(i); }
  std::unique_ptr<TQSCustomSkinnable> skin_;
  std::unique_ptr<TQSCustomArrondi> arrondi_;
  TPanel* fleches_ = nullptr;
  Integer premier_ = 0;
  bool verification_ = false;

 private:
  TCustomTabControl* controle_;
};

class TQSbsSkinPageControl : public TPageControl, public ISkinnable, public TOngletsSkin {
  Q_CLASS(TQSbsSkinPageControl, TPageControl)
 public:
  explicit TQSbsSkinPageControl(TComponent* owner = nullptr);
  ~TQSbsSkinPageControl() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  virtual void InitialiserSkin(TQSbsSkinData* donnees);
  Integer IndexOfTabAt(Integer x, Integer y) const override { return OngletEn(x, y); }
  Integer TabLength(Integer i) const override { return LongueurOnglet(i); }

 protected:
  void Paint() override;
  void Resize() override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void CMMouseLeave(TMessage& m) override;
  void WMEraseBkgnd(TMessage& m) override;
  bool FeuilleActive(Integer i) const override;
};

// Tabs without pages, drawn like the page control's.
class TQSbsSkinTabControl : public TTabControl, public ISkinnable, public TOngletsSkin {
  Q_CLASS(TQSbsSkinTabControl, TTabControl)
 public:
  explicit TQSbsSkinTabControl(TComponent* owner = nullptr);
  ~TQSbsSkinTabControl() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  virtual void InitialiserSkin(TQSbsSkinData* donnees);
  Integer IndexOfTabAt(Integer x, Integer y) const override { return OngletEn(x, y); }
  Integer TabLength(Integer i) const override { return LongueurOnglet(i); }
  // The hot tab is cleared.
  void SetTabIndex(Integer i) override;

 protected:
  void Paint() override;
  void Resize() override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void CMMouseLeave(TMessage& m) override;
  void WMEraseBkgnd(TMessage& m) override;
};

class TQSbsSkinTabSheet : public TTabSheet {
  Q_CLASS(TQSbsSkinTabSheet, TTabSheet)
 public:
  explicit TQSbsSkinTabSheet(TComponent* owner = nullptr);
  void SetBorderWidth(Integer v) override;

 protected:
  // The element's client picture tiled over the sheet, else its parent's colour.
  void WMEraseBkgnd(TMessage& m) override;
  // The tabs show the sheet's state.
  void CMEnabledChanged(TMessage& m) override;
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
