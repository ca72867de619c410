#include "screens/courses/EcrExtractionCours.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/Sites.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/ListesFicheExtraction.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/LibellesHeures.h"

bool DansPlageExtraction = false;

namespace {

constexpr Integer GrilleX = 770, GrilleY = 254, GrilleLargeur = 330, GrilleHauteur = 200;
constexpr Integer EnteteGrille = 14, HeuresGrille = 36;

// A list of one tick column and one name column, its rows given by the
// two functions (row from 1).
TQSSkinListe* ListeACocher(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                           const std::string& titre, std::function<std::string(Integer)> texte,
                           std::function<bool(Integer)> cochee) {
  auto* l = new TQSSkinListe(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, largeur, hauteur);
  l->SetDefaultRowHeight(17);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetOWKOptions(TOWKOptions{});
  l->Liste()->AjouterColonne(
      "Coche", 20, nullptr, nullptr,
      [l, cochee](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        if (cochee && cochee(l->Liste()->LigneDonnee(row))) liste->Canvas()->TextRect(r, r.Left + 5, r.Top + 1, "X");
      },
      nullptr);
  l->Liste()->AjouterColonne(
      "Nom", largeur - 44,
      [titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, titre);
      },
      nullptr,
      [l, texte](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, texte(l->Liste()->LigneDonnee(row)));
      },
      nullptr);
  return l;
}

template <typename F>
void SurClicLigne(TQSSkinListe* l, F f) {
  l->OnMouseDown = [l, f](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    if (c.Y >= l->FixedRows()) f(l->Liste()->LigneDonnee(c.Y));
  };
}

void Basculer(std::set<Cardinal>& ensemble, Cardinal valeur) {
  if (!ensemble.erase(valeur)) ensemble.insert(valeur);
}

TQSSkinRadioButton* Radio(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& texte,
                          Integer groupe) {
  auto* r = new TQSSkinRadioButton(parent);
  r->SetParent(parent);
  r->SetBounds(x, y, largeur, 17);
  r->SetCaption(texte);
  r->GroupeIndex = groupe;
  return r;
}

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
  // Enter in a least-number field ends its entry without pressing a button.
  for (TQSbsSkinEdit* e : {EditAuMoinsUnProf, EditAuMoinsUneClasse})
    e->OnKeyPress = [e](TObject*, char& key) {
      if (key != '\r') return;
      key = 0;
      e->SetText(std::to_string(NombreLu(e)));
    };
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

  // The weighting, the typologies, the course groupings and the sites.
  Libelle(this, 240, 199, 90, TraduireCle("SupConstPondération2") + " :");
  ComboBoxPonderation = new TQSbsSkinComboBox(this);
  ComboBoxPonderation->SetParent(this);
  ComboBoxPonderation->SetBounds(334, 196, 110, 21);
  ComboBoxPonderation->Items()->Add("");
  ponderations_ = {0};
  UnitePonderations.PourChaque(
      [this] {
        ponderations_.push_back(UnitePonderations.Courant());
        ComboBoxPonderation->Items()->Add(FormatFloat("0.##", double(Ponderations()->Valeur) / 36000.0));
        return false;
      },
      IndexPonderations::Valeur);
  ComboBoxPonderation->SetItemIndex(0);
  Libelle(this, 472, 199, 96, TraduireCle("SupConstPropriété_de4") + " :");
  ComboBoxProprietaire = new TQSbsSkinComboBox(this);
  ComboBoxProprietaire->SetParent(this);
  ComboBoxProprietaire->SetBounds(572, 196, 70, 21);
  proprietaires_ = ChoixCodesUtilisateurs(false);
  for (const std::string& c : proprietaires_) ComboBoxProprietaire->Items()->Add(c);
  ComboBoxProprietaire->SetItemIndex(0);
  Libelle(this, 472, 229, 96, TraduireCle("SupConstAccessible_à3") + " :");
  ComboBoxAcces = new TQSbsSkinComboBox(this);
  ComboBoxAcces->SetParent(this);
  ComboBoxAcces->SetBounds(572, 226, 70, 21);
  acces_ = ChoixCodesUtilisateurs(true);
  for (const std::string& c : acces_) ComboBoxAcces->Items()->Add(c);
  ComboBoxAcces->SetItemIndex(0);
  UniteTypologies.PourChaque(
      [this] {
        typologies_.push_back(UniteTypologies.Courant());
        return false;
      },
      IndexTypologies::Nom);
  ListeTypologie = ListeACocher(
      this, 770, 12, 160, 120, TraduireCle("SupConstTypologie1"),
      [this](Integer ligne) -> std::string {
        if (ligne < 1 || ligne > Integer(typologies_.size())) return {};
        TGardePosition garde(UniteTypologies);
        return XiLire(TableTypologies(), typologies_[std::size_t(ligne - 1)]) ? LireChaineCourte(TableTypologies()->Nom, 13)
                                                                             : std::string();
      },
      [this](Integer ligne) {
        return ligne >= 1 && ligne <= Integer(typologies_.size()) &&
               typologiesChoisies_.count(typologies_[std::size_t(ligne - 1)]) != 0;
      });
  ListeTypologie->ActualiserNombreLignes(Integer(typologies_.size()), 0, 1);
  SurClicLigne(ListeTypologie, [this](Integer ligne) { BasculerTypologie(ligne); });
  regroupements_ = {0};
  UniteRegroupements.PourChaque(
      [this] {
        regroupements_.push_back(UniteRegroupements.Courant());
        return false;
      },
      IndexRegroupements::Nom);
  ListeRegroupementCours = ListeACocher(
      this, 940, 12, 160, 120, TraduireCle("EcrExtCrRegroupement"),
      [this](Integer ligne) -> std::string {
        if (ligne == 1) return TraduireCle("SupConstAucun1");
        if (ligne < 2 || ligne > Integer(regroupements_.size())) return {};
        TGardePosition garde(UniteRegroupements);
        return XiLire(TableRegroupements(), regroupements_[std::size_t(ligne - 1)])
                   ? LireChaineCourte(TableRegroupements()->Nom, 8)
                   : std::string();
      },
      [this](Integer ligne) {
        return ligne >= 1 && ligne <= Integer(regroupements_.size()) &&
               regroupementsChoisis_.count(regroupements_[std::size_t(ligne - 1)]) != 0;
      });
  ListeRegroupementCours->ActualiserNombreLignes(Integer(regroupements_.size()), 0, 1);
  SurClicLigne(ListeRegroupementCours, [this](Integer ligne) { BasculerRegroupement(ligne); });
  TSites* sites = SitesInstance();
  const bool avecSites = sites && sites->AvecSites();
  sites_ = {0};
  if (avecSites)
    for (Integer r = 0; r < sites->NombreSites(); ++r) sites_.push_back(sites->SiteDeRang(r));
  ListeSite = ListeACocher(
      this, 770, 140, 330, 90, TraduireCle("EcrExtRessourceSites"),
      [this, sites](Integer ligne) -> std::string {
        if (ligne == 1) return TraduireCle("SupConstAucun1");
        if (ligne == Integer(sites_.size()) + 1) return TraduireCle("EcrCoursAffSiteAucunAvecIncohérence");
        return sites && ligne >= 2 && ligne <= Integer(sites_.size()) ? sites->NomSite(sites_[std::size_t(ligne - 1)])
                                                                     : std::string();
      },
      [this](Integer ligne) {
        if (ligne == Integer(sites_.size()) + 1) return sitesIncoherents_;
        return ligne >= 1 && ligne <= Integer(sites_.size()) && sitesChoisis_.count(sites_[std::size_t(ligne - 1)]) != 0;
      });
  ListeSite->ActualiserNombreLignes(Integer(sites_.size()) + 1, 0, 1);
  SurClicLigne(ListeSite, [this](Integer ligne) { BasculerSite(ligne); });
  ListeSite->SetVisible(avecSites);

  // The range of places.
  EnTete(this, 770, GrilleY - 18, "EcrExtCrChoixPlage");
  GrilleExtraction = new TPaintBox(this);
  GrilleExtraction->SetParent(this);
  GrilleExtraction->SetBounds(GrilleX, GrilleY, GrilleLargeur, GrilleHauteur);
  GrilleExtraction->OnPaint = [this](TObject*) { DessinerGrille(); };
  GrilleExtraction->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) CommencerGlissement(CelluleEnPosition(x, y));
  };
  GrilleExtraction->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
    if (glissement_) PoursuivreGlissement(CelluleEnPosition(x, y));
  };
  GrilleExtraction->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { TerminerGlissement(); };
  RBChevauchantPlage = Radio(this, 770, GrilleY + GrilleHauteur + 6, 165, TraduireCle("EcrExtCrCoursChevauchantPlage"), 2);
  RBDansPlage = Radio(this, 940, GrilleY + GrilleHauteur + 6, 165, TraduireCle("EcrExtCrCoursDansLaPlage"), 2);
  (DansPlageExtraction ? RBDansPlage : RBChevauchantPlage)->SetChecked(true);
  RBDansPlage->OnClick = [](TObject*) { DansPlageExtraction = true; };
  RBChevauchantPlage->OnClick = [](TObject*) { DansPlageExtraction = false; };

  // The subjects and resources of the extraction card.
  BtnRadioToutesLesRessources = Radio(this, 16, 352, 230, TraduireCle("EcrExtCrToutesLesRessources"), 3);
  BtnRadioAuMoinsUneRessource = Radio(
      this, 250, 352, 300, TraduireCle("EcrExtCrAuMoinsUneRessource") + " " + TraduireCle("EcrExtCrRessource"), 3);
  BtnRadioToutesLesRessources->SetChecked(true);
  // One list per heading of the card, a click on its heading row opening the pick list.
  static const char* const titres[NombreRubriquesFiche] = {
      "SupConstMatieres1", "SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
      "EcrExtCrPartiesTD", "SupConstOptions1", "SupConstSalles1"};
  for (Integer r = 0; r < NombreRubriquesFiche; ++r) {
    ListesFiche[std::size_t(r)] = CreerListeFicheExtraction(this, Byte(r), TraduireCle(titres[r]));
    ListesFiche[std::size_t(r)]->SetBounds(16 + r * 104, 372, 102, 110);
    ListesFiche[std::size_t(r)]->SetLargeurColonneParNom("Nom", 80);
  }
  BtnDepuisListeCrs->SetTop(492);
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}) b->SetTop(518);
  SetClientWidth(1116);
  SetClientHeight(556);
  if (TQSSkinCustomDomaine* l1 = DomaineExtraction->Domaine(1))
    if (ParametresBase()) l1->SetSemainesMarquees(ParametresBase()->DomaineVerrouillage());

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
  const Integer p = ComboBoxPonderation->ItemIndex();
  c.Ponderation = p > 0 && std::size_t(p) < ponderations_.size() ? ponderations_[std::size_t(p)] : 0;
  c.Proprietaire = CodeChoisi(proprietaires_, ComboBoxProprietaire->ItemIndex());
  c.Acces = CodeChoisi(acces_, ComboBoxAcces->ItemIndex());
  c.Typologies = typologiesChoisies_;
  c.Regroupements = regroupementsChoisis_;
  c.Sites = sitesChoisis_;
  c.SitesIncoherents = sitesIncoherents_;
  c.Places = places_;
  c.EntierementDansPlage = RBDansPlage->Checked();
  if (DonneesFicheCours* k = DonneesFicheExtraction()) CriteresDepuisFiche(*k, c);
  c.ToutesLesRessources = BtnRadioToutesLesRessources->Checked();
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

void TFicheExtractionCours::BasculerTypologie(Integer ligne) {
  if (ligne < 1 || ligne > Integer(typologies_.size())) return;
  Basculer(typologiesChoisies_, typologies_[std::size_t(ligne - 1)]);
  ListeTypologie->Liste()->Invalidate();
}

void TFicheExtractionCours::BasculerRegroupement(Integer ligne) {
  if (ligne < 1 || ligne > Integer(regroupements_.size())) return;
  Basculer(regroupementsChoisis_, regroupements_[std::size_t(ligne - 1)]);
  ListeRegroupementCours->Liste()->Invalidate();
}

void TFicheExtractionCours::BasculerSite(Integer ligne) {
  if (ligne == Integer(sites_.size()) + 1)
    sitesIncoherents_ = !sitesIncoherents_;
  else if (ligne >= 1 && ligne <= Integer(sites_.size()))
    Basculer(sitesChoisis_, sites_[std::size_t(ligne - 1)]);
  ListeSite->Liste()->Invalidate();
}

Integer TFicheExtractionCours::CelluleEnPosition(Integer x, Integer y) const {
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = std::max<Integer>(1, PlacesParJour());
  const Integer largeur = std::max<Integer>(1, (GrilleLargeur - HeuresGrille) / jours);
  const Integer hauteur = std::max<Integer>(1, (GrilleHauteur - EnteteGrille) / pas);
  const Integer colonne = std::clamp<Integer>((x - HeuresGrille) / largeur, 0, jours - 1);
  const Integer ligne = std::clamp<Integer>((y - EnteteGrille) / hauteur, 0, pas - 1);
  return ligne + colonne * pas;
}

void TFicheExtractionCours::CommencerGlissement(Integer cellule) {
  glissement_ = true;
  premiere_ = courante_ = cellule;
  copie_ = places_;
  places_ = SelectionGlissee(copie_, premiere_, courante_, std::max<Integer>(1, PlacesParJour()));
  GrilleExtraction->Invalidate();
}

void TFicheExtractionCours::PoursuivreGlissement(Integer cellule) {
  if (!glissement_ || cellule == courante_) return;
  courante_ = cellule;
  places_ = SelectionGlissee(copie_, premiere_, courante_, std::max<Integer>(1, PlacesParJour()));
  GrilleExtraction->Invalidate();
}

void TFicheExtractionCours::TerminerGlissement() { glissement_ = false; }

void TFicheExtractionCours::DessinerGrille() {
  TCanvas* c = GrilleExtraction->Canvas();
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), pas = std::max<Integer>(1, PlacesParJour());
  const Integer largeur = std::max<Integer>(1, (GrilleLargeur - HeuresGrille) / jours);
  const Integer hauteur = std::max<Integer>(1, (GrilleHauteur - EnteteGrille) / pas);
  c->Brush()->SetColor(TColor(0xF0F0F0));
  c->FillRect(TRect{0, 0, GrilleLargeur, GrilleHauteur});
  for (Integer j = 0; j < jours; ++j) {
    const Integer x = HeuresGrille + j * largeur;
    const Integer jour = ParametresBase() ? ParametresBase()->JourOuvreDeRang(j) : j;
    c->TextRect(TRect{x, 0, x + largeur, EnteteGrille}, x + 2, 0, NomDuJour(jour, false, true, false));
  }
  for (Integer s = 0; s < pas; ++s) {
    const Integer y = EnteteGrille + s * hauteur;
    c->Brush()->SetColor(TColor(0xF0F0F0));
    c->TextRect(TRect{0, y, HeuresGrille, y + hauteur}, 2, y, TexteLibelleHeure(LigneLibellesDebut, s));
    for (Integer j = 0; j < jours; ++j) {
      c->Brush()->SetColor(places_.count(Cardinal(s + j * pas)) ? TColor(0xFF0000) : TColor(0xFFFFFF));
      c->Pen()->SetColor(TColor(0xC0C0C0));
      c->Rectangle(HeuresGrille + j * largeur, y, HeuresGrille + (j + 1) * largeur + 1, y + hauteur + 1);
    }
  }
}

void OuvrirExtractionCours() {
  const Integer usage = UsageListesFiche();
  UsageListesFiche() = 3;
  ServicesHotesAffichage.MasquerFicheCours();
  auto* f = NewForm<TFicheExtractionCours>(Application);
  AppliquerDonneesSkin(f, 1);
  f->ShowModal();
  f->Free();
  UsageListesFiche() = usage == 3 ? 0 : usage;
}
