// What the exchange tool's commands share.
#pragma once

#include <string>
#include <vector>

// A JSON string (quoted, escaped, in UTF-8) of an ANSI text (OutilEchanges.cpp).
std::string JsonOutil(const std::string& ansi);

// A new base in memory, the supervisor connected (OutilImport.cpp).
bool OuvrirBaseVideOutil();

// exchange-tool import ... (OutilImport.cpp).
int ImporterFichiers(const std::vector<std::string>& args);
// exchange-tool velbrik ... (OutilVelbrik.cpp).
int ExporterVelbrikOutil(const std::vector<std::string>& args);
