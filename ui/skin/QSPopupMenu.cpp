/*
 * Pops up menus whose items are measured and painted by the menu itself. Popup binds the two
 * handlers to the items, may shift the menu to keep it on its monitor, chooses the window outline,
 * then runs the inherited Popup with the system's menu animation off. While that call runs, the
 * handlers lead back to MesurerItem and DessinerItem, which must agree on fonts and on the extra
 * band above the first item. The skinned variant sets its colours and bar width first, since both
 * are read during measuring and drawing.
 */
#include "ui/skin/QSPopupMenu.h"

#include <algorithm>

#include "platform/qt/Forms.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/UtilitairesCouleur.h"

// --- TMenuUtilitaires --------------------------------------------------------------------------

void TMenuUtilitaires::LierItem(TMenuItem* item, const TMenuMeasureItemEvent& mesure,
                                const TAdvancedMenuDrawItemEvent& dessin) {
  // A null item ends the call. Handlers already on the item or on its sub-items at any depth are
  // replaced.
  if (!item) return;
  item->OnMeasureItem = mesure;
  item->OnAdvancedDrawItem = dessin;
  for (Integer i = 0; i < item->Count(); ++i) LierItem(item->Items(i), mesure, dessin);
}

void TMenuUtilitaires::RemplirRect(TCanvas* canvas, const TRect& rect, TColor couleur) {
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(couleur);
  canvas->FillRect(rect);
}

void TMenuUtilitaires::EncadrerRect(TCanvas* canvas, const TRect& rect, TColor couleur) {
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(couleur);
  canvas->FrameRect(rect);
}

void TMenuUtilitaires::DessinerSeparateur(TCanvas* canvas, const TRect& rect, bool gaucheADroite,
                                          Integer largeurBarre, TColor couleur) {
  // With a rectangle 21 high from Top 0 and a bar 20 wide, the line runs at y 10 and starts 24
  // pixels from the left edge.
  Integer y = rect.Top + rect.Height() / 2;
  canvas->Pen()->SetColor(couleur);
  canvas->Pen()->SetStyle(psSolid);
  if (gaucheADroite) {
    canvas->MoveTo(rect.Left + largeurBarre + 4, y);
    canvas->LineTo(rect.Right - 2, y);
  } else {
    canvas->MoveTo(rect.Left + 2, y);
    canvas->LineTo(rect.Right - largeurBarre - 4, y);
  }
}

void TMenuUtilitaires::PoliceSysteme(TFont* police) {
  // Without a Screen the font keeps whatever it held before.
  if (!Screen) return;
  police->Assign(*Screen->MenuFont());
  police->SetColor(clMenuText);
}

Integer TMenuUtilitaires::PremierVisible(const TMenuItem* item) {
  // 0 is returned for a null item and when nothing is visible, so it does not prove that sub-item
  // 0 is visible.
  if (!item) return 0;
  for (Integer i = 0; i < item->Count(); ++i)
    if (item->Items(i)->Visible) return i;
  return 0;
}

Integer TMenuUtilitaires::DernierVisible(const TMenuItem* item) {
  if (!item) return 0;
  for (Integer i = item->Count() - 1; i >= 0; --i)
    if (item->Items(i)->Visible) return i;
  return 0;
}

// --- TQSPopupMenu ------------------------------------------------------------------------------

TQSPopupMenu::TQSPopupMenu(TComponent* owner) : TPopupMenu(owner) {
  OwnerDraw = true;
  FontMenuTitre.SetName("Arial");
  FontMenuTitre.SetSize(8);
  FontMenuTitre.SetStyle({fsBold});
}

bool TQSPopupMenu::EstTitre(const TMenuItem* item) {
  // The test reads the item's own caption, not the text OnCustomText may supply, and a null item
  // is no title.
  return item && !item->OnClick && item->Count() == 0 && !item->Caption.empty() && item->Caption != "-";
}

std::string TQSPopupMenu::TexteTitre(const std::string& caption) {
  std::string s = caption;
  // Doubled ampersands go too: "A&&B" becomes "AB".
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  return s;
}

void TQSPopupMenu::LierItems() {
  // The event passes width before height while MesurerItem takes height before width, so the
  // handler swaps them. Both handlers hold a plain pointer to this menu and must not be called
  // after it is destroyed.
  auto mesure = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) {
    MesurerItem(static_cast<TMenuItem*>(s), c, h, w);
  };
  auto dessin = [this](TObject* s, TCanvas* c, TRect r, TOwnerDrawState st) {
    DessinerItem(static_cast<TMenuItem*>(s), c, st.Contains(odSelected), r);
  };
  for (Integer i = 0; i < Items()->Count(); ++i) TMenuUtilitaires::LierItem(Items()->Items(i), mesure, dessin);
}

void TQSPopupMenu::MesurerItem(TMenuItem* item, TCanvas* canvas, Integer& hauteur, Integer& largeur) {
  hauteur = item->IsLine() ? SeparatorHeight : MenuItemHeight;
  // The first item of a menu or sub-menu is 4 pixels taller, 25 instead of 21 by default;
  // DessinerItem takes the same 4 off the top before placing the content.
  if (item->MenuIndex() == 0) hauteur += 4;
  std::string texte = OnCustomText ? OnCustomText(item) : item->Caption;
  // The font has to be chosen before any TextWidth call, and in the same order as in DessinerItem,
  // or the measured width would not match the drawn text.
  if (EstTitre(item)) {
    canvas->Font()->Assign(FontMenuTitre);
  } else if (UseSystemFont) {
    TMenuUtilitaires::PoliceSysteme(canvas->Font());
  } else {
    canvas->Font()->SetName(FontName);
    canvas->Font()->SetSize(FontSize);
  }
  Integer raccourci = item->ShortCut != scNone ? canvas->TextWidth(ShortCutToText(item->ShortCut)) : 0;
  // A text 100 wide with a shortcut 40 wide and a bar of 20 asks for 180 pixels.
  largeur = canvas->TextWidth(StripHotkey(texte)) + raccourci + BarWidth + 20;
  // Sub-items drawn by nobody yet take this menu's handlers.
  for (Integer i = 0; i < item->Count(); ++i)
    if (!item->Items(i)->OnAdvancedDrawItem && !item->Items(i)->OnDrawItem) {
      auto* sous = item->Items(i);
      TMenuUtilitaires::LierItem(
          sous,
          [this](TObject* s, TCanvas* c, Integer& w, Integer& h) { MesurerItem(static_cast<TMenuItem*>(s), c, h, w); },
          [this](TObject* s, TCanvas* c, TRect r, TOwnerDrawState st) {
            DessinerItem(static_cast<TMenuItem*>(s), c, st.Contains(odSelected), r);
          });
    }
}

void TQSPopupMenu::DessinerItem(TMenuItem* item, TCanvas* canvas, bool selectionne, TRect rect) {
  // Left to right: no Middle-Eastern system locale here.
  const bool titre = EstTitre(item);
  const bool premier = item->MenuIndex() == 0;
  const bool dernier = item->Parent() && item->MenuIndex() == TMenuUtilitaires::DernierVisible(item->Parent());
  Integer w = BarWidth;
  // A bitmap wider than the bar pushes the bar's edge and the text to the right: 24 pixels wide
  // gives 26 instead of 20.
  if (item->HasBitmap()) w = std::max(w, item->Bitmap()->Width() + 2);
  // fond keeps the full rectangle, including the band above the first item, while rect loses that
  // band below and serves for selection, text and pictures.
  TRect fond = rect;
  // The selected branch below fills just the reduced rectangle, so the gradient is laid here first
  // to cover the 4 pixels above it. If the gradient raises ERangeError, a plain fill replaces it.
  if (premier && Degrade) {
    try {
      TQSDessinerObjet::DegradeCanvas(canvas, rect, {Color, EndGradientColor}, true);
    } catch (const ERangeError&) {
      TMenuUtilitaires::RemplirRect(canvas, rect, Color);
    }
  }
  if (premier) rect.Top += 4;
  // Titles and disabled items keep the normal background even under the pointer.
  const bool actif = selectionne && item->Enabled && !titre;
  if (actif && !item->IsLine()) {
    TMenuUtilitaires::RemplirRect(canvas, rect, SelectedColor);
    TMenuUtilitaires::EncadrerRect(canvas, rect, SelectedBorderColor);
  } else {
    TMenuUtilitaires::RemplirRect(canvas, {fond.Left, fond.Top, fond.Left + w, fond.Bottom}, BarColor);
    // The gradient is given the whole item, bar included, whereas the plain background starts
    // where the bar ends.
    if (Degrade) {
      try {
        TQSDessinerObjet::DegradeCanvas(canvas, fond, {Color, EndGradientColor}, true);
      } catch (const ERangeError&) {
        TMenuUtilitaires::RemplirRect(canvas, fond, Color);
      }
    } else {
      TMenuUtilitaires::RemplirRect(canvas, {fond.Left + w, fond.Top, fond.Right, fond.Bottom}, Color);
    }
  }
  (void)dernier;
  if (item->IsLine()) {
    TMenuUtilitaires::DessinerSeparateur(canvas, rect, true, w, SeparatorColor);
    return;
  }
  std::string texte = OnCustomText ? OnCustomText(item) : item->Caption;
  if (titre) {
    canvas->Font()->Assign(FontMenuTitre);
  } else if (UseSystemFont) {
    TMenuUtilitaires::PoliceSysteme(canvas->Font());
  } else {
    canvas->Font()->SetName(FontName);
    canvas->Font()->SetSize(FontSize);
    // The canvas font can still carry the styles of an item drawn earlier, such as bold, so they
    // are cleared here. The other two branches assign a whole font.
    canvas->Font()->SetStyle({});
  }
  // A clear brush keeps the text from painting a box over the background.
  canvas->Brush()->SetStyle(bsClear);
  const Cardinal format = DT_SINGLELINE | DT_VCENTER;
  if (titre) {
    TRect r = rect;
    canvas->DrawText(TexteTitre(texte), r, format | DT_CENTER | DT_NOPREFIX);
  } else {
    TColor couleur;
    TFontStyles styles = canvas->Font()->Style();
    // Disabled wins over selected, and the colour callback is asked just for enabled, unselected
    // items.
    if (!item->Enabled)
      couleur = clGray;
    else if (selectionne)
      couleur = SelectedFontColor;
    else
      couleur = OnCustomFontColorNonSelected ? OnCustomFontColorNonSelected(item) : FontColor;
    // When the style callback applies, its styles are added and Default is not looked at; a
    // selected default item is still bold.
    if (!selectionne && OnCustomStyleColorNonSelected)
      styles = styles + OnCustomStyleColorNonSelected(item);
    else if (item->Default)
      styles.Include(fsBold);
    canvas->Font()->SetColor(couleur);
    canvas->Font()->SetStyle(styles);
    TRect r{rect.Left + w + 4, rect.Top, rect.Right, rect.Bottom};
    canvas->DrawText(texte, r, format | DT_LEFT);
    if (item->ShortCut != scNone) {
      std::string raccourci = ShortCutToText(item->ShortCut);
      Integer t = canvas->TextWidth(raccourci);
      // A shortcut 40 wide in an item ending at 200 starts at 144, leaving 16 pixels free on its
      // right.
      TRect rr{rect.Right - t - 16, rect.Top, rect.Right, rect.Bottom};
      canvas->DrawText(raccourci, rr, format | DT_LEFT);
    }
  }
  // Check mark and picture.
  Integer x = rect.Left + 4;
  // An index outside the image list counts as no image. A valid one takes precedence over the
  // item's own bitmap, both here and in the check mark.
  bool avecImage = item->ImageIndex >= 0 && Images && item->ImageIndex < Images->Count();
  // With a picture, the check is a coloured box behind it, so this must come before the picture is
  // drawn; without one, a tick is drawn.
  if (item->Checked) {
    if (item->HasBitmap() && !avecImage) {
      TMenuUtilitaires::RemplirRect(canvas, {x - 2, rect.Top + 1, x + item->Bitmap()->Width() + 2, rect.Bottom - 1},
                                    CheckedColor);
    } else if (avecImage) {
      TMenuUtilitaires::EncadrerRect(canvas, {x - 2, rect.Top + 1, x + 17, rect.Top + 20}, clBlack);
      TMenuUtilitaires::RemplirRect(canvas, {x - 1, rect.Top + 2, x + 16, rect.Top + 19}, CheckedColor);
    } else {
      // The mark: a 13 x 13 tick.
      canvas->Pen()->SetColor(item->Enabled ? clBlack : clGray);
      Integer y = rect.Top + 3;
      // Two passes one pixel apart make the tick two pixels thick.
      for (Integer k = 0; k < 2; ++k) {
        canvas->MoveTo(x + 3, y + 6 + k);
        canvas->LineTo(x + 5, y + 8 + k);
        canvas->LineTo(x + 10, y + 3 + k);
      }
    }
  }
  if (avecImage) {
    Images->Draw(canvas, x, rect.Top + 3, item->ImageIndex, item->Enabled);
  } else if (item->HasBitmap()) {
    TBitmap* b = item->Bitmap();
    canvas->Draw(x, rect.Top + (rect.Height() - b->Height()) / 2, b);
  }
}

TPoint TQSPopupMenu::PlacerCommeBarre(TPoint p, Integer largeur, const TRect& moniteur, TPopupAlignment a) {
  if (a == paRight) {
    if (p.X - largeur < moniteur.Left) return {moniteur.Left, p.Y};
  } else if (p.X + largeur > moniteur.Right) {
    // On a monitor ending at 1920, a menu 200 wide dropped at 1800 moves to 1720. The height of
    // the drop point is unchanged.
    return {moniteur.Right - largeur, p.Y};
  }
  return p;
}

TRegionData TQSPopupMenu::RegionMenu(Integer largeur, Integer hauteur, Integer rayon) {
  // The corner arguments are full ellipse diameters, hence twice the radius. For radius 8, the 8 x
  // 8 square added next fills the top-left corner back in.
  TRegionData r = TRegionData::FromRoundRect({0, 0, largeur + 1, hauteur + 1}, 2 * rayon, 2 * rayon);
  return r.United(TRegionData::FromRect({0, 0, rayon, rayon}));
}

Integer TQSPopupMenu::LargeurMenu() {
  // The bitmap just lends a canvas to measure text on. Hidden items are skipped, and a menu with
  // no visible item gives 0.
  TBitmap b;
  Integer largeur = 0;
  for (Integer i = 0; i < Items()->Count(); ++i) {
    TMenuItem* it = Items()->Items(i);
    if (!it->Visible) continue;
    Integer w = 0, h = 0;
    MesurerItem(it, b.Canvas(), h, w);
    largeur = std::max(largeur, w);
  }
  return largeur;
}

void TQSPopupMenu::Popup(Integer x, Integer y) {
  // This callback runs before binding and measuring, so items it adds or changes are taken into
  // account.
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  LierItems();
  JusteOuvert = true;
  if (PositionnementLikeBarMenu && Screen) {
    TPoint p = PlacerCommeBarre({x, y}, LargeurMenu(), Screen->MonitorFromPoint({x, y}).BoundsRect, Alignment);
    x = p.X;
    y = p.Y;
    JusteOuvert = false;
  }
  // The window: borderless and rounded (its top-left corner square), or the
  // plain rectangle of a bar menu.
  Frameless = FlatMenu;
  if (FlatMenu && RayonCourbure > 0) {
    // The outline function keeps its own copy of the radius, so it does not depend on the menu
    // object.
    Integer r = RayonCourbure;
    WindowShape = [r](Integer w, Integer h) { return RegionMenu(w, h, r); };
  } else if (PositionnementLikeBarMenu) {
    WindowShape = [](Integer w, Integer h) { return TRegionData::FromRect({0, 0, w, h}); };
  } else {
    // Clears an outline left by an earlier opening under other settings.
    WindowShape = nullptr;
  }
  bool animation = false;
  SystemParametersInfo(SPI_GETMENUANIMATION, 0, &animation, 0);
  animationCoupee_ = animation;
  // The animation setting belongs to the whole system, so it is changed just when found on, and
  // apres puts it back under the same condition.
  if (animation) SystemParametersInfo(SPI_SETMENUANIMATION, 0, nullptr, 0);
  auto apres = [&] {
    JusteOuvert = false;
    PopupFerme();
    if (animation) SystemParametersInfo(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(1), 0);
  };
  try {
    TPopupMenu::Popup(x, y);
  } catch (...) {
    // The clean-up also runs when the inherited Popup throws, before the exception goes on to the
    // caller.
    apres();
    throw;
  }
  apres();
}

void TQSPopupMenu::PopupFerme() {
  if (OnPopupClosed) OnPopupClosed(this);
}

// --- TQSSkinPopupMenu --------------------------------------------------------------------------

TColor DecalerTSL(TColor c, double ds, double dl) {
  double h, s, l;
  TUtilitairesCouleur::CouleurVersTSL(c, h, s, l);
  // The hue is kept, and the shifted sums are passed on without being limited here.
  return TUtilitairesCouleur::TSLVersCouleur(h, s + ds, l + dl);
}

void TQSSkinPopupMenu::ColorerDepuisJeu(TQSPopupMenu* m, const TJeuxCouleurs& jeu) {
  // Entries 0, 3 and 5 of the scheme are read, so it must hold at least six colours. Values set by
  // hand on these menu fields are overwritten.
  const auto& s = jeu.Couleurs;
  if (m->Degrade) {
    m->BarColor = m->Color = DecalerTSL(s[0], -0.3, -0.07);
    m->EndGradientColor = DecalerTSL(s[3], 0.3, 0.07);
  } else {
    m->Color = m->BarColor = s[3];
  }
  m->BarWidth = 10;
  m->SelectedColor = m->SeparatorColor = s[5];
  m->SelectedBorderColor = s[3];
}

void TQSSkinPopupMenu::Popup(Integer x, Integer y) {
  TComponent* composant = PopupComponent ? PopupComponent : Owner();
  // The base Popup binds again after OnInitBeforePopup, which covers items added there.
  LierItems();
  TQSbsSkinData* donnees = nullptr;
  // A component that is null or not a control, or one without skin data, leaves the menu's current
  // colours in place.
  if (dynamic_cast<TControl*>(composant) && TOutilSkinnable::ChercherSkinData(composant, donnees) && donnees)
    ColorerDepuisJeu(this, donnees->SkinJeuxCouleurs());
  TQSPopupMenu::Popup(x, y);
}
