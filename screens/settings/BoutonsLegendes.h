// A kind of button the settings screens' tables use beyond those of
// ui/skin/DescriptionFormulaire.h: the skinned button placed at its bounds
// once captioned, as the screens that write a button's caption before
// placing it (a caption written after would size the button and its row
// again).
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genresboutons {
extern const TGenreControle BoutonLegende;
}
// TQSbsSkinButton, placed at its bounds (25 high without a height) once
// captioned; Option bits: 1 outside the skin's standard look, 2 of no
// alignment group, placed before its caption (which then never moves it).
inline constexpr TGenre kBoutonLegende = &genresboutons::BoutonLegende;
