/*
 * Computes tab positions, widths, hit tests and hover delays from plain numbers. Widths from
 * LargeurOnglet feed ChoisirModeLibelle and PositionsOnglets, which share the same margin of 8 and
 * the same overlap rule, so a change to one must be made in the other. The two hit tests try a
 * cheap rectangle first and fall back on a cached Windows region. Apart from those caches and the
 * counters of TSurvolOnglet, nothing is kept between calls.
 */
#include "ui/skin/OngletsGeometrie.h"

#include <algorithm>

#include "platform/qt/WinApi.h"

Integer LargeurOnglet(Integer largeurTexte, Integer margeTexte, Integer rayon) {
  return std::max<Integer>(LargeurMinimaleOnglet, largeurTexte + margeTexte + rayon);
}

namespace {
Integer Total(const std::vector<Integer>& largeurs, Integer chevauchement) {
  // Widths 75 and 60 with an overlap of 13 give 8 + 75 + 47 = 130; an empty strip gives 8.
  Integer total = 8;
  for (size_t i = 0; i < largeurs.size(); ++i) total += largeurs[i] - (i > 0 ? chevauchement : 0);
  return total;
}

// The left part of a tab is its plain rectangle: a point there is inside
// without building the shape (painting asks for every pixel).
bool DansRectangleGauche(Integer x, Integer y, Integer largeur, Integer hauteur, Integer rayon) {
  return x >= 0 && y >= 0 && x < largeur - rayon && y < hauteur;
}
// The last shape built, kept while the tab's size and radius stay the same
// (main thread only, as every control).
struct TFormeMemorisee {
  Integer Largeur = -1, Hauteur = -1, Rayon = -1;
  HRGN Region = nullptr;
  template <class Construire>
  bool Contient(Integer x, Integer y, Integer largeur, Integer hauteur, Integer rayon, Construire construire) {
    // Rebuilds when there is no region yet or a measure differs. The cache owns the handle, so the
    // old region is deleted before it is replaced.
    if (!Region || largeur != Largeur || hauteur != Hauteur || rayon != Rayon) {
      if (Region) DeleteObject(Region);
      Region = construire();
      Largeur = largeur;
      Hauteur = hauteur;
      Rayon = rayon;
    }
    return PtInRegion(Region, x, y);
  }
};
}  // namespace

Byte ChoisirModeLibelle(const std::vector<Integer>& largeursMode0, const std::vector<Integer>& largeursMode1,
                        Integer chevauchement, Integer largeurBande) {
  (void)largeursMode1;  // short captions are taken whether they fit or not
  // The comparison is strict: a total of 130 in a band of 130 already switches to short captions.
  return Total(largeursMode0, chevauchement) < largeurBande ? 0 : 1;
}

std::vector<Integer> PositionsOnglets(const std::vector<Integer>& largeurs, Integer chevauchement, bool droite,
                                      Integer largeurBande) {
  const size_t n = largeurs.size();
  std::vector<Integer> gauches(n, 0);
  // Index 0 goes rightmost. Widths 75 and 60, overlap 13, band 200: the first tab is at 192 - 75 =
  // 117, the second at 117 - 60 + 13 = 70.
  if (droite) {
    Integer x = largeurBande - 8;
    for (size_t i = 0; i < n; ++i) {
      x -= largeurs[i];
      if (i > 0) x += chevauchement;
      gauches[i] = x;
    }
  } else {
    // Filled from the last index so that index 0 still ends up rightmost: the same widths give 8
    // for the second tab and 68 - 13 = 55 for the first.
    Integer x = 8;
    for (size_t k = 0; k < n; ++k) {
      const size_t i = n - 1 - k;
      if (k > 0) x -= chevauchement;
      gauches[i] = x;
      x += largeurs[i];
    }
  }
  return gauches;
}

bool PointDansOngletArrondi(Integer x, Integer y, Integer largeur, Integer hauteur, Integer rayon) {
  if (DansRectangleGauche(x, y, largeur, hauteur, rayon)) return true;
  // This cache belongs to this function alone. Its key is just the size and radius, so sharing it
  // with PointDansOngletCoin would return the other shape.
  static TFormeMemorisee forme;
  return forme.Contient(x, y, largeur, hauteur, rayon, [&] {
    HRGN region = CreateRectRgn(0, 0, largeur - rayon, hauteur);
    HRGN ellipse = CreateEllipticRgn(largeur - 2 * rayon, 0, largeur, 2 * hauteur);
    CombineRgn(region, region, ellipse, RGN_OR);
    DeleteObject(ellipse);
    return region;
  });
}

bool PointDansOngletCoin(Integer x, Integer y, Integer largeur, Integer hauteur, Integer rayon) {
  if (DansRectangleGauche(x, y, largeur, hauteur, rayon)) return true;
  static TFormeMemorisee forme;
  return forme.Contient(x, y, largeur, hauteur, rayon, [&] {
    HRGN region = CreateRectRgn(0, 0, largeur - rayon, hauteur);
    HRGN ellipse = CreateEllipticRgn(largeur - 2 * rayon, 0, largeur, 2 * rayon);
    CombineRgn(region, region, ellipse, RGN_OR);
    DeleteObject(ellipse);
    // Fills the strip under the rounded corner. For 75 x 20 and radius 13, the ellipse spans x 49
    // to 75 and this rectangle x 62 to 75, y 13 to 20.
    if (rayon < hauteur) {
      HRGN bas = CreateRectRgn(largeur - rayon, rayon, largeur, hauteur);
      CombineRgn(region, region, bas, RGN_OR);
      DeleteObject(bas);
    }
    return region;
  });
}

Integer LargeurOngletGroupe(Integer herite, bool actifActive, Integer affichages, Integer rayon, Integer margeTexte) {
  const Integer c = affichages;
  // With 3 displays and an inherited width of 75: 75 + 54 + 40 = 169, that is buttons of 18 with a
  // gap of 10 around each. With no display the inherited width is kept.
  if (actifActive) return herite + 18 * c + (c > 0 ? 10 * c + 10 : 0);
  return std::max<Integer>(herite, rayon + 2 * margeTexte + 7 * c - 2);
}

bool TSurvolOnglet::Tic(Cardinal maintenant) {
  // The unsigned subtraction stays right when the tick count wraps to 0. FermetureConnue keeps the
  // initial 0 from passing for a recent closing shortly after the count starts.
  const bool recente = FermetureConnue && Integer(maintenant - DerniereFermeture) < Delai;
  if (recente) return true;
  // The tick that brings Attente to the delay still answers false; later ones answer true until
  // Entrer resets the count.
  if (Attente < Delai) {
    Attente += Intervalle;
    return false;
  }
  return true;
}

std::vector<Integer> PositionsBoutonsAffichage(Integer gaucheOnglet, Integer largeurTexte,
                                               const std::vector<Integer>& largeursBoutons) {
  std::vector<Integer> gauches;
  // A tab at 100 with a text of 52 puts its first button at 162; if that one is 18 wide, the next
  // is at 190.
  Integer x = largeurTexte + gaucheOnglet + 10;
  for (Integer l : largeursBoutons) {
    gauches.push_back(x);
    x += l + 10;
  }
  return gauches;
}
