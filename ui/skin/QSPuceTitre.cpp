/*
 * Draws a one-line heading made of a picture, a caption and a rule, with a picture set by the
 * owner or one cut from a skin. Paint measures the texts, may first change the control's height,
 * then asks the pure layout for three rectangles and composes the whole in an off-screen bitmap
 * that is copied once. The size and image queries are virtual, so the skinned class changes the
 * bullet without touching the painting. Its skin callback resets a cached element index and reads
 * the element anew.
 */
#include "ui/skin/QSPuceTitre.h"

#include <algorithm>

#include "ui/skin/QSbsUtils.h"

TDispositionPuce TDispositionPuce::Calculer(Integer w, Integer h, Integer hTexte, Integer wTexte, Integer p, Integer q,
                                            Integer epaisseur, bool droiteAGauche) {
  TDispositionPuce d;
  // The bullet is centred on the text line, not on the control: with h = 20 and hTexte = 14, m is
  // 13, and a bullet of q = 8 spans 9 to 17.
  const Integer m = h - hTexte / 2;
  if (!droiteAGauche) {
    d.Puce = {0, m - q / 2, p + 6, m + q / 2};
    d.Texte = {d.Puce.Right, h - hTexte, d.Puce.Right + wTexte, h};
    d.Trait = {d.Texte.Right + 2, h - epaisseur - 3, w, h - 3};
  } else {
    d.Puce = {w - p - 6, m - q / 2, w - 1, m + q / 2};
    d.Texte = {std::max(0, d.Puce.Left - wTexte), h - hTexte, d.Puce.Left, h};
    d.Trait = {0, h - epaisseur - 3, d.Texte.Left - 5, h};
  }
  return d;
}

TQSCustomPuceTitre::TQSCustomPuceTitre(TComponent* owner) : TCustomLabel(owner) {
  SetAutoSize(false);
  parentFont_ = false;
  font_.SetName("Arial");
  font_.SetSize(8);
  font_.SetStyle({});
  font_.SetColor(clBlack);
  SetColor(clWindow);
  picture_ = std::make_unique<TPicture>();
  picture_->OnChange = [this](TObject*) { Invalidate(); };
}

// The handler captures this, and picture_ is destroyed only after this body; detaching it keeps a
// late change from reaching a control already half gone.
TQSCustomPuceTitre::~TQSCustomPuceTitre() { picture_->OnChange = nullptr; }

void TQSCustomPuceTitre::SetVertAutoSize(bool v) {
  vertAutoSize_ = v;
  Invalidate();
}

Integer TQSCustomPuceTitre::LargeurImage() { return picture_->Width(); }
Integer TQSCustomPuceTitre::HauteurImage() { return picture_->Height(); }
TGraphic* TQSCustomPuceTitre::Image() { return picture_->Graphic(); }

void TQSCustomPuceTitre::Paint() {
  canvas_.Font()->Assign(font_);
  const Integer h = canvas_.TextHeight("W");
  const Integer w = canvas_.TextWidth(GetText());
  if (vertAutoSize_) {
    const Integer voulue = HauteurPuceTitre(HauteurImage(), h);
    // An 8-pixel bullet beside a 14-pixel line asks for 17. The test stops the cycle: once the
    // height matches, the painting goes on, and until then disposition_ keeps its former values.
    if (voulue != height_) {
      SetBounds(left_, top_, width_, voulue);
      return;  // painted again at the new height
    }
  }
  if (width_ <= 0 || height_ <= 0) return;
  disposition_ = TDispositionPuce::Calculer(width_, height_, h, w, LargeurImage(), HauteurImage(), largeurTrait_,
                                            DroiteAGauche());
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(width_, height_);
  TCanvas* c = b.Canvas();
  // The final copy covers the whole control, so the background has to be in the bitmap before
  // anything else is drawn.
  if (Transparent()) {
    PeindreFondParent(c, this, true, WM_PAINT);
  } else {
    c->Brush()->SetColor(color_);
    c->FillRect({0, 0, width_, height_});
  }
  if (TGraphic* g = Image()) c->Draw(disposition_.Puce.Left, disposition_.Puce.Top, g);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(couleurTrait_);
  c->FillRect(disposition_.Trait);
  // A clear brush keeps the caption from laying a box in the rule's colour behind its letters.
  c->Brush()->SetStyle(bsClear);
  c->Font()->Assign(font_);
  TRect t = disposition_.Texte;
  c->DrawText(GetText(), t, DT_SINGLELINE | DT_BOTTOM | (DroiteAGauche() ? DT_RIGHT : DT_LEFT));
  canvas_.Draw(0, 0, &b);
}

void TQSPuceTitre::SetCouleurTrait(TColor c) {
  couleurTrait_ = c;
  Invalidate();
}

void TQSPuceTitre::SetLargeurTrait(Integer l) {
  largeurTrait_ = l;
  Invalidate();
}

void TQSPuceTitre::SetPicture(const TPicture* p) { picture_->Assign(p); }

// --- skinned --------------------------------------------------------------------------------------

TQSSkinPuceTitre::TQSSkinPuceTitre(TComponent* owner) : TQSPuceTitre(owner) {
  // The picture is made from the skin: its changes repaint nothing.
  picture_->OnChange = nullptr;
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { InitialiserSkin(d); });
}

TQSSkinPuceTitre::~TQSSkinPuceTitre() { skin_.reset(); }

bool TQSSkinPuceTitre::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSPuceTitre::GetInterface(iid, obj);
}

void TQSSkinPuceTitre::LireElement() {
  // An index of -1 means "not read yet". Without skin data it stays so, the next query tries
  // again, and the sizes are 8 meanwhile.
  if (index_ != -1) return;
  TQSbsSkinData* d = skin_ ? skin_->GetQSSkinData() : nullptr;
  if (!d || d->Empty()) return;
  index_ = d->GetIndex(nomElement_);
  imageSkin_ = nullptr;
  if (TbsDataSkinControl* e = index_ >= 0 ? d->Elements(index_) : nullptr) {
    rectangle_ = e->SkinRect;
    transparente_ = e->TransparentColor;
    // A picture index out of range leaves imageSkin_ null; Image then draws the disc, at the
    // element's size.
    if (e->PictureIndex >= 0 && e->PictureIndex < d->PictureCount()) imageSkin_ = d->Pictures(e->PictureIndex);
  }
}

Integer TQSSkinPuceTitre::LargeurImage() {
  LireElement();
  return index_ < 0 ? 8 : rectangle_.Width();
}

Integer TQSSkinPuceTitre::HauteurImage() {
  LireElement();
  return index_ < 0 ? 8 : rectangle_.Height();
}

TGraphic* TQSSkinPuceTitre::Image() {
  LireElement();
  const Integer w = LargeurImage(), h = HauteurImage();
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(std::max(1, w), std::max(1, h));
  TCanvas* c = b.Canvas();
  if (index_ < 0 || !imageSkin_ || IsRectEmpty(rectangle_)) {
    // Fuchsia fills the corners around the disc and is then declared transparent, so only the disc
    // shows.
    c->Brush()->SetColor(clFuchsia);
    c->FillRect({0, 0, w, h});
    c->Brush()->SetColor(TColor(0xB3B3B3));
    c->Pen()->SetStyle(psClear);
    c->Ellipse(0, 0, w, h);
    b.SetTransparent(true);
    b.SetTransparentColor(clFuchsia);
  } else {
    c->CopyRect({0, 0, w, h}, imageSkin_->Canvas(), rectangle_);
    // A value of 0 means no transparent colour: the copied rectangle is drawn opaque.
    if (transparente_ != 0) {
      b.SetTransparent(true);
      b.SetTransparentColor(transparente_);
    }
  }
  // This runs during Paint. With the inherited OnChange handler still attached, each painting
  // would ask for another.
  picture_->SetGraphic(&b);
  return picture_->Graphic();
}

void TQSSkinPuceTitre::InitialiserSkin(TQSbsSkinData* donnees) {
  // The index must be reset first, or LireElement would return at once and keep the former skin's
  // rectangle and image.
  index_ = -1;
  LireElement();
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Couleurs[0]);
  couleurTrait_ = jeu.Couleurs[3];
  if (skin_->GetUseSkinFont()) CopierPolice(&font_, *donnees->Police(2));
  Invalidate();
}

void TQSSkinPuceTitre::Paint() {
  // A windowless control has no erase of its own: its first painting takes the ancestor's data.
  if (skin_) skin_->InitialiserSkinData();
  LireElement();
  TQSPuceTitre::Paint();
}

void TQSSkinPuceTitre::Dispatch(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND && skin_) skin_->InitialiserSkinData();
  TQSPuceTitre::Dispatch(m);
}
