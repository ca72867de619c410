/*
 * Turns mouse, keyboard and group messages into the button's state, then paints from that state.
 * etat_ holds the look, down_ the lasting group state, tenu_ a left press not yet released and
 * survole_ the hover that frames a flat button. Handlers change these fields and call Invalidate;
 * Paint first brings etat_ in line with enabled_, then hands Parametres and the state to the glyph
 * object, which draws image and caption. Buttons of one group agree through CM_BUTTONPRESSED,
 * broadcast by the parent and received in Dispatch.
 */
#include "ui/controls/VclBtns.h"

#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

TOWKSpeedButton::TOWKSpeedButton(TComponent* owner) : TGraphicControl(owner), glyphe_(std::make_unique<TButtonGlyph>()) {
  glyphe_->OnChange = [this](TObject*) { Invalidate(); };
  controlStyle_ = {csCaptureMouse, csDoubleClicks};
  width_ = 22;
  height_ = 23;
  parentFont_ = true;
  SetParentColor(false);
  SetColor(clBtnFace);
}

TOWKSpeedButton::~TOWKSpeedButton() = default;

void TOWKSpeedButton::SetGlyph(const TBitmap* image) {
  glyphe_->AffecterImage(image);
  Invalidate();
}

void TOWKSpeedButton::SetNumGlyphs(Integer n) {
  // 7 becomes 4, a negative number is ignored, and 0 goes through to the glyph, which leaves its
  // count alone.
  if (n > 4) n = 4;
  if (n < 0) return;
  glyphe_->AffecterNombreImages(n);
  Invalidate();
}

void TOWKSpeedButton::SetGlyphTransparentColor(TColor c) {
  if (c == glyphe_->CouleurTransparente()) return;
  glyphe_->SetCouleurTransparente(c);
  // Every image is built again with the new colour.
  TBitmap copie;
  copie.Assign(glyphe_->Original());
  // Read before AffecterImage, which works the count out again from the strip's size: a 32 x 16
  // strip set to 1 image would otherwise come back as 2.
  Integer n = glyphe_->NombreImages();
  glyphe_->AffecterImage(&copie);
  glyphe_->AffecterNombreImages(n);
  Invalidate();
}

void TOWKSpeedButton::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  if (v)
    controlStyle_.Exclude(csOpaque);
  else
    controlStyle_.Include(csOpaque);
  Invalidate();
}

void TOWKSpeedButton::SetGroupIndex(Integer v) {
  if (v == groupIndex_) return;
  groupIndex_ = v;
  GroupeChange();
}

void TOWKSpeedButton::SetAllowAllUp(bool v) {
  if (v == allowAllUp_) return;
  allowAllUp_ = v;
  GroupeChange();
}

// Tells the other buttons of the group: a down one comes up when this one is
// down, and all take this one's AllowAllUp.
void TOWKSpeedButton::GroupeChange() {
  if (groupIndex_ == 0 || !parent_) return;
  TMessage m{CM_BUTTONPRESSED, WPARAM(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  parent_->Broadcast(m);
}

void TOWKSpeedButton::SetDown(bool v) {
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  // In a group without AllowAllUp a down button refuses to come up here; it is released when
  // another button of the group goes down.
  if (down_ && !allowAllUp_) return;
  down_ = v;
  if (v) {
    etat_ = ebExclusif;
    Invalidate();
    // Sent after down_ is set, because the receivers read it from the sender.
    GroupeChange();
  } else {
    etat_ = ebHaut;
    Invalidate();
  }
}

void TOWKSpeedButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Invalidate();
  if (TCustomForm* f = GetParentForm(this))
    f->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(f->ActiveControl()));
}

TParametresDispositionBouton TOWKSpeedButton::Parametres() const {
  TParametresDispositionBouton p;
  p.Client = {0, 0, width_, height_};
  // Flat keeps one pixel free on each side: 22 x 23 leaves 20 x 21 for the content.
  if (flat_) InflateRect(p.Client, -1, -1);
  p.Glyphe = glyphe_->TailleImage();
  p.Libelle = GetText();
  p.Disposition = layout_;
  p.AlignementGlyphe = glyphAlign_;
  p.AlignementLibelle = captionAlign_;
  p.MargeHorizGlyphe = glyphH_;
  p.MargeVertGlyphe = glyphV_;
  p.MargeHorizLibelle = captionH_;
  p.MargeVertLibelle = captionV_;
  p.Espacement = spacing_;
  // Pressed content moves by the total bevel width: 1 + 0 = 1 pixel with the default widths.
  p.Decalage = etat_ == ebEnfonce || etat_ == ebExclusif ? innerWidth_ + outerWidth_ : 0;
  p.DroiteAGauche = biDiMode_ == bdRightToLeft;
  p.DrapeauxTexte = DrapeauxTexteBouton(wordWrap_, captionAlignment_, IsRightToLeft());
  return p;
}

void TOWKSpeedButton::Paint() {
  // Must come before Parametres, whose offset depends on etat_. Disabling also drops a press in
  // progress; enabling again restores the down look of a grouped button.
  if (!enabled_) {
    etat_ = ebInactif;
    tenu_ = false;
  } else if (etat_ == ebInactif) {
    etat_ = down_ && groupIndex_ != 0 ? ebExclusif : ebHaut;
  }
  TCanvas* c = &canvas_;
  c->Font()->Assign(font_);
  const TRect client{0, 0, width_, height_};
  if (!transparent_) {
    c->Brush()->SetColor(couleurs_[etat_]);
    c->FillRect(client);
  }
  dernier_ = glyphe_->Dessiner(c, Parametres(), etat_, default_, withFontDisabled_);

  const bool enfonce = etat_ == ebEnfonce || etat_ == ebExclusif;
  bool cadre = true;
  // A flat button that is neither pressed nor down is framed only under the mouse, and not in the
  // designer.
  if (flat_ && !enfonce) cadre = survole_ && enabled_ && !ComponentState().Contains(csDesigning);
  if (!cadre) return;
  // From the outside in: border, outer bevel, inner bevel; a sunken frame
  // exchanges every pair of colours.
  TRect r = client;
  // Frame3D shrinks r by the width drawn, so each call lands inside the one before; a width of 0
  // or less draws nothing and leaves r as it is.
  auto paire = [&](TColor clair, TColor sombre, Integer largeur) {
    if (largeur <= 0) return;
    if (enfonce)
      Frame3D(c, r, sombre, clair, largeur);
    else
      Frame3D(c, r, clair, sombre, largeur);
  };
  if (borderStyle_ == bsSingle) paire(clWhite, clBlack, 1);
  paire(outerLight_, outerShadow_, outerWidth_);
  paire(innerLight_, innerShadow_, innerWidth_);
}

void TOWKSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  glyphe_->IndexImage(etat_);
}

void TOWKSpeedButton::Click() {
  // Set before the inherited Click, so that an OnClick handler can still replace the result.
  if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(modalResult_);
  TGraphicControl::Click();
}

void TOWKSpeedButton::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // The inherited call can run a handler that frees the button; self then tests false and no field
  // may be touched.
  TComponentRef self = Ref();
  TGraphicControl::MouseDown(b, s, x, y);
  if (!self || b != mbLeft || !enabled_) return;
  if (!down_) {
    etat_ = ebEnfonce;
    Invalidate();
  }
  tenu_ = true;
}

void TOWKSpeedButton::MouseMove(TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  TGraphicControl::MouseMove(s, x, y);
  if (!self) return;
  if (tenu_) {
    // A held button follows the mouse, pressed inside and up outside, while one already down keeps
    // its down look.
    EtatBouton e = down_ ? ebExclusif : Dedans(x, y) ? ebEnfonce : ebHaut;
    if (e != etat_) {
      etat_ = e;
      Invalidate();
    }
  } else if (!survole_) {
    ReevaluerSurvol(Dedans(x, y));
  }
}

void TOWKSpeedButton::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  TGraphicControl::MouseUp(b, s, x, y);
  if (!self || !tenu_ || b != mbLeft) return;
  tenu_ = false;
  const bool dedans = Dedans(x, y);
  if (groupIndex_ == 0) {
    etat_ = ebHaut;
    survole_ = false;
    if (dedans) Invalidate();
  } else {
    // Toggled before Click, so that a click handler reads the new Down value.
    if (dedans) SetDown(!down_);
    // Taken from down_ again, since SetDown may refuse the change and a release outside does not
    // call it.
    etat_ = down_ ? ebExclusif : ebHaut;
    Invalidate();
  }
  if (dedans) {
    Click();
    if (!self) return;
  }
  ReevaluerSurvol(dedans);
}

void TOWKSpeedButton::ReevaluerSurvol(bool dedans) {
  if (!flat_ || !enabled_) return;
  if (dedans && !survole_) {
    // Hover does not start while a control has the mouse captured or when dragging is automatic.
    if (dragMode_ == dmAutomatic || GetCaptureControl()) return;
    survole_ = true;
    Invalidate();
  } else if (!dedans && survole_ && !tenu_) {
    survole_ = false;
    Invalidate();
  }
}

void TOWKSpeedButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_BUTTONPRESSED: {
      auto* emetteur = dynamic_cast<TOWKSpeedButton*>(reinterpret_cast<TObject*>(m.LParam));
      if (Integer(m.WParam) == groupIndex_ && emetteur && emetteur != this) {
        if (emetteur->down_ && down_) {
          // Written directly: SetDown would refuse without AllowAllUp.
          down_ = false;
          etat_ = ebHaut;
          Invalidate();
        }
        // Copied even when the sender is up, so a button joining a group imposes its own
        // AllowAllUp on the others.
        allowAllUp_ = emetteur->allowAllUp_;
      }
      break;
    }
    case CM_DIALOGKEY: {
      Word key = LoWord(Cardinal(m.WParam));
      TShiftState shift = ShiftStateOfKeyMessage(m);
      bool sansTouche = !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
      if (sansTouche && enabled_ && ((key == VK_RETURN && default_) || (key == VK_ESCAPE && cancel_))) {
        Click();
        m.Result = 1;
      }
      break;
    }
    case CM_DIALOGCHAR:
      if (enabled_ && IsAccel(Word(m.WParam), GetText())) {
        Click();
        m.Result = 1;
      }
      break;
    case CM_ENABLEDCHANGED:
      TGraphicControl::Dispatch(m);
      // Prepares the image for the next paint; etat_ itself changes only in Paint.
      glyphe_->IndexImage(enabled_ ? ebHaut : ebInactif);
      if (!enabled_ && survole_) survole_ = false;
      Invalidate();
      break;
    case CM_SYSCOLORCHANGE:
      // Released first, otherwise IndexImage would answer the image already built.
      glyphe_->LibererImages();
      glyphe_->IndexImage(etat_);
      Invalidate();
      break;
    case CM_MOUSEENTER:
      TGraphicControl::Dispatch(m);
      // Only a message with LParam 0 changes the hover, here and on leaving.
      if (m.LParam == 0) ReevaluerSurvol(true);
      break;
    case CM_MOUSELEAVE:
      TGraphicControl::Dispatch(m);
      if (m.LParam == 0) ReevaluerSurvol(false);
      break;
    case WM_LBUTTONDBLCLK: {
      TComponentRef self = Ref();
      TGraphicControl::Dispatch(m);
      if (self && down_) DblClick();
      break;
    }
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
      TGraphicControl::Dispatch(m);
      Invalidate();
      break;
    default: TGraphicControl::Dispatch(m); break;
  }
}
