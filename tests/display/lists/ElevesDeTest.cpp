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

Cardinal NombreEleves() { return Eleves() ? XiNombreFiches(Eleves()) : 0; }

}  // namespace elevesdetest
