/*
 * Derives each control's state from whether a student is given, so a record number of 0 also
 * disables the panels and clears the repeating box whatever the other fields say.
 */
#include "viewmodel/main/VueInfosEleve.h"

void ReglerVueInfosEleve(const TDonneesInfosEleve& d, TVueInfosEleve& v) {
  const bool avec = d.Eleve != 0;
  v.LabelMessageAucuneSelection.Visible = !avec;
  for (TEtatControle* c : {&v.OngletInfosEleve, &v.PanelTitreEleveIdent, &v.PanelInfosEleveIdent, &v.PanelInfosEleveScola})
    c->Visible = avec;
  for (TEtatControle* c : {&v.PanelInfosEleveIdent, &v.PanelInfosEleveScola}) c->Actif = avec && d.Modifiable;
  v.CBEleveRedoublant.Coche = avec && d.Redoublant;
  v.OWKPanelClasse.Actif = false;
}
