// The lists' pages of the preferences window.
#include "screens/settings/preferences/FichesPreferencesListes.h"

#include "application/ReglagesUtilisateur.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/Patience.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/settings/Ponderations.h"

namespace {

// The pointer is followed without a test, so the user's parameters must exist before a page is
// made or one of its handlers runs.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// Each page's group boxes, and in each the boxes, buttons, labels and
// entries it holds (given to it); the occupation help's button and the
// courses' mark are placed by the code.
const TDescriptionControle kMatieres[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeMatieres, GB_Options)), .X = 10, .Y = 34, .L = 440, .H = 60,
     .Legende = "SupConstPreferencesDeSaisie"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeMatieres, CheckBoxCodeMatFacultatif)),
     .Parent = "GB_Options", .X = 8, .Y = 4, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportCodeMatFacult"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeMatieres, GB_Options2)), .X = 10, .Y = 104, .L = 440, .H = 60,
     .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeMatieres, CheckBoxAfficherCodeMatiere)),
     .Parent = "GB_Options2", .X = 8, .Y = 4, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesAfficherCodeMatiere"},
};
// The coordinates of a row with a Parent count from that group: both boxes start at X 8 and end at
// 428, inside the group's 440. Q_LIE_MEMBRE ties a box to the view's member of the same name,
// which AfficherEtat applies; the group, named with Q_MEMBRE, has no such tie.
const TDescriptionControle kCursus[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeCursus, GB_Options1)), .X = 10, .Y = 34,
     .L = 440, .H = 80, .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeCursus, CheckBoxAfficherCodeCursus)),
     .Parent = "GB_Options1", .X = 8, .Y = 4, .L = 420, .H = 17,
     .Legende = "EcrParametresListeCursusAfficherCodeCursus"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeCursus, CheckBoxAfficherCodeModules)),
     .Parent = "GB_Options1", .X = 8, .Y = 26, .L = 420, .H = 17,
     .Legende = "EcrParametresListeCursusAfficherCodeModules"},
};
const TDescriptionControle kGroupes[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeGroupes, GBCalculTauxOccup)), .X = 10, .Y = 34, .L = 440,
     .H = 60, .Legende = "SupConstCalculTauxOccupation"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeGroupes, CheckBoxOccupationJoursFeries)), .Parent = "GBCalculTauxOccup",
     .X = 8, .Y = 4, .L = 420, .H = 17, .Legende = "SupConstComptabiliser_les_jours_fériés6"},
};
const TDescriptionControle kCours[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeCours, GB_Options4)), .X = 10, .Y = 34,
     .L = 440, .H = 80, .Legende = "EcrParametreGenerauxParametresDonneesAffichagePonderations"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeCours, RadioButtonAffichagePonderationFraction)),
     .Parent = "GB_Options4", .X = 8, .Y = 4, .L = 420, .H = 17,
     .Legende = "EcrParametreGenerauxParametresDonneesSousFormeFraction"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeCours, RadioButtonAffichagePonderationDecimal)),
     .Parent = "GB_Options4", .X = 8, .Y = 26, .L = 420, .H = 17, .Legende = "SupConstEn_décimal3"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeCours, GB_Options2)), .X = 10, .Y = 124, .L = 440, .H = 80,
     .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeCours, CheckBoxNumeroOrdreSession)),
     .Parent = "GB_Options2", .X = 8, .Y = 4, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportNumOrdreSession"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeCours, CheckBoxAfficherTousLesFils)),
     .Parent = "GB_Options2", .X = 8, .Y = 26, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesTousLesFils"},
};
// GB_Options is tied to the view here, unlike the groups of the tables above, so the view can act
// on the whole entry at once. The rates' group has no child rows in this table: those of
// kCalculOccupation name it as parent, and its height of 118 leaves room for the last of them,
// which ends at 68 + 17 = 85.
const TDescriptionControle kProfesseurs[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeProfesseurs, GB_Options)), .X = 10, .Y = 34, .L = 440, .H = 60,
     .Legende = "SupConstValeursParDefaut"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeProfesseurs, LabelApportParDefautProfesseur)),
     .Parent = "GB_Options", .X = 8, .Y = 4, .L = 250, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportParDefautProf"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, TFicheParametresListeProfesseurs, PanelSaisieQuotiteProf)),
     .Parent = "GB_Options", .X = 270, .Y = 2, .L = 80, .H = 20},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeProfesseurs, GBCalculTauxOccup)), .X = 10, .Y = 104, .L = 440,
     .H = 118, .Legende = "SupConstCalculTauxOccupation"},
};


// The list frame of a type, the default list standing for none.
IAffichageListe* Liste(Integer type) {
  // A type whose list has no frame gets the default one, so callers use the result without a null
  // test.
  IAffichageListe* l = InfosListes[type].Liste;
  return l ? l : ListeParDefaut();
}

// The courses list shown again when it has its list control.
void RafraichirCours() {
  if (Liste(TypeListeCours)->Liste()) ServicesFicheCommandes.RafraichirListeCours();
}

}  // namespace

// Any stored value but 10 reads as 6; a stored 0, for instance, gives fractions.
// RadioButtonAffichagePonderationClick compares with this reading too, not with the raw value.
Byte FormatPonderationListeCours() {
  return ReglagesConserves.PonderationListeCours == 10 ? 10 : 6;
}

void ModifierFormatPonderationListeCours(Byte format) {
  ReglagesConserves.PonderationListeCours = format;
}

// The box is both owner and parent, so the button lives as long as the box and no page has to
// delete it.
TQSFlatBoutonImage* CreerBoutonAideOccupation(TWinControl* boite) {
  auto* b = new TQSFlatBoutonImage(boite);
  b->SetParent(boite);
  b->ChargerImage("MonsieurFiche");
  // The button's right edge stays 8 pixels inside the box: a 20-wide button in a 440-wide box
  // starts at 412. Its width is read after the image is loaded, in case loading sizes the button.
  b->SetLeft(boite->Width() - b->Width() - 8);
  b->SetTop(2);
  b->SetHint(TitreAide(AideOccupationRessources));
  b->SetShowHint(true);
  b->OnClick = [](TObject*) { AfficherAide(AideOccupationRessources); };
  return b;
}

void RecalculerTauxOccupationAvecPatience() {
  if (!TFicheListeSallesTauxOccupation::Initialisee()) return;
  FairePatienter(TraduireCle("SupConstCalculDesTauxDOccupationEnCours"), [] { RecalculerTauxOccupationAffiches(); });
}

TFichePreferenceListe::TFichePreferenceListe(TComponent* owner, const char* cleTitre) : TQSSkinFrame(owner) {
  // The flag is added to those already in DrapeauxSaisie, and before any control is made, so the
  // open entry is told to cancel before the page takes shape.
  if (CrochetSaisieEnPlaceEnCours()) DrapeauxSaisie |= DS_Annule;
  const TDescriptionControle titre[] = {
      {.Genre = kFiche, .Nom = nullptr, .L = 460, .H = 260},
      {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFichePreferenceListe, PanelTitre)), .L = 460, .H = 24,
       .Legende = cleTitre}};
  // Builds the title band only. A derived page must build its own table in its constructor's body:
  // its pointer members are set to nullptr after this constructor ends, so anything filled in from
  // here would be lost.
  Construire(titre);
}

void TFichePreferenceListe::Construire(std::span<const TDescriptionControle> table,
                                       std::span<const TDescriptionControle> occupation) {
  // The page's table goes first because the occupation rows name one of its groups as their
  // parent. Both go into the same controles_ as the title band, so one Appliquer serves them all;
  // an empty span adds nothing.
  controles_.Construire(table);
  controles_.Construire(occupation);
}

void TFichePreferenceListe::AfficherEtat() {
  // Vue is computed from the stored values, then applied. The pages call this after Construire,
  // since the controls must exist, and before they attach their handlers, so that ticking a box
  // here does not run a click that writes the preferences. Without the base's parameters, CFA
  // counts as false.
  EtatPreferencesListes(Preferences().Valeurs(),
                        {.Consultation = ModeTravail == ModeConsultation,
                         .ReglagesModifiables = ReglagesBaseModifiables(),
                         .CFA = ParametresBase() && ParametresBase()->CFA(),
                         .FormatPonderation = FormatPonderationListeCours()},
                        Vue);
  controles_.Appliquer(Vue);
}

// --- subjects -------------------------------------------------------------------------------------

TFicheParametresListeMatieres::TFicheParametresListeMatieres(TComponent* owner)
    : TFichePreferenceListe(owner, "EcrParametresListesPreferencesMatieres") {
  Construire(kMatieres);
  AfficherEtat();
  CheckBoxCodeMatFacultatif->OnClick = [this](TObject*) { CheckBoxCodeMatFacultatifClick(); };
  CheckBoxAfficherCodeMatiere->OnClick = [this](TObject*) { CheckBoxAfficherCodeMatiereClick(); };
}

void TFicheParametresListeMatieres::CheckBoxCodeMatFacultatifClick() {
  // The box is off in consultation mode; the write checks it again.
  if (ModeTravail == 2) return;
  Preferences().ModifierCodeMatiereFacultatif(CheckBoxCodeMatFacultatif->Checked());
}

void TFicheParametresListeMatieres::CheckBoxAfficherCodeMatiereClick() {
  if (Preferences().ModifierAfficherCodeMatiere(CheckBoxAfficherCodeMatiere->Checked()))
    Liste(TypeListeMatieres)->Actualiser(true);
}

// --- modules and curricula ---------------------------------------------------------------------------

TFicheParametresListeCursus::TFicheParametresListeCursus(TComponent* owner)
    : TFichePreferenceListe(owner, "EcrParametresListesPreferencesModules") {
  Construire(kCursus);
  AfficherEtat();
  CheckBoxAfficherCodeCursus->OnClick = [this](TObject*) { CheckBoxAfficherCodeCursusClick(); };
  CheckBoxAfficherCodeModules->OnClick = [this](TObject*) { CheckBoxAfficherCodeModulesClick(); };
}

void TFicheParametresListeCursus::CheckBoxAfficherCodeCursusClick() {
  Preferences().ModifierAfficherCodesCursus(CheckBoxAfficherCodeCursus->Checked());
}

void TFicheParametresListeCursus::CheckBoxAfficherCodeModulesClick() {
  Preferences().ModifierAfficherCodesModules(CheckBoxAfficherCodeModules->Checked());
}

// --- groups -------------------------------------------------------------------------------------

TFicheParametresListeGroupes::TFicheParametresListeGroupes(TComponent* owner)
    : TFichePreferenceListe(owner, "EcrParametresListesPreferencesGroupes") {
  Construire(kGroupes);
  BtnMFiche = CreerBoutonAideOccupation(GBCalculTauxOccup);
  AfficherEtat();
  CheckBoxOccupationJoursFeries->OnClick = [this](TObject*) { CheckBoxOccupationJoursFeriesClick(); };
}

void TFicheParametresListeGroupes::CheckBoxOccupationJoursFeriesClick() {
  if (!Preferences().ModifierOccupationCompterJoursFeries(CheckBoxOccupationJoursFeries->Checked())) return;
  // The cumulated values come first, so that the list and the rates built after them follow the
  // new option. The teachers' page keeps the same order in CheckBoxOccupationClick.
  RecalculerCumulsFamille();
  Liste(TypeListeGroupes)->Initialiser(false);
  RecalculerTauxOccupationAvecPatience();
}

// --- courses ------------------------------------------------------------------------------------

TFicheParametresListeCours::TFicheParametresListeCours(TComponent* owner)
    : TFichePreferenceListe(owner, "EcrParametresListesPreferencesCours") {
  Construire(kCours);
  // Each Tag is the format itself: the click handler casts it to Byte and stores it, so changing a
  // number here changes what is saved.
  RadioButtonAffichagePonderationFraction->Tag = 6;
  RadioButtonAffichagePonderationDecimal->Tag = 10;
  AfficherEtat();
  for (TQSSkinRadioButton* r : {RadioButtonAffichagePonderationFraction, RadioButtonAffichagePonderationDecimal})
    r->OnClick = [this, r](TObject*) { RadioButtonAffichagePonderationClick(r); };

  CheckBoxNumeroOrdreSession->OnClick = [this](TObject*) { CheckBoxNumeroOrdreSessionClick(); };
  CheckBoxAfficherTousLesFils->OnClick = [this](TObject*) { CheckBoxAfficherTousLesFilsClick(); };

  // The mark of the session's order number in the list: an orange triangle
  // in the lower right half, after the box's caption.
  const std::string libelle = CheckBoxNumeroOrdreSession->Caption();
  // The 1 by 1 bitmap is there only for its canvas, which measures the caption; the box's font is
  // copied to it first, since a width taken in another font would put the mark in the wrong place.
  TBitmap mesure;
  mesure.SetSize(1, 1);
  mesure.Canvas()->Font()->Assign(*CheckBoxNumeroOrdreSession->Font());
  // 8 is the box's X in kCours. With a caption 200 wide, fin is 8 + 17 + 200 = 225 and the picture
  // starts at 250, in the coordinates of GB_Options2.
  const Integer fin = 8 + 17 + mesure.Canvas()->TextWidth(libelle);
  ImageNumeroOrdreSession = CreerControle<TImage>(GB_Options2, fin + 25, 5, 25, 15);
  TBitmap* b = ImageNumeroOrdreSession->Picture()->Bitmap();
  b->SetSize(25, 15);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(GB_Options2->Color());
  c->FillRect(TRect{0, 0, 25, 15});
  // TColor keeps red in its low byte: red 255, green 153 and blue 51 give 0x3399FF.
  const TColor orange = static_cast<TColor>(255 | (153 << 8) | (51 << 16));
  c->Brush()->SetColor(orange);
  c->Pen()->SetColor(orange);
  c->Polygon({TPoint{24, 14}, TPoint{24, 0}, TPoint{0, 14}});
  // Until this line a radio button's click is ignored, so building the page cannot store a format.
  chargement_ = false;
}

void TFicheParametresListeCours::RadioButtonAffichagePonderationClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  const Byte format = static_cast<Byte>(bouton->Tag);
  // A click on the format already in force changes nothing. Since other stored values read as 6, a
  // click on the fraction button then leaves them as they are.
  if (format == FormatPonderationListeCours()) return;
  ModifierFormatPonderationListeCours(format);
  RafraichirCours();
}

void TFicheParametresListeCours::CheckBoxNumeroOrdreSessionClick() {
  Preferences().ModifierListeCoursNumeroOrdreSeance(CheckBoxNumeroOrdreSession->Checked());
  RafraichirCours();
}

void TFicheParametresListeCours::CheckBoxAfficherTousLesFilsClick() {
  if (!Preferences().ModifierListeCoursTousCoursFils(CheckBoxAfficherTousLesFils->Checked())) return;
  RafraichirCours();
}

// --- teachers -----------------------------------------------------------------------------------

TFicheParametresListeProfesseurs::TFicheParametresListeProfesseurs(TComponent* owner)
    : TFichePreferenceListe(owner, "EcrParametresListesPreferencesEnseignants") {
  Construire(kProfesseurs, kCalculOccupation<TFicheParametresListeProfesseurs>);
  AfficherEtat();
  PanelSaisieQuotiteProf->SetReadOnly(true);
  // Vue is filled by AfficherEtat, so this test has to follow it. The colour is set once; nothing
  // later in the page brings the normal one back.
  if (!Vue.PanelSaisieQuotiteProf.Actif) PanelSaisieQuotiteProf->Font()->SetColor(clSilver);
  PanelSaisieQuotiteProf->OnClick = [this](TObject*) { PanelSaisieQuotiteProfClick(); };
  AfficherApport();

  PreparerCalculTauxOccupation(*this);
  chargement_ = false;
}

void TFicheParametresListeProfesseurs::AfficherApport() {
  // The setting is kept in hundredths of an hour: 1850 is 18.5 hours, or 1110 minutes, and that
  // goes through MinutesEnTexte.
  PanelSaisieQuotiteProf->SetText(
      TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(ParametresEtablissement.ApportProfesseurParDefaut)));
}

void TFicheParametresListeProfesseurs::PanelSaisieQuotiteProfClick() {
  if (!PanelSaisieQuotiteProf->Enabled()) return;
  Integer minutes = TCustomTime::CentiemesEnMinutes(ParametresEtablissement.ApportProfesseurParDefaut);
  // The rectangle is in GB_Options' coordinates, the same group given to SaisieDureeEnPlace, so
  // the entry lies over the field: with the table's values, from 270, 2 to 350, 22.
  const TRect r{PanelSaisieQuotiteProf->Left(), PanelSaisieQuotiteProf->Top(),
                PanelSaisieQuotiteProf->Left() + PanelSaisieQuotiteProf->Width(),
                PanelSaisieQuotiteProf->Top() + PanelSaisieQuotiteProf->Height()};
  // minutes goes in as the present value and comes back as the entered one; ApportSaisi runs only
  // when the entry was validated.
  if (SaisieDureeEnPlace(GB_Options, r, true, false, 0, 0, DureeSaisieMaximum, minutes)) ApportSaisi(minutes);
}

bool TFicheParametresListeProfesseurs::ApportSaisi(Integer minutes) {
  // Both 0 and DureeSaisieMaximum are accepted. The rights are tested again here because the
  // caller need not be the field's click.
  if (!ReglagesBaseModifiables() || minutes < 0 || minutes > DureeSaisieMaximum) return false;
  if (!ModifierApportProfesseurParDefaut(TCustomTime::MinutesEnCentiemes(minutes))) return false;
  // The text is made again from the stored hundredths, not from minutes, so it shows what was
  // kept.
  AfficherApport();
  return true;
}

void TFicheParametresListeProfesseurs::RadioBtnOccupationClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  // Tag 1 means mode 1 and the other button, Tag 2, mode 0; any stored mode but 1 counts as the
  // second one in the comparison below.
  const bool totale = bouton->Tag == 1;
  if (totale != (Preferences().Valeurs().ModeCalculOccupation == 1)) {
    Preferences().ModifierModeCalculOccupation(totale ? 1 : 0);
    RecalculerCumulsFamille();
  }
  // Outside the test above, so a click on the button already chosen also sets the list up again,
  // provided the teachers' tab is the current one.
  if (ServicesHotesAffichage.CleOngletCourant() == "PROFESSEURS") Liste(TypeListeProfesseurs)->Initialiser(false);
}

void TFicheParametresListeProfesseurs::CheckBoxOccupationClick(TQSSkinCheckBox* boite) {
  if (chargement_) return;
  const bool v = boite->Checked();
  // The box is told by its address: whatever is not the public holidays' box counts as the
  // unplaced courses' one. PreparerCalculTauxOccupation wires just those two to this handler.
  const bool change = boite == CheckBoxOccupationJoursFeries ? Preferences().ModifierOccupationCompterJoursFeries(v)
                                                             : Preferences().ModifierOccupationCompterCoursNonPlaces(v);
  if (!change) return;
  RecalculerCumulsFamille();
  Liste(TypeListeProfesseurs)->Initialiser(false);
  RecalculerTauxOccupationAvecPatience();
}
