// What the program's start-up fills between the module start-ups and the
// application object: every hook of the interface layers (messages, the
// widget application, the single-seat interface, the display, the skinned
// dialogs, the grids and the lists), in the order the program needs them.
// The entry point calls it; so does the test that checks the assembled
// program leaves no hook with a provider on its default.
//
//   DemarrerModulesProgramme();
//   InstallerProgramme(&argc, argv);   // argc lives as long as the program
//   ObjetApplication()->Executer();
//   DesinstallerProgramme();
//   FinaliserModulesProgramme();
#pragma once

void InstallerProgramme(int* argc, char** argv);
void DesinstallerProgramme();
