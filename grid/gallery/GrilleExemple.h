// The sample grid of the gallery page and of its test: a week of six days
// (columns) by twenty places (rows) scrolled by one day and four places,
// with both title frames, plain, dashed and separator lines, coloured cells
// and two blocks.
#pragma once

#include <memory>
#include <vector>

#include "grid/Blocs.h"
#include "platform/qt/Forms.h"

struct TExempleGrille {
  TForm* Fiche = nullptr;
  TGrilleControle* Grille = nullptr;
  std::vector<std::unique_ptr<TOWKJourneeRessource>> Journees;
  std::vector<std::unique_ptr<TBloc>> Blocs;
  ~TExempleGrille();
};

// Shown, laid out and scrolled; the caller frees it.
std::unique_ptr<TExempleGrille> ConstruireExempleGrille();
