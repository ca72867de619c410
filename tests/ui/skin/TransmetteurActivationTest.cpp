/*
 * Drives TQSTransmetteurActivation over small control trees and reads back the Enabled state of
 * the controls inside. A state sent with Transmettre must reach nested controls, while the relay's
 * own callback runs on enabling only. TBandeauFactice is a container that owns a relay, which lets
 * the tests tell what the outer relay sets from what the inner one passes on.
 */
#include "ui/skin/TransmetteurActivation.h"

#include <gtest/gtest.h>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

namespace {

template <typename T>
T* AjouterControle(TWinControl* parent) {
  auto* c = new T(parent);
  c->SetParent(parent);
  return c;
}

// A container with its own relay (as a title band): the outer relay sets
// its state and leaves its inside to it.
class TBandeauFactice : public TCustomPanel, public IBandeauTitre {
  Q_CLASS(TBandeauFactice, TCustomPanel)
 public:
  explicit TBandeauFactice(TComponent* owner) : TCustomPanel(owner) {}
  Q_INTERFACE_CONTROLE
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<IBandeauTitre>(this, iid, obj) || TCustomPanel::GetInterface(iid, obj);
  }
  TNotifyEvent GetSurActivation() override { return relais.GetSurActivation(); }
  void SetSurActivation(TNotifyEvent e) override { relais.SetSurActivation(std::move(e)); }
  void Transmettre(bool actif) override { relais.Transmettre(actif); }
  void SetEnabled(bool v) override {
    TCustomPanel::SetEnabled(v);
    ++Relais;
    // With Relaie false the band still changes its own state and counts the call, but its children
    // keep theirs. Whatever then changes inside could only come from an outer relay that descended
    // too far.
    if (Relaie) relais.Transmettre(v);
  }
  bool Relaie = true;
  int Relais = 0;
  TQSTransmetteurActivation relais{this};
};

}  // namespace

TEST(TransmetteurActivation, DisablingReachesEverythingInside) {
  TForm fiche;
  auto* panneau = AjouterControle<TPanel>(&fiche);
  auto* plat = AjouterControle<TPanel>(panneau);
  auto* edit = AjouterControle<TEdit>(plat);
  TQSTransmetteurActivation relais(panneau);
  // Both callers below share this counter by reference, so the checks at 0 and then 1 show that
  // only the enabling pass ran the callback.
  int activations = 0;
  relais.SetSurActivation([&](TObject* s) {
    ++activations;
    EXPECT_EQ(s, panneau);
    EXPECT_TRUE(edit->Enabled());  // after the children
  });
  relais.Transmettre(false);
  EXPECT_FALSE(plat->Enabled());
  EXPECT_FALSE(edit->Enabled());
  EXPECT_EQ(activations, 0);  // disabling never calls back
  relais.Transmettre(true);
  EXPECT_TRUE(plat->Enabled());
  EXPECT_TRUE(edit->Enabled());
  EXPECT_EQ(activations, 1);
}

TEST(TransmetteurActivation, AContainerWithItsOwnRelayRelaysItself) {
  TForm fiche;
  auto* panneau = AjouterControle<TPanel>(&fiche);
  auto* bandeau = AjouterControle<TBandeauFactice>(panneau);
  auto* bouton = AjouterControle<TPanel>(bandeau);
  auto* exclu = AjouterControle<TPanel>(panneau);
  TQSTransmetteurActivation::PropagerSauf(panneau, false, {exclu});
  EXPECT_FALSE(bandeau->Enabled());
  EXPECT_FALSE(bouton->Enabled());  // through the band's own relay
  // A single count means the outer relay set the band once. The button's state therefore came from
  // the relay called in SetEnabled.
  EXPECT_EQ(bandeau->Relais, 1);
  EXPECT_TRUE(exclu->Enabled());
  // A band that does not relay keeps its inside as it is: the outer relay does not descend.
  bandeau->Relaie = false;
  // The button is still disabled from the first pass, so a descent by the outer relay would show
  // as true here.
  TQSTransmetteurActivation::Propager(panneau, true);
  EXPECT_TRUE(bandeau->Enabled());
  EXPECT_FALSE(bouton->Enabled());
}

TEST(TransmetteurActivation, AGraphicControlOnlyCallsBack) {
  TForm fiche;
  auto* label = AjouterControle<TLabel>(&fiche);
  TQSTransmetteurActivation relais(label);
  int activations = 0;
  relais.SetSurActivation([&](TObject*) { ++activations; });
  relais.Transmettre(true);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(label->Enabled());
}
