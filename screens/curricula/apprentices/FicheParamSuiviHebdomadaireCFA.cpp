// The weekly follow-up's settings dialog (see the header).
#include "screens/curricula/apprentices/FicheParamSuiviHebdomadaireCFA.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/curricula/SuiviHebdomadaire.h"

TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrParamSuiviHebdomadaireCFAParametresDuRealise"));
  SetClientWidth(409);
  SetClientHeight(312);
  GB_Options = new TQSGroupBox(this);
  GB_Options->SetParent(this);
  GB_Options->SetBounds(9, 8, 392, 267);
  GB_Options->SetCaption(TraduireCle("SupConstOptions1"));
  TParametresUtilisateur* p = ParametresUtilisateur();
  const Cardinal options = p ? p->Valeurs().ColonnesSuiviCFA : 0;
  auto boite = [&](Integer haut, const char* cle, Cardinal bit) {
    auto* b = new TQSCheckBox(GB_Options);
    b->SetParent(GB_Options);
    b->SetBounds(10, 20 + haut, 370, 20);
    b->SetCaption(TraduireCle(cle));
    b->SetCheckedSansNotification((options & bit) != 0);
    b->OnClick = [this, b, bit](TObject*) { CheckBoxMouseUp(b, bit); };
    return b;
  };
  CheckBoxPeriode = boite(0, "EcrParamSuiviHebdomadaireCFAPeriodeActive", OptionSuiviPeriode);
  CheckBoxT2Th = boite(21, "EcrParamQuotiteCFACheckBoxT2Th", OptionSuiviT2Theorique);
  CheckBoxT2Programme = boite(44, "EcrParamQuotiteCFACheckBoxT2Programme", OptionSuiviT2Programme);
  CheckBoxT2Realise = boite(67, "EcrParamQuotiteCFACheckBoxT2Attribue", OptionSuiviT2Realise);
  CheckBoxEcartT2 = boite(90, "EcrParamQuotiteCFACheckBoxEcartT2", OptionSuiviEcartT2);
  CheckBoxRealise = boite(115, "EcrParamQuotiteCFACheckBoxRealise", OptionSuiviTotalRealise);
  CheckBoxSelection = boite(197, "EcrParamQuotiteCFACheckBoxSelection", OptionSuiviTotalSelection);
  CheckBoxTotal = boite(223, "EcrParamQuotiteCFACheckBoxTotal", OptionSuiviTotalAnnee);
  const char* radios[] = {"EcrParamQuotiteCFARBSemainePrecedente", "EcrParamQuotiteCFARBSemaineCourante",
                          "EcrParamQuotiteCFARBSemaineFiltre"};
  const Byte mode = p ? p->Valeurs().SemaineCumulRealise : 1;
  for (Byte tag = 0; tag < 3; ++tag) {
    auto* r = new TQSSkinRadioButton(GB_Options);
    r->SetParent(GB_Options);
    r->GroupeIndex = 1;
    r->SetBounds(102, 20 + 134 + 19 * tag, 270, 20);
    r->SetCaption(TraduireCle(radios[tag]));
    if (tag == mode) r->SetChecked(true);
    r->OnClick = [this, tag](TObject*) { RBSemaineClick(tag); };
    RBSemaine[tag] = r;
  }
  BtnFermer = new TQSbsSkinButton(this);
  BtnFermer->SetParent(this);
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  BtnFermer->SetBounds(409 - 75 - 9, 312 - 25 - 8, 75, 25);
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
