/*
 * Keeps each loaded picture in a static map that owns it; a name that failed to load is tried
 * again.
 */
#include <map>
#include <memory>
#include <string>

#include "display/lists/ListeElevesImages.h"
#include "ui/controls/ImagesRessources.h"

TGraphic* ImageListeEleves(const std::string& nom) {
  static std::map<std::string, std::unique_ptr<TGraphic>> images;
  auto& image = images[nom];
  if (!image) image.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  return image.get();
}
