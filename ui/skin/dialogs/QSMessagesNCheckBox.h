// The form nearly every message is shown in: a content frame stacking a bold
// title, the message, a bold question title and the question, then check
// boxes, radio buttons and buttons added by name, and a check box at the
// bottom; the frame grows with its texts from 118 to 418 pixels and then
// scrolls. Four dialog classes carry it (a plain skinned dialog, a
// confirmation, an information and the helper window), each with a variant
// that closes itself after a delay (modal result 1; its Resultat stays "no
// button"). The check boxes keep their states after the dialog closes, so
// the caller reads them before freeing it. Qt-free.
//
//   auto* d = NewForm<TQSConfirmationNCheckBox>(Application, DonneesSkin(1));
//   d->Cases()->SetMessage("Supprimer les cours sélectionnés ?");
//   d->Cases()->SetTexteCheckBoxBas("Ne plus poser la question");
//   d->Executer(true);
//   bool plusJamais = d->Cases()->GetCheckBoxBasCoche();
#pragma once

#include <string>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSMessages.h"
#include "ui/skin/dialogs/QSRadioButton.h"

class TFrameNCheckBox : public TQSFrame {
  Q_CLASS(TFrameNCheckBox, TQSFrame)
 public:
  explicit TFrameNCheckBox(TComponent* owner = nullptr) : TQSFrame(owner) {}
  ~TFrameNCheckBox() override;
  static constexpr Integer LargeurDefaut = 418, HauteurMinDefaut = 118, HauteurMaxDefaut = 418;

  TLabel* LabelTitreMessage = nullptr;
  TLabel* LabelMessage = nullptr;
  TLabel* LabelTitreQuestion = nullptr;
  TLabel* LabelMessageQuestion = nullptr;
  TPanel* PanelCheckBox = nullptr;
  TQSSkinCheckBox* CheckBoxBas = nullptr;
  TQSbsSkinScrollBar* ScrollBar = nullptr;
  TPanel* PanelMessages = nullptr;

  // Each setter does nothing for the same value; otherwise texts and layout
  // (the limits: widths too).
  void SetTitreMessage(const std::string& s);
  void SetMessage(const std::string& s);
  void SetTitreQuestion(const std::string& s);
  void SetMessageQuestion(const std::string& s);
  void SetTexteCheckBoxBas(const std::string& s);
  const std::string& TitreMessage() const { return titreMessage_; }
  const std::string& Message() const { return message_; }
  const std::string& TitreQuestion() const { return titreQuestion_; }
  const std::string& MessageQuestion() const { return messageQuestion_; }
  const std::string& TexteCheckBoxBas() const { return texteCheckBoxBas_; }
  void SetLargeur(Integer v);
  void SetHauteurMin(Integer v);
  void SetHauteurMax(Integer v);
  Integer Largeur() const { return largeur_; }
  Integer HauteurMin() const { return hauteurMin_; }
  Integer HauteurMax() const { return hauteurMax_; }
  // The height the texts ask for, within the limits.
  Integer HauteurVoulue() const { return hauteurVoulue_; }

  // Adds a control under `nom` (the caption when empty), at `position`
  // (appended when negative or beyond the end), `niveau` x 8 from the left.
  TQSSkinCheckBox* AjouterCheckBox(const std::string& libelle, Integer niveau, const std::string& nom,
                                   Integer position, bool coche, TNotifyEvent surClic);
  TQSSkinRadioButton* AjouterRadioButton(const std::string& libelle, Integer niveau, const std::string& nom,
                                         Integer position, bool coche, TNotifyEvent surClic);
  TQSbsSkinButton* AjouterBouton(const std::string& libelle, const std::string& nom, Integer position,
                                 TNotifyEvent surClic);
  // Removes and frees the named control (nothing when unknown).
  void Supprimer(const std::string& nom);
  TControl* Controle(const std::string& nom) const;
  Integer NombreControles() const { return Integer(controles_.size()); }
  const std::string& NomControle(Integer i) const { return controles_.at(std::size_t(i)).first; }
  void ScrollBarChange(TObject* sender);

  // The layout steps.
  void AjusterLargeurs();
  void AfficherTextes();
  void EmpilerControles();
  void DisposerMessages();

 protected:
  bool Construire() override;

 private:
  void AjouterControle(TControl* c, const std::string& libelle, Integer niveau, const std::string& nom,
                       Integer position, bool coche, TNotifyEvent surClic);
  std::string titreMessage_, message_, titreQuestion_, messageQuestion_, texteCheckBoxBas_;
  Integer largeur_ = LargeurDefaut, hauteurMin_ = HauteurMinDefaut, hauteurMax_ = HauteurMaxDefaut;
  std::vector<std::pair<std::string, TControl*>> controles_;
  Integer hauteurVoulue_ = HauteurMinDefaut;
  bool enDisposition_ = false;
};

// What the check-box dialogs answer through their frame; every method does
// nothing (or answers empty, 0 or false) without a TFrameNCheckBox, and the
// setters end with the dialog's AjusterTaille.
class TQSCustomNCheckBox {
 public:
  explicit TQSCustomNCheckBox(TQSCustomBoiteDeDialogue* dialogue) : dialogue_(dialogue) {}
  TFrameNCheckBox* Cadre() const;

  std::string GetMessage() const;
  std::string GetMessageQuestion() const;
  std::string GetTexteCheckBoxBas() const;
  std::string GetTitreMessage() const;
  std::string GetTitreQuestion() const;
  void SetMessage(const std::string& s);
  void SetMessageQuestion(const std::string& s);
  void SetTexteCheckBoxBas(const std::string& s);
  void SetTitreMessage(const std::string& s);
  void SetTitreQuestion(const std::string& s);
  bool GetCheckBoxBasCoche() const;
  void SetCheckBoxBasCoche(bool v);
  bool GetCoche(const std::string& nom) const;
  bool GetActif(const std::string& nom) const;
  Integer GetGroupe(const std::string& nom) const;
  TNotifyEvent GetOnClic(const std::string& nom) const;
  void SetCoche(const std::string& nom, bool v);
  void SetActif(const std::string& nom, bool v);
  void SetGroupe(const std::string& nom, Integer g);
  void SetOnClic(const std::string& nom, TNotifyEvent e);
  Integer NombreVisibles() const;
  // The n-th visible added control's name (from 1; empty beyond).
  std::string NomVisible(Integer n) const;
  void SetHauteurMin(Integer v);
  Integer GetHauteurMin() const;
  void SetHauteurMax(Integer v);
  Integer GetHauteurMax() const;
  void SetLargeur(Integer v);
  Integer GetLargeur() const;
  void AjouterCheckBox(const std::string& libelle, Integer niveau, const std::string& nom, Integer position,
                       bool coche, TNotifyEvent surClic = nullptr);
  void AjouterRadioButton(const std::string& libelle, Integer niveau, const std::string& nom, Integer position,
                          bool coche, TNotifyEvent surClic = nullptr);
  void AjouterBouton(const std::string& libelle, const std::string& nom, Integer position,
                     TNotifyEvent surClic = nullptr);
  void SupprimerCheckBox(const std::string& nom);
  void SupprimerRadioButton(const std::string& nom);

  // The dialog takes the frame's size.
  void Ajuster() const;

 private:
  TQSCustomBoiteDeDialogue* dialogue_;
};

// The self-closing part of the delayed dialogs: a timer owned by the dialog.
class TQSCustomDelai {
 public:
  explicit TQSCustomDelai(TCustomForm* dialogue) : dialogue_(dialogue) {}
  Integer GetDelai() const;
  // 0 frees the timer; otherwise it is (re)started with that interval.
  void SetDelai(Integer ms);
  // Modal result 1 and, when shown modally, the dialog closes.
  void DelaiEcoule();
  TTimer* Minuteur() const { return static_cast<TTimer*>(timer_.Get()); }

 private:
  TCustomForm* dialogue_;
  TComponentRef timer_;
};

class TQSSkinBoiteDeDialogueNCheckBox : public TQSCustomSkinBoiteDeDialogue {
  Q_CLASS(TQSSkinBoiteDeDialogueNCheckBox, TQSCustomSkinBoiteDeDialogue)
 public:
  explicit TQSSkinBoiteDeDialogueNCheckBox(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr,
                                           const std::string& titre = std::string(), TQSBDBoutons boutons = {});
  TQSCustomNCheckBox* Cases() { return &cases_; }

 private:
  TQSCustomNCheckBox cases_{this};
};

class TQSConfirmationNCheckBox : public TQScustomConfirmation {
  Q_CLASS(TQSConfirmationNCheckBox, TQScustomConfirmation)
 public:
  explicit TQSConfirmationNCheckBox(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr,
                                    TQSBDBoutons boutons = {QSBYes, QSBNo});
  TQSCustomNCheckBox* Cases() { return &cases_; }

 private:
  TQSCustomNCheckBox cases_{this};
};

class TQSInformationNCheckBox : public TQSCustomInformation {
  Q_CLASS(TQSInformationNCheckBox, TQSCustomInformation)
 public:
  explicit TQSInformationNCheckBox(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr);
  TQSCustomNCheckBox* Cases() { return &cases_; }

 private:
  TQSCustomNCheckBox cases_{this};
};

class TQSMrFicheNCheckBox : public TQSCustomMrFiche {
  Q_CLASS(TQSMrFicheNCheckBox, TQSCustomMrFiche)
 public:
  explicit TQSMrFicheNCheckBox(TComponent* owner = nullptr, TQSbsSkinData* donnees = nullptr,
                               const std::string& titre = std::string());
  TQSCustomNCheckBox* Cases() { return &cases_; }

 private:
  TQSCustomNCheckBox cases_{this};
};

#define Q_DIALOGUE_AVEC_DELAI(Classe, Base)                                        \
  class Classe : public Base {                                                     \
    Q_CLASS(Classe, Base)                                                          \
   public:                                                                         \
    using Base::Base;                                                              \
    TQSCustomDelai* Delai() { return &delai_; }                                    \
                                                                                   \
   private:                                                                        \
    TQSCustomDelai delai_{this};                                                   \
  };

Q_DIALOGUE_AVEC_DELAI(TQSSkinBoiteDeDialogueNCheckBoxAvecDelai, TQSSkinBoiteDeDialogueNCheckBox)
Q_DIALOGUE_AVEC_DELAI(TQSConfirmationNCheckBoxAvecDelai, TQSConfirmationNCheckBox)
Q_DIALOGUE_AVEC_DELAI(TQSInformationNCheckBoxAvecDelai, TQSInformationNCheckBox)
Q_DIALOGUE_AVEC_DELAI(TQSMrFicheNCheckBoxAvecDelai, TQSMrFicheNCheckBox)
#undef Q_DIALOGUE_AVEC_DELAI

// The check-box part of any of these dialogs (nullptr for another dialog).
TQSCustomNCheckBox* CasesDe(TCustomForm* dialogue);
// The delay part of the delayed ones (nullptr for another dialog).
TQSCustomDelai* DelaiDe(TCustomForm* dialogue);
