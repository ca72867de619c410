// A small base for the lists' widget-side tests (the teaching-team frame,
// the sorts with their wait window). Implemented in
// EquipePedagogiqueTest.cpp.
#pragma once

#include <string>

#include "platform/Types.h"

namespace equipeessai {

// The resources and relations tables, empty; freed (with the users' tables).
void PreparerBase();
void LibererBase();
// A resource of that kind with its own listed line; answers the line.
Cardinal CreerRessource(Byte genre, const std::string& nom);
// The built-in supervisor connected (every right).
bool ConnecterSuperviseur();

}  // namespace equipeessai
