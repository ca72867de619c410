// The order of the content lines of the course blocks as the content-order
// frame of the planning configuration edits it: per resource kind the rows
// of the list (its lines by order, the site line left out while the
// establishment uses no sites), the fixed first line of groups and classes,
// the state of the two arrows, the moves and the shown flag. Rows count
// from 0. Logic only, no widget.
//
//   auto lignes = LignesContenuCours(LignesAffichage(), 2, sites);
//   Integer ligne = DeplacerLigneContenuCours(LignesAffichage(), 2, sites, 3, true);  // 2, or -1
#pragma once

#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"
#include "viewmodel/grid/LignesAffichage.h"

std::vector<TypeLigneAffichage> LignesContenuCours(const TTableLignesAffichage& table, Byte genre, bool sites);
// The classes, TD or option line of groups and classes: always first.
bool LigneFixeContenuCours(const TypeLigneAffichage& ligne);

// The arrows for the selected rows: both off when a fixed line is selected
// or not exactly one row is; up when the row is not the first (nor the
// second under a fixed first line); down when it is not the last.
struct TFlechesContenuCours {
  bool Monter = false, Descendre = false;
  bool operator==(const TFlechesContenuCours&) const = default;
};
TFlechesContenuCours FlechesContenuCours(const std::vector<TypeLigneAffichage>& lignes,
                                         const std::vector<Integer>& selection);

// The line at a row exchanges its order with the row above (or below):
// refused (-1) for the fixed line, a move above it, or past either end;
// else answers the row the line went to.
Integer DeplacerLigneContenuCours(TTableLignesAffichage& table, Byte genre, bool sites, Integer ligne, bool monter);
// The shown flag of the line at a row toggled, its order kept; false when
// there is no such row.
bool BasculerLigneContenuCours(TTableLignesAffichage& table, Byte genre, bool sites, Integer ligne);

// The frame's boxes that follow the preferences, each named as its control:
// the session number's box, and the course colour's buttons (0 subject, 1
// typology, 2 site; another mode ticks none), the site's shown only while
// the establishment uses sites.
struct TVueContenuCours {
  TEtatControle CheckBoxNumeroOrdreSession, RadioBtnCouleurMatiere, RadioBtnCouleurTypologie, RadioBtnCouleurSite;
};
struct TDonneesContenuCours {
  bool NumeroOrdreSeance = false;  // the session number shown on the blocks
  Byte ModeCouleur = 0;            // the course colour's mode
  bool Sites = false;              // the establishment uses sites
};
void ReglerVueContenuCours(const TDonneesContenuCours& d, TVueContenuCours& v);
