/*
 * Finds the mode from the options' dynamic type, sets what shows from the mode and the kind of
 * resource, then fills the sort and detail controls of that mode alone. Those of the other mode
 * keep what the view already held.
 */
#include "print/modele/ReglesCoursDeRessource.h"

void ReglerVueCoursDeRessource(TGenreImpCours g, const TOptions& o, TVueCoursDeRessource& v) {
  // Pointer casts give nullptr on a mismatch instead of throwing, so the results double as mode
  // tests.
  const auto* cumul = dynamic_cast<const TOptionsCumul*>(&o);
  const auto* owk = dynamic_cast<const TOptionsOWK*>(&o);
  const bool enseignants = g == TGenreImpCours::Enseignants;
  const bool groupes = g == TGenreImpCours::Regroupements;
  v.QSSkinPanelCumulPage.Visible = cumul != nullptr;
  v.QSSkinPanelCumulOption.Visible = cumul != nullptr;
  v.PanelOption.Visible = cumul == nullptr;
  v.GroupBoxChoixCours.Visible = g == TGenreImpCours::Diplomes || groupes;
  v.LabelBasDePage.Visible = !groupes;
  v.CheckBoxPourRegroupementCoursComposante.Visible = groupes;
  v.CheckBoxColPonderation.Visible = enseignants;
  v.CheckBoxColTotalOcc.Visible = enseignants;
  v.CheckBoxColApport.Visible = enseignants;
  v.CheckBoxColCursus.Visible = g == TGenreImpCours::Diplomes;
  v.CheckBoxCumulDetailComposante.Visible = enseignants || groupes;
  v.CheckBoxOWKDetailComposante.Visible = enseignants || groupes;
  v.CheckBoxTitre2.Visible = !groupes;
  v.RadioButtonModeCumul.Coche = cumul != nullptr;
  v.RadioButtonModeOWK.Coche = cumul == nullptr;
  if (cumul) {
    const bool parNiveau = cumul->TriListe != 0;
    v.RadioButtonTriCumul.Coche = parNiveau;
    v.RadioButtonTriChrono.Coche = !parNiveau;
    // NiveauCumul counts from 0, so 2 ticks RadioButtonCumulNiveau3; a value outside 0 to 4 ticks
    // none. The levels keep their tick when the sort disables them.
    for (Integer n = 0; n < 5; ++n) {
      TEtatControle& niveau = v.*kRadiosNiveauxCumul[n];
      niveau.Actif = parNiveau;
      niveau.Coche = cumul->NiveauCumul == n;
      (v.*kBoutonsNiveauxCumul[n]).Actif = parNiveau;
    }
    v.CheckBoxColApport.Actif = parNiveau;
  } else if (owk) {
    v.RadioButtonTriMatiere.Coche = owk->TriCours == 0;
    v.RadioButtonTriPlace.Coche = owk->TriCours != 0;
    v.RadioButtonParSeance.Coche = owk->AvecParSeanceEnseignement;
    v.RadioButtonParPeriode.Coche = !owk->AvecParSeanceEnseignement;
    // For the other kinds the box's enabled state is left untouched.
    if (enseignants) v.CheckBoxTitre1.Actif = owk->AvecNomEnseignant;
  }
}
