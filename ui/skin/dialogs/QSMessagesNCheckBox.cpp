/*
 * Lays out a message made of texts, named check boxes, radio buttons and buttons, and a check box
 * at the bottom, with a scroll bar when it is too high. TFrameNCheckBox holds the controls and
 * works in a fixed order: widths first, then texts, then heights and positions.
 * TQSCustomNCheckBox, the dialog's side, passes calls on to that frame and runs Ajuster after a
 * change of content or limits so that the dialog takes the frame's new size. Without such a frame
 * its setters do nothing and its getters return empty values. TQSCustomDelai ends the dialog by
 * itself after a given time.
 */
#include "ui/skin/dialogs/QSMessagesNCheckBox.h"

#include <algorithm>

namespace {

void PoliceMessages(TFont* f, bool gras) {
  f->SetName("Arial");
  f->SetSize(9);
  f->SetColor(clBlack);
  f->SetStyle(gras ? TFontStyles{fsBold} : TFontStyles{});
}

}  // namespace

// --- the frame ------------------------------------------------------------------

bool TFrameNCheckBox::Construire() {
  // Scrolling is done by moving PanelMessages under the frame's own ScrollBar.
  SetAutoScroll(false);
  SetBounds(0, 0, LargeurDefaut, HauteurMinDefaut);
  Font()->SetName("Arial");
  Font()->SetHeight(-12);
  Font()->SetColor(clBlack);
  // Everything that scrolls is placed in this panel; ScrollBar belongs to the frame itself and so
  // stays still.
  PanelMessages = new TPanel(this);
  PanelMessages->SetParent(this);
  PanelMessages->SetBevelOuter(bvNone);
  PanelMessages->SetBevelInner(bvNone);
  PanelMessages->SetParentColor(true);
  PanelMessages->SetCaption("");
  PanelMessages->SetLeft(0);
  PoliceMessages(PanelMessages->Font(), false);
  for (TLabel** l : {&LabelTitreMessage, &LabelMessage, &LabelTitreQuestion, &LabelMessageQuestion}) {
    *l = new TLabel(this);
    (*l)->SetParent(PanelMessages);
    (*l)->SetAutoSize(true);
    (*l)->SetWordWrap(true);
    // A file's full name, longer than the line, goes on the next lines.
    (*l)->SetBreakLongWords(true);
    (*l)->SetLeft(15);
    PoliceMessages((*l)->Font(), *l == LabelTitreMessage || *l == LabelTitreQuestion);
  }
  // Holds the controls added by name, and stays hidden until there is one.
  PanelCheckBox = new TPanel(this);
  PanelCheckBox->SetParent(PanelMessages);
  PanelCheckBox->SetBevelOuter(bvNone);
  PanelCheckBox->SetBevelInner(bvNone);
  PanelCheckBox->SetParentColor(true);
  PanelCheckBox->SetCaption("");
  PanelCheckBox->SetLeft(30);
  PanelCheckBox->SetVisible(false);
  // Kept out of controles_: it has its own place at the bottom and is not found by name.
  CheckBoxBas = new TQSSkinCheckBox(this);
  CheckBoxBas->SetParent(PanelMessages);
  CheckBoxBas->SetLeft(7);
  CheckBoxBas->SetVisible(false);
  ScrollBar = new TQSbsSkinScrollBar(this);
  ScrollBar->SetParent(this);
  ScrollBar->SetKind(sbVertical);
  ScrollBar->SetWidth(19);
  // In pixels: an arrow or a notch of the wheel moves a line of text.
  ScrollBar->SmallChange = 15;
  ScrollBar->SetVisible(false);
  ScrollBar->OnChange = [this](TObject* s) { ScrollBarChange(s); };
  // Only after all the controls exist: these methods test PanelMessages alone and then use the
  // others directly.
  AjusterLargeurs();
  AfficherTextes();
  DisposerMessages();
  return true;
}

TFrameNCheckBox::~TFrameNCheckBox() {
  for (auto& [nom, c] : controles_) c->Free();
  controles_.clear();
}

void TFrameNCheckBox::AjusterLargeurs() {
  // The limits can be set before Construire has made the controls; the values are kept and applied
  // there.
  if (!PanelMessages) return;
  // The visible bar takes its 19 pixels plus 2. For a width of 400 the panel is then 379, the
  // texts 349 and PanelCheckBox 334; without the bar they are 400, 370 and 355. Texts start at 15
  // and PanelCheckBox at 30, so both end at the same right edge.
  const Integer s = ScrollBar->Visible() ? ScrollBar->Width() + 2 : 0;
  SetWidth(largeur_);
  PanelMessages->SetWidth(largeur_ - s);
  const Integer w = largeur_ - s - 30;
  for (TLabel* l : {LabelTitreMessage, LabelMessage, LabelTitreQuestion, LabelMessageQuestion}) {
    // Equal minimum and maximum pin the width, which leaves automatic sizing only the height to
    // change as the text wraps.
    l->Constraints()->SetMinWidth(w);
    l->Constraints()->SetMaxWidth(w);
    l->SetWidth(w);
  }
  CheckBoxBas->SetWidth(w);
  PanelCheckBox->SetWidth(w - 15);
  for (auto& [nom, c] : controles_) {
    if (auto* cbrb = dynamic_cast<TQSCustomCBRB*>(c)) {
      // The height has to follow from the new width. Automatic sizing is therefore off and the
      // caption empty while the width changes, and both come back afterwards. Plain buttons keep
      // their width.
      std::string libelle = cbrb->Caption();
      cbrb->SetCaption("");
      cbrb->SetAutoSizeCase(false);
      cbrb->SetWidth(PanelCheckBox->Width() - cbrb->Left());
      cbrb->SetCaption(libelle);
      cbrb->SetAutoSizeCase(true);
    }
  }
  // The new widths may have changed the heights, so the stack is rebuilt.
  EmpilerControles();
}

void TFrameNCheckBox::AfficherTextes() {
  if (!PanelMessages) return;
  // An empty text is hidden, and DisposerMessages gives a hidden label no room at all.
  LabelTitreMessage->SetVisible(!titreMessage_.empty());
  LabelMessage->SetVisible(!message_.empty());
  LabelTitreQuestion->SetVisible(!titreQuestion_.empty());
  LabelMessageQuestion->SetVisible(!messageQuestion_.empty());
  CheckBoxBas->SetVisible(!texteCheckBoxBas_.empty());
  LabelTitreMessage->SetCaption(titreMessage_);
  LabelMessage->SetCaption(message_);
  LabelTitreQuestion->SetCaption(titreQuestion_);
  LabelMessageQuestion->SetCaption(messageQuestion_);
  CheckBoxBas->SetCaption(texteCheckBoxBas_);
}

void TFrameNCheckBox::EmpilerControles() {
  // Two controls 17 high get tops 0 and 21; h ends at 42 and the panel is 40 high, leaving 2
  // pixels under the last one. A hidden control still takes its place.
  Integer h = 0;
  for (auto& [nom, c] : controles_) {
    c->SetTop(h);
    h += c->Height() + 4;
  }
  PanelCheckBox->SetHeight(controles_.empty() ? 0 : h - 2);
}

void TFrameNCheckBox::DisposerMessages() {
  // A layout asked for while one is running is ignored, since the size changes below could
  // otherwise start it again from inside.
  if (!PanelMessages || enDisposition_) return;
  enDisposition_ = true;
  // The first pass finds out whether the bar is needed. If that changes, the texts get another
  // width and a second pass lays them out again. The second pass keeps its result even if the need
  // has flipped once more, so the bar cannot go on and off for ever.
  for (int passe = 0; passe < 2; ++passe) {
    Integer h = 0;
    PanelMessages->SetTop(0);
    for (TLabel* l : {LabelTitreMessage, LabelMessage, LabelTitreQuestion, LabelMessageQuestion}) {
      if (!l->Visible()) continue;
      l->SetTop(h);
      h += l->Height() + 15;
    }
    if (PanelCheckBox->Visible()) {
      // Takes back part of the 15 pixels left under the last text, so the boxes start 8 below it.
      // One text 30 high gives h = 45, then 38; a panel 40 high brings h to 83.
      if (h != 0) h -= 7;
      PanelCheckBox->SetTop(h);
      if (PanelCheckBox->Height() != 0) h += PanelCheckBox->Height() + 5;
    }
    if (CheckBoxBas->Visible()) {
      // Keeps the box near the bottom of a short message and below the rest of a long one. With
      // hauteurMin_ 120, a box 17 high and h = 83, its top is max(83, 99) = 99 and h becomes 116.
      CheckBoxBas->SetTop(std::max(h, hauteurMin_ - CheckBoxBas->Height() - 4));
      h = CheckBoxBas->Top() + CheckBoxBas->Height();
    }
    const bool besoin = h > hauteurMax_;
    if (ScrollBar->Visible() != besoin && passe == 0) {
      // The scroll bar takes its width from the texts: lay out again.
      ScrollBar->SetVisible(besoin);
      // Emptied so that AfficherTextes sets the captions anew and the labels are measured at their
      // new width.
      for (TLabel* l : {LabelTitreMessage, LabelMessage, LabelTitreQuestion, LabelMessageQuestion}) l->SetCaption("");
      AjusterLargeurs();
      AfficherTextes();
      continue;
    }
    PanelMessages->SetHeight(h);
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max: with a
    // minimum of 200 and a maximum of 150, the height is 200. The panel keeps its full height h;
    // only the frame is limited.
    hauteurVoulue_ = std::clamp(h, hauteurMin_, std::max(hauteurMin_, hauteurMax_));
    SetHeight(hauteurVoulue_);
    if (ScrollBar->Visible()) {
      ScrollBar->SetBounds(largeur_ - 18, 0, ScrollBar->Width(), hauteurMax_);
      // The range is the part that does not fit: 500 pixels of content in 300 scroll from 0 to
      // 200. Each layout goes back to the top, in step with the panel's top set to 0 above.
      ScrollBar->SetParams(0, 0, std::max<Integer>(h - hauteurMax_, 0));
    }
    break;
  }
  enDisposition_ = false;
}

// Position 40 puts the panel's top at -40, so the content moves up by as much.
void TFrameNCheckBox::ScrollBarChange(TObject*) { PanelMessages->SetTop(-ScrollBar->Position()); }

// The four text setters share this body. An unchanged text costs no layout; otherwise the captions
// go first, because the label heights that DisposerMessages stacks depend on them.
#define Q_TEXTE(Setter, champ)                         \
  void TFrameNCheckBox::Setter(const std::string& s) { \
    if (s == champ) return;                            \
    champ = s;                                         \
    AfficherTextes();                                  \
    DisposerMessages();                                \
  }
Q_TEXTE(SetTitreMessage, titreMessage_)
Q_TEXTE(SetMessage, message_)
Q_TEXTE(SetTitreQuestion, titreQuestion_)
Q_TEXTE(SetMessageQuestion, messageQuestion_)
#undef Q_TEXTE

void TFrameNCheckBox::SetTexteCheckBoxBas(const std::string& s) {
  if (s == texteCheckBoxBas_) return;
  texteCheckBoxBas_ = s;
  CheckBoxBas->Font()->SetSize(9);
  AfficherTextes();
  DisposerMessages();
}

// The height limits go through the full sequence as well as the width.
#define Q_LIMITE(Setter, champ)            \
  void TFrameNCheckBox::Setter(Integer v) { \
    if (v == champ) return;                \
    champ = v;                             \
    AjusterLargeurs();                     \
    AfficherTextes();                      \
    DisposerMessages();                    \
  }
Q_LIMITE(SetLargeur, largeur_)
Q_LIMITE(SetHauteurMin, hauteurMin_)
Q_LIMITE(SetHauteurMax, hauteurMax_)
#undef Q_LIMITE

void TFrameNCheckBox::AjouterControle(TControl* c, const std::string& libelle, Integer niveau,
                                      const std::string& nom, Integer position, bool coche, TNotifyEvent surClic) {
  c->SetParent(PanelCheckBox);
  // Each level indents by 8 pixels, so level 2 starts at 16.
  c->SetLeft(niveau * 8);
  if (auto* cbrb = dynamic_cast<TQSCustomCBRB*>(c)) {
    cbrb->SetParentFont(true);
    // The starting state is set without notification and before the handler is attached, so adding
    // a checked box does not count as a click.
    cbrb->SetCheckedSansNotification(coche);
    if (surClic) cbrb->OnClick = surClic;
    cbrb->SetAutoSizeCase(false);
    // The width is fixed first and automatic sizing turned on again before the caption arrives, so
    // a long label wraps and sets the height.
    cbrb->SetWidth(PanelCheckBox->Width() - cbrb->Left());
    cbrb->SetAutoSizeCase(true);
    cbrb->SetCaption(libelle);
  } else {
    c->SetText(libelle);
    if (surClic) c->OnClick = surClic;
  }
  // The label serves as the key when no name is given. Keys are not checked for duplicates;
  // searches return the first match.
  const std::string cle = nom.empty() ? libelle : nom;
  // The position sets the order from top to bottom. Among three controls, 1 inserts before the
  // second, while -1 or 7 appends.
  if (position < 0 || position > Integer(controles_.size()))
    controles_.emplace_back(cle, c);
  else
    controles_.insert(controles_.begin() + position, {cle, c});
  // Stacking sets the height of PanelCheckBox, which DisposerMessages reads, so it has to come
  // before.
  EmpilerControles();
  PanelCheckBox->SetVisible(!controles_.empty());
  DisposerMessages();
}

TQSSkinCheckBox* TFrameNCheckBox::AjouterCheckBox(const std::string& libelle, Integer niveau, const std::string& nom,
                                                  Integer position, bool coche, TNotifyEvent surClic) {
  auto* c = new TQSSkinCheckBox(this);
  c->SetWordWrap(true);
  // Text follows the panel's font, taken over in AjouterControle, rather than the skin's.
  c->QSSkinInformations()->SetUseSkinFont(false);
  AjouterControle(c, libelle, niveau, nom, position, coche, std::move(surClic));
  return c;
}

TQSSkinRadioButton* TFrameNCheckBox::AjouterRadioButton(const std::string& libelle, Integer niveau,
                                                        const std::string& nom, Integer position, bool coche,
                                                        TNotifyEvent surClic) {
  auto* c = new TQSSkinRadioButton(this);
  c->SetWordWrap(true);
  // Same font rule as for the check boxes, so that both kinds look alike in one list.
  c->QSSkinInformations()->SetUseSkinFont(false);
  AjouterControle(c, libelle, niveau, nom, position, coche, std::move(surClic));
  return c;
}

TQSbsSkinButton* TFrameNCheckBox::AjouterBouton(const std::string& libelle, const std::string& nom,
                                                Integer position, TNotifyEvent surClic) {
  auto* b = new TQSbsSkinButton(this);
  b->SetGroupeAlignementIndex(-1);  // in no alignment group
  AjouterControle(b, libelle, 0, nom, position, false, std::move(surClic));
  return b;
}

TControl* TFrameNCheckBox::Controle(const std::string& nom) const {
  for (auto& [n, c] : controles_)
    if (n == nom) return c;
  return nullptr;
}

void TFrameNCheckBox::Supprimer(const std::string& nom) {
  auto it = std::find_if(controles_.begin(), controles_.end(), [&](auto& e) { return e.first == nom; });
  // An unknown name is ignored.
  if (it == controles_.end()) return;
  TControl* c = it->second;
  // Out of the list before it is freed, so the stacking and layout below never meet a dead
  // pointer.
  controles_.erase(it);
  c->Free();
  PanelCheckBox->SetVisible(!controles_.empty());
  EmpilerControles();
  DisposerMessages();
}

// --- the dialogs' check-box part ----------------------------------------------

TFrameNCheckBox* TQSCustomNCheckBox::Cadre() const {
  // Null without a dialog or when its frame is of another class; the methods below rely on this
  // test.
  return dialogue_ ? dynamic_cast<TFrameNCheckBox*>(dialogue_->Cadre()) : nullptr;
}

void TQSCustomNCheckBox::Ajuster() const {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  // The frame fills the dialog's content less the content border: the
  // dialog takes the frame's size plus that difference.
  dialogue_->Realign();
  // With a content of 420 x 230 around a frame of 400 x 200, dx is 20 and dy 30; a wanted height
  // of 260 then makes the content 290 high. HauteurVoulue is used because the frame's own height
  // follows the dialog once aligned and no longer tells what the layout asked for.
  const Integer dx = dialogue_->LargeurContenu() - c->Width(), dy = dialogue_->HauteurContenu() - c->Height();
  dialogue_->SetLargeurContenu(c->Largeur() + dx);
  dialogue_->SetHauteurContenu(c->HauteurVoulue() + dy);
}

// The text getters share this body and give an empty string without a frame.
#define Q_LIRE(Methode, Lecture)                              \
  std::string TQSCustomNCheckBox::Methode() const {           \
    TFrameNCheckBox* c = Cadre();                             \
    return c ? c->Lecture() : std::string();                  \
  }
Q_LIRE(GetMessage, Message)
Q_LIRE(GetMessageQuestion, MessageQuestion)
Q_LIRE(GetTexteCheckBoxBas, TexteCheckBoxBas)
Q_LIRE(GetTitreMessage, TitreMessage)
Q_LIRE(GetTitreQuestion, TitreQuestion)
#undef Q_LIRE

#define Q_ECRIRE(Methode, Ecriture, Type)                     \
  void TQSCustomNCheckBox::Methode(Type v) {                  \
    TFrameNCheckBox* c = Cadre();                             \
    if (!c) return;                                           \
    c->Ecriture(v);                                           \
    Ajuster();                                                \
  }
Q_ECRIRE(SetMessage, SetMessage, const std::string&)
Q_ECRIRE(SetMessageQuestion, SetMessageQuestion, const std::string&)
Q_ECRIRE(SetTexteCheckBoxBas, SetTexteCheckBoxBas, const std::string&)
Q_ECRIRE(SetTitreMessage, SetTitreMessage, const std::string&)
Q_ECRIRE(SetTitreQuestion, SetTitreQuestion, const std::string&)
Q_ECRIRE(SetHauteurMin, SetHauteurMin, Integer)
Q_ECRIRE(SetHauteurMax, SetHauteurMax, Integer)
Q_ECRIRE(SetLargeur, SetLargeur, Integer)
#undef Q_ECRIRE

Integer TQSCustomNCheckBox::GetHauteurMin() const { return Cadre() ? Cadre()->HauteurMin() : 0; }
Integer TQSCustomNCheckBox::GetHauteurMax() const { return Cadre() ? Cadre()->HauteurMax() : 0; }
Integer TQSCustomNCheckBox::GetLargeur() const { return Cadre() ? Cadre()->Largeur() : 0; }

bool TQSCustomNCheckBox::GetCheckBoxBasCoche() const { return Cadre() && Cadre()->CheckBoxBas->Checked(); }

void TQSCustomNCheckBox::SetCheckBoxBasCoche(bool v) {
  if (Cadre()) Cadre()->CheckBoxBas->SetChecked(v);
}

namespace {

// Null for an unknown name, a missing frame or a control that is neither a check box nor a radio
// button. Callers then read a neutral value or change nothing.
TQSCustomCBRB* Case(TFrameNCheckBox* c, const std::string& nom) {
  return c ? dynamic_cast<TQSCustomCBRB*>(c->Controle(nom)) : nullptr;
}

}  // namespace

bool TQSCustomNCheckBox::GetCoche(const std::string& nom) const {
  TQSCustomCBRB* c = Case(Cadre(), nom);
  return c && c->Checked();
}

bool TQSCustomNCheckBox::GetActif(const std::string& nom) const {
  // Looks at the control itself and not through Case, so buttons can be enabled and disabled by
  // name too.
  TControl* c = Cadre() ? Cadre()->Controle(nom) : nullptr;
  return c && c->Enabled();
}

Integer TQSCustomNCheckBox::GetGroupe(const std::string& nom) const {
  auto* r = dynamic_cast<TQSCustomRadioButton*>(Case(Cadre(), nom));
  // 0 is also the answer for a check box or an unknown name.
  return r ? r->GroupeIndex : 0;
}

TNotifyEvent TQSCustomNCheckBox::GetOnClic(const std::string& nom) const {
  TQSCustomCBRB* c = Case(Cadre(), nom);
  return c ? c->OnClick : TNotifyEvent();
}

void TQSCustomNCheckBox::SetCoche(const std::string& nom, bool v) {
  if (TQSCustomCBRB* c = Case(Cadre(), nom)) c->SetChecked(v);
}

void TQSCustomNCheckBox::SetActif(const std::string& nom, bool v) {
  if (TControl* c = Cadre() ? Cadre()->Controle(nom) : nullptr) c->SetEnabled(v);
}

void TQSCustomNCheckBox::SetGroupe(const std::string& nom, Integer g) {
  if (auto* r = dynamic_cast<TQSCustomRadioButton*>(Case(Cadre(), nom))) r->GroupeIndex = g;
}

void TQSCustomNCheckBox::SetOnClic(const std::string& nom, TNotifyEvent e) {
  if (TQSCustomCBRB* c = Case(Cadre(), nom)) c->OnClick = std::move(e);
}

Integer TQSCustomNCheckBox::NombreVisibles() const {
  TFrameNCheckBox* c = Cadre();
  if (!c) return 0;
  Integer n = 0;
  // Goes through the names, so a control added under a name already in use is answered for by the
  // first one.
  for (Integer i = 0; i < c->NombreControles(); ++i)
    if (c->Controle(c->NomControle(i))->Visible()) ++n;
  return n;
}

std::string TQSCustomNCheckBox::NomVisible(Integer n) const {
  TFrameNCheckBox* c = Cadre();
  if (!c) return std::string();
  // n counts from 1 and goes down only on visible controls. With A visible, B hidden and C
  // visible, 2 gives C; 0 or 3 gives an empty name.
  for (Integer i = 0; i < c->NombreControles(); ++i)
    if (c->Controle(c->NomControle(i))->Visible() && --n == 0) return c->NomControle(i);
  return std::string();
}

void TQSCustomNCheckBox::AjouterCheckBox(const std::string& libelle, Integer niveau, const std::string& nom,
                                         Integer position, bool coche, TNotifyEvent surClic) {
  if (!Cadre()) return;
  Cadre()->AjouterCheckBox(libelle, niveau, nom, position, coche, std::move(surClic));
  // The frame has already laid itself out; this brings the dialog to its new size.
  Ajuster();
}

void TQSCustomNCheckBox::AjouterRadioButton(const std::string& libelle, Integer niveau, const std::string& nom,
                                            Integer position, bool coche, TNotifyEvent surClic) {
  if (!Cadre()) return;
  Cadre()->AjouterRadioButton(libelle, niveau, nom, position, coche, std::move(surClic));
  Ajuster();
}

void TQSCustomNCheckBox::AjouterBouton(const std::string& libelle, const std::string& nom, Integer position,
                                       TNotifyEvent surClic) {
  if (!Cadre()) return;
  Cadre()->AjouterBouton(libelle, nom, position, std::move(surClic));
  Ajuster();
}

void TQSCustomNCheckBox::SupprimerCheckBox(const std::string& nom) {
  if (!Cadre()) return;
  Cadre()->Supprimer(nom);
  Ajuster();
}

// Boxes, radio buttons and buttons share one list, so the same removal serves whatever the kind.
void TQSCustomNCheckBox::SupprimerRadioButton(const std::string& nom) { SupprimerCheckBox(nom); }

// --- the delay ----------------------------------------------------------------

Integer TQSCustomDelai::GetDelai() const { return Minuteur() ? Integer(Minuteur()->Interval()) : 0; }

void TQSCustomDelai::SetDelai(Integer ms) {
  if (!dialogue_) return;
  // Zero or a negative delay removes the timer, and the dialog then waits for the user.
  if (ms == 0 || ms < 0) {
    if (TTimer* t = Minuteur()) t->Free();
    timer_ = TComponentRef();
    return;
  }
  TTimer* t = Minuteur();
  if (!t) {
    // The dialog owns the timer; timer_ is only a reference to it, which lets a later call reuse
    // the same one.
    t = new TTimer(dialogue_);
    t->SetOnTimer([this](TObject*) { DelaiEcoule(); });
    timer_ = t->Ref();
  }
  // Off and on again, so the whole delay starts anew: 5000 set 2 seconds after 3000 runs out 5
  // seconds after the second call. Time counts from this call, not from the moment the dialog is
  // shown.
  t->SetEnabled(false);
  t->SetInterval(Cardinal(ms));
  t->SetEnabled(true);
}

void TQSCustomDelai::DelaiEcoule() {
  if (!dialogue_) return;
  // The delay runs out once only; without this the timer would tick again at each interval.
  if (TTimer* t = Minuteur()) t->SetEnabled(false);
  // A modal result ends the modal loop by itself; a close command would
  // answer Cancel instead.
  dialogue_->SetModalResult(1);
}

// --- the dialogs ----------------------------------------------------------------

TQSSkinBoiteDeDialogueNCheckBox::TQSSkinBoiteDeDialogueNCheckBox(TComponent* owner, TQSbsSkinData* donnees,
                                                                 const std::string& titre, TQSBDBoutons boutons)
    : TQSCustomSkinBoiteDeDialogue(owner, donnees, TFrameNCheckBox::StaticClass(), titre, boutons) {
  // Only in this constructor's body: the base has to be built before its frame can be measured.
  cases_.Ajuster();
}

TQSConfirmationNCheckBox::TQSConfirmationNCheckBox(TComponent* owner, TQSbsSkinData* donnees, TQSBDBoutons boutons)
    : TQScustomConfirmation(owner, boutons, donnees, TFrameNCheckBox::StaticClass(), TitreConfirmation()) {
  // The look comes first, because it sets the borders that Ajuster measures around the frame.
  FinirMessage();
  cases_.Ajuster();
}

TQSInformationNCheckBox::TQSInformationNCheckBox(TComponent* owner, TQSbsSkinData* donnees)
    : TQSCustomInformation(owner, TitreInformation(), donnees, TFrameNCheckBox::StaticClass()) {
  // FinirMessage alone leaves the band's close button hidden, as AppliquerAspect set it.
  FinirMessage();
  cases_.Ajuster();
}

TQSMrFicheNCheckBox::TQSMrFicheNCheckBox(TComponent* owner, TQSbsSkinData* donnees, const std::string& titre)
    : TQSCustomMrFiche(owner, titre, donnees, TFrameNCheckBox::StaticClass()) {
  // This kind, by contrast, shows the band's close button.
  FinirInformation();
  cases_.Ajuster();
}

// The check-box part is held by unrelated dialog classes with no common base for it, so each is
// tried in turn. Null for a null or other form; callers have to test the result.
TQSCustomNCheckBox* CasesDe(TCustomForm* d) {
  if (auto* x = dynamic_cast<TQSSkinBoiteDeDialogueNCheckBox*>(d)) return x->Cases();
  if (auto* x = dynamic_cast<TQSConfirmationNCheckBox*>(d)) return x->Cases();
  if (auto* x = dynamic_cast<TQSInformationNCheckBox*>(d)) return x->Cases();
  if (auto* x = dynamic_cast<TQSMrFicheNCheckBox*>(d)) return x->Cases();
  return nullptr;
}

// Null for a dialog without a delay, even one that has check boxes.
TQSCustomDelai* DelaiDe(TCustomForm* d) {
  if (auto* x = dynamic_cast<TQSSkinBoiteDeDialogueNCheckBoxAvecDelai*>(d)) return x->Delai();
  if (auto* x = dynamic_cast<TQSConfirmationNCheckBoxAvecDelai*>(d)) return x->Delai();
  if (auto* x = dynamic_cast<TQSInformationNCheckBoxAvecDelai*>(d)) return x->Delai();
  if (auto* x = dynamic_cast<TQSMrFicheNCheckBoxAvecDelai*>(d)) return x->Delai();
  return nullptr;
}
