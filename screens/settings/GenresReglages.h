// The kinds of controls the settings screens' tables use beyond those of
// ui/skin/DescriptionFormulaire.h: the plain controls of the layer some
// pages keep, the skinned ones it has no kind for (a date, a number, a row
// of tabs, a work group's tab strip, a group box captioned as it stands),
// the button outside every alignment group and the button placed once
// captioned. Each is made owned as the
// walk owns, put in its parent, named, and placed as its comment says.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genresreglages {
extern const TGenreControle BoutonLegende, BoutonLibre, CaseSimple, ComboSimple, DefilementSimple, GroupeSimple, GroupeVcl,
    Onglets, OngletsEtAffichages, PanneauGraphique, RadioSimple, SaisieDate, SaisieNombre;
}
// TQSbsSkinButton of no alignment group (a caption never moves it nor the
// others), placed at its bounds (25 high without a height) once captioned.
inline constexpr TGenre kBoutonLibre = &genresreglages::BoutonLibre;
// TQSbsSkinButton placed at its bounds (25 high without a height) once
// captioned (a caption written after would size it and its row again);
// Option bits: 1 outside the skin's standard look, 2 of no alignment group,
// placed before its caption (which then never moves it).
inline constexpr TGenre kBoutonLegende = &genresreglages::BoutonLegende;
// TQSCheckBox, placed only when the line gives a size (20 high without a
// height).
inline constexpr TGenre kCaseSimple = &genresreglages::CaseSimple;
// TScrollBox with its border, placed only when the line gives a size.
inline constexpr TGenre kDefilementSimple = &genresreglages::DefilementSimple;
// TGraphicPanel without caption nor outer bevel (its painting the code's),
// placed only when the line gives a size.
inline constexpr TGenre kPanneauGraphique = &genresreglages::PanneauGraphique;
// TQSRadioButton of the group Option, placed at its bounds (20 high
// without a height).
inline constexpr TGenre kRadioSimple = &genresreglages::RadioSimple;
// TComboBox placed at its bounds (22 high without a height); Option 1: its
// items drawn by the code (csOwnerDrawFixed).
inline constexpr TGenre kComboSimple = &genresreglages::ComboSimple;
// TQSControleOngletsEtAffichages (a work group's tabs and displays), placed
// only when the line gives a size.
inline constexpr TGenre kOngletsEtAffichages = &genresreglages::OngletsEtAffichages;
// TQSbsSkinTabControl (a row of tabs over one page), placed only when the
// line gives a size.
inline constexpr TGenre kOnglets = &genresreglages::Onglets;
// TQSbsSkinDateEdit, placed only when the line gives a size.
inline constexpr TGenre kSaisieDate = &genresreglages::SaisieDate;
// TQSSkinGroupBox placed at its bounds, its caption as it stands (no blank
// either side).
inline constexpr TGenre kGroupeSimple = &genresreglages::GroupeSimple;
// TGroupBox (outside the skin) placed at its bounds, its caption as it
// stands.
inline constexpr TGenre kGroupeVcl = &genresreglages::GroupeVcl;
// TQSbsSkinSpinEdit placed at its bounds (20 high without a height).
inline constexpr TGenre kSaisieNombre = &genresreglages::SaisieNombre;
