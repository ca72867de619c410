// The course extraction dialog offscreen: the placement-property master
// boxes following their sub-boxes and leading them, the three actions over
// a small base (the limit to the extracted courses included), its picture.
#include "screens/courses/EcrExtractionCours.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "platform/qt/ExtCtrls.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/SupCalendrier.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "viewmodel/common/HotesParametres.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "support/DescriptionControles.h"

namespace ecrextractioncourstest {

class FicheExtractionCoursTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    InstallerExtractionCours();
    CreerDonneesFichesCours();
    fiche_ = NewForm<TFicheExtractionCours>(nullptr);
  }
  void TearDown() override {
    fiche_->Free();
    LibererDonneesFichesCours();
    DansPlageExtraction = false;
    BaseDeCours::TearDown();
  }
  // A course of the duration placed at the place.
  Cardinal Place(Cardinal place, Cardinal duree) {
    const Cardinal c = Cours(Semaines(1, 10), duree);
    FixerEtat(c, EC_Place, place);
    return c;
  }
  static bool Extrait(Cardinal c) { return CopieCours(c).Extrait != 0; }
  TFicheExtractionCours* fiche_ = nullptr;
};

// The dialog's controls, their names, bounds and captions, as saved.
TEST_F(FicheExtractionCoursTest, ItsControls) {
  testsupport::ComparerAuxAttendus(__FILE__, "extraction_controles.txt", testsupport::DescriptionControles(fiche_));
}

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(FicheExtractionCoursTest, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_extraction_cours.txt", *fiche_);
}

TEST_F(FicheExtractionCoursTest, TheMasterBoxesFollowAndLeadTheirSubBoxes) {
  TFicheExtractionCours* f = fiche_;
  // A click on the master ticks its sub-boxes.
  f->CheckBoxVariable->ActionClic();
  EXPECT_EQ(f->CheckBoxVariable->State(), cbChecked);
  EXPECT_TRUE(f->CheckBoxVariableMobiles->Checked());
  EXPECT_TRUE(f->CheckBoxVariableCumulables->Checked());
  EXPECT_TRUE(f->CheckBoxVariableDetermines->Checked());
  // One sub-box taken off: grey; all: unchecked.
  f->CheckBoxVariableMobiles->ActionClic();
  EXPECT_EQ(f->CheckBoxVariable->State(), cbGrayed);
  EXPECT_EQ(f->Cases().Variable, TEtatCase::Grisee);
  f->CheckBoxVariableCumulables->ActionClic();
  f->CheckBoxVariableDetermines->ActionClic();
  EXPECT_EQ(f->CheckBoxVariable->State(), cbUnchecked);
  // A click on a grey master checks it with every sub-box.
  f->CheckBoxFixeMobiles->ActionClic();
  EXPECT_EQ(f->CheckBoxFixe->State(), cbGrayed);
  f->CheckBoxFixe->ActionClic();
  EXPECT_EQ(f->CheckBoxFixe->State(), cbChecked);
  EXPECT_TRUE(f->CheckBoxFixeDetermines->Checked());
  // And a click on a checked master clears them.
  f->CheckBoxFixe->ActionClic();
  EXPECT_EQ(f->CheckBoxFixe->State(), cbUnchecked);
  EXPECT_FALSE(f->CheckBoxFixeMobiles->Checked());
  EXPECT_FALSE(f->CheckBoxFixeDetermines->Checked());
}

// Replace by the placed courses, add the unplaced ones, remove the placed
// ones; replace with the limit never extracts a course that was not.
TEST_F(FicheExtractionCoursTest, TheActionsReplaceAddAndRemove) {
  TFicheExtractionCours* f = fiche_;
  const Cardinal place = Cours(Semaines(1, 10));
  FixerEtat(place, EC_Place, 3);
  const Cardinal nonPlace = Cours(Semaines(1, 10));
  f->CheckBoxPlaces->SetChecked(true);
  f->Extraire(ME_Remplacer);
  EXPECT_TRUE(Extrait(place));
  EXPECT_FALSE(Extrait(nonPlace));
  EXPECT_FALSE(f->BtnExtraire->Enabled());
  f->CheckBoxPlaces->SetChecked(false);
  f->CheckBoxNonPlaces->SetChecked(true);
  f->Extraire(ME_Ajouter);
  EXPECT_TRUE(Extrait(place));
  EXPECT_TRUE(Extrait(nonPlace));
  f->CheckBoxNonPlaces->SetChecked(false);
  f->CheckBoxPlaces->SetChecked(true);
  f->Extraire(ME_Enlever);
  EXPECT_FALSE(Extrait(place));
  EXPECT_TRUE(Extrait(nonPlace));
  // Within the extracted courses, the placed ones: none any more.
  f->BtnDepuisListeCrs->SetChecked(true);
  f->Extraire(ME_Remplacer);
  EXPECT_FALSE(Extrait(place));
  EXPECT_FALSE(Extrait(nonPlace));
}

// Item i of the durations is i grid steps; the least numbers read as
// numbers, anything else (or below 0) counting 0.
TEST_F(FicheExtractionCoursTest, TheDurationAndTheLeastNumbersBecomeCriteria) {
  TFicheExtractionCours* f = fiche_;
  EXPECT_EQ(f->ComboBoxDuree->Items()->Count(), PlacesParJour() + 1);
  EXPECT_EQ(f->Criteres().Duree, 0u);
  const Cardinal deux = Cours(Semaines(1, 10), 2);
  const Cardinal trois = Cours(Semaines(1, 10), 3);
  f->ComboBoxDuree->SetItemIndex(3);
  f->Extraire(ME_Remplacer);
  EXPECT_FALSE(Extrait(deux));
  EXPECT_TRUE(Extrait(trois));
  const struct {
    std::string Texte;
    Integer Valeur;
  } cas[] = {{"2", 2}, {"", 0}, {"x", 0}, {"-3", 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    f->EditAuMoinsUnProf->SetText(c.Texte);
    f->EditAuMoinsUneClasse->SetText(c.Texte);
    EXPECT_EQ(f->Criteres().MinimumProfesseurs, c.Valeur);
    EXPECT_EQ(f->Criteres().MinimumClasses, c.Valeur);
  }
}

// The weeks start as the working weeks; weeks outside them are asked
// about, and a yes widens the working weeks to both.
TEST_F(FicheExtractionCoursTest, WeeksOutsideTheWorkingWeeksWidenThemOnAYes) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const TypeDomaineHebdomadaire avant = p->Valeurs().DomaineTravail;
  p->ModifierDomaineTravail(Semaines(1, 5));
  fiche_->Free();
  fiche_ = NewForm<TFicheExtractionCours>(nullptr);
  TQSSkinCustomDomaine* l1 = fiche_->DomaineExtraction->Domaine(1);
  ASSERT_NE(l1, nullptr);
  EXPECT_EQ(fiche_->Criteres().Semaines, Semaines(1, 5));
  std::vector<std::string> questions;
  bool reponse = false;
  hooks_.Replace(ServicesExtractionCours.Question, [&](const std::string& texte) {
    questions.push_back(texte);
    return reponse;
  });
  const Cardinal tard = Cours(Semaines(8, 9));
  fiche_->Extraire(ME_Remplacer);  // weeks 1-5: no question
  EXPECT_TRUE(questions.empty());
  EXPECT_FALSE(Extrait(tard));
  l1->SetDomaine(Semaines(4, 9));
  fiche_->Extraire(ME_Remplacer);
  EXPECT_TRUE(Extrait(tard));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(p->Valeurs().DomaineTravail, Semaines(1, 5));
  reponse = true;
  fiche_->Extraire(ME_Remplacer);
  EXPECT_EQ(p->Valeurs().DomaineTravail, Semaines(1, 9));
  p->ModifierDomaineTravail(avant);
}

// Drawn with its keys for texts, so that every caption takes its place.
// Enter in a least-number field is taken by the field: the number read
// again, no button pressed.
TEST_F(FicheExtractionCoursTest, EnterInALeastNumberFieldEndsItsEntry) {
  TFicheExtractionCours* f = fiche_;
  f->EditAuMoinsUnProf->SetText("x2");
  char touche = '\r';
  f->EditAuMoinsUnProf->OnKeyPress(f->EditAuMoinsUnProf, touche);
  EXPECT_EQ(touche, 0);
  EXPECT_EQ(f->EditAuMoinsUnProf->Text(), "0");
  f->EditAuMoinsUneClasse->SetText("3");
  touche = '\r';
  f->EditAuMoinsUneClasse->OnKeyPress(f->EditAuMoinsUneClasse, touche);
  EXPECT_EQ(f->Criteres().MinimumClasses, 3);
  touche = '5';
  f->EditAuMoinsUneClasse->OnKeyPress(f->EditAuMoinsUneClasse, touche);
  EXPECT_EQ(touche, '5');
}

// The range grid: a drag selects the places; the courses overlapping them,
// or only those entirely within them; the choice kept for the next opening.
TEST_F(FicheExtractionCoursTest, TheRangeOfPlacesOverlappingOrWithin) {
  TFicheExtractionCours* f = fiche_;
  const Cardinal dedans = Place(0, 2), chevauchant = Place(1, 2), ailleurs = Place(5, 1);
  EXPECT_TRUE(f->RBChevauchantPlage->Checked());
  f->CommencerGlissement(0);
  f->PoursuivreGlissement(1);
  f->TerminerGlissement();
  EXPECT_EQ(f->Places(), (std::set<Cardinal>{0, 1}));
  f->Extraire(ME_Remplacer);
  EXPECT_TRUE(Extrait(dedans));
  EXPECT_TRUE(Extrait(chevauchant));
  EXPECT_FALSE(Extrait(ailleurs));
  f->RBDansPlage->SetChecked(true);
  EXPECT_TRUE(DansPlageExtraction);
  f->Extraire(ME_Remplacer);
  EXPECT_TRUE(Extrait(dedans));
  EXPECT_FALSE(Extrait(chevauchant));
  auto* g = NewForm<TFicheExtractionCours>(nullptr);
  EXPECT_TRUE(g->RBDansPlage->Checked());
  g->Free();
}

// The range buttons wait for a place; a drag ticks "placed" and "locked"
// when neither is, and unticking both empties the range.
TEST_F(FicheExtractionCoursTest, TheRangeTicksThePlacedAndLockedBoxesAndEnablesItsButtons) {
  TFicheExtractionCours* f = fiche_;
  EXPECT_FALSE(f->RBChevauchantPlage->Enabled());
  EXPECT_FALSE(f->RBDansPlage->Enabled());
  f->CommencerGlissement(2);
  EXPECT_TRUE(f->CheckBoxPlaces->Checked());
  EXPECT_TRUE(f->CheckBoxVerrouilles->Checked());
  f->TerminerGlissement();
  EXPECT_TRUE(f->RBChevauchantPlage->Enabled());
  EXPECT_TRUE(f->RBDansPlage->Enabled());
  // One of them left: the range stays.
  f->CheckBoxVerrouilles->ActionClic();
  EXPECT_EQ(f->Places(), std::set<Cardinal>{2});
  f->CheckBoxPlaces->ActionClic();
  EXPECT_TRUE(f->Places().empty());
  EXPECT_FALSE(f->RBDansPlage->Enabled());
  // A drag removing the only place disables them again.
  f->CommencerGlissement(3);
  f->TerminerGlissement();
  f->CommencerGlissement(3);
  f->TerminerGlissement();
  EXPECT_TRUE(f->Places().empty());
  EXPECT_FALSE(f->RBChevauchantPlage->Enabled());
}

// An action runs under the wait window.
TEST_F(FicheExtractionCoursTest, TheActionRunsUnderTheWaitWindow) {
  std::vector<std::string> attentes;
  hooks_.Replace(CrochetFairePatienter, [&attentes](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  });
  const Cardinal c = Cours(Semaines(1, 10));
  fiche_->Extraire(ME_Remplacer);
  EXPECT_TRUE(Extrait(c));
  EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("SupConstExtraction_en_cours_...7")});
}

// The extraction weeks list the base's calendars on the user's one; the
// calendar button opens the calendars' settings, then lists them again
// with the calendar chosen kept.
TEST_F(FicheExtractionCoursTest, TheCalendarButtonOpensTheCalendarsSettingsAndKeepsTheChoice) {
  TQSSkinObjetDomaine* d = fiche_->DomaineExtraction;
  ASSERT_GT(NombreCalendriers(), 0);
  EXPECT_EQ(d->NombreCalendriers(), NombreCalendriers());
  EXPECT_EQ(d->ItemIndexCalendriers(), PositionCalendrierUtilisateur());
  const Cardinal choisi = CalendrierALaPosition(d->ItemIndexCalendriers());
  std::vector<std::string> ouverts;
  hooks_.Replace(ServicesDialoguesParametres.AfficherParametres,
                 [&ouverts](const std::string& groupe, const std::string& onglet, Integer) {
                   ouverts.push_back(groupe + "/" + onglet);
                   // The user adds a calendar in the settings.
                   CreerCalendrier("AAA", 0);
                 });
  ASSERT_TRUE(d->SurClickBoutonCalendrier2);
  d->SurClickBoutonCalendrier2(d);
  EXPECT_EQ(ouverts, std::vector<std::string>{"AUT/CALENDRIER"});
  EXPECT_EQ(d->NombreCalendriers(), NombreCalendriers());
  EXPECT_EQ(CalendrierALaPosition(d->ItemIndexCalendriers()), choisi);
}

// Opened by the menu's routine: the dialog known while it shows over the
// extraction card, and afterwards the selection of the opening chosen
// again, the card emptied, the card usage given back.
TEST_F(FicheExtractionCoursTest, OpenedThroughItsRoutineTheSelectionOfTheOpeningComesBack) {
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  for (Cardinal c : {a, b}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  TEnsembleNumeros s;
  TableIndInsererTrie(a, s);
  SelectionnerCours(s, true);
  Integer vues = 0;
  hooks_.Replace(ServicesExtractionCours.ActualiserVuesCours, [&vues](const std::vector<Cardinal>&) { ++vues; });
  bool vue = false, saisie = false;
  hooks_.Keep(DrapeauxSaisie);
  hooks_.Replace(CrochetSaisieEnPlaceEnCours, [&saisie] { return saisie; });
  Application->QueueCall([&] {
    TFicheExtractionCours* f = FicheExtractionCoursOuverte();
    ASSERT_NE(f, nullptr);
    vue = true;
    EXPECT_EQ(UsageListesFiche(), 3);
    // Nothing listed: the resource buttons wait.
    EXPECT_FALSE(f->BtnRadioAuMoinsUneRessource->Enabled());
    // A close during an in-place entry ends the entry and is refused.
    saisie = true;
    EXPECT_FALSE(f->CloseQuery());
    saisie = false;
    EXPECT_TRUE(f->CloseQuery());
    // Something chosen the other course meanwhile.
    TEnsembleNumeros autre;
    TableIndInsererTrie(b, autre);
    SelectionnerCours(autre, true);
    f->Extraire(ME_Remplacer);
    f->SetModalResult(mrOk);
  });
  OuvrirExtractionCours();
  EXPECT_TRUE(vue);
  EXPECT_EQ(FicheExtractionCoursOuverte(), nullptr);
  EXPECT_EQ(UsageListesFiche(), 0);
  TEnsembleNumeros apres;
  LireSelectionCours(apres);
  EXPECT_EQ(NumerosDe(apres), std::vector<Cardinal>{a});
  EXPECT_GE(vues, 2);
  ASSERT_NE(DonneesFicheExtraction(), nullptr);
  EXPECT_TRUE(DonneesFicheExtraction()->Cours.empty());
}

TEST_F(FicheExtractionCoursTest, TypologiesGroupingsSitesAndWeightingsBecomeCriteria) {
  TFicheExtractionCours* f = fiche_;
  const Integer typologies = Integer(XiNombreFiches(TableTypologies()));
  ASSERT_GT(typologies, 0);
  EXPECT_EQ(f->ListeTypologie->RowCount(), typologies + 1);
  f->BasculerTypologie(1);
  EXPECT_EQ(f->Criteres().Typologies.size(), 1u);
  f->BasculerTypologie(1);
  EXPECT_TRUE(f->Criteres().Typologies.empty());
  // The first grouping row stands for the courses without a grouping.
  f->BasculerRegroupement(1);
  EXPECT_EQ(f->Criteres().Regroupements, (std::set<Cardinal>{0}));
  // No site in this base: the list is hidden; its last row is the inconsistent sites.
  EXPECT_FALSE(f->ListeSite->Visible());
  f->BasculerSite(2);
  EXPECT_TRUE(f->Criteres().SitesIncoherents);
  f->BasculerSite(1);
  EXPECT_EQ(f->Criteres().Sites, (std::set<Cardinal>{0}));
  // Item i of the weightings: the i-th by value.
  EXPECT_EQ(f->ComboBoxPonderation->Items()->Count(), Integer(XiNombreFiches(Ponderations())) + 1);
  EXPECT_EQ(f->Criteres().Ponderation, 0u);
  if (f->ComboBoxPonderation->Items()->Count() > 1) {
    f->ComboBoxPonderation->SetItemIndex(1);
    EXPECT_NE(f->Criteres().Ponderation, 0u);
  }
}

// The extraction card's resources: all of them, or at least one.
TEST_F(FicheExtractionCoursTest, TheExtractionCardsResourcesChooseTheCourses) {
  const Cardinal p = Ressource(GenreProfesseur, "P"), q = Ressource(GenreProfesseur, "Q");
  const Cardinal avecP = Cours(Semaines(1, 10)), avecQ = Cours(Semaines(1, 10)), les2 = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(avecP, p, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(avecQ, q, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(les2, p, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(les2, q, Semaines(1, 10)));
  DonneesFicheCours* k = DonneesFicheExtraction();
  ASSERT_NE(k, nullptr);
  InitialiserFicheCours(Semaines(1, 52), *k);
  for (Cardinal r : {p, q})
    ASSERT_NE(AjouterRessourceFicheCours(r, 0, 0, *k, true, false, Semaines(1, 52), Semaines(1, 52), RF_Professeurs),
              nullptr);
  TFicheExtractionCours* f = NewForm<TFicheExtractionCours>(nullptr);
  EXPECT_EQ(f->ListesFiche[RF_Professeurs]->RowCount(), 3);
  EXPECT_EQ(f->ListesFiche[RF_Salles]->RowCount(), 1);
  // Two resources listed: the two resource buttons may be chosen.
  EXPECT_TRUE(f->BtnRadioAuMoinsUneRessource->Enabled());
  EXPECT_TRUE(f->BtnRadioToutesLesRessources->Enabled());
  f->Extraire(ME_Remplacer);
  EXPECT_FALSE(Extrait(avecP));
  EXPECT_FALSE(Extrait(avecQ));
  EXPECT_TRUE(Extrait(les2));
  f->BtnRadioAuMoinsUneRessource->SetChecked(true);
  f->Extraire(ME_Remplacer);
  EXPECT_TRUE(Extrait(avecP));
  EXPECT_TRUE(Extrait(avecQ));
  // One taken out by Delete on its list: one resource left, the buttons
  // disabled, the one checked kept.
  TQSSkinListe* profs = f->ListesFiche[RF_Professeurs];
  profs->SelectionnerLigne(1);
  Word touche = VK_DELETE;
  profs->Liste()->OnKeyDown(profs->Liste(), touche, TShiftState{});
  EXPECT_EQ(profs->RowCount(), 2);
  EXPECT_FALSE(f->BtnRadioAuMoinsUneRessource->Enabled());
  EXPECT_FALSE(f->BtnRadioToutesLesRessources->Enabled());
  EXPECT_TRUE(f->BtnRadioAuMoinsUneRessource->Checked());
  f->Free();
}

TEST_F(FicheExtractionCoursTest, DrawsItself) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  fiche_->Free();
  fiche_ = NewForm<TFicheExtractionCours>(nullptr);
  fiche_->CheckBoxFixeMobiles->ActionClic();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "extraction_cours");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "extraction_cours.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecrextractioncourstest
