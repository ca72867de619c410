/*
 * Draws a radio button, sizes it to its text and unchecks the rest of its group when it becomes
 * checked, a group being the buttons with the same parent and GroupeIndex. Focus arriving after
 * another radio button lost it acts as a click. Painting goes through a bitmap copied to the
 * canvas at the end, and repeats the arithmetic used for sizing. The skinned class replaces the
 * check colour, and the background and font where allowed, when skin data reaches it.
 */
#include "ui/skin/dialogs/QSRadioButton.h"

#include <algorithm>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/SkinData.h"

namespace {

// The radio button that lost the focus last, so that the one taking it knows
// the focus moved from a radio button (the focus messages carry no sender).
TComponentRef& RadioQuittant() {
  static TComponentRef ref;
  return ref;
}

}  // namespace

TQSCustomRadioButton::TQSCustomRadioButton(TComponent* owner) : TQSCustomCBRB(owner) {
  enCreation_ = true;
  SetParentFont(false);
  Font()->SetName("Arial");
  Font()->SetSize(8);
  Font()->SetStyle({});
  Font()->SetColor(clBlack);
  TControlStyle style = ControlStyle();
  style.Include(csDoubleClicks);
  SetControlStyle(style);
  enCreation_ = false;
}

TQSCustomRadioButton::~TQSCustomRadioButton() {
  // A freed button must not stay recorded as the one that lost the focus.
  if (RadioQuittant().Get() == this) RadioQuittant() = TComponentRef();
}

void TQSCustomRadioButton::ApresChangement() {
  if (!checked_) return;
  SetTabStop(true);
  // The rest of the group is unchecked before OnClick, so a handler already sees the final state.
  DecocherGroupe();
  if (!Loading() && OnClick) OnClick(this);
}

void TQSCustomRadioButton::ActionClic() {
  if (!checked_) SetChecked(true);
  Repeindre();
}

void TQSCustomRadioButton::DecocherGroupe() {
  TWinControl* parent = Parent();
  if (!parent) return;
  for (Integer i = 0; i < parent->ControlCount(); ++i) {
    auto* r = dynamic_cast<TQSCustomRadioButton*>(parent->Controls(i));
    if (!r || r == this || r->GroupeIndex != GroupeIndex) continue;
    // Without notification and out of the tab order, so Tab reaches the group through its checked
    // button.
    r->SetCheckedSansNotification(false);
    r->SetTabStop(false);
  }
}

void TQSCustomRadioButton::WMSetFocus(TMessage& m) {
  // Taken before the inherited handling, which may run code that frees this button; Click is then
  // skipped.
  TComponentRef self = Ref();
  TQSCustomCBRB::WMSetFocus(m);
  TComponent* quittant = RadioQuittant().Get();
  RadioQuittant() = TComponentRef();
  if (self && quittant && quittant != this && dynamic_cast<TQSCustomRadioButton*>(quittant)) Click();
}

void TQSCustomRadioButton::WMKillFocus(TMessage& m) {
  RadioQuittant() = Ref();
  TQSCustomCBRB::WMKillFocus(m);
}

Integer TQSCustomRadioButton::HautCercle() { return (HauteurW() + 6 - Diametre) / 2; }

void TQSCustomRadioButton::Resize() {
  TQSCustomCBRB::Resize();
  if (autoSize_ && !enCreation_ && !Loading()) {
    TSize bloc = wordWrap_ ? BlocTexte(std::max<Integer>(Width() - Diametre - 12, 0)) : BlocTexte(-1);
    Integer f = std::max<Integer>(Diametre, bloc.cy + 2);
    // A text 60 wide and 30 high asks for Diametre + 72 by 36, as long as Diametre does not exceed
    // 32.
    Integer hauteur = f + 4, largeur = bloc.cx + Diametre + 12;
    if (hauteur != Height() || largeur != Width()) {
      // SetBounds can lead back into Resize; the flag makes that nested call repaint without
      // measuring again.
      enCreation_ = true;
      SetBounds(Left(), Top(), largeur, hauteur);
      enCreation_ = false;
    }
  }
  Repeindre();
}

void TQSCustomRadioButton::Paint() {
  TBitmap bitmap;
  bitmap.SetSize(std::max<Integer>(Width(), 1), std::max<Integer>(Height(), 1));
  TCanvas* c = bitmap.Canvas();
  c->Font()->Assign(*Font());
  Integer hW = c->TextHeight("W");
  TSize bloc{0, hW};
  if (wordWrap_) {
    Integer disponible = std::max<Integer>(Width() - Diametre - 12, 0);
    TRect r{0, 0, disponible, 0};
    Integer h = GetText().empty() ? 0 : c->DrawText(GetText(), r, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    bloc = {disponible, std::max(h, hW)};
  } else {
    bloc = {c->TextWidth(GetText()), hW};
  }
  Integer f = std::max<Integer>(Diametre, bloc.cy + 2);
  Integer y = (hW + 6 - Diametre) / 2;
  PeindreFond(bitmap);
  c->Font()->Assign(*Font());
  bool actif = Enabled();
  // Always left to right: the system has no right-to-left locale.
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(actif ? couleurCadre_ : couleurInactive_);
  if (boutonEnfonce_ || actif) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(boutonEnfonce_ ? couleurClick_ : couleurFondcadre_);
  } else {
    c->Brush()->SetStyle(bsClear);
  }
  c->Ellipse(1, y, Diametre + 1, y + Diametre);
  if (checked_) {
    // Margin that centres the dot in the circle; when the two diameters differ by an odd number,
    // the extra pixel falls right and below.
    Integer o = (Diametre - DiametrePoint) / 2;
    TColor couleur = actif ? couleurCoche_ : couleurInactive_;
    c->Pen()->SetColor(couleur);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(couleur);
    c->Ellipse(o + 1, y + o, o + DiametrePoint + 1, y + o + DiametrePoint);
  }
  if (!actif) c->Font()->SetColor(couleurCadre_);
  c->Brush()->SetStyle(bsClear);
  // A block 14 high in a client height of 20 starts at 3; one that does not fit starts at 1.
  Integer t = bloc.cy < ClientHeight() ? (ClientHeight() - bloc.cy) / 2 : 1;
  TRect texte{Diametre + 6, t, Width() - 6, Height() - 1};
  c->DrawText(GetText(), texte, (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE) | DT_LEFT);
  focus_ = TRect{};
  if (PeutPrendreFocus()) {
    Integer f2 = f + 4, haut, bas;
    if (Height() < f2) {
      haut = 1;
      bas = Height() - 1;
    } else {
      // Centres a rectangle f high: with f at 16 and a height of 30 it runs from 7 to 23.
      haut = (Height() - f2) / 2 + 2;
      bas = (Height() + f2) / 2 - 2;
    }
    Integer e = std::min<Integer>(Diametre + bloc.cx + 12, Width());
    focus_ = TRect{0, haut, e - 5, bas};
    c->Brush()->SetStyle(bsSolid);
    c->DrawFocusRect(focus_);
  }
  Canvas()->Draw(0, 0, &bitmap);
}

TQSSkinRadioButton::TQSSkinRadioButton(TComponent* owner) : TQSCustomRadioButton(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

// reset empties skin_ before destroying the object, so an AppliquerSkin call made during that
// destruction finds it null and skips the font.
TQSSkinRadioButton::~TQSSkinRadioButton() { skin_.reset(); }

bool TQSSkinRadioButton::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomRadioButton::GetInterface(iid, obj);
}

void TQSSkinRadioButton::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  if (!ParentColor()) SetColor(jeu.Couleurs[0]);
  couleurCoche_ = jeu.Couleurs[5];
  if (skin_ && skin_->GetUseSkinFont()) CopierPolice(Font(), *donnees->Police(0));
  Repeindre();
}

void TQSSkinRadioButton::WMEraseBkgnd(TMessage& m) {
  // Skin data is looked up at the first erase when none is set yet, before the inherited code
  // handles the background.
  if (skin_ && !skin_->GetQSSkinData()) skin_->InitialiserSkinData();
  TQSCustomRadioButton::WMEraseBkgnd(m);
}
