#include "containers/TemplateListe.h"

#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"

Q_RESOURCESTRING(SRangeError, "Erreur de vérification d'étendue");

namespace quillon_detail {
void ErreurEtendueListe() { throw ERangeError(LoadResString(SRangeError)); }
}  // namespace quillon_detail
