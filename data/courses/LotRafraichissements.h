// A batch of course changes: while one is open, the grids and the course
// list are refreshed once, when it closes, instead of at every change. A
// long treatment (an export that reshapes the base, a bulk change) opens
// one around its work:
//
//   {
//     TLotRafraichissementsCours lot;
//     for (Cardinal c : cours) FractionnerCours(...);   // no grid redrawn
//   }                                                   // one refresh here
//
// Batches nest; the outermost one refreshes. During a batch, the first
// removal of a course's blocks still reaches the grids (the course may be
// changed or deleted next, and its blocks must not outlive it); its later
// removals and every addition are only recorded. When the batch closes,
// each recorded course that still exists is added back once (one no
// longer placed shows nothing), then the course list is refreshed once.
#pragma once

#include "platform/Hook.h"
#include "platform/Types.h"

class TLotRafraichissementsCours {
 public:
  TLotRafraichissementsCours();
  ~TLotRafraichissementsCours();
  TLotRafraichissementsCours(const TLotRafraichissementsCours&) = delete;
  TLotRafraichissementsCours& operator=(const TLotRafraichissementsCours&) = delete;
};

// Whether a batch is open.
bool LotRafraichissementsCoursOuvert();

// The course list's refresh at the end of a batch that recorded a change
// (the lists fill it). Default: nothing.
extern THook<void()> ActualiserListesApresLotHook;
