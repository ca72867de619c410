// Three tables around the subjects, each of the common shape of
// data/resources/UniteTable.h:
//  - relations between subjects (".RLM"): symmetric pairs of subjects that
//    the occupation counts and the placement engine treat together; a pair
//    of two different subjects is held twice, (A, B) and (B, A), a subject's
//    relation with itself once;
//  - partition relations (".RLP"): the link from a part to its partition as
//    bases before 3.0.0 stored it; only read, moved into the part's own
//    partition field after loading, and emptied (never written);
//  - resource-subject relations (".RRM"): which resources (as a rule
//    teachers) teach which subjects.
// The first two live in SupRelationsMatieres.cpp, the third in
// SupRelationsMatieresRessources.cpp.
//
// The subjects and the partitions belong to the course data; these tables
// reach them through ServicesMatieres, which the course data fill. Until
// then no subject and no partition exists.
//
// Changes are refused while the working mode is consultation.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// --- what these tables ask of the subjects and partitions --------------------------------

struct TServicesMatieres {
  // The subjects table (".MAT"). A subject's record number from its stored
  // address and back (0 when none has it / when it does not exist).
  THook<Cardinal(Integer adresse)> MatiereDAdresse;
  THook<Integer(Cardinal matiere)> AdresseMatiere;
  THook<bool(Cardinal matiere)> MatiereExiste;
  // Its maximum number of hours per day (0: none).
  THook<Integer(Cardinal matiere)> MaxHeuresJourMatiere;
  // Makes a subject the subjects table's current record (false when it
  // does not exist); the current subject (0 when none); saving and
  // restoring the current subject (EmpilerMatiereCourante ...).
  THook<bool(Cardinal matiere)> LireMatiere;
  THook<Cardinal()> MatiereCourante;
  THook<void()> EmpilerMatiereCourante, DepilerMatiereCourante;

  // The partitions table (".PRT"). A partition's record number from its
  // stored address (0 when none has it); a partition's number (its number
  // field, 0 when it does not exist); the partition with a number, made
  // current (TrouverPartition; 0 when none); the partitions of a class in
  // the partitions' index order; making one current; saving and restoring
  // the current partition.
  THook<Cardinal(Integer adresse)> PartitionDAdresse;
  THook<Integer(Cardinal partition)> NumeroPartition;
  THook<Cardinal(Integer numero)> TrouverPartition;
  THook<void(Cardinal classe, std::vector<Cardinal>& partitions)> PartitionsDeClasse;
  THook<bool(Cardinal partition)> LirePartition{[](Cardinal) { return true; }};
  THook<void()> EmpilerPartitionCourante, DepilerPartitionCourante;
};
extern TServicesMatieres ServicesMatieres;

// --- relations between subjects (".RLM") -------------------------------------------------

struct TFicheRelationMatieres {
  Integer Adresse;   // AdresseArticle
  Cardinal MatiereA;  // subject record numbers; (A, B) and (B, A) both unique
  Cardinal MatiereB;
};
struct IndexRelationsMatieres {
  enum : Integer { AB = 1, BA = 2, Adresse = 3 };
};

extern TUniteTable<TFicheRelationMatieres> UniteRelationsMatieres;
inline TFicheRelationMatieres* RelationsMatieres() { return UniteRelationsMatieres.Fiche(); }
constexpr Integer TailleStockeeRelationMatieres = 8;

void CreerTableRelationsMatieres();
void LibererTableRelationsMatieres();
// Declares ".RLM" with the reading of the open base's version.
void DeclarerTableRelationsMatieres();
void SauverPointeurRelationMatieres();
void RestaurerPointeurRelationMatieres();
bool AllerRelationMatieresParIdentifiant(Integer adresse);
// Drops the relations that name no subject (an old base's relation of a
// deleted subject); answers whether it failed (never).
bool ApresChargementRelationsMatieres();
void CreerRelationsMatieresParDefaut();   // no record

// (A, B), and (B, A) when A differs from B; true when every add succeeded.
bool CreerRelationMatieres(Cardinal a, Cardinal b);
bool SupprimerRelationMatieresCourante();
bool SupprimerRelationMatieres(Cardinal numero);  // whether it existed
void SupprimerRelationsMatieres(const TypeTableIndices& relations);
// Every relation of a subject (as A and as B).
void SupprimerRelationsDeMatiere(Cardinal matiere);
// (A, B) is held; for A = B also the subject must have no maximum of hours
// per day.
bool ExisteRelationMatieres(Cardinal a, Cardinal b);
// The relations where the current subject is A or B, in record-number
// order, each made current; stops at the first true (answered).
bool PourChaqueRelationDeMatiereCourante(const std::function<bool()>& routine);
bool PourChaqueRelationDeMatiere(Cardinal matiere, const std::function<bool()>& routine);

// Stored layouts: before 4.0.99 the two values are subject record numbers,
// since then subject addresses (8 bytes both).
std::span<const TDispositionStockee> DispositionsRelationMatieres();
// Record numbers: both subjects must exist, else the record reads (0, 0).
bool ConvertirRelationMatieresLuAvant4099(const Byte* stocke, TFicheRelationMatieres& fiche, Integer numero);
// Addresses: false when either subject cannot be found.
bool ConvertirRelationMatieresLu(const Byte* stocke, TFicheRelationMatieres& fiche, Integer numero);
bool ConvertirRelationMatieresEcrit(const TFicheRelationMatieres& fiche, Byte* stocke);

// --- partition relations (".RLP") --------------------------------------------------------

struct TFicheRelationPartition {
  Integer Adresse;     // AdresseArticle
  Cardinal Partition;  // partition record number; unique with the part
  Cardinal Partie;     // resource record number
};
struct IndexRelationsPartition {
  enum : Integer { PartitionPartie = 1, PartiePartition = 2, Adresse = 3 };
};

extern TUniteTable<TFicheRelationPartition> UniteRelationsPartition;
inline TFicheRelationPartition* RelationsPartition() { return UniteRelationsPartition.Fiche(); }
constexpr Integer TailleStockeeRelationPartition = 8;

void CreerTableRelationsPartition();
void LibererTableRelationsPartition();
// Declares ".RLP": read conversion only, after-load ReporterRelationsPartition.
void DeclarerTableRelationsPartition();
void SauverPointeurRelationPartition();
void RestaurerPointeurRelationPartition();
bool AllerRelationPartitionParIdentifiant(Integer adresse);
void CreerRelationsPartitionParDefaut();  // no record
// For a base older than 3.0.0: each relation's part gets its partition's
// number in its partition field, and the relation goes; no change is
// signalled. Answers 0 (success).
Integer ReporterRelationsPartition();
// Stored: the partition's address at 0, the part's at 4; false when either
// cannot be found.
bool ConvertirRelationPartitionLu(const Byte* stocke, TFicheRelationPartition& fiche, Integer numero);

// The partitions of the current resource, each made current and given to
// the routine: a class's partitions in the partitions' index order, a
// part's own partition when it exists; nothing (false) for other kinds.
// Stops at the first true (answered). The current partition is kept.
using TRoutinePartition = std::function<bool(Cardinal partition)>;
bool PourChaquePartitionDeRessourceCourante(const TRoutinePartition& routine);
// The same for a resource read first: false when it is not a class or part.
bool PourChaquePartitionDeRessource(Cardinal ressource, const TRoutinePartition& routine);

// --- resource-subject relations (".RRM") -------------------------------------------------

struct TFicheRelationRessourceMatiere {
  Integer Adresse;     // AdresseArticle
  Byte Genre;          // resource kind: 0 teacher, 2 class, 3 and 4 parts
  Byte Reserve[3];
  Cardinal Ressource;  // resource record number
  Cardinal Matiere;    // subject record number
};
struct IndexRelationsRessourceMatiere {
  enum : Integer { Adresse = 1, GenreRessourceMatiere = 2, MatiereGenreRessource = 3, GenreMatiere = 4 };
};

extern TUniteTable<TFicheRelationRessourceMatiere> UniteRelationsRessourceMatiere;
inline TFicheRelationRessourceMatiere* RelationsRessourceMatiere() { return UniteRelationsRessourceMatiere.Fiche(); }
constexpr Integer TailleStockeeRelationRessourceMatiere = 12;
// Shown when a relation of ModifierRessourcesMatiere cannot be created.
constexpr const char* MessageEchecRelationRessourceMatiere = "Echec à la création de la relation ressource matière";

void CreerTableRelationsRessourceMatiere();
void LibererTableRelationsRessourceMatiere();
void DeclarerTableRelationsRessourceMatiere();  // ".RRM"
void InitialiserRelationRessourceMatiere();     // zero buffer
// On the record store's own position stack.
void SauverPointeurRelationRessourceMatiere();
void RestaurerPointeurRelationRessourceMatiere();
bool AllerRelationRessourceMatiereParIdentifiant(Integer adresse);
bool ApresChargementRelationsRessourceMatiere();  // answers whether it failed (never)
void CreerRelationsRessourceMatiereParDefaut();   // no record

bool AllerRelationRessourceMatiere(Byte genre, Cardinal ressource, Cardinal matiere);
bool AllerRelationMatiereRessource(Cardinal matiere, Byte genre, Cardinal ressource);
bool ExisteRelationProfesseurMatiere(Cardinal matiere, Cardinal ressource);  // kind 0

// False when the resource does not exist or is not of that kind (a record
// the next load would refuse), or the triple is already held.
bool CreerRelationRessourceMatiere(Cardinal ressource, Cardinal matiere, Byte genre);
// Nothing (false) when (subject, teacher, resource) is held; else creates
// it with `genre`, showing MessageEchecRelationRessourceMatiere on failure.
bool CreerRelationProfesseurMatiereSiAbsente(Cardinal matiere, Cardinal ressource, Byte genre);
// The subject for each listed teacher (the list is emptied); true (false,
// the list kept, in consultation).
bool ModifierRessourcesMatiere(TypeTableIndices& ressources, Cardinal matiere);

// Only teachers' relations (kind 0): nothing for another kind.
void SupprimerRelationProfesseurMatiere(Byte genre, Cardinal ressource, Cardinal matiere);
bool SupprimerRelationRessourceMatiereCourante();
// Every relation of the resource, whatever its kind.
void SupprimerRelationsMatieresDeRessource(Cardinal ressource);
void SupprimerRelationsTableauMatieres(const TypeTableIndices& matieres, Cardinal ressource);
// The teachers' relations of every listed subject with every listed
// resource (the resource list is emptied); true.
bool SupprimerRelationsTableaux(const TypeTableIndices& matieres, TypeTableIndices& ressources);

// Walks: each relation's subject (made current in the subjects table) or
// resource (made current in the resource table) given to the routine,
// the next relation fetched first; stops at the first true (answered);
// the positions of the tables moved are kept.
using TRoutineMatiere = std::function<bool(Cardinal matiere)>;
using TRoutineRessourceMatiere = std::function<bool(Cardinal ressource)>;
bool PourChaqueMatiereDeRessource(Byte genre, Cardinal ressource, const TRoutineMatiere& routine);
bool PourChaqueMatiereDeRessourceCourante(const TRoutineMatiere& routine);
bool PourChaqueRessourceDeMatiere(Cardinal matiere, const TRoutineRessourceMatiere& routine);
bool PourChaqueRessourceDeMatiereCourante(const TRoutineRessourceMatiere& routine);

// Stored: kind at 0 (three bytes of zero after it), the resource's address
// at 4, the subject's at 8. The read refuses a resource that cannot be
// found with its kind, or a kind other than 0, 2, 3, 4; a subject that
// cannot be found reads as 0.
bool ConvertirRelationRessourceMatiereLu(const Byte* stocke, TFicheRelationRessourceMatiere& fiche, Integer numero);
bool ConvertirRelationRessourceMatiereEcrit(const TFicheRelationRessourceMatiere& fiche, Byte* stocke);
