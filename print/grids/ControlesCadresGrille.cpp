/*
 * Creates the basic controls of the grid option frames in one call each: make, parent, place,
 * return. Callers choose the position and width, while the height is fixed here except for a
 * panel's. The parent passed to the constructor becomes the owner as well, so the returned pointer
 * is borrowed and the control is freed along with its parent.
 */
#include "print/grids/ControlesCadresGrille.h"

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace controlescadresgrille {

TPanel* Panneau(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur) {
  auto* p = new TPanel(parent);
  // The parent comes before the bounds, which are coordinates inside that parent.
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetParentColor(true);
  p->SetBounds(x, y, largeur, hauteur);
  return p;
}

TLabel* Libelle(TWinControl* parent, Integer x, Integer y, Integer largeur) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetTransparent(true);
  l->SetBounds(x, y, largeur, 16);
  return l;
}

TQSSkinCheckBox* Case(TWinControl* parent, Integer x, Integer y, Integer largeur) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, largeur, 17);
  return c;
}

TQSSkinRadioButton* Radio(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer groupe) {
  auto* r = new TQSSkinRadioButton(parent);
  r->SetParent(parent);
  r->SetBounds(x, y, largeur, 17);
  // Calls that leave the group out all share index 0, the header's default.
  r->GroupeIndex = groupe;
  return r;
}

TQSbsSkinEdit* Saisie(TWinControl* parent, Integer x, Integer y, Integer largeur) {
  auto* e = new TQSbsSkinEdit(parent);
  e->SetParent(parent);
  e->SetBounds(x, y, largeur, 21);
  return e;
}

TQSbsSkinComboBox* Liste(TWinControl* parent, Integer x, Integer y, Integer largeur) {
  auto* c = new TQSbsSkinComboBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, largeur, 20);
  return c;
}

}  // namespace controlescadresgrille
