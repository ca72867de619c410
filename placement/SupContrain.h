// The valuation of every place of the current course: which weeks are
// refused at each place and which weights the others carry. The course's
// own constraints (end of day, its unavailabilities and wishes, closed
// days), then resource by resource the resource's unavailabilities and the
// constraints that come from its other courses (occupation, shared rooms,
// minimum spacing, subject and resource maxima, related subjects). With
// diagnostics, every refusal is recorded with its cause.
//
// The constraints are entries of three fixed tables (course, resource,
// link level), so that one generic loop applies them; the links of the
// resource's other courses are collected once per resource, with what the
// constraints read of their courses, and reused by every link constraint;
// a constraint with places of its own uses a one-layer table of byte
// counters, made once per evaluation and merged into the main table.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "data/courses/TypeCours.h"
#include "data/resources/PoidsPlacement.h"
#include "framework/Semaines.h"
#include "placement/EnsembleCours.h"
#include "placement/SupDiagno.h"
#include "placement/SupValPlaces.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct ParametresEvaluation {
  bool SansDeplacementParSemaines = false;
  // Weights 0 to 8; 6 a resource's wish, 7 a course's wish, 8 the subject
  // spreading (these three taken as 16-bit values).
  Integer Poids[NombrePoidsPlacement] = {PoidsPlacementDefaut[0], PoidsPlacementDefaut[1], PoidsPlacementDefaut[2],
                                         PoidsPlacementDefaut[3], PoidsPlacementDefaut[4], PoidsPlacementDefaut[5],
                                         PoidsPlacementDefaut[6], PoidsPlacementDefaut[7], PoidsPlacementDefaut[8]};
  Cardinal CoursIgnore = 0;  // a course the other-course constraints ignore
};

// The lunch break that the resources of some kinds keep: within the
// window [Debut, Fin) of each day (slots), Longueur consecutive slots free.
// Filled by the placement settings; not in force until then.
struct TParametresPauseDejeuner {
  bool EnVigueur = false;
  Integer Debut = 0, Fin = 0, Longueur = 0;
  Byte Genres = (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4);  // bit k: resource kind k
};
extern TParametresPauseDejeuner ParametresPauseDejeuner;

// While the solver's displacement switch is set, the occupation treats a
// displaceable other course as movable (weighed by its placement value
// instead of refusing its places): one that is neither locked nor
// soft-locked, that stands over the displacement weeks (a fixed-place
// course without mobile sessions whose potential weeks meet them, unless
// the parameters forbid displacement by weeks, or any course whose weeks
// there lie within them), and that the solver's test accepts.
extern bool DeplacementActif;
extern TypeDomaineHebdomadaire SemainesDeplacement;
// The solver's test: whether the other course (the course table's current
// record) may be displaced for the evaluated one. Default: never.
extern THook<bool(Cardinal coursEvalue, bool sansDeplacementParSemaines)> CoursDeplacableHook;
// While not null, every other course the evaluation meets through the
// resources is inserted here (the final optimisation's met courses).
extern TEnsembleCours* CoursRencontres;

// What an evaluation reads of the other courses, noted while
// `LecturesEvaluation` is not null: the resources whose links it reads,
// each with the weeks it reads them over (bit w: week w), the partitions
// whose placed links it reads (by partition number, with the weeks), and
// whether the site constraints took part (they read more of the others).
// The evaluation reads nothing else of another course than the placement
// fields (kind, state, weeks, place, duration, subject) of the courses
// these reads cover (CoursDesLectures), while the displacement switch is
// off and no met courses are collected.
struct TLecturesEvaluation {
  std::vector<std::pair<Cardinal, std::uint64_t>> Ressources;
  std::vector<std::pair<Integer, std::uint64_t>> Partitions;
  bool Sites = false;
  void Vider() {
    Ressources.clear();
    Partitions.clear();
    Sites = false;
  }
};
extern TLecturesEvaluation* LecturesEvaluation;
// The courses but `cours` that the reads cover, sorted, each once: every
// course (placed or not) linked to a noted resource over weeks that meet
// the noted ones, or to a part of a noted partition over weeks that meet
// them. Asked right after the evaluation, from the links it kept; false
// when they are no longer there (nothing to rely on).
bool CoursDesLectures(TLecturesEvaluation& lectures, Cardinal cours, std::vector<Cardinal>& autres);

// Fills the main place table (and, with `diagnostiquer`, the main
// diagnostics) for the current course over W; answers the number of
// course-resource links visited. Positions of the tables it walks are kept.
Integer EvaluerContraintesCours(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer,
                                bool evaluationParRessource, const ParametresEvaluation& parametres,
                                TypeEnsembleEtats etatsFils, bool sansJoursFeries, bool filsRestreints);
// The same on given tables (the solver's copies, tests).
Integer EvaluerContraintesCours(TValPlaces& table, TDiagnostics* diagnostics, const TypeDomaineHebdomadaire& semaines,
                                bool evaluationParRessource, const ParametresEvaluation& parametres,
                                TypeEnsembleEtats etatsFils, bool sansJoursFeries, bool filsRestreints);

// Forgets the resource values the evaluations keep by course (the next
// evaluation of each course values its resources anew).
void OublierValeursRessourcesGardees();

// Whether a course of the subject and duration for the resource could take
// place p in some week of W: a week free at p of every cause of the mask.
// `causes` receives the causes recorded at p over W. The evaluation runs on
// fresh tables and a work course, all gone afterwards; the main tables and
// the positions are kept. False when the duration exceeds a day.
bool EvaluerPlaceBlocManuel(Cardinal ressource, Cardinal matiere, Cardinal masque, Cardinal& causes,
                            const ParametresEvaluation& parametres, TypeEnsembleEtats etatsFils, bool sansJoursFeries,
                            const TypeDomaineHebdomadaire& semaines, Integer duree, Integer place);
