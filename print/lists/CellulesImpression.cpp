/*
 * Draws the cells that list prints share and measures texts without preparing a report. Cells are
 * painted background first, then content, then frame, so the frame is not covered. Column titles
 * come from the catalogue through TitreColonne, which receives a rectangle narrower than the cell
 * to choose a title that leaves a margin.
 */
#include "print/lists/CellulesImpression.h"

#include <algorithm>

#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "platform/qt/Metafile.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "viewmodel/lists/SupColon.h"

// For a cell 100 wide and 40 high at the origin, the side is 40 * 0.875 = 35 and the square runs
// from (32, 2) to (67, 37), the halves being truncated.
TRect CarreCentreCellule(const TRect& r) {
  const Integer cote = Integer((std::min(r.Right - r.Left, r.Bottom - r.Top)) * 0.875);
  const Integer x = r.Left + (r.Right - r.Left - cote) / 2, y = r.Top + (r.Bottom - r.Top - cote) / 2;
  return {x, y, x + cote, y + cote};
}

bool ImageCelluleImpression(TQRVCLBande& b, TCanvas* c, const TRect& r, const char* nom, TColor fond) {
  TGraphic* image = ImageColonne(nom);
  if (!image) return false;
  b.FondCellule(c, r, fond, true);
  TDessinImp::DessinerImage(c, CarreCentreCellule(r), image, false, fond);
  TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
  return true;
}

void EcrireCelluleTexte(TQRVCLBande& b, TCanvas* c, const TRect& r, const std::string& texte, Cardinal format,
                        TFontStyles style, TColor couleur) {
  b.EcrireCellule(c, r, texte, format | DT_VCENTER | DT_SINGLELINE, CotesCellule, clWhite, style, couleur, true);
}

void EcrireEnteteColonne(TQRVCLBande& b, TCanvas* c, const TRect& r, Byte liste, const std::string& cle,
                         const std::string& titre) {
  std::string texte = titre;
  if (texte.empty()) {
    TRect zone = r;
    // The narrower zone serves for choosing the title; the text is still centred in the whole
    // cell.
    zone.Right -= 2 * c->TextWidth("i");
    TitreColonne(c, zone, liste, cle, texte);
  }
  b.EcrireCellule(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver, TFontStyles{fsBold},
                  clBlack, true);
}

std::string TitreArrangementColonne(TCanvas* canvas, const TRect& cellule, Byte liste, const std::string& cle) {
  TRect zone = cellule;
  zone.Right -= 8;
  std::string titre;
  TitreColonne(canvas, zone, liste, cle, titre);
  return titre;
}

TDessinColonne EnteteArrangementColonne(const char* image, TTitreArrangement titre) {
  // The routine keeps the `image` pointer, not a copy of the characters, so the string must live
  // as long as the routine; a literal does.
  return [image, titre = std::move(titre)](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
    TCanvas* c = l->Canvas();
    c->FillRect(r);
    if (TGraphic* g = image ? ImageColonne(image) : nullptr) {
      DessinerImageCentree(g, c, r);
      return;
    }
    // Bold is set before `titre` is called, so a title chosen by width is measured in the font
    // that draws it. The old style is put back because the canvas belongs to the list.
    const TFontStyles avant = c->Font()->Style();
    c->Font()->SetStyle({fsBold});
    EcrireTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre(c, r), 0);
    c->Font()->SetStyle(avant);
  };
}

TDessinColonne EnteteArrangementColonne(Byte liste, const std::string& cle, const char* image) {
  return EnteteArrangementColonne(
      image, [liste, cle](TCanvas* c, const TRect& r) { return TitreArrangementColonne(c, r, liste, cle); });
}

// The canvas points to Page, so it is declared after it and destroyed first. Copies of a
// TMesureTextes share this state, font included.
struct TMesureTextes::TEtat {
  Integer Dpi = 0;
  TMetafile Page;
  std::unique_ptr<TMetafileCanvas> Canevas;
};

TMesureTextes::TMesureTextes(const std::string& police, Integer taille, TFontStyles style)
    : etat_(std::make_shared<TEtat>()) {
  etat_->Dpi = TEtatListe::ResolutionReference();
  etat_->Page.SetResolution(etat_->Dpi, etat_->Dpi);
  etat_->Page.SetSize(10, 10);
  etat_->Canevas = std::make_unique<TMetafileCanvas>(&etat_->Page);
  etat_->Canevas->Font()->SetName(police);
  etat_->Canevas->Font()->SetSize(taille);
  etat_->Canevas->Font()->SetStyle(style);
}

Extended TMesureTextes::operator()(const std::string& texte) const {
  // 25.4 converts inches to millimetres: 300 pixels at 600 dpi give 12.7 mm.
  return etat_->Dpi > 0 ? etat_->Canevas->TextWidth(texte) * 25.4 / etat_->Dpi : 0;
}

std::vector<std::string> TMesureTextes::Decouper(const std::string& texte, Extended largeur,
                                                 const std::string& separateurs) const {
  std::vector<std::string> lignes;
  // The reverse conversion, truncated so that a line never gains a pixel over the width: 50.8 mm
  // at 600 dpi gives 1200 pixels.
  const Integer pixels = Integer(largeur * etat_->Dpi / 25.4);
  TDessinImp::DecouperTexte(etat_->Canevas.get(), texte, pixels, separateurs, &lignes);
  // A text that isn't empty yields at least one line, even if the cutting gave none.
  if (lignes.empty() && !texte.empty()) lignes.push_back(texte);
  return lignes;
}
