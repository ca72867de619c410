// Course-resource links (".RLC"): one record per (course, resource) pair,
// with the weeks in which that resource takes part in the course, so that a
// course may have one teacher in some weeks and another in others. A pair
// has several links only for a room that stands for several rooms (a room
// whose occurrence count is above 1, a multiple room); the links of one pair
// are ranked by record number from 1.
//
// For a course without mobile sessions, a link's weeks lie within the
// course's weeks: weeks given outside are cut off, and a link left without
// weeks goes.
//
// Stored record (16 bytes, every base version): the resource's identifier,
// the course's identifier, the weeks, a zero byte. A stored link whose
// course or resource cannot be found is not loaded.
#pragma once

#include <functional>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct TypeRelationCours {
  Integer Adresse;                   // its identifier: its slot's offset in ".RLC"; index 3
  Cardinal Ressource;                // resource record number; indexes 1, 2
  Cardinal Cours;                    // course record number; indexes 1, 2
  Byte Genre;                        // the resource's kind; index 2
  TypeDomaineHebdomadaire Semaines;
  Byte Transitoire;                  // 1: a working copy, never written
};
constexpr Integer TailleStockeeRelationCours = 16;

extern TUniteTable<TypeRelationCours> UniteRelationsCours;
inline TypeRelationCours* TableRelationsCours() { return UniteRelationsCours.Fiche(); }
inline Integer NumeroTableRelationsCours() { return UniteRelationsCours.NumeroTable(); }

struct IndexRelationsCours {
  enum : Integer {
    RessourceCours = 1,  // resource, course
    CoursGenre = 2,      // course, kind, resource
    Adresse = 3,         // the identifier
  };
};

// --- the table ----------------------------------------------------------------------------

void CreerTableRelationsCours();
void LibererTableRelationsCours();
void DeclarerTableRelationsCours();
void CreerRelationsCoursParDefaut();
void InitialiserRelationCours();
void EmpilerRelationCours();
void DepilerRelationCours();
// Saves the current link and restores it exactly once.
class TGardeRelationCours : public TGardePosition {
 public:
  TGardeRelationCours() : TGardePosition(UniteRelationsCours) {}
};
bool ChercherRelationParIdentifiant(Integer identifiant);
bool LireRelationCours(Cardinal lien);
// A copy of a link record read without moving the current link; a
// zero-filled record when it does not exist (0 included).
TypeRelationCours CopieLienCours(Cardinal lien);

// Stored record <-> memory (the conversions of the library table). A link
// whose resource or course is missing is refused.
bool LireRelationCoursStockee(const Byte* stocke, TypeRelationCours& lien, Integer adresse = 0);
bool EcrireRelationCoursStockee(const TypeRelationCours& lien, Byte* stocke);

// --- changes --------------------------------------------------------------------------------

// Links a resource to a course over W (met with the course's weeks unless
// its sessions are mobile). Refused when either is missing, when the pair
// already has a link and the resource is not a multiple room, or when no
// week is left. The course and resource positions are kept.
bool AjouterRessourceAuCours(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines);
// Gives the target course the links of the source course over W, reusing
// its own links in order; with `accessibles` only the resources the user
// may use.
void DupliquerRelationsCours(Cardinal source, Cardinal cible, const TypeDomaineHebdomadaire& semaines,
                             bool accessibles);
// Sets the weeks of the current link (removing it when none of the
// course's weeks remain); false without the right to modify courses or
// when its course is missing.
bool ModifierSemainesRelationCours(const TypeDomaineHebdomadaire& semaines);
// Signals the deletion of the current link, deletes it and recomputes the
// visibility of its course's family (the current course kept).
// (Named after the links: the resource relations have a routine of the
// same purpose.)
bool SupprimerRelationCoursCourante();
// Removes the current link; for a parent course with `fils`, first the
// link of the same resource and rank from each child.
bool RetirerRelationCourante(bool fils);
bool RetirerRelation(Cardinal lien, bool fils);
void RetirerRelations(const TypeTableIndices& liens, bool fils);
void RetirerRelationsDuCoursCourant(bool fils);
// Removes the first link of the pair (under its own code); false when none.
bool RetirerRessourceDuCours(Cardinal cours, Cardinal ressource);
// Every link of the pair.
void RetirerRessourceDuCoursEntierement(Cardinal cours, Cardinal ressource);
// Brings every link of the current course within the course's weeks.
void AjusterSemainesRelationsCoursCourant();

// --- the links of a pair ----------------------------------------------------------------------

// Makes current the N-th link (from 1) of the pair in record-number order.
bool AllerARelationCoursRessource(Cardinal cours, Cardinal ressource, Integer rang);
// In course C, makes current the link of the current link's resource with
// the same rank as the current link in its own course.
bool AllerARelationHomologue(Cardinal cours);
bool AllerARelationHomologueCoursCourant();
Integer RangRelationCourante();
void ListerRelationsRessourceCours(Cardinal ressource, Cardinal cours, TypeTableIndices& liste);

// --- walks -------------------------------------------------------------------------------------

using TRoutineLien = std::function<bool()>;
// The links of a course in index 2 order (kind, resource), each current;
// stops at the first true answer (answered). With `garderPosition` the
// link table's position is restored around each visit.
bool ParcourirRelationsDeCours(Cardinal cours, const TRoutineLien& routine, bool garderPosition = true);
bool ParcourirRelationsDuCoursCourant(const TRoutineLien& routine, bool garderPosition = true);
// The links of a pair, in record-number order.
bool ParcourirRelationsRessourceCours(Cardinal ressource, Cardinal cours, const TRoutineLien& routine,
                                      bool garderPosition = true);
bool ParcourirRelationsRessourceCouranteCours(Cardinal cours, const TRoutineLien& routine,
                                              bool garderPosition = true);
bool ParcourirRelationsRessourceCouranteCoursCourant(const TRoutineLien& routine, bool garderPosition = true);
// The links of a resource (index 1 order) with their courses current,
// filtered by the weeks: `toutes` takes every link; otherwise a link whose
// weeks meet W, or with `vides` also one without weeks. Without
// `repetes` the links of one (course, kind, resource) come once, their
// weeks united.
bool ParcourirCoursLiesARessource(Cardinal ressource, const TRoutineLien& routine,
                                  const TypeDomaineHebdomadaire& semaines, bool vides, bool toutes, bool repetes);
// The courses of a resource over all weeks, then those of the groups that
// hold it: each course once, current, with the link by which it was reached
// current; the routine is given that link's resource (the resource's own
// link is taken before a group's). Stops at the first true answer (answered).
bool PourChaqueCoursDeRessource(Cardinal ressource, const std::function<bool(Cardinal atteinte)>& routine);
// For the current parent course and W not empty: each child with which the
// resource (or a resource tied to it) has a link meeting W within the
// child's weeks, the child current; stops at the first true answer.
bool ParcourirFilsLiesARessource(Cardinal ressource, const TRoutineLien& routine,
                                 const TypeDomaineHebdomadaire& semaines);

// The settings of the gathering walker.
struct TReglagesParcoursRelations {
  bool LireLien = true;
  bool GarderPositionLien = true;
  bool LireRessource = false;
  bool GarderPositionRessource = true;
  bool LireCours = false;
  bool GarderPositionCours = true;
  bool ReponseSiEchec = false;     // the visit's answer when a record to read is gone
  bool ToutesSemaines = true;
  bool SemainesVidesAussi = false;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  bool FusionnerRepetes = false;   // one visit per (course, kind, resource), weeks united
};

// Gathers links into a private list of its own, then visits them in the
// order of the links' index for what was gathered (by resource, by course,
// or by record number for a pair); the routine may add, change or delete
// links: each is read again before its visit.
class TParcoursRelationsCours {
 public:
  explicit TParcoursRelationsCours(const TReglagesParcoursRelations& reglages = {}) : reglages_(reglages) {}

  // Gathers the links of a resource (index 1 order), of a course (index 2
  // order) or of a pair (record-number order).
  void AjouterLiensDeRessource(Cardinal ressource);
  void AjouterLiensDeCours(Cardinal cours);
  void AjouterLiensDePaire(Cardinal ressource, Cardinal cours);
  Cardinal Nombre() const;
  // Visits the gathered links in their order; the private record of the
  // visit (its weeks united when merging) is `Courant()`.
  bool Parcourir(const TRoutineLien& routine);
  const TypeRelationCours& Courant() const { return courant_; }

 private:
  enum class TOrdre { Ressource, Cours, Paire };
  struct TEntree {
    Cardinal Numero;  // the real link (the first of a merged run)
    TypeRelationCours Lien;
  };
  void Ajouter(const TypeRelationCours& lien, Cardinal numero);
  bool VisiterEntree(Cardinal numero, const TRoutineLien& routine);
  TReglagesParcoursRelations reglages_;
  std::vector<TEntree> entrees_;
  TOrdre ordre_ = TOrdre::Paire;
  TypeRelationCours courant_{};
};

// --- questions ------------------------------------------------------------------------------

// False for a group; otherwise the current resource has a link with the
// current course that, for a course without mobile sessions, meets its weeks.
bool RessourceCouranteLieeAuCoursCourant();
// False for a group; otherwise a link of the current resource with the
// course meets W within the course's weeks (placed: its weeks; unplaced:
// its potential weeks).
bool RessourceLieeAuCoursDansSemaines(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
// The resource has a link with the course meeting W within the course's
// weeks; with `parFils` a parent also answers true when one of its
// children is so linked. The positions are kept.
bool RessourceLieeAuCours(Cardinal ressource, Cardinal cours, const TypeDomaineHebdomadaire& semaines, bool parFils);
// The resource has a link with the course meeting W, or the course is
// placed at varying places and another such placed course (not a parent)
// whose places overlap its own in a week of W common to both has the
// resource. The positions are kept.
bool RessourceDansCoursOuChevauchant(Cardinal ressource, Cardinal cours, const TypeDomaineHebdomadaire& semaines);
// The weeks in which the resource takes part in the course (see the .cpp).
void SemainesRelationRessource(Cardinal ressource, Cardinal cours, bool placees, TypeDomaineHebdomadaire& semaines,
                               bool liensParties, bool ressourcesLiees);
Integer NombreClassesEtPartiesDuCours(Cardinal cours);
Integer NombreRessourcesHorsGroupesCoursCourant();
// For each week 1..52 (occupation[s - 1]), the room links of the current
// course to that room, or to a room of that room group, that include it.
void OccupationSalleParSemaineCoursCourant(Cardinal salle, Integer occupation[52]);
// Adds (sorted) the courses of the resource the user may not change.
void ListerCoursProtegesDeRessource(Cardinal ressource, TypeTableIndices& cours);
// Adds (sorted) the resources of the current course whose links meet W.
void ListerRessourcesDuCoursCourant(TypeTableIndices& ressources, const TypeDomaineHebdomadaire& semaines);
