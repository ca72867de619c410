// The nine weights of the placement's valuation of a place, and their
// defaults: the user's settings start from them, and the placement takes
// them when no user is connected (2 and 3 are the gaps of teachers and of
// classes, stored negative; 6 a resource's wish, 7 a course's wish, 8 the
// subject spreading).
#pragma once

#include <array>

#include "platform/Types.h"

constexpr Integer NombrePoidsPlacement = 9;
inline constexpr std::array<Integer, NombrePoidsPlacement> PoidsPlacementDefaut{10, 30, -10, -10, 50, 0, 15, 50, -10};
