// The skinned frame, base of the program's skinned frames (dialog contents,
// parameter and print frames): a TQSFrame whose background is the scheme's
// colour 0, which takes its parent's skin data when put on a skinned parent,
// and which tells of its life through events instead of overridden methods.
// Qt-free.
//
//   auto* cadre = TQSSkinFrame::CreerAvecSkin<TMonCadre>(dialogue, donnees);
#pragma once

#include <functional>
#include <memory>

#include "ui/controls/QSFrame.h"
#include "ui/skin/Skinnable.h"

using TFrameEvent = std::function<void()>;

class TQSSkinFrame : public TQSFrame, public ISkinnable {
  Q_CLASS(TQSSkinFrame, TQSFrame)
 public:
  explicit TQSSkinFrame(TComponent* owner = nullptr);
  ~TQSSkinFrame() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // A frame of class T given its skin data before OnCreate.
  template <class T>
  static T* CreerAvecSkin(TComponent* owner, TQSbsSkinData* donnees) {
    T* cadre = new T(owner);
    cadre->donneesInitiales_ = donnees;
    cadre->Initialiser();
    return cadre;
  }
  // Builds the layout (OnLoaded after it), gives the skin data when
  // created with some, then OnCreate.
  void Initialiser() override;
  void SetParent(TWinControl* parent) override;

  // At the end of construction, at the start of destruction (the frame's
  // controls still exist), after the layout was built, after each show or
  // hide (the layer tells a control of its own visibility and parent, and
  // paints it once shown: a form hidden with the frame in it is not told).
  TFrameEvent OnCreate, OnDestroy, OnLoaded, OnShowingChanged;
  // After the skin data changed and the background was recoloured; the
  // sender is the skin data.
  TNotifyEvent OnPostInitSkinData;

 protected:
  void BeforeDestruction() override;
  void Dispatch(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  void VerifierAffichage();
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TQSbsSkinData* donneesInitiales_ = nullptr;
  bool montre_ = false;
};
