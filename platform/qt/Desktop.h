// The desktop's services: opening a web address in the user's browser
// through the desktop's URL opener (never a shell command). Qt-free.
#pragma once

#include <string>

// Hands an ANSI address to the desktop's URL opener; false when it refused.
// Callers check the address first (only web addresses are opened).
bool OpenUrl(const std::string& url);
