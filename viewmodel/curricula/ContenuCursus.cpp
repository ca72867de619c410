/*
 * Turns the contributions and modules of the selected curricula into two record tables with one
 * row per distinct key, then reads and edits the data through those rows. ConstruireArbreCursus
 * drops the old tables, declares new ones and passes what it finds to AjouterApportHorsModule and
 * AjouterModuleArbre, which look a row up by the unique key, create it on a miss and note the
 * curriculum in a set indexed by record number. Opening and closing only rewrites Visible. Edits
 * go the other way: a detail row's key and a curriculum lead back to the stored contribution. Row
 * numbers hold until the next rebuild.
 */
#include "viewmodel/curricula/ContenuCursus.h"

#include <algorithm>

#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesSemaines.h"

// Both are null before the first build and after LibererArbreCursus, which is what the null tests
// below are for. Each pointer is also the table's record buffer: a read fills its fields, and
// XiAjouter or XiModifier stores them.
LigneArbreHorsModule* ArbreCursusHorsModules = nullptr;
LigneArbreModule* ArbreCursusModules = nullptr;

namespace {

LigneArbreHorsModule* H() { return ArbreCursusHorsModules; }

using TEnsembles = std::vector<std::vector<Cardinal>>;
// The curricula of each row, at the index of the row's record number. They must be cleared
// together with the trees, or a new row would inherit the curricula of an old one with the same
// number.
TEnsembles cursusHorsModules;
TEnsembles cursusModules;

// Keeps each set sorted and without duplicates: lower_bound finds the first number not below the
// new one, and an equal number there means it is already in. With {3, 8}, adding 5 inserts at
// index 1 and adding 8 changes nothing. The outer list grows to the row number + 1, so record
// numbers index it directly.
void AjouterCursus(TEnsembles& ensembles, Cardinal ligne, Cardinal cursus) {
  if (ensembles.size() <= ligne) ensembles.resize(ligne + 1);
  std::vector<Cardinal>& c = ensembles[ligne];
  const auto place = std::lower_bound(c.begin(), c.end(), cursus);
  if (place == c.end() || *place != cursus) c.insert(place, cursus);
}

// A row without a set gets one shared empty vector, so a reference can be returned in both cases.
// Do not keep the reference over a rebuild, which clears the sets.
const std::vector<Cardinal>& Ensemble(const TEnsembles& ensembles, Cardinal ligne) {
  static const std::vector<Cardinal> aucun;
  return ligne < ensembles.size() ? ensembles[ligne] : aucun;
}

// Number 0 stands for no typology and gives an empty name, as does a number that cannot be read.
// The guard is there because LireTypologie changes the current typology.
std::string NomType(Cardinal type) {
  if (type == 0 || !TableTypologies()) return {};
  TGardePosition garde(UniteTypologies);
  return LireTypologie(type) ? LibelleTypologieCourante() : std::string();
}

// Text past 100 bytes is dropped to fit the rows' 101-byte fields, so two names that differ only
// further on become equal in the text indexes.
void Ecrire(Byte* champ, const std::string& texte) { EcrireChaineCourte(champ, 100, texte.substr(0, 100)); }

// The marker for differing hours absorbs whatever is added: 150 + 200 gives 350, the marker + 200
// stays the marker. Testing before adding matters, as the marker is the largest 32-bit integer and
// adding to it would overflow.
Integer Somme(Integer a, Integer b) {
  return a == DureesDifferentesCursus || b == DureesDifferentesCursus ? DureesDifferentesCursus : a + b;
}

// Can stop at the first hidden row because the display index puts the shown ones first. Counting
// moves the table's current record, so the row that was current is read back at the end.
template <class L>
Integer CompterVisibles(L* t) {
  if (!t) return 0;
  const Cardinal courant = XiNumeroCourant(t);
  Integer n = 0;
  for (bool lu = XiPremier(t, IndexArbreAffichage); lu && t->Visible; lu = XiSuivant(t, IndexArbreAffichage)) ++n;
  XiLire(t, courant);
  return n;
}

// A row shows when its own level does not exceed the one asked: with 2, rows of levels 1 and 2
// show and those of level 3 hide; with 0 nothing shows. The walk uses the key index because
// Visible is not part of it. In the display index, each XiModifier would move the row under the
// walk.
template <class L>
void AppliquerNiveau(L* t, Integer niveau) {
  if (!t) return;
  for (bool lu = XiPremier(t, IndexArbreCle); lu; lu = XiSuivant(t, IndexArbreCle)) {
    const Byte visible = niveau >= t->Niveau;
    if (t->Visible == visible) continue;
    t->Visible = visible;
    XiModifier(t);
  }
}

// Takes record numbers rather than a walk's position, so each row is read again just before it is
// written. Rows that cannot be read or already have the wanted value are left alone.
template <class L>
void ModifierVisibles(L* t, const std::vector<std::pair<Cardinal, Byte>>& changes) {
  for (const auto& [n, v] : changes) {
    if (!XiLire(t, n) || t->Visible == v) continue;
    t->Visible = v;
    XiModifier(t);
  }
}

// --- outside modules ---

Cardinal ChercherHorsModule(Integer niveau, Cardinal matiere, Cardinal type) {
  *H() = LigneArbreHorsModule{};
  H()->Niveau = niveau;
  H()->Matiere = matiere;
  H()->Type = type;
  // A hit also loads the row into the buffer; AjouterApportHorsModule relies on this when it
  // compares the detail row's duration without reading it again. A miss answers 0, which the
  // callers take as "create the row".
  XiChercher(H(), IndexArbreCle);
  return XiStatut == XiStatutLu ? XiNumeroCourant(H()) : 0;
}

void CreerArbreHorsModules() {
  // The last argument equals the number of indexes declared below, so adding an index means
  // raising it too.
  XiCreer(ArbreCursusHorsModules, 0, sizeof(LigneArbreHorsModule), 4);
  LigneArbreHorsModule* t = H();
  if (!t) return;
  XiDeclarerIndex(t, IndexArbreAffichage, 3, false);
  // Descending, so that 1 comes before 0 and the shown rows form an unbroken run at the start of
  // the index. Counting and position lookup both depend on it.
  XiDeclarerCle(t, IndexArbreAffichage, 1, &t->Visible, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexArbreAffichage, 2, &t->Texte1, sizeof(t->Texte1), ComparerChaineCourte);
  XiDeclarerCle(t, IndexArbreAffichage, 3, &t->Texte2, sizeof(t->Texte2), ComparerChaineCourte);
  XiDeclarerIndex(t, IndexArbreCle, 3, true);
  XiDeclarerCle(t, IndexArbreCle, 1, &t->Niveau, 4, ComparerEntier);
  XiDeclarerCle(t, IndexArbreCle, 2, &t->Matiere, 4, ComparerCardinal);
  XiDeclarerCle(t, IndexArbreCle, 3, &t->Type, 4, ComparerCardinal);
  XiDeclarerIndex(t, IndexArbreTextes, 2, false);
  XiDeclarerCle(t, IndexArbreTextes, 1, &t->Texte1, sizeof(t->Texte1), ComparerChaineCourte);
  XiDeclarerCle(t, IndexArbreTextes, 2, &t->Texte2, sizeof(t->Texte2), ComparerChaineCourte);
  XiDeclarerIndex(t, IndexArbreApport, 1, false);
  XiDeclarerCle(t, IndexArbreApport, 1, &t->Apport, 4, ComparerCardinal);
}

// The current contribution of curriculum K in the outside-modules tree.
void AjouterApportHorsModule(Cardinal k, bool matiereEnPremier, Integer niveau) {
  // Copied, so the values used below stay those of this contribution even if another record
  // becomes current meanwhile.
  const TFicheApportMatiere a = *ApportsMatiere();
  const Cardinal apport = XiNumeroCourant(ApportsMatiere());
  const std::string nomMatiere = NomMatiere(a.Matiere);
  const std::string nomType = NomType(a.Typologie);
  // The half of the key that is not grouped by is 0. For subject 5 with typology 2, grouping by
  // subject looks for group (1, 5, 0), grouping by typology for (1, 0, 2); the detail row is (2,
  // 5, 2) both ways.
  const Cardinal matiereGroupe = matiereEnPremier ? a.Matiere : 0;
  const Cardinal typeGroupe = matiereEnPremier ? 0 : a.Typologie;
  Cardinal groupe = ChercherHorsModule(NiveauGroupeHorsModule, matiereGroupe, typeGroupe);
  if (groupe == 0) {
    *H() = LigneArbreHorsModule{};
    H()->Matiere = matiereGroupe;
    H()->Type = typeGroupe;
    H()->Niveau = NiveauGroupeHorsModule;
    H()->Visible = niveau != 0;
    Ecrire(H()->Texte1, matiereEnPremier ? nomMatiere : nomType);
    if (!XiAjouter(H())) return;
    groupe = XiNumeroCourant(H());
  }
  // Done for a group found as well as for a new one, since this curriculum may be the first to
  // reach it again.
  AjouterCursus(cursusHorsModules, groupe, k);
  const Cardinal detail = ChercherHorsModule(NiveauDetailHorsModule, a.Matiere, a.Typologie);
  if (detail == 0) {
    *H() = LigneArbreHorsModule{};
    H()->Matiere = a.Matiere;
    H()->Type = a.Typologie;
    // Only the first curriculum's contribution is kept here. Those of the others are found again
    // from subject, typology and curriculum by AllerApportLigneHorsModule.
    H()->Apport = apport;
    H()->DureeCentiemes = a.Valeur;
    H()->Niveau = NiveauDetailHorsModule;
    H()->Visible = niveau >= 2;
    Ecrire(H()->Texte1, matiereEnPremier ? nomMatiere : nomType);
    Ecrire(H()->Texte2, matiereEnPremier ? nomType : nomMatiere);
    if (!XiAjouter(H())) return;
    AjouterCursus(cursusHorsModules, XiNumeroCourant(H()), k);
    // The buffer now holds the detail row, so the group has to be read back by number. Its total
    // grows only when a detail row is created: a curriculum with details of 200 and 100 gives 300,
    // and a second one that also has 200 for the first detail leaves it at 300.
    if (XiLire(H(), groupe)) {
      H()->DureeCentiemes = Somme(H()->DureeCentiemes, a.Valeur);
      XiModifier(H());
    }
    return;
  }
  AjouterCursus(cursusHorsModules, detail, k);
  // The buffer still holds the detail row found above. Equal hours need no change; a row already
  // marked has marked its group too. Otherwise both lose their number: 200 met again as 150 marks
  // the detail and its group.
  if (H()->DureeCentiemes == a.Valeur || H()->DureeCentiemes == DureesDifferentesCursus) return;
  H()->DureeCentiemes = DureesDifferentesCursus;
  XiModifier(H());
  if (XiLire(H(), groupe)) {
    H()->DureeCentiemes = DureesDifferentesCursus;
    XiModifier(H());
  }
}

// --- modules trees ---

Cardinal ChercherModule(LigneArbreModule* t, Integer niveau, Cardinal module, Cardinal matiere, Cardinal type) {
  *t = LigneArbreModule{};
  t->Niveau = niveau;
  t->Module = module;
  t->Matiere = matiere;
  t->Type = type;
  // Rows above the detail level leave the rest of the key at 0: (1, 7, 0, 0) is module 7, (2, 7,
  // 5, 0) its group for subject 5, and (3, 7, 5, 2) the detail of that subject with typology 2.
  XiChercher(t, IndexArbreCle);
  return XiStatut == XiStatutLu ? XiNumeroCourant(t) : 0;
}

// Makes the row current and marks its hours as differing, writing only if the mark is not there
// yet.
void Differer(LigneArbreModule* t, Cardinal ligne) {
  if (!XiLire(t, ligne) || t->DureeCentiemes == DureesDifferentesCursus) return;
  t->DureeCentiemes = DureesDifferentesCursus;
  XiModifier(t);
}

// Adds to a row's total, reading it by number because the buffer may hold another row. Somme keeps
// a marked row marked.
void Ajouter(LigneArbreModule* t, Cardinal ligne, Integer duree) {
  if (!XiLire(t, ligne)) return;
  t->DureeCentiemes = Somme(t->DureeCentiemes, duree);
  XiModifier(t);
}

// Skips group rows and numbers that no longer exist, so selecting a group does not act on its
// details. The routine gets a private copy of the row, which stays valid whatever the tables make
// current during the edit.
template <class F>
void PourChaqueDetailHorsModule(const std::vector<Cardinal>& lignes, F routine) {
  for (Cardinal n : lignes) {
    LigneArbreHorsModule l{};
    if (!XiCopierFiche(H(), n, &l) || l.Niveau != NiveauDetailHorsModule) continue;
    routine(n, l);
  }
}

}  // namespace

// --- the modules tree's builder ---

void CreerArbreModules(LigneArbreModule*& table, bool coche) {
  // The index count follows the tick: the fourth index is declared only with `coche`, and the
  // early return below leaves three otherwise.
  XiCreer(table, 0, sizeof(LigneArbreModule), coche ? 4 : 3);
  LigneArbreModule* t = table;
  if (!t) return;
  // The module number follows the label so that two modules of one label
  // keep their rows apart, each listed.
  XiDeclarerIndex(t, IndexArbreAffichage, 5, false);
  XiDeclarerCle(t, IndexArbreAffichage, 1, &t->Visible, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexArbreAffichage, 2, &t->Texte1, sizeof(t->Texte1), ComparerChaineCourte);
  XiDeclarerCle(t, IndexArbreAffichage, 3, &t->Module, 4, ComparerCardinal);
  XiDeclarerCle(t, IndexArbreAffichage, 4, &t->Texte2, sizeof(t->Texte2), ComparerChaineCourte);
  XiDeclarerCle(t, IndexArbreAffichage, 5, &t->Texte3, sizeof(t->Texte3), ComparerChaineCourte);
  XiDeclarerIndex(t, IndexArbreCle, 4, true);
  XiDeclarerCle(t, IndexArbreCle, 1, &t->Niveau, 4, ComparerEntier);
  XiDeclarerCle(t, IndexArbreCle, 2, &t->Module, 4, ComparerCardinal);
  XiDeclarerCle(t, IndexArbreCle, 3, &t->Matiere, 4, ComparerCardinal);
  XiDeclarerCle(t, IndexArbreCle, 4, &t->Type, 4, ComparerCardinal);
  // Visible is left out, so opening and closing rows does not change this order.
  // BasculerLigneArbre depends on it to find the rows that follow a module or a group.
  XiDeclarerIndex(t, IndexArbreTextes, 4, false);
  XiDeclarerCle(t, IndexArbreTextes, 1, &t->Texte1, sizeof(t->Texte1), ComparerChaineCourte);
  XiDeclarerCle(t, IndexArbreTextes, 2, &t->Module, 4, ComparerCardinal);
  XiDeclarerCle(t, IndexArbreTextes, 3, &t->Texte2, sizeof(t->Texte2), ComparerChaineCourte);
  XiDeclarerCle(t, IndexArbreTextes, 4, &t->Texte3, sizeof(t->Texte3), ComparerChaineCourte);
  if (!coche) return;
  XiDeclarerIndex(t, IndexArbreCoche, 1, false);
  XiDeclarerCle(t, IndexArbreCoche, 1, &t->Coche, 1, ComparerOctetDecroissant);
}

// Walks one module's contributions and merges them into the tree. A module shared by two curricula
// is walked twice over the same contributions, so while their values match, the second pass adds
// no row and no hours and only widens the sets of curricula.
void AjouterModuleArbre(LigneArbreModule* t, std::vector<std::vector<Cardinal>>& ensembles, Cardinal k,
                        Cardinal module, bool matiereEnSecond, Integer niveau) {
  if (!t) return;
  const std::string libelle = LibelleModule(module);
  Cardinal ligneModule = ChercherModule(t, NiveauModuleArbre, module, 0, 0);
  if (ligneModule == 0) {
    *t = LigneArbreModule{};
    t->Module = module;
    t->Niveau = NiveauModuleArbre;
    t->Visible = niveau != 0;
    Ecrire(t->Texte1, libelle);
    if (!XiAjouter(t)) return;
    ligneModule = XiNumeroCourant(t);
  }
  AjouterCursus(ensembles, ligneModule, k);
  // Without a contributions table the module row still stands, alone and with a duration of 0.
  if (!ApportsMatiere()) return;
  TGardePosition garde(UniteApportsMatiere);
  PourChaqueApportMatiereElement(module, GenreApportModule, [&] {
    const TFicheApportMatiere a = *ApportsMatiere();
    const std::string nomMatiere = NomMatiere(a.Matiere);
    const std::string nomType = NomType(a.Typologie);
    const Cardinal matiereGroupe = matiereEnSecond ? a.Matiere : 0;
    const Cardinal typeGroupe = matiereEnSecond ? 0 : a.Typologie;
    Cardinal groupe = ChercherModule(t, NiveauGroupeArbre, module, matiereGroupe, typeGroupe);
    if (groupe == 0) {
      *t = LigneArbreModule{};
      t->Module = module;
      t->Matiere = matiereGroupe;
      t->Type = typeGroupe;
      t->Niveau = NiveauGroupeArbre;
      t->Visible = niveau >= 2;
      // Every level repeats the module label, which is the leading text key; otherwise groups and
      // details would sort away from their module.
      Ecrire(t->Texte1, libelle);
      Ecrire(t->Texte2, matiereEnSecond ? nomMatiere : nomType);
      if (!XiAjouter(t)) return false;
      groupe = XiNumeroCourant(t);
    }
    AjouterCursus(ensembles, groupe, k);
    const Cardinal detail = ChercherModule(t, NiveauDetailArbre, module, a.Matiere, a.Typologie);
    if (detail == 0) {
      *t = LigneArbreModule{};
      t->Module = module;
      t->Matiere = a.Matiere;
      t->Type = a.Typologie;
      t->DureeCentiemes = a.Valeur;
      t->Niveau = NiveauDetailArbre;
      t->Visible = niveau >= 3;
      Ecrire(t->Texte1, libelle);
      Ecrire(t->Texte2, matiereEnSecond ? nomMatiere : nomType);
      Ecrire(t->Texte3, matiereEnSecond ? nomType : nomMatiere);
      if (!XiAjouter(t)) return false;
      AjouterCursus(ensembles, XiNumeroCourant(t), k);
      // Each new detail counts once in the module row and once in its group. Details of 200 and
      // 100 in different groups give the module 300 and the groups 200 and 100.
      Ajouter(t, ligneModule, a.Valeur);
      Ajouter(t, groupe, a.Valeur);
      return false;
    }
    AjouterCursus(ensembles, detail, k);
    // The lookup left the detail row in the buffer, so it can be compared directly. The mark goes
    // up to module and group because a sum over differing hours has no single value.
    if (t->DureeCentiemes != a.Valeur && t->DureeCentiemes != DureesDifferentesCursus) {
      Differer(t, detail);
      Differer(t, ligneModule);
      Differer(t, groupe);
    }
    return false;
  });
}

Integer NombreLignesVisiblesArbre(LigneArbreModule* t) { return CompterVisibles(t); }

void AppliquerNiveauArbre(LigneArbreModule* t, Integer niveau) { AppliquerNiveau(t, niveau); }

// Works from the text index, where a module row, with its other two texts empty, comes before its
// named groups, and a group before its named details. The new flags are collected during the walk
// and written afterwards, so no write disturbs the walk. A detail row has nothing below it and is
// ignored.
void BasculerLigneArbre(LigneArbreModule* t, Cardinal ligne) {
  if (!t || !XiLire(t, ligne)) return;
  const Integer niveau = t->Niveau;
  if (niveau == NiveauDetailArbre) return;
  std::vector<std::pair<Cardinal, Byte>> changes;
  if (niveau == NiveauModuleArbre) {
    // Opened when its first group was hidden: the groups shown, their
    // details hidden; closed otherwise.
    bool premier = true, ouvrir = false;
    // Runs up to the next module row or the end of the table. The first row met decides for all:
    // if it is a hidden group, groups get 1 and details 0; if it is shown, every row gets 0, and
    // so closing also hides the details of opened groups.
    for (bool lu = XiSuivant(t, IndexArbreTextes); lu && t->Niveau != NiveauModuleArbre;
         lu = XiSuivant(t, IndexArbreTextes)) {
      if (premier) ouvrir = t->Niveau == NiveauGroupeArbre && !t->Visible;
      premier = false;
      changes.emplace_back(XiNumeroCourant(t), ouvrir && t->Niveau == NiveauGroupeArbre);
    }
  } else {
    // Each detail flips its own flag, and the next group or module row ends the run.
    for (bool lu = XiSuivant(t, IndexArbreTextes); lu && t->Niveau == NiveauDetailArbre;
         lu = XiSuivant(t, IndexArbreTextes))
      changes.emplace_back(XiNumeroCourant(t), !t->Visible);
  }
  ModifierVisibles(t, changes);
}

// --- the contents' trees ---

void LibererArbreCursus() {
  // The sets go first and the globals are nulled before the release, so nothing is left that
  // refers to a freed table or its row numbers.
  cursusHorsModules.clear();
  cursusModules.clear();
  if (LigneArbreHorsModule* t = ArbreCursusHorsModules) {
    ArbreCursusHorsModules = nullptr;
    XiLiberer(t);
  }
  if (LigneArbreModule* t = ArbreCursusModules) {
    ArbreCursusModules = nullptr;
    XiLiberer(t);
  }
}

void ConstruireArbreCursus(const std::vector<Cardinal>& cursus, bool matiereEnPremier, bool matiereEnSecond,
                           Integer niveauModules, Integer niveauHorsModules) {
  LibererArbreCursus();
  CreerArbreHorsModules();
  CreerArbreModules(ArbreCursusModules, false);
  // The trees already exist here, so when source data is missing they stay empty but usable, and
  // the counts give 0.
  if (!H() || !ArbreCursusModules || !Cursus() || !ApportsMatiere()) return;
  TGardePosition gardeCursus(UniteCursus);
  TGardePosition gardeModules(UniteModules);
  TGardePosition gardeApports(UniteApportsMatiere);
  for (Cardinal k : cursus) {
    if (!EstCursusExistant(k)) continue;
    PourChaqueApportMatiereElement(k, GenreApportCursus, [&] {
      AjouterApportHorsModule(k, matiereEnPremier, niveauHorsModules);
      return false;
    });
  }
  // Without relations the outside-modules tree is already complete and only the modules tree stays
  // empty.
  if (!RelationsCursusModule()) return;
  TGardePosition gardeRelations(UniteRelationsCursusModule);
  for (Cardinal k : cursus) {
    if (!EstCursusExistant(k)) continue;
    std::vector<Cardinal> modules;
    // The module numbers are gathered first, so that the walk over the relations has ended before
    // AjouterModuleArbre starts its own walk over the contributions.
    PourChaqueModuleDuCursusNumero(k, [&] {
      modules.push_back(XiNumeroCourant(Modules()));
      return false;
    });
    for (Cardinal m : modules) AjouterModuleArbre(ArbreCursusModules, cursusModules, k, m, matiereEnSecond, niveauModules);
  }
}

const std::vector<Cardinal>& CursusDeLigneHorsModule(Cardinal ligne) { return Ensemble(cursusHorsModules, ligne); }
const std::vector<Cardinal>& CursusDeLigneModule(Cardinal ligne) { return Ensemble(cursusModules, ligne); }

Integer NombreLignesVisiblesHorsModules() { return CompterVisibles(H()); }
Integer NombreLignesVisiblesModules() { return CompterVisibles(ArbreCursusModules); }

// Positions count through the whole display index, so the answer is a shown row as long as `ligne`
// does not exceed NombreLignesVisiblesHorsModules(). Testing for > 0 before the cast keeps a
// negative number from turning into a huge position.
Cardinal LigneHorsModuleALaPosition(Integer ligne) {
  return H() && ligne > 0 ? XiFicheALaPosition(H(), Cardinal(ligne), IndexArbreAffichage) : 0;
}
Cardinal LigneModuleALaPosition(Integer ligne) {
  return ArbreCursusModules && ligne > 0 ? XiFicheALaPosition(ArbreCursusModules, Cardinal(ligne), IndexArbreAffichage)
                                         : 0;
}

void AppliquerNiveauHorsModules(Integer niveau) { AppliquerNiveau(H(), niveau); }
void AppliquerNiveauModules(Integer niveau) { AppliquerNiveau(ArbreCursusModules, niveau); }

// The details are the rows after the group in text order, up to the next group. Each flips its own
// flag, once the walk is over.
void BasculerLigneHorsModule(Cardinal ligne) {
  if (!H() || !XiLire(H(), ligne) || H()->Niveau != NiveauGroupeHorsModule) return;
  std::vector<std::pair<Cardinal, Byte>> changes;
  for (bool lu = XiSuivant(H(), IndexArbreTextes); lu && H()->Niveau == NiveauDetailHorsModule;
       lu = XiSuivant(H(), IndexArbreTextes))
    changes.emplace_back(XiNumeroCourant(H()), !H()->Visible);
  ModifierVisibles(H(), changes);
}

void BasculerLigneModule(Cardinal ligne) { BasculerLigneArbre(ArbreCursusModules, ligne); }

std::string TexteTypeHorsModule(const LigneArbreHorsModule& l) {
  // Both are 0 on the group of contributions without typology, when grouping by typology. With a
  // subject present, a typology of 0 gives an empty cell instead.
  if (l.Type == 0 && l.Matiere == 0) return TraduireCle("SupConstAucun1");
  return NomType(l.Type);
}

namespace {
std::string TexteDuree(Integer centiemes, bool detail) {
  // Tested before the conversion, since the marker is not a duration and would come out as a
  // meaningless number of hours.
  if (centiemes == DureesDifferentesCursus) return detail ? "XXh00" : "";
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes));
}
}  // namespace

std::string TexteDureeHorsModule(const LigneArbreHorsModule& l) {
  return TexteDuree(l.DureeCentiemes, l.Niveau == NiveauDetailHorsModule);
}
std::string TexteTypeModule(const LigneArbreModule& l) { return NomType(l.Type); }
std::string TexteDureeModule(const LigneArbreModule& l) {
  return TexteDuree(l.DureeCentiemes, l.Niveau == NiveauDetailArbre);
}

// Meant for detail rows, which carry both subject and typology; a group row has one of them at 0
// and does not identify a contribution.
bool AllerApportLigneHorsModule(const LigneArbreHorsModule& l, Cardinal cursus) {
  return AllerApportMatiere(GenreApportCursus, cursus, l.Matiere, l.Type);
}

// Goes through the curricula stored for each row, and counts a contribution when it is found and
// FixerValeurApportCourant answers true. The rows themselves are not written, so they keep the old
// hours until the trees are rebuilt.
Integer ModifierDureeLignesHorsModules(const std::vector<Cardinal>& lignes, Integer minutes) {
  if (!H() || !ApportsMatiere()) return 0;
  const Integer d = TCustomTime::MinutesEnCentiemes(minutes);
  TGardePosition garde(UniteApportsMatiere);
  Integer changes = 0;
  PourChaqueDetailHorsModule(lignes, [&](Cardinal n, const LigneArbreHorsModule& l) {
    for (Cardinal k : CursusDeLigneHorsModule(n)) {
      if (AllerApportLigneHorsModule(l, k) && FixerValeurApportCourant(d)) ++changes;
    }
  });
  return changes;
}

// A try counts only when the curriculum's contribution is found, so the refusals are always a part
// of `essais`. The lookup uses the typology in the row's copy, that is the one from before the
// change.
Integer ModifierTypeLignesHorsModules(const std::vector<Cardinal>& lignes, Cardinal typologie, Integer& essais) {
  essais = 0;
  if (!H() || !ApportsMatiere()) return 0;
  TGardePosition garde(UniteApportsMatiere);
  Integer refus = 0;
  PourChaqueDetailHorsModule(lignes, [&](Cardinal n, const LigneArbreHorsModule& l) {
    for (Cardinal k : CursusDeLigneHorsModule(n)) {
      if (!AllerApportLigneHorsModule(l, k)) continue;
      ++essais;
      if (!FixerTypologieApportCourant(typologie)) ++refus;
    }
  });
  return refus;
}

// Takes the curricula given rather than those stored for the row; a pair without a contribution
// adds nothing. Sorting and unique make each number appear once, even if a row or curriculum is
// listed twice.
std::vector<Cardinal> ApportsDesLignesHorsModules(const std::vector<Cardinal>& lignes,
                                                  const std::vector<Cardinal>& cursus) {
  std::vector<Cardinal> apports;
  if (!H() || !ApportsMatiere()) return apports;
  TGardePosition garde(UniteApportsMatiere);
  PourChaqueDetailHorsModule(lignes, [&](Cardinal, const LigneArbreHorsModule& l) {
    for (Cardinal k : cursus)
      if (AllerApportLigneHorsModule(l, k)) apports.push_back(XiNumeroCourant(ApportsMatiere()));
  });
  std::sort(apports.begin(), apports.end());
  apports.erase(std::unique(apports.begin(), apports.end()), apports.end());
  return apports;
}

// Works in two steps: the module numbers of the chosen module rows, then the relations of each
// curriculum that lead to one of them. Group and detail rows are passed over, so choosing only
// those gives an empty list.
std::vector<Cardinal> RelationsDesLignesModules(const std::vector<Cardinal>& lignes,
                                                const std::vector<Cardinal>& cursus) {
  std::vector<Cardinal> modules, relations;
  for (Cardinal n : lignes) {
    LigneArbreModule l{};
    if (ArbreCursusModules && XiCopierFiche(ArbreCursusModules, n, &l) && l.Niveau == NiveauModuleArbre)
      modules.push_back(l.Module);
  }
  if (modules.empty() || !RelationsCursusModule() || !Modules()) return relations;
  TGardePosition gardeModules(UniteModules);
  TGardePosition gardeRelations(UniteRelationsCursusModule);
  for (Cardinal k : cursus)
    PourChaqueModuleDuCursusNumero(k, [&] {
      // During the walk the module and its relation are current together, so the relation's number
      // can be taken as soon as the module matches.
      if (std::find(modules.begin(), modules.end(), XiNumeroCourant(Modules())) != modules.end())
        relations.push_back(XiNumeroCourant(RelationsCursusModule()));
      return false;
    });
  std::sort(relations.begin(), relations.end());
  relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
  return relations;
}

// The view is passed twice: its panel as the contents to show or hide, and itself as the base part
// that holds the message label and the pens.
TVueAffichageCursus VueAffichageCursus(bool avecCursus, bool modifiable, bool lignesChoisies) {
  TVueAffichageCursus v;
  AfficherContenu(avecCursus, modifiable, lignesChoisies, v.PanelFenetreCursus, v);
  return v;
}
