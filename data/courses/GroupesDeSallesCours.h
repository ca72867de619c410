// Room groups as the data hold them: a room whose number of rooms is above
// 1 stands for several interchangeable member rooms (ordinary rooms tied to
// it in the resource relations). The room-group rule of the resources (the
// smallest number of rooms a group may keep, a room joining or leaving a
// group) is served from here (ServicesSallesCours, ModificationRessources.h)
// whether a screen is open or not.
#pragma once

#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// A room standing for more than one room.
bool EstGroupeDeSalles(Cardinal numero);
// The room leaves its current group and joins `groupe` (0: none).
void RattacherSalle(Cardinal salle, Cardinal groupe);
// The current room joins `groupe` (0: leaves its group), taking the group's
// site; false when the current resource is not a room or the group is not a
// room group (data unchanged).
bool AffecterGroupeDeSallesASalle(Cardinal groupe);
// The member rooms of the group (its own relation left out); the resources
// table's position is kept.
std::vector<Cardinal> MembresDuGroupe(Cardinal groupe);

// The smallest number of rooms the current room group may keep: the largest
// of its member rooms, of the links one course holds with the group or its
// members, and of its highest occupation at one place over the year.
Cardinal NombreMinimalSallesGroupe();
// The links of the current course with the group or one of its members,
// whatever their weeks.
Cardinal NombreSallesDuGroupeDuCours(Cardinal groupe);
// Per week 1 to 52 (`compteurs[s - 1]`), the current course's room links
// with the group or its members that hold the week, counting only weeks of
// `semaines`; answers the largest in `maximum`.
void NombreSallesDuGroupeParSemaine(Cardinal groupe, const TypeDomaineHebdomadaire& semaines, Cardinal& maximum,
                                    Cardinal compteurs[52]);
// The highest occupation count of the current resource at one place over
// the weeks.
Cardinal OccupationMaxGroupe(const TypeDomaineHebdomadaire& semaines);

// Fills the rooms' group rule of ServicesSallesCours with these operations
// (done when the course tables are made).
void InstallerGroupesDeSallesCours();
