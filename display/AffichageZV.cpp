#include "display/AffichageZV.h"

#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"

TGroupeDeTravailZV::TGroupeDeTravailZV(const std::string& cle) : TGroupeDeTravail(cle) {}

// The pictures go before the tabs and their displays; a display that shows
// a cached picture never frees it, so each is freed once.
TGroupeDeTravailZV::~TGroupeDeTravailZV() { cache_.clear(); }

TQSPngObject* TGroupeDeTravailZV::Image(const std::string& nom) {
  const std::string cle = UpperCase(nom);
  for (auto& [n, image] : cache_)
    if (UpperCase(n) == cle) return image.get();
  TGraphic* graphique = ChargerImageRessource(TQSPngObject::StaticClass(), nom);
  std::unique_ptr<TQSPngObject> image(dynamic_cast<TQSPngObject*>(graphique));
  if (!image) {
    delete graphique;
    image = std::make_unique<TQSPngObject>();
  }
  cache_.emplace_back(nom, std::move(image));
  return cache_.back().second.get();
}

std::string RepertoireProgramme() {
  static const std::string dossier = ExecutableFolder();
  return dossier;
}
