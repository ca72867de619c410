// The free-room search over the data: the search card with the course (or
// the course to create), the requested and searched weeks, the walk over
// the rooms of the chosen scope with the visibility, extraction, heading,
// capacity and site filters, each room's occupation grid (and its room
// group's) fed to TRechercheSallesLibres, the course's own evaluation and
// its same-day subject causes, and the placing or creation of the course at
// the chosen place with the ticked rooms. One search for the program, kept
// from InitialiserRecherche to LibererRecherche. Qt-free.
//
//   PreparerRechercheCours(cours);             // or PreparerRechercheCreation(...)
//   RechercheSalles().Criteres.Portee = 2;
//   if (RechercherSallesLibres()) { r.Choisir(place, ParametresRechercheCourants()); r.Cocher(0); }
//   PlacerOuCreerCoursALaPlaceChoisie(resultat);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/courses/SupLibre.h"

struct DonneesFicheCours;

// What the search is for: the selected course of the course list, a room
// reservation asked from the room list, or a course to create elsewhere.
enum TModeRechercheSalles : Byte { MRS_Cours = 0, MRS_Reservation = 1, MRS_Creation = 2 };

// The two same-day subject causes of the course's classes and parts: a
// place refused only for them is still offered.
constexpr Cardinal CausesMemeJourMatiere = 0x800 | 0x1000;

struct TCriteresRechercheSalles {
  TModeRechercheSalles Mode = MRS_Creation;
  Integer Capacite = 0;                      // 0: any
  Integer Portee = 2;                        // 0 the selected rooms, 1 the extracted rooms, 2 all rooms
  std::vector<Cardinal> SallesSelectionnees; // scope 0, in selection order
  bool AuMoinsUneSemaine = false;            // each week searched on its own
  Integer Site = 0;                          // 0: any site
  Cardinal Rubrique = 0;                     // a heading of a room family (sub-family record); 0: any
  Integer Duree = 1;                         // in slots
  bool Silencieux = false;                   // no message shown (the default answer counts)
};

struct TEtatRechercheSalles {
  TCriteresRechercheSalles Criteres;
  TRechercheSallesLibres Resultat;
  std::unique_ptr<DonneesFicheCours> Fiche;  // the search card
  TypeDomaineHebdomadaire Demandees;         // the weeks asked for
  TypeDomaineHebdomadaire Recherchees;       // the weeks asked for less the base's locked weeks
  TypeDomaineHebdomadaire SemainesSallesCours;  // covered by the course's own rooms
  std::string TexteSalles;                   // a count per week of the course's own rooms
  // Per place, the same-day subject causes due to resources that the last
  // search let pass (course search only; empty otherwise).
  std::vector<Cardinal> CausesMemeJour;
  // The searched course's current place (AucunePlace when it has none).
  Integer PlaceCours = AucunePlace;
  // The course searched (a course search with one course on the card), else 0.
  Cardinal Cours() const;
};
TEtatRechercheSalles& RechercheSalles();

// The structures made (or emptied: every list and place table, nothing
// found, no chosen place); and freed with the search card.
void InitialiserRecherche();
void LibererRecherche();

// The shape of the week (working days, slots per day) and the duration.
TParametresRecherche ParametresRechercheCourants();

// A course search: the courses loaded into a new search card over the
// modifiable weeks; the duration and the capacity (its headcount, else
// the computed one) of the first; the requested and searched weeks are the
// card's weeks within the user's working weeks; the weeks of the course's
// own rooms computed.
void PreparerRechercheCours(const std::vector<Cardinal>& cours);
// A reservation or a course to create: an empty search card of the
// duration over the weeks.
void PreparerRechercheCreation(TModeRechercheSalles mode, Integer duree, const TypeDomaineHebdomadaire& semaines);
// The searched weeks become the weeks less the base's locked weeks, the
// requested weeks the weeks; in a course search the weeks of its own rooms
// are computed again.
void ChangerSemainesRecherche(const TypeDomaineHebdomadaire& semaines);
// The weeks already covered by the course's own rooms and their text.
void CalculerSemainesSallesDuCours();

// The order of the rooms listed at a place: the user's setting (1 ticked
// first, 2 name order, 3 owner, 4 capacity, 5 rating; name order without
// settings).
Integer CleTriRechercheSalles();
// The chosen place's records sorted by that key; their count. The owner's
// key is 10 x the rank of the user whose code is the room's owner initials
// (0 unknown or none), + 1 for a protected room.
Integer TrierPlaceChoisie();

// The search over the rooms of the scope. Whether some free place was
// found ("SupLibreAucunePlaceTrouvee" as information otherwise).
bool RechercherSallesLibres();
// The same-day subject causes recorded at the place by the last search.
Cardinal CausesMemeJourDePlace(Integer place);

// The background of a cell of the place grid: inside the chosen span
// (covering the searched weeks or not), inside the course's current place,
// a place with free rooms that only the same-day subject rules refuse, a
// place without free rooms inside such a start's span, a place with free
// rooms, a place inside another free start's span of the same day, none.
enum TFondCelluleLibre : Byte {
  FCL_Aucun = 0, FCL_Libre, FCL_DansDuree, FCL_Choisie, FCL_ChoisieIncomplete, FCL_PlaceCours, FCL_MemeJour,
  FCL_MemeJourDansDuree
};
TFondCelluleLibre FondCelluleLibre(Integer place);
// Its colour (0x00BBGGRR); FCL_Aucun answers the grid's own (0xFFFFFFFF: no fill).
Cardinal CouleurFondCelluleLibre(TFondCelluleLibre fond);
// The count shown in a cell: empty without free rooms, in parentheses when
// the free weeks do not cover the searched weeks.
std::string TexteCelluleLibre(Integer place);

// The subject of a room reservation (named by "SupMatiereRéservationSalles"),
// created with an empty code when missing and asked to; 0 when none.
Cardinal MatiereReservationSalles(bool creer);

// What a placing or creation did.
struct TResultatPlacementLibre {
  Cardinal Cours = 0;           // the course placed or created
  Cardinal PremiereSalle = 0;   // the first ticked room
  bool Place = false;           // the course stands at the chosen place
};
// Places the searched course at the chosen place with the ticked rooms (or
// creates the course there). The place is checked first; a placement
// refused after the weeks and rooms were changed puts them back, and the
// answer is then false, as for every refusal.
bool PlacerOuCreerCoursALaPlaceChoisie(TResultatPlacementLibre& resultat);
