// The rules of the grid prints' preview window (TFicheApercuImpression,
// print/grids/ApercuImpression.h), without widgets: which of its zoom and
// page buttons are enabled at a zoom and a page, and whether the printer's
// set-up button is shown. They fill the window's view
// (TVueApercuImpression, a member per control); the window copies it onto
// its controls. Qt-free.
//
//   TVueApercuImpression v;
//   ReglerVueApercuImpression(100, 1, 3, v);  // first and previous disabled
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The window's buttons the rules enable or show, each named as its control.
struct TVueApercuImpression {
  TEtatControle BoutonZoomMoins, BoutonZoomPlus, BoutonPremierePage, BoutonPagePrec, BoutonPageSuiv,
      BoutonDernierePage, BoutonOutilImpression;
};

// The zoom buttons within 40..220 %; the page buttons as the list
// preview's (ReglesApercuListe.h), the next and last disabled without a
// page.
void ReglerVueApercuImpression(Integer zoom, Integer page, Integer pages, TVueApercuImpression& v);
// The printer's set-up button, shown for the printer alone (mode 1).
void ReglerOutilImpressionApercu(Integer mode, TVueApercuImpression& v);
