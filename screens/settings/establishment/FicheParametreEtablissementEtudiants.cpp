/*
 * Shows the student settings as two check boxes and a pair of radio buttons, and stores a change
 * as soon as it is clicked. A click reads its control, checks that the settings may be changed,
 * stores the value, then computes the view again from the settings and applies it. Because the
 * controls are set from the stored values, a refused or declined click is undone by that same
 * refresh. Headcount and curriculum changes are then passed on to the classes list and to the
 * displays that depend on them.
 */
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
    {.Genre = kFiche, .Nom = nullptr, .L = 744, .H = 438},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, PanelTitre)), .L = 560,
     .H = 22, .Legende = "EcrOngletDonneeEleves"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, CheckBoxGererEleve)),
     .Parent = "PanelTitre", .X = 200, .Y = 3, .L = 350, .H = 16,
     .Legende = "EcrParametrePreferenceDonneesApportGestionEleve"},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, LabelGestionEleve)), .X = 12,
     .Y = 36, .L = 700, .H = 16, .Legende = "EcrParametrePreferencesGeneralesAffichageGestionEffectifs", .Option = 1},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, RBGestionEffectifEleve1)),
     .X = 24, .Y = 58, .L = 680, .H = 16, .Legende = "EcrParametrePreferencesGeneralesAffichageGestionEffectifs1",
     .Option = 1},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, RBGestionEffectifEleve2)),
     .X = 24, .Y = 80, .L = 680, .H = 16, .Legende = "EcrParametrePreferencesGeneralesAffichageGestionEffectifs2",
     .Option = 1},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementEtudiants, PanelTitreCursus)),
     .Y = 116, .L = 560, .H = 22, .Legende = "SupConstCursus1"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueEtudiants, TFicheParametreEtablissementEtudiants, CheckBoxGererCursus)),
     .Parent = "PanelTitreCursus", .X = 200, .Y = 3, .L = 350, .H = 16, .Legende = "EcrParametreActiverGestionCursus"},
};

}  // namespace

// The handlers are attached before the first view is applied, so creation_ holds them back until
// the controls show the stored settings; otherwise setting a box could be taken for a click.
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

// The one place that gives the controls their state. Without base parameters the modules count as
// switched off, as the pointer is tested before it is read.
void TFicheParametreEtablissementEtudiants::AppliquerVue() {
  EtatEtudiants({.Modifiable = ReglagesBaseModifiables(),
                 .GestionParEleves = ParametresEtablissement.GestionParEleves,
                 .GestionEffectif = ParametresEtablissement.GestionEffectif,
                 .ModulesEtCursus = ParametresBase() && ParametresBase()->ModulesEtCursus()},
                Vue);
  controles_.Appliquer(Vue);
}

bool TFicheParametreEtablissementEtudiants::CheckBoxGererEleveMouseUp() {
  // Read before AppliquerVue, which puts the box back to the stored value.
  const bool coche = CheckBoxGererEleve->Checked();
  // A box that already matches the setting stops here, so nothing is stored or asked again.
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
  // Reached when ticking, or when unticking with no student present or after a Yes; any other
  // answer to the question counts as a refusal.
  ModifierGestionParEleves(coche);
  AppliquerVue();
  return true;
}

bool TFicheParametreEtablissementEtudiants::RBGestionEffectifEleveClick() {
  // Only the second button is read, the two being alternatives: second ticked gives false,
  // otherwise true.
  const bool valeur = !RBGestionEffectifEleve2->Checked();
  if (!ReglagesBaseModifiables()) {
    AppliquerVue();
    return false;
  }
  // The result is kept for the caller; the view and the lists below are refreshed even when it is
  // false.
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
  // Without base parameters there is nothing to store the choice in, so the click is dropped
  // before the rights are looked at.
  if (!p) return false;
  if (!ReglagesBaseModifiables()) {
    AppliquerVue();
    return false;
  }
  // Has to come first: the view and the curriculum column both read ModulesEtCursus() after the
  // change.
  const bool change = p->ModifierActivationModulesEtCursus(CheckBoxGererCursus->Checked());
  AppliquerVue();
  // The classes list's curriculum column follows the switch; a display of
  // the classes tab is shown again.
  AfficherColonneCursus(p->ModulesEtCursus());
  // The current display's own key is passed back, so the user stays on the display already open.
  if (ServicesHotesAffichage.CleOngletCourant() == "CLASSES")
    ServicesHotesAffichage.ActiverAffichage("CLASSES", ServicesHotesAffichage.CleAffichageCourant(), true, false);
  return change;
}
