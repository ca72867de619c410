// Room groups: a room whose number of rooms is above 1 stands for several
// interchangeable member rooms (ordinary rooms tied to it in the resource
// relations). The operations behind the room lists: changing a room's number
// of rooms with its refusal messages, the entered headcount of a resource,
// tying rooms to a group and untying them, and the counts the refusals and
// the course card use (the data's own part of the rule is in
// data/courses/GroupesDeSallesCours.h). Logic only: no widget; messages go
// through the data layer's message hook.
//
// Room groups: a room's number of rooms with its refusal messages (the check
// codes are the data layer's VerifierNombreSalles), the entered headcount,
// tying rooms to a group and untying them, and the counts behind the refusals
// (NombreMinimalSallesGroupe: member rooms, links of one course, highest
// occupation at one place). InstallerGroupesDeSalles (start-up) points the data
// layer's ServicesAffichage.UtilisationMaxSalle and AffecterGroupeDeSalles at
// them. The distribution of a group's courses over its rooms
// (GenererSallesDuGroupe, viewmodel/settings/RepartitionSallesGroupe.cpp) scores each
// candidate room per week over a grid of room occupants and unavailable places
// built from the course links and the rooms' unavailabilities (cached for the
// run, dropped after each change); a room taken from a course gives it the
// group back for another pass, and the passes stop when one changes nothing or
// after PassesMaxRepartition. A freed course gives up with the room its other
// member-room links lying within the weeks it lost the room's rest. A family
// member's parent is recomputed and its children merged after each course; a
// child's link emptied of the group stays until the parents noted are
// consolidated after the passes (emptied links deleted; with count mode 2 a
// parent takes a room its children all hold). ServicesRepartitionSalles holds
// the count mode (default: the course's place mode, 2 for cumulable sessions),
// the children's harmonising (default: the family differences recorded again)
// and the cousin-course updates (the placement engine's pending re-ranking,
// filled by the course screens' InstallerFichesCalcul).
#pragma once

#include <vector>

#include "containers/TableIndices.h"
#include "data/courses/GroupesDeSallesCours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// --- number of rooms (current resource: a room) ---------------------------------------------

// True when the current room may take `nombre` rooms (check codes 0 to 4);
// otherwise shows why (codes 5, 7 to 10; nothing for 6) and answers false.
bool VerifierNombreSalles(Integer nombre);
// Checks, then changes the number of rooms of the room `salle`; false when
// refused or when the room does not exist.
bool ModifierNombreSallesRessource(Cardinal salle, Integer nombre);
// The entered headcount of the resource `ressource` (the resources table's
// position kept); false when it does not exist or the change is refused.
bool ModifierEffectifSaisiRessource(Cardinal ressource, Integer effectif);

// --- membership of rooms --------------------------------------------------------------------

// Sorts the list of room record numbers and ties each room to `groupe`
// (0: to no group); false when the list is empty.
bool ModifierGroupeDeSallesSelection(TypeTableIndices& salles, Cardinal groupe);
// Each room of the sorted list (emptied on return) leaves its group and
// joins `groupe` when given. A given group that is not a room with more than
// one room, or a user without the room right, changes nothing. A progress
// window is shown for more than one room.
void ModifierGroupeDeSallesDesSalles(TypeTableIndices& salles, Cardinal groupe);
// Every member room leaves the current room group; false when the current
// resource is not a room group.
bool DissocierSallesDuGroupe();


// --- counts ---------------------------------------------------------------------------------

// The largest number, over the weeks of `semaines`, of the links of the
// current course with the current resource.
Cardinal NombreMaxUtilisationsParSemaine(const TypeDomaineHebdomadaire& semaines);
// The highest number of simultaneous uses of the current resource (its
// links with courses that have a place) at one place over the weeks, leaving out the
// places of `exclues` (place p at index p).
Cardinal OccupationMaxHorsPlaces(const TypeDomaineHebdomadaire& semaines, const std::vector<bool>& exclues);

// --- courses and the distribution ------------------------------------------------------------

// The passes of a distribution stop after this many (courses that keep
// taking a room from each other would otherwise never end).
constexpr Integer PassesMaxRepartition = 20;

// One more use of the group by the current course for the weeks: the
// course's links with the group take the weeks in turn, the weeks a link
// already held going on to the next; what is left gets a new link. False
// without a current course or weeks, or when the new link is refused.
bool AjouterGroupeDeSallesACours(Cardinal groupe, TypeDomaineHebdomadaire semaines);
// Replaces the room group, week by week within `semaines`, by member rooms
// in the placed visible extracted courses: each candidate room (the list
// ends at its first 0 entry, 100 at most) is scored per week (1000 when the
// course has the room the week before or after, 400 per edge of the course
// against the day's edge or a taken place, 1 per free place or -10 where the
// room is unavailable, 200 per resource (100 per teacher) it shares with
// the course before it on the day in that room); a room taken
// from another course gives that course the group back, and the passes
// start again while one took a room and changed something, `passesMax` at
// most. Weeks no room is free for stay on the group. Answers the passes run
// (0: `groupe` is not a room group).
Integer GenererSallesDuGroupe(Cardinal groupe, const std::vector<Cardinal>& candidates,
                              const TypeDomaineHebdomadaire& semaines, Integer passesMax = PassesMaxRepartition);

// What the distribution asks of the course families and of the cousin
// courses. Defaults: the course's place mode as its count mode, the family
// differences recorded again, no cousin courses to update.
struct TServicesRepartitionSalles {
  // The count mode of the course (2: counted by its occurrence count, the
  // place mode MP_VariableCumulable).
  THook<Byte(Cardinal cours)> ModeDeCompteCours;
  // The children of the current course's family compared and brought in line.
  THook<void()> HarmoniserCoursFils;
  // Runs the pending updates of cousin courses.
  THook<void()> MettreAJourCoursCousins;
};
extern TServicesRepartitionSalles ServicesRepartitionSalles;
