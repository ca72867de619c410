// What the timetable grids read and edit of the day's hours: a grid place
// with the kind of place and the mouse's shift state (TPositionGrille), the
// hour labels written on the rows of a weekly grid, and the setters of the
// lunch window. The labels are two lines of the base's preferences block
// (BlocPreferencesBase.LibellesDebut and LibellesFin, saved with the base's
// parameters): line 0 the label at the start of each place of the day,
// line 1 the label at its end, each with a screen flag and a print flag.
// The hour separator is the text of "SupConstH" ("h").
//
//   LibellesHeuresParDefaut();                    // 08h00, 08h30 ... from 8 o'clock
//   RecalculerLibellesHeures(2, 0, true, "09h15", true);  // place 2 and later move by 15 min
//   ModifierLibelleHeure(0, 4, "10h05");          // recorded, saved, session modified
//
// Changes are made by the base's administrator outside consultation mode:
// the recorded setters refuse other users (false, nothing changed). Qt-free.
//
// The hour labels work on the base preferences block's two label lines
// (BlocPreferencesBase.LibellesDebut and LibellesFin), growing a line up to the
// place asked (145 at most); their recorded setters refuse anyone but the
// base's administrator and every change in consultation mode. Week, period,
// calendar, subject and sub-family texts are in viewmodel/common/LibellesSemaines.h,
// over the data layer's tables and the French FormatSettings.
#pragma once

#include <string>

#include "data/resources/SupParametresPreferences.h"
#include "platform/Types.h"

// A place of the week grid as a label: the day's name, a blank and the
// hour its place starts at, and, over more than one step, "-" and the hour
// its last one ends at.
std::string LibellePlaceGrille(Integer place, Integer pas);

// A place of a grid as the mouse last met it.
class TPositionGrille {
 public:
  TPositionGrille() { Reinitialiser(); }
  // Column and row of a cell, or a title's index and 0.
  Integer X = 0;
  Integer Y = 0;
  Byte Genre = 0;        // 3 a cell, 1 a column title
  Byte EtatTouches = 0;  // the mouse event's shift state
  // Every field 0.
  TPositionGrille& Reinitialiser();
  void Copier(const TPositionGrille& source) { *this = source; }
  void Affecter(Integer x, Integer y, Byte genre, Byte etatTouches);
  // The four fields equal.
  static bool Egal(const TPositionGrille& a, const TPositionGrille& b);
};

constexpr Integer LigneLibellesDebut = 0;
constexpr Integer LigneLibellesFin = 1;
constexpr Integer LongueurLibelleHeure = 6;

// The label of a line (0 start, 1 end) and place of the day (0 to 144),
// nullptr outside; the line grows to the place when needed.
TLibelleHeure* EntreeLibelleHeure(Integer ligne, Integer place);
// Its text, empty outside the table.
std::string TexteLibelleHeure(Integer ligne, Integer place);

// The hour separator, "h" when the translation has none.
char SeparateurHeure();
// Hours and minutes, each corrected once (minutes by an hour, hours into
// 0..23), as "08h05" with `remplissage` before a one-digit hour; cut to 6.
std::string FormaterHeure(Integer heures, Integer minutes, char remplissage);
// Reads "8h05" (or "9": 9 hours, 0 minutes); a part that is no number reads 0.
void LireHeure(const std::string& texte, Integer& heures, Integer& minutes);
// Not empty, the third character the separator, the first a digit or a
// blank, the second, fourth and fifth digits.
bool LibelleHeureValide(const TLibelleHeure& entree);

// Without `decalage`, rebuilds the labels from place `place` to the day's
// end, from the hour `texte`, the flags set on whole hours. With it (after
// an edit of label (ligne, place)), moves that label and every later one
// of the day by the difference between `texte` and the old label (a start
// label of the edited place only when the start was edited), emptying the
// labels that are not valid; an empty text, an empty label or `visible`
// false just stores the text. Records and saves nothing.
void RecalculerLibellesHeures(Integer place, Integer ligne, bool visible, const std::string& texte, bool decalage);
// Start label of place 0 and end label of the day's last place shown; the
// end label of each other place takes the flags of the next start label.
void VisibilitesParDefaut();
// Every label from 8 o'clock.
void LibellesHeuresParDefaut();

// Recorded changes: an equal value answers false and does nothing; else the
// treatment code is pushed, the value stored, the base's parameters written,
// the session marked modified, the code popped, and the answer is true.
bool ModifierLibelleHeure(Integer ligne, Integer place, const std::string& texte);
bool ModifierVisibleEcranLibelleHeure(Integer ligne, Integer place, bool visible);
bool ModifierVisibleImpressionLibelleHeure(Integer ligne, Integer place, bool visible);

// The lunch window: first place, the place just after it, the service's
// length in places and the resource kinds concerned (a kind set switches
// the window on when not empty).
bool ModifierDebutDemiPension(Integer place);
bool ModifierFinDemiPension(Integer place);
bool ModifierDureeServiceDemiPension(Integer places);
bool ModifierGenresRessourcesDemiPension(Byte genres);
// Puts the window back in the day: with `tout` false everything to its
// defaults (around midday, one hour, teachers, classes and parts, off);
// with `tout` true only what does not fit.
void NormaliserDemiPension(bool tout);
