// The curricula list and the modules list of the modules-and-curricula tab:
// one row per extracted element with its code, name, value in the family
// the lists show and total of subject contributions; new elements on the
// creation line, names and codes changed in place, the family cell opening
// the family choice, the selection's deletion; in the lower third a pane
// with the diplomas of the selected curricula or the curricula of the
// selected modules. The family title's button and a click on that title
// pop the families menu up; the columns follow the column catalogue's
// modules entries. The row model and the panes' rows are the data half's
// (viewmodel/curricula/ListesCursus.h, viewmodel/curricula/VoletsCursus.h). Qt-free.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/qt/Forms.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/curricula/ListesCursus.h"
#include "ui/skin/DescriptionFormulaire.h"

class TOWKCustomList;
class TPanel;
class TQSFlatBoutonImage;
class TQSPopupMenu;
class TQSSkinListe;
class TQSSkinPanelTitre;
struct TPoint;
struct TRect;

// The pane under a list: a form of its own whose panel the list borrows
// while it shows (title band and list, the list's columns and cells set by
// the borrower). One by kind of list; given back hidden when the list goes,
// it waits for a deferred release that the next loan cancels.
class TFicheVoletCursus : public TForm {
  Q_CLASS(TFicheVoletCursus, TForm)
 public:
  explicit TFicheVoletCursus(TComponent* owner = nullptr);
  TPanel* PanelVolet = nullptr;
  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSSkinListe* Liste = nullptr;

 private:
  TControlesNommes controles_{this};
};

// The pane of a kind lent to a host panel: the one waiting for its release
// taken back, else a new one; its panel hidden, moved into the host and
// laid over it, its list's columns removed.
TFicheVoletCursus* PreterVoletCursus(TListeCursus liste, TWinControl* hote);
// The pane given back: hidden, returned to its form, its columns removed,
// and the form left waiting for a deferred release.
void RendreVoletCursus(TListeCursus liste);
// The pane's form of a kind while it lives (lent or waiting), else nullptr.
TFicheVoletCursus* VoletCursus(TListeCursus liste);

class TFicheListeElementsCursus : public TQSSkinFrame, public IAffichageListe {
  Q_CLASS(TFicheListeElementsCursus, TQSSkinFrame)
 public:
  explicit TFicheListeElementsCursus(TListeCursus liste = ListeCursus);
  ~TFicheListeElementsCursus() override;

  // --- IAffichageListe ---
  TQSSkinListe* Liste() const override { return liste_; }
  void Initialiser(bool valeur) override;
  // The catalogue's widths, positions and shown columns (unless
  // sansCatalogue), then the creation line's editing order: the name, then
  // the code when it is shown; the family button hidden until drawn again.
  void AppliquerColonnes(bool sansCatalogue) override;
  Byte TypeListe() const override;
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  void LireSelection(TypeTableIndices& selection) override;
  void AppliquerSelection(const TypeTableIndices& selection) override;
  void Actualiser(bool suivre) override;
  TObject* Fiche() override { return this; }
  // The application's deletion and extraction entries.
  void MenuContextuel() override;

  TQSSkinPanelTitre* PanelTitre = nullptr;
  // The host of the lent pane, and the pane's title band and list while
  // lent.
  TPanel* PanelListeVolet = nullptr;
  TQSSkinPanelTitre* PanelTitreVolet = nullptr;
  TQSSkinListe* ListeVolet = nullptr;
  // The family button, drawn at the left of the family column's title.
  TPanel* PanelBtnFamille = nullptr;
  TQSFlatBoutonImage* BtnFamille = nullptr;
  TQSPopupMenu* PopupFamilles = nullptr;

  // The families menu of the list's kind: "SupConstNouveau1" (tag 0) in
  // modification mode, then each family (its rank); answers the number of
  // items.
  Integer ConstruireMenuFamilles();
  // Pops the menu up at a screen point, the list's hints off meanwhile.
  void AfficherMenuFamilles(const TPoint& ecran);
  void BtnFamilleClick(TObject* sender);
  // A family's rank becomes the one the list shows; the new-family item
  // opens the families editor on the list's kind instead. The display is
  // refreshed.
  void MenuFamilleClick(Integer tag);
  void ApresChoixFamille();
  // The extraction caption (rows shown / rows that pass the reduction) and
  // the reduction button while the reduction option is on.
  void AfficherInfos();
  TQSFlatBoutonImage* BoutonReduction() const { return boutonReduction_; }

  // The selection handling: the list type's selections, the current
  // element, the pane rebuilt, the detail frame refreshed.
  void TraiterSelection();
  // Deletes the selected elements after the question.
  void SupprimerSelection();
  // Duplicates the selected elements; the copies become the selection.
  void DupliquerSelection();
  // The elements of the selection, in row order.
  TypeTableIndices& Selection() const;
  // The text of a cell (column 0 to 3, data row from 1).
  std::string TexteCellule(Integer col, Integer ligne) const;
  // The creation line's text in a column: the list's own text in the name
  // column, nothing elsewhere nor while the line is being entered (the
  // entry shows the name typed). DessinerCreation draws it navy, bold, 8.
  std::string TexteCreation(Integer col) const;
  void DessinerCreation(TOWKCustomList* liste, Integer col, TRect& rect);
  // Fills the pane for the selection.
  void RemplirVolet();
  Integer LignesVolet() const;

 protected:
  bool Construire() override;

 private:
  friend struct TLignesFiche<TFicheListeElementsCursus>;
  void Disposer();
  Cardinal ElementDeLigne(Integer row) const;
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect);
  void EditerNom(TOWKCustomList* liste, Integer col, Integer row, bool& continuer);
  void EditerCode(TOWKCustomList* liste, Integer col, Integer row, bool& continuer);
  void DessinerVolet(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void PlacerBtnFamille(TOWKCustomList* liste, TRect& rect);
  // Borrows the pane (once) and sets its columns.
  void PreterVolet();

  TListeCursus genre_;
  TQSFlatBoutonImage* boutonReduction_ = nullptr;
  TQSSkinListe* liste_ = nullptr;
  Cardinal cree_ = 0;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

class TFicheListeCursus : public TFicheListeElementsCursus {
  Q_CLASS(TFicheListeCursus, TFicheListeElementsCursus)
 public:
  TFicheListeCursus() : TFicheListeElementsCursus(ListeCursus) {}
};

class TFicheListeModules : public TFicheListeElementsCursus {
  Q_CLASS(TFicheListeModules, TFicheListeElementsCursus)
 public:
  TFicheListeModules() : TFicheListeElementsCursus(ListeModules) {}
};

// The lists' deletions by tab: the current curricula or modules list's
// selection deleted after its question.
void SupprimerCursusListeCourante();
void SupprimerModulesListeCourante();
// The menus' duplication commands on the current list (the modules' after
// its question).
void DupliquerCursusListeCourante();
void DupliquerModulesListeCourante();
