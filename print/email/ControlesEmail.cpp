/*
 * Builds the scrolling memo as a control kind, so that description tables can name it like the
 * stock kinds.
 */
#include "print/email/ControlesEmail.h"

#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

namespace {

TControl* CreerMemoDefilant(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TQSSkinMemoScrollBars>(f, d, parent);
}

}  // namespace

namespace genresemail {
const TGenreControle MemoDefilant{&CreerMemoDefilant};
}  // namespace genresemail
