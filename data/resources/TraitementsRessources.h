// Treatments applied to a resource by its kind: a change made for a group
// reaches each class and part of the group, a change made for a class its
// parts, a change made for a part the classes that carry it. The resource
// to treat is the current record of the resource table; the routine is
// called with each resource to treat made current in that table, and
// answers true to stop the whole treatment.
//
// Every resource is treated at most once in one treatment (the resource
// itself, a group's member classes and the classes that carry a part
// included). A routine may start another treatment: each nested treatment
// keeps its own set of treated resources on the nesting stack, which grows
// with the depth (no fixed limit).
#pragma once

#include <cstddef>
#include <functional>

#include "platform/Types.h"

// The routine form: a plain routine called with the caller's data.
using TRoutineTraitementRessource = bool (*)(void* donnees);
// The method form: a routine bound to an object, called with the data.
using TMethodeTraitementRessource = std::function<bool(void* donnees)>;

// descendreGroupe: a group stands for its members (else it is treated
// alone); descendre: the walks over what a class or part carries descend
// to the linked parts. Answers whether a routine answered true. Kinds
// above the rooms' are not treated (false).
bool TraiterRessourceSelonGenre(bool descendreGroupe, bool descendre, TRoutineTraitementRessource routine,
                                void* donnees);
bool TraiterRessourceSelonGenreMethode(bool descendreGroupe, bool descendre, void* donnees,
                                       const TMethodeTraitementRessource& methode);

// The nesting stack's counts (0 outside any treatment).
struct TEtatPileTraitementsRessource {
  std::size_t Profondeur;  // treatments under way, both forms together
  std::size_t Routines;    // of the routine form
  std::size_t Methodes;    // of the method form
};
TEtatPileTraitementsRessource EtatPileTraitementsRessource();
