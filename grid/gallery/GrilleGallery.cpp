// The grid's page of ui_gallery: a scrolled grid with both title frames,
// plain, dashed and separator lines and two blocks.
#include "grid/gallery/GrilleExemple.h"
#include "platform/qt/gallery/Gallery.h"

namespace {

void PageGrille() {
  auto exemple = ConstruireExempleGrille();
  SaveGalleryForm(exemple->Fiche, "grille_defilee");
}

const TGalleryPage page("grille", PageGrille);

}  // namespace
