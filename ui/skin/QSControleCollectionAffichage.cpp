/*
 * Draws a strip of tabs over a display collection, one tab per visible object, and drops a menu of
 * the object's children from a tab. AffecterCollection builds the tabs and Actualiser later
 * matches them to the collection; both lead to Disposer, which picks the caption mode, then sizes
 * and places the tabs. A click goes from Dispatch through Click and Cliquer to the object's
 * Activer, then to a new layout and OnPageActivate. Entering a tab arms a timer shared by the
 * strips, whose ticks open the menu, close it or end the hover.
 */
#include "ui/skin/QSControleCollectionAffichage.h"

#include <algorithm>

#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/UtilitairesCouleur.h"

bool AnimationBoutonsEnCours = false;
std::function<TPoint()> PositionPointeurOnglets = [] {
  TPoint p;
  GetCursorPos(p);
  return p;
};

namespace {
TUTabTimer* minuterie = nullptr;
}

TUTabTimer* MinuterieOnglets() {
  // Made without an owner, so it lives until LibererMinuterieOnglets frees it. Code that merely
  // looks at the timer tests the pointer for null instead of calling this.
  if (!minuterie) minuterie = new TUTabTimer(nullptr);
  return minuterie;
}

void LibererMinuterieOnglets() {
  if (minuterie) minuterie->Free();
  // Back to null, so a later entry into a tab makes a new timer instead of using the freed one.
  minuterie = nullptr;
}

// --- the hover timer ----------------------------------------------------------------------------

TUTabTimer::TUTabTimer(TComponent* owner) : TTimer(owner) {
  // Starts stopped: Entrer gives it a tab first and then starts the ticks.
  SetEnabled(false);
  SetInterval(100);
  SetOnTimer([this](TObject*) { Tic(); });
}

void TUTabTimer::Tic() {
  TGraphicTab* onglet = Onglet;
  if (!onglet) {
    SetEnabled(false);
    return;
  }
  // A tab held down or being destroyed is left alone for this tick. The timer keeps running, so
  // the hover goes on at a later tick once the button is up.
  if (onglet->Enfonce || onglet->Destroying()) return;
  const TPoint p = PositionPointeurOnglets();
  if (PopupMenuShown()) {
    // The menu stays while the pointer is on the tab or the zone under it;
    // elsewhere (and off the menu, which then has the pointer itself) it closes.
    if (onglet->ContientPoint(p, false) || onglet->DansZoneMenu(p)) return;
    CloseActivePopupMenus();
    return;
  }
  if (onglet->ContientPoint(p, false)) {
    // While a modal window keeps the tab's window disabled no menu drops
    // over it: the wait starts again, and runs once the window is back.
    if (TCustomForm* fiche = GetParentForm(onglet); fiche && !fiche->Enabled()) {
      Survol.Entrer();
      return;
    }
    // The tick that completes the wait opens the menu at the pointer. The traite argument is there
    // for the right click's handler; its result is not used here.
    if (Survol.Tic(GetTickCount())) {
      bool traite = false;
      onglet->AfficherMenu(onglet->ScreenToClient(p), traite);
    }
    return;
  }
  // The pointer is off the tab and no menu is up. This also ends a hover whose leave message
  // CMMouseLeave ignored because a menu was on screen.
  onglet->Sortir();
}

// --- a tab --------------------------------------------------------------------------------------

TGraphicTab::TGraphicTab(TQSControleCollectionAffichage* controle, IObjetAffichage* objet)
    : TGraphicControl(controle), objet_(objet), controle_(controle) {
  SetParent(controle);
  TControlStyle style = ControlStyle();
  // With the mouse captured, a release outside the tab still reaches Dispatch, which can then
  // clear Enfonce.
  SetControlStyle(style.Include(csCaptureMouse).Include(csClickEvents));
  SetParentFont(true);
  SetParentShowHint(false);
  SetShowHint(false);
  SetHint(objet->TexteBulle());
  SetEnabled(objet->Disponible());
  // Top 3 matches the gap that SetHauteurOnglet adds to the strip's height. The width is a start
  // value; SetTexte sets the real one from the caption.
  SetBounds(0, 3, LargeurMinimaleOnglet, controle->HauteurOnglet());
  SetTexte(objet->Libelle());
  OnContextPopup = [this](TObject*, TPoint p, bool& traite) { AfficherMenu(p, traite); };
}

std::string TGraphicTab::LibelleSelonMode(Byte mode) const {
  // An object without a short caption keeps its full one in mode 1.
  if (mode == 1 && !objet_->LibelleCourt().empty()) return objet_->LibelleCourt();
  return objet_->Libelle();
}

void TGraphicTab::SetTexte(const std::string& texte) {
  texte_ = texte.empty() ? LibelleSelonMode(controle_->ModeLibelle) : texte;
  MettreAJourPolice();
  // The width comes from the object's caption in the strip's mode, not from the text passed in,
  // and is never below LargeurMinimaleOnglet.
  SetWidth(std::max<Integer>(LargeurMinimaleOnglet, LargeurOnglet(controle_->ModeLibelle)));
}

void TGraphicTab::SetTexteSelonMode() { SetTexte(LibelleSelonMode(controle_->ModeLibelle)); }

Integer TGraphicTab::LargeurTexte(const std::string& texte) const {
  TFont police;
  // The active tab is measured in PoliceActive and the others in their own font, so a tab's width
  // can change with activation and the strip has to be laid out again after it.
  police.Assign(EstActif() ? controle_->PoliceActive : *const_cast<TGraphicTab*>(this)->Font());
  return ::LargeurOnglet(TQSRetaillageObjet::LargeurTexte(police, texte), controle_->MargeTexte, controle_->RayonCourbure);
}

Integer TGraphicTab::LargeurOnglet(Byte mode) const { return LargeurTexte(LibelleSelonMode(mode)); }

bool TGraphicTab::PointDansForme(Integer x, Integer y) const {
  return PointDansOngletArrondi(x, y, Width(), Height(), controle_->RayonCourbure);
}

bool TGraphicTab::ContientPoint(TPoint point, bool enCoordonneesClient) const {
  const TPoint p = enCoordonneesClient ? point : const_cast<TGraphicTab*>(this)->ScreenToClient(point);
  return ContientPointClient(p);
}

TPoint TGraphicTab::PositionTexte() const {
  TCanvas* c = const_cast<TGraphicTab*>(this)->Canvas();
  return {controle_->MargeTexte, Height() / 2 - c->TextHeight(texte_) / 2};
}

TPoint TGraphicTab::PositionMenu() const { return const_cast<TGraphicTab*>(this)->ClientToScreen({0, Height()}); }

bool TGraphicTab::Selectionner(bool sansActivation) {
  if (sansActivation) {
    BringToFront();
    return true;
  }
  const bool ok = objet_->Activer(false, 1);
  BringToFront();
  return ok;
}

// A disabled tab or strip comes before everything else: the tab keeps its typeface and size, loses
// its style and takes the colour of PoliceInactive. Otherwise active wins over hovered, and the
// strip's own font is the last choice.
void TGraphicTab::MettreAJourPolice() {
  TFont voulue;
  voulue.Assign(*Font());
  if (Enabled() && controle_->Enabled()) {
    if (EstActif())
      voulue.Assign(controle_->PoliceActive);
    else if (Survole)
      voulue.Assign(controle_->PoliceSurvol);
    else
      voulue.Assign(*controle_->Font());
  } else {
    voulue.SetStyle({});
    voulue.SetColor(controle_->PoliceInactive.Color());
  }
  // Given only when it differs: a font change repaints the tab, and this
  // runs while it paints (else the tabs repaint without end and the
  // program's idle time never comes).
  if (!voulue.SameAs(*Font())) Font()->Assign(voulue);
}

void TGraphicTab::Paint() {
  TCanvas* c = Canvas();
  TColor fond;
  if (!Enabled() || !controle_->Enabled() || (!EstActif() && !Survole))
    fond = controle_->CouleurNonSelectionne;
  else if (EstActif())
    fond = objet_->CouleurActive();
  else
    fond = CouleurSurvol();
  // The shape, point by point from the same test as the clicks; its spans
  // are found again only when the size or the radius changed.
  if (formeLargeur_ != Width() || formeHauteur_ != Height() || formeRayon_ != controle_->RayonCourbure) {
    forme_.clear();
    for (Integer y = 0; y < Height(); ++y) {
      Integer x0 = -1;
      // Goes one step past the last column, so that a span touching the right edge is closed too.
      // With Width 50 and a row wholly inside, x0 is 0 and x = 50 ends the span as {y, 0, 50}; X1
      // is exclusive, as in FillRect.
      for (Integer x = 0; x <= Width(); ++x) {
        const bool dedans = x < Width() && PointDansForme(x, y);
        if (dedans && x0 < 0) x0 = x;
        if (!dedans && x0 >= 0) {
          forme_.push_back({y, x0, x});
          x0 = -1;
        }
      }
    }
    formeLargeur_ = Width();
    formeHauteur_ = Height();
    formeRayon_ = controle_->RayonCourbure;
  }
  c->Brush()->SetColor(fond);
  for (const TEtendue& e : forme_) c->FillRect({e.X0, e.Y, e.X1, e.Y + 1});
  // Activation or hover may have changed since the last paint, so the font is brought up to date
  // before the text is placed and drawn.
  MettreAJourPolice();
  c->Font()->Assign(*Font());
  // Without a brush the text does not fill its box over the shape. The solid style comes back
  // afterwards for what a descendant paints next.
  c->Brush()->SetStyle(bsClear);
  const TPoint p = PositionTexte();
  c->TextOut(p.X, p.Y, texte_);
  c->Brush()->SetStyle(bsSolid);
}

void TGraphicTab::Dispatch(TMessage& m) {
  // A left press counts only inside the tab's shape, a release only after it.
  if (m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK) {
    // A press in a cut corner stops here: the inherited handling does not see it, Enfonce stays as
    // it was and no click begins.
    if (!PointDansForme(GetXLParam(m.LParam), GetYLParam(m.LParam))) return;
    Enfonce = true;
  } else if (m.Msg == WM_LBUTTONUP) {
    if (!Enfonce) return;
    Enfonce = false;
  }
  TGraphicControl::Dispatch(m);
}

void TGraphicTab::Click() {
  TGraphicControl::Click();
  Cliquer();
}

// The order matters: the strip's handler can refuse before the object is touched, then the object
// itself can refuse. The layout is redone before OnPageActivate because the new active tab is
// measured in another font.
void TGraphicTab::Cliquer() {
  if (!Enabled() || !controle_->Enabled() || EstActif()) return;
  if (!controle_->PeutActiverOnglet(this)) return;
  // Stops the hover wait, so that the click is not followed by a menu. The next Entrer starts it
  // again.
  if (minuterie) minuterie->SetEnabled(false);
  if (!Selectionner(false)) return;
  controle_->Disposer();
  controle_->NotifierActivation(this, false);
}

void TGraphicTab::CMMouseEnter(TMessage& m) {
  TGraphicControl::CMMouseEnter(m);
  Entrer();
}

void TGraphicTab::CMMouseLeave(TMessage& m) {
  TGraphicControl::CMMouseLeave(m);
  // While a menu is up the tab stays hovered; Tic or MenuFerme ends the hover later, from the
  // pointer's position.
  if (!minuterie || PopupMenuShown()) return;
  Sortir();
}

void TGraphicTab::Entrer() {
  if (!Enabled()) return;
  // A neighbour whose leave message was ignored during a menu may still be marked hovered; this
  // keeps two tabs from being drawn so at once.
  controle_->QuitterAutresOnglets(this);
  Survole = true;
  controle_->NotifierEntree(this);
  Invalidate();
  TUTabTimer* t = MinuterieOnglets();
  t->Survol.Entrer();
  t->Onglet = this;
  t->SetEnabled(true);
}

void TGraphicTab::Sortir() {
  if (!Enabled() || !minuterie) return;
  // Another tab may already have taken over the timer, so it is stopped only when it still watches
  // this one.
  if (minuterie->Onglet == this) {
    minuterie->SetEnabled(false);
    minuterie->Onglet = nullptr;
    minuterie->Survol.Attente = 0;
  }
  Survole = false;
  controle_->NotifierSortie(this);
  Invalidate();
}

TQSPopupMenu* TGraphicTab::CreerMenu() {
  // A new menu is built for each opening, so it shows the objects as they are at that moment. It
  // is owned by the tab, and its items by the menu.
  auto* menu = new TQSPopupMenu(this);
  menu->SetName(objet_->Cle());
  menu->Alignment = paLeft;
  menu->OnPopupClosed = [this](TObject*) { MenuFerme(); };
  menu->Degrade = true;
  double h = 0, s = 0, l = 0;
  // The bar and the ground take the border's hue, less saturated and darker. The gradient ends in
  // the background's hue, more saturated and lighter.
  TUtilitairesCouleur::CouleurVersTSL(objet_->CouleurBordure(), h, s, l);
  menu->BarColor = menu->Color = TUtilitairesCouleur::TSLVersCouleur(h, std::clamp(s - 0.3, 0.0, 100.0), std::clamp(l - 0.07, 0.0, 100.0));
  TUtilitairesCouleur::CouleurVersTSL(objet_->CouleurFond(), h, s, l);
  menu->EndGradientColor = TUtilitairesCouleur::TSLVersCouleur(h, std::clamp(s + 0.3, 0.0, 100.0), std::clamp(l + 0.07, 0.0, 100.0));
  menu->BorderColor = menu->CheckedColor = objet_->CouleurBordure();
  menu->SelectedColor = menu->SelectedBorderColor = menu->SeparatorColor = objet_->CouleurSelection();
  menu->MenuItemHeight = 20;
  menu->BarWidth = 26;
  menu->FlatMenu = true;
  menu->PositionnementLikeBarMenu = true;
  RemplirMenu(nullptr, menu, objet_->Enfants());
  return menu;
}

// Adds the visible objects under cible, or at the menu's top level when cible is null. An object
// with visible children gets a submenu through a further call and no click of its own; a leaf runs
// MenuClick. The handlers keep bare object pointers, so the objects must live as long as the menu.
void TGraphicTab::RemplirMenu(TMenuItem* cible, TQSPopupMenu* menu, ICollectionAffichage* collection) {
  if (!collection) return;
  for (Integer i = 0; i < collection->Nombre(); ++i) {
    IObjetAffichage* o = collection->Objet(i);
    if (!o || !o->Visible()) continue;
    auto* item = new TMenuItem(menu);
    item->Caption = o->Libelle().empty() ? o->Cle() + " Oubli de la description !" : o->Libelle();
    item->Checked = controle_->CocheSurMenuObjetCourant && o->EstActif();
    if (TBitmap* icone = o->Icone()) item->Bitmap()->Assign(icone);
    (cible ? cible : menu->Items())->Add(item);
    ICollectionAffichage* enfants = o->Enfants();
    if (enfants && enfants->NombreVisibles() > 0)
      RemplirMenu(item, menu, enfants);
    else
      item->OnClick = [this, o](TObject*) { MenuClick(o); };
  }
}

void TGraphicTab::MenuClick(IObjetAffichage* objet) {
  if (AnimationBoutonsEnCours) return;
  // With true, Actualiser skips the matching of tabs and objects, so it does not itself free this
  // tab while the tab's handler is running.
  if (objet->Activer(true, 1)) controle_->Actualiser(true);
}

// Ends the hover if the pointer has left the watched tab. If it is still there the tab stays
// hovered, but the timer stops all the same, so the menu just closed does not drop again by itself
// until the tab is entered anew.
void TGraphicTab::MenuFerme() {
  if (!minuterie) return;
  if (minuterie->Onglet && !minuterie->Onglet->ContientPoint(PositionPointeurOnglets(), false))
    minuterie->Onglet->Sortir();
  // Sortir may have cleared this already; it is repeated for the case where the pointer is still
  // on the tab.
  minuterie->Onglet = nullptr;
  minuterie->SetEnabled(false);
  minuterie->Survol.Fermeture(GetTickCount());
}

void TGraphicTab::AfficherMenu(TPoint point, bool& traite) {
  if (!ContientPoint(point, true)) {
    traite = false;
    return;
  }
  traite = true;
  TQSPopupMenu* menu = CreerMenu();
  // The menu belongs to the tab and can go with it while Popup runs, so afterwards it is reached
  // through this reference. Testing it also comes before the use of controle_, a member of that
  // same tab.
  TComponentRef garde = menu->Ref();
  try {
    const TPoint p = PositionMenu();
    menu->Popup(p.X, p.Y);
  } catch (...) {
    if (garde) menu->Free();
    throw;
  }
  // Freed once the messages queued now are handled (never from its own close).
  if (garde)
    Application->QueueCall(
        [garde] {
          if (TComponent* m = garde.Get()) m->Free();
        },
        controle_);
}

// --- the strip ----------------------------------------------------------------------------------

TQSControleCollectionAffichage::TQSControleCollectionAffichage(TComponent* owner) : TCustomPanel(owner) {
  DoubleBuffered = true;
  // The three state fonts below are copies of this one, so its name and size have to be set first.
  // They do not follow later changes to Font.
  Font()->SetName("Arial");
  Font()->SetSize(9);
  PoliceActive.Assign(*Font());
  PoliceActive.SetStyle({fsBold});
  PoliceInactive.Assign(*Font());
  PoliceInactive.SetStyle({fsBold});
  PoliceSurvol.Assign(*Font());
  PoliceSurvol.SetStyle({fsBold});
  // Virtual calls made in a constructor reach this class's versions. A descendant that overrides
  // InitialiserCouleurs or SetHauteurOnglet has to call it again in its own constructor.
  InitialiserCouleurs();
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBorderStyle(bsNone);
  SetCaption("");
  SetColor(clBtnFace);
  SetHauteurOnglet(20);
}

TQSControleCollectionAffichage::~TQSControleCollectionAffichage() {
  // The shared timer outlives the strip; without this its next tick would follow a pointer to a
  // tab that is gone.
  if (minuterie && minuterie->Onglet && minuterie->Onglet->Controle() == this) {
    minuterie->Onglet = nullptr;
    minuterie->SetEnabled(false);
  }
}

void TQSControleCollectionAffichage::InitialiserCouleurs() {
  Font()->SetColor(clBlack);
  PoliceActive.SetColor(clBlack);
  PoliceInactive.SetColor(clGray);
  PoliceSurvol.SetColor(clWhite);
}

void TQSControleCollectionAffichage::SetHauteurOnglet(Integer v) {
  hauteurOnglet_ = v;
  // The 3 extra pixels are the gap above the tabs: 20 gives a strip 23 high. Tabs read the height
  // when they are made, so existing ones are not resized here.
  SetHeight(v + 3);
}

TGraphicTab* TQSControleCollectionAffichage::CreerOnglet(IObjetAffichage* objet) { return new TGraphicTab(this, objet); }

void TQSControleCollectionAffichage::ViderOnglets() {
  // The watched tab may be one of those freed below, so the timer lets go of it first.
  if (minuterie && minuterie->Onglet && minuterie->Onglet->Controle() == this) {
    minuterie->Onglet = nullptr;
    minuterie->SetEnabled(false);
  }
  for (TGraphicTab* o : onglets_) o->Free();
  onglets_.clear();
}

void TQSControleCollectionAffichage::AffecterCollection(ICollectionAffichage* collection) {
  // Kept as a bare pointer and not freed here: the collection has to outlive its use by the strip.
  collection_ = collection;
  if (minuterie) minuterie->SetEnabled(false);
  if (!onglets_.empty()) ViderOnglets();
  if (!collection) return;
  IObjetAffichage* actif = collection->Actif();
  // An enabled strip looks for another active object when there is none or when it is hidden or
  // unavailable. A disabled strip leaves the collection's choice alone.
  const bool remplacer = Enabled() && (!actif || !actif->Visible() || !actif->Disponible());
  TGraphicTab* retenu = nullptr;
  // Runs from the last object to the first. For A, B, C with B hidden and none active, C is the
  // first one offered to SetActif, and onglets_ ends as {C, A}.
  for (Integer i = collection->Nombre() - 1; i >= 0; --i) {
    IObjetAffichage* o = collection->Objet(i);
    if (!o || !o->Visible()) continue;
    // Once SetActif has changed the active object this test fails, so the objects met later are
    // not tried.
    if (remplacer && collection->Actif() == actif) collection->SetActif(o);
    TGraphicTab* t = CreerOnglet(o);
    onglets_.push_back(t);
    if (!retenu && o == collection->Actif()) retenu = t;
  }
  Disposer();
  // Comes after the layout, so a handler finds the tabs in place.
  if (retenu) NotifierActivation(retenu, true);
}

void TQSControleCollectionAffichage::Actualiser(bool seulActif) {
  if (!collection_) return;
  if (!seulActif) {
    // Starts with all the tabs. Those whose object is still visible are taken out in the loop, and
    // what remains is freed after it.
    std::vector<TGraphicTab*> candidats = onglets_;
    Integer p = 0;
    for (Integer i = collection_->Nombre() - 1; i >= 0; --i) {
      IObjetAffichage* o = collection_->Objet(i);
      if (!o) continue;
      TGraphicTab* t = TrouverOnglet(o);
      if (!o->Visible()) continue;
      if (t) {
        candidats.erase(std::remove(candidats.begin(), candidats.end(), t), candidats.end());
        // The tab is taken out and put back at its rank p. From {C, A}, with B now visible between
        // them, C stays at 0, a new tab for B goes in at 1 and A moves to 2.
        onglets_.erase(std::remove(onglets_.begin(), onglets_.end(), t), onglets_.end());
        onglets_.insert(onglets_.begin() + std::min<Integer>(p, Integer(onglets_.size())), t);
        t->SetEnabled(o->Disponible());
      } else {
        t = CreerOnglet(o);
        onglets_.insert(onglets_.begin() + std::min<Integer>(p, Integer(onglets_.size())), t);
      }
      ++p;
    }
    for (TGraphicTab* t : candidats) {
      onglets_.erase(std::remove(onglets_.begin(), onglets_.end(), t), onglets_.end());
      t->Free();
    }
  }
  if (TGraphicTab* t = TrouverOnglet(collection_->Actif())) {
    t->Selectionner(true);
    Disposer();
    NotifierActivation(t, false);
  }
  // Needed when no active tab was found, and after a notification because its handlers may have
  // changed what the layout depends on.
  Disposer();
}

// Measures each tab with its full and its short caption and lets ChoisirModeLibelle decide for the
// whole strip. ModeLibelle has to be stored before SetTexteSelonMode, which reads it. The widths
// are then read back from the tabs, because SetTexte applies the minimum.
void TQSControleCollectionAffichage::Disposer() {
  std::vector<Integer> l0, l1;
  for (TGraphicTab* t : onglets_) {
    l0.push_back(t->LargeurOnglet(0));
    l1.push_back(t->LargeurOnglet(1));
  }
  const Byte mode = ChoisirModeLibelle(l0, l1, Chevauchement, Width());
  const bool change = mode != ModeLibelle;
  ModeLibelle = mode;
  std::vector<Integer> largeurs;
  for (TGraphicTab* t : onglets_) {
    t->SetTexteSelonMode();
    largeurs.push_back(t->Width());
  }
  const std::vector<Integer> gauches = PositionsOnglets(largeurs, Chevauchement, Alignement == taRightJustify, Width());
  for (size_t i = 0; i < onglets_.size(); ++i) onglets_[i]->SetLeft(gauches[i]);
  OrdonnerOnglets();
  // Last, so that a descendant placing controls by the tabs reads their final positions.
  if (change) ModeLibelleChange();
}

// Each tab is raised over those before it in the list, so later entries cover earlier ones where
// they overlap. The active tab is raised once more at the end.
void TQSControleCollectionAffichage::OrdonnerOnglets() {
  TGraphicTab* actif = nullptr;
  for (TGraphicTab* t : onglets_) {
    t->BringToFront();
    if (t->EstActif()) actif = t;
  }
  if (actif) actif->BringToFront();
}

void TQSControleCollectionAffichage::Resize() {
  TCustomPanel::Resize();
  Disposer();
}

void TQSControleCollectionAffichage::Paint() { TCustomPanel::Paint(); }

TGraphicTab* TQSControleCollectionAffichage::TrouverOnglet(IObjetAffichage* objet) const {
  if (!objet) return nullptr;
  for (TGraphicTab* t : onglets_)
    if (t->Objet() == objet) return t;
  return nullptr;
}

void TQSControleCollectionAffichage::NotifierEntree(TGraphicTab* onglet) {
  if (OnPageEnter) OnPageEnter(this, onglet->Objet());
}

void TQSControleCollectionAffichage::NotifierSortie(TGraphicTab* onglet) {
  if (OnPageLeave) OnPageLeave(this, onglet->Objet());
}

void TQSControleCollectionAffichage::QuitterAutresOnglets(TGraphicTab* onglet) {
  for (TGraphicTab* t : onglets_)
    if (t != onglet && t->Survole) t->Sortir();
}

bool TQSControleCollectionAffichage::PeutActiverOnglet(TGraphicTab* onglet) {
  if (AnimationBoutonsEnCours) return false;
  if (!OnQueryPageActivate) return true;
  // Without an answer from the handler the activation goes ahead; it has to set this to false to
  // refuse.
  bool activer = true;
  OnQueryPageActivate(this, onglet->Objet(), activer);
  return activer;
}

void TQSControleCollectionAffichage::NotifierActivation(TGraphicTab* onglet, bool) {
  if (OnPageActivate) OnPageActivate(this, onglet->Objet());
}

void TQSControleCollectionAffichage::SetEnabled(bool v) {
  TCustomPanel::SetEnabled(v);
  // A tab is enabled when both the strip and its object allow it. Disabling the strip also asks
  // the collection to drop its active object, and enabling it again does not bring that object
  // back.
  for (TGraphicTab* t : onglets_) t->SetEnabled(v && t->Objet()->Disponible());
  if (!v && collection_) collection_->SetActif(nullptr);
  Disposer();
}
