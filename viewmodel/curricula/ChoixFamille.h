// The family choice's rules without widgets: the tick matrix of the
// selected elements' headings (one column per family of their kind, one row
// per heading rank), the toggling of a tick and the validation that writes
// the matrix back into the family relations. Qt-free.
//
//   TMatriceRubriques m = CalculerMatriceRubriques(GF_Cursus, selection);
//   BasculerCelluleRubrique(m, 0, 2);       // the third heading of the first family
//   ValiderMatriceRubriques(m, GF_Cursus, selection);
#pragma once

#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// Cell values.
constexpr Byte RubriqueNonCochee = 0;
constexpr Byte RubriqueCocheePartiellement = 1;  // some selected elements have it (grey)
constexpr Byte RubriqueCochee = 2;                // every selected element has it (green)

struct TMatriceRubriques {
  std::vector<Cardinal> Familles;           // the kind's families, in rank order
  std::vector<Integer> NombresRubriques;    // headings of each family
  Integer MaxRubriques = 0;                 // rows: the largest heading count of the kind
  std::vector<std::vector<Byte>> Cellules;  // [family][heading rank - 1]

  Integer NombreFamilles() const { return Integer(Familles.size()); }
  Byte Cellule(Integer famille, Integer rang) const;  // rank from 1; 0 outside
};

// The matrix of the elements (record numbers of the kind's table): a heading
// every element has is ticked green, one only some have (or the elements
// differing in that family, or some having none) grey.
TMatriceRubriques CalculerMatriceRubriques(Byte genre, const std::vector<Cardinal>& elements);

// A click on the cell of family f (from 0) and heading rank (from 1): a
// ticked cell is cleared; a clear cell of a heading the family has clears
// the family's other cells and is ticked green (one heading per family).
// Answers whether the matrix changed.
bool BasculerCelluleRubrique(TMatriceRubriques& matrice, Integer famille, Integer rang);

// The first family column to show for the kind (two list columns per
// family): 0 while the family the lists show has a rank below 4, else
// 2 x rank - 6.
Integer PremiereColonneChoixFamille(Cardinal rangAffiche);

// Whether the user may change the headings of every element: a TD or option
// part needs DroitModifierTD, a class DroitModifierDiplome; other kinds need
// no more than the data operations check. Answers the first element refused
// (0 when none) for the resource kinds.
Cardinal ElementSansDroitFamille(Byte genre, const std::vector<Cardinal>& elements);

// Writes the matrix back: every relation to a heading whose cell is clear is
// deleted, then every element gets each green heading (grey cells change
// nothing). The rights of every element are checked before anything
// changes: one refusal shows "SupRessourceSuppressionImpossibleDroitUtilisateur"
// and nothing is written. Answers whether the matrix was written.
bool ValiderMatriceRubriques(const TMatriceRubriques& matrice, Byte genre, const std::vector<Cardinal>& elements);

// The dialog's controls, each named as its control: the grid and the
// validation while the kind has families, the message in the grid's place
// otherwise.
struct TVueChoixFamille {
  TEtatControle ListeFamille, PanelAucuneFamille, BtnValider;
};
TVueChoixFamille VueChoixFamille(const TMatriceRubriques& matrice);
