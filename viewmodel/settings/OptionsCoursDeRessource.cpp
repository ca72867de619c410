/*
 * Turns the stored preferences and the kind of list into ticked, shown and enabled states. It only
 * writes the view, and a box whose Visible or Actif is not assigned here keeps what the caller's
 * view held.
 */
#include "viewmodel/settings/OptionsCoursDeRessource.h"

#include "data/resources/PreferencesUtilisateur.h"

void EtatOptionsCoursDeRessource(const TGenreOptionsCoursDeRessource& g, const TValeursParametresUtilisateur& p,
                                 TVueOptionsCoursDeRessource& v) {
  const bool cumul = p.TypeAffichageCoursDeRessource != 0, famille = p.NiveauCoursDeRessource != 0;
  v.RBOrdreChrono.Coche = !cumul;
  v.RBParCumul.Coche = cumul;
  for (TEtatControle* r : {&v.RBTypologie1, &v.RBTypologie2}) r->Coche = !famille;
  for (TEtatControle* r : {&v.RBFamille1, &v.RBFamille2}) r->Coche = famille;
  const Byte colonnes = p.ColonnesCoursDeRessource;
  // Each optional column is one bit of the same byte: a value of 5 ticks the room (1) and the
  // total (4).
  v.CheckBoxColSalle.Coche = (colonnes & ColonneCoursDeRessourceSalle) != 0;
  v.CheckBoxColPonderation.Coche = (colonnes & ColonneCoursDeRessourcePonderation) != 0;
  v.CheckBoxColPonderation.Visible = g.Enseignants;
  v.CheckBoxTotal.Coche = (colonnes & ColonneCoursDeRessourceTotal) != 0;
  v.CheckBoxTotal.Visible = g.Enseignants;
  v.CheckBoxCursus.Coche = (colonnes & ColonneCoursDeRessourceCursus) != 0;
  v.CheckBoxCursus.Visible = g.Enseignants || g.Classes;
  // Type 2 would tick RBParCumul just as type 1 does, yet for classes only type 1 at level 0
  // enables this box.
  v.CheckBoxCursus.Actif = !g.Classes || (!famille && p.TypeAffichageCoursDeRessource == 1);
  v.CheckBoxComptabiliserJoursFeries.Coche = p.CompterJoursFeries;
  v.CheckBoxComptabiliserCoursNonPlaces.Coche = p.CompterCoursNonPlaces;
  v.CheckBoxComptabiliserCoursExtrait.Coche = p.CompterCoursExtraitsSeulement;
  v.CheckBoxRattacherTdOptions.Coche = g.Enseignants && p.RattacherPartiesAClasse;
  v.CheckBoxRattacherTdOptions.Visible = g.Enseignants;
}
