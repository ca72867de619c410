#include "display/EtatListes.h"
#include "display/lists/CellulesCours.h"
#include "ui/skin/QSSkinListe.h"

void DonnerNombreLignesListeCours(Integer nombre) {
  IAffichageListe* liste = InfosListes[TypeListeCours].Liste;
  if (liste && liste->Liste()) liste->Liste()->ActualiserNombreLignes(nombre, 2, 0);
}
