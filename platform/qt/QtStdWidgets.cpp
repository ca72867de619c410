// Handles of the native widgets (buttons, check boxes, edits, combo boxes,
// scroll bars...).
#include "platform/qt/QtWidgets_p.h"

TWSHandle* CreateQtStdHandle(TControl*, TWSKind, QWidget*) { return nullptr; }
