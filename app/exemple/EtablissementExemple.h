// The sample establishment, the "Lycée des Exemples": a general high school
// of three levels of four classes, each class halved into two TD parts,
// with its teachers (civility, first name, name, code, most with an e-mail
// address on the reserved domain exemple.org), its subjects with their
// usual names and colours, its rooms classed by kind with their capacities
// (classrooms, small rooms, laboratories, computer rooms, sports halls and
// an amphitheatre), a few students in each class, one curriculum, a day of
// ten hours from 08h00 to 18h00 with a lunch break, and a school year from
// the first Monday of September to early July with its holidays. About
// three hundred weekly courses (typologies Cours, TD and TP) are made
// through the program's own creation routines, then placed by the
// automatic placement.
//
//   std::string erreur = CreerBaseExemple("/home/u/.local/share/quillon/Exemple/Exemple.SMP", Date());
//
// Everything is made the same way for the same school year: the names,
// the courses and their order are fixed, the placement is deterministic.
#pragma once

#include <string>

#include "platform/Types.h"

// The first Monday of September of the school year `aujourdhui` belongs
// to: from August on, the September of its own year; before, the
// September of the year before.
TDateTime RentreeExemple(TDateTime aujourdhui);

// What the making of the base did.
struct TBilanExemple {
  Integer Cours = 0;    // courses made
  Integer Places = 0;   // placed by the automatic placement
  Integer Echecs = 0;   // left failed by it
};

// Fills the base that is open, new and empty (its grid set up by
// AppliquerGrilleHoraire with GrilleExemple()) with the establishment of
// the school year of `aujourdhui`, then runs the automatic placement. The
// connected user must hold the rights to create what it makes.
TBilanExemple PeuplerEtablissementExemple(TDateTime aujourdhui);

// Makes the base `nom` as the program's new-base command does (its grid,
// then its files), fills and places it, writes it and the supervisor's
// settings (the base opens on the courses' list beside their timetables,
// everything extracted), then closes it. Needs the program's base opening
// installed (the tables, their opening order, the web publication's table)
// and a users base whose supervisor is connected. Answers "" when the base
// was written, else what went wrong.
std::string CreerBaseExemple(const std::string& nom, TDateTime aujourdhui, TBilanExemple* bilan = nullptr);
