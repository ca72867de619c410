// What the rating of candidate places reads of the data: the selected
// course and its weeks once per paint (TContexteNotation), then per cell
// the diagnostics of the last evaluation at the cell's place. The rating
// evaluates nothing: the grid's selection evaluates the course, the rating
// reads what that evaluation left. Qt-free.
//
//   TContexteNotation c = PreparerNotation(false);          // AvantPeinture
//   TSemainesNotation s = SemainesNotationDePlace(c, place);  // each cell
#pragma once

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "viewmodel/grid/NotationPlaces.h"

class TGrilleZoom;

// What the rating asks of the grid's move block and of the place values.
struct TServicesNotation {
  // The grid shows its move block, with no resource replacement under way.
  // Default: no move block.
  THook<bool(const TGrilleZoom* grille)> BlocDeplacementVisible;
  // The grid's move block is in its replacement mode. Default: no.
  THook<bool(const TGrilleZoom* grille)> ModeRemplacement;
  // The mark of a place in the place values (non-zero: marked), the one the
  // move and best-place blocks show (MarquePlace, DonneesDeplacement.h);
  // filled by the grid's installer. Default: none.
  THook<Byte(Integer place)> MarquePlace;
};
extern TServicesNotation ServicesNotation;

// The selected course as the rating reads it, once per paint.
struct TContexteNotation {
  bool Actif = false;  // exactly one course on the card
  Cardinal Cours = 0;
  Byte Genre = 2;
  Integer Duree = 0;
  Integer n = 0;                             // weeks to place
  TypeDomaineHebdomadaire EnJeu;             // S: the card's weeks met with the modifiable weeks (own)
  TypeDomaineHebdomadaire Modifiables;       // the modifiable weeks
  TypeDomaineHebdomadaire SemainesFiche;     // the weeks of the card's course
  TypeDomaineHebdomadaire Demandees;         // the weekly grid's weeks asked (before the resource day's)
  TypeDomaineHebdomadaire AutresFils;        // X: the weeks other children of its parent take
  Integer PlacesParJour = 0;
};
TContexteNotation PreparerNotation(bool modeRemplacement);

// The weeks a course has to place in the modifiable weeks (own): a placed
// child or simple course counts its placed weeks there; an unplaced one its
// weeks there, at most its number of sessions; a parent the sum over its
// children.
Integer NombreSemainesAPlacer(Cardinal cours, const TypeDomaineHebdomadaire& propres);

// Whether the rating shows on a resource day of that resource (0 for a
// student): the course concerns the resource over the modifiable weeks,
// directly or, with `descendants`, through a resource related to it.
bool NotationSurRessource(const TContexteNotation& c, Cardinal ressource, bool descendants);

// The week sets of a cell (n = 0 without diagnostics for the place).
notation::TSemainesNotation SemainesNotationDePlace(const TContexteNotation& c, Integer place);
// The place is marked in the place values.
bool PlaceMarquee(Integer place);
// The weekly planning grid's colours of a cell of a resource day over its weeks.
notation::TCouleursNotation NotationHebdomadaireDePlace(const TContexteNotation& c, Integer place,
                                              const TypeDomaineHebdomadaire& semainesJournee, TColor cellule,
                                              bool indisponible, bool indispoToutes);
