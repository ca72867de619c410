// The cascade of the resources' creation and deletion, filled from the units
// that hold the records: the teachers' quotas, the contribution periods and
// the subject contributions, the resource-subject relations, the family
// relations and the user's preferences. The courses and the partitions are
// filled by the course data.
#include "data/resources/CreationRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupRelationsMatieres.h"
#include "database/RecordStore.h"

namespace {

// The subject contributions whose element is the resource (an old base's
// class contributions). The contributions' unit deletes them under the
// curricula's right; one the user could not delete that way would be left
// pointing to a deleted resource, so the rest go with their periods too.
void SupprimerApports(Cardinal ressource) {
  if (!ApportsMatiere()) return;
  SupprimerApportsMatiereElementDuGenre(ressource, GenreApportClasse);
  std::vector<Cardinal> restes;
  UniteApportsMatiere.PourChaque([&] {
    if (ApportsMatiere()->GenreElement == GenreApportClasse && ApportsMatiere()->Element == ressource)
      restes.push_back(XiNumeroCourant(ApportsMatiere()));
    return false;
  });
  if (restes.empty()) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE);
  TGardePosition garde(UniteApportsMatiere);
  for (Cardinal n : restes) {
    SupprimerRelationsApportPeriodeDApport(n);
    if (XiLire(ApportsMatiere(), n)) UniteApportsMatiere.Supprimer();
  }
}

// Each contribution period of the source given to its copy.
void CopierPeriodes(Cardinal source, Cardinal copie) {
  if (!RelationsApportPeriode()) return;
  std::vector<TFicheRelationApportPeriode> periodes;
  PourChaqueRelationApportPeriodeDeRessource(source, [&periodes] {
    periodes.push_back(*RelationsApportPeriode());
    return false;
  });
  for (const TFicheRelationApportPeriode& p : periodes) {
    CreerRelationApportPeriode(copie, p.Apport, p.Calendrier, p.Periode);
    CreerRelationApportPeriodeCoche(copie, p.Apport, p.Coche != 0);
  }
}

TCascadeRessource CascadeDesUnites() {
  TCascadeRessource c;
  c.CreerQuotite = [](Cardinal professeur) { CreerQuotite(professeur); };
  c.SupprimerQuotite = [](Cardinal professeur) { SupprimerQuotite(professeur); };
  c.AffecterQuotitesDuProfesseur = [] { AffecterQuotitesDuProfesseur(); };
  c.ModifierQuotiteHebdomadaire = [](Integer valeur, const TypeDomaineHebdomadaire& semaines) {
    ModifierQuotiteHebdomadaire(valeur, semaines);
  };
  c.SupprimerRelationsApportPeriodeDeRessource = [](Cardinal ressource) {
    SupprimerRelationsApportPeriodeDeRessource(ressource);
  };
  c.CopierRelationsApportPeriode = CopierPeriodes;
  c.SupprimerApportsDeRessource = SupprimerApports;
  c.SupprimerRelationsMatieresDeRessource = [](Cardinal ressource) { SupprimerRelationsMatieresDeRessource(ressource); };
  c.SupprimerRelationsFamilleElement = [](Cardinal element, Integer genre) {
    SupprimerRelationsFamilleElement(element, Byte(genre));
  };
  c.EffectifClasseParDefaut = [] { return ParametresUtilisateur()->Valeurs().EffectifClasseParDefaut; };
  c.CapaciteSalleParDefaut = [] { return ParametresUtilisateur()->Valeurs().EffectifSalleParDefaut; };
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

template <class F>
void CompleterSiVide(F& membre, const F& valeur) {
  if (!membre) membre = valeur;
}

}  // namespace

TCascadeRessource CascadeRessource = CascadeDesUnites();
TServicesPartitions ServicesPartitions = PartitionsDesUnites();

void InstallerCascadeRessource() {
  const TCascadeRessource u = CascadeDesUnites();
  TCascadeRessource& c = CascadeRessource;
  CompleterSiVide(c.CreerQuotite, u.CreerQuotite);
  CompleterSiVide(c.SupprimerQuotite, u.SupprimerQuotite);
  CompleterSiVide(c.AffecterQuotitesDuProfesseur, u.AffecterQuotitesDuProfesseur);
  CompleterSiVide(c.ModifierQuotiteHebdomadaire, u.ModifierQuotiteHebdomadaire);
  CompleterSiVide(c.SupprimerRelationsApportPeriodeDeRessource, u.SupprimerRelationsApportPeriodeDeRessource);
  CompleterSiVide(c.CopierRelationsApportPeriode, u.CopierRelationsApportPeriode);
  CompleterSiVide(c.SupprimerApportsDeRessource, u.SupprimerApportsDeRessource);
  CompleterSiVide(c.SupprimerRelationsMatieresDeRessource, u.SupprimerRelationsMatieresDeRessource);
  CompleterSiVide(c.SupprimerRelationsFamilleElement, u.SupprimerRelationsFamilleElement);
  CompleterSiVide(c.EffectifClasseParDefaut, u.EffectifClasseParDefaut);
  CompleterSiVide(c.CapaciteSalleParDefaut, u.CapaciteSalleParDefaut);
  CompleterSiVide(ServicesPartitions.PartitionsDeClasse, PartitionsDesUnites().PartitionsDeClasse);
}
