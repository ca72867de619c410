/*
 * Keeps a grid control's counts, sizes, colours and options, turns them into cell geometry, and
 * decides which parts to repaint. Setters write to modele_, which does the arithmetic, then go
 * through ApresChangement or a changed-notification so that scroll bars and picture follow.
 * Geometry is worked out afresh from the client size on request, and the moving, scrolling and
 * repainting methods build on that. Messages from the window enter through Dispatch and the WM and
 * CM handlers. TOWKDrawList at the end hands drawing and cell refusal over to events.
 */
#include "ui/controls/VclListe.h"

#include <algorithm>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Ressources.h"

namespace {

// A form, or a frame of the program (whatever class derives from TQSCustomFrame).
bool EstFicheOuCadre(const TComponent* c) {
  if (dynamic_cast<const TCustomForm*>(c)) return true;
  // The walk starts at the object's own class and goes up through its parents, so a class derived
  // from the frame matches too. The test is on the class name, which spares this unit the frame's
  // declaration.
  for (TClass k = c->ClassType(); k; k = k->Parent)
    if (std::string_view(k->Name) == "TQSCustomFrame") return true;
  return false;
}

}  // namespace

TComponent* FicheDeLaListe(const TControl* c) {
  // A null pointer fails the cast just as a control of another class does, and both give nullptr.
  auto* l = dynamic_cast<const TOWKCustomList*>(c);
  return l ? l->FicheProprietaire() : nullptr;
}

TOWKCustomList::TOWKCustomList(TComponent* owner) : TCustomControl(owner) {
  // No click of the control's own on release: the list clicks when a press
  // or a key moved its current cell, and handles its double clicks itself.
  SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
  // The first size comes from the model's own starting counts and defaults, without room for the
  // grid lines.
  SetBounds(0, 0, ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
  TableIndInitialiser(selection_);
  // Initialiser is virtual, but during construction the call reaches this class's version. An
  // override in a derived class does not run here.
  Initialiser();
  // The search goes outwards from the direct owner and stops at the nearest form or frame. A frame
  // inside a form is therefore found before the form, and fiche_ stays nullptr when the chain
  // holds neither.
  for (TComponent* o = owner; o; o = o->Owner())
    if (EstFicheOuCadre(o)) {
      fiche_ = o;
      break;
    }
  ChargerCurseurs();
}

TOWKCustomList::~TOWKCustomList() {
  // A ghost this list put up goes with it, and the hints come back.
  RetirerFantome();
  LibererCurseurs();
}

void TOWKCustomList::Initialiser() {
  modele_.Initialiser();
  TypeAhead.Vider(GetTickCount());
}

// --- counts and sizes -------------------------------------------------------------

void TOWKCustomList::ApresChangement(bool barres) {
  // The bars are brought up to date before the repaint is asked for. Since Redessiner also takes
  // down a ghost, any setter that ends here closes one that is showing.
  if (barres) MettreAJourBarres();
  Redessiner();
}

void TOWKCustomList::SetColCount(Integer n) {
  modele_.SetColCount(n);
  // The pixel offset has a meaning only for a list of one column. The test reads the column count,
  // so it has to follow the line that changes it.
  if (!DefilementParPixels()) modele_.SetDecalage(0);
  ApresChangement();
}

void TOWKCustomList::SetRowCount(Integer n) {
  modele_.SetRowCount(n);
  ApresChangement();
  RowCountChanged();
}

// Changes both counts with a single update of the bars. Unlike SetRowCount, it does not call
// RowCountChanged.
void TOWKCustomList::ChangerDimensions(Integer cols, Integer rows) {
  modele_.ChangerDimensions(cols, rows);
  ApresChangement();
}

void TOWKCustomList::SetFixedCols(Integer n) {
  modele_.SetFixedCols(n);
  // A new fixed count moves the first scrolled cell, so the top-left, current and anchor cells
  // start again from there. The same holds for the right fixed columns and the fixed rows below.
  Initialiser();
  ApresChangement();
}

void TOWKCustomList::SetRightFixedCols(Integer n) {
  modele_.SetRightFixedCols(n);
  Initialiser();
  ApresChangement();
}

void TOWKCustomList::SetFixedRows(Integer n) {
  modele_.SetFixedRows(n);
  Initialiser();
  ApresChangement();
}

void TOWKCustomList::SetDefaultColWidth(Integer w) {
  modele_.SetDefaultColWidth(w);
  ApresChangement();
}

void TOWKCustomList::SetDefaultMinColWidth(Integer w) {
  modele_.SetDefaultMinColWidth(w);
  ApresChangement();
}

void TOWKCustomList::SetDefaultRowHeight(Integer h) {
  modele_.SetDefaultRowHeight(h);
  ApresChangement();
}

void TOWKCustomList::SetListLineWidth(Integer w) {
  modele_.SetLineWidth(w);
  ApresChangement();
}

void TOWKCustomList::SetOptions(TListOptions o) {
  modele_.SetOptions(o);
  ApresChangement();
}

void TOWKCustomList::SetLargeurColonne(Integer col, Integer w) {
  modele_.SetLargeurColonne(col, w);
  // The bars and the repaint come from ColWidthsChanged, not from here. An override of that method
  // must call the inherited one or the control keeps its old look.
  ColWidthsChanged();
}

void TOWKCustomList::SetHauteurLigne(Integer row, Integer h) {
  modele_.SetHauteurLigne(row, h);
  RowHeightsChanged();
}

std::vector<Integer> TOWKCustomList::ColWidthsAStocker() const {
  return StockerDimensions ? modele_.LargeursStockees() : std::vector<Integer>{};
}

std::vector<Integer> TOWKCustomList::RowHeightsAStocker() const {
  return StockerDimensions ? modele_.HauteursStockees() : std::vector<Integer>{};
}

void TOWKCustomList::LireColWidths(const std::vector<Integer>& l) {
  modele_.SetLargeursStockees(l);
  // Widths read back take the same path as a width set by hand, so OnColWidthsChanged fires here
  // as well.
  ColWidthsChanged();
}

void TOWKCustomList::LireRowHeights(const std::vector<Integer>& l) {
  modele_.SetHauteursStockees(l);
  RowHeightsChanged();
}

// --- look -------------------------------------------------------------------------

void TOWKCustomList::SetFixedColor(TColor c) {
  fixedColor_ = c;
  Redessiner();
}

void TOWKCustomList::SetCreateColor(TColor c) {
  createColor_ = c;
  Redessiner();
}

void TOWKCustomList::SetCreateBitmap(TCreateBitmap b) {
  createBitmap_ = b;
  Redessiner();
}

void TOWKCustomList::SetBorderStyle(TBorderStyle s) {
  // Making the window again is costly and visible, so an unchanged value stops here. The bars are
  // recomputed only after RecreateWnd, so that their ranges reach the new window.
  if (s == borderStyle_) return;
  borderStyle_ = s;
  RecreateWnd();
  ApresChangement();
}

void TOWKCustomList::SetScrollBars(TScrollStyle s) {
  if (s == scrollBars_) return;
  scrollBars_ = s;
  RecreateWnd();
  ApresChangement();
}

void TOWKCustomList::SetOWKOptions(TOWKOptions o) {
  if (o.Contains(SansSelection)) o = o - TOWKOptions{AvecMultiSelec};
  owkOptions_ = o;
  // The creation line is the last fixed row, so it needs at least one. With 5 rows and no fixed
  // row, FixedRows becomes 1: grid row 0 is the creation line and grid row 1 is data row 1. With a
  // RowCount of 0 nothing is added, and EstLigneCreation answers false for every row. The model is
  // written directly, which avoids the repaint of SetFixedRows.
  if (o.Contains(AvecCreation) && FixedRows() == 0 && RowCount() > 0) {
    modele_.SetFixedRows(1);
    Initialiser();
  }
}

void TOWKCustomList::SetShowOWKHint(bool v) {
  showOWKHint_ = v;
  Redessiner();
}

void TOWKCustomList::SetShowOWKLigne(bool v) {
  showOWKLigne_ = v;
  Redessiner();
}

void TOWKCustomList::SetDefaulTOWKDrawing(bool v) {
  defaultDrawing_ = v;
  Redessiner();
}

void TOWKCustomList::SetModeSkin(bool v) {
  modeSkin_ = v;
  ApresChangement();
}

TColor TOWKCustomList::CouleurSelection() const { return modeSkin_ ? couleurSelection_ : clHighlight; }
TColor TOWKCustomList::CouleurFond() const { return modeSkin_ ? couleurFond_ : Color(); }
TColor TOWKCustomList::CouleurLignes() const { return modeSkin_ ? couleurLignes_ : clSilver; }
TColor TOWKCustomList::CouleurLignesFixes() const { return modeSkin_ ? couleurLignesFixes_ : clBlack; }
TColor TOWKCustomList::CouleurTexteFixe() const { return modeSkin_ ? couleurTexteFixe_ : Font()->Color(); }
TColor TOWKCustomList::CouleurTexteCreation() const { return modeSkin_ ? couleurTexteCreation_ : Font()->Color(); }

// SetModeSkin(true) has to come before the colours, because a colour set while the skin is off is
// dropped, not kept for later. Colours stored while it was on survive switching it off and return
// with it.
#define Q_COULEUR_SKIN(Setter, champ) \
  void TOWKCustomList::Setter(TColor c) { \
    if (!modeSkin_) return;               \
    champ = c;                            \
    Redessiner();                         \
  }
Q_COULEUR_SKIN(SetCouleurSelection, couleurSelection_)
Q_COULEUR_SKIN(SetCouleurFond, couleurFond_)
Q_COULEUR_SKIN(SetCouleurLignes, couleurLignes_)
Q_COULEUR_SKIN(SetCouleurLignesFixes, couleurLignesFixes_)
Q_COULEUR_SKIN(SetCouleurTexteFixe, couleurTexteFixe_)
Q_COULEUR_SKIN(SetCouleurTexteCreation, couleurTexteCreation_)
#undef Q_COULEUR_SKIN

TColor TOWKCustomList::CouleurLignesDonnees() const {
  // A silver list would hide silver lines: they are drawn grey.
  return ColorToRGB(Color()) == clSilver ? clGray : CouleurLignes();
}

// --- creation pictures ----------------------------------------------------------------

namespace {

std::unique_ptr<TCustomImageList> ListeImage(const char* nom) {
  // The bitmap belongs to g and is freed on return, so its size and pixels must be taken before
  // then. Its own width and height set the size of the list's pictures.
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), nom));
  auto* b = static_cast<TBitmap*>(g.get());
  auto l = std::make_unique<TImageList>();
  l->SetWidth(b->Width());
  l->SetHeight(b->Height());
  l->AddMasked(b, clSilver);
  return l;
}

}  // namespace

TCustomImageList* TOWKCustomList::ImageCreationGauche() {
  if (createBitmap_ != cbIndicators && createBitmap_ != cbPlus) return nullptr;
  // imagesChargees_ remembers the style the pictures were loaded for, so they are loaded again
  // only when the style differs. Passing through cbNone or cbCustom leaves them in place, and
  // coming back to the same style loads nothing.
  if (imagesChargees_ != createBitmap_) {
    imageGauche_ = ListeImage(createBitmap_ == cbPlus ? "CREATIONPLUS" : "CREATIONGAUCHE");
    imageDroite_ = createBitmap_ == cbIndicators ? ListeImage("CREATIONDROITE") : nullptr;
    imagesChargees_ = createBitmap_;
  }
  return imageGauche_.get();
}

TCustomImageList* TOWKCustomList::ImageCreationDroite() {
  if (createBitmap_ != cbIndicators) return nullptr;
  // Called for its loading only: it fills both pictures, so the right one is ready whichever of
  // the two is asked for first.
  ImageCreationGauche();
  return imageDroite_.get();
}

Integer TOWKCustomList::LargeurImageCreationGauche() {
  if (createBitmap_ == cbCustom) return ImageCreationPersonnalisee ? ImageCreationPersonnalisee->Width() : 0;
  TCustomImageList* l = ImageCreationGauche();
  return l ? l->Width() : 0;
}

// --- geometry ---------------------------------------------------------------------------

Integer TOWKCustomList::LargeurEtendue() const {
  // The skinned look draws the last vertical line outside the client area.
  return ClientWidth() + (modeSkin_ ? ListLineWidth() : 0);
}

// Nothing is cached: each call measures again. A method that needs several rectangles should take
// the result once and reuse it, as DeplacerCellule does.
TDimensionsListe TOWKCustomList::CalculerDimensions() const {
  return modele_.CalculerDimensions(LargeurEtendue(), ClientHeight());
}

TRect TOWKCustomList::RectangleCellule(Integer col, Integer row) const {
  return modele_.RectangleCellule(CalculerDimensions(), col, row, false);
}

Integer TOWKCustomList::VisibleColCount() const { return modele_.VisibleColCount(CalculerDimensions()); }
Integer TOWKCustomList::VisibleRowCount() const { return modele_.VisibleRowCount(CalculerDimensions()); }

TListCoord TOWKCustomList::HautGaucheMax() const { return modele_.HautGaucheMax(LargeurEtendue(), ClientHeight()); }

void TOWKCustomList::DeplacerCellule(Integer col, Integer row, bool deplacerAncre) {
  modele_.VerifierCellule(col, row);
  // Both checks come before any change, so a refused move leaves the current cell, the anchor and
  // the picture as they were. The dimensions are measured after the question, since a handler may
  // have altered the list.
  if (!SelectionnerCellule(col, row)) return;
  TDimensionsListe d = CalculerDimensions();
  TListCoord ancienneAncre = Ancre(), ancienne = Courante();
  // The anchor may lie on either side of the current cell, hence the min and max on each axis.
  // With the anchor at (1, 2), a move from (3, 5) to (3, 4) that keeps the anchor shrinks the zone
  // from rows 2..5 to rows 2..4.
  TRect avant = modele_.RectangleZone(d, std::min(ancienneAncre.X, ancienne.X), std::min(ancienneAncre.Y, ancienne.Y),
                                      std::max(ancienneAncre.X, ancienne.X), std::max(ancienneAncre.Y, ancienne.Y), true);
  modele_.SetCourante({col, row});
  // The anchor stays behind only when the caller asks for it and goRangeSelect is on. Otherwise it
  // follows, and the zone is the single current cell.
  if (deplacerAncre || !Options().Contains(goRangeSelect)) modele_.SetAncre({col, row});
  TListCoord a = Ancre();
  TRect apres = modele_.RectangleZone(d, std::min(a.X, col), std::min(a.Y, row), std::max(a.X, col),
                                      std::max(a.Y, row), true);
  if (!(avant == apres)) {
    // The parts of the two selection rectangles that differ.
    InvalidateRect(avant);
    InvalidateRect(apres);
  }
  // The cell left and the cell reached are repainted even when the two zones are equal. Nothing
  // here scrolls; RendreVisible does that.
  InvalidateRect(modele_.RectangleCellule(d, ancienne.X, ancienne.Y, true));
  InvalidateRect(modele_.RectangleCellule(d, col, row, true));
}

void TOWKCustomList::DefinirHautGauche(Integer col, Integer row) {
  TListCoord max = HautGaucheMax();
  // When everything fits, the largest top-left may fall below the fixed count, and std::clamp is
  // undefined if its upper bound is under its lower one; the inner max prevents that. With 1 fixed
  // row and a largest top row of 7, row 0 becomes 1 and row 12 becomes 7.
  col = std::clamp(col, FixedCols(), std::max(FixedCols(), max.X));
  row = std::clamp(row, FixedRows(), std::max(FixedRows(), max.Y));
  DeplacerHautGauche({col, row});
}

void TOWKCustomList::RendreVisible(Integer col, Integer row) {
  TDimensionsListe d = CalculerDimensions();
  TListCoord tl = TopLeft();
  auto axe = [&](const TAxeListe& a, bool colonnes, Integer cellule, Integer& premiere) {
    // Fixed cells do not scroll and a cell outside the counts cannot be shown, so the axis keeps
    // its position for both.
    if (cellule < a.NombreFixes || cellule >= a.NombreCellules) return;
    if (cellule < premiere) {
      premiere = cellule;
    } else if (cellule > a.DerniereComplete) {
      // The first cell from which `cellule` ends within the extent.
      Integer fin = a.Etendue + a.LargeurLigne;
      // Walks back from the wanted cell, adding sizes until they no longer fit. With an extent of
      // 100, lines of 1, a fixed limit of 21 and cells of 19, fin is 101. Cells 9, 8, 7 and 6
      // bring the total to exactly 101, cell 5 makes it 121, and cell 6 becomes the first. The
      // added line width lets the last cell's line fall outside.
      Integer p = cellule;
      Integer largeur = a.LimiteFixe;
      while (p >= a.NombreFixes) {
        largeur += (colonnes ? LargeurColonne(p) : HauteurLigne(p)) + a.LargeurLigne;
        if (largeur > fin) break;
        --p;
      }
      // A cell too large for the room stops the walk at once, with p + 1 one past it. The min then
      // puts the cell itself first.
      premiere = std::min(cellule, p + 1);
    }
  };
  axe(d.Horz, true, col, tl.X);
  axe(d.Vert, false, row, tl.Y);
  // Both axes are settled before the one scroll, which also applies the limits.
  DefinirHautGauche(tl.X, tl.Y);
}

// --- repainting ----------------------------------------------------------------------------

void TOWKCustomList::RedessinerCellule(Integer col, Integer row) {
  // This and the partial repaints that follow only invalidate an area. They leave a ghost and the
  // suspended hints alone, unlike Redessiner.
  InvalidateRect(modele_.RectangleCellule(CalculerDimensions(), col, row, true));
}

void TOWKCustomList::RedessinerLigne(Integer row) {
  InvalidateRect(modele_.RectangleZone(CalculerDimensions(), 0, row, ColCount() - 1, row, true));
}

void TOWKCustomList::RedessinerColonne(Integer col) {
  InvalidateRect(modele_.RectangleZone(CalculerDimensions(), col, 0, col, RowCount() - 1, true));
}

void TOWKCustomList::RedessinerLignes(const TypeTableIndices& lignes) {
  TDimensionsListe d = CalculerDimensions();
  for (Cardinal i = 0; i < lignes.NombreElements; ++i) {
    // The set holds data-row numbers, which start at 1 after the fixed rows. With 2 fixed rows,
    // data row 5 is grid row 5 + 2 - 1 = 6.
    Integer row = LigneGrille(Integer(lignes.Elements[i]));
    if (row < d.Vert.Premiere || row > d.Vert.DerniereVisible) continue;  // not shown
    InvalidateRect(modele_.RectangleZone(d, 0, row, ColCount() - 1, row, true));
  }
}

void TOWKCustomList::RetirerFantome() {
  if (FantomeAffiche || FantomeTitreAffiche) {
    DetruireFantome();
    FantomeAffiche = FantomeTitreAffiche = false;
  }
  // Outside the test on purpose of its effect: suspended hints come back even when no ghost is up.
  RendreBulles();
}

void TOWKCustomList::SuspendreBulles() {
  // A second call would save the ShowHint already switched off, and the hints would then never
  // return. The flag makes only the first call of a pair count.
  if (hintsSauves_) return;
  hintsAvant_ = ShowHint();
  SetShowHint(false);
  SetHint("");
  Application->CancelHint();
  hintsSauves_ = true;
}

void TOWKCustomList::RendreBulles() {
  if (!hintsSauves_) return;
  hintsSauves_ = false;
  SetShowHint(hintsAvant_);
}

void TOWKCustomList::Redessiner() {
  RetirerFantome();
  Invalidate();
}

void TOWKCustomList::RedessinerRectangleSelection() {
  TListCoord a = Ancre(), c = Courante();
  InvalidateRect(modele_.RectangleZone(CalculerDimensions(), std::min(a.X, c.X), std::min(a.Y, c.Y),
                                       std::max(a.X, c.X), std::max(a.Y, c.Y), true));
}

// --- notifications -------------------------------------------------------------------------

void TOWKCustomList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(this);
}

void TOWKCustomList::TopLeftChanging(const TListCoord& ancien, const TListCoord& nouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, ancien, nouveau);
}

void TOWKCustomList::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TOWKCustomList::ColumnMoved(Integer from, Integer to) {
  if (OnColumnMoved) OnColumnMoved(this, from, to);
}

void TOWKCustomList::RowMoved(Integer from, Integer to) {
  if (OnRowMoved) OnRowMoved(this, from, to);
}

void TOWKCustomList::ColWidthsChanged() {
  // The bars and the repaint request come first, so a handler of the event finds the control
  // already adjusted to the new widths.
  ApresChangement();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TOWKCustomList::RowHeightsChanged() {
  ApresChangement();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// --- messages ------------------------------------------------------------------------------

void TOWKCustomList::Dispatch(TMessage& m) {
  // A zero LParam means that the message comes from the window's own scroll bars; a separate
  // scroll bar control would put its handle there. Those messages go on to the inherited Dispatch.
  if ((m.Msg == WM_VSCROLL || m.Msg == WM_HSCROLL) && m.LParam == 0) {
    Integer code = LoWord(Cardinal(m.WParam));
    Integer position = HiWord(Cardinal(m.WParam));
    // Only a single column scrolls across by pixels. With more columns the step is a cell, as it
    // is vertically whatever the column count.
    if (m.Msg == WM_HSCROLL && DefilementParPixels())
      DefilerPixels(code, position);
    else
      Defiler(m.Msg == WM_VSCROLL, code, position);
    return;
  }
  TCustomControl::Dispatch(m);
}

void TOWKCustomList::WMSize(TMessage& m) {
  TCustomControl::WMSize(m);
  // The ranges depend on the client size, so they are recomputed after the inherited handling of
  // each resize.
  MettreAJourBarres();
}

void TOWKCustomList::WMGetDlgCode(TMessage& m) {
  // Without these answers the dialog's keyboard navigation would take the keys to move between
  // controls. Arrows are claimed in every case, Tab only with goTabs, and characters with
  // goEditing.
  m.Result = DLGC_WANTARROWS;
  if (Options().Contains(goTabs)) m.Result |= DLGC_WANTTAB;
  if (Options().Contains(goEditing)) m.Result |= DLGC_WANTCHARS;
}

void TOWKCustomList::WMSetFocus(TMessage& m) {
  TCustomControl::WMSetFocus(m);
  RedessinerRectangleSelection();
}

void TOWKCustomList::WMKillFocus(TMessage& m) {
  TCustomControl::WMKillFocus(m);
  RedessinerRectangleSelection();
  // Focus that went to the ghost itself must not remove it, so the ghost goes only when some other
  // window took the focus.
  if ((FantomeAffiche || FantomeTitreAffiche) && !(Fantome() && Fantome()->Focused())) RetirerFantome();
}

void TOWKCustomList::CMFontChanged(TMessage& m) {
  TCustomControl::CMFontChanged(m);
  Redessiner();
}

bool TOWKCustomList::DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) {
  if (TCustomControl::DoMouseWheel(shift, delta, mousePos)) return true;
  TDimensionsListe d = CalculerDimensions();
  // One message moves one row, whatever the size of delta, and the left column is kept. Downward
  // movement stops once the last row shows whole: with 20 rows, when DerniereComplete is 19.
  if (delta < 0 && d.Vert.DerniereComplete < RowCount() - 1)
    DefinirHautGauche(LeftCol(), TopRow() + 1);
  else if (delta > 0 && TopRow() > FixedRows())
    DefinirHautGauche(LeftCol(), TopRow() - 1);
  // The message counts as handled even at either end of the list, where nothing moved.
  return true;
}

// --- TOWKDrawList -------------------------------------------------------------------------

void TOWKDrawList::DessinerCellule(Integer col, Integer row, TRect& rect, TListOWKDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

bool TOWKDrawList::SelectionnerCellule(Integer col, Integer row) {
  // Starts as true, so a list without a handler accepts each cell. A handler that sets it to false
  // makes DeplacerCellule give up before changing anything.
  bool possible = true;
  if (OnSelectCell) OnSelectCell(this, col, row, possible);
  return possible;
}

// Takes a grid row, fixed rows included, not a data-row number. DefinirHautGauche keeps it within
// the limits, so the row asked for may end up lower than the top.
void TOWKDrawList::SetPremiereLigneVisible(Integer row) { DefinirHautGauche(LeftCol(), row); }

void TOWKDrawList::SetPremiereColonneVisible(Integer col) { DefinirHautGauche(col, TopRow()); }
