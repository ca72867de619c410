// The course card and the resource lists of the other displays: while the
// zoomed grid, the day planning or the weekly planning is up, each resource
// list's current selection follows the card (kept when it is on the card or
// tied to one of its entries, else the card's first fitting entry of that
// list's kinds, else nothing).
#pragma once

#include "platform/Types.h"

struct DonneesFicheCours;
struct EntreeFicheCours;

// Switches that turn off, one by one, the ways a selected resource is tied
// to an entry of the card besides being the entry's own resource.
struct TLiensFicheCoursCoupes {
  bool PartiesParRattachement = false;  // TD and option parts by their class or part links
  bool ClassesParParties = false;       // classes by their parts
  bool GroupesParMembres = false;       // groups by their members
};

// The first entry of the card that is the resource or is tied to it, shown
// under the list reduction and with weeks meeting the user's weeks
// (nullptr when none).
EntreeFicheCours* EntreeLieeAuCoursFiche(Cardinal ressource, DonneesFicheCours& fiche,
                                         const TLiensFicheCoursCoupes& coupes = {});
// Whether the resource is tied to the entry (the switches as above).
bool EstRessourceLieeAuCoursFiche(Cardinal ressource, const EntreeFicheCours& entree,
                                  const TLiensFicheCoursCoupes& coupes = {});

// For the teachers', classes', groups' and rooms' list types (not the
// current one), keeps, replaces or clears the current selection by the
// card. Does nothing unless one of the three displays is up and the card
// holds courses.
void DeselectionnerRessourcesHorsFiche(DonneesFicheCours& fiche, const TLiensFicheCoursCoupes& coupes = {});

// Whether the first entry of the kind the current resource list shows, or
// else the first entry of one of the other kinds, is a resource shown
// under the list reduction whose weeks meet the user's weeks.
bool RessourceVisibleDansFiche(DonneesFicheCours& fiche);
