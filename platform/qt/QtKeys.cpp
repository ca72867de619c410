// Keys and mouse buttons between Qt and the original's virtual-key codes and
// message flags. One table per mapping.
#include <QGuiApplication>

#include "platform/qt/QtWidgets_p.h"

namespace {

struct KeyMap {
  int Qt;
  Word VK;
};

// Keys whose Qt code differs from the virtual-key code. Letters and digits
// share their codes ('A' = 0x41, '0' = 0x30) and need no entry.
const KeyMap kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},        {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},     {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Print, VK_SNAPSHOT}, {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Help, VK_HELP},      {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},       {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    // Punctuation keys as on a US layout (VK_OEM_...).
    {Qt::Key_Semicolon, 0xBA},     {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},         {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},         {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},     {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

// The numeric keypad has keys of its own (Qt marks them with a modifier).
const KeyMap kKeypad[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Enter, VK_RETURN},
};

}  // namespace

Word VKFromQtKey(int key, Qt::KeyboardModifiers mods) {
  if (mods & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return Word(VK_NUMPAD0 + (key - Qt::Key_0));
    for (const KeyMap& k : kKeypad)
      if (k.Qt == key) return k.VK;
  }
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return Word(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return Word(VK_F1 + (key - Qt::Key_F1));
  for (const KeyMap& k : kKeys)
    if (k.Qt == key) return k.VK;
  return 0;  // keys without a code still type their character (WM_CHAR)
}

WPARAM KeyShiftFlags(Qt::KeyboardModifiers mods) {
  WPARAM f = 0;
  if (mods & Qt::ShiftModifier) f |= KEY_SHIFT_FLAG;
  if (mods & Qt::ControlModifier) f |= KEY_CTRL_FLAG;
  if (mods & Qt::AltModifier) f |= KEY_ALT_FLAG;
  return f;
}

WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  WPARAM f = 0;
  if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
  if (buttons & Qt::RightButton) f |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
  if (mods & Qt::ControlModifier) f |= MK_CONTROL;
  if (mods & Qt::AltModifier) f |= MK_ALT_FLAG;
  return f;
}
