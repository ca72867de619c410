/*
 * Turns the week sets of one candidate place into two colours, two week counts and the rectangles
 * to draw them in. SemainesNotation builds the sets, CouleursNotation picks the colours from them,
 * and ComptesNotation needs both results to decide whether numbers are worth showing. The
 * functions keep no state, and the font fitting reaches the text only through the measuring
 * function it is given.
 */
#include "viewmodel/grid/NotationPlaces.h"

#include <algorithm>

#include "platform/WinTypes.h"

namespace notation {

using Dom = TypeDomaineHebdomadaire;

namespace {

Integer Compte(const Dom& d) { return TMethodesDomaine::NombreSemaines(d); }

// A margin keeping `part` tenths of the side: a ratio of 0 or less keeps
// the whole side; a margin of 1 on a side longer than 5 becomes 2.
Integer Marge(Integer cote, Integer part) {
  // A side of 50 at 6 tenths keeps 30, giving margins of 10. A side of 10 at 8 tenths keeps 8, and
  // its margin of 1 is widened to 2.
  Integer garde = MulDiv(cote, part, 10);
  if (garde <= 0) garde = cote;
  Integer marge = (cote - garde) / 2;
  if (marge == 1 && cote > 5) marge = 2;
  return marge;
}

}  // namespace

TColor CouleurIndisponible(bool indispoToutes) { return indispoToutes ? clRed : CouleurIndispoPartielle; }

TColor CouleurFondCellule(TColor grille, bool indisponible, bool indispoToutes, bool souhait, bool souhaitToutes) {
  if (indisponible) return CouleurIndisponible(indispoToutes);
  if (souhait) return souhaitToutes ? clGreen : CouleurVoeuPartiel;
  return grille;
}

TSemainesNotation SemainesNotation(const Dom& enJeu, const Dom& toleres, const Dom& feries, const Dom& bloquantes,
                                   Integer n) {
  TSemainesNotation s;
  s.S = enJeu;
  s.B = bloquantes + feries;
  // A week both tolerated and blocking counts as blocking, so B and T never overlap.
  s.T = toleres - s.B;
  s.n = n;
  return s;
}

TCouleursNotation CouleursNotation(const TSemainesNotation& s, bool marquee, TColor cellule, TColor grille,
                                   bool indisponible, bool indispoToutes) {
  if (s.n == 0) return {cellule, cellule};
  if (marquee) return {CouleurCreme, CouleurCreme};
  const Dom possibles = s.S - s.B;
  // Tolerated weeks count towards n. With S 1 to 10, B 1 and 2, T 3 and 4 and n 6, eight weeks are
  // possible and 5 to 10 are free, so the right half is cream.
  if (Compte(possibles) >= s.n)
    return {CouleurBleuClair, (possibles - s.T).EstVide() ? CouleurBleuClair : CouleurCreme};
  if (indisponible) {
    const TColor c = CouleurIndisponible(indispoToutes);
    return {c, c};
  }
  return {grille, grille};
}

TCouleursNotation CouleursNotationHebdomadaire(const Dom& q, const Dom& x, const Dom& bloquantesOuFeries,
                                               const Dom& toleres, TColor cellule, bool indisponible,
                                               bool indispoToutes) {
  // Weeks in x are lifted from the constraints first: a blocking week 4 is ignored if x holds it.
  // One blocking week left in q is enough to drop the rating.
  if (q.EstVide() || !(q * (bloquantesOuFeries - x)).EstVide()) return {cellule, cellule};
  if (!(q * (toleres - x)).EstVide()) return {CouleurBleuClair, CouleurBleuClair};
  if (indisponible) {
    const TColor c = CouleurIndisponible(indispoToutes);
    return {c, c};
  }
  return {CouleurCreme, CouleurCreme};
}

TComptesNotation ComptesNotation(const TSemainesNotation& s, const TCouleursNotation& c, Integer placeDuJour,
                                 Integer duree, Integer placesParJour) {
  TComptesNotation k;
  if (c.Gauche == CouleurCreme && c.Droite == CouleurCreme) return k;
  if (c.Gauche == clRed && c.Droite == clRed) return k;
  // The course must end within the day: with 10 places, a duration of 2 fits from place 8 but not
  // from 9.
  if (placeDuJour + duree > placesParJour || s.n <= 0) return k;
  if ((s.S - s.T).EstVide()) return k;
  const Dom possibles = s.S - s.B;
  const Dom libres = possibles - s.T;
  if (!libres.EstVide()) {
    k.Libres = Compte(libres);
    // When free weeks fall short, tolerated ones fill the gap: n 6 with 4 free and 3 tolerated
    // gives 4 and 2.
    k.Toleres = std::min(Compte(possibles - libres), s.n - k.Libres);
  } else {
    k.Libres = 0;
    k.Toleres = std::min(Compte(possibles), s.n);
  }
  // A count equal to n means one kind of week covers the whole need, so no numbers are written.
  k.Affiches = k.Libres != s.n && k.Toleres != s.n && (k.Libres != 0 || k.Toleres != 0);
  if (!k.Affiches) k.Libres = k.Toleres = 0;
  return k;
}

TRectanglesNotation RectanglesNotation(const TRect& cellule) {
  TRectanglesNotation r;
  r.MargeH = Marge(cellule.Width(), 6);
  r.MargeV = Marge(cellule.Height(), 8);
  const TRect interieur{cellule.Left + r.MargeH, cellule.Top + r.MargeV, cellule.Right - r.MargeH,
                        cellule.Bottom - r.MargeV};
  // An odd width gives its extra pixel to the right half: 31 splits into 15 and 16.
  const Integer milieu = interieur.Left + interieur.Width() / 2;
  r.Gauche = {interieur.Left, interieur.Top, milieu, interieur.Bottom};
  r.Droite = {milieu, interieur.Top, interieur.Right, interieur.Bottom};
  r.MargeGauche = {cellule.Left, cellule.Top, interieur.Left, cellule.Bottom};
  r.MargeDroite = {interieur.Right, cellule.Top, cellule.Right, cellule.Bottom};
  return r;
}

Integer TaillePoliceCompteur(Integer hauteurAjustee) {
  if (hauteurAjustee > 10) return 8;
  if (hauteurAjustee >= 9) return 7;
  return 6;
}

Integer HauteurPoliceAjusteeCalcul(Integer hauteur, Integer largeur, Integer hauteurRectangle,
                                   const std::function<Integer(Integer)>& largeurTexte) {
  Integer h = std::max(hauteur, 1);
  const Integer texte = largeurTexte(h);
  if (texte > largeur && texte > 0) {
    // Height 20 for a text 40 wide in a width of 15 becomes 7. The product is taken in 64 bits so
    // it cannot overflow.
    h = std::max<Integer>(1, Integer(Int64(h) * std::max(largeur, 0) / texte));
    while (h > 1 && largeurTexte(h) > largeur) --h;
  }
  // The result is at least 1 even for a rectangle without height.
  return std::max(1, std::min(h, hauteurRectangle));
}

}  // namespace notation
