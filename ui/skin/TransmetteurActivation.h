// The activation relay: a disabled container greys out everything inside
// it, and enabling it brings everything back. Containers that own a relay
// (title bands, skinned panels) answer IBandeauTitre; the relay leaves their
// insides to them. Qt-free.
//
// Enabling sets every child enabled, whatever it was before: a control a
// screen disabled on purpose (for lack of rights) comes back enabled, so
// command handlers check the user's rights themselves, never a control's state.
#pragma once

#include <vector>

#include "platform/qt/Controls.h"
#include "ui/skin/Skinnable.h"

class IBandeauTitre : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
  virtual TNotifyEvent GetSurActivation() = 0;
  virtual void SetSurActivation(TNotifyEvent e) = 0;
  virtual void Transmettre(bool actif) = 0;
};

class TQSTransmetteurActivation : public TObject {
  Q_CLASS(TQSTransmetteurActivation, TObject)
 public:
  explicit TQSTransmetteurActivation(TControl* controle) : controle_(controle) {}
  ~TQSTransmetteurActivation() override { controle_ = nullptr; }
  TNotifyEvent GetSurActivation() const { return surActivation_; }
  void SetSurActivation(TNotifyEvent e) { surActivation_ = std::move(e); }
  // The children take the state; enabling then runs the callback; the
  // container is repainted.
  void Transmettre(bool actif);
  static void Propager(TControl* controle, bool actif) { PropagerSauf(controle, actif, {}); }
  // The exclusions apply to the direct children only.
  static void PropagerSauf(TControl* controle, bool actif, const std::vector<TControl*>& exclus);
  static bool EstExclu(TControl* controle, const std::vector<TControl*>& exclus);

 private:
  TControl* controle_;
  TNotifyEvent surActivation_;
};
