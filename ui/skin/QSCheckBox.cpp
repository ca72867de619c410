/*
 * Draws and drives a two- or three-state check box, with a shared base for state, input and
 * measuring, and a skinned variant that only changes colours and font. Mouse, space, return and
 * accelerator clicks end in ActionClic, which moves to the next state through SetState; that
 * repaints and then fires OnClick. Caption, font or wrap changes go through Redimensionner to
 * Resize, which fits the control to its text unless it is loading or being built. Paint repeats
 * the same measurements, so the margins in Resize and Paint must change together.
 */
#include "ui/skin/QSCheckBox.h"

#include <algorithm>

#include "framework/JeuxCouleurs.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/SkinData.h"

namespace {

const TJeuxCouleurs& Souris() {
  static const TJeuxCouleurs jeu = JeuCouleurs(0);
  return jeu;
}

void PoliceParDefaut(TFont* f) {
  f->SetName("Arial");
  f->SetSize(8);
  f->SetStyle({});
  f->SetColor(clBlack);
}

// A focus the platform refuses is not an error here.
void PrendreFocus(TWinControl* c) {
  try {
    if (c->CanFocus()) c->SetFocus();
  } catch (...) {
  }
}

}  // namespace

TQSCustomCBRB::TQSCustomCBRB(TComponent* owner) : TCustomControl(owner) {
  // While this flag is up, Redimensionner returns at once, so the font and size set below trigger
  // no fitting.
  enCreation_ = true;
  state_ = cbUnchecked;
  SetColor(Souris().Couleurs[0]);
  couleurCoche_ = Souris().Couleurs[5];
  couleurCadre_ = Souris().Couleurs[3];
  couleurFondcadre_ = clWhite;
  couleurInactive_ = Souris().Couleurs[3];
  couleurClick_ = Souris().Couleurs[3];
  SetBounds(Left(), Top(), 93, 17);
  TControlStyle style = ControlStyle();
  // Without double clicks a quick second press counts as an ordinary click, so two fast clicks
  // change the state twice.
  style.Exclude(csDoubleClicks);
  SetControlStyle(style);
  SetTabStop(true);
  SetParentFont(false);
  PoliceParDefaut(Font());
  SetParentColor(true);
  enCreation_ = false;
}

void TQSCustomCBRB::Repeindre() {
  if (!Destroying()) Invalidate();
}

void TQSCustomCBRB::SetChecked(bool v) {
  // A grayed box also has checked_ false, so SetChecked(false) must still get through to turn it
  // into an unchecked one.
  if (v == checked_ && state_ != cbGrayed) return;
  checked_ = v;
  state_ = v ? cbChecked : cbUnchecked;
  Repeindre();
  ApresChangement();
}

// Same change as SetChecked but without ApresChangement, so code can set the box without firing
// OnClick.
void TQSCustomCBRB::SetCheckedSansNotification(bool v) {
  if (v == checked_ && state_ != cbGrayed) return;
  checked_ = v;
  state_ = v ? cbChecked : cbUnchecked;
  Repeindre();
}

void TQSCustomCBRB::SetAutoSizeCase(bool v) {
  autoSize_ = v;
  Redimensionner();
}

void TQSCustomCBRB::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  Redimensionner();
}

void TQSCustomCBRB::SetTransparent(bool v) {
  transparent_ = v;
  Repeindre();
}

void TQSCustomCBRB::SetCouleurCoche(TColor c) {
  couleurCoche_ = c;
  Repeindre();
}
void TQSCustomCBRB::SetCouleurCadre(TColor c) {
  couleurCadre_ = c;
  Repeindre();
}
void TQSCustomCBRB::SetCouleurFondcadre(TColor c) {
  couleurFondcadre_ = c;
  Repeindre();
}
void TQSCustomCBRB::SetCouleurInactive(TColor c) {
  couleurInactive_ = c;
  Repeindre();
}
void TQSCustomCBRB::SetCouleurClick(TColor c) {
  couleurClick_ = c;
  Repeindre();
}

void TQSCustomCBRB::SetEnabled(bool v) {
  TCustomControl::SetEnabled(v);
  Repeindre();
}

// Answers whether the control holds the focus now as a tab stop; Paint uses it to decide on the
// focus rectangle.
bool TQSCustomCBRB::PeutPrendreFocus() const { return TabStop() && Focused(); }

// The inherited Click is not called: OnClick comes from ApresChangement, once the new state is in
// place.
void TQSCustomCBRB::Click() { ActionClic(); }

void TQSCustomCBRB::Loaded() {
  TCustomControl::Loaded();
  // Fitting was held back while the properties were loading, so it is done once here.
  Resize();
}

void TQSCustomCBRB::Redimensionner() {
  if (Loading() || enCreation_) return;
  Resize();
}

void TQSCustomCBRB::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  // The inherited call can run a handler that destroys this control; the reference then tests
  // false and no member may be touched. The other input methods follow the same pattern.
  TComponentRef self = Ref();
  TCustomControl::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft) return;
  boutonEnfonce_ = true;
  if (TabStop() && Enabled() && Visible()) PrendreFocus(this);
  // Taking the focus can run handlers too, hence the second test.
  if (self) Repeindre();
}

void TQSCustomCBRB::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TComponentRef self = Ref();
  TCustomControl::MouseUp(button, shift, x, y);
  if (!self) return;
  boutonEnfonce_ = false;
  Repeindre();
}

void TQSCustomCBRB::WMKeyDown(TMessage& m) {
  TComponentRef self = Ref();
  TCustomControl::WMKeyDown(m);
  if (!self) return;
  const Word key = Word(m.WParam & 0xFFFF);
  // Remembers the key pressed here, so that a key pressed in another control and released in this
  // one does not click. Any other key clears it.
  toucheEnfoncee_ = key == VK_SPACE || key == VK_RETURN ? key : 0;
}

void TQSCustomCBRB::WMKeyUp(TMessage& m) {
  TComponentRef self = Ref();
  TCustomControl::WMKeyUp(m);
  if (!self) return;
  Word key = Word(m.WParam & 0xFFFF);
  const bool enfoncee = key == toucheEnfoncee_;
  toucheEnfoncee_ = 0;
  if (enfoncee && ClicParClavier() && (key == VK_SPACE || key == VK_RETURN) && Focused() && Enabled()) {
    // Repainting comes before the click because the click handler may destroy the control.
    Repeindre();
    Click();
  }
}

void TQSCustomCBRB::CMDialogChar(TMessage& m) {
  TComponentRef self = Ref();
  TCustomControl::CMDialogChar(m);
  if (!self) return;
  if (IsAccel(Word(m.WParam), GetText()) && Enabled()) {
    PrendreFocus(this);
    if (self) Click();
    // Marks the accelerator as handled; m belongs to the caller, so this is valid even if the
    // click destroyed the control.
    m.Result = 1;
  } else {
    m.Result = 0;
  }
}

void TQSCustomCBRB::CMTextChanged(TMessage& m) {
  TCustomControl::CMTextChanged(m);
  Redimensionner();
}

void TQSCustomCBRB::CMFontChanged(TMessage& m) {
  TCustomControl::CMFontChanged(m);
  Redimensionner();
}

void TQSCustomCBRB::WMSetFocus(TMessage& m) {
  TCustomControl::WMSetFocus(m);
  Repeindre();
}

void TQSCustomCBRB::WMKillFocus(TMessage& m) {
  TCustomControl::WMKillFocus(m);
  Repeindre();
}

Integer TQSCustomCBRB::HauteurW() {
  // A 1 x 1 bitmap serves only to provide a canvas for measuring, so the control's own canvas is
  // not needed.
  TBitmap travail;
  travail.SetSize(1, 1);
  travail.Canvas()->Font()->Assign(*Font());
  return travail.Canvas()->TextHeight("W");
}

TSize TQSCustomCBRB::BlocTexte(Integer largeurDisponible) {
  TBitmap travail;
  travail.SetSize(1, 1);
  TCanvas* c = travail.Canvas();
  c->Font()->Assign(*Font());
  Integer h = c->TextHeight("W");
  // A negative width asks for the caption on one line at its natural width; otherwise the text
  // wraps in the given width and the height is at least one line, even for an empty caption.
  if (largeurDisponible < 0) return {c->TextWidth(GetText()), h};
  TRect r{0, 0, largeurDisponible, 0};
  Integer hauteur = GetText().empty() ? 0 : c->DrawText(GetText(), r, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
  return {largeurDisponible, std::max(hauteur, h)};
}

void TQSCustomCBRB::PeindreFond(TBitmap& bitmap) {
  TCanvas* c = bitmap.Canvas();
  if (transparent_ && Parent()) {
    TQSDessinerObjet::DessinerFondParent(c, this, true);
  } else {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(TRect{0, 0, Width(), Height()});
  }
}

// --- check box ---------------------------------------------------------------

TQSCustomCheckBox::TQSCustomCheckBox(TComponent* owner) : TQSCustomCBRB(owner) {
  // The base constructor has already lowered the flag, so it is raised again around the font
  // change.
  enCreation_ = true;
  SetParentFont(false);
  PoliceParDefaut(Font());
  enCreation_ = false;
}

void TQSCustomCheckBox::SetState(TCheckBoxState s) {
  // There is no test for an unchanged state: setting the same one again still repaints and fires
  // OnClick.
  if (Destroying()) return;
  state_ = s;
  checked_ = s == cbChecked;
  Repeindre();
  ApresChangement();
}

void TQSCustomCheckBox::ApresChangement() {
  // States read while the form loads must not look like user clicks.
  if (Loading()) return;
  if (OnClick) OnClick(this);
}

void TQSCustomCheckBox::ActionClic() {
  if (!Enabled()) return;
  switch (state_) {
    // With gray allowed the cycle is unchecked, grayed, checked, unchecked; without it, a box
    // grayed by code still goes to checked.
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TQSCustomCheckBox::Resize() {
  TQSCustomCBRB::Resize();
  if (autoSize_ && !enCreation_ && !Loading()) {
    Integer hW = HauteurW();
    Integer h, w;
    if (wordWrap_) {
      // The same margins are added back below, so a wrapped caption keeps the current width and
      // only the height follows the text.
      Integer disponible = Width() - LargeurCase - 14 + (GetText().empty() ? 12 : 0);
      TSize bloc = BlocTexte(std::max<Integer>(disponible, 0));
      h = std::max(bloc.cy, hW);
      w = disponible;
    } else {
      h = hW;
      w = BlocTexte(-1).cx;
    }
    // One 14-pixel line gives max(HauteurCase, 16) + 4, so at least 20 pixels.
    Integer hauteur = std::max<Integer>(HauteurCase, h + 2) + 4;
    Integer largeur = w + LargeurCase + 14 - (GetText().empty() ? 12 : 0);
    if (hauteur != Height() || largeur != Width()) {
      enCreation_ = true;  // no nested resize from our own SetBounds
      SetBounds(Left(), Top(), largeur, hauteur);
      enCreation_ = false;
    }
  }
  Repeindre();
}

void TQSCustomCheckBox::Paint() {
  if (peintureEnCours_) return;
  peintureEnCours_ = true;
  TBitmap bitmap;
  // Everything is drawn off screen and copied in one go at the end, which avoids flicker; the size
  // is kept at 1 x 1 or more.
  bitmap.SetSize(std::max<Integer>(Width(), 1), std::max<Integer>(Height(), 1));
  TCanvas* c = bitmap.Canvas();
  c->Font()->Assign(*Font());
  Integer hW = c->TextHeight("W");
  // Centres the box on the first text line, not on the whole block. With 14-pixel lines and a
  // fitted height of 20, text starts at 3 and both centres fall at 10.
  Integer haut = (hW + 6 - HauteurCase) / 2;
  Integer d, h;
  if (wordWrap_) {
    d = Width() - LargeurCase - 12;
    TRect r{0, 0, std::max<Integer>(d, 0), 0};
    h = GetText().empty() ? 0 : c->DrawText(GetText(), r, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    h = std::max(h, hW);
  } else {
    h = hW;
    d = c->TextWidth(GetText());
  }
  Integer f = std::max<Integer>(HauteurCase, h + 2);
  PeindreFond(bitmap);
  c->Font()->Assign(*Font());

  bool actif = Enabled();
  // Always left to right: the system has no right-to-left locale.
  const Integer gaucheCase = 1;
  // Frame.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(actif ? couleurCadre_ : couleurInactive_);
  c->FrameRect(TRect{gaucheCase, haut, gaucheCase + LargeurCase, haut + HauteurCase});
  // Inside.
  if (boutonEnfonce_ || actif) {
    c->Brush()->SetColor(boutonEnfonce_ ? couleurClick_ : couleurFondcadre_);
    c->FillRect(TRect{gaucheCase + 1, haut + 1, gaucheCase + LargeurCase - 1, haut + HauteurCase - 1});
  }
  // Tick.
  if (state_ != cbUnchecked) {
    // The added 1 is the box's own left offset, gaucheCase.
    Integer l = (LargeurCase - LargeurCoche) / 2 + 1;
    Integer t = haut + (HauteurCase - HauteurCoche) / 2;
    TRect coche{l, t, l + LargeurCoche, t + HauteurCoche};
    TColor couleur = actif ? couleurCoche_ : couleurInactive_;
    if (state_ == cbChecked) {
      c->Brush()->SetColor(couleur);
      c->FillRect(coche);
    } else {
      TQSDessinerObjet::Hachurer(&bitmap, coche, couleur, 1, 3);
    }
  }
  // Caption.
  if (!actif) c->Font()->SetColor(couleurInactive_);
  // A clear brush lets the parent's background show behind the caption.
  c->Brush()->SetStyle(bsClear);
  // Text as tall as the control or taller starts at 1, so its top stays visible.
  Integer y = h < ClientHeight() ? (ClientHeight() - h) / 2 : 1;
  Cardinal format = (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE);
  TRect texte{LargeurCase + 6, y, Width() - 6, Height() - 1};
  c->DrawText(GetText(), texte, format | DT_LEFT);
  // Focus.
  focus_ = TRect{};
  if (PeutPrendreFocus()) {
    // f2 equals the height Resize computes: at 20 pixels the rectangle runs from 2 to 18, and a
    // lower control falls back to a 1-pixel margin.
    Integer f2 = f + 4, haut2, bas;
    if (Height() < f2) {
      haut2 = 1;
      bas = Height() - 1;
    } else {
      haut2 = (Height() - f2) / 2 + 2;
      bas = (Height() + f2) / 2 - 2;
    }
    Integer w = d + LargeurCase + 14 - (GetText().empty() ? 12 : 0);
    Integer m = std::min(w, Width());
    // Five pixels short of the text's or control's width, whichever is smaller; with an empty
    // caption on one line it closes just around the box.
    focus_ = TRect{0, haut2, m - 5 + (GetText().empty() ? 6 : 0), bas};
    c->Brush()->SetStyle(bsSolid);
    c->DrawFocusRect(focus_);
  }
  Canvas()->Draw(0, 0, &bitmap);
  peintureEnCours_ = false;
}

// --- skinned check box -------------------------------------------------------

TQSSkinCheckBox::TQSSkinCheckBox(TComponent* owner) : TQSCustomCheckBox(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

// The skin object goes first, while the control its callback captured is still whole.
TQSSkinCheckBox::~TQSSkinCheckBox() { skin_.reset(); }

bool TQSSkinCheckBox::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomCheckBox::GetInterface(iid, obj);
}

void TQSSkinCheckBox::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  // A box that follows its parent's colour, as the constructor sets it, keeps that background
  // under a skin.
  if (!ParentColor()) SetColor(jeu.Couleurs[0]);
  couleurCoche_ = jeu.Couleurs[5];
  couleurClick_ = jeu.Couleurs[3];
  // skin_ is still null while its object is being constructed, so a callback from there must not
  // use it.
  if (skin_ && skin_->GetUseSkinFont()) CopierPolice(Font(), *donnees->Police(1));
  Repeindre();
}

void TQSSkinCheckBox::WMEraseBkgnd(TMessage& m) {
  // Skin data is fetched on the first background erase if none is set yet, before anything is
  // drawn.
  if (skin_ && !skin_->GetQSSkinData()) skin_->InitialiserSkinData();
  TQSCustomCheckBox::WMEraseBkgnd(m);
}
