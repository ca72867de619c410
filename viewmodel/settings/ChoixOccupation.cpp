/*
 * Both functions first run the shared ReglerChoixOccupation, then add the states particular to
 * their own page, so the common ticks follow one rule.
 */
#include "viewmodel/settings/ChoixOccupation.h"

void ReglerVueParametresListeSalles(const TOptionsOccupation& o, bool modifiable, TVueParametresListeSalles& v) {
  ReglerChoixOccupation(o, v);
  v.LabelCapaciteSalle.Actif = modifiable;
  v.PanelSaisieEffectifSalle.Actif = modifiable;
}

void ReglerVueTauxOccupation(const TOptionsOccupation& o, TVueTauxOccupation& v) {
  ReglerChoixOccupation(o, v);
  v.CheckBoxOccupationCoursExtrait.Coche = o.CoursExtraits;
  // Ticked when neither of the other two choices is stored.
  v.RadioBtnVolHoraire.Coche = !o.DureeBrute && !o.Taux;
  v.RadioBtnOccupationDureeBrute.Coche = o.DureeBrute;
  v.RadioBtnTauxOccup.Coche = o.Taux;
  for (TEtatControle* c : {&v.GBPrefAffichage, &v.RadioBtnOccupationTotale, &v.RadioBtnOccupationPartielle})
    c->Actif = !o.DureeBrute;
}
