// The resources frame's states: a choice and its count enabled only when
// the choice is not empty (all counted with or without the composition),
// the choice offered ticked, the composition counts shown for the kinds
// with parts.
#include "print/modele/ReglesChoixDonnees.h"

#include <gtest/gtest.h>

namespace regleschoixdonnees_test {

TNombresChoixDonnees Nombres(Integer extraction, Integer tout, Integer toutComposition, Integer selection,
                             Integer partiesToutComposition = 0) {
  TNombresChoixDonnees n;
  n.Principales = {extraction, tout, toutComposition, selection};
  n.Parties[ChoixDonneesToutComposition] = partiesToutComposition;
  return n;
}

TEST(ReglesChoixDonnees, EmptyChoicesDisabledTheChoiceTicked) {
  struct {
    const char* nom;
    Byte typeListe;
    bool composition;
    TNombresChoixDonnees n;
    Byte choix;
    bool selection, extraction, tout;  // enabled
    bool compositionVisible;
  } const cas[] = {
      {"teachers, all there", 3, false, Nombres(2, 5, 5, 1), ChoixDonneesSelection, true, true, true, false},
      {"teachers, no selection", 3, false, Nombres(2, 5, 5, 0), ChoixDonneesExtraction, false, true, true, false},
      {"rooms, nothing extracted", 7, false, Nombres(0, 5, 5, 0), ChoixDonneesTout, false, false, true, false},
      // Groupings with their composition: "all" counts the parts too.
      {"groupings, only parts", 6, true, Nombres(0, 0, 0, 0, 3), ChoixDonneesToutComposition, false, false, true,
       true},
      {"groupings without composition", 6, false, Nombres(0, 0, 0, 0, 3), ChoixDonneesTout, false, false, false,
       true},
      {"students", 5, false, Nombres(1, 9, 9, 2), ChoixDonneesSelection, true, true, true, true},
      {"diplomas", 4, false, Nombres(1, 9, 9, 0), ChoixDonneesExtraction, false, true, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TVueChoixDonnees v;
    ReglerVueChoixDonnees(c.typeListe, c.composition, c.n, c.choix, v);
    EXPECT_EQ(v.RadioButtonSelection.Actif, c.selection);
    EXPECT_EQ(v.LabelNbSelections.Actif, c.selection);
    EXPECT_EQ(v.RadioButtonExtraction.Actif, c.extraction);
    EXPECT_EQ(v.LabelNbExtractions.Actif, c.extraction);
    EXPECT_EQ(v.RadioButtonTout.Actif, c.tout);
    EXPECT_EQ(v.LabelNbTout.Actif, c.tout);
    EXPECT_EQ(v.RadioButtonSelection.Coche, c.choix == ChoixDonneesSelection);
    EXPECT_EQ(v.RadioButtonExtraction.Coche, c.choix == ChoixDonneesExtraction);
    // Both forms of "all" tick the same button.
    EXPECT_EQ(v.RadioButtonTout.Coche, c.choix == ChoixDonneesTout || c.choix == ChoixDonneesToutComposition);
    EXPECT_EQ(v.LabelNombreDiplomeOuRegroupement.Visible, c.compositionVisible);
    EXPECT_EQ(v.LabelNombreComposanteOuParties.Visible, c.compositionVisible);
  }
}

}  // namespace regleschoixdonnees_test
