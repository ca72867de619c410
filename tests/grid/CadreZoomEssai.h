// The zoomed-grid frame made as the display composition makes it, on a new
// form whose client area it fills, for the frame's tests.
#pragma once

#include "grid/FicheAffichageGrilleZoom.h"
#include "platform/qt/Forms.h"

namespace grilleessai {

inline TFicheAffichageGrilleZoom* OuvrirCadreZoom(TForm*& fiche, Integer largeur, Integer hauteur) {
  fiche = NewForm<TForm>();
  fiche->SetClientWidth(largeur);
  fiche->SetClientHeight(hauteur);
  auto* cadre = static_cast<TFicheAffichageGrilleZoom*>(
      TQSCustomFrame::CreerDeClasse(TFicheAffichageGrilleZoom::StaticClass(), fiche));
  cadre->SetParent(fiche);
  cadre->InitialiserFiche();
  cadre->Actualiser(1);
  TypeTailleAffichage taille;
  TZoneAffichage zone;
  TRect r{0, 0, largeur, hauteur};
  cadre->Positionner(taille, zone, r);
  fiche->Show();
  return cadre;
}

}  // namespace grilleessai
