// Parent and child courses (".RPC"): a parent course and its children form
// a family; the parent carries what the family shares, each child is one
// placeable part of it. One link record per child (a child has at most one
// parent); the walks and accessors of a family work on the current course.
//
// Stored record (8 bytes): the parent's identifier, the child's. A stored
// link naming a course that cannot be found is not loaded.
#pragma once

#include <functional>
#include <vector>

#include "containers/TableIndices.h"
#include "data/courses/TypeCours.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct RelationParenteCours {
  Integer Adresse;  // its identifier: its slot's offset in ".RPC"; index 1
  Cardinal Pere;        // course record numbers; index 2 (parent, child)
  Cardinal Fils;        // index 3, unique
};
constexpr Integer TailleStockeeRelationParenteCours = 8;

extern TUniteTable<RelationParenteCours> UniteRelationsParenteCours;
inline RelationParenteCours* TableRelationsParenteCours() { return UniteRelationsParenteCours.Fiche(); }

struct IndexRelationsParenteCours {
  enum : Integer {
    Adresse = 1,   // the identifier
    PereFils = 2,  // parent, child
    Fils = 3,      // unique: a child has one parent
  };
};

void CreerTableRelationParenteCours();
void LibererTableRelationParenteCours();
void DeclarerTableRelationParenteCours();
void CreerRelationsParenteCoursParDefaut();
void EmpilerRelationParenteCours();
void DepilerRelationParenteCours();
// Saves the current link and restores it exactly once.
class TGardeRelationParente : public TGardePosition {
 public:
  TGardeRelationParente() : TGardePosition(UniteRelationsParenteCours) {}
};
bool ChercherRelationParenteParIdentifiant(Integer identifiant);
// A link whose parent or child cannot be found is refused.
bool LireRelationParenteCoursStockee(const Byte* stocke, RelationParenteCours& lien, Integer adresse = 0);
bool EcrireRelationParenteCoursStockee(const RelationParenteCours& lien, Byte* stocke);

// Links a child to its parent: false, with nothing changed, when the first
// course is missing or not a parent, the second missing or not a child, or
// the child has a parent already.
bool CreerRelationParenteCours(Cardinal pere, Cardinal fils);
// Deletes the current link (signalled first); answers false, for the walks.
bool SupprimerRelationParenteCourante();
// Every link in which the current course (or that course) is parent or child.
bool SupprimerRelationsParenteDuCoursCourant();
bool SupprimerRelationsParenteCours(Cardinal cours);

// A parent stays current (true); a simple course answers false; a child's
// parent becomes current (false, the child staying current, when its link
// is missing).
bool AllerAuCoursPere();
// A child's parent (0 when its link is missing), else the course itself.
Cardinal CoursPere();
// The child with the lowest record number becomes current.
bool AllerAuPremierCoursFils();

using TRoutineCours = std::function<bool()>;
// The children of the current course in ascending record number, each
// current (with `avecSoi`, the course itself first); a child whose link is
// gone by its turn is skipped. The current course is read again at the end.
bool ParcourirCoursFils(const TRoutineCours& routine, bool avecSoi);
// The record numbers of the children ParcourirCoursFils visits, in its order.
std::vector<Cardinal> CoursFils();
// The siblings of the current child (itself too with `avecSoi`); false for
// a course that is not a child.
bool ParcourirCoursFreres(const TRoutineCours& routine, bool avecSoi);
// The links in which the current course is parent, then the one in which
// it is child, each current.
bool ParcourirRelationsParenteDuCours(const TRoutineCours& routine);

Integer NombreCoursFils();
Integer NombreCoursFilsPlaces();
Integer NombreCoursFilsNonPlaces();
// For the current parent: inserts its children whose state is in the set
// and whose potential weeks meet W; whether the list holds anything.
bool ListerCoursFilsSelonEtats(TypeTableIndices& liste, TypeEnsembleEtats etats, const TypeDomaineHebdomadaire& semaines);

TypeDomaineHebdomadaire SemainesPlaceesCoursFils();
TypeDomaineHebdomadaire SemainesPlaceesCoursFreres();
TypeDomaineHebdomadaire SemainesFixesCoursFreresNonPlaces();
TypeDomaineHebdomadaire SemainesPriseesParCoursFreres();
TypeDomaineHebdomadaire SemainesPriseesParCoursFreresDe(Cardinal cours);
TypeDomaineHebdomadaire SemainesPlaceesCoursPere();
TypeDomaineHebdomadaire SemainesCoursPere();
Cardinal NombreSeancesCoursPere();
Cardinal NombreSeancesCoursFreres();
