/*
 * Gives a frame a skin and events for its life cycle. Initialiser raises OnLoaded, applies any
 * initial skin data, then raises OnCreate. SetParent and a few dispatched messages lead to
 * VerifierAffichage, which raises OnShowingChanged when the visible state differs from the last
 * one seen.
 */
#include "ui/skin/dialogs/QSSkinFrame.h"

TQSSkinFrame::TQSSkinFrame(TComponent* owner) : TQSFrame(owner) {
  SetName("");
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
}

// The skin object points back to this frame, so it goes before the base class is torn down.
TQSSkinFrame::~TQSSkinFrame() { skin_.reset(); }

bool TQSSkinFrame::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSFrame::GetInterface(iid, obj);
}

void TQSSkinFrame::Initialiser() {
  // The base call may free the frame; self then tests false and no member may be touched.
  TComponentRef self = Ref();
  TQSFrame::Initialiser();
  if (!self) return;
  // A plain TQSSkinFrame does not raise OnLoaded; derived classes do.
  if (ClassType() != TQSSkinFrame::StaticClass() && OnLoaded) OnLoaded();
  if (donneesInitiales_) skin_->SetQSSkinData(donneesInitiales_);
  donneesInitiales_ = nullptr;
  if (OnCreate) OnCreate();
}

namespace {

bool Libre(const TComponent* c) {
  const TComponentState s = c->ComponentState();
  return !s.Contains(csLoading) && !s.Contains(csReading) && !s.Contains(csWriting) && !s.Contains(csDestroying) &&
         !s.Contains(csDesigning);
}

}  // namespace

void TQSSkinFrame::SetParent(TWinControl* parent) {
  TQSFrame::SetParent(parent);
  if (Libre(this) && skin_) skin_->InitialiserSkinData();
  VerifierAffichage();
}

void TQSSkinFrame::VerifierAffichage() {
  if (Destroying()) return;
  const bool montre = Showing();
  if (montre == montre_) return;
  // Stored before the handler runs, so a nested check sees no change.
  montre_ = montre;
  if (OnShowingChanged) OnShowingChanged();
}

void TQSSkinFrame::AppliquerSkin(TQSbsSkinData* donnees) {
  SetColor(donnees->SkinJeuxCouleurs().Couleurs[0]);
  if (OnPostInitSkinData) OnPostInitSkinData(donnees);
}

void TQSSkinFrame::BeforeDestruction() {
  if (OnDestroy) OnDestroy();
  TQSFrame::BeforeDestruction();
}

void TQSSkinFrame::Dispatch(TMessage& m) {
  TComponentRef self = Ref();
  TQSFrame::Dispatch(m);
  if (!self) return;
  if (m.Msg == CM_SHOWINGCHANGED || m.Msg == CM_VISIBLECHANGED || m.Msg == WM_PAINT || m.Msg == WM_ERASEBKGND)
    VerifierAffichage();
}
