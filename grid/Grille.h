// The grid control under every timetable grid: a table of equal cells
// (columns by rows) in a scroll box, a frame of column titles above and a
// frame of row titles on the left. It draws no content of its own: for each
// visible cell it fires OnDrawCell, and it walks the cells with paired
// save, go-to-first, advance and restore events per axis so that an owner
// keeps a data cursor in step with the drawing. Around the cells it draws
// the grid lines (plain, dashed, separator) by a rule on the row and column
// numbers unless the owner answers SurRequeteSeparateurGrille. It scrolls
// continuously or by whole cells, selects a row and a column, reports mouse
// actions in cell coordinates, forwards them to its manual block creation
// and escapes on Escape or a click outside the blocks.
//
// TGrilleControle is the design's TCustomGrille: it derives from the base of
// that name (ui/controls/VclGrill.h), which keeps the scroll-box operations
// that a skinned grid redefines (PositionAscenseur is the position of a bar,
// TopLeft the first visible cell, AscenseurVisible, PasAscenseur,
// LargeurAscenseur, HauteurAscenseur, CouleurLibelles the colour of the
// titles). The arithmetic is in grid/GeometrieGrille.h. Qt-free.
//
//   auto* g = new TGrilleControle(fiche);
//   g->SetParent(fiche);
//   g->SetAlign(alClient);
//   g->SetColCount(7);
//   g->SetRowCount(40);
//   g->OnDrawCell = [](TObject* fenetre, Integer c, Integer r, const TRect& rect) { ... };
//
// The grid control of the timetable grids is TGrilleControle, the design's
// TCustomGrille: it derives from the base of that name in
// ui/controls/VclGrill.h, which keeps the scroll-box operations a skinned grid
// redefines (PositionAscenseur, TopLeft, AscenseurVisible, PasAscenseur,
// LargeurAscenseur, HauteurAscenseur, CouleurLibelles), and adds the cell
// window (TGrille), the scroll box that scrolls by whole cells
// (TGrilleScrollBox), the title frames (TCadreLibelles, grid/CadreLibelles.h),
// painting, selection, mouse and escape. A skinned grid that must keep these
// derives from TGrilleControle (so it lives in grid/) and redefines the same
// operations.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "grid/CreationBlocManuelle.h"
#include "grid/GeometrieGrille.h"
#include "platform/Sets.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "ui/controls/VclGrill.h"

class TCadreLibelles;
class TGrilleControle;
class TInfosLibelle;

enum TGrilleOption : Byte { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum TScrollingOption : Byte { so_Continu, so_Increments };
enum TEscapeOption : Byte { es_Clavier, es_ClickAilleurs };
using TEscapeOptions = TSet<TEscapeOption, 2>;
enum TypeSeparateur : Byte { sp_Aucun, sp_SimpleTrait, sp_Onglet, sp_OngletEspace, sp_Aplat };

using TGrilleDrawCellEvent = std::function<void(TObject* sender, Integer col, Integer row, const TRect& rect)>;
using TGrilleDrawLabelTitreEvent =
    std::function<void(TObject* sender, TRect& rect, Integer indice, bool selectionne, bool& dessiner)>;
using TSauveRestaureEvent = std::function<void(TObject* sender)>;
using TAccederEvent = std::function<void(TObject* sender, TCoordonneeGrille cellule)>;
using TGrilleMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, Integer x,
                                             Integer y, TCoordonneeGrille cellule)>;
using TGrilleMouseMoveEvent =
    std::function<void(TObject* sender, TShiftState shift, Integer x, Integer y, TCoordonneeGrille cellule)>;
using TShapeLibellesMouseMoveEvent =
    std::function<void(TObject* sender, TShiftState shift, Integer x, Integer y, Integer caseTitre)>;
using TShapeLibellesDblClickOnLibelleEvent =
    std::function<void(TObject* sender, const TRect& rect, TInfosLibelle* infos, bool& invalider)>;
using TGrilleSelectionEvent = std::function<void(TObject* sender, TCoordonneeGrille cellule)>;
using TGrilleTopLeftChangedEvent = std::function<void(TObject* sender)>;
using TSeparateurGrilleEvent =
    std::function<TSeparateurGrille(TObject* sender, TDirectionStyle direction, TCoordonneeGrille cellule)>;
using TEscapeEvent = std::function<void(TObject* sender, TEscapeOption action)>;

// The cell window: as large as the whole table, moved inside the scroll box.
class TGrille : public TPanel {
  Q_CLASS(TGrille, TPanel)
 public:
  explicit TGrille(TComponent* owner = nullptr) : TPanel(owner) {}
  TGrilleControle* Grille = nullptr;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void Click() override;
  void CMMouseEnter(TMessage& m) override;
  void CMMouseLeave(TMessage& m) override;
};

// The scroll box: scrolls by whole cells when asked and tells its grid.
class TGrilleScrollBox : public TScrollBox {
  Q_CLASS(TGrilleScrollBox, TScrollBox)
 public:
  explicit TGrilleScrollBox(TComponent* owner = nullptr) : TScrollBox(owner) {}
  TGrilleControle* Grille = nullptr;

 protected:
  void Dispatch(TMessage& m) override;
};

class TGrilleControle : public TCustomGrille {
  Q_CLASS(TGrilleControle, TCustomGrille)
 public:
  explicit TGrilleControle(TComponent* owner = nullptr);
  ~TGrilleControle() override;

  // --- geometry (each change lays out or repaints) ---
  Integer ColCount() const { return colCount_; }
  void SetColCount(Integer v);
  Integer RowCount() const { return rowCount_; }
  void SetRowCount(Integer v);
  void SetVisibleCol(Integer v);
  void SetVisibleRow(Integer v);
  Integer MinColWidth() const { return minColWidth_; }
  void SetMinColWidth(Integer v);
  Integer MinRowHeight() const { return minRowHeight_; }
  void SetMinRowHeight(Integer v);
  void SetColWidth(Integer v);
  void SetRowHeight(Integer v);
  Integer MargeDroite() const { return margeDroite_; }
  void SetMargeDroite(Integer v);
  Integer MargeBasse() const { return margeBasse_; }
  void SetMargeBasse(Integer v);
  Integer CellulesParLigne() const { return cellulesParLigne_; }
  void SetCellulesParLigne(Integer v);
  Integer CellulesParColonne() const { return cellulesParColonne_; }
  void SetCellulesParColonne(Integer v);
  bool CellulesAvantLignes() const { return cellulesAvantLignes_; }
  void SetCellulesAvantLignes(bool v);
  bool UneSeuleInfo = false;  // kept for descendants; no effect here
  Byte Orientation() const { return orientation_; }
  void SetOrientation(Byte v);
  void CalculerOrientation();
  TCadreStyle CadrePrioritaire() const { return cadrePrioritaire_; }
  void SetCadrePrioritaire(TCadreStyle v);
  TPrioriteAffichage PrioriteAffichage = paLignes;
  TColor GrilleColor() const;
  void SetGrilleColor(TColor c);
  TCursor GrilleCursor() const;
  void SetGrilleCursor(TCursor c);

  // --- selection, scrolling, escape ---
  TGrilleOption GrilleOption() const { return grilleOption_; }
  void SetGrilleOption(TGrilleOption v);
  TEscapeOptions EscapeOptions;
  TScrollingOption ScrollingOption = so_Continu;
  Integer LigneSelectionnee() const { return ligneSelectionnee_; }
  Integer ColonneSelectionnee() const { return colonneSelectionnee_; }
  void SelectionnerLigne(Integer ligne);      // 1-based
  void SelectionnerColonne(Integer colonne);  // 1-based
  void Echapper(TEscapeOption action);
  bool BoutonEnfonce() const { return boutonEnfonce_; }

  // Scrolls so that the cell is the first visible one (each bar only when its coordinate differs).
  void AllerACellule(Integer colonne, Integer ligne) override;
  void SetPositionAscenseur(bool horizontal, Integer position) override;
  // Scrolls the least needed so that the cell (the zone) is visible.
  void RendreCelluleVisible(TCoordonneeGrille cellule);
  void RendreZoneVisible(const TRect& zone);
  // Reports a scroll from the old top-left cell: OnTopLeftMoved always,
  // OnTopLeftChanged when the cell changed.
  virtual void DeplacerHautGauche(TCoordonneeGrille ancien);

  // --- cells ---
  TCoordonneeGrille CelluleDePoint(Integer x, Integer y) const;
  TCoordonneeGrille CelluleDePixel(TPoint p) const { return CelluleDePoint(p.X, p.Y); }
  TRect RectangleCellule(TCoordonneeGrille cellule) const;
  TRect RectangleZone(const TRect& zone) const;
  TRect ZoneDePixels(const TRect& pixels) const;
  void InvaliderZone(const TRect& zone);
  void RafraichirTitres();

  // --- titles ---
  TCadreLibelles* CadreColonnes() const { return cadreColonnes_; }
  TCadreLibelles* CadreLignes() const { return cadreLignes_; }
  void SetTitreColonnes(const TStrings& titres);
  void SetTitreLignes(const TStrings& titres);
  Integer EpaisseurTitreColonnes() const;
  void SetEpaisseurTitreColonnes(Integer v);
  Integer EpaisseurTitreLignes() const;
  void SetEpaisseurTitreLignes(Integer v);
  void SetHorzCadreAdjust(TCadreAdjust a);
  void SetVertCadreAdjust(TCadreAdjust a);
  void SetVertCadreOrientation(Integer angle);
  void SetTitreColonnesTransparent(bool v);
  void SetTitreLignesTransparent(bool v);
  void SetSeparateurTitreColonne(TypeSeparateur s);
  void SetSeparateurTitreLigne(TypeSeparateur s);

  // --- the cell window and the manual block creation ---
  TGrille* FenetreCellules() const { return cellules_; }
  // Takes the creation object (nullptr: none); the one held before is freed.
  void SetCreationBlocManuelle(std::unique_ptr<TCreationBlocManuelle> creation);
  ICreationBlocManuelle* CreationBlocManuelle() const { return creation_.get(); }
  // What a creation object reads of this grid.
  TGrilleDeCreation& PourCreation() { return pourCreation_; }

  // The layout of the scroll box, cells and title frames.
  void Disposer();
  // Called at the end of a complete layout: nothing here.
  virtual void ApresDisposition() {}
  // Empty hooks run after a count change.
  virtual void NombreColonnesModifie() {}
  virtual void NombreLignesModifie() {}
  // The bevel allowance: the bevel width once per bevel that is not bvNone.
  Integer Biseau() const;

  // --- events ---
  TGrilleDrawCellEvent OnDrawCell;
  TGrilleDrawLabelTitreEvent OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
  TNotifyEvent OnPrePaint, OnPostPaint;
  TSauveRestaureEvent SurSauverPointeursLigne, SurSauverPointeursColonne, SurRestaurerPointeursLigne,
      SurRestaurerPointeursColonne;
  TAccederEvent SurAccederAuPremierLigne, SurAccederAuPremierColonne, SurAvancerLigne, SurAvancerColonne;
  TShapeLibellesMouseMoveEvent SurTitreColonneMouseMove, SurTitreLigneMouseMove;
  TShapeLibellesDblClickOnLibelleEvent SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;
  TGrilleMouseEvent SurGrilleRightClick, SurGrilleMouseDown, SurGrilleMouseUp;
  TGrilleMouseMoveEvent SurGrilleMouseMove;
  TNotifyEvent SurGrilleEnter, SurGrilleLeave, SurEnteteColonnesLeave, SurEnteteLignesLeave;
  TGrilleSelectionEvent SurRowSelectionChange, SurColSelectionChange;
  TGrilleTopLeftChangedEvent OnTopLeftChanged;
  TSeparateurGrilleEvent SurRequeteSeparateurGrille;
  TEscapeEvent SurEscape;

  // The cell window's handlers (pixels of the cell window).
  void SourisEnfoncee(TMouseButton button, TShiftState shift, Integer x, Integer y);
  void SourisDeplacee(TShiftState shift, Integer x, Integer y);
  void SourisRelachee(TMouseButton button, TShiftState shift, Integer x, Integer y);
  // The cell window lost the mouse capture while the left button may be down.
  void CapturePerdue();
  // The click of the grid's parts (inner panel, scroll box, cell window, title frames).
  void ClicGrille(TObject* sender) override;
  // Paints the cell window on its canvas.
  void PeindreCellules(TCanvas* canvas, const TRect& client);
  // Called once at the start of each paint, before OnPrePaint: a descendant
  // reads there what every cell's drawing needs. Nothing here.
  virtual void AvantPeinture() {}
  // Lays out the two title strips again (after a scroll).
  void DisposerBandes();
  // A count changed: laid out again, at cell (0, 0) and with its scroll box
  // shown while both counts are set, else with the box hidden.
  void DimensionsModifiees();

  TWinControl* CreerBoiteDefilement() override;
  void CreateParams(TCreateParams& params) override;

 protected:
  void Loaded() override;
  void Dispatch(TMessage& m) override;
  void KeyDown(Word& key, TShiftState shift) override;
  // The grid's own size notifications come from its inner panel's.
  void PreResize() override {}
  void PostResize() override {}
  // The cell drawing and the walk events, replaceable by descendants.
  virtual void DessinerCellule(TObject* sender, Integer col, Integer row, const TRect& rect);

 private:
  class TPourCreation : public TGrilleDeCreation {
   public:
    explicit TPourCreation(TGrilleControle& g) : g_(g) {}
    Byte OrientationGrille() const override { return g_.Orientation(); }
    Integer LargeurColonne() const override { return g_.ColWidth(); }
    Integer HauteurLigne() const override { return g_.RowHeight(); }
    Integer ParLigne() const override { return g_.CellulesParLigne(); }
    Integer ParColonne() const override { return g_.CellulesParColonne(); }
    TCursor CurseurGrille() const override { return g_.GrilleCursor(); }
    TWinControl* FenetreCellules() const override { return g_.FenetreCellules(); }

   private:
    TGrilleControle& g_;
  };
  void Repeindre();
  void FinirCreation();  // escape or lost capture: cancel or end the hint

  TGrille* cellules_ = nullptr;
  TCadreLibelles* cadreColonnes_ = nullptr;
  TCadreLibelles* cadreLignes_ = nullptr;
  std::unique_ptr<TCreationBlocManuelle> creation_;
  TPourCreation pourCreation_{*this};
  bool boutonEnfonce_ = false;
  TGrilleOption grilleOption_ = go_NoSelection;
  Integer ligneSelectionnee_ = 0, colonneSelectionnee_ = 0;
  bool cellulesAvantLignes_ = true;
  Integer cellulesParLigne_ = 2, cellulesParColonne_ = 1;
  Integer margeDroite_ = 0, margeBasse_ = 0;
  Integer minColWidth_ = 0, minRowHeight_ = 0;
  Integer visibleColDemande_ = 6, visibleRowDemande_ = 6;
  Integer colCount_ = 6, rowCount_ = 20;
  Byte orientation_ = 2;
  TCadreStyle cadrePrioritaire_ = 1;
  bool enDisposition_ = false;
};
