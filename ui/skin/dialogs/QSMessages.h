// The skinned message dialogs: information (queued), confirmation and the
// helper window's message, on the dialog-box base. Information dialogs asked
// for while another message is on screen wait in a queue and are shown one
// after the other as soon as no message is on screen any more; a dialog
// around a control is always shown at once. The queue owns the dialogs it
// holds and frees each once shown; the caller frees the others. Qt-free.
//
//   auto* d = NewForm<TQSConfirmation>(Application, DonneesSkin(1), nullptr,
//                                      TQSBDBoutons{QSBYes, QSBNo});
//   d->Executer(true);
//   bool oui = d->Resultat() == QSBYes;
//   if (!d->EnAttente()) d->Free();
#pragma once

#include <string>

#include "ui/skin/dialogs/QSBoiteDeDialogue.h"

class TQSCustomMessage : public TQSCustomBoiteDeDialogue {
  Q_CLASS(TQSCustomMessage, TQSCustomBoiteDeDialogue)
 public:
  TQSCustomMessage(TComponent* owner, TQSBDBoutons boutons, TQSbsSkinData* donnees, TClass classeCadre,
                   const std::string& titre);
  ~TQSCustomMessage() override;

  // Information dialogs wait in the queue when a message is on screen.
  bool EnFile() const { return enFile_; }
  // Queued, not shown yet (the queue frees it once shown).
  bool EnAttente() const { return enAttente_; }
  // A dialog around a control is never queued (the control goes back to its
  // owner right after the call).
  bool AutourDUnControle = false;

  // Shows the dialog now, or queues it (information dialogs while a message
  // is on screen, or not immediate); returns once it and the dialogs queued
  // meanwhile have closed, or at once when queued.
  void Executer(bool immediat) override;

  virtual void AppliquerAspect();
  virtual void AppliquerIcone() {}
  virtual void SurAffichage();
  virtual void DonnerFocusParDefaut();
  void AppliquerCouleursSkin(TQSbsSkinData* donnees);

  // Message dialogs on screen, and dialogs waiting.
  static Integer NombreMessagesAffiches();
  static Integer NombreMessagesEnAttente();
  // Shows the waiting dialogs while no message is on screen.
  static void AfficherMessagesEnAttente();

 protected:
  // The end of every message dialog's construction (look, icon, size), run
  // by the concrete classes' constructors.
  void FinirMessage();
  void Montrer();
  bool enFile_ = false;

 private:
  bool enAttente_ = false;
};

class TQSMessagesInformations : public TQSCustomMessage {
  Q_CLASS(TQSMessagesInformations, TQSCustomMessage)
 public:
  // The Close button alone.
  TQSMessagesInformations(TComponent* owner, const std::string& titre, TQSbsSkinData* donnees, TClass classeCadre);
  void DonnerFocusParDefaut() override;

 protected:
  // The end of the construction with the band's close button shown.
  void FinirInformation();
};

class TQSCustomInformation : public TQSMessagesInformations {
  Q_CLASS(TQSCustomInformation, TQSMessagesInformations)
 public:
  using TQSMessagesInformations::TQSMessagesInformations;
  void AppliquerAspect() override;
  void AppliquerIcone() override;
};

// "Information - <application title>".
class TQSInformation : public TQSCustomInformation {
  Q_CLASS(TQSInformation, TQSCustomInformation)
 public:
  explicit TQSInformation(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr,
                          TClass classeCadre = nullptr);
};

class TQScustomConfirmation : public TQSCustomMessage {
  Q_CLASS(TQScustomConfirmation, TQSCustomMessage)
 public:
  using TQSCustomMessage::TQSCustomMessage;
  void AppliquerAspect() override;
  void AppliquerIcone() override;
};

// "Confirmation - <application title>", Yes and No unless told otherwise.
class TQSConfirmation : public TQScustomConfirmation {
  Q_CLASS(TQSConfirmation, TQScustomConfirmation)
 public:
  explicit TQSConfirmation(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr,
                           TClass classeCadre = nullptr, TQSBDBoutons boutons = {QSBYes, QSBNo});
};

class TQSCustomMrFiche : public TQSMessagesInformations {
  Q_CLASS(TQSCustomMrFiche, TQSMessagesInformations)
 public:
  using TQSMessagesInformations::TQSMessagesInformations;
  void AppliquerAspect() override;
  // The fourth picture of the helper strip "MonsieurFiche" (18 x 18 each).
  void AppliquerIcone() override;
};

class TQSMrFiche : public TQSCustomMrFiche {
  Q_CLASS(TQSMrFiche, TQSCustomMrFiche)
 public:
  explicit TQSMrFiche(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr, TClass classeCadre = nullptr,
                      const std::string& titre = std::string());
};

// The captions: the kind's word, " - " and the application's title.
std::string TitreInformation();
std::string TitreConfirmation();
// The caption of a message of another kind (advice, alert): the title it was
// given, else the kind's word (ApparenceGenre) in the same form as the two
// above; empty for a kind without a word.
std::string TitreMessage(const std::string& titre, Byte genre);
