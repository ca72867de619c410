/*
 * Turns sizes, counts and pointer positions into cells, rectangles, strokes and scroll positions,
 * with no state kept between calls. Disposer comes first in the flow: the column and row sizes it
 * settles are what the cell, line, scrolling and title functions take as arguments. Screen
 * positions become cells by division and clamping, and cells become rectangles by multiplication
 * plus one pixel. The pointer tests for a block creation build on those same rectangles. Sizes
 * below 1 are turned away wherever they would stop a loop from ending or divide by zero.
 */
#include "grid/GeometrieGrille.h"

#include <algorithm>

namespace geometrie_grille {

namespace {
// The upper bound is applied before the lower one, so an empty table (nombre 0) turns 0 into -1
// and then back into 0. std::clamp would have no defined result there, its bounds being reversed.
Integer Borner(Integer v, Integer nombre) {
  if (v >= nombre) v = nombre - 1;
  return v < 0 ? 0 : v;
}
}  // namespace

TCoordonneeGrille CelluleDePoint(Integer x, Integer y, Integer colWidth, Integer rowHeight, Integer colCount,
                                 Integer rowCount) {
  TCoordonneeGrille c;
  // With 6 columns 50 wide, x = 320 gives 6, clamped to 5, and x = -60 gives -1, clamped to 0. A
  // zero width gives column 0 instead of a division by zero.
  c.X = colWidth > 0 ? Borner(x / colWidth, colCount) : 0;
  c.Y = rowHeight > 0 ? Borner(y / rowHeight, rowCount) : 0;
  return c;
}

TRect RectangleCellule(TCoordonneeGrille cellule, Integer colWidth, Integer rowHeight) {
  TRect r;
  // Cell (2, 1) of 50 by 20 gives Left 101, Top 21, Right 151, Bottom 43: it reaches two pixels
  // into the row below.
  r.Left = cellule.X * colWidth + 1;
  r.Right = r.Left + colWidth;
  r.Top = cellule.Y * rowHeight + 1;
  r.Bottom = r.Top + rowHeight + 2;
  return r;
}

TRect RectangleZone(const TRect& zone, Integer colWidth, Integer rowHeight) {
  // The zone holds cell numbers, not pixels. Taking the union of two whole cell rectangles makes a
  // zone of one cell come out as that cell's own rectangle.
  const TRect a = RectangleCellule({zone.Left, zone.Top}, colWidth, rowHeight);
  const TRect b = RectangleCellule({zone.Right, zone.Bottom}, colWidth, rowHeight);
  TRect r;
  UnionRectangles(a, b, r);
  return r;
}

TRect RectangleDessinCellule(Integer colonne, Integer ligne, Integer colWidth, Integer rowHeight) {
  // Here Bottom equals the Top of the next row, so neighbouring cells never paint over each other,
  // unlike the taller rectangle of RectangleCellule.
  return {colonne * colWidth + 1, ligne * rowHeight + 1, (colonne + 1) * colWidth + 1, (ligne + 1) * rowHeight + 1};
}

void ParcourirCellules(TPrioriteAffichage priorite, Integer largeurFenetre, Integer hauteurFenetre,
                       Integer colWidth, Integer rowHeight, const TEvenementsParcours& e) {
  // With a size of 0 the loop conditions below would stay true for good.
  if (colWidth < 1 || rowHeight < 1) return;
  // Calling an empty std::function throws, so each event goes through this test.
  auto appeler = [](const auto& f, auto... a) {
    if (f) f(a...);
  };
  const bool lignesDehors = priorite == paLignes;
  // Outer and inner axes: their events and extents.
  const Integer tailleDehors = lignesDehors ? rowHeight : colWidth;
  const Integer tailleDedans = lignesDehors ? colWidth : rowHeight;
  const Integer limiteDehors = lignesDehors ? hauteurFenetre : largeurFenetre;
  const Integer limiteDedans = lignesDehors ? largeurFenetre : hauteurFenetre;
  const auto& sauverDehors = lignesDehors ? e.SauverLigne : e.SauverColonne;
  const auto& sauverDedans = lignesDehors ? e.SauverColonne : e.SauverLigne;
  const auto& premierDehors = lignesDehors ? e.PremierLigne : e.PremierColonne;
  const auto& premierDedans = lignesDehors ? e.PremierColonne : e.PremierLigne;
  const auto& avancerDehors = lignesDehors ? e.AvancerLigne : e.AvancerColonne;
  const auto& avancerDedans = lignesDehors ? e.AvancerColonne : e.AvancerLigne;
  // Both flags live outside the loops. The inner axis is therefore saved and started once for the
  // whole walk; when a new outer step begins, the inner axis goes back to its index 0 through an
  // advance event, not through a second first event.
  bool dehorsVisite = false, dedansVisite = false;
  // With rows 20 high and a window of 102, rows 0 to 4 are walked: row 4 starts at 82, while row 5
  // would start at 102 and is left out.
  for (Integer o = 0; 2 + o * tailleDehors < limiteDehors; ++o) {
    const TCoordonneeGrille debut = lignesDehors ? TCoordonneeGrille{0, o} : TCoordonneeGrille{o, 0};
    if (!dehorsVisite) {
      appeler(sauverDehors);
      appeler(premierDehors, debut);
      dehorsVisite = true;
    } else {
      appeler(avancerDehors, debut);
    }
    for (Integer i = 0; 2 + i * tailleDedans < limiteDedans; ++i) {
      const Integer c = lignesDehors ? i : o;
      const Integer r = lignesDehors ? o : i;
      if (!dedansVisite) {
        appeler(sauverDedans);
        appeler(premierDedans, TCoordonneeGrille{c, r});
        dedansVisite = true;
      } else {
        appeler(avancerDedans, TCoordonneeGrille{c, r});
      }
      appeler(e.Cellule, c, r, RectangleDessinCellule(c, r, colWidth, rowHeight));
    }
  }
  // An axis is restored only if it was saved: in a window 2 pixels or less along the inner axis,
  // the outer one may have started alone. The outer axis is restored first, as it was saved first,
  // so the two saved states must not depend on a common stack order.
  if (lignesDehors) {
    if (dehorsVisite) appeler(e.RestaurerLigne);
    if (dedansVisite) appeler(e.RestaurerColonne);
  } else {
    if (dehorsVisite) appeler(e.RestaurerColonne);
    if (dedansVisite) appeler(e.RestaurerLigne);
  }
}

TSeparateurGrille GenreLigneParDefaut(Integer k, Integer cellulesParGroupe) {
  const Integer n = cellulesParGroupe < 1 ? 1 : cellulesParGroupe;
  const Integer m = k % n;
  if (m == 0) return ssPlein;
  if (m == n / 2) return ssDemi;
  return ssTiers;
}

std::vector<TTrait> TraitsLignes(TDirectionStyle direction, Integer largeurFenetre, Integer hauteurFenetre,
                                 Integer colWidth, Integer rowHeight, Integer colCount, Integer rowCount,
                                 Integer cellulesParGroupe, bool cell3D, const TRequeteSeparateur& requete) {
  std::vector<TTrait> traits;
  if (colWidth < 1 || rowHeight < 1) return traits;
  const bool horizontal = direction == dsHorizontal;
  // Along the lines (a) and across them (p), so that one loop draws both directions.
  const Integer pas = horizontal ? rowHeight : colWidth;             // between lines
  const Integer cellule = horizontal ? colWidth : rowHeight;         // a dash's cell
  const Integer longueur = horizontal ? largeurFenetre : hauteurFenetre;
  const Integer etendue = horizontal ? hauteurFenetre : largeurFenetre;
  auto trait = [&](Integer p, Integer a1, Integer a2, Integer epaisseur, TCouleurTrait couleur) {
    traits.push_back(horizontal ? TTrait{a1, p, a2, p, epaisseur, couleur} : TTrait{p, a1, p, a2, epaisseur, couleur});
  };
  // The last line stands at least one full step before the end, so the closing edge gets none:
  // with a step of 20 and an extent of 102, lines run from 0 to 80 and not at 100.
  for (Integer k = 0; k * pas <= etendue - pas; ++k) {
    const Integer p = k * pas;
    TSeparateurGrille genre = ssDefaut;
    if (requete) {
      // The cell at the line, as CelluleDePoint gives it: (0, k) or (k, 0) clamped.
      const TCoordonneeGrille c = horizontal ? CelluleDePoint(0, p, colWidth, rowHeight, colCount, rowCount)
                                             : CelluleDePoint(p, 0, colWidth, rowHeight, colCount, rowCount);
      genre = requete(direction, c);
    }
    if (genre == ssDefaut) genre = GenreLigneParDefaut(k, cellulesParGroupe);
    switch (genre) {
      case ssSeparateur:
        // A gap between groups, in the control's own colour; never on the first boundary.
        if (p > 0) trait(p, 0, longueur, 3, ctFond);
        break;
      case ssPlein:
        // The first boundary, at 0, gets no plain line either. The stroke starts one pixel in and
        // stops short of the far edge.
        if (p > 0) {
          trait(p, 1, longueur - 1, 1, ctLignes);
          if (cell3D) trait(p + 1, 1, longueur - 1, 1, ctNoir);
        }
        break;
      case ssDemi:
      case ssTiers: {
        // One dash per cell, centred in it; a quarter (not a third) for ssTiers.
        const Integer l = genre == ssDemi ? cellule / 2 : cellule / 4;
        // For a cell of 40, a half dash is 20 long and runs from 11 to 31; a quarter dash is 10
        // long and runs from 16 to 26. The flag premier draws the first dash even when the window
        // ends before it.
        for (Integer a = 1 + cellule / 2 - l / 2, premier = 1; premier || a <= longueur; a += cellule, premier = 0) {
          if (genre == ssDemi) {
            trait(p, a, a + l, 1, ctLignes);
            if (cell3D) trait(p + 1, a, a + l, 1, ctNoir);
          } else {
            trait(p + 1, a, a + l, 1, ctNoir);
          }
        }
        break;
      }
      // Never reached: the default was replaced above by a kind that GenreLigneParDefaut gives.
      // The case completes the switch.
      case ssDefaut:
        break;
    }
  }
  return traits;
}

// Works in up to two passes. Sizes first come from the requested visible counts; if one falls
// below its minimum, the counts are reduced to what fits, the bars decided again and the cells
// stretched over the space left. With 364 pixels, 6 columns requested and a 17-pixel vertical bar,
// 347 / 6 gives 57; a minimum of 80 then leaves 4 columns, which widen to 86.
TDisposition Disposer(const TEntreeDisposition& e) {
  TDisposition d;
  const Integer b = e.Biseau;
  const Integer w = e.LargeurTitresLignes;
  const Integer h = e.HauteurTitresColonnes;
  d.VisibleCol = e.VisibleColDemande;
  d.VisibleRow = e.VisibleRowDemande;
  const Integer largeurBoite = e.Width - w - 2 * b - e.MargeDroite - 4;
  const Integer hauteurBoite = e.Height - h - 2 * b - e.MargeBasse - 4;
  Integer aw = 0, ah = 0;
  // Reads the visible counts at the time of the call, so it must run again after they change:
  // fewer visible cells can bring in a bar, and a bar takes space from the other axis.
  auto barresEtUtile = [&] {
    d.BarreHorizontale = d.VisibleCol < e.ColCount;
    d.BarreVerticale = d.VisibleRow < e.RowCount;
    aw = largeurBoite - (d.BarreVerticale ? e.LargeurBarre : 0);
    ah = hauteurBoite - (d.BarreHorizontale ? e.HauteurBarre : 0);
  };
  barresEtUtile();
  d.Boite = {b + w, b + h, b + w + largeurBoite, b + h + hauteurBoite};
  auto diviser = [](Integer a, Integer n) { return n != 0 ? a / n : 0; };
  d.ColWidth = diviser(aw, d.VisibleCol);
  d.RowHeight = diviser(ah, d.VisibleRow);
  d.BoiteVisible = true;
  // The first half of this test guarantees that the minima used as divisors below are positive. An
  // axis with neither a size nor a minimum skips the block and is caught by the size test further
  // down.
  if ((d.ColWidth > 0 || e.MinColWidth > 0) && (d.RowHeight > 0 || e.MinRowHeight > 0) &&
      (d.ColWidth < e.MinColWidth || d.RowHeight < e.MinRowHeight)) {
    if (d.ColWidth < e.MinColWidth) {
      d.ColWidth = e.MinColWidth;
      d.VisibleCol = aw / e.MinColWidth;
    }
    if (d.RowHeight < e.MinRowHeight) {
      d.RowHeight = e.MinRowHeight;
      d.VisibleRow = ah / e.MinRowHeight;
    }
    barresEtUtile();
    // Not even one cell of the minimum size fits. The cell window and the frames stay unset, and
    // Complete stays false.
    if (d.VisibleCol < 1 || d.VisibleRow < 1) {
      d.BoiteVisible = false;
      return d;
    }
    // Both axes are divided again, even if only one was under its minimum, because a new bar may
    // have narrowed the other.
    d.ColWidth = aw / d.VisibleCol;
    d.RowHeight = ah / d.VisibleRow;
  }
  // The scroll box shrinks to the cells.
  d.Boite.Right = d.Boite.Left + d.ColWidth * d.VisibleCol + 2 + (d.BarreVerticale ? e.LargeurBarre : 0);
  // The 2 matches the two extra pixels of the cell window, so a table that is wholly visible fits
  // without scrolling.
  d.Boite.Bottom = d.Boite.Top + d.RowHeight * d.VisibleRow + 2 + (d.BarreHorizontale ? e.HauteurBarre : 0);
  if (d.ColWidth < 1 || d.RowHeight < 1) {
    d.BoiteVisible = false;
    return d;
  }
  d.Complete = true;
  d.LargeurCellules = e.ColCount * d.ColWidth + 2;
  d.HauteurCellules = e.RowCount * d.RowHeight + 2;
  // The frame with priority takes the top-left corner and the full side of the control; the other
  // one starts after it.
  if (e.CadrePrioritaire == 2) {
    d.CadreLignes = {b, b, b + w, e.Height - b};
    d.CadreColonnes = {b + w, b, e.Width - b, b + h};
  } else {
    d.CadreColonnes = {b, b, e.Width - b, b + h};
    d.CadreLignes = {b, b + h, b + w, e.Height - b};
  }
  return d;
}

TCoordonneeGrille PremiereCelluleVisible(Integer positionH, Integer positionV, Integer colWidth, Integer rowHeight) {
  TCoordonneeGrille c;
  // Adding half a cell before dividing rounds to the nearest: with columns 50 wide, position 74
  // gives column 1 and 75 gives column 2.
  if (colWidth > 0) c.X = (positionH + colWidth / 2) / colWidth;
  if (rowHeight > 0) c.Y = (positionV + rowHeight / 2) / rowHeight;
  return c;
}

Integer PositionParIncrements(Integer position, Integer suivie, Integer increment) {
  if (increment < 1) return suivie;
  // Widened because the difference of two Integer values may not fit in one.
  const Int64 ecart = Int64(position) - suivie;
  if ((ecart < 0 ? -ecart : ecart) < increment) return position;
  // With an increment of 50 and the bar at 100, a thumb at 149 changes nothing, one at 150 gives
  // 150 and one at 170 is cut down to 150.
  return (suivie / increment) * increment;
}

Integer PositionPourCellule(Integer position, Integer taille, Integer visibles, Integer indice) {
  if (taille < 1) return position;
  // f and l are the first and last cells in view, and a negative d scrolls forward. With size 50,
  // 4 visible and position 100, f is 2 and l is 5: cell 7 gives d = -2 and position 200, cell 0
  // gives position 0.
  const Integer f = position / taille;
  const Integer l = f + visibles - 1;
  Integer d = 0;
  if (indice >= 0) {
    if (indice > l) d = l - indice;
    else if (indice < f) d = f - indice;
  }
  return d != 0 ? (f - d) * taille : position;
}

Integer PositionPourZone(Integer position, Integer taille, Integer visibles, Integer debut, Integer fin) {
  if (taille < 1) return position;
  const Integer f = position / taille;
  const Integer l = f + visibles - 1;
  Integer d = 0;
  if (debut > -1 && fin > -1) {
    if (debut < f) d = f - debut;
    // The far end has the last word when both ends are out of view. If reaching it would scroll a
    // whole view or more, the zone's start goes first in view instead: from cells 2 to 5 of size
    // 50, zone 4 to 7 gives 200, and zone 8 to 9 gives 400, with cell 8 first.
    if (fin > l) {
      d = l - fin;
      if (f > l + d) d = f - debut;
    }
  }
  return d != 0 ? (f - d) * taille : position;
}

Integer NombreTitres(Integer count, TCadreAdjust ajustement) { return count + (ajustement == caBarre ? 1 : 0); }

TBande DisposerBande(const TEntreeBande& e) {
  TBande r;
  const bool barre = e.Ajustement == caBarre;
  const Integer largeur = e.Cadre.Right - e.Cadre.Left;
  const Integer hauteur = e.Cadre.Bottom - e.Cadre.Top;
  const Integer places = e.Visibles + (barre ? 1 : 0);
  if (e.Direction == dsHorizontal) {
    Integer debut = e.CadrePrioritaire == 1 ? e.EpaisseurAutreCadre + 1 : 1;
    Integer droite = e.Cellules.Right;
    if (barre) {
      // Titles on the lines need one more place and a shift of half a cell. With size 50 and a
      // start of 31, the first title runs from 6 to 56, centred on the first cell's edge at 31.
      droite += e.Taille;
      debut -= e.Taille / 2;
    }
    r.Decoupe = {debut, 1, debut + places * e.Taille, 1 + hauteur - 2};
    const Integer haut = e.Cadre.Top - e.Biseau + 1;
    // The strip takes its start from the cell window, which moves when scrolled, while the
    // clipping panel stays in place and cuts off what passes its edges.
    r.Bande = {e.Cellules.Left, haut, droite, haut + hauteur - 4};
  } else {
    Integer debut = e.CadrePrioritaire == 2 ? e.EpaisseurAutreCadre + 1 : 1;
    Integer bas = e.Cellules.Bottom;
    if (barre) {
      bas += e.Taille;
      debut -= e.Taille / 2;
    }
    r.Decoupe = {1, debut, 1 + largeur - 2, debut + places * e.Taille};
    const Integer gauche = e.Cadre.Left - e.Biseau + 1;
    r.Bande = {gauche, e.Cellules.Top, gauche + largeur - 4, bas};
  }
  return r;
}

TRect RectangleInfos(const TRect& rectangle, Integer hauteurTexte, TAlignementVertical alignement) {
  TRect r = rectangle;
  // A text as tall as its cell or taller takes the whole cell.
  if (hauteurTexte >= rectangle.Bottom - rectangle.Top) return r;
  switch (alignement) {
    case avCentre:
      // In a cell from 0 to 40, a text 14 high gives 11 to 29: two pixels to spare above and
      // below.
      r.Top = rectangle.Top + (rectangle.Bottom - rectangle.Top) / 2 - hauteurTexte / 2 - 2;
      r.Bottom = r.Top + hauteurTexte + 4;
      break;
    case avBas:
      r.Top = rectangle.Bottom - hauteurTexte - 3;
      break;
    case avHaut:
      r.Bottom = rectangle.Top + hauteurTexte + 3;
      break;
  }
  return r;
}

TRect RectangleForme(const TRect& zone) {
  // Takes three pixels off the bottom, two of them being the extra height of RectangleCellule: the
  // zone {101, 21, 151, 43} gives {102, 22, 150, 40}.
  return {zone.Left + 1, zone.Top + 1, zone.Left + 1 + (zone.Right - zone.Left - 2),
          zone.Top + 1 + (zone.Bottom - zone.Top - 4)};
}

Integer Marge(Integer colWidth, Integer rowHeight) {
  return std::clamp(std::min(colWidth, rowHeight) / 7, 2, 4);
}

Integer ArrondiDixiemes(Integer n, Integer dixiemes) {
  const Int64 p = Int64(n) * dixiemes;
  Int64 q = p / 10, r = p % 10;
  if (r < 0) {  // keep the remainder positive: q is then the floor
    r += 10;
    --q;
  }
  // A remainder of 5 rounds up only from an odd quotient: 25 tenths give 2, 35 give 4. For -25 the
  // floor is -3 with remainder 5, which gives -2.
  if (r > 5 || (r == 5 && (q & 1) != 0)) ++q;
  return static_cast<Integer>(q);
}

bool Localiser(Byte orientation, const TAppui& appui, Integer colWidth, Integer rowHeight, TShiftState shift,
               Integer x, Integer y, Integer ligne, Integer colonne, TInfosCreationBloc& info) {
  // These fields are filled even when the answer is false; Cote and DeuxiemeMoitie then may keep
  // their former values.
  info.X = x;
  info.Y = y;
  info.Ligne = ligne;
  info.Colonne = colonne;
  info.Shift = shift;
  const TRect r = RectangleCellule({colonne, ligne}, colWidth, rowHeight);
  const bool tempsEnLignes = orientation != 1;
  if (tempsEnLignes ? (colonne != appui.Colonne || y < appui.Y) : (ligne != appui.Ligne || x < appui.X))
    return false;
  // The centre line across the time axis, compared with the press and the pointer.
  const Integer m = tempsEnLignes ? r.Left + (r.Right - r.Left) / 2 : r.Top + (r.Bottom - r.Top) / 2;
  const Integer p = tempsEnLignes ? appui.X : appui.Y;
  const Integer c = tempsEnLignes ? x : y;
  info.DeuxiemeMoitie = tempsEnLignes ? y >= r.Top + (r.Bottom - r.Top) / 2 : x >= r.Left + (r.Right - r.Left) / 2;
  if (m == p) return false;
  // With the centre line at 126, a press at 110 and a pointer at 130 give 0; 110 and 120 give 1;
  // 140 and 130 give 2. A pointer exactly on the line counts as having crossed it.
  if ((p < m && m <= c) || (c <= m && m < p)) info.Cote = 0;
  else if (m > p && m > c) info.Cote = 1;
  else info.Cote = 2;
  return true;
}

Integer NombreCellules(const TInfosCreationBloc& info, Integer premier, Integer dernier) {
  // From cell 3 to cell 5 this counts 2 in the first half of cell 5 and 3 in its second half;
  // staying in one cell counts 1 in either half.
  const Integer n = dernier - premier;
  return n + ((info.DeuxiemeMoitie || n <= 0) ? 1 : 0);
}

bool AssezLoin(Byte orientation, const TAppui& appui, Integer colWidth, Integer rowHeight,
               Integer cellulesParLigne, Integer cellulesParColonne, Integer x, Integer y, Integer ligne,
               Integer colonne) {
  if (orientation != 1) {
    // For rows 20 high the threshold is 16 pixels, or 12 when there is one cell per line. Entering
    // a later row is enough whatever the distance.
    const Integer seuil = ArrondiDixiemes(rowHeight, cellulesParLigne == 1 ? 6 : 8);
    return ligne > appui.Ligne || (ligne == appui.Ligne && y - appui.Y >= seuil);
  }
  const Integer seuil = ArrondiDixiemes(colWidth, cellulesParColonne == 1 ? 6 : 8);
  return colonne > appui.Colonne || (colonne == appui.Colonne && x - appui.X >= seuil);
}

bool AutreBouton(TShiftState shift, TMouseButton bouton) {
  // The button asked about may itself be in the shift state: only the two others are looked at.
  switch (bouton) {
    case mbLeft:
      return shift.Contains(ssRight) || shift.Contains(ssMiddle);
    case mbRight:
      return shift.Contains(ssLeft) || shift.Contains(ssMiddle);
    case mbMiddle:
      return shift.Contains(ssRight) || shift.Contains(ssLeft);
  }
  return false;
}

}  // namespace geometrie_grille
