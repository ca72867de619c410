// The rules of the special notices' print screen, without widgets: the
// absent teachers' list shown for that kind only, and the kind and the
// options' boxes ticked as the options hold. They fill the screen's view
// (TVueEtatsParticuliers, a member per control); the screen copies it onto
// its controls. Qt-free.
//
//   TVueEtatsParticuliers v;
//   ReglerVueEtatsParticuliers(options, v);
//   controles.Appliquer(v);
#pragma once

#include "print/modele/EtatsParticuliers.h"
#include "viewmodel/common/EtatControle.h"

// The screen's controls the rules show or tick, each named as its control
// (RBGenre0 to 4 the five kinds' radio buttons).
struct TVueEtatsParticuliers {
  TEtatControle GroupBoxDefinitionAbsence;
  TEtatControle RBGenre0, RBGenre1, RBGenre2, RBGenre3, RBGenre4;
  TEtatControle CBUnCoursParPage, CBMemo, CBType, CBCommentaire;
};

// The kinds' radio buttons, from the absent teachers (0).
inline constexpr TEtatControle TVueEtatsParticuliers::* kRadiosGenresEtat[NombreGenresEtat] = {
    &TVueEtatsParticuliers::RBGenre0, &TVueEtatsParticuliers::RBGenre1, &TVueEtatsParticuliers::RBGenre2,
    &TVueEtatsParticuliers::RBGenre3, &TVueEtatsParticuliers::RBGenre4};

// The absent teachers' list for kind 0 only; the kind's radio button and
// each option's box ticked as `o` holds.
void ReglerVueEtatsParticuliers(const TOptionsEtat& o, TVueEtatsParticuliers& v);
