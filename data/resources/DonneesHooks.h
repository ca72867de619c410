// What the timetable data ask of the layers above them, as hooks with
// harmless defaults (filled by the application at start-up, by fakes in
// tests).
#pragma once

#include <functional>
#include <string>

#include "platform/Types.h"

// The text of a translation key in a code page (0: the ANSI code page), as
// the translation dictionary answers it; empty for a key it lacks.
// Default: no dictionary, so every key gives an empty text.
using TTraduireCleHook = std::function<std::string(const std::string& cle, Integer codePage)>;
extern TTraduireCleHook TraduireCleHook;

// TraduireCleHook, or an empty text when it is not set.
std::string TraduireCleDonnees(const std::string& cle, Integer codePage = 0);
