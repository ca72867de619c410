// The glyph images of the speed buttons: each state's image built once from
// the source strip and kept in image lists shared by size through the cache.
#include "ui/controls/VclBtns.h"

#include <algorithm>

#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

// --- image lists and the cache ----------------------------------------------------------

TGlyphList::TGlyphList(Integer largeur, Integer hauteur) {
  SetWidth(largeur);
  SetHeight(hauteur);
}

// Takes the first free slot, or appends when there is none, so images already handed out keep
// their positions. With slots used, free, used the new image gets 1; with three used slots it gets
// 3. occupees_ must stay parallel to the images of the list.
Integer TGlyphList::AjouterMasque(TBitmap* image, TColor couleur) {
  auto libre = std::find(occupees_.begin(), occupees_.end(), false);
  Integer position = Integer(libre - occupees_.begin());
  if (libre == occupees_.end()) {
    occupees_.push_back(true);
    AddMasked(image, couleur);
  } else {
    *libre = true;
    ReplaceMasked(position, image, couleur);
  }
  ++utilises_;
  return position;
}

// Just marks the slot as free; the image stays until AjouterMasque overwrites it. A bad or already
// free position is ignored, so utilises_ is not lowered twice.
void TGlyphList::Retirer(Integer position) {
  if (position < 0 || position >= Integer(occupees_.size()) || !occupees_[std::size_t(position)]) return;
  occupees_[std::size_t(position)] = false;
  --utilises_;
}

namespace {
TGlyphCache* gCache = nullptr;
}

TGlyphCache* CacheGlyphes() { return gCache; }

TGlyphCache::~TGlyphCache() {
  for (TGlyphList* l : listes_) l->Free();
}

TGlyphList* TGlyphCache::Liste(Integer largeur, Integer hauteur) {
  for (auto it = listes_.rbegin(); it != listes_.rend(); ++it)
    if ((*it)->Width() == largeur && (*it)->Height() == hauteur) return *it;
  listes_.push_back(new TGlyphList(largeur, hauteur));
  return listes_.back();
}

// Frees a list once no image in it is in use. A glyph that holds a list has put at least one image
// in it, so a count of zero means no other glyph still points to it.
void TGlyphCache::RendreListe(TGlyphList* liste) {
  if (!liste || liste->NombreUtilises() != 0) return;
  auto it = std::find(listes_.begin(), listes_.end(), liste);
  if (it == listes_.end()) return;
  listes_.erase(it);
  liste->Free();
}

// --- the glyph --------------------------------------------------------------------------

TButtonGlyph::TButtonGlyph() {
  if (!gCache) gCache = new TGlyphCache();
  original_.OnChange = [this](TObject* sender) { ImageChangee(sender); };
}

TButtonGlyph::~TButtonGlyph() {
  // Cut first so the bitmap no longer calls back into a glyph being destroyed. The images are then
  // given back before the cache is tested for emptiness.
  original_.OnChange = nullptr;
  LibererImages();
  if (gCache && gCache->EstVide()) {
    delete gCache;
    gCache = nullptr;
  }
}

TSize TButtonGlyph::TailleImage() const {
  if (original_.Empty() || nombre_ <= 0) return {0, 0};
  // A strip of 64 x 16 with 4 images gives 16 x 16; a remainder of the division is dropped.
  return {original_.Width() / nombre_, original_.Height()};
}

void TButtonGlyph::ImageChangee(TObject* sender) {
  if (sender != &original_) return;
  LibererImages();
  if (OnChange) OnChange(this);
}

void TButtonGlyph::LibererImages() {
  // Slots are given back before the list, because RendreListe keeps a list that still has images
  // in use. A second call finds -1 and nullptr and does nothing.
  for (Integer& i : index_) {
    if (i != -1 && liste_) liste_->Retirer(i);
    i = -1;
  }
  if (liste_ && gCache) gCache->RendreListe(liste_);
  liste_ = nullptr;
}

void TButtonGlyph::AffecterImage(const TBitmap* image) {
  LibererImages();
  if (image)
    original_.Assign(image);
  else
    original_.SetSize(0, 0);
  // Guesses the count from square images: 48 x 16 gives 3, while 80 x 16 would give 5, out of
  // range, and falls back to 1. A width that is not a multiple of the height leaves the count as
  // it was.
  if (image && image->Height() > 0 && image->Width() % image->Height() == 0) {
    Integer n = image->Width() / image->Height();
    nombre_ = n > 0 && n < 5 ? n : 1;
  }
}

void TButtonGlyph::AffecterNombreImages(Integer n) {
  if (n == 0 || n == nombre_) return;
  LibererImages();
  nombre_ = n;
  // Called directly because the bitmap itself has not changed and would not notify.
  ImageChangee(&original_);
}

void TButtonGlyph::Construire(EtatBouton etat, Integer source, TBitmap& travail, TColor& masque) {
  const TSize t{travail.Width(), travail.Height()};
  const TColor face = ColorToRGB(clBtnFace);
  TCanvas* c = travail.Canvas();
  TCanvas* o = original_.Canvas();
  const Integer x0 = source * t.cx;
  if (etat != ebInactif) {
    c->CopyRect({0, 0, t.cx, t.cy}, o, {x0, 0, x0 + t.cx, t.cy});
    masque = transparente_;
  } else if (nombre_ == 1) {
    // The image's shape (neither the transparent colour nor white), embossed:
    // light one pixel right and down, shadow in place.
    const TColor cle = ColorToRGB(transparente_), blanc = ColorToRGB(clWhite);
    std::vector<bool> forme(std::size_t(t.cx * t.cy));
    for (Integer y = 0; y < t.cy; ++y)
      for (Integer x = 0; x < t.cx; ++x) {
        TColor p = o->Pixel(x0 + x, y);
        forme[std::size_t(y * t.cx + x)] = p != cle && p != blanc;
      }
    const TColor clair = ColorToRGB(clBtnHighlight), ombre = ColorToRGB(clBtnShadow);
    for (Integer y = 0; y < t.cy; ++y)
      for (Integer x = 0; x < t.cx; ++x)
        if (forme[std::size_t(y * t.cx + x)] && x + 1 < t.cx && y + 1 < t.cy) c->SetPixel(x + 1, y + 1, clair);
    // Drawn after the light pass, so shadow wins where the two overlap.
    for (Integer y = 0; y < t.cy; ++y)
      for (Integer x = 0; x < t.cx; ++x)
        if (forme[std::size_t(y * t.cx + x)]) c->SetPixel(x, y, ombre);
    // The mask colour is read from the bottom left pixel, normally the button face that IndexImage
    // filled in beforehand.
    masque = c->Pixel(0, t.cy - 1);
  } else {
    // The strip's own disabled image, its white, grey and transparent
    // colours put into the button colours.
    c->CopyRect({0, 0, t.cx, t.cy}, o, {x0, 0, x0 + t.cx, t.cy});
    // System colours are turned into plain RGB first, as pixels read back are compared with them.
    // The tests run in order, so white wins if it is also the transparent colour.
    const TColor blanc = ColorToRGB(clWhite), gris = ColorToRGB(clGray), cle = ColorToRGB(transparente_);
    const TColor clair = ColorToRGB(clBtnHighlight), ombre = ColorToRGB(clBtnShadow);
    for (Integer y = 0; y < t.cy; ++y)
      for (Integer x = 0; x < t.cx; ++x) {
        TColor p = c->Pixel(x, y);
        if (p == blanc)
          c->SetPixel(x, y, clair);
        else if (p == gris)
          c->SetPixel(x, y, ombre);
        else if (p == cle)
          c->SetPixel(x, y, face);
      }
    masque = c->Pixel(0, t.cy - 1);
  }
}

Integer TButtonGlyph::IndexImage(EtatBouton etat) {
  // Without a third image the pressed state shares the raised one's slot, so that image is not
  // built twice.
  if (etat == ebEnfonce && nombre_ < 3) etat = ebHaut;
  if (index_[etat] != -1) return index_[etat];
  TSize t = TailleImage();
  if (t.cx <= 0 || t.cy <= 0) return -1;
  if (!liste_) {
    if (!gCache) gCache = new TGlyphCache();
    liste_ = gCache->Liste(t.cx, t.cy);
  }
  TBitmap travail;
  travail.SetPixelFormat(pf32bit);
  travail.SetSize(t.cx, t.cy);
  travail.Canvas()->Brush()->SetColor(clBtnFace);
  travail.Canvas()->FillRect({0, 0, t.cx, t.cy});
  // A state beyond the strip uses the first image: in a strip of 2, a state numbered 3 takes image
  // 0.
  Integer source = Integer(etat) < nombre_ ? Integer(etat) : 0;
  TColor masque = clDefault;
  Construire(etat, source, travail, masque);
  index_[etat] = liste_->AjouterMasque(&travail, masque);
  return index_[etat];
}

TDispositionBouton TButtonGlyph::Dessiner(TCanvas* canvas, TParametresDispositionBouton p, EtatBouton etat,
                                          bool defaut, bool relief) {
  p.Glyphe = TailleImage();
  TDispositionBouton d = CalculerDisposition(canvas->Measurer(), p);
  // The state's image, drawn transparent.
  if (p.Glyphe.cx > 0) {
    Integer i = IndexImage(etat);
    if (i >= 0 && liste_) liste_->Draw(canvas, d.Glyphe.X, d.Glyphe.Y, i);
    // Without a caption the focus rectangle goes around the glyph, one pixel outside it; with one,
    // it goes around the text.
    if (p.Libelle.empty() && defaut) {
      TRect r = Bounds(d.Glyphe.X, d.Glyphe.Y, p.Glyphe.cx, p.Glyphe.cy);
      InflateRect(r, 1, 1);
      canvas->DrawFocusRect(r);
    }
  }
  if (p.Libelle.empty()) return d;
  canvas->Brush()->SetStyle(bsClear);
  TRect r = d.Texte;
  if (etat == ebInactif && relief) {
    // The embossed text changes the canvas font's colour twice, so the caller's font is saved here
    // and restored after. The light copy, one pixel right and down, comes first so the shadow text
    // lies on top.
    TFont ancienne;
    ancienne.Assign(*canvas->Font());
    TRect decale = r;
    OffsetRect(decale, 1, 1);
    canvas->Font()->SetColor(clBtnHighlight);
    canvas->DrawText(p.Libelle, decale, p.DrapeauxTexte);
    canvas->Font()->SetColor(clBtnShadow);
    canvas->DrawText(p.Libelle, r, p.DrapeauxTexte);
    canvas->Font()->Assign(ancienne);
  } else {
    canvas->DrawText(p.Libelle, r, p.DrapeauxTexte);
    if (defaut) {
      TRect f = d.Texte;
      InflateRect(f, -1, 0);
      canvas->DrawFocusRect(f);
    }
  }
  return d;
}
