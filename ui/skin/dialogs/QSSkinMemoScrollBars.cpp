/*
 * Couples a text memo, whose own scroll bars are turned off, with two skinned bars inside a
 * rounded panel, and submits typing, deleting and pasting to the memo's Limites. Edits and resizes
 * lead to MettreAJourBarres, which measures the text, sets the bars and asks the panel to lay
 * itself out; moving a bar sends a scroll message back to the memo. The panel forwards the memo's
 * mouse, key and focus events as its own. Memo and panel point at each other, so the panel creates
 * the bars before the memo and clears the memo's pointer when it is destroyed.
 */
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

#include <algorithm>

#include "platform/qt/Clipbrd.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/ServicesApplication.h"
#include "framework/JeuxCouleurs.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace {

// The lines of a text as the edit control counts them: a final line break
// makes one more, empty line.
std::vector<std::string> Lignes(const std::string& t) {
  std::vector<std::string> l;
  size_t d = 0;
  for (;;) {
    const size_t f = t.find("\r\n", d);
    if (f == std::string::npos) {
      l.push_back(t.substr(d));
      return l;
    }
    l.push_back(t.substr(d, f - d));
    d = f + 2;
  }
}

// Line of a position, and the position where that line starts.
Integer LigneDe(const std::string& t, Integer pos, Integer& debut) {
  Integer ligne = 0;
  debut = 0;
  for (size_t f = t.find("\r\n"); f != std::string::npos && Integer(f) < pos; f = t.find("\r\n", f + 2)) {
    ++ligne;
    debut = Integer(f) + 2;
  }
  return ligne;
}

// The position of (ligne, colonne).
Integer Position(const std::vector<std::string>& lignes, Integer ligne, Integer colonne) {
  Integer p = 0;
  for (Integer i = 0; i < ligne && i < Integer(lignes.size()); ++i) p += Integer(lignes[size_t(i)].size()) + 2;
  return p + colonne;
}

}  // namespace

// --- the memo ----------------------------------------------------------------

TMemoArrondi::TMemoArrondi(TComponent* owner) : TQSSkinMemo(owner) {
  Arrondi()->SetRayonCourbure(2);
  Arrondi()->SetCoinsArrondis(TCoinsArrondis{akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  Arrondi()->SetParentRayonCourbure(false);
  Arrondi()->SetParentCoinsArrondis(false);
  Arrondi()->SetBordure(false);
  Arrondi()->SetARecalculer(true);
  SetScrollBars(ssNone);
  BorderStyle = bsNone;
  // The edit menu's "Coller" goes through the paste rules.
  TQSSkinMemo::OnPopup = [this](TObject* menu) {
    if (MenuEdition())
      if (TMenuItem* coller = MenuEdition()->Items()->Find("Coller"))
        coller->OnClick = [this](TObject*) { Coller(); };
    if (Panneau && Panneau->OnPopup) Panneau->OnPopup(menu);
  };
}

void TMemoArrondi::Message(const std::string& texte) { MontrerMessage("", texte); }

std::vector<std::string> TMemoArrondi::LignesBrutes() const { return Lignes(Text()); }

// A null bar unlinks: later updates skip it. Otherwise the bar starts with an empty range and is
// then measured against the text.
void TMemoArrondi::LierBarreHorizontale(TQSbsSkinScrollBar* b) {
  hor_ = b;
  if (!b) return;
  b->SetParams(0, 0, 0);
  b->OnChange = [this](TObject* s) { BarreHChange(s); };
  MettreAJourBarres();
}

void TMemoArrondi::LierBarreVerticale(TQSbsSkinScrollBar* b) {
  vert_ = b;
  if (!b) return;
  b->SetParams(0, 0, 0);
  b->OnChange = [this](TObject* s) { BarreVChange(s); };
  MettreAJourBarres();
}

// Sets only the resting state: shown but disabled when the bars stay visible, hidden but enabled
// when they appear on demand. MettreAJourBarres must follow, to enable or show the bars the text
// needs.
void TMemoArrondi::AppliquerVisibiliteBarres() {
  const bool v = Barres == ssVertical || Barres == ssBoth, h = Barres == ssHorizontal || Barres == ssBoth;
  if (ScrollBarsTjsVisible) {
    if (vert_) {
      vert_->SetVisible(v);
      vert_->SetEnabled(false);
    }
    if (hor_) {
      hor_->SetVisible(h);
      hor_->SetEnabled(false);
    }
  } else {
    for (TQSbsSkinScrollBar* b : {vert_, hor_})
      if (b) {
        b->SetVisible(false);
        b->SetEnabled(true);
      }
  }
}

void TMemoArrondi::MettreAJourBarres() {
  // Realigning the parent can resize the memo and come back here, so a nested call returns at
  // once. Nothing is measured while the component is loading.
  if (miseAJour_ || ComponentState().Contains(csLoading)) return;
  miseAJour_ = true;
  const bool vAvant = vert_ && vert_->Visible(), hAvant = hor_ && hor_->Visible();
  const auto regler = [](TQSbsSkinScrollBar* b, Integer max, Integer page, Integer pos) {
    // The handler is taken off while the values change and put back after, so that setting a bar
    // from the memo does not scroll the memo in turn.
    TNotifyEvent garde = std::move(b->OnChange);
    b->SetPageSize(0);
    b->SetParams(pos, 0, max);
    b->SetPageSize(page);
    b->OnChange = std::move(garde);
  };
  // What a useful bar means depends on the mode: enabled when bars stay visible, shown when they
  // come on demand.
  const auto montrer = [this](TQSbsSkinScrollBar* b, bool utile) {
    if (ScrollBarsTjsVisible)
      b->SetEnabled(utile);
    else
      b->SetVisible(utile);
  };
  if (vert_) {
    if (!Visible()) {
      vert_->SetVisible(false);
    } else if (Barres == ssVertical || Barres == ssBoth) {
      const Integer visibles = LignesVisibles();
      // The edit control counts the lines as displayed, wrapped ones included, which LignesBrutes
      // would not. With 30 lines and 10 visible, the bar gets range 0 to 30 and page 11.
      const Integer n = Integer(Perform(EM_GETLINECOUNT, 0, 0));
      const Integer premiere = Integer(Perform(EM_GETFIRSTVISIBLELINE, 0, 0));
      if (visibles < n) {
        regler(vert_, n, visibles + 1, premiere);
        montrer(vert_, true);
      } else {
        regler(vert_, 0, 0, 0);
        montrer(vert_, false);
      }
    } else {
      vert_->SetVisible(false);
    }
  }
  if (hor_) {
    if (Barres == ssHorizontal || Barres == ssBoth) {
      // The text's width against the memo's: the widest line in its font.
      Integer large = 0;
      // Wrapped text never exceeds the memo's width, so the widest line stays 0 and the horizontal
      // bar is not needed.
      if (!WordWrap()) {
        TCanvas mesure;
        mesure.Font()->Assign(*Font());
        for (const std::string& l : LignesBrutes()) large = std::max(large, mesure.TextWidth(l));
      }
      const Integer page = ClientWidth();
      if (page > 0 && page < large) {
        regler(hor_, large, page, std::min(hor_->Position(), large));
        montrer(hor_, true);
      } else {
        regler(hor_, 0, 0, 0);
        montrer(hor_, false);
      }
    } else {
      hor_->SetVisible(false);
    }
  }
  // An aligned memo gets its place from its parent, which has to share out the room again, but
  // only when a bar has appeared or gone.
  if (Align() != alNone && Parent() && ((vert_ && vert_->Visible() != vAvant) || (hor_ && hor_->Visible() != hAvant)))
    Parent()->Realign();
  // The guard is lowered before Disposer, so a memo resized by the new layout can measure its text
  // again.
  miseAJour_ = false;
  if (Panneau) Panneau->Disposer();
}

void TMemoArrondi::BarreVChange(TObject*) {
  if (!vert_) return;
  const Integer premiere = Integer(Perform(EM_GETFIRSTVISIBLELINE, 0, 0));
  Perform(EM_LINESCROLL, 0, vert_->Position() - premiere);
  Invalidate();
}

void TMemoArrondi::BarreHChange(TObject*) {
  if (!hor_) return;
  // WM_HSCROLL carries the position in 16 bits, hence the clamp to 65535; a larger value would
  // wrap round.
  Perform(WM_HSCROLL, MakeLong(SB_THUMBPOSITION, Word(std::clamp<Integer>(hor_->Position(), 0, 0xFFFF))), 0);
  Invalidate();
}

// Limites judges the key before the base class sees it. A refused key becomes 0 and is not passed
// on, so the text stays unchanged and the line and column in the decision still match it.
void TMemoArrondi::KeyPress(char& key) {
  if (Limites.Actives()) {
    const std::string t = Text();
    const std::vector<std::string> lignes = Lignes(t);
    Integer debut = 0;
    const Integer p = SelStart();
    const Integer L = LigneDe(t, p, debut);
    const TDecisionMemo d = Limites.Caractere(lignes, L, p - debut, key);
    if (d.Refusee) {
      key = 0;
      // Only Enter says why: a full line or a refused join is silent here.
      if (d.DeplacerCurseur) {
        if (!d.Message.empty()) Message(d.Message);
        SetSelStart(Position(lignes, d.Ligne, d.Colonne));
        SetSelLength(0);
      }
    }
  }
  if (key) TQSSkinMemo::KeyPress(key);
}

// Ctrl+V and Shift+Insert are consumed here, so the base class does not paste a second time
// without the limits.
void TMemoArrondi::KeyDown(Word& key, TShiftState shift) {
  if ((key == 'V' && shift.Contains(ssCtrl)) || (key == VK_INSERT && shift.Contains(ssShift))) {
    key = 0;
    Coller();
    return;
  }
  if (key == VK_DELETE && Limites.Actives()) {
    const std::string t = Text();
    Integer debut = 0;
    const Integer p = SelStart();
    const Integer L = LigneDe(t, p, debut);
    const TDecisionMemo d = Limites.Suppression(Lignes(t), L, p - debut);
    if (d.Refusee) {
      key = 0;
      Message(d.Message);
      return;
    }
  }
  TQSSkinMemo::KeyDown(key, shift);
  // Arrow and page keys can scroll the text without changing it, so the bars are set again after
  // the base class has handled the key.
  MettreAJourBarres();
}

// CollerDansTexte works on a copy of the text, so a refused paste leaves the memo and its
// selection untouched.
void TMemoArrondi::Coller() {
  if (InterdireEvenementColler || ReadOnly()) return;
  if (!Clipboard()->HasFormat(CF_TEXT)) return;
  std::string t = Text();
  Integer caret = 0;
  const TDecisionMemo d = Limites.CollerDansTexte(t, SelStart(), SelLength(), Clipboard()->AsText(), caret);
  if (d.Refusee) {
    Message(d.Message);
    return;
  }
  SetText(t);
  // The caret is placed after SetText, since replacing the text loses the old position.
  SetSelStart(caret);
  SetSelLength(0);
  Change();
}

// The panel's OnChange runs before the repair. The text is read only after it, so an edit made by
// that handler is repaired too.
void TMemoArrondi::Change() {
  TQSSkinMemo::Change();
  if (Panneau && Panneau->OnChange) Panneau->OnChange(Panneau);
  std::string t = Text();
  if (Limites.ReparerTexte(t)) {
    // A repair can shorten the text, so the caret is held within the new length.
    const Integer caret = std::min<Integer>(SelStart(), Integer(t.size()));
    SetText(t);
    SetSelStart(caret);
  }
  MettreAJourBarres();
  Invalidate();
}

void TMemoArrondi::Resize() {
  TQSSkinMemo::Resize();
  MettreAJourBarres();
}

void TMemoArrondi::Dispatch(TMessage& m) {
  // Pastes that arrive as a message rather than a key follow the same rules, and the message stops
  // here.
  if (m.Msg == WM_PASTE) {
    Coller();
    return;
  }
  TQSSkinMemo::Dispatch(m);
}

// --- the panel -------------------------------------------------------------

TQSSkinMemoScrollBars::TQSSkinMemoScrollBars(TComponent* owner)
    : TQSCustomPanelArrondi(owner),
      skin_(std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); })) {
  SetBevelOuter(bvNone);
  SetCaption("");
  Arrondi()->SetCoinsArrondis(TCoinsArrondis{akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  Arrondi()->SetRayonCourbure(2);
  Arrondi()->SetBordure(true);
  Arrondi()->SetLargeurBordure(1);
  const TColor gris = JeuCouleurs(JeuCouleursSouris).Couleurs[3];
  Arrondi()->CouleurBordure()->SetCouleurActive(gris);
  Arrondi()->CouleurBordure()->SetCouleurInactive(gris);
  vert_ = new TQSbsSkinScrollBar(this);
  vert_->SetName("FVScroll");
  vert_->SetKind(sbVertical);
  vert_->SetTabStop(false);
  vert_->SetVisible(false);
  vert_->SetParent(this);
  hor_ = new TQSbsSkinScrollBar(this);
  hor_->SetName("FHScroll");
  hor_->SetKind(sbHorizontal);
  hor_->SetTabStop(false);
  hor_->SetVisible(false);
  hor_->SetParent(this);
  // The bars already exist at this point: once Panneau is set, a resize of the memo can reach
  // Disposer, which uses both bars and memo_.
  memo_ = new TMemoArrondi(this);
  memo_->Panneau = this;
  memo_->SetParent(this);
  memo_->SetParentFont(true);
  memo_->SetParentShowHint(true);
  memo_->OnClick = [this](TObject*) { if (OnClick) OnClick(this); };
  memo_->OnDblClick = [this](TObject*) { if (OnDblClick) OnDblClick(this); };
  memo_->OnEnter = [this](TObject*) { if (OnEnter) OnEnter(this); };
  memo_->OnExit = [this](TObject*) { if (OnExit) OnExit(this); };
  memo_->OnKeyDown = [this](TObject*, Word& k, TShiftState s) { if (OnKeyDown) OnKeyDown(this, k, s); };
  memo_->OnKeyUp = [this](TObject*, Word& k, TShiftState s) { if (OnKeyUp) OnKeyUp(this, k, s); };
  memo_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
  };
  memo_->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    // Dragging a selection can scroll the memo, so the bars are brought up to date before the
    // panel's handler runs.
    memo_->MettreAJourBarres();
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
  };
  memo_->OnMouseMove = [this](TObject*, TShiftState s, Integer x, Integer y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
  };
  memo_->OnMouseEnter = [this](TObject*) { if (OnMouseEnter) OnMouseEnter(this); };
  memo_->OnMouseLeave = [this](TObject*) { if (OnMouseLeave) OnMouseLeave(this); };
  // Linking measures the text and lays the panel out, which is why it comes after the children and
  // their handlers are set.
  memo_->LierBarreHorizontale(hor_);
  memo_->LierBarreVerticale(vert_);
}

// The memo belongs to the panel as a component and outlives this destructor's body; with the
// pointer cleared, it no longer calls into a panel being taken apart.
TQSSkinMemoScrollBars::~TQSSkinMemoScrollBars() { memo_->Panneau = nullptr; }

bool TQSSkinMemoScrollBars::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomPanelArrondi::GetInterface(iid, obj);
}

void TQSSkinMemoScrollBars::AppliquerSkin(TQSbsSkinData* donnees) {
  if (donnees) SetColor(donnees->SkinJeuxCouleurs().Couleurs[3]);
}

// The order matters: the resting state first, then the measure that decides which bars are needed,
// then the layout, which reads their visibility.
void TQSSkinMemoScrollBars::SetScrollBars(TScrollStyle s) {
  memo_->Barres = s;
  memo_->AppliquerVisibiliteBarres();
  memo_->MettreAJourBarres();
  Disposer();
  Invalidate();
}

void TQSSkinMemoScrollBars::SetScrollBarsTjsVisible(bool v) {
  memo_->ScrollBarsTjsVisible = v;
  memo_->AppliquerVisibiliteBarres();
  memo_->MettreAJourBarres();
  Disposer();
  Invalidate();
}

void TQSSkinMemoScrollBars::SetTexte(const std::string& t) {
  memo_->SetText(t);
  memo_->MettreAJourBarres();
}

void TQSSkinMemoScrollBars::Effacer() {
  memo_->Clear();
  memo_->MettreAJourBarres();
}

void TQSSkinMemoScrollBars::SetName(const std::string& n) {
  TQSCustomPanelArrondi::SetName(n);
  // Guards against a call made before the constructor has created the memo, as SetEnabled does.
  if (memo_) memo_->SetName(n);
}

void TQSSkinMemoScrollBars::SetEnabled(bool v) {
  TQSCustomPanelArrondi::SetEnabled(v);
  if (memo_) memo_->SetEnabled(v);
}

void TQSSkinMemoScrollBars::SetFocus() { memo_->SetFocus(); }

// Keeps 1 pixel free all round for the border. For 200 by 100 with two visible bars of 16, the
// memo gets 182 by 82 at (1, 1), the vertical bar starts at x 183 and the horizontal one at y 83.
// A hidden bar is placed too but takes no room.
void TQSSkinMemoScrollBars::Disposer() {
  const Integer W = Width(), H = Height();
  const bool v = vert_->Visible(), h = hor_->Visible();
  const Integer vw = vert_->Width(), hh = hor_->Height();
  hor_->SetBounds(1, H - hh - 1, W - (v ? vw : 0) - 2, hh);
  vert_->SetBounds(W - vw - 1, 1, vw, H - (h ? hh : 0) - 2);
  memo_->SetBounds(1, 1, W - (v ? vw : 0) - 2, H - (h ? hh : 0) - 2);
}

// Links the bars again because measures asked for during loading were skipped.
void TQSSkinMemoScrollBars::Loaded() {
  TQSCustomPanelArrondi::Loaded();
  memo_->LierBarreHorizontale(hor_);
  memo_->LierBarreVerticale(vert_);
}

void TQSSkinMemoScrollBars::Resize() {
  TQSCustomPanelArrondi::Resize();
  memo_->MettreAJourBarres();
  Disposer();
}

// A background erase also triggers a new measure and layout, so a change that reached neither
// Change nor Resize shows up at the next repaint.
void TQSSkinMemoScrollBars::WMEraseBkgnd(TMessage& m) {
  TQSCustomPanelArrondi::WMEraseBkgnd(m);
  memo_->MettreAJourBarres();
  Disposer();
}
