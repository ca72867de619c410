/*
 * Builds the import preview grid and keeps its hint in step with the mouse. The creation function
 * wires the mouse and column events to the caller's callbacks, and may receive empty callbacks.
 * The fill function then recreates the columns, whose drawing callbacks ask ApercuImport.h for
 * titles and cell looks at paint time, so no cell text is stored here. Columns count from 1 for
 * callers and from 0 in the grid, hence the + 1 and - 1 along the way.
 */
#include "exchange/ecrans/ApercuFicheImport.h"

#include <memory>
#include <string>

#include "exchange/import/ApercuImport.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclStringList.h"

namespace {

// The title column (from 1) under the point, 0 elsewhere.
int ColonneTitre(TOWKStringList* liste, Integer x, Integer y) {
  const TListCoord c = liste->CelluleEnPosition(liste->CalculerDimensions(), x, y);
  // Shifting the grid's column by one leaves 0 free to mean "not on a title": grid column 0 gives
  // 1, which the callers can test as true.
  return c.Y >= 0 && c.Y < liste->FixedRows() && c.X >= 0 ? int(c.X) + 1 : 0;
}

}  // namespace

std::string EvaluerBulleApercuImport(TOWKStringList* liste, TListCoord& derniere, Integer x, Integer y) {
  const TListCoord c = liste->CelluleEnPosition(liste->CalculerDimensions(), x, y);
  // `derniere` is set only for a cell with a text, so this shortcut never applies to a cell
  // without one: that cell is looked up again on each move.
  if (c.X >= 0 && c.Y >= liste->FixedRows() && derniere == c) return liste->Hint();
  std::string texte;
  if (c.X >= 0 && c.Y >= liste->FixedRows() && c.Y < liste->RowCount())
    texte = TexteBulleCelluleImport(std::uint32_t(liste->LigneDonnee(c.Y)), int(c.X) + 1);
  liste->SetHint(texte);
  if (texte.empty()) {
    // Forgetting the cell lets its hint show again when the pointer leaves it and comes back.
    derniere = TListCoord{-1, -1};
    if (Application) Application->CancelHint();
    return texte;
  }
  derniere = c;
  if (Application) Application->ShowHintFor(liste, liste->ClientToScreen(TPoint{x, y}));
  return texte;
}

TOWKStringList* CreerApercuImport(TWinControl* parent, const TRect& place, std::function<void(int)> surTitre,
                                  std::function<void(int)> surPression, std::function<void()> surRedimension) {
  auto* liste = new TOWKStringList(parent);
  liste->SetParent(parent);
  liste->SetBounds(place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top);
  liste->SetFixedCols(0);
  liste->OnMouseUp = [liste, surTitre](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    if (bouton != mbLeft || !surTitre) return;
    if (const int colonne = ColonneTitre(liste, x, y)) surTitre(colonne);
  };
  liste->OnMouseDown = [liste, surPression](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    if (surPression) surPression(ColonneTitre(liste, x, y));
  };
  liste->OnColWidthsChanged = [surRedimension](TObject*) {
    if (surRedimension) surRedimension();
  };
  liste->SetShowHint(true);
  // The position must outlive this call and keep its value between two mouse moves, so the handler
  // shares ownership of it.
  auto derniere = std::make_shared<TListCoord>(TListCoord{-1, -1});
  liste->OnMouseMove = [liste, derniere](TObject*, TShiftState, Integer x, Integer y) {
    EvaluerBulleApercuImport(liste, *derniere, x, y);
  };
  return liste;
}

void RemplirApercuImport(TOWKStringList* liste, int genre, std::uint32_t lignes, int colonnes) {
  // Columns are appended below, so a second fill would otherwise add to the previous kind's
  // columns.
  liste->SupprimerColonnes();
  for (int c = 1; c <= colonnes; ++c) {
    const std::string titre = TitreColonneApercu(genre, c);
    auto entete = [genre, c](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
      DessinerTexteCellule(l->Canvas(), r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TitreColonneApercu(genre, c), 0);
    };
    auto cellule = [genre, c](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
      // `row` is a grid row, title rows included; LigneDonnee turns it into the data row the
      // aspect is looked up by.
      const TAspectCelluleApercu a = AspectCelluleApercu(genre, std::uint32_t(l->LigneDonnee(row)), c);
      if (!a.Dessinee) return;
      TCanvas* canvas = l->Canvas();
      canvas->Font()->SetColor(a.Rouge ? TColor(0x0000FF) : TColor(0));
      TFontStyles style;
      if (a.Gras) style.Include(fsBold);
      if (a.Italique) style.Include(fsItalic);
      canvas->Font()->SetStyle(style);
      canvas->Brush()->SetColor(a.FondLigne ? TColor(0xEEEEEE) : TColor(0xFFFFFF));
      DessinerTexteCellule(canvas, r, 5, DT_LEFT | DT_VCENTER | DT_SINGLELINE, a.Texte, 2);
    };
    // The title is measured here for the width alone, with 50 pixels to spare; the header callback
    // fetches it again when it draws.
    liste->AjouterColonne(IntToStr(c), liste->Canvas()->TextWidth(titre) + 50, entete, nullptr, cellule, nullptr);
  }
  // The row count includes the title rows: 10 data rows under 1 fixed row make 11.
  liste->SetRowCount(liste->FixedRows() + Integer(lignes));
  liste->Invalidate();
}

TPoint PositionMenuColonneImport(TOWKStringList* liste, int colonne) {
  const TRect r = liste->RectangleCellule(colonne - 1, liste->FixedRows());
  return liste->ClientToScreen(TPoint{r.Left, r.Top});
}

int NombreColonnesApercuImport(TOWKStringList* liste) { return int(liste->NombreColonnes()); }
int NombreLignesApercuImport(TOWKStringList* liste) { return int(liste->RowCount() - liste->FixedRows()); }
