// The course types page of the settings window ("AUT", "TYPE"): the types
// in name order with their colour, name, duration and structure (the
// columns of display/lists/TypesCoursColonnes.h), a new type typed on the
// creation line, the duration and structure pick lists on a cell or, for
// every selected type at once, on the two pencils over the titles (enabled
// while some row is selected), and the deletion of the selection. While it
// exists it is the refresh the columns ask for after a change of colour.
// Only the base's administrator outside consultation mode changes
// anything: the colour, the cells, the pencils and the deletion refuse
// anyone else whoever calls them. Qt-free.
#pragma once

#include <vector>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TPanel;
class TQSFlatBoutonImage;
class TQSPanelTitre;
class TQSSkinListe;

class TFicheParametresListeTypes : public TQSSkinFrame {
  Q_CLASS(TFicheParametresListeTypes, TQSSkinFrame)
 public:
  explicit TFicheParametresListeTypes(TComponent* owner = nullptr);
  ~TFicheParametresListeTypes() override;

  TQSPanelTitre* PanelTitre = nullptr;
  TQSSkinListe* ListeTypes = nullptr;
  TPanel *PanelCrayonDuree = nullptr, *PanelCrayonStructure = nullptr;
  TQSFlatBoutonImage *BtnCrayonDuree = nullptr, *BtnCrayonStructure = nullptr;

  void Actualiser();
  // The pencils over the headers of the duration and structure columns:
  // centred on their column, from the top of the second header row.
  void PlacerCrayons();
  // The selected rows (from 1): the pencils follow them.
  void SelectionnerLignes(const std::vector<Integer>& lignes);
  const std::vector<Integer>& Selection() const { return selection_; }
  // The pencils: the duration (places) chosen for the first selected type
  // given to every selected one; the structure chosen for all of them.
  bool BtnCrayonDureeClick();
  bool BtnCrayonStructureClick();
  bool SupprimerSelection();

 private:
  std::vector<Cardinal> TypesSelectionnes() const;
  std::vector<Integer> selection_;
};

// The types columns' refresh after a change of colour
// (ServicesColonnesTypes.ActualiserListe): the page's while one exists,
// nothing otherwise; emptied again.
void InstallerPageTypes();
void DesinstallerPageTypes();
