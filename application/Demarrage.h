// The start-up and finalisation of the program's modules. Each module has a
// counter: its start-up works only on the call that finds it at 0 (and
// counts down), its finalisation only on the call that brings it back to 0;
// so each acts once however often it is called. The program's modules run
// in the order of their table, every module after those it uses, and end in
// the reverse order, after the exit routines (the last registered first).
//
//   DemarrerModulesProgramme();   // before the application object
//   ObjetApplication()->Executer();
//   FinaliserModulesProgramme();  // exit routines, then finalisations
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

struct TModuleDemarrage {
  std::string Nom;
  std::function<void()> Demarrage;
  std::function<void()> Finalisation;
  bool Trace = true;  // passes "Initialisation du module <nom>." to the module trace
  Integer Compteur = 0;
  void Demarrer();
  void Finaliser();
};

// Runs at the program's end, before the modules' finalisations, the last
// registered first.
void InscrireRoutineSortie(std::function<void()> routine);
void ExecuterRoutinesSortie();

void DemarrerModules(std::vector<TModuleDemarrage>& modules);
void FinaliserModules(std::vector<TModuleDemarrage>& modules);

// The program's own table, in start-up order: the translation texts, the
// base formatters, the base opening order, the network trace's level, and
// last the single-seat application's class.
std::vector<TModuleDemarrage>& ModulesProgramme();
void DemarrerModulesProgramme();
void FinaliserModulesProgramme();

// The network trace's level: the 32-bit value "Reseau" under
// "Software\Quillon Savaret\Traces" of the machine root; 0 when absent.
extern Integer NiveauTraceReseau;
Integer LireNiveauTraceReseau();
