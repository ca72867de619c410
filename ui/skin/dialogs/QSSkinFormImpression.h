// The base form of every print screen: a skinned rounded form carrying the
// reason why nothing can be printed (FMessageImpossible, empty when the
// screen may be shown), the parameter the caller passed to the print, and
// the property subtree in which the screen's print options are kept between
// uses. OuvrirEcranImpression runs a print screen the way the print registry
// does. Qt-free.
#pragma once

#include <string>

#include "database/Proprietes.h"
#include "ui/skin/FormArrondie.h"

class TQSSkinFormImpression : public TQSSkinFormArrondie {
  Q_CLASS(TQSSkinFormImpression, TQSSkinFormArrondie)
 public:
  explicit TQSSkinFormImpression(TComponent* owner = nullptr);
  // Why the print cannot be made; empty: the screen may be shown. A screen
  // sets it while it is created.
  std::string FMessageImpossible;
  // The caller's parameter (not owned), or nullptr.
  void* FParametreImpression = nullptr;
  // The options subtree of the print key (not owned), or nullptr.
  TProprietes* FProprietes = nullptr;
};

// Stores the parameter and the options subtree in the screen, then shows its
// FMessageImpossible as an information captioned "Impression impossible"
// (translated) when it is not empty, or else shows the screen modally; frees
// the screen in both cases. Answers whether the screen was shown.
bool OuvrirEcranImpression(TQSSkinFormImpression* ecran, void* parametre, TProprietes* proprietes);
