/*
 * Draws a bevelled panel with a one-line label and reports its resizes through two events. The
 * setters that change its geometry recompute largeurBordure_, realign the children and repaint,
 * while the colour setters only repaint. Paint works from the outside in, and AdjustClientRect
 * keeps aligned children inside the same bevels and border.
 */
#include "ui/controls/VclPanel.h"

#include "platform/qt/WinApi.h"
#include "ui/controls/VclGrill.h"

TOWKCustomPanel::TOWKCustomPanel(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks};
  width_ = 185;
  height_ = 41;
  SetColor(clBtnFace);
  CalculerLargeurBordure();
}

// Sums the layers on one side: with border_ 2, two bevels of width 1 and bsSingle, 2 + 1 + 1 + 1 =
// 5.
void TOWKCustomPanel::CalculerLargeurBordure() {
  largeurBordure_ = border_;
  if (bevelOuter_ != bvNone) largeurBordure_ += bevelWidth_;
  if (bevelInner_ != bvNone) largeurBordure_ += bevelWidth_;
  if (borderStyle_ == bsSingle) largeurBordure_ += 1;
}

// champ refers to the colour field itself, so setting the value it already holds costs no repaint.
void TOWKCustomPanel::Changer(TColor& champ, TColor c) {
  if (champ == c) return;
  champ = c;
  Invalidate();
}

void TOWKCustomPanel::SetDisabledColor(TColor c) { Changer(disabledColor_, c); }
void TOWKCustomPanel::SetBevelInnerLightColor(TColor c) { Changer(innerLight_, c); }
void TOWKCustomPanel::SetBevelInnerShadowColor(TColor c) { Changer(innerShadow_, c); }
void TOWKCustomPanel::SetBevelOuterLightColor(TColor c) { Changer(outerLight_, c); }
void TOWKCustomPanel::SetBevelOuterShadowColor(TColor c) { Changer(outerShadow_, c); }

void TOWKCustomPanel::SetBevelInner(TBevelCut b) {
  bevelInner_ = b;
  CalculerLargeurBordure();
  Realign();
  Invalidate();
}

void TOWKCustomPanel::SetBevelOuter(TBevelCut b) {
  bevelOuter_ = b;
  CalculerLargeurBordure();
  Realign();
  Invalidate();
}

void TOWKCustomPanel::SetBevelWidth(Integer w) {
  bevelWidth_ = w;
  CalculerLargeurBordure();
  Realign();
  Invalidate();
}

void TOWKCustomPanel::SetBorderWidth(Integer w) {
  border_ = w;
  CalculerLargeurBordure();
  Realign();
  Invalidate();
}

void TOWKCustomPanel::SetBorderStyle(TBorderStyle s) {
  // Any other style counts as bsNone, so the comparison below sees only two values.
  if (s != bsSingle) s = bsNone;
  if (s == borderStyle_) return;
  borderStyle_ = s;
  CalculerLargeurBordure();
  // The window border changes the client area: the window is made again.
  if (HandleAllocated()) RecreateWnd();
  Realign();
  Invalidate();
}

void TOWKCustomPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

TRect TOWKCustomPanel::NonClientInsets() const {
  Integer b = borderStyle_ == bsSingle ? 1 : 0;
  TRect bars = ScrollBarInsets();
  return {b, b, b + bars.Right, b + bars.Bottom};
}

void TOWKCustomPanel::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  if (borderStyle_ == bsSingle) params.Style |= WS_BORDER;
}

// Leaves out the bsSingle pixel, which NonClientInsets already takes off outside the client area.
void TOWKCustomPanel::AdjustClientRect(TRect& r) {
  TCustomControl::AdjustClientRect(r);
  Integer retrait = border_;
  if (bevelOuter_ != bvNone) retrait += bevelWidth_;
  if (bevelInner_ != bvNone) retrait += bevelWidth_;
  InflateRect(r, -retrait, -retrait);
}

void TOWKCustomPanel::WMNCPaint(TMessage& m) {
  // WParam carries a canvas pointer here; when it is zero there is nothing to draw on.
  if (!m.WParam || borderStyle_ != bsSingle) return;
  TCanvas* c = reinterpret_cast<TCanvas*>(m.WParam);
  TRect r{0, 0, width_, height_};
  Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
}

void TOWKCustomPanel::Paint() {
  TCanvas* c = &canvas_;
  // Each Frame3D call shrinks r by the width it draws, so the order of the calls sets the nesting
  // and FillRect gets what remains.
  TRect r = ClientRect();
  // A lowered bevel is dark on top and left; raised and space the reverse.
  auto biseau = [&](TBevelCut b, TColor clair, TColor ombre) {
    if (b == bvLowered)
      Frame3D(c, r, ombre, clair, bevelWidth_);
    else
      Frame3D(c, r, clair, ombre, bevelWidth_);
  };
  if (bevelOuter_ != bvNone) biseau(bevelOuter_, outerLight_, outerShadow_);
  Frame3D(c, r, color_, color_, border_);
  if (bevelInner_ != bvNone) biseau(bevelInner_, innerLight_, innerShadow_);
  c->Brush()->SetColor(!enabled_ && disabledColor_ != clNone ? disabledColor_ : color_);
  c->FillRect(r);
  std::string libelle = GetText();
  if (libelle.empty()) return;
  c->Brush()->SetStyle(bsClear);
  c->Font()->Assign(font_);
  Integer h = c->TextHeight("W");
  // r is inset equally on all sides of a client area starting at 0, so Top + Bottom is the client
  // height. With 2 and 39 that gives 41, and a text height of 13 puts the band at 14 to 27.
  if (h >= r.Top + r.Bottom) return;
  TRect bande = r;
  bande.Top = (r.Top + r.Bottom - h) / 2;
  bande.Bottom = bande.Top + h;
  // Indexed by alignment_, so the order must follow TAlignment: left, right, centre.
  static const Cardinal kAlignement[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  c->DrawText(libelle, bande, DT_EXPANDTABS | DT_VCENTER | kAlignement[alignment_]);
}

void TOWKCustomPanel::Dispatch(TMessage& m) {
  if (m.Msg == CM_TEXTCHANGED) Invalidate();
  TCustomControl::Dispatch(m);
}

void TOWKCustomPanel::CMEnabledChanged(TMessage& m) {
  TCustomControl::CMEnabledChanged(m);
  Invalidate();
  // The panel's state replaces the one each direct child had.
  for (Integer i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(enabled_);
}

void TOWKCustomPanel::WMSize(TMessage& m) {
  // During loading the size is applied without raising the resize events.
  if (Loading()) {
    TCustomControl::WMSize(m);
    return;
  }
  // A handler may destroy the panel, so self is tested after each step before members are used
  // again.
  TComponentRef self = Ref();
  PreResize();
  if (!self) return;
  TCustomControl::WMSize(m);
  if (self) PostResize();
}

void TOWKCustomPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TOWKCustomPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

// Reaches direct children only; grids also get Rafraichir on top of the repaint.
void InvaliderControlesFils(TWinControl* conteneur) {
  if (!conteneur) return;
  for (Integer i = 0; i < conteneur->ControlCount(); ++i) {
    TControl* c = conteneur->Controls(i);
    c->Invalidate();
    if (auto* grille = dynamic_cast<TCustomGrille*>(c)) grille->Rafraichir();
  }
}
