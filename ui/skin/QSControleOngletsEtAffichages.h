// The tab strip of a work group: one tab per visible tab of the group and,
// inside the active tab, one small image button per visible display, the
// current display's button pressed. A coloured band runs below the tabs; a
// triangle under the band marks the pressed button and the one under the
// mouse. A tab click slides its display buttons in one after the other
// (10 ms apart); a button click activates its display (refused: the former
// button goes down again). Colours come from the group's scheme.
//
//   auto* s = new TQSControleOngletsEtAffichages(fiche);
//   s->SetParent(fiche);
//   s->AffecterOnglets(groupe.Onglets());
//   s->OnAffichageActivate = [](TObject*, IObjetAffichage* affichage) { ... };
#pragma once

#include <functional>
#include <vector>

#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSControleCollectionAffichage.h"

class TQSControleOngletsEtAffichages;

// The pause between two display buttons sliding in; tests replace it.
// Default: Sleep, then the button repaints.
extern std::function<void(Integer ms)> PauseBoutonsAffichage;

// A display button: moving it never re-aligns the strip.
class TQSFlatBoutonImageOptim : public TQSFlatBoutonImage {
  Q_CLASS(TQSFlatBoutonImageOptim, TQSFlatBoutonImage)
 public:
  using TQSFlatBoutonImage::TQSFlatBoutonImage;
};

// The tab of one work-group tab: only its top right corner is rounded.
class TGraphicOnglet : public TGraphicTab {
  Q_CLASS(TGraphicOnglet, TGraphicTab)
 public:
  using TGraphicTab::TGraphicTab;
  TQSControleOngletsEtAffichages* ControleOnglets() const;
  Integer NombreAffichagesVisibles() const;

  bool DansZoneMenu(TPoint pointEcran) const override;
  bool PointDansForme(Integer x, Integer y) const override;
  TColor CouleurSurvol() const override;
  TPoint PositionTexte() const override;
  TPoint PositionMenu() const override;
  Integer LargeurOnglet(Byte mode) const override;

 protected:
  bool ContientPointClient(TPoint p) const override;
  void Paint() override;
};

class TQSControleOngletsEtAffichages : public TQSControleCollectionAffichage {
  Q_CLASS(TQSControleOngletsEtAffichages, TQSControleCollectionAffichage)
 public:
  explicit TQSControleOngletsEtAffichages(TComponent* owner = nullptr);

  void AffecterOnglets(ICollectionAffichage* onglets);
  IGroupeDeTravail* Groupe() const { return groupe_; }
  const std::vector<TQSFlatBoutonImageOptim*>& Boutons() const { return boutons_; }
  bool BoutonsMasques = false;
  TQSFlatBoutonImageOptim* BoutonSurvole = nullptr;
  TNotifyActionObjetAffichage OnAffichageActivate;

  void CreerBoutonsAffichage(TGraphicTab* onglet, bool immediat);
  void PlacerBoutons(TGraphicTab* onglet, bool immediat);
  TQSFlatBoutonImageOptim* TrouverBoutonEnfonce() const;
  TQSFlatBoutonImageOptim* TrouverBouton(IObjetAffichage* affichage) const;
  void NotifierAffichage(IObjetAffichage* affichage);
  void BoutonClick(TQSFlatBoutonImageOptim* bouton);
  void BoutonEntree(TQSFlatBoutonImageOptim* bouton);
  void BoutonSortie(TQSFlatBoutonImageOptim* bouton);
  TJeuxCouleurs Jeu() const;

  void SetHauteurOnglet(Integer v) override;
  void NotifierActivation(TGraphicTab* onglet, bool immediat) override;
  void Actualiser(bool seulActif) override;
  void SetEnabled(bool v) override;

 protected:
  TGraphicTab* CreerOnglet(IObjetAffichage* objet) override;
  void ViderOnglets() override;
  void OrdonnerOnglets() override;
  void ModeLibelleChange() override;
  void InitialiserCouleurs() override;
  void Paint() override;

 private:
  TGraphicTab* OngletActif() const;
  void LibererBoutons();
  IGroupeDeTravail* groupe_ = nullptr;
  std::vector<TQSFlatBoutonImageOptim*> boutons_;
};
