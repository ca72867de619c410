/*
 * Copies the preferences into the boxes and turns each stored choice into a group of radio buttons
 * with exactly one ticked. Enabling depends on the session's data alone, never on a preference.
 */
#include "viewmodel/settings/PreferencesListes.h"

#include "data/resources/PreferencesUtilisateur.h"

void EtatPreferencesListes(const TValeursParametresUtilisateur& p, const TDonneesPreferencesListes& d,
                           TVuePreferencesListes& v) {
  v.CheckBoxCodeMatFacultatif.Coche = p.CodeMatiereFacultatif;
  v.CheckBoxCodeMatFacultatif.Actif = !d.Consultation;
  v.CheckBoxAfficherCodeMatiere.Coche = p.AfficherCodeMatiere;

  v.CheckBoxAfficherCodeCursus.Coche = p.AfficherCodesCursus;
  v.CheckBoxAfficherCodeModules.Coche = p.AfficherCodesModules;

  // Any format but 10 ticks the fraction button, so a format such as 3, which has no button here,
  // shows as a fraction.
  v.RadioButtonAffichagePonderationDecimal.Coche = d.FormatPonderation == 10;
  v.RadioButtonAffichagePonderationFraction.Coche = d.FormatPonderation != 10;
  v.CheckBoxNumeroOrdreSession.Coche = p.ListeCoursNumeroOrdreSeance;
  v.CheckBoxAfficherTousLesFils.Coche = p.ListeCoursTousCoursFils;

  v.GB_Options.Visible = !d.CFA;
  v.PanelSaisieQuotiteProf.Actif = d.ReglagesModifiables;

  v.LabelEffectifClasses.Actif = !d.Consultation;
  v.PanelSaisieEffectifParDefaut.Actif = !d.Consultation;
  // The parts named by their name alone, after their diploma's, or after
  // their diploma's and their partition's.
  const bool diplome = p.NommageClasses[0] != 0, partition = p.NommageClasses[1] != 0;
  // The partition counts only together with the diploma: with NommageClasses[0] zero and [1] set,
  // RBNom is still the one ticked.
  v.RBNom.Coche = !diplome;
  v.RBDiplomeNom.Coche = diplome && !partition;
  v.RBDiplomePartitionNom.Coche = diplome && partition;

  v.RadioBtnOccupationTotale.Coche = p.ModeCalculOccupation == 1;
  // Tested as "not 1" so that an unexpected mode still leaves one button ticked.
  v.RadioBtnOccupationPartielle.Coche = p.ModeCalculOccupation != 1;
  v.CheckBoxOccupationJoursFeries.Coche = p.OccupationCompterJoursFeries;
  v.CheckBoxOccupationCoursNonPlaces.Coche = p.OccupationCompterCoursNonPlaces;
}
