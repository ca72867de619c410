// What the small dialogs share: the frame of a small rounded skinned form,
// the owner's label over its combo box, the Cancel / Validate pair along the
// bottom, and a dialog made through the application's factory, used, then
// freed even when the use throws.
// Qt-free.
#pragma once

#include <type_traits>

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace fiches_simples {

// Centred on the main form, of the given client size, in Arial, with the close
// button only; `clavier` gives it the keys before its controls.
inline void PreparerFiche(TQSSkinFormArrondie* f, Integer largeur, Integer hauteur, bool clavier) {
  f->SetPosition(poMainFormCenter);
  f->SetClientWidth(largeur);
  f->SetClientHeight(hauteur);
  if (clavier) f->SetKeyPreview(true);
  f->SetAide(false);
  f->SetConfiguration(false);
  f->SetFermer(true);
  f->Font()->SetName("Arial");
}

// The owner's label at (marge, y) over its combo box, both as wide as the
// client less the two margins.
inline void CreerChoixProprietaire(TWinControl* parent, Integer largeurClient, Integer marge, Integer y,
                                   TLabel*& libelle, TQSbsSkinComboBox*& combo) {
  libelle = new TLabel(parent);
  libelle->SetParent(parent);
  libelle->SetTransparent(true);
  libelle->SetBounds(marge, y, largeurClient - 2 * marge, 15);
  combo = new TQSbsSkinComboBox(parent);
  combo->SetParent(parent);
  combo->SetBounds(marge, y + 16, largeurClient - 2 * marge, 20);
}

// Cancel at the left margin, Validate (the default button) at the right one,
// both at height y.
inline void CreerBoutonsAnnulerValider(TWinControl* parent, Integer largeurClient, Integer marge, Integer y,
                                       Integer largeurBouton, TQSbsSkinButton*& annuler,
                                       TQSbsSkinButton*& valider) {
  annuler = new TQSbsSkinButton(parent);
  annuler->SetGroupeAlignementIndex(-1);
  annuler->SetParent(parent);
  annuler->SetBounds(marge, y, largeurBouton, 26);
  annuler->ModalResult = mrCancel;
  annuler->Cancel = true;
  valider = new TQSbsSkinButton(parent);
  valider->SetGroupeAlignementIndex(-1);
  valider->SetParent(parent);
  valider->SetBounds(largeurClient - marge - largeurBouton, y, largeurBouton, 26);
  valider->SetDefault(true);
}

// A T made through the application's factory with skin data 1, given to
// `utiliser`, then freed unless it freed itself: what `utiliser` returns.
template <class T, class Utiliser>
auto AvecFicheSkinee(Utiliser&& utiliser) {
  T* f = nullptr;
  CreerFicheSkinee(f, 1);
  TComponentRef ref = f->Ref();
  using Resultat = decltype(utiliser(f));
  if constexpr (std::is_void_v<Resultat>) {
    try {
      utiliser(f);
    } catch (...) {
      if (ref) f->Free();
      throw;
    }
    if (ref) f->Free();
  } else {
    Resultat resultat{};
    try {
      resultat = utiliser(f);
    } catch (...) {
      if (ref) f->Free();
      throw;
    }
    if (ref) f->Free();
    return resultat;
  }
}

}  // namespace fiches_simples
