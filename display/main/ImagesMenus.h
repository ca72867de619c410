// The menus' pictures: the image list of the full main menu (course states,
// locks, visibility, students, publication, sex), whose positions are the
// image numbers the items carry and the State menu's update sets, and the
// numbers the items get when the menus are made.
//
//   TCustomImageList* images = CreerImagesMenus(module);
//   menu->SetImages(images);
//   for (const TImageInitialeMenu& i : ImagesInitialesMenus()) Item(i.Nom)->ImageIndex = i.Image;
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

class TComponent;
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

// The menu image list owned by `proprietaire`: sized as "EtatNonPlace",
// each named picture drawn onto a magenta bitmap and added with magenta as
// its transparent colour.
TCustomImageList* CreerImagesMenus(TComponent* proprietaire);
