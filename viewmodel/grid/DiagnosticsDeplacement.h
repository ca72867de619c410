// Why a course cannot simply go where its move block stands: the weeks a
// block shown on a grid concerns, the causes the last valuation recorded
// there for the course and for each of its resources, and the check of a
// resource replacement dragged on a planning grid. The grid tells the
// course card and the main window's period selector about the block
// (SignalerBlocDeplace); both read it back here. Qt-free.
//
//   const TBlocDeplaceFiche b = LireBlocDeplaceFiche(cours, place, false, 0, 0);
//   SignalerBlocDeplace(&b);
//   Cardinal causes = CausesRessourceBlocDeplace(b, prof);   // bit c for cause c
#pragma once

#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/grid/DonneesDeplacement.h"

// The weeks a block concerns without a replacement: the treatment's
// modifiable weeks when it concerns the treatment's own weeks, otherwise
// the course-move weeks at the place (TManipulationCours::SemainesDeplacement),
// weeks 1 to 52 when those are the whole year.
TypeDomaineHebdomadaire SemainesDeplacementSimple(Cardinal cours, Cardinal place, bool semainesPropres);

// A replacement of `remplacee` by `cible` in the course at the place, read
// from the last valuation (the replacement's temporary course, which holds
// the target, was valued last).
struct TAnalyseRemplacement {
  TypeDomaineHebdomadaire Remplacees;  // the replaced resource's weeks in the course, within the modifiable weeks
  TypeDomaineHebdomadaire Bloquees;    // of those, the weeks the target's diagnostics forbid at the place
  TypeDomaineHebdomadaire Presentes;   // of those, the weeks the target already takes part in the course
  TypeDomaineHebdomadaire Possibles;   // the rest: where the target can take the course
};
TAnalyseRemplacement AnalyserRemplacement(Cardinal cours, Cardinal remplacee, Cardinal cible, Cardinal place);
// The causes that forbid the target a week: 1 to 6 (busy, locked,
// protected, room capacity, spacing), 8 (unavailable), 14 and 15 (lunch
// break, closed day), 18 to 23 (end of day, sites).
constexpr Cardinal MasqueCausesRemplacement = 0xFCC17E;
// The check of the drop of a replacement: 0 when some week is left;
// otherwise 1 when the target is blocked in some weeks, 2 when it already
// takes part in the course in some (both may be set).
Integer VerifierRemplacementCours(Cardinal cours, Cardinal remplacee, Cardinal cible, Cardinal place);

// The weeks the block concerns: without a replacement under way (no
// target, or the target is the replaced resource) SemainesDeplacementSimple;
// with one, the replaced resource's weeks within the modifiable weeks when
// the target can take some of them, else none.
TypeDomaineHebdomadaire SemainesConcerneesDeplacement(Cardinal cours, Cardinal place, bool semainesPropres,
                                                      Cardinal remplacee, Cardinal cible);

// The block as the card reads it: its place, the place's sum and chosen
// weeks in the last valuation, the weeks it concerns.
TBlocDeplaceFiche LireBlocDeplaceFiche(Cardinal cours, Cardinal place, bool semainesPropres, Cardinal remplacee,
                                       Cardinal cible);

// The block shown (nullptr: hidden): kept, and told to the card
// (ServicesDeplacement.BlocDeplacementFiche) when it changed.
void SignalerBlocDeplace(const TBlocDeplaceFiche* bloc);
// The block last told, nullptr when none is shown.
const TBlocDeplaceFiche* BlocDeplaceCourant();

// The causes (bit c for cause c) whose weeks at the block's place meet
// the weeks it concerns: the course's own, and a resource's (over every
// link by which the valued course holds it).
Cardinal CausesCoursBlocDeplace(const TBlocDeplaceFiche& b);
Cardinal CausesRessourceBlocDeplace(const TBlocDeplaceFiche& b, Cardinal ressource);
// The weeks of those causes of the mask, for a resource.
TypeDomaineHebdomadaire SemainesCausesRessourceBlocDeplace(const TBlocDeplaceFiche& b, Cardinal ressource,
                                                           Cardinal masque);
// The course row's holidays: the place's closed days (all of them with
// `toutesSemaines`, else within the course's weeks) outside the weeks of
// the course's parent.
bool JoursFeriesBlocDeplace(const TBlocDeplaceFiche& b, bool toutesSemaines);

// The further week sets a course card row's week editor shows while a
// block is shown, each less the weeks of the course's parent: the course
// row (`ressource` 0) the place's closed days and the refusals charged to
// the course; a resource row its refusals and its rule refusals at the place.
struct TSemainesBlocLigne {
  TypeDomaineHebdomadaire Feriees, Signalees, SignaleesCours;
  bool operator==(const TSemainesBlocLigne&) const = default;
};
TSemainesBlocLigne SemainesBlocLigneFiche(const TBlocDeplaceFiche& b, Cardinal ressource);

// --- the main window's period selector --------------------------------------------------------

// The weeks in which the current course sits at its place (empty when it
// is not placed).
TypeDomaineHebdomadaire SemainesPlaceCoursCourant();
// Over the current course's room links: the weeks all of them share, each
// link's weeks first less the closed days at the course's place when the
// user's placement settings keep courses off public holidays; empty as
// soon as two rooms share none, or without a room.
TypeDomaineHebdomadaire SemainesCommunesSallesCours();

// What the period selector shows of the block moved for the one course
// selected (every set empty otherwise).
struct TDiagnosticsSelecteur {
  bool AvecBloc = false;  // a block and one course: the sets below hold
  // The course-period row, each less the weeks of the course's own place:
  // the place's closed days, its other refusals and its rule refusals.
  TypeDomaineHebdomadaire Feriees, Signalees, SignaleesCours;
  // In potential mode the potential row shows the weeks the move concerns.
  TypeDomaineHebdomadaire Concernees;
  // The course-period row's room sets: the modifiable weeks outside the
  // course's weeks and its place, where the place's rooms refuse, and the
  // same within the weeks the course's rooms share.
  TypeDomaineHebdomadaire Salles, SallesCommunes;
  // The resource row, for the card's one selected resource: its refusals
  // at the place, and its rule refusals.
  TypeDomaineHebdomadaire RessourceSignalees, RessourceSignaleesCours;
  bool operator==(const TDiagnosticsSelecteur&) const = default;
};
// `ressource`: the card's one selected resource row (0 for none or several).
TDiagnosticsSelecteur DiagnosticsSelecteurPeriodes(const TBlocDeplaceFiche* bloc, const std::vector<Cardinal>& cours,
                                                   bool modePotentiel, Cardinal ressource);
