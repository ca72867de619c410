// The list's selection (a sorted set of data rows), the requests it sends
// its owner before a gesture and the notifications after it, the keyboard
// and the type-ahead search, and the context menu.
#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"

// Raised for the length of one column routine, then put back to its former value rather than to
// false, so a routine run inside another does not clear it.
bool EditionListeEnCours = false;
// The modifier keys of the last KeyDown, stored even when the inherited handling has already
// zeroed the key.
TShiftState DernierEtatTouchesListe;

// --- the selection set ------------------------------------------------------------------------

bool TOWKCustomList::SelectionnerLigne(Integer ligne) {
  // Data rows count from 1. Zero and negatives are turned away before the cast, since -1 as an
  // unsigned number would enter the set as a huge row.
  if (ligne < 1) return false;
  return TableIndAjouterTrie(selection_, Cardinal(ligne));
}

bool TOWKCustomList::DeselectionnerLigne(Integer ligne) { return ligne >= 1 && TableIndSupprimer(Cardinal(ligne), selection_); }

bool TOWKCustomList::LigneEstSelectionnee(Integer ligne) const {
  return selection_.NombreElements > 0 && ligne >= 1 && TableIndContient(selection_, Cardinal(ligne));
}

// i counts from 1 and Elements from 0: with rows 3 and 7 selected, i = 2 gives 7 and i = 3 gives
// 0, which is no data row.
Integer TOWKCustomList::LigneSelectionnee(Integer i) const {
  if (i < 1 || i > NombreLignesSelectionnees()) return 0;
  return Integer(selection_.Elements[i - 1]);
}

void TOWKCustomList::NotifierSelection() {
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

void TOWKCustomList::SelectionnerLigneUnique(TListCoord cellule) {
  if (cellule.Y < FixedRows() || cellule.Y >= RowCount() || !RequeteSelection(cellule)) return;
  // The old set is copied before it is emptied, so that the rows losing the highlight are redrawn
  // as well as the one gaining it. A refused request has already returned, with the selection
  // untouched.
  TEnsembleNumeros avant;
  TableIndCopier(selection_, avant);
  TableIndVider(selection_);
  SelectionnerLigne(LigneDonnee(cellule.Y));
  RedessinerLignes(avant);
  RedessinerLignes(selection_);
  NotifierSelection();
}

void TOWKCustomList::ViderSelectionEtNotifier() {
  // Redrawn first: once emptied, the set would no longer name the rows to repaint. The owner is
  // not asked beforehand, and is notified even if nothing was selected.
  RedessinerLignes(selection_);
  TableIndVider(selection_);
  NotifierSelection();
}

void TOWKCustomList::AfficherSelection() {
  if (selection_.NombreElements == 0) return;
  const TDimensionsListe d = CalculerDimensions();
  for (Cardinal i = 0; i < selection_.NombreElements; ++i) {
    const Integer row = LigneGrille(Integer(selection_.Elements[i]));
    // One selected row wholly in view is enough; the list then stays where it is.
    if (row >= TopRow() && row <= d.Vert.DerniereComplete) return;
  }
  // The set is sorted, so its first element is the topmost selected row.
  const Integer premiere = LigneGrille(Integer(selection_.Elements[0]));
  if (premiere < TopRow())
    DefinirHautGauche(LeftCol(), premiere);
  else
    RendreVisible(LeftCol(), premiere);  // the last row shown
}

void TOWKCustomList::ActualiserNombreLignes(Integer nombre, Integer mode, Integer premiere) {
  // nombre counts data rows alone: 10 of them under 2 fixed rows make a grid of 12. A negative
  // count is taken as 0.
  ChangerDimensions(ColCount(), std::max(0, nombre) + FixedRows());
  RowCountChanged();
  // A premiere of 0 keeps the current scroll position.
  if (premiere != 0) DefinirHautGauche(LeftCol(), LigneGrille(premiere));
  if (mode == ModeListeCreation) AfficherSelection();
}

// --- requests and notifications ------------------------------------------------------------------

bool TOWKCustomList::RequeteCreation(TListCoord c) {
  if (!OWKOptions().Contains(AvecCreation) || !EstLigneCreation(c.Y)) return false;
  // The owner is consulted after the list's own conditions, and having no handler means consent.
  return !SurRequeteCreation || SurRequeteCreation(this, c);
}

bool TOWKCustomList::RequeteModification(TListCoord c) {
  if (!OWKOptions().Contains(AvecModification)) return false;
  return !SurRequeteModification || SurRequeteModification(this, c);
}

bool TOWKCustomList::RequeteSuppression(TListCoord c) {
  if (!OWKOptions().Contains(AvecSuppression) || c.X < FixedCols() || c.Y < FixedRows()) return false;
  return !SurRequeteSuppression || SurRequeteSuppression(this, c);
}

bool TOWKCustomList::RequeteDeplacement(TListCoord c) {
  if (!OWKOptions().Contains(AvecDeplacement) || c.X < FixedCols() || c.Y < FixedRows()) return false;
  return !SurRequeteDeplacement || SurRequeteDeplacement(this, c);
}

bool TOWKCustomList::RequeteSelection(TListCoord c) {
  if (EditionEnCours) {
    // A selection asked for while a cell is edited ends the entry first.
    InterrompreSaisieEnPlace(false);
    // Refused even though the entry has been ended: the gesture that closes an entry does not also
    // change the selection.
    return false;
  }
  if (OWKOptions().Contains(SansSelection) || c.X < FixedCols() || c.Y < FixedRows()) return false;
  return !SurRequeteSelection || SurRequeteSelection(this, c);
}

// Unlike the requests, a missing handler answers false here: nothing was created.
bool TOWKCustomList::NotifierCreation() { return SurCreation && SurCreation(this); }

void TOWKCustomList::NotifierModification() {
  if (SurModification) SurModification(this);
}

void TOWKCustomList::NotifierSuppression() {
  if (SurSuppression) SurSuppression(this);
}

void TOWKCustomList::NotifierDeplacement(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (SurDeplacement) SurDeplacement(this, button, shift, x, y);
}

// --- keyboard -------------------------------------------------------------------------------------

void TOWKCustomList::SelectionnerLigneClavier(Integer row, TShiftState) {
  // Moving by key starts a new search: the next letter typed is not added to the earlier ones.
  TypeAhead.Vider(GetTickCount());
  SelectionnerLigneUnique({Col(), row});
  const TDimensionsListe d = CalculerDimensions();
  if (row < TopRow() || row > d.Vert.DerniereComplete) DefinirHautGauche(LeftCol(), row);
}

void TOWKCustomList::KeyDown(Word& key, TShiftState shift) {
  // The inherited handling comes first and may swallow the key by zeroing it.
  TCustomControl::KeyDown(key, shift);
  DernierEtatTouchesListe = shift;
  if (key == 0) return;
  const TListCoord avant = Courante();
  TListCoord apres = avant;
  if (shift.Contains(ssCtrl)) {
    // With Ctrl the keys scroll; the selection stays.
    const TDimensionsListe d = CalculerDimensions();
    switch (key) {
      // The current row becomes the top one; with VK_NEXT it becomes the last: row 20 with 10 rows
      // visible puts row 11 at the top.
      case VK_PRIOR: DefinirHautGauche(LeftCol(), Row()); break;
      case VK_NEXT: DefinirHautGauche(LeftCol(), Row() - VisibleRowCount() + 1); break;
      case VK_END: apres = {ColCount() - 1, RowCount() - 1}; break;
      case VK_HOME: apres = {FixedCols(), FixedRows()}; break;
      case VK_UP: DefinirHautGauche(LeftCol(), TopRow() - 1); break;
      case VK_DOWN:
        if (d.Vert.DerniereComplete < RowCount() - 1) DefinirHautGauche(LeftCol(), TopRow() + 1);
        break;
      default: break;
    }
  } else {
    const bool vide = selection_.NombreElements == 0;
    // Keys move from the first selected row, or from the current row when nothing is selected. The
    // two can differ, as the current cell does not follow the selection in every mode.
    const Integer reference = vide ? Row() : LigneGrille(Integer(selection_.Elements[0]));
    if (key == VK_ESCAPE) {
      if (CreationOuModificationPossible() && ModeInteraction == ModeListeCreation) NotifierSelection();
    } else if (key == VK_DELETE) {
      if (!vide) {
        // Tells the handlers that the deletion comes from the keyboard. It must be lowered on an
        // exception too, or a later deletion by another route would pass for one made by key.
        SuppressionAuClavier = true;
        try {
          if (RequeteSuppression({FixedCols(), reference})) NotifierSuppression();
        } catch (...) {
          SuppressionAuClavier = false;
          throw;
        }
        SuppressionAuClavier = false;
      }
      // Delete ends here even with nothing selected, skipping the cell move and the focus below.
      return;
    } else if (RowCount() > FixedRows()) {
      Integer ligne = reference;
      // The first and last data rows bound the move; the page is at least 1, so paging still
      // advances in a very low window.
      TLignesListe l{FixedRows(), RowCount() - 1, std::max(1, VisibleRowCount())};
      if (LigneApresTouche(key, reference, vide, l, ligne)) {
        SelectionnerLigneClavier(ligne, shift);
        apres.Y = ligne;
      }
    }
  }
  // The current cell follows, within the grid.
  DefinirHautGauche(LeftCol(), TopRow());
  // The inner max keeps the upper bound from falling to -1 on an empty grid, where std::clamp
  // would be undefined.
  apres.X = std::clamp(apres.X, 0, std::max(0, ColCount() - 1));
  apres.Y = std::clamp(apres.Y, 0, std::max(0, RowCount() - 1));
  // A change of row alone moves the current cell only when neither creation nor modification is
  // possible; otherwise the arrows change just the selection. A change of column moves it in both
  // cases.
  if (apres.X != avant.X || (apres.Y != avant.Y && !CreationOuModificationPossible())) {
    DeplacerCellule(apres.X, apres.Y, !shift.Contains(ssShift));
    Click();
  }
  PrendreFocus();
}

void TOWKCustomList::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
  if (key == 0 || !SurParseur) return;
  if (key == '\r' && CreationOuModificationPossible()) {
    // Enter is consumed here, so it never reaches the search.
    key = 0;
    return;
  }
  if (!TRechercheFrappe::Alimente(key)) return;
  const std::string& texte = TypeAhead.Frapper(key, GetTickCount());
  const Integer trouvee = SurParseur(this, texte);
  // A negative answer means no match. The row count is tested too, because without data rows the
  // clamp below would have its bounds reversed.
  if (trouvee < 0 || RowCount() <= FixedRows()) return;
  const Integer row = std::clamp(LigneGrille(trouvee), FixedRows(), RowCount() - 1);
  const bool vide = selection_.NombreElements == 0;
  const Integer reference = vide ? Row() : LigneGrille(Integer(selection_.Elements[0]));
  // A match on the reference row changes nothing, unless the selection is empty: the row then
  // still has to be selected.
  if (row == reference && !vide) return;
  // As an arrow key would (the buffer is kept for the next letter).
  SelectionnerLigneUnique({Col(), row});
  const TDimensionsListe d = CalculerDimensions();
  if (row < TopRow() || row > d.Vert.DerniereComplete) DefinirHautGauche(LeftCol(), row);
  if (!CreationOuModificationPossible() && row != Row()) {
    DeplacerCellule(Col(), row, true);
    Click();
  }
}

// --- context menu -----------------------------------------------------------------------------------

void TOWKCustomList::WMContextMenu(TMessage& m) {
  if (ComponentState().Contains(csDesigning)) {
    TCustomControl::WMContextMenu(m);
    return;
  }
  TPoint ecran = PointFromLParam(m.LParam);
  // The menu key sends -1, -1 instead of a mouse position. It is passed on unconverted, so that
  // the popup handler can recognise it.
  const bool clavier = ecran.X == -1 && ecran.Y == -1;
  TPoint local = clavier ? TPoint{-1, -1} : ScreenToClient(ecran);
  bool traite = false;
  DoContextPopup(local, traite);
  // Marked as handled before the exits below, whether or not a menu is shown.
  m.Result = 1;
  if (traite || clavier) return;  // the menu key shows no menu
  // Only over a selected data row.
  TListCoord c = CelluleEnPosition(CalculerDimensions(), local.X, local.Y);
  if (c.Y < FixedRows() || !LigneEstSelectionnee(LigneDonnee(c.Y))) return;
  TPopupMenu* menu = PopupMenu();
  if (!menu || !menu->AutoPopup) return;
  // The capture is released before the menu opens, so the list does not keep the mouse to itself.
  SetCaptureControl(nullptr);
  menu->PopupComponent = this;
  menu->Popup(ecran.X, ecran.Y);
}

// --- titles of the named columns ----------------------------------------------------------------------

bool TOWKCustomList::ColonneAvecTitre(Integer position) const {
  // position counts the displayed columns from 1 and is translated to the column's own number; a
  // null column counts as untitled.
  const TypeColonne* c = colonnes_.Colonne(colonnes_.NumeroAffichee(position));
  return c && !Trim(c->Titre).empty();
}

std::string TOWKCustomList::ColonnePourTitre(Integer position) const {
  const TypeColonne* c = colonnes_.Colonne(colonnes_.NumeroAffichee(position));
  // The title comes back as stored, even if blank, whereas ColonneAvecTitre treats a blank one as
  // absent.
  return c ? c->Titre : std::string();
}
