#include "framework/TableRessources.h"

#include <algorithm>

Integer IdentifiantRessource(std::string_view nom) {
  const auto table = TableRessources();
  auto it = std::lower_bound(table.begin(), table.end(), nom,
                             [](const TEntreeTableRessources& e, std::string_view n) { return std::string_view(e.Nom) < n; });
  return it != table.end() && std::string_view(it->Nom) == nom ? it->Id : 0;
}
