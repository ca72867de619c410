#include "screens/courses/EcrCreationCours.h"

#include <algorithm>

#include "containers/TableIndices.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

constexpr Integer Largeur = 420;

// Whether the creation dialog is open (the card of no course is then computed).
bool CreationOuverte = false;
TFicheCreation* Ouverte = nullptr;

TypeDomaineHebdomadaire SemainesModifiables() {
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : TypeDomaineHebdomadaire();
}

TLabel* Libelle(TWinControl* parent, const std::string& texte, Integer x, Integer y, Integer l) {
  auto* e = new TLabel(parent);
  e->SetParent(parent);
  e->SetBounds(x, y, l, 17);
  e->SetCaption(texte);
  return e;
}

TQSSkinCheckBox* Boite(TWinControl* parent, const std::string& texte, Integer x, Integer y) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetBounds(x, y, 180, 17);
  c->SetCaption(texte);
  return c;
}

}  // namespace

TFicheCreation::TFicheCreation(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poOwnerFormCenter);
  SetClientWidth(Largeur);
  SetCaption(TraduireCle("EcrCreatTitreFenetre"));
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  LabelNombre = Libelle(this, TraduireCle("EcrCreatNombreExemplaires"), 15, 14, 200);
  ComboBoxExemplaire = new TComboBox(this);
  ComboBoxExemplaire->SetParent(this);
  ComboBoxExemplaire->SetBounds(220, 10, 60, 22);
  for (Integer n = 1; n <= 10; ++n) ComboBoxExemplaire->Items()->Add(std::to_string(n));
  ComboBoxExemplaire->SetItemIndex(0);
  LabelDuree = Libelle(this, TraduireCle("SupConstDurée_:4"), 15, 44, 200);
  ComboBoxDuree = new TComboBox(this);
  ComboBoxDuree->SetParent(this);
  ComboBoxDuree->SetBounds(220, 40, 100, 22);
  const Integer places = std::max<Integer>(1, NombrePlacesParJour());
  for (Integer n = 1; n <= places; ++n) ComboBoxDuree->Items()->Add(TexteHeure(2 * n));
  const Integer duree = Integer(ValeursCreationCours().Duree);
  ComboBoxDuree->SetItemIndex(duree >= 1 && duree <= places ? duree - 1 : 0);

  BtnPlaceFixe = new TRadioButton(this);
  BtnPlaceFixe->SetParent(this);
  BtnPlaceFixe->SetBounds(15, 80, 180, 17);
  BtnPlaceFixe->SetCaption(TraduireCle("SupConstPlace_fixe2"));
  BtnPlaceVariable = new TRadioButton(this);
  BtnPlaceVariable->SetParent(this);
  BtnPlaceVariable->SetBounds(215, 80, 180, 17);
  BtnPlaceVariable->SetCaption(TraduireCle("SupConstPlace_variable2"));
  CheckBoxMobilesFixe = Boite(this, TraduireCle("SupConstSéances_mobiles3"), 30, 102);
  CheckBoxMobilesVariable = Boite(this, TraduireCle("SupConstSéances_mobiles3"), 230, 102);
  CheckBoxCumulables = Boite(this, TraduireCle("SupConstSéances_cumulables3"), 230, 124);
  CheckBoxNonPlacable = Boite(this, TraduireCle("SupConstNon_plaçable3"), 15, 156);
  BtnPlaceFixe->SetChecked(true);
  boites_.MemoireSeances = k.NombreSeances;
  Synchroniser();

  // The boxes notify every change, from code too: only a change the rules
  // have not made yet runs them.
  BtnPlaceFixe->OnClick = [this](TObject*) {
    if (!boites_.PlaceFixe) boites_.ChoisirPlaceFixe(*DonneesFicheCoursCreation());
    Synchroniser();
  };
  BtnPlaceVariable->OnClick = [this](TObject*) {
    if (boites_.PlaceFixe) boites_.ChoisirPlaceVariable(*DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxMobilesFixe->OnClick = [this](TObject*) {
    if (CheckBoxMobilesFixe->Checked() != boites_.MobilesFixe)
      boites_.CocherMobilesFixe(CheckBoxMobilesFixe->Checked(), *DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxMobilesVariable->OnClick = [this](TObject*) {
    if (CheckBoxMobilesVariable->Checked() != boites_.MobilesVariable)
      boites_.CocherMobilesVariable(CheckBoxMobilesVariable->Checked(), *DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxCumulables->OnClick = [this](TObject*) {
    if (CheckBoxCumulables->Checked() != boites_.Cumulables)
      boites_.CocherCumulables(CheckBoxCumulables->Checked(), *DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxNonPlacable->OnClick = [this](TObject*) {
    if (CheckBoxNonPlacable->Checked() != boites_.NonPlacable) {
      DonneesFicheCours& f = *DonneesFicheCoursCreation();
      boites_.CocherNonPlacable(CheckBoxNonPlacable->Checked(), f);
      f.Etats[CE_NonPlacable] = boites_.NonPlacable ? 1 : 0;
    }
    Synchroniser();
  };

  BtnAnnuler = new TQSbsSkinButton(this);
  BtnAnnuler->SetParent(this);
  BtnAnnuler->SetCaption(TraduireCle("SupConstAnnuler"));
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->SetBounds(Largeur - 250, 190, 110, 26);
  BtnCreer = new TQSbsSkinButton(this);
  BtnCreer->SetParent(this);
  BtnCreer->SetCaption(TraduireCle("EcrCreatCreer"));
  BtnCreer->SetBounds(Largeur - 125, 190, 110, 26);
  BtnCreer->OnClick = [this](TObject*) { BtnCreerClick(); };
  SetClientHeight(226);
  VerifierCreationPossible();
}

void TFicheCreation::Synchroniser() {
  BtnPlaceFixe->SetChecked(boites_.PlaceFixe);
  BtnPlaceVariable->SetChecked(!boites_.PlaceFixe);
  const std::pair<TQSSkinCheckBox*, std::pair<bool, bool>> etats[] = {
      {CheckBoxMobilesFixe, {boites_.MobilesFixe, boites_.MobilesFixeActif}},
      {CheckBoxMobilesVariable, {boites_.MobilesVariable, boites_.MobilesVariableActif}},
      {CheckBoxCumulables, {boites_.Cumulables, boites_.CumulablesActif}}};
  for (const auto& [boite, etat] : etats) {
    boite->SetCheckedSansNotification(etat.first);
    boite->SetEnabled(etat.second && boites_.PlacementActif);
  }
  BtnPlaceFixe->SetEnabled(boites_.PlacementActif);
  BtnPlaceVariable->SetEnabled(boites_.PlacementActif);
  if (BtnCreer) VerifierCreationPossible();
}

void TFicheCreation::VerifierCreationPossible() {
  const TVerificationCreation v = ::VerifierCreationPossible(*DonneesFicheCoursCreation());
  if (v.Alerte)
    AfficherMessageHook(8, TraduireCle("EcrCreatAlerte1") + "\n" + TraduireCle("EcrCreatAlerte2"),
                        TraduireCle("EcrCreatAlerteTitre"), MB_Ok);
  BtnCreer->SetEnabled(v.CreerActif);
}

void TFicheCreation::BtnCreerClick() {
  BtnCreer->SetEnabled(false);
  crees_ = CreerCoursDeFicheCreation(ComboBoxExemplaire->ItemIndex() + 1, ComboBoxDuree->ItemIndex() + 1);
  SetModalResult(mrOk);
}

bool PreparerFicheCreation() {
  const TypeDomaineHebdomadaire modifiables = SemainesModifiables();
  if (!OuvertureCreationPossible(modifiables, TypeDomaineHebdomadaire())) {
    AfficherMessageHook(8, TraduireCle("EcrCreatActivezAuMoinsUneSemaine"),
                        TraduireCle("EcrCreatCreationDeCoursImpossible"), MB_Ok);
    return false;
  }
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  InitialiserFicheCours(modifiables, k);
  k.SemainesCours = k.SemainesPotentielles = modifiables;
  k.NombreSeances = TMethodesDomaine::NombreSemaines(modifiables);
  k.PlaceVariable = 0;
  k.ModeSeances = 0;
  k.CoursProteges = 0;
  return true;
}

std::vector<Cardinal> CreerCoursDeFicheCreation(Integer exemplaires, Integer duree, Cardinal site,
                                                const std::string& memo) {
  std::vector<Cardinal> crees;
  DonneesFicheCours* k = DonneesFicheCoursCreation();
  if (!k || ModeTravail == ModeConsultation || !DroitCreerCours()) return crees;
  k->Duree = duree;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const TypeDomaineHebdomadaire ouvertes =
      ParametresBase() ? annee - ParametresBase()->DomaineVerrouillage() : annee;
  const std::string texte = Trim(memo).substr(0, 255);
  TypeTableIndices selection{};
  for (Integer n = 0; n < std::clamp<Integer>(exemplaires, 1, 10); ++n) {
    if (!EnregistrerFicheCours(*k, false)) continue;
    const Cardinal cours = CoursCourant();
    // Each copy is the current course while it takes its site and memo.
    if (site != 0 && LireCours(cours)) ModifierSiteCours(site, ouvertes);
    if (!texte.empty() && LireCours(cours)) ModifierMemoCours(texte, annee);
    crees.push_back(cours);
    TableIndAjouterTrie(selection, cours);
  }
  if (!crees.empty()) SelectionnerCours(selection, true);
  TableIndLiberer(selection);
  SignalerModificationDonnees();
  return crees;
}

void OuvrirCreationCours() {
  if (SaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    if (SaisieEnPlaceEnCours()) return;
  }
  if (!DonneesFicheCoursCreation()) return;
  CreationOuverte = true;
  if (PreparerFicheCreation()) {
    const Integer usage = UsageListesFiche();
    UsageListesFiche() = MEC_Creation;
    TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
    Ouverte = f;
    f->ShowModal();
    Ouverte = nullptr;
    f->Free();
    UsageListesFiche() = usage;
    InitialiserFicheCours(SemainesModifiables(), *DonneesFicheCoursCreation());
  }
  CreationOuverte = false;
}

TFicheCreation* FicheCreationOuverte() { return Ouverte; }

void InstallerCreationCours() { CreationCoursOuverteHook = [] { return CreationOuverte; }; }
void DesinstallerCreationCours() { CreationCoursOuverteHook = THook<bool()>(); }
