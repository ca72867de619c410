// What the grid panels and the zoomed-grid frame read and write of the
// timetable data and the user's preferences, in a unit that includes no
// widget header (see viewmodel/grid/DonneesGrilleZoom.h). Every routine keeps the
// current records of the tables it moves. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// Whether the resource (kind 6: the student) still exists.
bool RessourceGrilleExiste(Byte genre, Cardinal ressource);
// Whether the resource exists and has a name.
bool RessourceGrilleNommee(Cardinal ressource);

// The three own-courses flags of the grids (a part, class or group shows
// only its own courses), kept in the user's preferences.
struct TCoursPropres {
  bool Parties = true, Classes = true, Groupes = true;
};
// The preferences' flags (all set without preferences).
TCoursPropres LireCoursPropresUtilisateur();
// Written to the preferences (nothing without preferences).
void EcrireCoursPropresUtilisateur(const TCoursPropres& flags);

// The caption of a grid panel: the student's first and last name, the
// teacher's name with first name and civility, a TD or option part's name
// with its parentage (no code, under the user's two class-naming options),
// else the resource's name; leading blanks removed.
std::string NomRessourceGrille(Byte genre, Cardinal ressource);

// Whether the resource has a course not placed (states 0, 3, 4; no parent)
// over the user's modifiable weeks among its own courses.
bool RessourceAvecCoursNonPlaces(Cardinal ressource);
// The rows of the list of the resource's unplaced courses (the grids'
// "Cours non placés"): those courses, each child with its parent, each
// once, in the order of the course list (the course index 3, every course
// it holds, extracted or not); none without the resource.
std::vector<Cardinal> CoursNonPlacesRessource(Cardinal ressource);
// That list's caption: "Cours non placés de", a teacher's civility when he
// has one, the resource's name.
std::string TitreCoursNonPlacesRessource(Cardinal ressource);
// A row of that list validated: the course list's selections emptied, the
// course made current and extracted when it was not, then made the course
// selection (ServicesHotesAffichage.SelectionnerCours, which loads the
// card). The caller refreshes the display and shows the card. False when
// the course no longer exists.
bool ChoisirCoursNonPlace(Cardinal cours);

// The grid place the mouse last met (made by NouvellePositionGrille): false
// when it already is (x, y) of that kind and shift state; otherwise it
// becomes that place and the answer is true.
class TPositionGrille;
bool ChangerPositionSurvolee(TPositionGrille* position, Integer x, Integer y, Byte genre, Byte etatTouches);
// Back to no place, so that the next move decides again.
void OublierPosition(TPositionGrille* position);

// The session marked modified (SignalerModificationDonnees).
void SignalerModificationGrille();

// Whether the user sees the resource (EstRessourceAffichee).
bool RessourceGrilleAffichee(Cardinal ressource);
// The room group holding the room, 0 when none.
Cardinal GroupeDeSalleGrille(Cardinal salle);
