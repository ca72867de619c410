// Painting of the list, zone by zone: the fixed block at the top left, the
// fixed rows above the scrolled columns, the fixed columns beside the
// scrolled rows, the scrolled data, then the right fixed columns beside the
// header rows and beside the data rows. Only the cells that meet the clip
// area are drawn; the owner is asked for each data row drawn, in order.
#include <algorithm>

#include "platform/SysUtils.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"

class TPeintreListe {
 public:
  explicit TPeintreListe(TOWKCustomList& l) : l_(l), c_(*l.Canvas()), d_(l.CalculerDimensions()) {}
  void Peindre();

 private:
  // A zone: its first cell, how far its cells go, its pixels, its look.
  struct TZone {
    Integer Col0, ColFin, Row0, RowFin;  // cells [Col0, ColFin) x [Row0, RowFin)
    Integer X0, Y0, X1, Y1;              // first cell's corner, and where the zone stops
    TRect Clip;                          // the zone's own pixels
    bool Fixe;
  };
  void Lignes(const TZone& z);
  void Cellules(const TZone& z);
  void Cellule(const TZone& z, Integer col, Integer row, const TRect& r);
  void LibelleCreation();
  bool Coupe(const TRect& r) const {
    return r.Left < clip_.Right && r.Right > clip_.Left && r.Top < clip_.Bottom && r.Bottom > clip_.Top;
  }

  TOWKCustomList& l_;
  TCanvas& c_;
  TDimensionsListe d_;
  TRect clip_;
};

void TPeintreListe::Peindre() {
  if (l_.SurAfficherInfos) l_.SurAfficherInfos(&l_);
  clip_ = c_.ClipRect();
  const TAxeListe& h = d_.Horz;
  const TAxeListe& v = d_.Vert;
  const Integer decalage = l_.Decalage();
  const Integer cols = l_.ColCount(), rows = l_.RowCount(), fixedCols = l_.FixedCols(), fixedRows = l_.FixedRows();
  const Integer debutDroite = d_.DebutFixesDroite(), finDroite = d_.FinFixesDroite();
  const TZone zones[] = {
      {0, fixedCols, 0, fixedRows, 0, 0, h.LimiteFixe, v.LimiteFixe, {0, 0, h.LimiteFixe, v.LimiteFixe}, true},
      {l_.LeftCol(), h.NombreCellules, 0, fixedRows, h.LimiteFixe - decalage, 0, h.LimiteGrille, v.LimiteFixe,
       {h.LimiteFixe, 0, h.LimiteGrille, v.LimiteFixe}, true},
      {0, fixedCols, l_.TopRow(), rows, 0, v.LimiteFixe, h.LimiteFixe, v.LimiteGrille,
       {0, v.LimiteFixe, h.LimiteFixe, v.LimiteGrille}, true},
      {l_.LeftCol(), h.NombreCellules, l_.TopRow(), rows, h.LimiteFixe - decalage, v.LimiteFixe, h.LimiteGrille,
       v.LimiteGrille, {h.LimiteFixe, v.LimiteFixe, h.LimiteGrille, v.LimiteGrille}, false},
      {d_.PremiereFixeDroite, cols, 0, fixedRows, debutDroite, 0, finDroite, v.LimiteFixe,
       {debutDroite, 0, finDroite, v.LimiteFixe}, true},
      {d_.PremiereFixeDroite, cols, l_.TopRow(), rows, debutDroite, v.LimiteFixe, finDroite, v.LimiteGrille,
       {debutDroite, v.LimiteFixe, finDroite, v.LimiteGrille}, true},
  };
  for (const TZone& z : zones) {
    if (z.Col0 >= z.ColFin || z.Row0 >= z.RowFin || IsRectEmpty(z.Clip) || !Coupe(z.Clip)) continue;
    Integer etat = c_.SaveDC();
    c_.IntersectClipRect(z.Clip);
    Lignes(z);
    Cellules(z);
    c_.RestoreDC(etat);
  }
  // What no cell covers.
  const TRect client = l_.ClientRect();
  c_.Brush()->SetColor(l_.CouleurFond());
  c_.Brush()->SetStyle(bsSolid);
  if (finDroite < client.Right) c_.FillRect({finDroite, 0, client.Right, client.Bottom});
  if (v.LimiteGrille < client.Bottom) c_.FillRect({0, v.LimiteGrille, std::min(finDroite, client.Right), client.Bottom});
  LibelleCreation();
}

void TPeintreListe::Lignes(const TZone& z) {
  const Integer lv = d_.Horz.LargeurLigne, lh = d_.Vert.LargeurLigne;
  const TListOptions o = l_.Options();
  const bool verticales = lv > 0 && o.Contains(z.Fixe ? goFixedVertLine : goVertLine);
  const bool horizontales = lh > 0 && o.Contains(z.Fixe ? goFixedHorzLine : goHorzLine);
  if (!verticales && !horizontales) return;
  // Where the zone's cells end, their last line included.
  Integer xFin = z.X0, yFin = z.Y0;
  for (Integer col = z.Col0; col < z.ColFin && xFin < z.X1; ++col) xFin += l_.LargeurColonne(col) + lv;
  for (Integer row = z.Row0; row < z.RowFin && yFin < z.Y1; ++row) yFin += l_.HauteurLigne(row) + lh;
  xFin = std::min(xFin, z.X1);
  yFin = std::min(yFin, z.Y1);
  c_.Brush()->SetColor(z.Fixe ? l_.CouleurLignesFixes() : l_.CouleurLignesDonnees());
  c_.Brush()->SetStyle(bsSolid);
  if (verticales) {
    Integer x = z.X0;
    for (Integer col = z.Col0; col < z.ColFin && x < z.X1; ++col) {
      x += l_.LargeurColonne(col);
      if (x >= clip_.Left && x < clip_.Right) c_.FillRect({x, z.Y0, x + lv, yFin});
      x += lv;
    }
  }
  if (horizontales) {
    Integer y = z.Y0;
    for (Integer row = z.Row0; row < z.RowFin && y < z.Y1; ++row) {
      y += l_.HauteurLigne(row);
      if (y >= clip_.Top && y < clip_.Bottom) c_.FillRect({z.X0, y, xFin, y + lh});
      y += lh;
    }
  }
}

void TPeintreListe::Cellules(const TZone& z) {
  const Integer lv = d_.Horz.LargeurLigne, lh = d_.Vert.LargeurLigne;
  const Integer fixedRows = l_.FixedRows();
  bool accede = false;
  Integer y = z.Y0;
  for (Integer row = z.Row0; row < z.RowFin && y < z.Y1; ++row) {
    const Integer h = l_.HauteurLigne(row);
    if (y >= clip_.Bottom) break;
    if (y + h + lh > clip_.Top) {
      if (row >= fixedRows) {
        // The owner puts its data on this row before the cells read it.
        TListCoord cellule{z.Col0, row};
        if (!accede) {
          if (l_.SurSauverPointeurs) l_.SurSauverPointeurs(&l_);
          if (l_.SurAccederAuPremier) l_.SurAccederAuPremier(&l_, cellule);
          accede = true;
        } else if (l_.SurAvancer) {
          l_.SurAvancer(&l_, cellule);
        }
      }
      Integer x = z.X0;
      for (Integer col = z.Col0; col < z.ColFin && x < z.X1; ++col) {
        const Integer w = l_.LargeurColonne(col);
        TRect r{x, y, x + w, y + h};
        if (Coupe(r)) Cellule(z, col, row, r);
        x += w + lv;
      }
    }
    y += h + lh;
  }
  if (accede && l_.SurRestaurerPointeurs) l_.SurRestaurerPointeurs(&l_);
}

void TPeintreListe::Cellule(const TZone& z, Integer col, Integer row, const TRect& r) {
  const bool donnee = row >= l_.FixedRows();
  const bool creation = l_.EstLigneCreation(row);
  const bool colonneFixe = col < l_.FixedCols() || col >= d_.PremiereFixeDroite;
  TListOWKDrawState etat;
  if (z.Fixe) etat.Include(gdFixed);
  if (donnee && !l_.OWKOptions().Contains(SansSelection) && TableIndContient(l_.Selection(), Cardinal(l_.LigneDonnee(row))))
    etat.Include(gdSelected);
  const bool defaut = l_.DefaulTOWKDrawing();
  // The cell an editing routine works on is cleared to white under its field.
  const bool blanche = l_.EffacerCelluleEditee && l_.CelluleEnEdition() == TListCoord(col, row);
  if (defaut || blanche) {
    c_.Font()->Assign(*l_.Font());
    TColor texte = z.Fixe && !creation ? l_.CouleurTexteFixe() : l_.Font()->Color();
    TColor fond = z.Fixe ? l_.FixedColor() : l_.CouleurFond();
    if (etat.Contains(gdSelected) && !colonneFixe) {
      fond = l_.CouleurSelection();
      // The highlight text, unless it does not read on the selection colour.
      texte = ReadableTextColor(fond, clHighlightText);
    } else if (creation) {
      fond = l_.CreateColor();
      texte = l_.CouleurTexteCreation();
    }
    c_.Font()->SetColor(texte);
    c_.Brush()->SetColor(blanche ? clWhite : fond);
    c_.Brush()->SetStyle(bsSolid);
    c_.FillRect(r);
  }
  TRect rect = r;
  l_.DessinerCellule(col, row, rect, etat);
  if (defaut && l_.Ctl3D() && z.Fixe && !creation) {
    // A raised header: a highlight along the top, and along the left unless
    // the cells of the zone run on without vertical lines.
    c_.Brush()->SetColor(clBtnHighlight);
    c_.Brush()->SetStyle(bsSolid);
    c_.FillRect({r.Left, r.Top, r.Right, r.Top + 1});
    if (l_.Options().Contains(goFixedVertLine) || col == z.Col0) c_.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
  }
}

void TPeintreListe::LibelleCreation() {
  // A list without a long caption draws its creation line through its
  // columns' own routines.
  if (!l_.ModeSkin() || !l_.OWKOptions().Contains(AvecCreation) || l_.ModeInteraction == ModeListeCreation ||
      l_.FixedRows() == 0 || l_.LibelleCreationLong.empty())
    return;
  const Integer row = l_.FixedRows() - 1;
  const Integer derniere = l_.ColCount() - 1;
  TRect ligne = l_.Modele().RectangleZone(d_, 0, row, derniere, row, false);
  if (IsRectEmpty(ligne)) return;
  TRect derniereCellule = l_.Modele().RectangleCellule(d_, derniere, row, false);
  const bool derniereVisible = !IsRectEmpty(derniereCellule);
  TRect r{0, ligne.Top, derniereVisible ? derniereCellule.Right : l_.ClientWidth(), ligne.Bottom};
  if (l_.FixedCols() == 0 && l_.LeftCol() == 0) r.Left += l_.LargeurImageCreationGauche() + 2;
  if (derniereVisible)
    if (TCustomImageList* droite = l_.ImageCreationDroite()) r.Right -= droite->Width() + 2;
  c_.Brush()->SetColor(l_.CreateColor());
  c_.Brush()->SetStyle(bsSolid);
  c_.Font()->Assign(*l_.Font());
  c_.Font()->SetStyle(c_.Font()->Style() + TFontStyles{fsBold});
  c_.Font()->SetColor(l_.CouleurTexteCreation());
  std::string texte = Format("< %s >", {l_.LibelleCreationLong});
  if (c_.TextWidth(texte) + 6 > r.Width()) texte = Format("< %s >", {l_.LibelleCreationCourt});
  DessinerTexteCellule(&c_, r, 3, DT_LEFT | DT_VCENTER, texte, 2);
}

void TOWKCustomList::Paint() {
  TPeintreListe(*this).Peindre();
  PeindreLigneGeste();
}
