// The data of the room group management screen: one management run on one
// room group (the current resource when it starts): how many rooms it
// needs, which rooms could join it (covering its needs totally or
// partially), moving rooms in and out, saving the new membership, and the
// extraction that shows the courses using the group while the screen is
// open (put back as it was when it closes). Logic only, no widget.
//
//   InitialiserGestionGroupe();           // the group is the current resource
//   MarquerCoursDuGroupe();
//   ListerSallesCandidates(false, totales, partielles);
//   ...                                   // the screen moves rooms
//   EnregistrerSallesGroupe();
//   TerminerGestionGroupe();              // extraction flags restored
//
// The data of the room group management screen: one run's state (occupation and
// needs objects, the room slots with the empty slots of missing rooms in front,
// the removed rooms), the candidate rooms, saving the membership, and the
// extraction that shows the group's courses, each course's flag kept in bit
// 0x80 of its working family bits and put back at the end; the display's moves
// (a room into the last needed entry or after the rows, a removed room added
// back counting as tied again), the occupation counted again after each, and
// the checks of the moves and of the distribution, which the operations make
// themselves. The display is screens/settings/rooms/FicheGeneration.h; its
// drags are the skinned lists' own (the row taken out of one list and released
// over another), never a drag of the widget library.
#pragma once

#include <memory>
#include <vector>

#include "data/resources/SupDisponibilites.h"
#include "platform/Types.h"

// The capacity of the group's room slots.
constexpr Integer CapaciteSallesGroupe = 100;

// State of the run (valid between InitialiserGestionGroupe and
// TerminerGestionGroupe).
// Per week and place: the number of the group's rooms in use and the
// availability flags; filled further by the screen.
extern std::unique_ptr<TDisponibilite> OccupationGroupe;
// Per week and place: the rooms still needed; week grid 0 holds a count to
// subtract from every week.
extern std::unique_ptr<TDisponibilite> BesoinsGroupe;
// The group's room slots, position p (from 1) at index p - 1, 0 for an
// empty slot: first the empty slots of rooms still needed, then the tied
// rooms, then the rooms added during the run.
extern std::vector<Cardinal> SallesGroupe;
// Rooms taken out of the group during the run (sorted).
extern std::vector<Cardinal> SallesRetirees;
extern Cardinal GroupeCourant;
extern Integer NombreSallesGroupe;   // the group's number of rooms
extern Integer NombreSallesLiees;    // rooms tied at the start
extern Integer NombreSallesAjoutees; // rooms added during the run
extern Integer NombreSallesManquantes;
extern Integer OccupationMax;            // highest count in use over the year
extern Integer OccupationMaxModifiable;  // the same over the modifiable weeks
extern bool RestaurationPendante;        // the courses' extraction is to be put back
extern bool AucunCoursDuGroupe;          // no course uses the group in the modifiable weeks

// Starts a run on the current resource (a room group); its position is kept.
void InitialiserGestionGroupe();
// The rooms tied to the group, stored from slot 1.
void CompterSallesGroupe();
// The rooms needed beyond the tied ones, the empty slots put in front.
void CalculerBesoinsGroupe();
// Takes the placed courses of the removed rooms off the cells of `objet`.
void SoustraireCoursSalles(TDisponibilite& objet);
// The current resource as a candidate room: 0 not possible, 1 covers the
// group's needs totally, 2 partially.
Integer EvaluerSalle(Integer effectifRequis, Cardinal siteGroupe);
// The candidate rooms (positions in the resources' index 1), listed rooms
// only (and extracted ones only when asked); the table positions are kept.
void ListerSallesCandidates(bool seulementExtraites, std::vector<Cardinal>& totales, std::vector<Cardinal>& partielles);
// Unties the removed rooms, ties the group's rooms, and leaves the tied
// rooms extracted.
void EnregistrerSallesGroupe();
// Saves every course's extraction flag and extracts exactly the courses
// using the group in the modifiable weeks.
void MarquerCoursDuGroupe();
// Puts back the extraction flags saved by MarquerCoursDuGroupe (also called
// before the course extractions extract).
void RestaurerExtractionCours();
// Ends the run: frees its state, restores the extraction, makes the group
// current again.
void TerminerGestionGroupe();

// --- the frame's moves (the management screen calls these) --------------------------------------

// The rows of the group list: the rooms still needed (empty entries) first,
// then the tied rooms and those added.
Integer NombreLignesGroupe();
// The room of a row from 1 (0 for an empty entry or outside the rows).
Cardinal SalleDeLigneGroupe(Integer ligne);
// Rooms may be moved in and out: outside consultation mode, with the right
// to modify rooms.
bool DeplacementSallesPermis();
// A room the user may move (the right above, and a room he may reach).
bool SalleDeplacable(Cardinal salle);
// The group's courses may be distributed: outside consultation mode, for
// the base's administrator or with the right to distribute, while some
// course still uses the group and no room is still needed.
bool RepartitionPermise();

enum TResultatAjoutSalle { AS_Refusee, AS_GroupeComplet, AS_Ajoutee };
// Adds a room: into the last empty entry while rooms are still needed,
// else after the last row; a removed room counts as tied again. The
// occupation is counted again and the rooms still needed computed. Refused
// when moves are not allowed or the room may not be moved; the group full
// (tied + added = its number of rooms) changes nothing.
TResultatAjoutSalle AjouterSalleGroupe(Cardinal salle);
// Removes the room of a row (from 1): a room tied at the start goes to the
// removed rooms, one added since only leaves; the rows after it move up;
// then the same counts. False for an empty entry or a refused move.
bool RetirerSalleGroupe(Integer ligne);
// The occupation counts: the group's availability less the removed rooms'
// courses; the rooms still needed per place: the same, less each free week
// of an added room (every week when it is free all year), plus one per
// week where an added room is busy.
void RecompterOccupationGroupe();
// Writes the membership (EnregistrerSallesGroupe), marks the base
// modified, and counts the added rooms as tied from then on.
void EnregistrerModificationsGroupe();
// Saves, then distributes the group's courses over its rooms over the
// treatment's modifiable weeks; refused (0) unless RepartitionPermise.
// The passes run.
Integer RepartirCoursGroupe();
