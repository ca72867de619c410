// Where a resource can still join a course or leave it: the week
// computations behind the editing of the resources of courses (the course
// card, the week editors, the presence changes of SupDomaine.h), and the
// two rights that say whether the user may add a resource to a course or
// take it away.
//
// The computations work on the current course and the current resource
// (the resource table's current record); they keep every position they
// move. An exclusion list of course-resource links, kept by this unit, names
// the links the computations ignore (a link being replaced, a group's
// members).
#pragma once

#include <vector>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// --- rights -------------------------------------------------------------------------------

// With the current course and resource: a room may be added unless it is out
// of the user's reach, or the course is protected against him and he may not
// change the rooms of protected courses; another resource unless the course
// is protected against him. Never in consultation mode.
bool DroitAjouterRessourceAuCours();
// With the current course and resource: a room may not be taken away from a
// course protected against the user when the room is out of his reach or he
// may not change the rooms of protected courses; another resource may not be
// taken from a course protected against him. Never in consultation mode.
bool DroitRetirerRessourceDuCours();
// The same for a resource given by record number (false when it does not
// exist); the current resource is kept.
bool DroitAjouterRessourceAuCoursNumero(Cardinal ressource);
bool DroitRetirerRessourceDuCoursNumero(Cardinal ressource);

// --- the exclusion list of links ----------------------------------------------------------

void ViderExclusionLiens();
void ExclureLien(Cardinal lien);
bool LienExclu(Cardinal lien);
// Saves the exclusion list and puts it back at the end of the scope.
class TGardeExclusionLiens {
 public:
  TGardeExclusionLiens();
  ~TGardeExclusionLiens();
  TGardeExclusionLiens(const TGardeExclusionLiens&) = delete;
  TGardeExclusionLiens& operator=(const TGardeExclusionLiens&) = delete;

 private:
  std::vector<Cardinal> sauve_;
};

// --- week computations --------------------------------------------------------------------

// The weeks in which the current course already has the current resource or
// a resource tied to it (a class with its parts, a part with its class; a
// group alone), through links not excluded; multi-place rooms do not count.
TypeDomaineHebdomadaire SemainesGroupeDansCours();
// The weeks of W in which the current resource can join the current course
// (for a parent, each child): not already there, and, for a placed course,
// neither unavailable at its places (with `indisponibilites`) nor taken by
// another placed course at those places; a multi-place room is free while
// it has an occurrence left (`placesDemandees` occurrences asked). The weeks
// in which a placed course is free stay free for the whole family. The link
// `lienIgnore` is excluded meanwhile.
TypeDomaineHebdomadaire SemainesLibresRessourceCours(bool indisponibilites, const TypeDomaineHebdomadaire& semaines,
                                                     Integer placesDemandees, Cardinal lienIgnore = 0);
// Whether the current resource may leave the current course over W: another
// resource than a group may, unless it is linked to the course and the
// course has fewer than two resources besides groups; a group linked to the
// course may when another resource of the course remains over the group's
// weeks (a resource outside the group, or a member linked outside them).
bool RessourceRetirableDuCours(const TypeDomaineHebdomadaire& semaines);
// The greatest number, over the weeks of W, of the current course's links
// (not excluded) to the room or to rooms of that room group.
Integer OccupationSalleCoursDansSemaines(Cardinal salle, const TypeDomaineHebdomadaire& semaines);

// How courses stand for the current resource replacing `remplacee` (0: an
// addition) over W: `manquantes` the courses in which it would miss some of
// their weeks, `libres` those in which it is free in all of them, `gardes`
// the courses kept (existing, allowed with `droits`, linked to `remplacee`
// when given; parents replaced by their children). `semainesLibres` is the
// intersection (with `intersection`) or the union of the free weeks.
struct TClassementCours {
  std::vector<Cardinal> Manquantes, Libres, Gardes;
  TypeDomaineHebdomadaire SemainesLibres;
};
TClassementCours ClasserCoursPourRessource(const std::vector<Cardinal>& cours, Cardinal remplacee,
                                           const TypeDomaineHebdomadaire& semaines, bool droits,
                                           bool indisponibilites, bool intersection);
