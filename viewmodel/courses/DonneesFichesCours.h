// The three course cards of the course screens: the course card's own
// (the course selection, made current for the data layer's FicheCoursCourante),
// the course creation dialog's and the extraction dialogs'. `UsageListesFiche`
// tells the shared card-list routines, the selection dialog and the free-room
// search which card is in use: 0 the course card, 1 the creation dialog, 3
// the extraction dialogs. The cards are made with the placement data of an
// opened base and freed with them. Qt-free.
//
//   DonneesFicheCours* k = DonneesFicheCoursCourante();   // nullptr until a base is open
//   UsageListesFiche() = MEC_Creation;                    // the creation dialog's card edited
#pragma once

#include "data/courses/FicheCours.h"
#include "platform/Types.h"

DonneesFicheCours* DonneesFicheCoursCourante();
DonneesFicheCours* DonneesFicheCoursCreation();
DonneesFicheCours* DonneesFicheExtraction();
Integer& UsageListesFiche();
// The card of a screen mode (TModeEcranCours): 1 creation, 3 extraction,
// any other the course card.
DonneesFicheCours* FicheDeUsage(Integer usage);

// Makes the three cards (the course card initialised over the user's
// working weeks and made the data layer's current card); frees them.
void CreerDonneesFichesCours();
void LibererDonneesFichesCours();
// After a base is read: the course card emptied over the user's working weeks.
void InitialiserFicheCoursCourante();

// The resource whose timetable stands for a card: its first entry, in the
// headings' order (teachers, groups, classes, TD parts, option parts,
// rooms), of a resource shown to the user; its kind and record number.
// False (nothing changed) for a card without such an entry.
bool RessourceDeFicheCours(const DonneesFicheCours& fiche, Byte& genre, Cardinal& ressource);

// Fills the opening's and the reading's hooks of the cards and the card
// editing's screen mode; the uninstaller gives them back their defaults.
void InstallerDonneesFichesCours();
void DesinstallerDonneesFichesCours();
