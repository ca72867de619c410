// Pictures by name: every button glyph, list icon and dialog picture of the
// interface is loaded through ChargerImageRessource, which never fails (a
// missing or damaged picture gives a 2 x 2 placeholder). The names with a
// variant for colour-blind users, the picture treatments that write a short
// text on a base picture, and two drawing helpers live here too. Qt-free.
//
// Where pictures come from: the program's resource module first (the
// language module attached to the program, whose pictures are of type
// "PNG"), then the pictures shipped with the program, looked up with
// FindShippedFile as "images/<name>.<ext>" (.bmp for bitmaps, .ico for
// icons, .png for PNG pictures, .jpg for JPEG ones).
//
//   std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), "TriCurseur"));
//
// Pictures and cursors are loaded by name (ChargerImageRessource,
// ChargerCurseurs, ui/controls/ImagesRessources.h, Ressources.h): from the
// language module attached to the program first, then from the shipped files
// images/<name>.bmp|.png|.jpg|.ico|.cur (FindShippedFile). A missing picture
// gives a 2 x 2 placeholder, a missing cursor leaves its number empty.
// ImageNommee keeps the pictures it loads by name and class for the program's
// life (the caller never frees them; emptied with the skins and on the
// colour-blind switch); ImageSkin (ui/skin/ServicesApplication.h) gives a
// skin-data object's own named picture. The project draws its own pictures as
// text in resources/images/<name>.txt (format, palette, rows of pixels);
// tools/build_pictures.py turns them into the files at build time
// (cmake/Images.cmake: app/images in the build tree, share/quillon/images
// installed). Tests point QUILLON_SHARE_DIR at a temporary folder of their own
// pictures.
#pragma once

#include <string>

#include "framework/ModulesRessources.h"
#include "platform/Exceptions.h"
#include "platform/qt/Bitmaps.h"
#include "ui/controls/QSPNGImage.h"

// A named resource (picture, cursor, form description) the program lacks:
// the message is "Ressource %s non trouvée" with the name.
Q_EXCEPTION(EResNotFound, Exception)
// Raises EResNotFound for that name.
[[noreturn]] void ErreurRessourceNonTrouvee(const std::string& nom);

// The module that holds the program's pictures: the resource module
// attached to the program, else the program itself.
HMODULE ModuleRessourcesImages();
// The bytes of a picture resource of that type and name: from the module's
// own resources, then, for the program's resource module or the program,
// from the shipped file "images/<name><extension>". EResNotFound when
// neither has it.
std::string OctetsRessourceImage(HMODULE module, const std::string& type, const std::string& nom,
                                 const std::string& extension);

// A new graphic of exactly that class holding the named picture; the caller
// owns it. Bitmaps, icons, PNG (TQSPngObject) and JPEG pictures are loaded
// by exact class; another graphic class comes back empty. A missing or
// unreadable picture gives a 2 x 2 one (blank for PNG). With the colour-blind
// switch on, a registered name is loaded as "Daltonien" + name.
// EInvalidGraphic when the class cannot make graphics.
TGraphic* ChargerImageRessource(TGraphicClass classe, const std::string& nom);

// The application's picture of that name and class (PNG, TQSPngObject, when
// no class is given), loaded once and kept: the caller never frees it. With
// `copie`, a new graphic the caller owns. Placeholders are kept like
// pictures; the cache is emptied by ViderImagesNommees (when the program
// ends, or the colour-blind switch changes).
TGraphic* ImageNommee(const std::string& nom, TGraphicClass classe = nullptr, bool copie = false);
void ViderImagesNommees();

// The names whose picture of that graphic class has a colour-blind variant.
void DeclarerVarianteDaltonien(TGraphicClass classe, const std::string& nom);
bool ImageAVarianteDaltonien(TGraphicClass classe, const std::string& nom);
// Off when the program starts.
bool ModeDaltonien();
void SetModeDaltonien(bool actif);

// Loads the resource of type "JPEG" of that name into the graphic
// (EResNotFound when absent, EInvalidGraphic when unreadable).
void ChargerJPEGRessource(HMODULE module, const std::string& nom, TGraphic* graphique);

// Writes the text centred on the picture with that font. A bitmap is written
// on in place; another picture is drawn over fuchsia, written on, and copied
// back, a PNG one then taking fuchsia as transparent.
void EcrireTexteSurImage(TGraphic* graphique, const std::string& texte, const std::string& police,
                         TFontStyles style, TColor couleur, Integer taille);
// Draws the picture centred in the rectangle (at its top-left corner along
// a side where it is not smaller).
void DessinerImageCentree(TGraphic* graphique, TCanvas* canvas, const TRect& rect);

// A treatment that makes a new picture; the caller owns it.
class TTraitementImage : public TObject {
  Q_CLASS(TTraitementImage, TObject)
 public:
  virtual TGraphic* CreerImage() = 0;
};

// Writes a short text in the middle of a base picture (the letter pictures
// of course kinds and diagnostics).
class TTraitementImageEcriture : public TTraitementImage {
  Q_CLASS(TTraitementImageEcriture, TTraitementImage)
 public:
  TTraitementImageEcriture(TGraphicClass classe, const std::string& nomImageBase, const std::string& texte,
                           const std::string& police, Integer taille, TColor couleur, TFontStyles style);
  TGraphic* CreerImage() override;

  TGraphicClass ClasseGraphique() const { return classe_; }
  const std::string& Texte() const { return texte_; }
  const std::string& NomImageBase() const { return nomImageBase_; }

 private:
  TGraphicClass classe_;
  std::string texte_;
  std::string nomImageBase_;
  std::string police_;
  Integer taille_;
  TColor couleur_;
  TFontStyles style_;
};
