// The service extraction dialog (see the header).
#include "screens/courses/EcrExtractionService.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/ListesFicheExtraction.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/settings/Services.h"

namespace {

TQSbsSkinButton* Bouton(TWinControl* parent, Integer x, Integer y, const std::string& cle, Integer resultat) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, 100, 26);
  b->SetCaption(TraduireCle(cle));
  b->ModalResult = resultat;
  return b;
}

}  // namespace

TFicheExtractionService::TFicheExtractionService(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(740);
  SetClientHeight(330);
  SetCaption(TraduireCle("EcrExtractionServiceTitreFiche"));
  const struct {
    TQSSkinListe** Liste;
    Byte Rubrique;
    const char* Titre;
  } listes[] = {{&ListeMatieres, RF_Matiere, "SupConstMatieres1"},
                {&ListeEnseignants, RF_Professeurs, "SupConstEnseignants1"},
                {&ListeDiplomes, RF_Classes, "SupConstDiplomes2"},
                {&ListeSalles, RF_Salles, "SupConstSalles1"}};
  Integer x = 12;
  for (const auto& l : listes) {
    *l.Liste = CreerListeFicheExtraction(this, l.Rubrique, TraduireCle(l.Titre));
    (*l.Liste)->SetBounds(x, 12, 174, 240);
    (*l.Liste)->SetLargeurColonneParNom("Nom", 152);
    x += 180;
  }
  BtnDepuisExtraction = new TQSSkinCheckBox(this);
  BtnDepuisExtraction->SetParent(this);
  BtnDepuisExtraction->SetBounds(12, 262, 500, 17);
  BtnDepuisExtraction->SetCaption(TraduireCle("EcrExtractionServiceLimiter"));
  BtnRemplacer = Bouton(this, 12, 290, "SupConstExtraire1", mrOk);
  BtnAjouter = Bouton(this, 122, 290, "SupConstAjouter", mrOk);
  BtnEnlever = Bouton(this, 232, 290, "SupConstEnlever1", mrOk);
  BtnAnnuler = Bouton(this, 628, 290, "SupConstAnnuler1", mrCancel);
  BtnAnnuler->Cancel = true;
  BtnRemplacer->OnClick = [this](TObject*) { Remplacer(); };
  BtnAjouter->OnClick = [this](TObject*) { Ajouter(); };
  BtnEnlever->OnClick = [this](TObject*) { Enlever(); };
}

namespace {

void Enregistrer(TypeDemandeService demande, Byte operation) {
  demande.Operation = operation;
  demande.Drapeau = 0;
  // The requests run in their order, the extracted-courses marker after them.
  TableDemandesServices.push_back(std::move(demande));
}

}  // namespace

TypeDemandeService TFicheExtractionService::LireCriteres() const {
  TypeDemandeService d;
  d.Matieres = EntreesFicheExtraction(RF_Matiere);
  d.Enseignants = EntreesFicheExtraction(RF_Professeurs);
  d.Diplomes = EntreesFicheExtraction(RF_Classes);
  d.SallesDemande = EntreesFicheExtraction(RF_Salles);
  for (auto* v : {&d.Matieres, &d.Enseignants, &d.Diplomes, &d.SallesDemande}) std::sort(v->begin(), v->end());
  return d;
}

void TFicheExtractionService::Remplacer() {
  if (BtnDepuisExtraction->Checked()) {
    Enregistrer(LireCriteres(), 1);
    return;
  }
  SupprimerSelectionsServices();
  Enregistrer(LireCriteres(), 0);
}

void TFicheExtractionService::Ajouter() {
  const TypeDemandeService d = LireCriteres();
  if (d.Matieres.empty() && d.Enseignants.empty() && d.Diplomes.empty() && d.SallesDemande.empty()) return;
  Enregistrer(d, 2);
}

void TFicheExtractionService::Enlever() { Enregistrer(LireCriteres(), 3); }

void TFicheExtractionService::ActualiserListes() {
  ActualiserListeFicheExtraction(ListeMatieres, RF_Matiere);
  ActualiserListeFicheExtraction(ListeEnseignants, RF_Professeurs);
  ActualiserListeFicheExtraction(ListeDiplomes, RF_Classes);
  ActualiserListeFicheExtraction(ListeSalles, RF_Salles);
}

void OuvrirExtractionServices() {
  const Integer usage = UsageListesFiche();
  UsageListesFiche() = 3;
  if (DonneesFicheCours* k = DonneesFicheExtraction())
    InitialiserFicheCours(ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                                  : TypeDomaineHebdomadaire::Intervalle(1, 52),
                          *k);
  auto* f = NewForm<TFicheExtractionService>(Application);
  AppliquerDonneesSkin(f, 1);
  const Integer resultat = f->ShowModal();
  f->Free();
  UsageListesFiche() = usage == 3 ? 0 : usage;
  if (resultat == mrOk) {
    CalculerServices();
    RafraichirAffichageCourant(true, true, false, 0);
  }
}
