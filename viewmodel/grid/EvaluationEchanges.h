// The search for the courses of a resource that could take a place, or be
// exchanged with the selected course (an Alt-click on a grid), and two
// public-holiday routines. Qt-free.
//
// The exchange search writes into the course table while it works: the
// evaluated course taken off the grid, a temporary copy of it put at each
// candidate's place, each candidate taken off in turn. A guard restores
// every record it changed and deletes the temporary copy on every path, an
// exception from an evaluation included, so the course table comes out as
// it went in.
//
//   std::set<Cardinal> candidats, toleres;
//   EvaluerEchanges(cours, 0, candidats, toleres, true);
#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Causes left out of the exchange tests (occupation by the course itself,
// the course's own unavailability and the rule refusals), and those a
// candidate may carry and still be kept (tolerated).
constexpr Cardinal MasqueCausesIgnorees = 0x601;
constexpr Cardinal MasqueCausesTolerees = 0x33880;
// The causes given to a candidate whose place the copy cannot take.
constexpr Cardinal CausesPlaceRefusee = 2;

struct TServicesEvaluationEchanges {
  // Evaluates the places of the current course over the weeks with its
  // diagnostics (the user's placement settings and soft-locking set).
  // Default: the placement engine.
  THook<void(const TypeDomaineHebdomadaire& semaines)> EvaluerCoursCourant;
};
extern TServicesEvaluationEchanges ServicesEvaluationEchanges;

// Adds to the set the child and simple courses linked to the current
// resource that are placed (states 1, 2, 5) with placed weeks in the
// modifiable weeks (own), other than `exclu`.
void CoursPlacesDeRessource(std::set<Cardinal>& cours, Cardinal exclu);

// The exchange search on the current resource: `candidats` receives the
// resource's placed courses (and, with `ressourcesLiees`, those of its
// related resources), then keeps those that could move: with a course C,
// those C could be exchanged with; without (0), those that could take the
// place. `toleres` receives the kept ones that carry a tolerated cause.
// The current course and resource are kept.
void EvaluerEchanges(Cardinal cours, Integer place, std::set<Cardinal>& candidats, std::set<Cardinal>& toleres,
                     bool ressourcesLiees);

// The result of the last search (a course shape frames its block in light
// blue for the first set, in white for the second); emptied by Escape.
extern std::set<Cardinal> CoursEchangesToleres, CoursEchangesSansContrainte;
void ViderEchangesTrouves();

// The Alt-click searches on the data: the courses that could be exchanged
// with the course on the resource, or that could take the place on one of
// the resources. The sets above are filled, the candidates loaded into the
// course card (its weeks computed again); the current course and resource
// are kept. Answer the candidates.
std::set<Cardinal> RechercherPermutationsCours(Cardinal cours, Cardinal ressource, bool ressourcesLiees);
std::set<Cardinal> RechercherCoursPourPlaceRessources(Integer place, const std::vector<Cardinal>& ressources,
                                                      bool ressourcesLiees);

// The weeks of the set in which the grid day (a rank among the working
// days; NombreJoursGrille for any day) is a public holiday, and per week
// 1 to 52 a byte with bit r set when grid day r is a holiday that week.
void SemainesJourFerie(Integer jour, const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& feriees,
                       std::array<Byte, 52>* jours);
// Whether some course stands on a public holiday in the weeks: a child or
// simple course placed (states 1, 2, 5; with `etatsComplets`, extracted
// and visible too) whose day (a grid day rank, mapped through the working
// days) is a holiday in a week of its placed weeks held by one of its links
// other than a room's. The routine is called with the value for the first
// one found and its answer returned; false when none.
bool CoursPlaceSurJourFerie(const std::function<bool(Integer)>& routine, Integer valeur,
                            const TypeDomaineHebdomadaire& semaines, bool etatsComplets);
