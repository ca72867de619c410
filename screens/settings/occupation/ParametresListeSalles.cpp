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
#include "screens/settings/GenresReglages.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/ChoixOccupation.h"
#include "viewmodel/common/HotesAffichage.h"

// Raised near the end of the constructor and lowered by the destructor, so it still reads false
// while the page is building its controls.
bool ParametresListeSallesAffiches = false;

// Works digit by digit and gives up at the first character that is neither a blank nor a digit: "1
// 200" gives 1200 and "007" gives 7, while "12a" and "-5" both give precedente back.
Integer LireCapaciteSaisie(const std::string& texte, Integer precedente) {
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  // A text of blanks alone ends up empty here and counts as no entry. Nine digits at most keep the
  // result at 999999999 or less, which a 32-bit integer holds, so the loop below cannot overflow.
  // Leading zeros count towards the nine.
  if (chiffres.empty() || chiffres.size() > 9) return precedente;
  Integer v = 0;
  for (char c : chiffres) {
    // The cast matters for accented letters: where char is signed they are negative, and
    // std::isdigit is undefined for negative values other than EOF.
    if (!std::isdigit(static_cast<unsigned char>(c))) return precedente;
    // For "45", v goes 0, then 0 * 10 + 4 = 4, then 4 * 10 + 5 = 45.
    v = v * 10 + (c - '0');
  }
  return v;
}

namespace {

// The pointer is dereferenced as it comes, so the user's options must exist before the page is
// created.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// The page, then on its panel its band, the defaults' box (the rooms'
// capacity) and the occupation's box (the total or partial occupation, the
// holidays and the unplaced courses counted); each control owned by its
// parent.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 460, .H = 260},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeSalles, PanelParametresListeSalles)), .Option = 3,
     .Aligne = alClient},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeSalles, PanelTitre)),
     .Parent = "PanelParametresListeSalles", .L = 460, .H = 24, .Legende = "EcrParametresListesPreferencesSalles"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeSalles, GB_Options)),
     .Parent = "PanelParametresListeSalles", .X = 10, .Y = 34, .L = 440, .H = 60,
     .Legende = "SupConstValeursParDefaut"},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresListeSalles, TFicheParametresListeSalles, LabelCapaciteSalle)),
     .Parent = "GB_Options", .X = 8, .Y = 4, .L = 250, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportCapaciteSalle"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresListeSalles, TFicheParametresListeSalles, PanelSaisieEffectifSalle)),
     .Parent = "GB_Options", .X = 270, .Y = 2, .L = 60, .H = 20},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeSalles, GB_Options2)),
     .Parent = "PanelParametresListeSalles", .X = 10, .Y = 104, .L = 440, .H = 126,
     .Legende = "EcrParametrePreferenceDonneesGrpBoxOcc"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresListeSalles, TFicheParametresListeSalles, RadioBtnOccupationTotale)),
     .Parent = "GB_Options2", .X = 8, .Y = 2, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportOccTotale"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresListeSalles, TFicheParametresListeSalles, RadioBtnOccupationPartielle)),
     .Parent = "GB_Options2", .X = 8, .Y = 22, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportOccPartielle"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresListeSalles, TFicheParametresListeSalles, CheckBoxOccupationJoursFeries)),
     .Parent = "GB_Options2", .X = 8, .Y = 48, .L = 420, .H = 17,
     .Legende = "SupConstComptabiliser_les_jours_fériés6"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueParametresListeSalles, TFicheParametresListeSalles, CheckBoxOccupationCoursNonPlaces)),
     .Parent = "GB_Options2", .X = 8, .Y = 68, .L = 420, .H = 17, .Legende = "SupConstComptabiliserCoursNonPlacés"},
};

}  // namespace

// The order counts: the controls are built, given their values and state, then wired to their
// handlers, and chargement_ is lifted last.
TFicheParametresListeSalles::TFicheParametresListeSalles(TComponent* owner) : TQSSkinFrame(owner) {
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  // The control members are null until this call, and everything below dereferences them.
  controles_.Construire(kControles);
  // The field takes no typing of its own. A click opens the in-place entry, so that a new text
  // goes through CapaciteSaisie before it is stored.
  PanelSaisieEffectifSalle->SetReadOnly(true);
  PanelSaisieEffectifSalle->SetText(std::to_string(p.EffectifSalleParDefaut));
  const bool consultation = ModeTravail == 2;
  ReglerVueParametresListeSalles(OptionsOccupation(), !consultation, Vue);
  controles_.Appliquer(Vue);
  if (consultation) PanelSaisieEffectifSalle->Font()->SetColor(clSilver);
  PanelSaisieEffectifSalle->OnClick = [this](TObject*) { PanelSaisieEffectifSalleClick(); };

  // RadioBtnOccupationClick tells the two buttons apart by this Tag alone; 1 stands for the total
  // occupation, another value for the partial one.
  RadioBtnOccupationTotale->Tag = 1;
  // The button is captured by value: r is the loop's own variable and is gone by the time a click
  // comes.
  for (TQSSkinRadioButton* r : {RadioBtnOccupationTotale, RadioBtnOccupationPartielle})
    r->OnClick = [this, r](TObject*) { RadioBtnOccupationClick(r); };
  for (TQSSkinCheckBox* c : {CheckBoxOccupationJoursFeries, CheckBoxOccupationCoursNonPlaces})
    c->OnClick = [this, c](TObject*) { CheckBoxOccupationClick(c); };
  ParametresListeSallesAffiches = true;
  // Until this line the radio buttons' and check boxes' handlers return at once, so a click event
  // raised while the page is set up neither writes a preference nor starts a recalculation.
  chargement_ = false;
}

TFicheParametresListeSalles::~TFicheParametresListeSalles() { ParametresListeSallesAffiches = false; }

// Opens the numeric entry over the field, starting from the text shown. A validated text goes on
// to CapaciteSaisie; when the entry returns false, neither the preference nor the field is
// touched.
void TFicheParametresListeSalles::PanelSaisieEffectifSalleClick() {
  if (!PanelSaisieEffectifSalle->Enabled()) return;
  std::string texte = PanelSaisieEffectifSalle->Text();
  TypeToucheDeValidation touche{};
  // The rectangle is in the coordinates of GB_Options, the field's parent, which is why that same
  // box is handed to the entry as its host. Moving the field to another parent means changing
  // both.
  const TRect r{PanelSaisieEffectifSalle->Left(), PanelSaisieEffectifSalle->Top(),
                PanelSaisieEffectifSalle->Left() + PanelSaisieEffectifSalle->Width(),
                PanelSaisieEffectifSalle->Top() + PanelSaisieEffectifSalle->Height()};
  if (SaisieNumeriqueEnPlace(GB_Options, edtInteger, r, "9999", false, true, false, nullptr, touche, texte,
                             false))
    CapaciteSaisie(texte);
}

// With 30 stored, "4x" is not a number, so 30 is written and shown again; "035" stores 35 and the
// field shows "35". Rewriting the field from v rather than from texte keeps blanks and leading
// zeros out of it.
void TFicheParametresListeSalles::CapaciteSaisie(const std::string& texte) {
  const Integer v = LireCapaciteSaisie(texte, Preferences().Valeurs().EffectifSalleParDefaut);
  Preferences().ModifierEffectifSalleParDefaut(v);
  PanelSaisieEffectifSalle->SetText(std::to_string(v));
}

void TFicheParametresListeSalles::RadioBtnOccupationClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  const bool totale = bouton->Tag == 1;
  // A click on the button already in force stops here: with mode 1 stored and the total button
  // clicked, both sides are true. This spares a recalculation that would change nothing.
  if (totale == (Preferences().Valeurs().ModeCalculOccupation == 1)) return;
  Preferences().ModifierModeCalculOccupation(totale ? 1 : 0);
  Recalculer();
}

// A box other than CheckBoxOccupationJoursFeries is taken for the unplaced courses' one, so a
// third box wired to this handler would need its own branch.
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
  // The preference is already written at this point, so the recalculations work from the new
  // choice. A box also refreshes the displayed occupation rates, which the radio buttons' handler
  // does not do.
  Recalculer();
  RecalculerTauxOccupationAffiches();
}

// The totals come first, so that the list is set up on the new values. They are recomputed
// whichever tab is current, the list when the current tab is "SALLES".
void TFicheParametresListeSalles::Recalculer() {
  RecalculerCumulsFamille();
  if (ServicesHotesAffichage.CleOngletCourant() == "SALLES") InfosListes[TypeListeSalles].Liste->Initialiser(false);
}
