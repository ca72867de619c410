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

// A box of the options group, on its row.
constexpr TDescriptionControle CaseOption(TNomControle nom, Integer y, const char* legende) {
  // Every box shares the same left edge and width, so callers give only the row; 10 + 370 = 380
  // keeps it inside the group's 392 pixels.
  return {.Genre = kCaseSimple, .Nom = SansNom(nom), .Parent = "GB_Options", .X = 10, .Y = y, .L = 370, .H = 20,
          .Legende = legende};
}

// The options group: the optional columns, the total rows (the realised
// one, then those of the selection and of the year), the realised total's
// last week; the close button.
const TDescriptionControle kControles[] = {
    {.Genre = kGroupeSansSkin, .Nom = SansNom(Q_MEMBRE(TFicheParamSuiviHebdomadaireCFA, GB_Options)), .X = 9, .Y = 8,
     .L = 392, .H = 267, .Legende = Q_CLE_TRADUCTION("SupConstOptions1")},
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxPeriode), 20,
               Q_CLE_TRADUCTION("EcrParamSuiviHebdomadaireCFAPeriodeActive")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxT2Th), 41,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxT2Th")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxT2Programme), 64,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxT2Programme")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxT2Realise), 87,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxT2Attribue")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxEcartT2), 110,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxEcartT2")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxRealise), 135,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxRealise")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxSelection), 217,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxSelection")),
    CaseOption(Q_LIE_MEMBRE(TVueParamSuiviHebdomadaire, TFicheParamSuiviHebdomadaireCFA, CheckBoxTotal), 243,
               Q_CLE_TRADUCTION("EcrParamQuotiteCFACheckBoxTotal")),
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueParamSuiviHebdomadaire, RBSemaine0)),
     .Parent = "GB_Options", .X = 102, .Y = 154, .L = 270, .H = 20,
     .Legende = Q_CLE_TRADUCTION("EcrParamQuotiteCFARBSemainePrecedente"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueParamSuiviHebdomadaire, RBSemaine1)),
     .Parent = "GB_Options", .X = 102, .Y = 173, .L = 270, .H = 20,
     .Legende = Q_CLE_TRADUCTION("EcrParamQuotiteCFARBSemaineCourante"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueParamSuiviHebdomadaire, RBSemaine2)),
     .Parent = "GB_Options", .X = 102, .Y = 192, .L = 270, .H = 20,
     .Legende = Q_CLE_TRADUCTION("EcrParamQuotiteCFARBSemaineFiltre"), .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheParamSuiviHebdomadaireCFA, BtnFermer)), .X = 409 - 75 - 9,
     .Y = 312 - 25 - 8, .L = 75, .H = 25, .Legende = Q_CLE_TRADUCTION("SupConstFermer"), .Option = 2},
};

}  // namespace

// Builds the controls, ticks them from the stored preferences, and only then attaches the click
// handlers, so that showing the stored state cannot run a handler and write it back.
TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrParamSuiviHebdomadaireCFAParametresDuRealise"));
  SetClientWidth(409);
  SetClientHeight(312);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The table places the close button from the client size set above: 409 - 75 - 9 gives X = 325
  // and 312 - 25 - 8 gives Y = 279, just under the group's bottom edge at 275. A change to the
  // client size must be carried into the table.
  controles.Construire(kControles);
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user preferences the view is made from no option bit and from week choice 1, the
  // current week.
  const TVueParamSuiviHebdomadaire vue =
      VueParamSuiviHebdomadaire(p ? p->Valeurs().ColonnesSuiviCFA : 0, p ? p->Valeurs().SemaineCumulRealise : 1);
  controles.Appliquer(vue);
  // Each box's click adds or removes its bit at once.
  for (const auto& [boite, bit] : CasesOptionsSuivi) {
    // CasesOptionsSuivi pairs a member of the view with its option bit. The cast is unchecked, so
    // a member listed there must be bound to a check box.
    auto* b = static_cast<TQSCheckBox*>(controles.ControleLie(vue, vue.*boite));
    // The bit and the box pointer are copied into the handler because both loop variables are gone
    // when the click comes.
    b->OnClick = [this, b, bit = bit](TObject*) { CheckBoxMouseUp(b, bit); };
  }
  // The tag does three jobs: index in RBSemaine, end of the control's name (tag 2 binds
  // "RBSemaine2"), and value stored by the click. The order of the three radios in the table must
  // therefore follow the tags.
  for (Byte tag = 0; tag < 3; ++tag) {
    // A reference to the array's slot, so that the binding fills the member itself.
    TQSSkinRadioButton*& r = RBSemaine[tag];
    controles.Lier(r, "RBSemaine" + std::to_string(tag));
    r->OnClick = [this, tag](TObject*) { RBSemaineClick(tag); };
  }
  // Closing ends the modal loop with mrCancel, which nobody reads: the clicks have already stored
  // their choices. Cancel ties the Escape key to the same button.
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;
}

// Starts from the options stored at that moment, not from a copy kept by the dialog, so the other
// bits survive. With options 5 and bit 2, ticking stores 7 and unticking gives 5 again. Without
// preferences the click stores nothing.
void TFicheParamSuiviHebdomadaireCFA::CheckBoxMouseUp(TQSCheckBox* boite, Cardinal bit) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p || !boite) return;
  const Cardinal options = p->Valeurs().ColonnesSuiviCFA;
  p->ModifierColonnesSuiviCFA(boite->Checked() ? (options | bit) : (options & ~bit));
}

// The tag is stored unchanged; the follow-up reads it back in ModeRealise to find the realised
// weeks.
void TFicheParamSuiviHebdomadaireCFA::RBSemaineClick(Byte tag) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->ModifierSemaineCumulRealise(tag);
}

// Blocks until the dialog is closed, so a caller can reread the preferences as soon as this
// returns. The form is created anew for each call and must be freed here; if its creation leaves
// the pointer null, nothing is shown.
void AfficherParametresSuiviHebdomadaire() {
  TFicheParamSuiviHebdomadaireCFA* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return;
  f->ShowModal();
  f->Free();
}
