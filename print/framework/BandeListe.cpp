// The page band of the list report: its columns, the printing of its lines
// with the automatic grid lines, and the drawing helpers of the cell
// routines.
#include <algorithm>
#include <cmath>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"

// Chooses the sides a cell gets from the report's line settings alone. ligneCourante counts data
// lines from 1 over the whole report, not within the page. A line is framed while it is not among
// the last LignesFinHorsCadre lines: with 50 lines and 2 outside the frame, lines up to 48 are
// framed.
Byte CotesAutomatiques(const TReglesTraits& r, Cardinal ligneCourante, bool ligneFixe, bool premiereColonne,
                       bool derniereColonne) {
  // Leaves before the differences below, which need NombreLignes to be at least
  // LignesFinHorsCadre.
  if (r.NombreLignes < r.LignesFinHorsCadre) return 0;
  const bool encadree = r.NombreLignes - r.LignesFinHorsCadre >= ligneCourante;
  const Cardinal parPage = r.NombreLignesParPage;
  Byte cotes = 0;
  if (r.TraitsVerticaux && encadree && !ligneFixe) cotes |= CoteBandeGauche | CoteBandeDroite;
  if (r.CadreTableau) {
    if (parPage > 0 && ligneCourante % parPage == 1 && !(r.NombreLignes == 1 && r.LignesFinHorsCadre == 1))
      cotes |= CoteBandeHaut;
    if (encadree) {
      if (parPage > 0 && ligneCourante % parPage == 0) cotes |= CoteBandeBas;
      if (premiereColonne) cotes |= CoteBandeGauche;
      if (derniereColonne) cotes |= CoteBandeDroite;
    }
    if (ligneCourante == r.NombreLignes - r.LignesFinHorsCadre) cotes |= CoteBandeBas;
    if (r.LignesFinHorsCadre != 0 && ligneCourante == r.NombreLignes - r.LignesFinHorsCadre + 1) cotes |= CoteBandeHaut;
  }
  if (r.TraitsHorizontaux && encadree && !ligneFixe) cotes |= CoteBandeHaut | CoteBandeBas;
  return cotes;
}

TQRVCLBande::TQRVCLBande(TEtatListe* etat, TComponent* proprietaire) : etat_(etat), proprietaire_(proprietaire) {}

// Columns print from left to right in the order they are added, and are numbered from 1.
void TQRVCLBande::AjouterColonne(Extended largeur, TRoutineCellule routine) {
  colonnes_.push_back({Integer(colonnes_.size()) + 1, largeur, std::move(routine)});
}

void TQRVCLBande::AjouterColonneObjet(Extended largeur, TRoutineCellule methode) {
  AjouterColonne(largeur, std::move(methode));
}

// Wraps the routine so that the datum, captured by value, travels with the column and comes back
// on each call.
void TQRVCLBande::AjouterColonneDonnee(Extended largeur, TRoutineCelluleDonnee routine, std::intptr_t donnee) {
  AjouterColonne(largeur, [routine = std::move(routine), donnee](TQRVCLBande& b, Integer l, TEtatLigne& e,
                                                                 TCanvas* c, TRect& r) {
    // The wrapper itself is not empty, so the test in Imprimer lets it through; an empty routine
    // has to be caught here.
    if (routine) routine(b, l, e, c, r, donnee);
  });
}

// Climbs the owner chain, starting with the band's owner itself, to the nearest form or frame;
// null when the chain ends without one.
TComponent* TQRVCLBande::FicheProprietaire() const {
  for (TComponent* c = proprietaire_; c; c = c->Owner())
    if (dynamic_cast<TCustomForm*>(c) || dynamic_cast<TCustomFrame*>(c)) return c;
  return nullptr;
}

// The index starts at 0 here, unlike the column numbers, and must be below the number of columns.
Integer TQRVCLBande::LargeurPixels(Integer colonne) const { return etat_->MmVersPixelsX(colonnes_[colonne].Largeur); }

// Columns count from 1 and both ends are included. It adds the same rounded widths as Imprimer, so
// the edges match the printed cells: with widths 30, 50 and 20 from x0_ = 10, columns 2 to 3 span
// 40 to 110. Top and Bottom are left alone. The origin is the one of the last Imprimer.
void TQRVCLBande::EtendueColonnes(TRect& r, Cardinal premiere, Cardinal derniere) const {
  derniere = std::min<Cardinal>(derniere, Cardinal(colonnes_.size()));
  Integer x = x0_;
  for (Cardinal i = 1; i <= derniere; ++i) {
    if (i == premiere) r.Left = x;
    x += LargeurPixels(Integer(i) - 1);
    if (i == derniere) r.Right = x;
  }
}

// Rows count from 0 at the top of the band, fixed rows included, and derniere is inside the
// extent. Each edge is rounded from the full product, so errors don't add up: at 10.4 pixels a
// row, rows 2 to 3 span 21 to 42 below y0_.
void TQRVCLBande::EtendueLignes(TRect& r, Cardinal premiere, Cardinal derniere) const {
  r.Top = y0_ + Integer(std::lround(premiere * hauteurPixels_));
  r.Bottom = y0_ + Integer(std::lround((derniere + 1) * hauteurPixels_));
}

void TQRVCLBande::LargeurImprimableLigne(const TRect& r, TRect& r2) const {
  r2 = r;
  r2.Left = etat_->GaucheImprimable();
  r2.Right = etat_->DroiteImprimable();
}

void TQRVCLBande::RectCorps(TRect& r) const {
  r = {etat_->GaucheImprimable(), etat_->HautLignesDonnees(), etat_->DroiteImprimable(), etat_->BasCorps()};
}

namespace {

bool GrisGarde(TColor c) {
  return c == clBlack || c == clSilver || c == clGray || c == TColor(0xD9D9D9);
}

}  // namespace

// Without colour printing, a background outside the kept greys turns white; appliquer false keeps
// the colour as given.
void TQRVCLBande::FondCellule(TCanvas* c, const TRect& r, TColor couleur, bool appliquer) const {
  if (appliquer && !etat_->Couleur && !GrisGarde(couleur)) couleur = clWhite;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(couleur);
  c->FillRect(r);
}

// Without colour printing, text turns black unless it is already black or one of the listed greys.
// The font stays changed for whatever is drawn next.
void TQRVCLBande::CouleurTexte(TCanvas* c, TColor couleur, TFontStyles style) const {
  if (!etat_->Couleur && couleur != clBlack && couleur != clGray && couleur != clSilver && couleur != clBtnFace)
    couleur = clBlack;
  c->Font()->SetColor(couleur);
  c->Font()->SetStyle(style);
}

void TQRVCLBande::Cadre(TCanvas* c, const TRect& r, Byte cotes, TColor couleur) {
  if (cotes == 0) return;
  c->Pen()->SetColor(couleur);
  c->Pen()->SetStyle(psSolid);
  // Right and Bottom lie just outside the rectangle, so those edges are drawn one pixel inside.
  // LineTo stops before its end point, hence the + 1 on each end.
  const Integer d = r.Right - 1, b = r.Bottom - 1;
  if (cotes & CoteBandeHaut) {
    c->MoveTo(r.Left, r.Top);
    c->LineTo(d + 1, r.Top);
  }
  if (cotes & CoteBandeDroite) {
    c->MoveTo(d, r.Top);
    c->LineTo(d, b + 1);
  }
  if (cotes & CoteBandeBas) {
    c->MoveTo(r.Left, b);
    c->LineTo(d + 1, b);
  }
  if (cotes & CoteBandeGauche) {
    c->MoveTo(r.Left, r.Top);
    c->LineTo(r.Left, b + 1);
  }
}

void TQRVCLBande::EcrireTexte(TCanvas* c, const TRect& r, const std::string& texte, Cardinal format, bool tronquer,
                              const std::string& suffixe) {
  // The text is cut to 255 bytes before it is measured. TronquerTexte reserves one "i" on each
  // side, the same margin as the drawing zone below.
  std::string t = texte.substr(0, 255);
  if (tronquer) TronquerTexte(t, c, 0, suffixe, r);
  const Integer i = c->TextWidth("i");
  TRect zone{r.Left + i, r.Top, r.Right - i, r.Bottom};
  // Without DT_NOPREFIX an ampersand would underline the next character instead of being printed.
  // DT_VCENTER works on single lines only, so DT_SINGLELINE is added unless the text wraps.
  Cardinal drapeaux = format | DT_NOPREFIX;
  if (!(format & DT_WORDBREAK)) drapeaux |= DT_SINGLELINE;
  // The clear brush keeps the text from painting over the cell's background; the former style is
  // put back afterwards.
  const TBrushStyle avant = c->Brush()->Style();
  c->Brush()->SetStyle(bsClear);
  c->DrawText(t, zone, drapeaux);
  c->Brush()->SetStyle(avant);
}

void TQRVCLBande::EcrireCellule(TCanvas* c, const TRect& r, const std::string& texte, Cardinal format, Byte cotes,
                                TColor couleurFond, TFontStyles style, TColor couleurTexte, bool tronquer) const {
  // The fill comes first because it would cover the text, and the frame last so that neither hides
  // its lines.
  FondCellule(c, r, couleurFond, true);
  CouleurTexte(c, couleurTexte, style);
  EcrireTexte(c, r, texte, format, tronquer, ".");
  Cadre(c, r, cotes, clBlack);
}

// Returns true only when the text was shortened. A width of 0 means the width of r. Without room
// inside the margins the text is emptied and the result is false.
bool TQRVCLBande::TronquerTexte(std::string& texte, TCanvas* c, Integer largeur, const std::string& suffixe,
                                const TRect& r) {
  const Integer place = (largeur == 0 ? r.Width() : largeur) - 2 * c->TextWidth("i");
  if (place <= 0) {
    texte.clear();
    return false;
  }
  if (c->TextWidth(texte) <= place) return false;
  std::string court = texte;
  while (!court.empty() && c->TextWidth(court + suffixe) > place) court.pop_back();
  // When no character fits beside the suffix, the suffix alone remains, even if it is too wide
  // itself.
  texte = court + suffixe;
  return true;
}

// Lowers the font one point at a time until the text fits or the size limits stop it. The canvas
// keeps the smaller font; a true result tells the caller that it changed.
bool TQRVCLBande::AjusterHauteurPolice(TCanvas* c, const std::string& texte, Integer hauteur, Integer tailleMin) {
  bool baisse = false;
  while (c->TextHeight(texte) > hauteur && c->Font()->Size() >= tailleMin && c->Font()->Size() > 1) {
    c->Font()->SetSize(c->Font()->Size() - 1);
    baisse = true;
  }
  return baisse;
}

bool TQRVCLBande::AjusterLargeurPolice(TCanvas* c, const std::string& texte, Integer largeur, Integer tailleMin) {
  bool baisse = false;
  // The margin is measured again on each turn, since the "i" narrows with the font.
  while (c->TextWidth(texte) > largeur - 2 * c->TextWidth("i") && c->Font()->Size() >= tailleMin &&
         c->Font()->Size() > 1) {
    c->Font()->SetSize(c->Font()->Size() - 1);
    baisse = true;
  }
  return baisse;
}

void TQRVCLBande::TexteIncline(TCanvas* c, const TRect& r, Integer alignement, Extended angle,
                               const std::string& texte) {
  TFont avant;
  avant.Assign(*c->Font());
  // The angle is in degrees and the font's orientation in tenths: 45 becomes 450.
  c->Font()->SetOrientation(Integer(std::lround(angle * 10)));
  c->Font()->SetPitch(TFontPitch(1));
  const Extended h = c->TextHeight("T") / 2.0;
  Extended x;
  // Alignment 0 starts at the left, 2 at the right, and other values centre the text. The offsets
  // use half the height of a "T".
  if (alignement == 0)
    x = r.Left + h;
  else if (alignement == 2)
    x = r.Right - 1.5 * h;
  else
    x = r.Left + (r.Width() - h) / 2;
  const TBrushStyle style = c->Brush()->Style();
  c->Brush()->SetStyle(bsClear);
  c->TextOut(Integer(std::lround(x)), Integer(std::lround(r.Bottom - h)), texte.substr(0, 255));
  c->Brush()->SetStyle(style);
  c->Font()->Assign(avant);
}

// The shape keeps the height and width of r and slides along its slant with the proportion. For H
// = 40 and 45 degrees, proportion 1 runs from the bottom of r, unshifted, to its top, shifted by
// 40; proportion 1.5 raises both edges by 20 and shifts them 20 further right.
void TQRVCLBande::Parallelogramme(TCanvas* c, const TRect& r, Extended proportion, Extended angle, TColor couleur) {
  const Extended a = angle * M_PI / 180, H = r.Height(), W = r.Width();
  const Integer e = Integer(std::lround(std::tan(a) * H * proportion));
  const Integer g = Integer(std::lround(std::tan(a) * (proportion - 1) * H));
  const Integer bas = r.Bottom - Integer(std::lround((proportion - 1) * H));
  const Integer haut = r.Bottom - Integer(std::lround(H * proportion));
  const Integer w = Integer(W);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(couleur);
  c->Pen()->SetColor(couleur);
  c->Polygon({{r.Left + g, bas}, {r.Left + e, haut}, {r.Left + e + w, haut}, {r.Left + g + w, bas}});
}

// Prints one page of the list. LigneCourante lives in the report and carries on from page to page,
// so the pages must be printed in order.
void TQRVCLBande::Imprimer(TCanvas* c, Integer x0, Integer y0) {
  TEtatListe& e = *etat_;
  c->Font()->SetName(e.FontName);
  c->Font()->SetSize(e.FontSize);
  HauteurLigne = e.HauteurLigne;
  // Millimetres to pixels, kept fractional: 5 mm at 254 dots per inch is 50. This and the origin
  // are set before any cell routine runs, because EtendueLignes and EtendueColonnes read them.
  hauteurPixels_ = e.HauteurLigne * e.Resolution() / 25.4;
  x0_ = x0;
  y0_ = y0;
  // Reads the page's first data line ahead, so that the fixed rows above it can use its values.
  // OnLire is called for that line again when its row comes.
  if (e.OnLire) e.OnLire(nullptr, e.LigneCourante + 1);
  const TReglesTraits regles{e.TraitsHorizontaux, e.TraitsVerticaux, e.CadreTableau,
                             e.NombreLignes,      e.LignesFinHorsCadre, e.NombreLignesParPage};
  const Cardinal lignes = e.NombreLignesParPage + e.LignesFixes;
  for (Cardinal j = 0; j < lignes; ++j) {
    TEtatLigne etat;
    if (j >= e.LignesFixes) {
      etat.EstLigneDonnee = true;
      // Counts the blank rows after the last line as well: 50 lines at 40 a page leave the count
      // at 80.
      ++e.LigneCourante;
      if (e.LigneCourante <= e.NombreLignes) {
        etat.LigneLue = true;
        if (e.OnLire) e.OnLire(nullptr, e.LigneCourante);
      }
    } else {
      etat.EstLigneFixe = true;
    }
    etat.PremiereLigneDonnees = j == e.LignesFixes;
    etat.DerniereLignePage = j + 1 == lignes;
    etat.DerniereLigne = e.LigneCourante == e.NombreLignes;
    Integer x = x0;
    for (std::size_t k = 0; k < colonnes_.size(); ++k) {
      TRect r{x, y0 + Integer(std::lround(j * hauteurPixels_)), x + LargeurPixels(Integer(k)),
              y0 + Integer(std::lround((j + 1) * hauteurPixels_))};
      x = r.Right;
      // The routine receives r by reference and may change it; the grid lines need the cell as it
      // was.
      const TRect cellule = r;
      const bool sansFiche = etat.EstLigneDonnee && !etat.LigneLue;
      // With CellulesDesFichesSeulement, rows past the last line skip their routine but still go
      // through the grid lines. Fixed rows keep theirs.
      if (colonnes_[k].Routine && !(CellulesDesFichesSeulement && sansFiche))
        colonnes_[k].Routine(*this, Integer(j), etat, c, r);
      // Drawn after the routine, whose background would otherwise cover the lines.
      Cadre(c, cellule,
            CotesAutomatiques(regles, e.LigneCourante, etat.EstLigneFixe, k == 0, k + 1 == colonnes_.size()),
            clBlack);
    }
  }
}
