// A form shown without taking the activation from the window that has it
// (ShowWindow with SW_SHOWNOACTIVATE or SW_SHOWNA): the form skips its own
// activation and its window asks the window manager not to focus it. It
// takes the activation later only when the user clicks it.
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
