// The frame shared by the tick-and-expand dialogs: the sort band at the top
// (its labels and the band itself open the sort menu under the list), the
// "Uniquement les extraits" band under it, the close and validate buttons
// at the bottom, and the green and grey tick pictures. A dialog inherits the
// controls and builds them once in its constructor. Qt-free.
#pragma once

#include <functional>
#include <memory>

#include "platform/Types.h"

class TControl;
class TGraphic;
class TLabel;
class TPanel;
class TQSPopupMenu;
class TQSSkinCheckBox;
class TQSbsSkinButton;
class TQSSkinFormArrondie;

// Where a dialog's frame differs: the bands' heights, the labels' top and
// the sort label's and tick box's widths.
struct TMesuresCadreSelectionCoche {
  Integer HauteurBandeau = 22, HauteurBoutons = 34, HauteurEntete = 22;
  Integer HautLibelles = 3, LargeurTri = 250, LargeurExtrait = 300;
};

class TCadreSelectionCoche {
 public:
  TPanel *PanelTri = nullptr, *PanelBoutons = nullptr, *PanelEntete = nullptr;
  TLabel *LabelMenu = nullptr, *LabelTri = nullptr;
  TQSbsSkinButton *BoutonAnnuler = nullptr, *BoutonValider = nullptr;
  TQSSkinCheckBox* CheckBoxExtrait = nullptr;
  TQSPopupMenu* PopUpTri = nullptr;

 protected:
  TCadreSelectionCoche();
  ~TCadreSelectionCoche();
  // Builds the bands on the dialog. `remplirMenu` rebuilds the sort menu and
  // gives its item count (no menu when 0); `liste` is the control the menu
  // opens at; `extrait` answers the tick box.
  void ConstruireCadre(TQSSkinFormArrondie* fiche, const TMesuresCadreSelectionCoche& m,
                       std::function<Integer()> remplirMenu, std::function<TControl*()> liste,
                       std::function<void()> extrait);
  TGraphic* CocheVerte() const { return cocheVerte_.get(); }
  TGraphic* CocheGrise() const { return cocheGrise_.get(); }

 private:
  std::unique_ptr<TGraphic> cocheVerte_, cocheGrise_;
};
