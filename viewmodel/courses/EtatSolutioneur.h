// The rules of the solver window without widgets: what each step of a run
// lets the user press or tick. Prepared, the launch is offered when there
// are failures to solve; while the solver runs only the interrupt button
// answers (the reset box unticked: a run takes its request once); once it
// ends, everything but the interrupt button again, the launch whatever is
// left. The boxes keep the ticks they are given. Qt-free.
//
//   TVueSolutioneur vue;
//   ReglerVueSolutioneur({.Etape = TEtapeSolutioneur::EnCours}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The window's controls whose state follows the run, each named as its
// control.
struct TVueSolutioneur {
  TEtatControle BtnLancer, BtnInterrompre, BtnFermer, CheckBoxFractionnerFixes, CheckInit;
};

enum class TEtapeSolutioneur : Byte { Preparee, EnCours, Terminee };

struct TDonneesSolutioneur {
  TEtapeSolutioneur Etape = TEtapeSolutioneur::Preparee;
  Integer Echecs = 0;             // the failures to solve counted (prepared)
  bool FractionnerFixes = false;  // fixed courses split over the working weeks (the user's setting)
  bool Reinitialiser = false;     // the moved courses' family to reset (the box's tick)
};

void ReglerVueSolutioneur(const TDonneesSolutioneur& d, TVueSolutioneur& v);
