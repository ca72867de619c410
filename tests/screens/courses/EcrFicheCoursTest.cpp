// The course card window offscreen: filled from the course selection
// through the program's hooks, its size kept by its rules, its outline, its
// stepping aside, Escape, and its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "application/ApplicationZV.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/Sites.h"
#include "data/resources/SupSite.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "viewmodel/courses/SupFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "data/courses/CommandesCours.h"
#include "data/resources/PlacementHooks.h"
#include "placement/DonneesPlacement.h"
#include "data/courses/SupDomaine.h"
#include "placement/SupCalcu.h"
#include "placement/SupContrain.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "placement/SupDiagno.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "ui/controls/VclListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ecrfichecourstest {

class FenetreFicheCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ServicesOuverture);
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    LibererFicheCours();
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  // A course of weeks 1 to 10 with a teacher, made the selection.
  Cardinal CoursAvecProfesseur() {
    const Cardinal c = Cours(Semaines(1, 10));
    const Cardinal prof = Ressource(GenreProfesseur, "DUPONT");
    EXPECT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
    EXPECT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    EXPECT_TRUE(ModifierCoursCourant());
    TEnsembleNumeros s;
    TableIndInsererTrie(c, s);
    SelectionnerCours(s, true);
    return c;
  }
};

TEST_F(FenetreFicheCours, RempliePuisMasqueeParLesCrochets) {
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(f->LabelTitre->Caption(), EnteteFicheCours(*DonneesFicheCoursCourante()).Titre);
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 1);
  EXPECT_EQ(f->Lignes()[RF_Matiere], 1);
  // Its width is the computed one; the height never below the minimum.
  EXPECT_EQ(f->ClientWidth(), f->LargeurCalculee());
  f->SetClientHeight(10);
  EXPECT_EQ(f->ClientHeight(), f->HauteurMinimale());
  f->SetClientWidth(f->LargeurCalculee() + 50);
  EXPECT_EQ(f->ClientWidth(), f->LargeurCalculee());
  // The outline: the header is full width, the body leaves the sides out.
  const TRegionData* r = RegionDataOf(f->WSHandle()->WindowRegion());
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Contains(2, 5));
  EXPECT_FALSE(r->Contains(2, f->HauteurEntete() + 20));
  EXPECT_TRUE(r->Contains(f->Width() / 2, f->HauteurEntete() + 20));

  // Escape hides it; an empty selection with the hide flag keeps it hidden.
  Word touche = 27;
  f->Perform(WM_KEYDOWN, touche);
  EXPECT_FALSE(FicheCoursVisible());
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  EXPECT_TRUE(FicheCoursVisible());
  TEnsembleNumeros vide;
  SelectionnerCours(vide, true);
  EXPECT_FALSE(FicheCoursVisible());
  ServicesHotesAffichage.OuvrirFicheCours(0, 0);
  EXPECT_FALSE(FicheCoursVisible());
}

// Its controls as built, then the card of a course with a teacher opened:
// the tree from the card down, and every control each owns (the
// information panel's labels and pictures among them).
TEST_F(FenetreFicheCours, ItsTreeOfControls) {
  auto* construite = NewForm<TFicheCours>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_fiche_cours.txt", *construite);
  testsupport::ComparerAuxAttendus(__FILE__, "composants_fiche_cours.txt",
                                   testsupport::DescriptionControles(construite));
  construite->Free();
  ServicesHotesAffichage.OuvrirFicheCours(CoursAvecProfesseur(), 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_fiche_cours_ouverte.txt", *f);
  testsupport::ComparerAuxAttendus(__FILE__, "composants_fiche_cours_ouverte.txt",
                                   testsupport::DescriptionControles(f));
}

// The opened card's layout as it is sized (it keeps its own width), then
// widened by its week column.
TEST_F(FenetreFicheCours, ItsLayoutAtEachSize) {
  ServicesHotesAffichage.OuvrirFicheCours(CoursAvecProfesseur(), 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  const std::vector<std::pair<Integer, Integer>> tailles = {{f->Width(), f->Height()}, {f->Width(), 700}, {50, 40}};
  testsupport::EpinglerDispositions(__FILE__, "disposition_fiche_cours.txt", *f, tailles);
  f->BasculerAgrandissement();
  testsupport::EpinglerDispositions(__FILE__, "disposition_fiche_cours_agrandie.txt", *f, tailles);
  f->BasculerAgrandissement();
}

// A list of three resources scrolls: the card widens by the scroll bar, so
// that its count column stays whole beside it.
TEST_F(FenetreFicheCours, UneListeQuiDefileElargitLaFiche) {
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  const Integer avant = f->LargeurCalculee();
  for (const char* nom : {"DUPONA", "DUPONB"})
    EXPECT_TRUE(AjouterRessourceAuCours(c, Ressource(GenreProfesseur, nom), Semaines(1, 10)));
  TEnsembleNumeros s;
  TableIndInsererTrie(c, s);
  SelectionnerCours(s, true);
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 3);
  EXPECT_EQ(f->LargeurCalculee(), avant + f->MultiListes->LargeurAscenseur());
  EXPECT_EQ(f->ClientWidth(), f->LargeurCalculee());
}

// The displays that show courses, by list type and display key.
TEST(FicheCoursReaffichee, DisplaysThatShowCourses) {
  struct Cas {
    Integer type;
    const char* cle;
    bool montre;
  };
  const Cas cas[] = {{TypeListeCours, "", true},          {TypeListeCours, "LISTE", true},  {0, "GRILLEOWK", true},
                     {3, "COURSRESSOURCE", true},         {3, "SERVICE", true},            {0, "PLANNINGJOUR", true},
                     {4, "PLANNINGHEBDO", true},          {3, "LISTE", false},             {0, "", false},
                     {4, "OCCUPATION", false},            {1, "GRILLEINDISPO", false}};
  for (const Cas& c : cas) EXPECT_EQ(AffichageMontreCours(c.type, c.cle), c.montre) << c.type << " " << c.cle;
}

// Shown again after a dialog only while the courses list is current, the
// card enabled and its data not empty.
TEST_F(FenetreFicheCours, ShownAgainOnlyWhenItMay) {
  ReafficherFicheCours();  // no card yet: nothing made
  EXPECT_EQ(FicheCoursFenetre(), nullptr);
  CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(0, 0);
  ASSERT_NE(FicheCoursFenetre(), nullptr);
  MasquerFicheCours();
  TypeListeCourante = 0;
  ReafficherFicheCours();
  EXPECT_FALSE(FicheCoursVisible());
  TypeListeCourante = TypeListeCours;
  FicheCoursFenetre()->SetEnabled(false);
  ReafficherFicheCours();
  EXPECT_FALSE(FicheCoursVisible());
  FicheCoursFenetre()->SetEnabled(true);
  ReafficherFicheCours();
  EXPECT_TRUE(FicheCoursVisible());
  MasquerFicheCours();
  TEnsembleNumeros vide;
  SelectionnerCours(vide, true);
  ReafficherFicheCours();
  EXPECT_FALSE(FicheCoursVisible());
}

// The program losing the focus to another program hides the card it
// shows, opening it meanwhile shows nothing, and the program coming back
// shows it again, the window the user came back to keeping the focus; a
// card the user had closed stays closed.
TEST_F(FenetreFicheCours, LaFicheSuitLActivationDuProgramme) {
  TForm* principale = NewForm<TForm>();
  principale->SetBounds(0, 0, 200, 100);
  principale->Show();
  ASSERT_EQ(Screen->ActiveForm(), principale);
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  ASSERT_TRUE(FicheCoursVisible());
  ASSERT_TRUE(Application->OnDeactivate);
  ASSERT_TRUE(Application->OnActivate);
  Application->OnDeactivate(Application);
  EXPECT_FALSE(FicheCoursVisible());
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  EXPECT_FALSE(FicheCoursVisible());
  Application->OnActivate(Application);
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(Screen->ActiveForm(), principale);
  EXPECT_FALSE(FicheCoursFenetre()->Active());
  MasquerFicheCours();
  Application->OnDeactivate(Application);
  Application->OnActivate(Application);
  EXPECT_FALSE(FicheCoursVisible());
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  EXPECT_TRUE(FicheCoursVisible());
  principale->Free();
}

// A heading edited on the card's data shows on the open card at once; in
// another screen's mode the card is left as it was.
TEST_F(FenetreFicheCours, UneRubriqueEditeeSAfficheAussitot) {
  const Cardinal c = CoursAvecProfesseur();
  const Cardinal autre = Ressource(GenreProfesseur, "MARTIN");
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->Lignes()[RF_Professeurs], 1);
  hooks_.Replace(ServicesEdite.ChoisirRessources, [autre](Byte) { return std::vector<Cardinal>{autre}; });
  EditerRubriqueFicheEditee(RF_Professeurs, 0, true);
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 2);
  EXPECT_TRUE(FicheCoursVisible());

  const Cardinal troisieme = Ressource(GenreProfesseur, "DURAND");
  ASSERT_NE(AjouterRessourceFicheCours(troisieme, 0, 0, *DonneesFicheCoursCourante(), false, false, {}, {},
                                       RF_Professeurs),
            nullptr);
  UsageListesFiche() = MEC_Extraction;
  ServicesEdite.RafraichirEcran();
  UsageListesFiche() = MEC_Fiche;
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 2);
  ServicesEdite.RafraichirEcran();
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 3);
}

// A teacher's row edited from the card gives the pick list's teacher to the
// course; the Delete key on it takes it off once confirmed; both need a
// display of courses, the working mode and the right to change courses.
TEST_F(FenetreFicheCours, RowsEditedAndRemovedFromTheCard) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  {
    TEnsembleNumeros selection;
    TableIndInsererTrie(c, selection);
    SelectionnerCours(selection, true);
  }
  std::vector<std::string> questions, informations;
  hooks_.Replace(ServicesEdite.ChoisirRessources, [martin](Byte) { return std::vector<Cardinal>{martin}; });
  hooks_.Replace(ServicesEdite.Question, [&questions](const std::string& q) {
    questions.push_back(q);
    return true;
  });
  hooks_.Replace(ServicesEdite.Information,
                 [&informations](const std::string& t, const std::string&) { informations.push_back(t); });
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  const Integer ligne = profs->FixedRows();  // the first teacher
  // No display of courses: the edit does nothing.
  TypeListeCourante = 0;
  f->EditerLigne(profs, ligne);
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
  // The course list shown: DUPONT's row replaced by MARTIN.
  TypeListeCourante = TypeListeCours;
  f->EditerLigne(profs, ligne);
  EXPECT_TRUE(RessourceLieeAuCours(martin, c, Semaines(1, 10), false));
  EXPECT_FALSE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
  // The card shows the course's teacher at once.
  ASSERT_NE(NiemeEntreeDeRubrique(2, RF_Professeurs, *DonneesFicheCoursCourante()), nullptr);
  EXPECT_EQ(NiemeEntreeDeRubrique(2, RF_Professeurs, *DonneesFicheCoursCourante())->Ressource, martin);
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 1);

  // The Delete key on MARTIN's row takes him off the course.
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  ASSERT_EQ(f->Lignes()[RF_Professeurs], 1);
  ASSERT_EQ(f->ListeDeRubrique(RF_Professeurs), profs);
  // As the list asks when the key is pressed on the row.
  profs->SuppressionAuClavier = true;
  EXPECT_TRUE(f->RequeteSuppression(profs, {0, ligne}));
  EXPECT_FALSE(f->LigneNonAffichable());
  f->SupprimerLigne(profs);
  profs->SuppressionAuClavier = false;
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_FALSE(RessourceLieeAuCours(martin, c, Semaines(1, 10), false));
  EXPECT_TRUE(RessourceLieeAuCours(classe, c, Semaines(1, 10), false));
  EXPECT_TRUE(informations.empty());
  TypeListeCourante = 0;
}

// Rows selected on the card: their resources and entries kept, the weeks
// counted, the entry given to the main window's resource row, and the
// selection found again when the card is filled again.
TEST_F(FenetreFicheCours, SelectedRowsKeptCountedAndRestored) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, martin, Semaines(3, 5)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->Lignes()[RF_Professeurs], 2);
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  EXPECT_EQ(ServicesEditeursSemaines.PositionRessourceCourante(), 0);
  profs->SelectionnerLigne(1);
  profs->SelectionnerLigne(2);
  f->SelectionChangee(profs);
  const DonneesFicheCours& k = *DonneesFicheCoursCourante();
  std::vector<Cardinal> attendues{dupont, martin};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(f->RessourcesSelectionnees(), attendues);
  ASSERT_EQ(f->PositionsSelectionnees().size(), 2u);
  EXPECT_EQ(ServicesEditeursSemaines.PositionRessourceCourante(), f->PositionsSelectionnees().front());
  EXPECT_EQ(NiemeElementListe(f->PositionsSelectionnees().front(), const_cast<DonneesFicheCours&>(k))->Rubrique,
            RF_Professeurs);
  EXPECT_EQ(f->CompteurSemaines()[0], 1);
  EXPECT_EQ(f->CompteurSemaines()[3], 2);
  EXPECT_EQ(f->CompteurSemaines()[10], 0);

  // Filled again: both rows selected again.
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  EXPECT_TRUE(profs->LigneEstSelectionnee(1));
  EXPECT_TRUE(profs->LigneEstSelectionnee(2));
  EXPECT_EQ(f->RessourcesSelectionnees(), attendues);
  EXPECT_EQ(f->CompteurSemaines()[3], 2);

  // A selection in the subject's list forgets them.
  f->SelectionChangee(f->ListeDeRubrique(RF_Matiere));
  EXPECT_TRUE(f->RessourcesSelectionnees().empty());
  EXPECT_EQ(ServicesEditeursSemaines.PositionRessourceCourante(), 0);
}

// A room row's indicator hint names its site while sites are in use and
// a course of the card has none.
TEST_F(FenetreFicheCours, RoomHintNamesItsSite) {
  ASSERT_TRUE(SitesInstance()->SetModeSites(1));
  struct ModeSitesRemis {
    ~ModeSitesRemis() { SitesInstance()->SetModeSites(0); }
  } remis;
  ASSERT_TRUE(CreerSite("Nord", 0x0000FF));
  const Cardinal nord = XiNumeroCourant(TableSites());
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal salle = Ressource(GenreSalle, "B12");
  ASSERT_TRUE(XiLire(Ressources(), salle));
  ASSERT_TRUE(ModifierSiteSalle(Integer(nord)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->Lignes()[RF_Salles], 1);
  std::string nom;
  EXPECT_EQ(f->BulleLigne(RF_Salles, 2, 1, nom), "EcrCreatSite Nord");
  EXPECT_EQ(nom, "2");
  // Not on the name column, nor once sites are out of use.
  nom.clear();
  EXPECT_EQ(f->BulleLigne(RF_Salles, 1, 1, nom), "");
  EXPECT_EQ(nom, "");
  ASSERT_TRUE(SitesInstance()->SetModeSites(0));
  EXPECT_EQ(f->BulleLigne(RF_Salles, 2, 1, nom), "");
}

// The move block shown at a place where the last valuation found the
// teacher busy in some of the weeks it concerns: the grid tells the card
// through the installed hook; the teacher's row shows the cause's hint,
// the subject's row the course's own unavailability; a hidden block
// leaves nothing.
TEST_F(FenetreFicheCours, TheMoveBlockShowsWhyTheTeacherIsBlockedThere) {
  // The engine's work data, as the program makes them with a base.
  testsupport::HookGuard moteur;
  moteur.Keep(ServicesCommandesCours);
  moteur.Keep(ServicesPlacement);
  moteur.Keep(CoursDeplacableHook);
  moteur.Keep(ServicesCalcul);
  moteur.Keep(ServicesDomaine);
  InstallerPlacement();
  CreerDonneesPlacement(100);
  struct DonneesRendues {
    ~DonneesRendues() {
      SignalerBlocDeplace(nullptr);
      LibererDonneesPlacement();
    }
  } rendues;
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  const EntreeFicheCours* prof = NiemeEntreeDeRubrique(2, RF_Professeurs, *DonneesFicheCoursCourante());
  const EntreeFicheCours* matiere = NiemeEntreeDeRubrique(1, RF_Matiere, *DonneesFicheCoursCourante());
  ASSERT_NE(prof, nullptr);
  ASSERT_NE(matiere, nullptr);
  TDiagnostics* d = DiagnosticsPrincipaux();
  d->Vider(true);
  d->Ajouter(30, Semaines(4, 6), CD_Occupation, true, prof->Ressource, 0);
  d->Ajouter(30, Semaines(5, 5), CD_IndispoCours, false, 0, 0);
  EXPECT_TRUE(ServicesDeplacement.VerifierRemplacement);

  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire concernees;
    Integer valeur;
    Cardinal causesProf, causesCours;
    std::string bulle;
  };
  const std::vector<Cas> cas = {
      {"busy in the weeks concerned", Semaines(1, 10), 0, 1u << CD_Occupation, 1u << CD_IndispoCours,
       "EcrFicheCoursHintOccupationRessource"},
      {"busy only outside them", Semaines(8, 10), 0, 0, 0, ""},
      {"a valued place tells no lock", Semaines(1, 10), 5, 1u << CD_Occupation, 1u << CD_IndispoCours, ""},
  };
  for (const Cas& k : cas) {
    TBlocDeplaceFiche b;
    b.Cours = c;
    b.Place = 30;
    b.ValeurPlace = k.valeur;
    b.SemainesConcernees = k.concernees;
    SignalerBlocDeplace(&b);
    ASSERT_NE(f->BlocDeplacement(), nullptr) << k.nom;
    EXPECT_EQ(f->CausesEntree(*prof), k.causesProf) << k.nom;
    EXPECT_EQ(f->CausesEntree(*matiere), k.causesCours) << k.nom;
    std::string nom;
    EXPECT_EQ(f->BulleLigne(RF_Professeurs, 2, 1, nom), k.bulle) << k.nom;
  }
  // Busy alone gives no picture (the hint and the red name tell it); a
  // locked, protected course and the spacing rule give three, and the
  // indicator column widens for them.
  EXPECT_TRUE(f->IndicateursEntree(*prof, *DonneesFicheCoursCourante()).empty());
  const Integer largeur = f->LargeurCalculee();
  d->Ajouter(30, Semaines(4, 6), CD_CoursVerrouille, true, prof->Ressource, 0);
  d->Ajouter(30, Semaines(4, 6), CD_CoursProtege, true, prof->Ressource, 0);
  d->Ajouter(30, Semaines(4, 6), CD_Intercours, true, prof->Ressource, 0);
  TBlocDeplaceFiche zero;
  zero.Cours = c;
  zero.Place = 30;
  zero.SemainesConcernees = Semaines(1, 10);
  SignalerBlocDeplace(&zero);
  const auto images = f->IndicateursEntree(*prof, *DonneesFicheCoursCourante());
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].Image, "VerrouRougePetit");
  EXPECT_EQ(images[1].Image, "PointRougeEnRelief");
  EXPECT_EQ(images[2].Image, "Intercours");
  EXPECT_EQ(f->IndicateursMax(), 3);
  EXPECT_EQ(f->LargeurCalculee() - largeur, LargeurIndicateursFicheCours(true, 3) - LargeurIndicateursFicheCours(true, 1));
  std::string colonne;
  EXPECT_EQ(f->BulleLigne(RF_Professeurs, 2, 1, colonne), "EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo");
  // Enlarged, the rows' week editors show why the place refuses weeks: the
  // teacher's refusals, the course's own.
  f->BasculerAgrandissement();
  f->Repaint();
  Application->ProcessMessages();
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  TQSSkinCustomDomaine* semainesProf = f->EditeurSemaines(PositionEntree(*k, prof));
  const EntreeFicheCours* ligneCours = NiemeEntreeDeRubrique(2, RF_Matiere, *k);
  ASSERT_NE(ligneCours, nullptr);
  TQSSkinCustomDomaine* semainesCours = f->EditeurSemaines(PositionEntree(*k, ligneCours));
  ASSERT_NE(semainesProf, nullptr);
  ASSERT_NE(semainesCours, nullptr);
  EXPECT_EQ(semainesProf->SemainesSignalees(), Semaines(4, 6));
  EXPECT_EQ(semainesProf->SignaleesAffichees(), Semaines(4, 6));  // no rule refusal
  EXPECT_TRUE(semainesCours->SemainesSignalees().EstVide());
  EXPECT_EQ(semainesCours->SignaleesAffichees(), Semaines(5, 5));
  EXPECT_TRUE(semainesCours->SemainesFeriees().EstVide());
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  SignalerBlocDeplace(nullptr);
  EXPECT_EQ(f->BlocDeplacement(), nullptr);
  EXPECT_EQ(f->CausesEntree(*prof), 0u);
  f->Repaint();
  Application->ProcessMessages();
  EXPECT_TRUE(semainesProf->SignaleesAffichees().EstVide());
  EXPECT_TRUE(semainesCours->SignaleesAffichees().EstVide());
  f->BasculerAgrandissement();
  std::string nom;
  EXPECT_EQ(f->BulleLigne(RF_Professeurs, 2, 1, nom), "");
}

TEST(FicheCoursLignes, WeekCounterTexts) {
  EXPECT_EQ(TexteCompteurSemaine(3, true), "3");
  EXPECT_EQ(TexteCompteurSemaine(0, true), "0");
  EXPECT_EQ(TexteCompteurSemaine(100, true), "+");
  EXPECT_EQ(TexteCompteurSemaine(5, false), "");
  EntreeFicheCours a, b;
  a.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  b.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 6);
  const auto deux = CompteurSemainesSelection({&a, &b}, true);
  EXPECT_EQ(deux[0], 1);
  EXPECT_EQ(deux[2], 2);
  EXPECT_EQ(deux[5], 1);
  EXPECT_EQ(CompteurSemainesSelection({&a, &b}, false)[2], 0);
}

TEST(FicheCoursLignes, EditingRemovingAndGhostRules) {
  // Editing: a display of courses (or the weekly planning's own start),
  // the right (a room also without it on an unprotected course), the
  // subject not in consultation, modifiable weeks.
  TEditionLigneFicheCours e;
  e.Liste = 2;
  e.AffichageCours = e.DroitModifierCours = e.SemainesModifiables = true;
  EXPECT_TRUE(EditionLigneFicheCoursPermise(e));
  auto avec = [e](auto change) {
    TEditionLigneFicheCours x = e;
    change(x);
    return EditionLigneFicheCoursPermise(x);
  };
  EXPECT_FALSE(avec([](auto& x) { x.AffichageCours = false; }));
  EXPECT_TRUE(avec([](auto& x) { x.AffichageCours = false, x.PlanningHebdomadaire = x.EditionDemandee = true; }));
  EXPECT_FALSE(avec([](auto& x) { x.DroitModifierCours = false; }));
  EXPECT_TRUE(avec([](auto& x) { x.DroitModifierCours = false, x.Salle = true; }));
  EXPECT_FALSE(avec([](auto& x) { x.DroitModifierCours = false, x.Salle = x.CoursProtege = true; }));
  EXPECT_TRUE(avec([](auto& x) { x.DroitModifierCours = false, x.Salle = x.CoursProtege = x.DroitSallesCoursProteges = true; }));
  EXPECT_FALSE(avec([](auto& x) { x.Liste = 1, x.Consultation = true; }));
  EXPECT_TRUE(avec([](auto& x) { x.Consultation = true; }));
  EXPECT_FALSE(avec([](auto& x) { x.SemainesModifiables = false; }));
  EXPECT_FALSE(avec([](auto& x) { x.Liste = 8; }));

  // Removing: lists 2 to 7, not in consultation, not the heading's own row.
  using S = TSuppressionLigneFicheCours;
  EXPECT_EQ(SuppressionLigneFicheCours(2, 1, false, true, false, false, false), S::Retirer);
  EXPECT_EQ(SuppressionLigneFicheCours(1, 1, false, true, false, false, false), S::Ignorer);
  EXPECT_EQ(SuppressionLigneFicheCours(2, 1, true, true, false, false, false), S::Ignorer);
  EXPECT_EQ(SuppressionLigneFicheCours(2, 0, false, true, false, false, false), S::Ignorer);
  EXPECT_EQ(SuppressionLigneFicheCours(2, 1, false, false, false, false, false), S::Refuser);
  EXPECT_EQ(SuppressionLigneFicheCours(7, 1, false, false, true, false, false), S::Retirer);
  EXPECT_EQ(SuppressionLigneFicheCours(7, 1, false, false, true, true, false), S::Refuser);
  const Integer rubriques[7] = {2, 3, 1, 2, 1, 1, 2};
  EXPECT_EQ(PositionLigneFicheCours(1, 1, rubriques), 2);
  EXPECT_EQ(PositionLigneFicheCours(3, 0, rubriques), 6);
  EXPECT_EQ(PositionLigneFicheCours(7, 1, rubriques), 12);

  // The ghost: navy over the list, green over the grid that takes the
  // drop, elsewhere red (navy in consultation).
  const struct {
    TFantomeFicheCours f;
    TColor couleur;
  } cas[] = {{{true, true, false, false, false, false}, TColor(0x800000)},
             {{false, true, true, false, false, false}, TColor(0x8000)},
             {{false, true, false, true, true, false}, TColor(255)},
             {{false, true, false, false, false, true}, TColor(0x800000)},
             {{false, false, false, true, true, false}, TColor(0x8000)},
             {{false, false, false, true, false, true}, TColor(0x800000)},
             {{false, false, false, false, false, true}, TColor(255)}};
  for (const auto& k : cas) EXPECT_EQ(CouleurFantomeFicheCours(k.f), k.couleur);
}

TEST_F(FenetreFicheCours, SEcarteDUnBlocEtSePhotographie) {
  CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(0, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  f->SetLeft(600);
  f->SetTop(100);
  // A block dragged under the card: the card goes to its left.
  const TBlocDeplaceFiche bloc{};
  f->SetBlocDeplacement(&bloc);
  ServicesHotesAffichage.AfficherFicheCoursPres(TRect(650, 150, 700, 190));
  EXPECT_EQ(f->Left(), 650 - f->Width());
  f->SetBlocDeplacement(nullptr);

  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "fiche_cours");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "fiche_cours.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

// Reduced, the card keeps its left edge on its monitor; enlarged, it stays
// where it is.
TEST_F(FenetreFicheCours, ReduiteElleGardeSonBordGaucheSurSonMoniteur) {
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  const Integer etroite = f->Width();
  const TRect bornes(0, 100, etroite, 400);
  const Integer gauche = Screen->MonitorFromRect(bornes).BoundsRect.Left;
  f->SetLeft(gauche - 40);
  f->BasculerAgrandissement();
  ASSERT_TRUE(f->Agrandie());
  EXPECT_GT(f->Width(), etroite);
  EXPECT_EQ(f->Left(), gauche - 40);
  f->BasculerAgrandissement();
  ASSERT_FALSE(f->Agrandie());
  EXPECT_EQ(f->Width(), etroite);
  EXPECT_EQ(f->Left(), gauche);
  // Well inside its monitor, it does not move.
  f->SetLeft(gauche + 200);
  f->BasculerAgrandissement();
  f->BasculerAgrandissement();
  EXPECT_EQ(f->Left(), gauche + 200);
}

// The legend button shows the legend beside the card and hides it again;
// the legend closed by its own box puts the button up; a card shown while
// its legend is on shows the legend again.
TEST_F(FenetreFicheCours, LegendButton) {
  std::vector<TRect> montrees;
  Integer cachees = 0;
  hooks_.Keep(InterfaceApplication);
  InterfaceApplication.MontrerLegende = [&](const TRect& r) { montrees.push_back(r); };
  InterfaceApplication.CacherLegende = [&] { ++cachees; };
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->BtnLegende->Hint(), "EcrFicheCoursHintMontrerLegende");
  f->BasculerLegende();
  ASSERT_EQ(montrees.size(), 1u);
  EXPECT_EQ(montrees[0], (TRect{f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()}));
  EXPECT_TRUE(f->BtnLegende->EstEnfonce());
  EXPECT_EQ(f->BtnLegende->Hint(), "EcrFicheCoursHintMasquerLegende");
  // Hidden, the card takes its legend along; shown, it brings it back.
  f->Hide();
  EXPECT_EQ(cachees, 1);
  EXPECT_TRUE(f->LegendeAffichee());
  f->Show();
  EXPECT_EQ(montrees.size(), 2u);
  f->BasculerLegende();
  EXPECT_EQ(cachees, 2);
  EXPECT_FALSE(f->BtnLegende->EstEnfonce());
  f->BasculerLegende();
  LegendeFicheCoursFermee();
  EXPECT_FALSE(f->LegendeAffichee());
  EXPECT_FALSE(f->BtnLegende->EstEnfonce());
  EXPECT_EQ(f->BtnLegende->Hint(), "EcrFicheCoursHintMontrerLegende");
}

// The header's pictures and information panel, the border zones that
// resize the card, the grip under the lists.
TEST_F(FenetreFicheCours, HeaderPicturesAndBorderZones) {
  const Cardinal c = CoursAvecProfesseur();
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  const TEnteteFicheCours e = EnteteFicheCours(*DonneesFicheCoursCourante());
  ASSERT_FALSE(e.ImageStatut.empty());
  EXPECT_TRUE(f->IconeStatut->Visible());
  EXPECT_EQ(f->IconeStatut->Hint(), e.IndicationStatut);
  EXPECT_EQ(f->IconeStatut->Width(), 13);
  EXPECT_EQ(f->IconeStatut->Left(), f->PanelProprietesPlacement->Left());
  EXPECT_EQ(f->IconeMobilite->Visible(), !e.ImageMobilite.empty());
  EXPECT_EQ(f->ImageEtatCours->Visible(), !e.ImageEtat.empty());
  if (f->ImageEtatCours->Visible()) {
    EXPECT_EQ(f->ImageEtatCours->Left(), 1);
  }
  EXPECT_EQ(f->ImageProtection->Visible(), e.Protection);
  EXPECT_FALSE(f->IconeSite->Visible());
  // The period and placement labels stand in the panel under the title.
  EXPECT_EQ(f->PanelPeriode->Parent(), f->Panelnformations);
  EXPECT_EQ(f->Panelnformations->Top(), f->LabelTitre->Top() + f->LabelTitre->Height() + 3);
  EXPECT_EQ(f->HauteurEntete(), f->LabelTitre->Top() + f->LabelTitre->Height() + 2 * f->PanelPeriode->Height() + 6);

  auto zone = [f](Integer x, Integer y) {
    const TPoint p = f->ClientToScreen(TPoint{x, y});
    return Integer(f->Perform(WM_NCHITTEST, 0, MakeLParam(p.X, p.Y)));
  };
  const Integer milieu = f->ClientWidth() / 2;
  EXPECT_EQ(zone(milieu, 1), ZoneBordHaut);
  EXPECT_EQ(zone(milieu, f->Height() - 3), ZoneBordBas);
  EXPECT_NE(zone(milieu, f->HauteurEntete() + 20), ZoneBordBas);
  EXPECT_NE(zone(milieu, f->HauteurEntete() + 20), ZoneBordHaut);
  EXPECT_EQ(f->ZonePoignee().Bottom, f->ClientHeight() - 2);
}

// A window made topmost unless there is none, it is already topmost or it
// is disabled.
TEST(FicheCoursPremierPlan, OnlyAnEnabledWindowNotYetOnTop) {
  EXPECT_TRUE(RendreFenetreAuPremierPlan(nullptr));
  TForm autre;
  autre.SetBounds(0, 0, 100, 80);
  EXPECT_FALSE(RendreFenetreAuPremierPlan(autre.Handle()));
  EXPECT_EQ(autre.FormStyle(), fsStayOnTop);
  EXPECT_TRUE(RendreFenetreAuPremierPlan(autre.Handle()));
  TForm desactivee;
  desactivee.SetBounds(0, 0, 100, 80);
  desactivee.SetEnabled(false);
  EXPECT_TRUE(RendreFenetreAuPremierPlan(desactivee.Handle()));
  EXPECT_EQ(desactivee.FormStyle(), fsNormal);
}

// How a row's name is drawn.
TEST(FicheCoursLignes, NameAppearance) {
  using N = TNomLigneFicheCours;
  using A = TApparenceNomFicheCours;
  auto n = [](Integer liste) {
    N r;
    r.Liste = liste;
    return r;
  };
  struct Cas {
    N entree;
    A attendue;
  };
  std::vector<Cas> cas;
  cas.push_back({n(2), A{}});
  {
    N r = n(2);
    r.Affichee = false;
    cas.push_back({r, A{clNone, true}});
  }
  {
    // The capacity and site marks are a room's.
    N r = n(7);
    r.CapaciteDepassee = r.SiteSansCours = true;
    cas.push_back({r, A{clNone, false, true, true}});
    r.Liste = 2;
    cas.push_back({r, A{}});
  }
  {
    // The incoming arrow and the red dot are a resource's, never the subject's.
    N r = n(3);
    r.Entrante = r.Inaccessible = true;
    cas.push_back({r, A{clNone, false, false, false, true, true}});
    r.Liste = 1;
    cas.push_back({r, A{}});
  }
  {
    // A valued place greys the entries outside its weeks; a place of
    // value zero reddens a blocked resource, not the subject.
    N r = n(2);
    r.BlocDeplace = true;
    r.ValeurPlace = 5;
    r.HorsSemainesPlace = r.Bloquee = true;
    cas.push_back({r, A{clSilver}});
    r.ValeurPlace = 0;
    cas.push_back({r, A{clRed}});
    r.Liste = 1;
    cas.push_back({r, A{}});
    r.Liste = 2;
    r.HorsSemaines = true;
    cas.push_back({r, A{clSilver}});
  }
  for (std::size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(ApparenceNomFicheCours(cas[i].entree), cas[i].attendue) << i;
}

}  // namespace ecrfichecourstest
