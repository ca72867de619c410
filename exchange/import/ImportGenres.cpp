#include "exchange/import/ImportGenres.h"

std::unique_ptr<TImportGenre> CreerImportGenre(int genre) {
  switch (genre) {
    case GenreImportMatieres: return std::make_unique<TImportMatieres>();
    case GenreImportProfesseurs: return std::make_unique<TImportProfesseurs>();
    case GenreImportGroupes: return std::make_unique<TImportGroupes>();
    case GenreImportDiplomes: return std::make_unique<TImportDiplomes>();
    case GenreImportSalles: return std::make_unique<TImportSalles>();
    case GenreImportLiensParties: return std::make_unique<TImportLiensParties>();
    case GenreImportModules: return std::make_unique<TImportModules>();
    case GenreImportCours: return std::make_unique<TImportCours>();
    case GenreImportEleves: return std::make_unique<TImportEleves>();
    default: return nullptr;
  }
}
