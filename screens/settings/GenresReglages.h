// The kinds of controls the settings screens' tables use beyond those of
// ui/skin (DescriptionFormulaire.h, GenresSimples.h): the skinned number
// entry, the graphic panel, the button outside every alignment group and
// the button placed once captioned. Each is made owned as the walk owns,
// put in its parent, named, and placed as its comment says.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

namespace genresreglages {
extern const TGenreControle BoutonLegende, BoutonLibre, PanneauGraphique, SaisieNombre;
}
// TQSbsSkinButton of no alignment group (a caption never moves it nor the
// others), placed at its bounds (25 high without a height) once captioned.
inline constexpr TGenre kBoutonLibre = &genresreglages::BoutonLibre;
// TQSbsSkinButton placed at its bounds (25 high without a height) once
// captioned (a caption written after would size it and its row again);
// Option bits: 1 outside the skin's standard look, 2 of no alignment group,
// placed before its caption (which then never moves it).
inline constexpr TGenre kBoutonLegende = &genresreglages::BoutonLegende;
// TGraphicPanel without caption nor outer bevel (its painting the code's),
// placed only when the line gives a size.
inline constexpr TGenre kPanneauGraphique = &genresreglages::PanneauGraphique;
// TQSbsSkinSpinEdit placed at its bounds (20 high without a height).
inline constexpr TGenre kSaisieNombre = &genresreglages::SaisieNombre;
