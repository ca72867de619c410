// The kinds of controls the display frames' and dialogs' tables use beyond
// those of ui/skin (DescriptionFormulaire.h, GenresSimples.h): the field
// shown as a panel and the controls captioned before they are placed (a
// caption may size them, their bounds then win). Each is made owned as the
// walk owns, put in its parent and named.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

namespace genresaffichage {
// A control of type T made owned as the walk owns, put in its parent and
// named, at its own bounds (it is aligned, or placed later): how these kinds
// and a screen's own kinds make a control that is not placed when made.
template <class T>
TControl* Creer(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = new T(f.ProprietaireDe(parent));
  c->SetParent(parent);
  f.Nommer(d.Nom, c);
  return c;
}

extern const TGenreControle BoutonApresLegende, CaseApresLegende, ChampPanneau;
}
// TQSbsSkinPanelEdit, a field shown as a panel, at its bounds (21 high
// without a height).
inline constexpr TGenre kChampPanneau = &genresaffichage::ChampPanneau;
// TQSSkinCheckBox placed once captioned (20 high without a height); its
// clicks are the code's.
inline constexpr TGenre kCaseApresLegende = &genresaffichage::CaseApresLegende;
// TQSbsSkinButton placed once captioned (25 high without a height).
inline constexpr TGenre kBoutonApresLegende = &genresaffichage::BoutonApresLegende;
