// The kinds of form lines the course screens build beside ui/skin's
// (DescriptionFormulaire.h, and the plain controls some dialogs keep,
// GenresSimples.h): the skinned controls of no standard kind and the labels
// kept at their bounds. Each is placed at its line's bounds (the line gives
// its height), or left for the code to place when the line gives no size,
// and owned as the walk owns. A screen's own kind is a TGenreControle of
// CreerControleCours<T>.
//
//   {.Genre = kComboSimple, .Nom = SansNom("ComboBoxDuree"), .Parent = "GBCaracteristique", .X = 125, .Y = 20,
//    .L = 100, .H = 22, .Option = csDropDownList},
#pragma once

#include <span>

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

namespace genrescontrolescours {
extern const TGenreControle LibelleFixe, LibelleSurLignes, BoutonADisposer, ComboADisposer, BoutonResultat, Jauge,
    JaugeLibelles, ListeAEnTete, ImageNommee;
}
// TLabel kept at its bounds whatever its caption, aligned by Option
// (TAlignment).
inline constexpr TGenre kLibelleFixe = &genrescontrolescours::LibelleFixe;
// TLabel whose caption wraps on lines (so made before its bounds).
inline constexpr TGenre kLibelleSurLignes = &genrescontrolescours::LibelleSurLignes;
// TQSbsSkinButton the code places (kBouton gives it the standard height).
inline constexpr TGenre kBoutonADisposer = &genrescontrolescours::BoutonADisposer;
// TQSbsSkinComboBox the code places (kCombo gives it the standard height).
inline constexpr TGenre kComboADisposer = &genrescontrolescours::ComboADisposer;
// TQSbsSkinButton closing its form with the modal result Option, kept at
// its bounds whatever its caption.
inline constexpr TGenre kBoutonResultat = &genrescontrolescours::BoutonResultat;
inline constexpr TGenre kJauge = &genrescontrolescours::Jauge;                  // TQSbsSkinGauge
inline constexpr TGenre kJaugeLibelles = &genrescontrolescours::JaugeLibelles;  // TQSbsSkinGaugeLabels
// A TQSSkinListe with one heading row, no fixed column and no column yet,
// its rows Option high.
inline constexpr TGenre kListeAEnTete = &genrescontrolescours::ListeAEnTete;
// A centred TImage (16 x 16 unless the line says) showing the program's
// picture named as its line (SansNom: the control keeps no name).
inline constexpr TGenre kImageNommee = &genrescontrolescours::ImageNommee;

// A control of type T for its line, at its bounds or, given no size, where
// the code places it.
template <class T>
TControl* CreerControleCours(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControleSiTaille<T>(f, d, parent);
}

// The lines built from right to left along their row, their X given by
// their place: the first ends at `droite`, each next one `ecart` left of
// the one before as it then stands (a skinned button widens to its
// caption).
void ConstruireDeDroiteAGauche(TControlesNommes& f, std::span<const TDescriptionControle> lignes, Integer droite,
                               Integer ecart);
