// The curriculum contents' two trees, for the curricula selected in the
// curricula list: above, the modules of the curricula with their subject
// contributions (module row, group row by subject or typology, detail row);
// below, the contributions the curricula carry outside any module (group
// row, detail row). A row remembers the selected curricula it occurs in; a
// detail row met in several curricula with other hours holds
// DureesDifferentesCursus and shows "XXh00", and so do its group and module
// rows. With the changes the frame makes through them: durations, typologies,
// deletion of contributions and of curriculum-module relations. The modules
// tree's builder also fills the module selection's tree
// (viewmodel/curricula/SelectionModulesCursus.h). Qt-free.
//
//   ConstruireArbreCursus({c1, c2}, true, true, 3, 2);
//   for (Integer r = 1; r <= NombreLignesVisiblesHorsModules(); ++r) ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/curricula/ContenuModules.h"

constexpr Integer DureesDifferentesCursus = 2147483647;

// A row of the outside-modules tree.
struct LigneArbreHorsModule {
  Cardinal Type;     // 0 on a group row grouped by subject
  Cardinal Matiere;  // 0 on a group row grouped by typology
  Cardinal Apport;   // the contribution a detail row was first built from
  Integer DureeCentiemes;
  Byte Visible;
  Byte Texte1[101];  // 100: the first column's name
  Byte Texte2[101];  // 100: the other name (detail rows)
  Integer Niveau;    // 1 group row, 2 detail row
};
constexpr Integer NiveauGroupeHorsModule = 1;
constexpr Integer NiveauDetailHorsModule = 2;

// A row of a modules tree (the contents' and the module selection's).
struct LigneArbreModule {
  Cardinal Type;
  Cardinal Module;
  Cardinal Matiere;
  Integer DureeCentiemes;
  Byte Visible;
  Byte Texte1[101];  // the module label
  Byte Texte2[101];  // the group's name
  Byte Texte3[101];  // the other name (detail rows)
  Integer Niveau;    // 1 module row, 2 group row, 3 detail row
  Byte Coche;        // the module row is ticked (module selection only)
};
constexpr Integer NiveauModuleArbre = 1;
constexpr Integer NiveauGroupeArbre = 2;
constexpr Integer NiveauDetailArbre = 3;

// Indexes of both trees: 1 display order (shown rows first, then the texts;
// the module number parts equal module labels); 2 the unique key (level,
// module, subject, typology); 3 the texts (tree order); 4 the contribution
// (outside modules) or the tick (descending, module selection).
constexpr Integer IndexArbreAffichage = 1;
constexpr Integer IndexArbreCle = 2;
constexpr Integer IndexArbreTextes = 3;
constexpr Integer IndexArbreApport = 4;
constexpr Integer IndexArbreCoche = 4;

extern LigneArbreHorsModule* ArbreCursusHorsModules;
extern LigneArbreModule* ArbreCursusModules;

// Rebuilds both trees. `matiereEnPremier`: the outside-modules tree groups
// by subject (else by typology); `matiereEnSecond`: the modules tree's
// groups are subjects. Rows show from the expansion levels given.
void ConstruireArbreCursus(const std::vector<Cardinal>& cursus, bool matiereEnPremier, bool matiereEnSecond,
                           Integer niveauModules, Integer niveauHorsModules);
void LibererArbreCursus();
// The selected curricula a row occurs in (record number), sorted.
const std::vector<Cardinal>& CursusDeLigneHorsModule(Cardinal ligne);
const std::vector<Cardinal>& CursusDeLigneModule(Cardinal ligne);

// The number of shown rows, which come first in index 1.
Integer NombreLignesVisiblesHorsModules();
Integer NombreLignesVisiblesModules();
// Record number of the shown row (from 1), 0 when none.
Cardinal LigneHorsModuleALaPosition(Integer ligne);
Cardinal LigneModuleALaPosition(Integer ligne);
// Every row's visibility for an expansion level.
void AppliquerNiveauHorsModules(Integer niveau);
void AppliquerNiveauModules(Integer niveau);
// A group row of the outside-modules tree opens or closes its detail rows.
void BasculerLigneHorsModule(Cardinal ligne);
// A module row opens (its groups shown, their details hidden) or closes;
// a group row's detail rows change their visibility.
void BasculerLigneModule(Cardinal ligne);

// Cell texts. The type of an outside-modules row with neither typology nor
// subject is "SupConstAucun1"'s text; a duration of differing hours is
// "XXh00" on a detail row and nothing on the others.
std::string TexteTypeHorsModule(const LigneArbreHorsModule& ligne);
std::string TexteDureeHorsModule(const LigneArbreHorsModule& ligne);
std::string TexteTypeModule(const LigneArbreModule& ligne);
std::string TexteDureeModule(const LigneArbreModule& ligne);

// The curriculum's own contribution of an outside-modules row, made current.
bool AllerApportLigneHorsModule(const LigneArbreHorsModule& ligne, Cardinal cursus);
// Gives the duration (minutes) to every curriculum's contribution of the
// detail rows (record numbers) whose hours differ; answers how many changed.
Integer ModifierDureeLignesHorsModules(const std::vector<Cardinal>& lignes, Integer minutes);
// Moves every curriculum's contribution of the detail rows to the typology;
// answers the refusals and counts the tries.
Integer ModifierTypeLignesHorsModules(const std::vector<Cardinal>& lignes, Cardinal typologie, Integer& essais);
// The contributions of the detail rows for the curricula (those that exist).
std::vector<Cardinal> ApportsDesLignesHorsModules(const std::vector<Cardinal>& lignes,
                                                  const std::vector<Cardinal>& cursus);
// The curriculum-module relations of the module rows for the curricula.
std::vector<Cardinal> RelationsDesLignesModules(const std::vector<Cardinal>& lignes,
                                                const std::vector<Cardinal>& cursus);

// --- the modules tree's builder, shared with the module selection ---

// Creates an empty modules tree (with the tick index when `coche`).
void CreerArbreModules(LigneArbreModule*& table, bool coche);
// Adds module M's rows and those of its contributions, for curriculum K;
// `cursus` keeps each row's curricula by record number.
void AjouterModuleArbre(LigneArbreModule* table, std::vector<std::vector<Cardinal>>& cursus, Cardinal k,
                        Cardinal module, bool matiereEnSecond, Integer niveau);
Integer NombreLignesVisiblesArbre(LigneArbreModule* table);
void AppliquerNiveauArbre(LigneArbreModule* table, Integer niveau);
void BasculerLigneArbre(LigneArbreModule* table, Cardinal ligne);

// The curriculum display's view (AfficherContenu); its contents are the
// window of the two trees, its pens those of the rows outside the modules.
struct TVueAffichageCursus : TVueAffichageContenu {
  TEtatControle PanelFenetreCursus;
};
TVueAffichageCursus VueAffichageCursus(bool avecCursus, bool modifiable, bool lignesChoisies);
