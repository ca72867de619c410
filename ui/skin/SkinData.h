// The skin data of the skinned interface: the widget layer's skin data
// (pictures and elements, empty on this port since the skin pack's files
// cannot be read) plus the colour scheme in force, the program's own named
// pictures (button images, arrows, cursors) and the seven skin fonts; and
// the recolouring engine that moves pictures from one scheme to another.
// Qt-free.
//
//   auto* skin = new TQSbsSkinData(Application);
//   skin->AjouterImage(bouton, "CroixPourFermetureFenetre");   // drawn in "Olive"
//   skin->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));  // first: the untouched scheme
//   skin->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));   // pictures now in "Azur"
//
// Recolouring always starts from the untouched pictures, so setting a scheme
// twice, or going back to the first one, gives the same pixels.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "containers/AssociationCardinalCardinal.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/Skin.h"
#include "ui/skin/UtilitairesCouleur.h"

// Moves the colours of bitmaps from one scheme to another: each colour with
// a correspondence takes it; any other keeps its hue-less shape, its HSV
// value and saturation going through two curves drawn through the
// correspondences, and takes the target hue. Lives for one recolouring.
class TBitmapChangeColor : public TObject {
  Q_CLASS(TBitmapChangeColor, TObject)
 public:
  TBitmapChangeColor();
  bool IgnorerTransparent = true;
  TColor CouleurTransparente = clFuchsia;
  bool IgnorerGris = true;
  bool SeulementCorrespondances = false;
  double Teinte = 0;
  TDroitesParMorceaux CourbeValeur, CourbeSaturation;
  // Source colour -> new colour: the given pairs, then each colour converted.
  TAssociationCardinalCardinal Correspondances;

  void AjouterCorrespondance(TColor source, TColor cible);
  // Builds the curves from the correspondences, in ascending order of
  // source; false when the value curve has a single point.
  bool ConstruireCourbes();
  // False for an empty bitmap or an error; the bitmap is turned into 32
  // bits per pixel and changed in place.
  bool ChangerCouleurs(TBitmap* bitmap);
  // A pixel 0xAARRGGBB; false when it stays as it is. The alpha byte is kept.
  bool ChangerCouleurPixel(Cardinal pixel, Cardinal& nouveau);
};

// The program's pictures by name, in the order they were added; owns them.
class TImagesNommees {
 public:
  Integer Nombre() const { return Integer(images_.size()); }
  const std::string& Nom(Integer i) const { return images_.at(std::size_t(i)).first; }
  TBitmap* Image(Integer i) const { return images_.at(std::size_t(i)).second.get(); }
  // Exact name; nullptr when unknown.
  TBitmap* Chercher(const std::string& nom) const;
  void Ajouter(const std::string& nom, TBitmap* image);
  void Vider() { images_.clear(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<TBitmap>>> images_;
};

class TQSbsSkinData : public TbsSkinData {
  Q_CLASS(TQSbsSkinData, TbsSkinData)
 public:
  static constexpr Integer NombrePolices = 7;
  explicit TQSbsSkinData(TComponent* owner = nullptr);
  ~TQSbsSkinData() override;

  // All zero until the first scheme is set.
  const TJeuxCouleurs& SkinJeuxCouleurs() const { return jeu_; }
  // The first scheme set is the scheme of the untouched pictures; any later
  // one recolours every skin and named picture from their untouched copies
  // into it, then the holders of this data are told (OnChange and the
  // skinned controls).
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);
  const TJeuxCouleurs& JeuInitial() const { return jeuInitial_; }

  // Skin fonts: 0 radio buttons, 1 check boxes, 2 bullet titles, 3 main
  // title bands and active dialog titles (Arial 8 bold white), 4 group
  // boxes, 5 secondary title bands (bold black), 6 inactive dialog titles.
  TFont* Police(Integer indice);

  // Takes the bitmap (transparent on fuchsia). Named pictures are added
  // before the first scheme is set.
  void AjouterImage(TBitmap* image, const std::string& nom);
  // Adds the program's pictures of those names, each loaded as a bitmap or,
  // shipped as a PNG picture, drawn on fuchsia; a name the program does
  // not ship is left out (Image answers nullptr for it).
  void AjouterImagesLivrees(const std::vector<std::string>& noms);
  // Exact name; nullptr when unknown (callers then skip the picture).
  TBitmap* Image(const std::string& nom) const { return imagesNommees_.Chercher(nom); }
  const TImagesNommees& ImagesNommees() const { return imagesNommees_; }

  // Recolours in place from scheme `source` to `cible` (nullptr: the
  // current scheme). False when a bitmap failed; an empty bitmap is skipped.
  bool RecolorerImages(const std::vector<TBitmap*>& images, const TJeuxCouleurs& source, const TJeuxCouleurs* cible,
                       bool seulementListees);
  bool RecolorerImages(TImagesNommees& images, const TJeuxCouleurs& source, const TJeuxCouleurs* cible,
                       bool seulementListees);
  bool RecolorerImages(TBitmap* image, const TJeuxCouleurs& source, const TJeuxCouleurs* cible,
                       bool seulementListees);
  // One correspondence only (a gauge's bar colour).
  bool RecolorerCouleur(const std::vector<TBitmap*>& images, TColor source, bool seulementListees, TColor cible);
  bool RecolorerCouleur(TBitmap* image, TColor source, bool seulementListees, TColor cible);

  // Skin pictures whose name holds "MASK" or "CI_" (any case) are masks,
  // never recoloured.
  static bool EstMasque(const std::string& nom);

  // Holders of this data that want to hear of scheme changes (the skinned
  // controls' skin holders): called after the pictures were recoloured.
  void InscrireDetenteur(void* detenteur, std::function<void()> rappel);
  void RetirerDetenteur(void* detenteur);

 private:
  std::unique_ptr<TBitmapChangeColor> NouveauChangement(const TJeuxCouleurs& source, const TJeuxCouleurs& cible,
                                                        bool seulementListees) const;
  bool Recolorer(TBitmapChangeColor& changement, TBitmap* image, bool& resultat) const;
  void Prevenir();

  TJeuxCouleurs jeu_;
  TJeuxCouleurs jeuInitial_;
  std::vector<std::unique_ptr<TBitmap>> copiesImages_;
  TImagesNommees imagesNommees_;
  TImagesNommees copiesImagesNommees_;
  std::vector<std::unique_ptr<TFont>> polices_;
  struct Detenteur {
    void* Cle;
    std::function<void()> Rappel;
  };
  std::vector<Detenteur> detenteurs_;
};
