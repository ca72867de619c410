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
    {.Genre = &GenreListeRubriqueService, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, ListeMatieres)), .X = 12,
     .Y = 12, .L = 174, .H = 240, .Option = RF_Matiere},
    {.Genre = &GenreListeRubriqueService, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, ListeEnseignants)),
     .X = 192, .Y = 12, .L = 174, .H = 240, .Option = RF_Professeurs},
    {.Genre = &GenreListeRubriqueService, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, ListeDiplomes)), .X = 372,
     .Y = 12, .L = 174, .H = 240, .Option = RF_Classes},
    {.Genre = &GenreListeRubriqueService, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, ListeSalles)), .X = 552,
     .Y = 12, .L = 174, .H = 240, .Option = RF_Salles},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, BtnDepuisExtraction)), .X = 12, .Y = 262,
     .L = 500, .H = 17, .Legende = "EcrExtractionServiceLimiter"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, BtnRemplacer)), .X = 12, .Y = 290, .L = 100,
     .H = 26, .Legende = "SupConstExtraire1"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, BtnAjouter)), .X = 122, .Y = 290, .L = 100,
     .H = 26, .Legende = "SupConstAjouter"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, BtnEnlever)), .X = 232, .Y = 290, .L = 100,
     .H = 26, .Legende = "SupConstEnlever1"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExtractionService, BtnAnnuler)), .X = 628, .Y = 290, .L = 100,
     .H = 26, .Legende = "SupConstAnnuler1"},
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
  // The three actions close the dialog with mrOk, while their handlers below do no more than
  // record a request. The services are computed once ShowModal has returned, in
  // OuvrirExtractionServices.
  for (TQSbsSkinButton* b : {BtnRemplacer, BtnAjouter, BtnEnlever}) b->ModalResult = mrOk;
  BtnAnnuler->ModalResult = mrCancel;
  // Escape acts as this button, so it leaves without a request being recorded.
  BtnAnnuler->Cancel = true;
  BtnRemplacer->OnClick = [this](TObject*) { Remplacer(); };
  BtnAjouter->OnClick = [this](TObject*) { Ajouter(); };
  BtnEnlever->OnClick = [this](TObject*) { Enlever(); };
}

namespace {

// Files one request under its operation code: 0 replaces, 1 replaces within the services already
// extracted, 2 adds, 3 removes. The criteria come by value, so the caller's copy stays as it was
// and this one can be moved into the table.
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
  // Whatever the order in which the entries were put in the lists, a request holds its four sets
  // in ascending order.
  for (auto* v : {&d.Matieres, &d.Enseignants, &d.Diplomes, &d.SallesDemande}) std::sort(v->begin(), v->end());
  return d;
}

void TFicheExtractionService::Remplacer() {
  // With the limit ticked the earlier requests stay in the table, because this one narrows the
  // result they give.
  if (BtnDepuisExtraction->Checked()) {
    Enregistrer(LireCriteres(), 1);
    return;
  }
  // The old requests go before the new one is recorded; the other way round the new one would be
  // deleted with them.
  SupprimerSelectionsServices();
  Enregistrer(LireCriteres(), 0);
}

void TFicheExtractionService::Ajouter() {
  const TypeDemandeService d = LireCriteres();
  // One filled list is enough for an addition. With four empty ones the table is left untouched,
  // though the dialog still closes with mrOk.
  if (d.Matieres.empty() && d.Enseignants.empty() && d.Diplomes.empty() && d.SallesDemande.empty()) return;
  Enregistrer(d, 2);
}

// Unlike Ajouter, a removal is recorded without testing whether something was chosen.
void TFicheExtractionService::Enlever() { Enregistrer(LireCriteres(), 3); }

// The pairs of list and heading here must agree with the Option of each list in kControles and
// with the headings read by LireCriteres, or a list would count the entries of another.
void TFicheExtractionService::ActualiserListes() {
  ActualiserListeFicheExtraction(ListeMatieres, RF_Matiere);
  ActualiserListeFicheExtraction(ListeEnseignants, RF_Professeurs);
  ActualiserListeFicheExtraction(ListeDiplomes, RF_Classes);
  ActualiserListeFicheExtraction(ListeSalles, RF_Salles);
}

void OuvrirExtractionServices() {
  const Integer usage = UsageListesFiche();
  // The usage is switched before the extraction data is asked for and the form is built, and holds
  // until the form is freed.
  UsageListesFiche() = 3;
  if (DonneesFicheCours* k = DonneesFicheExtraction())
    InitialiserFicheCours(ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                                  : TypeDomaineHebdomadaire::Intervalle(1, 52),
                          *k);
  // The card's data is initialised above, before the form exists, so the lists are built on fresh
  // entries.
  auto* f = NewForm<TFicheExtractionService>(Application);
  AppliquerDonneesSkin(f, 1);
  const Integer resultat = f->ShowModal();
  f->Free();
  // A usage of 3 found on entry becomes 0 on leaving; another value is given back, so 1 returns to
  // 1.
  UsageListesFiche() = usage == 3 ? 0 : usage;
  if (resultat == mrOk) {
    // The computation runs the recorded requests, so it has to come before the display is
    // refreshed.
    CalculerServices();
    RafraichirAffichageCourant(true, true, false, 0);
  }
}
