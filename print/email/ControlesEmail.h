// The kind of form line the e-mail screens build that every form does not
// (ui/skin/DescriptionFormulaire.h, whose tables they join): the entry with
// its scroll bars.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"

namespace genresemail {
extern const TGenreControle MemoDefilant;
}
// TQSSkinMemoScrollBars at the line's bounds.
inline constexpr TGenre kMemoDefilant = &genresemail::MemoDefilant;
