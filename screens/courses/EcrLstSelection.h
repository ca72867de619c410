// The pick list of students: a pop-up list from which the user ticks the
// students to add to a class of the lists (the students a class may take,
// by name, first name and resources; those without a class on request).
// Its rows and rules are viewmodel/courses/ListeSelectionEleves.h's. It closes when
// it loses the focus (modal result 2). Qt-free.
//
//   TEnsembleNumeros coches;
//   if (ServicesListeEleves.ListeSelectionEleves(classe, 0, coches)) ...
#pragma once

#include <vector>

#include "containers/TableIndices.h"
#include "platform/WinTypes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/courses/ListeSelectionEleves.h"

class TPanel;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;
class TOWKCustomList;

// The filter box's state, kept for the whole run (on at start).
extern bool AfficherElevesSansClasse;

class TFicheListeSelection : public TQSSkinFormArrondie {
  Q_CLASS(TFicheListeSelection, TQSSkinFormArrondie)
 public:
  explicit TFicheListeSelection(TComponent* owner = nullptr);

  TPanel *PanelBouton = nullptr, *PanelFiltre = nullptr;
  TQSbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;
  TQSSkinListe* ListeSelection = nullptr;
  TQSSkinCheckBox* CaseSansClasse = nullptr;

  // The students of the resource: the rows filled and sorted, the columns,
  // the filter box; then the size for the rows at the point.
  void ConfigurerListeEleves(Cardinal ressource);
  void Placer(const TPoint& coin);
  // The filter box: the students without a class shown or not, the
  // selected students kept selected.
  void AfficherElevesLibresUniquement();
  const std::vector<TLigneListeEleve>& Lignes() const { return lignes_; }
  // The students of the selected rows.
  std::vector<Cardinal> ElevesSelectionnes() const;
  void ListeSelectionSurSelection(TObject* sender);

 protected:
  void Deactivate() override;

 private:
  void Remplir();
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, const TRect& rect);
  Cardinal ressource_ = 0;
  std::vector<TLigneListeEleve> lignes_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Opens the pick list of the students the resource may take at the screen
// point: true when validated, `coches` then holds the students chosen.
bool ChoisirElevesListeSelection(Cardinal ressource, const TPoint& coin, TypeTableIndices& coches);
// The pick list is being shown.
bool ListeSelectionElevesOuverte();

// Fills the students list's hooks that open the pick list.
void InstallerListeSelectionEleves();
void DesinstallerListeSelectionEleves();
