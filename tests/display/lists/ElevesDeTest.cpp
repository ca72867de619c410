/*
 * Builds a small base of students and reads it back through the data layer. CreerBase has to run
 * before the students are used, and LibererBase frees the tables in the reverse order of their
 * creation. The search by name and the date setter move the current student, while the first name
 * and birth date are read from a copy.
 */
#include "ElevesDeTest.h"

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"

namespace elevesdetest {

std::vector<Cardinal> CreerBase(int nombre, int extraits) {
  std::vector<Cardinal> eleves;
  if (supervisortest::ConnecterSuperviseur() != 0) return eleves;
  CreerTableRessources();
  CreerTableEleves();
  CreerTableRelationsRessourceEleve();
  CreerTableLiensPartie();
  for (int i = 0; i < nombre; ++i) {
    // A failed creation ends the loop, so the answer may be shorter than asked.
    if (!CreerEleve("Nom" + std::to_string(100 + i), "Prenom", 0)) break;
    eleves.push_back(XiNumeroCourant(Eleves()));
    MarquerEleve(i < extraits);
  }
  return eleves;
}

void LibererBase() {
  LibererTableLiensPartie();
  LibererTableRelationsRessourceEleve();
  LibererTableEleves();
  LibererTableRessources();
  LibererTablesUtilisateurs();
}

std::string Nom(Cardinal eleve) { return NomEleve(eleve); }

std::string Prenom(Cardinal eleve) {
  TFicheEleve f{};
  return XiCopierFiche(Eleves(), eleve, &f) ? LireChaineCourte(f.Prenom, 25) : std::string();
}

double DateNaissance(Cardinal eleve) {
  TFicheEleve f{};
  // -1 means no such record, as 0 already means no date.
  return XiCopierFiche(Eleves(), eleve, &f) ? f.DateNaissance : -1;
}

void DonnerDateNaissance(Cardinal eleve, double date) {
  if (XiLire(Eleves(), eleve)) ModifierDateEleve(date);
}

Cardinal EleveDeNom(const std::string& nom) {
  for (Cardinal e = 1; e <= NombreEleves(); ++e)
    if (XiLire(Eleves(), e) && LireChaineCourte(Eleves()->Nom, 25) == nom) return e;
  return 0;
}

Cardinal NombreEleves() { return Eleves() ? XiNombreFiches(Eleves()) : 0; }

}  // namespace elevesdetest
