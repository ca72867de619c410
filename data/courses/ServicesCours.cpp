#include "data/courses/ServicesCours.h"

TServicesCours ServicesCours;

Integer NombreTypologiesCours() { return ServicesCours.NombreTypologies ? ServicesCours.NombreTypologies() : 0; }
Cardinal RegroupementDAdresse(Integer adresse) {
  return adresse > 0 && ServicesCours.RegroupementDAdresse ? ServicesCours.RegroupementDAdresse(adresse) : 0;
}
Integer AdresseRegroupement(Cardinal regroupement) {
  return regroupement != 0 && ServicesCours.AdresseRegroupement ? ServicesCours.AdresseRegroupement(regroupement) : 0;
}
Cardinal MemoDeNumero(Cardinal numero) {
  return numero != 0 && ServicesCours.MemoDeNumero ? ServicesCours.MemoDeNumero(numero) : 0;
}
Cardinal NumeroDeMemo(Cardinal memo) {
  return memo != 0 && ServicesCours.NumeroDeMemo ? ServicesCours.NumeroDeMemo(memo) : 0;
}
Cardinal CreerMemoCours(const std::string& texte) {
  return !texte.empty() && ServicesCours.CreerMemoCours ? ServicesCours.CreerMemoCours(texte) : 0;
}
bool AccesAuCoursProtege() { return ServicesCours.AccesAuCoursProtege && ServicesCours.AccesAuCoursProtege(); }
bool CoursDansPeriodeUtilisateur() {
  return !ServicesCours.CoursDansPeriodeUtilisateur || ServicesCours.CoursDansPeriodeUtilisateur();
}
void ChangerExtractionCours(bool valeur, bool forcer) {
  if (ServicesCours.ChangerExtractionCours) ServicesCours.ChangerExtractionCours(valeur, forcer);
}
void RecalculerDifferencesFamille() {
  if (ServicesCours.RecalculerDifferencesFamille) ServicesCours.RecalculerDifferencesFamille();
}
void NoterSemainesModifieesRessources(bool liens, const TypeDomaineHebdomadaire& semaines, bool forcer) {
  if (ServicesCours.NoterSemainesModifieesRessources) ServicesCours.NoterSemainesModifieesRessources(liens, semaines, forcer);
}
void ActualiserCoursSurGrilles(Cardinal cours, bool ajouter) {
  if (ServicesCours.ActualiserCoursSurGrilles) ServicesCours.ActualiserCoursSurGrilles(cours, ajouter);
}
