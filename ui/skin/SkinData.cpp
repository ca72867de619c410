/*
 * Holds the pictures of a skin and recolours them pixel by pixel when the colour scheme changes.
 * SetSkinJeuxCouleurs takes copies of the pictures at the first scheme; for a later one it
 * restores from those copies, recolours and then tells the registered holders. Each
 * RecolorerImages call makes one TBitmapChangeColor through NouveauChangement and passes its
 * pictures through Recolorer, so curves and converted colours are shared within the call. Copies
 * and pictures are matched by index, which is why named pictures have to be there before the first
 * scheme. The fonts stand apart from this path.
 */
#include "ui/skin/SkinData.h"

#include <algorithm>
#include <exception>

#include "framework/ModulesRessources.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"

// --- TBitmapChangeColor ------------------------------------------------------------------------

TBitmapChangeColor::TBitmapChangeColor() = default;

void TBitmapChangeColor::AjouterCorrespondance(TColor source, TColor cible) {
  Correspondances.Affecter(Cardinal(source), Cardinal(cible));
}

// Each pair adds one point per curve, source on x and target on y: values 40 and 55 give the point
// (40, 55) on CourbeValeur.
bool TBitmapChangeColor::ConstruireCourbes() {
  // Ascending sources: where two give the same value or saturation, the
  // first one wins (a point whose x is there already is ignored).
  Cardinal cle;
  for (bool ok = Correspondances.PremiereCle(cle); ok; ok = Correspondances.CleSuivante(cle)) {
    double hs, ss, vs, ht, st, vt;
    TUtilitairesCouleur::CouleurVersTSV(TColor(cle), hs, ss, vs);
    TUtilitairesCouleur::CouleurVersTSV(TColor(Correspondances.Valeur(cle)), ht, st, vt);
    CourbeValeur.AjouterPoint(vs, vt);
    CourbeSaturation.AjouterPoint(ss, st);
    // The first target with a non-zero hue sets the hue for every unlisted colour. Zero stands for
    // "not set yet", so a target of hue 0 is passed over, and a Teinte set beforehand is kept.
    if (Teinte == 0) Teinte = ht;
  }
  // The end points go in last, so a pair that already lies at 0 or 100 keeps its own target there.
  for (TDroitesParMorceaux* c : {&CourbeValeur, &CourbeSaturation}) {
    c->AjouterPoint(0, 0);
    c->AjouterPoint(100, 100);
  }
  return CourbeValeur.NombrePoints() > 1;
}

// The order of the tests matters: a grey pixel is refused before the correspondences are looked
// up, so with IgnorerGris even a listed grey stays as it is. `nouveau` is written only when the
// answer is true.
bool TBitmapChangeColor::ChangerCouleurPixel(Cardinal pixel, Cardinal& nouveau) {
  Cardinal rvb = pixel & 0xFFFFFF;
  // A pixel has blue in its low byte while a TColor has red there, hence the exchange. Fuchsia
  // reads the same both ways; another transparent colour would not match without it.
  if (IgnorerTransparent && rvb == Cardinal(TUtilitairesCouleur::PermuterRougeBleu(CouleurTransparente)))
    return false;
  if (IgnorerGris && TUtilitairesCouleur::EstGrisRVB(pixel)) return false;
  Cardinal c = Cardinal(TUtilitairesCouleur::PixelVersCouleur(pixel));
  if (SeulementCorrespondances && !Correspondances.Contient(c)) return false;
  // Pure black and pure white stay, even when they are listed as sources.
  if (c == 0xFFFFFF || c == 0) return false;
  Cardinal cible;
  if (Correspondances.Contient(c)) {
    cible = Correspondances.Valeur(c);
  } else {
    double h, s, v, s2, v2;
    TUtilitairesCouleur::CouleurVersTSV(TColor(c), h, s, v);
    if (!CourbeValeur.Valeur(v, v2) || !CourbeSaturation.Valeur(s, s2)) return false;
    cible = Cardinal(TUtilitairesCouleur::TSVVersCouleur(Teinte, s2, v2));
    // Each distinct colour is computed once per pass.
    Correspondances.Affecter(c, cible);
  }
  // The device-independent layout, red and blue exchanged; the alpha byte
  // is left as the bitmap had it.
  nouveau = (pixel & 0xFF000000u) | Cardinal(TUtilitairesCouleur::PermuterRougeBleu(TColor(cible)));
  return true;
}

// The rows are changed in place from the last to the first, so after an error the rows already
// done keep their new colours.
bool TBitmapChangeColor::ChangerCouleurs(TBitmap* bitmap) {
  if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) return false;
  try {
    bitmap->SetPixelFormat(pf32bit);
    // Built once, before any pixel is converted: ChangerCouleurPixel adds its results to
    // Correspondances, and those must not become curve points. Further bitmaps given to the same
    // object reuse the curves, and a pair added after this point no longer shapes them.
    if (CourbeValeur.NombrePoints() == 0) ConstruireCourbes();
    for (Integer y = bitmap->Height() - 1; y >= 0; --y) {
      Byte* ligne = bitmap->ScanLine(y);
      for (Integer x = 0; x < bitmap->Width(); ++x) {
        Byte* p = ligne + 4 * x;
        // Put together byte by byte, so the result does not hang on the machine's byte order: 33
        // 22 11 80 in memory gives 0x80112233.
        Cardinal pixel = Cardinal(p[0]) | Cardinal(p[1]) << 8 | Cardinal(p[2]) << 16 | Cardinal(p[3]) << 24;
        Cardinal nouveau;
        if (!ChangerCouleurPixel(pixel, nouveau)) continue;
        p[0] = Byte(nouveau);
        p[1] = Byte(nouveau >> 8);
        p[2] = Byte(nouveau >> 16);
        p[3] = Byte(nouveau >> 24);
      }
    }
    // The pixels were written straight into the rows, not through the canvas, so the bitmap is
    // marked as changed by hand.
    bitmap->SetModified(true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// --- TImagesNommees ----------------------------------------------------------------------------

TBitmap* TImagesNommees::Chercher(const std::string& nom) const {
  // With a name added twice, the earlier picture is the one found.
  for (const auto& [n, b] : images_)
    if (n == nom) return b.get();
  return nullptr;
}

// Takes ownership of `image`. A name already present is not replaced; the new picture goes after
// it.
void TImagesNommees::Ajouter(const std::string& nom, TBitmap* image) { images_.emplace_back(nom, image); }

// --- TQSbsSkinData -----------------------------------------------------------------------------

namespace {

struct TDefautPolice {
  bool Gras;
  TColor Couleur;
};
// Indexed like Police; an index past the end takes the last entry's style.
const TDefautPolice kPolices[TQSbsSkinData::NombrePolices] = {
    {false, clBlack}, {false, clBlack}, {false, clBlack}, {true, clWhite},
    {false, clBlack}, {true, clBlack},  {true, clWindowText},
};

std::unique_ptr<TFont> NouvellePolice(Integer indice) {
  auto f = std::make_unique<TFont>();
  f->SetName("Arial");
  f->SetSize(8);
  const TDefautPolice& d = kPolices[std::clamp(indice, 0, TQSbsSkinData::NombrePolices - 1)];
  if (d.Gras) f->SetStyle({fsBold});
  f->SetColor(d.Couleur);
  return f;
}

}  // namespace

TQSbsSkinData::TQSbsSkinData(TComponent* owner) : TbsSkinData(owner) {
  for (Integer i = 0; i < NombrePolices; ++i) polices_.push_back(NouvellePolice(i));
}

TQSbsSkinData::~TQSbsSkinData() = default;

// The list grows on demand: Police(9) first makes fonts 7, 8 and 9, each styled like font 6. Fonts
// are held by pointer, so those handed out earlier stay valid when the list grows. A negative
// index gives font 0.
TFont* TQSbsSkinData::Police(Integer indice) {
  if (indice < 0) indice = 0;
  while (Integer(polices_.size()) <= indice) polices_.push_back(NouvellePolice(Integer(polices_.size())));
  return polices_[std::size_t(indice)].get();
}

// `image` must not be null, and belongs to this object from here on.
void TQSbsSkinData::AjouterImage(TBitmap* image, const std::string& nom) {
  image->SetTransparentColor(clFuchsia);
  image->SetTransparent(true);
  imagesNommees_.Ajouter(nom, image);
}

namespace {

void ChargerOctetsImage(TGraphic* g, const std::string& octets) {
  TMemoryStream flux;
  flux.WriteBuffer(octets.data(), Integer(octets.size()));
  // Writing leaves the position at the end; without going back, the picture would have nothing to
  // read.
  flux.SetPosition(0);
  g->LoadFromStream(flux);
}

}  // namespace

// Each name is tried as a bitmap first, and any failure there leads to the PNG attempt. When both
// fail, the unique_ptr frees the unused bitmap and the loop goes on with the next name.
void TQSbsSkinData::AjouterImagesLivrees(const std::vector<std::string>& noms) {
  const HMODULE module = ModuleRessourcesImages();
  for (const std::string& nom : noms) {
    auto image = std::make_unique<TBitmap>();
    try {
      ChargerOctetsImage(image.get(), OctetsRessourceImage(module, "BITMAP", nom, ".bmp"));
    } catch (const std::exception&) {
      try {
        TQSPngObject png;
        ChargerOctetsImage(&png, OctetsRessourceImage(module, kTypeRessourceImage, nom, ".png"));
        // Fuchsia is the colour AjouterImage declares transparent and the recolouring leaves alone
        // by default, so the background survives a change of scheme.
        PngVersBitmapTransparent(&png, image.get(), clFuchsia);
      } catch (const std::exception&) {
        continue;
      }
    }
    AjouterImage(image.release(), nom);
  }
}

// The marks count anywhere in the name: "BoutonMask" and "ci_fond" are both masks.
bool TQSbsSkinData::EstMasque(const std::string& nom) {
  std::string n = UpperCase(nom);
  return n.find("MASK") != std::string::npos || n.find("CI_") != std::string::npos;
}

std::unique_ptr<TBitmapChangeColor> TQSbsSkinData::NouveauChangement(const TJeuxCouleurs& source,
                                                                      const TJeuxCouleurs& cible,
                                                                      bool seulementListees) const {
  auto c = std::make_unique<TBitmapChangeColor>();
  // A grey target scheme ("Souris") recolours the greys too.
  if (TUtilitairesCouleur::EstGris(cible.Couleurs[6])) c->IgnorerGris = false;
  c->SeulementCorrespondances = seulementListees;
  // Entered from the last index to the first, so when a scheme holds the same source colour twice,
  // the pair of the lower index is entered last.
  for (Integer i = NombreCouleursJeu - 1; i >= 0; --i) c->AjouterCorrespondance(source.Couleurs[i], cible.Couleurs[i]);
  return c;
}

// The return value tells the caller's loop whether to go on, while `resultat` gathers the outcome.
// After a failure the loop stops: earlier pictures are recoloured, later ones are left untouched.
bool TQSbsSkinData::Recolorer(TBitmapChangeColor& changement, TBitmap* image, bool& resultat) const {
  // An empty picture has no colour to change: it is passed over, and the
  // pictures after it are still recoloured (none keeps the old scheme).
  if (!image || image->Empty()) return true;
  if (!changement.ChangerCouleurs(image)) resultat = false;
  return resultat;
}

bool TQSbsSkinData::RecolorerImages(const std::vector<TBitmap*>& images, const TJeuxCouleurs& source,
                                    const TJeuxCouleurs* cible, bool seulementListees) {
  auto c = NouveauChangement(source, cible ? *cible : jeu_, seulementListees);
  bool resultat = true;
  for (TBitmap* b : images)
    if (!Recolorer(*c, b, resultat)) break;
  return resultat;
}

bool TQSbsSkinData::RecolorerImages(TImagesNommees& images, const TJeuxCouleurs& source, const TJeuxCouleurs* cible,
                                    bool seulementListees) {
  auto c = NouveauChangement(source, cible ? *cible : jeu_, seulementListees);
  bool resultat = true;
  for (Integer i = 0; i < images.Nombre(); ++i)
    if (!Recolorer(*c, images.Image(i), resultat)) break;
  return resultat;
}

bool TQSbsSkinData::RecolorerImages(TBitmap* image, const TJeuxCouleurs& source, const TJeuxCouleurs* cible,
                                    bool seulementListees) {
  auto c = NouveauChangement(source, cible ? *cible : jeu_, seulementListees);
  bool resultat = true;
  Recolorer(*c, image, resultat);
  return resultat;
}

bool TQSbsSkinData::RecolorerCouleur(const std::vector<TBitmap*>& images, TColor source, bool seulementListees,
                                     TColor cible) {
  // With a single pair and `seulementListees` false, the other colours are converted too, through
  // curves resting on that pair and the two end points. Greys stay as they are, since IgnorerGris
  // keeps its default.
  TBitmapChangeColor c;
  c.SeulementCorrespondances = seulementListees;
  c.AjouterCorrespondance(source, cible);
  bool resultat = true;
  for (TBitmap* b : images)
    if (!Recolorer(c, b, resultat)) break;
  return resultat;
}

bool TQSbsSkinData::RecolorerCouleur(TBitmap* image, TColor source, bool seulementListees, TColor cible) {
  return RecolorerCouleur(std::vector<TBitmap*>{image}, source, seulementListees, cible);
}

void TQSbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu) {
  if (jeu_.EstVide()) {
    // The first scheme: the pictures are drawn in it; keep them untouched.
    jeu_ = jeu;
    jeuInitial_ = jeu;
    copiesImages_.clear();
    for (Integer i = 0; i < PictureCount(); ++i) {
      auto copie = std::make_unique<TBitmap>();
      copie->Assign(Pictures(i));
      copiesImages_.push_back(std::move(copie));
    }
    copiesImagesNommees_.Vider();
    for (Integer i = 0; i < imagesNommees_.Nombre(); ++i) {
      auto* copie = new TBitmap;
      copie->Assign(imagesNommees_.Image(i));
      copiesImagesNommees_.Ajouter(imagesNommees_.Nom(i), copie);
    }
    Prevenir();
    return;
  }
  // The pictures are about to be put back into the first scheme, which therefore becomes the
  // source for the recolouring below.
  jeu_ = jeuInitial_;
  // Restoring goes by index: the lists keep their length and order.
  std::vector<TBitmap*> skin;
  for (Integer i = 0; i < PictureCount() && i < Integer(copiesImages_.size()); ++i) {
    // The pixels are assigned into the existing bitmaps, so pointers obtained from Image or
    // Pictures remain valid. Masks are restored as well, but kept out of the list to recolour.
    Pictures(i)->Assign(copiesImages_[std::size_t(i)].get());
    if (!EstMasque(PictureNames()->Strings(i))) skin.push_back(Pictures(i));
  }
  for (Integer i = 0; i < imagesNommees_.Nombre() && i < copiesImagesNommees_.Nombre(); ++i)
    imagesNommees_.Image(i)->Assign(copiesImagesNommees_.Image(i));
  // Back to the first scheme: the copies are its pictures already. Mapping
  // it onto itself would still give the colours it does not list (a green
  // marker) the scheme's hue, and the pictures would not come back as they were.
  if (jeu.Couleurs != jeuInitial_.Couleurs) {
    RecolorerImages(skin, jeu_, &jeu, false);
    RecolorerImages(imagesNommees_, jeu_, &jeu, false);
  }
  // Set before the holders are called, so that a callback reading SkinJeuxCouleurs sees the new
  // scheme.
  jeu_ = jeu;
  Prevenir();
}

// One entry per key: registering again replaces the callback and moves the holder to the end of
// the calling order.
void TQSbsSkinData::InscrireDetenteur(void* detenteur, std::function<void()> rappel) {
  RetirerDetenteur(detenteur);
  detenteurs_.push_back({detenteur, std::move(rappel)});
}

void TQSbsSkinData::RetirerDetenteur(void* detenteur) {
  detenteurs_.erase(std::remove_if(detenteurs_.begin(), detenteurs_.end(),
                                   [detenteur](const Detenteur& d) { return d.Cle == detenteur; }),
                    detenteurs_.end());
}

void TQSbsSkinData::Prevenir() {
  Changed();
  // A copy: a holder may let go of the data while it applies it.
  auto detenteurs = detenteurs_;
  for (const Detenteur& d : detenteurs) {
    // Looked up again before each call: if the first holder's callback withdraws the second, the
    // second is not called. A holder with a new key registered during the round waits for the next
    // change.
    bool encore = std::any_of(detenteurs_.begin(), detenteurs_.end(),
                              [&d](const Detenteur& e) { return e.Cle == d.Cle; });
    if (encore && d.Rappel) d.Rappel();
  }
}
