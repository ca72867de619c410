// The rules of the print mail dialog (TFicheEmailEmploi), without widgets:
// which recipient kinds it offers, what it ticks from the mail's options,
// when the other recipients can be chosen and when the OK button is
// enabled. They work on the dialog's view (TVueEmailEmploi, a member per
// control); the dialog copies it onto its controls after each rule.
// Qt-free.
//
//   TVueEmailEmploi v;
//   OuvrirVueEmailEmploi(options, noteProposee, equipes, v);
//   CliquerCaseEmail(options, v, v.CBDestEleve, true);
#pragma once

#include "mail/print/OptionsEmail.h"
#include "viewmodel/common/EtatControle.h"

// The dialog's controls the rules read or write, each named as its control;
// ButtonOK is the dialogs' row's (the code applies it).
struct TVueEmailEmploi {
  TEtatControle PanelEleve, PanelProfesseur, PanelAutres, BtnProfesseur, LabelNombreProfesseur, LabelAutreAucun;
  TEtatControle CBDestEleve, CBDestProfesseur, CBDestAutres, CBTxtImpression;
  TEtatControle RBMailer, RBMailerOuImprimer, RBMailerEtImprimer;
  TEtatControle ButtonOK;
};

// Whether one of the other recipients' three fields holds an address.
bool AdresseAutreExiste(const TOptionsEmail& o);

// The dialog as it opens: each proposed kind's panel unless only one is
// proposed, the teaching team's button and count with `equipes`, the
// printing note with `noteProposee`; the kinds chosen and proposed ticked
// (the others only with an address, without which they are disabled and
// "Aucun" shows), the mode and the note ticked, then the OK button.
void OuvrirVueEmailEmploi(const TOptionsEmail& o, bool noteProposee, bool equipes, TVueEmailEmploi& v);
// The OK button: enabled when a proposed kind is ticked (the only proposed
// kind also when chosen), the other recipients only while enabled.
void ReglerOKEmailEmploi(const TOptionsEmail& o, TVueEmailEmploi& v);
// A box clicked (a recipient kind or the note), `k` its member of `v`,
// ticked as `coche`; then the OK button.
void CliquerCaseEmail(const TOptionsEmail& o, TVueEmailEmploi& v, TEtatControle& k, bool coche);
// A mode chosen (ModeMailSeul, ModeMailOuImprimer, ModeMailEtImprimer).
void ChoisirModeEmail(TVueEmailEmploi& v, Byte mode);
// Back from the other recipients' fields: with an address the box is
// enabled and ticked, without one it is disabled and "Aucun" shows.
void AdressesAutresSaisies(const TOptionsEmail& o, TVueEmailEmploi& v);
