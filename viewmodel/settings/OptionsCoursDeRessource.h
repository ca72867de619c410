// The rules of the options dialog of a resource's course list without
// widgets: which of its boxes the kind of list shows, what the user's
// preferences tick, and when the curriculum box may change. Qt-free.
//
//   TVueOptionsCoursDeRessource vue;
//   EtatOptionsCoursDeRessource({.Classes = true}, ParametresUtilisateur()->Valeurs(), vue);
//   // vue.CheckBoxCursus.Actif: classes by cumulated typology only
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TValeursParametresUtilisateur;

// The optional columns, bits of the preferences' ColonnesCoursDeRessource.
constexpr Byte ColonneCoursDeRessourceSalle = 1, ColonneCoursDeRessourcePonderation = 2,
               ColonneCoursDeRessourceTotal = 4, ColonneCoursDeRessourceCursus = 8;

// The dialog's controls whose state follows the data, each named as its
// control.
struct TVueOptionsCoursDeRessource {
  TEtatControle RBOrdreChrono, RBParCumul, RBTypologie1, RBFamille1, RBTypologie2, RBFamille2, CheckBoxColSalle,
      CheckBoxColPonderation, CheckBoxTotal, CheckBoxCursus, CheckBoxComptabiliserJoursFeries,
      CheckBoxComptabiliserCoursNonPlaces, CheckBoxComptabiliserCoursExtrait, CheckBoxRattacherTdOptions;
};

// The kind of the list (neither: students or another kind).
struct TGenreOptionsCoursDeRessource {
  bool Enseignants = false;
  bool Classes = false;
};

// The dialog's state: the order and the level ticked in both pairs, the
// columns and counting options as the preferences hold them; the weighting,
// the total and the teachers' parts shown for teachers only, the curriculum
// (the teachers' contribution) for teachers and classes, and for classes
// enabled only with sums by typology; the parts' box never ticked for
// another list.
void EtatOptionsCoursDeRessource(const TGenreOptionsCoursDeRessource& g, const TValeursParametresUtilisateur& p,
                                 TVueOptionsCoursDeRessource& v);
