// The message routines the application installs at start-up: every message
// box of the system is shown as a skinned dialog, and messages that must
// close by themselves as the dialog's delayed variant.
//
// What to show is decided here (dialog family, buttons, title, delay, the
// answer when nothing is shown, the modal result of the chosen button); the
// dialogs themselves belong to the skinned dialogs above this layer, which
// fill MontrerMessageSkinHook at start-up (tests fill it with a fake):
//
//   MontrerMessageSkinHook = [](const TMessageSkin& m) { ...; return QSBYes; };
//   AfficherMessageSkin(true, "Supprimer ?", "Cours", 1, 0x03, nullptr, 0, 0, 0, true);  // 6
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/Sets.h"

// The buttons of the skinned dialogs; a button set is 16 bits (bit n = value n).
enum TQSBDBouton : Byte {
  QSBAucun,
  QSBYes,
  QSBYesToAll,
  QSBNo,
  QSBNoToAll,
  QSBCancel,
  QSBOK,
  QSBRetry,
  QSBFermer,
  QSBCreer,
  QSBInterrompre,
};
using TQSBDBoutons = TSet<TQSBDBouton, 16>;

// The platform modal result of a dialog button: QSBYes 6, QSBYesToAll 10,
// QSBNo 7, QSBNoToAll 9, QSBCancel 2, QSBOK 1, QSBRetry 4, QSBFermer 1,
// any other 0.
Integer ResultatModal(TQSBDBouton bouton);

// The dialog buttons of a message's button bits: 0 Yes, 1 No, 2 Cancel,
// 3 OK when the low byte is exactly OK and Cancel (bits 2 and 3), Close
// otherwise, 4 Retry, 5 none, 6 Yes to all, 7 No to all.
TQSBDBoutons BoutonsDeMessage(Integer boutons);

// The dialog family a message kind is shown in.
enum TDialogueMessageSkin : Byte {
  dmsInformation,      // kinds 0 and 3 offering no answer but OK or Close
  dmsConfirmation,     // kind 1, and kinds 0 and 3 offering answers, with the buttons
  dmsMrFiche,          // kind 4 (helper-window message), with the title
  dmsBoiteDeDialogue,  // any other kind, with the title and the buttons
};
// The information dialog has its one Close button: a message of kind 0 or
// 3 that asks a question (Yes, No, Cancel...) is shown as a confirmation,
// so that it always offers its answers.
TDialogueMessageSkin DialogueDeGenre(Byte genre, Integer boutons = 0x08);

// One dialog to show, as the skinned dialogs need it. Every dialog has the
// widget application as owner and the application's skin data NumeroSkin.
struct TMessageSkin {
  TDialogueMessageSkin Dialogue = dmsInformation;
  Byte Genre = 0;
  TQSBDBoutons Boutons;
  std::string Texte;
  std::string Titre;
  // The title is set on the check-box body (kinds 0, 1 and 3, no control);
  // for the other families it is the dialog's caption. The information and
  // confirmation dialogs around a control show no title.
  bool TitreDuMessage = false;
  // A control to host in the dialog's frame (the dialog takes its size and
  // gives it back afterwards), or none: the dialog then has a check-box body.
  TObject* Controle = nullptr;
  // The variant that closes itself; Delai (ms) is given only when above 0.
  bool AvecDelai = false;
  Integer Delai = 0;
  Integer NumeroSkin = 1;
};

// Shows the dialog modally and answers the button that closed it. The
// default (no dialog layer) writes the text to the standard error and
// answers the first of OK, Close, Yes, Retry, Yes to all, No, No to all and
// Cancel that the dialog offers (OK when it offers none).
using TMontrerMessageSkinHook = THook<TQSBDBouton(const TMessageSkin& message)>;
extern TMontrerMessageSkinHook MontrerMessageSkinHook;

// The message routine: with `afficher` false nothing is shown and the
// answer is 1 for kinds 3 and 4, 6 for the others; otherwise the modal
// result of the button chosen. The three reserved values and `immediat`
// are not used.
Integer AfficherMessageSkin(bool afficher, const std::string& texte, const std::string& titre, Byte genre,
                            Integer boutons, TObject* controle, Integer reserve1 = 0, Integer reserve2 = 0,
                            Integer reserve3 = 0, bool immediat = true);
// The message that closes itself after `delai` ms (none when 0); its result
// is not used. The reserved value and `immediat` are not used.
void AfficherMessageAvecDelaiSkin(const std::string& texte, const std::string& titre, Integer delai, Byte genre,
                                  Integer boutons, Integer reserve = 0, bool immediat = true);
