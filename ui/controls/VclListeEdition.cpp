// The list's editing loops over its named columns: the creation line is
// edited column by column in the editing order, item after item; a data
// row is edited from the clicked cell on, moved by the key that ended each
// entry. The column routines run the in-place entries of Saisies.h; the
// owner decides, through SurContinuerEdition, where the next cell is. A
// creation line whose entry is left (a click elsewhere, a menu's shortcut)
// rather than cancelled is ended as its last Enter would end it: the owner's
// SurTerminerCreation makes what was typed, then the walk stops.
#include <algorithm>

#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"

namespace {

// Raises the list's and the program's editing flags for one routine and
// puts them back whatever happens.
class TDrapeauxEdition {
 public:
  explicit TDrapeauxEdition(bool& liste) : liste_(liste), avantListe_(liste), avantGlobal_(EditionListeEnCours) {
    liste_ = true;
    EditionListeEnCours = true;
  }
  ~TDrapeauxEdition() {
    liste_ = avantListe_;
    EditionListeEnCours = avantGlobal_;
  }

 private:
  bool& liste_;
  bool avantListe_, avantGlobal_;
};

// The options of an editing loop: goEditing on and goRangeSelect off for
// its length, then the other way round.
void OptionsEdition(TOWKCustomList* l, bool edition) {
  TListOptions o = l->Options();
  if (edition) {
    o.Include(goEditing);
    o.Exclude(goRangeSelect);
  } else {
    o.Exclude(goEditing);
    o.Include(goRangeSelect);
  }
  if (!(o == l->Options())) l->SetOptions(o);
}

}  // namespace

bool TOWKCustomList::ColonneEditable(Integer col) const {
  const TypeColonne* c = colonnes_.Colonne(colonnes_.NumeroAffichee(col + 1));
  return col >= 0 && col < colonnes_.NombreAffichees() && c && c->Edition && c->Editable;
}

void TOWKCustomList::AppelerEdition(const TypeColonne& c, TListCoord cellule, bool& continuer,
                                    TypeToucheDeValidation& touche) {
  // The routine may remove the column: it runs on a copy of its routine.
  TEditionColonne edition = c.Edition;
  celluleEdition_ = cellule;
  RedessinerCellule(cellule.X, cellule.Y);
  TComponentRef self = Ref();
  struct TFin {
    TOWKCustomList* l;
    TComponentRef& self;
    ~TFin() {
      if (self) {
        l->celluleEdition_ = {-1, -1};
        l->RedessinerCellule(l->Col(), l->Row());
      }
    }
  } fin{this, self};
  TDrapeauxEdition drapeaux(EditionEnCours);
  edition(this, cellule.X, cellule.Y, continuer, touche);
}

void TOWKCustomList::EditionCreation(TListCoord cellule) {
  if (!RequeteCreation(cellule)) {
    Click();
    return;
  }
  TComponentRef self = Ref();
  if (colonnes_.NombreRangsEdition() == 0) {
    // No named columns: the owner edits the creation line itself.
    ViderSelectionEtNotifier();
    ModeInteraction = ModeListeCreation;
    OptionsEdition(this, true);
    DeplacerCellule(cellule.X, cellule.Y, true);
    Click();
    return;
  }
  const TListCoord gardee = Courante();
  const TGardeEditionListe editionListe;
  ModeInteraction = ModeListeCreation;
  OptionsEdition(this, true);
  const Integer ligne = FixedRows() - 1;
  bool continuer = true;
  while (continuer && self) {
    ViderSelectionEtNotifier();
    bool uneEditee = false;
    // The walk stopped by an entry left (a click elsewhere, a menu's
    // shortcut, another window): the line is ended as its last Enter would.
    bool quittee = false;
    Integer rang = 1;
    while (self) {
      const Integer numero = colonnes_.ColonneDuRang(rang);
      if (rang < 1 || rang > colonnes_.NombreRangsEdition() || numero < 1 || numero > colonnes_.Nombre()) break;
      const Integer col = colonnes_.PositionAffichage(numero) - 1;
      TListCoord pas{1, 0};
      if (col >= 0 && ColonneEditable(col)) {
        uneEditee = true;
        DeplacerCellule(col, ligne, true);
        RendreVisible(col, ligne);
        TypeToucheDeValidation touche = tvAucune;
        // A routine that runs no entry leaves no flags of its own.
        DrapeauxSaisie = 0;
        AppelerEdition(*colonnes_.Colonne(numero), {col, ligne}, continuer, touche);
        if (!self) break;
        if (!continuer) {
          quittee = (DrapeauxSaisie & DS_Sortie) && !(DrapeauxSaisie & DS_Annule);
          break;
        }
        pas = {0, 0};
        if (SurContinuerEdition)
          SurContinuerEdition(this, {col, ligne}, touche, pas);
        else
          pas = DecalageSuivantParDefaut(touche);
      }
      rang += pas.X;
    }
    if (!self) return;
    if (!uneEditee) continuer = false;
    if (continuer && SurTerminerCreation) continuer = SurTerminerCreation(this);
    // What was typed on a line left is the owner's to make (or refuse, with
    // its message), once: the walk ends there.
    if (quittee && SurTerminerCreation) SurTerminerCreation(this);
    if (!self) return;
    // The current cell comes back where it was (within the counts).
    const Integer x = std::clamp(gardee.X, 0, std::max(0, ColCount() - 1));
    const Integer y = std::clamp(gardee.Y, 0, std::max(0, RowCount() - 1));
    DeplacerCellule(x, y, true);
    RendreVisible(x, y);
  }
  if (SurTerminerEdition) SurTerminerEdition(this);
  if (!self) return;
  ModeInteraction = ModeListeNormal;
  OptionsEdition(this, false);
  RedessinerLigne(ligne);
}

void TOWKCustomList::EditionModification(TListCoord cellule) {
  if (!RequeteModification(cellule)) {
    DblClick();
    return;
  }
  TComponentRef self = Ref();
  NotifierModification();
  if (!self) return;
  const TGardeEditionListe editionListe;
  ModeInteraction = ModeListeModification;
  OptionsEdition(this, true);
  if (colonnes_.NombreRangsEdition() == 0) {
    SelectionnerLigneUnique(cellule);
    DeplacerCellule(cellule.X, cellule.Y, true);
    RendreVisible(cellule.X, cellule.Y);
    NotifierSelection();
  } else {
    // The column to edit: the clicked one, else the first editable one at
    // or right of it (when asked to search), else the nearest on its left.
    Integer col = cellule.X;
    if (!ColonneEditable(col)) {
      col = -1;
      if (ChercherColonneEditable)
        for (Integer c = cellule.X; c < ColCount() && col < 0; ++c)
          if (ColonneEditable(c)) col = c;
      if (col < 0)
        for (Integer c = cellule.X - 1; c >= 0 && col < 0; --c)
          if (ColonneEditable(c)) col = c;
    }
    TListCoord c{col, cellule.Y};
    bool continuer = col >= 0;
    while (continuer && self) {
      DeplacerCellule(c.X, c.Y, true);
      SuspendreBulles();
      TypeToucheDeValidation touche = tvAucune;
      try {
        AppelerEdition(*colonnes_.Colonne(colonnes_.NumeroAffichee(c.X + 1)), c, continuer, touche);
      } catch (...) {
        if (self) RendreBulles();
        throw;
      }
      if (!self) return;
      RendreBulles();
      if (!continuer) break;
      TListCoord pas{0, 0};
      if (SurContinuerEdition)
        SurContinuerEdition(this, c, touche, pas);
      else
        pas = DecalageSuivantParDefaut(touche);
      TListCoord suivante{c.X + pas.X, c.Y + pas.Y};
      if (pas.X == 1 || pas.X == -1) {
        // One column: the next editable one shown in that direction.
        suivante.X = -1;
        for (Integer x = c.X + pas.X; x >= 0 && x < ColCount(); x += pas.X)
          if (ColonneEditable(x)) {
            suivante.X = x;
            break;
          }
      } else if (pas.X != 0 && !ColonneEditable(suivante.X)) {
        suivante.X = -1;
      }
      if (suivante.X < 0 || suivante.X >= ColCount() || suivante.Y < FixedRows() || suivante.Y >= RowCount()) break;
      c = suivante;
      SelectionnerLigneUnique(c);
      DeplacerCellule(c.X, c.Y, true);
      RendreVisible(c.X, c.Y);
    }
    if (!self) return;
    if (SurTerminerEdition) SurTerminerEdition(this);
  }
  if (!self) return;
  ModeInteraction = ModeListeNormal;
  OptionsEdition(this, false);
  DblClick();
}
