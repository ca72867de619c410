/*
 * Carries a container's enabled state down through its children, stopping below those that answer
 * IBandeauTitre, then runs the activation callback and repaints the container.
 */
#include "ui/skin/TransmetteurActivation.h"

#include <algorithm>

void TQSTransmetteurActivation::Transmettre(bool actif) {
  if (!controle_) return;
  TComponentRef garde = controle_->Ref();
  Propager(controle_, actif);
  // A child's setter or the callback may free the container, so the weak reference is tested
  // before each use.
  if (actif && surActivation_ && garde) surActivation_(controle_);
  if (garde) controle_->Invalidate();
}

bool TQSTransmetteurActivation::EstExclu(TControl* controle, const std::vector<TControl*>& exclus) {
  return std::find(exclus.begin(), exclus.end(), controle) != exclus.end();
}

void TQSTransmetteurActivation::PropagerSauf(TControl* controle, bool actif, const std::vector<TControl*>& exclus) {
  auto* w = dynamic_cast<TWinControl*>(controle);
  if (!w) return;
  for (Integer i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (EstExclu(c, exclus)) continue;
    // Through the child's own setter: a container with a relay relays in turn.
    c->SetEnabled(actif);
    if (!SupportsAs<IBandeauTitre>(c)) Propager(c, actif);
  }
}
