// The rules of the free e-mail window (app/messagerie/FicheEnvoiMail.h),
// without widgets: the three sources of recipients (the selection, the
// extraction, all) named with their counts, enabled from their lists'
// addresses and the one ticked; the choice between the resources and the
// students selected by name; the box sending one mail per recipient (the
// attachments' entry: ReglerEntreePiecesJointes, mail/print/PiecesJointes.h).
// The form gathers the lists' counts and the ticks, and
// copies the view onto its controls after each rule. Qt-free.
//
//   TVueEnvoiMail v;
//   const Integer premiere = OuvrirSourcesEnvoiMail(sources, v);  // -1: none open
#pragma once

#include <array>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The window's controls the rules write, each named as its control.
struct TVueEnvoiMail {
  TEtatControle RadioButtonSelection, RadioButtonExtraction, RadioButtonTout;
  TEtatControle RadioButtonRessource, RadioButtonSelectionEtudiants, CheckBoxUnParDestinataire;
  TEtatControle MemoPieceJointe;
};

// The three sources, in the order of their radio buttons.
struct TSourcesEnvoiMail {
  std::array<Integer, 3> Nombres{};      // the recipients of each source's list
  std::array<Integer, 3> AvecAdresse{};  // of them, those with an address
  Integer Cochee = -1;                   // the source ticked, -1 none
  bool ParNom = false;                   // the students selected by name are chosen instead
};

// Each source enabled while its list has an address (all: while it has
// anyone), none while the students selected by name are chosen; the tick
// kept where it is.
void ReglerSourcesEnvoiMail(const TSourcesEnvoiMail& d, TVueEnvoiMail& v);
// As the window opens: the first source enabled ticked (none open: the tick
// kept), each source named with its count (`comptes`). Returns the source
// ticked first, -1 when none is open.
Integer OuvrirSourcesEnvoiMail(TSourcesEnvoiMail d, const std::array<Integer, 3>& comptes, TVueEnvoiMail& v);
// As the window opens: the students selected by name offered (`parNom`
// of them, `parNomAvecAdresse` with an address) beside the resources,
// which are ticked; their choice enabled only when one has an address.
// Students get one mail each (nobody sees another's address), teachers one
// mail together, until the user ticks otherwise.
void OuvrirDestinatairesEnvoiMail(bool eleves, bool parNom, Integer parNomAvecAdresse, TVueEnvoiMail& v);
