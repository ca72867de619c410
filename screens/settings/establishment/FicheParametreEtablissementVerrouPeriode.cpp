/*
 * Builds the page that locks weeks of the year and writes each edit straight to the base's
 * parameters. The constructor fills the editor and the tick from the stored values, then connects
 * the two handlers. Both handlers check the right to change, store the result and call
 * AfficherSemaines, so the editor ends up showing the stored weeks and not the ones just clicked.
 * When the stored locks may have changed, the period bar is marked for rebuilding.
 */
#include "screens/settings/establishment/FicheParametreEtablissementVerrouPeriode.h"

#include <algorithm>

#include "application/ApresLecture.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

// Upper bound of both the editor's range and the changeable weeks, so the two must keep using the
// same value.
constexpr Integer SemainesAnnee = 52;

// Counts from the base's first date. A date before it is raised to week 1, and so is the case with
// no base. The result has no upper limit: past the end of the year it can exceed 52, which
// SemainesModifiables handles.
Integer SemaineCourante() {
  if (!ParametresBase()) return 1;
  return std::max<Integer>(1, TMethodesCalendrier::SemaineDeLaDate(false, Date(), ParametresBase()->PremiereDate()));
}

// The band, the weeks' domain and the automatic closing's box.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 750, .H = 305},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementVerrouPeriode, PanelTitre)), .L = 500,
     .H = 22, .Legende = "SupConstClôturer_une_période5"},
    {.Genre = kDomaine, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementVerrouPeriode, DomaineVerrouillage)),
     .X = 12, .Y = 40, .L = 720, .H = 60},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementVerrouPeriode, CheckBoxCloture)), .X = 12,
     .Y = 116, .L = 500, .H = 16, .Legende = "EcrParametreEtablissementVerrouPeriodeCBCloture"},
};

}  // namespace

// With closing on and current week 20, the answer is weeks 20 to 52; with closing off, 1 to 52. At
// current week 53 nothing is left to change, so the set is empty and no interval with reversed
// bounds is built.
TypeDomaineHebdomadaire TFicheParametreEtablissementVerrouPeriode::SemainesModifiables(bool cloture, bool administrateur,
                                                                                      Integer semaineCourante) {
  if (!administrateur) return TypeDomaineHebdomadaire();
  if (cloture) {
    if (semaineCourante > SemainesAnnee) return TypeDomaineHebdomadaire();
    return TypeDomaineHebdomadaire::Intervalle(std::max<Integer>(semaineCourante, 1), SemainesAnnee);
  }
  return TypeDomaineHebdomadaire::Intervalle(1, SemainesAnnee);
}

TFicheParametreEtablissementVerrouPeriode::TFicheParametreEtablissementVerrouPeriode(TComponent* owner)
    : TQSSkinFrame(owner) {
  TControlesNommes controles{this};
  controles.Construire(kControles);
  PreparerEditeurDomaine(DomaineVerrouillage);
  AjusterParametresDomaine(DomaineVerrouillage, DomaineVerrouillage->CouleurSelection(), "");
  DomaineVerrouillage->SetOptions(Byte(DomaineVerrouillage->Options() | Ocd_Nombres));
  DomaineVerrouillage->SetValeurMinimale(1);
  DomaineVerrouillage->SetValeurMaximale(SemainesAnnee);
  // Without a base the page is still built, with the editor's own first day and no weeks loaded.
  if (TParametresBase* p = ParametresBase()) DomaineVerrouillage->SetPremierJour(p->PremiereDate());
  if (TParametresUtilisateur* u = ParametresUtilisateur())
    DomaineVerrouillage->SemainesCalendaires = u->Valeurs().NumerosSemainesCalendaires;
  DomaineVerrouillage->CellHint = true;
  DomaineVerrouillage->SetLibelle(TraduireCle("SupConstPériode2"));
  if (TParametresBase* p = ParametresBase()) CheckBoxCloture->SetCheckedSansNotification(p->ClotureAutomatique());
  // The stored weeks are loaded before the handlers are connected below, so this first fill cannot
  // be taken for a user's edit.
  AfficherSemaines();
  const bool modifiable = ReglagesBaseModifiables();
  CheckBoxCloture->SetEnabled(modifiable);
  DomaineVerrouillage->SetEnabled(modifiable);
  DomaineVerrouillage->SurPostModificationDomaine = [this](TObject*) { DomaineVerrouillagePostModification(); };
  CheckBoxCloture->OnClick = [this](TObject*) { CheckBoxClotureClick(); };
}

void TFicheParametreEtablissementVerrouPeriode::AfficherSemaines() {
  TParametresBase* p = ParametresBase();
  if (!p) return;
  DomaineVerrouillage->SetDomaine(p->DomaineVerrouillage());
  DomaineVerrouillage->SetSemainesMarquees(p->DomaineVerrouillage());
  // The raised weeks depend on the closing setting and the current week, so this must run again
  // after either the locks or the closing change.
  DomaineVerrouillage->SetSemainesEnRelief(
      SemainesModifiables(p->ClotureAutomatique(), ConnecteEstAdministrateurNet(), SemaineCourante()));
}

bool TFicheParametreEtablissementVerrouPeriode::DomaineVerrouillagePostModification() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  // The weeks outside those the user may change keep their stored state,
  // whoever set the editor's domain.
  const TypeDomaineHebdomadaire modifiables =
      ReglagesBaseModifiables()
          ? SemainesModifiables(p->ClotureAutomatique(), true, SemaineCourante())
          : TypeDomaineHebdomadaire();
  // Changeable weeks come from the editor, the others from the base. With closing on, current week
  // 20, stored weeks 1 to 19 and 30, and 5 and 25 in the editor, the result is 1 to 19 and 25. For
  // a user without the right, the changeable set is empty and the result equals the stored weeks.
  const TypeDomaineHebdomadaire voulu =
      (DomaineVerrouillage->Domaine() * modifiables) + (p->DomaineVerrouillage() - modifiables);
  const bool change = p->ModifierDomaineVerrouillage(voulu);
  // Runs even when nothing was stored, so that clicks on weeks that may not change disappear from
  // the editor.
  AfficherSemaines();
  if (change) ServicesBarrePeriode.ARebatir();
  return change;
}

bool TFicheParametreEtablissementVerrouPeriode::CheckBoxClotureClick() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  if (!ReglagesBaseModifiables()) {
    // Puts the tick back to the stored value, since the click has already changed it on screen.
    CheckBoxCloture->SetCheckedSansNotification(p->ClotureAutomatique());
    return false;
  }
  if (!p->ModifierClotureAutomatique(CheckBoxCloture->Checked())) return false;
  // Arms the closing (the elapsed weeks locked at once) or stops it.
  ServicesApresLecture.ArmerClotureAutomatique();
  // Comes after the arming, which may have locked weeks, and also moves the start of the raised
  // weeks between 1 and the current week.
  AfficherSemaines();
  // Switching the closing off changes no lock here, so the bar is left as it is.
  if (p->ClotureAutomatique()) ServicesBarrePeriode.ARebatir();
  return true;
}
