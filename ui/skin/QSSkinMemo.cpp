/*
 * Couples a borderless text box to an external scroll bar, and builds on it a progress and report
 * window that blocks the rest of the application while shown. Scrolling runs two ways: BarreChange
 * carries a bar movement to the text, while MettreAJourAscenseur reads line count and first line
 * back from the text into the bar after edits, resizes and wheel turns. The window holds one such
 * memo as its trace. A caller creates it with CreerFichePatience, shows it, appends trace text,
 * then may wait in AttendreFermeture; the button's only effect is to raise Interrompu, which
 * running work has to poll.
 */
#include "ui/skin/QSSkinMemo.h"

#include <algorithm>

#include "platform/qt/Clipbrd.h"
#include "platform/qt/Forms.h"
#include "ui/skin/SkinData.h"

TQSSkinMemo::TQSSkinMemo(TComponent* owner) : TMemo(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this);
  arrondi_ = std::make_unique<TQSCustomArrondi>(this);
  arrondi_->SetRayonCourbure(2);
  arrondi_->SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(1);
  arrondi_->CouleurBordure()->SetCouleur(true, TColor(0xB3B3B3));
  arrondi_->CouleurBordure()->SetCouleur(false, TColor(0xB3B3B3));
  arrondi_->SetARecalculer(true);
  BorderStyle = bsNone;
  SetScrollBars(ssNone);
}

// Releases skin_ before arrondi_; implicit member destruction would take them in the opposite
// order.
TQSSkinMemo::~TQSSkinMemo() {
  skin_.reset();
  arrondi_.reset();
}

bool TQSSkinMemo::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TMemo::GetInterface(iid, obj);
}

// Measures on a separate canvas carrying the memo's font. The division drops a partly visible last
// line: a height of 100 with 16-pixel lines gives 6.
Integer TQSSkinMemo::LignesVisibles() {
  TCanvas mesure;
  mesure.Font()->Assign(*Font());
  const Integer h = mesure.TextHeight("Wq");
  return h == 0 ? 1 : ClientHeight() / h;
}

void TQSSkinMemo::SetVScrollBar(TQSbsSkinScrollBar* barre) {
  barre_ = barre ? barre->Ref() : TComponentRef();
  if (barre) {
    // The bar is zeroed before the handler is attached, so this reset does not reach BarreChange.
    barre->SetParams(0, 0, 0);
    barre->OnChange = [this](TObject* s) { BarreChange(s); };
  }
  MettreAJourAscenseur();
}

void TQSSkinMemo::MettreAJourAscenseur() {
  TQSbsSkinScrollBar* barre = VScrollBar();
  if (!barre) return;
  if (!Visible()) {
    barre->SetVisible(false);
    return;
  }
  const Integer v = LignesVisibles();
  const Integer n = Integer(Perform(EM_GETLINECOUNT, 0, 0));
  const Integer f = Integer(Perform(EM_GETFIRSTVISIBLELINE, 0, 0));
  if (v < n) {
    TNotifyEvent garde = std::move(barre->OnChange);
    barre->SetParams(f, 0, n);
    barre->SetPageSize(v + 1);
    barre->OnChange = std::move(garde);
    barre->SetVisible(true);
  } else {
    TNotifyEvent garde = std::move(barre->OnChange);
    barre->SetPageSize(0);
    barre->SetParams(0, 0, 0);
    barre->OnChange = std::move(garde);
    barre->SetVisible(false);
  }
}

void TQSSkinMemo::BarreChange(TObject*) {
  TQSbsSkinScrollBar* barre = VScrollBar();
  if (!barre) return;
  const Integer premiere = Integer(Perform(EM_GETFIRSTVISIBLELINE, 0, 0));
  Perform(EM_LINESCROLL, 0, barre->Position() - premiere);
  Invalidate();
}

void TQSSkinMemo::SetText(const std::string& s) {
  TMemo::SetText(s);
  MettreAJourAscenseur();
}

void TQSSkinMemo::Change() {
  TMemo::Change();
  MettreAJourAscenseur();
}

void TQSSkinMemo::Resize() {
  arrondi_->SetARecalculer(true);
  TMemo::Resize();
  MettreAJourAscenseur();
}

bool TQSSkinMemo::DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) {
  // One line per event whatever the size of delta: 120 scrolls up one line, -120 down one. The
  // base handler is not called.
  Perform(EM_LINESCROLL, 0, delta <= 0 ? 1 : -1);
  MettreAJourAscenseur();
  return true;
}

TPoint TQSSkinMemo::PositionMenu(TPoint souris) const {
  if (souris.X == -1 && souris.Y == -1) return ClientToScreen({Width() / 2, Height() / 2});
  return souris;
}

// Frees the previous menu first, so a pointer kept from MenuEdition() dies at the next opening.
// Enabled states are computed once here and do not follow later changes to the selection or
// clipboard.
TQSSkinPopupMenu* TQSSkinMemo::CreerMenuEdition() {
  if (menu_) {
    menu_->Free();
    menu_ = nullptr;
  }
  menu_ = new TQSSkinPopupMenu(this);
  const bool selection = SelLength() > 0;
  const bool texte = Clipboard()->HasFormat(CF_TEXT);
  TMenuItem* racine = menu_->Items();
  racine->Add(NewItem("Annuler", 0, false, CanUndo(), [this](TObject*) { Undo(); }));
  racine->Add(NewLine());
  racine->Add(NewItem("Couper", 0, false, selection && !ReadOnly(), [this](TObject*) { CutToClipboard(); }));
  racine->Add(NewItem("Copier", 0, false, selection, [this](TObject*) { CopyToClipboard(); }));
  racine->Add(NewItem("Coller", 0, false, texte && !ReadOnly(), [this](TObject*) { PasteFromClipboard(); }));
  racine->Add(NewItem("Supprimer", 0, false, selection && !ReadOnly(), [this](TObject*) { ClearSelection(); }));
  racine->Add(NewLine());
  // An empty memo compares 0 with 0 and counts as fully selected, which disables the item.
  const bool tout = SelLength() == Integer(GetText().size());
  racine->Add(NewItem("Sélectionner tout", 0, false, !tout, [this](TObject*) { SelectAll(); }));
  // Runs last, so the handler finds the complete menu and can still alter it.
  if (OnPopup) OnPopup(menu_);
  return menu_;
}

void TQSSkinMemo::DoContextPopup(TPoint mousePos, bool& handled) {
  if (PopupMenu()) {
    TMemo::DoContextPopup(mousePos, handled);
    return;
  }
  TComponentRef self = Ref();
  TQSSkinPopupMenu* menu = CreerMenuEdition();
  if (!self) return;
  // The keyboard marker (-1, -1) must skip the conversion: ClientToScreen would turn it into an
  // ordinary point that PositionMenu no longer recognises.
  TPoint p = PositionMenu(mousePos.X == -1 && mousePos.Y == -1 ? mousePos : ClientToScreen(mousePos));
  handled = true;
  menu->Popup(p.X, p.Y);
}

// --- report window -------------------------------------------------------------

TFichePatience::TFichePatience(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetCaption("Patientez");
  auto panneau = [this](TWinControl* parent, TAlign align, const std::string& titre) {
    auto* p = new TPanel(this);
    p->SetParent(parent);
    p->SetAlign(align);
    p->SetBevelOuter(bvNone);
    p->SetParentColor(true);
    p->SetCaption(titre);
    return p;
  };
  PanelPere = panneau(this, alClient, "");
  PanelPere->SetBorderWidth(5);
  PanelTexte = panneau(PanelPere, alTop, "Chargement...");
  PanelTexte->SetHeight(45);
  PanelBouton = panneau(PanelPere, alBottom, "");
  PanelBouton->SetHeight(45);
  PanelGauge = panneau(PanelPere, alTop, "");
  PanelGauge->SetHeight(44);
  // A top beyond the 45-pixel text panel makes the gauge stack below it, as both are aligned to
  // the top.
  PanelGauge->SetTop(100);
  PanelPourcent = panneau(PanelGauge, alRight, "0%");
  PanelPourcent->SetWidth(50);
  PanelTrace = panneau(PanelPere, alClient, "");
  BtnInterrompre = new TQSbsSkinButton(this);
  BtnInterrompre->SetParent(PanelBouton);
  BtnInterrompre->SetBounds(10, 10, 120, 25);
  BtnInterrompre->OnClick = [this](TObject* s) { InterrompreClick(s); };
  ProgressBar = new TQSbsSkinGauge(this);
  ProgressBar->SetParent(PanelGauge);
  ProgressBar->SetAlign(alClient);
  QSbsSkinScrollBar1 = new TQSbsSkinScrollBar(this);
  QSbsSkinScrollBar1->SetParent(PanelTrace);
  QSbsSkinScrollBar1->SetKind(sbVertical);
  QSbsSkinScrollBar1->SetAlign(alRight);
  QSbsSkinScrollBar1->SetWidth(19);
  Memo1 = new TQSSkinMemo(this);
  Memo1->SetParent(PanelTrace);
  Memo1->SetAlign(alClient);
  Memo1->SetReadOnly(true);
  Memo1->SetVScrollBar(QSbsSkinScrollBar1);
  // What the form's creation sets.
  Interrompu = Termine = TraceEnTete = false;
  ProgressBar->SetValue(0);
  BtnInterrompre->SetCaption("&Interrompre");
}

TFichePatience::~TFichePatience() {
  // Covers a form destroyed while still shown, without DoHide having run; the other windows would
  // otherwise stay disabled.
  if (desactive_) Application->EnableTaskWindows(desactivees_);
}

void TFichePatience::InterrompreClick(TObject*) { Interrompu = true; }

void TFichePatience::DoShow() {
  // A second show without a hide must not overwrite desactivees_, the list needed to re-enable the
  // windows.
  if (!desactive_) {
    desactivees_ = Application->DisableTaskWindows(this);
    desactive_ = true;
  }
  Ajuster();
  TQSSkinFormArrondie::DoShow();
}

void TFichePatience::DoHide() {
  if (desactive_) {
    // Cleared before the windows are re-enabled, so neither a nested hide nor the destructor does
    // it twice.
    desactive_ = false;
    Application->EnableTaskWindows(desactivees_);
    desactivees_.clear();
  }
  TQSSkinFormArrondie::DoHide();
}

// Sizes the form from what is displayed: an enabled button and a gauge without trace give 51 + 45
// + 44 = 140 high, and a 300-pixel text gives 300 + 10 + 10 = 320 wide. DoShow calls it; changing
// the caption or panels afterwards needs another call.
void TFichePatience::Ajuster() {
  Integer h = 51;
  if (BtnInterrompre->Enabled()) h += 45;
  if (PanelGauge->Visible()) h += 44;
  if (PanelTrace->Visible()) h += 300;
  TCanvas mesure;
  mesure.Font()->Assign(*PanelTexte->Font());
  Integer w = mesure.TextWidth(PanelTexte->Caption()) + 2 * PanelPere->BorderWidth() + 10;
  w = std::max<Integer>(w, PanelTrace->Visible() ? 590 : 250);
  SetClientHeight(h);
  SetClientWidth(w);
}

// Adds no line break, so the caller supplies it. The immediate repaint shows the text even while
// the caller's work keeps the message loop from running.
void TFichePatience::AjouterTrace(const std::string& texte) {
  const std::string ancien = Memo1->GetText();
  Memo1->SetText(TraceEnTete ? texte + ancien : ancien + texte);
  Memo1->Repaint();
}

void TFichePatience::AttendreFermeture() {
  Termine = true;
  // Drops an earlier interruption click, which would otherwise end the wait at once. The form must
  // already be shown, since the loop also stops when it is not visible.
  Interrompu = false;
  BtnInterrompre->SetEnabled(true);
  BtnInterrompre->SetCaption("&Fermer");
  AjouterTrace("Fin de traitement\r\n");
  // A blocking wait in the message loop, which also ends when the window is
  // closed (Escape, the band's close button) or freed.
  TComponentRef self = Ref();
  while (self && !Interrompu && Visible() && !Application->Terminated()) Application->HandleMessage();
}

// Returns the form hidden; the caller shows and frees it. A null donnees leaves the skin data
// unset.
TFichePatience* CreerFichePatience(TQSbsSkinData* donnees, const std::string& titre, const std::string& texte,
                                   bool jauge, bool interruptible, bool trace, bool traceEnTete) {
  auto* f = NewForm<TFichePatience>(Application);
  if (donnees) f->SetQSSkinData(donnees);
  f->SetCaption(titre);
  f->PanelTexte->SetCaption(texte);
  f->PanelGauge->SetVisible(jauge);
  f->BtnInterrompre->SetEnabled(interruptible);
  // A trace keeps the button's panel even when work cannot be interrupted, because
  // AttendreFermeture later enables that button for closing.
  f->PanelBouton->SetVisible(trace || interruptible);
  f->Termine = !interruptible;
  f->PanelTrace->SetVisible(trace);
  f->TraceEnTete = traceEnTete;
  if (f->Termine) f->BtnInterrompre->SetCaption("&Fermer");
  return f;
}
