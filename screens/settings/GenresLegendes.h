// The kinds the settings screens' tables use beyond those of
// ui/skin/DescriptionFormulaire.h, for the controls whose caption these
// screens write otherwise: the skinned button placed once captioned (a
// caption written after would size the button and its row again), and the
// group box whose caption is its key's text as it stands.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genreslegendes {
extern const TGenreControle BoutonLegende, GroupeLegende;
}
// TQSbsSkinButton, placed at its bounds (25 high without a height) once
// captioned; Option bits: 1 outside the skin's standard look, 2 of no
// alignment group, placed before its caption (which then never moves it).
inline constexpr TGenre kBoutonLegende = &genreslegendes::BoutonLegende;
// TQSSkinGroupBox at its bounds, captioned with its key's text without the
// blanks kGroupe puts around it.
inline constexpr TGenre kGroupeLegende = &genreslegendes::GroupeLegende;
