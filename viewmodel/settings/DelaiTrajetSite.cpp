/*
 * Turns the delay's unit into one ticked button and at most one open list. Buttons and lists
 * compare the same checked unit, so they cannot disagree.
 */
#include "viewmodel/settings/DelaiTrajetSite.h"

void ReglerVueDelaiTrajet(const TDonneesDelaiTrajet& d, TVueDelaiTrajet& v) {
  // An unknown unit ticks no delay's button: none.
  const bool connue = d.Unite >= UniteTrajetAucune && d.Unite <= UniteTrajetSemaines;
  const Integer unite = connue ? d.Unite : UniteTrajetAucune;
  v.RBAucun.Coche = unite == UniteTrajetAucune;
  v.RBHeure.Coche = unite == UniteTrajetHeures;
  v.RBJour.Coche = unite == UniteTrajetJours;
  v.RBSemaine.Coche = unite == UniteTrajetSemaines;
  v.ComboBoxHeure.Actif = unite == UniteTrajetHeures;
  v.ComboBoxJour.Actif = unite == UniteTrajetJours;
  v.ComboBoxSemaine.Actif = unite == UniteTrajetSemaines;
  // Follows Modifie alone, whatever the unit.
  v.BtnValider.Actif = d.Modifie;
}
