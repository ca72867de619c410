/*
 * Fills two in-memory tables with rows that a list can walk in text order, and frees them. A fill
 * drops the former table, creates a new one with a unique index on its text, then composes each
 * row in the table's own buffer and passes it to one shared helper, which adds it or raises the
 * count of the row already there. The global pointers stay null while no table is built, and the
 * guards give back the current record of the data tables walked.
 */
#include "viewmodel/curricula/VoletsCursus.h"

#include "data/resources/SupCursus.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "platform/SysUtils.h"

LigneDiplomeCursus* TableDiplomesCursus = nullptr;
LigneCursusDesModules* TableCursusDesModules = nullptr;

namespace {

template <class T>
void Liberer(T*& table) {
  // The global is cleared before the release, so nothing can reach the table through it once the
  // release starts; a null table is accepted, which lets a fill call this first.
  if (!table) return;
  T* t = table;
  table = nullptr;
  XiLiberer(t);
}

// Adds the row in the buffer, or counts one more on the row of the same text.
template <class T, class Compteur>
void AjouterOuCompter(T* table, Compteur compteur) {
  // The search below takes its key from the buffer, so the row is kept aside and put back after
  // the refused add.
  const T ligne = *table;
  if (XiAjouter(table)) return;
  if (XiStatut != XiStatutDoublonAjout) return;
  *table = ligne;
  if (XiChercher(table, 1) == 0 || XiStatut != XiStatutLu) return;
  // The search has loaded the stored row: a second find takes its count from 1 to 2, and its other
  // fields stay those of the first find.
  ++(table->*compteur);
  XiModifier(table);
}

}  // namespace

void LibererVoletDiplomes() { Liberer(TableDiplomesCursus); }

void RemplirVoletDiplomes(const std::vector<Cardinal>& cursus, bool parCode) {
  LibererVoletDiplomes();
  XiCreer(TableDiplomesCursus, 0, sizeof(LigneDiplomeCursus), 1);
  LigneDiplomeCursus* t = TableDiplomesCursus;
  if (!t) return;
  XiDeclarerIndex(t, 1, 1, true);
  XiDeclarerCle(t, 1, 1, &t->TexteTri, sizeof(t->TexteTri), ComparerChaineCourte);
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  for (Cardinal c : cursus) {
    if (!EstCursusExistant(c)) continue;
    PourChaqueRessourceDeGenre(GenreClasse, [&] {
      if (Cardinal(Ressources()->Cursus()) != c) return false;
      const std::string code = Trim(LireChaineCourte(Ressources()->Code, 16));
      const std::string nom = Trim(LireChaineCourte(Ressources()->Nom, 30));
      const std::string texte = parCode ? code + " " + nom : nom + " " + code;
      *t = LigneDiplomeCursus{};
      t->Diplome = XiNumeroCourant(Ressources());
      t->NombreCursus = 1;
      EcrireChaineCourte(t->TexteTri, 50, texte.substr(0, 50));
      AjouterOuCompter(t, &LigneDiplomeCursus::NombreCursus);
      return false;
    });
  }
}

void LibererListeCursusDesModules() { Liberer(TableCursusDesModules); }

void RemplirListeCursusDesModules(const std::vector<Cardinal>& modules) {
  LibererListeCursusDesModules();
  XiCreer(TableCursusDesModules, 0, sizeof(LigneCursusDesModules), 1);
  LigneCursusDesModules* t = TableCursusDesModules;
  if (!t) return;
  XiDeclarerIndex(t, 1, 1, true);
  XiDeclarerCle(t, 1, 1, &t->Libelle, sizeof(t->Libelle), ComparerChaineCourte);
  if (!Modules() || !Cursus()) return;
  TGardePosition gardeModules(UniteModules);
  TGardePosition gardeCursus(UniteCursus);
  for (Cardinal m : modules) {
    if (!EstModuleExistant(m)) continue;
    PourChaqueCursusDuModuleNumero(m, [&] {
      *t = LigneCursusDesModules{};
      t->Cursus = XiNumeroCourant(Cursus());
      t->Nombre = 1;
      // Labels are cut to 50 characters before they are compared, so two that differ only further
      // on share a row.
      EcrireChaineCourte(t->Libelle, 50, LibelleCursus(t->Cursus).substr(0, 50));
      AjouterOuCompter(t, &LigneCursusDesModules::Nombre);
      return false;
    });
  }
}
