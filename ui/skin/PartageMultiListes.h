// The multi-list panel's sharing of its height, without a widget: the
// sharing order of the lists and the rows each list gets. TQSMultiListes
// (QSMultiListe.h) lays its lists out from them.
//
// Here although Qt-free: the multi-list's sharing: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <vector>

#include "platform/Types.h"

namespace PartageMultiListes {

// Ordonner: `ordre` holds list numbers (1-based) in sharing order and
// `nombres[i − 1]` the row count of list i. For each position, the last
// later list with more rows takes that position (exchange).
void Ordonner(std::vector<Integer>& ordre, const std::vector<Integer>& nombres);

// The rows available in a panel: its height divided by (row height + 1).
Integer LignesDisponibles(Integer hauteurPanel, Integer hauteurLigne);

// Shares `disponibles` rows out along `ordre`: each list still short of its
// row count gets ⌈A / n⌉ rows (A the rows left, n the lists still to serve),
// never more than its row count; passes repeat until no row or list is left.
// Answers the rows given to each list, by list number − 1.
std::vector<Integer> Partager(Integer disponibles, const std::vector<Integer>& ordre,
                              const std::vector<Integer>& nombres);

// The height of n rows: line width × (n − 1) + n × row height + 2 (2 for n ≤ 0).
Integer HauteurLignes(Integer largeurTrait, Integer n, Integer hauteurLigne);

}  // namespace PartageMultiListes
