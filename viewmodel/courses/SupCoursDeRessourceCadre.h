// The courses-of-a-resource frame's rules without widgets: its own width
// at each horizontal size step of the display area, and the two dates of
// its range kept in order when one is chosen; the rows it shows out of the
// courses-of-a-resource table, their folding by row and by level button,
// and the rows of the course card's courses. Qt-free.
//
//   const Integer largeur = LargeurCadreCoursDeRessource(pas, TypeListeCourante);
#pragma once

#include <string>
#include <vector>

#include "viewmodel/lists/CoursRessource.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the selection, each named as its
// control: the band and the list shown for a selection, the "no selection"
// message otherwise; the level buttons' panel for a selection shown as the
// courses' totals by families.
struct TVueCadreCoursDeRessource {
  TEtatControle TitreCoursRessource, ListeCoursRessource, LabelMessageAucuneSelection, PanelBtnPopup;
};
struct TDonneesVueCadreCoursDeRessource {
  bool Selection = false;    // resources selected in the list
  bool Cumul = false;        // the totals, not the courses in date order
  bool ParFamilles = false;  // the totals by families
};
void ReglerVueCadreCoursDeRessource(const TDonneesVueCadreCoursDeRessource& d, TVueCadreCoursDeRessource& v);

// The width at size step 1 to 7 (a step outside is brought to the nearest),
// 60 more beside the teachers list (list type 3).
Integer LargeurCadreCoursDeRessource(Integer pas, Integer typeListe);

// A start date chosen after the end date becomes the end date; an end date
// chosen before the start date becomes the start date.
TDateTime DebutCoursDeRessourceChoisi(TDateTime choisi, TDateTime fin);
TDateTime FinCoursDeRessourceChoisie(TDateTime choisi, TDateTime debut);

// --- the rows shown and their folding -------------------------------------------------------------

// Whether row `enfant` lies under row `parent`: a deeper level with the
// parent's keys (level 0: the attachment; 1: and the relation and type;
// 2: and the subject; 3: and the grouping key).
bool SousLigneCoursDeRessource(const TLigneCoursDeRessource& parent, const TLigneCoursDeRessource& enfant);
// The rows shown, in display order: cumulated, the unfolded rows of the
// tree; chronological, every row by attachment, relation, level, date,
// place and course.
std::vector<Cardinal> LignesAfficheesCoursDeRessource(const TTableCoursDeRessource& table, bool cumul);
// Folds or unfolds the rows under a row of level 0 to 3: the rows of the
// next level under it take the opposite of the first one's mark; when that
// folds them, every deeper row under it is folded too. False for a row of
// level 4 or one with nothing under it.
bool BasculerNoeudCoursDeRessource(TTableCoursDeRessource& table, Cardinal numero);
// A level button (1 to 5): every row of a level below it unfolded, the
// others folded.
void AfficherJusquAuNiveauCoursDeRessource(TTableCoursDeRessource& table, Integer niveau);
// The rows of the shown list (positions from 1) whose course is one of
// `cours` (sorted).
std::vector<Integer> LignesDesCoursDeRessource(const TTableCoursDeRessource& table, const std::vector<Cardinal>& ordre,
                                              const std::vector<Cardinal>& cours);

// --- columns ----------------------------------------------------------------------------------------

// The column keys shown for a list type (3 teachers, 4 classes, 5
// students, 6 groups), the presentation and the column option bits (bit 0
// room, 1 weighted duration, 2 total, 3 contribution or curriculum), with
// families or typologies at level 2.
std::vector<std::string> ColonnesCoursDeRessource(Integer typeListe, bool cumul, Byte options, bool familles);
// A column's width at a horizontal size step (1 to 7; steps 1 to 3 take
// step 4's widths, the list then scrolling both ways); 0 for a column the
// options leave out.
Integer LargeurColonneCoursDeRessource(const std::string& colonne, Integer pas, Integer typeListe, Byte options);
