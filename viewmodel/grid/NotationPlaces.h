// The rating of candidate places on a timetable grid: while one course is
// selected and its move block is shown, every cell tells how good its place
// is as a start place for the course, as a rectangle of two colours inside
// the cell and, where weeks are missing, two week counts in its margins.
//
// This unit is the arithmetic of the rating, over week sets already read
// from the last evaluation's diagnostics (viewmodel/grid/NotationPlacesDonnees.h reads
// them): pure functions, tested as tables. Each cell costs a handful of
// 7-byte set operations; nothing here evaluates a course. Qt-free.
//
//   TSemainesNotation s = SemainesNotation(enJeu, toleres, feries, bloquantes, n);
//   TCouleursNotation c = CouleursNotation(s, marquee, fond, indispo, indispoToutes);
//   TComptesNotation k = ComptesNotation(s, c, placeDuJour, duree, placesParJour);
//
// The rating of candidate places (pure arithmetic tested as tables;
// viewmodel/grid/NotationPlacesDonnees.h, what it reads) is read once per paint
// (TGrilleZoom::AvantPeinture: the selected course, its weeks and which
// resource days show it) and then costs each cell a few 7-byte week-set
// operations on the diagnostics the last evaluation left
// (DiagnosticsPrincipaux); it evaluates nothing. It shows only while the grid's
// move block does (ServicesNotation.BlocDeplacementVisible, which the move
// block fills). The text fitting of the print framework is the hook
// HauteurPoliceAjustee (grid/NotationGrille.h), measured on the canvas until
// that framework fills it.
#pragma once

#include <functional>
#include <string>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

namespace notation {

// The rating's colours ($BBGGRR).
constexpr TColor CouleurCreme = TColor(0xF0FBFF);         // possible on free weeks
constexpr TColor CouleurBleuClair = TColor(0xFFFF80);     // possible with tolerated constraints
constexpr TColor CouleurIndispoPartielle = TColor(0x2E31A7);  // unavailable in some loaded weeks
constexpr TColor CouleurVoeuPartiel = TColor(0x305A2E);       // wished in some loaded weeks

// The background of a cell: the grid's colour, the unavailable colour
// (red when unavailable in every loaded week), else the wish colour.
TColor CouleurFondCellule(TColor grille, bool indisponible, bool indispoToutes, bool souhait, bool souhaitToutes);
TColor CouleurIndisponible(bool indispoToutes);

// The week sets of one cell for the selected course.
struct TSemainesNotation {
  TypeDomaineHebdomadaire S;  // weeks in play: the card's weeks met with the modifiable weeks (own)
  TypeDomaineHebdomadaire B;  // blocking or holiday weeks of the place
  TypeDomaineHebdomadaire T;  // tolerated-only weeks: tolerated minus B
  Integer n = 0;              // weeks to place
};
TSemainesNotation SemainesNotation(const TypeDomaineHebdomadaire& enJeu, const TypeDomaineHebdomadaire& toleres,
                                   const TypeDomaineHebdomadaire& feries, const TypeDomaineHebdomadaire& bloquantes,
                                   Integer n);

struct TCouleursNotation {
  TColor Gauche = clNone, Droite = clNone;
  bool operator==(const TCouleursNotation&) const = default;
};

// The zoomed-grid and planning frames: n = 0 gives the cell colour; a
// place marked in the place values is cream; enough weeks outside B give a
// light blue left half and a right half cream while free weeks remain
// (light blue otherwise); else the unavailable colour or the grid colour.
TCouleursNotation CouleursNotation(const TSemainesNotation& s, bool marquee, TColor cellule, TColor grille,
                                   bool indisponible, bool indispoToutes);

// The weekly planning frame: Q the weeks asked at the cell, X the weeks the
// other children of a child's parent already take.
TCouleursNotation CouleursNotationHebdomadaire(const TypeDomaineHebdomadaire& q, const TypeDomaineHebdomadaire& x,
                                               const TypeDomaineHebdomadaire& bloquantesOuFeries,
                                               const TypeDomaineHebdomadaire& toleres, TColor cellule,
                                               bool indisponible, bool indispoToutes);

// The week counts written in a cell's margins: F the free weeks (right, in
// cream), the tolerated weeks (left, in light blue); Affiches false when
// none is written. `placeDuJour` is the cell's place in its day.
struct TComptesNotation {
  bool Affiches = false;
  Integer Libres = 0, Toleres = 0;
  bool operator==(const TComptesNotation&) const = default;
};
TComptesNotation ComptesNotation(const TSemainesNotation& s, const TCouleursNotation& c, Integer placeDuJour,
                                 Integer duree, Integer placesParJour);

// The rating's rectangles inside a cell: the margins (6/10 of the width and
// 8/10 of the height are kept; a margin of 1 becomes 2 on a side longer
// than 5), the left and right halves of what is left.
struct TRectanglesNotation {
  Integer MargeH = 0, MargeV = 0;
  TRect Gauche, Droite;
  TRect MargeGauche, MargeDroite;  // where the counts are written
};
TRectanglesNotation RectanglesNotation(const TRect& cellule);

// The font size of the counts for the largest font height at which "99"
// fits the margin: 8 above 10, 7 for 9 or 10, else 6.
Integer TaillePoliceCompteur(Integer hauteurAjustee);

// The largest font height, at most `hauteur` and never above the
// rectangle's height, at which the text fits the rectangle's width;
// `largeurTexte(h)` measures the text at height h. A text too wide scales
// the height by width / text width (rounded down, at least 1) and lowers it
// by one more while it still does not fit.
Integer HauteurPoliceAjusteeCalcul(Integer hauteur, Integer largeur, Integer hauteurRectangle,
                                   const std::function<Integer(Integer)>& largeurTexte);

}  // namespace notation
