/*
 * Sets the page, zoom and print buttons of the list preview; the two page functions also serve the
 * grid preview.
 */
#include "print/modele/ReglesApercuListe.h"

void ReglerPagesPrecedentes(Integer page, TEtatControle& premiere, TEtatControle& precedente) {
  premiere.Actif = page > 1;
  precedente.Actif = page > 1;
}

void ReglerPagesSuivantes(Integer page, Integer pages, TEtatControle& suivante, TEtatControle& derniere) {
  suivante.Actif = page < pages;
  derniere.Actif = page < pages;
}

void ReglerVueApercuListe(Integer zoom, Integer page, Integer pages, TVueApercuListe& v) {
  v.ZoomMoinsBouton.Actif = zoom > 20;
  v.ZoomPlusBouton.Actif = zoom < 240;
  ReglerPagesPrecedentes(page, v.FirstPage, v.PreviousPage);
  // Called with 0 pages, the rule would disable both buttons; the test keeps their state until a
  // page is recorded.
  if (pages > 0) ReglerPagesSuivantes(page, pages, v.NextPage, v.LastPage);
}

void ReglerImpressionApercu(bool preparation, TVueApercuListe& v) { v.Print.Actif = !preparation; }
