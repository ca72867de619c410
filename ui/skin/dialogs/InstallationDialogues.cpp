/*
 * Builds the skinned dialog a message asks for, runs it and returns the button chosen, and at
 * start-up points the program's message, wait, help and printer hooks at the skinned routines. A
 * message arrives through a hook, passes through AfficherMessageSkin and comes back to
 * MontrerMessageSkin by its own hook. That function either lends an existing control to a dialog
 * or fills a check-box dialog, and in both cases watches through a component reference whether the
 * dialog is still there to be freed.
 */
#include "ui/skin/dialogs/InstallationDialogues.h"

#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "print/options/OptionsRapport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSCadreTraductionEditeur.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSMessagesNCheckBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

namespace {

// The dialog around a control, of the message's family.
TQSCustomBoiteDeDialogue* DialogueAutourDe(const TMessageSkin& m, TQSbsSkinData* donnees) {
  switch (m.Dialogue) {
    case dmsInformation: return NewForm<TQSInformation>(Application, donnees);
    case dmsConfirmation: return NewForm<TQSConfirmation>(Application, donnees, nullptr, m.Boutons);
    case dmsMrFiche: return NewForm<TQSMrFiche>(Application, donnees, nullptr, m.Titre);
    default:
      return NewForm<TQSSkinBoiteDeDialogue>(Application, donnees, nullptr, TitreMessage(m.Titre, m.Genre),
                                             m.Boutons);
  }
}

// Both classes must accept the same constructor arguments, since the delay flag only picks which
// of the two receives them.
template <class Simple, class AvecDelai, class... Args>
TQSCustomBoiteDeDialogue* Creer(bool delai, Args&&... args) {
  if (delai) return NewForm<AvecDelai>(std::forward<Args>(args)...);
  return NewForm<Simple>(std::forward<Args>(args)...);
}

TQSCustomBoiteDeDialogue* DialogueACases(const TMessageSkin& m, TQSbsSkinData* donnees) {
  const bool delai = m.AvecDelai;
  switch (m.Dialogue) {
    case dmsInformation:
      return Creer<TQSInformationNCheckBox, TQSInformationNCheckBoxAvecDelai>(delai, Application, donnees);
    case dmsConfirmation:
      return Creer<TQSConfirmationNCheckBox, TQSConfirmationNCheckBoxAvecDelai>(delai, Application, donnees,
                                                                                m.Boutons);
    case dmsMrFiche:
      return Creer<TQSMrFicheNCheckBox, TQSMrFicheNCheckBoxAvecDelai>(delai, Application, donnees, m.Titre);
    // A family without a case of its own gets the general dialog, whose title is worked out from
    // the message's title and kind.
    default:
      return Creer<TQSSkinBoiteDeDialogueNCheckBox, TQSSkinBoiteDeDialogueNCheckBoxAvecDelai>(
          delai, Application, donnees, TitreMessage(m.Titre, m.Genre), m.Boutons);
  }
}

}  // namespace

TQSBDBouton MontrerMessageSkin(const TMessageSkin& m) {
  TQSbsSkinData* donnees = DonneesSkin(m.NumeroSkin);
  // A null pointer, or an object that is not a TControl, fails the cast and goes on to the
  // check-box dialogs below.
  if (auto* controle = dynamic_cast<TControl*>(m.Controle)) {
    TQSCustomBoiteDeDialogue* d = DialogueAutourDe(m, donnees);
    // Turns false once the dialog is destroyed, so the later tests do not free it twice.
    TComponentRef ref = d->Ref();
    if (auto* message = dynamic_cast<TQSCustomMessage*>(d)) message->AutourDUnControle = true;
    // The dialog takes the control and its size, and gives both back.
    TWinControl* parent = controle->Parent();
    // Place and alignment are noted before the move, because alClient resizes the control to the
    // dialog's panel.
    const TRect place = controle->BoundsRect();
    const TAlign align = controle->Align();
    d->SetLargeurContenu(controle->Width());
    d->SetHauteurContenu(controle->Height());
    controle->SetParent(d->PanelClient());
    controle->SetAlign(alClient);
    auto rendre = [&] {
      // The alignment comes back first and the bounds last; still aligned to alClient, the control
      // would be stretched over its old parent and lose the restored bounds.
      controle->SetAlign(align);
      controle->SetParent(parent);
      controle->SetBounds(place.Left, place.Top, place.Width(), place.Height());
    };
    TQSBDBouton r = QSBAucun;
    try {
      d->Executer(true);
      r = d->Resultat();
    } catch (...) {
      // The control leaves the dialog's panel before the dialog is freed, on this path as on the
      // normal one, so that it does not go down with its temporary parent.
      rendre();
      if (ref) d->Free();
      throw;
    }
    rendre();
    if (ref) d->Free();
    return r;
  }
  TQSCustomBoiteDeDialogue* d = DialogueACases(m, donnees);
  TComponentRef ref = d->Ref();
  if (TQSCustomNCheckBox* cases = CasesDe(d)) {
    if (m.TitreDuMessage) cases->SetTitreMessage(m.Titre);
    cases->SetMessage(m.Texte);
  }
  // A delay of zero or less is not passed on, and the dialog keeps the one it was built with.
  if (m.AvecDelai && m.Delai > 0)
    if (TQSCustomDelai* delai = DelaiDe(d)) delai->SetDelai(m.Delai);
  d->Executer(true);
  // The dialog may have freed itself while running; its result can then no longer be read.
  if (!ref) return QSBAucun;
  auto* message = dynamic_cast<TQSCustomMessage*>(d);
  if (message && message->EnAttente()) return QSBAucun;  // the queue frees it once shown
  TQSBDBouton r = d->Resultat();
  d->Free();
  return r;
}

void InstallerDialoguesSkines() {
  // Without a display the plain defaults stay: messages to the standard
  // error, treatments run without a window.
  if (!WidgetSet().HasDisplay()) return;
  // Reached only with a display; otherwise the return above leaves every hook as it was.
  MontrerMessageSkinHook = &MontrerMessageSkin;
  CrochetAfficherMessage = [](bool afficher, const std::string& texte, const std::string& titre,
                              TypeGenreMessage genre, TypeBoutonsMessage boutons, TControl* controle, Integer r1,
                              Integer r2, Integer r3, bool immediat) {
    return AfficherMessageSkin(afficher, texte, titre, Byte(genre), Integer(boutons), controle, r1, r2, r3,
                               immediat);
  };
  // The system's message boxes (an error no handler caught, a printer
  // dialog that cannot open) are the program's skinned messages too.
  MessageBoxHook = [](const std::string& texte, const std::string& titre, Cardinal style) {
    // A system box has no control to surround and is asked for as shown and immediate; its style
    // bits are translated into the message's kind and buttons.
    return AfficherMessageSkin(true, texte, titre, GenreDeStyleBoite(style), BoutonsDeStyleBoite(style), nullptr, 0,
                               0, 0, true);
  };
  CrochetAfficherMessageAvecDelai = [](const std::string& texte, const std::string& titre, Integer delai,
                                       TypeGenreMessage genre, TypeBoutonsMessage boutons, Integer reserve,
                                       bool immediat) {
    AfficherMessageAvecDelaiSkin(texte, titre, delai, Byte(genre), Integer(boutons), reserve, immediat);
  };
  InstallerPatienceSkinee();
  // Help texts in the rich-text help window, their titles the help
  // buttons' hints; the print options read the current printer's state.
  AfficherAideHook = AfficherAideTexte;
  TitreAideHook = TitreAideTexte;
  EtatImprimanteHook = EtatImprimanteCourante;
}

// Ends the wait windows only; the message, help and printer hooks keep their start-up values.
void FinaliserDialoguesSkines() { FinaliserPatienceSkinee(); }
