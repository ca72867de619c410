/*
 * Implements a form coloured from the scheme, a card-shaped variant and a translucent overlay.
 * When skin data arrives, the form's holder calls AppliquerSkin, which asks the virtual
 * CouleurFond for the colour, so the card changes only that choice. The overlay is independent of
 * the skin: it keeps a bitmap of its own size filled with one colour and draws it at the set
 * opacity.
 */
#include "ui/skin/SkinForm.h"

#include "platform/qt/WinApi.h"

// --- TQSSkinForm -------------------------------------------------------------------------------

TQSSkinForm::TQSSkinForm(TComponent* owner) : TForm(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

// The holder's callback captures `this`, so it is released while the form is still whole.
TQSSkinForm::~TQSSkinForm() { skin_.reset(); }

bool TQSSkinForm::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TForm::GetInterface(iid, obj);
}

TColor TQSSkinForm::CouleurFond(const TJeuxCouleurs& jeu) const { return jeu.Couleurs[0]; }

void TQSSkinForm::AppliquerSkin(TQSbsSkinData* donnees) {
  SetColor(CouleurFond(donnees->SkinJeuxCouleurs()));
  // Called after the colour is set, so the hook can still replace it.
  if (SurSkinApplique) SurSkinApplique(donnees);
}

// --- TQSSkinFormRubrique -----------------------------------------------------------------------

TRegionData RegionRubrique(Integer W, Integer H, Integer r, Integer m, Integer e) {
  // For 400 x 300 with r 14, m 3 and e 60, the header is full width down to 46, and the body runs
  // from x 17 to 383 and stops at 286. Circles centred on (3, 60) and (397, 60) cut the notches; a
  // rounded bar from 272 to 300 overlaps the body and gives the round bottom corners.
  const TPoint points[12] = {{0, 0},         {0, e - r},         {m, e - r},         {m, e},
                             {r + m, e},     {r + m, H - r},     {W - r - m, H - r}, {W - r - m, e},
                             {W - m, e},     {W - m, e - r},     {W, e - r},         {W, 0}};
  TRegionData region = TRegionData::FromPolygon(points, 12, WINDING);
  region = region.Subtracted(TRegionData::FromEllipse({m - r, e - r, m + r, e + r}));
  region = region.Subtracted(TRegionData::FromEllipse({W - m - r, e - r, W - m + r, e + r}));
  return region.United(TRegionData::FromRoundRect({r + m, H - 2 * r, W - r - m, H}, 2 * r, 2 * r));
}

TQSSkinFormRubrique::TQSSkinFormRubrique(TComponent* owner) : TQSSkinForm(owner) {}

TColor TQSSkinFormRubrique::CouleurFond(const TJeuxCouleurs& jeu) const { return jeu.Couleurs[1]; }

void TQSSkinFormRubrique::CalculerRegion() {
  // Without a window there is nothing to shape, so the call has to come again once the handle
  // exists.
  if (!HandleAllocated()) return;
  // By the Win32 rule the window owns the region once it is set, so it is not deleted here.
  SetWindowRgn(Handle(), CreateRegionFrom(RegionRubrique(Width(), Height(), rayonEncoche_, marge_, hauteurEntete_)),
               true);
}

void TQSSkinFormRubrique::Resize() {
  // Only a repaint is asked for; the outline keeps its old size until CalculerRegion is called.
  TQSSkinForm::Resize();
  Invalidate();
}

// --- TQSBlendControl ---------------------------------------------------------------------------

TQSBlendControl::TQSBlendControl(TComponent* owner) : TGraphicControl(owner), calque_(std::make_unique<TBitmap>()) {
  calque_->SetPixelFormat(pf32bit);
  SetMouseThrough(true);
  SetCouleur(clWhite);
}

TQSBlendControl::~TQSBlendControl() = default;

void TQSBlendControl::SetCouleur(TColor c) {
  couleur_ = c;
  calque_->Canvas()->Brush()->SetColor(c);
  calque_->Canvas()->Brush()->SetStyle(bsSolid);
  calque_->Canvas()->FillRect({0, 0, calque_->Width(), calque_->Height()});
  Invalidate();
}

void TQSBlendControl::Resize() {
  TGraphicControl::Resize();
  // The layer follows the control's size and is refilled whole, so no part of a larger area is
  // left without the colour.
  calque_->SetSize(Width(), Height());
  calque_->Canvas()->Brush()->SetColor(couleur_);
  calque_->Canvas()->FillRect({0, 0, Width(), Height()});
}

void TQSBlendControl::Paint() {
  if (opacite_ == 0 || calque_->Width() == 0 || calque_->Height() == 0) return;
  Canvas()->Draw(0, 0, calque_.get(), opacite_);
}

void TQSBlendControl::Dispatch(TMessage& m) {
  // Both hit tests are answered here, the window's and the control's; otherwise the overlay could
  // catch clicks meant for what lies beneath.
  if (m.Msg == WM_NCHITTEST) {
    m.Result = HTTRANSPARENT;
    return;
  }
  if (m.Msg == CM_HITTEST) {
    m.Result = HTNOWHERE;
    return;
  }
  TGraphicControl::Dispatch(m);
}
