/*
 * Registers the error classes and their parameter types at program start, and gathers the failures
 * of several steps under one parent.
 */
#include "framework/Erreur.h"

#include "framework/ParametresTypes.h"

Q_INSCRIRE_CLASSES(TErreur, TErreurAnnulation, TErreurStatut)

namespace {
// Properties of these classes hold their objects in object parameters.
[[maybe_unused]] const bool typesInscrits = (InscrireTypeParametre(TParametreObject::StaticClass(), "TErreur"),
                                             InscrireTypeParametre(TParametreObject::StaticClass(), "Exception"),
                                             true);
}  // namespace

TErreur::TErreur(const std::string& message) : TResultat(true) { SetLeMessage(message); }

void TErreur::RattacherA(TErreur* erreur, TErreur*& parent, const std::string& message) {
  // Tested before the parent is made, so successes leave `parent` null; `message` serves only for
  // the first failure.
  if (!erreur) return;
  if (!parent) parent = new TErreur(message);
  parent->AjouterFils(erreur);
}
