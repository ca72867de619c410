// What the curriculum and module contents frame tests share: the frame made
// for a selection of its list, and the window's render saved and checked by
// pngcheck.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/TableIndices.h"
#include "display/AffichageZV.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/EcrTaill.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/TestSupport.h"

namespace cursusessai {

// The elements selected in list `typeListe`, then a contents frame of class
// Cadre made on `fenetre` (not yet in it).
template <class Cadre>
Cadre* ConstruireCadreContenu(TForm* fenetre, Byte typeListe, const std::vector<Cardinal>& elements) {
  TableIndVider(InfosListes[typeListe].Selection);
  for (Cardinal e : elements) TableIndInsererTrie(e, InfosListes[typeListe].Selection);
  return static_cast<Cadre*>(TQSCustomFrame::CreerDeClasse(Cadre::StaticClass(), fenetre));
}

// A contents frame put in `fenetre`, initialised, placed over (0, 0,
// largeur, hauteur) and filled.
template <class Cadre>
void PlacerCadreContenu(Cadre* f, TForm* fenetre, Integer largeur, Integer hauteur) {
  f->SetParent(fenetre);
  f->InitialiserFiche();
  TypeTailleAffichage taille{};
  TZoneAffichage zone{};
  TRect r{0, 0, largeur, hauteur};
  f->Positionner(taille, zone, r);
  f->Actualiser(0);
}

// Both: the frame made for the selection, placed and filled.
template <class Cadre>
Cadre* CreerCadreContenu(TForm* fenetre, Byte typeListe, const std::vector<Cardinal>& elements, Integer largeur,
                         Integer hauteur) {
  auto* f = ConstruireCadreContenu<Cadre>(fenetre, typeListe, elements);
  PlacerCadreContenu(f, fenetre, largeur, hauteur);
  return f;
}

// The window shown and painted, the render saved where QUILLON_DUMP_PNG
// asks under `nom` and checked by pngcheck (when installed).
inline void RenduContenuVerifie(TForm* fenetre, const std::string& nom) {
  fenetre->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace cursusessai
