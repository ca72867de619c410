// What the teaching-team frame (EquipePedagogique.h) reads of the data,
// in a unit without widget headers: the team computed for a list's
// selection, the texts of its rows, the title, and the frame's pure rules.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the list's selection, each named
// as its control: the band, the year's choice and the team shown for a
// selection, the "no selection" message otherwise.
struct TVueCadreEquipePedagogique {
  TEtatControle PanelTitreEquipePedagogique, PanelOptions, ListeEquipePedagogique, LabelMessageAucuneSelection;
};
void ReglerVueCadreEquipePedagogique(bool selection, TVueCadreEquipePedagogique& v);

// The frame's width by the main window's width step (1 to 8).
Integer LargeurFicheEquipe(Byte pasLargeur);

// The columns' widths over `largeur` pixels (the list's width less the
// scroll bar and 5): in 47ths, 22 teacher, 20 subject and 5 hours with the
// hours column; 25 and 22 without it.
struct TLargeursEquipe {
  Integer Professeur = 0, Matiere = 0, Duree = 0;
  bool operator==(const TLargeursEquipe&) const = default;
};
TLargeursEquipe LargeursColonnesEquipe(Integer largeur, bool avecDuree);

// The title over the team: one selected resource by its name (a class with
// its parentage and, unless the classes list shows its parts, the mention
// of its TD and option parts), else the count text of the list type for
// the displayed selection; then " - " and the title text. `selection`
// holds relation lines. The resources' current record is kept.
std::string TitreEquipePedagogique(Byte typeListe, const TypeTableIndices& selection,
                                   const TypeTableIndices& selectionAffichee);

// The team's table made (or emptied) and freed with the frame.
void CreerTableEquipe();
void LibererTableEquipe();
// Subject rows are shown down to this level of the list.
void FixerNiveauEquipe(Integer niveau);
// The team of the selected lines (with the classes' TD and option parts
// when `avecParties`) over weeks 1 to 52, or over the user's working weeks;
// answers the number of rows shown.
Integer CalculerEquipe(const TypeTableIndices& selection, bool avecParties, bool anneeComplete);
// The weeks choice of the last computation (true: the whole year), which
// the teaching team's print takes again. True at start.
extern bool AnneeCompleteEquipe;
// The texts of row `ligne` (1-based among the rows shown): false when
// there is no such row. `teinte`: a row to fill with the level colour.
struct TLigneEquipe {
  std::string Professeur, Matiere, Duree;
  bool Teinte = false;
};
bool LigneEquipe(Integer ligne, TLigneEquipe& textes);
// The user may see the teachers' hours. Default: the right to consult
// the teachers.
extern THook<bool()> HeuresEquipeVisibles;
