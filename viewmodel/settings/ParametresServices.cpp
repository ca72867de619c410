/*
 * Sets the services options' boxes from the preferences, then hides or greys those that do not
 * apply to the kind shown.
 */
#include "viewmodel/settings/ParametresServices.h"

#include "data/resources/PreferencesUtilisateur.h"

void ReglerVueParamServices(const TValeursParametresUtilisateur& p, const TDonneesParamServices& d,
                            TVueParamServices& v) {
  v.CBCompterCoursnonPlaces.Coche = p.CompterCoursNonPlaces;
  v.CheckBoxUniquementDesCoursExtraits.Coche = p.ServicesCoursExtraitsSeulement;
  v.CheckBoxComptabiliserJoursFeries.Coche = p.CompterJoursFeries;
  v.CheckBoxComptabiliserJoursFeries.Visible = d.Genre != 3;
  // While the box is greyed its tick is forced, so reading it back would not give the stored
  // preference.
  v.CheckBoxPasSansRubrique.Coche = p.ServicesPasSansEntete || !d.AvecRubriques;
  v.CheckBoxPasSansRubrique.Actif = d.AvecRubriques;
  v.CheckBoxSansColonneMatiere.Coche = p.ServicesAfficherColonneMatiere;
  v.CheckBoxSansColonneMatiere.Visible = d.Genre == 0;
}
