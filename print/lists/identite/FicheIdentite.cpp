/*
 * Builds a paper-like form from rows that each hold a kind and seven texts, then paints it one
 * cell at a time. Callers append rows, pad them to whole pages, and register seven columns on a
 * band. Each column's callback reads the table's current row only when it draws, so the table must
 * outlive the band's columns. The kind of the row decides which columns draw, how far their text
 * spreads and which sides of the box they trace.
 */
#include "print/lists/identite/FicheIdentite.h"

#include <cmath>

#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"

namespace {

// The weights must add up to SommePoids, or the columns no longer fill the width asked for: 190 mm
// gives 5, 5, 40, 30, 18, 43 and 49 mm.
constexpr Integer Poids[7] = {50, 50, 400, 300, 180, 430, 490};
constexpr Integer SommePoids = 1900;

// Where a cell of a label or value row spans (first, last column), and
// whether it draws its right side; {0, 0} draws nothing.
struct TEtendue {
  Integer Premiere = 0, Derniere = 0;
  bool Droite = false;
};
// Value kinds 7 to 9 are brought down to label kinds 4 to 6, so that a value falls exactly under
// its label: kind 8 in column 5 becomes kind 5 and spans 5 to 6. The students' cases for columns 6
// and 7 come first because they replace those of the switch.
TEtendue EtendueCellule(Byte genre, Integer colonne, bool eleve) {
  const Byte g = genre >= LigneFicheValeurs1 ? Byte(genre - 3) : genre;
  if (eleve && colonne == 6) return g == LigneFicheLibelles1 ? TEtendue{6, 7, false} : TEtendue{};
  if (eleve && colonne == 7) return g == LigneFicheLibelles1 ? TEtendue{} : TEtendue{7, 7, false};
  switch (g) {
    case LigneFicheLibelles1:
      if (colonne == 3) return {3, 5, false};
      if (colonne == 6) return {6, 7, true};
      break;
    case LigneFicheLibelles2:
      if (colonne == 3) return {3, 4, false};
      if (colonne == 5) return {5, 6, false};
      if (colonne == 7) return {7, 7, true};
      break;
    case LigneFicheLibelles3:
      if (colonne == 3 || colonne == 4) return {colonne, colonne, false};
      if (colonne == 5) return {5, 6, false};
      if (colonne == 6) return {6, 7, true};
      if (colonne == 7) return {7, 7, true};
      break;
    default: break;
  }
  return {};
}

void Cellule(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r, Integer colonne,
             const TLigneFicheIdentite& l, bool eleve) {
  if (e.EstLigneFixe || !e.LigneLue) return;
  const Byte genre = l.Genre;
  // The sizes set below are relative to the current one (+6, +4, -1) and are not put back before
  // returning, so this guard has to stay ahead of them; otherwise they would add up from cell to
  // cell.
  TGardePolice police(c);
  b.CouleurTexte(c, clBlack, {});
  if (genre == LigneFicheTitre || genre == LigneFicheSection) {
    // Column 1 alone writes the title over the whole width; the other six leave so as not to draw
    // over it.
    if (colonne != 1) return;
    TRect z = r;
    b.EtendueColonnes(z, 1, 7);
    b.EtendueLignes(z, Cardinal(ligne), Cardinal(ligne) + 1);
    const Integer taille = c->Font()->Size();
    c->Font()->SetSize(taille + (genre == LigneFicheTitre ? 6 : 4));
    b.CouleurTexte(c, clBlack, TFontStyles{fsBold});
    const std::string& titre = l.Cellules[0];
    TQRVCLBande::EcrireTexte(c, z, titre, (genre == LigneFicheTitre ? DT_CENTER : DT_LEFT) | DT_TOP | DT_SINGLELINE,
                             false, "");
    if (genre == LigneFicheSection) {
      // The line that opens the box: from after the title, a third of the
      // way down, to the right edge, then down to the bottom.
      const Integer x = z.Left + Integer(std::ceil(1.6 * c->TextWidth(titre)));
      // The zone is two rows high: with rows of 30 pixels the line lies 20 below the top, and the
      // right side runs down through the following row.
      const Integer y = z.Top + (z.Bottom - z.Top) / 3;
      c->Font()->SetSize(taille);
      c->Pen()->SetColor(clBlack);
      c->Pen()->SetStyle(psSolid);
      c->MoveTo(x, y);
      c->LineTo(z.Right - 1, y);
      c->LineTo(z.Right - 1, z.Bottom);
    }
    return;
  }
  if (genre == LigneFicheBasCadre) {
    if (colonne == 2) TQRVCLBande::Cadre(c, r, CoteBandeGauche | CoteBandeBas, clBlack);
    else if (colonne >= 3 && colonne <= 6) TQRVCLBande::Cadre(c, r, CoteBandeBas, clBlack);
    else if (colonne == 7) TQRVCLBande::Cadre(c, r, CoteBandeBas | CoteBandeDroite, clBlack);
    return;
  }
  if (genre < LigneFicheLibelles1 || genre > LigneFicheValeurs3) return;
  if (colonne == 2) {
    TQRVCLBande::Cadre(c, r, CoteBandeGauche, clBlack);
    return;
  }
  // The students' box's right border, whatever column 7 shows.
  if (eleve && colonne == 7) TQRVCLBande::Cadre(c, r, CoteBandeDroite, clBlack);
  const TEtendue t = EtendueCellule(genre, colonne, eleve);
  // Column 1 and the columns covered by a neighbour stop here, so a text stored in one of them is
  // not printed, for example column 4 of kind 4.
  if (t.Premiere == 0) return;
  TRect z = r;
  b.EtendueColonnes(z, Cardinal(t.Premiere), Cardinal(t.Derniere));
  const std::string& texte = l.Cellules[std::size_t(colonne - 1)];
  if (genre >= LigneFicheValeurs1) {
    const bool gras = colonne == 3 ? l.Gras3 : colonne == 6 ? l.Gras6 : true;
    b.CouleurTexte(c, clBlack, gras ? TFontStyles{fsBold} : TFontStyles{});
    TQRVCLBande::EcrireTexte(c, z, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
  } else {
    // Labels are one size smaller and start a sixth of the way down, 5 pixels in a cell of 30,
    // while values are centred vertically.
    c->Font()->SetSize(c->Font()->Size() - 1);
    TRect t2 = z;
    t2.Top += (z.Bottom - z.Top) / 6;
    TQRVCLBande::EcrireTexte(c, t2, texte, DT_LEFT | DT_TOP | DT_SINGLELINE, false, "");
  }
  if (t.Droite) TQRVCLBande::Cadre(c, z, CoteBandeDroite, clBlack);
}

}  // namespace

// A column outside 1 to 7 is ignored, a longer text is cut at 250, and when a column is given
// twice the last text stays.
void AjouterLigneFiche(TTableLignes<TLigneFicheIdentite>& lignes, Byte genre,
                       std::initializer_list<std::pair<Integer, std::string>> cellules) {
  TLigneFicheIdentite& l = lignes.Ajouter();
  l.Genre = genre;
  for (const auto& [colonne, texte] : cellules)
    if (colonne >= 1 && colonne <= 7) l.Cellules[std::size_t(colonne - 1)] = texte.substr(0, 250);
}

void CompleterPageFiche(TTableLignes<TLigneFicheIdentite>& lignes, Cardinal lignesParPage) {
  // Zero would make the modulo below a division by zero. Otherwise 27 rows with 40 per page become
  // 40, and a table that is empty or already at a multiple gains nothing.
  if (lignesParPage == 0) return;
  while (lignes.Nombre() % lignesParPage != 0) lignes.Ajouter();
}

std::array<Extended, 7> LargeursFiche(Extended largeurMm) {
  std::array<Extended, 7> l{};
  for (std::size_t i = 0; i < 7; ++i) l[i] = largeurMm * Poids[i] / SommePoids;
  return l;
}

void AjouterColonnesFiche(TQRVCLBande& bande, const TTableLignes<TLigneFicheIdentite>& lignes, Extended largeurMm,
                          bool eleve) {
  const std::array<Extended, 7> largeurs = LargeursFiche(largeurMm);
  for (Integer colonne = 1; colonne <= 7; ++colonne)
    bande.AjouterColonne(largeurs[std::size_t(colonne - 1)],
                         [&lignes, colonne, eleve](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
                           Cellule(b, ligne, e, c, r, colonne, lignes.Courante(), eleve);
                         });
}
