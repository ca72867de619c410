/*
 * Derives the solver window's controls mainly from one flag, true outside a run, so interrupting
 * and launching are never enabled together.
 */
#include "viewmodel/courses/EtatSolutioneur.h"

void ReglerVueSolutioneur(const TDonneesSolutioneur& d, TVueSolutioneur& v) {
  const bool libre = d.Etape != TEtapeSolutioneur::EnCours;
  v.BtnLancer.Actif = d.Etape == TEtapeSolutioneur::Preparee ? d.Echecs > 0 : libre;
  v.BtnInterrompre.Actif = !libre;
  v.BtnFermer.Actif = libre;
  v.CheckBoxFractionnerFixes.Actif = libre;
  v.CheckBoxFractionnerFixes.Coche = d.FractionnerFixes;
  v.CheckInit.Actif = libre;
  v.CheckInit.Coche = libre && d.Reinitialiser;
}
