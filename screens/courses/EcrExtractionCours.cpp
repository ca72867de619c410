#include "screens/courses/EcrExtractionCours.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

TQSSkinCheckBox* Case(TWinControl* parent, Integer x, Integer y, const std::string& cle) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, 200, 17);
  c->SetCaption(TraduireCle(cle));
  return c;
}

TLabel* EnTete(TWinControl* parent, Integer x, Integer y, const std::string& cle) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, 220, 15);
  l->SetCaption(TraduireCle(cle));
  l->Font()->SetStyle({fsBold});
  return l;
}

TLabel* Libelle(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& texte) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, largeur, 15);
  l->SetCaption(texte);
  return l;
}

TQSbsSkinEdit* Nombre(TWinControl* parent, Integer x, Integer y) {
  auto* e = new TQSbsSkinEdit(parent);
  e->SetParent(parent);
  e->SetBounds(x, y, 40, 21);
  e->SetText("0");
  return e;
}

Integer NombreLu(const TQSbsSkinEdit* e) { return std::max<Integer>(0, StrToIntDef(e->Text(), 0)); }

TQSbsSkinButton* Bouton(TWinControl* parent, Integer x, Integer y, const std::string& cle, Integer tag) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, 100, 26);
  b->SetCaption(TraduireCle(cle));
  b->Tag = tag;
  b->ModalResult = tag < 0 ? mrCancel : mrOk;
  return b;
}

TEtatCase EtatDe(const TQSSkinCheckBox* c) {
  if (c->State() == cbGrayed) return TEtatCase::Grisee;
  return c->Checked() ? TEtatCase::Cochee : TEtatCase::NonCochee;
}

TCheckBoxState EtatBoite(TEtatCase e) {
  if (e == TEtatCase::Grisee) return cbGrayed;
  return e == TEtatCase::Cochee ? cbChecked : cbUnchecked;
}

}  // namespace

TFicheExtractionCours::TFicheExtractionCours(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(760);
  SetClientHeight(394);
  SetCaption(TraduireCle("EcrExtCrExtractionDesCours"));
  LabelEtat = EnTete(this, 16, 12, "SupConstEtat_des_cours3");
  CheckBoxVerrouilles = Case(this, 16, 34, "EcrExtCrVerrouilles");
  CheckBoxPlaces = Case(this, 16, 54, "SupConstPlacés2");
  CheckBoxNonPlaces = Case(this, 16, 74, "SupConstNon_placés3");
  CheckBoxNonPlacables = Case(this, 16, 94, "EcrExtCrNonPlacables");
  CheckBoxEnEchec = Case(this, 16, 114, "EcrExtCrEnEchec");
  CheckBoxFractionnes = Case(this, 16, 144, "EcrExtCrFractionnes");
  CheckBoxNonFractionnes = Case(this, 16, 164, "EcrExtCrNonFractionnes");

  LabelProprietes = EnTete(this, 246, 12, "SupConstPropriétés_de_placement5");
  CheckBoxFixe = Case(this, 246, 34, "SupConstPlace_fixe2");
  CheckBoxFixeMobiles = Case(this, 262, 54, "SupConstSéances_mobiles3");
  CheckBoxFixeDetermines = Case(this, 262, 74, "SupConstSéances_non_mobiles4");
  CheckBoxVariable = Case(this, 246, 98, "SupConstPlace_variable2");
  CheckBoxVariableMobiles = Case(this, 262, 118, "SupConstSéances_mobiles3");
  CheckBoxVariableCumulables = Case(this, 262, 138, "SupConstSéances_cumulables3");
  CheckBoxVariableDetermines = Case(this, 262, 158, "EcrExtCrVariableDetermines");

  Libelle(this, 16, 199, 90, TraduireCle("SupConstDurée") + " :");
  ComboBoxDuree = new TQSbsSkinComboBox(this);
  ComboBoxDuree->SetParent(this);
  ComboBoxDuree->SetBounds(110, 196, 110, 21);
  ComboBoxDuree->Items()->Add("");
  for (Integer i = 1; i <= PlacesParJour(); ++i) ComboBoxDuree->Items()->Add(TexteHeure(2 * i));
  ComboBoxDuree->SetItemIndex(0);
  Libelle(this, 16, 229, 150, TraduireCle("EcrExtCrCoursAyant") + " " + TraduireCle("EcrExtCrauMoins"));
  EditAuMoinsUnProf = Nombre(this, 170, 226);
  Libelle(this, 216, 229, 90, TraduireCle("EcrExtCrProfesseurs"));
  EditAuMoinsUneClasse = Nombre(this, 306, 226);
  Libelle(this, 352, 229, 110, TraduireCle("EcrExtCrDiplomes"));

  DomaineExtraction = new TQSSkinObjetDomaine(this);
  DomaineExtraction->SetParent(this);
  DomaineExtraction->SetBounds(16, 254, 728, 60);
  PreparerObjetDomaineEtEditeurs(1, DomaineExtraction, 20);
  if (ParametresBase()) DomaineExtraction->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l1 = DomaineExtraction->Domaine(1)) {
    l1->SetLibelle(TraduireCle("SupConstPériode2"));
    if (ParametresUtilisateur()) l1->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
    l1->SetSemainesEnRelief(TypeDomaineHebdomadaire::Intervalle(1, 52));
  }

  BtnDepuisListeCrs = Case(this, 16, 326, "EcrExtCrLimiterRechercheCoursDejaExtraits");
  BtnDepuisListeCrs->SetWidth(440);
  BtnExtraire = Bouton(this, 16, 354, "SupConstExtraire1", ME_Remplacer);
  BtnAjouter = Bouton(this, 126, 354, "SupConstAjouter", ME_Ajouter);
  BtnEnlever = Bouton(this, 236, 354, "SupConstEnlever1", ME_Enlever);
  BtnAnnuler = Bouton(this, 644, 354, "SupConstAnnuler", -1);
  BtnAnnuler->Cancel = true;
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever})
    b->OnClick = [this, mode = TModeExtraction(b->Tag)](TObject*) { Extraire(mode); };

  CheckBoxFixe->OnClick = [this](TObject*) {
    ClicMaitre(CheckBoxFixe, fixe_, {CheckBoxFixeMobiles, CheckBoxFixeDetermines});
  };
  for (TQSSkinCheckBox* c : {CheckBoxFixeMobiles, CheckBoxFixeDetermines})
    c->OnClick = [this](TObject*) {
      ClicSousCase(CheckBoxFixe, fixe_, {CheckBoxFixeMobiles, CheckBoxFixeDetermines});
    };
  CheckBoxVariable->OnClick = [this](TObject*) {
    ClicMaitre(CheckBoxVariable, variable_,
               {CheckBoxVariableMobiles, CheckBoxVariableCumulables, CheckBoxVariableDetermines});
  };
  for (TQSSkinCheckBox* c : {CheckBoxVariableMobiles, CheckBoxVariableCumulables, CheckBoxVariableDetermines})
    c->OnClick = [this](TObject*) {
      ClicSousCase(CheckBoxVariable, variable_,
                   {CheckBoxVariableMobiles, CheckBoxVariableCumulables, CheckBoxVariableDetermines});
    };
}

void TFicheExtractionCours::ClicMaitre(TQSSkinCheckBox* maitre, TEtatCase& etat,
                                       std::initializer_list<TQSSkinCheckBox*> sous) {
  if (miseAJour_) return;
  miseAJour_ = true;
  etat = ClicCaseMaitre(etat);
  maitre->SetState(EtatBoite(etat));
  for (TQSSkinCheckBox* c : sous) c->SetChecked(etat == TEtatCase::Cochee);
  miseAJour_ = false;
}

void TFicheExtractionCours::ClicSousCase(TQSSkinCheckBox* maitre, TEtatCase& etat,
                                         std::initializer_list<TQSSkinCheckBox*> sous) {
  if (miseAJour_) return;
  miseAJour_ = true;
  Integer cochees = 0;
  for (TQSSkinCheckBox* c : sous) cochees += c->Checked() ? 1 : 0;
  etat = EtatCaseMaitre(cochees, Integer(sous.size()));
  maitre->SetState(EtatBoite(etat));
  miseAJour_ = false;
}

TCasesExtraction TFicheExtractionCours::Cases() const {
  TCasesExtraction k;
  k.Verrouilles = CheckBoxVerrouilles->Checked();
  k.Places = CheckBoxPlaces->Checked();
  k.NonPlaces = CheckBoxNonPlaces->Checked();
  k.NonPlacables = CheckBoxNonPlacables->Checked();
  k.EnEchec = CheckBoxEnEchec->Checked();
  k.Fractionnes = CheckBoxFractionnes->Checked();
  k.NonFractionnes = CheckBoxNonFractionnes->Checked();
  k.Fixe = EtatDe(CheckBoxFixe);
  k.Variable = EtatDe(CheckBoxVariable);
  k.FixeDetermines = CheckBoxFixeDetermines->Checked();
  k.FixeMobiles = CheckBoxFixeMobiles->Checked();
  k.VariableDetermines = CheckBoxVariableDetermines->Checked();
  k.VariableMobiles = CheckBoxVariableMobiles->Checked();
  k.VariableCumulables = CheckBoxVariableCumulables->Checked();
  return k;
}

TCriteresExtractionCours TFicheExtractionCours::Criteres() const {
  TCriteresExtractionCours c;
  AppliquerCasesExtraction(Cases(), c);
  c.Duree = Cardinal(std::max<Integer>(0, ComboBoxDuree->ItemIndex()));
  c.MinimumProfesseurs = NombreLu(EditAuMoinsUnProf);
  c.MinimumClasses = NombreLu(EditAuMoinsUneClasse);
  if (TQSSkinCustomDomaine* l1 = DomaineExtraction->Domaine(1)) c.Semaines = l1->Domaine();
  return c;
}

void TFicheExtractionCours::Extraire(TModeExtraction mode) {
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->SetEnabled(false);
  const TCriteresExtractionCours criteres = Criteres();
  ExtraireCoursSelonCriteres(criteres, mode, BtnDepuisListeCrs->Checked());
  if (TParametresUtilisateur* p = ParametresUtilisateur()) {
    const TypeDomaineHebdomadaire travail = p->Valeurs().DomaineTravail;
    if (!(criteres.Semaines - travail).EstVide() &&
        ServicesExtractionCours.Question(TraduireCle("EcrExtCrConfirmationPeriode")))
      ChangerPeriodeTravail(travail + criteres.Semaines);
  }
  ServicesExtractionCours.ActualiserVuesCours({});
}

void OuvrirExtractionCours() {
  auto* f = NewForm<TFicheExtractionCours>(Application);
  AppliquerDonneesSkin(f, 1);
  f->ShowModal();
  f->Free();
}
