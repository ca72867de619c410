// The program's grid-shaped list (TOWKCustomList, published by TOWKDrawList):
// every list of the program sits on it. It draws rows it does not store:
// while painting it asks its owner to save its data position, go to the
// first row drawn and advance row by row, then restore; it keeps only the
// geometry (counts, sizes, scrolling: TModeleListe) and the selection, a
// sorted set of data-row numbers. The list asks its owner before a gesture
// (requests answering a Boolean) and tells it afterwards (notifications):
// the owner changes its data, never the list. Selection, keyboard,
// type-ahead, mouse, the drag ghost, title hints, the context menu and the
// editing loops over the named columns are in VclListeSelection.cpp,
// VclListeSouris.cpp and VclListeEdition.cpp; their decisions that need no
// display in SelectionListe.h. Qt-free.
//
//   auto* l = new TOWKDrawList(form);
//   l->SetParent(form);
//   l->SetRowCount(l->FixedRows() + n);               // data rows 1..n
//   l->SurAccederAuPremier = [&](TObject*, TListCoord c) { lignes.Aller(c.Y); return true; };
//   l->SurAvancer = [&](TObject*, TListCoord c) { lignes.Suivante(); return true; };
//   l->OnDrawCell = [&](TObject*, Integer col, Integer row, TRect& r, TListOWKDrawState s) { ... };
//
// The list control is one class over several files by concern: VclListe.cpp
// (counts, look), VclListeDefilement.cpp (scrolling), VclListePaint.cpp,
// VclListeSelection.cpp (selection, requests, keyboard, context menu),
// VclListeSouris.cpp (mouse, drag ghost, title bubbles), VclListeEdition.cpp
// (editing loops). The list asks its owner before a gesture and tells it
// afterwards; it never changes data itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/ColonnesListe.h"
#include "ui/controls/ModeleListe.h"
#include "ui/controls/SelectionListe.h"

enum TOWKOption { AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification, SansSelection, AvecToggle,
                  AvecDeplacement };
using TOWKOptions = TSet<TOWKOption, 8>;
enum TCreateBitmap { cbNone, cbIndicators, cbPlus, cbCustom };

// Requests answer whether the gesture may go on (true when nobody answers).
using TRequeteEvent = std::function<bool(TObject* sender, TListCoord cellule)>;
using TCreationEvent = std::function<bool(TObject* sender)>;
using TColEvent = TNotifyEvent;
using TSelectEvent = TNotifyEvent;
using TCountEvent = TNotifyEvent;
using TSizeEvent = std::function<void(TObject* sender, Integer numero)>;
using TDeplacementEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, Integer x, Integer y)>;
using TChaineEvent = std::function<std::string(TObject* sender, Integer col, Integer row)>;
using TColorEvent = std::function<void(TObject* sender, TColor& couleurFond, TColor& couleurForme)>;
using TParseurEvent = std::function<Integer(TObject* sender, const std::string& chaine)>;
using TOWKContinuerEditionProc = std::function<void(TObject* sender, TListCoord cellule,
                                                    TypeToucheDeValidation toucheFinale, TListCoord& offsetSuivant)>;
using TOWKTerminerEditionProc = TNotifyEvent;
using TOWKTerminerCreationProc = std::function<bool(TObject* sender)>;
using THintEvent = std::function<std::string(TObject* sender, Integer col, Integer row)>;
using TOWKDrawCellEvent =
    std::function<void(TObject* sender, Integer col, Integer row, TRect& rect, TListOWKDrawState state)>;
using TMovedEvent = std::function<void(TObject* sender, Integer fromIndex, Integer toIndex)>;
using TSelectCellEvent = std::function<void(TObject* sender, Integer col, Integer row, bool& canSelect)>;
using TTopLeftEvent =
    std::function<void(TObject* sender, const TListCoord& oldTopLeft, const TListCoord& newTopLeft)>;
using TDecalageEvent = std::function<void(TObject* sender, Integer decalage)>;

// Armed by a press that may start a drag: it keeps the press's screen
// point and cell, and its tick starts the drag.
class TListTimer : public TTimer {
  Q_CLASS(TListTimer, TTimer)
 public:
  explicit TListTimer(TComponent* owner = nullptr) : TTimer(owner) {}
  TPoint PointEcran;
  TListCoord Cellule;
};

// True while a column editing routine of some list runs.
extern bool EditionListeEnCours;
// The shift state of the last key or mouse event of any list (read
// elsewhere to know whether Ctrl was held).
extern TShiftState DernierEtatTouchesListe;

class TOWKCustomList : public TCustomControl {
  Q_CLASS(TOWKCustomList, TCustomControl)
 public:
  explicit TOWKCustomList(TComponent* owner = nullptr);
  ~TOWKCustomList() override;

  // --- counts and sizes (each setter repaints) ---
  Integer ColCount() const { return modele_.ColCount(); }
  void SetColCount(Integer n);
  Integer RowCount() const { return modele_.RowCount(); }
  // Then the row-count notification, even when unchanged.
  void SetRowCount(Integer n);
  void ChangerDimensions(Integer cols, Integer rows);
  Integer FixedCols() const { return modele_.FixedCols(); }
  void SetFixedCols(Integer n);
  Integer RightFixedCols() const { return modele_.RightFixedCols(); }
  void SetRightFixedCols(Integer n);
  Integer FixedRows() const { return modele_.FixedRows(); }
  void SetFixedRows(Integer n);
  Integer DefaultColWidth() const { return modele_.DefaultColWidth(); }
  void SetDefaultColWidth(Integer w);
  Integer DefaultMinColWidth() const { return modele_.DefaultMinColWidth(); }
  void SetDefaultMinColWidth(Integer w);
  Integer DefaultRowHeight() const { return modele_.DefaultRowHeight(); }
  void SetDefaultRowHeight(Integer h);
  Integer ListLineWidth() const { return modele_.LineWidth(); }
  void SetListLineWidth(Integer w);
  TListOptions Options() const { return modele_.Options(); }
  void SetOptions(TListOptions o);
  Integer LargeurColonne(Integer col) const { return modele_.LargeurColonne(col); }
  Integer HauteurLigne(Integer row) const { return modele_.HauteurLigne(row); }
  // Then the widths- or heights-changed notification.
  void SetLargeurColonne(Integer col, Integer w);
  void SetHauteurLigne(Integer row, Integer h);
  const TModeleListe& Modele() const { return modele_; }

  // --- look ---
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor c);
  TColor CreateColor() const { return createColor_; }
  void SetCreateColor(TColor c);
  TCreateBitmap CreateBitmap() const { return createBitmap_; }
  void SetCreateBitmap(TCreateBitmap b);
  // The picture of the creation line in the cbCustom style (not owned).
  TBitmap* ImageCreationPersonnalisee = nullptr;
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle s);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  TOWKOptions OWKOptions() const { return owkOptions_; }
  // SansSelection takes out AvecMultiSelec; AvecCreation with no fixed row
  // makes one. No repaint.
  void SetOWKOptions(TOWKOptions o);
  bool ShowOWKHint() const { return showOWKHint_; }
  void SetShowOWKHint(bool v);
  bool ShowOWKLigne() const { return showOWKLigne_; }
  void SetShowOWKLigne(bool v);
  bool Editable() const { return editable_; }
  void SetEditable(bool v) { editable_ = v; }
  bool DefaulTOWKDrawing() const { return defaultDrawing_; }
  void SetDefaulTOWKDrawing(bool v);
  TFormBorderStyle ControlBorderStyle() const override { return borderStyle_; }

  // The skinned look: the six colours below are read as stored only in
  // ModeSkin; otherwise they read as their defaults and writes are ignored.
  bool ModeSkin() const { return modeSkin_; }
  void SetModeSkin(bool v);
  TColor CouleurSelection() const;
  void SetCouleurSelection(TColor c);
  TColor CouleurFond() const;  // the control's colour outside ModeSkin
  void SetCouleurFond(TColor c);
  TColor CouleurLignes() const;
  void SetCouleurLignes(TColor c);
  TColor CouleurLignesFixes() const;
  void SetCouleurLignesFixes(TColor c);
  TColor CouleurTexteFixe() const;  // the font colour outside ModeSkin
  void SetCouleurTexteFixe(TColor c);
  TColor CouleurTexteCreation() const;  // the font colour outside ModeSkin
  void SetCouleurTexteCreation(TColor c);
  std::string LibelleCreationLong = "Nouvel élément";
  std::string LibelleCreationCourt = "Nouveau";
  // Whether the widths and heights are kept with the form (ColWidths, RowHeights).
  bool StockerDimensions = true;
  // The widths and heights to keep with the form: empty when the flag is
  // off or they are all the defaults.
  std::vector<Integer> ColWidthsAStocker() const;
  std::vector<Integer> RowHeightsAStocker() const;
  void LireColWidths(const std::vector<Integer>& l);
  void LireRowHeights(const std::vector<Integer>& l);

  // --- cells, geometry and scrolling ---
  TListCoord TopLeft() const { return modele_.TopLeft(); }
  Integer LeftCol() const { return modele_.TopLeft().X; }
  Integer TopRow() const { return modele_.TopLeft().Y; }
  TListCoord Courante() const { return modele_.Courante(); }
  TListCoord Ancre() const { return modele_.Ancre(); }
  Integer Col() const { return Courante().X; }
  Integer Row() const { return Courante().Y; }
  // Top-left, current and anchor cells at the first scrolled cell; the
  // type-ahead is emptied.
  virtual void Initialiser();
  // What the client area shows now.
  TDimensionsListe CalculerDimensions() const;
  TListCoord CelluleEnPosition(const TDimensionsListe& d, Integer x, Integer y) const {
    return modele_.CelluleEnPosition(d, x, y);
  }
  TRect RectangleZone(const TDimensionsListe& d, Integer gauche, Integer haut, Integer droite, Integer bas,
                      bool avecLignes) const {
    return modele_.RectangleZone(d, gauche, haut, droite, bas, avecLignes);
  }
  TRect RectangleCellule(Integer col, Integer row) const;
  Integer VisibleColCount() const;
  Integer VisibleRowCount() const;
  // Makes (col, row) the current cell ("Indice de grille hors limites"
  // outside the counts; nothing when the cell refuses the selection).
  void DeplacerCellule(Integer col, Integer row, bool deplacerAncre);
  // Scrolls so that the top-left cell is (col, row), kept between the
  // fixed counts and the largest top-left.
  void DefinirHautGauche(Integer col, Integer row);
  // Scrolls just enough for the cell to show whole.
  void RendreVisible(Integer col, Integer row);
  TListCoord HautGaucheMax() const;
  // The pixel offset of a list of one column, scrolled across by pixels.
  Integer Decalage() const { return modele_.Decalage(); }

  // --- selection (sorted data-row numbers) ---
  TypeTableIndices& Selection() { return selection_; }
  const TypeTableIndices& Selection() const { return selection_; }
  // These four neither repaint nor notify. True when the set changed.
  bool SelectionnerLigne(Integer ligne);
  bool DeselectionnerLigne(Integer ligne);
  bool LigneEstSelectionnee(Integer ligne) const;
  void ViderSelection() { TableIndVider(selection_); }
  Integer NombreLignesSelectionnees() const { return Integer(selection_.NombreElements); }
  // The i-th selected data row in ascending order (from 1), 0 when none.
  Integer LigneSelectionnee(Integer i) const;
  // When the cell is on a data row and the selection request allows it,
  // that row alone becomes the selection (repainted, then notified).
  void SelectionnerLigneUnique(TListCoord cellule);
  void ViderSelectionEtNotifier();
  // Scrolls the first selected row into view unless a selected row shows.
  void AfficherSelection();
  // RowCount becomes the number of data rows plus the fixed rows; a first
  // row (data row, not 0) goes to the top; mode 2 then shows the selection.
  void ActualiserNombreLignes(Integer nombre, Integer mode, Integer premiere);
  // SurSelection, then SurAfficherInfos.
  void NotifierSelection();

  // --- requests (true when allowed) and notifications ---
  virtual bool RequeteCreation(TListCoord cellule);
  virtual bool RequeteModification(TListCoord cellule);
  virtual bool RequeteSuppression(TListCoord cellule);
  virtual bool RequeteDeplacement(TListCoord cellule);
  // Ends an editing of this list under way (validated) and refuses.
  virtual bool RequeteSelection(TListCoord cellule);
  // SurCreation's answer (false when unassigned).
  virtual bool NotifierCreation();
  virtual void NotifierModification();
  virtual void NotifierSuppression();
  virtual void NotifierDeplacement(TMouseButton button, TShiftState shift, Integer x, Integer y);

  // --- editing over the named columns ---
  // The step to the next cell in the list's mode.
  TListCoord DecalageSuivantParDefaut(TypeToucheDeValidation touche) const {
    return ::DecalageSuivantParDefaut(ModeInteraction, touche);
  }
  // The creation line's editing loop, column by column in the editing
  // order, item after item while the routines say to continue. An entry
  // left rather than cancelled (DS_Sortie without DS_Annule) ends the walk
  // after SurTerminerCreation: what was typed is never dropped unsaid.
  void EditionCreation(TListCoord cellule);
  // The editing of a data row from the clicked cell, moved by the keys that
  // end each entry.
  void EditionModification(TListCoord cellule);
  // The cell an editing routine works on ((-1, -1) when none).
  TListCoord CelluleEnEdition() const { return celluleEdition_; }
  // The named columns (the named-column list fills them).
  TColonnesListe& Colonnes() { return colonnes_; }
  const TColonnesListe& Colonnes() const { return colonnes_; }
  // Whether the column shown at a display position has a title that is not blank.
  bool ColonneAvecTitre(Integer position) const;
  std::string ColonnePourTitre(Integer position) const;
  // The cursor over a header with a hint (the program's right-click cursor).
  TCursor HintCursor = 2;
  // The drag timer a press armed (nullptr when none).
  TListTimer* MinuterieGlisser() const { return static_cast<TListTimer*>(minuterie_.Get()); }
  // Ends a drag or a column sizing or move under way as a release would.
  void AnnulerGeste();
  // The data row of a grid row (grid row - FixedRows + 1), and back.
  Integer LigneDonnee(Integer row) const { return row - FixedRows() + 1; }
  Integer LigneGrille(Integer ligneDonnee) const { return ligneDonnee + FixedRows() - 1; }
  // The creation line: the last fixed row, with AvecCreation.
  bool EstLigneCreation(Integer row) const {
    return owkOptions_.Contains(AvecCreation) && FixedRows() > 0 && row == FixedRows() - 1;
  }

  // --- repainting ---
  void RedessinerCellule(Integer col, Integer row);
  void RedessinerLigne(Integer row);
  void RedessinerColonne(Integer col);
  // The rows of a set of data-row numbers.
  void RedessinerLignes(const TypeTableIndices& lignes);
  // The whole control, once a ghost shown by the list is gone and the hints are back.
  void Redessiner();

  // The pictures of the creation line (loaded on first need; silver is
  // their transparent colour): the left one of the style, and the right
  // indicator (cbIndicators only); nullptr when the style has none.
  TCustomImageList* ImageCreationGauche();
  TCustomImageList* ImageCreationDroite();
  // Width of the left picture of the creation line, 0 without one.
  Integer LargeurImageCreationGauche();

  // The interaction state kept for the gestures.
  Integer ModeInteraction = ModeListeNormal;
  bool FantomeAffiche = false;       // a drag ghost is up
  bool FantomeTitreAffiche = false;  // a title ghost is up (right button held)
  bool EditionEnCours = false;       // an in-place entry is running: scroll messages wait
  bool EffacerCelluleEditee = true;
  bool ChercherColonneEditable = false;
  bool SuppressionAuClavier = false;
  TRechercheFrappe TypeAhead;
  // The form or frame this list belongs to (found once at creation).
  TComponent* FicheProprietaire() const { return fiche_; }

  // --- events ---
  TNotifyEvent OnColWidthsChanged, OnRowHeightsChanged;
  TSizeEvent SurTailleColonneChangee;
  TSelectEvent SurAfficherInfos, SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteCreation, SurRequeteModification, SurRequeteSuppression, SurRequeteDeplacement,
      SurRequeteSelection, SurAccederAuPremier, SurAvancer;
  TCreationEvent SurCreation;
  TNotifyEvent SurModification;
  TDeplacementEvent SurDeplacement;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  TOWKContinuerEditionProc SurContinuerEdition;
  TOWKTerminerEditionProc SurTerminerEdition;
  // The item typed on the creation line made (or refused with the owner's
  // message); its answer: whether another item is entered. Also asked once
  // when the line's entry is left: it then makes only what no routine made.
  TOWKTerminerCreationProc SurTerminerCreation;
  THintEvent OnOWKHint;
  TDecalageEvent SurDecalageHorizontal;
  TCountEvent OnRowCountChanged;
  TTopLeftEvent OnPreTopLeftChanged;
  TNotifyEvent OnTopLeftChanged;
  TMovedEvent OnColumnMoved, OnRowMoved;
  // The list's own double click, after the press it makes (the editing
  // loops call the control's OnDblClick instead).
  TNotifyEvent SurDoubleClic;

 protected:
  // Draws a cell's content (nothing here).
  virtual void DessinerCellule(Integer col, Integer row, TRect& rect, TListOWKDrawState state) {}
  // Whether the cell may become current.
  virtual bool SelectionnerCellule(Integer col, Integer row) { return true; }
  virtual bool CreationOuModificationPossible() const {
    return owkOptions_.Contains(AvecCreation) || owkOptions_.Contains(AvecModification);
  }
  virtual void RowCountChanged();
  virtual void TopLeftChanging(const TListCoord& ancien, const TListCoord& nouveau);
  virtual void TopLeftChanged();
  virtual void ColumnMoved(Integer from, Integer to);
  virtual void RowMoved(Integer from, Integer to);
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  // Hides a ghost the list shows and gives the hints back.
  void RetirerFantome();
  // The list's ShowHint saved and switched off, and back (they alternate).
  void SuspendreBulles();
  void RendreBulles();

  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void WMContextMenu(TMessage& m) override;
  void CMMouseLeave(TMessage& m) override;

  void Paint() override;
  void Dispatch(TMessage& m) override;
  void WMSize(TMessage& m) override;
  void WMGetDlgCode(TMessage& m) override;
  void WMSetFocus(TMessage& m) override;
  void WMKillFocus(TMessage& m) override;
  bool DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) override;
  void CMFontChanged(TMessage& m) override;

  // Recomputes the scroll bars' ranges and positions.
  void MettreAJourBarres();
  void MettreAJourPositionsBarres();

 private:
  friend class TPeintreListe;
  void Defiler(bool vertical, Integer code, Integer position);
  void DefilerPixels(Integer code, Integer position);
  void DeplacerHautGauche(TListCoord nouveau);
  void SetDecalage(Integer d);
  bool DefilementParPixels() const { return ColCount() == 1; }
  Integer LargeurEtendue() const;
  TColor CouleurLignesDonnees() const;
  void RedessinerRectangleSelection();
  void ApresChangement(bool barres = true);
  // Gestures (VclListeSouris.cpp).
  void PrendreFocus();
  void PresserGauche(TShiftState shift, Integer x, Integer y);
  void ArmerMinuterie(Cardinal intervalle, TPoint client, TListCoord cellule);
  void LibererMinuterie();
  void DemarrerGlisser();
  void PlacerFantomeGlisse(TPoint client, TListCoord cellule);
  void CouleursFantome(bool dedans);
  bool CelluleTitre(TListCoord c) const;
  std::string TexteTitre(TListCoord c);
  void AfficherFantomeTitre(TPoint client, TListCoord cellule);
  void SelectionnerLigneClavier(Integer row, TShiftState shift);
  void PeindreLigneGeste();
  // Editing (VclListeEdition.cpp).
  void AppelerEdition(const TypeColonne& c, TListCoord cellule, bool& continuer, TypeToucheDeValidation& touche);
  bool ColonneEditable(Integer col) const;

  TModeleListe modele_;
  TColor fixedColor_ = clBtnFace;
  TColor createColor_ = RGB(0x80, 0xFF, 0xFF);
  TCreateBitmap createBitmap_ = cbIndicators;
  TBorderStyle borderStyle_ = bsSingle;
  TScrollStyle scrollBars_ = ssBoth;
  TOWKOptions owkOptions_{AvecMultiSelec};
  bool showOWKHint_ = false, showOWKLigne_ = false, editable_ = true, defaultDrawing_ = true;
  bool modeSkin_ = false;
  TColor couleurSelection_ = clHighlight, couleurFond_ = clWindow, couleurLignes_ = clSilver,
         couleurLignesFixes_ = clBlack, couleurTexteFixe_ = 0, couleurTexteCreation_ = clBlack;
  TEnsembleNumeros selection_;
  std::unique_ptr<TCustomImageList> imageGauche_, imageDroite_;
  TCreateBitmap imagesChargees_ = cbNone;
  TComponent* fiche_ = nullptr;
  bool hintsSauves_ = false, hintsAvant_ = true;
  bool majBarres_ = false;
  TColonnesListe colonnes_;
  TListCoord celluleEdition_{-1, -1};
  // A press that may start a drag, and a column sized or a row or column moved.
  TComponentRef minuterie_;
  TPoint pointPression_;
  TListCoord cellulePression_{-1, -1};
  enum { gsAucun, gsTaille, gsDeplacementColonne, gsDeplacementLigne } geste_ = gsAucun;
  Integer indexGeste_ = 0, positionGeste_ = -1, cibleGeste_ = -1;
  // The title ghost's cell, and the cursor the list had before a header with a hint.
  TListCoord celluleTitre_{-1, -1};
  bool curseurTitre_ = false;
  TCursor curseurAvantTitre_ = crDefault;
};

// Publishes the list: OnDrawCell draws the cells, OnSelectCell may refuse one.
class TOWKDrawList : public TOWKCustomList {
  Q_CLASS(TOWKDrawList, TOWKCustomList)
 public:
  explicit TOWKDrawList(TComponent* owner = nullptr) : TOWKCustomList(owner) {}
  void SetPremiereLigneVisible(Integer row);
  void SetPremiereColonneVisible(Integer col);
  TOWKDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;

 protected:
  void DessinerCellule(Integer col, Integer row, TRect& rect, TListOWKDrawState state) override;
  bool SelectionnerCellule(Integer col, Integer row) override;
};

// The form (or program frame) that owns a list of this family, nullptr for
// any other control.
TComponent* FicheDeLaListe(const TControl* c);
