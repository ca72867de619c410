/*
 * Moves elements between an origin and a destination list and reorders the destination. The lists
 * only show rows and hold the selection; the elements themselves are in ensembles_, which carries
 * out the operations and asks the screen's events for permission. An operation reads the lists'
 * selections into ensembles_, runs there, and on success Apres writes the selections back,
 * refreshes rows and buttons, and raises OnListeChange. Since MettreAJour begins by reading the
 * lists, a selection changed in ensembles_ has to be written to them first.
 */
#include "ui/skin/QSSkinTransfert.h"

#include <algorithm>

#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Graphics.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/SkinData.h"

namespace {

// A bare panel that takes its parent's colour and font, so the skin colour set on the transfer
// panel also shows in the nested ones.
TPanel* PanneauSimple(TComponent* owner, TWinControl* parent, TAlign align) {
  auto* p = new TPanel(owner);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetCaption("");
  p->SetParentColor(true);
  p->SetParentFont(true);
  p->SetAlign(align);
  return p;
}

// A list panel: 10-pixel spacers above and below, the list between them.
TQSSkinListe* ListeDansPanneau(TComponent* owner, TPanel* panneau) {
  PanneauSimple(owner, panneau, alTop)->SetHeight(10);
  PanneauSimple(owner, panneau, alBottom)->SetHeight(10);
  // Aligned to the client area, it takes the height the two spacers leave.
  TPanel* milieu = PanneauSimple(owner, panneau, alClient);
  auto* l = new TQSSkinListe(owner);
  l->SetParent(milieu);
  l->SetAlign(alClient);
  l->Liste()->SetDefaultRowHeight(16);
  l->Liste()->SetFixedCols(0);
  l->Liste()->SetFixedRows(1);
  // Only the title row at first; MettreAJour sets the count from the size of the set.
  l->Liste()->SetRowCount(1);
  l->SetScrollBars(ssVertical);
  if (l->LibelleExtraction()) l->LibelleExtraction()->SetVisible(false);
  if (l->LibelleSelection()) l->LibelleSelection()->SetVisible(false);
  // The list starts without columns because the screen adds its own; Disposer allows for a list
  // that still has none.
  l->Liste()->SupprimerColonnes();
  return l;
}

// The position given here is provisional: Disposer places the four buttons again from the panel's
// height.
TQSbsSkinButton* Bouton(TComponent* owner, TWinControl* parent, const std::string& texte, Integer haut) {
  auto* b = new TQSbsSkinButton(owner);
  b->SetParent(parent);
  b->SetCharteGraphique(false);
  b->SetCaption(texte);
  b->SetBounds(1, haut, 58, 25);
  return b;
}

}  // namespace

TQSSkinTransfert::TQSSkinTransfert(TComponent* owner) : TQSCustomSkinPanel(owner) {
  SetCaption("");
  // The inner panels do not exist yet; a resize arriving from here stops at Disposer's null test.
  SetBounds(0, 0, 314, 174);
  SetBevelOuter(bvNone);
  panelOrigine_ = PanneauSimple(this, this, alLeft);
  panelOrigine_->SetWidth(fenetreOrigineWidth_);
  panelBoutons_ = PanneauSimple(this, this, alLeft);
  panelBoutons_->SetWidth(60);
  // Two panels aligned left are ordered by their Left, so this puts the button strip to the right
  // of the origin panel.
  panelBoutons_->SetLeft(panelOrigine_->Width());
  panelDestination_ = PanneauSimple(this, this, alClient);
  listeOrigine_ = ListeDansPanneau(this, panelOrigine_);
  listeDestination_ = ListeDansPanneau(this, panelDestination_);
  listeOrigine_->SurSelection = [this](TObject*) { SelectionOrigine(); };
  listeDestination_->SurSelection = [this](TObject*) { SelectionDestination(); };
  // With ValiderPassageSurDblClick off, a double click counts as a plain selection.
  listeOrigine_->OnDblClick = [this](TObject*) {
    if (ValiderPassageSurDblClick) AjouterSelection();
    else SelectionOrigine();
  };
  listeDestination_->OnDblClick = [this](TObject*) {
    if (ValiderPassageSurDblClick) EnleverSelection();
    else SelectionDestination();
  };
  // Wires one list to the panel's events through pointers to members. The event is looked up when
  // the list calls, not now, so the screen may assign or change its handlers after construction.
  auto relayer = [this](TQSSkinListe* l, TRequeteEvent TQSSkinTransfert::*avancer,
                        TRequeteEvent TQSSkinTransfert::*premier, TNotifyEvent TQSSkinTransfert::*sauver,
                        TNotifyEvent TQSSkinTransfert::*restaurer, TNotifyEvent TQSSkinTransfert::*suppression,
                        TChaineEvent TQSSkinTransfert::*fantome) {
    l->SurAvancer = [this, avancer](TObject*, TListCoord c) { return (this->*avancer) ? (this->*avancer)(this, c) : false; };
    l->SurAccederAuPremier = [this, premier](TObject*, TListCoord c) {
      return (this->*premier) ? (this->*premier)(this, c) : false;
    };
    l->SurSauverPointeurs = [this, sauver](TObject*) {
      if (this->*sauver) (this->*sauver)(this);
    };
    l->SurRestaurerPointeurs = [this, restaurer](TObject*) {
      if (this->*restaurer) (this->*restaurer)(this);
    };
    l->SurSuppression = [this, suppression](TObject*) {
      if (this->*suppression) (this->*suppression)(this);
    };
    l->SurAccederInfoFantome = [this, fantome](TObject*, Integer c, Integer r) {
      // An unassigned handler gives an empty text.
      return (this->*fantome) ? (this->*fantome)(this, c, r) : std::string();
    };
  };
  relayer(listeOrigine_, &TQSSkinTransfert::SurAvancerOrigine, &TQSSkinTransfert::SurAccederAuPremierOrigine,
          &TQSSkinTransfert::SurSauverOrigine, &TQSSkinTransfert::SurRestaurerOrigine,
          &TQSSkinTransfert::SurSuppressionOrigine, &TQSSkinTransfert::SurAccederInfoFantomeOrigine);
  relayer(listeDestination_, &TQSSkinTransfert::SurAvancerDestination,
          &TQSSkinTransfert::SurAccederAuPremierDestination, &TQSSkinTransfert::SurSauverDestination,
          &TQSSkinTransfert::SurRestaurerDestination, &TQSSkinTransfert::SurSuppressionDestination,
          &TQSSkinTransfert::SurAccederInfoFantomeDestination);
  // Unlike the requests relayed above, the two permission requests answer true when unassigned: a
  // screen without handlers lets the elements move.
  ensembles_.RequetePassage = [this](Cardinal e) { return !SurRequetePassage || SurRequetePassage(this, e); };
  ensembles_.RequeteTransfert = [this](Integer d, Integer a) {
    return !SurRequeteTransfert || SurRequeteTransfert(this, d, a);
  };
  ensembles_.PassageVersDestination = [this](const std::vector<Cardinal>& e) {
    if (SurPassageVersDestination) SurPassageVersDestination(this, e);
  };
  ensembles_.PassageVersOrigine = [this](const std::vector<Cardinal>& e) {
    if (SurPassageVersOrigine) SurPassageVersOrigine(this, e);
  };
  ensembles_.ClicUp = [this](Cardinal a, Cardinal b) {
    if (OnClicUp) OnClicUp(this, a, b);
  };
  ensembles_.ClicDown = [this](Cardinal a, Cardinal b) {
    if (OnClicDown) OnClicDown(this, a, b);
  };
  boutonAjouter_ = Bouton(this, panelBoutons_, ">>", 0);
  boutonEnlever_ = Bouton(this, panelBoutons_, "<<", 33);
  boutonTous_ = Bouton(this, panelBoutons_, TraduireCle("VCLSelecT"), 63);
  boutonAucun_ = Bouton(this, panelBoutons_, TraduireCle("VCLSelec<"), 93);
  boutonAjouter_->OnClick = [this](TObject*) { AjouterSelection(); };
  boutonEnlever_->OnClick = [this](TObject*) { EnleverSelection(); };
  boutonTous_->OnClick = [this](TObject*) { AjouterTout(); };
  boutonAucun_->OnClick = [this](TObject*) { EnleverTout(); };
  // The bitmaps belong to the panel and have to be loaded before SetPanelUpDownVisible, which
  // hands them to the arrow buttons.
  flecheHaut_.reset(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "FlecheVersLeHautPourListe")));
  flecheBas_.reset(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "FlecheVersLeBasPourListe")));
  // Comes after the four buttons are created: it ends in MettreAJour, which uses them without a
  // null test.
  SetPanelUpDownVisible(true);
  Disposer();
  MettreAJour();
}

// The panels, lists and buttons were created with this panel as owner and go with it; the arrow
// bitmaps go with their unique_ptr.
TQSSkinTransfert::~TQSSkinTransfert() = default;

// ---- Selections between the lists and the sets ----

void TQSSkinTransfert::LireSelections() {
  auto lire = [](TQSSkinListe* l, std::vector<Integer>& sel) {
    sel.clear();
    // Selected rows are counted from 1, up to and including the count. The vector was cleared
    // first, so reading twice does not double the selection.
    for (Integer i = 1; i <= l->NombreLignesSelectionnees(); ++i) sel.push_back(l->Liste()->LigneSelectionnee(i));
  };
  lire(listeOrigine_, ensembles_.SelectionOrigine);
  lire(listeDestination_, ensembles_.SelectionDestination);
}

// The reverse of LireSelections: each list's old selection is dropped and replaced by the rows
// ensembles_ holds after the operation.
void TQSSkinTransfert::EcrireSelections() {
  auto ecrire = [](TQSSkinListe* l, const std::vector<Integer>& sel) {
    l->Liste()->ViderSelection();
    for (Integer r : sel) l->Liste()->SelectionnerLigne(r);
    l->Invalidate();
  };
  ecrire(listeOrigine_, ensembles_.SelectionOrigine);
  ecrire(listeDestination_, ensembles_.SelectionDestination);
}

void TQSSkinTransfert::Apres(bool fait) {
  // A refused or empty operation leaves the lists as they are and raises no OnListeChange.
  if (!fait) return;
  // Must come before MettreAJour, which rereads the lists: in the other order the old selection
  // would overwrite the one the operation left in ensembles_.
  EcrireSelections();
  MettreAJour();
  if (OnListeChange) OnListeChange(this);
}

void TQSSkinTransfert::SelectionOrigine() {
  // Selecting in one list clears the other, so the buttons are worked out from a selection on one
  // side only. SelectionDestination does the same the other way round.
  listeDestination_->Liste()->ViderSelection();
  listeDestination_->Invalidate();
  MettreAJour();
  if (SurSelectionOrigine) SurSelectionOrigine(this);
}

void TQSSkinTransfert::SelectionDestination() {
  listeOrigine_->Liste()->ViderSelection();
  listeOrigine_->Invalidate();
  MettreAJour();
  if (SurSelectionDestination) SurSelectionDestination(this);
}

// ---- Operations ----

void TQSSkinTransfert::AjouterElement(Cardinal element, bool destination) {
  // The rows and buttons are refreshed only if the set accepted the element. OnListeChange is not
  // raised here, nor by ViderElements: it reports the button operations.
  if (ensembles_.AjouterElement(element, destination)) MettreAJour();
}

void TQSSkinTransfert::ViderElements() {
  ensembles_.Origine.clear();
  ensembles_.Destination.clear();
  ensembles_.SelectionOrigine.clear();
  ensembles_.SelectionDestination.clear();
  // The lists' own selections go too; otherwise MettreAJour would read the old rows back into the
  // emptied sets.
  listeOrigine_->Liste()->ViderSelection();
  listeDestination_->Liste()->ViderSelection();
  MettreAJour();
}

void TQSSkinTransfert::AjouterSelection() {
  // The lists are read again just before the operation, so that it works on the rows selected now.
  // The five operations below follow the same steps.
  LireSelections();
  Apres(ensembles_.AjouterSelection());
}

void TQSSkinTransfert::EnleverSelection() {
  LireSelections();
  Apres(ensembles_.EnleverSelection());
}

void TQSSkinTransfert::AjouterTout() {
  LireSelections();
  Apres(ensembles_.AjouterTout());
}

void TQSSkinTransfert::EnleverTout() {
  LireSelections();
  Apres(ensembles_.EnleverTout());
}

void TQSSkinTransfert::Monter() {
  LireSelections();
  Apres(ensembles_.Monter());
}

void TQSSkinTransfert::Descendre() {
  LireSelections();
  Apres(ensembles_.Descendre());
}

// Brings the rows and buttons into line with ensembles_. It is called after every change to the
// sets or to a setting the buttons depend on.
void TQSSkinTransfert::MettreAJour() {
  LireSelections();
  listeOrigine_->ActualiserNombreLignes(Integer(ensembles_.Origine.size()), 0, 0);
  listeDestination_->ActualiserNombreLignes(Integer(ensembles_.Destination.size()), 0, 0);
  // The screen can hold back an arrow through these events; without a handler the arrow is
  // allowed, and EtatBoutons decides with the other conditions.
  auto haut = [this] { return !SurAutoriserBoutonHaut || SurAutoriserBoutonHaut(this); };
  auto bas = [this] { return !SurAutoriserBoutonBas || SurAutoriserBoutonBas(this); };
  TEnsemblesTransfert::TEtatBoutons e = ensembles_.EtatBoutons(haut, bas);
  boutonAjouter_->SetEnabled(e.Ajouter);
  boutonEnlever_->SetEnabled(e.Enlever);
  boutonTous_->SetEnabled(e.Tous);
  boutonAucun_->SetEnabled(e.Aucun);
  // The arrows are null while their strip is hidden.
  if (boutonHaut_) boutonHaut_->SetEnabled(e.Haut);
  if (boutonBas_) boutonBas_->SetEnabled(e.Bas);
}

// ---- Settings ----

void TQSSkinTransfert::SetPanelUpDownVisible(bool v) {
  panelUpDownVisible_ = v;
  if (!v) {
    if (boutonHaut_) listeDestination_->RetirerBouton(true, boutonHaut_);
    if (boutonBas_) listeDestination_->RetirerBouton(true, boutonBas_);
    // The pointers are cleared so that MettreAJour and InitialiserSkin pass over the removed
    // buttons, and so that a later call with true creates them again.
    boutonHaut_ = boutonBas_ = nullptr;
    return;
  }
  // Already shown: going on would add a second pair of arrows.
  if (boutonHaut_) return;
  boutonHaut_ = listeDestination_->AjouterBouton(true, -1);
  boutonBas_ = listeDestination_->AjouterBouton(true, -1);
  boutonHaut_->AffecterImage(flecheHaut_.get());
  boutonBas_->AffecterImage(flecheBas_.get());
  boutonHaut_->OnClick = [this](TObject*) { Monter(); };
  boutonBas_->OnClick = [this](TObject*) { Descendre(); };
  // New buttons need their enabled state worked out at once.
  MettreAJour();
}

namespace {

void Legender(TQSbsSkinButton* b, const std::string& s) {
  // A caption that does not change is not set again.
  if (b->GetText() != s) b->SetCaption(s);
}

}  // namespace

void TQSSkinTransfert::SetBtnAjouterCaption(const std::string& s) { Legender(boutonAjouter_, s); }
void TQSSkinTransfert::SetBtnEnleverCaption(const std::string& s) { Legender(boutonEnlever_, s); }
void TQSSkinTransfert::SetBtnTousCaption(const std::string& s) { Legender(boutonTous_, s); }
void TQSSkinTransfert::SetBtnAucunCaption(const std::string& s) { Legender(boutonAucun_, s); }

void TQSSkinTransfert::SetBtnEnleverAutorise(bool v) {
  ensembles_.BtnEnleverAutorise = v;
  MettreAJour();
}

void TQSSkinTransfert::SetFenetreOrigineWidth(Integer w) {
  // A width that leaves the destination 15 pixels or less is ignored and the old one stays. With a
  // panel of 314 and a button strip of 60 the limit is 239: 238 is taken, 239 is not.
  if (w == fenetreOrigineWidth_ || w >= Width() - panelBoutons_->Width() - 15) return;
  fenetreOrigineWidth_ = w;
  panelOrigine_->SetWidth(w);
}

// ---- Layout and skin ----

void TQSSkinTransfert::Resize() {
  TQSCustomSkinPanel::Resize();
  Disposer();
}

void TQSSkinTransfert::Disposer() {
  if (!panelBoutons_) return;
  TRect client = ClientRect();
  // The starting width is worked out on the first pass only, while it still has its initial 113.
  // Later resizes keep the origin's width, and the destination, aligned to the client area, takes
  // up the difference.
  if (!disposee_ && fenetreOrigineWidth_ == 113 && client.Width() > 60) {
    fenetreOrigineWidth_ = DispositionTransfert::LargeurOrigineInitiale(client.Width());
    panelOrigine_->SetWidth(fenetreOrigineWidth_);
  }
  disposee_ = true;
  // With AvecRetaillage the columns of a list share its width equally at each layout, which
  // replaces widths set by the screen; turn it off to keep those.
  if (AvecRetaillage) {
    for (TQSSkinListe* l : {listeOrigine_, listeDestination_}) {
      l->SetScrollBars(ssVertical);
      Integer n = l->Liste()->NombreColonnes();
      // No columns yet, so there is no width to share.
      if (n <= 0) continue;
      Integer w = DispositionTransfert::LargeurColonne(l->Width(), n, false);
      l->Liste()->SetDefaultColWidth(w);
      for (Integer c = 1; c <= n; ++c) l->Liste()->SetLargeurColonne(c, w);
    }
  }
  Integer rang = 0;
  // rang runs from 0 to 3 in this order. At 2 and 58 wide, a button ends exactly at the strip's 60
  // pixels.
  for (TQSbsSkinButton* b : {boutonAjouter_, boutonEnlever_, boutonTous_, boutonAucun_})
    b->SetBounds(2, DispositionTransfert::HautBouton(client.Height(), rang++), 58, 25);
}

void TQSSkinTransfert::InitialiserSkin(TQSbsSkinData* donnees) {
  TQSCustomSkinPanel::InitialiserSkin(donnees);
  if (!donnees) return;
  // The arrows are recoloured from the olive scheme to the skin's even when their buttons are
  // hidden, so that buttons created later show the right colours.
  for (TBitmap* b : {flecheHaut_.get(), flecheBas_.get()})
    if (b) donnees->RecolorerImages(b, JeuCouleurs(JeuCouleursOlive), &donnees->SkinJeuxCouleurs(), false);
  // Existing buttons are given the image again to take up the recoloured version.
  if (boutonHaut_) boutonHaut_->AffecterImage(flecheHaut_.get());
  if (boutonBas_) boutonBas_->AffecterImage(flecheBas_.get());
}
