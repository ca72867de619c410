// The diplomas list's page of the preferences window.
#include "screens/settings/preferences/FicheParametresListeClasses.h"

#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"
#include "screens/settings/occupation/ParametresListeSalles.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// The user's options must exist by the time the page is created, as the pointer is followed
// without a test.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// The default headcount, the parts' naming, then the occupation rates' box
// (its contents the lists' pages' own).
const TDescriptionControle kControles[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeClasses, GB_Options)), .X = 10, .Y = 34,
     .L = 440, .H = 60, .Legende = "SupConstValeursParDefaut"},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeClasses, LabelEffectifClasses)),
     .Parent = "GB_Options", .X = 8, .Y = 4, .L = 250, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportEffectifDefaut"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeClasses, PanelSaisieEffectifParDefaut)),
     .Parent = "GB_Options", .X = 270, .Y = 2, .L = 60, .H = 20},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeClasses, GB_Options2)), .X = 10, .Y = 104,
     .L = 440, .H = 92, .Legende = "EcrParametresListeClassesAffichageDuNomDesParties"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeClasses, RBNom)), .Parent = "GB_Options2", .X = 8,
     .Y = 2, .L = 420, .H = 17, .Legende = "EcrParametresListeClassesNom"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeClasses, RBDiplomeNom)), .Parent = "GB_Options2",
     .X = 8, .Y = 22, .L = 420, .H = 17, .Legende = "EcrParametresListeClassesDiplomeNom"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeClasses, RBDiplomePartitionNom)),
     .Parent = "GB_Options2", .X = 8, .Y = 42, .L = 420, .H = 17,
     .Legende = "EcrParametresListeClassesDiplomePartitionNom"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeClasses, GBCalculTauxOccup)), .X = 10,
     .Y = 206, .L = 440, .H = 118, .Legende = "SupConstCalculTauxOccupation"},
};

// Falls back on ListeParDefaut when no list is registered for the classes, so that the callers can
// call Initialiser without testing for null.
IAffichageListe* ListeClasses() {
  IAffichageListe* l = InfosListes[TypeListeClasses].Liste;
  return l ? l : ListeParDefaut();
}

}  // namespace

// The steps depend on each other: controls built, state applied, field filled, handlers wired, and
// chargement_ lifted at the very end.
TFicheParametresListeClasses::TFicheParametresListeClasses(TComponent* owner)
    : TFichePreferenceListe(owner, "EcrParametresListesPreferencesDiplomes") {
  // Two tables are built together: this page's own, which holds the empty GBCalculTauxOccup box,
  // and the shared occupation controls, instantiated for this class so that they land in its
  // members.
  Construire(kControles, kCalculOccupation<TFicheParametresListeClasses>);
  AfficherEtat();
  PanelSaisieEffectifParDefaut->SetReadOnly(true);
  PanelSaisieEffectifParDefaut->SetText(std::to_string(Preferences().Valeurs().EffectifClasseParDefaut));
  // Reads Vue, so it has to stay after AfficherEtat. The grey marks a headcount that cannot be
  // changed.
  if (!Vue.PanelSaisieEffectifParDefaut.Actif) PanelSaisieEffectifParDefaut->Font()->SetColor(clSilver);
  PanelSaisieEffectifParDefaut->OnClick = [this](TObject*) { PanelSaisieEffectifParDefautClick(); };

  // The three buttons code two flags, diploma and partition: (false, false), (true, false) and
  // (true, true). The partition without the diploma is not offered.
  RBNom->OnClick = [this](TObject*) { NommageClick(false, false); };
  RBDiplomeNom->OnClick = [this](TObject*) { NommageClick(true, false); };
  RBDiplomePartitionNom->OnClick = [this](TObject*) { NommageClick(true, true); };

  // Done while chargement_ is still true, so a click event raised during this preparation would be
  // ignored by the occupation handlers below.
  PreparerCalculTauxOccupation(*this);
  chargement_ = false;
}

// The field is read-only and serves as a button: the in-place entry opens over it with the current
// text, and EffectifSaisi receives the result if it is validated. The rectangle is relative to
// GB_Options, the field's parent and the entry's host.
void TFicheParametresListeClasses::PanelSaisieEffectifParDefautClick() {
  if (!PanelSaisieEffectifParDefaut->Enabled()) return;
  std::string texte = PanelSaisieEffectifParDefaut->Text();
  TypeToucheDeValidation touche{};
  const TRect r{PanelSaisieEffectifParDefaut->Left(), PanelSaisieEffectifParDefaut->Top(),
                PanelSaisieEffectifParDefaut->Left() + PanelSaisieEffectifParDefaut->Width(),
                PanelSaisieEffectifParDefaut->Top() + PanelSaisieEffectifParDefaut->Height()};
  if (SaisieNumeriqueEnPlace(GB_Options, edtInteger, r, "9999", false, true, false, nullptr, touche, texte, false))
    EffectifSaisi(texte);
}

// Returns whether the stored headcount changed, and refuses in consultation before touching
// anything. With 25 stored, "abc" is read as 25 again, and the field is rewritten with "25" in
// place of the typed text.
bool TFicheParametresListeClasses::EffectifSaisi(const std::string& texte) {
  if (ModeTravail == 2) return false;
  const Integer v = LireCapaciteSaisie(texte, Preferences().Valeurs().EffectifClasseParDefaut);
  const bool change = Preferences().ModifierEffectifClasseParDefaut(v);
  PanelSaisieEffectifParDefaut->SetText(std::to_string(v));
  return change;
}

void TFicheParametresListeClasses::NommageClick(bool avecDiplome, bool avecPartition) {
  if (chargement_) return;
  const auto& n = Preferences().Valeurs().NommageClasses;
  // With the diploma flag set and the partition flag clear, a click on RBDiplomeNom matches on
  // both sides and stops here, with no write and no refresh.
  if ((n[0] != 0) == avecDiplome && (n[1] != 0) == avecPartition) return;
  // Index 0 holds the diploma flag and index 1 the partition flag. Both are written before the
  // list is refreshed, so it never shows a half-changed naming.
  Preferences().ModifierNommageClasses(0, avecDiplome ? 1 : 0);
  Preferences().ModifierNommageClasses(1, avecPartition ? 1 : 0);
  // The refresh goes to the list currently displayed, not to TypeListeClasses by name. The bound
  // is tested first because TypeListeCourante indexes InfosListes, and the entry itself may hold
  // no list.
  if (ServicesHotesAffichage.CleOngletCourant() == "CLASSES" && TypeListeCourante < NombreTypesListe)
    if (IAffichageListe* l = InfosListes[TypeListeCourante].Liste) l->Actualiser(true);
}

void TFicheParametresListeClasses::RadioBtnOccupationClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  const bool totale = bouton->Tag == 1;
  // The totals are recomputed when the mode really changes, but the list below is set up again
  // even after a click on the button already in force.
  if (totale != (Preferences().Valeurs().ModeCalculOccupation == 1)) {
    Preferences().ModifierModeCalculOccupation(totale ? 1 : 0);
    RecalculerCumulsFamille();
  }
  if (ServicesHotesAffichage.CleOngletCourant() == "CLASSES") ListeClasses()->Initialiser(false);
}

// The setters report whether the value changed, so no comparison is needed before the write. A box
// other than CheckBoxOccupationJoursFeries is taken for the unplaced courses' one.
void TFicheParametresListeClasses::CheckBoxOccupationClick(TQSSkinCheckBox* boite) {
  if (chargement_) return;
  const bool v = boite->Checked();
  const bool change = boite == CheckBoxOccupationJoursFeries ? Preferences().ModifierOccupationCompterJoursFeries(v)
                                                             : Preferences().ModifierOccupationCompterCoursNonPlaces(v);
  if (!change) return;
  // The totals are recomputed first, as the list is then set up again from them. Unlike the radio
  // buttons' handler, this one does so whichever tab is current, and it finishes with the
  // occupation rates.
  RecalculerCumulsFamille();
  ListeClasses()->Initialiser(false);
  RecalculerTauxOccupationAvecPatience();
}
