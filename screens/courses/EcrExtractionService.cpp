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

// A heading's list of the card (Option the heading).
TControl* CreerListeRubrique(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerListeFicheExtraction(f, d, parent);
}
const TGenreControle GenreListeRubriqueService{&CreerListeRubrique};

// The card's lists of the subjects, teachers, classes and rooms (Option
// the heading), under them the limit to the extracted courses and the
// buttons.
const TDescriptionControle kControles[] = {
    {&GenreListeRubriqueService, SansNom(Q_MEMBRE(TFicheExtractionService, ListeMatieres)), nullptr, 12, 12, 174, 240, nullptr, nullptr, RF_Matiere},
    {&GenreListeRubriqueService, SansNom(Q_MEMBRE(TFicheExtractionService, ListeEnseignants)), nullptr, 192, 12, 174, 240, nullptr, nullptr,
     RF_Professeurs},
    {&GenreListeRubriqueService, SansNom(Q_MEMBRE(TFicheExtractionService, ListeDiplomes)), nullptr, 372, 12, 174, 240, nullptr, nullptr, RF_Classes},
    {&GenreListeRubriqueService, SansNom(Q_MEMBRE(TFicheExtractionService, ListeSalles)), nullptr, 552, 12, 174, 240, nullptr, nullptr, RF_Salles},
    {kCase, SansNom(Q_MEMBRE(TFicheExtractionService, BtnDepuisExtraction)), nullptr, 12, 262, 500, 17, "EcrExtractionServiceLimiter"},
    {kBouton, SansNom(Q_MEMBRE(TFicheExtractionService, BtnRemplacer)), nullptr, 12, 290, 100, 26, "SupConstExtraire1"},
    {kBouton, SansNom(Q_MEMBRE(TFicheExtractionService, BtnAjouter)), nullptr, 122, 290, 100, 26, "SupConstAjouter"},
    {kBouton, SansNom(Q_MEMBRE(TFicheExtractionService, BtnEnlever)), nullptr, 232, 290, 100, 26, "SupConstEnlever1"},
    {kBouton, SansNom(Q_MEMBRE(TFicheExtractionService, BtnAnnuler)), nullptr, 628, 290, 100, 26, "SupConstAnnuler1"},
};

}  // namespace

TFicheExtractionService::TFicheExtractionService(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(740);
  SetClientHeight(330);
  SetCaption(TraduireCle("EcrExtractionServiceTitreFiche"));
  controles_.Construire(kControles);
  for (TQSSkinListe* l : {ListeMatieres, ListeEnseignants, ListeDiplomes, ListeSalles})
    l->SetLargeurColonneParNom("Nom", 152);
  for (TQSbsSkinButton* b : {BtnRemplacer, BtnAjouter, BtnEnlever}) b->ModalResult = mrOk;
  BtnAnnuler->ModalResult = mrCancel;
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
