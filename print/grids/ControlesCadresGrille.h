// The plain controls the grid print's option frames lay out: each made with
// its parent, placed at its bounds, in the frames' common heights.
#pragma once

#include "platform/Types.h"

class TWinControl;
class TPanel;
class TLabel;
class TQSSkinCheckBox;
class TQSSkinRadioButton;
class TQSbsSkinEdit;
class TQSbsSkinComboBox;

namespace controlescadresgrille {

// A borderless panel without caption, in its parent's colour.
TPanel* Panneau(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur);
// A transparent label 16 pixels high.
TLabel* Libelle(TWinControl* parent, Integer x, Integer y, Integer largeur);
// A check box 17 pixels high.
TQSSkinCheckBox* Case(TWinControl* parent, Integer x, Integer y, Integer largeur);
// A radio button 17 pixels high in its group.
TQSSkinRadioButton* Radio(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer groupe = 0);
// An edit 21 pixels high.
TQSbsSkinEdit* Saisie(TWinControl* parent, Integer x, Integer y, Integer largeur);
// A combo box 20 pixels high.
TQSbsSkinComboBox* Liste(TWinControl* parent, Integer x, Integer y, Integer largeur);

}  // namespace controlescadresgrille
