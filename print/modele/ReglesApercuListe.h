// The rules of the list reports' preview window (TQRStandardPreview,
// print/framework/ApercuListe.h), without widgets: which of its zoom and
// page buttons are enabled at a zoom and a page, and its print button
// while the pages are prepared. They fill the window's view
// (TVueApercuListe, a member per control); the window copies it onto its
// controls. Qt-free.
//
//   TVueApercuListe v;
//   ReglerVueApercuListe(100, 1, 3, v);  // first and previous disabled
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The page buttons of a preview (the list's and the grids'): the first
// and previous enabled after the first page, the next and last before the
// last.
void ReglerPagesPrecedentes(Integer page, TEtatControle& premiere, TEtatControle& precedente);
void ReglerPagesSuivantes(Integer page, Integer pages, TEtatControle& suivante, TEtatControle& derniere);

// The window's buttons the rules enable, each named as its control.
struct TVueApercuListe {
  TEtatControle ZoomMoinsBouton, ZoomPlusBouton, FirstPage, PreviousPage, NextPage, LastPage, Print;
};

// The zoom buttons within 20..240 %, the first and previous pages after
// the first, the next and last before the last; with no page recorded yet
// the next and last are left as they are.
void ReglerVueApercuListe(Integer zoom, Integer page, Integer pages, TVueApercuListe& v);
// The print button, disabled while the pages are prepared.
void ReglerImpressionApercu(bool preparation, TVueApercuListe& v);
