// The options of a resource's course list.
#include "screens/settings/dialogs/ParamCoursDeRessource.h"

#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/CreationControles.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

constexpr Byte ColonneSalle = 1, ColonnePonderation = 2, ColonneTotal = 4, ColonneCursus = 8;

TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

TPanel* Panneau(TWinControl* parent, Integer haut) {
  auto* p = new TPanel(parent);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetParentColor(true);
  p->SetBounds(20, haut, 380, 40);
  return p;
}

Integer Bas(TControl* c) { return c->Top() + c->Height(); }

}  // namespace

TFicheParamCoursDeRessource::TFicheParamCoursDeRessource(TComponent* owner, TGenreListe genre)
    : TQSSkinFormArrondie(owner), genre_(genre) {
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  const bool enseignants = genre == ListeEnseignants, classes = genre == ListeClasses;
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientWidth(430);
  Font()->SetName("Arial");
  SetCaption(TraduireCle("EcrAffCoursDeRessourcesParametreListeCours"));

  // The display preferences.
  GB_Colonnes = CreerControleLibelle<TQSSkinGroupBox>(this, 10, 4, 410, "SupConstPreferencesDAffichage");
  RBOrdreChrono = CreerControleLibelle<TQSSkinRadioButton>(GB_Colonnes, 8, 0, 390, "EcrParamCoursDeRessourceTrierParOrdreChrono");
  RBOrdreChrono->GroupeIndex = 1;
  PanelChoixAffichage1 = Panneau(GB_Colonnes, 20);
  LabelAfficher = CreerControleLibelle<TLabel>(PanelChoixAffichage1, 0, 0, 60, "EcrParamCoursDeRessourceLabelAfficher");
  RBTypologie1 = CreerControleLibelle<TQSSkinRadioButton>(PanelChoixAffichage1, 70, 0, 300, "EcrParamCoursDeRessourceAfficherTypologie");
  RBFamille1 = CreerControleLibelle<TQSSkinRadioButton>(PanelChoixAffichage1, 70, 20, 300, "EcrParamCoursDeRessourceAfficherFamille");
  PanelChoixAffichage1->SetHeight(Bas(RBFamille1) + 2);
  RBParCumul = CreerControleLibelle<TQSSkinRadioButton>(GB_Colonnes, 8, Bas(PanelChoixAffichage1) + 10, 390,
                                            "EcrParamCoursDeRessourceParCumul");
  RBParCumul->GroupeIndex = 1;
  PanelChoixAffichage2 = Panneau(GB_Colonnes, RBParCumul->Top() + 20);
  const char* typeMatiere = enseignants ? "EcrParamCoursDeRessourceEnseignantTypeMatiere"
                            : genre == ListeEtudiants ? "EcrParamCoursDeRessourceEtudiantTypeMatiere"
                                                      : "EcrParamCoursDeRessourceDiplomeTypeMatiere";
  const char* familleMatiere = enseignants ? "EcrParamCoursDeRessourceEnseignantFamilleMatiere"
                               : genre == ListeEtudiants ? "EcrParamCoursDeRessourceEtudiantFamilleMatiere"
                                                         : "EcrParamCoursDeRessourceDiplomeFamilleMatiere";
  RBTypologie2 = CreerControleLibelle<TQSSkinRadioButton>(PanelChoixAffichage2, 0, 0, 360, typeMatiere);
  // The two pairs of level buttons are two groups that always agree.
  for (TQSSkinRadioButton* r : {RBTypologie1, RBFamille1}) r->GroupeIndex = 2;
  TWinControl* parentCursus = classes ? static_cast<TWinControl*>(PanelChoixAffichage2) : GB_Colonnes;
  CheckBoxCursus = CreerControleLibelle<TQSSkinCheckBox>(parentCursus, classes ? 20 : 8, 0, 340,
                                            enseignants ? "SupConstApport1" : "EcrParamCoursDeRessourceCursus");
  Integer hautFamille2 = RBTypologie2->Top() + 20;
  if (classes) {
    CheckBoxCursus->SetTop(RBTypologie2->Top() + 20);
    hautFamille2 = CheckBoxCursus->Top() + 20;
  }
  RBFamille2 = CreerControleLibelle<TQSSkinRadioButton>(PanelChoixAffichage2, 0, hautFamille2, 360, familleMatiere);
  for (TQSSkinRadioButton* r : {RBTypologie2, RBFamille2}) r->GroupeIndex = 3;
  PanelChoixAffichage2->SetHeight(Bas(RBFamille2) + 2);
  LabelColonnes = CreerControleLibelle<TLabel>(GB_Colonnes, 8, Bas(PanelChoixAffichage2) + 9, 390,
                                   "EcrParamCoursDeRessourceChoixColonnes");
  CheckBoxColSalle = CreerControleLibelle<TQSSkinCheckBox>(GB_Colonnes, 20, LabelColonnes->Top() + 20, 370,
                                              "EcrParamCoursDeRessourceSalle");
  CheckBoxColPonderation = CreerControleLibelle<TQSSkinCheckBox>(GB_Colonnes, 20, 0, 370, "EcrParamCoursDeRessourcePonderation");
  CheckBoxTotal = CreerControleLibelle<TQSSkinCheckBox>(GB_Colonnes, 20, 0, 370, "EcrParamCoursDeRessourceTotal");
  CheckBoxColPonderation->SetVisible(enseignants);
  CheckBoxTotal->SetVisible(enseignants);
  CheckBoxCursus->SetVisible(enseignants || classes);
  // A hidden box takes the place of the one above instead of going under it.
  auto sous = [](TControl* c, TControl* dessus) { c->SetTop(c->Visible() ? dessus->Top() + 20 : dessus->Top()); };
  sous(CheckBoxColPonderation, CheckBoxColSalle);
  sous(CheckBoxTotal, CheckBoxColPonderation);
  if (!classes) sous(CheckBoxCursus, CheckBoxTotal);
  GB_Colonnes->SetHeight(Bas(classes ? CheckBoxTotal : CheckBoxCursus) + 25);

  // The counting preferences.
  GB_Options = CreerControleLibelle<TQSSkinGroupBox>(this, 10, Bas(GB_Colonnes) + 10, 410, "SupConstPreferencesDeCalcul");
  CheckBoxComptabiliserJoursFeries =
      CreerControleLibelle<TQSSkinCheckBox>(GB_Options, 8, 0, 390, "SupConstComptabiliser_les_jours_fériés6");
  CheckBoxComptabiliserCoursNonPlaces =
      CreerControleLibelle<TQSSkinCheckBox>(GB_Options, 8, 20, 390, "SupConstComptabiliserCoursNonPlacés");
  CheckBoxComptabiliserCoursExtrait =
      CreerControleLibelle<TQSSkinCheckBox>(GB_Options, 8, 40, 390, "SupConstComptabiliserCoursExtrait");
  CheckBoxRattacherTdOptions =
      CreerControleLibelle<TQSSkinCheckBox>(GB_Options, 8, enseignants ? 60 : 40, 390, "EcrParamCoursDeRessourceRattacherTDOption");
  CheckBoxRattacherTdOptions->SetVisible(enseignants);
  GB_Options->SetHeight(Bas(CheckBoxRattacherTdOptions) + 20);
  BtnFermer = new TQSbsSkinButton(this);
  BtnFermer->SetParent(this);
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->SetBounds(430 - 10 - 79, Bas(GB_Options) + 10, 79, 26);
  SetClientHeight(Bas(BtnFermer) + 10);

  // The states, without storing anything.
  (p.TypeAffichageCoursDeRessource == 0 ? RBOrdreChrono : RBParCumul)->SetChecked(true);
  (p.NiveauCoursDeRessource == 0 ? RBTypologie1 : RBFamille1)->SetChecked(true);
  (p.NiveauCoursDeRessource == 0 ? RBTypologie2 : RBFamille2)->SetChecked(true);
  CheckBoxColSalle->SetCheckedSansNotification(p.ColonnesCoursDeRessource & ColonneSalle);
  CheckBoxColPonderation->SetCheckedSansNotification(p.ColonnesCoursDeRessource & ColonnePonderation);
  CheckBoxTotal->SetCheckedSansNotification(p.ColonnesCoursDeRessource & ColonneTotal);
  CheckBoxCursus->SetCheckedSansNotification(p.ColonnesCoursDeRessource & ColonneCursus);
  CheckBoxComptabiliserJoursFeries->SetCheckedSansNotification(p.CompterJoursFeries);
  CheckBoxComptabiliserCoursNonPlaces->SetCheckedSansNotification(p.CompterCoursNonPlaces);
  CheckBoxComptabiliserCoursExtrait->SetCheckedSansNotification(p.CompterCoursExtraitsSeulement);
  CheckBoxRattacherTdOptions->SetCheckedSansNotification(enseignants && p.RattacherPartiesAClasse);
  ActualiserCursus();

  RBOrdreChrono->OnClick = [this](TObject*) { RBTypeAffichageClick(0); };
  RBParCumul->OnClick = [this](TObject*) { RBTypeAffichageClick(1); };
  for (TQSSkinRadioButton* r : {RBTypologie1, RBTypologie2}) r->OnClick = [this](TObject*) { RBNiveauClick(0); };
  for (TQSSkinRadioButton* r : {RBFamille1, RBFamille2}) r->OnClick = [this](TObject*) { RBNiveauClick(1); };
  const std::pair<TQSSkinCheckBox*, Byte> colonnes[] = {{CheckBoxColSalle, ColonneSalle},
                                                        {CheckBoxColPonderation, ColonnePonderation},
                                                        {CheckBoxTotal, ColonneTotal},
                                                        {CheckBoxCursus, ColonneCursus}};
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
  ActualiserCursus();
}

void TFicheParamCoursDeRessource::RBNiveauClick(Byte niveau) {
  if (chargement_) return;
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  Preferences().ModifierOptionsCoursDeRessource(niveau, p.TypeAffichageCoursDeRessource, p.ColonnesCoursDeRessource);
  chargement_ = true;
  (niveau == 0 ? RBTypologie1 : RBFamille1)->SetChecked(true);
  (niveau == 0 ? RBTypologie2 : RBFamille2)->SetChecked(true);
  chargement_ = false;
  ActualiserCursus();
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

void TFicheParamCoursDeRessource::ActualiserCursus() {
  const TValeursParametresUtilisateur& p = Preferences().Valeurs();
  CheckBoxCursus->SetEnabled(genre_ != ListeClasses ||
                             (p.NiveauCoursDeRessource == 0 && p.TypeAffichageCoursDeRessource == 1));
}

void AfficherParamCoursDeRessource(TFicheParamCoursDeRessource::TGenreListe genre) {
  auto* brut = new TFicheParamCoursDeRessource(Application, genre);
  AppliquerDonneesSkin(brut, 1);
  const std::unique_ptr<TFicheParamCoursDeRessource, void (*)(TFicheParamCoursDeRessource*)> fiche(
      brut, [](TFicheParamCoursDeRessource* f) { f->Free(); });
  fiche->ShowModal();
}
