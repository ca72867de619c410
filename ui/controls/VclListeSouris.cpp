// The list under the mouse: selection by click, Shift-click and Ctrl-click,
// the drag ghost of rows dragged out for deletion or moved (started by a
// timer or by moving away from the press), column sizing and row or column
// moving, and the title bubbles of the named columns.
#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"

namespace {

// How far a press may move before it starts a drag without the timer.
constexpr Integer kSeuilGlisser = 5;
// The drag timers: a move drag starts almost at once, a deletion drag after a hold.
constexpr Cardinal kDelaiDeplacement = 10, kDelaiSuppression = 400;
// How near the right edge of a header cell a press sizes its column.
constexpr Integer kZoneTaille = 7;

}  // namespace

void TOWKCustomList::PrendreFocus() {
  if (!Focused() && CanFocus()) SetFocus();
}

// --- press ----------------------------------------------------------------------------------------

void TOWKCustomList::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  DernierEtatTouchesListe = shift;
  TComponentRef self = Ref();
  // A text entry open over a cell ends, validated; nothing else happens.
  if (ChampsSaisieSimple() || ChampsSaisieNumerique() || ChampsSaisieImage()) {
    InterrompreSaisieEnPlace(false);
    return;
  }
  if (SaisieEnPlaceEnCours() || EditionEnCours) {
    PrendreFocus();
    return;
  }
  if (button == mbLeft && FantomeTitreAffiche) return;
  TypeAhead.Vider(GetTickCount());
  PrendreFocus();
  if (!self) return;
  TCustomForm* fiche = GetParentForm(this);
  if (fiche && fiche->ActiveControl() != this) {
    SetMouseCapture(false);
    return;
  }
  if (button == mbRight) {
    TListCoord c = CelluleEnPosition(CalculerDimensions(), x, y);
    if (ShowOWKHint() && CelluleTitre(c)) AfficherFantomeTitre({x, y}, c);
  } else if (button == mbLeft) {
    PresserGauche(shift, x, y);
  }
  if (!self) return;
  if (fiche && fiche->Visible() && !FantomeTitreAffiche) PrendreFocus();
  try {
    TCustomControl::MouseDown(button, shift, x, y);
  } catch (...) {
    if (self && (geste_ == gsDeplacementColonne || geste_ == gsDeplacementLigne)) {
      geste_ = gsAucun;
      Invalidate();  // the move line goes
    }
    throw;
  }
  // The list's own double click comes after the press it makes.
  if (self && button == mbLeft && shift.Contains(ssDouble) && SurDoubleClic) SurDoubleClic(this);
}

void TOWKCustomList::PresserGauche(TShiftState shift, Integer x, Integer y) {
  const TDimensionsListe d = CalculerDimensions();
  const TListCoord c = CelluleEnPosition(d, x, y);
  const bool conception = ComponentState().Contains(csDesigning);
  // Sizing a scrolled column by the right edge of its header.
  if ((Options().Contains(goColSizing) || conception) && y >= 0 && y < d.Vert.LimiteFixe) {
    const Integer zone = std::max(kZoneTaille, ListLineWidth());
    for (Integer col = LeftCol(); col <= d.Horz.DerniereVisible && col < ColCount(); ++col) {
      TRect r = RectangleCellule(col, 0);
      if (IsRectEmpty(r)) continue;
      if (std::abs(x - r.Right) <= zone / 2 + 1) {
        geste_ = gsTaille;
        indexGeste_ = col;
        positionGeste_ = x;
        Invalidate();
        return;
      }
    }
  }
  if (c.X < 0 || c.Y < 0) return;
  const bool donnee = c.Y >= FixedRows();
  // A double click edits the row.
  if (shift.Contains(ssDouble) && !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt) &&
      donnee && OWKOptions().Contains(AvecModification) && Editable()) {
    if (!LigneEstSelectionnee(LigneDonnee(c.Y))) SelectionnerLigneUnique(c);
    EditionModification(c);
    return;
  }
  if (EstLigneCreation(c.Y) && OWKOptions().Contains(AvecCreation) && Editable()) {
    EditionCreation(c);
    return;
  }
  // Moving a row by its fixed cell, or a column by its header.
  if ((donnee && c.X < FixedCols() && Options().Contains(goRowMoving)) ||
      (!donnee && c.X >= FixedCols() && Options().Contains(goColMoving))) {
    geste_ = donnee ? gsDeplacementLigne : gsDeplacementColonne;
    indexGeste_ = donnee ? c.Y : c.X;
    cibleGeste_ = indexGeste_;
    positionGeste_ = -1;
    return;
  }
  if (!donnee || c.X < FixedCols()) return;
  ModeInteraction = ModeListeNormal;
  TListOptions o = Options();
  o.Exclude(goEditing);
  o.Include(goRangeSelect);
  if (!(o == Options())) SetOptions(o);
  const Integer ligne = LigneDonnee(c.Y);
  TEnsembleNumeros avant;
  TableIndCopier(selection_, avant);
  bool changee = false;
  if (shift.Contains(ssCtrl) && shift.Contains(ssAlt)) {
    if (OWKOptions().Contains(AvecDeplacement)) {
      ModeInteraction = ModeListeDeplacement;
      ArmerMinuterie(kDelaiDeplacement, {x, y}, c);
    }
  } else if (shift.Contains(ssShift) && OWKOptions().Contains(AvecMultiSelec)) {
    Integer de = 0, a = 0;
    if (PlageShiftClic(selection_, ligne, de, a)) {
      TableIndVider(selection_);
      for (Integer l = de; l <= a; ++l)
        if (RequeteSelection({c.X, LigneGrille(l)})) SelectionnerLigne(l);
      changee = true;
    }
  } else if ((shift.Contains(ssCtrl) || OWKOptions().Contains(AvecToggle)) &&
             (OWKOptions().Contains(AvecMultiSelec) || LigneEstSelectionnee(ligne))) {
    if (LigneEstSelectionnee(ligne))
      DeselectionnerLigne(ligne);
    else if (RequeteSelection(c))
      SelectionnerLigne(ligne);
    changee = true;
  } else {
    if (RequeteSelection(c)) {
      TableIndVider(selection_);
      SelectionnerLigne(ligne);
      changee = true;
    }
    if (!conception && Editable() && OWKOptions().Contains(AvecSuppression)) {
      ModeInteraction = ModeListeSuppression;
      ArmerMinuterie(kDelaiSuppression, {x, y}, c);
    }
  }
  if (changee) {
    RedessinerLignes(avant);
    RedessinerLignes(selection_);
  }
  if (c.X < ColCount() && c.Y < RowCount() && !(Courante() == c)) DeplacerCellule(c.X, c.Y, true);
  if (changee) NotifierSelection();
  Click();
}

// --- the drag timer and the drag ghost ---------------------------------------------------------------

void TOWKCustomList::ArmerMinuterie(Cardinal intervalle, TPoint client, TListCoord cellule) {
  LibererMinuterie();
  auto* t = new TListTimer(this);
  t->PointEcran = ClientToScreen(client);
  t->Cellule = cellule;
  pointPression_ = client;
  cellulePression_ = cellule;
  t->SetInterval(intervalle);
  t->SetOnTimer([this](TObject*) { DemarrerGlisser(); });
  minuterie_ = t->Ref();
}

void TOWKCustomList::LibererMinuterie() {
  TListTimer* t = MinuterieGlisser();
  minuterie_ = TComponentRef();
  if (!t) return;
  // The timer may be the one ticking now: it goes once its tick is over.
  t->SetEnabled(false);
  t->SetOnTimer(nullptr);
  Application->ReleaseLater(t);
}

void TOWKCustomList::CouleursFantome(bool dedans) {
  TFantome* f = Fantome();
  if (!f) return;
  TColor fond = dedans ? clNavy : ModeInteraction == ModeListeSuppression ? clRed : RGB(0x00, 0x80, 0x00);
  TColor texte = clWhite;
  if (SurAccederCouleursFantome) SurAccederCouleursFantome(this, fond, texte);
  f->SetColor(fond);
  f->Font()->SetColor(texte);
  f->Invalidate();
}

void TOWKCustomList::PlacerFantomeGlisse(TPoint client, TListCoord) {
  const TPoint ecran = ClientToScreen(client);
  if (ShowOWKLigne() && SurAccederInfoFantome) {
    PlacerFantomeSelonZone(ecran, client, Width(), Height());
  } else {
    CouleursFantome(PtInRect(ClientRect(), client));
    PlacerFantome(ecran, false);
  }
}

void TOWKCustomList::DemarrerGlisser() {
  LibererMinuterie();
  const TListCoord c = cellulePression_;
  const bool permis = (ModeInteraction == ModeListeSuppression && RequeteSuppression(c)) ||
                      (ModeInteraction == ModeListeDeplacement && RequeteDeplacement(c));
  if (!permis) return;
  SuspendreBulles();
  FantomeAffiche = true;
  TFantome* f = CreerFantomeSelection(this);
  std::string texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, c.X, c.Y) : std::string();
  f->SetCaption(texte.empty() ? std::string(12, ' ') : texte);
  f->BringToFront();
  PlacerFantomeGlisse(pointPression_, c);
  if (TFantome* g = Fantome()) g->Show();
}

// --- moves ------------------------------------------------------------------------------------------

void TOWKCustomList::MouseMove(TShiftState shift, Integer x, Integer y) {
  const TDimensionsListe d = CalculerDimensions();
  const TListCoord c = CelluleEnPosition(d, x, y);
  if (geste_ == gsTaille) {
    positionGeste_ = x;
    Invalidate();
  } else if (geste_ == gsDeplacementColonne || geste_ == gsDeplacementLigne) {
    // The target border: never a fixed row or column.
    const bool colonnes = geste_ == gsDeplacementColonne;
    const Integer i = colonnes ? c.X : c.Y;
    const Integer fixes = colonnes ? FixedCols() : FixedRows();
    if (i >= fixes) {
      cibleGeste_ = i;
      TRect r = colonnes ? RectangleCellule(i, 0) : RectangleCellule(0, i);
      positionGeste_ = colonnes ? (i > indexGeste_ ? r.Right : r.Left) : (i > indexGeste_ ? r.Bottom : r.Top);
      Invalidate();
    }
  } else if (MinuterieGlisser() &&
             (std::abs(x - pointPression_.X) > kSeuilGlisser || std::abs(y - pointPression_.Y) > kSeuilGlisser)) {
    DemarrerGlisser();
  } else if (FantomeAffiche && Fantome()) {
    if (ShowOWKLigne() && SurAccederInfoFantome) {
      if (!(c == cellulePression_)) {
        // Another cell: the ghost says what is under the pointer.
        cellulePression_ = c;
        Fantome()->Hide();
        std::string texte = SurAccederInfoFantome(this, c.X, c.Y);
        Fantome()->SetCaption(texte.empty() ? std::string(12, ' ') : texte);
      }
      PlacerFantomeGlisse({x, y}, c);
    } else if (!Fantome()->Caption().empty()) {
      PlacerFantomeGlisse({x, y}, c);
    }
  } else if (FantomeTitreAffiche) {
    if (CelluleTitre(c)) {
      if (!(c == celluleTitre_)) AfficherFantomeTitre({x, y}, c);
    } else if (PtInRect(ClientRect(), {x, y})) {
      if (TFantome* f = Fantome()) f->Hide();
      SetMouseCapture(false);
    } else {
      RetirerFantome();
    }
  } else if (ShowOWKHint()) {
    // Over a header with a hint the cursor says a right click shows it.
    const bool titre = CelluleTitre(c);
    if (titre && !curseurTitre_) {
      curseurAvantTitre_ = Cursor();
      curseurTitre_ = true;
      SetCursor(HintCursor);
    } else if (!titre && curseurTitre_) {
      curseurTitre_ = false;
      SetCursor(curseurAvantTitre_);
    }
  }
  if ((c.X < 0 || c.Y < 0) && geste_ == gsAucun && !FantomeAffiche && !FantomeTitreAffiche && !MinuterieGlisser() &&
      MouseCapture())
    SetMouseCapture(false);
  TCustomControl::MouseMove(shift, x, y);
}

// --- release ----------------------------------------------------------------------------------------

void TOWKCustomList::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  DernierEtatTouchesListe = shift;
  LibererMinuterie();
  TComponentRef self = Ref();
  if (geste_ == gsTaille) {
    geste_ = gsAucun;
    TRect r = RectangleCellule(indexGeste_, 0);
    const Integer largeur = x - r.Left;
    Invalidate();
    if (largeur > 1) SetLargeurColonne(indexGeste_, largeur);
  } else if (geste_ == gsDeplacementColonne || geste_ == gsDeplacementLigne) {
    const bool colonnes = geste_ == gsDeplacementColonne;
    geste_ = gsAucun;
    Invalidate();
    if (cibleGeste_ >= 0 && cibleGeste_ != indexGeste_) {
      // The width or height goes with the column or row, and so do the
      // current and anchor cells.
      const Integer de = indexGeste_, vers = cibleGeste_;
      std::vector<Integer> tailles;
      const Integer n = colonnes ? ColCount() : RowCount();
      for (Integer i = 0; i < n; ++i) tailles.push_back(colonnes ? LargeurColonne(i) : HauteurLigne(i));
      const Integer t = tailles[std::size_t(de)];
      tailles.erase(tailles.begin() + de);
      tailles.insert(tailles.begin() + vers, t);
      auto suivre = [&](Integer i) {
        if (i == de) return vers;
        if (de < vers && i > de && i <= vers) return i - 1;
        if (de > vers && i >= vers && i < de) return i + 1;
        return i;
      };
      TListCoord cour = Courante(), ancre = Ancre();
      if (colonnes) {
        modele_.SetLargeursStockees(tailles);
        modele_.SetCourante({suivre(cour.X), cour.Y});
        modele_.SetAncre({suivre(ancre.X), ancre.Y});
        ColumnMoved(de, vers);
        if (self) ColWidthsChanged();
      } else {
        modele_.SetHauteursStockees(tailles);
        modele_.SetCourante({cour.X, suivre(cour.Y)});
        modele_.SetAncre({ancre.X, suivre(ancre.Y)});
        RowMoved(de, vers);
        if (self) RowHeightsChanged();
      }
    }
  } else if (button == mbRight && FantomeTitreAffiche) {
    RetirerFantome();
    SetMouseCapture(false);
  } else if (FantomeAffiche) {
    const Integer mode = ModeInteraction;
    RetirerFantome();
    if (mode == ModeListeDeplacement) {
      NotifierDeplacement(button, shift, x, y);
    } else if (mode == ModeListeSuppression && !PtInRect(Rect(0, 0, Width(), Height()), {x, y})) {
      // Rows dragged out of the list are to be deleted.
      NotifierSuppression();
    }
  }
  if (!self) return;
  // The release of the press that started a creation or a modification
  // comes while its first entry runs: the editing keeps its mode (an entry
  // of the creation line never edits the current record); only a drag ends.
  if (ModeInteraction == ModeListeSuppression || ModeInteraction == ModeListeDeplacement)
    ModeInteraction = ModeListeNormal;
  TCustomControl::MouseUp(button, shift, x, y);
}

void TOWKCustomList::AnnulerGeste() {
  LibererMinuterie();
  geste_ = gsAucun;
  RetirerFantome();
  ModeInteraction = ModeListeNormal;
  Invalidate();
}

void TOWKCustomList::CMMouseLeave(TMessage& m) {
  TCustomControl::CMMouseLeave(m);
  if (FantomeAffiche || FantomeTitreAffiche) RetirerFantome();
  if (curseurTitre_) {
    curseurTitre_ = false;
    SetCursor(curseurAvantTitre_);
  }
}

void TOWKCustomList::PeindreLigneGeste() {
  if (geste_ == gsAucun || positionGeste_ < 0) return;
  // A dotted line where the column ends or where the moved one will go.
  TCanvas* c = Canvas();
  const bool verticale = geste_ != gsDeplacementLigne;
  const Integer epaisseur = geste_ == gsTaille ? 1 : 5;
  const TRect client = ClientRect();
  c->Brush()->SetStyle(bsSolid);
  for (Integer i = 0; i < (verticale ? client.Bottom : client.Right); i += 2) {
    c->Brush()->SetColor(i % 4 == 0 ? clBlack : clWhite);
    if (verticale)
      c->FillRect({positionGeste_ - epaisseur / 2, i, positionGeste_ - epaisseur / 2 + epaisseur, i + 2});
    else
      c->FillRect({i, positionGeste_ - epaisseur / 2, i + 2, positionGeste_ - epaisseur / 2 + epaisseur});
  }
}

// --- title bubbles ----------------------------------------------------------------------------------

bool TOWKCustomList::CelluleTitre(TListCoord c) const {
  if (c.X < 0 || c.Y < 0 || c.Y >= FixedRows()) return false;
  // A header row: above the creation line (row 0 always counts).
  if (c.Y != 0 && OWKOptions().Contains(AvecCreation) && c.Y >= FixedRows() - 1) return false;
  if (ColonneAvecTitre(c.X + 1)) return true;
  return OnOWKHint && !OnOWKHint(const_cast<TOWKCustomList*>(this), c.X, c.Y).empty();
}

std::string TOWKCustomList::TexteTitre(TListCoord c) {
  std::string t = OnOWKHint ? OnOWKHint(this, c.X, c.Y) : std::string();
  return t.empty() ? ColonnePourTitre(c.X + 1) : t;
}

void TOWKCustomList::AfficherFantomeTitre(TPoint client, TListCoord c) {
  SuspendreBulles();
  if (!FantomeTitreAffiche || !Fantome()) {
    CreerFantomeBulle(this);
    FantomeTitreAffiche = true;
  }
  TFantome* f = Fantome();
  celluleTitre_ = c;
  f->SetCaption(TexteTitre(c));
  TPoint point;
  if (ModeSkin()) {
    // Centred above the cell, its bottom on the cell's top.
    TRect r = RectangleCellule(c.X, c.Y);
    point = ClientToScreen({client.X, r.Top});
  } else if (Height() < (FixedRows() + 1) * DefaultRowHeight()) {
    point = ClientToScreen(client);
  } else {
    TRect r = RectangleCellule(c.X, c.Y);
    point = ClientToScreen({client.X, r.Bottom + 1});
  }
  PlacerFantome(point, true);
  SetMouseCapture(true);
  f->Show();
}
