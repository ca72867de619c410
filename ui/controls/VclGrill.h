// The grid control under every timetable grid, as far as the controls and
// the skinned grid base need it: a panel holding a scroll box in which the
// cells are drawn, reached only through the virtual operations below, so
// that a skinned grid puts its own scroll box and bars in their place. The
// timetable grid builds its cells, titles and painting on this class.
#pragma once

#include <functional>

#include "platform/qt/Forms.h"
#include "ui/controls/VclPanel.h"

// A cell (column, row), counted from 0.
struct TGrilleCoord {
  Integer X = 0;
  Integer Y = 0;
  bool operator==(const TGrilleCoord&) const = default;
};

using TGrilleTopLeftMovedEvent = std::function<void(TObject* sender, TGrilleCoord ancien, TGrilleCoord nouveau)>;

class TCustomGrille : public TOWKCustomPanel {
  Q_CLASS(TCustomGrille, TOWKCustomPanel)
 public:
  explicit TCustomGrille(TComponent* owner = nullptr);

  // Cell size in pixels, and the columns and rows shown at once.
  Integer ColWidth() const { return colWidth_; }
  Integer RowHeight() const { return rowHeight_; }
  Integer VisibleCol() const { return visibleCol_; }
  Integer VisibleRow() const { return visibleRow_; }

  // Each setter stores the value and repaints the cells.
  Integer GrilleBevelWidth() const { return grilleBevelWidth_; }
  void SetGrilleBevelWidth(Integer v);
  bool Cell3D() const { return cell3D_; }
  void SetCell3D(bool v);
  TColor LinesColor() const { return linesColor_; }
  void SetLinesColor(TColor c);
  TColor LinesColorCadre() const { return linesColorCadre_; }
  void SetLinesColorCadre(TColor c);

  // The panel that holds the scroll box (aligned to the whole client area).
  TOWKPanel* PanneauInterieur() const { return interieur_; }
  // Repaints the cells at once.
  void Rafraichir();
  // The first visible cell was `ancien` before a scroll: when it changed,
  // OnTopLeftMoved fires with the old and the new one.
  void TopLeftDeplace(TGrilleCoord ancien);

  // --- the scroll box and its bars: what a skinned grid redefines ---
  // Makes the grid's own scroll box (a TScrollBox owned by the grid).
  virtual TWinControl* CreerBoiteDefilement();
  // The control in which the cells are drawn: the scroll box.
  virtual TWinControl* BoiteDefilement();
  // No border; a click in it is a click on the grid (ClicGrille).
  virtual void InitialiserBoiteDefilement();
  // Lays the scroll box out after the grid's layout: nothing here.
  virtual void DisposerBoiteDefilement() {}
  // Position of the horizontal (true) or vertical bar, in pixels.
  virtual Integer PositionAscenseur(bool horizontal);
  virtual void SetPositionAscenseur(bool horizontal, Integer position);
  // First visible column and row: bar position plus half a cell, divided by the cell size.
  virtual TGrilleCoord TopLeft();
  virtual bool AscenseurVisible(bool horizontal);
  virtual void SetAscenseurVisible(bool horizontal, bool visible);
  // The bar's small step.
  virtual Integer PasAscenseur(bool horizontal);
  virtual void SetPasAscenseur(bool horizontal, Integer pas);
  // The system's width of a vertical bar (asked for the vertical bar; 0 for
  // the horizontal one), and height of a horizontal bar (0 for the vertical).
  virtual Integer LargeurAscenseur(bool horizontal);
  virtual Integer HauteurAscenseur(bool horizontal);
  // Scrolls so that the cell is the first visible one.
  virtual void AllerACellule(Integer colonne, Integer ligne);
  // The colour of the title separators and flat title background: black.
  virtual TColor CouleurLibelles() { return clBlack; }

  TGrilleTopLeftMovedEvent OnTopLeftMoved;

  void SetParent(TWinControl* parent) override;

 protected:
  // A click on the cells or on the scroll box.
  virtual void ClicGrille(TObject* sender);
  void Loaded() override;
  // The scroll box made by CreerBoiteDefilement. It cannot be made in the
  // constructor (a derived grid's override is not called from there): the
  // first of SetParent, Loaded or an operation that needs it makes it.
  TWinControl* BoiteCreee();

  Integer colWidth_ = 50, rowHeight_ = 10;
  Integer visibleCol_ = 6, visibleRow_ = 6;
  Integer grilleBevelWidth_ = 1;
  bool cell3D_ = true;
  TColor linesColor_ = clWhite, linesColorCadre_ = clWhite;

 private:
  TControlScrollBar* Barre(bool horizontal);

  TOWKPanel* interieur_ = nullptr;
  TWinControl* boite_ = nullptr;
  bool creationBoite_ = false;
};

// The smallest rectangle that holds both (the smaller Left and Top, the
// larger Right and Bottom; an empty rectangle counts like any other).
void UnionRectangles(const TRect& a, const TRect& b, TRect& resultat);
