/*
 * Derives the editor's states from its data alone; the ticks are written even while their panel is
 * hidden.
 */
#include "viewmodel/settings/EditionColonnes.h"

void ReglerVueEditionDesListes(const TDonneesEditionDesListes& d, TVueEditionDesListes& v) {
  v.PanelBouton.Visible = d.Services && d.Enseignants;
  v.CheckBoxMatiere.Coche = d.Rubriques == 1;
  v.CheckBoxClasse.Coche = d.Rubriques == 2;
  v.LargeursParDefaut.Actif = !d.Services;
}
