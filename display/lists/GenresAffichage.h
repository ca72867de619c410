// The kinds of controls the display frames' and dialogs' tables use beyond
// those of ui/skin (DescriptionFormulaire.h, GenresSimples.h): the layer's
// plain controls only they keep, the bare panel
// (ui/controls/CreationControles.h) and the controls captioned before they
// are placed (a caption may size them, their bounds then win). Each is made
// owned as the walk owns, put in its parent and named.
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

extern const TGenreControle ArbreNatif, BoutonApresLegende, BoutonNatif, CaseNative, CaseApresLegende,
    ChampPanneau, ListeNative, OngletSimple, PanneauNu, SaisieNumerique, VueListe;
}
// TPanel without bevels nor caption, in its parent's colour
// (CreerPanneauNu); placed only when the line gives a size.
inline constexpr TGenre kPanneauNu = &genresaffichage::PanneauNu;
// TQSbsSkinPanelEdit, a field shown as a panel, at its bounds (21 high
// without a height).
inline constexpr TGenre kChampPanneau = &genresaffichage::ChampPanneau;
// TQSSkinCheckBox placed once captioned (20 high without a height); its
// clicks are the code's.
inline constexpr TGenre kCaseApresLegende = &genresaffichage::CaseApresLegende;
// TQSbsSkinButton placed once captioned (25 high without a height).
inline constexpr TGenre kBoutonApresLegende = &genresaffichage::BoutonApresLegende;
// TTabSheet of the page control Parent.
inline constexpr TGenre kOngletSimple = &genresaffichage::OngletSimple;
// TListView at its bounds.
inline constexpr TGenre kVueListe = &genresaffichage::VueListe;
// The layer's own controls, each at its bounds, then captioned: TButton
// (25 high without a height), TCheckBox (20), TSpinEdit (22), TTreeView,
// TListBox.
inline constexpr TGenre kBoutonNatif = &genresaffichage::BoutonNatif;
inline constexpr TGenre kCaseNative = &genresaffichage::CaseNative;
inline constexpr TGenre kSaisieNumerique = &genresaffichage::SaisieNumerique;
inline constexpr TGenre kArbreNatif = &genresaffichage::ArbreNatif;
inline constexpr TGenre kListeNative = &genresaffichage::ListeNative;
