#include "containers/TemplateListe.h"

#include "platform/Exceptions.h"
#include "platform/SysConst.h"

namespace quillon_detail {
void ErreurEtendueListe() { throw ERangeError(LoadResString(SRangeError)); }
}  // namespace quillon_detail
