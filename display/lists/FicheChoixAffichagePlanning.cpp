/*
 * Edits the display options of the planning, with two ways of storing them. The radio buttons and
 * the hint box write their option as soon as they are clicked. The three day boxes only change
 * choix_, a working copy made by FormCreate, which FormDestroy validates when the frame goes.
 * Construire must come first, as FormCreate fills the controls and briefly detaches handlers that
 * Construire has set.
 */
#include "display/lists/FicheChoixAffichagePlanning.h"

#include "display/lists/GenresAffichage.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

// The frame's size, the days' orientation, the number of days and the
// first and last shown, the dates in the grid's hints. The captions are
// FormCreate's.
const TDescriptionControle kChoixAffichagePlanning[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 420, .H = 200},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, PanelJours)), .L = 420, .H = 60},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, RadioBtnJoursHorizontaux)),
     .Parent = "PanelJours", .X = 10, .Y = 20, .L = 190, .H = 20},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, RadioBtnJoursVerticaux)),
     .Parent = "PanelJours", .X = 210, .Y = 20, .L = 190, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, LabelNombreJours)), .X = 10,
     .Y = 72, .L = 200, .H = 20},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, NombreJours)), .X = 220, .Y = 70,
     .L = 60, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, LabelJours)), .X = 10, .Y = 104,
     .L = 120, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, LabelDu)), .X = 130, .Y = 104,
     .L = 30, .H = 20},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, PremierJour)), .X = 160, .Y = 102,
     .L = 100, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, LabelAu)), .X = 265, .Y = 104,
     .L = 30, .H = 20},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, DernierJour)), .X = 295, .Y = 102,
     .L = 100, .H = 22},
    {.Genre = kCaseNative, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursAffichage, CheckBoxAfficherHintGrille)),
     .X = 10, .Y = 140, .L = 400, .H = 20}};

// The index counts from 0 and is set after the texts, since a box can only select an item it
// already has.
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
  TControlesNommes controles(this);
  controles.Construire(kChoixAffichagePlanning);
  // The tag carries the meaning of the button: above 0 for vertical days. FormCreate and the click
  // handler both rely on it, so one handler serves the two buttons.
  RadioBtnJoursVerticaux->Tag = 1;
  for (TRadioButton* r : {RadioBtnJoursHorizontaux, RadioBtnJoursVerticaux})
    r->OnClick = [this](TObject* s) { RadioBtnJoursMouseUp(s); };
  NombreJours->OnChange = [this](TObject*) { NombreJoursChange(); };
  PremierJour->OnChange = [this](TObject*) { PremierJourChange(); };
  DernierJour->OnChange = [this](TObject*) { DernierJourChange(); };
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
    // The handler is put aside while the state is set and given back afterwards, because setting
    // Checked can raise OnClick and would write the option back just for opening the frame.
    auto onClick = r->OnClick;
    r->OnClick = nullptr;
    // With vertical days stored, the button of tag 1 gets true and the other false; with
    // horizontal days, the reverse.
    r->SetChecked((r->Tag > 0) == verticaux);
    r->OnClick = onClick;
  }
  // Made before the boxes are filled: their texts and indices come from it, and their change
  // handlers use it.
  choix_ = std::make_unique<calculs_planning::TChoixJoursPlanning>();
  Remplir(PremierJour, choix_->NomsJours(), choix_->PremierJour());
  Remplir(DernierJour, choix_->NomsJours(), choix_->DernierJour());
  // The box counts from 0 and the number of days from 1: 5 days select index 4. NombreJoursChange
  // adds the 1 back.
  Remplir(NombreJours, choix_->Nombres(), choix_->NombreJours() - 1);
}

void TFicheChoixAffichageCoursAffichage::FormDestroy() {
  // The day choices are stored here and nowhere else in the frame, so they take effect when it is
  // destroyed. The test covers a frame destroyed before FormCreate has made choix_.
  if (choix_) choix_->Valider();
  choix_.reset();
}

// The last day is read back from choix_ after the choice, so that its box follows the range choix_
// now holds, whether or not the new first day moved it.
void TFicheChoixAffichageCoursAffichage::PremierJourChange() {
  choix_->ChoisirPremierJour(PremierJour->ItemIndex());
  DernierJour->SetItemIndex(choix_->DernierJour());
}

// The mirror of PremierJourChange: here the first day's box is the one brought in line. Each
// handler updates only the other box, as its own already shows the user's choice.
void TFicheChoixAffichageCoursAffichage::DernierJourChange() {
  choix_->ChoisirDernierJour(DernierJour->ItemIndex());
  PremierJour->SetItemIndex(choix_->PremierJour());
}

void TFicheChoixAffichageCoursAffichage::NombreJoursChange() { choix_->ChoisirNombreJours(NombreJours->ItemIndex() + 1); }

// Stored at once, without passing through choix_: destroying the frame has nothing to add. A
// sender that is not a radio button is ignored.
void TFicheChoixAffichageCoursAffichage::RadioBtnJoursMouseUp(TObject* sender) {
  if (auto* r = dynamic_cast<TRadioButton*>(sender)) calculs_planning::ModifierJoursVerticaux(r->Tag > 0);
}

// Reads the state the click has just produced and stores it at once, as the radio buttons do.
void TFicheChoixAffichageCoursAffichage::CheckBoxAfficherHintGrilleClick() {
  calculs_planning::ModifierDateDansHint(CheckBoxAfficherHintGrille->Checked());
}
