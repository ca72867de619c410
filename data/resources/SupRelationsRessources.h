// The relations between resources (".RLR"): which resource carries which.
// A group carries its classes, parts and other resources; a room group (a
// room) carries the rooms that belong to it; every resource carries itself
// (its own line in the resource lists, with its extraction flag). On it rest
// the walks over what a resource carries and over what carries it, and a
// group's computed headcount (the sum of its members' headcounts).
// Follows the common shape of data/resources/UniteTable.h. The pending-update
// list of resources is in MAJRessources.h.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Resource 1 carries resource 2. Texts are short strings (length byte and
// at most the number of characters in the comment).
struct TFicheRelationRessource {
  Integer Adresse;       // AdresseArticle
  Integer CleA, CleB, CleC;  // sort keys: left 0 here
  Byte Extraction;       // the line belongs to the user's extraction; not stored
  Byte Option;           // stored; on part-to-part relations of old bases: link obligatory
  Byte Listee;           // the line is shown in the resource lists; not stored
  Byte Genre1;
  Cardinal Ressource1;   // record number in the resource table
  Byte Code1[17];        // 16
  Byte Nom1[31];         // 30
  Byte Genre2;
  Cardinal Ressource2;
  Byte Code2[17];        // 16
  Byte Nom2[31];         // 30
};
struct IndexRelationsRessources {
  enum : Integer {
    Ressource1Ressource2 = 1,  // (kind 1, resource 1, kind 2, resource 2), unique
    Ressource2Ressource1 = 2,  // member <- group
    ExtractionCles = 3,        // listed, extraction, kind 1, keys, names
    Noms = 4,
    Adresse = 5,
    Cles = 6,                  // kind 1, keys, names
    GenresListee = 7,
    GenresCles = 8,
    ListeeCles = 9,            // listed, kind 1, keys, names
    ListeeGenresCles = 10,
  };
};

extern TUniteTable<TFicheRelationRessource> UniteRelationsRessources;
inline TFicheRelationRessource* RelationsRessources() { return UniteRelationsRessources.Fiche(); }
constexpr Integer CleTriAvantTout = Integer(0x80000001u);  // sort keys of a search before any record

// What the relations need of other units (students and part links,
// partitions, list visibility); tests and units not built yet fill these,
// the defaults below apply otherwise. Creating the table fills, in turn,
// what the resources (ReferencesRessource) and the memberships
// (ServicesAppartenances) ask of the relations.
struct TServicesRelations {
  // The headcount that counts for the current resource. Default: the rule
  // of the resource kinds over GestionParEleves and GestionEffectif.
  THook<Integer()> EffectifRessource;
  // Whether the base's headcount management is on. Default: off.
  THook<bool()> GestionEffectif;
  // The number of students of the current resource. Default: the
  // memberships' count.
  THook<Integer()> NombreElevesRessourceCourante;
  // A part link exists between two parts, either way. Default: the part
  // links table.
  THook<bool(Cardinal a, Cardinal b)> ExisteLienPartie{::ExisteLienPartie};
  // The parts linked to a part (links whose resource A is it), in the links'
  // index order. Default: the part links table.
  THook<void(Cardinal partie, std::vector<Cardinal>& liees)> PartiesLiees{::PartiesLiees};
  // The class of a partition (0 when none). Default: none.
  THook<Cardinal(Integer partition)> ClasseDePartition;
  // Recomputes the listed flag of the current relation line and rewrites
  // it, given the user's list-reduction preference. Default: nothing.
  THook<void(bool reduction)> ActualiserLigneListe;
  // The user's list-reduction preference. Default: off.
  THook<bool()> FiltrageVisibilite;
};
extern TServicesRelations ServicesRelations;

// --- table routines ------------------------------------------------------------------

// Zero-fills the buffer; the listed flag is 1.
void InitialiserRelationRessource();
void CreerTableRelationsRessources();
void LibererTableRelationsRessources();
// Declares ".RLR" with the layout of the open base's version.
void DeclarerTableRelationsRessources();
void SauverPointeurRelationRessource();
void RestaurerPointeurRelationRessource();
bool AllerRelationParIdentifiant(Integer adresse);
// After loading: the (empty) default records, for an administrator when the
// base does not merge.
bool ApresChargementRelations();
void CreerRelationsRessourcesParDefaut();

// Stored layouts, oldest first and the current one last.
std::span<const TDispositionStockee> DispositionsRelationRessource();
// Read conversion of layout `rang`, with the change's kind (never a
// deletion, which the table kit's conversions leave alone): false when one of
// the two resources is unknown, the buffer then left as it was.
bool ConvertirRelationLu(std::size_t rang, const Byte* stocke, TFicheRelationRessource& fiche, Integer numero,
                         TypeGenreModif genre);
// Write conversion, always the current layout.
void ConvertirRelationEcrit(const TFicheRelationRessource& fiche, Byte* stocke);

// --- changes ---------------------------------------------------------------------------

bool CreerRelation(Cardinal ressource1, Cardinal ressource2);
// Upgrades of older bases' relations between a TD part and an option part
// (kinds 3 and 4, in either order): below 2.0.9 they are deleted; below
// 4.0.99 each is made to exist both ways (the missing direction added with
// the same option). Records of the base as read: no change signal.
void SupprimerRelationsTdOption();
void CompleterLiensParties();
bool SupprimerRelationCourante();
bool SupprimerRelationsEntre(Cardinal ressource1, Cardinal ressource2);
void SupprimerRelationsDeRessource(Cardinal ressource, bool sansClasses);
// Copies the current resource's code and name into its relations.
void ModifierNomsRelationsRessource();
// A group's computed headcount becomes the sum of its members' headcounts
// (written and signalled when it changed).
void RecalculerEffectifGroupe(Cardinal groupe);

// --- lookups (the resource table's current record is kept) -----------------------------

bool ExisteRelation(Cardinal ressource1, Cardinal ressource2);
bool ExisteRelationPropre(Cardinal ressource);
bool SontRessourcesLiees(Cardinal a, Cardinal b);
// Positions the relations table on member <- group (Ressource2Ressource1).
bool ChercherRelationDeGroupe(Cardinal membre, Byte genreMembre, Cardinal groupe);
bool EstMembreDUnGroupe(Byte genre, Cardinal ressource);
bool RelationPropreActive(bool classe);
bool EstDansClasseAvecRelationPropre(Cardinal ressource, Byte genre, Byte genreMembre);
Cardinal ClasseDeRessourceCourante();
Cardinal ClasseDeRessource(Cardinal numero);
Cardinal GroupeDeSalleCourante();
Cardinal GroupeDeSalle(Cardinal numero);
Cardinal RessourceDeRattachementCourante();
Cardinal RessourceDeRattachement(Cardinal numero);
bool AllerRessourceDeRattachement();
bool AllerRessourceDeRattachementDe(Cardinal numero);
bool AllerRessourceDeRelation(Cardinal relation);
bool AllerRelationDeRang(Byte genre, Integer mode, Integer rang);
Integer CompterRelations(Byte genreMembre, Integer mode);
Integer NombreRelationsDe(Byte genre);

// --- walks (the routine answers true to stop; the walk answers that) -----------------

using TRoutineRessource = std::function<bool()>;  // called with the resource current

bool PourChaqueRessourceFille(bool descendre, const TRoutineRessource& routine);
Integer NombreRessourcesFilles();
bool PourChaqueRessourceFilleDeGenre(Byte genre, Integer partitionExclue, const TRoutineRessource& routine);
bool PourChaqueRessourceMere(Byte genre, const TRoutineRessource& routine);
bool PourChaqueMembreDuGroupe(Cardinal groupe, const TRoutineRessource& routine);
bool PourChaqueMembreDuGroupeCourant(const TRoutineRessource& routine);
Integer NombreMembresDuGroupe(Cardinal groupe);
// The group (kind 1, not the nameless one) whose members (classes and
// parts, by record number) are exactly `composition`, in any order; 0 when
// none is. The current records are kept.
Cardinal ChercherGroupeDeComposition(const std::vector<Cardinal>& composition);
std::string TexteMembresDuGroupe(const std::string& separateur);
bool PourChaqueGroupeDeRessource(Byte genre, Cardinal ressource, const TRoutineRessource& routine);
bool PourChaqueGroupeDeRessourceCourante(const TRoutineRessource& routine);
bool PourChaqueGroupeDeRessourceBis(Byte genre, Cardinal ressource, const TRoutineRessource& routine);
bool PourChaqueGroupeDeRessourceCouranteBis(const TRoutineRessource& routine);
// Called with the relation current.
bool PourChaqueRelationDeLaRessourceCourante(const std::function<bool()>& routine, bool sansClasses);
bool PourChaqueRelationDeGroupe(Integer mode, const std::function<bool()>& routine);
// Adds resource 2 of each listed relation into a sorted list.
void AjouterRessourcesRattachees(const TypeTableIndices& relations, TypeTableIndices& ressources);
// Keeps in a sorted list of relations only those whose resource 2 is of
// that kind (a row of the groups list that is a group, not one of its
// members); a record that cannot be read leaves. The position is kept.
void FiltrerRelationsParGenre(Byte genre, TypeTableIndices& relations);
