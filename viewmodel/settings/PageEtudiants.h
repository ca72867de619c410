// The rules of the students and curricula page without widgets: its boxes
// ticked as the settings hold them, changed only by the base's
// administrator outside consultation mode, and the headcount's choice open
// only while students are managed. Qt-free.
//
//   TVueEtudiants vue;
//   EtatEtudiants({.Modifiable = true, .GestionParEleves = true}, vue);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The page's controls whose state follows the settings, each named as its
// control.
struct TVueEtudiants {
  TEtatControle CheckBoxGererEleve, LabelGestionEleve, RBGestionEffectifEleve1, RBGestionEffectifEleve2,
      CheckBoxGererCursus;
};

struct TDonneesEtudiants {
  bool Modifiable = false;        // the base's administrator outside consultation mode
  bool GestionParEleves = false;  // students managed
  bool GestionEffectif = false;   // the students count against the headcount (choice 1)
  bool ModulesEtCursus = false;   // modules and curricula managed
};

void EtatEtudiants(const TDonneesEtudiants& d, TVueEtudiants& v);
