/*
 * Builds two modal forms from control tables and shows them through one shared helper. The
 * parameters form acts at once: a click that changes a setting passes it on and calls Reordonner,
 * so there is nothing to validate and its button just closes it. The tick form gathers a choice
 * and writes it only when BtnValider is clicked, for the positions given before it is shown. In
 * both, Construire must run before a control pointer is used, as the pointers start out null.
 */
#include "screens/curricula/curricula/FichesApports.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/curricula/CochesApports.h"

namespace {

// The modules shown or not; the order of the columns when several diplomas
// are selected (the texts follow the modules' box); the close button.
const TDescriptionControle kParametres[] = {
    {.Genre = kCaseSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamApports, TFicheParamApportMatiere, CheckBoxModule)),
     .X = 12, .Y = 10, .L = 300, .H = 20, .Legende = Q_CLE_TRADUCTION("EcrParamapportMatiereAfficherLesModules")},
    {.Genre = kGroupeSansSkin, .Nom = SansNom(Q_MEMBRE(TFicheParamApportMatiere, GB_Options)), .X = 12, .Y = 38,
     .L = 316, .H = 150, .Legende = Q_CLE_TRADUCTION("EcrParamApportMatiereMultiSelectionDeDiplome")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamApportMatiere, LabelColonnes)), .Parent = "GB_Options",
     .X = 10, .Y = 24, .L = 290, .H = 16, .Legende = Q_CLE_TRADUCTION("EcrParamapportMatiereOrdreDesColonnes")},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheParamApportMatiere, PanelBoutonTri)), .Parent = "GB_Options",
     .X = 10, .Y = 46, .L = 296, .H = 80},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamApports, TFicheParamApportMatiere, RadioBtnDiplome)),
     .Parent = "PanelBoutonTri", .X = 10, .Y = 4, .L = 280, .H = 20, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamApports, TFicheParamApportMatiere, RadioBtnMatiere)),
     .Parent = "PanelBoutonTri", .X = 10, .Y = 30, .L = 280, .H = 20, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamApports, TFicheParamApportMatiere, RadioBtnType)),
     .Parent = "PanelBoutonTri", .X = 10, .Y = 56, .L = 280, .H = 20, .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheParamApportMatiere, BtnFermer)), .X = 340 - 12 - 100,
     .Y = 202, .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer"), .Option = 3},
};

// Ticks put on the selected rows, taken off them, or off every row (the
// texts written when shown); the buttons.
const TDescriptionControle kSaisieCoche[] = {
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheSaisieCoche, PanelSaisieCoche)), .X = 8, .Y = 8, .L = 304,
     .H = 84},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheSaisieCoche, RBMettreSelection)), .Parent = "PanelSaisieCoche",
     .X = 8, .Y = 4, .L = 290, .H = 20, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheSaisieCoche, RBEnleverSelection)), .Parent = "PanelSaisieCoche",
     .X = 8, .Y = 30, .L = 290, .H = 20, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheSaisieCoche, RBEnleverTous)), .Parent = "PanelSaisieCoche", .X = 8,
     .Y = 56, .L = 290, .H = 20, .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheSaisieCoche, BtnFermer)), .X = 320 - 12 - 100, .Y = 102,
     .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstAnnuler"), .Option = 3},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheSaisieCoche, BtnValider)), .X = 320 - 12 - 100 - 8 - 100,
     .Y = 102, .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstValider"), .Option = 3},
};

// Creates a form through the application, lets preparer fill its fields, shows it and frees it,
// also when an exception passes through. Preparer runs after the constructor but before ShowModal,
// so a constructor can't use the fields it sets. The reference is tested before Free for a form
// that may already be gone.
template <class T, class F>
void Modal(F preparer) {
  T* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return;
  TComponentRef ref = f->Ref();
  try {
    preparer(f);
    f->ShowModal();
  } catch (...) {
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
}

// Without user settings the order falls back to OrdreCumulDiplome, and AvecModules to true, so the
// dialog can still be built.
Integer OrdreCumul() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().ApportsParDiplome : OrdreCumulDiplome;
}
bool AvecModules() { return !ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().ApportsAvecModules; }

}  // namespace

// --- the parameters ---------------------------------------------------------------------------

TFicheParamApportMatiere::TFicheParamApportMatiere(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrParamApportMatiereParametreDuCursus"));
  // The control table counts on this width: BtnFermer starts at 340 - 12 - 100 = 228 and ends at
  // 328, 12 from the edge. Change both together.
  SetClientWidth(340);
  SetClientHeight(240);
  controles_.Construire(kParametres);
  CheckBoxModule->OnClick = [this](TObject*) { CheckBoxModuleClick(); };
  RadioBtnDiplome->OnClick = [this](TObject*) { RadioBtnClick(OrdreCumulDiplome); };
  RadioBtnMatiere->OnClick = [this](TObject*) { RadioBtnClick(OrdreCumulMatiere); };
  RadioBtnType->OnClick = [this](TObject*) { RadioBtnClick(OrdreCumulType); };
  MettreAJourLeTexteDesRadioBtn();
  // Ticks the controls from the current settings. Should that fire a radio button's OnClick,
  // chargement_ is still true and RadioBtnClick returns without storing anything.
  controles_.Appliquer(VueParamApports(AvecModules(), OrdreCumul()));
  BtnFermer->ModalResult = mrCancel;
  chargement_ = false;
}

void TFicheParamApportMatiere::MettreAJourLeTexteDesRadioBtn() {
  // The texts come in the buttons' order, not by tag: the subject button takes text 1 though its
  // tag is 0. They depend on whether modules are shown, so a change of CheckBoxModule has to come
  // back here.
  const auto textes = TextesOrdresCumul(AvecModules());
  RadioBtnDiplome->SetCaption(textes[0]);
  RadioBtnMatiere->SetCaption(textes[1]);
  RadioBtnType->SetCaption(textes[2]);
}

void TFicheParamApportMatiere::RadioBtnClick(Integer tag) {
  if (chargement_) return;
  ChoisirOrdreCumulApports(tag);
  if (Reordonner) Reordonner();
}

void TFicheParamApportMatiere::CheckBoxModuleClick() {
  // A false return ends the click with captions and columns left as they are. Otherwise the
  // captions are renewed before Reordonner is called.
  if (!ChoisirModulesApports(CheckBoxModule->Checked())) return;
  MettreAJourLeTexteDesRadioBtn();
  if (Reordonner) Reordonner();
}

void AfficherParametresApports(const std::function<void()>& reordonner) {
  Modal<TFicheParamApportMatiere>([&](TFicheParamApportMatiere* f) { f->Reordonner = reordonner; });
}

// --- the ticks --------------------------------------------------------------------------------

TFicheSaisieCoche::TFicheSaisieCoche(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrSaisieCocheTitre"));
  // BtnFermer starts at 320 - 12 - 100 = 208 and BtnValider at 100, which leaves 8 between them;
  // the table has to follow a change of this width.
  SetClientWidth(320);
  SetClientHeight(140);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kSaisieCoche);
  RBMettreSelection->SetChecked(true);
  BtnFermer->ModalResult = mrCancel;
  // Both buttons give mrCancel, so the modal result can't tell them apart; the writing is done by
  // OnClick alone.
  BtnValider->ModalResult = mrCancel;
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
}

void TFicheSaisieCoche::DoShow() {
  RBMettreSelection->SetCaption(TraduireCle("EcrSaisieCocheMettreSelection"));
  RBEnleverSelection->SetCaption(TraduireCle("EcrSaisieCocheEnleverSelection"));
  RBEnleverTous->SetCaption(TraduireCle("EcrSaisieCocheEnleverTous"));
  TQSSkinFormArrondie::DoShow();
}

void TFicheSaisieCoche::BtnValiderClick() {
  // Putting ticks on the selection is what remains when neither other button is checked, which is
  // also the starting choice.
  const TChoixCoche choix = RBEnleverTous->Checked()        ? CC_EnleverTous
                            : RBEnleverSelection->Checked() ? CC_EnleverSelection
                                                            : CC_MettreSelection;
  // The choice goes to both calls, as it bears on which rows are taken as well as on what is
  // written to them.
  EcrireCochesApports(choix, LignesCochesApports(choix, Positions));
}

void AfficherSaisieCoche(const std::vector<Cardinal>& positions) {
  Modal<TFicheSaisieCoche>([&](TFicheSaisieCoche* f) { f->Positions = positions; });
}
