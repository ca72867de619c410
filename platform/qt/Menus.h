// Menus: items in a tree, pop-up menus shown at a point (modally, the chosen
// item clicked once the menu has closed), main menus, and shortcuts as the
// original codes them (a virtual-key code with scShift, scCtrl, scAlt bits).
// Qt-free; menus are shown as Qt menus.
//
// A form's TMainMenu is its menu bar (SetMenu); captions are plain fields, so
// code that changes the bar's top-level items calls TMainMenu::Changed()
// afterwards. Owner-drawn items (the menu's OwnerDraw or an item's draw event)
// are measured and painted by the program in the bar as in the drop-downs;
// UpdateLook lets a menu set the bar's and drop-downs' brushes and the
// drop-downs' frame and outline (Frameless, WindowShape) before the bar is
// built and each drop-down opens. PopupMenuShown tells whether a menu window is
// open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/qt/Controls.h"
#include "platform/qt/RegionData.h"

class TCustomImageList;

using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;
TShortCut ShortCut(Word key, TShiftState shift);
void ShortCutToKey(TShortCut sc, Word& key, TShiftState& shift);
// "Ctrl+Maj+A" and the like, in the French names of the keys.
std::string ShortCutToText(TShortCut sc);
TShortCut TextToShortCut(const std::string& text);
// The caption without its accelerator mark.
std::string StripHotkey(const std::string& caption);

class TMenuItem;
using TMenuMeasureItemEvent = std::function<void(TObject* sender, TCanvas* canvas, Integer& width, Integer& height)>;
using TMenuDrawItemEvent = std::function<void(TObject* sender, TCanvas* canvas, TRect rect, bool selected)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TObject* sender, TCanvas* canvas, TRect rect, TOwnerDrawState state)>;

class TMenuItem : public TComponent {
  Q_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* owner = nullptr);
  ~TMenuItem() override;

  std::string Caption;  // "-" is a separator line
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  bool Default = false;
  bool RadioItem = false;
  bool AutoCheck = false;
  Byte GroupIndex = 0;
  TShortCut ShortCut = scNone;
  Integer ImageIndex = -1;
  std::string Hint;
  // A picture shown beside the caption (created on first use, owned).
  TBitmap* Bitmap();
  bool HasBitmap() const { return bitmap_ != nullptr; }

  TNotifyEvent OnClick;
  // Owner drawing (the menu's OwnerDraw, or either draw event set): the
  // item is measured, then painted on a canvas the size it asked for.
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;
  TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;
  bool IsOwnerDrawn(const class TMenu* menu) const;
  // The item's size when the program does not measure it: the caption in
  // the menu font, with room for a picture and a shortcut.
  void DefaultMeasure(TCanvas* canvas, Integer& width, Integer& height) const;
  // What an owner-drawn item looks like when the program does not draw it.
  void DefaultDraw(TCanvas* canvas, const TRect& rect, TOwnerDrawState state) const;

  bool IsLine() const { return Caption == "-"; }
  Integer Count() const { return Integer(items_.size()); }
  TMenuItem* Items(Integer i) const { return items_.at(std::size_t(i)); }
  TMenuItem* Parent() const { return parent_; }
  // Takes ownership of the item (freed with this one unless removed first).
  void Add(TMenuItem* item);
  void Insert(Integer index, TMenuItem* item);
  void Delete(Integer index);
  void Remove(TMenuItem* item);
  void Clear();
  Integer IndexOf(const TMenuItem* item) const;
  Integer MenuIndex() const;
  void SetMenuIndex(Integer index);
  // The item whose caption (without accelerator) is `caption`, among the direct children.
  TMenuItem* Find(const std::string& caption) const;
  // The subtree's item with this shortcut, or nullptr.
  TMenuItem* FindByShortCut(TShortCut sc);
  // As a user choosing it: AutoCheck toggles, then OnClick.
  virtual void Click();

 private:
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  std::unique_ptr<TBitmap> bitmap_;
};

class TMenu : public TComponent {
  Q_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* owner = nullptr);
  ~TMenu() override;
  TMenuItem* Items() const { return items_.get(); }
  TCustomImageList* Images = nullptr;
  bool OwnerDraw = false;
  // The menu's windows (a pop-up menu, a bar's drop-downs and their
  // sub-menus): borderless, and their outline for their size (empty: the
  // window's own), for menus that draw a flat, rounded window.
  bool Frameless = false;
  std::function<TRegionData(Integer width, Integer height)> WindowShape;
  // Runs the item with this shortcut (enabled and visible); true when one did.
  // An item found asks AvantRaccourci first, then is read again.
  bool IsShortCut(TShortCut sc);
  // Before a shortcut runs its item: the owner brings the items' states up
  // to date (states set at the last idle may be stale by then: a shortcut
  // typed right after a change acts on the state the change gives).
  std::function<void()> AvantRaccourci;

 private:
  std::unique_ptr<TMenuItem> items_;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
  Q_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* owner = nullptr);
  // Shows the menu at a screen point and returns once it is closed; the
  // chosen item is clicked after that.
  virtual void Popup(Integer x, Integer y);
  TComponent* PopupComponent = nullptr;
  bool AutoPopup = true;
  TPopupAlignment Alignment = paLeft;
  TNotifyEvent OnPopup;
  TNotifyEvent OnClose;
};

// The menu bar of the forms whose Menu it is. Drop-down menus are built
// from the items each time they open; after changing the bar's own items
// (captions, visibility, adding or removing), call Changed. A bar item with
// sub-items gets OnClick as its menu opens, before the sub-items are read.
class TMainMenu : public TMenu {
  Q_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* owner = nullptr) : TMenu(owner) {}
  void Changed();
  // Bar items that are visible.
  Integer VisibleBarItems() const;
  // The backgrounds of the bar and of the drop-downs (clNone: the style's).
  TColor BarBrush = clNone;
  TColor DropDownBrush = clNone;
  // Called before the bar is built and before each drop-down shows: a menu
  // sets its windows' look here (brushes, Frameless, WindowShape). The
  // bar's items are owner-drawn like the drop-downs' when the menu's
  // OwnerDraw is set or the item has a draw event.
  virtual void UpdateLook() {}
};

// Hook for tests and for the program's own menu windows: when set, Popup
// calls it instead of showing a Qt menu; it answers the chosen item or nullptr.
extern THook<TMenuItem*(TPopupMenu* menu, TPoint screenPos)> PopupMenuChoiceHook;
// Closes the pop-up menus the program shows (the innermost first): their
// Popup then returns with no choice. Nothing when none is shown.
void CloseActivePopupMenus();
// Whether a menu window is shown now: a pop-up menu (also while the choice
// hook answers for it) or a menu bar's drop-down.
bool PopupMenuShown();

// Helpers of the original to build menus in code.
TMenuItem* NewItem(const std::string& caption, TShortCut sc, bool checked, bool enabled, TNotifyEvent onClick,
                   const std::string& name = "");
TMenuItem* NewLine();
