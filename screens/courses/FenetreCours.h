// The course card as the "course window" of the timetable displays: what
// the zoomed-grid frame and the weekly planning ask of the card through
// ServicesCadreZoom (the resource of a row dragged out of the card's lists,
// the window hidden and shown again around a drop, its lists refilled), and
// where a card row released over those displays goes. Also the card's own
// settings that lower layers read: the list whose row last opened a pick
// list (ServicesHotesAffichage.ListeRessourcesFicheCours) and the option
// that makes a card of one placed course variable
// (ServicesEdite.OptionVariableCoursPlace). Qt-free header.
//
//   if (DepotLigneVersAffichage(TypeListeCourante, servicesAffiches) &&
//       DeposerLigneFicheCours(genre, nonAffichable, liste, ecran))
//     return;   // the display took the row
#pragma once

#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class TObject;

// Whether a card row released over a timetable display belongs to that
// display rather than to the card: on the courses list (type 8), the
// students list (5), or a teachers, classes, groups or rooms list (3, 4, 6,
// 7) while the services display is not up.
bool DepotLigneVersAffichage(Byte typeListe, bool servicesAffiches);

// The weekly planning's drop of a card row (its frame lives in the
// settings screens, which fill the hook): false when the screen point is
// outside its grid; inside, with `verifierSeulement` the row is not shown
// (the message when `avertir`), otherwise its resource is. Default: false.
extern THook<bool(bool verifierSeulement, bool avertir, TObject* liste, TPoint ecran)>
    DeposerSurPlanningHebdomadaireHook;

// A card row of list kind `genre` (0 the subject, 1 to 6 the resources)
// released at a screen point: the zoomed-grid frame takes it when one of
// its shown panels is under the point, else the weekly planning when its
// grid is; whether one of them took it. A row marked not showable is not
// shown (a resource's row says why, the subject's row says nothing).
bool DeposerLigneFicheCours(Byte genre, bool nonAffichable, TObject* liste, TPoint ecran);

// The card list whose row last opened its heading's pick list: 0 the
// subject's, 1 to 6 the resources' (teachers to rooms). 0 until a row is
// edited; every edit that opens a pick list sets it and nothing else
// changes it. A Ctrl-click on a course block drops the selection dialog's
// kept Ctrl state when it is not 0.
Integer ListeRessourcesFicheCours();
void NoterListeRessourcesFicheCours(Integer liste);

// The card's option that a resource added to a card of one placed course
// joins it where it is free in some weeks only (the course made variable).
// Clear; the card offers no control that sets it.
extern bool OptionVariableCoursPlaceFiche;

// The course card's display options: the own-courses flags (a part, a
// class, a group shows only its own courses) of the grid that shows the
// card's courses. All set at start.
struct TOptionsAffichageFiche {
  bool Parties = true, Classes = true, Groupes = true;
};
TOptionsAffichageFiche& OptionsAffichageFicheCours();

// The card keeps only its courses that concern, over the user's working
// weeks, one of the resources a grid shows: each resource, a group's
// members, a class's or a part's tied classes and parts unless the grid
// that shows it keeps to its own courses (the zoomed grid's panel showing
// it, else its first panel; without that frame the card's display
// options); with `eleve` the resources are students and stand for their
// classes and parts. No resource empties the card.
void ChargerCoursRessourcesFiche(const std::vector<Cardinal>& ressources, bool eleve);

void InstallerFenetreCours();
void DesinstallerFenetreCours();
