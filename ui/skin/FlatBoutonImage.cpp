/*
 * Draws a button from a five-frame strip and tracks its hover, press and down states. State
 * changes call Redessiner, which copies the frame chosen by ImageCourante and the caption into a
 * buffer, and Paint only puts that buffer on screen. Group members stay consistent by broadcasting
 * CM_BUTTONPRESSED through their parent, which ButtonPressed handles on the receiving side.
 */
#include "ui/skin/FlatBoutonImage.h"

#include "platform/qt/Bitmaps.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/Skinnable.h"

TQSFlatBoutonImage::TQSFlatBoutonImage(TComponent* owner) : TGraphicControl(owner) {
  width_ = 20;
  height_ = 20;
  SetParentShowHint(true);
}

TQSFlatBoutonImage::~TQSFlatBoutonImage() = default;

void TQSFlatBoutonImage::AffecterImage(TGraphic* graphique) {
  if (graphique && (graphique->Empty() || graphique->Width() < 5)) graphique = nullptr;
  if (graphique) {
    // ReappliquerImage passes the strip the button already owns; it is then kept, and only the
    // bounds and the buffer are renewed.
    if (graphique != images_.get()) {
      auto strip = std::make_unique<TBitmap>();
      auto* png = dynamic_cast<TPngImage*>(graphique);
      // Transparency is merged into the strip here, with the colour in force at loading; a later
      // SetTransparentColor does not convert the strip again.
      if (png && transparent_)
        PngVersBitmapTransparent(png, strip.get(), transparentColor_);
      else
        strip->Assign(graphique);
      images_ = std::move(strip);
    }
    SetBounds(left_, top_, images_->Width() / 5, images_->Height());
  } else {
    images_.reset();
  }
  // The buffer keeps the size and transparency it was created with, so it must be dropped for
  // Redessiner to build a new one.
  tampon_.reset();
  Redessiner();
}

void TQSFlatBoutonImage::ChargerImage(const std::string& nom) {
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  AffecterImage(g.get());
}

void TQSFlatBoutonImage::ReappliquerImage() { AffecterImage(images_.get()); }

Integer TQSFlatBoutonImage::ImageCourante() const {
  // The order sets the priority: disabled hides every other state, and down wins over pressed,
  // pressed over hovered.
  if (inactif_ || !enabled_) return ImageInactive;
  if (enfonce_) return ImageEnfoncee;
  if (presse_) return ImagePressee;
  if (survole_) return ImageSurvolee;
  return ImageNormale;
}

void TQSFlatBoutonImage::Redessiner() {
  if (!images_ || width_ <= 0 || height_ <= 0) return;
  Integer k = ImageCourante();
  if (!tampon_) {
    tampon_ = std::make_unique<TBitmap>();
    tampon_->SetSize(width_, height_);
    if (transparent_) {
      tampon_->SetTransparentColor(transparentColor_);
      tampon_->SetTransparent(true);
    }
  }
  TCanvas* c = tampon_->Canvas();
  c->SetCopyMode(cmSrcCopy);
  // Frame k starts at k * width_: with a width of 18, the hovered frame (4) spans 72 to 90. The
  // button's width must therefore remain a fifth of the strip's.
  c->CopyRect({0, 0, width_, height_}, images_->Canvas(), {k * width_, 0, (k + 1) * width_, height_});
  c->Font()->Assign(font_);
  TRect zone = ZoneTexte.Width() >= 1 && ZoneTexte.Height() >= 1 ? ZoneTexte : TRect{0, 0, width_, height_};
  if (!caption_.empty()) TQSEcrireTexte::EcrireTexte(c, zone, DT_CENTER | DT_VCENTER | DT_SINGLELINE, caption_);
  Invalidate();
}

void TQSFlatBoutonImage::Paint() {
  if (ComponentState().Contains(csDesigning)) {
    canvas_.Pen()->SetStyle(psDash);
    canvas_.Brush()->SetStyle(bsClear);
    canvas_.Rectangle(0, 0, width_, height_);
  }
  if (!tampon_) Redessiner();
  if (tampon_) canvas_.Draw(0, 0, tampon_.get());
}

void TQSFlatBoutonImage::SetEnfonce(bool v) {
  // Without a group, a request to go down cannot set the state; if the button is already down, it
  // falls to the second branch and is released.
  if (groupIndex_ != 0 && v) {
    if (enfonce_) return;
    enfonce_ = true;
    Redessiner();
    NotifierGroupe();
  } else if (enfonce_) {
    enfonce_ = false;
    Redessiner();
  }
}

void TQSFlatBoutonImage::SetSurvol(bool v) {
  if (v) {
    if (survole_) return;
    survole_ = true;
    Redessiner();
    NotifierGroupe();
  } else if (survole_) {
    survole_ = false;
    Redessiner();
  }
}

void TQSFlatBoutonImage::SetAllowAllUp(bool v) {
  if (v == allowAllUp_) return;
  allowAllUp_ = v;
  NotifierGroupe();
}

void TQSFlatBoutonImage::SetText(const std::string& s) {
  if (s == caption_) return;
  caption_ = s;
  Redessiner();
}

void TQSFlatBoutonImage::SetTransparentColor(TColor c) {
  // Only drops the buffer; the new colour shows at the next Redessiner or Paint.
  transparentColor_ = c;
  tampon_.reset();
}

void TQSFlatBoutonImage::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  tampon_.reset();
}

void TQSFlatBoutonImage::NotifierGroupe() {
  // Without a group or a parent there is nobody to tell.
  if (groupIndex_ == 0 || !parent_) return;
  TMessage m{CM_BUTTONPRESSED, WPARAM(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  parent_->Broadcast(m);
}

void TQSFlatBoutonImage::ButtonPressed(TMessage& m) {
  auto* autre = reinterpret_cast<TQSFlatBoutonImage*>(m.LParam);
  if (Integer(m.WParam) != groupIndex_ || !autre || autre == this) return;
  // Hovering and SetAllowAllUp broadcast too, so a button gives way only if the sender is itself
  // down.
  if (autre->enfonce_ && enfonce_) {
    enfonce_ = false;
    Redessiner();
  }
  // Copied on every message from the group, which keeps the setting common to its buttons.
  allowAllUp_ = autre->allowAllUp_;
}

void TQSFlatBoutonImage::Dispatch(TMessage& m) {
  if (m.Msg == CM_BUTTONPRESSED)
    ButtonPressed(m);
  else
    TGraphicControl::Dispatch(m);
}

void TQSFlatBoutonImage::CMMouseEnter(TMessage& m) {
  survole_ = true;
  Redessiner();
  TGraphicControl::CMMouseEnter(m);
}

void TQSFlatBoutonImage::CMMouseLeave(TMessage& m) {
  survole_ = false;
  Redessiner();
  TGraphicControl::CMMouseLeave(m);
}

void TQSFlatBoutonImage::CMEnabledChanged(TMessage& m) {
  TGraphicControl::CMEnabledChanged(m);
  inactif_ = !enabled_;
  Redessiner();
}

void TQSFlatBoutonImage::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  // A button already down keeps its down frame, so no press is tracked. Clearing survole_ means
  // the normal frame returns on release, unless a click puts the button down or the mouse enters
  // again.
  if (button == mbLeft && enabled_ && !enfonce_) {
    presse_ = true;
    survole_ = false;
    Redessiner();
    suiviSouris_ = true;
  }
}

void TQSFlatBoutonImage::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  // Any button's release ends the press, but only if MouseDown started one.
  if (suiviSouris_) {
    suiviSouris_ = false;
    presse_ = false;
    Redessiner();
  }
}

void TQSFlatBoutonImage::Click() {
  // In a group, a raised button goes down, and one already down rises only with allowAllUp_.
  // Without a group it never stays down.
  if (groupIndex_ == 0)
    enfonce_ = false;
  else if (!enfonce_)
    enfonce_ = true;
  else if (allowAllUp_)
    enfonce_ = false;
  Redessiner();
  NotifierGroupe();
  // Comes last, so the inherited Click runs with the new state drawn and the group already told.
  TGraphicControl::Click();
}
