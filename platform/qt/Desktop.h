// The desktop's services: opening a web address in the user's browser, or a
// folder in the file manager, through the desktop's URL opener (never a
// shell command). Qt-free.
#pragma once

#include <string>

#include "platform/Hook.h"

// Hands an ANSI address to the desktop's URL opener; false when it refused.
// Callers check the address first (only web addresses are opened).
bool OpenUrl(const std::string& url);

// Hands a local file or folder (the file system's bytes, UTF-8 here) to the
// desktop's opener as a file URL; false when it refused.
bool OpenLocalFile(const std::string& name);

// Hands a folder (the file system's bytes) to the desktop's file manager as
// a file URL; false when it refused. Hook for the tests; default:
// OpenLocalFile.
extern THook<bool(const std::string& dossier)> OuvrirDossierHook;
inline bool OuvrirDossier(const std::string& dossier) { return OuvrirDossierHook(dossier); }
