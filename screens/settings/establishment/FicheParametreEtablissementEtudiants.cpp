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
#include "viewmodel/settings/PageEtudiants.h"

namespace {

// The students' band and its box, the headcounts' label and two choices;
// the curricula's band and its box.
const TDescriptionControle kControles[] = {
    {kFiche, nullptr, nullptr, 0, 0, 744, 438},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, PanelTitre)), nullptr, 0, 0, 560, 22, "EcrOngletDonneeEleves"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, CheckBoxGererEleve)), "PanelTitre", 200, 3, 350, 16,
     "EcrParametrePreferenceDonneesApportGestionEleve"},
    {kLibelle, SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, LabelGestionEleve)), nullptr, 12, 36, 700, 16,
     "EcrParametrePreferencesGeneralesAffichageGestionEffectifs", nullptr, 1},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, RBGestionEffectifEleve1)), nullptr, 24, 58, 680, 16,
     "EcrParametrePreferencesGeneralesAffichageGestionEffectifs1", nullptr, 1},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, RBGestionEffectifEleve2)), nullptr, 24, 80, 680, 16,
     "EcrParametrePreferencesGeneralesAffichageGestionEffectifs2", nullptr, 1},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, PanelTitreCursus)), nullptr, 0, 116, 560, 22, "SupConstCursus1"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, CheckBoxGererCursus)), "PanelTitreCursus", 200, 3, 350, 16, "EcrParametreActiverGestionCursus"},
};

}  // namespace

TFicheParametreEtablissementEtudiants::TFicheParametreEtablissementEtudiants(TComponent* owner)
    : TQSSkinFrame(owner) {
  controles_.Construire(kControles);
  CheckBoxGererEleve->OnClick = [this](TObject*) {
    if (!creation_) CheckBoxGererEleveMouseUp();
  };
  for (TQSSkinRadioButton* r : {RBGestionEffectifEleve1, RBGestionEffectifEleve2})
    r->OnClick = [this](TObject*) {
      if (!creation_) RBGestionEffectifEleveClick();
    };
  CheckBoxGererCursus->OnClick = [this](TObject*) {
    if (!creation_) CheckBoxGererCursusMouseUp();
  };
  AppliquerVue();
  creation_ = false;
}

void TFicheParametreEtablissementEtudiants::AppliquerVue() {
  EtatEtudiants({.Modifiable = ReglagesBaseModifiables(),
                 .GestionParEleves = ParametresEtablissement.GestionParEleves,
                 .GestionEffectif = ParametresEtablissement.GestionEffectif,
                 .ModulesEtCursus = ParametresBase() && ParametresBase()->ModulesEtCursus()},
                Vue);
  controles_.Appliquer(Vue);
}

bool TFicheParametreEtablissementEtudiants::CheckBoxGererEleveMouseUp() {
  const bool coche = CheckBoxGererEleve->Checked();
  if (!ReglagesBaseModifiables() || coche == ParametresEtablissement.GestionParEleves) {
    AppliquerVue();
    return false;
  }
  // Switching the students off while some exist is asked first.
  if (!coche && Eleves() && NombreEleves(0) > 0 &&
      AfficherMessage(true, TraduireCle("EcrParametreEtablissementEtudiantsAbandon"), "", GMS_Confirmation,
                      BMS_Oui | BMS_Non) != RM_Oui) {
    AppliquerVue();
    return false;
  }
  ModifierGestionParEleves(coche);
  AppliquerVue();
  return true;
}

bool TFicheParametreEtablissementEtudiants::RBGestionEffectifEleveClick() {
  const bool valeur = !RBGestionEffectifEleve2->Checked();
  if (!ReglagesBaseModifiables()) {
    AppliquerVue();
    return false;
  }
  const bool change = ModifierGestionEffectif(valeur);
  AppliquerVue();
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
    AppliquerVue();
    return false;
  }
  const bool change = p->ModifierActivationModulesEtCursus(CheckBoxGererCursus->Checked());
  AppliquerVue();
  // The classes list's curriculum column follows the switch; a display of
  // the classes tab is shown again.
  AfficherColonneCursus(p->ModulesEtCursus());
  if (ServicesHotesAffichage.CleOngletCourant() == "CLASSES")
    ServicesHotesAffichage.ActiverAffichage("CLASSES", ServicesHotesAffichage.CleAffichageCourant(), true, false);
  return change;
}
