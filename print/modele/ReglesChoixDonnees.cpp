/*
 * Turns the counts into enabled states and the offered choice into ticks. The two are worked out
 * separately, so a choice with a zero count can end up ticked yet disabled unless the caller
 * passes a non-empty one.
 */
#include "print/modele/ReglesChoixDonnees.h"

void ReglerVueChoixDonnees(Byte typeListe, bool composition, const TNombresChoixDonnees& n, Byte choix,
                           TVueChoixDonnees& v) {
  // The composition flag plays no part here: type 4 shows both labels even without it.
  const bool composition3 = typeListe == 4 || typeListe == 5 || typeListe == 6;
  v.LabelNombreDiplomeOuRegroupement.Visible = composition3;
  v.LabelNombreComposanteOuParties.Visible = composition3;
  const bool selection = NombreDuChoix(typeListe, composition, n, ChoixDonneesSelection) != 0;
  const bool extraction = NombreDuChoix(typeListe, composition, n, ChoixDonneesExtraction) != 0;
  const bool tout = NombreDuChoix(typeListe, composition, n, ChoixDonneesDeTout(composition)) != 0;
  v.RadioButtonSelection.Actif = selection;
  v.LabelNbSelections.Actif = selection;
  v.RadioButtonExtraction.Actif = extraction;
  v.LabelNbExtractions.Actif = extraction;
  v.RadioButtonTout.Actif = tout;
  v.LabelNbTout.Actif = tout;
  v.RadioButtonSelection.Coche = choix == ChoixDonneesSelection;
  v.RadioButtonExtraction.Coche = choix == ChoixDonneesExtraction;
  v.RadioButtonTout.Coche = choix == ChoixDonneesTout || choix == ChoixDonneesToutComposition;
}
