// The copies of a page a report draws on one sheet: the counts the print
// screens offer (1 to 64) and the columns and rows of the sheet for each
// count. The report engine (print/framework/ImpressionMecanisme.h) lays its
// sheets out by it; the rules of the grid print screens offer its counts.
//
//   Integer colonnes, rangees;
//   DispositionCopiesParFeuille(6, 0, colonnes, rangees);  // 2 columns, 3 rows
#pragma once

#include <vector>

#include "platform/Types.h"

// The copies-per-sheet values offered by the print screens, increasing.
const std::vector<Integer>& ValeursCopiesParFeuille();

// Columns and rows of a sheet of `copies` copies: those of the smallest
// offered value not below it, 1 by 1 outside 2 to 64; swapped in landscape
// (orientation 1).
void DispositionCopiesParFeuille(Integer copies, Integer orientation, Integer& colonnes, Integer& rangees);
