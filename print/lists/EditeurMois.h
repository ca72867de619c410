// The month editor of the calendar and presence prints: the months band of
// a skinned week editor in its months mode, from the base's first date,
// numbered, the months to print selected.
//
//   TQSSkinCustomDomaine* e = CreerEditeurMois(groupe);
//   PreparerEditeurMois(*e, moisAImprimer);
//   e->SurPostModificationDomaine = [&](TObject*) { mois = e->MoisSelectionnes().Bits; };
#pragma once

#include "platform/Types.h"

class TQSSkinCustomDomaine;
class TWinControl;

// Made in `parent`, filling it.
TQSSkinCustomDomaine* CreerEditeurMois(TWinControl* parent);
// The base's first date, the user's calendar weeks, and the months of the
// 16-bit mask (ranks 1 to 13) selected.
void PreparerEditeurMois(TQSSkinCustomDomaine& editeur, Word mois);
