/*
 * Starts and ends the modules of a static table, each guarded by its own counter. Starting walks
 * the table forwards; finalising empties the list of exit routines, then walks the table
 * backwards. Both directions must use the same table, since the counters live in its entries.
 */
#include "application/Demarrage.h"

#include "application/ApplicationZV.h"
#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "framework/Traceur.h"
#include "framework/Traduction.h"
#include "platform/Registry.h"

Integer NiveauTraceReseau = 0;

namespace {

std::vector<std::function<void()>>& RoutinesSortie() {
  // Made on the first call, so a routine can be registered even during static initialisation.
  static std::vector<std::function<void()>> routines;
  return routines;
}

}  // namespace

void TModuleDemarrage::Demarrer() {
  // The counter moves even when nothing runs: two starts take it from 0 to -2, so the first
  // finalisation only reaches -1 and the second, reaching 0, acts.
  if (Compteur-- != 0) return;
  if (Trace) TracerModule("Initialisation du module " + Nom + ".");
  if (Demarrage) Demarrage();
}

void TModuleDemarrage::Finaliser() {
  if (++Compteur != 0) return;
  if (Trace) TracerModule("Finalisation du module " + Nom + ".");
  if (Finalisation) Finalisation();
}

void InscrireRoutineSortie(std::function<void()> routine) { RoutinesSortie().push_back(std::move(routine)); }

void ExecuterRoutinesSortie() {
  auto& routines = RoutinesSortie();
  while (!routines.empty()) {
    // Taken off the list before it runs, so a routine may register another, which then runs next.
    auto routine = std::move(routines.back());
    routines.pop_back();
    if (routine) routine();
  }
}

void DemarrerModules(std::vector<TModuleDemarrage>& modules) {
  for (TModuleDemarrage& m : modules) m.Demarrer();
}

void FinaliserModules(std::vector<TModuleDemarrage>& modules) {
  ExecuterRoutinesSortie();
  for (auto m = modules.rbegin(); m != modules.rend(); ++m) m->Finaliser();
}

Integer LireNiveauTraceReseau() {
  TRegistry r;
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  Integer niveau = 0;
  try {
    // A value of another type is not read and leaves the level at 0.
    if (r.OpenKeyReadOnly("\\Software\\Quillon Savaret\\Traces") && r.ValueExists("Reseau") &&
        r.GetDataType("Reseau") == rdInteger)
      niveau = r.ReadInteger("Reseau");
  } catch (const std::exception&) {
    niveau = 0;
  }
  return niveau;
}

std::vector<TModuleDemarrage>& ModulesProgramme() {
  static std::vector<TModuleDemarrage> modules = {
      {"Traduction", [] { DemarrerTraduction(); }, nullptr},
      {"SupNetBase", [] { InscrireFormatterBase(); }, nullptr},
      {"OuvertureBase", [] { InstallerOuvertureBase(); }, [] { DesinstallerOuvertureBase(); }},
      {"VclCommIp", [] { NiveauTraceReseau = LireNiveauTraceReseau(); }, [] { NiveauTraceReseau = 0; }},
      {"Monoposte", [] { TInstanceApplicationQuillon::ClasseApplication = TApplicationMonoposte::StaticClass(); },
       [] { TInstanceApplicationQuillon::ClasseApplication = nullptr; }, false},
  };
  return modules;
}

void DemarrerModulesProgramme() { DemarrerModules(ModulesProgramme()); }
void FinaliserModulesProgramme() { FinaliserModules(ModulesProgramme()); }
