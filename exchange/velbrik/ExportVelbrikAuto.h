// The automatic Velbrik export (on saving or closing a base) writes only
// into a folder this machine has confirmed for that base: the settings
// dialog confirms the pair it stores; a base whose pair was never confirmed
// here (a base brought from elsewhere) asks once, and a refusal is kept so
// that the export stays off on this machine. The base's own settings are
// never changed. The answers live in the machine settings (Registre.h),
// key "ExportVelbrik", one value per base and folder: "1" confirmed, "0"
// refused.
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// Asks whether the automatic export of the base may write into the folder.
// Default: refused (nothing written), until the screens fill it.
extern THook<bool(const std::string& base, const std::string& dossier)> ConfirmerExportAutoVelbrikHook;

// "1", "0" or "" (never asked) for the pair.
std::string ConfirmationExportAutoVelbrik(const std::string& base, const std::string& dossier);
// Stores the answer for the pair (the settings dialog confirms with true).
void MemoriserConfirmationExportAutoVelbrik(const std::string& base, const std::string& dossier, bool accepte);
// Whether the export of the base may write into the folder: the stored
// answer, else the question (asked once, its answer stored). Refused
// without machine settings.
bool ExportAutoVelbrikConfirme(const std::string& base, const std::string& dossier);

// The automatic export of the open base: when confirmed, the Velbrik run
// into the folder (mode 1 or 2, dated) with its own list of groups.
void ExporterAutomatiquementVersVelbrik(const std::string& dossier, Integer mode, TDateTime date);
// ExportVelbrikHook gets ExporterAutomatiquementVersVelbrik; and back.
void InstallerExportVelbrik();
void DesinstallerExportVelbrik();
