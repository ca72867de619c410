// Forms that a screen creates and must free later, outside the handler that
// decides it (a form cannot free itself from one of its own events). The
// screen keeps its form in a TComponentRef, which reads nullptr once the
// form is freed, by whoever frees it; these lists keep references of their
// own, so nothing is ever written through a screen's variable and a screen
// freed before its forms leaves nothing dangling.
//
//   TComponentRef fiche_;                               // in the screen
//   CreerFicheGeree<TFicheDetail>(fiche_);              // managed
//   ... in one of the form's own handlers:
//   LibererFicheGeree(fiche_);                          // freed at the next CreerFicheGeree
//
// A form is at most in one of the two lists: managed until LibererFicheGeree,
// then waiting until the next CreerFicheGeree or LibererFichesDifferees.
// The application calls LibererFichesDifferees when it frees its forms.
//
// A screen keeps a form it frees later in a TComponentRef; the deferred-release
// lists hold references of their own and never write into the screen.
#pragma once

#include "platform/qt/Forms.h"

// Records a form as managed (nothing for an empty reference).
void EnregistrerFicheGeree(const TComponentRef& fiche);
// Frees the waiting forms, the last recorded first; a form already freed
// elsewhere is skipped.
void LibererFichesDifferees();
// Frees the waiting forms first, then makes a form of class F owned by the
// application into `fiche` and records it as managed.
template <typename F>
F* CreerFicheGeree(TComponentRef& fiche) {
  LibererFichesDifferees();
  F* f = nullptr;
  Application->CreateForm(f);
  fiche = f->Ref();
  EnregistrerFicheGeree(fiche);
  return f;
}
// A managed form leaves the managed list and waits for release: true;
// false when it was not managed.
bool LibererFicheGeree(const TComponentRef& fiche);
// A form (not an empty reference) not yet waiting waits for release: true.
bool DifererLiberationFiche(const TComponentRef& fiche);
// A waiting form is taken back: true.
bool AnnulerLiberationDifferee(const TComponentRef& fiche);
// How many live forms each list holds.
Integer NombreFichesGerees();
Integer NombreFichesADetruire();
