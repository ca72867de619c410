/*
 * Measures and paints the items of an owner-drawn main menu and prepares the look of its windows.
 * LierItems hands the items two callbacks that lead to MesurerItem and DessinerItem, which both
 * ask EstItemBarre whether an item sits on the bar or in a drop-down. Items have to be added
 * before LierItems walks them. UpdateLook copies the colour and shape properties into the base
 * menu's fields, and BoucleMenu brackets the menu loop.
 */
#include "ui/skin/QSMainMenu.h"

#include <algorithm>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/Skinnable.h"

namespace {

// The check mark, drawn in black on white (white is its transparent colour).
std::unique_ptr<TBitmap> DessinerCoche() {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect({0, 0, 16, 16});
  c->Pen()->SetColor(clBlack);
  for (Integer e = 0; e < 2; ++e) {
    c->MoveTo(4, 7 + e);
    c->LineTo(7, 10 + e);
    c->LineTo(12, 5 + e);
  }
  b->SetTransparent(true);
  b->SetTransparentColor(clWhite);
  return b;
}

}  // namespace

TQSMainMenu::TQSMainMenu(TComponent* owner) : TMainMenu(owner), coche_(DessinerCoche()) {
  OwnerDraw = true;
  FontMenuTitre.SetName("Arial");
  FontMenuTitre.SetSize(8);
  FontMenuTitre.SetStyle({fsBold});
  // The form does not show it as its standard menu bar.
  if (auto* f = dynamic_cast<TCustomForm*>(owner)) f->SetMenu(nullptr);
}

TQSMainMenu::~TQSMainMenu() = default;

TCustomImageList* TQSMainMenu::ImagesUtilisees() const { return Images; }

void TQSMainMenu::SetImages(TCustomImageList* images) { Images = images; }

bool TQSMainMenu::EstItemBarre(const TMenuItem* item) {
  // The root is the parent without a parent; a root that carries a name fails the test, and a null
  // item gives false.
  const TMenuItem* p = item ? item->Parent() : nullptr;
  return p && !p->Parent() && p->Name().empty();
}

void TQSMainMenu::LierItems() {
  // The callback receives width before height, whereas MesurerItem takes height first.
  auto mesure = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) { MesurerItem(static_cast<TMenuItem*>(s), c, h, w); };
  auto dessin = [this](TObject* s, TCanvas* c, TRect r, TOwnerDrawState st) {
    DessinerItem(static_cast<TMenuItem*>(s), c, st.Contains(odSelected), r);
  };
  for (Integer i = 0; i < Items()->Count(); ++i) TMenuUtilitaires::LierItem(Items()->Items(i), mesure, dessin);
}

void TQSMainMenu::MesurerItem(TMenuItem* item, TCanvas* canvas, Integer& hauteur, Integer& largeur) {
  hauteur = item->IsLine() ? SeparatorHeight : MenuItemHeight;
  if (item->MenuIndex() == 0) hauteur += 4;
  if (UseSystemFont) {
    TMenuUtilitaires::PoliceSysteme(canvas->Font());
  } else {
    canvas->Font()->SetName(FontName);
    canvas->Font()->SetSize(FontSize);
  }
  // Measured after the font is set, and without the ampersand that marks the hotkey.
  const Integer texte = canvas->TextWidth(StripHotkey(item->Caption));
  if (EstItemBarre(item)) {
    largeur = texte;
    return;
  }
  const Integer raccourci = item->ShortCut != scNone ? canvas->TextWidth(ShortCutToText(item->ShortCut)) : 0;
  // Text 80 and shortcut 40 with the default bar give 80 + 40 + 26 + 40 = 186; drawing takes 8 on
  // each side of the text area, which leaves 24 between caption and shortcut.
  largeur = texte + raccourci + BarWidth + 40;
}

void TQSMainMenu::DessinerItem(TMenuItem* item, TCanvas* canvas, bool selectionne, TRect rect) {
  const bool barre = EstItemBarre(item);
  const bool premier = !barre && item->Parent() && item->MenuIndex() == TMenuUtilitaires::PremierVisible(item->Parent());
  // Keeps the full rectangle, since rect loses its top 4 pixels on the first visible item while
  // the background still covers them.
  const TRect fond = rect;
  if (barre) {
    TMenuUtilitaires::RemplirRect(canvas, rect, selectionne && item->Enabled ? SelectedColor : Color);
    if (selectionne && item->Enabled) TMenuUtilitaires::EncadrerRect(canvas, rect, SelectedBorderColor);
  } else {
    if (Degrade) {
      try {
        TQSDessinerObjet::DegradeCanvas(canvas, fond, {Color, EndGradientColor}, true);
      } catch (const ERangeError&) {
        TMenuUtilitaires::RemplirRect(canvas, fond, Color);
      }
    } else {
      TMenuUtilitaires::RemplirRect(canvas, fond, Color);
    }
    if (premier) rect.Top += 4;
    // The highlight runs over the side bar; a disabled item or a separator gets the bar even when
    // selected.
    if (selectionne && item->Enabled && !item->IsLine()) {
      TMenuUtilitaires::RemplirRect(canvas, rect, SelectedColor);
      TMenuUtilitaires::EncadrerRect(canvas, rect, SelectedBorderColor);
    } else {
      TMenuUtilitaires::RemplirRect(canvas, {fond.Left, fond.Top, fond.Left + BarWidth, fond.Bottom}, BarColor);
    }
    if (item->IsLine()) {
      TMenuUtilitaires::DessinerSeparateur(canvas, rect, true, BarWidth, SeparatorColor);
      return;
    }
  }
  if (UseSystemFont) {
    TMenuUtilitaires::PoliceSysteme(canvas->Font());
  } else {
    canvas->Font()->SetName(FontName);
    canvas->Font()->SetSize(FontSize);
    canvas->Font()->SetStyle({});
  }
  // Comes after the font choice, which can reset the style.
  if (item->Default) canvas->Font()->SetStyle({fsBold});
  canvas->Font()->SetColor(!item->Enabled ? clGray : selectionne ? SelectedFontColor : FontColor);
  // Text is drawn without a background so the gradient or highlight shows through; the solid brush
  // comes back at the end.
  canvas->Brush()->SetStyle(bsClear);
  TRect r = rect;
  if (barre) {
    canvas->DrawText(item->Caption, r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  } else {
    if (item->Checked && !item->HasBitmap()) canvas->Draw(rect.Left + (BarWidth - 16) / 2, rect.Top + 3, coche_.get());
    if (item->HasBitmap()) {
      TBitmap* b = item->Bitmap();
      canvas->Draw(rect.Left + (BarWidth - b->Width()) / 2, rect.Top + (rect.Height() - b->Height()) / 2, b);
    }
    r.Left += BarWidth + 8;
    r.Right -= 8;
    canvas->DrawText(item->Caption, r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (item->ShortCut != scNone) canvas->DrawText(ShortCutToText(item->ShortCut), r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  }
  canvas->Brush()->SetStyle(bsSolid);
}

TRegionData TQSMainMenu::RegionFenetre(Integer largeur, Integer hauteur) const {
  return TQSPopupMenu::RegionMenu(largeur, hauteur, RayonCourbure);
}

void TQSMainMenu::BoucleMenu(bool entree) {
  if (ComponentState().Contains(csDesigning)) return;
  // Calls must alternate: a second entry before the exit would save the switched-off state, and
  // the animation would stay off. The value to set travels in the pointer itself, null for off and
  // 1 for on.
  if (entree) {
    bool animation = false;
    SystemParametersInfo(SPI_GETMENUANIMATION, 0, &animation, 0);
    AnimationSysteme = animation;
    if (animation) SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0);
  } else if (AnimationSysteme) {
    SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(1), 0);
  }
}

void TQSMainMenu::UpdateLook() {
  BarBrush = Color;
  DropDownBrush = Degrade ? EndGradientColor : Color;
  Frameless = FlatMenu;
  // The shape is worked out at each call, so a later radius change counts, but a change of
  // FlatMenu needs a new UpdateLook.
  if (FlatMenu && RayonCourbure > 0)
    WindowShape = [this](Integer w, Integer h) { return RegionFenetre(w, h); };
  else
    WindowShape = nullptr;
}
