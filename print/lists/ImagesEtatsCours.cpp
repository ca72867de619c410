/*
 * Shows a set of course states as a row of small pictures in a panel. The bit set is first turned
 * into a list in the order of the state lists, then one tagged image is made per state; the tag
 * lets the next call find and free the earlier row.
 */
#include "print/lists/ImagesEtatsCours.h"

#include <memory>

#include "platform/qt/ExtCtrls.h"
#include "ui/controls/ImagesRessources.h"
#include "viewmodel/lists/EtatsCours.h"

namespace {

constexpr Integer CoteImage = 16;
constexpr Integer PasImages = 18;
constexpr Integer MargeGauche = 2;
// The tag that marks the pictures this routine made in a panel.
constexpr Integer MarqueImageEtat = 0x45544154;

}  // namespace

std::vector<Byte> EtatsChoisisDansLOrdre(Byte etats) {
  std::vector<Byte> liste;
  // Walks ranks, not bits, so the order comes from EtatCoursDeRang; a rank whose state is out of
  // range is skipped.
  for (Byte rang = 1; rang <= NombreEtatsCours; ++rang) {
    const Byte etat = EtatCoursDeRang(rang);
    if (etat < NombreEtatsCours && (etats & (1u << etat))) liste.push_back(etat);
  }
  return liste;
}

std::vector<TImage*> AfficherImagesEtatsCours(TWinControl* panneau, Byte etats, Integer haut) {
  std::vector<TImage*> images;
  if (!panneau) return images;
  // Goes backwards because freeing a picture takes it out of the panel's control list.
  for (Integer i = panneau->ControlCount() - 1; i >= 0; --i) {
    auto* ancienne = dynamic_cast<TImage*>(panneau->Controls(i));
    if (ancienne && ancienne->Tag == MarqueImageEtat) delete ancienne;
  }
  Integer j = 0;
  for (Byte etat : EtatsChoisisDansLOrdre(etats)) {
    auto* image = new TImage(panneau);
    image->SetParent(panneau);
    image->Tag = MarqueImageEtat;
    image->SetBounds(j * PasImages + MargeGauche, haut, CoteImage, CoteImage);
    image->SetTransparent(true);
    image->SetCenter(true);
    if (const char* nom = ImageEtatCours(etat)) {
      std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
      image->Picture()->SetGraphic(g.get());
    }
    image->SetHint(TexteEtatCours(etat));
    image->SetShowHint(true);
    images.push_back(image);
    ++j;
  }
  return images;
}
