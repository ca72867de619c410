// The cascade of the resources' creation and deletion, filled from the units
// that the program holds: the teachers' quotas and the resource-subject
// relations. The members of units still to come stay empty until those
// units fill them when their tables are created.
#include "data/resources/CreationRessources.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupRelationsMatieres.h"

namespace {

TCascadeRessource CascadeDesUnites() {
  TCascadeRessource c;
  c.CreerQuotite = [](Cardinal professeur) { CreerQuotite(professeur); };
  c.SupprimerQuotite = [](Cardinal professeur) { SupprimerQuotite(professeur); };
  c.AffecterQuotitesDuProfesseur = [] { AffecterQuotitesDuProfesseur(); };
  c.ModifierQuotiteHebdomadaire = [](Integer valeur, const TypeDomaineHebdomadaire& semaines) {
    ModifierQuotiteHebdomadaire(valeur, semaines);
  };
  c.SupprimerRelationsMatieresDeRessource = [](Cardinal ressource) { SupprimerRelationsMatieresDeRessource(ressource); };
  return c;
}

TServicesPartitions PartitionsDesUnites() {
  TServicesPartitions p;
  // A class's partitions come from the walk of the partition relations'
  // unit, which asks the partitions table itself.
  p.PartitionsDeClasse = [](Cardinal classe, std::vector<Integer>& partitions) {
    PourChaquePartitionDeRessource(classe, [&partitions](Cardinal partition) {
      partitions.push_back(Integer(partition));
      return false;
    });
  };
  return p;
}

}  // namespace

TCascadeRessource CascadeRessource = CascadeDesUnites();
TServicesPartitions ServicesPartitions = PartitionsDesUnites();

void InstallerCascadeRessource() {
  const TCascadeRessource unites = CascadeDesUnites();
  TCascadeRessource& c = CascadeRessource;
  if (!c.CreerQuotite) c.CreerQuotite = unites.CreerQuotite;
  if (!c.SupprimerQuotite) c.SupprimerQuotite = unites.SupprimerQuotite;
  if (!c.AffecterQuotitesDuProfesseur) c.AffecterQuotitesDuProfesseur = unites.AffecterQuotitesDuProfesseur;
  if (!c.ModifierQuotiteHebdomadaire) c.ModifierQuotiteHebdomadaire = unites.ModifierQuotiteHebdomadaire;
  if (!c.SupprimerRelationsMatieresDeRessource)
    c.SupprimerRelationsMatieresDeRessource = unites.SupprimerRelationsMatieresDeRessource;
  if (!ServicesPartitions.PartitionsDeClasse) ServicesPartitions.PartitionsDeClasse = PartitionsDesUnites().PartitionsDeClasse;
}
