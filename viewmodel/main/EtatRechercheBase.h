// The rules of the base search window without widgets: what its buttons
// offer from the search's state. Search needs a name to seek and no search
// running; Stop only while one runs; Cancel waits for the search to end;
// Open needs a found base chosen in the list and no search running.
// Qt-free.
//
//   TVueRechercheBase vue;
//   ReglerVueRechercheBase({.EnCours = true}, vue);  // Stop alone
#pragma once

#include "viewmodel/common/EtatControle.h"

// The window's buttons whose enabling follows the search, each named as its
// control.
struct TVueRechercheBase {
  TEtatControle Rechercher, Arreter, OuvrirFichier, Annuler;
};

struct TEtatRechercheBase {
  bool EnCours = false;   // a search runs
  bool NomDonne = true;   // the name field holds a text (or was not changed yet)
  bool Ouvrable = false;  // the line chosen in the results names a base
};

void ReglerVueRechercheBase(const TEtatRechercheBase& e, TVueRechercheBase& v);
