// The rules of the change-password dialog without widgets: its entry state
// from what its fields hold, and what each state lets the user type or
// validate.
//
//   0  no known user in the code field
//   1  a known user: the present password may be typed
//   2  the present password is right and the user may change it: the new
//      password and its confirmation may be typed
//   3  besides, the two new texts are equal (both empty too): Valider
//
// Qt-free.
//
//   TVueMotDePasse vue;
//   ReglerVueMotDePasse(EtatMotDePasse({.UtilisateurConnu = true}), vue);  // state 1
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The dialog's controls whose state follows the entry state, each named as
// its control.
struct TVueMotDePasse {
  TEtatControle POldPassword, PNewPassword, PConfirmation, BValider;
};

struct TDonneesMotDePasse {
  bool UtilisateurConnu = false;   // the code field names a user of the users base
  bool AncienJuste = false;        // the present password typed is the user's
  bool Modifiable = false;         // the user may change his password
  bool ConfirmationEgale = false;  // the new password and its confirmation are the same text
};

Integer EtatMotDePasse(const TDonneesMotDePasse& d);
void ReglerVueMotDePasse(Integer etat, TVueMotDePasse& v);
