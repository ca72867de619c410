// The identity sheet of a resource (teachers, students): a large title,
// then a framed section laid out like a paper form on a grid of seven
// columns (1 the titles, 2 a narrow margin whose left side is the box's
// left border, 3 to 7 the labels and the values), one printed row per row
// of the table below, each drawn by its kind:
//   0 blank; 1 the sheet's title (column 1 over the seven columns and two
//   rows); 2 a section's title, with the line opening the box; 3 the bottom
//   of the box; 4, 5, 6 labels and 7, 8, 9 values, spread over the columns
//   as LigneFiche... says.
//
//   TTableLignes<TLigneFicheIdentite> lignes;
//   AjouterLigneFiche(lignes, LigneFicheTitre, {{1, nom}});
//   AjouterLigneFiche(lignes, LigneFicheLibelles3, {{3, "Nom"}, {4, "Prénom"}});
//   CompleterPageFiche(lignes, lignesParPage);
//   AjouterColonnesFiche(bande, lignes, largeurImprimableMm);   // OnDefinirColonne
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Types.h"
#include "print/modele/TableLignes.h"

class TQRVCLBande;

enum GenreLigneFiche : Byte {
  LigneFicheVide = 0,
  LigneFicheTitre = 1,
  LigneFicheSection = 2,
  LigneFicheBasCadre = 3,
  // Labels: 4 over 3-5 and 6-7; 5 over 3-4, 5-6 and 7; 6 in 3, 4, over 5-6,
  // over 6-7 and in 7. Values 7, 8, 9 the same, bold.
  LigneFicheLibelles1 = 4,
  LigneFicheLibelles2 = 5,
  LigneFicheLibelles3 = 6,
  LigneFicheValeurs1 = 7,
  LigneFicheValeurs2 = 8,
  LigneFicheValeurs3 = 9,
};

struct TLigneFicheIdentite {
  Byte Genre = LigneFicheVide;
  std::array<std::string, 7> Cellules;  // columns 1 to 7, 250 characters at most
  // The students' sheet: the values of columns 3 and 6 bold or regular.
  bool Gras3 = true, Gras6 = true;
};

// A row of that kind with texts in the numbered columns (1 to 7).
void AjouterLigneFiche(TTableLignes<TLigneFicheIdentite>& lignes, Byte genre,
                       std::initializer_list<std::pair<Integer, std::string>> cellules = {});
// Blank rows up to a multiple of the rows per page: the next sheet starts
// on a new page.
void CompleterPageFiche(TTableLignes<TLigneFicheIdentite>& lignes, Cardinal lignesParPage);

// The widths (millimetres) of the seven columns over the printable width:
// the weights 50, 50, 400, 300, 180, 430, 490.
std::array<Extended, 7> LargeursFiche(Extended largeurMm);
// The band's seven columns drawing the current row of `lignes`. The
// students' sheet (`eleve`) differs: column 6 only on kinds 4 and 7 (over
// 6-7), column 7 alone on kinds 5, 6, 8 and 9, neither with a right side,
// the values of columns 3 and 6 in their row's style, and the box's right
// border drawn on kinds 4 to 9 whatever the cells.
void AjouterColonnesFiche(TQRVCLBande& bande, const TTableLignes<TLigneFicheIdentite>& lignes, Extended largeurMm,
                          bool eleve = false);
