/*
 * Two skinned panels, each owning a skin holder whose callback applies the scheme's colours. The
 * holder is asked for skin data when the panel gets a parent and again before a background erase,
 * which serves panels whose state held back the first search. The plain panel also raises events
 * around resizes and painting, and can pass its enabled state on through relais_.
 */
#include "ui/skin/QSSkinPanel.h"

namespace {

// False while loading, reading, designing or being destroyed; SetParent then leaves the skin
// search alone.
bool EtatLibre(const TComponent* c) {
  const TComponentState s = c->ComponentState();
  return !s.Contains(csLoading) && !s.Contains(csReading) && !s.Contains(csDesigning) && !s.Contains(csDestroying);
}

}  // namespace

TQSCustomSkinPanel::TQSCustomSkinPanel(TComponent* owner) : TCustomPanel(owner) {
  relais_ = std::make_unique<TQSTransmetteurActivation>(this);
  // The callback reaches the virtual InitialiserSkin, so a derived panel's override runs too.
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { InitialiserSkin(d); });
}

TQSCustomSkinPanel::~TQSCustomSkinPanel() {
  // Left to themselves the members would go in reverse order of declaration, relais_ first; the
  // resets make the skin holder go first.
  skin_.reset();
  relais_.reset();
}

bool TQSCustomSkinPanel::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || InterfaceEntry<IBandeauTitre>(this, iid, obj) ||
         TCustomPanel::GetInterface(iid, obj);
}

void TQSCustomSkinPanel::InitialiserSkin(TQSbsSkinData* donnees) {
  SetColor(donnees->SkinJeuxCouleurs().Couleurs[0]);
  if (OnPostInitSkinData) OnPostInitSkinData(donnees);
}

void TQSCustomSkinPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TQSCustomSkinPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

void TQSCustomSkinPanel::Paint() {
  TCustomPanel::Paint();
  if (OnPaint) OnPaint(this);
}

void TQSCustomSkinPanel::SetEnabled(bool v) {
  TCustomPanel::SetEnabled(v);
  if (GestionActivation && relais_) relais_->Transmettre(v);
}

void TQSCustomSkinPanel::SetParent(TWinControl* parent) {
  TCustomPanel::SetParent(parent);
  // After the inherited call, since the search starts from the new parent. A panel already skinned
  // keeps its data.
  if (EtatLibre(this) && skin_ && !skin_->EstSkine()) skin_->ChercherSkinDataParent();
}

void TQSCustomSkinPanel::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      // Before the inherited erase, so that the scheme's colour is already set when the background
      // is filled.
      if (skin_) skin_->InitialiserSkinData();
      TCustomPanel::Dispatch(m);
      break;
    case WM_SIZE:
      if (Loading()) {
        TCustomPanel::Dispatch(m);
      } else {
        PreResize();
        TCustomPanel::Dispatch(m);
        PostResize();
      }
      break;
    default: TCustomPanel::Dispatch(m); break;
  }
}

// --- the rounded panel ------------------------------------------------------------------------------

TQSSkinPanelArrondi::TQSSkinPanelArrondi(TComponent* owner) : TQSCustomPanelArrondi(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

TQSSkinPanelArrondi::~TQSSkinPanelArrondi() { skin_.reset(); }

bool TQSSkinPanelArrondi::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomPanelArrondi::GetInterface(iid, obj);
}

void TQSSkinPanelArrondi::AppliquerSkin(TQSbsSkinData* donnees) {
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Couleurs[0]);
  // The same colour for both values of the flag, so the border does not change between the two
  // states.
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[5]);
  arrondi_->CouleurBordure()->SetCouleur(false, jeu.Couleurs[5]);
  Invalidate();
}

void TQSSkinPanelArrondi::SetParent(TWinControl* parent) {
  TQSCustomPanelArrondi::SetParent(parent);
  if (EtatLibre(this) && skin_ && !skin_->EstSkine()) skin_->ChercherSkinDataParent();
}

void TQSSkinPanelArrondi::WMEraseBkgnd(TMessage& m) {
  if (skin_) skin_->InitialiserSkinData();
  TQSCustomPanelArrondi::WMEraseBkgnd(m);
}
