// What the cells of the list print screens share: the frame round a
// cell, a picture centred in a cell, the heading of a printed column on the
// title row and the heading routine of the arrangement list.
//
//   bande.AjouterColonne(largeur, [](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
//     if (e.EstLigneFixe) return EcrireEnteteColonne(b, c, r, ListeImpressionGroupes, "ColGroupeNom");
//     ...
//   });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/framework/EtatListe.h"
#include "ui/controls/ColonnesListe.h"

class TCanvas;
struct TRect;

// Catalogue list numbers of the printed lists of this library.
enum : Byte { ListeImpressionGroupes = 7, ListeImpressionSalles = 11 };

// The four sides of a cell.
constexpr Byte CotesCellule = 0x0F;

// A square centred in the rectangle, its side 0.875 of the rectangle's
// smaller side.
TRect CarreCentreCellule(const TRect& r);

// A picture centred in the cell on its background, the cell framed; false,
// drawing nothing, when there is no such picture.
bool ImageCelluleImpression(TQRVCLBande& b, TCanvas* c, const TRect& r, const char* nom, TColor fond);

// A text cell: white background, framed on its four sides, single line,
// shortened with "." when wider than the cell.
void EcrireCelluleTexte(TQRVCLBande& b, TCanvas* c, const TRect& r, const std::string& texte, Cardinal format,
                        TFontStyles style = {}, TColor couleur = clBlack);

// The heading of a printed column: `titre`, or when empty the catalogue's
// long title (its short one when the long one is wider than the cell less
// two "i"), bold, centred on silver, framed.
void EcrireEnteteColonne(TQRVCLBande& b, TCanvas* c, const TRect& r, Byte liste, const std::string& cle,
                         const std::string& titre = {});

// The heading text of a column of the arrangement list: the catalogue's
// long title, or its short one when the long one is wider than the cell
// less 8 pixels (with the canvas's font).
std::string TitreArrangementColonne(TCanvas* canvas, const TRect& cellule, Byte liste, const std::string& cle);

// The heading routine of the arrangement list: the picture `image` centred
// when given and found, else `titre`'s text for the cell, bold.
using TTitreArrangement = std::function<std::string(TCanvas*, const TRect&)>;
TDessinColonne EnteteArrangementColonne(const char* image, TTitreArrangement titre);
// The same with the title above.
TDessinColonne EnteteArrangementColonne(Byte liste, const std::string& cle, const char* image);

// The widths (millimetres) of texts in a font on the report's reference
// device (the printer's resolution, else 600 dpi): what a print measures to
// size its columns, never a preparation of the report.
class TMesureTextes {
 public:
  TMesureTextes(const std::string& police, Integer taille, TFontStyles style);
  Extended operator()(const std::string& texte) const;
  // The text broken at the separators into lines no wider than `largeur`
  // millimetres.
  std::vector<std::string> Decouper(const std::string& texte, Extended largeur, const std::string& separateurs) const;

 private:
  struct TEtat;
  std::shared_ptr<TEtat> etat_;
};
