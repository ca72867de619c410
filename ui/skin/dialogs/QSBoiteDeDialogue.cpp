/*
 * Builds a modal dialog from a title band, a content panel with an optional frame and a bottom row
 * of buttons, and keeps their sizes in step. Initialiser creates the parts while initialise_ holds
 * the layout back, then adds skin, buttons and frame. Sizes run outward from the frame:
 * AjusterTaille reads its size, the content setters turn that into a client size through Marges,
 * and Resize puts the button row back at the bottom. A button, Escape and the band's close button
 * each store resultat_ before asking for the close, so the caller can read it afterwards.
 */
#include "ui/skin/dialogs/QSBoiteDeDialogue.h"

#include <algorithm>

#include "ui/controls/QSFrame.h"

namespace {

constexpr Integer kJeuVioline = 8;
constexpr WPARAM kDeplacerParLeTitre = 0xF012;

TQSCustomPanelTitre* BandeauDeBase(TQSCustomFormArrondie* f) {
  auto* b = new TQSPanelTitre(f);
  b->Font()->SetSize(9);
  b->Font()->SetStyle({fsBold});
  b->Font()->SetColor(clWhite);
  b->SetColor(JeuCouleurs(kJeuVioline).Couleurs[5]);
  return b;
}

// Sets only the font size; unlike the plain band, colours and style stay as the skinned panel has
// them.
TQSCustomPanelTitre* BandeauSkine(TQSCustomFormArrondie* f) {
  auto* b = new TQSSkinPanelTitreDlg(f);
  b->Font()->SetSize(9);
  return b;
}

}  // namespace

TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue(TComponent* owner)
    : TQSCustomBoiteDeDialogue(owner, {}, nullptr, nullptr, nullptr, std::string()) {}

TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue(TComponent* owner, TQSBDBoutons boutons, TQSbsSkinData* donnees,
                                                   const TPicture* image, TClass classeCadre, const std::string& titre)
    : TQSCustomFormArrondie(owner, BandeauDeBase) {
  Initialiser(boutons, titre, donnees, image, classeCadre);
}

// Creates the form and its band only. A derived class using it must call Initialiser from its own
// constructor; until then initialise_ is false and the sizing methods return early.
TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue(TComponent* owner, const TFabriqueTitre& fabrique)
    : TQSCustomFormArrondie(owner, fabrique) {}

// Takes the dialog apart from the inside out: the frame before the panel that is its parent, then
// the button pointers before the panel that owns the buttons, so no field is left pointing at a
// freed control.
TQSCustomBoiteDeDialogue::~TQSCustomBoiteDeDialogue() {
  if (cadre_) {
    cadre_->Free();
    cadre_ = nullptr;
  }
  for (auto*& b : boutonsCrees_) b = nullptr;  // freed with their panel
  if (panelBoutons_) {
    panelBoutons_->Free();
    panelBoutons_ = nullptr;
  }
  skin_.reset();
}

bool TQSCustomBoiteDeDialogue::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomFormArrondie::GetInterface(iid, obj);
}

void TQSCustomBoiteDeDialogue::Initialiser(TQSBDBoutons boutons, const std::string& titre, TQSbsSkinData* donnees,
                                           const TPicture* image, TClass classeCadre) {
  const TJeuxCouleurs violine = JeuCouleurs(kJeuVioline);
  DoubleBuffered = true;
  DefaultMonitor = dmMainForm;
  calculHauteur_ = calculLargeur_ = false;
  arrondi_->SetRayonCourbure(8);
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetARecalculer(true);
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(2);
  arrondi_->CouleurBordure()->SetCouleur(true, violine.Couleurs[5]);
  skin_ = std::make_unique<TQSCustomSkinnable>(this);
  SetBorderWidth(8);
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetBounds(Left(), Top(), 424, 211);
  // The form sees keys before the focused control does, so Escape works even while a button or a
  // field of the frame has the focus.
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  PixelsPerInch = 96;
  SetFormStyle(fsNormal);
  OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { SurTouche(s, key, shift); };
  OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) {
    if (b != mbLeft) return;
    // The control that received the press holds the mouse capture and has to let go before the
    // system's move loop can follow the mouse.
    if (TControl* c = GetCaptureControl()) c->SetMouseCapture(false);
    Perform(WM_SYSCOMMAND, kDeplacerParLeTitre, 0);
  };
  if (titre_)
    titre_->OnFermerClick = [this](TObject* s) {
      resultat_ = ResultatFermeture();
      SurFermerClick(s);
    };
  panelClient_ = new TQSCustomPanelArrondi(this);
  panelClient_->SetParent(this);
  panelClient_->Arrondi()->SetParentRayonCourbure(false);
  panelClient_->Arrondi()->SetParentCoinsArrondis(false);
  // With no rounded corners here, Marges counts none for the content area unless a caller sets
  // some later.
  panelClient_->Arrondi()->SetCoinsArrondis({});
  panelClient_->SetParentColor(true);
  panelClient_->SetAlign(alClient);
  SetColor(violine.Couleurs[2]);
  if (titre_) titre_->SetText(titre);
  boutons_ = {};
  resultat_ = QSBAucun;
  largeursBoutons_.fill(0);
  boutonsCrees_.fill(nullptr);
  // The loops over buttons start at 1 because value 0 is QSBAucun, which has neither caption nor
  // control.
  for (Integer v = 1; v <= QSBDernier; ++v) libellesBoutons_[std::size_t(v)] = LibelleBoutonDialogue(TQSBDBouton(v));
  panelBoutons_ = new TPanel(this);
  panelBoutons_->SetParent(this);
  panelBoutons_->SetParentColor(true);
  panelBoutons_->ParentCtl3D = false;
  panelBoutons_->SetCtl3D(false);
  panelBoutons_->SetBorderStyle(bsNone);
  panelBoutons_->SetBevelOuter(bvNone);
  panelBoutons_->SetBevelInner(bvNone);
  panelBoutons_->SetAnchors({});
  panelBoutons_->SetCaption("");
  // Both panels exist from here on, so Resize, AjusterTaille and AjusterBoutons may do their work;
  // before this line they would have met null panels.
  initialise_ = true;
  Resize();
  // The skin data is set before the change handler is installed, so that handler does not see this
  // first change and the buttons are adjusted by hand.
  if (donnees) {
    skin_->SetQSSkinData(donnees);
    AjusterBoutons();
  }
  skin_->SetSurChangementSkin([this](TQSbsSkinData*) { AjusterBoutons(); });
  if (!boutons.Empty())
    SetBoutons(boutons);
  else
    AjusterBoutons();
  if (image) SetImage(image);
  if (classeCadre)
    DefinirCadre(classeCadre);
  else
    AjusterTaille();
  Resize();
}

// --- buttons ------------------------------------------------------------------------------------------------

void TQSCustomBoiteDeDialogue::SetBoutons(TQSBDBoutons boutons) {
  boutons_ = {};
  largeursBoutons_.fill(0);
  for (auto*& b : boutonsCrees_)
    if (b) {
      b->Free();
      b = nullptr;
    }
  // Copying value by value from 1 drops QSBAucun: a request for {QSBAucun, QSBOK} leaves {QSBOK}.
  for (Integer v = 1; v <= QSBDernier; ++v)
    if (boutons.Contains(TQSBDBouton(v))) boutons_.Include(TQSBDBouton(v));
  ConstruireBoutons();
}

void TQSCustomBoiteDeDialogue::ConstruireBoutons() {
  if (!panelBoutons_) return;
  // The row is hidden while its buttons are made and then gets its former visibility back, so a
  // row that was hidden stays hidden.
  const bool visible = panelBoutons_->Visible();
  panelBoutons_->SetVisible(false);
  for (Integer v = QSBDernier; v >= 1; --v)
    if (boutons_.Contains(TQSBDBouton(v))) CreerBouton(TQSBDBouton(v));
  // Tab order gets a pass of its own once all the buttons exist, because they are created from the
  // highest value down while Tab should follow rising values.
  for (Integer v = 1; v <= QSBDernier; ++v)
    if (auto* b = boutonsCrees_[std::size_t(v)]) b->SetTabOrder(v);
  AjusterBoutons();
  panelBoutons_->SetVisible(visible);
}

void TQSCustomBoiteDeDialogue::CreerBouton(TQSBDBouton v) {
  if (!panelBoutons_ || v == QSBAucun || !boutons_.Contains(v)) return;
  // Declared outside the try block so that the handler can free a button that was only partly set
  // up.
  TQSbsSkinButton* b = nullptr;
  try {
    b = new TQSbsSkinButton(panelBoutons_);
    b->SetParent(panelBoutons_);
    b->SetCharteGraphique(false);
    b->SetAnchors({akTop, akRight});
    b->SetCaption(libellesBoutons_[std::size_t(v)]);
    b->OnClick = [this, v](TObject*) { ClicBouton(v); };
    b->SetEnabled(true);
    // Measured after the caption is set, and kept because both the row's total width and each
    // button's place are worked out from this array.
    largeursBoutons_[std::size_t(v)] = b->LargeurCharte();
    b->SetWidth(largeursBoutons_[std::size_t(v)]);
    boutonsCrees_[std::size_t(v)] = b;
  } catch (...) {
    // A button that cannot be made is left out.
    if (b) b->Free();
    // The pointer, the width and the set are put back together; a value left in boutons_ would
    // still get a place in the row and count in ResultatFermeture.
    boutonsCrees_[std::size_t(v)] = nullptr;
    largeursBoutons_[std::size_t(v)] = 0;
    boutons_.Exclude(v);
  }
}

void TQSCustomBoiteDeDialogue::AjusterBoutons() {
  if (!initialise_) return;
  if (!panelBoutons_) {
    Constraints()->SetMinWidth(0);
    AjusterTaille();
    return;
  }
  panelBoutons_->SetBorderWidth(0);
  // The order matters: the row's width and height are set first, because Marges reads the height
  // when AjusterTaille sizes the form. A row 200 wide gives the form a minimum width of 216.
  // PlacerBoutons comes last because Resize may have stretched the panel meanwhile.
  const Integer largeur = LargeurPanneauBoutons(boutons_, largeursBoutons_, AvecSkin());
  panelBoutons_->SetBounds(panelBoutons_->Left(), panelBoutons_->Top(), largeur, boutons_.Empty() ? 0 : 30);
  Constraints()->SetMinWidth(largeur + 16);
  AjusterTaille();
  PlacerBoutons();
}

void TQSCustomBoiteDeDialogue::PlacerBoutons() {
  // Buttons are placed from the panel's current width, which Resize stretches to the client width,
  // so they follow the right edge when the dialog grows.
  const Integer depart = panelBoutons_ ? panelBoutons_->Width() : ClientWidth();
  std::array<Integer, 11> gauches = PlacerBoutonsDialogue(boutons_, largeursBoutons_, depart, AvecSkin());
  for (Integer v = QSBDernier; v >= 1; --v)
    if (auto* b = boutonsCrees_[std::size_t(v)]) b->SetBounds(gauches[std::size_t(v)], 0, b->Width(), b->Height());
}

void TQSCustomBoiteDeDialogue::DonnerFocusBouton(TQSBDBouton b) {
  TWinControl* cible = boutonsCrees_[std::size_t(b)];
  // Without the requested button the panel is tried instead, and a control that cannot take the
  // focus is left alone.
  if (!cible) cible = panelBoutons_;
  if (cible && cible->CanFocus()) cible->SetFocus();
}

void TQSCustomBoiteDeDialogue::ClicBouton(TQSBDBouton b) {
  // Stored before the close request, since that request can end the modal loop and the caller then
  // reads Resultat().
  resultat_ = b;
  Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TQSCustomBoiteDeDialogue::SurTouche(TObject*, Word& key, TShiftState) {
  if (key != VK_ESCAPE) return;
  // Escape answers what the band's close button answers: never "no button".
  resultat_ = ResultatFermeture();
  // A zeroed key is consumed, so the focused control does not act on Escape as well.
  key = 0;
  Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

// --- sizes --------------------------------------------------------------------------------------------------

TMargesDialogue TQSCustomBoiteDeDialogue::Marges() const {
  const bool arrondi = panelClient_ && !panelClient_->Arrondi()->CoinsArrondis().Empty();
  const Integer bordure = panelClient_ ? Integer(panelClient_->Arrondi()->LargeurBordure()) : 0;
  // The band lives in the form's non-client strip: the client area below it holds no band.
  return TMargesDialogue::De(false, 0, 0, panelBoutons_ != nullptr, !boutons_.Empty(),
                             panelBoutons_ ? panelBoutons_->Height() : 0, arrondi, bordure);
}

Integer TQSCustomBoiteDeDialogue::HauteurContenu() const { return Marges().HauteurContenu(ClientHeight()); }

void TQSCustomBoiteDeDialogue::SetHauteurContenu(Integer v) {
  // While this is up, the Resize set off by the height change returns at once. It must be down
  // again before the explicit Resize below, which would otherwise do nothing either.
  calculHauteur_ = true;
  SetClientHeight(Marges().HauteurClienteForme(v));
  calculHauteur_ = false;
  // The layout the size change skipped: the buttons follow the new size.
  Resize();
}

Integer TQSCustomBoiteDeDialogue::LargeurContenu() const { return Marges().LargeurContenu(ClientWidth()); }

void TQSCustomBoiteDeDialogue::SetLargeurContenu(Integer v) {
  calculLargeur_ = true;
  SetClientWidth(Marges().LargeurClienteForme(v));
  calculLargeur_ = false;
  Resize();
}

Integer TQSCustomBoiteDeDialogue::HauteurClienteAvecBandeau() const {
  // The top inset includes the form's border, which is taken off again: a client height of 200, an
  // inset of 40 and a border of 8 give 232.
  return ClientHeight() + NonClientInsets().Top - BorderWidth();
}

void TQSCustomBoiteDeDialogue::AjusterTaille() {
  if (!initialise_) return;
  if (cadre_) {
    SetLargeurContenu(cadre_->Width());
    SetHauteurContenu(cadre_->Height());
  } else {
    SetLargeurContenu(300);
    SetHauteurContenu(100);
  }
  Resize();
}

void TQSCustomBoiteDeDialogue::DefinirCadre(TClass classeCadre) {
  if (cadre_) {
    cadre_->Free();
    cadre_ = nullptr;
    // Without a frame this brings the dialog back to its default content size, which is where a
    // call with nullptr leaves it.
    AjusterTaille();
  }
  if (!classeCadre) return;
  cadre_ = TQSCustomFrame::CreerDeClasse(classeCadre, this);
  if (!cadre_) return;
  // Unaligned, the frame keeps its own size when it gets its parent, and AjusterTaille fits the
  // dialog to that size. Were it aligned to fill from the start, it would take the panel's size
  // and the dialog would be fitted to itself. Only once the dialog fits does the frame begin to
  // follow it.
  cadre_->SetAlign(alNone);
  cadre_->SetParent(panelClient_);
  AjusterTaille();
  cadre_->SetAlign(alClient);
}

void TQSCustomBoiteDeDialogue::AdjustClientRect(TRect& r) {
  TQSCustomFormArrondie::AdjustClientRect(r);
  // Keeps aligned children, the content panel above all, off the button row: a row 30 high raises
  // the bottom by 34.
  if (panelBoutons_ && !boutons_.Empty()) r.Bottom -= panelBoutons_->Height() + 4;
}

void TQSCustomBoiteDeDialogue::Resize() {
  if (calculHauteur_ || calculLargeur_) return;
  TQSCustomFormArrondie::Resize();
  if (!initialise_) return;
  if (panelBoutons_ && !boutons_.Empty()) {
    // The row has no alignment or anchors, so it is placed by hand: in a client height of 200, a
    // row 30 high starts at 170. Realign then lets the content panel fill what is left.
    panelBoutons_->SetBounds(0, ClientHeight() - panelBoutons_->Height(), ClientWidth(), panelBoutons_->Height());
    PlacerBoutons();
  }
  Realign();
}

void TQSCustomBoiteDeDialogue::Executer(bool) { ShowModal(); }

TQSCustomBoiteDeDialogue* TQSCustomBoiteDeDialogue::BoiteDeDialogueParente(TControl* controle) {
  // The search starts at the parent, so a dialog passed in finds the dialog around it and not
  // itself.
  for (TControl* c = controle ? controle->Parent() : nullptr; c; c = c->Parent())
    if (auto* d = dynamic_cast<TQSCustomBoiteDeDialogue*>(c)) return d;
  return nullptr;
}

void TQSCustomBoiteDeDialogue::AppliquerCouleurForm(TColor couleur) {
  SetColor(couleur);
  arrondi_->RafraichirCadre();
}

void TQSCustomBoiteDeDialogue::AppliquerCouleurBandeau(TColor couleur) {
  if (!titre_) return;
  // The band is of that one colour (the title panel's own gradient runs
  // red to green until someone sets it), its text readable on it.
  titre_->SetColor(couleur);
  titre_->SetCouleurDebutDegrade(couleur);
  titre_->SetCouleurFinDegrade(couleur);
  titre_->Font()->SetColor(ReadableTextColor(couleur, titre_->Font()->Color()));
}

// --- skinned ------------------------------------------------------------------------------------------------

TQSCustomSkinBoiteDeDialogue::TQSCustomSkinBoiteDeDialogue(TComponent* owner, TQSbsSkinData* donnees,
                                                           TClass classeCadre, const std::string& titre,
                                                           TQSBDBoutons boutons)
    : TQSBoiteDeDialogueGenerale(owner, BandeauSkine) {
  Initialiser(boutons, titre, donnees, nullptr, classeCadre);
  // Replaces the handler that Initialiser installed. The skin data was already set by then, so its
  // colours are applied directly below; without skin data the colours from Initialiser stay.
  skin_->SetSurChangementSkin([this](TQSbsSkinData* d) { AppliquerCouleursSkin(d); });
  if (donnees) {
    const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
    SetColor(jeu.Couleurs[0]);
    arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  }
}

void TQSCustomSkinBoiteDeDialogue::AppliquerCouleursSkin(TQSbsSkinData* donnees) {
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Couleurs[0]);
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  PlacerBoutons();
}

void TQSCustomSkinBoiteDeDialogue::Activate() {
  TQSBoiteDeDialogueGenerale::Activate();
  // The cast gives null for no band or a band of another class, and the call is then skipped.
  if (auto* b = dynamic_cast<TQSSkinPanelTitreDlg*>(titre_)) b->SetActive(true);
  Invalidate();
}

void TQSCustomSkinBoiteDeDialogue::Deactivate() {
  TQSBoiteDeDialogueGenerale::Deactivate();
  if (auto* b = dynamic_cast<TQSSkinPanelTitreDlg*>(titre_)) b->SetActive(false);
  Invalidate();
}
