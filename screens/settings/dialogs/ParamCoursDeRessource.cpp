// The options of a resource's course list.
#include "screens/settings/dialogs/ParamCoursDeRessource.h"

#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/settings/OptionsCoursDeRessource.h"

namespace {

// The pointer is followed without a test, so the user's preferences must exist before the dialog
// is built; the constructor already reads them through AppliquerVue.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// The lower edge in the coordinates of the control's parent: a top of 20 and a height of 17 give
// 37. It can place a sibling or size the parent, but means nothing for a control in another
// container.
Integer Bas(TControl* c) { return c->Top() + c->Height(); }

// The kind of list the dialog is for, as the table's conditions.
constexpr Cardinal kSiEnseignants = 1, kSiClasses = 2, kSiEtudiants = 4, kSiAutre = 8;

// The display preferences' box (the order, the levels by cumulated sums,
// the columns), the counting preferences' box and the close button; each
// control owned by its parent, one line of the dialogs' font high. A line
// at the top 0 under another control takes its top from the code, under
// the height the ones above it took with their captions.
const TDescriptionControle kControles[] = {
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, GB_Colonnes)), .X = 10, .Y = 4,
     .L = 410, .H = 17, .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBOrdreChrono)),
     .Parent = "GB_Colonnes", .X = 8, .L = 390, .H = 17, .Legende = "EcrParamCoursDeRessourceTrierParOrdreChrono",
     .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, PanelChoixAffichage1)),
     .Parent = "GB_Colonnes", .X = 20, .Y = 20, .L = 380, .H = 40, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, LabelAfficher)),
     .Parent = "PanelChoixAffichage1", .L = 60, .H = 17, .Legende = "EcrParamCoursDeRessourceLabelAfficher"},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie1)),
     .Parent = "PanelChoixAffichage1", .X = 70, .L = 300, .H = 17,
     .Legende = "EcrParamCoursDeRessourceAfficherTypologie", .Option = 2},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille1)),
     .Parent = "PanelChoixAffichage1", .X = 70, .Y = 20, .L = 300, .H = 17,
     .Legende = "EcrParamCoursDeRessourceAfficherFamille", .Option = 2},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBParCumul)),
     .Parent = "GB_Colonnes", .X = 8, .L = 390, .H = 17, .Legende = "EcrParamCoursDeRessourceParCumul", .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, PanelChoixAffichage2)),
     .Parent = "GB_Colonnes", .X = 20, .L = 380, .H = 40, .Option = 3},
    // The second pair of levels in the words of the list's resources; the
    // curriculum box of classes between them, the others' (the teachers'
    // contribution) in the columns.
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie2)),
     .Parent = "PanelChoixAffichage2", .L = 360, .H = 17, .Legende = "EcrParamCoursDeRessourceEnseignantTypeMatiere",
     .Option = 3, .Si = kSiEnseignants},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie2)),
     .Parent = "PanelChoixAffichage2", .L = 360, .H = 17, .Legende = "EcrParamCoursDeRessourceEtudiantTypeMatiere",
     .Option = 3, .Si = kSiEtudiants},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie2)),
     .Parent = "PanelChoixAffichage2", .L = 360, .H = 17, .Legende = "EcrParamCoursDeRessourceDiplomeTypeMatiere",
     .Option = 3, .Si = kSiClasses | kSiAutre},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxCursus)),
     .Parent = "PanelChoixAffichage2", .X = 20, .L = 340, .H = 17, .Legende = "EcrParamCoursDeRessourceCursus",
     .Si = kSiClasses},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxCursus)),
     .Parent = "GB_Colonnes", .X = 8, .L = 340, .H = 17, .Legende = "SupConstApport1", .Si = kSiEnseignants},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxCursus)),
     .Parent = "GB_Colonnes", .X = 8, .L = 340, .H = 17, .Legende = "EcrParamCoursDeRessourceCursus",
     .Si = kSiEtudiants | kSiAutre},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille2)),
     .Parent = "PanelChoixAffichage2", .L = 360, .H = 17,
     .Legende = "EcrParamCoursDeRessourceEnseignantFamilleMatiere", .Option = 3, .Si = kSiEnseignants},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille2)),
     .Parent = "PanelChoixAffichage2", .L = 360, .H = 17, .Legende = "EcrParamCoursDeRessourceEtudiantFamilleMatiere",
     .Option = 3, .Si = kSiEtudiants},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille2)),
     .Parent = "PanelChoixAffichage2", .L = 360, .H = 17, .Legende = "EcrParamCoursDeRessourceDiplomeFamilleMatiere",
     .Option = 3, .Si = kSiClasses | kSiAutre},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, LabelColonnes)), .Parent = "GB_Colonnes",
     .X = 8, .L = 390, .H = 17, .Legende = "EcrParamCoursDeRessourceChoixColonnes"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxColSalle)),
     .Parent = "GB_Colonnes", .X = 20, .L = 370, .H = 17, .Legende = "EcrParamCoursDeRessourceSalle"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxColPonderation)),
     .Parent = "GB_Colonnes", .X = 20, .L = 370, .H = 17, .Legende = "EcrParamCoursDeRessourcePonderation"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxTotal)),
     .Parent = "GB_Colonnes", .X = 20, .L = 370, .H = 17, .Legende = "EcrParamCoursDeRessourceTotal"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, GB_Options)), .X = 10, .L = 410,
     .H = 17, .Legende = "SupConstPreferencesDeCalcul"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxComptabiliserJoursFeries)),
     .Parent = "GB_Options", .X = 8, .L = 390, .H = 17, .Legende = "SupConstComptabiliser_les_jours_fériés6"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxComptabiliserCoursNonPlaces)),
     .Parent = "GB_Options", .X = 8, .Y = 20, .L = 390, .H = 17, .Legende = "SupConstComptabiliserCoursNonPlacés"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxComptabiliserCoursExtrait)),
     .Parent = "GB_Options", .X = 8, .Y = 40, .L = 390, .H = 17, .Legende = "SupConstComptabiliserCoursExtrait"},
    // The teachers' own box under the three others; hidden for the other
    // lists, in the third one's place.
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxRattacherTdOptions)),
     .Parent = "GB_Options", .X = 8, .Y = 60, .L = 390, .H = 17,
     .Legende = "EcrParamCoursDeRessourceRattacherTDOption", .Si = kSiEnseignants},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxRattacherTdOptions)),
     .Parent = "GB_Options", .X = 8, .Y = 40, .L = 390, .H = 17,
     .Legende = "EcrParamCoursDeRessourceRattacherTDOption", .Si = kSiClasses | kSiEtudiants | kSiAutre},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, BtnFermer)), .X = 430 - 10 - 79,
     .L = 79, .H = 26, .Legende = "SupConstFermer"},
};

// Turns the enum's consecutive values 0 to 3 into one bit each, so that a row of the table can
// name several kinds in its Si. A row with kSiClasses | kSiAutre, 2 | 8 = 10, suits a classes list
// (2) and another list (8) but not teachers (1). Rows that share a member name split the four
// kinds between them without overlap, so each kind gets one RBTypologie2, RBFamille2,
// CheckBoxCursus and CheckBoxRattacherTdOptions; a new kind needs its bit in one row of each.
Cardinal ConditionDuGenre(TFicheParamCoursDeRessource::TGenreListe genre) {
  switch (genre) {
    case TFicheParamCoursDeRessource::ListeEnseignants: return kSiEnseignants;
    case TFicheParamCoursDeRessource::ListeClasses: return kSiClasses;
    case TFicheParamCoursDeRessource::ListeEtudiants: return kSiEtudiants;
    default: return kSiAutre;
  }
}

}  // namespace

// Works in a fixed order: the table's controls are created, the view gives them their states, the
// tops and heights are chained downwards, and the handlers come last. Positions are computed from
// controls placed earlier, so a line moved up would read a top or height that is not final yet.
TFicheParamCoursDeRessource::TFicheParamCoursDeRessource(TComponent* owner, TGenreListe genre)
    : TQSSkinFormArrondie(owner), genre_(genre) {
  // Classes have their curriculum box inside PanelChoixAffichage2, between the two radio buttons;
  // for the other kinds it is the last of the column boxes in GB_Colonnes.
  const bool classes = genre == ListeClasses;
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  // The width the table counts on: 10 + 410 + 10 for the group boxes, and 430 - 10 - 79 = 341 for
  // the left of the close button.
  SetClientWidth(430);
  Font()->SetName("Arial");
  SetCaption(TraduireCle("EcrAffCoursDeRessourcesParametreListeCours"));

  // The controls and their states, without storing anything; then each
  // placed under the ones above it.
  controles_.Construire(kControles, ConditionDuGenre(genre));
  // Has to come before the placing, which reads Visible() for the column boxes and the controls'
  // heights. No OnClick is attached yet, so nothing set here can be stored.
  AppliquerVue();
  // RBFamille1 starts at 20 in the panel; with the table's height of 17 the panel becomes 37 + 2 =
  // 39 high, and more if the caption made the button taller.
  PanelChoixAffichage1->SetHeight(Bas(RBFamille1) + 2);
  // With that panel at 20 and 39 high, RBParCumul goes to 69 and the second panel to 89.
  RBParCumul->SetTop(Bas(PanelChoixAffichage1) + 10);
  PanelChoixAffichage2->SetTop(RBParCumul->Top() + 20);
  // Tops are now relative to PanelChoixAffichage2, where RBTypologie2 stays at 0. RBFamille2 goes
  // to 20, or to 40 for classes, whose curriculum box takes the line at 20; the panel's height
  // follows from it, 39 or 59 at the table's heights.
  Integer hautFamille2 = RBTypologie2->Top() + 20;
  if (classes) {
    CheckBoxCursus->SetTop(RBTypologie2->Top() + 20);
    hautFamille2 = CheckBoxCursus->Top() + 20;
  }
  RBFamille2->SetTop(hautFamille2);
  PanelChoixAffichage2->SetHeight(Bas(RBFamille2) + 2);
  LabelColonnes->SetTop(Bas(PanelChoixAffichage2) + 9);
  CheckBoxColSalle->SetTop(LabelColonnes->Top() + 20);
  // A hidden box takes the place of the one above instead of going under it.
  auto sous = [](TControl* c, TControl* dessus) { c->SetTop(c->Visible() ? dessus->Top() + 20 : dessus->Top()); };
  // The order of these calls matters, as each reads the top the one before has just set. With
  // CheckBoxColSalle at 157 and the weighting box hidden, that box is set to 157 too and
  // CheckBoxTotal to 177, so no empty line shows.
  sous(CheckBoxColPonderation, CheckBoxColSalle);
  sous(CheckBoxTotal, CheckBoxColPonderation);
  // For classes this box has already been placed inside the second panel, in another parent's
  // coordinates, and must not be moved again.
  if (!classes) sous(CheckBoxCursus, CheckBoxTotal);
  // The last box of the column gives the height. When hidden it shares the top of the one above,
  // so no room is kept for it.
  GB_Colonnes->SetHeight(Bas(classes ? CheckBoxTotal : CheckBoxCursus) + 25);
  GB_Options->SetTop(Bas(GB_Colonnes) + 10);
  // Teachers' lists have this box at 60, which gives 60 + 17 + 20 = 97. The other kinds have it at
  // 40, over the third box, which gives 77. The hidden box is still needed there: this height and
  // its OnClick below both use it.
  GB_Options->SetHeight(Bas(CheckBoxRattacherTdOptions) + 20);
  // A button with a modal result ends ShowModal by itself, so no OnClick is needed. The cancel
  // value undoes nothing, since the choices are stored as they are clicked.
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->SetTop(Bas(GB_Options) + 10);
  SetClientHeight(Bas(BtnFermer) + 10);

  // The display type is stored as 0 for chronological order and 1 for cumulated sums.
  RBOrdreChrono->OnClick = [this](TObject*) { RBTypeAffichageClick(0); };
  RBParCumul->OnClick = [this](TObject*) { RBTypeAffichageClick(1); };
  // Both pairs of radio buttons write the same level, 0 for typology and 1 for family, whichever
  // panel was clicked; there is one stored level, not one per display type.
  for (TQSSkinRadioButton* r : {RBTypologie1, RBTypologie2}) r->OnClick = [this](TObject*) { RBNiveauClick(0); };
  for (TQSSkinRadioButton* r : {RBFamille1, RBFamille2}) r->OnClick = [this](TObject*) { RBNiveauClick(1); };
  // Each box has its own bit in the single byte ColonnesCoursDeRessource. CheckBoxCursus keeps the
  // same bit whether its row is labelled as the curriculum or as the teachers' contribution.
  const std::pair<TQSSkinCheckBox*, Byte> colonnes[] = {{CheckBoxColSalle, ColonneCoursDeRessourceSalle},
                                                        {CheckBoxColPonderation, ColonneCoursDeRessourcePonderation},
                                                        {CheckBoxTotal, ColonneCoursDeRessourceTotal},
                                                        {CheckBoxCursus, ColonneCoursDeRessourceCursus}};
  // c and bit are captured by value: the array ends with the constructor while the handlers live
  // on.
  for (const auto& [c, bit] : colonnes) c->OnClick = [this, c, bit](TObject*) { ColonneClick(c, bit); };
  for (TQSSkinCheckBox* c : {CheckBoxComptabiliserJoursFeries, CheckBoxComptabiliserCoursNonPlaces,
                             CheckBoxComptabiliserCoursExtrait, CheckBoxRattacherTdOptions})
    c->OnClick = [this, c](TObject*) { OptionClick(c); };
  // Opens the two radio handlers, which ignore clicks until now. The check boxes' handlers do not
  // test this flag, so their OnClick must stay attached after the first AppliquerVue.
  chargement_ = false;
}

// The three list options are stored by one call, so the level and the columns are read back and
// passed on unchanged. With level 1 and columns 5 stored, choosing the sums calls it with (1, 1,
// 5). The view is then applied again, as the controls' states are worked out from the stored
// values.
void TFicheParamCoursDeRessource::RBTypeAffichageClick(Byte typeAffichage) {
  if (chargement_) return;
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  Preferences().ModifierOptionsCoursDeRessource(p.NiveauCoursDeRessource, typeAffichage, p.ColonnesCoursDeRessource);
  AppliquerVue();
}

// Same path as RBTypeAffichageClick, with the level as the new value. The level is the first
// argument and the display type the second; both are bytes, so swapping them would compile and
// store the wrong option.
void TFicheParamCoursDeRessource::RBNiveauClick(Byte niveau) {
  if (chargement_) return;
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  Preferences().ModifierOptionsCoursDeRessource(niveau, p.TypeAffichageCoursDeRessource, p.ColonnesCoursDeRessource);
  AppliquerVue();
}

// Sets or clears one bit and leaves the others: with 7 stored, unticking the box of a bit worth 2
// gives 7 & ~2 = 5, and ticking it again 5 | 2 = 7. The view is not computed again.
void TFicheParamCoursDeRessource::ColonneClick(TQSSkinCheckBox* boite, Byte bit) {
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  const Byte colonnes = boite->Checked() ? Byte(p.ColonnesCoursDeRessource | bit)
                                         : Byte(p.ColonnesCoursDeRessource & ~bit);
  Preferences().ModifierOptionsCoursDeRessource(p.NiveauCoursDeRessource, p.TypeAffichageCoursDeRessource, colonnes);
}

// The four counting options are separate preferences, unlike the columns, so the box itself tells
// which one to store. A box that is none of the four stores nothing; a new one needs both a branch
// here and a place in the constructor's loop.
void TFicheParamCoursDeRessource::OptionClick(TQSSkinCheckBox* boite) {
  const bool v = boite->Checked();
  if (boite == CheckBoxComptabiliserJoursFeries) Preferences().ModifierCompterJoursFeries(v);
  else if (boite == CheckBoxComptabiliserCoursNonPlaces) Preferences().ModifierCompterCoursNonPlaces(v);
  else if (boite == CheckBoxComptabiliserCoursExtrait) Preferences().ModifierCompterCoursExtraitsSeulement(v);
  else if (boite == CheckBoxRattacherTdOptions) Preferences().ModifierRattacherPartiesAClasse(v);
}

// Two flags are enough for the four kinds: students and the others both leave them false and so
// pass the same input, and the table's captions tell them apart.
void TFicheParamCoursDeRessource::AppliquerVue() {
  EtatOptionsCoursDeRessource({.Enseignants = genre_ == ListeEnseignants, .Classes = genre_ == ListeClasses},
                              Preferences().Valeurs(), Vue);
  controles_.Appliquer(Vue);
}

// Blocks until the dialog is closed. The result of ShowModal is dropped, as the handlers have
// stored the choices by then.
void AfficherParamCoursDeRessource(TFicheParamCoursDeRessource::TGenreListe genre) {
  auto* brut = new TFicheParamCoursDeRessource(Application, genre);
  AppliquerDonneesSkin(brut, 1);
  // Free is the deleter, so the form is also released when ShowModal throws.
  const std::unique_ptr<TFicheParamCoursDeRessource, void (*)(TFicheParamCoursDeRessource*)> fiche(
      brut, [](TFicheParamCoursDeRessource* f) { f->Free(); });
  fiche->ShowModal();
}
