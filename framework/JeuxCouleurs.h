// Colour schemes: seven colours from the lightest (0) to the darkest (6)
// and a name, and the 21 named schemes the user chooses from.
//
//   TJeuxCouleurs j = JeuCouleurs(3);          // "Olive"
//   j.Couleurs[5];                             // 0x1C8C89, title bands
//   Integer n = IndiceJeuCouleurs("Azur");     // 20, -1 for an unknown name
//   TColor fond = CouleurNiveauJeu(JeuCouleurs(JeuCouleursOlive), 1, 3);  // depth 2: colour 4
//
// Colours are 0x00BBGGRR. The users by index: 0 form backgrounds and the
// first list level, 1 list lines and course cards, 3 secondary title bands,
// 5 main title bands, borders and selection; 0, 2, 4, 5, 6 the row
// backgrounds of successive depths of a skinned list. A scheme whose seven
// colours are all 0 stands for no scheme at all.
//
// Names are resource strings ("QSConstantesCouleur..."), read when asked
// for so that they follow the language in use.
#pragma once

#include <array>
#include <string>

#include "platform/Types.h"

constexpr Integer NombreCouleursJeu = 7;
constexpr Integer NombreJeuxCouleurs = 21;

struct TJeuxCouleurs {
  std::array<TColor, NombreCouleursJeu> Couleurs{};
  std::string Nom;

  // All seven colours 0.
  bool EstVide() const;
  bool operator==(const TJeuxCouleurs&) const = default;
};

// The named schemes in their order of declaration (0 "Souris" ... 20
// "Azur"); an index outside 0..20 answers an empty scheme.
TJeuxCouleurs JeuCouleurs(Integer indice);
std::string NomJeuCouleurs(Integer indice);
// The index of the scheme of that name (exact text), -1 when none.
Integer IndiceJeuCouleurs(const std::string& nom);

// Schemes with a fixed role: "Souris" gives the default colours when no
// skin data exists, "Olive" is the scheme the program's pictures are drawn in.
constexpr Integer JeuCouleursSouris = 0;
constexpr Integer JeuCouleursOlive = 3;
constexpr Integer JeuCouleursAzur = 20;

// The background of a skinned list's row at `niveau` under `reference` (the
// list's level count): a depth difference of -1 or 0 gives colour 0, 1
// colour 2, 2 colour 4, 3 colour 5, 4 colour 6; any other gives white.
TColor CouleurNiveauJeu(const TJeuxCouleurs& jeu, Integer niveau, Integer reference);
