// The menus' pictures: the image list of the full main menu (course states,
// locks, visibility, students, publication, sex), whose positions are the
// image numbers the items carry and the State menu's update sets, and the
// numbers the items get when the menus are made; the pictures of the
// placement-property sub-menu, two named pictures side by side.
//
//   TCustomImageList* images = CreerImagesMenus(module);
//   menu->SetImages(images);
//   for (const TImageInitialeMenu& i : ImagesInitialesMenus()) Item(i.Nom)->ImageIndex = i.Image;
//   DessinerImageProprietePlacement(ImagesProprietesPlacement()[0], Item("CmdRendreCoursFixes")->Bitmap());
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/qt/Menus.h"

class TBitmap;
class TCanvas;
class TComponent;
class TMenuItem;
class TCustomImageList;

// The named pictures in their image-list order: the position is the image
// number ("EtatNonPlace" 0 .. "EtatPlaceDeverrouillageVert" 18).
const std::vector<std::string>& NomsImagesMenus();

// An item and its image number when the menus are made.
struct TImageInitialeMenu {
  const char* Nom;
  Integer Image;
};
const std::vector<TImageInitialeMenu>& ImagesInitialesMenus();

// The placement-property items and their two pictures, side by side ("" for
// none on the right).
struct TImageProprietePlacement {
  const char* Nom;
  const char* Gauche;
  const char* Droite;
};
const std::vector<TImageProprietePlacement>& ImagesProprietesPlacement();
// A placement-property picture: twice as wide as "CoursFixe" and as high,
// its two pictures drawn on magenta, left half and right half, magenta its
// transparent colour.
void DessinerImageProprietePlacement(const TImageProprietePlacement& p, TBitmap* image);

// An item drawn as the layer draws it, with its picture in the check mark's
// place: its own bitmap, else the picture of its number in `images` (greyed
// while the item is disabled).
void DessinerElementAvecImage(TMenuItem* item, TCustomImageList* images, TCanvas* canvas, const TRect& rect,
                              TOwnerDrawState etat);

// The menu image list owned by `proprietaire`: sized as "EtatNonPlace",
// each named picture drawn onto a magenta bitmap and added with magenta as
// its transparent colour.
TCustomImageList* CreerImagesMenus(TComponent* proprietaire);
