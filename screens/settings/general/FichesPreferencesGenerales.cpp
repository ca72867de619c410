/*
 * Builds two pages of the settings window from static description tables and ties their controls
 * to settings that belong to the open base. In both classes the constructor creates the controls,
 * fills them from the stored values and then attaches the handlers. A handler asks
 * ReglagesBaseModifiables first, puts the control back from the stored value on a refusal, and
 * otherwise passes the change to an application function and answers whether something changed.
 * The state of the linked controls is computed into Vue by EtatSauvegarde or EtatJournal and then
 * pushed to the controls by controles_, so both steps are needed after a setting changes. The
 * backup page reads its settings through ParametresBase, which may give null; the journal page
 * reads ParametresEtablissement directly.
 */
#include "screens/settings/general/FichesPreferencesGenerales.h"

#include "application/Journal.h"
#include "application/NomFichierComplet.h"
#include "application/SauvegardeAutomatique.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/settings/PreferencesGenerales.h"

namespace {

// The backup page: its band and switch, the folder (and its button), the
// frequency, the next backup's line (hidden).
const TDescriptionControle kSauvegarde[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 927, .H = 582},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesSauvegarde, PanelTitre)), .L = 500, .H = 22,
     .Legende = "SupConstPreferenceSauvegarde"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSauvegarde, TFicheParametrePreferencesGeneralesSauvegarde, CheckBoxActiverSauvegarde)),
     .Parent = "PanelTitre", .X = 250, .Y = 3, .L = 240, .H = 16,
     .Legende = "EcrParametrePreferencesGeneralesJournalCheckBoxActiverSauvegarde"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesSauvegarde, LabelRepertoire)), .X = 12, .Y = 36, .L = 480,
     .Legende = "EcrParametrePreferencesGeneralesSauvegardeRepertoire", .Option = 1},
    {.Genre = kSaisieSkin,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSauvegarde, TFicheParametrePreferencesGeneralesSauvegarde, EditPathRepertoire)),
     .X = 12, .Y = 54, .L = 450, .H = 21},
    {.Genre = kBoutonImage,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSauvegarde, TFicheParametrePreferencesGeneralesSauvegarde, BtnModifier)),
     .X = 466, .Y = 55, .L = 18, .H = 18},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesSauvegarde, LabelFrequence)),
     .X = 12, .Y = 88, .L = 480, .Legende = "EcrParametrePreferencesGeneralesSauvegardeFrequence", .Option = 1},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSauvegarde, TFicheParametrePreferencesGeneralesSauvegarde, ComboBoxFrequenceSauvegarde)),
     .X = 12, .Y = 106, .L = 220},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSauvegarde, TFicheParametrePreferencesGeneralesSauvegarde, LabelProchaineSauvegarde)),
     .X = 12, .Y = 136, .L = 480},
};

// The journal page: its band, the day's journal, how long journals are kept.
const TDescriptionControle kJournal[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 878, .H = 437},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesJournal, PanelTitre)), .L = 500, .H = 22,
     .Legende = "SupConstPreferenceJournal"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesJournal, LabelRepertoire)), .X = 12, .Y = 36, .L = 480,
     .Legende = "EcrParametrePreferencesGeneralesJournalRepertoire", .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesJournal, LabelPathRepertoire)),
     .X = 12, .Y = 54, .L = 480, .H = 21},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueJournal, TFicheParametrePreferencesGeneralesJournal, CheckBoxConserverTrace)),
     .X = 12, .Y = 90, .L = 300, .H = 16, .Legende = "EcrParametrePreferencesGeneralesJournalCheckBoxConserverTrace"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesJournal, LabelPendant)), .X = 12,
     .Y = 118, .L = 100, .Legende = "EcrParametrePreferencesGeneralesJournalPendant", .Option = 1},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueJournal, TFicheParametrePreferencesGeneralesJournal, ComboBoxNbJours)), .X = 116,
     .Y = 115, .L = 120},
};

}  // namespace

// Worked out anew at every call, so a handler that runs after the working mode changed sees the
// new answer, even if the page was built under the old one. In consultation mode the administrator
// test is not reached.
bool ReglagesBaseModifiables() { return ModeTravail != ModeConsultation && ConnecteEstAdministrateurNet(); }

// --- backup -------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesSauvegarde::TFicheParametrePreferencesGeneralesSauvegarde(TComponent* owner)
    : TQSSkinFrame(owner) {
  // Must come first: it creates the controls named in the table and fills the members, which are
  // null until then and are used on the next lines.
  controles_.Construire(kSauvegarde);
  EditPathRepertoire->SetReadOnly(true);
  BtnModifier->ChargerImage("Btn3Points");
  BtnModifier->OnClick = [this](TObject*) { BtnModifierClick(); };
  for (const char* cle : ClesFrequencesSauvegarde) ComboBoxFrequenceSauvegarde->Items()->Add(TraduireCle(cle));
  // The list was filled in the order of ClesFrequencesSauvegarde, so the stored frequency is
  // directly the item's index. Without a base no item is selected here.
  if (TParametresBase* p = ParametresBase()) ComboBoxFrequenceSauvegarde->SetItemIndex(p->FrequenceSauvegarde());
  // The handlers are attached after the stored frequency is selected, so showing it cannot be
  // taken for a user's change.
  CheckBoxActiverSauvegarde->OnClick = [this](TObject*) { CheckBoxActiverSauvegardeClick(); };
  ComboBoxFrequenceSauvegarde->OnChange = [this](TObject*) { ComboBoxFrequenceSauvegardeChange(); };
  AfficherRepertoire();
}

// Safe to call again after any action, since everything shown is read back from the settings. It
// can also write: the first display by someone allowed to change the settings stores a default
// folder.
void TFicheParametrePreferencesGeneralesSauvegarde::AfficherRepertoire() {
  TParametresBase* p = ParametresBase();
  // Without a base the backup counts as switched off; the view is still applied before leaving, so
  // the controls' state stays defined.
  EtatSauvegarde(ReglagesBaseModifiables(), p && p->SauvegardeActive(), Vue);
  controles_.Appliquer(Vue);
  if (!p) return;
  // Someone who may not change the settings sees an empty folder and nothing is stored. Otherwise
  // a base opened as C:\Ecole\Notes.bas gives C:\Ecole\, and a base name without a folder gives an
  // empty text, which is not stored.
  if (p->RepertoireSauvegarde().empty() && ReglagesBaseModifiables()) {
    const std::string dossier = ExtractFilePath(NomBaseOuverte());
    if (!dossier.empty()) p->ModifierRepertoireSauvegarde(dossier);
  }
  // The base keeps the folder's name; the field shows it as text.
  EditPathRepertoire->SetText(FileNameToAnsi(p->RepertoireSauvegarde()));
}

// The box has already taken its new state when this runs, so a refusal has to undo it on screen;
// AfficherRepertoire does this by applying the view computed from the unchanged setting.
bool TFicheParametrePreferencesGeneralesSauvegarde::CheckBoxActiverSauvegardeClick() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  const bool coche = CheckBoxActiverSauvegarde->Checked();
  if (!ReglagesBaseModifiables()) {
    AfficherRepertoire();
    return false;
  }
  // A box that already agrees with the setting is not a change, and ChangerSauvegardeActive is not
  // called for it.
  if (coche == p->SauvegardeActive()) return false;
  ChangerSauvegardeActive(coche);
  // The view depends on the switch, so it is computed again once the setting has its new value,
  // not before.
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
  // An index of -1 means that no item is selected; choosing the current frequency again is not a
  // change either.
  if (i < 0 || i == p->FrequenceSauvegarde()) return false;
  ChangerFrequenceSauvegarde(i);
  return true;
}

bool TFicheParametrePreferencesGeneralesSauvegarde::BtnModifierClick() {
  if (!ReglagesBaseModifiables() || !ParametresBase()) return false;
  // The folder is shown again whatever the answer, so the field follows the setting and not what
  // happened in the dialog.
  const bool choisi = ChoisirDossierSauvegarde();
  AfficherRepertoire();
  return choisi;
}

// --- journal ------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesJournal::TFicheParametrePreferencesGeneralesJournal(TComponent* owner)
    : TQSSkinFrame(owner) {
  controles_.Construire(kJournal);
  LabelPathRepertoire->SetReadOnly(true);
  LabelPathRepertoire->Font()->SetName("Arial");
  LabelPathRepertoire->Font()->SetStyle(TFontStyles{fsBold});
  LabelPathRepertoire->SetText(NomFichierJournalDuJour());
  // Item n - 1 stands for n days: the singular is added apart at index 0, then 2 to 30 days fill
  // indexes 1 to 29. ComboBoxNbJoursChange relies on this order.
  ComboBoxNbJours->Items()->Add("1 " + TraduireCle("EcrParametrePreferencesGeneralesJournalJour"));
  for (Integer n = 2; n <= 30; ++n)
    ComboBoxNbJours->Items()->Add(IntToStr(n) + " " + TraduireCle("EcrParametrePreferencesGeneralesJournalJours"));
  // A base that never stored the duration keeps five days.
  if (ParametresEtablissement.JoursConservationJournal == 0) ParametresEtablissement.JoursConservationJournal = 5;
  // Five days select index 4. The zero case is settled just above because it would give -1, no
  // selection.
  ComboBoxNbJours->SetItemIndex(ParametresEtablissement.JoursConservationJournal - 1);
  AppliquerVue();
  CheckBoxConserverTrace->OnClick = [this](TObject*) { CheckBoxConserverTraceClick(); };
  ComboBoxNbJours->OnChange = [this](TObject*) { ComboBoxNbJoursChange(); };
}

// The cleanup runs when the page is destroyed, even if nothing was changed on it.
TFicheParametrePreferencesGeneralesJournal::~TFicheParametrePreferencesGeneralesJournal() {
  SupprimerJournauxInutiles();
}

// The view is applied on both paths: after a refusal it puts the box back, after a change it
// brings the linked controls in line with the new value.
bool TFicheParametrePreferencesGeneralesJournal::CheckBoxConserverTraceClick() {
  if (!ReglagesBaseModifiables()) {
    AppliquerVue();
    return false;
  }
  const bool change = ModifierConserverTrace(CheckBoxConserverTrace->Checked());
  AppliquerVue();
  return change;
}

void TFicheParametrePreferencesGeneralesJournal::AppliquerVue() {
  // ConserverTrace is read from the settings and not from the box, which is what lets this method
  // undo a refused click.
  EtatJournal(ReglagesBaseModifiables(), ParametresEtablissement.ConserverTrace, Vue);
  controles_.Appliquer(Vue);
}

bool TFicheParametrePreferencesGeneralesJournal::ComboBoxNbJoursChange() {
  const Integer i = ComboBoxNbJours->ItemIndex();
  if (!ReglagesBaseModifiables()) {
    ComboBoxNbJours->SetItemIndex(ParametresEtablissement.JoursConservationJournal - 1);
    return false;
  }
  // With no selection the test stops before anything is stored; index 6 stores 7 days.
  return i >= 0 && ModifierJoursConservationJournal(i + 1);
}
