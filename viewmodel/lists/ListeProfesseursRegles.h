// The rules of the teachers list frame that need no display: the columns
// it shows by display, management and rights, which cells may be edited in
// which mode, the mouse cursor over a cell, the texts of its hours columns
// and when the gap is drawn in red. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// What decides the teachers list's columns.
struct TContexteListeProfesseurs {
  bool Presence = false;        // the "PRESENCE" display
  bool ModeCFA = false;         // the apprentice-centre management of the base
  bool DroitOccupation = false; // the right to consult the teachers' hours
  bool Administrateur = false;  // the user administers the base
};
// The columns in their order. The password column is offered to the
// base's administrator only (its cell shows a fixed mask).
std::vector<std::string> ColonnesListeProfesseurs(const TContexteListeProfesseurs& c);

// Visibility and the four apprentice-centre hour columns react in every
// mode; the others outside consultation with the right to change teachers.
bool ColonneProfesseurEditable(const std::string& cle, bool consultation, bool droitModifier);

// The mouse cursor over the list: under the header row (the creation line
// included) the double-click cursor over the weekly entries of the
// apprentice-centre period columns (T1, T2 done, T3), the default one
// elsewhere; over the header row the default one over a column without
// title, else no change.
enum class TCurseurListeProfesseurs : Byte { Inchange, Defaut, DoubleClic };
TCurseurListeProfesseurs CurseurListeProfesseurs(bool entete, const std::string& cle, bool avecTitre);

// The hours the list shows for the current teacher, every column in the one
// form of the period occupation: hours, the separator and two digits of
// minutes ("259h30"), so that no column writes hundredths of an hour
// ("259,50") beside another's minutes. Keys: "ColProfApportAnnuel" (the
// service, "-" without one), "ColProfOccAnnuel", "ColProfPond" (weighted
// hours less placed ones), "ColProfOccPond" (weighted hours),
// "ColProfEcartAnnuel" (the gap, empty while nothing is due nor placed) and
// "ColProfOccPeriode"; empty for any other key.
std::string TexteHeuresProfesseur(const std::string& cle);

// The current resource's hours over the user's working weeks, thousands of
// hours set apart by a space (the period occupation column of the lists).
std::string TexteHeuresPeriodeRessource();

// The gap is drawn in red only while the teacher has more hours placed than
// his service gives him: a gap above 0, never a nil or negative one.
bool EcartProfesseurEnRouge();
