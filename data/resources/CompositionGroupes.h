// Composition of groups: a group (resource kind 1) is made of classes, TD
// parts and option parts (kinds 2 to 4), each tied to it by a relation
// group -> component of the relations table (SupRelationsRessources.h).
// Adding a component to a group, or removing it, also adds it to or
// removes it from every course of the group, so that the group's courses
// keep teaching all its components. Refusals answer false (or a reason
// code) without a message: the screens word them.
#pragma once

#include <functional>

#include "platform/Hook.h"
#include "platform/Types.h"

// What the composition needs of the course data; they fill these, the
// defaults apply until then.
struct TServicesCompositionGroupes {
  // Save and restore the course table's current record. Default: nothing.
  THook<void()> EmpilerCoursCourant, DepilerCoursCourant;
  // The courses of a resource over all weeks, each made current, until the
  // routine answers true (answered). Default: none.
  THook<bool(Cardinal ressource, const std::function<bool(Cardinal cours)>& routine)>
      ParcourirCoursDeRessource;
  // Whether the current user may not change the course (its protection
  // by user, checked on the parent course). Default: false.
  THook<bool(Cardinal cours)> AccesAuCoursProtege;
  // Adds a resource to a course over the course's weeks; removes it.
  // Default: nothing.
  THook<void(Cardinal cours, Cardinal ressource)> AjouterRessourceAuCours, RetirerRessourceDuCours;
  // What is done instead for a course of the group that the user may not
  // change, when the component is added (`ajout`) or removed. Default:
  // nothing.
  THook<void(Cardinal cours, Cardinal groupe, Cardinal composante, bool ajout)> TraiterCoursProtegeDuGroupe;
};
extern TServicesCompositionGroupes ServicesCompositionGroupes;

// The reasons VerifierAjoutComposante gives, checked in this order.
enum TRaisonRefusComposante : Integer {
  ComposanteAcceptee = 0,
  ComposanteInexistante = 5,     // component or group missing, or the component is the group
  ComposanteMauvaisGenre = 1,    // not a class or part, or the group is not a group
  ComposanteDejaMembre = 2,      // it, a class carrying it or one of its parts is a member already
  ComposanteConflitHoraire = 3,  // a placed course of the component conflicts with the group
  ComposanteIncompatible = 4,    // the group's placed courses do not fit the component
};

// 0 when the component may be added to the group, otherwise the reason.
Integer VerifierAjoutComposante(Cardinal composante, Cardinal groupe);
// False when the group has exactly one component and at least one course.
bool PeutSoustraireComposante(Cardinal groupe);
// Under their codes; each answers whether the component was added (the
// relation created) or removed (the relations deleted). The resource
// table's position and the current course are kept.
bool AjouterComposanteAuGroupe(Cardinal composante, Cardinal groupe);
bool SoustraireComposanteDuGroupe(Cardinal composante, Cardinal groupe);
// Walk routine of the group-composition screen: a tree node of kind 3 to 5
// (a class, a TD part, an option part) adds its resource to the walk's
// group. Answers false (the walk goes on).
bool AjouterComposantesDeNoeud(Integer genreNoeud, Cardinal ressource, Cardinal groupe);
// For the current resource when it is a group: its computed headcount
// becomes the sum of the headcounts that count for its members
// (EffectifRessource), written and signalled only when it differs. The
// group stays current.
void RecalculerEffectifGroupe();
