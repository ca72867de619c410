// The course card's legend as ui_gallery shows it: made beside a card's
// rectangle, saved, then hidden again.
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "screens/settings/dialogs/FicheLegende.h"

namespace {

void PageLegende() {
  MontrerLegende(TRect{500, 200, 900, 600});
  if (TFicheLegende* l = LegendeCourante()) SaveGalleryForm(l, "legende_fiche_cours");
  CacherLegende();
  Application->ProcessMessages();
}

const TGalleryPage page("legende_fiche_cours", PageLegende);

}  // namespace
