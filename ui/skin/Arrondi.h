// Rounded outlines: a window control's region with rounded corners and a
// coloured border framed along it (active colour while the control is
// enabled, inactive otherwise). TQSCustomArrondi does it for one control and
// passes its radius and corners down to children that follow their parent;
// controls expose it through IArrondi. TQSCustomPanelArrondi is the rounded
// panel, base of the title band and of several editors. Qt-free.
//
//   TRegionData r = TQSCustomArrondi::RegionArrondie({0, 0, 100, 30}, 8, CoinsParDefaut());
//   // top left square, the three other corners round
#pragma once

#include <memory>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/UtilitairesCouleur.h"

enum TCoinsArrondisKind { akHautGauche, akBasGauche, akHautDroit, akBasDroit };  // bits 1, 2, 4, 8
using TCoinsArrondis = TSet<TCoinsArrondisKind, 4>;
TCoinsArrondis CoinsDeOctet(Byte b);
Byte OctetDeCoins(TCoinsArrondis c);
// 14: the top-left corner square, the three others round.
inline TCoinsArrondis CoinsParDefaut() { return CoinsDeOctet(14); }

class TQSCustomArrondi;

class IArrondi : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{0DFAF31E-B697-40A4-917B-A68180A263B6}");
  virtual Integer GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(Integer r) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool b) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis c) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool b) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool b) = 0;
  virtual Cardinal GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(Cardinal l) = 0;
  virtual TQSCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TQSCouleurActive* c) = 0;
  virtual bool GetARecalculer() = 0;
  virtual void SetARecalculer(bool b) = 0;
  virtual void Dessiner(bool appliquer, TCanvas* canvas, const TRect& rect, HRGN& region) = 0;
  virtual void RafraichirCadre() = 0;
};

// IArrondi forwarded to the control's TQSCustomArrondi (an expression).
#define Q_ARRONDI(a)                                                                                       \
  Integer GetRayonCourbure() override { return (a)->RayonCourbure(); }                                     \
  void SetRayonCourbure(Integer r) override { (a)->SetRayonCourbure(r); }                                  \
  bool GetParentRayonCourbure() override { return (a)->ParentRayonCourbure(); }                            \
  void SetParentRayonCourbure(bool b) override { (a)->SetParentRayonCourbure(b); }                         \
  TCoinsArrondis GetCoinsArrondis() override { return (a)->CoinsArrondis(); }                              \
  void SetCoinsArrondis(TCoinsArrondis c) override { (a)->SetCoinsArrondis(c); }                           \
  bool GetParentCoinsArrondis() override { return (a)->ParentCoinsArrondis(); }                            \
  void SetParentCoinsArrondis(bool b) override { (a)->SetParentCoinsArrondis(b); }                         \
  bool GetBordure() override { return (a)->Bordure(); }                                                    \
  void SetBordure(bool b) override { (a)->SetBordure(b); }                                                 \
  Cardinal GetLargeurBordure() override { return (a)->LargeurBordure(); }                                  \
  void SetLargeurBordure(Cardinal l) override { (a)->SetLargeurBordure(l); }                               \
  TQSCouleurActive* GetCouleurBordure() override { return (a)->CouleurBordure(); }                         \
  void SetCouleurBordure(TQSCouleurActive* c) override { (a)->SetCouleurBordure(c); }                      \
  bool GetARecalculer() override { return (a)->ARecalculer(); }                                            \
  void SetARecalculer(bool b) override { (a)->SetARecalculer(b); }                                         \
  void Dessiner(bool ap, TCanvas* c, const TRect& r, HRGN& g) override { (a)->Dessiner(ap, c, r, g); }     \
  void RafraichirCadre() override { (a)->RafraichirCadre(); }

class TQSCustomArrondi : public TObject {
  Q_CLASS(TQSCustomArrondi, TObject)
 public:
  explicit TQSCustomArrondi(TControl* controle);
  ~TQSCustomArrondi() override;

  Integer RayonCourbure() const { return rayon_; }
  // A radius set by hand stops following the parent's; children that
  // follow this one take it.
  void SetRayonCourbure(Integer r);
  bool ParentRayonCourbure() const { return parentRayon_; }
  // On: takes the nearest rounded ancestor's radius.
  void SetParentRayonCourbure(bool b);
  TCoinsArrondis CoinsArrondis() const { return coins_; }
  void SetCoinsArrondis(TCoinsArrondis c);
  bool ParentCoinsArrondis() const { return parentCoins_; }
  void SetParentCoinsArrondis(bool b);
  bool Bordure() const { return bordure_; }
  void SetBordure(bool b);
  Cardinal LargeurBordure() const { return largeur_; }
  void SetLargeurBordure(Cardinal l);
  TQSCouleurActive* CouleurBordure() { return &couleur_; }
  // The pair stays in place: its colours are copied.
  void SetCouleurBordure(TQSCouleurActive* c);
  bool ARecalculer() const { return aRecalculer_; }
  void SetARecalculer(bool b) { aRecalculer_ = b; }

  // Sets the window region (apply, window controls; rebuilt only when
  // marked) and frames it with the border; the border colour follows the
  // control's enabled state. `region` is the region kept by a control that
  // only frames (not a window control).
  void Dessiner(bool appliquer, TCanvas* canvas, const TRect& rect, HRGN& region);
  // Asks the window to lay its frame out again.
  void RafraichirCadre();

  // The outline of a rectangle: a round rectangle (ellipse 2r + 1), its
  // square corners added back; the radius is cut to the smaller side when
  // the rectangle is narrower than 2r. Pure.
  static TRegionData RegionArrondie(const TRect& rect, Integer rayon, TCoinsArrondis coins);
  static HRGN ConstruireRegion(const TRect& rect, Integer rayon, TCoinsArrondis coins);
  // Writes the radius (corners) into the children that follow their parent,
  // searching through the children that are not rounded.
  static void PropagerRayon(TControl* controle, Integer rayon);
  static void PropagerCoins(TControl* controle, TCoinsArrondis coins);
  // The nearest rounded ancestor's radius (corners); false when none.
  static bool RayonParent(TControl* controle, Integer& rayon);
  static bool CoinsParent(TControl* controle, TCoinsArrondis& coins);

  void OublierControle();

 private:
  bool EnLecture() const;
  void Marquer();
  TControl* controle_;
  Integer rayon_ = 8;
  TCoinsArrondis coins_ = CoinsParDefaut();
  bool bordure_ = false;
  Cardinal largeur_ = 2;
  TQSCouleurActive couleur_;
  bool parentRayon_ = true;
  bool parentCoins_ = true;
  bool aRecalculer_ = true;
  bool enCours_ = false;
};

// A panel with a rounded outline (no bevels, Arial 8, its parent's colour).
class TQSCustomPanelArrondi : public TCustomPanel, public IArrondi {
  Q_CLASS(TQSCustomPanelArrondi, TCustomPanel)
 public:
  explicit TQSCustomPanelArrondi(TComponent* owner = nullptr);
  ~TQSCustomPanelArrondi() override;
  Q_INTERFACE_CONTROLE
  Q_ARRONDI(arrondi_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomArrondi* Arrondi() const { return arrondi_.get(); }

 protected:
  void Paint() override;
  void Resize() override;
  std::unique_ptr<TQSCustomArrondi> arrondi_;
  HRGN region_ = nullptr;
};

class TQSPanelArrondi : public TQSCustomPanelArrondi {
  Q_CLASS(TQSPanelArrondi, TQSCustomPanelArrondi)
 public:
  explicit TQSPanelArrondi(TComponent* owner = nullptr);
};
