// The arithmetic of the move block and the best-place block, as plain
// integer functions (namespace geometrie_deplacement), tested as tables:
// where a dragged block may go along time within its resource day, the
// pixel bounds of a resize, the cursor a hover shows, the rank of a week
// written in a move shape, and the open frame of the best place.
// Qt-free.
#pragma once

#include <array>
#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

namespace geometrie_deplacement {

// The depth of the edge zone of a move shape along time, from its start or
// its end edge: where a press resizes instead of moving.
Integer ZoneBord(Integer marge);

// The cursor numbers of the move shape (0: the default cursor).
constexpr Integer CurseurDefaut = 0;
constexpr Integer CurseurVersLeBas = 3, CurseurVersLeHaut = 4, CurseurDoubleVertical = 5;
constexpr Integer CurseurVersLaDroite = 6, CurseurVersLaGauche = 7, CurseurDoubleHorizontal = 8;

// The four resize flags: [0] the start may move earlier, [1] the start may
// move later, [2] the end may move later, [3] the end may move earlier.
using TPeutRedimensionner = std::array<bool, 4>;
// The flags from the durations: the current one, the longest towards the
// start (a), towards the end (b) and the shortest (c).
TPeutRedimensionner FlagsRedimensionnement(Integer duree, Integer a, Integer b, Integer c);

// The hover cursor at p along time inside a shape of length L (z: edge
// zone). Time down gives the cursors 3 to 5, across 6 to 8.
Integer CurseurSurvol(bool tempsVertical, const TPeutRedimensionner& peut, Integer p, Integer L, Integer z);

// Where a dragged block starts along time inside its resource day, from
// the time cell under the pointer: `decalage` places between the block's
// start and the cell grabbed, `ancien` its start before the move, `duree`
// its length, `placesJournee` the places of the resource day. The block
// keeps within its resource day; a block that would straddle two days
// stays where it was while the pointer is still in its former day, else
// snaps to the start of the pointer's day (moving later) or so that it
// ends with that day (moving earlier).
Integer TempsGlissement(Integer pointeur, Integer decalage, Integer ancien, Integer duree, Integer placesParJour,
                        Integer placesJournee);

// The pixel bounds between which the dragged edge of a shape may go during
// a resize: from the shape's start and length along time, the cell step,
// and the longest durations towards the start (a) and the end (b).
struct TLimites {
  Integer Min = 0, Max = 0;
};
TLimites LimitesRedimensionnement(bool bordDebut, Integer debut, Integer longueur, Integer pas, Integer a, Integer b);

// The number written in a move shape: with W the weeks the move changes
// and J the weeks of the shape's resource day, when W * J holds exactly one
// week, the rank of J's first week within W (the weeks of W up to and
// including it; when it is not in W, the weeks up to it that are not in
// W); else empty.
std::string NumeroSemaine(const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& j);

// The move shape's frame: the rectangle deflated by marge / 2 + 1.
TRect RectangleCadreDeplacement(const TRect& rect, Integer marge);

// The open frame of the best place in a shape's rectangle, as wide as the
// percentage of the rectangle inside its margins (80: a tenth taken off
// each side).
struct TSegment {
  TPoint A, B;
};
struct TCadreMeilleurePlace {
  TRect Cadre;                      // the rectangle the four lines run along
  std::array<TSegment, 4> Lignes;   // top, left, bottom, right, each 2m short at each end
  TRect Coins;                      // the four dots are its corners
  TRect Hachures;                   // hatched with diagonal lines 4 pixels apart
};
TCadreMeilleurePlace CadreMeilleurePlace(const TRect& rect, Integer marge, Integer pourcentageLargeur);
// clAqua when the place's mark is not 0, clYellow when it is.
TColor CouleurMeilleurePlace(Byte aspect);

}  // namespace geometrie_deplacement
