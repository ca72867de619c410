/*
 * Computes rounded outlines, sets them as window regions or keeps them in a handle, and frames
 * them with a border. Setters record a value and raise a recalculation mark; the region itself is
 * rebuilt later, when Dessiner runs during painting. Radius and corners travel both ways through
 * the control tree: a setter pushes them down to following children, and turning a parent flag on
 * pulls them from the nearest rounded ancestor. The panel class owns one such helper, marks it on
 * each resize and calls it after its own painting.
 */
#include "ui/skin/Arrondi.h"

#include <algorithm>

#include "platform/qt/Forms.h"

// Bit i stands for the enumerator of value i: 14 (binary 1110) gives every corner but
// akHautGauche. Bits above the fourth are ignored.
TCoinsArrondis CoinsDeOctet(Byte b) {
  TCoinsArrondis c;
  for (Integer i = 0; i < 4; ++i)
    if (b & (1 << i)) c.Include(TCoinsArrondisKind(i));
  return c;
}

Byte OctetDeCoins(TCoinsArrondis c) { return Byte(c.Bits().to_ulong()); }

// --- TQSCustomArrondi ----------------------------------------------------------------------------

TQSCustomArrondi::TQSCustomArrondi(TControl* controle) : controle_(controle), couleur_(controle) {
  couleur_.SetCouleur(true, 0xB3B3B3);  // colour 3 of "Souris", both of them
}

TQSCustomArrondi::~TQSCustomArrondi() { OublierControle(); }

// Cuts the link here and in the colour pair, so that later changes no longer reach a control being
// destroyed. The other methods accept a null controle_.
void TQSCustomArrondi::OublierControle() {
  controle_ = nullptr;
  couleur_.OublierControle();
}

// True while the control's properties are being loaded; the setters then leave the parent flags as
// they are and pull nothing from the parent.
bool TQSCustomArrondi::EnLecture() const {
  return controle_ && controle_->ComponentState().Contains(csReading);
}

void TQSCustomArrondi::Marquer() {
  aRecalculer_ = true;
  if (controle_) controle_->Invalidate();
}

void TQSCustomArrondi::SetRayonCourbure(Integer r) {
  // An unchanged value leaves the parent flag, the children and the region alone.
  if (r == rayon_) return;
  if (parentRayon_ && !EnLecture()) parentRayon_ = false;
  rayon_ = r;
  PropagerRayon(controle_, r);
  Marquer();
}

void TQSCustomArrondi::SetParentRayonCourbure(bool b) {
  // The flag is kept even when no rounded ancestor exists yet; the radius then stays as it was.
  parentRayon_ = b;
  Integer r;
  if (b && !EnLecture() && RayonParent(controle_, r)) {
    rayon_ = r;  // not passed on: the children follow through their own flag
    Marquer();
  }
}

void TQSCustomArrondi::SetCoinsArrondis(TCoinsArrondis c) {
  if (c == coins_) return;
  TCoinsArrondis parent;
  // The flag drops only when the new corners differ from the parent's; receiving the parent's own
  // value keeps the control following.
  if (parentCoins_ && !EnLecture() && CoinsParent(controle_, parent) && !(parent == c)) parentCoins_ = false;
  // Stored before the propagation, because each following child compares what it receives with the
  // corners read from its parent.
  coins_ = c;
  PropagerCoins(controle_, c);
  Marquer();
}

void TQSCustomArrondi::SetParentCoinsArrondis(bool b) {
  parentCoins_ = b;
  TCoinsArrondis c;
  if (b && !EnLecture() && CoinsParent(controle_, c)) {
    coins_ = c;
    Marquer();
  }
}

void TQSCustomArrondi::SetBordure(bool b) {
  if (b == bordure_) return;
  bordure_ = b;
  Marquer();
}

void TQSCustomArrondi::SetLargeurBordure(Cardinal l) {
  if (l == largeur_) return;
  largeur_ = l;
  Marquer();
}

void TQSCustomArrondi::SetCouleurBordure(TQSCouleurActive* c) {
  // Null or the pair itself copies nothing and only repaints. The region is not marked, since a
  // colour does not alter the outline.
  if (c && c != &couleur_) {
    couleur_.SetCouleur(true, c->CouleurActive());
    couleur_.SetCouleur(false, c->CouleurInactive());
  }
  if (controle_) controle_->Invalidate();
}

// Goes down through window controls only, as others have no children. The descent stops at each
// rounded child: a following one passes the radius on through its own setter, and one that does
// not follow shields everything below it.
void TQSCustomArrondi::PropagerRayon(TControl* controle, Integer rayon) {
  auto* w = dynamic_cast<TWinControl*>(controle);
  if (!w) return;
  for (Integer i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (IArrondi* a = SupportsAs<IArrondi>(c)) {
      if (a->GetParentRayonCourbure()) a->SetRayonCourbure(rayon);
    } else {
      PropagerRayon(c, rayon);
    }
  }
}

void TQSCustomArrondi::PropagerCoins(TControl* controle, TCoinsArrondis coins) {
  auto* w = dynamic_cast<TWinControl*>(controle);
  if (!w) return;
  for (Integer i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (IArrondi* a = SupportsAs<IArrondi>(c)) {
      if (a->GetParentCoinsArrondis()) a->SetCoinsArrondis(coins);
    } else {
      PropagerCoins(c, coins);
    }
  }
}

bool TQSCustomArrondi::RayonParent(TControl* controle, Integer& rayon) {
  // Starts at the parent, never at the control itself, and leaves rayon untouched when it returns
  // false.
  for (TControl* p = controle ? controle->Parent() : nullptr; p; p = p->Parent())
    if (IArrondi* a = SupportsAs<IArrondi>(p)) {
      rayon = a->GetRayonCourbure();
      return true;
    }
  return false;
}

bool TQSCustomArrondi::CoinsParent(TControl* controle, TCoinsArrondis& coins) {
  for (TControl* p = controle ? controle->Parent() : nullptr; p; p = p->Parent())
    if (IArrondi* a = SupportsAs<IArrondi>(p)) {
      coins = a->GetCoinsArrondis();
      return true;
    }
  return false;
}

// For {0, 0, 100, 30} with radius 8, the ellipses measure 17 and each square corner 8 by 8. With
// corners 14, only {0, 0, 8, 8} is added back.
TRegionData TQSCustomArrondi::RegionArrondie(const TRect& rect, Integer rayon, TCoinsArrondis coins) {
  Integer w = rect.Width(), h = rect.Height();
  // The test is strict: a height of 16 still accepts radius 8.
  if (w < 2 * rayon || h < 2 * rayon) rayon = std::min(w, h);
  TRegionData r = TRegionData::FromRoundRect({rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1}, 2 * rayon + 1,
                                             2 * rayon + 1);
  const Integer L = rect.Left, T = rect.Top, R = rect.Right, B = rect.Bottom;
  // The round rectangle rounds all four corners, so each corner missing from the set is squared by
  // uniting a rectangle with the region.
  if (!coins.Contains(akHautGauche)) r = r.United(TRegionData::FromRect({L, T, L + rayon, T + rayon}));
  if (!coins.Contains(akHautDroit)) r = r.United(TRegionData::FromRect({R - rayon, T, R, T + rayon}));
  if (!coins.Contains(akBasGauche)) r = r.United(TRegionData::FromRect({L, B - rayon, L + rayon, B}));
  if (!coins.Contains(akBasDroit)) r = r.United(TRegionData::FromRect({R - rayon, B - rayon, R, B}));
  return r;
}

// The handle returned belongs to the caller, who must either give it to a window or delete it.
HRGN TQSCustomArrondi::ConstruireRegion(const TRect& rect, Integer rayon, TCoinsArrondis coins) {
  return CreateRegionFrom(RegionArrondie(rect, rayon, coins));
}

// Two paths: with appliquer and an existing window handle, the region goes to the window;
// otherwise it is kept in the caller's region, which serves only for the border.
void TQSCustomArrondi::Dessiner(bool appliquer, TCanvas* canvas, const TRect& rect, HRGN& region) {
  // Setting a window region repaints the window: no re-entry meanwhile.
  if (enCours_ || !controle_) return;
  // Saved here and put back at the end, so the caller finds its brush colour unchanged.
  TColor brosse = canvas->Brush()->Color();
  TColor couleur = couleur_.Couleur(controle_->Enabled());
  auto* w = dynamic_cast<TWinControl*>(controle_);
  if (appliquer && w && w->HandleAllocated()) {
    if (aRecalculer_) {
      HRGN nouvelle = ConstruireRegion(rect, rayon_, coins_);
      enCours_ = true;
      SetWindowRgn(w->Handle(), nouvelle, true);  // the window owns it now
      enCours_ = false;
      aRecalculer_ = false;
    }
    // The border follows the region the window currently has, so it is drawn even when nothing was
    // rebuilt.
    if (bordure_ && largeur_ > 0)
      if (const TRegionData* r = RegionDataOf(w->WSHandle()->WindowRegion()))
        canvas->FrameRegion(*r, couleur, Integer(largeur_), Integer(largeur_));
  } else {
    // Without a border nothing is built and the mark stays raised, so the region is computed once
    // a border is wanted.
    if (bordure_ && largeur_ > 0 && w && w->HandleAllocated()) {
      if (aRecalculer_ || !RegionDataOf(region)) {
        // On this path the caller still owns the handle, so the old region is deleted before being
        // replaced; the window path must not do this.
        if (region) DeleteObject(region);
        region = ConstruireRegion(rect, rayon_, coins_);
        aRecalculer_ = false;
      }
      if (const TRegionData* r = RegionDataOf(region))
        canvas->FrameRegion(*r, couleur, Integer(largeur_), Integer(largeur_));
    }
  }
  canvas->Brush()->SetColor(brosse);
}

void TQSCustomArrondi::RafraichirCadre() {
  auto* w = dynamic_cast<TWinControl*>(controle_);
  if (!w || !w->HandleAllocated()) return;
  // A control without a parent is skipped unless it is a form.
  if (!w->Parent() && !dynamic_cast<TCustomForm*>(w)) return;
  // The flags keep position, size, stacking order and activation, so the zeros are ignored and
  // only the frame is recalculated.
  SetWindowPos(w->Handle(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- TQSCustomPanelArrondi ---------------------------------------------------------------------

TQSCustomPanelArrondi::TQSCustomPanelArrondi(TComponent* owner)
    : TCustomPanel(owner), arrondi_(std::make_unique<TQSCustomArrondi>(this)) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBevelWidth(1);
  SetBorderStyle(bsNone);
  SetBorderWidth(0);
  ParentCtl3D = false;
  SetCtl3D(false);
  SetParentFont(false);
  font_.SetName("Arial");
  font_.SetSize(8);
  font_.SetStyle({});
  font_.SetColor(clBlack);
  SetParentColor(true);
  // Values come before the parent flags, because setting a different radius by hand would switch
  // the following off.
  arrondi_->SetRayonCourbure(8);
  arrondi_->SetCoinsArrondis(CoinsParDefaut());
  arrondi_->SetParentRayonCourbure(true);
  arrondi_->SetParentCoinsArrondis(true);
  arrondi_->SetBordure(false);
  arrondi_->SetLargeurBordure(1);
  // Both states get the same colour, so the border looks the same on a disabled panel until one of
  // them is changed.
  arrondi_->CouleurBordure()->SetCouleur(true, 0xB3B3B3);
  arrondi_->CouleurBordure()->SetCouleur(false, 0xB3B3B3);
  arrondi_->SetARecalculer(true);
}

TQSCustomPanelArrondi::~TQSCustomPanelArrondi() {
  // arrondi_ is destroyed only after this body, so it is detached first from a panel already being
  // taken down.
  arrondi_->OublierControle();
  if (region_) DeleteObject(region_);
}

bool TQSCustomPanelArrondi::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IArrondi>(this, iid, obj) || TCustomPanel::GetInterface(iid, obj);
}

// The outline comes after the inherited painting, so the border lies over the background.
void TQSCustomPanelArrondi::Paint() {
  TCustomPanel::Paint();
  arrondi_->Dessiner(true, &canvas_, ClientRect(), region_);
}

void TQSCustomPanelArrondi::Resize() {
  // Marked before the inherited handling, so a repaint started from there already rebuilds the
  // region for the new size.
  arrondi_->SetARecalculer(true);
  TCustomPanel::Resize();
}

TQSPanelArrondi::TQSPanelArrondi(TComponent* owner) : TQSCustomPanelArrondi(owner) { SetColor(clBtnFace); }
