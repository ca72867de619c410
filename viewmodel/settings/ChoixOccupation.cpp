#include "viewmodel/settings/ChoixOccupation.h"

void ReglerVueParametresListeSalles(const TOptionsOccupation& o, bool modifiable, TVueParametresListeSalles& v) {
  ReglerChoixOccupation(o, v);
  v.LabelCapaciteSalle.Actif = modifiable;
  v.PanelSaisieEffectifSalle.Actif = modifiable;
}
