// The rules of the module selection offered to the curricula selected in
// the curricula list: which modules may still be added, their order in the
// list, the tree of the offered modules with their contributions and ticks
// (built as the curriculum contents' modules tree, viewmodel/curricula/ContenuCursus.h),
// and the relating of every ticked module to every selected curriculum with
// its attempts and failures counted. Qt-free.
//
//   auto offerts = ModulesOfferts(candidats, reduction);
//   RemplirSelectionModulesCursus({c1, c2}, true, 1);
//   TBilanRelationsModules b = RelierModulesAuxCursus({c1, c2}, ModulesCochesSelection());
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/curricula/ContenuCursus.h"

// A subject contribution of a module, as the selection sees it.
struct TApportCandidat {
  Cardinal Matiere;
  Cardinal Type;
  Integer DureeCentiemes;
  bool MatiereCachee;  // its subject is not visible (list reduction)
};

// A module of the modules table, with what the curriculum contents say of it.
struct TModuleCandidat {
  Cardinal Module;
  std::string Libelle;
  std::vector<TApportCandidat> Apports;
  bool LieATousLesCursus;  // its row in the contents holds every selected curriculum
  // Its contributions meet a (subject, type) detail row of the contents that
  // holds every selected curriculum.
  bool ApportDejaCommun;
};

// Whether the module is offered: the reduction (when on) hides none of its
// subjects, it is not yet related to every selected curriculum, and none of
// its contributions repeats a subject and type they all have.
bool ModuleOffert(const TModuleCandidat& module, bool reductionListes);

// The offered modules' numbers in list order: label, then module number on
// equal labels, so that two modules of the same label are both listed.
std::vector<Cardinal> ModulesOfferts(const std::vector<TModuleCandidat>& modules, bool reductionListes);

struct TBilanRelationsModules {
  Integer Essais = 0;
  Integer Echecs = 0;
};

// Relates each ticked module to each selected curriculum (curriculum by
// curriculum): every pair is one attempt, a refused one a failure, and a
// refusal stops none of the others. `relier` defaults to the curricula
// data's CreerRelationCursusModule.
TBilanRelationsModules RelierModulesAuxCursus(const std::vector<Cardinal>& cursus,
                                              const std::vector<Cardinal>& modules,
                                              const std::function<bool(Cardinal, Cardinal)>& relier = {});

// The modules of the modules table as candidates for the curricula: their
// contributions, whether each is related to every one of them, and whether
// a contribution repeats a subject and type they all carry (their own, or a
// module's related to all of them).
std::vector<TModuleCandidat> CandidatsSelectionModules(const std::vector<Cardinal>& cursus);

// The selection's tree: a module row per offered module (not ticked), its
// group and detail rows shown by the expansion level.
extern LigneArbreModule* ArbreSelectionModules;
void RemplirSelectionModulesCursus(const std::vector<Cardinal>& cursus, bool matiereEnSecond, Integer niveau);
void LibererArbreSelectionModules();
Integer NombreLignesSelectionModulesVisibles();
// Record number of the shown row (from 1), 0 when none.
Cardinal LigneSelectionModulesALaPosition(Integer ligne);
// A module row's tick is inverted; other rows are left alone.
void BasculerCocheSelectionModules(Cardinal ligne);
// The ticked modules, by module number.
std::vector<Cardinal> ModulesCochesSelection();
// The module rows of the modules are ticked again (after a rebuild).
void CocherModulesSelection(const std::vector<Cardinal>& modules);

// The message of refused relations: the failure text, then for one
// curriculum its label or for several the plural text, then " : n/m".
std::string MessageEchecSelectionModulesCursus(const TBilanRelationsModules& bilan,
                                               const std::vector<Cardinal>& cursus);
