/*
 * Turns a picture name and a graphic class into a loaded graphic. ChargerImageRessource settles
 * the name, creates the object, gets the bytes from OctetsRessourceImage and has the graphic read
 * them from a memory stream; an exception while loading ends in a placeholder. ImageNommee puts a
 * cache by class and name in front of this. The colour-blind switch and the list of declared
 * variants are shared state that decides which name is loaded, which is why changing the switch
 * empties the cache.
 */
#include "ui/controls/ImagesRessources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "framework/ClasseFinalisable.h"
#include "platform/Classes.h"
#include "platform/Collation.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SResNotFound, "Ressource %s non trouvée");
Q_RESOURCESTRING(SClasseSansImage, "La classe %s ne fait pas d'images");

void ErreurRessourceNonTrouvee(const std::string& nom) {
  throw EResNotFound(Format(LoadResString(SResNotFound), {nom}));
}

namespace {

// The unit's state: the colour-blind variants (made on the first
// registration, freed at program end) and the switch.
class TImagesRessources : public TClasseFinalisable {
  Q_CLASS_META(TImagesRessources, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // Setting the pointer back to null makes VariantesExistent answer false again and lets Variantes
  // build a new list if it is called later.
  static void Finaliser() {
    delete variantes_;
    variantes_ = nullptr;
  }
  static TStringList& Variantes() {
    if (!variantes_) {
      variantes_ = new TStringList;
      // Done in the branch that creates the list, so each list made is matched by one registration
      // for Finaliser.
      InscrireAFinaliser(StaticClass());
    }
    return *variantes_;
  }
  static bool VariantesExistent() { return variantes_ != nullptr; }
  static inline bool daltonien_ = false;

 private:
  static inline TStringList* variantes_ = nullptr;
};

// Joins class and name in one string, so the same name can have a variant as a bitmap and none as
// a PNG. The class must not be null.
std::string CleVariante(TGraphicClass classe, const std::string& nom) {
  return Format("%s-#%s", {std::string(classe->Name), nom});
}

bool LireFichier(const std::string& chemin, std::string& octets) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return bool(f) || f.eof();
}

void ChargerOctets(TGraphic* g, const std::string& octets) {
  TMemoryStream s;
  s.WriteBuffer(octets.data(), Integer(octets.size()));
  // Writing leaves the position at the end; without the rewind the graphic would find nothing to
  // read.
  s.SetPosition(0);
  g->LoadFromStream(s);
}

// The shipped picture file of that name. Resource names do not tell case
// apart (the program asks for "AFFICHAGEPARTIES" and "AffichageParties"
// alike): a name not found as written is looked for without regard to case.
std::string FichierImageLivree(const std::string& fichier) {
  std::string chemin = FindShippedFile("images/" + fichier);
  if (!chemin.empty()) return chemin;
  // The executable's folder is searched before the shipped data, and the first match wins. Folder
  // names are joined without a separator, so they have to end with one.
  for (const std::string& dossier : {ExecutableFolder(), ShippedDataFolder()}) {
    std::error_code erreur;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& entree : std::filesystem::directory_iterator(dossier + "images", erreur)) {
      const std::string nom = entree.path().filename().string();
      if (CompareText(nom, fichier) == 0 && entree.is_regular_file(erreur)) return entree.path().string();
    }
  }
  return {};
}

}  // namespace

HMODULE ModuleRessourcesImages() {
  HMODULE m = ModuleDeRessourcesDe(HInstance);
  return m ? m : HInstance;
}

std::string OctetsRessourceImage(HMODULE module, const std::string& type, const std::string& nom,
                                 const std::string& extension) {
  if (const std::string* r = TrouverRessource(module, type, nom)) return *r;
  // The program's pictures are shipped as files; a module of the program
  // (itself, or the language module attached to it) falls back to them.
  if (module == HInstance || module == ModuleDeRessourcesDe(HInstance)) {
    // A name is one file of the pictures folder, never a path.
    if (!nom.empty() && nom.find('/') == std::string::npos && nom != "." && nom != "..") {
      std::string chemin = FichierImageLivree(nom + extension);
      std::string octets;
      // A file that is found but cannot be opened goes on to the same EResNotFound as a missing
      // one.
      if (!chemin.empty() && LireFichier(chemin, octets)) return octets;
    }
  }
  ErreurRessourceNonTrouvee(nom);
}

void DeclarerVarianteDaltonien(TGraphicClass classe, const std::string& nom) {
  // Declaring a name twice does no harm, as the search stops at the first match. The cache is not
  // emptied here: with the switch on, a picture ImageNommee already holds stays as it was loaded.
  TImagesRessources::Variantes().Add(CleVariante(classe, nom));
}

bool ImageAVarianteDaltonien(TGraphicClass classe, const std::string& nom) {
  // Asked first because Variantes would create the list just to find it empty.
  if (!TImagesRessources::VariantesExistent()) return false;
  const TStringList& l = TImagesRessources::Variantes();
  std::string cle = CleVariante(classe, nom);
  // Searched from the start, case as the list compares (without regard to it).
  for (Integer i = 0; i < l.Count(); ++i)
    if (CompareText(l.Strings(i), cle) == 0) return true;
  return false;
}

bool ModeDaltonien() { return TImagesRessources::daltonien_; }
void SetModeDaltonien(bool actif) {
  // The cache key does not say which variant was loaded, so kept pictures would go on showing the
  // old mode. Pointers obtained from ImageNommee without copie are dead after a change; setting
  // the same value again leaves them valid.
  if (actif != TImagesRessources::daltonien_) ViderImagesNommees();
  TImagesRessources::daltonien_ = actif;
}

namespace {
// The cached pictures by class and name.
std::map<std::pair<TGraphicClass, std::string>, std::unique_ptr<TGraphic>>& CacheImages() {
  // The key compares names by case: "AFFICHAGEPARTIES" and "AffichageParties" are two entries,
  // each with its own graphic, even when one file serves both.
  static std::map<std::pair<TGraphicClass, std::string>, std::unique_ptr<TGraphic>> cache;
  return cache;
}
}  // namespace

TGraphic* ImageNommee(const std::string& nom, TGraphicClass classe, bool copie) {
  if (!classe) classe = TQSPngObject::StaticClass();
  if (copie) return ChargerImageRessource(classe, nom);
  auto& image = CacheImages()[{classe, nom}];
  // If the class cannot make graphics, the exception leaves an empty entry behind, and the next
  // call tries the load again.
  if (!image) image.reset(ChargerImageRessource(classe, nom));
  return image.get();
}

void ViderImagesNommees() { CacheImages().clear(); }

void ChargerJPEGRessource(HMODULE module, const std::string& nom, TGraphic* graphique) {
  // Nothing is caught here: a direct caller gets the exceptions, while those raised under
  // ChargerImageRessource end in its placeholder.
  ChargerOctets(graphique, OctetsRessourceImage(module, "JPEG", nom, ".jpg"));
}

TGraphic* ChargerImageRessource(TGraphicClass classe, const std::string& nom) {
  // With the switch on, a declared "TriCurseur" is loaded as "DaltonienTriCurseur". If that
  // picture is missing the result is the placeholder, with no second try under the plain name.
  std::string aCharger =
      ModeDaltonien() && ImageAVarianteDaltonien(classe, nom) ? Format("%s%s", {std::string("Daltonien"), nom}) : nom;
  TObject* o = classe ? classe->NewInstance() : nullptr;
  // A null class and a class that is not a graphic both end up null here; an object of the wrong
  // kind is deleted before the exception.
  auto* g = dynamic_cast<TGraphic*>(o);
  if (!g) {
    delete o;
    throw EInvalidGraphic(Format(LoadResString(SClasseSansImage), {std::string(classe ? classe->Name : "nil")}));
  }
  // The try starts after the class check, so EInvalidGraphic for an unsuitable class reaches the
  // caller while a failed load does not.
  try {
    HMODULE module = ModuleRessourcesImages();
    // Classes are compared for identity: a class derived from TBitmap matches no branch and its
    // graphic is returned as created.
    if (classe == TBitmap::StaticClass())
      ChargerOctets(g, OctetsRessourceImage(module, "BITMAP", aCharger, ".bmp"));
    else if (classe == TIcon::StaticClass())
      ChargerOctets(g, OctetsRessourceImage(module, "ICON", aCharger, ".ico"));
    else if (classe == TQSPngObject::StaticClass())
      ChargerOctets(g, OctetsRessourceImage(module, kTypeRessourceImage, aCharger, ".png"));
    else if (classe == TJPEGImage::StaticClass())
      ChargerJPEGRessource(module, aCharger, g);
  } catch (const std::exception&) {
    // The PNG placeholder is made by assigning a blank bitmap; the other classes are just resized.
    if (classe == TQSPngObject::StaticClass()) {
      TBitmap vide;
      vide.SetSize(2, 2);
      g->Assign(&vide);
    } else {
      g->SetSize(2, 2);
    }
  }
  return g;
}

void EcrireTexteSurImage(TGraphic* graphique, const std::string& texte, const std::string& police,
                         TFontStyles style, TColor couleur, Integer taille) {
  auto* bitmap = dynamic_cast<TBitmap*>(graphique);
  std::unique_ptr<TBitmap> temporaire;
  if (!bitmap) {
    temporaire = std::make_unique<TBitmap>();
    temporaire->SetSize(graphique->Width(), graphique->Height());
    // Fuchsia is laid down first so that it shows wherever the picture drawn over it is
    // transparent, which marks those pixels for the PNG pass below.
    temporaire->Canvas()->Brush()->SetColor(clFuchsia);
    temporaire->Canvas()->Brush()->SetStyle(bsSolid);
    temporaire->Canvas()->FillRect({0, 0, temporaire->Width(), temporaire->Height()});
    temporaire->Canvas()->Draw(0, 0, graphique);
    bitmap = temporaire.get();
  }
  TCanvas* c = bitmap->Canvas();
  c->Font()->SetName(police);
  c->Font()->SetSize(taille);
  c->Font()->SetColor(couleur);
  c->Font()->SetStyle(style);
  c->Brush()->SetStyle(bsClear);
  // Measured after the font is set, since the extent depends on it. On a picture 16 wide, a text
  // of 7 starts at 8 - 3 = 5; a text wider than the picture starts at a negative position and is
  // cut on both sides.
  TSize t = c->TextExtent(texte);
  c->TextOut(bitmap->Width() / 2 - t.cx / 2, bitmap->Height() / 2 - t.cy / 2, texte);
  // A bitmap was written on directly and is finished; the rest copies the temporary one back.
  if (!temporaire) return;
  graphique->Assign(temporaire.get());
  if (auto* png = dynamic_cast<TPngImage*>(graphique)) {
    // Fuchsia becomes the PNG's transparent colour: those pixels lose their opacity.
    for (Integer y = 0; y < png->Height(); ++y) {
      Byte* p = png->ScanLine(y);
      // Pixels take four bytes with the opacity last. Fuchsia has equal red and blue, so the test
      // holds in either byte order. It needs the exact colour: a fuchsia pixel of the picture
      // itself also turns transparent, a near shade does not.
      for (Integer x = 0; x < png->Width(); ++x, p += 4)
        if (p[0] == 0xFF && p[1] == 0x00 && p[2] == 0xFF) p[3] = 0;
    }
    png->SetTransparent(true);
  }
}

void DessinerImageCentree(TGraphic* graphique, TCanvas* canvas, const TRect& rect) {
  // The picture is neither scaled nor clipped here: a 16 x 16 one in a 20 x 10 rectangle is drawn
  // 2 pixels in from the left, at the top, and passes the bottom by 6.
  Integer dx = graphique->Width() < rect.Width() ? (rect.Width() - graphique->Width()) / 2 : 0;
  Integer dy = graphique->Height() < rect.Height() ? (rect.Height() - graphique->Height()) / 2 : 0;
  canvas->Draw(rect.Left + dx, rect.Top + dy, graphique);
}

// Just stores the settings; the base picture is loaded when CreerImage is called.
TTraitementImageEcriture::TTraitementImageEcriture(TGraphicClass classe, const std::string& nomImageBase,
                                                   const std::string& texte, const std::string& police,
                                                   Integer taille, TColor couleur, TFontStyles style)
    : classe_(classe),
      texte_(texte),
      nomImageBase_(nomImageBase),
      police_(police),
      taille_(taille),
      couleur_(couleur),
      style_(style) {}

TGraphic* TTraitementImageEcriture::CreerImage() {
  // Loads a graphic of its own at each call: writing on the one shared through ImageNommee would
  // put the text on it for all its users. A missing base picture gives the placeholder, and the
  // text is then written on that.
  TGraphic* g = ChargerImageRessource(classe_, nomImageBase_);
  if (g) EcrireTexteSurImage(g, texte_, police_, style_, couleur_, taille_);
  return g;
}
