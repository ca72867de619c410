// Pages of ui_gallery for the plain wait forms: the large hourglass form,
// the blue text form and the print wait form, each as it shows.
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/controls/Patience.h"

namespace {

template <class TFiche, class... Args>
void Montrer(const std::string& nom, Args&&... args) {
  auto* f = NewForm<TFiche>(nullptr, std::forward<Args>(args)...);
  f->SetPosition(poDesigned);
  f->SetLeft(30);
  f->SetTop(30);
  f->Show();
  SaveGalleryForm(f, nom);
  f->Free();
}

void PagePatience() {
  Montrer<TPatienter>("patience_sablier", std::string("Calcul en cours"));
  Montrer<TPatience2>("patience_texte", std::string("Chargement de la base, veuillez patienter..."));
  Montrer<TPatienterImp>("patience_impression", std::string("Impression des emplois du temps"), TNotifyEvent());
}

const TGalleryPage kPatience("patience_formes", &PagePatience);

}  // namespace
