// One vocabulary for walking the timetable data: the courses of a resource,
// the resources of a course (all or of one kind), the rooms tied to a room,
// the class of a part, the partitions of a class, the resource relations of
// a kind, and the counts of resources of a kind that the lists show.
//
// Each walk makes the record it reaches the current record of its table,
// calls the routine, and stops as soon as the routine answers true, which
// it then answers (false when the routine was never called or never
// answered true). It leaves every table it moved on the record that was
// current before, also when the routine throws, and leaves
// SalleMultipleEnCours as it found it. A routine may move the current
// records of other tables; the walks that gather a list first tolerate a
// routine that adds or removes links or partitions.
#pragma once

#include <functional>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// Set by every walk that makes a resource current from a link: true when
// that resource is a room whose occurrence count is above 1.
extern bool SalleMultipleEnCours;

struct TypeCours;
struct TypeRelationCours;

// Saves the current resource (the kit's position guard) and
// SalleMultipleEnCours, both restored exactly once (at Restaurer() or at the
// end of the scope, an exception included).
class TGardeRessourceCours {
 public:
  TGardeRessourceCours();
  ~TGardeRessourceCours() { Restaurer(); }
  TGardeRessourceCours(const TGardeRessourceCours&) = delete;
  TGardeRessourceCours& operator=(const TGardeRessourceCours&) = delete;
  void Restaurer();

 private:
  TGardePosition garde_;
  bool salleMultiple_;
  bool restaurer_ = true;
};

// Makes a resource current and sets SalleMultipleEnCours for it; false when
// it does not exist.
bool LireRessourceCours(Cardinal ressource);

using TRoutineParcours = std::function<bool()>;

// The courses linked to the current resource (see the .cpp): `parLien`
// keeps the links of a multiple room to one course apart; `toutes` takes
// every link; otherwise a link must meet the weeks (or, with
// `sansSemaines`, have none) and, to be visited, the course's potential
// weeks must meet both.
bool ParcourirCoursDeRessource(const TRoutineParcours& routine, bool parLien, bool toutes, bool sansSemaines,
                               const TypeDomaineHebdomadaire& semaines);
// Every link, in the order of the links' resource index (by resource, then
// course, then number) read from the rows without moving the table or
// walking that index: a resource's links follow each other in the order
// ParcourirCoursDeRessource visits them with `parLien` and `toutes`. Empty
// without the links table.
std::vector<TypeRelationCours> LiensDansOrdreDesRessources();
// The courses that ParcourirCoursDeRessource(routine, false, false, false,
// semaines) visits from the current resource, in the same order after the
// same tests, each handed to the routine as its number and a copy of its
// record instead of being made current: the walk reads no record into a
// table's buffer (the current resource, course and link, XiStatut and
// SalleMultipleEnCours stay as they are). The routine writes no link.
using TRoutineFicheCours = std::function<bool(Cardinal cours, const TypeCours& fiche)>;
bool ParcourirFichesCoursDeRessource(const TRoutineFicheCours& routine, const TypeDomaineHebdomadaire& semaines);
// The same following the links in place (no list), the links of one course
// to a multiple room always united, without the potential-weeks test.
bool ParcourirCoursDeRessourceEnPlace(const TRoutineParcours& routine, bool toutes,
                                      const TypeDomaineHebdomadaire& semaines);
// The courses of the current room and of every room whose room group it is.
bool ParcourirCoursDuGroupeDeSalles(const TRoutineParcours& routine, bool parLien, const TypeDomaineHebdomadaire& semaines,
                                    bool sansSemaines, bool toutes);
// The resources linked to the current course; a multiple room linked
// several times comes once (or once per link with `parLien`).
bool ParcourirRessourcesDuCours(const TRoutineParcours& routine, bool parLien, const TypeDomaineHebdomadaire& semaines,
                                bool toutes);
// The resources of one kind linked to the current course; a multiple room
// linked several times comes once per link, the last link of its run current.
bool ParcourirRessourcesDuCoursDeGenre(Byte genre, const TRoutineParcours& routine,
                                       const TypeDomaineHebdomadaire& semaines, bool toutes);
// The rooms tied to the current room (its relations to other rooms).
bool ParcourirSallesEnRelation(const TRoutineParcours& routine);
// The class of the current TD or option part.
bool ParcourirClasseDePartie(const TRoutineParcours& routine);
// The partitions of the current class: for kind 4 the option partition
// (no name), for kind 3 the named ones.
bool ParcourirPartitionsDeClasse(Byte genrePartie, const TRoutineParcours& routine);
// The resource relations whose first resource has the kind: mode 0 every
// one, 1 the listed ones, 2 the listed and extracted ones; without
// `tousGenres` only those whose second kind is the same.
bool ParcourirRelationsRessourcesDeGenre(Integer mode, Byte genre, bool tousGenres, const TRoutineParcours& routine);

// --- counts ------------------------------------------------------------------------------

Integer NombreLiensDuCours();
Integer NombrePartiesDePartition(Cardinal partition);
// Mode 0: the kind's named resources; 1: its listed relations; 2: its
// listed and extracted relations.
Integer CompterRessourcesDeGenre(Byte genre, Integer mode);
Integer NombreRessourcesDeGenre(Byte genre, Integer mode, bool avecParties);
Integer CompterRelationsDeGenreDansListe(Byte genre, const TypeTableIndices& relations);
Integer CompterRelationsExtraitesDeGroupes();
// The position of the last record of index 1 of a record table.
Integer NombreFichesIndexPrincipal(void* table);
// Adds one to the integer and answers false: the routine of the counts.
bool CompterUn(Integer* compteur);
