/*
 * Centres print screens and runs one from start to end: the parameter and options are stored
 * first, then a refusal message ends the run or the screen is shown modally.
 */
#include "ui/skin/dialogs/QSSkinFormImpression.h"

#include <memory>

#include "framework/Traduction.h"
#include "ui/controls/VclDialogue.h"

TQSSkinFormImpression::TQSSkinFormImpression(TComponent* owner) : TQSSkinFormArrondie(owner) {
  // Print screens are tall: in the middle of the screen, whole.
  SetPosition(poScreenCenter);
}

bool OuvrirEcranImpression(TQSSkinFormImpression* ecran, void* parametre, TProprietes* proprietes) {
  // Owns the screen from here on, so each return frees it.
  std::unique_ptr<TQSSkinFormImpression> garde(ecran);
  if (!ecran) return false;
  ecran->FParametreImpression = parametre;
  ecran->FProprietes = proprietes;
  if (!ecran->FMessageImpossible.empty()) {
    AfficherMessage(true, ecran->FMessageImpossible, TraduireCle("SupImpressionImpressionImpossible"),
                    GMS_Information, BMS_Ok);
    return false;
  }
  ecran->ShowModal();
  return true;
}
