// The Edit menu's commands on the elements of the current list: each one
// hands over to the list layer's editing of the selected rows, after
// checking by itself that the session is in modification mode and that the
// user may modify the list's kind (the menu's state may be older than a
// change of mode or of rights). Qt-free.
//
//   RemplirCommandesMenusEdition(Menus->Commandes);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Types.h"

class TMenuItem;

// The rights the check reads.
struct TDroitsEdition {
  bool Consultation = false;
  bool Matiere = false, Prof = false, Diplome = false, TD = false, Eleve = false, Salle = false, Cursus = false;
};
// Whether the elements of a list type may be edited: never in
// consultation; subjects, teachers, students, rooms and curricula or
// modules by their right; classes with the right on classes or on their
// parts; groups need none; other lists refused.
bool EditionListePermise(Integer typeListe, const TDroitsEdition& droits);
// The same for the session's mode, the connected user and the current list.
TDroitsEdition DroitsEditionCourants();
bool EditionListeCourantePermise();

// The course editing items need modification mode and the right to
// modify courses.
bool EditionCoursPermise();
// The courses the automatic grouping takes: those of the course index that
// are shown, in the working weeks and extracted, in the index's order, the
// children left out.
std::vector<Cardinal> CoursExtraitsAGrouper();
// After the question, the extracted courses grouped automatically; whether
// it ran.
bool GrouperCoursExtraitsAuto();
// After the question, the resources whose rows are selected on the course
// card window made present in the card's courses over every week (under
// the wait window), the card computed again and shown; whether it ran.
bool RendrePresentesRessourcesSelectionneesFiche();

void RemplirCommandesMenusEdition(std::map<std::string, std::function<void(TMenuItem*)>>& commandes);
