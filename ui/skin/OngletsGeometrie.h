// The arithmetic of the tab strips over display collections: a tab's width
// and shape, the caption mode that fits, where each tab goes, the hover
// timing of the tab menus and where the display buttons slide in. The strips
// forward to these plain functions; the tests check them as tables. Qt-free.
//
//   Integer l = LargeurOnglet(52, 10, 13);                 // 75: text + margin + radius
//   TSurvolOnglet s;  s.Entrer();
//   for (int i = 0; i < 16; ++i) if (s.Tic(maintenant)) ...; // the 16th tick drops the menu
#pragma once

#include <vector>

#include "platform/Types.h"

// No tab is narrower than this.
constexpr Integer LargeurMinimaleOnglet = 40;

// The width a caption needs: at least 40, else text + margin + radius.
Integer LargeurOnglet(Integer largeurTexte, Integer margeTexte, Integer rayon);

// The caption mode of a strip: 0 (full captions) when 8 + the tabs' widths
// in that mode less the overlap of every tab but the first stays below the
// strip's width; otherwise 1 (short captions), whether they fit or not.
Byte ChoisirModeLibelle(const std::vector<Integer>& largeursMode0, const std::vector<Integer>& largeursMode1,
                        Integer chevauchement, Integer largeurBande);

// The Left of each tab, given in the strip's list order (index 0 is the
// tab of the last visible object): packed from the left edge + 8 (right
// edge - 8 with droite), each overlapping its right-hand neighbour.
std::vector<Integer> PositionsOnglets(const std::vector<Integer>& largeurs, Integer chevauchement, bool droite,
                                      Integer largeurBande);

// Whether a client point lies in a tab's shape. Rounded right edge (the
// collection strip): the rectangle (0, 0, w - r, h) and the ellipse
// (w - 2r, 0, w, 2h). Rounded corner (the work-group strip): the same
// rectangle, the ellipse (w - 2r, 0, w, 2r) and, when r < h, the rectangle
// (w - r, r, w, h).
bool PointDansOngletArrondi(Integer x, Integer y, Integer largeur, Integer hauteur, Integer rayon);
bool PointDansOngletCoin(Integer x, Integer y, Integer largeur, Integer hauteur, Integer rayon);

// The work-group tab's width in a caption mode, from the collection tab's
// width (herite) and its c visible displays: the active enabled tab makes
// room for its display buttons, the others for c small squares.
Integer LargeurOngletGroupe(Integer herite, bool actifActive, Integer affichages, Integer rayon, Integer margeTexte);

// The hover timing of the tab menus (one timer for the process, ticking
// every 100 ms): the menu drops once the hover reached the delay (1500 ms,
// the 16th tick after entering), or at once when a menu closed less than
// the delay before. Times are milliseconds of GetTickCount.
struct TSurvolOnglet {
  Integer Intervalle = 100;
  Integer Delai = 1500;
  Integer Attente = 0;
  Cardinal DerniereFermeture = 0;  // 0: no menu closed yet
  bool FermetureConnue = false;

  void Entrer() { Attente = 0; }
  void Fermeture(Cardinal maintenant) {
    DerniereFermeture = maintenant;
    FermetureConnue = true;
  }
  // A tick with the pointer in the tab and no menu shown: true to drop it.
  bool Tic(Cardinal maintenant);
};

// The Left of each display button of the active tab, in display order:
// after the tab's caption, 10 pixels apart.
std::vector<Integer> PositionsBoutonsAffichage(Integer gaucheOnglet, Integer largeurTexte,
                                               const std::vector<Integer>& largeursBoutons);
