#include "screens/settings/general/FichesPreferencesGenerales.h"

#include "application/Journal.h"
#include "application/NomFichierComplet.h"
#include "application/SauvegardeAutomatique.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

TLabel* NouveauLibelle(TWinControl* parent, Integer x, Integer y, Integer largeur, const char* cle) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetTransparent(true);
  l->SetBounds(x, y, largeur, 16);
  l->SetCaption(TraduireCle(cle));
  return l;
}

TQSbsSkinEdit* NouvelleSaisieLecture(TWinControl* parent, Integer x, Integer y, Integer largeur) {
  auto* e = new TQSbsSkinEdit(parent);
  e->SetParent(parent);
  e->SetBounds(x, y, largeur, 21);
  e->SetReadOnly(true);
  return e;
}

}  // namespace

bool ReglagesBaseModifiables() { return ModeTravail != ModeConsultation && ConnecteEstAdministrateurNet(); }

// --- backup -------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesSauvegarde::TFicheParametrePreferencesGeneralesSauvegarde(TComponent* owner)
    : TQSSkinFrame(owner) {
  SetBounds(0, 0, 927, 582);
  PanelTitre = new TQSPanelTitre(this);
  PanelTitre->SetParent(this);
  PanelTitre->SetBounds(0, 0, 500, 22);
  PanelTitre->SetCaption(TraduireCle("SupConstPreferenceSauvegarde"));
  CheckBoxActiverSauvegarde = new TQSSkinCheckBox(this);
  CheckBoxActiverSauvegarde->SetParent(PanelTitre);
  CheckBoxActiverSauvegarde->SetBounds(250, 3, 240, 16);
  CheckBoxActiverSauvegarde->SetCaption(TraduireCle("EcrParametrePreferencesGeneralesJournalCheckBoxActiverSauvegarde"));
  LabelRepertoire = NouveauLibelle(this, 12, 36, 480, "EcrParametrePreferencesGeneralesSauvegardeRepertoire");
  EditPathRepertoire = NouvelleSaisieLecture(this, 12, 54, 450);
  BtnModifier = new TQSFlatBoutonImage(this);
  BtnModifier->SetParent(this);
  BtnModifier->SetBounds(466, 55, 18, 18);
  BtnModifier->ChargerImage("Btn3Points");
  BtnModifier->OnClick = [this](TObject*) { BtnModifierClick(); };
  LabelFrequence = NouveauLibelle(this, 12, 88, 480, "EcrParametrePreferencesGeneralesSauvegardeFrequence");
  ComboBoxFrequenceSauvegarde = new TQSbsSkinComboBox(this);
  ComboBoxFrequenceSauvegarde->SetParent(this);
  ComboBoxFrequenceSauvegarde->SetBounds(12, 106, 220, 20);
  for (const char* cle : ClesFrequencesSauvegarde) ComboBoxFrequenceSauvegarde->Items()->Add(TraduireCle(cle));
  LabelProchaineSauvegarde = new TLabel(this);
  LabelProchaineSauvegarde->SetParent(this);
  LabelProchaineSauvegarde->SetBounds(12, 136, 480, 16);
  LabelProchaineSauvegarde->SetVisible(false);
  if (TParametresBase* p = ParametresBase()) {
    CheckBoxActiverSauvegarde->SetCheckedSansNotification(p->SauvegardeActive());
    ComboBoxFrequenceSauvegarde->SetItemIndex(p->FrequenceSauvegarde());
  }
  CheckBoxActiverSauvegarde->SetEnabled(ReglagesBaseModifiables());
  CheckBoxActiverSauvegarde->OnClick = [this](TObject*) { CheckBoxActiverSauvegardeClick(); };
  ComboBoxFrequenceSauvegarde->OnChange = [this](TObject*) { ComboBoxFrequenceSauvegardeChange(); };
  AfficherRepertoire();
}

void TFicheParametrePreferencesGeneralesSauvegarde::AfficherRepertoire() {
  TParametresBase* p = ParametresBase();
  if (!p) return;
  if (p->RepertoireSauvegarde().empty() && ReglagesBaseModifiables()) {
    const std::string dossier = ExtractFilePath(NomBaseOuverte());
    if (!dossier.empty()) p->ModifierRepertoireSauvegarde(dossier);
  }
  EditPathRepertoire->SetText(p->RepertoireSauvegarde());
  const bool actif = CheckBoxActiverSauvegarde->Checked() && ReglagesBaseModifiables();
  BtnModifier->SetEnabled(actif);
  ComboBoxFrequenceSauvegarde->SetEnabled(actif);
  EditPathRepertoire->SetEnabled(actif);
}

bool TFicheParametrePreferencesGeneralesSauvegarde::CheckBoxActiverSauvegardeClick() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  const bool coche = CheckBoxActiverSauvegarde->Checked();
  if (!ReglagesBaseModifiables()) {
    CheckBoxActiverSauvegarde->SetCheckedSansNotification(p->SauvegardeActive());
    return false;
  }
  if (coche == p->SauvegardeActive()) return false;
  ChangerSauvegardeActive(coche);
  AfficherRepertoire();
  return true;
}

bool TFicheParametrePreferencesGeneralesSauvegarde::ComboBoxFrequenceSauvegardeChange() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  const Integer i = ComboBoxFrequenceSauvegarde->ItemIndex();
  if (!ReglagesBaseModifiables()) {
    ComboBoxFrequenceSauvegarde->SetItemIndex(p->FrequenceSauvegarde());
    return false;
  }
  if (i < 0 || i == p->FrequenceSauvegarde()) return false;
  ChangerFrequenceSauvegarde(i);
  return true;
}

bool TFicheParametrePreferencesGeneralesSauvegarde::BtnModifierClick() {
  if (!ReglagesBaseModifiables() || !ParametresBase()) return false;
  const bool choisi = ChoisirDossierSauvegarde();
  AfficherRepertoire();
  return choisi;
}

// --- journal ------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesJournal::TFicheParametrePreferencesGeneralesJournal(TComponent* owner)
    : TQSSkinFrame(owner) {
  SetBounds(0, 0, 878, 437);
  PanelTitre = new TQSPanelTitre(this);
  PanelTitre->SetParent(this);
  PanelTitre->SetBounds(0, 0, 500, 22);
  PanelTitre->SetCaption(TraduireCle("SupConstPreferenceJournal"));
  LabelRepertoire = NouveauLibelle(this, 12, 36, 480, "EcrParametrePreferencesGeneralesJournalRepertoire");
  LabelPathRepertoire = NouvelleSaisieLecture(this, 12, 54, 480);
  LabelPathRepertoire->Font()->SetName("Arial");
  LabelPathRepertoire->Font()->SetStyle(TFontStyles{fsBold});
  LabelPathRepertoire->SetText(NomFichierJournalDuJour());
  CheckBoxConserverTrace = new TQSSkinCheckBox(this);
  CheckBoxConserverTrace->SetParent(this);
  CheckBoxConserverTrace->SetBounds(12, 90, 300, 16);
  CheckBoxConserverTrace->SetCaption(TraduireCle("EcrParametrePreferencesGeneralesJournalCheckBoxConserverTrace"));
  LabelPendant = NouveauLibelle(this, 12, 118, 100, "EcrParametrePreferencesGeneralesJournalPendant");
  ComboBoxNbJours = new TQSbsSkinComboBox(this);
  ComboBoxNbJours->SetParent(this);
  ComboBoxNbJours->SetBounds(116, 115, 120, 20);
  ComboBoxNbJours->Items()->Add("1 " + TraduireCle("EcrParametrePreferencesGeneralesJournalJour"));
  for (Integer n = 2; n <= 30; ++n)
    ComboBoxNbJours->Items()->Add(IntToStr(n) + " " + TraduireCle("EcrParametrePreferencesGeneralesJournalJours"));
  // A base that never stored the duration keeps five days.
  if (ParametresEtablissement.JoursConservationJournal == 0) ParametresEtablissement.JoursConservationJournal = 5;
  ComboBoxNbJours->SetItemIndex(ParametresEtablissement.JoursConservationJournal - 1);
  CheckBoxConserverTrace->SetCheckedSansNotification(ParametresEtablissement.ConserverTrace);
  const bool modifiable = ReglagesBaseModifiables();
  CheckBoxConserverTrace->SetEnabled(modifiable);
  ComboBoxNbJours->SetEnabled(modifiable);
  CheckBoxConserverTrace->OnClick = [this](TObject*) { CheckBoxConserverTraceClick(); };
  ComboBoxNbJours->OnChange = [this](TObject*) { ComboBoxNbJoursChange(); };
}

TFicheParametrePreferencesGeneralesJournal::~TFicheParametrePreferencesGeneralesJournal() {
  SupprimerJournauxInutiles();
}

bool TFicheParametrePreferencesGeneralesJournal::CheckBoxConserverTraceClick() {
  if (!ReglagesBaseModifiables()) {
    CheckBoxConserverTrace->SetCheckedSansNotification(ParametresEtablissement.ConserverTrace);
    return false;
  }
  return ModifierConserverTrace(CheckBoxConserverTrace->Checked());
}

bool TFicheParametrePreferencesGeneralesJournal::ComboBoxNbJoursChange() {
  const Integer i = ComboBoxNbJours->ItemIndex();
  if (!ReglagesBaseModifiables()) {
    ComboBoxNbJours->SetItemIndex(ParametresEtablissement.JoursConservationJournal - 1);
    return false;
  }
  return i >= 0 && ModifierJoursConservationJournal(i + 1);
}
