// The state rules of the grid print screens' resources frame
// (print/grids/CadreImpGrilleChoixDonnees.h), without a widget: each choice
// and its count enabled when the choice is not empty, the current choice
// ticked, the two composition counts shown for the kinds with parts. The
// frame counts, these rules fill its view (TVueChoixDonnees, a member per
// control, named as the control) and the frame applies it. The choices and
// counts are those of ReglesCadresGrille.h. Qt-free.
//
//   TVueChoixDonnees vue;
//   ReglerVueChoixDonnees(4, true, nombres, ChoixDonneesSelection, vue);
#pragma once

#include "platform/Types.h"
#include "print/modele/ReglesCadresGrille.h"
#include "viewmodel/common/EtatControle.h"

struct TVueChoixDonnees {
  TEtatControle RadioButtonSelection, RadioButtonExtraction, RadioButtonTout;
  TEtatControle LabelNbSelections, LabelNbExtractions, LabelNbTout;
  TEtatControle LabelNombreDiplomeOuRegroupement, LabelNombreComposanteOuParties;
};

// `choix` is the choice offered (ChoixInitialDonnees): "all" is ticked for
// both its forms. The composition counts show for diplomas, students and
// groupings (list types 4, 5 and 6).
void ReglerVueChoixDonnees(Byte typeListe, bool composition, const TNombresChoixDonnees& n, Byte choix,
                           TVueChoixDonnees& v);
