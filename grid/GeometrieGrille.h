// The grid control's arithmetic, in plain integer functions that need no
// display: the layout of the scroll box and title frames, cells and their
// rectangles, the walk of the cells with its save / first / advance /
// restore events, the kinds and strokes of the grid lines, scrolling
// positions, the title strips and the manual creation's pointer tests. The
// control (grid/Grille.h) and the blocks forward to them; the tests check
// them as tables.
//
// Integer divisions truncate toward zero throughout. Rectangles follow the
// GDI rule: Right and Bottom are outside.
#pragma once

#include <functional>
#include <vector>

#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "ui/controls/VclGrill.h"

// A cell (column X, row Y), 0-based; the two names of the design are one type.
using TCoordonneeGrille = TGrilleCoord;

// Order of the cell walk: rows outside (paLignes) or columns outside.
enum TPrioriteAffichage : Byte { paLignes, paColonnes };
// Kind of a grid line; ssDefaut asks for the rule on the row or column number.
enum TSeparateurGrille : Byte { ssDefaut, ssSeparateur, ssPlein, ssDemi, ssTiers };
// 1 horizontal (rows' lines, column titles), 2 vertical.
using TDirectionStyle = Byte;
constexpr TDirectionStyle dsHorizontal = 1;
constexpr TDirectionStyle dsVertical = 2;
// Which title frame runs through the top-left corner: 1 the column titles, 2 the row titles.
using TCadreStyle = Byte;
// Placement of the titles in a frame; caBarre puts them on the lines between cells.
enum TCadreAdjust : Byte { caBarre, caLeft, caCenter, caRight };

namespace geometrie_grille {

// --- cells ---

// The cell under a point of the cell window, clamped to the table (a
// negative result becomes 0, one at or beyond the count becomes count - 1).
TCoordonneeGrille CelluleDePoint(Integer x, Integer y, Integer colWidth, Integer rowHeight, Integer colCount,
                                 Integer rowCount);
// A cell's rectangle: two pixels more downward than across.
TRect RectangleCellule(TCoordonneeGrille cellule, Integer colWidth, Integer rowHeight);
// The union of the first and the last cell's rectangles (zone: Left, Top the
// first cell; Right, Bottom the last).
TRect RectangleZone(const TRect& zone, Integer colWidth, Integer rowHeight);
// The rectangle a cell is drawn in during the walk.
TRect RectangleDessinCellule(Integer colonne, Integer ligne, Integer colWidth, Integer rowHeight);

// --- the walk ---

// What the walk tells, in order; every handler may be left empty.
struct TEvenementsParcours {
  std::function<void()> SauverLigne, SauverColonne, RestaurerLigne, RestaurerColonne;
  std::function<void(TCoordonneeGrille)> PremierLigne, PremierColonne, AvancerLigne, AvancerColonne;
  // A cell, with its drawing rectangle.
  std::function<void(Integer colonne, Integer ligne, const TRect&)> Cellule;
};
// Walks the cells whose top-left lies inside a window of that size (rows
// whose top 2 + r x rowHeight is below the height, columns likewise).
void ParcourirCellules(TPrioriteAffichage priorite, Integer largeurFenetre, Integer hauteurFenetre,
                       Integer colWidth, Integer rowHeight, const TEvenementsParcours& e);

// --- grid lines ---

// The default kind of the line k of groups of n cells: k mod n = 0 plain,
// = n div 2 half dashes, else quarter dashes.
TSeparateurGrille GenreLigneParDefaut(Integer k, Integer cellulesParGroupe);

enum TCouleurTrait : Byte { ctLignes, ctNoir, ctFond };
// One stroke from (X1, Y1) to (X2, Y2), the end point excluded, in a pen of
// that width (a 3-pixel pen covers one pixel either side of the line).
struct TTrait {
  Integer X1, Y1, X2, Y2;
  Integer Epaisseur;
  TCouleurTrait Couleur;
  bool operator==(const TTrait&) const = default;
};
// The owner's answer for a line (ssDefaut: the rule applies).
using TRequeteSeparateur = std::function<TSeparateurGrille(TDirectionStyle, TCoordonneeGrille)>;
// The strokes of the horizontal (dsHorizontal: at y = k x rowHeight) or
// vertical lines of a cell window of that size.
std::vector<TTrait> TraitsLignes(TDirectionStyle direction, Integer largeurFenetre, Integer hauteurFenetre,
                                 Integer colWidth, Integer rowHeight, Integer colCount, Integer rowCount,
                                 Integer cellulesParGroupe, bool cell3D, const TRequeteSeparateur& requete);

// --- layout ---

struct TEntreeDisposition {
  Integer Width = 0, Height = 0;          // the grid control
  Integer Biseau = 0;                     // bevel allowance b
  Integer LargeurTitresLignes = 30;       // W: the row frame's width
  Integer HauteurTitresColonnes = 41;     // H: the column frame's height
  Integer MargeDroite = 0, MargeBasse = 0;
  Integer VisibleColDemande = 6, VisibleRowDemande = 6;
  Integer ColCount = 6, RowCount = 20;
  Integer MinColWidth = 0, MinRowHeight = 0;
  Integer LargeurBarre = 17;              // a vertical bar's width
  Integer HauteurBarre = 17;              // a horizontal bar's height
  TCadreStyle CadrePrioritaire = 1;
};

struct TDisposition {
  Integer VisibleCol = 0, VisibleRow = 0;
  Integer ColWidth = 0, RowHeight = 0;
  bool BarreHorizontale = false, BarreVerticale = false;
  bool BoiteVisible = false;
  // Whether the layout went as far as the cells and frames (the fields below).
  bool Complete = false;
  TRect Boite;                            // Left, Top, Right, Bottom of the scroll box
  Integer LargeurCellules = 0, HauteurCellules = 0;  // the cell window
  TRect CadreColonnes, CadreLignes;       // the title frames' bounds
};

// The layout of the scroll box, cells and title frames.
TDisposition Disposer(const TEntreeDisposition& e);

// --- scrolling ---

// The top-left cell rounded to the nearest cell.
TCoordonneeGrille PremiereCelluleVisible(Integer positionH, Integer positionV, Integer colWidth, Integer rowHeight);
// Scrolling by whole cells: the bar's new position for a tracked thumb, or
// the same position when the thumb moved less than one increment.
Integer PositionParIncrements(Integer position, Integer suivie, Integer increment);
// The bar position that shows the cell at `indice` with the least scrolling
// (unchanged when it is visible or negative).
Integer PositionPourCellule(Integer position, Integer taille, Integer visibles, Integer indice);
// The same for a zone from `debut` to `fin`: just enough to show its far end,
// from its start when it is wider than the view.
Integer PositionPourZone(Integer position, Integer taille, Integer visibles, Integer debut, Integer fin);

// --- title frames ---

struct TEntreeBande {
  TDirectionStyle Direction = dsHorizontal;
  TCadreAdjust Ajustement = caLeft;
  TCadreStyle CadrePrioritaire = 1;
  Integer EpaisseurAutreCadre = 30;       // the other frame's width (or height)
  Integer Taille = 50;                    // ColWidth or RowHeight
  Integer Visibles = 6;                   // VisibleCol or VisibleRow
  TRect Cellules;                         // the cell window's bounds in the scroll box
  TRect Cadre;                            // the frame's bounds
  Integer Biseau = 0;                     // the grid's bevel allowance a
};
struct TBande {
  TRect Decoupe;                          // the clipping panel, in frame coordinates
  TRect Bande;                            // the strip, in clipping-panel coordinates
};
TBande DisposerBande(const TEntreeBande& e);
// The number of title places of a strip: the count, one more with caBarre.
Integer NombreTitres(Integer count, TCadreAdjust ajustement);

enum TAlignementVertical : Byte { avCentre, avBas, avHaut };
// The rectangle a title's text takes inside its cell (for double clicks).
TRect RectangleInfos(const TRect& rectangle, Integer hauteurTexte, TAlignementVertical alignement);

// --- blocks ---

// A block shape's bounds from its zone's rectangle: one pixel inside.
TRect RectangleForme(const TRect& zone);
// A shape's drawing margin: the smaller cell side div 7, from 2 to 4.
Integer Marge(Integer colWidth, Integer rowHeight);

// --- manual block creation ---

// Delphi's Round of n x tenths / 10: halves go to the even neighbour.
Integer ArrondiDixiemes(Integer n, Integer dixiemes);

// Where the pointer is, as the creation's operations are told it.
struct TInfosCreationBloc {
  Integer X = 0, Y = 0;
  Integer Ligne = 0, Colonne = 0;
  Byte Cote = 0;                // 0 crossed the centre line, 1 both before it, 2 both after it
  bool DeuxiemeMoitie = false;  // in the second half of its cell along the time axis
  TShiftState Shift;
};
struct TAppui {
  Integer X = 0, Y = 0, Ligne = 0, Colonne = 0;
};
// Fills the info; false when the pointer left the press's day (column with
// orientation 2, row with 1), went back before the press, or the press lies
// on the centre line.
bool Localiser(Byte orientation, const TAppui& appui, Integer colWidth, Integer rowHeight, TShiftState shift,
               Integer x, Integer y, Integer ligne, Integer colonne, TInfosCreationBloc& info);
// last - first, plus one in the second half of a cell or when last <= first.
Integer NombreCellules(const TInfosCreationBloc& info, Integer premier, Integer dernier);
// Whether the drag from the press is far enough to start a creation.
bool AssezLoin(Byte orientation, const TAppui& appui, Integer colWidth, Integer rowHeight,
               Integer cellulesParLigne, Integer cellulesParColonne, Integer x, Integer y, Integer ligne,
               Integer colonne);
// Whether another button than `bouton` is down in the shift state.
bool AutreBouton(TShiftState shift, TMouseButton bouton);

}  // namespace geometrie_grille
