// The named columns of the program's lists: each column has a number (its
// rank of addition, from 1), a name of at most 30 characters, a width, a
// title and its own routines to draw its header, creation-line and data
// cells and to edit a cell in place. The columns live in two orders: the
// full order of all columns and the display order of those shown (a
// subsequence of it: a column shown again comes back at the place its full
// position gives); a third list, the editing order, gives the columns the
// creation editing visits, rank by rank. Pure: the named-column list
// (TOWKStringList) and the list's editing loops run on it.
//
//   TColonnesListe c;
//   c.Ajouter(TypeColonne::Nommee("Nom", 120));   // number 1
//   c.Ajouter(TypeColonne::Nommee("Salle", 60));  // number 2
//   c.SetAffichee(1, false);                     // display order: 2
//   c.Deplacer(2, 1);                            // full order: 2, 1
//
// Here although Qt-free: the list control's columns: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/ModeleListe.h"

class TOWKCustomList;

// Draws a cell of a column: list, grid column, row, state, rectangle.
using TDessinColonne =
    std::function<void(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect)>;
// Edits a cell of a column in place: list, grid column, row; `continuer`
// false ends the editing loop, `touche` is the key that ended the entry.
using TEditionColonne = std::function<void(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                           TypeToucheDeValidation& touche)>;

constexpr Integer kLongueurNomColonne = 30;
constexpr Integer kLongueurTitreColonne = 255;
// A column name as the lists keep and compare it: its first 30 characters.
std::string NomColonneCoupe(const std::string& nom);

struct TypeColonne {
  Integer Numero = 0;
  Integer Largeur = 0;
  std::string Nom;
  bool Affichable = true;
  bool Editable = true;
  TDessinColonne DessinEntete, DessinCreation, DessinDonnee;
  TEditionColonne Edition;
  std::string Titre;  // the hint of its header
  static TypeColonne Nommee(const std::string& nom, Integer largeur) {
    TypeColonne c;
    c.Nom = nom;
    c.Largeur = largeur;
    return c;
  }
};

class TColonnesListe {
 public:
  Integer Nombre() const { return Integer(colonnes_.size()); }
  // At the end of both orders and of the editing order, shown, displayable
  // and editable; the name is cut to 30 characters and the title to 255.
  // Answers the new number of columns.
  Integer Ajouter(TypeColonne c);
  void Vider();

  // nullptr outside 1..Nombre().
  TypeColonne* Colonne(Integer numero);
  const TypeColonne* Colonne(Integer numero) const;
  // -1 when no column has that name (compared on its first 30 characters).
  Integer NumeroColonne(const std::string& nom) const;
  // "" outside 1..Nombre().
  std::string NomColonne(Integer numero) const;

  // Display positions count the shown columns, full positions all of them,
  // both from 1.
  Integer NombreAffichees() const { return Integer(affichage_.size()); }
  // The column shown there (0: the first one), -1 when none.
  Integer NumeroAffichee(Integer position) const;
  // The column at a full position (0: the first one), -1 when none.
  Integer NumeroOrdre(Integer position) const;
  // The column's full position, -1 for an unknown number.
  Integer PositionOrdre(Integer numero) const;
  // The column's display position, 0 when it is hidden.
  Integer PositionAffichage(Integer numero) const;
  bool Affichee(Integer numero) const { return PositionAffichage(numero) > 0; }

  // Moves a column to a full position (beyond the count: the last); a shown
  // column moves in the display order too, just after the last shown column
  // it passed going towards the end, just before it going towards the
  // start, and keeps its display place when it passed none. Position 0
  // does nothing. Answers whether the orders changed.
  bool Deplacer(Integer numero, Integer position);
  // Showing puts a displayable hidden column just after the nearest shown
  // column before it in the full order (first when none). Answers whether
  // the display order changed.
  bool SetAffichee(Integer numero, bool affichee);
  // Clearing the flag also hides the column.
  bool SetAffichable(Integer numero, bool affichable);
  // Editable only with an editing routine.
  void SetEditable(Integer numero, bool editable);
  // A column shown at display position `de` moved to `vers` (both from 0,
  // as the grid's columns): its full place follows the column now shown
  // before it (the first place when it is shown first).
  void DeplacerAffichage(Integer de, Integer vers);

  // The editing order: rank r (from 1) holds a column number.
  Integer NombreRangsEdition() const { return Integer(edition_.size()); }
  // -1 outside the ranks.
  Integer ColonneDuRang(Integer rang) const;
  // Puts the column at that rank (above the count: the last rank); ranks
  // below 1 are refused (false).
  bool SetOrdreEdition(Integer numero, Integer rang);

  const std::vector<Integer>& OrdreComplet() const { return complet_; }
  const std::vector<Integer>& OrdreAffichage() const { return affichage_; }

 private:
  std::vector<TypeColonne> colonnes_;  // by number - 1
  std::vector<Integer> complet_, affichage_, edition_;
};
