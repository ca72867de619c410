/*
 * Looks up a message through the hook, falling back on its default text.
 */
#include "platform/ResourceStrings.h"

TResourceStringHook ResourceStringHook = nullptr;

std::string LoadResString(const TResourceString& rs) {
  if (ResourceStringHook) {
    if (const std::string* s = ResourceStringHook(rs)) return *s;
  }
  return rs.DefaultText;
}
