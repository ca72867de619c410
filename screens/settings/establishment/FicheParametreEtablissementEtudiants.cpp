#include "screens/settings/establishment/FicheParametreEtablissementEtudiants.h"

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The students' band and its box, the headcounts' label and two choices;
// the curricula's band and its box.
const TDescriptionControle kControles[] = {
    {kFiche, nullptr, nullptr, 0, 0, 744, 438},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, PanelTitre)), nullptr, 0, 0, 560, 22, "EcrOngletDonneeEleves"},
    {kCase, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, CheckBoxGererEleve)), "PanelTitre", 200, 3, 350, 16,
     "EcrParametrePreferenceDonneesApportGestionEleve"},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, LabelGestionEleve)), nullptr, 12, 36, 700, 16,
     "EcrParametrePreferencesGeneralesAffichageGestionEffectifs", nullptr, 1},
    {kRadio, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, RBGestionEffectifEleve1)), nullptr, 24, 58, 680, 16,
     "EcrParametrePreferencesGeneralesAffichageGestionEffectifs1", nullptr, 1},
    {kRadio, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, RBGestionEffectifEleve2)), nullptr, 24, 80, 680, 16,
     "EcrParametrePreferencesGeneralesAffichageGestionEffectifs2", nullptr, 1},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, PanelTitreCursus)), nullptr, 0, 116, 560, 22, "SupConstCursus1"},
    {kCase, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, CheckBoxGererCursus)), "PanelTitreCursus", 200, 3, 350, 16, "EcrParametreActiverGestionCursus"},
};

}  // namespace

TFicheParametreEtablissementEtudiants::TFicheParametreEtablissementEtudiants(TComponent* owner)
    : TQSSkinFrame(owner) {
  const bool modifiable = ReglagesBaseModifiables();
  TControlesNommes controles{this};
  controles.Construire(kControles);
  CheckBoxGererEleve->SetCheckedSansNotification(ParametresEtablissement.GestionParEleves);
  CheckBoxGererEleve->SetEnabled(modifiable);
  CheckBoxGererEleve->OnClick = [this](TObject*) {
    if (!creation_) CheckBoxGererEleveMouseUp();
  };
  RBGestionEffectifEleve1->SetChecked(ParametresEtablissement.GestionEffectif);
  RBGestionEffectifEleve2->SetChecked(!ParametresEtablissement.GestionEffectif);
  for (TQSSkinRadioButton* r : {RBGestionEffectifEleve1, RBGestionEffectifEleve2})
    r->OnClick = [this](TObject*) {
      if (!creation_) RBGestionEffectifEleveClick();
    };
  CheckBoxGererCursus->SetCheckedSansNotification(ParametresBase() && ParametresBase()->ModulesEtCursus());
  CheckBoxGererCursus->SetEnabled(modifiable);
  CheckBoxGererCursus->OnClick = [this](TObject*) {
    if (!creation_) CheckBoxGererCursusMouseUp();
  };
  ActiverGestionEffectif();
  creation_ = false;
}

void TFicheParametreEtablissementEtudiants::ActiverGestionEffectif() {
  const bool actif = ReglagesBaseModifiables() && ParametresEtablissement.GestionParEleves;
  LabelGestionEleve->SetEnabled(actif);
  RBGestionEffectifEleve1->SetEnabled(actif);
  RBGestionEffectifEleve2->SetEnabled(actif);
}

bool TFicheParametreEtablissementEtudiants::CheckBoxGererEleveMouseUp() {
  const bool coche = CheckBoxGererEleve->Checked();
  if (!ReglagesBaseModifiables() || coche == ParametresEtablissement.GestionParEleves) {
    CheckBoxGererEleve->SetCheckedSansNotification(ParametresEtablissement.GestionParEleves);
    return false;
  }
  // Switching the students off while some exist is asked first.
  if (!coche && Eleves() && NombreEleves(0) > 0 &&
      AfficherMessage(true, TraduireCle("EcrParametreEtablissementEtudiantsAbandon"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) != RM_Oui) {
    CheckBoxGererEleve->SetCheckedSansNotification(true);
    return false;
  }
  ModifierGestionParEleves(coche);
  ActiverGestionEffectif();
  return true;
}

bool TFicheParametreEtablissementEtudiants::RBGestionEffectifEleveClick() {
  const bool valeur = !RBGestionEffectifEleve2->Checked();
  if (!ReglagesBaseModifiables()) {
    (ParametresEtablissement.GestionEffectif ? RBGestionEffectifEleve1 : RBGestionEffectifEleve2)->SetChecked(true);
    return false;
  }
  const bool change = ModifierGestionEffectif(valeur);
  // The classes list counts its headcounts again; the groups' composition
  // display, when shown, is shown again.
  if (IAffichageListe* l = InfosListes[TypeListeClasses].Liste) l->Initialiser(false);
  if (ServicesHotesAffichage.CleOngletCourant() == "GROUPES" &&
      ServicesHotesAffichage.CleAffichageCourant() == "COMPOSANTE")
    ServicesHotesAffichage.ActiverAffichage("GROUPES", "COMPOSANTE", true, false);
  return change;
}

bool TFicheParametreEtablissementEtudiants::CheckBoxGererCursusMouseUp() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  if (!ReglagesBaseModifiables()) {
    CheckBoxGererCursus->SetCheckedSansNotification(p->ModulesEtCursus());
    return false;
  }
  const bool change = p->ModifierActivationModulesEtCursus(CheckBoxGererCursus->Checked());
  // The classes list's curriculum column follows the switch; a display of
  // the classes tab is shown again.
  AfficherColonneCursus(p->ModulesEtCursus());
  if (ServicesHotesAffichage.CleOngletCourant() == "CLASSES")
    ServicesHotesAffichage.ActiverAffichage("CLASSES", ServicesHotesAffichage.CleAffichageCourant(), true, false);
  return change;
}
