// The rules of the list print screens' option boxes, without widgets: the
// students' lists (TFicheImpListesEleves) and the teaching teams'
// (TFicheImpEquipePedagogique) each tick their boxes from their options,
// and both offer one list a page only with one list per resource. They fill
// each screen's view (a member per control); the screen copies it onto its
// controls after reading its options and after each click. Qt-free.
//
//   TVueListesEleves v;
//   ReglerVueListesEleves({.UneListeParRessource = false}, v);  // one a page disabled
#pragma once

#include "viewmodel/common/EtatControle.h"

// The boxes of one list per resource and of one list a page: ticked from
// the options, the second enabled with the first.
void ReglerListesParRessource(bool uneParRessource, bool uneParPage, TEtatControle& parRessource,
                              TEtatControle& parPage);

// The students' lists: their layout and their optional columns.
struct TOptionsListesEleves {
  bool UneListeParRessource = true, UneListeParPage = true, ColTD = true, ColOption = true, ColEmail = false;
};
struct TVueListesEleves {
  TEtatControle CheckBoxUneListeParRessource, CheckBoxUneListeParPage, CheckBoxColTD, CheckBoxColOption,
      CheckBoxColEmail;
};
void ReglerVueListesEleves(const TOptionsListesEleves& o, TVueListesEleves& v);

// The teaching teams' lists.
struct TVueEquipePedagogique {
  TEtatControle UneListeParRessource, UneListeParPage;
};
void ReglerVueEquipePedagogique(bool uneParRessource, bool uneParPage, TVueEquipePedagogique& v);
