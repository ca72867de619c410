// What the timetable data ask of the main window and the list screens, as
// hooks with harmless defaults: the application fills them at start-up, tests
// with fakes. The data never include the widget layer.
#pragma once

#include <functional>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// Marks the working session of the open base as modified (once) and tells the
// session's observer. Called by every table unit after a change was written.
// Default: nothing.
extern std::function<void()> SignalerModificationHook;
void SignalerModificationDonnees();

// The main window's refresh, asked after a calendar change. Default: nothing.
extern std::function<void()> RafraichirFenetrePrincipaleHook;
void RafraichirFenetrePrincipale();

// The kind of list screen open (3 teachers, 4 classes and parts, 5 students,
// 6 groups, 7 rooms; 0 when none). Default: 0.
extern std::function<Integer()> GenreListeAfficheeHook;
Integer GenreListeAffichee();

// The record numbers selected in the list of a kind. Default: none.
extern std::function<void(Integer genreListe, TypeTableIndices& selection)> SelectionListeHook;
void SelectionListe(Integer genreListe, TypeTableIndices& selection);

// The web publication table (".PSI") lives with the web publication; the
// base's opening and closing order reaches it through these. Defaults: nothing.
struct TRoutinesTablePublication {
  std::function<void()> Creer;
  std::function<void()> Liberer;
  std::function<void()> Declarer;
  std::function<void()> CreerParDefaut;
  std::function<void()> SauverPointeur;
  std::function<void()> RestaurerPointeur;
};
extern TRoutinesTablePublication TablePublicationHooks;
