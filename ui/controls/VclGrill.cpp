/*
 * Holds a scroll box inside an inner panel and turns bar positions in pixels into cells and back.
 * The box is made late, by BoiteCreee, and the other methods reach it through the virtual
 * BoiteDefilement, so a derived grid can supply its own. Bar operations go through Barre and do
 * nothing, or answer 0 or false, when there is no bar.
 */
#include "ui/controls/VclGrill.h"

#include <algorithm>

#include "platform/qt/WinApi.h"

TCustomGrille::TCustomGrille(TComponent* owner) : TOWKCustomPanel(owner) {
  SetDisabledColor(clNone);
  interieur_ = new TOWKPanel(this);
  interieur_->SetParent(this);
  interieur_->SetAlign(alClient);
  interieur_->SetBevelOuter(bvNone);
  interieur_->SetBevelInner(bvNone);
  interieur_->SetParentColor(true);
  interieur_->SetDisabledColor(clNone);
  interieur_->OnClick = [this](TObject* sender) { ClicGrille(sender); };
}

// The flag stops a second creation when CreerBoiteDefilement or SetParent comes back here; such a
// nested call gets boite_ as it stands, possibly null. If the factory gives null, the next call
// tries again. No box is made during destruction.
TWinControl* TCustomGrille::BoiteCreee() {
  if (!boite_ && !creationBoite_ && !Destroying()) {
    creationBoite_ = true;
    boite_ = CreerBoiteDefilement();
    if (boite_) boite_->SetParent(interieur_);
    creationBoite_ = false;
    // Runs once boite_ is set, because the initialisation asks for the box through BoiteDefilement
    // and must find it.
    if (boite_) InitialiserBoiteDefilement();
  }
  return boite_;
}

void TCustomGrille::SetParent(TWinControl* parent) {
  TOWKCustomPanel::SetParent(parent);
  if (parent) BoiteCreee();
}

void TCustomGrille::Loaded() {
  TOWKCustomPanel::Loaded();
  BoiteCreee();
}

TWinControl* TCustomGrille::CreerBoiteDefilement() { return new TScrollBox(this); }

TWinControl* TCustomGrille::BoiteDefilement() { return BoiteCreee(); }

void TCustomGrille::InitialiserBoiteDefilement() {
  // A box of another type, made by a derived grid, is left as it is.
  if (auto* boite = dynamic_cast<TScrollBox*>(BoiteDefilement())) {
    boite->BorderStyle = bsNone;
    boite->OnClick = [this](TObject* sender) { ClicGrille(sender); };
    boite->RecreateWnd();
  }
}

void TCustomGrille::ClicGrille(TObject*) {}

// Null without a box, or when the box is not a scrolling control; callers must test the result.
TControlScrollBar* TCustomGrille::Barre(bool horizontal) {
  auto* boite = dynamic_cast<TScrollingWinControl*>(BoiteDefilement());
  if (!boite) return nullptr;
  return horizontal ? boite->HorzScrollBar() : boite->VertScrollBar();
}

Integer TCustomGrille::PositionAscenseur(bool horizontal) {
  TControlScrollBar* b = Barre(horizontal);
  return b ? b->Position() : 0;
}

void TCustomGrille::SetPositionAscenseur(bool horizontal, Integer position) {
  if (TControlScrollBar* b = Barre(horizontal)) b->SetPosition(position);
}

// Rounds to the nearest cell: with columns of 50, position 124 gives (124 + 25) / 50 = 2 and
// position 125 gives 3. A cell size of 0 leaves the coordinate at 0 and avoids the division.
TGrilleCoord TCustomGrille::TopLeft() {
  TGrilleCoord c;
  if (colWidth_ > 0) c.X = (PositionAscenseur(true) + colWidth_ / 2) / colWidth_;
  if (rowHeight_ > 0) c.Y = (PositionAscenseur(false) + rowHeight_ / 2) / rowHeight_;
  return c;
}

bool TCustomGrille::AscenseurVisible(bool horizontal) {
  TControlScrollBar* b = Barre(horizontal);
  return b && b->Visible();
}

void TCustomGrille::SetAscenseurVisible(bool horizontal, bool visible) {
  if (TControlScrollBar* b = Barre(horizontal)) b->SetVisible(visible);
}

Integer TCustomGrille::PasAscenseur(bool horizontal) {
  TControlScrollBar* b = Barre(horizontal);
  return b ? b->Increment : 0;
}

void TCustomGrille::SetPasAscenseur(bool horizontal, Integer pas) {
  if (TControlScrollBar* b = Barre(horizontal)) b->Increment = pas;
}

Integer TCustomGrille::LargeurAscenseur(bool horizontal) {
  return horizontal ? 0 : GetSystemMetrics(SM_CXVSCROLL);
}

Integer TCustomGrille::HauteurAscenseur(bool horizontal) {
  return horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0;
}

// With the default 50 by 10 cells, column 3 and row 4 ask for positions 150 and 40.
void TCustomGrille::AllerACellule(Integer colonne, Integer ligne) {
  SetPositionAscenseur(true, colonne * colWidth_);
  SetPositionAscenseur(false, ligne * rowHeight_);
}

void TCustomGrille::SetGrilleBevelWidth(Integer v) {
  grilleBevelWidth_ = v;
  Rafraichir();
}

void TCustomGrille::SetCell3D(bool v) {
  cell3D_ = v;
  Rafraichir();
}

void TCustomGrille::SetLinesColor(TColor c) {
  linesColor_ = c;
  Rafraichir();
}

void TCustomGrille::SetLinesColorCadre(TColor c) {
  linesColorCadre_ = c;
  Rafraichir();
}

void TCustomGrille::Rafraichir() {
  // Testing boite_ first keeps a setter called early from creating the box just to repaint it.
  if (TWinControl* boite = boite_ ? BoiteDefilement() : nullptr) boite->Repaint();
}

// The caller must read TopLeft before scrolling and pass it here afterwards. The handler runs
// before the repaint is requested.
void TCustomGrille::TopLeftDeplace(TGrilleCoord ancien) {
  TGrilleCoord nouveau = TopLeft();
  if (nouveau == ancien) return;
  if (OnTopLeftMoved) OnTopLeftMoved(this, ancien, nouveau);
  Invalidate();
}

void UnionRectangles(const TRect& a, const TRect& b, TRect& resultat) {
  // An empty rectangle at 0,0 still counts: joined with 10,10,20,20 it gives 0,0,20,20.
  resultat = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
}
