/*
 * Turns the settings of a resource kind into the visible, ticked and enabled states of the
 * dialog's controls. The layout computed by DisposerSelection decides what shows, so visibility
 * and positions come from the same rules, while the ticks come straight from the settings. The
 * validation button is set apart from the filters, and neither function touches the other's
 * controls.
 */
#include "viewmodel/courses/VueSelection.h"

#include "framework/Traduction.h"

void ReglerVueSelection(const TDonneesVueSelection& d, TVueSelection& v) {
  const TypeReglagesSelection& r = d.Reglages;
  const TDispositionSelection p = DisposerSelection(r, d.AvecNouveau);
  v.CheckBoxExtrait.Visible = p.Extrait;
  v.CheckBoxExtrait.Coche = r.ExtraitsUniquement != 0;
  v.CheckBoxExtrait.Legende =
      TraduireCle(d.Genre == GS_Matieres || d.Genre == GS_PartiesOption || d.Genre == GS_Salles
                      ? Q_CLE_TRADUCTION("EcrSelecUniquementExtraites")
                      : Q_CLE_TRADUCTION("EcrSelecUniquementExtraits"));
  v.PanelSeparateur.Visible = p.Separateur;
  v.PanelSeparateur2.Visible = p.Separateur2;
  v.LabelUniquement.Visible = p.BlocUniquement;
  // The two free-time choices, one of them ticked.
  v.BtnTotalementLibre.Visible = p.Libre;
  v.BtnPartiellementLibre.Visible = p.Libre;
  v.BtnTotalementLibre.Coche = r.LibreSurTouteLaPeriode != 0;
  v.BtnPartiellementLibre.Coche = r.LibreSurTouteLaPeriode == 0;
  v.BtnTotalementLibre.Legende = TraduireCle(d.PlusieursCours ? Q_CLE_TRADUCTION("EcrSelecBtnTotalementLibre")
                                                              : Q_CLE_TRADUCTION("EcrSelecLibreSurPeriode"));
  v.BtnPartiellementLibre.Legende =
      TraduireCle(d.PlusieursCours ? Q_CLE_TRADUCTION("EcrSelecBtnPartiellementLibre")
                                   : Q_CLE_TRADUCTION("EcrSelecPartiellementLibreSurPeriode"));
  // The restriction boxes in the order of the disposition's tops.
  const struct {
    TEtatControle& Etat;
    Byte Coche;
  } cases[7] = {{v.CheckBoxCursus, r.CursusUniquement},
                {v.CheckBoxCapacite, r.CapaciteUniquement},
                {v.CheckBoxSiteCompatible, r.SiteCompatibleUniquement},
                {v.CheckBoxIntervenant, r.IntervenantsUniquement},
                {v.CheckBoxNonIntervenant, r.NonIntervenantsUniquement},
                {v.CheckBoxProfDeLaMatiere, r.ProfsDeLaMatiereUniquement},
                {v.CheckBoxTypeAdequat, r.TypesAdequatsUniquement}};
  for (std::size_t i = 0; i < 7; ++i) {
    // A top of -1 marks a hidden box; its tick is still set from the settings.
    cases[i].Etat.Visible = p.HautsCases[i] >= 0;
    cases[i].Etat.Coche = cases[i].Coche != 0;
  }
  v.PanelTri.Visible = p.HauteurTri > 0;
  // The family name follows after a space, and only when there is one.
  v.LabelMenu.Legende = TraduireCle(CleLibelleTri(d.Genre, r, d.SitesUtilises)) +
                        (d.NomFamilleTri ? " " + *d.NomFamilleTri : std::string());
  v.PanelNouveau.Visible = p.HauteurNouveau > 0 && !d.Consultation;
}

void ReglerValidationSelection(bool fermerSeulement, bool consultation, bool lignesValidables, TVueSelection& v) {
  v.BoutonValider.Visible = !fermerSeulement;
  // The close-only case is tested here too, so a hidden button is never left enabled.
  v.BoutonValider.Actif = lignesValidables && !fermerSeulement && !consultation;
}
