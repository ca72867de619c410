/*
 * Builds the pictures the menus show and paints them into the items. One table fixes the picture
 * order, a second ties command names to positions in that order, and CreerImagesMenus turns the
 * first into an image list, so the three must stay in step. DessinerImageProprietePlacement
 * composes a double picture into a bitmap the caller provides, and DessinerElementAvecImage paints
 * an item's own bitmap or its list picture. Magenta is the shared key colour: it fills what has no
 * picture and is then treated as transparent.
 */
#include "display/main/ImagesMenus.h"

#include <algorithm>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"

namespace {

// A picture that itself contains this exact colour would show holes there, since the masks are
// made by colour alone.
constexpr TColor Magenta = TColor(0xFF00FF);

}  // namespace

const std::vector<std::string>& NomsImagesMenus() {
  // New names belong at the end: one put in the middle shifts those after it, and the numbers in
  // ImagesInitialesMenus, such as 17 for "EtatPlaceDeverrouillageRouge", would then pick the wrong
  // picture.
  static const std::vector<std::string> noms{
      "EtatNonPlace",     "VerrouRouge",         "EtatPlace",           "EtatNonPlacable",
      "Oeil",             "OeilBarre",           "VerrouVert",          "PetiteMain",
      "Etudiant",         "EtatVide",            "CocheCroixRouge",     "Publiable",
      "SexeVenus",        "SexeMars",            "EtatPlaceInactif",    "EtatNonPlaceInactif",
      "EtatNonPlacableInactif", "EtatPlaceDeverrouillageRouge", "EtatPlaceDeverrouillageVert"};
  return noms;
}

const std::vector<TImageInitialeMenu>& ImagesInitialesMenus() {
  // Numbers may repeat: 9, "EtatVide", serves both CmdModifierHDNePas and
  // CmdModifierPublicationNon.
  static const std::vector<TImageInitialeMenu> images{
      {"CmdDepositionner", 0},
      {"CmdDepositionnerResPlanning", 0},
      {"CmdRendrePlacable", 0},
      {"CmdVerrouiller", 1},
      {"CmdVerrouillerResPlanning", 1},
      {"CmdDeverrouiller", 17},
      {"CmdDeverrouillerResPlanning", 17},
      {"CmdDeverrouillerSouple", 18},
      {"CmdDeverrouillerSoupleResPlanning", 18},
      {"CmdRendreNonPlacable", 3},
      {"CmdRendreVisible", 4},
      {"CmdRendreTousElementsVisible", 4},
      {"CmdRendreNonVisible", 5},
      {"CmdVerrouillerSouple", 6},
      {"CmdVerrouillerSoupleResPlanning", 6},
      {"CmdNePasPrendreEnCompteEleves", 7},
      {"CmdPrendreEnCompteEleves", 8},
      {"CmdModifierHDcomptabiliser", 10},
      {"CmdModifierHDNePas", 9},
      {"CmdModifierPublicationOui", 11},
      {"CmdModifierPublicationNon", 9},
      {"CmdModifierSexeF", 12},
      {"CmdModifierSexeM", 13}};
  return images;
}

TCustomImageList* CreerImagesMenus(TComponent* proprietaire) {
  auto* liste = new TImageList(proprietaire);
  // The first name sets the size of the whole list; 11 by 11 stands in when that picture is not
  // found.
  TGraphic* modele = ImageNommee(NomsImagesMenus().front());
  liste->SetWidth(modele ? modele->Width() : 11);
  liste->SetHeight(modele ? modele->Height() : 11);
  liste->DrawingStyle = dsTransparent;
  for (const std::string& nom : NomsImagesMenus()) {
    // A name with no picture, or one that is not a PNG, still adds a plain magenta entry. Skipping
    // it would move the following pictures down by one number.
    auto* png = dynamic_cast<TPngImage*>(ImageNommee(nom));
    TBitmap image;
    if (png) {
      PngVersBitmapTransparent(png, &image, Magenta);
    } else {
      image.SetSize(liste->Width(), liste->Height());
      image.Canvas()->Brush()->SetColor(Magenta);
      image.Canvas()->FillRect(TRect{0, 0, liste->Width(), liste->Height()});
    }
    // A picture of another size keeps its place in the list, centred on
    // the list's size.
    if (image.Width() != liste->Width() || image.Height() != liste->Height()) {
      TBitmap ajuste;
      ajuste.SetSize(liste->Width(), liste->Height());
      ajuste.Canvas()->Brush()->SetColor(Magenta);
      ajuste.Canvas()->FillRect(TRect{0, 0, liste->Width(), liste->Height()});
      // In an 11 by 11 list, a 22 by 16 picture gets the scale min(0.5, 0.6875) = 0.5, becomes 11
      // by 8 and lands at x 0, y 1. A 7 by 9 one is not enlarged, just placed at x 2, y 1.
      Integer l = image.Width(), h = image.Height();
      if (l > liste->Width() || h > liste->Height()) {
        // Shrunk to fit, keeping its proportions.
        const double echelle = std::min(double(liste->Width()) / l, double(liste->Height()) / h);
        // The floor of 1 keeps a very flat picture drawable: 100 by 2 scaled by 0.11 would
        // otherwise have height 0.
        l = std::max<Integer>(1, Integer(l * echelle));
        h = std::max<Integer>(1, Integer(h * echelle));
      }
      const Integer x = (liste->Width() - l) / 2, y = (liste->Height() - h) / 2;
      ajuste.Canvas()->StretchDraw(TRect{x, y, x + l, y + h}, &image);
      liste->AddMasked(&ajuste, Magenta);
    } else {
      liste->AddMasked(&image, Magenta);
    }
  }
  return liste;
}

const std::vector<TImageProprietePlacement>& ImagesProprietesPlacement() {
  static const std::vector<TImageProprietePlacement> images{
      {"CmdRendreCoursFixes", "CoursFixe", ""},
      {"CmdRendreCoursFixesMobiles", "CoursFixe", "CoursMobile"},
      {"CmdRendreCoursVariables", "CoursVariable", ""},
      {"CmdRendreCoursVariablesMobiles", "CoursVariable", "CoursMobile"},
      {"CmdRendreCoursVariablesCumulables", "CoursVariable", "CoursCumulable"}};
  return images;
}

void DessinerImageProprietePlacement(const TImageProprietePlacement& p, TBitmap* image) {
  const TGraphic* modele = ImageNommee("CoursFixe");
  const Integer l = modele ? modele->Width() : 11, h = modele ? modele->Height() : 11;
  image->SetSize(2 * l, h);
  image->Canvas()->Brush()->SetColor(Magenta);
  image->Canvas()->FillRect(TRect{0, 0, 2 * l, h});
  Integer x = 0;
  for (const char* nom : {p.Gauche, p.Droite}) {
    if (nom && *nom) {
      if (auto* png = dynamic_cast<TPngImage*>(ImageNommee(nom))) {
        TBitmap moitie;
        PngVersBitmapTransparent(png, &moitie, Magenta);
        image->Canvas()->Draw(x, 0, &moitie);
      }
    }
    // Advances even when a half has no picture, so the right one stays in the right half.
    x += l;
  }
  image->SetTransparentColor(Magenta);
  image->SetTransparent(true);
}

void DessinerElementAvecImage(TMenuItem* item, TCustomImageList* images, TCanvas* canvas, const TRect& rect,
                              TOwnerDrawState etat) {
  // The default drawing comes first, because it would otherwise cover the picture.
  item->DefaultDraw(canvas, rect, etat);
  const Integer place = GetSystemMetrics(SM_CXMENUCHECK) + 6;
  if (item->HasBitmap() && !item->Bitmap()->Empty()) {
    TBitmap* b = item->Bitmap();
    // With a 16 pixel check mark, place is 22 and an 11 pixel bitmap starts 5 pixels in. A bitmap
    // wider than place starts at the left edge instead of before it.
    canvas->Draw(rect.Left + std::max<Integer>(0, (place - b->Width()) / 2), rect.Top + (rect.Height() - b->Height()) / 2,
                 b);
  } else if (images && item->ImageIndex >= 0 && item->ImageIndex < images->Count()) {
    images->Draw(canvas, rect.Left + std::max<Integer>(0, (place - images->Width()) / 2),
                 rect.Top + (rect.Height() - images->Height()) / 2, item->ImageIndex, item->Enabled);
  }
}
