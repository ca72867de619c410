// The family column's title of the resource list frames (teachers, rooms),
// checked the same way for each: the frame placed and shown, its button,
// the families menu its title and its button pop up, the family chosen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListeEssai.h"
#include "data/resources/SupFamilles.h"
#include "netlib/Droits.h"
#include "platform/qt/Menus.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"

namespace listesessai {

// Two families of `genre` made ("Aile", "Batiment"), the frame placed over
// 900 x 300 and shown: the family column's button drawn at the title; a
// left click on the title pops the families menu up (the new-family entry,
// then the families); the family chosen becomes the one the kind shows; the
// button pops the menu up again; the catalogue applied hides the button.
template <class Cadre>
void VerifierTitreFamille(Cadre* cadre, TForm* fiche, TQSSkinListe* Cadre::*liste, const char* colonneFamille,
                          TGenreFamille genre, testsupport::HookGuard& gardes) {
  gardes.Keep(FamilleAfficheeParGenre);
  gardes.Keep(ModeTravail);
  ModeTravail = ModeModification;
  const bool table = !UniteFamilles.Existe();
  if (table) CreerTableFamilles();
  ASSERT_TRUE(CreerFamille(genre, "Aile"));
  ASSERT_TRUE(CreerFamille(genre, "Batiment"));
  PlacerCadre(cadre, 900, 300, fiche);
  TQSSkinListe* l = cadre->*liste;
  ASSERT_TRUE(l->ColonneAffichee(colonneFamille));
  l->Liste()->Repaint();
  Application->ProcessMessages();
  EXPECT_TRUE(cadre->PanelBoutonFamille->Visible());
  const Integer colonne = l->Liste()->PositionColonne(colonneFamille) - 1;
  const TRect titre = l->RectangleCellule(colonne, 0);
  std::vector<std::string> menus;
  gardes.Replace(PopupMenuChoiceHook, [&](TPopupMenu* m, TPoint) -> TMenuItem* {
    std::string textes;
    for (Integer i = 0; i < m->Items()->Count(); ++i) textes += m->Items()->Items(i)->Caption + ";";
    menus.push_back(textes);
    return m->Items()->Items(2);
  });
  l->OnMouseUp(l, mbLeft, TShiftState{}, titre.Left + 30, titre.Top + 4);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], "SupConstNouveau1;Aile;Batiment;");
  EXPECT_EQ(FamilleAfficheeParGenre[genre], 2u);
  cadre->BoutonFamilleClick();
  EXPECT_EQ(menus.size(), 2u);
  cadre->AppliquerColonnes(true);
  EXPECT_FALSE(cadre->PanelBoutonFamille->Visible());
  if (table) LibererTableFamilles();
}

}  // namespace listesessai
