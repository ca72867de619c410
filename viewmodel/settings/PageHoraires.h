// The hours page's label edits without widgets, on the page's own copy of
// the two label lines (start and end of each place of the day): one label
// applied with or without carrying over, and the reset to regular labels
// from the grid geometry. The page writes its copy back when it is left,
// only where a label changed. What the page lets the user change, and each
// row's boxes as stored (TVueHoraires, TVueRangeeHoraires). Qt-free.
//
//   TLibellesPage l = ReinitialiserLibellesPage(2, 20);   // 08h00 ... 18h00
//   AppliquerLibellePage(l, 3, LigneLibellesDebut, "09h45", true);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// Line 0 the start labels, line 1 the end labels, one entry per place.
using TLibellesPage = std::array<std::vector<std::string>, 2>;

// Label `texte` (cut to 6) for place `place` of line `ligne`. With
// `reporter` and both the label and the former one non-empty, the
// difference between them (or a change of the fill character of a
// one-digit hour) moves every later label of that line, from that place to
// the day's end, each by the same minutes, wrapping over midnight; an
// invalid label on the way is emptied. Otherwise the label alone changes.
void AppliquerLibellePage(TLibellesPage& libelles, Integer place, Integer ligne, const std::string& texte,
                          bool reporter);
// Regular labels from the first hour of the day (8, or 24 less the day's
// hours when the day has more than 16), hours padded with "0".
TLibellesPage ReinitialiserLibellesPage(Integer placesParHeure, Integer placesParJour);

// The page's controls above the rows whose state follows the right to
// change the labels, each named as its control.
struct TVueHoraires {
  TEtatControle EditNomEtablissement, CheckRepartir, BtnReinitaliserLibellesHoraires;
};
void ReglerVueHoraires(bool permis, TVueHoraires& v);

// One row's boxes (its place's start and end, on screen and in print).
struct TVueRangeeHoraires {
  TEtatControle EcranDebut, EcranFin, ImpressionDebut, ImpressionFin;
};
struct TDonneesRangeeHoraires {
  bool Permis = false;            // the user may change the labels
  bool Premiere = false;          // the day's first place
  bool Derniere = false;          // ... its last
  bool EcranDebut = false, ImpressionDebut = false;  // the stored start label's flags
  bool EcranFin = false, ImpressionFin = false;      // the stored end label's flags
};
// The boxes ticked as stored. Only the start boxes of the later places are
// the user's: the end of a place follows the start of the next one, and the
// day's first start stays as it is. The end screen box shows on the last
// row alone, where it closes the day.
void ReglerVueRangeeHoraires(const TDonneesRangeeHoraires& d, TVueRangeeHoraires& v);
