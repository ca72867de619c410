/*
 * Supplies the functions that the BoutonPose and PanneauValeur tables point to for creating, and
 * for the button also placing, a control from its form line, plus a helper that dresses image
 * buttons.
 */
#include "screens/curricula/ControlesCursus.h"

#include "platform/qt/Graphics.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

TControl* CreerBoutonPose(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
  // Out of the group before the parent's other buttons can align it.
  if (d.Option & 1) b->SetGroupeAlignementIndex(-1);
  b->SetParent(parent);
  if (d.L > 0) b->SetBounds(d.X, d.Y, d.L, d.H ? d.H : 25);
  f.Nommer(d.Nom, b);
  return b;
}
void PlacerBoutonPose(TControl* c, const TDescriptionControle& d) {
  if (d.L > 0 && (d.Option & 2)) c->SetBounds(d.X, d.Y, d.L, d.H ? d.H : 25);
}

TControl* CreerPanneauValeur(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = PlacerControle<TQSbsSkinPanelEdit>(f, d, parent);
  p->Font()->SetStyle(TFontStyles{fsBold});
  return p;
}

}  // namespace

namespace genrescursus {
const TGenreControle BoutonPose{&CreerBoutonPose, &PlacerBoutonPose};
const TGenreControle PanneauValeur{&CreerPanneauValeur};
}  // namespace genrescursus

void ChargerBoutonImage(TQSFlatBoutonImage* bouton, const char* image, const std::string& bulle) {
  bouton->ChargerImage(image);
  // Without a text the button's present hint and ShowHint state stay untouched.
  if (bulle.empty()) return;
  bouton->SetHint(bulle);
  bouton->SetShowHint(true);
}
