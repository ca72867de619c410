// The course extraction dialog's rules without widgets: its boxes read
// into the extraction criteria, the three-state placement-property master
// boxes, and the rectangle a drag adds to or removes from the grid's
// places. Qt-free.
//
//   TCriteresExtractionCours c;
//   AppliquerCasesExtraction(cases, c);
//   ExtraireCoursSelonCriteres(c, ME_Remplacer, false);
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/courses/SupExtractionCours.h"
#include "platform/Types.h"

enum class TEtatCase : Byte { NonCochee, Cochee, Grisee };

// The state and property boxes as the user left them.
struct TCasesExtraction {
  // "Verrouillés" stands for the locked and the soft-locked courses.
  bool Verrouilles = false, Places = false, NonPlaces = false, NonPlacables = false, EnEchec = false;
  bool Fractionnes = false, NonFractionnes = false;
  TEtatCase Fixe = TEtatCase::NonCochee, Variable = TEtatCase::NonCochee;
  bool FixeDetermines = false, FixeMobiles = false;
  bool VariableDetermines = false, VariableMobiles = false, VariableCumulables = false;
};

// The boxes into the criteria: no state box admits every state; neither
// split box admits both; neither master box (checked or grey) admits every
// property and the not-placeable courses, else the sub-boxes say.
void AppliquerCasesExtraction(const TCasesExtraction& cases, TCriteresExtractionCours& criteres);

// A master box after a click on it: checked -> unchecked, otherwise
// checked (a grey box that would have no ticked sub-box is checked too).
// Its sub-boxes all follow the new state.
TEtatCase ClicCaseMaitre(TEtatCase avant);
// The master box of sub-boxes: checked when all are, grey when some are.
TEtatCase EtatCaseMaitre(Integer cochees, Integer total);

// The grid's places after a drag from `premiere` to `courante` (cell =
// row + column x steps of a day): the copy taken when the drag started,
// with the rectangle between both cells added, or removed when the drag
// started on a selected cell.
std::set<Cardinal> SelectionGlissee(const std::set<Cardinal>& copie, Integer premiere, Integer courante,
                                    Integer pasParJour);

// The items of the owner and access choices: a blank first (no
// condition), then every user's code in the users' order; the access
// choice leaves out the supervisor ("SPR"). The criterion is the first
// three characters of the item chosen (none for the blank).
std::vector<std::string> ChoixCodesUtilisateurs(bool sansSuperviseur);
std::string CodeChoisi(const std::vector<std::string>& choix, Integer index);

// An item of the weighting choice: the weighting as a reduced fraction,
// then, after a gap, as a coefficient (three decimals).
std::string TexteChoixPonderation(Cardinal valeur);
