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

constexpr Integer SemainesAnnee = 52;

Integer SemaineCourante() {
  if (!ParametresBase()) return 1;
  return std::max<Integer>(1, TMethodesCalendrier::SemaineDeLaDate(false, Date(), ParametresBase()->PremiereDate()));
}

// The band, the weeks' domain and the automatic closing's box.
const TDescriptionControle kControles[] = {
    {kFiche, nullptr, nullptr, 0, 0, 750, 305},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheParametreEtablissementVerrouPeriode, PanelTitre)), nullptr, 0, 0, 500, 22, "SupConstClôturer_une_période5"},
    {kDomaine, SansNom(Q_MEMBRE(TFicheParametreEtablissementVerrouPeriode, DomaineVerrouillage)), nullptr, 12, 40, 720, 60},
    {kCase, SansNom(Q_MEMBRE(TFicheParametreEtablissementVerrouPeriode, CheckBoxCloture)), nullptr, 12, 116, 500, 16, "EcrParametreEtablissementVerrouPeriodeCBCloture"},
};

}  // namespace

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
  if (TParametresBase* p = ParametresBase()) DomaineVerrouillage->SetPremierJour(p->PremiereDate());
  if (TParametresUtilisateur* u = ParametresUtilisateur())
    DomaineVerrouillage->SemainesCalendaires = u->Valeurs().NumerosSemainesCalendaires;
  DomaineVerrouillage->CellHint = true;
  DomaineVerrouillage->SetLibelle(TraduireCle("SupConstPériode2"));
  if (TParametresBase* p = ParametresBase()) CheckBoxCloture->SetCheckedSansNotification(p->ClotureAutomatique());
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
  const TypeDomaineHebdomadaire voulu =
      (DomaineVerrouillage->Domaine() * modifiables) + (p->DomaineVerrouillage() - modifiables);
  const bool change = p->ModifierDomaineVerrouillage(voulu);
  AfficherSemaines();
  if (change) ServicesBarrePeriode.ARebatir();
  return change;
}

bool TFicheParametreEtablissementVerrouPeriode::CheckBoxClotureClick() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  if (!ReglagesBaseModifiables()) {
    CheckBoxCloture->SetCheckedSansNotification(p->ClotureAutomatique());
    return false;
  }
  if (!p->ModifierClotureAutomatique(CheckBoxCloture->Checked())) return false;
  // Arms the closing (the elapsed weeks locked at once) or stops it.
  ServicesApresLecture.ArmerClotureAutomatique();
  AfficherSemaines();
  if (p->ClotureAutomatique()) ServicesBarrePeriode.ARebatir();
  return true;
}
