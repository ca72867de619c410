// Site rules while the places of the current course are valued: a course
// of a resource on another site needs the travel time before or after it,
// a change of site may be allowed only at the defined pauses, some pairs of
// sites need a delay of days or weeks between two courses, the number of
// site changes per day is limited, and a course whose own rooms lie on two
// sites in the same weeks is refused in those weeks. Refusals (causes 19 to
// 23) are charged to the current course-resource link and resource.
#pragma once

#include <memory>

#include "data/courses/TypeCours.h"
#include "framework/Semaines.h"
#include "placement/SupValPlaces.h"

class TUsedSites;
class TUsedTrajetsSites;

// What the valuation tells the site rules of the course being placed.
struct TContexteSites {
  TValPlaces* Table = nullptr;
  Cardinal Cours = 0;
  Integer Duree = 1;
  bool Pere = false;
  TypeEnsembleEtats EtatsFils = 0;
  bool FilsRestreints = false;
  bool SemainesEtrangeres = false;  // the link's weeks also take every week outside the course's
  TypeDomaineHebdomadaire Potentielles;
};

class TContraintesSites {
 public:
  virtual ~TContraintesSites() = default;
  // Every site rule for the current resource (the resource and link tables
  // stand on it) over its weeks.
  virtual void Appliquer(const TypeDomaineHebdomadaire& semaines) = 0;
};

// None when sites are not in use, when no resource of the current course
// is a teacher, a class or a part, or when the course has no site; the
// weeks in which its rooms lie on two sites are refused first.
std::unique_ptr<TContraintesSites> CreerContraintesSitesCours(const TContexteSites& contexte,
                                                             const TypeDomaineHebdomadaire& semaines);
