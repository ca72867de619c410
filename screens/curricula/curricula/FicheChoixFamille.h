// The family choice: the selected elements of the current list get their
// heading in each family of their kind. One pair of columns per family (a
// tick column and the heading names), one row per heading rank; a green
// tick means every selected element has that heading, a grey one that some
// have it. Opened next to the family cell of a list; the rules are the data
// half's (viewmodel/curricula/ChoixFamille.h). Qt-free.
//
//   bool change = false;
//   ChoisirFamilleCellule(liste, col, row, change);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/curricula/ChoixFamille.h"
#include "ui/skin/DescriptionFormulaire.h"

class TGraphic;
class TLabel;
class TOWKCustomList;
class TPanel;
class TQSSkinListe;
class TQSbsSkinButton;

class TFicheChoixFamille : public TQSSkinFormArrondie {
  Q_CLASS(TFicheChoixFamille, TQSSkinFormArrondie)
 public:
  explicit TFicheChoixFamille(TComponent* owner = nullptr);
  ~TFicheChoixFamille() override;

  TQSSkinListe* ListeFamille = nullptr;
  TPanel* PanelAucuneFamille = nullptr;
  TLabel* LabelAucuneFamille = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;
  TQSbsSkinButton* BtnEditionFamille = nullptr;

  // The family kind and the elements (records of the kind's table), set
  // before the dialog is shown; the list type names the texts.
  Byte Genre = 0;
  Byte TypeListe = 0;
  std::vector<Cardinal> Elements;
  const TMatriceRubriques& Matrice() const { return matrice_; }

  void FormShow(TObject* sender);
  void FormClose(TObject* sender);
  // A click in the list (client point of the inner list): toggles a tick.
  void ListeFamilleMouseDown(Integer x, Integer y);
  void BtnValiderClick(TObject* sender);
  void BtnEditionFamilleClick(TObject* sender);
  // Builds the matrix and the columns, sizes and places the dialog.
  void ConstruireGrilleFamilles();
  // The cell's screen rectangle, next to which the dialog opens.
  void LaisserVisibleSiPossibleLaCellule(const TRect& cellule);

 protected:
  void DoShow() override;

 private:
  void MettreEnPage();
  void DessinerTitreCoche(Integer famille, TRect& rect);
  void DessinerTitreFamille(Integer famille, TRect& rect);
  void DessinerCoche(Integer famille, Integer rang, TRect& rect);
  void DessinerRubrique(Integer famille, Integer rang, TRect& rect);
  Integer RangFamilleAffichee() const;
  std::string NomFamille(Integer famille) const;
  std::string NomRubrique(Integer famille, Integer rang) const;

  TMatriceRubriques matrice_;
  std::unique_ptr<TGraphic> cocheVerte_, cocheGrise_;
  bool defilement_ = false;
  Integer colonneAvant_ = 0;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The dialog's left and top kept between openings (unset before the first
// closing).
constexpr Integer PositionChoixFamilleNonDefinie = -2147483647 - 1;
extern TPoint PositionChoixFamille;

// The dialog's left for the cell (l, t, r, b) and the stored position and
// size: it moves out of the way of the cell it would cover; then it is
// kept on the main window (`ecran`).
TPoint PlacerChoixFamille(const TRect& cellule, TPoint position, Integer largeur, Integer hauteur, const TRect& ecran);

// The family kind of a list type (1 subjects, 2 modules, 3 teachers, 4
// classes, 5 students, 6 groups, 7 rooms, 9 curricula); 255 for others.
Byte GenreFamilleDeTypeListe(Byte typeListe);
// The family choice of a list's cell for the current list's selection: the
// dialog beside the cell; validated, the current display is refreshed and
// the modification signalled (`change` true).
void ChoisirFamilleCellule(TOWKCustomList* liste, Integer col, Integer row, bool& change);
// The same for the selection, without a cell.
void ChoisirFamilleSelection();
