// The Velbrik export's screen side: the menu commands of the export by hand
// and of the automatic export's settings, the run shown to the user (a wait
// window per stage, the choice between keeping and deleting the groups it
// created, the failure message), and the question that lets a base brought
// from elsewhere export automatically on this machine.
//
//   InstallerEcransVelbrik();        // at start-up
//   CommandeExporterVersVelbrik();   // "Exporter vers Velbrik..."
#pragma once

#include <string>

#include "exchange/velbrik/ExportVelbrik.h"

class TProprietes;

// The option tree of the manual dialog (the print definition
// "ImpExportManuelVelbrik"), nullptr without print definitions.
TProprietes* OptionsExportManuelVelbrik();

// The groups choice of mode 0: a question with two exclusive options,
// keeping the created groups (chosen at first) or deleting them, and the
// buttons "Valider" and "Annuler". Deleting counts only when the user
// validates the box with it chosen.
bool ConserverGroupesVelbrik();

// The run with its screens: mode 0 asks whether the created groups are
// kept (ConserverGroupesVelbrik); a failed table is reported.
TRapportExportVelbrik ExporterVersVelbrikAvecEcrans(const std::string& dossier, Byte mode, TDateTime date);

// "Exporter vers Velbrik...": the dialog, then the run (mode 0).
void CommandeExporterVersVelbrik();
// "Export automatique vers Velbrik...": the settings dialog.
void CommandeExporterAutoVersVelbrik();

// Asks whether the automatic export of the base may write into the folder.
bool QuestionExportAutoVelbrik(const std::string& base, const std::string& dossier);

// ConfirmerExportAutoVelbrikHook gets the question, EtapeExportVelbrikHook
// the wait window (on the screen before each stage runs); and back.
void InstallerEcransVelbrik();
void DesinstallerEcransVelbrik();
