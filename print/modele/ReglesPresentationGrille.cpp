/*
 * Copies the grid options one way onto the presentation frame's view; the two hours buttons
 * receive opposite ticks, so exactly one of them is ticked whatever place is stored.
 */
#include "print/modele/ReglesPresentationGrille.h"

void ReglerVuePresentationGrille(const TOptionsImprimableGrille& options, TVuePresentationGrille& v) {
  const bool dansCours = options.HorairesAffiches == HorairesDansCours;
  v.RadioButtonHorairesCours.Coche = dansCours;
  v.RadioButtonHorairesGrille.Coche = !dansCours;
  v.CheckBoxLignesGrille.Coche = options.RenduGrille.QuadrillerFond;
  v.CheckBoxLignesDemiPension.Coche = options.RenduGrille.DemiPension;
  v.CheckBoxCadreJours.Coche = options.RenduGrille.EncadrerTranches;
  v.CheckBoxCadreHoraires.Coche = options.RenduGrille.EncadrerHoraires;
  v.CheckBoxCadreHoraires.Visible = true;
}
