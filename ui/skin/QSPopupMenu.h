// Pop-up menus that draw their own items: a coloured side bar behind the
// pictures, a plain or gradient background, framed selection, centred title
// items (an item with a caption but no click and no sub-items), shortcut
// texts. Callbacks supply an item's text, font colour and styles at drawing
// time. A menu can drop like a menu-bar menu, kept on its monitor.
// TQSSkinPopupMenu takes its colours from the skin data of the control it
// pops up for. The system's menu animation is off while a menu is open and
// comes back on however the menu ends. Qt-free.
//
//   auto* m = new TQSSkinPopupMenu(liste);
//   m->Items()->Add(NewItem("Trier", 0, false, true, trier));
//   m->PopupComponent = liste;
//   m->Popup(x, y);
#pragma once

#include <functional>
#include <string>

#include "platform/qt/Menus.h"
#include "platform/qt/RegionData.h"
#include "ui/skin/Skinnable.h"

using TypeFunctionQueryColor = std::function<TColor(TObject* sender)>;
using TypeFunctionQueryText = std::function<std::string(TObject* sender)>;
using TypeFunctionQueryFontStyle = std::function<TFontStyles(TObject* sender)>;

// Drawing helpers shared by the pop-up and main menus.
class TMenuUtilitaires : public TClasseNonInstanciable {
  Q_CLASS(TMenuUtilitaires, TClasseNonInstanciable)
 public:
  // The item's measure and draw events, then its sub-items', recursively.
  static void LierItem(TMenuItem* item, const TMenuMeasureItemEvent& mesure, const TAdvancedMenuDrawItemEvent& dessin);
  static void RemplirRect(TCanvas* canvas, const TRect& rect, TColor couleur);
  // A one-pixel frame.
  static void EncadrerRect(TCanvas* canvas, const TRect& rect, TColor couleur);
  // A line across the middle, beside the bar.
  static void DessinerSeparateur(TCanvas* canvas, const TRect& rect, bool gaucheADroite, Integer largeurBarre,
                                 TColor couleur);
  // The system's menu font, in the menu text colour.
  static void PoliceSysteme(TFont* police);
  // Menu index of the first (last) visible sub-item; 0 when none.
  static Integer PremierVisible(const TMenuItem* item);
  static Integer DernierVisible(const TMenuItem* item);
};

class TQSPopupMenu : public TPopupMenu {
  Q_CLASS(TQSPopupMenu, TPopupMenu)
 public:
  explicit TQSPopupMenu(TComponent* owner = nullptr);

  Integer MenuItemHeight = 21;
  Integer SeparatorHeight = 21;
  TColor BarColor = clBtnFace;
  Integer BarWidth = 20;
  TColor Color = clGreen;
  TColor EndGradientColor = 0;
  TColor SeparatorColor = clBlue;
  TColor CheckedColor = clBlack;
  TColor SelectedBorderColor = clFuchsia;
  TColor SelectedColor = clRed;
  TColor SelectedFontColor = clWhite;
  TColor FontColor = clBlack;
  TColor BorderColor = clYellow;  // kept, never drawn
  bool FlatMenu = true;
  std::string FontName = "Arial";
  Integer FontSize = 9;
  Byte FontCharset = 1;
  bool UseSystemFont = true;
  Integer RayonCourbure = 8;
  bool Degrade = true;
  bool PositionnementLikeBarMenu = false;
  TFont FontMenuTitre;
  TNotifyEvent OnPopupClosed, OnInitBeforePopup;
  TypeFunctionQueryColor OnCustomFontColorNonSelected;
  TypeFunctionQueryText OnCustomText;
  TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;
  // Set when the menu opens, cleared once it is placed.
  bool JusteOuvert = false;

  // Binds the measure and draw handlers to every item (Popup does it too,
  // so items added at any time are drawn by the menu).
  void LierItems();
  void MesurerItem(TMenuItem* item, TCanvas* canvas, Integer& hauteur, Integer& largeur);
  void DessinerItem(TMenuItem* item, TCanvas* canvas, bool selectionne, TRect rect);
  void Popup(Integer x, Integer y) override;
  virtual void PopupFerme();

  // A caption with no click, no sub-items and not "-".
  static bool EstTitre(const TMenuItem* item);
  // A title's text: every "&" removed.
  static std::string TexteTitre(const std::string& caption);
  // Where a menu `largeur` wide dropped at `point` goes to stay on its
  // monitor, as a menu-bar menu.
  static TPoint PlacerCommeBarre(TPoint point, Integer largeur, const TRect& moniteur, TPopupAlignment alignement);
  // The flat menu's outline: a round rectangle one pixel larger each way,
  // its top-left corner square.
  static TRegionData RegionMenu(Integer largeur, Integer hauteur, Integer rayon);
  // The width the items ask for (the widest one).
  Integer LargeurMenu();
  // Whether the last Popup found the animation on and switched it off.
  bool AnimationCoupee() const { return animationCoupee_; }

 private:
  bool animationCoupee_ = false;
};

// Colours from the skin data of the pop-up component (or the menu's owner).
class TQSSkinPopupMenu : public TQSPopupMenu {
  Q_CLASS(TQSSkinPopupMenu, TQSPopupMenu)
 public:
  explicit TQSSkinPopupMenu(TComponent* owner = nullptr) : TQSPopupMenu(owner) {}
  void Popup(Integer x, Integer y) override;
  // The scheme colours a skinned menu takes (also used by context menus).
  static void ColorerDepuisJeu(TQSPopupMenu* menu, const TJeuxCouleurs& jeu);
};

// Colour c with its saturation and lightness (percent values) moved by ds and dl.
TColor DecalerTSL(TColor c, double ds, double dl);
