// The rules of the automatic Velbrik export's settings dialog, without
// widgets: what it ticks from the stored block (BlocExportAutoVelbrik),
// which controls the activation and the trigger enable, and how a click on
// one of its boxes changes the others. Only the closing and the save are
// offered as triggers: the time of day and the interval stay hidden (a
// block may still hold them). The dialog (exchange/ecrans/FicheExportVelbrik.h)
// copies the view onto its controls after each rule. Qt-free.
//
//   TVueExportationAutoVelbrik v;
//   AfficherExportationAutoVelbrik(bloc, v);
//   CliquerExportationAutoVelbrik(v, v.CheckBoxActiver, false);
#pragma once

#include "data/resources/SupParametres.h"
#include "viewmodel/common/EtatControle.h"

// The dialog's controls the rules read or write, each named as its control.
struct TVueExportationAutoVelbrik {
  TEtatControle CheckBoxActiver, LabelModification;
  // The triggers, in the order of BlocExportAutoVelbrik::Moment.
  TEtatControle RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures;
  TEtatControle PanelHeureExport, CBFrequence;
  TEtatControle RadioConserver, RadioSupprimer;
};

// The block shown: the activation, the stored trigger (none ticked for an
// unknown one), the groups' choice; a block that is off with a hidden
// trigger shows the closing. Then the states of ActualiserExportationAutoVelbrik.
void AfficherExportationAutoVelbrik(const BlocExportAutoVelbrik& bloc, TVueExportationAutoVelbrik& v);
// The triggers and the groups' choice enabled while the export is ticked;
// the time of day and the interval hidden, the hour's panel and the
// frequency enabled with their trigger.
void ActualiserExportationAutoVelbrik(TVueExportationAutoVelbrik& v);
// A box of the dialog clicked, `k` its member of `v`, ticked as `coche`: a
// ticked trigger or groups' choice unticks the others of its group; then
// the states follow.
void CliquerExportationAutoVelbrik(TVueExportationAutoVelbrik& v, TEtatControle& k, bool coche);
