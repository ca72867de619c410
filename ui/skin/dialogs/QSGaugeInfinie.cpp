/*
 * Slides a group of blocks or pictures across a framed strip by shifting one offset, position_,
 * and repainting. Demarrer measures the control and starts the timer; each tick then runs
 * AvancerImage, whose Invalidate leads to Paint. With a picture, Paint draws bande_, a strip
 * holding nbImage_ copies of it, so changes to the picture have to rebuild that strip; without one
 * it draws the blocks itself.
 */
#include "ui/skin/dialogs/QSGaugeInfinie.h"

#include "ui/skin/SkinData.h"
#include "ui/skin/UtilitairesCouleur.h"

TQSGaugeInfinie::TQSGaugeInfinie(TComponent* owner) : TCustomControl(owner), image_(std::make_unique<TBitmap>()) {
  SetBounds(Left(), Top(), 100, 17);
  // At design time animation_ stays null, which is why Demarrer and Anime test it.
  if (!ComponentState().Contains(csDesigning)) {
    animation_ = new TTimer(this);
    animation_->SetEnabled(false);
    animation_->SetInterval(IntervalleAnimation);
    animation_->SetOnTimer([this](TObject*) { AvancerImage(); });
  }
}

TQSGaugeInfinie::~TQSGaugeInfinie() = default;

// The group is n blocks with 2-pixel gaps between them, n * (l + 2) - 2 wide, so this start puts
// its right edge at 0. At the default height of 17 a block is 13 wide and three of them start at 2
// - 3 * 15 = -43.
Integer TQSGaugeInfinie::PositionDepart() const { return 2 - nbImage_ * (largeurBloc_ + 2); }

void TQSGaugeInfinie::Demarrer() {
  if (!animation_ || ComponentState().Contains(csDesigning) || !HandleAllocated()) return;
  // A second start must not send the moving group back to the left edge.
  if (animation_->Enabled()) return;
  hauteur_ = Height() - 4;
  largeurBloc_ = Height() - 4;
  position_ = PositionDepart();
  animation_->SetEnabled(true);
}

void TQSGaugeInfinie::SetStartAuto(bool v) {
  startAuto_ = v;
  if (v) Demarrer();
}

void TQSGaugeInfinie::CMVisibleChanged(TMessage& m) {
  TCustomControl::CMVisibleChanged(m);
  if (startAuto_ && animation_ && !animation_->Enabled()) Demarrer();
}

void TQSGaugeInfinie::CreateWSHandle() {
  // The base call comes first because Demarrer gives up while no handle is allocated.
  TCustomControl::CreateWSHandle();
  if (startAuto_ && Visible()) Demarrer();
}

void TQSGaugeInfinie::SetCouleurFond(TColor c) {
  couleurFond_ = c;
  Invalidate();
}

void TQSGaugeInfinie::SetNbImage(Integer n) {
  if (n == nbImage_) return;
  nbImage_ = n;
  if (bande_) ReconstruireBande();
}

void TQSGaugeInfinie::SetCouleur(TColor c) {
  if (c == couleur_) return;
  couleur_ = c;
  if (changeCouleur_ && !image_->Empty()) Recolorer();
  Invalidate();
}

void TQSGaugeInfinie::SetChangeCouleurPicture(bool v) {
  if (v == changeCouleur_) return;
  changeCouleur_ = v;
  if (!image_->Empty()) Recolorer();
}

void TQSGaugeInfinie::SetImage(const TBitmap* image) {
  if (image)
    image_->Assign(image);
  else
    image_ = std::make_unique<TBitmap>();
  if (image_->Empty()) {
    bande_.reset();
  } else {
    SetHeight(image_->Height() + 4);
    if (changeCouleur_) Recolorer();
    // Needed even after Recolorer, which returns without rebuilding when the dominant colour is
    // already the wanted one.
    ReconstruireBande();
  }
  Invalidate();
}

void TQSGaugeInfinie::ReconstruireBande() {
  if (image_->Empty()) return;
  if (!bande_) bande_ = std::make_unique<TBitmap>();
  const Integer l = image_->Width();
  // No gap follows the last picture: three pictures 16 wide give 3 * 18 - 2 = 52, drawn at 0, 18
  // and 36. The gaps keep CouleurTransparente, which Paint makes transparent.
  bande_->SetSize(nbImage_ * (l + 2) - 2, image_->Height());
  bande_->Canvas()->Brush()->SetColor(CouleurTransparente);
  bande_->Canvas()->FillRect(TRect{0, 0, bande_->Width(), bande_->Height()});
  for (Integer i = 0; i < nbImage_; ++i) bande_->Canvas()->Draw(i * (l + 2), 0, image_.get());
}

void TQSGaugeInfinie::Recolorer() {
  // The picture is recoloured in place, so the colour to replace is looked up afresh in its
  // present state each time.
  TColor dominante = TUtilitairesCouleur::CouleurDominante(image_.get());
  if (dominante == couleur_) return;
  TBitmapChangeColor changement;
  changement.AjouterCorrespondance(dominante, couleur_);
  changement.ConstruireCourbes();
  changement.ChangerCouleurs(image_.get());
  ReconstruireBande();
}

void TQSGaugeInfinie::AvancerImage() {
  position_ += PasAnimation;
  // At the default width of 100 the offset goes from -43 to 97, already past the 96 pixels drawn;
  // the next value, 99, sends it back to the start.
  if (position_ >= Width() - 2) position_ = PositionDepart();
  Invalidate();
}

void TQSGaugeInfinie::Paint() {
  TCanvas* c = Canvas();
  const Integer w = Width(), h = Height();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(TColor(0x999999));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(couleurFond_);
  c->Rectangle(0, 0, w, h);
  // Softened corners.
  c->MoveTo(1, 1);
  c->LineTo(2, 2);
  c->MoveTo(1, h - 2);
  c->LineTo(2, h - 1);
  c->MoveTo(w - 2, 1);
  c->LineTo(w - 1, 2);
  c->MoveTo(w - 2, h - 2);
  c->LineTo(w - 1, h - 1);
  if (!Anime() || w <= 4 || hauteur_ <= 0) return;
  // The frame, composed off screen and copied in one go.
  TBitmap cadre;
  // The bitmap covers only the inside of the border, so a group partly outside is cut at its edges
  // and never paints over the frame.
  cadre.SetSize(w - 4, hauteur_);
  TCanvas* m = cadre.Canvas();
  m->Brush()->SetColor(couleurFond_);
  m->FillRect(TRect{0, 0, w - 4, hauteur_});
  if (image_->Empty()) {
    m->Brush()->SetColor(couleur_);
    m->Pen()->SetStyle(psClear);
    for (Integer i = 0; i < nbImage_; ++i) {
      Integer x = i * largeurBloc_ + 2 * i + position_;
      m->RoundRect(x, 0, x + largeurBloc_ + 1, hauteur_ + 1, 5, 5);
    }
  } else if (bande_) {
    bande_->SetTransparentColor(CouleurTransparente);
    bande_->SetTransparent(true);
    m->Draw(position_, 0, bande_.get());
  }
  c->Draw(2, 2, &cadre);
}
