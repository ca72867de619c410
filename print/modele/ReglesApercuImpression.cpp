/*
 * Sets the zoom, page and printer set-up buttons of the grid preview, taking the page rules from
 * the list preview.
 */
#include "print/modele/ReglesApercuImpression.h"

#include "print/modele/ReglesApercuListe.h"

void ReglerVueApercuImpression(Integer zoom, Integer page, Integer pages, TVueApercuImpression& v) {
  ReglerPagesSuivantes(page, pages, v.BoutonPageSuiv, v.BoutonDernierePage);
  ReglerPagesPrecedentes(page, v.BoutonPremierePage, v.BoutonPagePrec);
  // The bounds are strict: zoom in is still enabled at 220 and disabled from 221, zoom out enabled
  // at 40 and disabled at 39.
  v.BoutonZoomPlus.Actif = zoom < 221;
  v.BoutonZoomMoins.Actif = zoom > 39;
}

void ReglerOutilImpressionApercu(Integer mode, TVueApercuImpression& v) { v.BoutonOutilImpression.Visible = mode == 1; }
