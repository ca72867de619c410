/*
 * Turns the recipient counts of a course into the state of the send buttons: the two one-sided
 * cases return early, and the rest handles both kinds together.
 */
#include "viewmodel/courses/EnvoiMessAlerte.h"

#include "framework/Traduction.h"

Cardinal ReglerVueEnvoiMessAlerte(const TDonneesEnvoiMessAlerte& d, TVueEnvoiMessAlerte& v) {
  // Leaves `garde` as the one send button, enabled without looking at the address counts.
  auto seul = [&v](TEtatControle& garde, TEtatControle& cache, const char* cle) {
    cache.Visible = false;
    cache.Actif = false;
    garde.Visible = true;
    garde.Actif = true;
    garde.Legende = TraduireCle(cle);
    v.ButtonEnvoyerProfesseurEleve.Visible = false;
    v.ButtonEnvoyerProfesseurEleve.Actif = false;
  };
  // Tested before the teachers, so a course with 0 students and 0 teachers also ends here, with
  // the teachers' button enabled.
  if (!d.GestionParEleves || d.Eleves == 0) {
    seul(v.ButtonEnvoyerProfesseur, v.ButtonEnvoyerEleve, "EcrEnvoiMessAlerteEnvoyerAuxEnseignants");
    return kAlerteEnseignantsSeuls;
  }
  if (d.Professeurs == 0) {
    seul(v.ButtonEnvoyerEleve, v.ButtonEnvoyerProfesseur, "EcrEnvoiMessAlerteEnvoyerAuxEtudiant");
    return kAlerteElevesSeuls;
  }
  // With 2 students' addresses and 0 teachers' ones, both rows show, the teachers' button is
  // disabled under its no-address caption and the joint button is hidden.
  const bool eleves = d.ElevesAvecAdresse > 0, profs = d.ProfesseursAvecAdresse > 0;
  v.ButtonEnvoyerEleve.Visible = true;
  v.ButtonEnvoyerEleve.Actif = eleves;
  v.ButtonEnvoyerEleve.Legende =
      TraduireCle(eleves ? "EcrEnvoiMessAlerteEnvoyerAuxEtudiant" : "EcrEnvoiMessAlerteAucunEleveAvecEmail");
  v.ButtonEnvoyerProfesseur.Visible = true;
  v.ButtonEnvoyerProfesseur.Actif = profs;
  v.ButtonEnvoyerProfesseur.Legende =
      TraduireCle(profs ? "EcrEnvoiMessAlerteEnvoyerAuxEnseignants" : "EcrEnvoiMessAlerteAucunEnseignantAvecEmail");
  v.ButtonEnvoyerProfesseurEleve.Legende = TraduireCle("EcrEnvoiMessAlerteEnvoyerEnseignantsEtudiants");
  v.ButtonEnvoyerProfesseurEleve.Visible = eleves && profs;
  v.ButtonEnvoyerProfesseurEleve.Actif = eleves && profs;
  return kAlerteDeuxRangees;
}

void ReglerInsertionAlerte(Cardinal coursSelectionnes, bool saisieFocalisee, TVueEnvoiMessAlerte& v) {
  v.ButtonInserer.Actif = coursSelectionnes == 1 && saisieFocalisee;
}
