/*
 * Lays out and paints a group box whose caption and rounded frame live in the non-client area.
 * NonClientInsets reserves the room and WMNCPaint fills it, both from HauteurLibelle, so the two
 * must stay in agreement. Changes of state, size, text, font or parent colour reach the frame
 * helper arrondi_ through Invalidate, Resize and Dispatch. The skinned class looks for skin data
 * through its parent and pushes a border colour, and if wanted a font, into that same path.
 */
#include "ui/skin/QSGroupBox.h"

#include <algorithm>
#include <cmath>

Integer LargeurBordureGroupe(Integer demandee, bool avecArrondi, Integer largeurBordure, Integer rayon) {
  if (!avecArrondi) return demandee;
  // With radius 8 and border 1 the floor is 1 + round(2.4) = 3, so a request of 1 gives 3 and one
  // of 10 stays 10.
  return std::max(demandee, largeurBordure + Integer(std::nearbyint(rayon * 0.3)));
}

TQSCustomGroupBox::TQSCustomGroupBox(TComponent* owner) : TCustomGroupBox(owner) {
  const TColor gris = JeuCouleurs(JeuCouleursSouris).Couleurs[3];
  arrondi_ = std::make_unique<TQSCustomArrondi>(this);
  activation_ = std::make_unique<TQSTransmetteurActivation>(this);
  SetTabStop(true);
  parentFont_ = false;
  font_.SetName("Arial");
  font_.SetSize(8);
  font_.SetStyle({});
  font_.SetColor(clBlack);
  SetParentColor(true);
  ParentCtl3D = false;
  SetCtl3D(false);
  CouleurInactive = gris;
  arrondi_->CouleurBordure()->SetCouleur(true, gris);
  arrondi_->CouleurBordure()->SetCouleur(false, gris);
  arrondi_->SetRayonCourbure(8);
  arrondi_->SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  arrondi_->SetParentRayonCourbure(true);
  arrondi_->SetParentCoinsArrondis(true);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(1);
  arrondi_->SetARecalculer(true);
  // Set last, because the floor reads the border width and radius given above.
  SetBorderWidth(10);
}

TQSCustomGroupBox::~TQSCustomGroupBox() {
  if (region_) DeleteObject(region_);
  region_ = nullptr;
  arrondi_->OublierControle();
  arrondi_.reset();
  activation_.reset();
}

bool TQSCustomGroupBox::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IBandeauTitre>(this, iid, obj) || InterfaceEntry<IArrondi>(this, iid, obj) ||
         TCustomGroupBox::GetInterface(iid, obj);
}

void TQSCustomGroupBox::SetBorderWidth(Integer w) {
  TCustomGroupBox::SetBorderWidth(LargeurBordureGroupe(w, arrondi_ != nullptr,
                                                       arrondi_ ? Integer(arrondi_->LargeurBordure()) : 0,
                                                       arrondi_ ? arrondi_->RayonCourbure() : 0));
}

void TQSCustomGroupBox::SetEnabled(bool v) {
  TCustomGroupBox::SetEnabled(v);
  if (GestionActivation && activation_) activation_->Transmettre(v);
  Invalidate();
}

void TQSCustomGroupBox::Invalidate() {
  // Laying the frame out again invalidates the box: once is enough.
  if (arrondi_ && !rafraichissement_) {
    // A nested call finds the flag up, skips this block and only reaches the base Invalidate,
    // which ends the recursion.
    rafraichissement_ = true;
    arrondi_->RafraichirCadre();
    rafraichissement_ = false;
  }
  TCustomGroupBox::Invalidate();
}

Integer TQSCustomGroupBox::HauteurLibelle() const {
  TCanvas c;
  c.Font()->Assign(font_);
  // A fixed letter keeps the height the same for an empty caption.
  return c.TextHeight("W");
}

TRect TQSCustomGroupBox::NonClientInsets() const {
  TRect in = TCustomGroupBox::NonClientInsets();
  in.Top += HauteurLibelle();
  return in;
}

void TQSCustomGroupBox::AdjustClientRect(TRect& r) { TCustomControl::AdjustClientRect(r); }

void TQSCustomGroupBox::Resize() {
  if (arrondi_) arrondi_->SetARecalculer(true);
  TCustomGroupBox::Resize();
}

void TQSCustomGroupBox::WMNCPaint(TMessage& m) {
  if (!m.WParam) return;
  TCanvas* c = reinterpret_cast<TCanvas*>(m.WParam);
  const Integer h = HauteurLibelle();
  const TRect client = ClientRect();
  const Integer bw = BorderWidth();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color_);
  c->FillRect({0, 0, width_, height_});
  c->Font()->Assign(font_);
  c->Font()->SetColor(enabled_ ? clBlack : CouleurInactive);
  if (arrondi_) {
    // Client coordinates are turned into whole-box ones by adding back the insets: with h = 14 and
    // bw = 10, a 200 x 100 client gives a frame from y = 10 to 134, 220 wide.
    TRect cadre{0, h / 2 + 3, client.Right + 2 * bw, client.Bottom + h + 2 * bw};
    arrondi_->Dessiner(false, c, cadre, region_);
  }
  const std::string texte = GetText();
  if (!texte.empty()) {
    c->SetBkOpaque(true);
    c->SetBkColor(color_);
    c->Brush()->SetColor(color_);
    TRect t{0, 0, client.Right + 2 * bw, h};
    Cardinal format = DT_SINGLELINE | DT_TOP;
    if (BiDiMode() != bdLeftToRight) {
      TRect mesure = t;
      c->DrawText(texte, mesure, DT_CALCRECT | DT_SINGLELINE);
      t.Left = t.Right - mesure.Width();
      format |= DT_RTLREADING;
    } else {
      TRect mesure = t;
      c->DrawText(texte, mesure, DT_CALCRECT | DT_SINGLELINE);
      t.Right = t.Left + mesure.Width();
    }
    // Painted after the frame, this strip breaks the border's top line behind the caption.
    c->FillRect(t);
    c->DrawText(texte, t, format);
  }
}

void TQSCustomGroupBox::Dispatch(TMessage& m) {
  TCustomGroupBox::Dispatch(m);
  if (m.Msg == CM_PARENTCOLORCHANGED || m.Msg == CM_TEXTCHANGED || m.Msg == CM_FONTCHANGED) {
    // The caption's height is part of the insets, so a new font moves the children as well.
    if (m.Msg == CM_FONTCHANGED) Realign();
    if (arrondi_) arrondi_->RafraichirCadre();
  }
}

// --- skinned ----------------------------------------------------------------------------------------

TQSSkinGroupBox::TQSSkinGroupBox(TComponent* owner) : TQSCustomGroupBox(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

TQSSkinGroupBox::~TQSSkinGroupBox() { skin_.reset(); }

bool TQSSkinGroupBox::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomGroupBox::GetInterface(iid, obj);
}

void TQSSkinGroupBox::AppliquerSkin(TQSbsSkinData* donnees) {
  arrondi_->CouleurBordure()->SetCouleur(true, donnees->SkinJeuxCouleurs().Couleurs[3]);
  if (skin_->GetUseSkinFont()) {
    // The copy goes straight into font_, so the change message is sent by hand to let Dispatch
    // realign the box.
    CopierPolice(&font_, *donnees->Police(4));
    Perform(CM_FONTCHANGED, 0, 0);
  }
  Invalidate();
}

void TQSSkinGroupBox::SetParent(TWinControl* parent) {
  // The parent must be in place before the search can start from it.
  TQSCustomGroupBox::SetParent(parent);
  const TComponentState s = ComponentState();
  if (!s.Contains(csLoading) && !s.Contains(csReading) && !s.Contains(csDesigning) && !s.Contains(csDestroying) &&
      skin_ && !skin_->EstSkine())
    skin_->ChercherSkinDataParent();
}

void TQSSkinGroupBox::WMEraseBkgnd(TMessage& m) {
  // A box still without a skin after SetParent searches again at each background erase.
  if (skin_ && !skin_->EstSkine()) skin_->ChercherSkinDataParent();
  TQSCustomGroupBox::WMEraseBkgnd(m);
}
