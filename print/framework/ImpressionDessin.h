// The drawing primitives of the prints (TDessinImp, never instantiated):
// frames with chosen sides, fills, hatching, turned fonts, texts cut to a
// width with a suffix, texts whose font shrinks to fit a rectangle, two
// texts sharing one line, word wrapping and pictures. They draw on any
// canvas; on a page being recorded (TMetafileCanvas) texts are measured
// with the standard fonts' widths, so what fits on the page fits on every
// target. Lengths are pixels of the canvas; fonts are the canvas's.
//
// Alignment codes: horizontal 0 left, 1 right, 2 centre; vertical 0 top,
// 1 bottom, 2 centre. Sides of Cadre: 1 top, 2 bottom, 4 left, 8 right,
// 0x10 all four as one closed outline.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/WinTypes.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"

class TGraphic;

enum : Byte { CadreHaut = 1, CadreBas = 2, CadreGauche = 4, CadreDroite = 8, CadreContour = 0x10 };

// Keeps a canvas's font while a drawing changes it and puts it back
// however the drawing ends.
class TGardePolice {
 public:
  explicit TGardePolice(TCanvas* c) : c_(c) { sauve_.Assign(*c->Font()); }
  ~TGardePolice() { c_->Font()->Assign(sauve_); }
  TGardePolice(const TGardePolice&) = delete;
  TGardePolice& operator=(const TGardePolice&) = delete;

 private:
  TCanvas* c_;
  TFont sauve_;
};

class TDessinImp {
 public:
  TDessinImp() = delete;

  // When the font's pixels per inch differ from dpi, keeps its point size
  // at dpi; true when changed.
  static bool AjusterResolutionPolice(Integer dpi, TFont* police);
  static void Cadre(TCanvas* c, const TRect& r, Byte cotes);
  // A solid fill, the brush put back.
  static void Remplir(TCanvas* c, const TRect& r, TColor couleur);
  // The same over r grown by `plus` to the right and downwards.
  static void RemplirElargi(TCanvas* c, const TRect& r, TColor couleur, Integer plus);
  static void Ligne(TCanvas* c, Integer x1, Integer y1, Integer x2, Integer y2);
  // Lines of slope -1 in stripes of `epaisseur` lines, one stripe every
  // `periode` pixels (at least 1), the first `decalage` pixels from the
  // left edge; the pen colour put back.
  static void Hachurer(TCanvas* c, const TRect& r, Integer periode, TColor couleur, Integer epaisseur,
                       Integer decalage);
  // A copy of the font turned by the angle (tenths of a degree).
  static std::unique_ptr<TFont> PoliceOrientee(const TFont& police, Integer angleDixiemes);
  // Name and height of -PointsVersPixels(points) of the converter in use.
  static void DefinirPolice(TFont* police, const std::string& nom, Integer points);

  // The font height (at least 1, 0 for an empty rectangle) at which the
  // text fits: the height limited to the rectangle's, then one proportional
  // step and one pixel more when still too wide. The font is put back.
  static Integer HauteurPoliceAjustee(TCanvas* c, const TRect& r, const std::string& texte);
  static Integer HauteurPoliceAjusteeSens(TCanvas* c, const TRect& r, const std::string& texte, bool vertical);
  // For a text turned by `degres`: a negative height (character height).
  static Integer HauteurPoliceAjusteeAngle(TCanvas* c, const TRect& r, const std::string& texte, Integer degres);
  // The text cut, last characters first, until it and the suffix fit the
  // width (the suffix alone when nothing fits).
  static std::string TronquerTexte(TCanvas* c, Integer largeur, const std::string& texte,
                                   const std::string& suffixe);

  static void EcrireTexte(TCanvas* c, const TRect& r, const std::string& texte, Byte alignH, Byte alignV,
                          bool couper, const std::string& suffixe = ".");
  // EcrireTexte with the font shrunk to fit first, not below hauteurMin
  // (when above 0); the font put back.
  static void EcrireTexteAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                Byte alignH, Byte alignV, bool couper, const std::string& suffixe = ".");
  // Turned by 90 degrees (reading upwards).
  static void EcrireTexteVertical(TCanvas* c, const TRect& r, const std::string& texte, Byte alignH, Byte alignV,
                                  bool couper, const std::string& suffixe = ".");
  static void EcrireTexteVerticalAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                        Byte alignH, Byte alignV, bool couper, const std::string& suffixe = ".");
  // Turned text set on the bottom of the rectangle (alignH as above).
  static void EcrireTexteIncline(TCanvas* c, const TRect& r, const std::string& texte, Integer degres, Byte alignH);
  // Turned text clipped to the rectangle, from its bottom-left corner.
  static void EcrireTexteAngleDecoupe(TCanvas* c, const TRect& r, const std::string& texte, Integer degres);
  // Two texts on one line, the left one left-aligned, the right one
  // right-aligned; when both do not fit the font shrinks in one step (not
  // below |hauteurMin|) and the texts are cut with ".". The caller puts the
  // font back.
  static void EcrireGaucheDroite(TCanvas* c, const TRect& r, const std::string& texteDroite,
                                 const std::string& texteGauche, Integer hauteurMin, Byte alignV);
  // Word wrap of one paragraph at the separators; false when a word had to
  // be cut inside or the lines list is missing.
  static bool DecouperLigne(TCanvas* c, const std::string& texte, Integer largeur, const std::string& separateurs,
                            std::vector<std::string>* lignes);
  // The same for a text of paragraphs separated by CR LF.
  static bool DecouperTexte(TCanvas* c, const std::string& texte, Integer largeur, const std::string& separateurs,
                            std::vector<std::string>* lignes);
  static void DessinerBandeOblique(TCanvas* c, const TRect& r, Extended degres, Extended niveau, TColor couleur);
  // The picture stretched into r, in grey when asked; transparent parts on
  // `fond` (clNone: the canvas's brush colour).
  static void DessinerImage(TCanvas* c, const TRect& r, TGraphic* image, bool gris, TColor fond);
};
