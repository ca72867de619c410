// Deleting resources: every record that points to the resource is removed,
// table by table in a fixed order, before the resource record itself; and
// whether a resource is in use (the screens warn before deleting it).
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStore.h"

namespace {

// The unavailability links of an element (the courses' code for deleting
// the link records of an element from the availability table).
constexpr Cardinal CM_SUPPRIMER_RELATIONS_DU_COURS = 0x801F0301u;

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// The family kind whose relations a deleted resource loses: teachers 1,
// rooms 4, groups, classes and parts 2. Groups hold family relations of
// kind 2 (their sub-family is looked up under it), so they lose them too:
// a relation left to a deleted element would stop the base from loading.
Integer GenreFamilleDe(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return 1;
    case GenreSalle: return 4;
    case GenreGroupe:
    case GenreClasse:
    case GenrePartieTD:
    case GenrePartieOption: return 2;
    default: return -1;
  }
}

Cardinal Courante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

// The rooms of a room group lose their relation to it.
void DissocierSallesDuGroupe(Cardinal groupe) {
  TEmpilementTraitement traitement(CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES);
  std::vector<Cardinal> salles;
  PourChaqueRessourceFille(false, [&salles] {
    salles.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  for (Cardinal s : salles) {
    if (s != groupe) SupprimerRelationsEntre(groupe, s);
  }
  XiLire(Ressources(), groupe);
}

// A class's partitions, each deleting its parts through SupprimerRessource;
// then any part the class still carries (no partitions table, or a part
// whose partition is gone), so that no part outlives its class.
void SupprimerPartiesDeClasse(Cardinal classe) {
  if (ServicesPartitions.PartitionsDeClasse && ServicesPartitions.SupprimerPartition) {
    std::vector<Integer> partitions;
    ServicesPartitions.PartitionsDeClasse(classe, partitions);
    ServicesPartitions.SauverPointeur();
    for (Integer p : partitions) ServicesPartitions.SupprimerPartition(p);
    ServicesPartitions.RestaurerPointeur();
  }
  TEnsembleNumeros parties;
  EnsemblePartiesDeClasse(classe, parties);
  std::vector<Cardinal> restantes = NumerosDe(parties);
  for (Cardinal p : restantes) {
    if (p != classe && EstPartie(GenreDeRessource(p))) SupprimerRessourceNumero(p);
  }
  XiLire(Ressources(), classe);
}

// The memberships of the resource's students.
void SupprimerElevesDe(Byte genre, Cardinal ressource) {
  if (genre < GenreClasse || genre > GenrePartieOption || !RelationsRessourceEleve()) return;
  std::vector<Cardinal> eleves;
  UniteRelationsRessourceEleve.PourChaque([&] {
    const TFicheRelationRessourceEleve& r = *RelationsRessourceEleve();
    if (r.Genre == genre && r.Ressource == ressource) eleves.push_back(r.Eleve);
    return false;
  });
  const bool gestion = ParametresEtablissement.GestionParEleves;
  for (Cardinal e : eleves) SupprimerRelationRessourceEleveDe(genre, ressource, e, gestion);
  // A membership whose student record is gone is removed all the same.
  UniteRelationsRessourceEleve.PourChaque([&] {
    const TFicheRelationRessourceEleve& r = *RelationsRessourceEleve();
    if (r.Ressource == ressource) UniteRelationsRessourceEleve.Supprimer();
    return false;
  });
}

// The availability table's records of the resource.
void SupprimerIndisponibilitesDe(Cardinal ressource) {
  if (!Indisponibilites()) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_DU_COURS);
  UniteIndisponibilites.PourChaque([ressource] {
    if (Indisponibilites()->Ressource == ressource) UniteIndisponibilites.Supprimer();
    return false;
  });
}

// The resource leaves each of its courses (collected first: the removal
// changes the links walked).
void RetirerDesCours(Cardinal ressource) {
  if (!ServicesAppartenances.ParcourirCoursDeRessource || !CascadeRessource.RetirerRessourceDuCours) return;
  std::vector<Cardinal> cours;
  ServicesAppartenances.ParcourirCoursDeRessource(ressource, [&cours](const TCoursDeRessource& c) {
    if (std::find(cours.begin(), cours.end(), c.Cours) == cours.end()) cours.push_back(c.Cours);
    return false;
  });
  for (Cardinal c : cours) CascadeRessource.RetirerRessourceDuCours(c, ressource);
}

bool ACours(Cardinal ressource) {
  return ServicesAppartenances.ParcourirCoursDeRessource(ressource, [](const TCoursDeRessource&) { return true; });
}

}  // namespace

namespace {

// The deletion itself, the current resource's right to go judged by the
// caller: every record that points to it, then the resource record.
bool SupprimerRessourceEtReferences() {
  const Cardinal r = Courante();
  const Byte genre = Ressources()->Genre;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RESSOURCE);
  Cardinal classe = 0;
  if (EstPartie(genre)) {
    classe = RessourceDeRattachementCourante();
    if (classe == r) classe = 0;
    XiLire(Ressources(), r);
  }
  const bool salleMultiple = genre == GenreSalle && Ressources()->Occurrences() > 1;
  if (salleMultiple) DissocierSallesDuGroupe(r);
  if (genre == GenreClasse) SupprimerPartiesDeClasse(r);

  SupprimerElevesDe(genre, r);
  const TCascadeRessource& cascade = CascadeRessource;
  if (cascade.SupprimerRelationsApportPeriodeDeRessource) cascade.SupprimerRelationsApportPeriodeDeRessource(r);
  if (ProtectionsRessource()) SupprimerProtectionsDeRessource(r);
  SupprimerRelationsDeRessource(r, false);
  if (LiensPartie()) SupprimerLiensPartiesDeRessource(r, true);
  if (LibellesClasse()) SupprimerLibelleClasse(r);
  if (LibellesSalle()) SupprimerLibelleSalle(r);
  SupprimerIndisponibilitesDe(r);
  if (cascade.SupprimerRelationsMatieresDeRessource) cascade.SupprimerRelationsMatieresDeRessource(r);
  // A resource of an unknown kind may stand in a family of any resource kind.
  const Integer genreFamille = GenreFamilleDe(genre);
  if (cascade.SupprimerRelationsFamilleElement) {
    if (genreFamille >= 0)
      cascade.SupprimerRelationsFamilleElement(r, genreFamille);
    else if (genre > GenreSalle)
      for (const Integer g : {1, 2, 4}) cascade.SupprimerRelationsFamilleElement(r, g);
  }
  if (cascade.SupprimerApportsDeRessource) cascade.SupprimerApportsDeRessource(r);
  if (genre == GenreProfesseur && cascade.SupprimerQuotite) cascade.SupprimerQuotite(r);
  RetirerDesCours(r);

  if (!XiLire(Ressources(), r)) return false;
  const bool supprimee = UniteRessources.Supprimer();
  if (classe != 0 && XiLire(Ressources(), classe)) ServicesPartitions.RecalculerCouleurs();
  SignalerModificationDonnees();
  return supprimee;
}

}  // namespace

bool SupprimerRessource() {
  const Cardinal r = Courante();
  if (r == 0 || EstRessourceSansNom()) return false;
  if (!DroitSupprimerGenreRessource(Ressources()->Genre)) return false;
  return SupprimerRessourceEtReferences();
}

bool SupprimerRessourceEnReparation() {
  if (Courante() == 0) return false;
  return SupprimerRessourceEtReferences();
}

bool SupprimerRessourceNumero(Cardinal numero) {
  return UniteRessources.SurNumero(numero, false, [] {
    SupprimerRessource();
    return true;
  });
}

void SupprimerRessources(const TypeTableIndices& ressources) {
  const std::vector<Cardinal> liste = NumerosDe(ressources);
  for (Cardinal n : liste) SupprimerRessourceNumero(n);
}

void SupprimerTableauRessources(const TypeTableIndices& relations) {
  if (!Ressources()) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_TABLEAU_RESSOURCES);
  const std::vector<Cardinal> liste = NumerosDe(relations);
  std::vector<Cardinal> ressources;
  for (Cardinal relation : liste) {
    if (AllerRessourceDeRelation(relation)) ressources.push_back(Courante());
  }
  for (Cardinal n : ressources) SupprimerRessourceNumero(n);
}

bool EstRessourceUtilisee() {
  const Cardinal r = Courante();
  if (r == 0) return false;
  if (EstRessourceSansNom()) return true;
  if (Ressources()->Genre != GenreClasse) return ACours(r);
  const bool utilisee = TraiterRessourceSelonGenreMethode(
      false, false, nullptr, [](void*) { return ACours(XiNumeroCourant(Ressources())); });
  XiLire(Ressources(), r);
  return utilisee;
}

bool EstRessourceUtiliseeNumero(Cardinal numero) {
  return UniteRessources.SurNumero(numero, false, EstRessourceUtilisee);
}
