#include "display/lists/FicheChoixAffichagePlanning.h"

#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

template <class T>
T* Controle(TComponent* owner, TWinControl* parent, Integer x, Integer y, Integer l, Integer h) {
  auto* c = new T(owner);
  c->SetParent(parent);
  c->SetBounds(x, y, l, h);
  return c;
}

void Remplir(TQSbsSkinComboBox* boite, const std::vector<std::string>& textes, Integer indice) {
  boite->Items()->Clear();
  for (const std::string& t : textes) boite->Items()->Add(t);
  boite->SetItemIndex(indice);
}

}  // namespace

TFicheChoixAffichageCoursAffichage::TFicheChoixAffichageCoursAffichage(TComponent* owner) : TQSSkinFrame(owner) {
  OnCreate = [this] { FormCreate(); };
  OnDestroy = [this] { FormDestroy(); };
}

TFicheChoixAffichageCoursAffichage::~TFicheChoixAffichageCoursAffichage() = default;

bool TFicheChoixAffichageCoursAffichage::Construire() {
  SetBounds(0, 0, 420, 200);
  PanelJours = Controle<TPanel>(this, this, 0, 0, 420, 60);
  RadioBtnJoursHorizontaux = Controle<TRadioButton>(this, PanelJours, 10, 20, 190, 20);
  RadioBtnJoursVerticaux = Controle<TRadioButton>(this, PanelJours, 210, 20, 190, 20);
  RadioBtnJoursVerticaux->Tag = 1;
  for (TRadioButton* r : {RadioBtnJoursHorizontaux, RadioBtnJoursVerticaux})
    r->OnClick = [this](TObject* s) { RadioBtnJoursMouseUp(s); };
  LabelNombreJours = Controle<TLabel>(this, this, 10, 72, 200, 20);
  NombreJours = Controle<TQSbsSkinComboBox>(this, this, 220, 70, 60, 22);
  NombreJours->OnChange = [this](TObject*) { NombreJoursChange(); };
  LabelJours = Controle<TLabel>(this, this, 10, 104, 120, 20);
  LabelDu = Controle<TLabel>(this, this, 130, 104, 30, 20);
  PremierJour = Controle<TQSbsSkinComboBox>(this, this, 160, 102, 100, 22);
  PremierJour->OnChange = [this](TObject*) { PremierJourChange(); };
  LabelAu = Controle<TLabel>(this, this, 265, 104, 30, 20);
  DernierJour = Controle<TQSbsSkinComboBox>(this, this, 295, 102, 100, 22);
  DernierJour->OnChange = [this](TObject*) { DernierJourChange(); };
  CheckBoxAfficherHintGrille = Controle<TCheckBox>(this, this, 10, 140, 400, 20);
  CheckBoxAfficherHintGrille->OnClick = [this](TObject*) { CheckBoxAfficherHintGrilleClick(); };
  return true;
}

void TFicheChoixAffichageCoursAffichage::FormCreate() {
  PanelJours->SetCaption(TraduireCle("EcrChoixAffichagePlanningLabelAfficherJours"));
  RadioBtnJoursHorizontaux->SetCaption(TraduireCle("EcrChoixAffichagePlanningJoursHorizontaux"));
  RadioBtnJoursVerticaux->SetCaption(TraduireCle("EcrChoixAffichagePlanningJoursVerticaux"));
  CheckBoxAfficherHintGrille->SetCaption(TraduireCle("EcrChoixAffichagePlanningAfficherHint"));
  LabelNombreJours->SetCaption(TraduireCle("EcrCfgPlNbJoursMax"));
  LabelJours->SetCaption(TraduireCle("EcrCfgPlJoursAAfficher"));
  LabelDu->SetCaption(TraduireCle("SupConstDu1"));
  LabelAu->SetCaption(TraduireCle("SupConstAu"));
  // Set before the handlers can write anything: only the user's clicks do.
  auto onClickHint = CheckBoxAfficherHintGrille->OnClick;
  CheckBoxAfficherHintGrille->OnClick = nullptr;
  CheckBoxAfficherHintGrille->SetChecked(calculs_planning::DateDansHint());
  CheckBoxAfficherHintGrille->OnClick = onClickHint;
  const bool verticaux = calculs_planning::JoursVerticaux();
  for (TRadioButton* r : {RadioBtnJoursHorizontaux, RadioBtnJoursVerticaux}) {
    auto onClick = r->OnClick;
    r->OnClick = nullptr;
    r->SetChecked((r->Tag > 0) == verticaux);
    r->OnClick = onClick;
  }
  choix_ = std::make_unique<calculs_planning::TChoixJoursPlanning>();
  Remplir(PremierJour, choix_->NomsJours(), choix_->PremierJour());
  Remplir(DernierJour, choix_->NomsJours(), choix_->DernierJour());
  Remplir(NombreJours, choix_->Nombres(), choix_->NombreJours() - 1);
}

void TFicheChoixAffichageCoursAffichage::FormDestroy() {
  if (choix_) choix_->Valider();
  choix_.reset();
}

void TFicheChoixAffichageCoursAffichage::PremierJourChange() {
  choix_->ChoisirPremierJour(PremierJour->ItemIndex());
  DernierJour->SetItemIndex(choix_->DernierJour());
}

void TFicheChoixAffichageCoursAffichage::DernierJourChange() {
  choix_->ChoisirDernierJour(DernierJour->ItemIndex());
  PremierJour->SetItemIndex(choix_->PremierJour());
}

void TFicheChoixAffichageCoursAffichage::NombreJoursChange() { choix_->ChoisirNombreJours(NombreJours->ItemIndex() + 1); }

void TFicheChoixAffichageCoursAffichage::RadioBtnJoursMouseUp(TObject* sender) {
  if (auto* r = dynamic_cast<TRadioButton*>(sender)) calculs_planning::ModifierJoursVerticaux(r->Tag > 0);
}

void TFicheChoixAffichageCoursAffichage::CheckBoxAfficherHintGrilleClick() {
  calculs_planning::ModifierDateDansHint(CheckBoxAfficherHintGrille->Checked());
}
