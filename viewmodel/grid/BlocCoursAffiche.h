// What a course block shows on a timetable grid, read once per course and
// paint: the course's state and place, its text lines, its background and
// text colours, its lock, protection and occurrence marks, and its frame
// when the course card holds it. The grid's painter (grid/BlocsCours.cpp)
// draws this value and reads nothing else of the data.
//
//   const TBlocCoursAffiche v = BlocCoursAffiche(cours, genre, ressource, eleve, semaines, fond, retenu, marge);
//   if (v.Visible) ... v.Textes.Lignes, v.Fond, v.Verrou ...
#pragma once

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/grid/GeometrieZoom.h"

// The text colour for a background: white or black by its luminance and hue
// on the 0 to 240 scale (white at 90 and below, black at 161 and above, in
// between white above hue 120).
TColor CouleurTexteContraste(TColor fond);

// The lock drawn in a course's corner.
enum class TVerrouBloc : Byte { Aucun, Rouge, Vert };

struct TBlocCoursAffiche {
  // Drawn at all: the course exists and is placed (locked, placed or
  // softly locked); nothing else below counts otherwise.
  bool Visible = false;
  TCoursBloc Cours;
  // Held by the course card: a plain and a sunken frame inside the raised one.
  bool Surligne = false;
  geometrie_zoom::TMargesCours Marges;
  TTextesCours Textes;
  TColor Fond = clWhite, Texte = clBlack;
  TVerrouBloc Verrou = TVerrouBloc::Aucun;
  // The marks of a course that is no parent: the protection point when the
  // user may not change it, the occurrence number (0: none).
  bool Protege = false;
  Integer NumeroSeance = 0;
};

// The value of `cours` on a grid of display kind `genreGrille` (1 groups,
// 2 classes, 5 rooms, else teachers), on the day of resource `ressource`
// (a student with `eleve`) over `semaines`; `fondParDefaut` is the
// background of a colouring mode without one of its own, `retenu` whether
// the course card holds the course on that day, `marge` the block's margin.
TBlocCoursAffiche BlocCoursAffiche(Cardinal cours, Byte genreGrille, Cardinal ressource, bool eleve,
                                   const TypeDomaineHebdomadaire& semaines, TColor fondParDefaut, bool retenu,
                                   Integer marge);
