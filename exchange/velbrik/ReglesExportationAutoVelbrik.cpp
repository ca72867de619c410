/*
 * Fills the dialog's view from the stored block and keeps its ticks and states consistent after a
 * click. Both paths settle the ticks first and end in ActualiserExportationAutoVelbrik, which
 * derives the enabled states from them. The view holds all the state, and the block is only read.
 */
#include "exchange/velbrik/ReglesExportationAutoVelbrik.h"

#include <array>

namespace {

std::array<TEtatControle*, 4> Moments(TVueExportationAutoVelbrik& v) {
  return {&v.RadioFermeture, &v.RadioSave, &v.RadioHeureFixe, &v.RadioIntervalleHeures};
}

}  // namespace

void AfficherExportationAutoVelbrik(const BlocExportAutoVelbrik& bloc, TVueExportationAutoVelbrik& v) {
  v.CheckBoxActiver.Coche = bloc.Active;
  const auto moments = Moments(v);
  // A Moment of 4 or more skips the loop and leaves the ticks `v` already had; Moment 1 ticks
  // RadioSave alone.
  if (bloc.Moment < moments.size())
    for (std::size_t m = 0; m < moments.size(); ++m) moments[m]->Coche = m == bloc.Moment;
  v.RadioConserver.Coche = bloc.ConserverRegroupements;
  v.RadioSupprimer.Coche = !bloc.ConserverRegroupements;
  if (!bloc.Active && !v.RadioFermeture.Coche && !v.RadioSave.Coche) {
    v.RadioFermeture.Coche = true;
    v.RadioHeureFixe.Coche = false;
    v.RadioIntervalleHeures.Coche = false;
  }
  ActualiserExportationAutoVelbrik(v);
}

void ActualiserExportationAutoVelbrik(TVueExportationAutoVelbrik& v) {
  const bool actif = v.CheckBoxActiver.Coche;
  for (TEtatControle* k : {&v.LabelModification, &v.RadioConserver, &v.RadioSupprimer, &v.RadioFermeture,
                           &v.RadioSave, &v.RadioHeureFixe, &v.RadioIntervalleHeures})
    k->Actif = actif;
  v.PanelHeureExport.Actif = actif && v.RadioHeureFixe.Coche;
  v.CBFrequence.Actif = actif && v.RadioIntervalleHeures.Coche;
  for (TEtatControle* k : {&v.RadioHeureFixe, &v.PanelHeureExport, &v.RadioIntervalleHeures, &v.CBFrequence})
    k->Visible = false;
}

void CliquerExportationAutoVelbrik(TVueExportationAutoVelbrik& v, TEtatControle& k, bool coche) {
  k.Coche = coche;
  if (coche) {
    // The clicked box is recognised by its address, so `k` must be the member of `v` itself, not a
    // copy.
    for (TEtatControle* m : Moments(v))
      if (&k == m)
        for (TEtatControle* autre : Moments(v))
          if (autre != m) autre->Coche = false;
    if (&k == &v.RadioConserver) v.RadioSupprimer.Coche = false;
    if (&k == &v.RadioSupprimer) v.RadioConserver.Coche = false;
  }
  ActualiserExportationAutoVelbrik(v);
}
