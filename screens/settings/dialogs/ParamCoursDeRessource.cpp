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

TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

Integer Bas(TControl* c) { return c->Top() + c->Height(); }

// The kind of list the dialog is for, as the table's conditions.
constexpr Cardinal kSiEnseignants = 1, kSiClasses = 2, kSiEtudiants = 4, kSiAutre = 8;

// The display preferences' box (the order, the levels by cumulated sums,
// the columns), the counting preferences' box and the close button; each
// control owned by its parent, one line of the dialogs' font high. A line
// at the top 0 under another control takes its top from the code, under
// the height the ones above it took with their captions.
const TDescriptionControle kControles[] = {
    {kGroupeSansBlancs, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, GB_Colonnes)), nullptr, 10, 4, 410, 17, "SupConstPreferencesDAffichage"},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBOrdreChrono)), "GB_Colonnes", 8, 0, 390, 17, "EcrParamCoursDeRessourceTrierParOrdreChrono",
     nullptr, 1},
    {kPanneau, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, PanelChoixAffichage1)), "GB_Colonnes", 20, 20, 380, 40, nullptr, nullptr, 3},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, LabelAfficher)), "PanelChoixAffichage1", 0, 0, 60, 17, "EcrParamCoursDeRessourceLabelAfficher"},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie1)), "PanelChoixAffichage1", 70, 0, 300, 17,
     "EcrParamCoursDeRessourceAfficherTypologie", nullptr, 2},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille1)), "PanelChoixAffichage1", 70, 20, 300, 17, "EcrParamCoursDeRessourceAfficherFamille",
     nullptr, 2},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBParCumul)), "GB_Colonnes", 8, 0, 390, 17, "EcrParamCoursDeRessourceParCumul", nullptr, 1},
    {kPanneau, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, PanelChoixAffichage2)), "GB_Colonnes", 20, 0, 380, 40, nullptr, nullptr, 3},
    // The second pair of levels in the words of the list's resources; the
    // curriculum box of classes between them, the others' (the teachers'
    // contribution) in the columns.
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie2)), "PanelChoixAffichage2", 0, 0, 360, 17,
     "EcrParamCoursDeRessourceEnseignantTypeMatiere", nullptr, 3, alNone, kSiEnseignants},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie2)), "PanelChoixAffichage2", 0, 0, 360, 17,
     "EcrParamCoursDeRessourceEtudiantTypeMatiere", nullptr, 3, alNone, kSiEtudiants},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBTypologie2)), "PanelChoixAffichage2", 0, 0, 360, 17,
     "EcrParamCoursDeRessourceDiplomeTypeMatiere", nullptr, 3, alNone, kSiClasses | kSiAutre},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxCursus)), "PanelChoixAffichage2", 20, 0, 340, 17, "EcrParamCoursDeRessourceCursus",
     nullptr, 0, alNone, kSiClasses},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxCursus)), "GB_Colonnes", 8, 0, 340, 17, "SupConstApport1", nullptr, 0, alNone,
     kSiEnseignants},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxCursus)), "GB_Colonnes", 8, 0, 340, 17, "EcrParamCoursDeRessourceCursus", nullptr, 0,
     alNone, kSiEtudiants | kSiAutre},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille2)), "PanelChoixAffichage2", 0, 0, 360, 17,
     "EcrParamCoursDeRessourceEnseignantFamilleMatiere", nullptr, 3, alNone, kSiEnseignants},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille2)), "PanelChoixAffichage2", 0, 0, 360, 17,
     "EcrParamCoursDeRessourceEtudiantFamilleMatiere", nullptr, 3, alNone, kSiEtudiants},
    {kRadio, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, RBFamille2)), "PanelChoixAffichage2", 0, 0, 360, 17,
     "EcrParamCoursDeRessourceDiplomeFamilleMatiere", nullptr, 3, alNone, kSiClasses | kSiAutre},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, LabelColonnes)), "GB_Colonnes", 8, 0, 390, 17, "EcrParamCoursDeRessourceChoixColonnes"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxColSalle)), "GB_Colonnes", 20, 0, 370, 17, "EcrParamCoursDeRessourceSalle"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxColPonderation)), "GB_Colonnes", 20, 0, 370, 17, "EcrParamCoursDeRessourcePonderation"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxTotal)), "GB_Colonnes", 20, 0, 370, 17, "EcrParamCoursDeRessourceTotal"},
    {kGroupeSansBlancs, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, GB_Options)), nullptr, 10, 0, 410, 17, "SupConstPreferencesDeCalcul"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxComptabiliserJoursFeries)), "GB_Options", 8, 0, 390, 17,
     "SupConstComptabiliser_les_jours_fériés6"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxComptabiliserCoursNonPlaces)), "GB_Options", 8, 20, 390, 17,
     "SupConstComptabiliserCoursNonPlacés"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxComptabiliserCoursExtrait)), "GB_Options", 8, 40, 390, 17,
     "SupConstComptabiliserCoursExtrait"},
    // The teachers' own box under the three others; hidden for the other
    // lists, in the third one's place.
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxRattacherTdOptions)), "GB_Options", 8, 60, 390, 17,
     "EcrParamCoursDeRessourceRattacherTDOption", nullptr, 0, alNone, kSiEnseignants},
    {kCase, SansNom(Q_LIE_MEMBRE(TVueOptionsCoursDeRessource, TFicheParamCoursDeRessource, CheckBoxRattacherTdOptions)), "GB_Options", 8, 40, 390, 17,
     "EcrParamCoursDeRessourceRattacherTDOption", nullptr, 0, alNone, kSiClasses | kSiEtudiants | kSiAutre},
    {kBoutonLegende, SansNom(Q_MEMBRE(TFicheParamCoursDeRessource, BtnFermer)), nullptr, 430 - 10 - 79, 0, 79, 26, "SupConstFermer"},
};

Cardinal ConditionDuGenre(TFicheParamCoursDeRessource::TGenreListe genre) {
  switch (genre) {
    case TFicheParamCoursDeRessource::ListeEnseignants: return kSiEnseignants;
    case TFicheParamCoursDeRessource::ListeClasses: return kSiClasses;
    case TFicheParamCoursDeRessource::ListeEtudiants: return kSiEtudiants;
    default: return kSiAutre;
  }
}

}  // namespace

TFicheParamCoursDeRessource::TFicheParamCoursDeRessource(TComponent* owner, TGenreListe genre)
    : TQSSkinFormArrondie(owner), genre_(genre) {
  const bool classes = genre == ListeClasses;
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientWidth(430);
  Font()->SetName("Arial");
  SetCaption(TraduireCle("EcrAffCoursDeRessourcesParametreListeCours"));

  // The controls and their states, without storing anything; then each
  // placed under the ones above it.
  controles_.Construire(kControles, ConditionDuGenre(genre));
  AppliquerVue();
  PanelChoixAffichage1->SetHeight(Bas(RBFamille1) + 2);
  RBParCumul->SetTop(Bas(PanelChoixAffichage1) + 10);
  PanelChoixAffichage2->SetTop(RBParCumul->Top() + 20);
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
  sous(CheckBoxColPonderation, CheckBoxColSalle);
  sous(CheckBoxTotal, CheckBoxColPonderation);
  if (!classes) sous(CheckBoxCursus, CheckBoxTotal);
  GB_Colonnes->SetHeight(Bas(classes ? CheckBoxTotal : CheckBoxCursus) + 25);
  GB_Options->SetTop(Bas(GB_Colonnes) + 10);
  GB_Options->SetHeight(Bas(CheckBoxRattacherTdOptions) + 20);
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->SetTop(Bas(GB_Options) + 10);
  SetClientHeight(Bas(BtnFermer) + 10);

  RBOrdreChrono->OnClick = [this](TObject*) { RBTypeAffichageClick(0); };
  RBParCumul->OnClick = [this](TObject*) { RBTypeAffichageClick(1); };
  for (TQSSkinRadioButton* r : {RBTypologie1, RBTypologie2}) r->OnClick = [this](TObject*) { RBNiveauClick(0); };
  for (TQSSkinRadioButton* r : {RBFamille1, RBFamille2}) r->OnClick = [this](TObject*) { RBNiveauClick(1); };
  const std::pair<TQSSkinCheckBox*, Byte> colonnes[] = {{CheckBoxColSalle, ColonneCoursDeRessourceSalle},
                                                        {CheckBoxColPonderation, ColonneCoursDeRessourcePonderation},
                                                        {CheckBoxTotal, ColonneCoursDeRessourceTotal},
                                                        {CheckBoxCursus, ColonneCoursDeRessourceCursus}};
  for (const auto& [c, bit] : colonnes) c->OnClick = [this, c, bit](TObject*) { ColonneClick(c, bit); };
  for (TQSSkinCheckBox* c : {CheckBoxComptabiliserJoursFeries, CheckBoxComptabiliserCoursNonPlaces,
                             CheckBoxComptabiliserCoursExtrait, CheckBoxRattacherTdOptions})
    c->OnClick = [this, c](TObject*) { OptionClick(c); };
  chargement_ = false;
}

void TFicheParamCoursDeRessource::RBTypeAffichageClick(Byte typeAffichage) {
  if (chargement_) return;
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  Preferences().ModifierOptionsCoursDeRessource(p.NiveauCoursDeRessource, typeAffichage, p.ColonnesCoursDeRessource);
  AppliquerVue();
}

void TFicheParamCoursDeRessource::RBNiveauClick(Byte niveau) {
  if (chargement_) return;
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  Preferences().ModifierOptionsCoursDeRessource(niveau, p.TypeAffichageCoursDeRessource, p.ColonnesCoursDeRessource);
  AppliquerVue();
}

void TFicheParamCoursDeRessource::ColonneClick(TQSSkinCheckBox* boite, Byte bit) {
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  const Byte colonnes = boite->Checked() ? Byte(p.ColonnesCoursDeRessource | bit)
                                         : Byte(p.ColonnesCoursDeRessource & ~bit);
  Preferences().ModifierOptionsCoursDeRessource(p.NiveauCoursDeRessource, p.TypeAffichageCoursDeRessource, colonnes);
}

void TFicheParamCoursDeRessource::OptionClick(TQSSkinCheckBox* boite) {
  const bool v = boite->Checked();
  if (boite == CheckBoxComptabiliserJoursFeries) Preferences().ModifierCompterJoursFeries(v);
  else if (boite == CheckBoxComptabiliserCoursNonPlaces) Preferences().ModifierCompterCoursNonPlaces(v);
  else if (boite == CheckBoxComptabiliserCoursExtrait) Preferences().ModifierCompterCoursExtraitsSeulement(v);
  else if (boite == CheckBoxRattacherTdOptions) Preferences().ModifierRattacherPartiesAClasse(v);
}

void TFicheParamCoursDeRessource::AppliquerVue() {
  EtatOptionsCoursDeRessource({.Enseignants = genre_ == ListeEnseignants, .Classes = genre_ == ListeClasses},
                              Preferences().Valeurs(), Vue);
  controles_.Appliquer(Vue);
}

void AfficherParamCoursDeRessource(TFicheParamCoursDeRessource::TGenreListe genre) {
  auto* brut = new TFicheParamCoursDeRessource(Application, genre);
  AppliquerDonneesSkin(brut, 1);
  const std::unique_ptr<TFicheParamCoursDeRessource, void (*)(TFicheParamCoursDeRessource*)> fiche(
      brut, [](TFicheParamCoursDeRessource* f) { f->Free(); });
  fiche->ShowModal();
}
