// The table of modification-command codes and their texts (CodesCommandes.cpp).
#pragma once

#include <cstddef>

#include "data/resources/PileTraitements.h"

extern const TypeEntreeCodeCommande kTableCodesCommandes[];
extern const std::size_t kNombreCodesCommandes;
