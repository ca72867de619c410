// The printing page of the preferences window.
#include "screens/settings/general/FichePreferencesImpression.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

// These two captions are loaded with LoadResString in the constructor, unlike the table's
// captions, which are given as keys.
Q_RESOURCESTRING(SAlerteImpression, "Alerte d'impression");
Q_RESOURCESTRING(SPagesAlerteImpression, "pages");

// Gives the shared print options, or nullptr when there are none. The page asks for them at each
// use and keeps no pointer, so each caller has to test the result.
THook<TOptionsImpressionCommun*()> OptionsImpressionCommunesHook;

namespace {

// The band, the establishment's name box and its entry, the print alert's
// box (its caption written by the code): its box, its number of pages and
// their label; each control owned by its parent.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 746, .H = 373},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, PanelTitre)),
     .L = 746, .H = 24, .Legende = "SupConstPreferenceDImpression"},
    {.Genre = kGroupe,
     .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, GroupBoxNomEtablissement)), .X = 10,
     .Y = 34, .L = 500, .H = 54, .Legende = "EcrParametrePreferencesGeneralesImpressionNomEtab"},
    {.Genre = kSaisieSkin,
     .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, EditNomEtablissement)),
     .Parent = "GroupBoxNomEtablissement", .X = 8, .Y = 6, .L = 480, .H = 20, .Option = 255},
    {.Genre = kGroupe,
     .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, GroupBoxAlerteImpression)), .X = 10,
     .Y = 98, .L = 500, .H = 54},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, CheckBoxAlerte)),
     .Parent = "GroupBoxAlerteImpression", .X = 8, .Y = 8, .L = 300, .H = 17,
     .Legende = "EcrParametrePreferencesGeneralesImpressionAlerteImpression"},
    {.Genre = kSaisieNombre, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, EditLimite)),
     .Parent = "GroupBoxAlerteImpression", .X = 320, .Y = 6, .L = 60, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesImpression, LabelPages)),
     .Parent = "GroupBoxAlerteImpression", .X = 386, .Y = 9, .L = 100, .H = 17},
};

}  // namespace

TFicheParametrePreferencesGeneralesImpression::TFicheParametrePreferencesGeneralesImpression(TComponent* owner)
    : TQSSkinFrame(owner) {
  if (CrochetSaisieEnPlaceEnCours()) DrapeauxSaisie |= DS_Annule;
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kControles);
  // The field displays the name without being typed in directly. A click opens an in-place editor
  // over it, and the accepted text goes through NomSaisi, which trims and compares it before
  // storing.
  EditNomEtablissement->SetReadOnly(true);
  EditNomEtablissement->SetText(ParametresUtilisateur()->NomEtablissementImpression());
  EditNomEtablissement->OnClick = [this](TObject*) { EditNomEtablissementClick(); };
  GroupBoxAlerteImpression->SetCaption(" " + LoadResString(SAlerteImpression) + " ");
  // The range is set before the stored limit is loaded further down, so the value arrives in a
  // field that already accepts 1 to 999.
  EditLimite->SetMinValue(1);
  EditLimite->SetMaxValue(999);
  EditLimite->Increment = 1;
  LabelPages->SetCaption(LoadResString(SPagesAlerteImpression));
  TOptionsImpressionCommun* options = OptionsImpressionCommunesHook();
  // Without options the whole box is disabled and its controls keep their initial state.
  GroupBoxAlerteImpression->SetEnabled(options != nullptr);
  if (options) {
    CheckBoxAlerte->SetCheckedSansNotification(options->AlerteDeclencher);
    EditLimite->SetValue(options->AlerteLimite);
  }
  // The limit can be edited only while the alert is ticked. The pointer is tested first, so a
  // missing options object gives false without being read.
  EditLimite->SetEnabled(options && options->AlerteDeclencher);
  // Both handlers are connected once the values are loaded, otherwise showing the limit could
  // write it back to the options.
  CheckBoxAlerte->OnClick = [this](TObject*) { CheckBoxAlerteClick(); };
  EditLimite->OnChange = [this](TObject*) { EditLimiteChange(); };
}

void TFicheParametrePreferencesGeneralesImpression::EditNomEtablissementClick() {
  std::string texte = EditNomEtablissement->Text();
  TypeToucheDeValidation touche{};
  // The rectangle is in the group box's coordinates, as the field is its child and the box is the
  // editor's parent. With the table's position and size it runs from (8, 6) to (488, 26), exactly
  // over the field.
  const TRect r{EditNomEtablissement->Left(), EditNomEtablissement->Top(),
                EditNomEtablissement->Left() + EditNomEtablissement->Width(),
                EditNomEtablissement->Top() + EditNomEtablissement->Height()};
  // The name is stored only when the editor answers true; otherwise the edited copy in texte is
  // dropped and the field keeps its text.
  if (SaisieTexteEnPlace(GroupBoxNomEtablissement, edtText, r, 255, true, false, false, nullptr, touche, texte))
    NomSaisi(texte);
}

void TFicheParametrePreferencesGeneralesImpression::NomSaisi(const std::string& texte) {
  std::string nom = Trim(texte);
  // A name equal to the establishment's own is stored as empty, so no separate printing name is
  // kept for it. The test comes after the trimming, so spaces around the same name make no
  // difference, but a change of case counts as another name.
  if (nom == ParametresEtablissement.NomEtablissement) nom.clear();
  ParametresUtilisateur()->ModifierNomEtablissementImpression(nom);
  // The field is filled from the preferences and not from the typed text, because what was stored
  // may differ from it, as with the emptied name.
  EditNomEtablissement->SetText(ParametresUtilisateur()->NomEtablissementImpression());
}

void TFicheParametrePreferencesGeneralesImpression::CheckBoxAlerteClick() {
  TOptionsImpressionCommun* options = OptionsImpressionCommunesHook();
  if (!options) return;
  options->AlerteDeclencher = CheckBoxAlerte->Checked();
  // The limit's field follows the tick at once, by the same rule as in the constructor. Unticking
  // leaves AlerteLimite as it was, so the number is still there when the alert is ticked again.
  EditLimite->SetEnabled(options->AlerteDeclencher);
}

// Each change of the number goes straight into the shared options, and is ignored when there are
// none.
void TFicheParametrePreferencesGeneralesImpression::EditLimiteChange() {
  if (TOptionsImpressionCommun* options = OptionsImpressionCommunesHook()) options->AlerteLimite = EditLimite->Value();
}
