// The main window's period selector handed to the week treatments: the
// rows read as the treatments see them, an edit remembered before it
// starts and treated after it (the working weeks, the weeks of the card's
// courses, the presence of the card's resource), the session count typed
// out of its bounds, and the resource row filled from the course card's
// selected rows.
//
//   od->SurPreModificationDomaine = [od](TObject*, Integer n) { AvantEditionObjetDomaine(od, n); };
#pragma once

#include <vector>

#include "data/courses/SupAffDomaine.h"
#include "platform/Types.h"
#include "viewmodel/main/SupObjetDomaine.h"

class TQSSkinObjetDomaine;

// The selector's rows keyed as the treatments number them (with the
// potential row when the selector has four rows).
std::vector<TLigneDomaine> LignesObjetDomaine(TQSSkinObjetDomaine* od);
// Before and after the edit of row `numero` (1 at the bottom); whether the
// edit changed the courses or the working weeks.
void AvantEditionObjetDomaine(TQSSkinObjetDomaine* od, Integer numero);
bool ApresEditionObjetDomaine(TQSSkinObjetDomaine* od);
// Whether an edit is being treated (its questions may be up): the
// selector's update then leaves the rows alone, the edited one among them.
bool TraitementObjetDomaineEnCours();
// A session count typed out of the row's bounds: the message, and the edit
// is left.
void ValeurHorsBornesObjetDomaine(TQSSkinObjetDomaine* od, Integer numero);
// The resource row as the card's selection leaves it.
void RemplirLigneRessourceObjetDomaine(TQSSkinObjetDomaine* od, const TLigneRessourceFiche& ligne);

// The course card's week part (nothing for no card).
struct DonneesFicheCours;
TSemainesFicheDomaine LireSemainesFicheDomaine(const DonneesFicheCours* fiche);
// The course-period row's holidays: for a card of one placed course, the
// public holidays on its day over its weeks; none otherwise.
TypeDomaineHebdomadaire FeriesCoursUnique(const DonneesFicheCours* fiche);

// The calendar chooser follows the course card: when no class or part of
// the card uses the calendar chosen, the first one of them that has a
// calendar gives its own (made the user's). Nothing for an empty card.
void SuivreCalendrierFicheCours(TQSSkinObjetDomaine* od);

// Fills ServicesEditeursSemaines' refreshes and the resource row, and the
// grids' and lists' calendar following, from the main window.
void InstallerEditionObjetDomaine();
void DesinstallerEditionObjetDomaine();
