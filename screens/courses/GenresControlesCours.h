// The kinds of form lines the course screens build beside the form
// description's (ui/skin/DescriptionFormulaire.h): the platform's plain
// controls some dialogs keep, and the skinned controls of no standard kind.
// Each is placed at its line's bounds (the line gives its height), or left
// for the code to place when the line gives no size, and owned as the walk
// owns.
//
//   {kComboSimple, SansNom("ComboBoxDuree"), "GBCaracteristique", 125, 20, 100, 22, nullptr, nullptr,
//    csDropDownList},
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genrescontrolescours {
extern const TGenreControle GroupeSimple, ComboSimple, RadioSimple, BoutonSimple, MemoSimple, ObjetDomaine,
    BoutonADisposer;
}
inline constexpr TGenre kGroupeSimple = &genrescontrolescours::GroupeSimple;  // TGroupBox
// TComboBox of the style Option (TComboBoxStyle).
inline constexpr TGenre kComboSimple = &genrescontrolescours::ComboSimple;
inline constexpr TGenre kRadioSimple = &genrescontrolescours::RadioSimple;    // TRadioButton
inline constexpr TGenre kBoutonSimple = &genrescontrolescours::BoutonSimple;  // TButton
inline constexpr TGenre kMemoSimple = &genrescontrolescours::MemoSimple;      // TMemo
// TQSSkinObjetDomaine, the week rows (the code gives them their rows).
inline constexpr TGenre kObjetDomaine = &genrescontrolescours::ObjetDomaine;
// TQSbsSkinButton the code places (kBouton gives it the standard height).
inline constexpr TGenre kBoutonADisposer = &genrescontrolescours::BoutonADisposer;
