// The program's description of its own screen, for the journeys that drive
// it from outside (tests/app/parcours/). When the environment variable
// QUILLON_INSPECTION names the path of a Unix socket, the program listens
// there and answers each connection's one-line request with a JSON
// description of what it shows: every top-level window (its X window, title,
// geometry, whether it is mapped, modal, active, its transient owner), the
// tree of the controls of each form (name, class, caption, rectangle on the
// screen, the client area its children stand in when its own frame takes
// part of the rectangle, visibility, state, focus, the part its parents
// leave visible, the cursor it gives the pointer when not the default one;
// a password entry's text as its mask), the items of the menus that are
// open and of the menu bars, the texts each self-painted control drew at
// its last painting (marked "coupe" when its clipping hid part of one,
// "coupe_largeur" when part of its width), the text a native entry field
// shows (a password entry's as the widget masks it), and the elements that
// self-drawn controls describe (rows and cells of a list, tabs, course
// blocks...). Without the variable nothing of this exists: no socket, no
// recording of texts.
//
// A self-drawn control describes its elements through a function registered
// for its class (and its subclasses that register none of their own), from
// the control's own source file:
//
//   void DecrireElementsListe(TControl* c, TElementsInspection& elements) {...}
//   const bool inscrit = InscrireDescriptionElements(TMaListe::StaticClass(), DecrireElementsListe);
//
// Requests:
//   etat   the whole description (one JSON object, then the connection ends)
//   ping   answers {"pret": true}
// Qt-free.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/WinTypes.h"

class TControl;

// One part of a self-drawn control that a user aims at: its kind ("ligne",
// "cellule", "onglet", "bouton", "bloc"...), its text (left empty, it is
// made of the texts the control last drew inside the rectangle), its
// rectangle in the control's client coordinates, and what identifies it
// (a course number, a row, a column name...).
struct TElementInspection {
  std::string Genre;
  std::string Texte;
  TRect Rect;
  std::vector<std::pair<std::string, std::string>> Attributs;
  bool Selectionne = false;
};
using TElementsInspection = std::vector<TElementInspection>;

// How the controls of a class describe their elements, in their client
// coordinates; asked only while the program answers an inspection.
using TDescriptionElements = void (*)(TControl* controle, TElementsInspection& elements);
// Registers it for the class and the subclasses without their own; answers
// true (for a static initialiser).
bool InscrireDescriptionElements(TClass classe, TDescriptionElements description);

// Starts listening when QUILLON_INSPECTION is set (once; the widget
// application must exist). True when the program now answers.
bool DemarrerInspectionSiDemandee();
// Whether the program answers inspections (then the self-painted controls'
// texts are recorded at each painting).
bool InspectionActive();
// Stops listening and removes the socket file (at the end of the program).
void ArreterInspection();
