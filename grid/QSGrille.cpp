/*
 * Builds a timetable grid whose cells scroll inside a skinned panel. The panel holds a plain
 * scroll box, which keeps the real range and position, and two skinned bars, which the user moves
 * and the grid reads. After a layout, ranges go from the box to the bars; on a move, the bar's
 * position goes to the box in whole cells and the grid is told the former top-left cell. The
 * rounding uses each bar's SmallChange, so SetPasAscenseur has to be given the cell size in
 * pixels.
 */
#include "grid/QSGrille.h"

#include <algorithm>

#include "platform/qt/WinApi.h"
#include "ui/skin/SkinData.h"
#include "viewmodel/grid/DefilementGrille.h"

// --- the scroll box -----------------------------------------------------------------------------

TQSGrilleScrollBox::TQSGrilleScrollBox(TQSCustomGrille* grille) : TQSCustomSkinPanel(grille), grille_(grille) {
  SetBorderStyle(bsNone);
  SetBorderWidth(0);
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  boite_ = new TScrollBox(this);
  boite_->BorderStyle = bsNone;
  boite_->SetParent(this);
  // The box keeps its range and position but shows no bar: the skinned bars stand in for them.
  boite_->HorzScrollBar()->SetVisible(false);
  boite_->VertScrollBar()->SetVisible(false);
  boite_->OnClick = [this](TObject*) {
    if (OnClick) OnClick(this);
  };
  for (bool horizontal : {true, false}) {
    auto* barre = new TQSbsSkinScrollBar(this);
    barre->SetKind(horizontal ? sbHorizontal : sbVertical);
    barre->SetTabStop(false);
    barre->SetParent(this);
    barre->SetParams(0, 0, 0);
    // The handlers are set after SetParams, so that first setup does not reach ChangementBarre
    // while the bar fields are still unset. `horizontal` is captured by value because the handlers
    // outlive the loop.
    barre->OnChange = [this, horizontal](TObject*) { ChangementBarre(horizontal); };
    barre->OnScroll = [this, horizontal](TObject*, TScrollCode code, Integer& position) {
      if (code == scEndScroll) FinDeplacement(horizontal, position);
    };
    (horizontal ? ascenseurH_ : ascenseurV_) = barre;
  }
}

void TQSGrilleScrollBox::Resize() {
  TQSCustomSkinPanel::Resize();
  Disposer();
}

void TQSGrilleScrollBox::Disposer() {
  if (enDisposition_) return;
  enDisposition_ = true;
  // A hidden bar takes no room. In a client area of 300 by 200 with a vertical bar 16 wide and the
  // horizontal one hidden, the box gets 284 by 200 and the vertical bar starts at x = 284.
  const Integer largeur = ClientWidth() - (ascenseurV_->Visible() ? ascenseurV_->Width() : 0);
  const Integer hauteur = ClientHeight() - (ascenseurH_->Visible() ? ascenseurH_->Height() : 0);
  boite_->SetBounds(0, 0, std::max(largeur, 0), std::max(hauteur, 0));
  ascenseurV_->SetBounds(largeur, 0, ascenseurV_->Width(), std::max(hauteur, 0));
  ascenseurH_->SetBounds(0, hauteur, std::max(largeur, 0), ascenseurH_->Height());
  MettreAJourBarres();
  enDisposition_ = false;
}

void TQSGrilleScrollBox::MettreAJourBarres() {
  for (bool horizontal : {true, false}) {
    TControlScrollBar* interne = horizontal ? boite_->HorzScrollBar() : boite_->VertScrollBar();
    TQSbsSkinScrollBar* barre = Ascenseur(horizontal);
    const Integer page = std::max(interne->ControlSize(), 1);
    // The range is raised to at least one page, so the clamp's upper bound cannot fall below 0. A
    // range of 500 with a page of 200 allows positions 0 to 300; a range of 100 becomes 200 and
    // allows only 0.
    const Integer etendue = std::max(interne->Range(), page);
    // Positions run from 0 to the range less a page, like the box's own;
    // a page may cover the whole range (nothing to scroll).
    barre->SetPageSize(0);
    barre->SetParams(std::clamp(barre->Position(), 0, etendue - page), 0, etendue);
    barre->SetPageSize(page);
  }
}

void TQSGrilleScrollBox::ChangementBarre(bool horizontal) {
  TControlScrollBar* interne = horizontal ? boite_->HorzScrollBar() : boite_->VertScrollBar();
  TQSbsSkinScrollBar* barre = Ascenseur(horizontal);
  const Integer ancienne = interne->Position();
  const Integer pas = barre->SmallChange;
  const TChangementBarre r = ChangementBarreGrille(ancienne, barre->Position(), pas);
  if (!r.Defiler) return;
  if (r.Corrigee != -1) {
    // Setting the bar raises the change again, which scrolls the content.
    barre->SetPosition(r.Corrigee);
    return;
  }
  interne->SetPosition(barre->Position());
  // TopLeft reads the bars, so on the moved axis it already gives the new cell. That coordinate is
  // rebuilt from the box's former position: 40 with a step of 20 gives cell 2. The other axis is
  // kept as read.
  TGrilleCoord ancien = grille_->TopLeft();
  (horizontal ? ancien.X : ancien.Y) = pas > 0 ? ancienne / pas : 0;
  grille_->DisposerBandes();
  grille_->DeplacerHautGauche(ancien);
}

void TQSGrilleScrollBox::FinDeplacement(bool horizontal, Integer& position) {
  const TGrilleCoord ancien = grille_->TopLeft();
  const Integer cale = FinDeplacementBarre(position, Ascenseur(horizontal)->SmallChange);
  if (cale == position) return;
  // The bar takes the position given back when the scroll event returns.
  position = cale;
  grille_->DeplacerHautGauche(ancien);
}

// --- the grid -----------------------------------------------------------------------------------

TQSCustomGrille::TQSCustomGrille(TComponent* owner)
    : TGrilleControle(owner), skin_(std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) {
        AppliquerSkin(d);
      })) {
  SetParentFont(false);
  Font()->SetSize(8);
  Font()->SetStyle({});
  SetGrilleBevelWidth(0);
  SetCell3D(false);
  SetLinesColor(Color());
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
}

// reset() clears the pointer before it deletes the skin object, so a call back into the grid
// during the deletion finds skin_ null, which the methods using it test for.
TQSCustomGrille::~TQSCustomGrille() { skin_.reset(); }

bool TQSCustomGrille::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TGrilleControle::GetInterface(iid, obj);
}

void TQSCustomGrille::SetForceLinesColor(bool v) {
  forceLinesColor_ = v;
  SetLinesColor(CouleurLignes());
  SetLinesColorCadre(CouleurLignes());
}

TColor TQSCustomGrille::CouleurLignes() const {
  if (forceLinesColor_) return clBlack;
  TQSbsSkinData* d = skin_ ? skin_->GetQSSkinData() : nullptr;
  return d ? d->SkinJeuxCouleurs().Couleurs[0] : clBlack;
}

// Without skin data the present colours stay. With it, the lines get the same colour 0 as the
// background unless black is forced.
void TQSCustomGrille::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  SetColor(donnees->SkinJeuxCouleurs().Couleurs[0]);
  SetLinesColor(CouleurLignes());
  SetLinesColorCadre(CouleurLignes());
}

// Null when there is no scroll box or it is of another class. The methods here test for that and
// then do nothing or answer a fallback.
TQSGrilleScrollBox* TQSCustomGrille::BoiteSkinee() const {
  return dynamic_cast<TQSGrilleScrollBox*>(const_cast<TQSCustomGrille*>(this)->BoiteDefilement());
}

void TQSCustomGrille::SetParent(TWinControl* parent) {
  TGrilleControle::SetParent(parent);
  if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csDestroying) && skin_)
    skin_->InitialiserSkinData();
}

TWinControl* TQSCustomGrille::CreerBoiteDefilement() {
  auto* boite = new TQSGrilleScrollBox(this);
  // The cell window goes into the inner box, not the panel, so that its size makes the box's
  // range. 20 columns of 30 pixels make it 602 wide.
  FenetreCellules()->SetParent(boite->Boite());
  FenetreCellules()->SetBounds(0, 0, ColCount() * ColWidth() + 2, RowCount() * RowHeight() + 2);
  return boite;
}

void TQSCustomGrille::InitialiserBoiteDefilement() {
  if (TQSGrilleScrollBox* b = BoiteSkinee()) {
    b->OnClick = [this](TObject* sender) { ClicGrille(sender); };
  }
}

void TQSCustomGrille::DisposerBoiteDefilement() {
  if (TQSGrilleScrollBox* b = BoiteSkinee()) b->Disposer();
}

void TQSCustomGrille::ApresDisposition() {
  // The cell window's size is the box's range: the bars follow it.
  DisposerBoiteDefilement();
}

Integer TQSCustomGrille::PositionAscenseur(bool horizontal) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  return b ? b->Ascenseur(horizontal)->Position() : 0;
}

void TQSCustomGrille::SetPositionAscenseur(bool horizontal, Integer position) {
  if (TQSGrilleScrollBox* b = BoiteSkinee()) b->Ascenseur(horizontal)->SetPosition(position);
}

// Bar positions are in pixels: 95 with columns 30 wide gives column 3. The tests avoid a division
// by zero before the cell sizes are set.
TGrilleCoord TQSCustomGrille::TopLeft() {
  TGrilleCoord c;
  if (colWidth_ > 0) c.X = PositionAscenseur(true) / colWidth_;
  if (rowHeight_ > 0) c.Y = PositionAscenseur(false) / rowHeight_;
  return c;
}

bool TQSCustomGrille::AscenseurVisible(bool horizontal) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  return b && b->Ascenseur(horizontal)->Visible();
}

void TQSCustomGrille::SetAscenseurVisible(bool horizontal, bool visible) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  if (!b || b->Ascenseur(horizontal)->Visible() == visible) return;
  b->Ascenseur(horizontal)->SetVisible(visible);
  b->Disposer();
}

Integer TQSCustomGrille::PasAscenseur(bool horizontal) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  return b ? b->Ascenseur(horizontal)->SmallChange : 0;
}

void TQSCustomGrille::SetPasAscenseur(bool horizontal, Integer pas) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  if (!b) return;
  TQSbsSkinScrollBar* barre = b->Ascenseur(horizontal);
  barre->SmallChange = pas;
  // A page move is one cell short of the visible part, so one cell stays in sight as a landmark: 8
  // visible rows of 20 pixels give 140.
  barre->LargeChange = horizontal ? (visibleCol_ - 1) * colWidth_ : (visibleRow_ - 1) * rowHeight_;
}

Integer TQSCustomGrille::LargeurAscenseur(bool horizontal) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  if (b && b->Ascenseur(false)->GetQSSkinData()) return b->Ascenseur(false)->Width();
  return horizontal ? 0 : GetSystemMetrics(SM_CXVSCROLL);
}

Integer TQSCustomGrille::HauteurAscenseur(bool horizontal) {
  TQSGrilleScrollBox* b = BoiteSkinee();
  if (b && b->Ascenseur(true)->GetQSSkinData()) return b->Ascenseur(true)->Height();
  return horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0;
}

TColor TQSCustomGrille::CouleurLibelles() {
  TQSbsSkinData* d = skin_ ? skin_->GetQSSkinData() : nullptr;
  return d ? d->SkinJeuxCouleurs().Couleurs[2] : clBlack;
}

void TQSCustomGrille::WMEraseBkgnd(TMessage& m) {
  // A grid that still has no skin data looks for its parent's at each erase, before the background
  // is painted.
  if (skin_ && !skin_->GetQSSkinData()) skin_->ChercherSkinDataParent();
  TGrilleControle::WMEraseBkgnd(m);
}
