// Private: image lists as Qt icons.
#pragma once

#include <QIcon>

#include "platform/qt/ImgList.h"

// The image at `index` (greyed unless `enabled`) with the list's fuchsia
// background made transparent; an empty icon when the list has no such image.
QIcon ImageListIcon(TCustomImageList* images, Integer index, bool enabled = true);
