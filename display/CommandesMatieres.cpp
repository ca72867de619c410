#include "display/CommandesMatieres.h"

#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

// SupprimerMatieresSelectionnees is with the deletion confirmations
// (ConfirmationsSuppression.cpp), over the data layer's headers.

void SelectionnerToutesMatieres() {
  IAffichageListe* liste = InfosListes[TypeListeMatieres].Liste;
  if (TQSSkinListe* controle = liste->Liste()) {
    controle->ViderSelection();
    for (Integer ligne = 1; ligne <= controle->RowCount() - controle->FixedRows(); ++ligne)
      controle->SelectionnerLigne(ligne);
  }
  liste->Actualiser(true);
}
