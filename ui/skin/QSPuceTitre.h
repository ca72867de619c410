// Bullet titles: a one-line section heading along the bottom of the
// control: a small picture (the bullet), the caption, and a rule from the
// caption to the far edge. TQSPuceTitre draws a picture of its own;
// TQSSkinPuceTitre takes the bullet from the skin element "puce" (an 8 x 8
// grey disc without one), its colours from the scheme and, optionally, its
// font from skin font 2. The layout is pure. Qt-free.
//
//   auto* t = new TQSSkinPuceTitre(fiche);
//   t->SetParent(fiche);
//   t->SetCaption("Statut");
#pragma once

#include <memory>
#include <string>

#include "platform/qt/StdCtrls.h"
#include "ui/skin/Skinnable.h"

// Where the bullet, the caption and the rule go in a control of w x h:
// caption line of height `hTexte` at the bottom, caption `wTexte` wide,
// bullet p x q, rule `epaisseur` thick; right to left puts the bullet at the
// right edge and the rule on the left. Pure.
struct TDispositionPuce {
  TRect Puce, Texte, Trait;
  static TDispositionPuce Calculer(Integer largeur, Integer hauteur, Integer hTexte, Integer wTexte, Integer p,
                                   Integer q, Integer epaisseur, bool droiteAGauche);
};
// The height VertAutoSize gives: the taller of the bullet and the text line, + 3.
inline Integer HauteurPuceTitre(Integer hauteurImage, Integer hTexte) {
  return (hauteurImage > hTexte ? hauteurImage : hTexte) + 3;
}

class TQSCustomPuceTitre : public TCustomLabel {
  Q_CLASS(TQSCustomPuceTitre, TCustomLabel)
 public:
  explicit TQSCustomPuceTitre(TComponent* owner = nullptr);
  ~TQSCustomPuceTitre() override;
  bool VertAutoSize() const { return vertAutoSize_; }
  void SetVertAutoSize(bool v);
  TColor CouleurTrait() const { return couleurTrait_; }
  Integer LargeurTrait() const { return largeurTrait_; }
  TPicture* Picture() { return picture_.get(); }
  virtual Integer LargeurImage();
  virtual Integer HauteurImage();
  virtual TGraphic* Image();
  // Where the last painting put its parts.
  const TDispositionPuce& Disposition() const { return disposition_; }

 protected:
  void Paint() override;
  bool DroiteAGauche() const { return BiDiMode() != bdLeftToRight; }
  bool vertAutoSize_ = true;
  TColor couleurTrait_ = TColor(0xB3B3B3);
  Integer largeurTrait_ = 1;
  std::unique_ptr<TPicture> picture_;
  TDispositionPuce disposition_;
};

class TQSPuceTitre : public TQSCustomPuceTitre {
  Q_CLASS(TQSPuceTitre, TQSCustomPuceTitre)
 public:
  explicit TQSPuceTitre(TComponent* owner = nullptr) : TQSCustomPuceTitre(owner) {}
  void SetCouleurTrait(TColor c);
  void SetLargeurTrait(Integer l);
  void SetPicture(const TPicture* p);
};

class TQSSkinPuceTitre : public TQSPuceTitre, public ISkinnable {
  Q_CLASS(TQSSkinPuceTitre, TQSPuceTitre)
 public:
  explicit TQSSkinPuceTitre(TComponent* owner = nullptr);
  ~TQSSkinPuceTitre() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  // 8 without an element, else the element's rectangle.
  Integer LargeurImage() override;
  Integer HauteurImage() override;
  TGraphic* Image() override;
  Integer IndexElement() const { return index_; }

 protected:
  virtual void InitialiserSkin(TQSbsSkinData* donnees);
  void Paint() override;
  void Dispatch(TMessage& m) override;

 private:
  void LireElement();
  std::unique_ptr<TQSCustomSkinnable> skin_;
  Integer index_ = -1;
  std::string nomElement_ = "puce";
  TBitmap* imageSkin_ = nullptr;
  TColor transparente_ = 0;
  TRect rectangle_;
};
