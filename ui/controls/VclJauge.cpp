/*
 * Draws a progress bar out of child panels and labels. The setters keep depart_ < arrive_ and
 * progress_ between them, store the value and ask for a repaint; Paint then calls Disposer, which
 * works out the positions from those values. Disposer relies on this order of values for its
 * division and its unsigned subtractions.
 */
#include "ui/controls/VclJauge.h"

#include <algorithm>

#include "platform/SysUtils.h"

namespace {

std::string Texte(Cardinal v) { return IntToStr(static_cast<long long>(v)); }

}  // namespace

TJauge::TJauge(TComponent* owner) : TCustomPanel(owner) {
  SetCaption("");
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  auto panneau = [this](TWinControl* parent) {
    auto* p = new TPanel(this);
    p->SetParent(parent);
    p->SetCaption("");
    p->SetParentColor(false);
    return p;
  };
  cadre_ = panneau(this);
  cadre_->SetBounds(0, 0, 445, 19);
  cadre_->SetBevelInner(bvLowered);
  cadre_->SetBevelOuter(bvRaised);
  cadre_->SetBevelWidth(1);
  cadre_->SetBorderWidth(1);
  gauche_ = panneau(cadre_);
  gauche_->SetBevelOuter(bvRaised);
  gauche_->SetBevelWidth(1);
  droite_ = panneau(cadre_);
  droite_->SetBevelOuter(bvRaised);
  droite_->SetBevelWidth(1);
  // The marker is a child of the gauge, while the two bars are children of the frame, so their
  // coordinates have different origins.
  marqueur_ = panneau(this);
  marqueur_->SetBevelOuter(bvRaised);
  marqueur_->SetWidth(3);
  marqueur_->SetVisible(false);
  auto libelle = [this](Cardinal v, bool transparent) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetAutoSize(true);
    l->SetParentFont(true);
    l->SetTransparent(transparent);
    l->SetCaption(Texte(v));
    l->SetVisible(false);
    return l;
  };
  lDepart_ = libelle(0, true);
  lArrive_ = libelle(10, true);
  lProgress_ = libelle(0, false);
  lReste_ = libelle(10, false);
  // The visibility flags start false, so these calls pass the equality test and really show the
  // two labels.
  SetDepartVisible(true);
  SetArriveVisible(true);
  SetCouleurFond(Color());
  Invalidate();
}

void TJauge::SetProgress(Cardinal v) {
  if (v == progress_ || v < depart_ || v > arrive_) return;
  progress_ = v;
  lProgress_->SetCaption(Texte(v));
  Invalidate();
}

void TJauge::SetDepart(Cardinal v) {
  if (v == depart_ || v >= arrive_) return;
  // Progress follows the start: from 0..10 at 3, a start of 5 moves progress to 5. The value
  // passes SetProgress's tests, being above the old progress and below arrive_.
  if (progress_ < v) SetProgress(v);
  depart_ = v;
  // A hidden label stays empty; SetDepartVisible writes the current value when it is shown again.
  if (departVisible_) lDepart_->SetCaption(Texte(v));
  Invalidate();
}

void TJauge::SetArrive(Cardinal v) {
  if (v == arrive_ || v <= depart_) return;
  arrive_ = v;
  // From 0..10 at 8, an end of 6 brings progress down to 6.
  if (v < progress_) {
    progress_ = v;
    lProgress_->SetCaption(Texte(v));
  }
  if (arriveVisible_) lArrive_->SetCaption(Texte(v));
  Invalidate();
}

void TJauge::SetCouleurFond(TColor c) {
  couleurFond_ = c;
  cadre_->SetColor(c);
  Invalidate();
}

void TJauge::SetCouleurGauche(TColor c) {
  if (c == couleurGauche_) return;
  couleurGauche_ = c;
  gauche_->SetColor(c);
  lProgress_->SetColor(c);
  Invalidate();
}

void TJauge::SetCouleurDroite(TColor c) {
  if (c == couleurDroite_) return;
  couleurDroite_ = c;
  droite_->SetColor(c);
  lReste_->SetColor(c);
  Invalidate();
}

void TJauge::SetDepartVisible(bool v) {
  if (v == departVisible_) return;
  departVisible_ = v;
  lDepart_->SetVisible(v);
  if (v) {
    lDepart_->SetAutoSize(true);
    lDepart_->SetCaption(Texte(depart_));
  } else {
    // Hidden and empty, no width: the frame takes the room.
    lDepart_->SetCaption("");
    lDepart_->SetAutoSize(false);
    lDepart_->SetWidth(0);
  }
  Invalidate();
}

void TJauge::SetArriveVisible(bool v) {
  if (v == arriveVisible_) return;
  arriveVisible_ = v;
  lArrive_->SetVisible(v);
  if (v) {
    lArrive_->SetAutoSize(true);
    lArrive_->SetCaption(Texte(arrive_));
  } else {
    // Hidden and empty, no width: the frame takes the room.
    lArrive_->SetCaption("");
    lArrive_->SetAutoSize(false);
    lArrive_->SetWidth(0);
  }
  Invalidate();
}

void TJauge::SetProgressVisible(bool v) {
  if (v == progressVisible_) return;
  progressVisible_ = v;
  marqueur_->SetVisible(v);
  lProgress_->SetVisible(v);
  // The remaining figure is placed from the marker and the progress label, so it cannot stay
  // without them.
  if (!v) SetResteVisible(false);
  Invalidate();
}

void TJauge::SetResteVisible(bool v) {
  // Turn progress on first: a request made before that is dropped, not remembered.
  if (v == resteVisible_ || (v && !progressVisible_)) return;
  resteVisible_ = v;
  lReste_->SetVisible(v);
  droite_->SetVisible(v);
  Invalidate();
}

// Order matters: the frame comes first, then the bars inside it, then the marker at the end of the
// left bar, then the figures beside the marker.
void TJauge::Disposer() {
  const Integer b = cadre_->BevelWidth() + cadre_->BorderWidth();
  const Integer largeurDepart = departVisible_ ? lDepart_->Width() : 0;
  const Integer largeurArrive = arriveVisible_ ? lArrive_->Width() : 0;
  // In a gauge 200 wide, with a start label 6 wide at 0 and an end label 12 wide, the frame starts
  // at 8 and is 178 wide.
  const Integer gaucheCadre = (departVisible_ ? lDepart_->Left() : 0) + largeurDepart + 2;
  const Integer largeurCadre = Width() - gaucheCadre - largeurArrive - 2;
  Integer hautCadre = 0, hauteurCadre = Height();
  if (progressVisible_) {
    // Keeps a row for the figures under the frame: for a height of 40 and a label of 13, q is 6,
    // the frame runs from 6 to 24 and the label's top is 25.
    const Integer q = (Height() - lProgress_->Height() - 3) / 4;
    hautCadre = q;
    hauteurCadre = 3 * q;
  }
  cadre_->SetBounds(gaucheCadre, hautCadre, largeurCadre, hauteurCadre);
  lArrive_->SetLeft(gaucheCadre + largeurCadre);
  lArrive_->SetTop(hautCadre + hauteurCadre / 2 - lDepart_->Height() / 2);
  // The filled share, truncated.
  Integer lg = arrive_ > depart_ ? Integer(static_cast<long long>(largeurCadre - 2 * b - 4) * (progress_ - depart_) /
                                           (arrive_ - depart_))
                                 : 0;
  // Any progress shows: a share too small for a pixel still gets one.
  if (lg != 0)
    ++lg;
  else if (progress_ > depart_)
    lg = 1;
  const Integer hauteurBarre = hauteurCadre - 2 * b - 2;
  // With a frame of 178 and b = 2, the full length is 170; progress 3 of 0..10 gives 51, plus 1 is
  // 52. A frame too small gives negative sizes, cut to 0 here.
  gauche_->SetBounds(b, b, std::max<Integer>(lg, 0), std::max<Integer>(hauteurBarre, 0));
  if (resteVisible_) {
    const Integer gd = gauche_->Left() + gauche_->Width();
    droite_->SetBounds(gd, b, std::max<Integer>(largeurCadre - gd - 2 * b, 0), std::max<Integer>(hauteurBarre, 0));
  } else {
    droite_->SetBounds(-500, b, 0, std::max<Integer>(hauteurBarre, 0));
  }
  if (progressVisible_)
    marqueur_->SetBounds(gauche_->Left() + gaucheCadre + gauche_->Width() - 2, 1, marqueur_->Width(), Height() - 1);
  else
    marqueur_->SetBounds(-10, -10, marqueur_->Width(), marqueur_->Height());
  if (progressVisible_) {
    lProgress_->SetLeft(marqueur_->Left() - lProgress_->Width() - 1);
    lProgress_->SetTop(marqueur_->Height() - lProgress_->Height() - 1);
  } else {
    lProgress_->SetLeft(-500);
  }
  if (resteVisible_) {
    lReste_->SetLeft(marqueur_->Left() + marqueur_->Width() + 1);
    lReste_->SetTop(lProgress_->Top());
    // Written at each layout, since no setter updates this caption. The subtraction cannot wrap,
    // as progress_ does not exceed arrive_.
    lReste_->SetCaption(Texte(arrive_ - progress_));
  } else {
    lReste_->SetLeft(-500);
  }
  lDepart_->SetTop(hautCadre + hauteurCadre / 2 - lDepart_->Height() / 2);
}

void TJauge::Paint() {
  // Setters move nothing themselves, so code that reads the children's bounds before a paint must
  // call Disposer first.
  Disposer();
  TCustomPanel::Paint();
}
