// The weekly follow-up's settings dialog (see the header).
#include "screens/curricula/apprentices/FicheParamSuiviHebdomadaireCFA.h"

#include <string>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/curricula/SuiviHebdomadaire.h"

namespace {

// The options group: the optional columns, the total rows (the realised
// one, then those of the selection and of the year), the realised total's
// last week; the close button.
const TDescriptionControle kControles[] = {
    {kGroupeSansSkin, SansNom(Q_MEMBRE(TFicheParamSuiviHebdomadaireCFA, GB_Options)), nullptr, 9, 8, 392, 267, Q_CLE_TRADUCTION("SupConstOptions1")},
    {kCaseSimple, SansNom("CheckBoxPeriode"), "GB_Options", 10, 20, 370, 20,
     Q_CLE_TRADUCTION("EcrParamSuiviHebdomadaireCFAPeriodeActive")},
    {kCaseSimple, SansNom("CheckBoxT2Th"), "GB_Options", 10, 41, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxT2Th")},
    {kCaseSimple, SansNom("CheckBoxT2Programme"), "GB_Options", 10, 64, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxT2Programme")},
    {kCaseSimple, SansNom("CheckBoxT2Realise"), "GB_Options", 10, 87, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxT2Attribue")},
    {kCaseSimple, SansNom("CheckBoxEcartT2"), "GB_Options", 10, 110, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxEcartT2")},
    {kCaseSimple, SansNom("CheckBoxRealise"), "GB_Options", 10, 135, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxRealise")},
    {kCaseSimple, SansNom("CheckBoxSelection"), "GB_Options", 10, 217, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxSelection")},
    {kCaseSimple, SansNom("CheckBoxTotal"), "GB_Options", 10, 243, 370, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxTotal")},
    {kRadio, SansNom("RBSemaine0"), "GB_Options", 102, 154, 270, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFARBSemainePrecedente"), nullptr, 1},
    {kRadio, SansNom("RBSemaine1"), "GB_Options", 102, 173, 270, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFARBSemaineCourante"), nullptr, 1},
    {kRadio, SansNom("RBSemaine2"), "GB_Options", 102, 192, 270, 20,
     Q_CLE_TRADUCTION("EcrParamQuotiteCFARBSemaineFiltre"), nullptr, 1},
    {kBoutonPose, SansNom(Q_MEMBRE(TFicheParamSuiviHebdomadaireCFA, BtnFermer)), nullptr, 409 - 75 - 9, 312 - 25 - 8, 75, 25, Q_CLE_TRADUCTION("SupConstFermer"),
     nullptr, 2},
};

}  // namespace

TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrParamSuiviHebdomadaireCFAParametresDuRealise"));
  SetClientWidth(409);
  SetClientHeight(312);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kControles);
  TParametresUtilisateur* p = ParametresUtilisateur();
  const Cardinal options = p ? p->Valeurs().ColonnesSuiviCFA : 0;
  // Each box's bit, its click adding or removing it at once.
  const struct {
    TQSCheckBox*& Boite;
    const char* Nom;
    Cardinal Bit;
  } boites[] = {{CheckBoxPeriode, "CheckBoxPeriode", OptionSuiviPeriode},
                {CheckBoxT2Th, "CheckBoxT2Th", OptionSuiviT2Theorique},
                {CheckBoxT2Programme, "CheckBoxT2Programme", OptionSuiviT2Programme},
                {CheckBoxT2Realise, "CheckBoxT2Realise", OptionSuiviT2Realise},
                {CheckBoxEcartT2, "CheckBoxEcartT2", OptionSuiviEcartT2},
                {CheckBoxRealise, "CheckBoxRealise", OptionSuiviTotalRealise},
                {CheckBoxSelection, "CheckBoxSelection", OptionSuiviTotalSelection},
                {CheckBoxTotal, "CheckBoxTotal", OptionSuiviTotalAnnee}};
  for (const auto& [b, nom, bit] : boites) {
    controles.Lier(b, nom);
    b->SetCheckedSansNotification((options & bit) != 0);
    b->OnClick = [this, b = b, bit = bit](TObject*) { CheckBoxMouseUp(b, bit); };
  }
  const Byte mode = p ? p->Valeurs().SemaineCumulRealise : 1;
  for (Byte tag = 0; tag < 3; ++tag) {
    TQSSkinRadioButton*& r = RBSemaine[tag];
    controles.Lier(r, "RBSemaine" + std::to_string(tag));
    if (tag == mode) r->SetChecked(true);
    r->OnClick = [this, tag](TObject*) { RBSemaineClick(tag); };
  }
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;
}

void TFicheParamSuiviHebdomadaireCFA::CheckBoxMouseUp(TQSCheckBox* boite, Cardinal bit) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p || !boite) return;
  const Cardinal options = p->Valeurs().ColonnesSuiviCFA;
  p->ModifierColonnesSuiviCFA(boite->Checked() ? (options | bit) : (options & ~bit));
}

void TFicheParamSuiviHebdomadaireCFA::RBSemaineClick(Byte tag) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->ModifierSemaineCumulRealise(tag);
}

void AfficherParametresSuiviHebdomadaire() {
  TFicheParamSuiviHebdomadaireCFA* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return;
  f->ShowModal();
  f->Free();
}
