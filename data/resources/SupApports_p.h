// Helpers shared by the contribution units (SupApports*.cpp).
#pragma once

#include "platform/Types.h"

namespace apports {

// Adds the verification rules to the library table of that number in the
// current base (SupApportsVerification.cpp).
void AjouterVerificateursApports(Integer numeroTable);
void AjouterVerificateursRelationsApportPeriode(Integer numeroTable);

}  // namespace apports
