// The timetable grid's arithmetic, in plain functions that need no display:
// the lunch-window and noon marks of a cell, the titles of the day columns
// and hour rows, the lattice of the public-holiday texts, the extent of a
// block of several courses, the button strip of a block (thickness, cells,
// arrows, scrolling), the font height, margins and line count of a drawn
// course, and the order number of a course's occurrence. The grids and the
// course blocks forward to them; the tests check them as tables.
//
// Integer divisions truncate toward zero. Rectangles follow the GDI rule:
// Right and Bottom are outside; a line's end point is not drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

namespace geometrie_zoom {

// --- marks on the cells ---

// One line drawn over a cell: from De to A (the end point excluded).
struct TTrait {
  TPoint De, A;
  TColor Couleur = clBlack;
  Integer Largeur = 1;
  bool operator==(const TTrait&) const = default;
};

// The lunch-window marks of the cell of week place `place`: lime, along the
// top of the cell where the window starts and the bottom where it ends
// (orientation 2, width 2), or down its left and right sides (orientation
// 1, width 1; `cellule3D` moves the left line one pixel in).
std::vector<TTrait> TraitsDemiPension(Integer place, const TRect& r, Byte orientation, bool cellule3D,
                                      Integer placesParJour, Integer debut, Integer fin);
// The noon marks: fuchsia, width 1, at the end of the cell before noon and
// the start of the cell at noon. None when noon is place 0 or the end of
// the day.
std::vector<TTrait> TraitsMidi(Integer place, const TRect& r, Byte orientation, Integer placesParJour, Integer midi);

// --- titles ---

// The titles of the day columns: for each working day (bit d of `joursOuvres`
// for day d, Monday 1), its short name; when `semaines` holds exactly one
// week, dated with that week's day: the name, a blank and "dd mmm" on a
// program with the zoomed-grid frame, else the date alone as "dd/mm".
std::vector<std::string> TitresColonnesJours(Byte joursOuvres, const TypeDomaineHebdomadaire& semaines,
                                             TDateTime premiereDate, bool cadreZoom);

// One hour label as the titles read it.
struct TLibelleTitre {
  std::string Texte;
  bool Visible = false;
};
// A row title: its text and, when it shows a label, which one (start of
// place PlaceDuJour, or its end) for the in-place entry.
struct TTitreHoraire {
  std::string Texte;
  bool AvecLibelle = false;
  Byte FinDePlace = 0;  // 0 start label, 1 end label
  Integer PlaceDuJour = 0;
  bool operator==(const TTitreHoraire&) const = default;
};
// The row titles of `lignes` rows (one more title than rows): row i shows the
// start label of place i when it is visible; the last title the end label
// of the last place when visible; the others are empty.
std::vector<TTitreHoraire> TitresLignesHoraires(Integer lignes,
                                                const std::function<TLibelleTitre(Byte fin, Integer place)>& libelle);

// --- public holidays ---

// The copies of the holiday text over one day of a resource day: `jour` is
// the day's cells, `w` the text's width. The day is cut along its length
// (down in orientation 2, across in 1) into blocks 2w long: one per whole
// 2w, one more when the remainder exceeds w. A block is `w` wide across the
// day in orientation 2, the day's whole height in orientation 1.
std::vector<TRect> BlocsFerieJour(const TRect& jour, Byte orientation, Integer w);
// Where a rotated copy starts in its block: the lower left corner raised by
// (block height - w) div 2, at least 0.
TPoint OrigineTexteFerie(const TRect& bloc, Integer w);

// The planning style's lattice over the whole cell area: blocks 2w wide and
// 3w/2 high, every second row shifted right by w; (width div 2w) columns,
// one more when the remainder exceeds w, and (height div 3w/2) rows, one more
// when the remainder exceeds w.
struct TTreillisFeries {
  Integer Colonnes = 0, Lignes = 0;
  std::vector<TRect> Blocs;  // row by row
};
TTreillisFeries TreillisFeriesPlanning(const TRect& zone, Integer w);

// --- blocks of courses ---

// One course as a block reads it.
struct TPlaceDuree {
  Cardinal Place = 0, Duree = 0;
};
// The extent of a block: from its first course's place and duration, every
// further course widens it to its earliest start and latest end (an end at
// or past `placesSemaine`, an unplaced course, gives way to the next end).
TPlaceDuree EtendueBloc(const std::vector<TPlaceDuree>& cours, Cardinal placesSemaine);

// The button strip's thickness: with time running down the columns,
// min(15 % of the column width, 25 % of the block's rows' height); across,
// min(25 % of the block's columns' width, 15 % of the row height); at least 8.
Integer EpaisseurBande(bool tempsVertical, Integer largeurColonne, Integer hauteurLigne, Cardinal duree);
// The strip taken out of a rectangle: its left side (time down) or its top.
TRect BandeDe(const TRect& r, bool tempsVertical, Integer epaisseur);

// The strip's cells and its scrolling position.
struct TDispositionBoutons {
  Integer NombreCases = 0;
  bool AvecFleches = false;
  Integer Premier = 1;
};
// Square cells of side the strip's Right (vertical strip) or Bottom
// (horizontal); as many as fit along it (the largest integer when the side
// is not positive). With arrows, `premier` is pulled back so that the last
// course cell shows the last course.
TDispositionBoutons DisposerBoutons(const TRect& bande, bool tempsVertical, Integer nombreCours, Integer premier);
// Cell c (from 1) of the strip.
TRect CaseBande(const TRect& bande, bool tempsVertical, Integer c);
// The block's course index shown in cell c (arrows take the first cell).
Integer CoursDeCase(const TDispositionBoutons& d, Integer c);
bool EstCaseFleche(const TDispositionBoutons& d, Integer c);
// The cell holding a point (among the first min(courses, cells)), 0 for none.
Integer CaseDePoint(const TRect& bande, bool tempsVertical, const TDispositionBoutons& d, Integer nombreCours,
                    TPoint p);
// Scrolling by the arrow cells: forward unless the last course is shown,
// back unless the first is; answers the new first course.
Integer DefilerBoutons(const TDispositionBoutons& d, Integer nombreCours, bool avant);

// --- texts of a drawn course ---

// The font height of a block's texts for a row height and places per hour
// (1, 2, 4 or 6): (5 - k h) / 3 with k = 2p when p <= 1, else p.
Integer HauteurPoliceBloc(Integer hauteurLigne, Integer placesParHeure);
// The font size once the height is set: at most 8, at least 7.
Integer TaillePoliceBloc(Integer taille);
// Inset and text margin of a course: f the block's margin, highlighted or not.
struct TMargesCours {
  Integer Retrait = 0, Marge = 0;
};
TMargesCours MargesCours(Integer f, bool surligne);
// How many text lines a course draws: `hauteur` available, line height
// `ligne` (1 - font height), `lignesRenseignees` lines with content; with the
// classes joined on one line an extra line is granted when it fits.
struct TLignesCours {
  Integer Nombre = 0;
  bool LigneSupplementaire = false;
  Integer Decalage = 0;  // from the course rectangle's top to the first line
};
TLignesCours LignesCours(Integer hauteur, Integer ligne, Integer lignesRenseignees, bool classesSurUneLigne,
                         Integer marge);
// A line is drawn only when its rectangle is wider than 24 pixels
// (width + 1 > 24); it still takes its place below.
bool LigneDessinable(const TRect& ligne);

// --- occurrence numbers ---

// A course of a family as the numbering reads it.
struct TSeanceFamille {
  Byte Genre = 2;  // 0 parent, 1 child, 2 simple
  Byte Etat = 2;   // placement state
  TypeDomaineHebdomadaire Semaines;  // placed weeks
  Cardinal Place = 0;
};
// The order number of `cours`'s occurrence in the weeks `semaines`: 0 when it
// is not placed, when its weeks met with `semaines` are not exactly one week
// w, or when a course that is not a child is placed in w alone and belongs
// to no grouping; else the occurrences of its family (parents and unplaced
// courses left out) in weeks 1 to w - 1, plus those of week w whose place is
// not after the course's place. The family holds the course itself.
Integer NumeroOrdreSeance(const TSeanceFamille& cours, bool regroupe, const TypeDomaineHebdomadaire& semaines,
                          const std::vector<TSeanceFamille>& famille);

}  // namespace geometrie_zoom
