// The skinned grid base: the timetable grid control (TGrilleControle) whose
// cells sit in a TQSGrilleScrollBox, a skinned panel holding a scroll box
// without bars of its own and two skinned bars. A bar move scrolls the
// content by whole cells only (viewmodel/grid/DefilementGrille.h): within a cell the
// content stays, past it the bar is corrected to the cell's start; at the end
// of a move the bar settles on a cell. The grid's colours come from its skin
// data (the background and lines in colour 0, title labels in colour 2).
//
//   auto* g = new TQSCustomGrille(fiche);
//   g->SetParent(fiche);
//   g->SetColCount(20);
//   g->AllerACellule(5, 7);   // each bar only when its coordinate differs
//
// The skinned grid base TQSCustomGrille derives from TGrilleControle, so it
// lives here and quillon_grid links quillon_ui_skin (never the other way). Its
// TQSGrilleScrollBox is a skinned panel holding a TScrollBox whose own bars are
// hidden (it keeps range and position) and two TQSbsSkinScrollBars;
// BoiteDefilement answers that panel, which the grid's layout places and sizes
// like its own scroll box. A bar move scrolls by whole cells
// (viewmodel/grid/DefilementGrille.h); the end of a move (scEndScroll) settles the bar
// through the scroll event's position.
#pragma once

#include <memory>

#include "grid/Grille.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"

class TQSCustomGrille;

// The grid's scroll box with its two skinned bars.
class TQSGrilleScrollBox : public TQSCustomSkinPanel {
  Q_CLASS(TQSGrilleScrollBox, TQSCustomSkinPanel)
 public:
  explicit TQSGrilleScrollBox(TQSCustomGrille* grille);

  TScrollBox* Boite() const { return boite_; }
  TQSbsSkinScrollBar* Ascenseur(bool horizontal) const { return horizontal ? ascenseurH_ : ascenseurV_; }
  // Places the box and the visible bars, then gives the bars the box's range.
  void Disposer();
  // The bars follow the box's range and client size.
  void MettreAJourBarres();

 protected:
  void Resize() override;

 private:
  void ChangementBarre(bool horizontal);
  void FinDeplacement(bool horizontal, Integer& position);
  TQSCustomGrille* grille_;
  TScrollBox* boite_;
  TQSbsSkinScrollBar* ascenseurH_;
  TQSbsSkinScrollBar* ascenseurV_;
  bool enDisposition_ = false;
};

class TQSCustomGrille : public TGrilleControle, public ISkinnable {
  Q_CLASS(TQSCustomGrille, TGrilleControle)
 public:
  explicit TQSCustomGrille(TComponent* owner = nullptr);
  ~TQSCustomGrille() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  // Grid lines in black whatever the skin.
  bool ForceLinesColor() const { return forceLinesColor_; }
  void SetForceLinesColor(bool v);
  // Black when forced or without skin data, else colour 0 of the scheme
  // (the lines then do not show on the background).
  TColor CouleurLignes() const;

  TQSGrilleScrollBox* BoiteSkinee() const;

  void SetParent(TWinControl* parent) override;
  TWinControl* CreerBoiteDefilement() override;
  void InitialiserBoiteDefilement() override;
  void DisposerBoiteDefilement() override;
  Integer PositionAscenseur(bool horizontal) override;
  void SetPositionAscenseur(bool horizontal, Integer position) override;
  TGrilleCoord TopLeft() override;
  bool AscenseurVisible(bool horizontal) override;
  void SetAscenseurVisible(bool horizontal, bool visible) override;
  Integer PasAscenseur(bool horizontal) override;
  void SetPasAscenseur(bool horizontal, Integer pas) override;
  Integer LargeurAscenseur(bool horizontal) override;
  Integer HauteurAscenseur(bool horizontal) override;
  TColor CouleurLibelles() override;

 protected:
  void WMEraseBkgnd(TMessage& m) override;
  void ApresDisposition() override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  bool forceLinesColor_ = false;
};
