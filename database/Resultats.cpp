/*
 * Gathers step errors under one parent error, which is created only when a first error arrives.
 */
#include "database/Resultats.h"

#include "framework/Erreur.h"

void RattacherErreur(TResultat* erreur, TResultat*& parent, const std::string& message) {
  if (!erreur) return;
  if (!parent) parent = new TErreur(message);
  parent->AjouterFils(erreur);
}

TObject* ResultatEnObjet(TResultat* resultat) { return resultat; }
