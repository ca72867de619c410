// The courses a batch of changes recorded, refreshed at its end: their
// blocks put back on the open grids, their family's extraction and
// in-period flags, their place in the course lists; the course card
// opened again on its courses when it holds one of them, and the course
// list refreshed when the main window shows it.
//
//   ActualiserCoursApresLotHook = ActualiserCoursApresLot;   // the main window's installer
#pragma once

#include <vector>

#include "platform/Types.h"

// The courses in their order; those that no longer exist are skipped. The
// current course is the same afterwards.
void ActualiserCoursApresLot(const std::vector<Cardinal>& cours);
