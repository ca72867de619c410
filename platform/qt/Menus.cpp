/*
 * Codes shortcuts as numbers and as text, keeps menu items in an owning tree, and runs an item
 * from a shortcut or a pop-up menu. Both ways of choosing end in the item's Click, which toggles
 * and then notifies. Handlers may destroy the menu they were called from, so the menu code holds a
 * reference to itself and tests it after such calls. Parent links and child lists are changed
 * together, which lets an item be freed on its own or with its parent.
 */
#include "platform/qt/Menus.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/ResourceStrings.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"

THook<TMenuItem*(TPopupMenu*, TPoint)> PopupMenuChoiceHook;

namespace {

// The plus sign is part of each modifier's text: ShortCutToText simply joins the pieces, and
// TextToShortCut strips the same strings from the front.
Q_RESOURCESTRING(SmkcShift, "Maj+");
Q_RESOURCESTRING(SmkcCtrl, "Ctrl+");
Q_RESOURCESTRING(SmkcAlt, "Alt+");
Q_RESOURCESTRING(SmkcBkSp, "Retour arrière");
Q_RESOURCESTRING(SmkcTab, "Tab");
Q_RESOURCESTRING(SmkcEsc, "Echap");
Q_RESOURCESTRING(SmkcEnter, "Entrée");
Q_RESOURCESTRING(SmkcSpace, "Espace");
Q_RESOURCESTRING(SmkcPgUp, "Pg. préc.");
Q_RESOURCESTRING(SmkcPgDn, "Pg. suiv.");
Q_RESOURCESTRING(SmkcEnd, "Fin");
Q_RESOURCESTRING(SmkcHome, "Origine");
Q_RESOURCESTRING(SmkcLeft, "Gauche");
Q_RESOURCESTRING(SmkcUp, "Haut");
Q_RESOURCESTRING(SmkcRight, "Droite");
Q_RESOURCESTRING(SmkcDown, "Bas");
Q_RESOURCESTRING(SmkcIns, "Inser");
Q_RESOURCESTRING(SmkcDel, "Suppr");

struct KeyName {
  Word Key;
  const TResourceString* Name;
};
const KeyName kKeyNames[] = {
    {VK_BACK, &SmkcBkSp}, {VK_TAB, &SmkcTab},     {VK_ESCAPE, &SmkcEsc},  {VK_RETURN, &SmkcEnter},
    {VK_SPACE, &SmkcSpace}, {VK_PRIOR, &SmkcPgUp}, {VK_NEXT, &SmkcPgDn},  {VK_END, &SmkcEnd},
    {VK_HOME, &SmkcHome}, {VK_LEFT, &SmkcLeft},   {VK_UP, &SmkcUp},       {VK_RIGHT, &SmkcRight},
    {VK_DOWN, &SmkcDown}, {VK_INSERT, &SmkcIns},  {VK_DELETE, &SmkcDel},
};

// Digits and letters have virtual-key codes equal to their characters, and VK_F1 + 4 gives "F5".
// An empty result means the key has no name, which both text conversions rely on.
std::string KeyText(Word key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
  if (key >= VK_F1 && key <= VK_F1 + 11) {
    std::string f(1, 'F');
    f += std::to_string(key - VK_F1 + 1);
    return f;
  }
  for (const KeyName& k : kKeyNames)
    if (k.Key == key) return LoadResString(*k.Name);
  return "";
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // The modifier bits live in the high byte, so a key code reaching into it would be read back as
  // modifiers. Ctrl with A is 0x4000 | 0x41 = 0x4041.
  if (key & 0xFF00) return scNone;
  TShortCut sc = key;
  if (shift.Contains(ssShift)) sc |= scShift;
  if (shift.Contains(ssCtrl)) sc |= scCtrl;
  if (shift.Contains(ssAlt)) sc |= scAlt;
  return sc;
}

void ShortCutToKey(TShortCut sc, Word& key, TShiftState& shift) {
  key = sc & 0xFF;
  shift = {};
  if (sc & scShift) shift.Include(ssShift);
  if (sc & scCtrl) shift.Include(ssCtrl);
  if (sc & scAlt) shift.Include(ssAlt);
}

// The modifiers come out in a fixed order, shift first: 0x6041 gives "Maj+Ctrl+A". A key without a
// name gives no text at all, even with modifiers.
std::string ShortCutToText(TShortCut sc) {
  std::string name = KeyText(Word(sc & 0xFF));
  if (name.empty()) return "";
  std::string out;
  if (sc & scShift) out += LoadResString(SmkcShift);
  if (sc & scCtrl) out += LoadResString(SmkcCtrl);
  if (sc & scAlt) out += LoadResString(SmkcAlt);
  return out + name;
}

TShortCut TextToShortCut(const std::string& text) {
  std::string rest = text;
  TShortCut mods = 0;
  bool found = true;
  // Passes repeat until one strips nothing, so the modifiers may come in any order: "Ctrl+Maj+A"
  // loses "Ctrl+" in the first pass and "Maj+" in the second, leaving "A".
  while (found) {
    found = false;
    for (auto [rs, bit] : {std::pair{&SmkcShift, scShift}, std::pair{&SmkcCtrl, scCtrl}, std::pair{&SmkcAlt, scAlt}}) {
      std::string p = LoadResString(*rs);
      // The text must be longer than the prefix, so a modifier alone is not consumed and ends as
      // scNone for want of a key.
      if (rest.size() > p.size() && CompareText(rest.substr(0, p.size()), p) == 0) {
        mods |= bit;
        rest = rest.substr(p.size());
        found = true;
      }
    }
  }
  // The key is found by naming the codes with KeyText and comparing, so a name added there is
  // understood here too.
  for (Word k = 8; k < 255; ++k) {
    std::string name = KeyText(k);
    if (!name.empty() && CompareText(name, rest) == 0) return TShortCut(k | mods);
  }
  return scNone;
}

std::string StripHotkey(const std::string& caption) { return StripPrefix(caption); }

// --- TMenuItem ------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Leaves the parent's list first, or the parent would keep a pointer to a freed item and free it
  // again.
  if (parent_) parent_->Remove(this);
  while (!items_.empty()) {
    TMenuItem* c = items_.back();
    items_.pop_back();
    // Unlinked before Free, so that the child's destructor does not call Remove on the item being
    // destroyed.
    c->parent_ = nullptr;
    c->Free();
  }
}

TBitmap* TMenuItem::Bitmap() {
  if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
  return bitmap_.get();
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(Integer index, TMenuItem* item) {
  if (!item || item == this) return;
  // Done before the clamp: when the item moves within the same parent, the removal lowers Count.
  // Moving the first of three items to index 3 clamps to 2, the new end.
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

// Detaches the item without freeing it, unlike Clear; from then on the caller has to see to its
// lifetime.
void TMenuItem::Delete(Integer index) {
  if (index < 0 || index >= Count()) return;
  TMenuItem* c = items_[std::size_t(index)];
  Remove(c);
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
}

void TMenuItem::Clear() {
  while (!items_.empty()) {
    TMenuItem* c = items_.back();
    items_.pop_back();
    c->parent_ = nullptr;
    c->Free();
  }
}

Integer TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : Integer(it - items_.begin());
}

Integer TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

// The index is the position after the move: with A, B, C, setting A to 1 leaves B, C and inserts A
// between them.
void TMenuItem::SetMenuIndex(Integer index) {
  if (!parent_) return;
  TMenuItem* p = parent_;
  p->Remove(this);
  p->Insert(index, this);
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
  std::string wanted = StripHotkey(caption);
  for (TMenuItem* i : items_)
    if (AnsiCompareText(StripHotkey(i->Caption), wanted) == 0) return i;
  return nullptr;
}

TMenuItem* TMenuItem::FindByShortCut(TShortCut sc) {
  // Items without a shortcut hold scNone, so searching for it would match the first of them.
  if (sc == scNone) return nullptr;
  for (TMenuItem* i : items_) {
    // An item is tested before its sub-items, and the first match in menu order wins, whether or
    // not it is enabled; IsShortCut checks that.
    if (i->ShortCut == sc) return i;
    if (TMenuItem* deeper = i->FindByShortCut(sc)) return deeper;
  }
  return nullptr;
}

bool TMenuItem::IsOwnerDrawn(const TMenu* menu) const {
  return (menu && menu->OwnerDraw) || OnDrawItem || OnAdvancedDrawItem;
}

void TMenuItem::DefaultMeasure(TCanvas* canvas, Integer& width, Integer& height) const {
  if (IsLine()) {
    width = 10;
    height = GetSystemMetrics(SM_CYMENU) / 2 - 2;
    return;
  }
  std::string text = StripHotkey(Caption);
  if (ShortCut != scNone) text += "     " + ShortCutToText(ShortCut);
  // Leaves a check mark's width on both sides of the text, plus 8 pixels.
  width = canvas->TextWidth(text) + 2 * GetSystemMetrics(SM_CXMENUCHECK) + 8;
  height = std::max(GetSystemMetrics(SM_CYMENU) - 1, canvas->TextHeight("W") + 4);
}

void TMenuItem::DefaultDraw(TCanvas* canvas, const TRect& rect, TOwnerDrawState state) const {
  bool selected = state.Contains(odSelected);
  canvas->Brush()->SetColor(selected ? clHighlight : clMenu);
  canvas->FillRect(rect);
  if (IsLine()) {
    Integer y = (rect.Top + rect.Bottom) / 2;
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->MoveTo(rect.Left + 2, y);
    canvas->LineTo(rect.Right - 2, y);
    return;
  }
  // The background is already filled; a clear brush keeps the texts from painting their own over
  // it.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Font()->SetColor(!Enabled ? clGrayText : selected ? clHighlightText : clMenuText);
  TRect r = rect;
  r.Left += GetSystemMetrics(SM_CXMENUCHECK) + 6;
  canvas->DrawText(Caption, r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (ShortCut != scNone) {
    r.Right -= 8;
    canvas->DrawText(ShortCutToText(ShortCut), r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  }
  if (Checked) {
    // Set after the caption and the shortcut are drawn, so the bold style affects the mark alone.
    canvas->Font()->SetStyle({fsBold});
    TRect check{rect.Left + 4, rect.Top, rect.Left + 4 + GetSystemMetrics(SM_CXMENUCHECK), rect.Bottom};
    canvas->DrawText(RadioItem ? "\x95" : "v", check, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  }
}

void TMenuItem::Click() {
  if (!Enabled) return;
  // Toggled before OnClick, so the handler sees the new state.
  if (AutoCheck) Checked = !Checked;
  if (OnClick) OnClick(this);
}

// --- menus ----------------------------------------------------------------------------------

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>()) {}
TMenu::~TMenu() = default;

bool TMenu::IsShortCut(TShortCut sc) {
  TMenuItem* item = items_->FindByShortCut(sc);
  if (!item) return false;
  if (AvantRaccourci) {
    TComponentRef self = Ref();
    AvantRaccourci();
    // The callback destroyed the menu: no member may be touched, and the shortcut counts as
    // handled.
    if (!self) return true;
    // Searched again because the callback may have removed or replaced the item found before.
    item = items_->FindByShortCut(sc);
    if (!item) return false;
  }
  // A disabled or hidden parent blocks its sub-items too, as the user could not reach them through
  // the menu.
  for (TMenuItem* p = item; p; p = p->Parent())
    if (!p->Enabled || !p->Visible) return false;
  item->Click();
  return true;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

namespace {
// Pop-up menus being shown (nested menus count once each).
int popupsShown = 0;
struct PopupShown {
  PopupShown() { ++popupsShown; }
  ~PopupShown() { --popupsShown; }
  PopupShown(const PopupShown&) = delete;
  PopupShown& operator=(const PopupShown&) = delete;
};
}  // namespace

bool PopupMenuShown() { return popupsShown > 0 || QtMenuWindowShown(); }

void TPopupMenu::Popup(Integer x, Integer y) {
  TComponentRef self = Ref();
  // Runs before the menu is shown, so the handler can still fill or update the items.
  if (OnPopup) OnPopup(this);
  if (!self) return;
  TMenuItem* chosen = nullptr;
  {
    // The count drops at the end of this block, also on an exception, so this pop-up no longer
    // counts when OnClose and the click run.
    const PopupShown shown;
    if (PopupMenuChoiceHook)
      chosen = PopupMenuChoiceHook(this, {x, y});
    else
      chosen = QtExecPopupMenu(this, {x, y});
  }
  if (!self) return;
  if (OnClose) OnClose(this);
  // The chosen item's click comes after the menu closed, as the original's
  // command message does.
  if (chosen && self) chosen->Click();
}

// The item has no owner: until it is added to a parent, the caller must free it.
TMenuItem* NewItem(const std::string& caption, TShortCut sc, bool checked, bool enabled, TNotifyEvent onClick,
                   const std::string& name) {
  auto* i = new TMenuItem;
  i->Caption = caption;
  i->ShortCut = sc;
  i->Checked = checked;
  i->Enabled = enabled;
  i->OnClick = std::move(onClick);
  if (!name.empty()) i->SetName(name);
  return i;
}

TMenuItem* NewLine() {
  auto* i = new TMenuItem;
  // IsLine compares with exactly this caption.
  i->Caption.assign(1, '-');
  return i;
}
