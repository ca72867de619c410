/*
 * Draws a combo box with a drop-down window of its own and adds skin and input rules to the spin,
 * text, mask, password, numeric and date edits and the scroll box. A control without a skin looks
 * for its parent's when an erase or paint message comes in. For the edits, the skin's callback
 * hands the data to region_, which shapes the window and is computed again after WM_SIZE. The
 * combo copies its items to the list on opening and gets an index back through SurChoix. The date
 * edit keeps text, date_ and calendar in step, with miseAJour_ muting its own changes.
 */
#include "ui/skin/QSbsSkinBoxCtrls.h"

#include <algorithm>
#include <cmath>

#include "platform/SysUtils.h"
#include "platform/qt/Clipbrd.h"
#include "platform/qt/Menus.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsCalendar.h"
#include "ui/skin/QSbsUtils.h"

Q_RESOURCESTRING(RS_Annuler, "Annuler");
Q_RESOURCESTRING(RS_Couper, "Couper");
Q_RESOURCESTRING(RS_Copier, "Copier");
Q_RESOURCESTRING(RS_Coller, "Coller");
Q_RESOURCESTRING(RS_Supprimer, "Supprimer");
Q_RESOURCESTRING(RS_SelectionnerTout, "Sélectionner tout");

// The combo and the edits take their height from here, so they line up when placed side by side.
Integer HauteurComboSkin() { return 17; }

// Answers 0 when the combo is already wide enough, and the caller then keeps the combo's width.
// With a text of 150, a combo of 121, 12 items on 8 rows and a bar of 17, the result is 150 + 20 +
// 17 = 187; a text of 90 needs 110 and gives 0.
Integer LargeurListeDeroulante(Integer plusLargeTexte, Integer largeurCombo, bool avecBarre, Integer nombreItems,
                               Integer lignes, Integer largeurBarre) {
  Integer largeur = plusLargeTexte + 20;
  if (largeurCombo >= largeur) return 0;
  if (avecBarre && nombreItems > lignes) largeur += largeurBarre;
  return largeur;
}

namespace {

template <class T>
void PrendreSkinParent(T& detenteur) {
  // The search runs at painting time because a control has no parent yet while it is being
  // constructed. Once a skin is held, the test ends the search, so later paints cost nothing more.
  if (detenteur && !detenteur->EstSkine()) detenteur->ChercherSkinDataParent();
}

// A key press and release sent to the control itself (the caret's way home on leaving).
void ToucheDebut(TWinControl* c) {
  c->Perform(WM_KEYDOWN, VK_HOME, 0);
  c->Perform(WM_KEYUP, VK_HOME, 0);
}

}  // namespace

// --- window regions -----------------------------------------------------------------------------------

TRegionSkinEntree::TRegionSkinEntree(TWinControl* controle, const std::string& element, Integer style)
    : controle_(controle), style_(style), lien_(controle, [this] { Redimensionne(); }) {
  lien_.SetSkinDataName(element);
}

// The data must be in the link before the shape is computed, since Redimensionne reads the
// element's index from it.
void TRegionSkinEntree::Appliquer(TQSbsSkinData* donnees) {
  lien_.SetSkinData(donnees);
  Redimensionne();
}

void TRegionSkinEntree::Redimensionne() {
  lien_.Refresh();
  // Without a window there is nothing to shape, and asking for Handle() here would create it too
  // early. A later skin change or WM_SIZE does the work once the handle exists.
  if (!controle_->HandleAllocated()) return;
  if (lien_.Index() < 0) {
    // A negative index means no shape to apply: the window goes back to its full rectangle, and
    // only if a region is set, which spares a useless redraw.
    if (controle_->WSHandle()->WindowRegion()) SetWindowRgn(controle_->Handle(), nullptr, true);
    return;
  }
  // After a successful SetWindowRgn the system owns the region, so it must be neither kept nor
  // deleted here.
  SetWindowRgn(controle_->Handle(), RegionBouton(controle_, style_), true);
}

// --- the drop-down list ---------------------------------------------------------------------------------

TQSbsPopupListBox::TQSbsPopupListBox(TComponent* owner) : TCustomControl(owner) {
  // Hidden from the start; the combo shows the list only in SetDroppedDown, after filling and
  // placing it.
  visible_ = false;
  SetColor(clWindow);
  parentFont_ = false;
  font_.SetName("Arial");
  font_.SetSize(8);
  barre_ = new TQSbsSkinScrollBar(this);
  barre_->SetKind(sbVertical);
  barre_->SetParent(this);
  barre_->SetVisible(false);
  barre_->OnChange = [this](TObject*) {
    TopIndex = barre_->Position();
    Invalidate();
  };
}

// The list must never take the activation: the combo would lose the focus, and its WM_KILLFOCUS
// closes the list before a click could pick anything. WS_POPUP replaces the child style, so the
// list can reach outside the combo's form.
void TQSbsPopupListBox::CreateParams(TCreateParams& p) {
  TCustomControl::CreateParams(p);
  p.Style = WS_POPUP | WS_BORDER;
  p.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
}

Integer TQSbsPopupListBox::ItemEnPosition(Integer x, Integer y) const {
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight() || ItemHeight <= 0) return -1;
  // The 1 is the top margin that RectangleItem also leaves; the two must change together. With
  // TopIndex 3 and rows of 16, y = 20 gives 3 + 19 / 16 = 4, and item 4 does span 17 to 33. At y =
  // 0 the division truncates to 0, so the margin counts as the first row.
  Integer i = TopIndex + (y - 1) / ItemHeight;
  return i < items_.Count() ? i : -1;
}

TRect TQSbsPopupListBox::RectangleItem(Integer index) const {
  Integer largeur = ClientWidth() - (AvecBarre() ? barre_->Width() : 0);
  Integer y = 1 + (index - TopIndex) * ItemHeight;
  return {1, y, largeur - 1, y + ItemHeight};
}

void TQSbsPopupListBox::Resize() {
  TCustomControl::Resize();
  // A resize can arrive while the bar has not been created yet.
  if (!barre_) return;
  barre_->SetVisible(AvecBarre());
  if (AvecBarre()) {
    Integer w = GetSystemMetrics(SM_CXVSCROLL);
    barre_->SetBounds(ClientWidth() - w, 0, w, ClientHeight());
    // The highest position puts the last item on the last row: 20 items on 8 rows scroll from 0 to
    // 12.
    barre_->SetParams(TopIndex, 0, std::max(0, items_.Count() - Lignes));
  }
}

void TQSbsPopupListBox::Paint() {
  TCanvas* c = &canvas_;
  c->Font()->Assign(font_);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color_);
  c->FillRect(ClientRect());
  // One row more than Lignes is painted, so that a partly visible row at the bottom is not left
  // blank.
  for (Integer i = TopIndex; i < items_.Count() && i < TopIndex + Lignes + 1; ++i) {
    TRect r = RectangleItem(i);
    const bool choisi = i == ItemIndex;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(choisi ? clHighlight : color_);
    c->FillRect(r);
    c->Font()->SetColor(choisi ? clHighlightText : clWindowText);
    c->Brush()->SetStyle(bsClear);
    r.Left += 2;
    c->DrawText(items_.Strings(i), r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // The frame comes last, over the row backgrounds that may have reached the edge.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnShadow);
  c->FrameRect(ClientRect());
}

// Hovering only moves the highlight. The combo learns of nothing until the button is released over
// an item, and leaving the rows keeps the last highlight.
void TQSbsPopupListBox::MouseMove(TShiftState s, Integer x, Integer y) {
  TCustomControl::MouseMove(s, x, y);
  Integer i = ItemEnPosition(x, y);
  if (i >= 0 && i != ItemIndex) {
    ItemIndex = i;
    Invalidate();
  }
}

void TQSbsPopupListBox::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // The inherited handler can run code that destroys the list, so the reference is tested before
  // any member is touched again.
  TComponentRef self = Ref();
  TCustomControl::MouseUp(b, s, x, y);
  if (!self || b != mbLeft) return;
  Integer i = ItemEnPosition(x, y);
  if (i >= 0 && SurChoix) SurChoix(i);
}

// --- combo box ------------------------------------------------------------------------------------------

TQSbsSkinComboBox::TQSbsSkinComboBox(TComponent* owner) : TbsSkinCustomControl(owner) {
  skin_ = std::make_unique<TQSBSCustomSkinnable>(this);
  SetSkinDataName("combobox");
  width_ = 121;
  height_ = HauteurComboSkin();
  tabStop_ = true;
  parentFont_ = false;
  font_.SetName("Arial");
  font_.SetSize(8);
  liste_ = new TQSbsPopupListBox(this);
  // The list is closed before the choice is made, so an OnChange handler finds the combo already
  // folded.
  liste_->SurChoix = [this](Integer i) {
    SetDroppedDown(false);
    Choisir(i);
  };
}

// The skin holder goes first, while the control it was given is still whole.
TQSbsSkinComboBox::~TQSbsSkinComboBox() { skin_.reset(); }

bool TQSbsSkinComboBox::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TbsSkinCustomControl::GetInterface(iid, obj);
}

// Sets the selection silently, unlike Choisir, which calls OnChange. An index outside the items
// becomes -1, meaning no selection and an empty text.
void TQSbsSkinComboBox::SetItemIndex(Integer i) {
  itemIndex_ = i >= 0 && i < items_.Count() ? i : -1;
  Invalidate();
}

std::string TQSbsSkinComboBox::GetText() const { return itemIndex_ >= 0 ? items_.Strings(itemIndex_) : std::string(); }

void TQSbsSkinComboBox::Vider() {
  // The index has to go with the items: GetText uses it without checking it against the count.
  itemIndex_ = -1;
  items_.Clear();
  Invalidate();
}

Integer TQSbsSkinComboBox::IndexTexte(const std::string& texte) const { return items_.IndexOf(texte); }

// The path for choices made by the user. Picking the current item again or an index out of range
// does nothing, so OnChange reports real changes only; the handler runs last, with the new index
// in place.
void TQSbsSkinComboBox::Choisir(Integer index) {
  if (index < 0 || index >= items_.Count() || index == itemIndex_) return;
  itemIndex_ = index;
  Invalidate();
  if (OnChange) OnChange(this);
}

bool TQSbsSkinComboBox::DroppedDown() const { return liste_->Visible(); }

void TQSbsSkinComboBox::SetDroppedDown(bool v) {
  if (v == DroppedDown()) return;
  if (!v) {
    liste_->SetVisible(false);
    return;
  }
  // The list works on a copy, refreshed at each opening; items changed while it is open do not
  // show until the next one.
  liste_->Items()->Assign(items_);
  liste_->ItemIndex = itemIndex_;
  liste_->Lignes = std::max(1, DropDownCount);
  // Starts the view at the selected item without leaving empty rows at the end: with 12 items, 8
  // rows and item 10 selected, the top is 4. No selection (-1) gives 0. It is set before SetBounds
  // because the list's Resize passes it to the scroll bar.
  liste_->TopIndex = std::clamp(itemIndex_, 0, std::max(0, items_.Count() - liste_->Lignes));
  liste_->Font()->Assign(font_);
  TCanvas mesure;
  mesure.Font()->Assign(font_);
  // Row height follows the font, with 2 pixels of air. It must be known before the list's height
  // is computed below.
  liste_->ItemHeight = mesure.TextHeight("Wg") + 2;
  Integer largeur = width_;
  if (AutoListSize) {
    Integer plusLarge = 0;
    for (Integer i = 0; i < items_.Count(); ++i) plusLarge = std::max(plusLarge, mesure.TextWidth(items_.Strings(i)));
    Integer l = LargeurListeDeroulante(plusLarge, width_, true, items_.Count(), liste_->Lignes,
                                       GetSystemMetrics(SM_CXVSCROLL));
    if (l != 0) largeur = l;
  }
  // An empty combo still opens with one blank row instead of a window without height.
  const Integer lignes = std::min(std::max(1, items_.Count()), liste_->Lignes);
  TPoint p = ClientToScreen({0, height_});
  liste_->SetBounds(p.X, p.Y, largeur, lignes * liste_->ItemHeight + 2);
  // A window of its own: without its handle the list would stay off the screen.
  liste_->HandleNeeded();
  liste_->SetVisible(true);
  liste_->Invalidate();
}

void TQSbsSkinComboBox::ChangeSkinData() {
  TbsSkinCustomControl::ChangeSkinData();
  // Shapes the window only once it exists; a negative index takes the region away and restores the
  // plain rectangle.
  if (HandleAllocated()) SetWindowRgn(Handle(), FIndex() >= 0 ? RegionBouton(this, 1) : nullptr, true);
}

void TQSbsSkinComboBox::CreateControlDefaultImage(TBitmap* b) {
  TCanvas* c = b->Canvas();
  const TRect r{0, 0, b->Width(), b->Height()};
  const TJeuxCouleurs jeu = JeuDeSkin(dynamic_cast<TQSbsSkinData*>(SkinData()));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(enabled_ ? clWindow : clBtnFace);
  c->FillRect(r);
  c->Brush()->SetColor(jeu.Couleurs[5]);
  c->FrameRect(r);
  // The arrow button on the right.
  const Integer w = std::min<Integer>(15, r.Width() / 2);
  TRect bouton{r.Right - w, r.Top + 1, r.Right - 1, r.Bottom - 1};
  c->Brush()->SetColor(jeu.Couleurs[2]);
  c->FillRect(bouton);
  const Integer cx = (bouton.Left + bouton.Right) / 2, cy = (bouton.Top + bouton.Bottom) / 2;
  c->Brush()->SetColor(jeu.Couleurs[6]);
  c->Pen()->SetColor(jeu.Couleurs[6]);
  c->Polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}});
  c->Font()->Assign(font_);
  c->Font()->SetColor(enabled_ ? clWindowText : clGrayText);
  c->Brush()->SetStyle(bsClear);
  TRect t{r.Left + 3, r.Top, bouton.Left - 1, r.Bottom};
  c->DrawText(GetText(), t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (Focused()) DessinerCadrePointille(c, {r.Left + 2, r.Top + 2, bouton.Left - 2, r.Bottom - 3}, clBlack, true);
}

void TQSbsSkinComboBox::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // Taking the focus and the inherited handler can both run outside code, hence a test of the
  // reference after each of them.
  TComponentRef self = Ref();
  if (b == mbLeft && CanFocus() && !Focused()) SetFocus();
  if (!self) return;
  TbsSkinCustomControl::MouseDown(b, s, x, y);
  if (self && b == mbLeft) SetDroppedDown(!DroppedDown());
}

void TQSbsSkinComboBox::KeyDown(Word& key, TShiftState shift) {
  TbsSkinCustomControl::KeyDown(key, shift);
  if (DroppedDown()) {
    // The open list takes the keys: arrows move in it, Enter picks, Escape
    // and Alt+arrow close it; none of them reaches the window's buttons.
    TQSbsPopupListBox& l = *liste_;
    switch (key) {
      case VK_DOWN: case VK_UP:
        if (shift.Contains(ssAlt)) {
          SetDroppedDown(false);
        } else {
          // Moves the highlight without choosing. From -1 both arrows land on item 0; in an empty
          // list it also becomes 0, which Choisir refuses on Enter.
          l.ItemIndex = std::clamp(l.ItemIndex + (key == VK_DOWN ? 1 : -1), 0, std::max(0, items_.Count() - 1));
          if (l.ItemIndex < l.TopIndex) l.TopIndex = l.ItemIndex;
          // Scrolls just enough to show the highlight on the last row: with 8 rows from 0,
          // reaching item 8 moves the top to 1.
          if (l.ItemIndex >= l.TopIndex + l.Lignes) l.TopIndex = l.ItemIndex - l.Lignes + 1;
          l.Invalidate();
        }
        key = 0;
        break;
      case VK_RETURN: {
        // The index is read before closing, and the choice is made after it, as for a mouse click.
        const Integer choisi = l.ItemIndex;
        SetDroppedDown(false);
        Choisir(choisi);
        key = 0;
        break;
      }
      case VK_ESCAPE: SetDroppedDown(false); key = 0; break;
      default: break;
    }
    return;
  }
  switch (key) {
    case VK_DOWN:
      if (shift.Contains(ssAlt)) {
        SetDroppedDown(true);
      } else {
        // With the list closed the arrow chooses at once and calls OnChange. On the last item, or
        // with no items, the index is unchanged and Choisir ignores it.
        Choisir(std::min(itemIndex_ + 1, items_.Count() - 1));
      }
      key = 0;
      break;
    case VK_UP:
      if (itemIndex_ > 0) Choisir(itemIndex_ - 1);
      key = 0;
      break;
    case VK_F4: SetDroppedDown(true); key = 0; break;
    default: break;
  }
}

void TQSbsSkinComboBox::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND: PrendreSkinParent(skin_); break;
    // While the list is open the combo claims all keys, or a dialog would use Enter and Escape for
    // its default and cancel buttons before KeyDown saw them. Closed, it claims only the arrows
    // and leaves those two to the dialog.
    case WM_GETDLGCODE: m.Result = DroppedDown() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : DLGC_WANTARROWS; return;
    case WM_KILLFOCUS: SetDroppedDown(false); break;
    // The dotted focus frame is part of the image, so gaining the focus needs a repaint.
    case WM_SETFOCUS: Invalidate(); break;
    default: break;
  }
  TbsSkinCustomControl::Dispatch(m);
}

// --- spin edit --------------------------------------------------------------------------------------------

TQSbsSkinSpinEdit::TQSbsSkinSpinEdit(TComponent* owner) : TSpinEdit(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { region_.Appliquer(d); });
  SetBounds(left_, top_, width_, HauteurComboSkin());
}

// The holder's callback uses region_, so it is released while that member still exists.
TQSbsSkinSpinEdit::~TQSbsSkinSpinEdit() { skin_.reset(); }

bool TQSbsSkinSpinEdit::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TSpinEdit::GetInterface(iid, obj);
}

void TQSbsSkinSpinEdit::Dispatch(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND || m.Msg == WM_PAINT) PrendreSkinParent(skin_);
  TSpinEdit::Dispatch(m);
  // Done after the inherited handling, so the shape is computed from the new size.
  if (m.Msg == WM_SIZE) region_.Redimensionne();
}

// --- edit ---------------------------------------------------------------------------------------------------

std::string LibelleMenuEdition(Integer index) {
  // The positions must match the enabled and actions tables in ConstruireMenu. Positions 1 and 6
  // fall to the default, whose "-" makes a menu separator.
  switch (index) {
    case 0: return LoadResString(RS_Annuler);
    case 2: return LoadResString(RS_Couper);
    case 3: return LoadResString(RS_Copier);
    case 4: return LoadResString(RS_Coller);
    case 5: return LoadResString(RS_Supprimer);
    case 7: return LoadResString(RS_SelectionnerTout);
    default: return "-";
  }
}

TQSbsSkinEdit::TQSbsSkinEdit(TComponent* owner) : TEdit(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { region_.Appliquer(d); });
  SetBounds(left_, top_, width_, HauteurComboSkin());
}

TQSbsSkinEdit::~TQSbsSkinEdit() { skin_.reset(); }

bool TQSbsSkinEdit::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TEdit::GetInterface(iid, obj);
}

TQSPopupMenu* TQSbsSkinEdit::ConstruireMenu() {
  if (menu_) {
    // The old menu is detached before it is freed, so the edit never points to a destroyed one.
    SetPopupMenu(nullptr);
    menu_->Free();
    menu_ = nullptr;
  }
  menu_ = new TQSSkinPopupMenu(this);
  const bool selection = SelLength() > 0;
  const Integer longueur = Integer(GetText().size());
  // True when the selection covers the whole text, and also for an empty text (0 == 0), which
  // greys "select all" in both cases.
  const bool tout = SelStart() == 0 && SelStart() + SelLength() == longueur;
  const bool enabled[] = {CanUndo(),
                          true,
                          selection && !ReadOnly(),
                          selection,
                          Clipboard()->HasFormat(CF_TEXT) && !ReadOnly(),
                          selection && !ReadOnly(),
                          true,
                          !tout};
  const std::function<void()> actions[] = {[this] { Undo(); },
                                           nullptr,
                                           [this] { CutToClipboard(); },
                                           [this] { CopyToClipboard(); },
                                           [this] { PasteFromClipboard(); },
                                           [this] { ClearSelection(); },
                                           nullptr,
                                           [this] { SelectAll(); }};
  for (Integer i = 0; i < 8; ++i) {
    auto* item = new TMenuItem(menu_);
    item->Caption = LibelleMenuEdition(i);
    item->Enabled = enabled[i];
    // The function is copied into the handler because the actions table is gone when the user
    // clicks. Separators have none and get no handler.
    if (actions[i]) item->OnClick = [f = actions[i]](TObject*) { f(); };
    menu_->Items()->Add(item);
  }
  SetPopupMenu(menu_);
  return menu_;
}

void TQSbsSkinEdit::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
    case WM_PAINT: PrendreSkinParent(skin_); break;
    // The menu is rebuilt before the inherited handling shows it, so its enabled states match the
    // selection, clipboard and read-only state of that moment.
    case WM_CONTEXTMENU: ConstruireMenu(); break;
    case WM_KILLFOCUS: ToucheDebut(this); break;
    default: break;
  }
  TEdit::Dispatch(m);
  if (m.Msg == WM_SIZE) region_.Redimensionne();
}

// --- mask and password edits --------------------------------------------------------------------------------

TQSbsSkinMaskEdit::TQSbsSkinMaskEdit(TComponent* owner) : TMaskEdit(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { region_.Appliquer(d); });
  SetBounds(left_, top_, width_, HauteurComboSkin());
}

TQSbsSkinMaskEdit::~TQSbsSkinMaskEdit() { skin_.reset(); }

bool TQSbsSkinMaskEdit::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TMaskEdit::GetInterface(iid, obj);
}

void TQSbsSkinMaskEdit::Dispatch(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND || m.Msg == WM_PAINT) PrendreSkinParent(skin_);
  TMaskEdit::Dispatch(m);
  if (m.Msg == WM_SIZE) region_.Redimensionne();
}

TQSbsSkinPasswordEdit::TQSbsSkinPasswordEdit(TComponent* owner) : TEdit(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { region_.Appliquer(d); });
  SetPasswordChar('*');
  SetBounds(left_, top_, width_, HauteurComboSkin());
}

TQSbsSkinPasswordEdit::~TQSbsSkinPasswordEdit() { skin_.reset(); }

bool TQSbsSkinPasswordEdit::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TEdit::GetInterface(iid, obj);
}

void TQSbsSkinPasswordEdit::Dispatch(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND || m.Msg == WM_PAINT) PrendreSkinParent(skin_);
  TEdit::Dispatch(m);
  if (m.Msg == WM_SIZE) region_.Redimensionne();
}

// --- numeric edit -------------------------------------------------------------------------------------------

TQSbsSkinNumericEdit::TQSbsSkinNumericEdit(TComponent* owner) : TCustomEdit(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { region_.Appliquer(d); });
  SetBounds(left_, top_, width_, HauteurComboSkin());
  SetText("0");
}

TQSbsSkinNumericEdit::~TQSbsSkinNumericEdit() { skin_.reset(); }

bool TQSbsSkinNumericEdit::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomEdit::GetInterface(iid, obj);
}

// An integer field cuts the decimals toward zero: 2.7 becomes 2 and -2.7 becomes -2. A float field
// keeps the full value and rounds only the text, so 2.5 with Decimal 2 reads 2.50.
void TQSbsSkinNumericEdit::SetValue(double v) {
  value_ = ValueType == vtInteger ? std::trunc(v) : v;
  SetText(ValueType == vtInteger ? IntToStr(Integer(value_)) : FloatToStrF(value_, ffFixed, 15, Decimal));
}

// Text that is empty or does not parse, such as a lone "-", gives the last value set rather than
// zero.
double TQSbsSkinNumericEdit::ValeurDuTexte() const {
  const std::string t = Trim(GetText());
  if (ValueType == vtFloat) {
    double v;
    return TryStrToFloat(t, v) ? v : value_;
  }
  Integer v;
  return TryStrToInt(t, v) ? double(v) : value_;
}

void TQSbsSkinNumericEdit::KeyPress(char& key) {
  // The point of the numeric keypad becomes the locale's decimal separator before the filter
  // below, which accepts only that one.
  if (key == '.' && ValueType == vtFloat) key = FormatSettings.DecimalSeparator;
  TCustomEdit::KeyPress(key);
  // Control characters such as backspace must pass, and a key already cancelled by a handler stays
  // cancelled.
  if (key == 0 || key < ' ') return;
  const bool chiffre = key >= '0' && key <= '9';
  const bool signe = key == '-' && MinValue < 0;
  const bool decimal = ValueType == vtFloat && key == FormatSettings.DecimalSeparator;
  // Only the character is judged, not its place: "1-2" can be typed, and ValeurDuTexte then falls
  // back on the last value.
  if (!chiffre && !signe && !decimal) key = 0;
}

// Only tells the handler that the number is out of range; the correction itself is made on
// WM_KILLFOCUS. Equal limits mean that there are none.
void TQSbsSkinNumericEdit::VerifierBornes() {
  if (!OnAutoCorrectionMinMax && MaxValue == MinValue) return;
  const double v = ValeurDuTexte();
  if (MaxValue != MinValue && (v < MinValue || v > MaxValue) && OnAutoCorrectionMinMax) OnAutoCorrectionMinMax(this);
}

void TQSbsSkinNumericEdit::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
    case WM_PAINT: PrendreSkinParent(skin_); break;
    case WM_KILLFOCUS: {
      TComponentRef self = Ref();
      ToucheDebut(this);
      VerifierBornes();
      if (!self) return;
      // The automatic correction: the number read, within the limits.
      double v = ValeurDuTexte();
      // The text is read again because the handler may have changed it. With limits 1 and 10, a
      // typed 25 becomes 10. MinValue must not exceed MaxValue, as std::clamp requires.
      if (MaxValue != MinValue) v = std::clamp(v, MinValue, MaxValue);
      SetValue(v);
      break;
    }
    default: break;
  }
  TCustomEdit::Dispatch(m);
  if (m.Msg == WM_SIZE) region_.Redimensionne();
}

// --- date edit ----------------------------------------------------------------------------------------------

TQSbsSkinDateEdit::TQSbsSkinDateEdit(TComponent* owner) : TCustomMaskEdit(owner) {
  // The callback uses the button and the calendar, which are created further down, so no skin may
  // be applied before then.
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) {
    region_.Appliquer(d);
    calendrier_->SetQSSkinData(d);
    bouton_->SetQSSkinData(d);
  });
  SetEditMask("!99/99/9999;1;_");
  bouton_ = new TQSbsSkinButton(this);
  bouton_->SetSkinDataName("buttoneditinterne");
  bouton_->SetCharteGraphique(false);
  bouton_->SetCanFocused(false);
  bouton_->SetParent(this);
  bouton_->SetCaption("...");
  bouton_->OnClick = [this](TObject*) { AfficherCalendrier(!calendrier_->Visible()); };
  calendrier_ = new TQSbsSkinPopupMonthCalendar(this);
  // The calendar is hidden first, then the date is stored and announced through OnDateChange, and
  // OnCloseUp comes last, when Date is up to date.
  calendrier_->OnNumberClick = [this](TObject*) {
    AfficherCalendrier(false);
    SetDate(calendrier_->Date());
    if (OnCloseUp) OnCloseUp(this);
  };
  SetBounds(left_, top_, 121, HauteurComboSkin());
  SetDateSansNotification(::Date());
}

TQSbsSkinDateEdit::~TQSbsSkinDateEdit() { skin_.reset(); }

bool TQSbsSkinDateEdit::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomMaskEdit::GetInterface(iid, obj);
}

void TQSbsSkinDateEdit::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  TCustomMaskEdit::SetBounds(left, top, width, height);
  // Bounds can be set before the button exists. Afterwards it sticks to the right edge, 16 pixels
  // wide or half of a narrow field: 10 in a client width of 20.
  if (bouton_) {
    const TRect c = ClientRect();
    const Integer w = std::min<Integer>(16, c.Width() / 2);
    bouton_->SetBounds(c.Right - w, 0, w, c.Height());
  }
}

void TQSbsSkinDateEdit::SetDate(TDateTime d) {
  SetDateSansNotification(d);
  if (OnDateChange) OnDateChange(this);
}

void TQSbsSkinDateEdit::SetDateSansNotification(TDateTime d) {
  // SetText leads to Change, which would take the new text for typing and announce it. The flag
  // mutes it and must be lowered on failure too, or later typing would be ignored for good.
  miseAJour_ = true;
  try {
    // The time of day is dropped: 45000.75 becomes 45000, so dates compare equal by day.
    date_ = std::floor(d);
    SetText(FormatDateTime("dd/mm/yyyy", date_));
    calendrier_->SetDate(date_);
  } catch (...) {
    miseAJour_ = false;
    throw;
  }
  miseAJour_ = false;
}

// The rules are held twice, here for typed text and in the calendar for clicks, so each setter
// must update both.
void TQSbsSkinDateEdit::SetJoursInterdits(TbsDaysOfWeeks s) {
  regles_.JoursInterdits = s;
  calendrier_->SetJoursInterdits(s);
}

void TQSbsSkinDateEdit::SetMinDate(TDateTime d) {
  regles_.DateMin = d;
  calendrier_->SetDateMin(d);
}

void TQSbsSkinDateEdit::SetMaxDate(TDateTime d) {
  regles_.DateMax = d;
  calendrier_->SetDateMax(d);
}

bool TQSbsSkinDateEdit::TexteValide(const std::string& texte) const {
  // A local copy imposes day, month, year whatever the locale, without touching the application's
  // settings. The "_" is the blank of the edit mask.
  TFormatSettings reglages = FormatSettings;
  reglages.ShortDateFormat = "dd/mm/yyyy";
  return TexteDateAcceptable(texte, regles_, reglages, '_');
}

void TQSbsSkinDateEdit::AfficherCalendrier(bool v) {
  if (!v) {
    calendrier_->SetVisible(false);
    return;
  }
  // Each opening starts from the field's date, so a month browsed to and abandoned last time is
  // forgotten.
  calendrier_->SetDate(date_);
  // The calendar is a window without a parent and is placed in screen coordinates, just under the
  // field.
  TPoint p = ClientToScreen({0, height_});
  calendrier_->SetBounds(p.X, p.Y, 200, 150);
  calendrier_->SetVisible(true);
}

void TQSbsSkinDateEdit::KeyPress(char& key) {
  TCustomMaskEdit::KeyPress(key);
  if (key < '0' || key > '9') return;
  // The text as it would be with the key typed at the caret (literals skipped).
  std::string texte = EditText();
  // A caret on a separator moves to the next digit, as the mask does: in "12/__/____" at position
  // 2, a typed 0 is tested as "12/0_/____". A key that leads to no acceptable date is cancelled.
  Integer pos = SelStart();
  while (pos < Integer(texte.size()) && (texte[std::size_t(pos)] == '/' || texte[std::size_t(pos)] == FormatSettings.DateSeparator)) ++pos;
  if (pos >= Integer(texte.size())) return;
  texte[std::size_t(pos)] = key;
  if (!TexteValide(texte)) key = 0;
}

void TQSbsSkinDateEdit::Change() {
  TCustomMaskEdit::Change();
  if (miseAJour_) return;
  TFormatSettings reglages = FormatSettings;
  reglages.ShortDateFormat = "dd/mm/yyyy";
  const std::string texte = EditText();
  TDateTime d;
  // The date follows the typing only when no blank is left, the text is a real date and the day is
  // allowed. Until then date_ keeps its previous value, and retyping the same day announces
  // nothing.
  if (texte.find('_') == std::string::npos && TryStrToDate(texte, d, reglages) && !regles_.JourInterdit(d) &&
      std::floor(d) != date_) {
    date_ = std::floor(d);
    calendrier_->SetDate(date_);
    if (OnDateChange) OnDateChange(this);
  }
}

void TQSbsSkinDateEdit::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
    case WM_PAINT: PrendreSkinParent(skin_); break;
    case WM_KILLFOCUS: {
      TPoint p;
      // A click on the calendar can take the focus from the field; hiding it at that point would
      // lose the click. The cursor and the bounds are both in screen coordinates here, so they
      // compare directly.
      if (calendrier_->Visible() && !(GetCursorPos(p) && PtInRect(calendrier_->BoundsRect(), p)))
        AfficherCalendrier(false);
      break;
    }
    default: break;
  }
  TCustomMaskEdit::Dispatch(m);
  if (m.Msg == WM_SIZE) region_.Redimensionne();
}

// --- scroll box ---------------------------------------------------------------------------------------------

TQSbsSkinScrollBox::TQSbsSkinScrollBox(TComponent* owner) : TScrollBox(owner) {
  // The box takes no region, only the skin's first colour as its background.
  skin_ = std::make_unique<TQSCustomSkinnable>(this,
                                               [this](TQSbsSkinData* d) { SetColor(d->SkinJeuxCouleurs().Couleurs[0]); });
}

TQSbsSkinScrollBox::~TQSbsSkinScrollBox() { skin_.reset(); }

bool TQSbsSkinScrollBox::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TScrollBox::GetInterface(iid, obj);
}

void TQSbsSkinScrollBox::WMEraseBkgnd(TMessage& m) {
  // The parent's skin is looked for before the erase, so the background is already filled with its
  // colour the first time.
  PrendreSkinParent(skin_);
  TScrollBox::WMEraseBkgnd(m);
}
