// Whether a placed course meets another on the grid: the check the opening
// of a base makes of every placed course.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "containers/GroupesParCle.h"
#include "platform/Types.h"

// The grid's occupation by every placed course, read once (the courses and
// their links), for a check of every course in turn:
//
//   TOccupationGrilleCours occupation;   // before the walk
//   ... occupation.EnConflit(cours) ...  // for each placed course
//
// A course that a check made unplaced (failed, moved off the grid) no
// longer holds its places for the courses checked after it: a course met on
// the grid is read again before it counts. A course placed after the
// occupation was read is not seen: make the occupation again.
class TOccupationGrilleCours {
 public:
  TOccupationGrilleCours();

  // Whether another placed course holds one of the course's resources at
  // one of its places in a week both hold it. A room with several
  // occurrences is left to the rooms' own rule (its simultaneous uses). An
  // unplaced course meets none.
  bool EnConflit(Cardinal cours) const;

  // The entries read (named by the grouping routines of the source file).
  // A link of a placed course: its resource from its first place, the
  // course's duration, the link's weeks.
  struct TOccupant {
    std::uint64_t Cle;  // resource, first place
    Cardinal Cours;
    Cardinal Duree;
    std::uint64_t Semaines;
  };
  // A link of a placed course without duration, or whose span runs past
  // any grid (a damaged record): compared whole.
  struct TEtendue {
    Cardinal Ressource;
    Cardinal Cours;
    std::uint64_t Semaines;
  };
  // A link of a course, as read: its resource and its own weeks.
  struct TLien {
    Cardinal Cours;
    Cardinal Ressource;
    std::uint64_t Semaines;
  };
 private:
  bool Occupe(Cardinal cours, Cardinal autre, std::uint64_t semainesLien, std::uint64_t semaines, Cardinal place,
              Cardinal fin) const;

  std::vector<TOccupant> occupants_;  // by key
  Cardinal dureeMaximale_ = 0;         // of the occupants
  std::vector<TEtendue> etendues_;    // by resource
  std::vector<TLien> liens_;          // by course, every link but a multiple room's
  TGroupesParCle parRessource_;       // of occupants_
  TGroupesParCle parCours_;           // of liens_
};
