/*
 * Builds the panel's child controls once, then makes the rows and keeps them in step with the
 * settings stored in the panel. Rows report clicks and changes through lambdas that turn a row
 * into its 1-based number and raise the panel's own events. Button menus lead to AppliquerBouton,
 * which acts on edite_, so a row has to be selected before its menu is used. With OdNormal the
 * first change goes through OuvrirEdition, which holds the other windows in fenetres_ and saves
 * the edited weeks; Valider and Annuler both finish in FermerEdition. Positions come from
 * Disposer, which ends by calling DisposerLignes.
 */
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

#include <algorithm>
#include <cmath>

#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Menus.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclPanel.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/SkinData.h"

using namespace ReglesObjetDomaine;

namespace {

TOWKPanel* Panneau(TComponent* owner, TWinControl* parent) {
  auto* p = new TOWKPanel(owner);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetParentColor(true);
  return p;
}

// cle is a translation key, not the caption itself; TraduireCle turns it into the text shown.
TSpeedButton* Bouton(TComponent* owner, TWinControl* parent, const std::string& cle) {
  auto* b = new TSpeedButton(owner);
  b->SetParent(parent);
  b->SetCaption(TraduireCle(cle));
  b->Font()->SetName("ARIAL");
  b->Font()->SetSize(7);
  return b;
}

}  // namespace

// The order matters: the timer, containers and buttons come first because SetNombreDomaines,
// called last, parents rows to conteneur_ and ends in Disposer, which uses the other panels
// without testing them.
TQSSkinObjetDomaine::TQSSkinObjetDomaine(TComponent* owner) : TQSCustomPanelArrondi(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  SetColor(clBtnFace);
  premierJour_ = std::floor(Date());
  clignotement_ = std::make_unique<TTimer>();
  // The timer stays off until OuvrirEdition starts it; RendreFenetres stops it again.
  clignotement_->SetEnabled(false);
  clignotement_->SetInterval(300);
  clignotement_->SetOnTimer([this](TObject*) { Cligner(); });
  conteneur_ = Panneau(this, this);
  panneauInfo_ = Panneau(this, this);
  boutonInfo_ = new TQSFlatBoutonImage(this);
  boutonInfo_->SetParent(panneauInfo_);
  boutonInfo_->ChargerImage("MonsieurFiche");
  boutonInfo_->SetShowHint(true);
  boutonCloturer_ = new TQSFlatBoutonImage(this);
  boutonCloturer_->SetParent(panneauInfo_);
  boutonCloturer_->ChargerImage("BtnPeriodeCloturer");
  panneauCalendrier_ = Panneau(this, this);
  boutonCalendrier_ = new TQSFlatBoutonImage(this);
  boutonCalendrier_->SetParent(panneauCalendrier_);
  // The handler may change what the edited row shows, so that row is repainted afterwards; edite_
  // is null when no row is selected.
  boutonCalendrier_->OnClick = [this](TObject*) {
    if (SurClickBoutonCalendrier2) SurClickBoutonCalendrier2(this);
    if (edite_) edite_->Invalidate();
  };
  combo_ = new TQSbsSkinComboBox(this);
  combo_->SetParent(panneauCalendrier_);
  combo_->SetShowHint(true);
  combo_->SetHint(TraduireCle("vclobdomC"));
  combo_->DropDownCount = 8;
  combo_->OnChange = [this](TObject*) { ChangementCalendrier(); };
  combo_->OnClick = [this](TObject*) {
    if (SurClickCalendrier) SurClickCalendrier(this);
  };
  // The last 25 pixels are kept for the button: in a panel 120 wide the combo box gets a width of
  // 95 and the button starts at 95.
  panneauCalendrier_->OnResize = [this](TObject*) {
    Integer w = panneauCalendrier_->Width(), h = panneauCalendrier_->Height();
    combo_->SetBounds(1, 0, w - 25, h - 1);
    boutonCalendrier_->SetBounds(w - 25, 0, HauteurComboSkin(), HauteurComboSkin());
  };
  panneauValidation_ = Panneau(this, this);
  valider_ = Bouton(this, panneauValidation_, "vclobdomVa");
  annuler_ = Bouton(this, panneauValidation_, "vclobdomAn");
  valider_->OnClick = [this](TObject*) { Valider(); };
  annuler_->OnClick = [this](TObject*) { Annuler(); };
  // The two buttons share the width: at 120, cancel takes 0 to 59 and validate starts at 59 with a
  // width of 60.
  panneauValidation_->OnResize = [this](TObject*) {
    Integer w = panneauValidation_->Width(), h = panneauValidation_->Height();
    annuler_->SetBounds(0, 0, w / 2 - 1, h - 1);
    valider_->SetBounds(w / 2 - 1, 0, w / 2, h - 1);
  };
  conteneur_->OnResize = [this](TObject*) { DisposerLignes(); };
  SetNombreDomaines(5);
}

TFont* TQSSkinObjetDomaine::FontInfosMois() const { return conteneur_->Font(); }

TQSSkinObjetDomaine::~TQSSkinObjetDomaine() {
  // The windows edit mode disabled come back whatever ends the panel.
  RendreFenetres();
  // The timer and the skin link both hold callbacks that use this object, so they go before the
  // members and the base class are destroyed.
  clignotement_.reset();
  skin_.reset();
}

bool TQSSkinObjetDomaine::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomPanelArrondi::GetInterface(iid, obj);
}

void TQSSkinObjetDomaine::AppliquerSkin(TQSbsSkinData* donnees) {
  // Without skin data the current colours stay. Only row 1 receives the month background, being
  // the only row given the months band.
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, jeu.Couleurs[5]);
  if (!lignes_.empty()) lignes_.front()->CouleurFondMois = jeu.Couleurs[2];
  for (auto* s : separateurs_) s->SetColor(jeu.Couleurs[6]);
  boutonCalendrier_->ChargerImage("Btn3PointsPetit");
  Invalidate();
}

void TQSSkinObjetDomaine::WMEraseBkgnd(TMessage& m) {
  // The skin is looked up at the first erase rather than in the constructor, and again at later
  // erases for as long as no data is found.
  if (skin_ && !skin_->GetQSSkinData()) skin_->InitialiserSkinData();
  TQSCustomPanelArrondi::WMEraseBkgnd(m);
}

void TQSSkinObjetDomaine::Resize() {
  TQSCustomPanelArrondi::Resize();
  Disposer();
}

void TQSSkinObjetDomaine::CMVisibleChanged(TMessage& m) {
  TQSCustomPanelArrondi::CMVisibleChanged(m);
  // Once the windows are given back EnEdition() is false, so Valider and Annuler do nothing until
  // a new change opens edit mode again.
  if (!Visible()) RendreFenetres();
}

// ---- Rows ----

Integer TQSSkinObjetDomaine::Numero(const TQSSkinCustomDomaine* ligne) const {
  // Gives the 1-based number that events and Domaine() use, or 0 for a row that is not in the
  // list: the first element of lignes_ is row 1.
  auto it = std::find(lignes_.begin(), lignes_.end(), ligne);
  return it == lignes_.end() ? 0 : Integer(it - lignes_.begin()) + 1;
}

TQSSkinCustomDomaine* TQSSkinObjetDomaine::Domaine(Integer i) const {
  // Numbers outside 1 to the row count give null, so callers can pass 0 or -1 without a test of
  // their own.
  return i >= 1 && i <= Integer(lignes_.size()) ? lignes_[std::size_t(i - 1)] : nullptr;
}

TControl* TQSSkinObjetDomaine::Separateur(Integer i) const {
  return i >= 1 && i <= Integer(separateurs_.size()) ? separateurs_[std::size_t(i - 1)] : nullptr;
}

void TQSSkinObjetDomaine::SetSeparateur(Integer i, TControl* c) {
  // The control given here takes its place in separateurs_, so the next SetNombreDomaines frees it
  // with the rows; callers must not free it too. Its colour will also follow the skin.
  if (i < 1 || i > Integer(separateurs_.size()) || !c) return;
  separateurs_[std::size_t(i - 1)] = c;
  DisposerLignes();
}

void TQSSkinObjetDomaine::BrancherBoutons(TQSSkinCustomDomaine* ligne) {
  // Each branch sets or clears both callbacks, so that nothing of the previous option stays on a
  // row when SetOptionDomaine changes it.
  ligne->SetLibelleEditable(option_ == OdDefinition);
  if (option_ == OdDefinition) {
    ligne->SurClicBouton = [this, ligne](TObject*) { MenuDefinition(ligne); };
    ligne->SetSurTexteBouton(nullptr);
  } else if (option_ == OdEdition) {
    ligne->SurClicBouton = [this, ligne](TObject*) { MenuEdition(ligne); };
    // The text is worked out when the row asks for it, from its current weeks and the ready-made
    // sets, so it needs no update when either changes, only a repaint.
    ligne->SetSurTexteBouton([this, ligne](TObject*) { ligne->FTexteBouton = TexteBoutonDomaine(ligne); });
  } else {
    ligne->SurClicBouton = nullptr;
    ligne->SetSurTexteBouton(nullptr);
  }
  ligne->Disposer();
}

TQSSkinCustomDomaine* TQSSkinObjetDomaine::CreerLigne(Integer numero) {
  // Rows are thrown away and recreated when their number changes, so each setting is copied from
  // the panel's stored value. A new row setting needs a member in the panel and a line here, or it
  // is lost at the next SetNombreDomaines.
  auto* l = new TQSSkinCustomDomaine(this);
  l->SetParent(conteneur_);
  l->FontLibelle()->Assign(*Font());
  l->FontValeur()->Assign(*Font());
  l->CellHint = cellHint_;
  l->SetAlignementLibelle(taLeftJustify);
  l->SetAfficherTotal(afficherTotal_);
  l->Sur1Chiffre = sur1Chiffre_;
  l->SemainesCalendaires = semainesCalendaires_;
  l->SetPremierJour(premierJour_);
  l->SetNombreSemaines(nombreSemaines_);
  l->SetBevelOuter(bvRaised);
  if (numero == 1) {
    l->SetInfosMois(infosMois_);
    l->FontInfosMois()->Assign(*conteneur_->Font());
  }
  BrancherBoutons(l);
  l->OnClick = [this, l](TObject*) { SetItemIndexDomaines(Numero(l)); };
  // The panel's event is read when the row calls, not when the row is made, so handlers can be
  // assigned to the panel before or after the rows exist.
  l->SurAccederInfoFantome = [this](TObject*, Integer k) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, k) : std::string();
  };
  l->SurCelluleMouseMove = [this](TObject*, Integer k) {
    if (SurCelluleMouseMove) SurCelluleMouseMove(this, k);
  };
  // Without a handler, cells of all rows take row 1's colour, so changing it on row 1 changes the
  // whole panel. The active colour below works the same way.
  l->SurCouleurCelluleInerte = [this](TObject*, Integer k) {
    return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(this, k) : lignes_.front()->CouleurInerte;
  };
  l->SurCouleurCelluleActive = [this](TObject*, Integer k) {
    return SurCouleurCelluleActive ? SurCouleurCelluleActive(this, k) : lignes_.front()->CouleurSelection();
  };
  // This one goes through PreModificationLigne rather than straight to the event, because it must
  // also choose the edited row and open edit mode.
  l->SurPreModificationDomaine = [this, l](TObject*) { PreModificationLigne(l); };
  l->SurPostModificationDomaine = [this, l](TObject*) {
    if (SurPostModificationDomaine) SurPostModificationDomaine(this, Numero(l));
  };
  l->SurSaisieValeurHorsInterval = [this, l](TObject*) {
    if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this, Numero(l));
  };
  // The stored labels are reread from the rows before the event. DisposerLignes writes libelles_
  // back into the rows, so without this the next layout would undo what the user typed.
  l->SurModificationLibelle = [this](TObject*) {
    libelles_.clear();
    for (auto* x : lignes_) libelles_.push_back(x->Libelle());
    if (SurModificationLibelle) SurModificationLibelle(this);
  };
  return l;
}

void TQSSkinObjetDomaine::SetNombreDomaines(Integer n) {
  if (n <= 0 || n == Integer(lignes_.size())) return;
  bool visible = Visible();
  // Hiding the panel avoids showing the rebuild, and also ends any edit mode through
  // CMVisibleChanged, since the row being edited is about to go. The earlier visibility is put
  // back at the end.
  SetVisible(false);
  // Deselecting comes before the rows are freed, because it still calls the old row.
  SetItemIndexDomaines(-1);
  // Needed as well as the line above: PreModificationLigne can set edite_ while itemIndex_ is -1,
  // and SetItemIndexDomaines(-1) then returns at once, leaving a pointer to a freed row.
  edite_ = nullptr;
  for (auto* l : lignes_) l->Free();
  for (auto* s : separateurs_) s->Free();
  lignes_.clear();
  separateurs_.clear();
  for (Integer j = 1; j <= n; ++j) {
    lignes_.push_back(CreerLigne(j));
    auto* s = new TPanel(this);
    s->SetParent(conteneur_);
    s->SetBevelOuter(bvNone);
    s->SetParentColor(false);
    s->SetCaption("");
    s->SetBounds(0, 0, 10, 1);
    // Row 1's separator exists but stays hidden; keeping one per row lets lignes_ and separateurs_
    // share the same index.
    s->SetVisible(AvecTraitSeparation && j > 1);
    TQSbsSkinData* d = skin_ ? skin_->GetQSSkinData() : nullptr;
    s->SetColor(d ? d->SkinJeuxCouleurs().Couleurs[6] : clBlack);
    separateurs_.push_back(s);
  }
  Disposer();
  SetVisible(visible);
}

void TQSSkinObjetDomaine::SetLibelleDomaines(const std::vector<std::string>& l) {
  libelles_ = l;
  DisposerLignes();
}

void TQSSkinObjetDomaine::SetItemIndexDomaines(Integer v) {
  if (v == itemIndex_) return;
  // A row can be selected if it is enabled and has at least one week in relief, or if its value
  // can be typed in. Otherwise the request is ignored and the previous selection stays. Zero and
  // negative values deselect.
  if (v > 0) {
    auto* l = Domaine(v);
    if (!l || !((l->Enabled() && !l->SemainesEnRelief().EstVide()) || (l->EditionValeur() && l->SaisieValeurActive())))
      return;
  }
  if (edite_) edite_->SetLigneCourante(false);
  itemIndex_ = v;
  edite_ = v <= 0 ? nullptr : Domaine(v);
  if (edite_) edite_->SetLigneCourante(true);
}

void TQSSkinObjetDomaine::SetOptionDomaine(TypeOptionDomaine o) {
  if (o == option_) return;
  option_ = o;
  for (auto* l : lignes_) BrancherBoutons(l);
  Disposer();
}

void TQSSkinObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons o) {
  orientation_ = o;
  Disposer();
}

void TQSSkinObjetDomaine::SetAvecCopie(bool v) {
  avecCopie_ = v;
  Disposer();
}

void TQSSkinObjetDomaine::SetPremierJour(TDateTime d) {
  // The time of day is dropped from the value kept for rows created later.
  premierJour_ = std::floor(d);
  for (auto* l : lignes_) l->SetPremierJour(d);
}

void TQSSkinObjetDomaine::SetNombreSemaines(Integer n) {
  if (n <= 0) return;
  nombreSemaines_ = n;
  for (auto* l : lignes_) l->SetNombreSemaines(n);
}

void TQSSkinObjetDomaine::SetInfosMois(bool v) {
  infosMois_ = v;
  if (!lignes_.empty()) lignes_.front()->SetInfosMois(v);
  // The band changes the height row 1 reports, so the rows must be placed again.
  DisposerLignes();
}

void TQSSkinObjetDomaine::SetAfficherTotal(bool v) {
  afficherTotal_ = v;
  for (auto* l : lignes_) l->SetAfficherTotal(v);
}

std::string TQSSkinObjetDomaine::HintInfo() const { return boutonInfo_->Hint(); }

void TQSSkinObjetDomaine::SetHintInfo(const std::string& hint) { boutonInfo_->SetHint(hint); }

void TQSSkinObjetDomaine::SetCellHint(bool v) {
  cellHint_ = v;
  for (auto* l : lignes_) l->CellHint = v;
}

void TQSSkinObjetDomaine::SetSur1Chiffre(bool v) {
  sur1Chiffre_ = v;
  for (auto* l : lignes_) {
    l->Sur1Chiffre = v;
    l->Invalidate();
  }
}

void TQSSkinObjetDomaine::SetSemainesCalendaires(bool v) {
  semainesCalendaires_ = v;
  for (auto* l : lignes_) {
    l->SemainesCalendaires = v;
    l->Invalidate();
  }
}

void TQSSkinObjetDomaine::SetSurClickInfoDomaine(TypeInfoDomaineEvent e) {
  // A setter rather than a public event, because the mere presence of a handler decides in
  // Disposer whether the information panel is shown. The handler receives the selected row's
  // number, or -1 when none has been selected.
  surClickInfo_ = std::move(e);
  boutonInfo_->OnClick = [this](TObject*) {
    if (surClickInfo_) surClickInfo_(this, itemIndex_);
  };
  Disposer();
}

void TQSSkinObjetDomaine::SetSurClickBoutonCloturer(TypeInfoDomaineEvent e) {
  surClickCloturer_ = std::move(e);
  boutonCloturer_->OnClick = [this](TObject*) {
    if (surClickCloturer_) surClickCloturer_(this, itemIndex_);
  };
  Disposer();
}

// ---- Layout ----

void TQSSkinObjetDomaine::Disposer() {
  // A resize can arrive before the containers are made.
  if (!conteneur_) return;
  const Integer W = Width(), H = Height();
  panneauValidation_->SetVisible(orientation_ == ObHaut && option_ == OdNormal);
  panneauCalendrier_->SetVisible(option_ == OdNormal || option_ == OdEdition);
  const bool info = (surClickInfo_ || surClickCloturer_) && !lignes_.empty();
  panneauInfo_->SetVisible(info);
  if (option_ == OdSansBouton) {
    // This overrides the visibility worked out just above: with OdSansBouton the rows take the
    // whole panel even if a click handler is set.
    panneauInfo_->SetBounds(0, 0, 0, 0);
    panneauInfo_->SetVisible(false);
    conteneur_->SetBounds(1, 1, W - 2, H - 1);
  } else if (orientation_ == ObDroite) {
    // The 25 pixels left at the right are the strip for the information and close buttons.
    conteneur_->SetBounds(1, 1, W - 25, H - 1);
    panneauCalendrier_->SetBounds(W - 120, H - 18, 120, 18);
    // The calendar chooser lies over the right end of the lowest row's
    // month band: the bands end before it, so that no month's name is
    // hidden, and rows without a button end their weeks there too (rows
    // with one end theirs before their button).
    const Integer marge = panneauCalendrier_->Visible() ? 120 - 25 + 2 : 0;
    // With W = 400 the container ends at 1 + 375 = 376 and the chooser starts at 280; the margin
    // of 97 brings the end of a full-width row's weeks to 279. When the chooser is hidden the
    // margin is 0, which also cancels an earlier one.
    for (TQSSkinCustomDomaine* l : lignes_) l->SetMargeDroite(marge);
    if (info) {
      // Set before the buttons are placed, since the close button is centred on this panel's
      // height.
      panneauInfo_->SetBounds(W - 25, 1, 25, H - 1);
      if (surClickInfo_ && !(lignes_.size() == 2 && avecCopie_)) {
        boutonInfo_->SetBounds((25 - boutonInfo_->Width()) / 2, 2, boutonInfo_->Width(), boutonInfo_->Height());
        boutonCloturer_->SetBounds(boutonInfo_->Left(), (panneauInfo_->Height() - boutonCloturer_->Height()) / 2,
                                   boutonCloturer_->Width(), boutonCloturer_->Height());
      }
    } else {
      // Parked outside the visible area, as there is nothing to click.
      panneauInfo_->SetBounds(-2, -2, 1, 1);
    }
  } else {
    panneauInfo_->SetBounds(-2, -2, 1, 1);
    panneauInfo_->SetVisible(false);
    conteneur_->SetBounds(1, 1, W - 2, H - 1);
    // Not settled for this orientation: the validate and cancel buttons go
    // along the top right, the calendar chooser under them.
    panneauValidation_->SetBounds(W - 120, 1, 120, 18);
    panneauCalendrier_->SetBounds(W - 120, 20, 120, 18);
  }
  DisposerLignes();
}

void TQSSkinObjetDomaine::DisposerLignes() {
  if (lignes_.empty()) return;
  // Works in three steps: collects the heights, lets the rules compute the rectangles, then
  // applies them. The entries and the places returned are matched to the rows by index.
  std::vector<TLigneDisposee> entrees;
  for (std::size_t j = 0; j < lignes_.size(); ++j)
    entrees.push_back({lignes_[j]->HauteurInfosMois(), separateurs_[j]->Visible(), separateurs_[j]->Height()});
  auto places = ReglesObjetDomaine::DisposerLignes(conteneur_->Width(), conteneur_->Height(), AvecTraitSeparation,
                                                   entrees);
  for (std::size_t j = 0; j < lignes_.size(); ++j) {
    // Labels are applied here too, so new rows get theirs at their first layout. With fewer labels
    // than rows, the remaining rows keep the label they have.
    if (j < libelles_.size()) lignes_[j]->SetLibelle(libelles_[j]);
    const TRect& r = places[j].Ligne;
    lignes_[j]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    const TRect& s = places[j].Separateur;
    if (AvecTraitSeparation && separateurs_[j]->Visible())
      separateurs_[j]->SetBounds(s.Left, s.Top, s.Width(), separateurs_[j]->Height());
  }
}

// ---- Ready-made sets and menus ----

void TQSSkinObjetDomaine::SetDomaineBouton(Integer b, const D7& d) {
  // An index outside the ready-made sets is ignored. The buttons are repainted because their text
  // can name the set that a row's weeks match.
  if (b < 0 || b >= kNombreEnsembles) return;
  prets_.Ensembles[b] = d;
  for (auto* l : lignes_) l->PanneauBouton()->Invalidate();
}

void TQSSkinObjetDomaine::SetLibelleBouton(Integer b, const std::string& nom) {
  prets_.SetNom(b, nom);
  for (auto* l : lignes_) l->PanneauBouton()->Invalidate();
}

std::string TQSSkinObjetDomaine::TexteBoutonDomaine(TQSSkinCustomDomaine* ligne) const {
  return ReglesObjetDomaine::TexteBoutonDomaine(ligne->Domaine(), prets_);
}

namespace {

// Calls itself for submenus. Entries tagged kTagSansAction get no handler. The action is copied
// into each item because the menu is used after this call, when the caller's function object is
// gone.
void RemplirMenu(TMenuItem* parent, const std::vector<TEntreeMenu>& entrees, const std::function<void(Integer)>& action) {
  for (const auto& e : entrees) {
    auto* item = new TMenuItem(parent);
    item->Caption = e.Libelle;
    item->Tag = e.Tag;
    if (e.Tag != kTagSansAction) {
      Integer tag = e.Tag;
      item->OnClick = [action, tag](TObject*) { action(tag); };
    }
    parent->Add(item);
    RemplirMenu(item, e.SousEntrees, action);
  }
}

}  // namespace

void TQSSkinObjetDomaine::MenuEdition(TQSSkinCustomDomaine* ligne) {
  // The row is selected first because the entries end in AppliquerBouton, which works on edite_
  // and not on the row whose menu was opened.
  SetItemIndexDomaines(Numero(ligne));
  auto* menu = ligne->MenuBouton();
  menu->Items()->Clear();
  // The entry that copies row 2 is offered only on row 1, with its months band shown, AvecCopie
  // set and a second row to copy from.
  bool ajuster = ligne == Domaine(1) && ligne->InfosMois() && avecCopie_ && lignes_.size() > 1;
  auto entrees = ReglesObjetDomaine::MenuEdition(ligne->Libelle(), prets_, ajuster,
                                                 lignes_.size() > 1 ? lignes_[1]->Libelle() : std::string());
  RemplirMenu(menu->Items(), entrees, [this](Integer tag) {
    if (tag == kTagAjuster) AjusterSurLigne2();
    else AppliquerBouton(tag);
  });
}

void TQSSkinObjetDomaine::MenuDefinition(TQSSkinCustomDomaine* ligne) {
  SetItemIndexDomaines(Numero(ligne));
  auto* menu = ligne->MenuBouton();
  menu->Items()->Clear();
  RemplirMenu(menu->Items(), ReglesObjetDomaine::MenuDefinition(), [this](Integer tag) { AppliquerBouton(tag); });
}

void TQSSkinObjetDomaine::AppliquerBouton(Integer tag) {
  TQSSkinCustomDomaine* r = edite_;
  if (!r) return;
  // A typed entry still open on the row is interrupted and the menu choice is dropped, so it has
  // to be made again.
  if (SaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    return;
  }
  // The rules work on a copy of the row's state and return the result; the row itself changes only
  // below.
  TLigne ligne{r->Domaine(), r->SemainesEnRelief(), r->SemainesParticulieres()};
  TResultatBouton res = ReglesObjetDomaine::AppliquerBouton(option_, tag, ligne, prets_);
  if (option_ == OdDefinition) {
    // With OdDefinition a choice that does not apply leaves the row untouched and raises no event.
    if (!res.Applique) return;
    OuvrirEdition();
    PreModificationLigne(r);
    if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, res.Bouton);
    r->AffecterDomaineEnRelief(res.Nouveau);
    if (SurPostModificationDomaine) SurPostModificationDomaine(this, Numero(r));
    return;
  }
  // Tags below kTagAjouter count as a plain assignment, the others as adding or removing. The flag
  // must be in place before the weeks are assigned and is cleared at the end, even when nothing
  // applies.
  r->FAffectationEnCours = tag < kTagAjouter;
  r->SetSemainesParticulieres(res.Particulieres);
  if (res.Applique) {
    // Edit mode opens before the weeks change, because it saves the ones Annuler will restore.
    OuvrirEdition();
    if (option_ != OdNormal) PreModificationLigne(r);
    if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, res.Bouton);
    r->AffecterDomaineEnRelief(res.Nouveau);
    if (option_ != OdNormal) PostModificationLigne(r);
  }
  r->FAffectationEnCours = false;
}

void TQSSkinObjetDomaine::AjusterSurLigne2() {
  auto *l1 = Domaine(1), *l2 = Domaine(2);
  // Does nothing when row 1 already has row 2's weeks, so no event is raised and edit mode is not
  // opened for nothing.
  if (!l1 || !l2 || l2->Domaine() == l1->DomaineEnRelief()) return;
  // PreModificationLigne can move edite_ to row 1; the row edited before is put back at the end.
  TQSSkinCustomDomaine* edite = edite_;
  OuvrirEdition();
  if (option_ != OdNormal) PreModificationLigne(l1);
  l1->AffecterDomaineEnRelief(l2->Domaine());
  if (option_ != OdNormal) PostModificationLigne(l1);
  edite_ = edite;
}

void TQSSkinObjetDomaine::PreModificationLigne(TQSSkinCustomDomaine* ligne) {
  // The event comes first, while the other windows are still enabled if this is the first change.
  // With OdNormal a row already being edited stays the edited one; with the other options edite_
  // follows the row that changes. It must be set before OuvrirEdition, which saves its weeks.
  if (SurPreModificationDomaine) SurPreModificationDomaine(this, Numero(ligne));
  if (option_ != OdNormal || !edite_) edite_ = ligne;
  OuvrirEdition();
}

void TQSSkinObjetDomaine::PostModificationLigne(TQSSkinCustomDomaine* ligne) {
  if (SurPostModificationDomaine) SurPostModificationDomaine(this, Numero(ligne));
}

// ---- Edit mode ----

void TQSSkinObjetDomaine::OuvrirEdition() {
  // Later changes return here, so the saved weeks stay those from before the first change.
  if (EnEdition() || option_ != OdNormal) return;
  TCustomForm* fiche = GetParentForm(this);
  fenetres_ = std::make_unique<TTaskWindowList>(Application->DisableTaskWindows(fiche));
  // The panel's own form must stay usable, or the validate and cancel buttons could not be
  // reached.
  if (fiche) fiche->SetEnabled(true);
  clignotement_->SetEnabled(true);
  if (edite_) domaineSauve_ = edite_->DomaineEnRelief();
}

void TQSSkinObjetDomaine::Cligner() {
  // A panel whose form stopped showing (closed on Escape, say) ends edit
  // mode's hold on the other windows.
  if (!Showing()) {
    RendreFenetres();
    return;
  }
  if (SurClignotement) SurClignotement(this);
  // The cancel button's colour serves as the blink state: black turns green, then green and yellow
  // alternate. Validate copies it, so both stay in step.
  TColor c = annuler_->Font()->Color() == clGreen ? clYellow : clGreen;
  annuler_->Font()->SetColor(c);
  valider_->Font()->SetColor(c);
  annuler_->Invalidate();
  valider_->Invalidate();
}

void TQSSkinObjetDomaine::Valider() {
  if (!EnEdition()) return;
  // A handler returning false keeps edit mode open; without a handler the click is accepted.
  if (SurClickValider && !SurClickValider(this)) return;
  // This event runs with the edited row still set and the other windows disabled; after
  // FermerEdition the later event finds neither.
  if (SurPreValidationDomaine) SurPreValidationDomaine(this);
  FermerEdition();
  if (SurPostValidationDomaine) SurPostValidationDomaine(this);
}

void TQSSkinObjetDomaine::Annuler() {
  if (!EnEdition()) return;
  if (SurClickAnnuler && !SurClickAnnuler(this)) return;
  // Must come before FermerEdition, which clears edite_. The weeks are thus already restored when
  // the cancellation events run.
  if (edite_) edite_->SetDomaine(domaineSauve_);
  if (SurPreAnnulationDomaine) SurPreAnnulationDomaine(this);
  FermerEdition();
  Invalidate();
  if (SurPostAnnulationDomaine) SurPostAnnulationDomaine(this);
}

void TQSSkinObjetDomaine::RendreFenetres() {
  if (fenetres_) {
    // The list is moved out first, so EnEdition() is already false while the windows come back,
    // and a second call made meanwhile finds nothing to do. Repeated calls do no harm.
    auto liste = std::move(fenetres_);
    if (Application) Application->EnableTaskWindows(*liste);
  }
  if (clignotement_) clignotement_->SetEnabled(false);
}

void TQSSkinObjetDomaine::FermerEdition() {
  RendreFenetres();
  // Edit mode can end on either blink colour, so both captions return to black.
  annuler_->Font()->SetColor(clBlack);
  valider_->Font()->SetColor(clBlack);
  // With OdNormal the next change then takes its own row as the edited one. itemIndex_ is left as
  // it was.
  edite_ = nullptr;
}

// ---- Calendars ----

void TQSSkinObjetDomaine::SetNombreCalendriers(Integer n) {
  combo_->SetVisible(false);
  // Read before the list is emptied, so that the choice can be kept if it still exists: with n =
  // 3, index 1 stays 1, while index 4 or -1 becomes 0.
  Integer index = combo_->ItemIndex();
  combo_->Vider();
  if (n > 0) {
    for (Integer i = 1; i <= n; ++i) combo_->Items()->Add(std::to_string(i));
    combo_->SetItemIndex(index >= n || index < 0 ? 0 : index);
  }
  nombreCalendriers_ = std::max(n, Integer(0));
  combo_->SetVisible(true);
}

void TQSSkinObjetDomaine::SetItemIndexCalendriers(Integer v) {
  // An index past the end leaves the current choice, but the change event below is still raised.
  if (v < combo_->Items()->Count()) combo_->SetItemIndex(v);
  ChangementCalendrier();
}

void TQSSkinObjetDomaine::ChangementCalendrier() {
  // Read back from the combo box, so the event reports the real choice, counted from 0: the
  // calendar listed as "1" gives 0. The rows are repainted after the handler, which may have
  // changed what they show.
  indexCalendrier_ = combo_->ItemIndex();
  if (SurChangeCalendrier) SurChangeCalendrier(this, indexCalendrier_);
  for (auto* l : lignes_) l->Invalidate();
}
