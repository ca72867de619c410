#include "print/modele/ReglesApercuListe.h"

void ReglerVueApercuListe(Integer zoom, Integer page, Integer pages, TVueApercuListe& v) {
  v.ZoomMoinsBouton.Actif = zoom > 20;
  v.ZoomPlusBouton.Actif = zoom < 240;
  v.FirstPage.Actif = page > 1;
  v.PreviousPage.Actif = page > 1;
  if (pages > 0) {
    v.NextPage.Actif = page < pages;
    v.LastPage.Actif = page < pages;
  }
}

void ReglerImpressionApercu(bool preparation, TVueApercuListe& v) { v.Print.Actif = !preparation; }
