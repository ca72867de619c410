// The program's frame: a scrolling window control laid out like a form and
// embedded in forms and panels (dialog contents, screen parts). Its layout
// comes from its class's build step (Construire): frames are built in code
// here, so a frame class without one has no layout and its creation fails
// with "Ressource %s non trouvée" naming the class, as a frame without its
// form description did. A plain TQSFrame has no layout and is 320 x 240.
// Qt-free.
//
//   class TCadreOptions : public TQSFrame {
//     Q_CLASS(TCadreOptions, TQSFrame)
//    public:
//     using TQSFrame::TQSFrame;
//    protected:
//     bool Construire() override { /* children, SetBounds(0, 0, 300, 120) */ return true; }
//   };
//   auto* cadre = TQSCustomFrame::Creer<TCadreOptions>(fiche);
//
// Frames are built in code by their class's Construire;
// TQSCustomFrame::Creer<T> (or CreerDeClasse) ends the construction, and a
// class without a build step raises EResNotFound ("Ressource %s non trouvée").
#pragma once

#include <string>

#include "platform/Exceptions.h"
#include "platform/qt/Forms.h"
#include "ui/controls/ImagesRessources.h"  // EResNotFound

class TQSCustomFrame : public TCustomFrame {
  Q_CLASS(TQSCustomFrame, TCustomFrame)
 public:
  explicit TQSCustomFrame(TComponent* owner = nullptr);
  // Whether the frame's layout was built: false for a plain TQSFrame and at
  // design time; EResNotFound for a class without a build step.
  virtual bool ChargerRessource();
  // Ends the construction (the original's constructor, which called the
  // virtual loading): a new frame of class T, laid out.
  template <class T, class... Args>
  static T* Creer(Args&&... args) {
    T* cadre = new T(std::forward<Args>(args)...);
    cadre->Initialiser();
    return cadre;
  }
  // The same from a class reference (nullptr for an abstract class);
  // EInvalidCast for a class that is not a TQSFrame.
  static TQSCustomFrame* CreerDeClasse(TClass classe, TComponent* owner);
  // Runs ChargerRessource; the frame is freed when it raises.
  virtual void Initialiser();
  void SetParent(TWinControl* parent) override;

 protected:
  // The frame's layout, built in code; false when the class has none.
  virtual bool Construire() { return false; }
};

class TQSFrame : public TQSCustomFrame {
  Q_CLASS(TQSFrame, TQSCustomFrame)
 public:
  explicit TQSFrame(TComponent* owner = nullptr) : TQSCustomFrame(owner) {}
};
