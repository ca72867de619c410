/*
 * Raises the sets' range error here, sparing the template header the exception includes.
 */
#include "containers/TemplateEnsemble.h"

#include "platform/Exceptions.h"
#include "platform/SysConst.h"

namespace quillon_detail {
void ErreurEtendueEnsemble() { throw ERangeError(LoadResString(SRangeError)); }
}  // namespace quillon_detail
