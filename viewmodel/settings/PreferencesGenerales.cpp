/*
 * Computes each page's ticks and enabling from two flags, leaving the other fields of the view as
 * they were.
 */
#include "viewmodel/settings/PreferencesGenerales.h"

void EtatSauvegarde(bool modifiable, bool active, TVueSauvegarde& v) {
  v.CheckBoxActiverSauvegarde.Coche = active;
  v.CheckBoxActiverSauvegarde.Actif = modifiable;
  for (TEtatControle* c : {&v.EditPathRepertoire, &v.BtnModifier, &v.ComboBoxFrequenceSauvegarde})
    c->Actif = modifiable && active;
  v.LabelProchaineSauvegarde.Visible = false;
}

void EtatJournal(bool modifiable, bool conserverTrace, TVueJournal& v) {
  v.CheckBoxConserverTrace.Coche = conserverTrace;
  v.CheckBoxConserverTrace.Actif = modifiable;
  // Unlike the backup's fields, the number of days stays open while the trace is off.
  v.ComboBoxNbJours.Actif = modifiable;
}
