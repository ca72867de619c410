/*
 * Keeps named column records and a grid in step, in both directions. Calls that add, move, show or
 * size a column change the record first, then ReconstruireColonnes copies the shown columns and
 * their widths into the grid. When the grid itself reports a sized or moved column,
 * ColWidthsChanged and ColumnMoved write that back to the records, and the reconstruction_ flag
 * keeps a rebuild from being taken for such a report. Drawing goes from grid column to display
 * position to record, whose routine paints the cell.
 */
#include "ui/controls/VclStringList.h"

#include <algorithm>

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

TOWKStringList::TOWKStringList(TComponent* owner) : TOWKDrawList(owner) { Initialiser(); }

TOWKStringList::~TOWKStringList() { SupprimerColonnes(); }

Integer TOWKStringList::AjouterColonne(const std::string& nom, Integer largeur, TDessinColonne entete,
                                       TDessinColonne creation, TDessinColonne donnee, TEditionColonne edition,
                                       const std::string& titre) {
  // Cut before the tests, so that they see the name as stored: two names alike in their first 30
  // characters count as duplicates.
  const std::string n = NomColonneCoupe(nom);
  // Reported, then added all the same: a screen that made the mistake
  // still shows its columns.
  if (n.empty())
    MessageBox("ATTENTION : impossible de gérer une colonne nommée '' ", Application->Title, MB_OK);
  else if (NumeroColonne(n) >= 0)
    MessageBox("ATTENTION : la colonne nommée '" + n + "' existe déjà ", Application->Title, MB_OK);
  TypeColonne c = TypeColonne::Nommee(n, largeur);
  c.DessinEntete = std::move(entete);
  c.DessinCreation = std::move(creation);
  c.DessinDonnee = std::move(donnee);
  c.Edition = std::move(edition);
  c.Titre = titre;
  const Integer nombre = Colonnes().Ajouter(std::move(c));
  if (RightFixedCols() != 0) SetRightFixedCols(0);
  ReconstruireColonnes();
  return nombre;
}

// Empties the records without a rebuild, so ColCount keeps its value until ReconstruireColonnes
// next runs; DessinerCellule therefore tests against NombreAffichees.
void TOWKStringList::SupprimerColonnes() { Colonnes().Vider(); }

std::string TOWKStringList::NomColonneAffichee(Integer position) const {
  return NomColonne(NumeroColonneAffichee(position));
}

Integer TOWKStringList::PositionColonne(const std::string& nom) const {
  return Colonnes().PositionOrdre(NumeroColonne(nom));
}

void TOWKStringList::DeplacerColonne(const std::string& nom, Integer position) {
  DeplacerColonneNumero(NumeroColonne(nom), position);
}

void TOWKStringList::DeplacerColonneNumero(Integer numero, Integer position) {
  if (Colonnes().Deplacer(numero, position)) ReconstruireColonnes();
}

bool TOWKStringList::ColonneAffichee(const std::string& nom) const {
  Integer n = NumeroColonne(nom);
  return n > 0 && Colonnes().Affichee(n);
}

void TOWKStringList::SetColonneAffichee(const std::string& nom, bool affichee) {
  SetColonneAfficheeNumero(NumeroColonne(nom), affichee);
}

void TOWKStringList::SetColonneAfficheeNumero(Integer numero, bool affichee) {
  if (Colonnes().SetAffichee(numero, affichee)) ReconstruireColonnes();
}

bool TOWKStringList::ColonneAffichable(Integer numero) const {
  const TypeColonne* c = Colonnes().Colonne(numero);
  return c && c->Affichable;
}

void TOWKStringList::SetColonneAffichable(const std::string& nom, bool affichable) {
  SetColonneAffichableNumero(NumeroColonne(nom), affichable);
}

void TOWKStringList::SetColonneAffichableNumero(Integer numero, bool affichable) {
  if (Colonnes().SetAffichable(numero, affichable)) ReconstruireColonnes();
}

void TOWKStringList::SetColonneEditable(const std::string& nom, bool editable) {
  SetColonneEditableNumero(NumeroColonne(nom), editable);
}

void TOWKStringList::SetColonneEditableNumero(Integer numero, bool editable) {
  Colonnes().SetEditable(numero, editable);
}

// A named column answers from its record, even when hidden. With 3 columns, number 5 has no record
// and reads grid column 4.
Integer TOWKStringList::LargeurColonne(Integer numero) const {
  if (const TypeColonne* c = Colonnes().Colonne(numero)) return c->Largeur;
  return TOWKCustomList::LargeurColonne(numero - 1);
}

void TOWKStringList::SetLargeurColonne(Integer numero, Integer largeur) {
  if (TypeColonne* c = Colonnes().Colonne(numero)) {
    if (c->Largeur == largeur) return;
    c->Largeur = largeur;
    ReconstruireColonnes();
  } else if (numero >= 1 && numero - 1 < ColCount()) {
    TOWKCustomList::SetLargeurColonne(numero - 1, largeur);
  }
}

Integer TOWKStringList::LargeurColonneParNom(const std::string& nom) const {
  Integer n = NumeroColonne(nom);
  return n < 0 ? TOWKCustomList::LargeurColonne(0) : LargeurColonne(n);
}

void TOWKStringList::SetLargeurColonneParNom(const std::string& nom, Integer largeur) {
  Integer n = NumeroColonne(nom);
  if (n > 0) SetLargeurColonne(n, largeur);
}

void TOWKStringList::SetOrdreEditionColonne(Integer numero, Integer rang) { Colonnes().SetOrdreEdition(numero, rang); }

std::string TOWKStringList::NomColonneEnPosition(Integer x) const {
  const Integer n = Colonnes().NombreAffichees();
  if (x < 0 || n == 0) return "";
  const bool bord = BorderStyle() == bsSingle;
  if (bord && x < 2) return NomColonneAffichee(1);
  const Integer ligne = CalculerDimensions().Horz.LargeurLigne;
  Integer droite = bord ? 2 : 0;
  for (Integer i = 0; i < n && i < ColCount(); ++i) {
    // droite is the last position belonging to column i, its line included. Without a border,
    // widths 50 and 60 with lines of 1 give 51 and 112: 51 is still the first column, 52 the
    // second, and 500 falls through to the last.
    droite += TOWKCustomList::LargeurColonne(i) + ligne;
    if (droite >= x) return NomColonneAffichee(i + 1);
  }
  return NomColonneAffichee(n);
}

Integer TOWKStringList::PositionXColonne(const std::string& nom) const {
  const Integer position = Colonnes().PositionAffichage(NumeroColonne(nom));
  if (position <= 0) return -1;
  const Integer ligne = CalculerDimensions().Horz.LargeurLigne;
  // Starts one past the border so that NomColonneEnPosition finds the same column again: after a
  // first column of 50 and a line of 1, the second starts at 52, while 51 would still name the
  // first.
  Integer x = BorderStyle() == bsSingle ? 3 : 1;
  for (Integer i = 0; i < position - 1; ++i) x += TOWKCustomList::LargeurColonne(i) + ligne;
  return x;
}

void TOWKStringList::SetTitreColonne(Integer position, const std::string& texte) {
  // Trimmed before the cut, so outer spaces use up none of the allowed length; a position that
  // shows no column changes nothing.
  if (TypeColonne* c = Colonnes().Colonne(NumeroColonneAffichee(position)))
    c->Titre = Trim(texte).substr(0, std::size_t(kLongueurTitreColonne));
}

void TOWKStringList::ReconstruireColonnes() {
  // The original hid the control meanwhile against flicker; here the
  // widget repaints once at the end, and the focus stays where it is.
  reconstruction_ = true;
  // Without the flag, the first width set below could notify ColWidthsChanged, which would copy
  // the widths of grid columns not yet filled into their records. With records of 120 and 60 and a
  // grid still at 64, the second record would become 64.
  const Integer n = Colonnes().NombreAffichees();
  try {
    TOWKCustomList::SetColCount(n);
    for (Integer i = 0; i < n; ++i)
      if (const TypeColonne* c = Colonnes().Colonne(Colonnes().NumeroAffichee(i + 1)))
        TOWKCustomList::SetLargeurColonne(i, c->Largeur);
  } catch (...) {
    // Left at true, the flag would make ColWidthsChanged ignore every later sizing by the user.
    reconstruction_ = false;
    throw;
  }
  reconstruction_ = false;
  MettreAJourBarres();
  Redessiner();
}

void TOWKStringList::DessinerCellule(Integer col, Integer row, TRect& rect, TListOWKDrawState state) {
  if (col < Colonnes().NombreAffichees()) {
    TypeColonne* c = Colonnes().Colonne(Colonnes().NumeroAffichee(col + 1));
    if (c && EstLigneCreation(row)) {
      // The creation pictures take their place at the ends of the line.
      const bool derniere = col == ColCount() - RightFixedCols() - 1;
      TCustomImageList* droite = ImageCreationDroite();
      // Only the copy is narrowed, since the pictures and the base call need the whole cell. A
      // left picture of 16 in a cell starting at 100 covers 101 to 116 and the routine draws from
      // 118, which leaves a free pixel on each side of the picture.
      TRect r = rect;
      if (col == 0) {
        Integer gauche = LargeurImageCreationGauche();
        if (gauche > 0) r.Left += gauche + 2;
      }
      if (derniere && droite) r.Right -= droite->Width() + 2;
      if (c->DessinCreation) c->DessinCreation(this, col, row, state, r);
      const Integer milieu = (rect.Top + rect.Bottom) / 2;
      if (col == 0) {
        // The custom bitmap wins over the image list, but only when one is set; otherwise the
        // list's first image is drawn.
        if (CreateBitmap() == cbCustom && ImageCreationPersonnalisee) {
          TBitmap* b = ImageCreationPersonnalisee;
          Canvas()->Draw(rect.Left + 1, milieu - b->Height() / 2, b);
        } else if (TCustomImageList* g = ImageCreationGauche()) {
          g->Draw(Canvas(), rect.Left + 1, milieu - g->Height() / 2, 0);
        }
      }
      if (derniere && droite) droite->Draw(Canvas(), rect.Right - droite->Width() - 1, milieu - droite->Height() / 2, 0);
    } else if (c && row < FixedRows()) {
      if (c->DessinEntete) c->DessinEntete(this, col, row, state, rect);
    } else if (c) {
      if (c->DessinDonnee) c->DessinDonnee(this, col, row, state, rect);
    }
  }
  TOWKDrawList::DessinerCellule(col, row, rect, state);
}

void TOWKStringList::ColWidthsChanged() {
  if (reconstruction_) return;
  // The user sized a column: its record takes the grid's width.
  const Integer n = std::min(Colonnes().NombreAffichees(), ColCount());
  for (Integer i = 0; i < n; ++i) {
    const Integer numero = Colonnes().NumeroAffichee(i + 1);
    TypeColonne* c = Colonnes().Colonne(numero);
    const Integer largeur = TOWKCustomList::LargeurColonne(i);
    // Comparing limits the event to columns whose width really changed. The record is updated
    // before the event, so a handler that calls LargeurColonne with the number it receives reads
    // the new width.
    if (c && c->Largeur != largeur) {
      c->Largeur = largeur;
      if (SurTailleColonneChangee) SurTailleColonneChangee(this, numero);
    }
  }
  TOWKDrawList::ColWidthsChanged();
}

void TOWKStringList::ColumnMoved(Integer from, Integer to) {
  // The display order must follow before anything is drawn, since DessinerCellule finds its record
  // by position. No rebuild is asked for, because the move came from the grid.
  Colonnes().DeplacerAffichage(from, to);
  Redessiner();
  TOWKDrawList::ColumnMoved(from, to);
}

void TOWKStringList::RowMoved(Integer from, Integer to) {
  Redessiner();
  TOWKDrawList::RowMoved(from, to);
}
