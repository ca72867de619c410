/*
 * Sets the frame's controls from the number and kind of the selected owners, the user's right and
 * the consultation mode, calling the pencils' rule on the way.
 */
#include "viewmodel/main/VueApportMatiere.h"

#include "data/resources/SupRessource.h"

void ReglerCrayonsApportMatiere(bool consultation, TVueApportMatiere& v) {
  v.BtnCrayonPeriode.Actif = !consultation;
  v.BtnCrayonCoche.Actif = !consultation;
}

void ReglerVueApportMatiere(const TDonneesApportMatiere& d, TVueApportMatiere& v) {
  const bool avec = d.Proprietaires != 0;
  v.TitreApportMatiere.Visible = avec;
  v.PanelAffichageApportMatiere.Visible = avec;
  v.LabelMessageAucuneSelection.Visible = !avec;
  // Without owners the panel is hidden: its controls keep their state.
  if (!avec) return;
  const bool seul = d.Proprietaires == 1;
  v.BtnCreationCours.Actif = d.DroitCreerCours && seul && d.Cursus;
  v.CheckBoxUECompatible.Coche = d.CompatiblesSeulement;
  ReglerCrayonsApportMatiere(d.Consultation, v);
  // Has to come after the pencils' rule, which would otherwise enable this pencil again outside
  // consultation.
  if (seul && d.Genre == GenreClasse) v.BtnCrayonCoche.Actif = false;
}
