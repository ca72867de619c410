// The module selection's rules for the selected curricula.
#include "viewmodel/curricula/SelectionModulesCursus.h"

#include <algorithm>

#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"

LigneArbreModule* ArbreSelectionModules = nullptr;

namespace {
// Handed to AjouterModuleArbre for each module added and cleared together with the tree, so it has
// the same lifetime as the rows.
std::vector<std::vector<Cardinal>> cursusSelection;

using TCouple = std::pair<Cardinal, Cardinal>;  // subject, typology

// Sorted by record number because the intersection and the binary search made on these lists
// require it.
std::vector<Cardinal> ModulesDuCursus(Cardinal k) {
  std::vector<Cardinal> modules;
  PourChaqueModuleDuCursusNumero(k, [&] {
    modules.push_back(XiNumeroCourant(Modules()));
    return false;
  });
  std::sort(modules.begin(), modules.end());
  return modules;
}

// The pairs are ordered by subject, then typology. The duration is left out, so two contributions
// that differ only by it give equal pairs.
std::vector<TCouple> CouplesElement(Cardinal element, Byte genre) {
  std::vector<TCouple> couples;
  PourChaqueApportMatiereElement(element, genre, [&] {
    couples.emplace_back(ApportsMatiere()->Matiere, ApportsMatiere()->Typologie);
    return false;
  });
  std::sort(couples.begin(), couples.end());
  return couples;
}

// Both inputs must be sorted in ascending order, and the result is sorted too, so it can feed the
// next intersection: {1, 3, 5} and {3, 5, 7} give {3, 5}.
template <class T>
std::vector<T> Intersection(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> r;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
  return r;
}
}  // namespace

// One hidden subject is enough to drop a module, but only while the lists are reduced. A module
// without contributions passes that test, and the two flags below then decide.
bool ModuleOffert(const TModuleCandidat& module, bool reductionListes) {
  if (reductionListes &&
      std::any_of(module.Apports.begin(), module.Apports.end(), [](const TApportCandidat& a) { return a.MatiereCachee; }))
    return false;
  return !module.LieATousLesCursus && !module.ApportDejaCommun;
}

std::vector<Cardinal> ModulesOfferts(const std::vector<TModuleCandidat>& modules, bool reductionListes) {
  // These pointers refer to the caller's vector, which is not changed here; sorting them avoids
  // copying the candidates and their contributions.
  std::vector<const TModuleCandidat*> offerts;
  for (const TModuleCandidat& m : modules)
    if (ModuleOffert(m, reductionListes)) offerts.push_back(&m);
  std::stable_sort(offerts.begin(), offerts.end(), [](const TModuleCandidat* a, const TModuleCandidat* b) {
    // Equal labels are settled by record number, so the order does not depend on that of the
    // candidates.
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
  for (Cardinal c : cursus)
    for (Cardinal m : modules) {
      ++bilan.Essais;
      // An empty relier means the real relation is created; a caller may pass its own function
      // instead. A failure is counted and the loop goes on, so Essais always ends as curricula
      // times modules.
      const bool fait = relier ? relier(c, m) : CreerRelationCursusModule(c, m);
      if (!fait) ++bilan.Echecs;
    }
  return bilan;
}

std::vector<TModuleCandidat> CandidatsSelectionModules(const std::vector<Cardinal>& cursus) {
  std::vector<TModuleCandidat> candidats;
  if (!Modules() || !Cursus() || !ApportsMatiere() || !RelationsCursusModule()) return candidats;
  // The walks below move the current module, contribution and relation; the guards restore all
  // three on return.
  TGardePosition gardeModules(UniteModules);
  TGardePosition gardeApports(UniteApportsMatiere);
  TGardePosition gardeRelations(UniteRelationsCursusModule);
  // The modules related to every curriculum, and the subject and typology
  // pairs every curriculum carries: its own ones in common, then those of
  // the modules they all have.
  std::vector<Cardinal> communs;
  std::vector<TCouple> couples;
  for (std::size_t i = 0; i < cursus.size(); ++i) {
    const std::vector<Cardinal> m = ModulesDuCursus(cursus[i]);
    const std::vector<TCouple> c = CouplesElement(cursus[i], GenreApportCursus);
    // The first curriculum seeds both lists, and the later ones can only shrink them. With modules
    // {1, 2} and {2, 3}, only 2 remains common. An empty selection leaves both lists empty, so no
    // module is excluded on their account.
    communs = i == 0 ? m : Intersection(communs, m);
    couples = i == 0 ? c : Intersection(couples, c);
  }
  for (Cardinal m : communs) {
    const std::vector<TCouple> c = CouplesElement(m, GenreApportModule);
    couples.insert(couples.end(), c.begin(), c.end());
  }
  // The pairs of the common modules were appended at the end, which breaks the order; the binary
  // search below needs it back.
  std::sort(couples.begin(), couples.end());
  PourChaqueModule([&] {
    TModuleCandidat candidat{};
    candidat.Module = XiNumeroCourant(Modules());
    candidat.Libelle = LibelleModule(candidat.Module);
    candidat.LieATousLesCursus = std::binary_search(communs.begin(), communs.end(), candidat.Module);
    PourChaqueApportMatiereElement(candidat.Module, GenreApportModule, [&] {
      const TFicheApportMatiere& a = *ApportsMatiere();
      candidat.Apports.push_back({a.Matiere, a.Typologie, a.Valeur, VisibiliteMatiere(a.Matiere) == 0});
      // One shared pair is enough to set the flag, whatever its duration. A common module with
      // contributions therefore gets both flags, since its own pairs are in the list.
      if (std::binary_search(couples.begin(), couples.end(), TCouple{a.Matiere, a.Typologie}))
        candidat.ApportDejaCommun = true;
      return false;
    });
    candidats.push_back(std::move(candidat));
    return false;
  });
  return candidats;
}

// Also the first step of every refill. The global is cleared before the table is freed, so it
// never points to a freed tree.
void LibererArbreSelectionModules() {
  cursusSelection.clear();
  if (LigneArbreModule* t = ArbreSelectionModules) {
    ArbreSelectionModules = nullptr;
    XiLiberer(t);
  }
}

void RemplirSelectionModulesCursus(const std::vector<Cardinal>& cursus, bool matiereEnSecond, Integer niveau) {
  LibererArbreSelectionModules();
  CreerArbreModules(ArbreSelectionModules, true);
  if (!ArbreSelectionModules) return;
  // The visibility filter's state is passed as the list reduction, so modules with a hidden
  // subject are withheld only while that filter is active.
  const std::vector<Cardinal> offerts = ModulesOfferts(CandidatsSelectionModules(cursus), FiltrageVisibiliteActif());
  // The first selected curriculum is the one given to the tree as current, or 0 when the selection
  // is empty.
  const Cardinal courant = cursus.empty() ? 0 : cursus.front();
  TGardePosition gardeApports(UniteApportsMatiere);
  for (Cardinal m : offerts) AjouterModuleArbre(ArbreSelectionModules, cursusSelection, courant, m, matiereEnSecond, niveau);
}

Integer NombreLignesSelectionModulesVisibles() { return NombreLignesVisiblesArbre(ArbreSelectionModules); }

// Positions count from 1 in the display index; 0 answers both a missing tree and a position below
// 1.
Cardinal LigneSelectionModulesALaPosition(Integer ligne) {
  return ArbreSelectionModules && ligne > 0
             ? XiFicheALaPosition(ArbreSelectionModules, Cardinal(ligne), IndexArbreAffichage)
             : 0;
}

void BasculerCocheSelectionModules(Cardinal ligne) {
  LigneArbreModule* t = ArbreSelectionModules;
  // Only rows at module level take a tick; on another level the call changes nothing.
  if (!t || !XiLire(t, ligne) || t->Niveau != NiveauModuleArbre) return;
  t->Coche = !t->Coche;
  XiModifier(t);
}

std::vector<Cardinal> ModulesCochesSelection() {
  std::vector<Cardinal> modules;
  LigneArbreModule* t = ArbreSelectionModules;
  if (!t) return modules;
  // The loop ends at the first unticked row, which relies on this index placing the ticked rows
  // first. The level test keeps module rows only.
  for (bool lu = XiPremier(t, IndexArbreCoche); lu && t->Coche; lu = XiSuivant(t, IndexArbreCoche))
    if (t->Niveau == NiveauModuleArbre) modules.push_back(t->Module);
  // The result is in record number order, whatever the order on screen.
  std::sort(modules.begin(), modules.end());
  return modules;
}

void CocherModulesSelection(const std::vector<Cardinal>& modules) {
  LigneArbreModule* t = ArbreSelectionModules;
  if (!t) return;
  for (Cardinal m : modules) {
    *t = LigneArbreModule{};
    // The row is blanked and given just its level and module before the search, so any other field
    // of the key is sought as zero.
    t->Niveau = NiveauModuleArbre;
    t->Module = m;
    XiChercher(t, IndexArbreCle);
    // A module the tree does not hold is skipped, and one already ticked is not written again.
    // Ticks are only added here, never removed.
    if (XiStatut != XiStatutLu || t->Coche) continue;
    t->Coche = 1;
    XiModifier(t);
  }
}

// The figures close the message in both cases, after the curriculum's label when there is just
// one: 2 failures out of 6 attempts give " : 2/6".
std::string MessageEchecSelectionModulesCursus(const TBilanRelationsModules& bilan,
                                               const std::vector<Cardinal>& cursus) {
  std::string texte = TraduireCle(Q_CLE_TRADUCTION("EcrLstSelectionCursuMessageEchec")) + " ";
  if (cursus.size() == 1)
    texte += TraduireCle(Q_CLE_TRADUCTION("EcrLstSelectionCursusMessageEchecMono")) + " " + LibelleCursus(cursus[0]);
  else
    texte += TraduireCle(Q_CLE_TRADUCTION("EcrLstSelectionCursusMessageEchecMulti"));
  return texte + " : " + std::to_string(bilan.Echecs) + "/" + std::to_string(bilan.Essais);
}
