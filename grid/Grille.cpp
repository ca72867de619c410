// The grid control: construction, properties, layout, scrolling, selection,
// mouse and escape. Painting is in GrillePeinture.cpp, the title frames in
// CadreLibelles.cpp.
#include "grid/Grille.h"

#include <algorithm>

#include "grid/CadreLibelles.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Ressources.h"

using namespace geometrie_grille;

// --- the cell window ---------------------------------------------------------------------------

void TGrille::Dispatch(TMessage& m) {
  TPanel::Dispatch(m);
  // The pointer to the control is set after this panel is constructed, so messages and events that
  // come earlier must do without it.
  if (!Grille) return;
  if (m.Msg == WM_MOVE) {
    // Scrolling moves the cells: the title strips follow.
    Grille->DisposerBandes();
  } else if (m.Msg == WM_CAPTURECHANGED) {
    // Windows also reports the loss of capture after an ordinary release; CapturePerdue tells the
    // two apart by the state of the button.
    Grille->CapturePerdue();
  }
}

void TGrille::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TPanel::MouseDown(button, shift, x, y);
  if (Grille) Grille->SourisEnfoncee(button, shift, x, y);
}

void TGrille::MouseMove(TShiftState shift, Integer x, Integer y) {
  TPanel::MouseMove(shift, x, y);
  if (Grille) Grille->SourisDeplacee(shift, x, y);
}

void TGrille::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TPanel::MouseUp(button, shift, x, y);
  if (Grille) Grille->SourisRelachee(button, shift, x, y);
}

void TGrille::Click() {
  TPanel::Click();
  // The panel passes itself as the sender. Its parent is the scroll box and not the cells, so
  // ClicGrille takes this as a click outside the blocks.
  if (Grille) Grille->ClicGrille(this);
}

void TGrille::CMMouseEnter(TMessage& m) {
  TPanel::CMMouseEnter(m);
  if (Grille && Grille->SurGrilleEnter) Grille->SurGrilleEnter(Grille);
}

void TGrille::CMMouseLeave(TMessage& m) {
  TPanel::CMMouseLeave(m);
  if (Grille && Grille->SurGrilleLeave) Grille->SurGrilleLeave(Grille);
}

// --- the scroll box ----------------------------------------------------------------------------

void TGrilleScrollBox::Dispatch(TMessage& m) {
  // A nonzero LParam means that the message comes from a scroll bar control and not from the box's
  // own bars; the base handles it.
  if (!Grille || (m.Msg != WM_HSCROLL && m.Msg != WM_VSCROLL) || m.LParam != 0) {
    TScrollBox::Dispatch(m);
    return;
  }
  const bool horizontal = m.Msg == WM_HSCROLL;
  // Read before the bar moves: DeplacerHautGauche needs the old cell to tell whether the top-left
  // one changed.
  const TCoordonneeGrille ancien = Grille->TopLeft();
  const Integer code = LoWord(Cardinal(m.WParam));
  TControlScrollBar* barre = horizontal ? HorzScrollBar() : VertScrollBar();
  // The message carries 16 bits of the thumb's position; the backend keeps
  // the whole tracked position, so a table wider than 32,767 pixels still
  // scrolls.
  const Word bas = HiWord(Cardinal(m.WParam));
  const Integer suivie = ScrollInfo(horizontal ? SB_HORZ : SB_VERT).nTrackPos;
  // The tracked position is trusted only if its low 16 bits agree with the message. A thumb at
  // 70000 arrives as 4464, which matches, so 70000 is used; on a mismatch the message's own value
  // is taken, with its sign.
  const Integer position = Word(suivie) == bas ? suivie : Integer(SmallInt(bas));
  if (Grille->ScrollingOption == so_Increments) {
    switch (code) {
      case SB_THUMBTRACK:
        // Whole cells only, and only once the thumb moved by one.
        barre->SetPosition(PositionParIncrements(barre->Position(), position, barre->Increment));
        break;
      case SB_LINEUP:
      case SB_LINEDOWN:
      case SB_PAGEUP:
      case SB_PAGEDOWN:
        barre->ScrollMessage(code, position);
        break;
      default:
        // Returning here also skips the strips and the events below, since nothing has moved.
        return;  // thumb position, top, bottom, end of scroll: ignored
    }
  } else {
    barre->ScrollMessage(code, position);
  }
  // The strips are aligned before the owner's events run, so a handler finds the titles level with
  // the cells.
  Grille->DisposerBandes();
  Grille->DeplacerHautGauche(ancien);
}

// --- the grid control --------------------------------------------------------------------------

TGrilleControle::TGrilleControle(TComponent* owner) : TCustomGrille(owner) {
  ChargerCurseurs();
  TOWKPanel* interieur = PanneauInterieur();
  // The layout runs before the owner's handler, which can then read the new cell sizes.
  interieur->OnPreResize = [this](TObject*) {
    Disposer();
    if (OnPreResize) OnPreResize(this);
  };
  interieur->OnPostResize = [this](TObject*) {
    if (OnPostResize) OnPostResize(this);
  };
  // The cells get their parent only in CreerBoiteDefilement, because the scroll box does not exist
  // yet at this point.
  cellules_ = new TGrille(this);
  cellules_->Grille = this;
  cellules_->SetBevelOuter(bvNone);
  cellules_->SetBevelInner(bvNone);
  cellules_->SetParentColor(false);
  auto cadre = [&](TDirectionStyle direction) {
    auto* c = new TCadreLibelles(this);
    c->SetParent(interieur);
    // These are the default title thicknesses: Disposer reads the width of the row frame (30) and
    // the height of the column frame (41) back from the frames themselves.
    c->SetBounds(0, 0, 30, 41);
    // Clicks on the titles follow the same path as clicks on the cells, with the frame as the
    // sender.
    c->OnClick = [this](TObject* s) { ClicGrille(s); };
    c->SetParentColor(true);
    c->SetDisabledColor(clNone);
    c->SetDirection(direction);
    return c;
  };
  cadreColonnes_ = cadre(dsHorizontal);
  cadreLignes_ = cadre(dsVertical);
  grilleBevelWidth_ = 1;
}

TGrilleControle::~TGrilleControle() {
  // Pairs with ChargerCurseurs in the constructor.
  LibererCurseurs();
  // The creation goes before the windows it shows its hint over.
  creation_.reset();
}

TWinControl* TGrilleControle::CreerBoiteDefilement() {
  auto* boite = new TGrilleScrollBox(this);
  boite->Grille = this;
  // The cells are made before the scroll box, which the base makes late.
  cellules_->SetParent(boite);
  // Uses the same two extra pixels as the layout. The next complete run of Disposer sets the size
  // again.
  cellules_->SetBounds(0, 0, colCount_ * ColWidth() + 2, rowCount_ * RowHeight() + 2);
  return boite;
}

void TGrilleControle::CreateParams(TCreateParams& params) {
  TCustomGrille::CreateParams(params);
  // Lets the Tab key reach the grid, which needs the focus for Escape to arrive in KeyDown.
  params.Style |= WS_TABSTOP;
}

void TGrilleControle::Loaded() {
  TCustomGrille::Loaded();
  // Disposer refuses to run while the component is loading, so the properties read until then take
  // effect here, once the base has ended the loading state.
  Disposer();
}

void TGrilleControle::Dispatch(TMessage& m) {
  if (m.Msg == WM_GETDLGCODE) {
    // Escape and the arrows reach the grid.
    TCustomGrille::Dispatch(m);
    // Added to the base's answer, so the base must have handled the message first.
    m.Result |= DLGC_WANTALLKEYS;
    return;
  }
  TCustomGrille::Dispatch(m);
}

void TGrilleControle::KeyDown(Word& key, TShiftState shift) {
  TCustomGrille::KeyDown(key, shift);
  // The base receives the key by reference and goes first: if it clears the key, no escape
  // follows.
  if (key == VK_ESCAPE && EscapeOptions.Contains(es_Clavier)) Echapper(es_Clavier);
}

Integer TGrilleControle::Biseau() const {
  // Gives no, one or two bevel widths: with a width of 1 and both bevels shown, the layout keeps 2
  // pixels free on each side.
  return (BevelOuter() != bvNone ? BevelWidth() : 0) + (BevelInner() != bvNone ? BevelWidth() : 0);
}

void TGrilleControle::Repeindre() {
  if (cellules_) cellules_->Invalidate();
}

TColor TGrilleControle::GrilleColor() const { return cellules_->Color(); }
void TGrilleControle::SetGrilleColor(TColor c) { cellules_->SetColor(c); }
TCursor TGrilleControle::GrilleCursor() const { return cellules_->Cursor(); }
void TGrilleControle::SetGrilleCursor(TCursor c) { cellules_->SetCursor(c); }

void TGrilleControle::DimensionsModifiees() {
  if (colCount_ != 0 && rowCount_ != 0) {
    // The layout must precede the scrolling, since AllerACellule multiplies by the cell sizes that
    // it computes.
    Disposer();
    AllerACellule(0, 0);
    BoiteDefilement()->SetVisible(true);
  } else {
    // With no columns or no rows there are no cells to show; Disposer hides the box in that case
    // too.
    BoiteDefilement()->SetVisible(false);
    Disposer();
  }
}

void TGrilleControle::SetColCount(Integer v) {
  // An unchanged count leaves at once, which also keeps the scroll position: the path below goes
  // back to cell (0, 0).
  if (v < 0 || v == colCount_) return;
  colCount_ = v;
  DimensionsModifiees();
  // Called after the layout, so whatever overrides it can rely on the new count and sizes.
  NombreColonnesModifie();
}

void TGrilleControle::SetRowCount(Integer v) {
  if (v < 0 || v == rowCount_) return;
  rowCount_ = v;
  DimensionsModifiees();
  NombreLignesModifie();
}

void TGrilleControle::SetVisibleCol(Integer v) {
  if (v < 1 || v == visibleColDemande_) return;
  // The requested count is kept apart from the one in force. Disposer may lower visibleCol_ to
  // respect the minimum width, but it starts again from the request each time, so a wider control
  // gets its columns back.
  visibleColDemande_ = visibleCol_ = v;
  Disposer();
  AllerACellule(0, 0);
}

void TGrilleControle::SetVisibleRow(Integer v) {
  if (v < 1 || v == visibleRowDemande_) return;
  // As for the columns, the request lasts and the count in force follows the layout.
  visibleRowDemande_ = visibleRow_ = v;
  Disposer();
  AllerACellule(0, 0);
}

void TGrilleControle::SetMinColWidth(Integer v) {
  if (v == minColWidth_) return;
  minColWidth_ = v;
  Disposer();
}

void TGrilleControle::SetMinRowHeight(Integer v) {
  if (v == minRowHeight_) return;
  minRowHeight_ = v;
  Disposer();
}

// The layout computes the sizes from the visible counts again: what lasts is the minima.
void TGrilleControle::SetColWidth(Integer v) {
  if (v == colWidth_) return;
  // If Disposer returns early, as it does during loading, the value stays until the next layout
  // replaces it.
  colWidth_ = v;
  Disposer();
}

void TGrilleControle::SetRowHeight(Integer v) {
  if (v == rowHeight_) return;
  rowHeight_ = v;
  Disposer();
}

void TGrilleControle::SetMargeDroite(Integer v) {
  if (v == margeDroite_) return;
  margeDroite_ = v;
  Disposer();
}

void TGrilleControle::SetMargeBasse(Integer v) {
  if (v == margeBasse_) return;
  margeBasse_ = v;
  Disposer();
}

void TGrilleControle::SetCellulesParLigne(Integer v) {
  if (v == cellulesParLigne_) return;
  cellulesParLigne_ = v;
  // The orientation depends on both cell counts, so each of the two setters computes it again
  // before repainting.
  CalculerOrientation();
  Repeindre();
}

void TGrilleControle::SetCellulesParColonne(Integer v) {
  if (v == cellulesParColonne_) return;
  cellulesParColonne_ = v;
  CalculerOrientation();
  Repeindre();
}

void TGrilleControle::SetCellulesAvantLignes(bool v) {
  if (v == cellulesAvantLignes_) return;
  cellulesAvantLignes_ = v;
  Repeindre();
}

void TGrilleControle::CalculerOrientation() {
  // One cell per line against four per column gives 1, and the reverse gives 2. Equal counts keep
  // the current orientation, the one case in which SetOrientation may choose it.
  if (cellulesParLigne_ < cellulesParColonne_) orientation_ = 1;
  else if (cellulesParLigne_ > cellulesParColonne_) orientation_ = 2;
}

void TGrilleControle::SetOrientation(Byte v) {
  if ((v == 1 || v == 2) && cellulesParLigne_ == cellulesParColonne_) orientation_ = v;
}

void TGrilleControle::SetCadrePrioritaire(TCadreStyle v) {
  if (v == cadrePrioritaire_ || (v != 1 && v != 2)) return;
  cadrePrioritaire_ = v;
  Disposer();
}

void TGrilleControle::SetGrilleOption(TGrilleOption v) {
  if (v == grilleOption_) return;
  grilleOption_ = v;
  // This comparison relies on the declaration order of the options: those before go_ColSelection
  // have no column selection. Adding or moving an option means checking it again.
  if (v < go_ColSelection) {
    // Selected rows and columns are numbered from 1, and 0 means none. Clearing them here raises
    // no selection event.
    colonneSelectionnee_ = 0;
    cadreColonnes_->Bande()->Invalider();
  }
  if (v == go_NoSelection || v == go_ColSelection) {
    ligneSelectionnee_ = 0;
    cadreLignes_->Bande()->Invalider();
  }
}

void TGrilleControle::SelectionnerLigne(Integer ligne) {
  // Selecting the row already selected does nothing, so the event is raised only on a real change.
  if (ligne == ligneSelectionnee_ || (grilleOption_ != go_RowSelection && grilleOption_ != go_Selection)) return;
  ligneSelectionnee_ = ligne;
  cadreLignes_->Bande()->Invalider();
  // The event receives 0-based numbers, hence the -1. An axis without a selection gives -1: row 3
  // alone is reported as column -1, row 2.
  if (SurRowSelectionChange) SurRowSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

void TGrilleControle::SelectionnerColonne(Integer colonne) {
  if (colonne == colonneSelectionnee_ || (grilleOption_ != go_ColSelection && grilleOption_ != go_Selection))
    return;
  colonneSelectionnee_ = colonne;
  cadreColonnes_->Bande()->Invalider();
  if (SurColSelectionChange) SurColSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

// --- titles ---

void TGrilleControle::SetTitreColonnes(const TStrings& titres) { cadreColonnes_->SetTitres(titres); }
void TGrilleControle::SetTitreLignes(const TStrings& titres) { cadreLignes_->SetTitres(titres); }
// The frames are the only store of the title thicknesses; the control keeps no copy of its own.
Integer TGrilleControle::EpaisseurTitreColonnes() const { return cadreColonnes_->Height(); }
Integer TGrilleControle::EpaisseurTitreLignes() const { return cadreLignes_->Width(); }

void TGrilleControle::SetEpaisseurTitreColonnes(Integer v) {
  // Changes the frame first because Disposer takes the thickness from it; the layout then gives
  // the frame its full bounds.
  cadreColonnes_->SetHeight(v);
  Disposer();
}

void TGrilleControle::SetEpaisseurTitreLignes(Integer v) {
  cadreLignes_->SetWidth(v);
  Disposer();
}

void TGrilleControle::SetHorzCadreAdjust(TCadreAdjust a) {
  cadreColonnes_->SetAjustement(a);
  cadreColonnes_->Bande()->Invalider();
}

void TGrilleControle::SetVertCadreAdjust(TCadreAdjust a) {
  cadreLignes_->SetAjustement(a);
  cadreLignes_->Bande()->Invalider();
}

void TGrilleControle::SetVertCadreOrientation(Integer angle) { cadreLignes_->SetOrientationTexte(angle); }
void TGrilleControle::SetTitreColonnesTransparent(bool v) { cadreColonnes_->SetTransparent(v); }
void TGrilleControle::SetTitreLignesTransparent(bool v) { cadreLignes_->SetTransparent(v); }
void TGrilleControle::SetSeparateurTitreColonne(TypeSeparateur s) { cadreColonnes_->StyleSeparateur = s; }
void TGrilleControle::SetSeparateurTitreLigne(TypeSeparateur s) { cadreLignes_->StyleSeparateur = s; }

void TGrilleControle::RafraichirTitres() {
  cadreLignes_->Bande()->Invalider();
  cadreColonnes_->Bande()->Invalider();
}

// --- cells ---

TCoordonneeGrille TGrilleControle::CelluleDePoint(Integer x, Integer y) const {
  // The namespace has to be written out: the member of the same name hides the free function. The
  // same holds for the other calls of this kind.
  return geometrie_grille::CelluleDePoint(x, y, colWidth_, rowHeight_, colCount_, rowCount_);
}

TRect TGrilleControle::RectangleCellule(TCoordonneeGrille cellule) const {
  return geometrie_grille::RectangleCellule(cellule, colWidth_, rowHeight_);
}

TRect TGrilleControle::RectangleZone(const TRect& zone) const {
  return geometrie_grille::RectangleZone(zone, colWidth_, rowHeight_);
}

TRect TGrilleControle::ZoneDePixels(const TRect& pixels) const {
  const TCoordonneeGrille a = CelluleDePoint(pixels.Left, pixels.Top);
  // Right and Bottom are looked up as points, not as excluded edges: with columns 50 wide, a Right
  // of 100 falls in column 2. The result holds cell numbers, in the form that RectangleZone
  // expects.
  const TCoordonneeGrille b = CelluleDePoint(pixels.Right, pixels.Bottom);
  return {a.X, a.Y, b.X, b.Y};
}

void TGrilleControle::InvaliderZone(const TRect& zone) {
  // Without a window there is nothing to invalidate, and the test avoids asking for one.
  if (cellules_->WSHandle()) cellules_->InvalidateRect(RectangleZone(zone));
}

// --- the creation ---

void TGrilleControle::SetCreationBlocManuelle(std::unique_ptr<TCreationBlocManuelle> creation) {
  // The control owns the creation: assigning a new one destroys the former, and a null pointer
  // removes it.
  creation_ = std::move(creation);
}

void TGrilleControle::FinirCreation() {
  if (!creation_) return;
  // A creation under way is cancelled; otherwise only its hint is ended.
  if (creation_->CreationEnCours())
    creation_->Annuler();
  else
    creation_->TerminerIndication();
}

// --- layout ---

void TGrilleControle::Disposer() {
  // The third test stops re-entry: the bounds set below can trigger a resize, whose handler calls
  // this method again. Once the flag is raised, each way out has to lower it, or no later layout
  // would run.
  if (ComponentState().Contains(csLoading) || Destroying() || enDisposition_) return;
  TWinControl* boite = BoiteDefilement();
  // The base makes the scroll box late, so early property changes find none and are only stored.
  if (!boite) return;
  enDisposition_ = true;
  TEntreeDisposition e;
  e.Width = Width();
  e.Height = Height();
  e.Biseau = Biseau();
  e.LargeurTitresLignes = cadreLignes_->Width();
  e.HauteurTitresColonnes = cadreColonnes_->Height();
  e.MargeDroite = margeDroite_;
  e.MargeBasse = margeBasse_;
  // Takes the requested counts, not those in force; otherwise each reduction made by a small
  // window would become permanent.
  e.VisibleColDemande = visibleColDemande_;
  e.VisibleRowDemande = visibleRowDemande_;
  e.ColCount = colCount_;
  e.RowCount = rowCount_;
  e.MinColWidth = minColWidth_;
  e.MinRowHeight = minRowHeight_;
  // In these calls the flag is true for the horizontal bar: the layout needs the vertical bar's
  // width and the horizontal bar's height.
  e.LargeurBarre = LargeurAscenseur(false);
  e.HauteurBarre = HauteurAscenseur(true);
  e.CadrePrioritaire = cadrePrioritaire_;
  const TDisposition d = geometrie_grille::Disposer(e);
  // The results are stored before any window is moved, so code called back by the moves below
  // reads the new sizes.
  visibleCol_ = d.VisibleCol;
  visibleRow_ = d.VisibleRow;
  colWidth_ = d.ColWidth;
  rowHeight_ = d.RowHeight;
  SetAscenseurVisible(true, d.BarreHorizontale);
  SetAscenseurVisible(false, d.BarreVerticale);
  boite->SetBoundsRect(d.Boite);
  // Past this test the layout is complete, because each of its early exits clears BoiteVisible.
  // Otherwise the cells and title frames keep their former bounds.
  if (!d.BoiteVisible || colCount_ == 0 || rowCount_ == 0) {
    boite->SetVisible(false);
    enDisposition_ = false;
    return;
  }
  boite->SetVisible(true);
  SetPasAscenseur(true, colWidth_);
  SetPasAscenseur(false, rowHeight_);
  // Left and Top are kept because they carry the scrolling; only the size changes.
  cellules_->SetBounds(cellules_->Left(), cellules_->Top(), d.LargeurCellules, d.HauteurCellules);
  cadreColonnes_->SetBoundsRect(d.CadreColonnes);
  cadreLignes_->SetBoundsRect(d.CadreLignes);
  // The strips come after the frames and the cell window, since their place is worked out from
  // both.
  cadreColonnes_->DisposerBande();
  cadreLignes_->DisposerBande();
  // Still inside the guarded section: a call to Disposer or DisposerBandes from here returns at
  // once.
  ApresDisposition();
  PanneauInterieur()->SetVisible(true);
  enDisposition_ = false;
}

void TGrilleControle::DisposerBandes() {
  // Moving the cells during a layout sends WM_MOVE, which leads here while the frames may still
  // have their old bounds. Disposer places the strips itself at its end.
  if (enDisposition_) return;
  cadreColonnes_->DisposerBande();
  cadreLignes_->DisposerBande();
}

// --- scrolling ---

void TGrilleControle::SetPositionAscenseur(bool horizontal, Integer position) {
  TCustomGrille::SetPositionAscenseur(horizontal, position);
  // The strips follow at once, so each scroll made through this method keeps the titles aligned
  // with the cells.
  DisposerBandes();
}

void TGrilleControle::AllerACellule(Integer colonne, Integer ligne) {
  const TCoordonneeGrille premiere = TopLeft();
  // An axis already on the wanted cell is not touched. The cell number is turned into pixels with
  // the current size, so a layout must have been done.
  if (colonne != premiere.X) SetPositionAscenseur(true, colonne * colWidth_);
  if (ligne != premiere.Y) SetPositionAscenseur(false, ligne * rowHeight_);
}

void TGrilleControle::RendreCelluleVisible(TCoordonneeGrille cellule) {
  // Without a cell size there has been no usable layout and nothing can be scrolled to.
  if (colWidth_ == 0 || rowHeight_ == 0) return;
  const Integer h = PositionAscenseur(true), v = PositionAscenseur(false);
  const Integer nh = PositionPourCellule(h, colWidth_, visibleCol_, cellule.X);
  const Integer nv = PositionPourCellule(v, rowHeight_, visibleRow_, cellule.Y);
  // Each axis moves only if its position changes, so a cell already in view causes no scrolling at
  // all.
  if (nh != h) SetPositionAscenseur(true, nh);
  if (nv != v) SetPositionAscenseur(false, nv);
}

void TGrilleControle::RendreZoneVisible(const TRect& zone) {
  if (colWidth_ == 0 || rowHeight_ == 0) return;
  const Integer h = PositionAscenseur(true), v = PositionAscenseur(false);
  // The zone holds cell numbers: Left to Right for the columns, Top to Bottom for the rows.
  const Integer nh = PositionPourZone(h, colWidth_, visibleCol_, zone.Left, zone.Right);
  const Integer nv = PositionPourZone(v, rowHeight_, visibleRow_, zone.Top, zone.Bottom);
  if (nh != h) SetPositionAscenseur(true, nh);
  if (nv != v) SetPositionAscenseur(false, nv);
}

void TGrilleControle::DeplacerHautGauche(TCoordonneeGrille ancien) {
  const TCoordonneeGrille nouveau = TopLeft();
  // OnTopLeftMoved is raised at each call, even when the view moved by less than a cell;
  // OnTopLeftChanged only when the top-left cell is a different one.
  if (OnTopLeftMoved) OnTopLeftMoved(this, ancien, nouveau);
  if (!(nouveau == ancien) && OnTopLeftChanged) OnTopLeftChanged(this);
}

// --- mouse and escape ---

void TGrilleControle::SourisEnfoncee(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  // Tests the buttons held down, not the one just pressed: with left and right both down, the left
  // branch is taken.
  if (shift.Contains(ssLeft)) {
    boutonEnfonce_ = true;
    const TCoordonneeGrille c = CelluleDePoint(x, y);
    if (grilleOption_ != go_NoSelection) {
      // The row goes first, so its event still reports the previously selected column. The +1
      // turns a cell number into a selection number.
      SelectionnerLigne(c.Y + 1);
      SelectionnerColonne(c.X + 1);
    }
    // The creation hears of the press after the selection and before the owner's event. It takes
    // the row before the column.
    if (creation_) creation_->SourisEnfoncee(shift, button, x, y, c.Y, c.X);
    if (SurGrilleMouseDown) SurGrilleMouseDown(cellules_, button, shift, x, y, c);
  } else if (shift.Contains(ssRight)) {
    const TCoordonneeGrille c = CelluleDePoint(x, y);
    if (SurGrilleRightClick) SurGrilleRightClick(cellules_, button, shift, x, y, c);
  }
}

void TGrilleControle::SourisDeplacee(TShiftState shift, Integer x, Integer y) {
  const TCoordonneeGrille c = CelluleDePoint(x, y);
  if (boutonEnfonce_) {
    // Dragging past an edge scrolls the grid.
    RendreCelluleVisible(c);
    // The cell was computed before the scrolling, so x, y and the cell passed on belong to the
    // same pointer position.
    if (creation_) creation_->SourisDeplacee(shift, x, y, c.Y, c.X);
  }
  // Raised with or without a button down, unlike the scrolling and the creation above.
  if (SurGrilleMouseMove) SurGrilleMouseMove(cellules_, shift, x, y, c);
}

void TGrilleControle::SourisRelachee(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  // Ignores a release whose press did not begin on the cells with the left button held.
  if (!boutonEnfonce_) return;
  const TCoordonneeGrille c = CelluleDePoint(x, y);
  if (creation_ && button == mbLeft) creation_->SourisRelachee(shift, button, x, y, c.Y, c.X);
  if (SurGrilleMouseUp) SurGrilleMouseUp(cellules_, button, shift, x, y, c);
  // Lowered last, so the creation and the owner's handler still run with the drag marked as
  // active.
  boutonEnfonce_ = false;
}

void TGrilleControle::CapturePerdue() {
  // Only while the left button is still down: a release ends the creation itself.
  if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) return;
  if (creation_ && creation_->EnCours()) FinirCreation();
}

void TGrilleControle::ClicGrille(TObject* sender) {
  // The click that comes with a creation under way must not count as an escape, which would cancel
  // it through FinirCreation.
  if (!(creation_ && creation_->CreationEnCours())) {
    // A click on a control placed on the cells (a block) is no click elsewhere.
    auto* controle = dynamic_cast<TControl*>(sender);
    // A sender that is not a control counts as a click elsewhere. The cells and the title frames
    // do too, since their parent is not the cell panel.
    if ((!controle || controle->Parent() != cellules_) && EscapeOptions.Contains(es_ClickAilleurs))
      Echapper(es_ClickAilleurs);
  }
  if (OnClick) OnClick(this);
  // Takes the focus after the owner's handler, so that a following Escape reaches KeyDown.
  if (CanFocus()) SetFocus();
}

void TGrilleControle::Echapper(TEscapeOption action) {
  // Without a handler an escape has no effect at all: a creation under way goes on.
  if (!SurEscape) return;
  // The creation is ended before the owner is told, so the handler never finds one half done.
  FinirCreation();
  SurEscape(this, action);
}
