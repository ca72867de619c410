// The kinds of form line the curricula, subdivision and apprentice-centre
// screens build that every form does not (ui/skin/DescriptionFormulaire.h,
// whose tables they join): the plain button, the unskinned check box and
// group, the skinned button kept at its line's bounds, the value panel.
//
//   const TDescriptionControle kBoutons[] = {
//       {kBoutonPose, SansNom("BtnAnnuler"), nullptr, 40, 52, 75, 25, "SupConstAnnuler1", nullptr, 2}};
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genrescursus {
extern const TGenreControle BoutonVcl, CaseSimple, GroupeSimple, BoutonPose, PanneauValeur;
}
// TButton at the line's bounds.
inline constexpr TGenre kBoutonVcl = &genrescursus::BoutonVcl;
// TQSCheckBox (20 high without a height).
inline constexpr TGenre kCaseSimple = &genrescursus::CaseSimple;
// TQSGroupBox, its caption as written.
inline constexpr TGenre kGroupeSimple = &genrescursus::GroupeSimple;
// TQSbsSkinButton (25 high without a height); Option bits: 1 outside the
// buttons' alignment group from before it has a parent, 2 at the line's
// bounds once its caption is written (the caption does not resize it).
inline constexpr TGenre kBoutonPose = &genrescursus::BoutonPose;
// TQSbsSkinPanelEdit, the value a click edits in place, in bold.
inline constexpr TGenre kPanneauValeur = &genrescursus::PanneauValeur;
