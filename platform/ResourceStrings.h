// Resource strings: messages declared in the code with a name and a default
// French text. Their text is looked up by name through a hook that the
// translation dictionary installs; until it does, the default text is used.
//
//   Q_RESOURCESTRING(SListIndexError, "Indice de liste hors limites (%d)");
//   throw EListError(Format(LoadResString(SListIndexError), {index}));
#pragma once

#include <string>

struct TResourceString {
  const char* Name;         // identifier (the generated table numbers them)
  const char* DefaultText;  // ANSI
};

#define Q_RESOURCESTRING(Ident, Text) inline constexpr TResourceString Ident{#Ident, Text}

// Answers the translated text of a resource string, or nullptr to use the
// default. Installed by the translation subsystem at start-up.
using TResourceStringHook = const std::string* (*)(const TResourceString&);
extern TResourceStringHook ResourceStringHook;

std::string LoadResString(const TResourceString& rs);
