/*
 * Implements the skinned button, gauge, panels, scroll bar, list view and labelled gauge. A
 * control's constructor creates its skin holder, and an erase message makes PrendreSkinParent look
 * up the parent's skin for as long as the holder has none. GetSkinData then copies what painting
 * needs from the skin element, and controls without a usable element fall back to plain drawing.
 * In the button, mouse, space, Enter, Escape and accelerator keys all end in Cliquer. The button's
 * size, group placement and glyph number come from three free functions that work on plain values.
 * Destructors release the holder first, while the control is still whole.
 */
#include "ui/skin/QSbsSkinCtrls.h"

#include <algorithm>

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ImgList.h"
#include "ui/skin/QSbsUtils.h"
#include "ui/skin/UtilitairesCouleur.h"

// Adds 30 pixels around texts shorter than 26 characters and 60 from 26 on, with a floor of 75. A
// 40-pixel text of 7 characters gives 70, hence 75; a 150-pixel text of 26 characters gives 210.
Integer LargeurCharteBouton(Integer largeurTexte, Integer nombreCaracteres) {
  Integer l = largeurTexte + (nombreCaracteres < 26 ? 30 : 60);
  return l <= 74 ? 75 : l;
}

// Packs the buttons edge to edge, and expects `b` sorted from left to right. With taRightJustify
// the last button is the anchor and the others are stacked leftwards; any other alignment anchors
// the first one and stacks rightwards. Buttons on the far side of `soi` stay where they are.
void AlignerGroupeBoutons(std::vector<TPlaceBouton>& b, std::size_t soi, TAlignment alignement) {
  if (soi >= b.size()) return;
  // Read before the loop because b[soi].Left may itself change, and the tests must compare with
  // the old place.
  const Integer gauche = b[soi].Left;
  if (alignement == taRightJustify) {
    // Runs from the last but one down to 0, so b[i + 1] already has its final place. With lefts 0,
    // 80, 200, widths 75, 100, 75 and soi = 1, button 1 moves to 200 - 100 = 100 and button 0 to
    // 100 - 75 = 25.
    for (std::size_t i = b.size() >= 2 ? b.size() - 1 : 0; i-- > 0;)
      if (i == soi || b[i].Left <= gauche) b[i].Left = b[i + 1].Left - b[i].Width;
  } else {
    // The same lefts and widths with soi = 0 give 75 for button 1, then 75 + 100 = 175 for button
    // 2.
    for (std::size_t i = 1; i < b.size(); ++i)
      if (i == soi || b[i].Left >= gauche) b[i].Left = b[i - 1].Left + b[i - 1].Width;
  }
}

// Returns a picture number from 1 to 4, falling back when the glyph has too few pictures. Pressed
// is tested before hovered, so with 4 pictures a hovered button gives 3 while pressed and 4
// otherwise. A disabled button gives 2, or 1 when there is a single picture.
Integer EtatGlypheBouton(bool enfonce, bool survole, bool actif, Integer nombre) {
  if (enfonce && survole && nombre > 2) return 3;
  if (survole && nombre > 3) return 4;
  return actif || nombre < 2 ? 1 : 2;
}

namespace {

// The nearest skinned ancestor's data, at the first erase.
template <class T>
void PrendreSkinParent(T& detenteur) {
  // The EstSkine test stops the search once a skin is found; until then a later erase tries again.
  // A holder already released is skipped.
  if (detenteur && !detenteur->EstSkine()) detenteur->ChercherSkinDataParent();
}

}  // namespace

// --- the button ---------------------------------------------------------------------------------

TQSbsSkinButton::TQSbsSkinButton(TComponent* owner) : TbsSkinCustomControl(owner) {
  skin_ = std::make_unique<TQSBSCustomSkinnable>(this);
  SetSkinDataName("button");
  width_ = 75;
  height_ = 26;
  parentFont_ = false;
  font_.SetName("Arial");
  font_.SetSize(8);
  font_.SetStyle({});
  tabStop_ = true;
  controlStyle_.Include(csCaptureMouse);
  // Clicks are the button's own (Cliquer), never the layer's.
  controlStyle_.Exclude(csClickEvents);
}

// Releasing the holder here, rather than leaving it to member destruction, makes it go while the
// button's other members still exist.
TQSbsSkinButton::~TQSbsSkinButton() { skin_.reset(); }

bool TQSbsSkinButton::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TbsSkinCustomControl::GetInterface(iid, obj);
}

void TQSbsSkinButton::SetCanFocused(bool v) {
  canFocused_ = v;
  SetTabStop(v);
  Invalidate();
}

// The early return also ends the recursion: RelacherGroupe calls SetDown(false) on the siblings,
// which then have nothing to release. With AllowAllUp the siblings are left alone, so several
// buttons of a group can be down together.
void TQSbsSkinButton::SetDown(bool v) {
  if (v == down_) return;
  down_ = v;
  Invalidate();
  if (down_ && groupIndex_ != 0 && !AllowAllUp) RelacherGroupe();
}

void TQSbsSkinButton::RelacherGroupe() {
  TWinControl* p = Parent();
  if (!p || groupIndex_ == 0) return;
  for (Integer i = 0; i < p->ControlCount(); ++i) {
    auto* b = dynamic_cast<TQSbsSkinButton*>(p->Controls(i));
    if (b && b != this && b->groupIndex_ == groupIndex_ && b->down_) b->SetDown(false);
  }
}

// Joining a group takes the focus and the tab stop away; going back to 0 does not restore them, so
// call SetCanFocused(true) afterwards if they are wanted.
void TQSbsSkinButton::SetGroupIndex(Integer v) {
  groupIndex_ = v;
  if (v != 0) SetCanFocused(false);
  Invalidate();
}

void TQSbsSkinButton::SetGlyph(const TBitmap* b) {
  if (b)
    glyph_.Assign(b);
  else
    glyph_.SetSize(0, 0);
  Invalidate();
}

// The limits match the picture numbers that EtatGlypheBouton can return.
void TQSbsSkinButton::SetNumGlyphs(Integer n) {
  numGlyphs_ = std::clamp(n, 1, 4);
  Invalidate();
}

void TQSbsSkinButton::SetMargin(Integer m) {
  if (m < -1) return;
  margin_ = m;
  Invalidate();
}

void TQSbsSkinButton::SetSpacing(Integer s) {
  spacing_ = s;
  Invalidate();
}

void TQSbsSkinButton::SetLayout(TButtonLayout l) {
  layout_ = l;
  Invalidate();
}

// The form receives CM_FOCUSCHANGED with its active control, the message from which Dispatch works
// out again which button currently answers Enter.
void TQSbsSkinButton::SetDefault(bool v) {
  default_ = v;
  estDefautActuel_ = v;
  if (HandleAllocated() && canFocused_)
    if (TCustomForm* f = GetParentForm(this))
      f->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(f->ActiveControl()));
  Invalidate();
}

void TQSbsSkinButton::SetCharteGraphique(bool v) {
  charte_ = v;
  AjusterLargeur();
  Invalidate();
}

// Writes the field of the group's buttons directly, since going through this setter would recurse.
// Nothing moves here; the new alignment shows at the next AlignerGroupe.
void TQSbsSkinButton::SetGroupeAlignement(TAlignment a) {
  groupeAlignement_ = a;
  std::vector<TQSbsSkinButton*> groupe;
  if (groupeIndex_ != -1 && BoutonsDuGroupe(groupe, false))
    for (TQSbsSkinButton* b : groupe) b->groupeAlignement_ = a;
}

// The group is placed at once with this button's own alignment, so set the alignment before the
// index.
void TQSbsSkinButton::SetGroupeAlignementIndex(Integer i) {
  groupeIndex_ = i;
  if (i != -1) AlignerGroupe();
}

Integer TQSbsSkinButton::LargeurCharte() const {
  const std::string texte = GetText();
  return LargeurCharteBouton(TQSRetaillageObjet::LargeurTexte(font_, texte), Integer(texte.size()));
}

// Does nothing while loading or without the charte option. A right-aligned button keeps its right
// edge: at left 100 and width 75, a new width of 105 moves it to left 70.
void TQSbsSkinButton::AjusterLargeur() {
  if (Loading() || !charte_) return;
  const Integer nouvelle = LargeurCharte();
  if (nouvelle == width_) return;
  const Integer gauche = groupeAlignement_ == taRightJustify ? left_ + width_ - nouvelle : left_;
  SetBounds(gauche, top_, nouvelle, height_);
  if (groupeIndex_ != -1) AlignerGroupe();
}

// Collects the siblings with the same groupeIndex_, this button included. Callers must rule out -1
// first, or the buttons outside any group would be gathered as one. Returns false without a
// parent.
bool TQSbsSkinButton::BoutonsDuGroupe(std::vector<TQSbsSkinButton*>& liste, bool trie) const {
  liste.clear();
  TWinControl* p = Parent();
  if (!p) return false;
  for (Integer i = 0; i < p->ControlCount(); ++i) {
    auto* b = dynamic_cast<TQSbsSkinButton*>(p->Controls(i));
    if (!b || b->groupeIndex_ != groupeIndex_) continue;
    if (trie) {
      // Inserts before the first button lying further right, which keeps the list sorted by Left;
      // buttons at the same Left stay in child order.
      auto ou = std::find_if(liste.begin(), liste.end(), [&](TQSbsSkinButton* x) { return x->Left() > b->Left(); });
      liste.insert(ou, b);
    } else {
      liste.push_back(b);
    }
  }
  return !liste.empty();
}

// Computes the places on a copy and moves the buttons afterwards, so that the sorted order and the
// old positions stay valid during the calculation.
void TQSbsSkinButton::AlignerGroupe() {
  std::vector<TQSbsSkinButton*> groupe;
  if (groupeIndex_ == -1 || !BoutonsDuGroupe(groupe, true)) return;
  std::vector<TPlaceBouton> places;
  std::size_t soi = 0;
  for (std::size_t i = 0; i < groupe.size(); ++i) {
    places.push_back({groupe[i]->Left(), groupe[i]->Width()});
    if (groupe[i] == this) soi = i;
  }
  AlignerGroupeBoutons(places, soi, groupeAlignement_);
  for (std::size_t i = 0; i < groupe.size(); ++i)
    if (groupe[i]->Left() != places[i].Left) groupe[i]->SetLeft(places[i].Left);
}

void TQSbsSkinButton::SetText(const std::string& s) {
  // The text must be stored first, because AjusterLargeur measures what GetText returns.
  TbsSkinCustomControl::SetText(s);
  AjusterLargeur();
  Invalidate();
}

void TQSbsSkinButton::CMFontChanged(TMessage& m) {
  TbsSkinCustomControl::CMFontChanged(m);
  AjusterLargeur();
}

// The form's modal result is set before OnClick, so a handler can still change it. The reference
// is tested again in between, so that a button freed meanwhile is not used.
void TQSbsSkinButton::Cliquer() {
  TComponentRef self = Ref();
  if (canFocused_)
    if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(ModalResult);
  if (self && OnClick) OnClick(this);
}

// Gives 0 for normal, 1 for hovered or focused, 2 for pressed and 3 for disabled, the last winning
// over the others. DessinerImageEtat uses the same numbering to choose the picture.
Integer TQSbsSkinButton::SkinState() const {
  if (!enabled_) return 3;
  if (MontreEnfonce()) return 2;
  if (sourisDessus_ || Focused()) return 1;
  return 0;
}

// Tells whether the button looks pressed, which differs from down_. Dragging the mouse off a held
// plain button shows it up although down_ stays true, while the space bar shows it pressed with no
// mouse over it. A grouped button looks pressed as long as it is down.
bool TQSbsSkinButton::MontreEnfonce() const {
  if (!down_) return false;
  if (groupIndex_ != 0) return true;
  return sourisDessus_ || (Focused() && !sourisEnfoncee_);
}

void TQSbsSkinButton::InitializeWS() {
  TbsSkinCustomControl::InitializeWS();
  estDefautActuel_ = default_;
}

// --- mouse and keys -------------------------------------------------------------------------------

void TQSbsSkinButton::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  if (b == mbLeft && canFocused_ && !Focused() && CanFocus()) {
    priseFocusEnCours_ = true;
    SetFocus();
    priseFocusEnCours_ = false;
    // Moving the focus runs other controls' handlers, and one of them may have freed this button.
    if (!self) return;
    if (!Focused()) return;  // the focus was refused: the click is dropped
  }
  TbsSkinCustomControl::MouseDown(b, s, x, y);
  if (!self || b != mbLeft) return;
  sourisEnfoncee_ = true;
  if (!down_) {
    // Forces the hover state so that MontreEnfonce shows the press even if no mouse-enter message
    // came before it.
    sourisDessus_ = true;
    SetDown(true);
    if (groupIndex_ != 0) Cliquer();
    etaitEnfonce_ = false;
  } else if (groupIndex_ != 0) {
    // Remembers that the press landed on a button already down. Without this, the release that
    // ends the press which lowered the button would raise it again.
    etaitEnfonce_ = true;
  }
}

void TQSbsSkinButton::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  TComponentRef self = Ref();
  if (b == mbLeft && sourisEnfoncee_) {
    sourisEnfoncee_ = false;
    // The right and bottom edges are excluded: a 75-pixel-wide button accepts x from 0 to 74.
    const bool dedans = x >= 0 && y >= 0 && x < width_ && y < height_;
    if (groupIndex_ == 0) {
      // The button goes up before the click, so it is not left looking pressed while OnClick runs,
      // for instance behind a modal dialog. A release outside raises it without a click.
      SetDown(false);
      if (dedans) Cliquer();
    } else if (etaitEnfonce_ && AllowAllUp && dedans) {
      // A grouped button clicks here just when it is being raised; the click that lowers it was
      // already made in MouseDown.
      SetDown(false);
      Cliquer();
    }
  }
  // Cliquer may have freed, hidden or closed the button, so the inherited handler runs only if it
  // is still there and showing.
  if (self && HandleAllocated() && Visible()) TbsSkinCustomControl::MouseUp(b, s, x, y);
}

void TQSbsSkinButton::CMMouseEnter(TMessage& m) {
  TbsSkinCustomControl::CMMouseEnter(m);
  if (groupIndex_ != 0 && down_) return;
  sourisDessus_ = true;
  Invalidate();
}

void TQSbsSkinButton::CMMouseLeave(TMessage& m) {
  TbsSkinCustomControl::CMMouseLeave(m);
  if (groupIndex_ != 0 && down_) return;
  sourisDessus_ = false;
  Invalidate();
}

void TQSbsSkinButton::CMEnabledChanged(TMessage& m) {
  TbsSkinCustomControl::CMEnabledChanged(m);
  sourisDessus_ = false;
  Invalidate();
}

void TQSbsSkinButton::WMSetFocus(TMessage& m) {
  TbsSkinCustomControl::WMSetFocus(m);
  Invalidate();
}

void TQSbsSkinButton::WMKillFocus(TMessage& m) {
  TbsSkinCustomControl::WMKillFocus(m);
  // Drops a space press whose release will go to another control; KeyUp clicks only if down_ is
  // still set. Grouped buttons keep their state, which is a lasting choice.
  if (groupIndex_ == 0) down_ = false;
  Invalidate();
}

void TQSbsSkinButton::KeyDown(Word& key, TShiftState shift) {
  TbsSkinCustomControl::KeyDown(key, shift);
  if (!canFocused_) return;
  // Key repeat is harmless: SetDown ignores a value it already has, and the click waits for KeyUp.
  if (key == VK_SPACE) SetDown(true);
}

void TQSbsSkinButton::KeyUp(Word& key, TShiftState shift) {
  TbsSkinCustomControl::KeyUp(key, shift);
  if (!canFocused_) return;
  if (key == VK_SPACE && down_) {
    SetDown(false);
    Cliquer();
  }
}

void TQSbsSkinButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      PrendreSkinParent(skin_);
      break;
    case WM_CANCELMODE:
      // A press that gets no release (the button disabled under it) lets
      // the button up.
      if (sourisEnfoncee_) {
        sourisEnfoncee_ = false;
        // A grouped button keeps its position; a plain one goes up without clicking. With
        // sourisEnfoncee_ cleared, a late release does nothing either.
        if (groupIndex_ == 0) SetDown(false);
      }
      break;
    case CM_DIALOGKEY: {
      const Word key = LoWord(Cardinal(m.WParam));
      const TShiftState s = ShiftStateOfKeyMessage(m);
      if (key == VK_RETURN && estDefautActuel_ && CanFocus() && s.Empty()) {
        // The result is stored before the click and nothing of the button is used after it, since
        // OnClick may close the form or free the button. Enter held with a modifier key is not
        // taken.
        m.Result = 1;
        Cliquer();
        return;
      }
      // Unlike Enter above, Escape also requires a focusable button.
      if (key == VK_ESCAPE && Cancel && canFocused_ && s.Empty() && CanFocus()) {
        m.Result = 1;
        Cliquer();
        return;
      }
      break;
    }
    case CM_DIALOGCHAR:
      // A button that cannot take the focus still answers its accelerator, leaving the focus where
      // it is.
      if (IsAccel(Word(m.WParam), GetText()) && CanFocus()) {
        m.Result = 1;
        if (canFocused_) SetFocus();
        Cliquer();
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      auto* focus = reinterpret_cast<TWinControl*>(m.LParam);
      // While a skinned button has the focus, that button alone answers Enter; otherwise the one
      // marked default does. With OK as default, focusing Annuler makes Enter click Annuler, and
      // moving on to an edit gives Enter back to OK. A null focus counts as no button.
      estDefautActuel_ = dynamic_cast<TQSbsSkinButton*>(focus) ? focus == this : default_;
      Invalidate();
      break;
    }
    case WM_KEYDOWN:
      // Enter clicks a focused button.
      if (LoWord(Cardinal(m.WParam)) == VK_RETURN && canFocused_ && Focused()) {
        m.Result = 1;
        Cliquer();
        return;
      }
      break;
    default: break;
  }
  TbsSkinCustomControl::Dispatch(m);
}

// --- painting -------------------------------------------------------------------------------------

void TQSbsSkinButton::GetSkinData() {
  TbsDataSkinControl* e = SkinLink()->Element();
  if (!e) return;
  if (auto* d = dynamic_cast<TQSbsSkinData*>(SkinData()))
    couleurDesactivee_ = JeuDeSkin(d).Couleurs[3];
  // Assigning just what differs avoids needless font changes, which CMFontChanged answers by
  // measuring the width again.
  if (font_.Name() != e->FontName) font_.SetName(e->FontName);
  if (font_.Height() != e->FontHeight) font_.SetHeight(e->FontHeight);
  if (font_.Style() != e->FontStyle) font_.SetStyle(e->FontStyle);
}

void TQSbsSkinButton::Paint() {
  TBitmap fond;
  fond.SetPixelFormat(pf32bit);
  fond.SetSize(std::max(1, width_), std::max(1, height_));
  // The parent's background goes in first, because it shows through wherever the button's picture
  // is transparent.
  PeindreFondParent(fond.Canvas(), this, false, WM_PAINT);
  TbsDataSkinControl* e = SkinLink()->Element();
  TbsSkinData* d = SkinData();
  // The index is checked against the current skin's pictures; an element without a valid one is
  // drawn by DessinerSansSkin.
  const bool avecImage = e && d && e->PictureIndex >= 0 && e->PictureIndex < d->PictureCount();
  if (!avecImage) {
    DessinerSansSkin(fond.Canvas());
    canvas_.Draw(0, 0, &fond);
    return;
  }
  TRect texte = IsRectEmpty(e->TextRect) ? TRect{0, 0, width_, height_} : e->TextRect;
  texte.Right -= 1;
  TBitmap image;
  image.SetPixelFormat(pf32bit);
  image.SetSize(fond.Width(), fond.Height());
  // Fuchsia is the transparent colour set below: whatever the picture leaves in it, or itself
  // paints in it, lets the background through.
  image.Canvas()->Brush()->SetColor(clFuchsia);
  image.Canvas()->FillRect({0, 0, image.Width(), image.Height()});
  const bool disabledPicture = !IsRectEmpty(e->DisabledSkinRect);
  if (enabled_ || disabledPicture) {
    if (!enabled_) {
      DessinerImageEtat(&image, texte, false, false);
    } else if (MontreEnfonce()) {
      // The text area grows with the state, by 1, 3 or 5 pixels a side, and the focus frame below
      // uses the enlarged area. A TextRect of 10, 5, 65, 20 becomes 10, 5, 64, 20, then 5, 0, 69,
      // 25 when pressed.
      InflateRect(texte, 5, 5);
      DessinerImageEtat(&image, texte, true, true);
    } else if (sourisDessus_) {
      InflateRect(texte, 3, 3);
      DessinerImageEtat(&image, texte, true, false);
    } else {
      InflateRect(texte, 1, 1);
      DessinerImageEtat(&image, texte, false, false);
    }
  }
  image.SetTransparent(true);
  image.SetTransparentColor(clFuchsia);
  fond.Canvas()->Draw(0, 0, &image);
  if (Focused() && canFocused_) {
    fond.Canvas()->Font()->SetColor(clBlack);
    fond.Canvas()->Brush()->SetStyle(bsSolid);
    DessinerCadrePointille(fond.Canvas(), texte, clWhite, true);
  }
  canvas_.Draw(0, 0, &fond);
}

// Draws the element's picture for the state, then the glyph and text over it. The colour is set
// after the skin font is assigned, since the assignment would overwrite it.
void TQSbsSkinButton::DessinerImageEtat(TBitmap* image, const TRect& rect, bool actif, bool enfonce) {
  TbsDataSkinControl* e = SkinLink()->Element();
  TbsSkinData* d = SkinData();
  TCanvas* c = image->Canvas();
  if (e && d) {
    const Integer etat = !enabled_ ? 3 : enfonce ? 2 : actif ? 1 : 0;
    DrawSkinPicture(c, {0, 0, image->Width(), image->Height()}, d->Pictures(e->PictureIndex), e->StateRect(etat), *e);
    TFont f;
    SkinLink()->FontInUse(f);
    c->Font()->Assign(f);
    TColor couleur = !enabled_ ? couleurDesactivee_ : enfonce ? e->DownFontColor : actif ? e->ActiveFontColor : e->FontColor;
    c->Font()->SetColor(couleur);
    if (actif && enabled_) c->Font()->SetStyle({fsBold});
  }
  DessinerGlypheEtLibelle(c, rect, margin_, spacing_, layout_, GetText(), &glyph_, numGlyphs_,
                          EtatGlypheBouton(down_, sourisDessus_, enabled_, numGlyphs_), enfonce);
}

// Pressed wins over hovered, and a focused button looks like a hovered one. The dotted focus frame
// lies 3 pixels inside the border.
void TQSbsSkinButton::DessinerSansSkin(TCanvas* c) {
  const TRect r{0, 0, width_, height_};
  const bool enfonce = MontreEnfonce();
  TColor cadre = clBtnShadow, fond = clBtnFace;
  if (enfonce) {
    cadre = clNavy;
    fond = TColor(0xB59385);
  } else if (sourisDessus_ || Focused()) {
    cadre = clNavy;
    fond = TColor(0xD2BDB6);
  }
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(fond);
  c->FillRect(r);
  c->Brush()->SetColor(cadre);
  c->FrameRect(r);
  c->Font()->Assign(font_);
  c->Font()->SetColor(enabled_ ? font_.Color() : clBtnShadow);
  DessinerGlypheEtLibelle(c, r, margin_, spacing_, layout_, GetText(), &glyph_, numGlyphs_,
                          EtatGlypheBouton(down_, sourisDessus_, enabled_, numGlyphs_), enfonce);
  if (Focused() && canFocused_) {
    TRect cadreFocus = r;
    InflateRect(cadreFocus, -3, -3);
    DessinerCadrePointille(c, cadreFocus, clBlack, true);
  }
}

// --- scroll bar -------------------------------------------------------------------------------------

TQSbsSkinScrollBar::TQSbsSkinScrollBar(TComponent* owner) : TScrollBar(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this);
}

TQSbsSkinScrollBar::~TQSbsSkinScrollBar() { skin_.reset(); }

bool TQSbsSkinScrollBar::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TScrollBar::GetInterface(iid, obj);
}

void TQSbsSkinScrollBar::WMEraseBkgnd(TMessage& m) {
  PrendreSkinParent(skin_);
  TScrollBar::WMEraseBkgnd(m);
}

// --- gauge ------------------------------------------------------------------------------------------

TQSbsSkinGauge::TQSbsSkinGauge(TComponent* owner) : TbsSkinCustomControl(owner) {
  skin_ = std::make_unique<TQSBSCustomSkinnable>(this);
  SetSkinDataName("gauge");
  width_ = 100;
  height_ = 17;
}

TQSbsSkinGauge::~TQSbsSkinGauge() { skin_.reset(); }

bool TQSbsSkinGauge::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TbsSkinCustomControl::GetInterface(iid, obj);
}

// Raises the current value if it falls below the new minimum: a value of 10 becomes 50 with a
// minimum of 50.
void TQSbsSkinGauge::SetMinValue(Integer v) {
  min_ = v;
  value_ = std::max(value_, min_);
  Invalidate();
}

void TQSbsSkinGauge::SetMaxValue(Integer v) {
  max_ = v;
  value_ = std::min(value_, max_);
  Invalidate();
}

void TQSbsSkinGauge::SetValue(Integer v) {
  // std::clamp is undefined when its lower bound exceeds the upper one, which can happen between
  // setting the two limits. The inner max prevents it: with a minimum of 10 and a maximum of 0,
  // the value is 10.
  value_ = std::clamp(v, min_, std::max(min_, max_));
  Invalidate();
}

void TQSbsSkinGauge::SetProgressText(const std::string& s) {
  progressText_ = s;
  Invalidate();
}

void TQSbsSkinGauge::SetQSCouleur(TColor c) {
  if (c == couleur_) return;
  const TColor ancienne = couleur_;
  couleur_ = c;
  if (copie_ && !copie_->Empty())
    if (auto* d = dynamic_cast<TQSbsSkinData*>(SkinData())) d->RecolorerCouleur(copie_.get(), ancienne, false, c);
  Invalidate();
}

void TQSbsSkinGauge::GetSkinData() {
  TbsDataSkinControl* e = SkinLink()->Element();
  auto* d = dynamic_cast<TQSbsSkinData*>(SkinData());
  // Cleared before the tests, so that a skin without a usable picture leaves no stale copy;
  // CreateControlSkinImage then draws the plain gauge.
  copie_.reset();
  couleurSkin_ = clNone;
  if (!e || !d || e->PictureIndex < 0 || e->PictureIndex >= d->PictureCount()) return;
  copie_ = std::make_unique<TBitmap>();
  // Recolouring works on a private copy, as the skin's own picture serves its other users too.
  copie_->Assign(d->Pictures(e->PictureIndex));
  // The bar is the element's hot picture (its filled state).
  const TRect barre = IsRectEmpty(e->ActiveSkinRect) ? e->SkinRect : e->ActiveSkinRect;
  TBitmap partie;
  partie.SetPixelFormat(pf32bit);
  partie.SetSize(std::max(1, barre.Width()), std::max(1, barre.Height()));
  partie.Canvas()->CopyRect({0, 0, barre.Width(), barre.Height()}, copie_->Canvas(), barre);
  // The colour to replace is measured on the filled bar alone, because the rest of the picture
  // could outweigh it.
  couleurSkin_ = TUtilitairesCouleur::CouleurDominante(&partie);
  if (couleurSkin_ != couleur_) d->RecolorerCouleur(copie_.get(), couleurSkin_, false, couleur_);
}

// The product is computed in 64 bits so that wide ranges do not overflow. For 200 pixels, a range
// of 0 to 300 and a value of 50, the bar is 10000 / 300 = 33 pixels wide. An empty or reversed
// range gives no bar.
TRect TQSbsSkinGauge::RectangleBarre(const TRect& r) const {
  const Integer etendue = max_ - min_;
  const Integer largeur = etendue > 0 ? Integer(Int64(r.Width()) * (value_ - min_) / etendue) : 0;
  return {r.Left, r.Top, r.Left + largeur, r.Bottom};
}

void TQSbsSkinGauge::CreateControlDefaultImage(TBitmap* b) {
  TCanvas* c = b->Canvas();
  const TRect r{0, 0, b->Width(), b->Height()};
  const TJeuxCouleurs jeu = JeuDeSkin(dynamic_cast<TQSbsSkinData*>(SkinData()));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect(r);
  TRect interieur = r;
  InflateRect(interieur, -2, -2);
  c->Brush()->SetColor(couleur_);
  c->FillRect(RectangleBarre(interieur));
  c->Brush()->SetColor(jeu.Couleurs[5]);
  c->FrameRect(r);
  std::string texte = progressText_;
  // The percentage is cut to a whole number, 50 out of 300 giving "16 %", and is appended directly
  // to the progress text. The range test avoids a division by zero.
  if (ShowPercent && max_ > min_) texte += Format("%d %%", {Integer(Int64(value_ - min_) * 100 / (max_ - min_))});
  if (!texte.empty()) {
    c->Font()->Assign(*DefaultFont());
    c->Brush()->SetStyle(bsClear);
    TRect t = r;
    c->DrawText(texte, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void TQSbsSkinGauge::CreateControlSkinImage(TBitmap* b) {
  TbsDataSkinControl* e = SkinLink()->Element();
  if (!e || !copie_) {
    CreateControlDefaultImage(b);
    return;
  }
  const TRect r{0, 0, b->Width(), b->Height()};
  // The empty gauge is drawn over the whole area first, then the filled picture over the part that
  // RectangleBarre returns.
  DrawSkinPicture(b->Canvas(), r, copie_.get(), e->SkinRect, *e);
  if (!IsRectEmpty(e->ActiveSkinRect)) {
    TRect barre = RectangleBarre(r);
    if (barre.Width() > 0) DrawSkinPicture(b->Canvas(), barre, copie_.get(), e->ActiveSkinRect, *e);
  }
}

void TQSbsSkinGauge::Dispatch(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND) PrendreSkinParent(skin_);
  TbsSkinCustomControl::Dispatch(m);
  if (m.Msg == WM_SIZE && FIndex() >= 0) {
    // A window region does not follow the window's size, so it is rebuilt after the base class has
    // handled the change. Windows owns the region once it is set, so it must not be deleted here.
    if (HandleAllocated()) SetWindowRgn(Handle(), RegionBouton(this, 0), true);
  }
}

// --- panels -----------------------------------------------------------------------------------------

TQSbsSkinPanel::TQSbsSkinPanel(TComponent* owner) : TbsSkinCustomControl(owner) {
  skin_ = std::make_unique<TQSBSCustomSkinnable>(this);
  SetSkinDataName("panel");
  height_ = 17;
}

TQSbsSkinPanel::~TQSbsSkinPanel() { skin_.reset(); }

bool TQSbsSkinPanel::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TbsSkinCustomControl::GetInterface(iid, obj);
}

void TQSbsSkinPanel::Dispatch(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND) PrendreSkinParent(skin_);
  TbsSkinCustomControl::Dispatch(m);
}

void TQSbsSkinPanel::ChangeSkinData() {
  TbsSkinCustomControl::ChangeSkinData();
  // Passing null removes the region left by the previous skin when the new one has no element for
  // the panel.
  if (HandleAllocated()) SetWindowRgn(Handle(), FIndex() >= 0 ? RegionBouton(this, 0) : nullptr, true);
}

void TQSbsSkinPanel::CreateControlDefaultImage(TBitmap* b) {
  const TJeuxCouleurs jeu = JeuDeSkin(dynamic_cast<TQSbsSkinData*>(SkinData()));
  TCanvas* c = b->Canvas();
  const TRect r{0, 0, b->Width(), b->Height()};
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(jeu.Couleurs[0]);
  c->FillRect(r);
  c->Brush()->SetColor(jeu.Couleurs[3]);
  c->FrameRect(r);
  if (!GetText().empty()) {
    c->Font()->Assign(font_);
    c->Brush()->SetStyle(bsClear);
    TRect t = r;
    t.Left += 4;
    c->DrawText(GetText(), t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
}

TQSbsSkinPanelEdit::TQSbsSkinPanelEdit(TComponent* owner) : TQSbsSkinPanel(owner) {
  parentFont_ = false;
  font_.SetName("Arial");
  font_.SetSize(8);
  font_.SetStyle({fsBold});
  font_.SetColor(clBlack);
}

// Insets the rectangle by style, and returns it unchanged for styles other than 0 and 1. From 0,
// 0, 100, 17, style 0 gives 2, 2, 100, 17 and style 1 gives 2, 1, 99, 17.
TRect TQSbsSkinPanelEdit::ZoneSaisie(Integer style, TRect r) {
  if (style == 0) {
    r.Left += 2;
    r.Top += 2;
  } else if (style == 1) {
    r.Left += 2;
    r.Right -= 1;
    r.Top += 1;
  }
  return r;
}

// --- list view ---------------------------------------------------------------------------------------------

TQSbsSkinListView::TQSbsSkinListView(TComponent* owner) : TListView(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this);
  height_ = 17;
}

TQSbsSkinListView::~TQSbsSkinListView() { skin_.reset(); }

bool TQSbsSkinListView::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TListView::GetInterface(iid, obj);
}

void TQSbsSkinListView::WMEraseBkgnd(TMessage& m) {
  PrendreSkinParent(skin_);
  TListView::WMEraseBkgnd(m);
}

// --- gauge with labels ----------------------------------------------------------------------------------

TQSbsSkinGaugeLabels::TInfosLibelle::TInfosLibelle(TQSbsSkinGaugeLabels* proprietaire, TLabel* libelle)
    : proprietaire_(proprietaire), libelle_(libelle) {
  caption_ = libelle_->GetText();
}

const std::string& TQSbsSkinGaugeLabels::TInfosLibelle::Caption() const { return caption_; }

void TQSbsSkinGaugeLabels::TInfosLibelle::SetCaption(const std::string& s) {
  caption_ = s;
  libelle_->SetCaption(s);
  // The width is set before Disposer, which reads it to place the gauge. A text 18 pixels wide
  // gives a 28-pixel label.
  if (autosize_) libelle_->SetWidth(TQSRetaillageObjet::LargeurTexte(*libelle_->Font(), s) + 10);
  proprietaire_->Disposer();
}

void TQSbsSkinGaugeLabels::TInfosLibelle::SetWidth(Integer w) {
  // With autosize the text decides the width, so a width given by code is ignored.
  if (autosize_) return;
  libelle_->SetWidth(w);
  proprietaire_->Disposer();
}

void TQSbsSkinGaugeLabels::TInfosLibelle::SetVisible(bool v) {
  libelle_->SetVisible(v);
  proprietaire_->Disposer();
}

void TQSbsSkinGaugeLabels::TInfosLibelle::SetAutosize(bool v) {
  autosize_ = v;
  if (v) libelle_->SetWidth(TQSRetaillageObjet::LargeurTexte(*libelle_->Font(), caption_));
  proprietaire_->Disposer();
}

TQSbsSkinGaugeLabels::TQSbsSkinGaugeLabels(TComponent* owner) : TCustomControl(owner) {
  // The function passed here runs with the skin data: it takes the skin's background colour and
  // the height of the gauge's element, so that the picture is not stretched vertically.
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) {
    SetColor(d->SkinJeuxCouleurs().Couleurs[0]);
    if (gauge_) {
      TbsDataSkinControl* e = gauge_->SkinLink()->Element();
      if (e && !IsRectEmpty(e->SkinRect)) SetHeight(e->SkinRect.Height());
    }
  });
  width_ = 200;
  height_ = 17;
  gauge_ = new TQSbsSkinGauge(this);
  gauge_->SetParent(this);
  auto libelle = [this](const char* texte, TAlignment a) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    // Automatic sizing is off because Disposer relies on the widths kept by the TInfosLibelle
    // objects.
    l->SetAutoSize(false);
    l->SetParentFont(false);
    l->Font()->SetName("Arial");
    l->Font()->SetSize(8);
    l->Font()->SetStyle({fsBold});
    l->Font()->SetColor(clBlack);
    l->SetLayout(tlCenter);
    l->SetAlignment(a);
    l->SetWidth(20);
    l->SetCaption(texte);
    return l;
  };
  min_ = std::make_unique<TInfosLibelle>(this, libelle("0", taLeftJustify));
  max_ = std::make_unique<TInfosLibelle>(this, libelle("100", taRightJustify));
  SetCaption("");
  Disposer();
}

// The two TInfosLibelle objects point to labels owned by this control, so they go before the base
// class frees its components.
TQSbsSkinGaugeLabels::~TQSbsSkinGaugeLabels() {
  min_.reset();
  max_.reset();
  skin_.reset();
}

bool TQSbsSkinGaugeLabels::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomControl::GetInterface(iid, obj);
}

void TQSbsSkinGaugeLabels::SetMinValue(Integer v) {
  if (!gauge_) return;
  gauge_->SetMinValue(v);
  // A hidden label, or one whose Automatique is off, keeps its caption. SetCaption also lays the
  // control out again.
  if (min_ && min_->Visible() && min_->Automatique) min_->SetCaption(IntToStr(v));
}

void TQSbsSkinGaugeLabels::SetMaxValue(Integer v) {
  if (!gauge_) return;
  gauge_->SetMaxValue(v);
  if (max_ && max_->Visible() && max_->Automatique) max_->SetCaption(IntToStr(v));
}

void TQSbsSkinGaugeLabels::SetValue(Integer v) {
  if (!gauge_) return;
  gauge_->SetValue(v);
  // Shows the value the gauge kept, not the one requested: with a maximum of 100, asking for 150
  // displays 100.
  if (ProgressTextAutomatique) gauge_->SetProgressText(IntToStr(gauge_->Value()));
}

// Puts the visible labels at the two ends and gives the gauge the rest. At 200 pixels wide with
// two 20-pixel labels, the gauge runs from 20 to 180; hiding one label hands its space to the
// gauge. Returns early while any of the three parts is missing, as during construction.
void TQSbsSkinGaugeLabels::Disposer() {
  if (!gauge_ || !min_ || !max_) return;
  const TRect r = ClientRect();
  Integer gauche = r.Left, droite = r.Right;
  if (min_->Visible()) {
    min_->Libelle()->SetBounds(r.Left, r.Top, min_->Width(), r.Height());
    gauche += min_->Width();
  }
  if (max_->Visible()) {
    max_->Libelle()->SetBounds(r.Right - max_->Width(), r.Top, max_->Width(), r.Height());
    droite -= max_->Width();
  }
  // The width stops at 0 when the labels together are wider than the control.
  gauge_->SetBounds(gauche, r.Top, std::max(0, droite - gauche), r.Height());
  Invalidate();
}

void TQSbsSkinGaugeLabels::Resize() {
  TCustomControl::Resize();
  Disposer();
}
