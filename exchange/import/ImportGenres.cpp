#include "exchange/import/ImportGenres.h"

std::unique_ptr<TImportGenre> CreerImportGenre(int genre) {
  switch (genre) {
    case GenreImportMatieres: return std::make_unique<TImportMatieres>();
    case GenreImportModules: return std::make_unique<TImportModules>();
    default: return nullptr;
  }
}
