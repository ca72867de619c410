// Which weeks of the current course a placement changes, and whether the
// placement may be done (the drop of a move block, the release of a manual
// creation, the rating of the weekly planning grid). Class-level
// operations over the current course and the last evaluation's place
// values and diagnostics. Qt-free.
//
//   TPlacementCours p{place, duree, {}};
//   Byte code = TManipulationCours::TesterPlacement(demandees, modifiables, true, autres, p);
#pragma once

#include "framework/Semaines.h"
#include "platform/Types.h"

// The result codes of TesterPlacement (0 to 4), then those of the checks
// the drop of a move block makes before it (TesterDepot,
// viewmodel/grid/RefusPlacement.h); each refusal is worded in that unit's table.
enum TCodePlacement : Byte {
  CP_Possible = 0,
  CP_CoursVerrouilleOuProtege = 1,  // a locked or protected course is in the way
  CP_SallesInsuffisantes = 2,       // not enough free rooms for a group
  CP_HorsSemainesDemandees = 3,     // none of the course's weeks is asked
  CP_SemainesVerrouillees = 4,      // every week of the course is a locked week of the base
  CP_FicheProtegee = 5,             // every course of the card is protected against the user
  CP_ModificationRefusee = 6,       // no right to modify courses, or consultation mode
};

// The place and duration of a placement; on return, the weeks it changes.
struct TPlacementCours {
  Integer Place = 0;
  Integer Duree = 1;
  TypeDomaineHebdomadaire Semaines;
};

class TManipulationCours {
 public:
  TManipulationCours() = delete;
  // The modifiable weeks minus the weeks on which the current course is
  // placed outside the weeks asked.
  static TypeDomaineHebdomadaire DomainePlacement(const TypeDomaineHebdomadaire& demandees,
                                                  const TypeDomaineHebdomadaire& modifiables);
  // The current course at the record's place: a code of TCodePlacement;
  // `autresDeplaces` tells that other courses would leave their places.
  // With `evaluer`, the course's places are evaluated first.
  static Byte TesterPlacement(const TypeDomaineHebdomadaire& demandees, const TypeDomaineHebdomadaire& modifiables,
                              bool evaluer, bool& autresDeplaces, TPlacementCours& placement);
  // The weeks that moving the current course to the place concerns, from
  // the treatment's modifiable weeks and its own modifiable weeks (the
  // weeks a move asks): a course with mobile sessions the weeks the last
  // valuation chose at the place (else its potential weeks within the
  // placement domain), another course its weeks within the weeks asked.
  // True, with weeks 1 to 52, when the whole year is concerned: no current
  // course, or a place outside the week.
  static bool SemainesDeplacement(Integer place, const TypeDomaineHebdomadaire& modifiables,
                                  const TypeDomaineHebdomadaire& propres, TypeDomaineHebdomadaire& semaines);
};

// The placement test and the weeks of a place as the move block asks them
// (ServicesDeplacement, viewmodel/grid/DonneesDeplacement.h): the course made current
// for the test and put back; a place blocked by the course card's locked or
// protected courses answers code 1 first.
struct TResultatTestPlacement;
struct TSemainesDePlace;
TResultatTestPlacement TesterPlacementCours(Cardinal cours, Cardinal place, Cardinal duree,
                                            const TypeDomaineHebdomadaire& demandees,
                                            const TypeDomaineHebdomadaire& modifiables, bool evaluer);
// Whether the weeks lie wholly in the place's tolerated, holiday or blocking
// weeks (the last evaluation's diagnostics).
TSemainesDePlace SemainesDePlaceDiagnostics(Cardinal place, const TypeDomaineHebdomadaire& semaines);
