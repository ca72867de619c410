// The partitions table (".PRT"): a class (resource kind 2) is divided into
// partitions whose parts are TD parts (kind 3) for a named partition, option
// parts (kind 4) for the class's one unnamed partition. A part's resource
// record carries its partition's number. A table unit of the common shape
// (data/resources/UniteTable.h); creating the table fills what the resource
// data ask of the partitions (ServicesMatieres, ServicesPartitions,
// ServicesNomsRessources).
//
// Changes are refused in consultation mode.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Types.h"

struct TFichePartition {
  Integer Adresse;   // the record's address; index 2
  Integer Numero;    // unique in the base; index 3
  Byte Nom[31];      // 30; empty for the option partition
  Cardinal Classe;   // record number of a class; with the name, index 1 (unique)
  TColor Couleur;    // blue-green-red
};

struct IndexPartitions {
  enum : Integer { ClasseNom = 1, Adresse = 2, Numero = 3 };
};

extern TUniteTable<TFichePartition> UnitePartitions;
inline TFichePartition* TablePartitions() { return UnitePartitions.Fiche(); }
constexpr Integer TailleStockeePartition = 44;
// The colours: an option partition's, and the two that named partitions
// with parts alternate.
constexpr TColor CouleurPartitionOptions = 0xFFFF;
constexpr TColor CouleurPartitionA = 0x808000;
constexpr TColor CouleurPartitionB = 0x800080;

// --- stored layouts ----------------------------------------------------------------------

// Below 3.0.0 (24 bytes: name of 15 at 0, class at 16, colour at 20, no
// number), below 4.0.8 (28: the number at 16, class 20, colour 24), current
// (44: name of 30 at 0, number 32, class 36, colour 40). The class is its
// resource's address; a class that cannot be found refuses the record.
std::span<const TDispositionStockee> DispositionsPartition();
bool LirePartitionStockee(std::size_t rang, const Byte* stocke, TFichePartition& fiche, Integer adresse);
void EcrirePartitionStockee(const TFichePartition& fiche, Byte* stocke);

// --- the table ---------------------------------------------------------------------------

void CreerTablePartitions();
void LibererTablePartitions();
void DeclarerTablePartitions();
// The after-load step: pushes its code, creates nothing.
void CreerPartitionsParDefaut();
void EmpilerPartitionCourante();
void DepilerPartitionCourante();
class TGardePartition : public TGardePosition {
 public:
  TGardePartition() : TGardePosition(UnitePartitions) {}
};
// The partition-number counter (counter 18 of the base's record counters).
Cardinal& CompteurNumerosPartitions();

// --- finds -------------------------------------------------------------------------------

bool TrouverPartition(Integer numero);
bool TrouverPartitionParNumeroStocke(Integer adresse);
bool TrouverPartitionParClasseEtNom(Cardinal classe, const std::string& nom);
bool TrouverPartitionOptions(Cardinal classe);
bool LirePartition(Cardinal partition);
Cardinal PartitionCourante();
// Record numbers (0 when none); the current partition stays.
Cardinal NumeroPartitionParClasseEtNom(Cardinal classe, const std::string& nom);
Cardinal NumeroPartitionOptions(Cardinal classe);
Integer NumeroDePartition(Cardinal partition);  // its number, 0 when missing
Cardinal PartitionDeNumero(Integer numero);      // its record, 0 when none
std::string LibellePartition(Integer numero);
std::string LibellePartitionCourante();
// The resource is a part whose partition exists (made current).
bool RessourceAPartition(Cardinal ressource);

// --- walks -------------------------------------------------------------------------------

// Each part of the current partition, made current in the resource table;
// true stops. The current resource and partition are kept.
bool ParcourirPartiesDePartition(const std::function<bool()>& routine);
// Every partition in record order, each current; true stops.
bool ParcourirPartitions(const std::function<bool()>& routine);
// The class's named partitions, each current; true stops.
bool ParcourirPartitionsNommeesDeClasse(Cardinal classe, const std::function<bool()>& routine);
// The record numbers of a class's partitions in index 1 order (the option
// partition, with its empty name, first).
std::vector<Cardinal> PartitionsDeClasse(Cardinal classe);
// A part of the partition is in use: the nameless resource of its kind, or
// linked to a course.
bool PartitionCouranteUtilisee();
bool PartitionUtilisee(Cardinal partition);

// --- changes ------------------------------------------------------------------------------

// Refused unless the class exists, is a class and is not the nameless one,
// or when the class has a partition of that name (cut to 30).
bool CreerPartition(const std::string& nom, Cardinal classe);
// A copy of the current partition's name for the class, made unique with
// 2, 3 ...; the current partition's record number after it.
Cardinal CreerPartitionNomUnique(Cardinal classe);
// The current partition and its parts copied to the class.
bool DupliquerPartition(Cardinal classe);
bool RenommerPartitionCourante(const std::string& nom);
// The partition's parts (through the resource deletion), then itself; the
// class's colours recomputed.
bool SupprimerPartitionCourante();
bool SupprimerPartition(Cardinal partition);
void SupprimerPartitions(const TypeTableIndices& partitions);
void SupprimerPartitionsOrphelines();
// The colours of the current resource's partitions (a class).
void RecolorerPartitionsDeClasse();

// --- the components of a group, for its display --------------------------------------------

// The group's members, when the list holds exactly that one group (false
// otherwise; the rows are emptied either way).
bool ChargerComposantesDeGroupe(const TypeTableIndices& ressources);
// The rows: each a resource's record number.
const std::vector<Cardinal>& ComposantesDeGroupe();
// "<class> <partition> code name" for a TD part, "<class> code name" for an
// option part, the name of any other resource; its headcount.
std::string TexteComposante(Cardinal ressource);
std::string TexteEffectifComposante(Cardinal ressource);
