/*
 * Fills the ticks from the preferences and the session's data, then the enabling from the rights.
 * The ticks do not depend on the rights, so a locked page still shows the current choices.
 */
#include "viewmodel/settings/PreferencePlacement.h"

#include "data/resources/PreferencesUtilisateur.h"

void EtatPreferencePlacement(const TValeursParametresUtilisateur& p, const TDonneesPreferencePlacement& d,
                             TVuePreferencePlacement& v) {
  // Both boxes compare the same state with different values, so at most one is ticked;
  // EtatPlaceNonVerrouille ticks neither.
  v.CheckEtatPosition.Coche = p.EtatCoursPlaceManuellement == EtatPlaceVerrouille;
  v.CheckEtatPositionSouple.Coche = p.EtatCoursPlaceManuellement == EtatPlaceToujoursPlace;
  v.CheckVerrouillageSouple.Coche = d.ToutAutoriser;
  v.CheckVerrouillageSoupleMono.Coche = d.Mono;
  v.CheckBoxAutoriserCalculateur.Coche = p.PlacementJoursFeries;
  v.CBArretSur1Echec.Coche = p.ArreterAuPremierEchec;
  v.CBFractionnerFixes.Coche = p.CoursFixesSurDomaineTravail;
  v.CBPlacementAutoAvecResoluteur.Coche = p.ResoudreEchecsSecondePasse;
  for (TEtatControle* c : {&v.CheckEtatPosition, &v.CheckEtatPositionSouple, &v.CheckVerrouillageSouple,
                           &v.CheckBoxAutoriserCalculateur, &v.GrilleCriteres, &v.ButtonDefaut})
    c->Actif = d.Modifiable;
  // Its tick may stay on while it is disabled, since Mono is shown whatever ToutAutoriser says.
  v.CheckVerrouillageSoupleMono.Actif = d.Modifiable && d.ToutAutoriser;
  for (TEtatControle* c : {&v.CBArretSur1Echec, &v.CBFractionnerFixes, &v.CBPlacementAutoAvecResoluteur})
    c->Actif = d.Modifiable && d.Calcul;
}
