#include "screens/curricula/curricula/FichesApports.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/curricula/CochesApports.h"

namespace {

TQSSkinRadioButton* Radio(TWinControl* parent, Integer x, Integer y, Integer largeur) {
  auto* r = new TQSSkinRadioButton(parent);
  r->SetParent(parent);
  r->GroupeIndex = 1;
  r->SetBounds(x, y, largeur, 20);
  return r;
}

TQSSkinPanel* Panneau(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur) {
  auto* p = new TQSSkinPanel(parent);
  p->SetParent(parent);
  p->SetBounds(x, y, largeur, hauteur);
  return p;
}

TQSbsSkinButton* Bouton(TWinControl* parent, const std::string& texte, Integer x, Integer y) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetGroupeAlignementIndex(-1);
  b->SetParent(parent);
  b->SetCaption(texte);
  b->SetBounds(x, y, 100, 26);
  b->ModalResult = mrCancel;
  return b;
}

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
  SetClientWidth(340);
  SetClientHeight(240);
  CheckBoxModule = new TQSCheckBox(this);
  CheckBoxModule->SetParent(this);
  CheckBoxModule->SetBounds(12, 10, 300, 20);
  CheckBoxModule->SetCaption(TraduireCle("EcrParamapportMatiereAfficherLesModules"));
  CheckBoxModule->SetCheckedSansNotification(AvecModules());
  CheckBoxModule->OnClick = [this](TObject*) { CheckBoxModuleClick(); };
  GB_Options = new TQSGroupBox(this);
  GB_Options->SetParent(this);
  GB_Options->SetBounds(12, 38, 316, 150);
  GB_Options->SetCaption(TraduireCle("EcrParamApportMatiereMultiSelectionDeDiplome"));
  LabelColonnes = new TLabel(GB_Options);
  LabelColonnes->SetParent(GB_Options);
  LabelColonnes->SetBounds(10, 24, 290, 16);
  LabelColonnes->SetCaption(TraduireCle("EcrParamapportMatiereOrdreDesColonnes"));
  PanelBoutonTri = Panneau(GB_Options, 10, 46, 296, 80);
  RadioBtnDiplome = Radio(PanelBoutonTri, 10, 4, 280);
  RadioBtnMatiere = Radio(PanelBoutonTri, 10, 30, 280);
  RadioBtnType = Radio(PanelBoutonTri, 10, 56, 280);
  RadioBtnDiplome->OnClick = [this](TObject*) { RadioBtnClick(OrdreCumulDiplome); };
  RadioBtnMatiere->OnClick = [this](TObject*) { RadioBtnClick(OrdreCumulMatiere); };
  RadioBtnType->OnClick = [this](TObject*) { RadioBtnClick(OrdreCumulType); };
  MettreAJourLeTexteDesRadioBtn();
  switch (OrdreCumul()) {
    case OrdreCumulMatiere: RadioBtnMatiere->SetChecked(true); break;
    case OrdreCumulDiplome: RadioBtnDiplome->SetChecked(true); break;
    case OrdreCumulType: RadioBtnType->SetChecked(true); break;
    default: break;
  }
  BtnFermer = Bouton(this, TraduireCle("SupConstFermer"), 340 - 12 - 100, 202);
  chargement_ = false;
}

void TFicheParamApportMatiere::MettreAJourLeTexteDesRadioBtn() {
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
  SetClientWidth(320);
  SetClientHeight(140);
  PanelSaisieCoche = Panneau(this, 8, 8, 304, 84);
  RBMettreSelection = Radio(PanelSaisieCoche, 8, 4, 290);
  RBEnleverSelection = Radio(PanelSaisieCoche, 8, 30, 290);
  RBEnleverTous = Radio(PanelSaisieCoche, 8, 56, 290);
  RBMettreSelection->SetChecked(true);
  BtnFermer = Bouton(this, TraduireCle("SupConstAnnuler"), 320 - 12 - 100, 102);
  BtnValider = Bouton(this, TraduireCle("SupConstValider"), 320 - 12 - 100 - 8 - 100, 102);
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
}

void TFicheSaisieCoche::DoShow() {
  RBMettreSelection->SetCaption(TraduireCle("EcrSaisieCocheMettreSelection"));
  RBEnleverSelection->SetCaption(TraduireCle("EcrSaisieCocheEnleverSelection"));
  RBEnleverTous->SetCaption(TraduireCle("EcrSaisieCocheEnleverTous"));
  TQSSkinFormArrondie::DoShow();
}

void TFicheSaisieCoche::BtnValiderClick() {
  const TChoixCoche choix = RBEnleverTous->Checked()        ? CC_EnleverTous
                            : RBEnleverSelection->Checked() ? CC_EnleverSelection
                                                            : CC_MettreSelection;
  EcrireCochesApports(choix, LignesCochesApports(choix, Positions));
}

void AfficherSaisieCoche(const std::vector<Cardinal>& positions) {
  Modal<TFicheSaisieCoche>([&](TFicheSaisieCoche* f) { f->Positions = positions; });
}
