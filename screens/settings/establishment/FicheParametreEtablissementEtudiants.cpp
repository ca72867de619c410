#include "screens/settings/establishment/FicheParametreEtablissementEtudiants.h"

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

TFicheParametreEtablissementEtudiants::TFicheParametreEtablissementEtudiants(TComponent* owner)
    : TQSSkinFrame(owner) {
  SetBounds(0, 0, 744, 438);
  const bool modifiable = ReglagesBaseModifiables();
  PanelTitre = new TQSPanelTitre(this);
  PanelTitre->SetParent(this);
  PanelTitre->SetBounds(0, 0, 560, 22);
  PanelTitre->SetCaption(TraduireCle("EcrOngletDonneeEleves"));
  CheckBoxGererEleve = new TQSSkinCheckBox(this);
  CheckBoxGererEleve->SetParent(PanelTitre);
  CheckBoxGererEleve->SetBounds(200, 3, 350, 16);
  CheckBoxGererEleve->SetCaption(TraduireCle("EcrParametrePreferenceDonneesApportGestionEleve"));
  CheckBoxGererEleve->SetCheckedSansNotification(ParametresEtablissement.GestionParEleves);
  CheckBoxGererEleve->SetEnabled(modifiable);
  CheckBoxGererEleve->OnClick = [this](TObject*) {
    if (!creation_) CheckBoxGererEleveMouseUp();
  };
  LabelGestionEleve = new TLabel(this);
  LabelGestionEleve->SetParent(this);
  LabelGestionEleve->SetTransparent(true);
  LabelGestionEleve->SetBounds(12, 36, 700, 16);
  LabelGestionEleve->SetCaption(TraduireCle("EcrParametrePreferencesGeneralesAffichageGestionEffectifs"));
  auto radio = [this](TQSSkinRadioButton*& r, Integer y, const char* cle, bool coche) {
    r = new TQSSkinRadioButton(this);
    r->SetParent(this);
    r->SetBounds(24, y, 680, 16);
    r->GroupeIndex = 1;
    r->SetCaption(TraduireCle(cle));
    r->SetChecked(coche);
    r->OnClick = [this](TObject*) {
      if (!creation_) RBGestionEffectifEleveClick();
    };
  };
  radio(RBGestionEffectifEleve1, 58, "EcrParametrePreferencesGeneralesAffichageGestionEffectifs1",
        ParametresEtablissement.GestionEffectif);
  radio(RBGestionEffectifEleve2, 80, "EcrParametrePreferencesGeneralesAffichageGestionEffectifs2",
        !ParametresEtablissement.GestionEffectif);
  PanelTitreCursus = new TQSPanelTitre(this);
  PanelTitreCursus->SetParent(this);
  PanelTitreCursus->SetBounds(0, 116, 560, 22);
  PanelTitreCursus->SetCaption(TraduireCle("SupConstCursus1"));
  CheckBoxGererCursus = new TQSSkinCheckBox(this);
  CheckBoxGererCursus->SetParent(PanelTitreCursus);
  CheckBoxGererCursus->SetBounds(200, 3, 350, 16);
  CheckBoxGererCursus->SetCaption(TraduireCle("EcrParametreActiverGestionCursus"));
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
