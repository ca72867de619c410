// The module selection's rules for the selected curricula.
#include "viewmodel/SelectionModulesCursus.h"

#include <algorithm>

#include "data/resources/SupCursus.h"

bool ModuleOffert(const TModuleCandidat& module, bool reductionListes) {
  // Under list reduction one hidden subject is enough to drop the module; a module without
  // contributions passes this test.
  if (reductionListes &&
      std::any_of(module.Apports.begin(), module.Apports.end(), [](const TApportCandidat& a) { return a.MatiereCachee; }))
    return false;
  return !module.LieATousLesCursus && !module.ApportDejaCommun;
}

std::vector<Cardinal> ModulesOfferts(const std::vector<TModuleCandidat>& modules, bool reductionListes) {
  // Pointers into modules spare copying the records for the sort. Equal labels fall back on the
  // module number, which keeps the order fixed.
  std::vector<const TModuleCandidat*> offerts;
  for (const TModuleCandidat& m : modules)
    if (ModuleOffert(m, reductionListes)) offerts.push_back(&m);
  std::stable_sort(offerts.begin(), offerts.end(), [](const TModuleCandidat* a, const TModuleCandidat* b) {
    if (a->Libelle != b->Libelle) return a->Libelle < b->Libelle;
    return a->Module < b->Module;
  });
  std::vector<Cardinal> numeros;
  numeros.reserve(offerts.size());
  for (const TModuleCandidat* m : offerts) numeros.push_back(m->Module);
  return numeros;
}

TBilanRelationsModules RelierModulesAuxCursus(const std::vector<Cardinal>& cursus,
                                              const std::vector<Cardinal>& modules,
                                              const std::function<bool(Cardinal, Cardinal)>& relier) {
  TBilanRelationsModules bilan;
  // A failed link is counted and the loop goes on, so 2 curricula and 3 modules make 6 attempts.
  // An empty relier falls back on CreerRelationCursusModule.
  for (Cardinal c : cursus)
    for (Cardinal m : modules) {
      ++bilan.Essais;
      const bool fait = relier ? relier(c, m) : CreerRelationCursusModule(c, m);
      if (!fait) ++bilan.Echecs;
    }
  return bilan;
}
