// Map from 32-bit cardinals (compared unsigned) to short texts of at most 255
// characters (longer texts are cut when they enter the map; ordinal byte
// comparison). Unique keys; values are never released. The default text is
// given at creation; with AIndexerObjets, CleDeObjet finds a key by its text.
#pragma once

#include <string>

#include "containers/Association.h"

using TAssociationCardinalStringBase = TEMPLATE_ASSOC<TraitsCardinal, TraitsTexteCourt>;

class TAssociationCardinalString : public TAssociationCardinalStringBase {
  Q_CLASS(TAssociationCardinalString, TAssociationCardinalStringBase)
 public:
  TAssociationCardinalString(const std::string& ADefaut, bool AIndexerObjets);
};
