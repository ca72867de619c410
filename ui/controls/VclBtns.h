// The program's speed button: a windowless push button whose glyph and
// caption each have their own alignment and margins, with word wrap, a
// two-level bevel of chosen colours, a background colour per state, an
// embossed caption when disabled, grouped buttons that stay down, and the
// dialog-button roles of a push button (Default, Cancel, ModalResult).
//
// Each state's glyph image is built once and kept in image lists shared by
// every button (one list per image size) through the glyph cache.
//
//   auto* b = new TOWKSpeedButton(form);
//   b->SetParent(panel);
//   b->SetCaption(" Fermer ");
//   b->SetModalResult(mrOk);
#pragma once

#include <vector>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ImgList.h"

// States of the button, in the order of the glyph strip's images.
enum EtatBouton { ebHaut, ebInactif, ebEnfonce, ebExclusif };

// Where the glyph stands beside the caption when both share one alignment.
// Scoped: the platform's speed button names its own layouts the same way.
enum class TOWKButtonLayout : Byte { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum TOWKButtonAlign { baLeft, baRight, baTop, baBottom, baCenter };

// --- layout (pure) --------------------------------------------------------------------------

struct TParametresDispositionBouton {
  TRect Client;                 // the content rectangle
  TSize Glyphe;                 // size of one glyph image (0 x 0 without glyph)
  std::string Libelle;
  TOWKButtonLayout Disposition = TOWKButtonLayout::blGlyphLeft;
  TOWKButtonAlign AlignementGlyphe = baCenter, AlignementLibelle = baCenter;
  Integer MargeHorizGlyphe = -1, MargeVertGlyphe = -1;
  Integer MargeHorizLibelle = -1, MargeVertLibelle = -1;
  Integer Espacement = 4;       // -1: the caption's margin
  Integer Decalage = 0;         // the pressed offset, on both axes
  Cardinal DrapeauxTexte = 0;   // DrawText flags of the caption
  bool DroiteAGauche = false;   // right-aligned reading: left and right layouts swap
};

struct TDispositionBouton {
  TPoint Glyphe;  // top-left of the glyph
  TRect Texte;    // the caption's rectangle, where it is drawn
};

// The DrawText flags of a caption: word break with word wrap, vertical
// centring, the lines' alignment and the right-to-left reading flag.
Cardinal DrapeauxTexteBouton(bool wordWrap, TAlignment alignement, bool lectureDroiteAGauche);

// Places the glyph and the caption in the client rectangle; the caption is
// measured through `mesure` (the button's font, or fixed advances in tests).
TDispositionBouton CalculerDisposition(const ITextMeasurer& mesure, const TParametresDispositionBouton& p);

// --- glyph images ---------------------------------------------------------------------------

// An image list of one size whose positions are reused: a freed position is
// taken by the next image added.
class TGlyphList : public TCustomImageList {
  Q_CLASS(TGlyphList, TCustomImageList)
 public:
  TGlyphList(Integer largeur, Integer hauteur);
  // Puts the bitmap, transparent where it has `couleur`, at the lowest free
  // position (the list grows by one image when none is free); answers it.
  Integer AjouterMasque(TBitmap* image, TColor couleur);
  // Frees a used position.
  void Retirer(Integer position);
  Integer NombreUtilises() const { return utilises_; }

 private:
  std::vector<bool> occupees_;
  Integer utilises_ = 0;
};

// The image lists of every button's glyphs, one per image size.
class TGlyphCache : public TObject {
  Q_CLASS(TGlyphCache, TObject)
 public:
  ~TGlyphCache() override;
  // The last list added of that image size, or a new one.
  TGlyphList* Liste(Integer largeur, Integer hauteur);
  // Frees the list when it holds no image any more.
  void RendreListe(TGlyphList* liste);
  bool EstVide() const { return listes_.empty(); }

 private:
  std::vector<TGlyphList*> listes_;
};

// The program's single glyph cache while a glyph exists (nullptr otherwise).
TGlyphCache* CacheGlyphes();

// A button's glyph: the source strip of 1 to 4 images (up, disabled,
// pressed, down) and the image built for each state.
class TButtonGlyph : public TObject {
  Q_CLASS(TButtonGlyph, TObject)
 public:
  TButtonGlyph();
  ~TButtonGlyph() override;

  TBitmap* Original() { return &original_; }
  // Copies the strip; a strip whose width is a multiple of its height holds
  // width / height images when that is below 5, else 1.
  void AffecterImage(const TBitmap* image);
  Integer NombreImages() const { return nombre_; }
  // 0 and the current number change nothing.
  void AffecterNombreImages(Integer n);
  TColor CouleurTransparente() const { return transparente_; }
  void SetCouleurTransparente(TColor c) { transparente_ = c; }
  // The state's image in the list, built when needed; -1 without a strip.
  Integer IndexImage(EtatBouton etat);
  // Gives back every image built, and the list to the cache.
  void LibererImages();
  TGlyphList* Liste() const { return liste_; }
  TSize TailleImage() const;

  // Lays out, draws the state's image and the caption; answers the layout.
  TDispositionBouton Dessiner(TCanvas* canvas, TParametresDispositionBouton p, EtatBouton etat, bool defaut,
                              bool relief);

  // The strip or the number of images changed.
  TNotifyEvent OnChange;

 private:
  void ImageChangee(TObject* sender);
  void Construire(EtatBouton etat, Integer source, TBitmap& travail, TColor& masque);

  TBitmap original_;
  TGlyphList* liste_ = nullptr;
  Integer index_[4] = {-1, -1, -1, -1};
  Integer nombre_ = 1;
  TColor transparente_ = 32896;  // olive
};

// --- the button -----------------------------------------------------------------------------

class TOWKSpeedButton : public TGraphicControl {
  Q_CLASS(TOWKSpeedButton, TGraphicControl)
 public:
  explicit TOWKSpeedButton(TComponent* owner = nullptr);
  ~TOWKSpeedButton() override;

  TBitmap* Glyph() { return glyphe_->Original(); }
  void SetGlyph(const TBitmap* image);
  Integer NumGlyphs() const { return glyphe_->NombreImages(); }
  // Values above 4 become 4; 0 changes nothing.
  void SetNumGlyphs(Integer n);
  TColor GlyphTransparentColor() const { return glyphe_->CouleurTransparente(); }
  // Rebuilds every image with the new colour.
  void SetGlyphTransparentColor(TColor c);
  TButtonGlyph* Glyphe() const { return glyphe_.get(); }

  TOWKButtonLayout Layout() const { return layout_; }
  void SetLayout(TOWKButtonLayout v) { Changer(layout_, v); }
  TOWKButtonAlign GlyphAlign() const { return glyphAlign_; }
  void SetGlyphAlign(TOWKButtonAlign v) { Changer(glyphAlign_, v); }
  TOWKButtonAlign CaptionAlign() const { return captionAlign_; }
  void SetCaptionAlign(TOWKButtonAlign v) { Changer(captionAlign_, v); }
  TAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment v) { Changer(captionAlignment_, v); }
  // Distances kept from the edges; values below -1 are ignored.
  Integer GlyphHorizMargin() const { return glyphH_; }
  void SetGlyphHorizMargin(Integer v) { ChangerMarge(glyphH_, v); }
  Integer GlyphVertMargin() const { return glyphV_; }
  void SetGlyphVertMargin(Integer v) { ChangerMarge(glyphV_, v); }
  Integer CaptionHorizMargin() const { return captionH_; }
  void SetCaptionHorizMargin(Integer v) { ChangerMarge(captionH_, v); }
  Integer CaptionVertMargin() const { return captionV_; }
  void SetCaptionVertMargin(Integer v) { ChangerMarge(captionV_, v); }
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer v) { Changer(spacing_, v); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { Changer(wordWrap_, v); }
  bool Flat() const { return flat_; }
  void SetFlat(bool v) { Changer(flat_, v); }
  // False paints the state's colour and makes the control opaque.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TColor ColorBtn(EtatBouton etat) const { return couleurs_[etat]; }
  void SetColorBtn(EtatBouton etat, TColor c) { Changer(couleurs_[etat], c); }
  TColor ColorBtnUp() const { return couleurs_[ebHaut]; }
  void SetColorBtnUp(TColor c) { SetColorBtn(ebHaut, c); }
  TColor ColorBtnDisabled() const { return couleurs_[ebInactif]; }
  void SetColorBtnDisabled(TColor c) { SetColorBtn(ebInactif, c); }
  TColor ColorBtnDown() const { return couleurs_[ebEnfonce]; }
  void SetColorBtnDown(TColor c) { SetColorBtn(ebEnfonce, c); }
  TColor ColorBtnExclusive() const { return couleurs_[ebExclusif]; }
  void SetColorBtnExclusive(TColor c) { SetColorBtn(ebExclusif, c); }
  // bsSingle: a one-pixel border, white on top and left, black below and right.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { Changer(borderStyle_, v); }
  TColor BevelOuterLightColor() const { return outerLight_; }
  void SetBevelOuterLightColor(TColor c) { Changer(outerLight_, c); }
  TColor BevelOuterShadowColor() const { return outerShadow_; }
  void SetBevelOuterShadowColor(TColor c) { Changer(outerShadow_, c); }
  TColor BevelInnerLightColor() const { return innerLight_; }
  void SetBevelInnerLightColor(TColor c) { Changer(innerLight_, c); }
  TColor BevelInnerShadowColor() const { return innerShadow_; }
  void SetBevelInnerShadowColor(TColor c) { Changer(innerShadow_, c); }
  Integer BevelOuterWidth() const { return outerWidth_; }
  void SetBevelOuterWidth(Integer v) { Changer(outerWidth_, v); }
  Integer BevelInnerWidth() const { return innerWidth_; }
  void SetBevelInnerWidth(Integer v) { Changer(innerWidth_, v); }
  // A disabled button draws its caption embossed; false keeps the font's colour.
  bool WithFontDisabled() const { return withFontDisabled_; }
  void SetWithFontDisabled(bool v) { Changer(withFontDisabled_, v); }

  // Buttons of one parent with the same non-zero index form a group in
  // which one is down; AllowAllUp (shared by the group) lets it come up.
  Integer GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Integer v);
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  // Enter (Default) or Escape (Cancel) in the form clicks the button.
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  // Given to the parent form on every click (0 included).
  Integer ModalResult() const { return modalResult_; }
  void SetModalResult(Integer v) { modalResult_ = v; }

  EtatBouton Etat() const { return etat_; }
  bool Survole() const { return survole_; }
  // The layout of the last paint.
  const TDispositionBouton& DernierDessin() const { return dernier_; }
  // The layout parameters for the current properties and state.
  TParametresDispositionBouton Parametres() const;

  void Click() override;

 protected:
  void Paint() override;
  void Loaded() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void Dispatch(TMessage& m) override;

 private:
  template <typename T>
  void Changer(T& champ, T v) {
    if (champ == v) return;
    champ = v;
    Invalidate();
  }
  void ChangerMarge(Integer& champ, Integer v) {
    if (v >= -1) Changer(champ, v);
  }
  bool Dedans(Integer x, Integer y) const { return x >= 0 && x < width_ && y >= 0 && y <= height_; }
  void ReevaluerSurvol(bool dedans);
  void GroupeChange();

  std::unique_ptr<TButtonGlyph> glyphe_;
  TOWKButtonLayout layout_ = TOWKButtonLayout::blGlyphLeft;
  TOWKButtonAlign glyphAlign_ = baCenter, captionAlign_ = baCenter;
  TAlignment captionAlignment_ = taLeftJustify;
  Integer glyphH_ = -1, glyphV_ = -1, captionH_ = -1, captionV_ = -1;
  Integer spacing_ = 4;
  bool wordWrap_ = false, flat_ = false, transparent_ = true;
  TColor couleurs_[4] = {clBtnFace, clBtnFace, clBtnFace, clBtnFace};
  TBorderStyle borderStyle_ = bsSingle;
  TColor outerLight_ = clBtnHighlight, outerShadow_ = clBtnShadow;
  TColor innerLight_ = clBtnHighlight, innerShadow_ = clBtnShadow;
  Integer outerWidth_ = 1, innerWidth_ = 0;
  bool withFontDisabled_ = true;
  Integer groupIndex_ = 0;
  bool down_ = false, allowAllUp_ = false;
  bool default_ = false, cancel_ = false;
  Integer modalResult_ = 0;
  EtatBouton etat_ = ebHaut;
  bool survole_ = false;
  bool tenu_ = false;
  TDispositionBouton dernier_;
};
