#include "data/courses/ServicesCours.h"

#include "data/courses/SupCours.h"

TServicesCours ServicesCours;

Integer NombreTypologiesCours() { return ServicesCours.NombreTypologies(); }
Cardinal RegroupementDAdresse(Integer adresse) { return adresse > 0 ? ServicesCours.RegroupementDAdresse(adresse) : 0; }
Integer AdresseRegroupement(Cardinal regroupement) {
  return regroupement != 0 ? ServicesCours.AdresseRegroupement(regroupement) : 0;
}
Cardinal MemoDeNumero(Cardinal numero) { return numero != 0 ? ServicesCours.MemoDeNumero(numero) : 0; }
Cardinal NumeroDeMemo(Cardinal memo) { return memo != 0 ? ServicesCours.NumeroDeMemo(memo) : 0; }
Cardinal CreerMemoCours(const std::string& texte) { return !texte.empty() ? ServicesCours.CreerMemoCours(texte) : 0; }
bool AccesAuCoursProtege() { return ServicesCours.AccesAuCoursProtege(); }
bool CoursDansPeriodeUtilisateur() {
  return !TableCours() || ServicesCours.CoursDansPeriodeUtilisateur(*TableCours(), true);
}
bool CoursLuDansPeriodeUtilisateur(const TypeCours& cours) { return ServicesCours.CoursDansPeriodeUtilisateur(cours, false); }
void ChangerExtractionCours(bool valeur, bool forcer) { ServicesCours.ChangerExtractionCours(valeur, forcer); }
void RecalculerDifferencesFamille() { ServicesCours.RecalculerDifferencesFamille(); }
void NoterSemainesModifieesRessources(bool liens, const TypeDomaineHebdomadaire& semaines, bool forcer) {
  ServicesCours.NoterSemainesModifieesRessources(liens, semaines, forcer);
}
void ActualiserCoursSurGrilles(Cardinal cours, bool ajouter) { ServicesCours.ActualiserCoursSurGrilles(cours, ajouter); }
