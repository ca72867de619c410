// The plain kinds of form lines (ui/skin/DescriptionFormulaire.h): the
// widget layer's own controls and the unskinned or special controls of
// ui/skin that some screens keep beside the skinned kinds. Every screen
// library's tables use these; a library defines only the kinds of its own
// screens. Each control is made owned as the walk owns, put in its parent,
// named, then captioned; "when the line gives a size" means a line given
// neither width nor height keeps the control's own bounds (it is aligned,
// or placed by the code).
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genrescontroles {
extern const TGenreControle ArbreNatif, BoutonSimple, CaseNative, CaseSimple, ComboSimple, DefilementSimple,
    GroupeSansSkin, GroupeSimple, ListeNative, MemoDefilant, MemoSimple, ObjetDomaine, OngletSimple, PanneauNu,
    RadioSansSkin, RadioSimple, SaisieDate, SaisieNumerique, VueListe;
}
// TButton at its bounds (24 high without a height) when the line gives a
// size.
inline constexpr TGenre kBoutonSimple = &genrescontroles::BoutonSimple;
// TCheckBox at its bounds (20 high without a height).
inline constexpr TGenre kCaseNative = &genrescontroles::CaseNative;
// TQSCheckBox at its bounds (20 high without a height) when the line gives
// a size.
inline constexpr TGenre kCaseSimple = &genrescontroles::CaseSimple;
// TComboBox of the style Option (TComboBoxStyle) at its bounds (22 high
// without a height) when the line gives a size.
inline constexpr TGenre kComboSimple = &genrescontroles::ComboSimple;
// TScrollBox at its bounds when the line gives a size; Option 1: without
// its border.
inline constexpr TGenre kDefilementSimple = &genrescontroles::DefilementSimple;
// TQSGroupBox at its bounds, its caption as written; its lines are placed
// from its top edge.
inline constexpr TGenre kGroupeSansSkin = &genrescontroles::GroupeSansSkin;
// TGroupBox at its bounds when the line gives a size; its lines are placed
// in its client area, below its caption.
inline constexpr TGenre kGroupeSimple = &genrescontroles::GroupeSimple;
// TQSSkinMemoScrollBars (a memo with its own scroll bars) at its bounds.
inline constexpr TGenre kMemoDefilant = &genrescontroles::MemoDefilant;
// TMemo at its bounds when the line gives a size.
inline constexpr TGenre kMemoSimple = &genrescontroles::MemoSimple;
// TQSSkinObjetDomaine (a set of week domains; the code gives it its rows)
// at its bounds when the line gives a size.
inline constexpr TGenre kObjetDomaine = &genrescontroles::ObjetDomaine;
// TQSRadioButton of the group Option at its bounds (20 high without a
// height).
inline constexpr TGenre kRadioSansSkin = &genrescontroles::RadioSansSkin;
// TRadioButton at its bounds (20 high without a height) when the line
// gives a size.
inline constexpr TGenre kRadioSimple = &genrescontroles::RadioSimple;
// TQSbsSkinDateEdit at its bounds when the line gives a size.
inline constexpr TGenre kSaisieDate = &genrescontroles::SaisieDate;
// TSpinEdit at its bounds (22 high without a height).
inline constexpr TGenre kSaisieNumerique = &genrescontroles::SaisieNumerique;
// TTreeView, TListBox, TListView at their bounds.
inline constexpr TGenre kArbreNatif = &genrescontroles::ArbreNatif;
inline constexpr TGenre kListeNative = &genrescontroles::ListeNative;
inline constexpr TGenre kVueListe = &genrescontroles::VueListe;
// TTabSheet of the page control Parent.
inline constexpr TGenre kOngletSimple = &genrescontroles::OngletSimple;
// TPanel without bevels nor caption, in its parent's colour (as
// CreerPanneauNu, ui/controls/CreationControles.h), at its bounds when the
// line gives a size.
inline constexpr TGenre kPanneauNu = &genrescontroles::PanneauNu;
