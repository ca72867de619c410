// The rules of the travel-delay dialog without widgets: the button of the
// delay's unit ticked (none, hours, days or weeks), only that unit's list
// open, Valider while the dialog's delay differs from the one stored for a
// journey. Qt-free.
//
//   TVueDelaiTrajet vue;
//   ReglerVueDelaiTrajet({.Unite = UniteTrajetJours, .Modifie = true}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// A delay's unit (TSites::AnalyserTrajet).
constexpr Integer UniteTrajetAucune = 0, UniteTrajetHeures = 1, UniteTrajetJours = 2, UniteTrajetSemaines = 3;

// The dialog's controls whose state follows the delay, each named as its
// control.
struct TVueDelaiTrajet {
  TEtatControle RBAucun, RBHeure, RBJour, RBSemaine, ComboBoxHeure, ComboBoxJour, ComboBoxSemaine, BtnValider;
};

struct TDonneesDelaiTrajet {
  Integer Unite = UniteTrajetAucune;  // the delay's unit
  bool Modifie = false;               // a journey whose stored delay is another
};

void ReglerVueDelaiTrajet(const TDonneesDelaiTrajet& d, TVueDelaiTrajet& v);
