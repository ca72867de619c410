// The printing page of the preferences window.
#include "screens/settings/general/FichePreferencesImpression.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

Q_RESOURCESTRING(SAlerteImpression, "Alerte d'impression");
Q_RESOURCESTRING(SPagesAlerteImpression, "pages");

THook<TOptionsImpressionCommun*()> OptionsImpressionCommunesHook;

namespace {

// The band, the establishment's name box and its entry, the print alert's
// box (its caption written by the code): its box, its number of pages and
// their label; each control owned by its parent.
const TDescriptionControle kControles[] = {
    {kFiche, nullptr, nullptr, 0, 0, 746, 373},
    {kPanneauTitreSkin, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, PanelTitre)), nullptr, 0, 0, 746, 24, "SupConstPreferenceDImpression"},
    {kGroupe, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, GroupBoxNomEtablissement)), nullptr, 10, 34, 500, 54,
     "EcrParametrePreferencesGeneralesImpressionNomEtab"},
    {kSaisieSkin, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, EditNomEtablissement)), "GroupBoxNomEtablissement", 8, 6, 480, 20, nullptr, nullptr, 255},
    {kGroupe, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, GroupBoxAlerteImpression)), nullptr, 10, 98, 500, 54},
    {kCase, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, CheckBoxAlerte)), "GroupBoxAlerteImpression", 8, 8, 300, 17,
     "EcrParametrePreferencesGeneralesImpressionAlerteImpression"},
    {kSaisieNombre, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, EditLimite)), "GroupBoxAlerteImpression", 320, 6, 60, 20},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, LabelPages)), "GroupBoxAlerteImpression", 386, 9, 100, 17},
};

}  // namespace

TFicheParametrePreferencesGeneralesImpression::TFicheParametrePreferencesGeneralesImpression(TComponent* owner)
    : TQSSkinFrame(owner) {
  if (CrochetSaisieEnPlaceEnCours()) DrapeauxSaisie |= DS_Annule;
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kControles);
  EditNomEtablissement->SetReadOnly(true);
  EditNomEtablissement->SetText(ParametresUtilisateur()->NomEtablissementImpression());
  EditNomEtablissement->OnClick = [this](TObject*) { EditNomEtablissementClick(); };
  GroupBoxAlerteImpression->SetCaption(" " + LoadResString(SAlerteImpression) + " ");
  EditLimite->SetMinValue(1);
  EditLimite->SetMaxValue(999);
  EditLimite->Increment = 1;
  LabelPages->SetCaption(LoadResString(SPagesAlerteImpression));
  TOptionsImpressionCommun* options = OptionsImpressionCommunesHook();
  GroupBoxAlerteImpression->SetEnabled(options != nullptr);
  if (options) {
    CheckBoxAlerte->SetCheckedSansNotification(options->AlerteDeclencher);
    EditLimite->SetValue(options->AlerteLimite);
  }
  EditLimite->SetEnabled(options && options->AlerteDeclencher);
  CheckBoxAlerte->OnClick = [this](TObject*) { CheckBoxAlerteClick(); };
  EditLimite->OnChange = [this](TObject*) { EditLimiteChange(); };
}

void TFicheParametrePreferencesGeneralesImpression::EditNomEtablissementClick() {
  std::string texte = EditNomEtablissement->Text();
  TypeToucheDeValidation touche{};
  const TRect r{EditNomEtablissement->Left(), EditNomEtablissement->Top(),
                EditNomEtablissement->Left() + EditNomEtablissement->Width(),
                EditNomEtablissement->Top() + EditNomEtablissement->Height()};
  if (SaisieTexteEnPlace(GroupBoxNomEtablissement, edtText, r, 255, true, false, false, nullptr, touche, texte))
    NomSaisi(texte);
}

void TFicheParametrePreferencesGeneralesImpression::NomSaisi(const std::string& texte) {
  std::string nom = Trim(texte);
  if (nom == ParametresEtablissement.NomEtablissement) nom.clear();
  ParametresUtilisateur()->ModifierNomEtablissementImpression(nom);
  EditNomEtablissement->SetText(ParametresUtilisateur()->NomEtablissementImpression());
}

void TFicheParametrePreferencesGeneralesImpression::CheckBoxAlerteClick() {
  TOptionsImpressionCommun* options = OptionsImpressionCommunesHook();
  if (!options) return;
  options->AlerteDeclencher = CheckBoxAlerte->Checked();
  EditLimite->SetEnabled(options->AlerteDeclencher);
}

void TFicheParametrePreferencesGeneralesImpression::EditLimiteChange() {
  if (TOptionsImpressionCommun* options = OptionsImpressionCommunesHook()) options->AlerteLimite = EditLimite->Value();
}
