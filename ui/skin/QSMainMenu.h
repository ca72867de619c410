// The program's main menu: an owner-drawn menu whose bar items and drop-down
// items it paints itself (a gradient in the drop-downs, a side bar, a
// built-in check mark), in flat drop-down windows with rounded corners. The
// menu loop switches the system's menu animation off while it runs
// (BoucleMenu, which the main window installs as NotifyEnterLoop).
//
//   auto* m = new TQSMainMenu(fiche);   // the form keeps no standard menu bar
//   m->Items()->Add(NewItem("Fichier", scNone, false, true, nullptr));
//   m->LierItems();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/Menus.h"

class TBitmap;

using TNotifyLoopEvent = std::function<void(TObject* sender, bool entree)>;

class TQSMainMenu : public TMainMenu {
  Q_CLASS(TQSMainMenu, TMainMenu)
 public:
  explicit TQSMainMenu(TComponent* owner = nullptr);
  ~TQSMainMenu() override;

  Integer MenuItemHeight = 21;
  Integer SeparatorHeight = 10;
  TColor BarColor = clBtnFace;
  Integer BarWidth = 26;
  TColor Color = clWhite;
  TColor EndGradientColor = 0;
  TColor SeparatorColor = clGray;
  TColor SelectedBorderColor = clHighlight;
  TColor SelectedColor = clHighlight;
  TColor SelectedFontColor = clWhite;
  TColor FontColor = clWhite;
  TColor BorderColor = 0;
  TColor CheckedColor = 0;
  bool FlatMenu = false;
  std::string FontName = "Arial";
  Integer FontSize = 9;
  Integer FontCharset = 1;
  bool UseSystemFont = true;
  Integer RayonCourbure = 8;
  bool Degrade = true;
  TNotifyLoopEvent NotifyEnterLoop;
  TFont FontMenuTitre;
  // The system's menu animation saved on entering the loop.
  bool AnimationSysteme = false;

  // The picture list in use: nullptr reads while the own one (the check mark) is.
  TCustomImageList* ImagesUtilisees() const;
  void SetImages(TCustomImageList* images);
  // The built-in check mark, 16 x 16.
  TBitmap* Coche() const { return coche_.get(); }

  // Bar items are those of the menu's root.
  static bool EstItemBarre(const TMenuItem* item);
  void LierItems();
  void MesurerItem(TMenuItem* item, TCanvas* canvas, Integer& hauteur, Integer& largeur);
  void DessinerItem(TMenuItem* item, TCanvas* canvas, bool selectionne, TRect rect);
  // The outline of a flat drop-down window: a rounded rectangle one pixel
  // larger each way, its top left corner square.
  TRegionData RegionFenetre(Integer largeur, Integer hauteur) const;
  void BoucleMenu(bool entree);
  // The windows' look, read by the bar before it is built and before each
  // drop-down shows: the bar's background is Color, the drop-downs' is
  // EndGradientColor with Degrade (else Color); with FlatMenu the
  // drop-downs are borderless with the rounded outline.
  void UpdateLook() override;

 private:
  std::unique_ptr<TBitmap> coche_;
};
