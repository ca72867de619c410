#include "screens/courses/GenresControlesCours.h"

#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

// Placed only when the line gives a size (the code places it otherwise).
template <class T>
T* Placer(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  if (d.L > 0 || d.H > 0) return PlacerControle<T>(f, d, parent);
  auto* c = new T(f.ProprietaireDe(parent));
  c->SetParent(parent);
  f.Nommer(d.Nom, c);
  return c;
}

template <class T>
TControl* Creer(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return Placer<T>(f, d, parent);
}

TControl* CreerCombo(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = Placer<TComboBox>(f, d, parent);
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
const TGenreControle BoutonADisposer{&Creer<TQSbsSkinButton>};
}  // namespace genrescontrolescours
