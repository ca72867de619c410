/*
 * Derives each button's enabling from the search state; Arreter and Annuler are always opposite.
 */
#include "viewmodel/main/EtatRechercheBase.h"

void ReglerVueRechercheBase(const TEtatRechercheBase& e, TVueRechercheBase& v) {
  v.Rechercher.Actif = !e.EnCours && e.NomDonne;
  v.Arreter.Actif = e.EnCours;
  v.Annuler.Actif = !e.EnCours;
  v.OuvrirFichier.Actif = !e.EnCours && e.Ouvrable;
}
