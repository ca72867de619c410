// The visibility commands of the list screens: an action on the elements of
// the list shown (subjects, students or resources) goes to the visibility of
// that kind of element, and the shown flags of every list are recomputed
// after the user's list-reduction preference changes.
//
// The display state (the list type shown and the selection of a list type)
// comes from ServicesAffichage (AffichageHooks.h): the list type shown is
// ServicesAffichage.GenreListeCourant (0 when unset). A resource list's
// selection holds relation records (SupRelationsRessources.h), the subjects
// list's subjects, the students list's students.
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// List types.
constexpr Integer TypeListeAucune = 0;
constexpr Integer TypeListeMatieres = 1;
constexpr Integer TypeListeProfesseurs = 3;
constexpr Integer TypeListeClasses = 4;  // classes and their parts
constexpr Integer TypeListeEleves = 5;
constexpr Integer TypeListeGroupes = 6;
constexpr Integer TypeListeSalles = 7;

// The list object shown for a list type, as the recomputation tells it:
// an update begins (with the list's selection), ends, and the list is
// refreshed. Defaults: nothing.
struct TServicesListesVisibilite {
  THook<void(Integer typeListe, const TypeTableIndices& selection)> DebutMiseAJour;
  THook<void(Integer typeListe)> FinMiseAJour;
  THook<void(Integer typeListe)> Rafraichir;
};
extern TServicesListesVisibilite ServicesListesVisibilite;

// The list type shown.
Integer TypeListeCourant();

// After the reduction preference changed: every resource-list line, subject
// and student takes its shown flag from its visibility (reduction on) or 1
// (off), then every course's visible flag is recomputed.
void RecalculerElementsAffiches();

// By the list type shown (0: false): some selected element is visible; some
// selected element is not visible; some element of the list's kind is not
// visible.
bool SelectionComporteVisible();
bool SelectionComporteMasque();
bool ExisteElementInvisible();

// Gives every element of the shown list's kind the value (classes: the
// classes, TD parts and option parts).
void AffecterVisibiliteListe(Byte valeur);
// Gives the elements selected in the shown list the value: subjects,
// students, or the resources of a resource list's rows (a record made for
// an element that has none). Refused in consultation mode; answers whether
// an element was written.
bool AffecterVisibiliteSelection(Byte valeur);
// The subjects, resources and students owned by the users (not the
// supervisor) whose profile for the current base has that name (cut to 32);
// owned by the user of that code (cut to 3).
void AffecterVisibiliteProfil(Byte valeur, const std::string& profil);
void AffecterVisibiliteUtilisateur(Byte valeur, const std::string& code);
// Whether a subject, student or resource owned by a user (not the
// supervisor) whose profile for the current base has that number, or who
// has that code, has a visibility other than the current visibility
// preference's value (false without a current preference). Subjects are
// looked at first, then students, then resources. The users', profiles' and
// element tables' positions are kept.
bool ExisteElementVisibiliteProfil(Cardinal profil);
bool ExisteElementVisibiliteUtilisateur(const std::string& code);

// The students' and resources' answers for their lists (the list shown must
// be theirs: students 5; resources 3, 4, 6, 7).
bool SelectionContientEleveVisible();
bool SelectionContientEleveInvisible();
bool SelectionContientRessourceVisible();
bool SelectionContientRessourceInvisible();
// Teachers (3); classes, then TD parts, then option parts (4); groups (6);
// rooms (7), in the extraction's walk: whether one is not visible.
bool ExisteRessourceInvisible();
