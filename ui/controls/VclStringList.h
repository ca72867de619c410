// The list the program's screens use (TOWKStringList): a grid-shaped list
// whose columns are named, each with its width, its title (the hint of its
// header) and its own routines to draw its header, creation-line and data
// cells and to edit a cell in place. The grid shows the columns of the
// display order (TColonnesListe): grid column c is the column shown at
// display position c + 1, rebuilt whenever that order changes. Qt-free.
//
//   auto* l = new TOWKStringList(form);
//   l->AjouterColonne("Nom", 120, DessinerEnteteNom, nullptr, DessinerNom, EditerNom, "Nom de la ressource");
//   l->AjouterColonne("Salle", 60, ...);
//   l->SetColonneAffichee("Salle", false);
//
// Positions count from 1: a display position among the shown columns, a
// full position among all of them. Names are cut to 30 characters.
#pragma once

#include <string>

#include "ui/controls/ColonnesListe.h"
#include "ui/controls/VclListe.h"

class TOWKStringList : public TOWKDrawList {
  Q_CLASS(TOWKStringList, TOWKDrawList)
 public:
  explicit TOWKStringList(TComponent* owner = nullptr);
  ~TOWKStringList() override;

  // Adds a column at the end of every order, shown, and rebuilds the grid's
  // columns (RightFixedCols becomes 0). An empty name or a name already
  // present is reported by a message box, and the column is added all the
  // same. Answers the new number of columns.
  Integer AjouterColonne(const std::string& nom, Integer largeur, TDessinColonne entete, TDessinColonne creation,
                         TDessinColonne donnee, TEditionColonne edition, const std::string& titre = "");
  void SupprimerColonnes();
  Integer NombreColonnes() const { return Colonnes().Nombre(); }
  // -1 when unknown.
  Integer NumeroColonne(const std::string& nom) const { return Colonnes().NumeroColonne(nom); }
  std::string NomColonne(Integer numero) const { return Colonnes().NomColonne(numero); }
  std::string NomColonneAffichee(Integer position) const;
  // The column shown at a display position, or at a full position (0: the
  // first), -1 when none.
  Integer NumeroColonneAffichee(Integer position) const { return Colonnes().NumeroAffichee(position); }
  Integer NumeroColonneOrdre(Integer position) const { return Colonnes().NumeroOrdre(position); }
  // The full position of a column (-1 when unknown).
  Integer PositionColonne(const std::string& nom) const;
  Integer PositionAffichageColonne(Integer numero) const { return Colonnes().PositionOrdre(numero); }
  // The display position of a column, 0 when hidden.
  Integer PositionColonneParNumero(Integer numero) const { return Colonnes().PositionAffichage(numero); }
  // Moves a column to a full position (0 does nothing), then rebuilds.
  void DeplacerColonne(const std::string& nom, Integer position);
  void DeplacerColonneNumero(Integer numero, Integer position);
  bool ColonneAffichee(const std::string& nom) const;
  bool ColonneAfficheeNumero(Integer numero) const { return Colonnes().Affichee(numero); }
  void SetColonneAffichee(const std::string& nom, bool affichee);
  void SetColonneAfficheeNumero(Integer numero, bool affichee);
  bool ColonneAffichable(Integer numero) const;
  void SetColonneAffichable(const std::string& nom, bool affichable);
  void SetColonneAffichableNumero(Integer numero, bool affichable);
  void SetColonneEditable(const std::string& nom, bool editable);
  void SetColonneEditableNumero(Integer numero, bool editable);
  // By column number (these hide the grid's own width by grid column): the
  // column's width, or beyond the count that of grid column number - 1.
  Integer LargeurColonne(Integer numero) const;
  void SetLargeurColonne(Integer numero, Integer largeur);
  // The width of the first grid column when the name is unknown.
  Integer LargeurColonneParNom(const std::string& nom) const;
  void SetLargeurColonneParNom(const std::string& nom, Integer largeur);
  // The rank of the editing order the column takes (above the count: the
  // last; below 1: refused).
  void SetOrdreEditionColonne(Integer numero, Integer rang);
  // The name of the shown column under a horizontal position counted from
  // the control's left edge, unscrolled ("" before the first, the last
  // beyond it).
  std::string NomColonneEnPosition(Integer x) const;
  // The left edge of a shown column counted the same way.
  Integer PositionXColonne(const std::string& nom) const;
  // The trimmed text becomes the title of the column shown at that display position.
  void SetTitreColonne(Integer position, const std::string& texte);
  // Sets ColCount to the number of shown columns and gives each grid column
  // its column's width, without width notifications.
  void ReconstruireColonnes();

  // The cursor over a header with a hint (the right-click cursor).
  TCursor HintCursor = 2;

 protected:
  void DessinerCellule(Integer col, Integer row, TRect& rect, TListOWKDrawState state) override;
  void ColWidthsChanged() override;
  void ColumnMoved(Integer from, Integer to) override;
  void RowMoved(Integer from, Integer to) override;

 private:
  bool reconstruction_ = false;
};
