// The rules of the backup and journal pages without widgets: their boxes
// ticked as the base's settings hold them, changed only by the base's
// administrator outside consultation mode, and the backup's folder and
// frequency open only while the backup is on. Qt-free.
//
//   TVueSauvegarde vue;
//   EtatSauvegarde(true, p->SauvegardeActive(), vue);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The backup page's controls whose state follows the settings, each named
// as its control (the next backup's line is never shown).
struct TVueSauvegarde {
  TEtatControle CheckBoxActiverSauvegarde, EditPathRepertoire, BtnModifier, ComboBoxFrequenceSauvegarde,
      LabelProchaineSauvegarde;
};
void EtatSauvegarde(bool modifiable, bool active, TVueSauvegarde& v);

// The journal page's.
struct TVueJournal {
  TEtatControle CheckBoxConserverTrace, ComboBoxNbJours;
};
void EtatJournal(bool modifiable, bool conserverTrace, TVueJournal& v);
