// The settings page of the rooms list.
#include "screens/settings/occupation/ParametresListeSalles.h"

#include <cctype>

#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

bool ParametresListeSallesAffiches = false;

Integer LireCapaciteSaisie(const std::string& texte, Integer precedente) {
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  if (chiffres.empty() || chiffres.size() > 9) return precedente;
  Integer v = 0;
  for (char c : chiffres) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return precedente;
    v = v * 10 + (c - '0');
  }
  return v;
}

namespace {

TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

}  // namespace

TFicheParametresListeSalles::TFicheParametresListeSalles(TComponent* owner) : TQSSkinFrame(owner) {
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  SetBounds(0, 0, 460, 260);
  PanelParametresListeSalles = new TPanel(this);
  PanelParametresListeSalles->SetParent(this);
  PanelParametresListeSalles->SetAlign(alClient);
  PanelParametresListeSalles->SetBevelOuter(bvNone);
  PanelParametresListeSalles->SetCaption("");
  PanelParametresListeSalles->SetParentColor(true);
  PanelTitre = new TQSSkinPanelTitre(PanelParametresListeSalles);
  PanelTitre->SetParent(PanelParametresListeSalles);
  PanelTitre->SetBounds(0, 0, 460, 24);
  PanelTitre->SetText(TraduireCle("EcrParametresListesPreferencesSalles"));
  GB_Options = CreerControleLibelle<TQSSkinGroupBox>(PanelParametresListeSalles, 10, 34, 440, 50, "SupConstValeursParDefaut");
  LabelCapaciteSalle =
      CreerControleLibelle<TLabel>(GB_Options, 8, 4, 250, 17, "EcrParametrePreferenceDonneesApportCapaciteSalle");
  PanelSaisieEffectifSalle = new TQSbsSkinEdit(GB_Options);
  PanelSaisieEffectifSalle->SetParent(GB_Options);
  PanelSaisieEffectifSalle->SetBounds(270, 2, 60, 20);
  PanelSaisieEffectifSalle->SetReadOnly(true);
  PanelSaisieEffectifSalle->SetText(std::to_string(p.EffectifSalleParDefaut));
  const bool consultation = ModeTravail == 2;
  LabelCapaciteSalle->SetEnabled(!consultation);
  PanelSaisieEffectifSalle->SetEnabled(!consultation);
  if (consultation) PanelSaisieEffectifSalle->Font()->SetColor(clSilver);
  PanelSaisieEffectifSalle->OnClick = [this](TObject*) { PanelSaisieEffectifSalleClick(); };

  GB_Options2 = CreerControleLibelle<TQSSkinGroupBox>(PanelParametresListeSalles, 10, 94, 440, 100,
                                          "EcrParametrePreferenceDonneesGrpBoxOcc");
  RadioBtnOccupationTotale = CreerControleLibelle<TQSSkinRadioButton>(GB_Options2, 8, 2, 420, 17,
                                                          "EcrParametrePreferenceDonneesApportOccTotale");
  RadioBtnOccupationTotale->Tag = 1;
  RadioBtnOccupationPartielle = CreerControleLibelle<TQSSkinRadioButton>(GB_Options2, 8, 22, 420, 17,
                                                             "EcrParametrePreferenceDonneesApportOccPartielle");
  CheckBoxOccupationJoursFeries =
      CreerControleLibelle<TQSSkinCheckBox>(GB_Options2, 8, 48, 420, 17, "SupConstComptabiliser_les_jours_fériés6");
  CheckBoxOccupationCoursNonPlaces =
      CreerControleLibelle<TQSSkinCheckBox>(GB_Options2, 8, 68, 420, 17, "SupConstComptabiliserCoursNonPlacés");
  (p.ModeCalculOccupation == 1 ? RadioBtnOccupationTotale : RadioBtnOccupationPartielle)->SetChecked(true);
  CheckBoxOccupationJoursFeries->SetCheckedSansNotification(p.OccupationCompterJoursFeries);
  CheckBoxOccupationCoursNonPlaces->SetCheckedSansNotification(p.OccupationCompterCoursNonPlaces);
  for (TQSSkinRadioButton* r : {RadioBtnOccupationTotale, RadioBtnOccupationPartielle})
    r->OnClick = [this, r](TObject*) { RadioBtnOccupationClick(r); };
  for (TQSSkinCheckBox* c : {CheckBoxOccupationJoursFeries, CheckBoxOccupationCoursNonPlaces})
    c->OnClick = [this, c](TObject*) { CheckBoxOccupationClick(c); };
  ParametresListeSallesAffiches = true;
  chargement_ = false;
}

TFicheParametresListeSalles::~TFicheParametresListeSalles() { ParametresListeSallesAffiches = false; }

void TFicheParametresListeSalles::PanelSaisieEffectifSalleClick() {
  if (!PanelSaisieEffectifSalle->Enabled()) return;
  std::string texte = PanelSaisieEffectifSalle->Text();
  TypeToucheDeValidation touche{};
  const TRect r{PanelSaisieEffectifSalle->Left(), PanelSaisieEffectifSalle->Top(),
                PanelSaisieEffectifSalle->Left() + PanelSaisieEffectifSalle->Width(),
                PanelSaisieEffectifSalle->Top() + PanelSaisieEffectifSalle->Height()};
  if (SaisieNumeriqueEnPlace(GB_Options, edtInteger, r, "9999", false, true, false, nullptr, touche, texte,
                             false))
    CapaciteSaisie(texte);
}

void TFicheParametresListeSalles::CapaciteSaisie(const std::string& texte) {
  const Integer v = LireCapaciteSaisie(texte, Preferences().Valeurs().EffectifSalleParDefaut);
  Preferences().ModifierEffectifSalleParDefaut(v);
  PanelSaisieEffectifSalle->SetText(std::to_string(v));
}

void TFicheParametresListeSalles::RadioBtnOccupationClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  const bool totale = bouton->Tag == 1;
  if (totale == (Preferences().Valeurs().ModeCalculOccupation == 1)) return;
  Preferences().ModifierModeCalculOccupation(totale ? 1 : 0);
  Recalculer();
}

void TFicheParametresListeSalles::CheckBoxOccupationClick(TQSSkinCheckBox* boite) {
  if (chargement_) return;
  const bool v = boite->Checked();
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  if (boite == CheckBoxOccupationJoursFeries) {
    if (v == p.OccupationCompterJoursFeries) return;
    Preferences().ModifierOccupationCompterJoursFeries(v);
  } else {
    if (v == p.OccupationCompterCoursNonPlaces) return;
    Preferences().ModifierOccupationCompterCoursNonPlaces(v);
  }
  Recalculer();
  RecalculerTauxOccupationAffiches();
}

void TFicheParametresListeSalles::Recalculer() {
  RecalculerCumulsFamille();
  if (ServicesHotesAffichage.CleOngletCourant() == "SALLES") InfosListes[TypeListeSalles].Liste->Initialiser(false);
}
