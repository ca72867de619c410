// Activation, private to the layer.
//
// A form shown without taking the activation from the window that has it
// (ShowWindow with SW_SHOWNOACTIVATE or SW_SHOWNA): the form skips its own
// activation and its window asks the window manager not to focus it. It
// takes the activation later only when the user clicks it.
//
// The application's activation events (TApplication::OnActivate and
// OnDeactivate): OnActivate fires when a window of the application became
// active after none was, OnDeactivate when none is any more while the window
// that had it is still shown (another program's window took the focus), for
// 400 ms; a move of the focus between two of its windows, or from a window
// that goes away, fires neither.
#pragma once

// True while such a showing runs.
bool AffichageSansActivation();

// Raised for its lifetime (nested ones keep it raised).
class TGardeAffichageSansActivation {
 public:
  TGardeAffichageSansActivation();
  ~TGardeAffichageSansActivation();
  TGardeAffichageSansActivation(const TGardeAffichageSansActivation&) = delete;
  TGardeAffichageSansActivation& operator=(const TGardeAffichageSansActivation&) = delete;
};

// A form's activation changed: whether the application's did is checked
// from the message loop, once the window system gave the focus away.
void FormActivationChanged();
