// The confirmation box: a question (or an information) with a title and up
// to two options, check boxes or radio buttons, whose states the caller
// reads after the answer. The box is a white panel (TFichePanelOWKMessage:
// a bold title, the message, a scroll bar beside a tall text, then the
// options) that the message dialog shows in its body while it is open.
//
//   if (DemanderConfirmation(TraduireCle("SupConstVoulez-vous_supprimer3"), "", false, "") == RM_Oui) ...
//   bool garder = true, supprimer = false;
//   InformerDeuxCases(texte, option1, option2, true, true, true, garder, supprimer, titre);
//   TOptionConfirmation choix[2] = {{"Les garder", true, nullptr}, {"Les supprimer", false, nullptr}};
//   if (DemanderChoixCoches(titre, texte, choix, 2, true, BMS_Ok | BMS_Annuler) == RM_Ok && choix[1].Checked) ...
//
// The answers are modal results (6 Yes, 7 No, 1 OK; anything else: the box
// was closed without one of its buttons). A plain question without option
// follows the user's preference AfficherMessagesConfirmation: when it is
// off, nothing is shown and the answer is Yes. The states of the options of
// the box being shown live in EtatsCasesConfirmation until the next
// question; a caller's own state variables take them back only on Yes (or
// on OK for an information). Main thread only. Qt-free.
#pragma once

#include <array>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"

// One option of the panel: its text, its state at first, and the handler
// its box runs on every change (none: nothing).
struct TOptionConfirmation {
  std::string Texte;
  bool Checked = false;
  TNotifyEvent Event;
};

// At most this many options in one panel.
constexpr Integer NombreMaxOptionsConfirmation = 10;
// The sizes every entry point gives the panel.
constexpr Integer LargeurConfirmation = 418, HauteurMinConfirmation = 118, HauteurMaxConfirmation = 418;

// Ten entries, numbered from 1 as the options are.
template <class T>
struct TTableauOptions {
  std::array<T, NombreMaxOptionsConfirmation> Entrees{};
  T& operator[](Integer i) { return Entrees.at(std::size_t(i - 1)); }
  const T& operator[](Integer i) const { return Entrees.at(std::size_t(i - 1)); }
};

class TFichePanelOWKMessage : public TQSFrame {
  Q_CLASS(TFichePanelOWKMessage, TQSFrame)
 public:
  explicit TFichePanelOWKMessage(TComponent* owner = nullptr) : TQSFrame(owner) {}

  static constexpr Integer LargeurScrollBar = 15;

  TPanel* ConteneurPanel = nullptr;          // what the layout answers
  TPanel* PanelTexteEtScrollBar = nullptr;   // the text area
  TScrollBar* ScrollBarPanel = nullptr;      // right of the text area, hidden until needed
  TPanel* PanelTexte = nullptr;              // the two labels; scrolls
  TLabel* Titre = nullptr;                   // Arial bold, 12 pixels
  TLabel* TexteMessage = nullptr;            // Arial, 12 pixels
  TPanel* PanelCheckBoxEtRadioBouton = nullptr;
  TTableauOptions<TQSSkinCheckBox*> CheckBoxes;
  TTableauOptions<TQSSkinRadioButton*> RadioBoutons;

  // Lays the panel out for the texts and the first n options (0 to 10),
  // within the width and the least and greatest heights; the options go at
  // the bottom of the container with `enBas`, as radio buttons with `radio`.
  // Answers ConteneurPanel.
  TPanel* CreerPanelOWKMessageAvecCheckBox(const std::string& titre, const std::string& message, Integer largeur,
                                           Integer hauteurMin, Integer hauteurMax, bool enBas, bool radio, Integer n,
                                           const TOptionConfirmation* options);
  // Creates the boxes (or radio buttons) and their labels on the panel.
  void InitialiserListeDeBoiteACoche(Integer largeur, Integer n, TPanel* panel, const TOptionConfirmation* options);
  void InitialiserListeDeRadioBouton(Integer largeur, Integer n, TPanel* panel, const TOptionConfirmation* options);

  // The text follows the scroll bar.
  void ScrollBarPanelChange(TObject* sender);
  // A click on an option's text changes its box as a click on the box does.
  void ClickCheckBoxCorrespondante(TObject* sender);
  void ClickRadioBoutonCorrespondant(TObject* sender);

 protected:
  bool Construire() override;

 private:
  // The panel and its controls by name, for the layout once the text is
  // known (CreerPanelOWKMessageAvecCheckBox).
  TControlesNommes controles_{this};

  template <class Boite>
  void InitialiserOptions(Integer largeur, Integer n, TPanel* panel, const TOptionConfirmation* options,
                          TTableauOptions<Boite*>& boites, void (TFichePanelOWKMessage::*clicLibelle)(TObject*));
};

// The panel of the confirmation box, with the handlers that keep
// EtatsCasesConfirmation up to date while it is shown.
class TConfirmation : public TFichePanelOWKMessage {
  Q_CLASS(TConfirmation, TFichePanelOWKMessage)
 public:
  explicit TConfirmation(TComponent* owner = nullptr) : TFichePanelOWKMessage(owner) {}
  // A check box: its entry takes its state.
  void CaseCliquee(TObject* sender);
  // A radio button: every entry false, then its own true.
  void BoutonRadioClique(TObject* sender);
};

// The states of the options of the box being (or last) shown.
extern TTableauOptions<bool> EtatsCasesConfirmation;

// A question with an optional check box (unticked at first); without one,
// shown only when the user wants confirmations.
Integer DemanderConfirmation(const std::string& message, const std::string& texteOption, bool avecOption,
                             const std::string& titre);
// A question always shown, without title.
Integer DemanderConfirmationForcee(const std::string& message, const std::string& texteOption, bool avecOption);
// A question (or, with `information`, an information with OK) with an
// optional check box. With `utiliserEtats` the box starts at `etat` and the
// question is always shown; `etat` takes the box's state back on Yes, or on
// OK for an information (whatever `utiliserEtats`).
Integer DemanderConfirmationAvecCase(const std::string& message, const std::string& texteOption, bool avecOption,
                                     bool utiliserEtats, bool& etat, const std::string& titre, bool information);
Integer InformerAvecCase(const std::string& message, const std::string& texteOption, bool avecOption,
                         bool utiliserEtats, bool& etat, const std::string& titre);
// The same with two options, as radio buttons with `radio`.
Integer DemanderConfirmationDeuxCases(const std::string& message, const std::string& texteOption1,
                                      const std::string& texteOption2, bool avecOptions, bool utiliserEtats,
                                      bool radio, bool& etat1, bool& etat2, const std::string& titre,
                                      bool information);
Integer InformerDeuxCases(const std::string& message, const std::string& texteOption1,
                          const std::string& texteOption2, bool avecOptions, bool utiliserEtats, bool radio,
                          bool& etat1, bool& etat2, const std::string& titre);
// A choice asked in a confirmation box: the first n options (1 to 10; check
// boxes, or exclusive radio buttons with `radio`) starting at their states,
// with those buttons (BMS_Ok + BMS_Annuler: "Valider" and "Annuler").
// Answers the button chosen; only when it confirms (Yes or OK) do the
// options take the states the user left.
Integer DemanderChoixCoches(const std::string& titre, const std::string& message, TOptionConfirmation* options,
                            Integer n, bool radio, Byte boutons);
