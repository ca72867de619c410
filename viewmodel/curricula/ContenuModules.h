// The module contents' two-level table: for the modules selected in the
// modules list, one group row per subject (or per course typology, when the
// typology column comes first) and under it one row per subject and
// typology with its duration; a row shared by several modules whose
// durations differ holds DureesDifferentes and shows "XXh00". With the
// changes its cells make: durations, typologies and deletion of the rows'
// contributions. Qt-free.
//
//   ConstruireContenuModules({m1, m2}, true, 2);
//   for (Integer r = 1; r <= NombreLignesContenuVisibles(); ++r) ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct LigneContenuModule {
  Cardinal Typologie;  // 0 in a subject group row
  Cardinal Matiere;    // 0 in a typology group row
  Cardinal Apport;     // the contribution that made a detail row (its first module's)
  Integer Duree;       // hundredths; DureesDifferentes when the modules differ
  Byte Visible;
  Byte Texte1[101];    // 100: the first column's name
  Byte Texte2[101];    // 100: the other name (detail rows)
  Integer Niveau;      // 1 group row, 2 detail row
};
constexpr Integer DureesDifferentes = 2147483647;
constexpr Integer NiveauGroupeContenu = 1;
constexpr Integer NiveauDetailContenu = 2;

// Indexes: 1 display order (shown first, then the two texts); 2 level,
// subject, typology (unique); 3 the two texts; 4 the contribution.
constexpr Integer IndexContenuAffichage = 1;
constexpr Integer IndexContenuCle = 2;
constexpr Integer IndexContenuTextes = 3;
constexpr Integer IndexContenuApport = 4;

extern LigneContenuModule* TableContenuModules;

// Re-creates the table for the modules (a module without name is left
// out); group rows are shown from level 1, detail rows from level 2.
void ConstruireContenuModules(const std::vector<Cardinal>& modules, bool matierePremiere, Integer niveau);
void LibererContenuModules();
// The modules of a row (record number), sorted.
const std::vector<Cardinal>& ModulesDeLigneContenu(Cardinal ligne);
// The number of shown rows, which come first in index 1.
Integer NombreLignesContenuVisibles();
// Every row's visibility for an expansion level.
void AppliquerNiveauContenu(Integer niveau);
// The group row (record number) opens or closes: the detail rows that
// follow it in index 3 change their visibility.
void BasculerGroupeContenu(Cardinal groupe);

// The duration cell: "XXh00" on a detail row of differing durations,
// nothing on such a group row, else the duration.
std::string TexteDureeContenu(const LigneContenuModule& ligne);
// A detail row of differing durations: one line per module, its label,
// " :  " and its duration aligned by padding; empty otherwise.
std::string HintDureesContenu(Cardinal ligne);

// Gives every module of the detail rows (record numbers) whose duration
// differs the duration in minutes; answers how many contributions changed.
Integer DefinirDureeLignesContenu(const std::vector<Cardinal>& lignes, Integer minutes);
// Moves the contributions of the detail rows to the typology; answers the
// refusals and counts the tries.
Integer ModifierTypeLignesContenu(const std::vector<Cardinal>& lignes, Cardinal typologie, Integer& essais);
// The message of refused typology changes (n refused of m).
std::string MessageModificationTypeImpossible(Integer refus, Integer total);
// The contributions of the detail rows (record numbers) for the modules
// (those that exist).
std::vector<Cardinal> ApportsDesLignesContenu(const std::vector<Cardinal>& lignes, const std::vector<Cardinal>& modules);

// What a contents display (modules, curricula) shows and enables, each
// member named as its control: the contents shown while some element is
// selected, the message otherwise; the pens enabled on selected rows of a
// base open for changes to a user allowed to change curricula.
struct TVueAffichageContenu {
  TEtatControle LabelMessageAucuneSelection, BtnCrayonType, BtnCrayonDuree;
};
// `contenu` the display's contents, a member of `v`.
void AfficherContenu(bool avecContenu, bool modifiable, bool lignesChoisies, TEtatControle& contenu,
                     TVueAffichageContenu& v);
// The module display's view; its contents are the list.
struct TVueAffichageModule : TVueAffichageContenu {
  TEtatControle ListeModule;
};
TVueAffichageModule VueAffichageModule(bool avecModules, bool modifiable, bool lignesChoisies);
