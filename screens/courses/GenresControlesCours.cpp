#include "screens/courses/GenresControlesCours.h"

#include "platform/qt/StdCtrls.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

template <class T>
TControl* Creer(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<T>(f, d, parent);
}

TControl* CreerCombo(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = PlacerControle<TComboBox>(f, d, parent);
  c->SetStyle(TComboBoxStyle(d.Option));
  return c;
}

}  // namespace

namespace genrescontrolescours {
const TGenreControle GroupeSimple{&Creer<TGroupBox>};
const TGenreControle ComboSimple{&CreerCombo};
const TGenreControle RadioSimple{&Creer<TRadioButton>};
const TGenreControle BoutonSimple{&Creer<TButton>};
const TGenreControle MemoSimple{&Creer<TMemo>};
const TGenreControle ObjetDomaine{&Creer<TQSSkinObjetDomaine>};
}  // namespace genrescontrolescours
