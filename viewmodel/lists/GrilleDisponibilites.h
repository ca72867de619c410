// What the grid of a resource's unavailabilities and wishes needs without a
// screen: the place and week of a cell, the colours a cell is painted with,
// a brush stroke applied to the cells, the 12-pixel hatching drawn line by
// line, and the writing of a stroke (in the planning, one call per day).
// Qt-free; the frame that shows the grid calls these, and draws the hatching
// through display/lists/HachureDisponibilites.h.
//
//   const auto appels = DecouperTraitPlanning(8, 21, 10, 0);  // 3 days
//
// The grid of unavailabilities and wishes, its logic without a screen: the
// place and week of a cell in the weekly grid and the planning, the colours of
// an availability cell, the brush rules, the 12-pixel hatching computed and
// drawn line by line (no hatch brush, whose pitch differs), and a planning
// stroke written as one data call per day (ServicesGrilleDisponibilites) with
// the message of its refusals. Each call writes the resources' unavailability
// records through the data layer's range operations
// (MarquerJourDisponibilites). The frame
// (display/lists/FicheGrilleDisponibilites.h, TFicheAffichageDonneeGrilleOWK)
// lays the grid out as one week or as the planning, switches the brush and its
// cursor (22 red, 23 green, crNoDrop when strokes are refused), shows a stroke
// while it is dragged and writes it on release; what it reads and writes of the
// data goes through ServicesFicheGrilleDisponibilites
// (viewmodel/lists/DonneesGrilleDisponibilites.h, Qt-free, since the widget layer
// and the data headers cannot share a unit): the courses' constraints painted
// from the courses list (EcrireContraintesCours), the strokes a room group
// refuses (TComptesDisponibilites::RefuseesGroupe, worded by
// MessageEnregistrementDisponibilites). The frame also shows the grid's hints
// and has the week bar rebuilt as the pointer moves over the grid or leaves it.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "viewmodel/common/EtatControle.h"

// --- cells -----------------------------------------------------------------------------------

// The grid's kinds: 0 the weekly grid (days as columns), 2 the planning.
constexpr Byte GenreGrilleSemaine = 0;
constexpr Byte GenreGrillePlanning = 2;
// The planning's orientations: 1 weeks as rows, 2 weeks as columns.
constexpr Byte SemainesEnLignes = 1;
constexpr Byte SemainesEnColonnes = 2;

struct TGeometrieGrilleDisponibilites {
  Byte Genre = GenreGrilleSemaine;
  Byte Orientation = SemainesEnColonnes;
  Integer PlacesParJour = 0;
  Integer RangPremierJour = 0;              // rank of the first planning day
  TypeDomaineHebdomadaire SemainesTravail;  // the user's working weeks
};
// The place of the week a cell stands for; 0 for another kind.
Integer PlaceDeLaCellule(const TGeometrieGrilleDisponibilites& g, Integer colonne, Integer ligne);
// Its week: 1 in the weekly grid, else the n-th working week (0 when none).
Integer SemaineDeLaCellule(const TGeometrieGrilleDisponibilites& g, Integer colonne, Integer ligne);

// How a cell is painted: a fill and two hatchings (neutral: not drawn).
struct TCouleursCellule {
  TColor Fond, Hachure1, Hachure2;
};
// A resource's availability cell: unavailable in every week (and no wish)
// fills red, in some weeks hatches red; a wish in every week (and not
// unavailable) fills green, in some weeks hatches green.
TCouleursCellule CouleursCelluleDisponibilite(Cardinal cellule);

// The brush: 1 unavailability, 0 wish.
constexpr Byte PinceauVoeu = 0;
constexpr Byte PinceauIndispo = 1;
// Whether the cell already holds the brush (a press there starts a
// clearing stroke).
bool CelluleAvecPinceau(Cardinal cellule, Byte pinceau);
// A cell under a stroke. Setting an unavailability removes the wish (the
// count stays); a wish is not set over an unavailability of every week.
// Clearing removes the brush's two flags.
Cardinal AppliquerPinceau(Cardinal cellule, Byte pinceau, bool peindre);

// --- hatching ----------------------------------------------------------------------------------

// The pitch of the hatching and its phases.
constexpr Integer PasHachure = 12;
constexpr Integer PhaseHachure1 = 3;
constexpr Integer PhaseHachure2 = 7;
// The shift of the stripes from one column (row) to the next so that they
// run on across the cells: 12 mod the size for sizes 1 to 12, else
// 12 - (size mod 12).
Integer DecalageHachure(Integer taille);
// Where the stripes of a cell start: (column × shift X + row × shift Y + phase) mod 12.
Integer DebutHachure(Integer colonne, Integer ligne, Integer decalageX, Integer decalageY, Integer phase);
// The segments, lower-left to upper-right, clipped to the rectangle: two
// adjacent 1-pixel lines every 12 pixels from `debut`.
struct TSegment {
  Integer X1, Y1, X2, Y2;
  bool operator==(const TSegment&) const = default;
};
std::vector<TSegment> SegmentsHachure(const TRect& rect, Integer debut);
// Drawn line by line by HachurerRectangle (display/lists/HachureDisponibilites.h).

// --- writing a stroke ----------------------------------------------------------------------------

// One call of the data: a day of the week and a range of its places.
struct TAppelJour {
  Integer Jour;
  Integer PremierePlace, DernierePlace;
  bool operator==(const TAppelJour&) const = default;
};
// A planning stroke over the positions haut..bas along time (from the
// first planning day): one call per day, the first from its start place
// to the day's end, the middle ones whole, the last from 0.
std::vector<TAppelJour> DecouperTraitPlanning(Integer haut, Integer bas, Integer placesParJour,
                                              Integer rangPremierJour);

// What one call of the data answers.
struct TComptesDisponibilites {
  Integer Ecrites = 0, RefuseesGroupe = 0, Protegees = 0;
};
// The data layer's range operations over one day (DonneesGrilleDisponibilites.cpp).
TComptesDisponibilites MarquerJourDisponibilites(const std::vector<Cardinal>& ressources,
                                                 const TypeDomaineHebdomadaire& semaines, Integer jour,
                                                 Integer premiere, Integer derniere, Byte pinceau, bool peindre);
struct TServicesGrilleDisponibilites {
  // Marks (peindre) or clears the brush over a day's places and the weeks
  // for every resource. Default: the resources' unavailability records
  // changed (MarquerJourDisponibilites).
  THook<TComptesDisponibilites(const std::vector<Cardinal>& ressources, const TypeDomaineHebdomadaire& semaines,
                               Integer jour, Integer premiere, Integer derniere, Byte pinceau, bool peindre)>
      MarquerJour{&MarquerJourDisponibilites};
};
extern TServicesGrilleDisponibilites ServicesGrilleDisponibilites;

// Writes a planning stroke: the weeks of the range less the locked ones,
// one call per day; the counts summed.
TComptesDisponibilites EnregistrerTraitPlanning(const std::vector<Cardinal>& ressources,
                                                const TypeDomaineHebdomadaire& semaines, Integer haut, Integer bas,
                                                Integer placesParJour, Integer rangPremierJour, Byte pinceau,
                                                bool peindre);

// The information shown after a stroke on resources ("" when none).
std::string MessageEnregistrementDisponibilites(const TComptesDisponibilites& c, Integer nombreRessources,
                                                bool peindre);

// The frame's controls whose state follows what it shows, each named as its
// control: the title band and the grid's panel for resources selected (a
// course on the courses tab), the "no selection" message otherwise.
struct TVueGrilleDisponibilites {
  TEtatControle TitreGrilleOWK, PanelAffichageDonneeGrilleOWK, LabelMessageAucuneSelection;
};
void ReglerVueGrilleDisponibilites(bool selection, TVueGrilleDisponibilites& v);
