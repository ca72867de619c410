/*
 * The rules go one way, from the options to the view. A click changes only the options, so
 * ReglerDetailsCours or ReglerVueCoursListe must run afterwards for the boxes to follow.
 */
#include "print/modele/ReglesCoursListe.h"

void CliquerDetailCours(TOptionsImpCoursListe& o, bool parPeriode, bool coche) {
  (parPeriode ? o.ParPeriode : o.ParSeance) = coche;
  // Unticking leaves the other detail alone, so both may be off after a click.
  if (coche) (parPeriode ? o.ParSeance : o.ParPeriode) = false;
}

void ReglerDetailsCours(const TOptionsImpCoursListe& o, TVueCoursListe& v) {
  v.CheckBoxCoursParPeriode.Coche = o.ParPeriode;
  v.CheckBoxCoursParSeance.Coche = o.ParSeance;
}

void ReglerSigneCapacite(const TOptionsImpCoursListe& o, bool salles, TVueCoursListe& v) {
  for (TEtatControle* e : {&v.PanelSigneCapacite, &v.LabelSalle, &v.LabelOuvreGuillemet, &v.LabelSigneCapacite,
                           &v.LabelFermerGuillemet, &v.LabelCapaciteInsuffisante, &v.CheckBoxImprimerSigneCapacite})
    e->Actif = salles;
  v.CheckBoxImprimerSigneCapacite.Coche = o.SigneCapacite;
}

void ReglerVueCoursListe(const TOptionsImpCoursListe& o, bool salles, TVueCoursListe& v) {
  ReglerDetailsCours(o, v);
  v.CheckBoxRedondance.Coche = o.Redondance;
  ReglerSigneCapacite(o, salles, v);
}
