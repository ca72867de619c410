// The text of one course fitted into its cell on a printed grid. The
// formatter searches, among the ways of breaking the course's pieces into
// lines, the one drawn with the largest font between the printable font's
// wished and least sizes, centred in the space the corner labels leave
// free. When none fits even at the least size, the cell shows the footnote
// number "(n)" (the text goes to the grid's footnotes) or "..." when the
// printable keeps no footnotes.
//
//   TFormatteurContenu f(canvas, options, ajouterRenvoi, coins, cellule, &cache);
//   f.Formater(pieces);
#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/qt/Canvas.h"
#include "print/options/ContenuGrille.h"

// Text extents of a run, by font name, style, pixel height and text: a
// course cell is laid out many times, each layout measuring every piece.
class TCacheMesuresTexte {
 public:
  // The extent of the text in the canvas's current font.
  TSize Mesurer(TCanvas* c, const std::string& texte);
  void Vider() { mesures_.clear(); }
  std::size_t Nombre() const { return mesures_.size(); }

 private:
  std::unordered_map<std::string, TSize> mesures_;
};

// Layout results (TFormatteurContenu::Disposer).
enum : Integer { DispositionTient = 0, DispositionTropLarge = 1, DispositionTropHaute = 2, DispositionCoin = 3 };

struct TypeSolutionFormatImp {
  Integer Hauteur = 0;  // the font height in device pixels; 0: no solution
  std::vector<TPoint> Positions;  // the top-left corner of every piece
};

class TFormatteurContenu {
 public:
  // (width, height) of the labels of corners 0 top-left, 1 top-right, 2
  // bottom-left, 3 bottom-right; 0 by 0 for an empty corner.
  using TypeTaillesCoins = std::array<TSize, 4>;
  // Registers the pieces as a footnote of the current grid; its number.
  using TAjouterRenvoi = std::function<Cardinal(const TypeInfosCours&)>;

  // The cell is deflated at once by the options' text margins. The cache
  // may be nullptr.
  TFormatteurContenu(TCanvas* c, const TOptionsImprimableGrille& options, TAjouterRenvoi ajouterRenvoi,
                     const TypeTaillesCoins& coins, const TRect& cellule, TCacheMesuresTexte* cache = nullptr);

  // Draws the best solution, else the footnote marker.
  void Formater(const TypeInfosCours& infos);

  // The search, for the tests: the solution at heights from `depart` down
  // to `minimum` (device pixels).
  TypeSolutionFormatImp ChercherSolution(const TypeInfosCours& infos, Integer minimum, Integer depart);
  const TRect& RectangleTexte() const { return rect_; }

 private:
  using Disposition = std::vector<bool>;  // true: the piece continues the line before
  struct Resultat {
    Integer Genre = DispositionTient;
    bool ReduitLargeur = false;
    bool ReduitHauteur = false;
    TypeSolutionFormatImp Solution;
  };
  enum Sens { Couper, Joindre };

  Resultat Disposer(const TypeInfosCours& infos, const Disposition& d, Integer depart, Integer minimum);
  void ChercherAutreDisposition(const TypeInfosCours& infos, Disposition d, Sens sens, Integer depart,
                                Integer minimum, TypeSolutionFormatImp& meilleure);
  static bool Changer(const TypeInfosCours& infos, Disposition& d, Sens sens);
  TSize Mesure(const std::string& texte);
  void Dessiner(const TypeInfosCours& infos, const TypeSolutionFormatImp& s);

  TCanvas* c_;
  const TOptionsImprimableGrille& options_;
  TAjouterRenvoi ajouterRenvoi_;
  TypeTaillesCoins coins_;
  TRect rect_;
  TCacheMesuresTexte* cache_;
};
