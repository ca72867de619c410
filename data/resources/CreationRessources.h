// Creating, copying and deleting resources. A resource is never added or
// removed by a bare write of the resource table: its creation gives it the
// defaults of its kind and the records every resource of that kind has in
// other tables (its relation to itself, its label, its quota record, the
// unavailabilities of its kind's model...), its copy carries its settings
// over, and its deletion removes every record of every table that points to
// it, in a fixed order, before the resource record itself.
//
// Tables built here call their units directly (relations, memberships and
// part links, labels, unavailabilities, protections). Tables of other units
// and the courses' partitions are reached through the two function tables
// below, whose defaults do nothing (or refuse, where said), so that creation
// and deletion work, and stay safe, in a base that lacks them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/SupRessource.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The partitions of the classes (the courses' partitions table, ".PRT").
// Every member has a harmless default:
//  - SauverPointeur / RestaurerPointeur: nothing;
//  - LirePartition: no partition exists, so a part given a partition is
//    refused (nothing added);
//  - CreerPartition: nothing is created (answers false), a new class has
//    no partition;
//  - PartitionsDeClasse: the partition relations' walk
//    (PourChaquePartitionDeRessource), which finds none until the partitions
//    table is there; parts a class still carries after its partitions'
//    deletion are deleted with it directly (see SupprimerRessource);
//  - SupprimerPartition: nothing (answers false);
//  - DupliquerPartition: nothing (answers false);
//  - RecalculerCouleurs: nothing.
struct TServicesPartitions {
  THook<void()> SauverPointeur, RestaurerPointeur;
  // Reads the partition of record number `partition`: its class (resource
  // record number) and its partition number; false when it does not exist.
  THook<bool(Integer partition, Cardinal& classe, Integer& numero)> LirePartition;
  // Creates a partition (name cut to 30) of a class under CM_CREER_PARTITION.
  THook<bool(const std::string& nom, Cardinal classe)> CreerPartition;
  // The record numbers of the partitions of a class, in the partitions'
  // index order.
  THook<void(Cardinal classe, std::vector<Integer>& partitions)> PartitionsDeClasse;
  // Deletes a partition under CM_SUPPRIMER_PARTITION: each of its parts
  // through SupprimerRessourceNumero, then the partition record.
  THook<bool(Integer partition)> SupprimerPartition;
  // Duplicates a partition of a class for the class's copy, under
  // CM_DUPLIQUER_PARTITION.
  THook<bool(Integer partition, Cardinal copie)> DupliquerPartition;
  // Gives the partitions their alternating display colours again.
  THook<void()> RecalculerCouleurs;
};
extern TServicesPartitions ServicesPartitions;

// What the creation, copy and deletion of a resource ask of units that are
// not part of this one (quotas, contribution periods, subject contributions,
// subject relations, family relations, courses, user preferences). The
// quotas and the subject relations are filled from their units from the
// start; the others stay empty until their units fill them when their tables
// are created. Empty members do nothing, and the preferences answer 0.
struct TCascadeRessource {
  // Teachers' quota records (".APP").
  THook<void(Cardinal professeur)> CreerQuotite;
  THook<void(Cardinal professeur)> SupprimerQuotite;
  // The current teacher's weekly quotas: spread again from the service
  // (AffecterQuotitesDuProfesseur), or set on a set of weeks
  // (ModifierQuotiteHebdomadaire).
  THook<void()> AffecterQuotitesDuProfesseur;
  THook<void(Integer valeur, const TypeDomaineHebdomadaire& semaines)> ModifierQuotiteHebdomadaire;
  // The contribution periods of a resource (".RAP"): deleted, and copied
  // from a source to its copy (each period of the source given to the copy).
  THook<void(Cardinal ressource)> SupprimerRelationsApportPeriodeDeRessource;
  THook<void(Cardinal source, Cardinal copie)> CopierRelationsApportPeriode;
  // The subject contributions whose element is the resource (".PAM",
  // element kind 1).
  THook<void(Cardinal ressource)> SupprimerApportsDeRessource;
  // The resource-subject relations of a resource (".RRM").
  THook<void(Cardinal ressource)> SupprimerRelationsMatieresDeRessource;
  // The family relations of an element for a family kind (".RFM").
  THook<void(Cardinal element, Integer genreFamille)> SupprimerRelationsFamilleElement;
  // Removes a resource from a course (the courses' operation, under its own
  // code) and updates the course.
  THook<void(Cardinal cours, Cardinal ressource)> RetirerRessourceDuCours;
  // The user's defaults for a new class's headcount and a new room's
  // capacity (user preferences).
  THook<Integer()> EffectifClasseParDefaut;
  THook<Integer()> CapaciteSalleParDefaut;
};
extern TCascadeRessource CascadeRessource;

// Fills again the members of CascadeRessource (and ServicesPartitions) that
// the units present in the program provide and that are empty.
void InstallerCascadeRessource();

// The connected user's rights to create, delete and modify resources of a
// kind; groups need none, students and unknown kinds are refused.
bool DroitCreerGenreRessource(Byte genre);
bool DroitSupprimerGenreRessource(Byte genre);
bool DroitModifierGenreRessource(Byte genre);

// --- creation ----------------------------------------------------------------------------

// The current-record buffer gets the defaults of a new resource of the kind:
// published, every week modified, owned by the connected user; a class
// calendar 1, headcount and links following the students; a room one
// occurrence, its headcount and the default site; a teacher the default
// status, its service amounts and months. A teacher's password stays empty.
void InitialiserNouvelleRessource(TGenreRessource genre, Integer effectif);

// Creates a resource (code cut to 16, name and first name to 30); true when
// it was added, the new resource then current. Refused silently, with
// nothing pushed, without the right to create the kind, or for a part with
// no partition unless it is its kind's nameless resource. `partition` is a
// record number of the partitions table (parts only); `lier` links a new TD
// part to the TD parts of the class's other partitions.
bool CreerRessource(TGenreRessource genre, const std::string& code, const std::string& nom, Integer effectif,
                    bool lier, Integer partition, const std::string& prenom);

// The most names a copy tries (" (2)", " (3)" ...) before giving up.
constexpr Integer TentativesCopieMax = 1000;
// The name a copy tries at attempt `tentative` (1 first): the prefix, the
// name and " (n)" from attempt 2; when the three exceed 30 characters the
// suffix replaces the name's last characters (no prefix). An empty name
// stays empty.
std::string NomDeCopie(const std::string& prefixe, const std::string& nom, Integer tentative);
// Creates a copy of the current resource and answers its record number (0
// when none could be made: no right to create the kind, or no free name
// within TentativesCopieMax attempts); the copy is left current. A class's
// copy is named after the text of "SupConstCopieDe".
Cardinal CopierRessource(Integer partition);
// The same under CM_DUPLIQUER_RESSOURCE, a class's partitions duplicated for
// the copy; false when the current resource is gone or no copy was made.
bool DupliquerRessource(Integer partition);
// Duplicates the resource of a record number; when that fails the former
// current record is read back.
bool DupliquerRessourceNumero(Cardinal numero, Integer partition);

// --- deletion ----------------------------------------------------------------------------

// Deletes the current resource and every record that points to it. Nothing
// happens (silently) for a nameless resource or without the right to delete
// the kind; answers whether the resource was deleted.
bool SupprimerRessource();
// The same, whatever the resource's kind and name and the connected user's
// rights: the repair of a base deletes records no user could (a resource of
// an unknown kind, a nameless model too many), and leaves none pointing to
// them. The caller judges that it may.
bool SupprimerRessourceEnReparation();
// The same for a record number, the position kept; answers whether the
// record existed (a refused deletion included).
bool SupprimerRessourceNumero(Cardinal numero);
// Each listed resource in turn (the list's copy is walked).
void SupprimerRessources(const TypeTableIndices& ressources);
// Under CM_SUPPRIMER_TABLEAU_RESSOURCES, the resource each listed relation
// record leads to.
void SupprimerTableauRessources(const TypeTableIndices& relations);

// The current resource is a nameless resource or has a course; for a class,
// also when one of the resources it carries or that carry it has one.
bool EstRessourceUtilisee();
bool EstRessourceUtiliseeNumero(Cardinal numero);
