// The course card as the timetable displays' course window, through the
// course screens' installer: a teacher row dragged from the card to the
// zoomed grid of another teacher shows that teacher there and leaves the
// course alone, a row released elsewhere leaves the course; which list
// types give the drop to the display; the card's list last used and its
// variable option as the lower layers read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/FenetreCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace fenetre_cours_test {

TEST(DepotLigneFicheCours, TheListTypesWhoseDisplaysTakeACardRow) {
  struct Cas {
    Byte typeListe;
    bool services, attendu;
  };
  const Cas cas[] = {
      {TypeListeCours, false, true},       {TypeListeCours, true, true},
      {TypeListeEtudiants, true, true},    {Byte(TypeListeProfesseurs), false, true},
      {Byte(TypeListeProfesseurs), true, false}, {Byte(TypeListeClasses), false, true},
      {Byte(TypeListeGroupes), true, false},    {Byte(TypeListeSalles), false, true},
      {Byte(TypeListeMatieres), false, false},   {0, false, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DepotLigneVersAffichage(c.typeListe, c.services), c.attendu) << int(c.typeListe) << c.services;
}

class FenetreCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesCadreZoom);
    hooks_.Keep(DeposerSurPlanningHebdomadaireHook);
    InstallerEcransCours();
    CreerDonneesFichesCours();
    typeListe_ = TypeListeCourante;
  }
  void TearDown() override {
    if (fiche_) fiche_->Free();
    LibererFicheCours();
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    TypeListeCourante = typeListe_;
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  // The course display's zoomed grid, made as the display composition makes it.
  TFicheAffichageGrilleZoom* OuvrirGrilleZoom() {
    fiche_ = NewForm<TForm>();
    fiche_->SetClientWidth(1000);
    fiche_->SetClientHeight(700);
    auto* cadre = static_cast<TFicheAffichageGrilleZoom*>(
        TQSCustomFrame::CreerDeClasse(TFicheAffichageGrilleZoom::StaticClass(), fiche_));
    cadre->SetParent(fiche_);
    cadre->SetBounds(0, 0, 1000, 700);
    cadre->InitialiserFiche();
    return cadre;
  }
  TForm* fiche_ = nullptr;
  Byte typeListe_ = 0;
};

TEST_F(FenetreCours, ATeacherRowDroppedOnTheZoomedGridOfAnotherTeacherShowsHim) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(1, 10)));
  // A class, so that the teacher is not the course's last resource.
  ASSERT_TRUE(AjouterRessourceAuCours(c, Ressource(GenreClasse, "6A"), Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  {
    TEnsembleNumeros selection;
    TableIndInsererTrie(c, selection);
    SelectionnerCours(selection, true);
  }
  std::vector<std::string> questions, messages;
  hooks_.Replace(ServicesEdite.Question, [&questions](const std::string& q) {
    questions.push_back(q);
    return true;
  });
  hooks_.Replace(AfficherMessageHook, [&messages](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_OK;
  });
  TypeListeCourante = TypeListeCours;
  TFicheAffichageGrilleZoom* cadre = OuvrirGrilleZoom();
  TGrilleZoomAvecLabel* panneau = cadre->Grilles(1);
  panneau->SetGenre(GenreProfesseur);
  panneau->AfficherRessource(martin);
  panneau->SetVisible(true);
  panneau->SetBounds(0, 0, 600, 500);

  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  f->SetBounds(700, 0, f->Width(), f->Height());
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  const Integer ligne = profs->FixedRows();  // DUPONT's row
  // The card tells the display the row's resource, not the subject's.
  Byte genre = 0xFF;
  Cardinal ressource = 0;
  ASSERT_TRUE(f->RequeteSuppression(profs, {0, ligne}));
  EXPECT_TRUE(ServicesCadreZoom.RessourceDeListeFenetreCours(profs, genre, ressource));
  EXPECT_EQ(genre, GenreProfesseur);
  EXPECT_EQ(ressource, dupont);
  EXPECT_FALSE(ServicesCadreZoom.RessourceDeListeFenetreCours(f->ListeDeRubrique(RF_Matiere), genre, ressource));

  // Released over MARTIN's grid: the grid shows DUPONT, the course keeps him.
  f->LigneLachee(profs, panneau->ClientToScreen({100, 100}));
  EXPECT_EQ(panneau->Ressource(), dupont);
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(messages.empty());
  // The card, hidden while the grid changed, is shown again; the drop asks
  // the next refresh after a command for it too.
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_TRUE(PrendreDemandeFicheCoursApresDepot());

  // From the subjects list the grid does not take it: released over the
  // grid, the row leaves the course after the question.
  panneau->AfficherRessource(martin);
  TypeListeCourante = Byte(TypeListeMatieres);
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  ASSERT_TRUE(f->RequeteSuppression(profs, {0, ligne}));
  f->LigneLachee(profs, panneau->ClientToScreen({100, 100}));
  EXPECT_EQ(panneau->Ressource(), martin);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_FALSE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
}

TEST_F(FenetreCours, ARowReleasedOverTheCardOrInConsultationStays) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  std::vector<std::string> questions;
  hooks_.Replace(ServicesEdite.Question, [&questions](const std::string& q) {
    questions.push_back(q);
    return true;
  });
  // The weekly planning is asked when no zoomed grid takes the row.
  std::vector<bool> planning;
  DeposerSurPlanningHebdomadaireHook = [&planning](bool verifier, bool, TObject*, TPoint) {
    planning.push_back(verifier);
    return false;
  };
  TypeListeCourante = TypeListeCours;
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  const Integer ligne = profs->FixedRows();
  ASSERT_TRUE(f->RequeteSuppression(profs, {0, ligne}));
  f->LigneLachee(profs, {f->Left() + 5, f->Top() + 5});
  EXPECT_EQ(planning, std::vector<bool>{false});
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
  // The planning takes it: nothing more.
  DeposerSurPlanningHebdomadaireHook = [](bool, bool, TObject*, TPoint) { return true; };
  f->LigneLachee(profs, {f->Left() + f->Width() + 50, f->Top()});
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
  // In consultation mode a row released anywhere is ignored.
  DeposerSurPlanningHebdomadaireHook = [&planning](bool verifier, bool, TObject*, TPoint) {
    planning.push_back(verifier);
    return false;
  };
  planning.clear();
  const auto mode = ModeTravail;
  ModeTravail = ModeConsultation;
  f->LigneLachee(profs, {f->Left() + f->Width() + 50, f->Top()});
  ModeTravail = mode;
  EXPECT_TRUE(planning.empty());
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(RessourceLieeAuCours(dupont, c, Semaines(1, 10), false));
}

TEST_F(FenetreCours, TheListLastUsedAndTheVariableOptionAsTheLowerLayersReadThem) {
  EXPECT_EQ(ServicesHotesAffichage.ListeRessourcesFicheCours(), 0);
  EXPECT_FALSE(ServicesEdite.OptionVariableCoursPlace());
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  ASSERT_TRUE(AjouterRessourceAuCours(c, dupont, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros selection;
  TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  hooks_.Replace(ServicesEdite.ChoisirRessources, [](Byte) { return std::vector<Cardinal>{}; });
  TypeListeCourante = TypeListeCours;
  ServicesHotesAffichage.OuvrirFicheCours(c, 0);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  f->EditerLigne(profs, profs->FixedRows());
  EXPECT_EQ(ServicesHotesAffichage.ListeRessourcesFicheCours(), RF_Professeurs);
  // An edit refused (no display of courses) leaves it.
  TypeListeCourante = 0;
  f->EditerLigne(f->ListeDeRubrique(RF_Salles), f->ListeDeRubrique(RF_Salles)->FixedRows());
  EXPECT_EQ(ServicesHotesAffichage.ListeRessourcesFicheCours(), RF_Professeurs);
  OptionVariableCoursPlaceFiche = true;
  EXPECT_TRUE(ServicesEdite.OptionVariableCoursPlace());
  OptionVariableCoursPlaceFiche = false;
}

// The zoomed grid's refresh: the card made again from the kept selection,
// then narrowed to the courses of the resources the grids show (a group
// through its members); no resource empties it.
TEST_F(FenetreCours, TheCardReloadedFromTheSelectionAndNarrowedToTheGridsResources) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal groupe = Ressource(GenreGroupe, "GR");
  ASSERT_TRUE(CreerRelation(groupe, classe));
  std::vector<Cardinal> cours;
  for (const auto& [prof, avecClasse] : {std::pair{dupont, true}, std::pair{martin, false}}) {
    const Cardinal c = Cours(Semaines(1, 10));
    ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
    if (avecClasse) {
      ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
    }
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
    cours.push_back(c);
  }
  TEnsembleNumeros selection;
  for (Cardinal c : cours) TableIndInsererTrie(c, selection);
  SelectionnerCours(selection, true);
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  ASSERT_EQ(k->Cours.size(), 2u);
  struct Cas {
    std::vector<Cardinal> ressources;
    std::vector<Cardinal> attendus;
  };
  const Cas cas[] = {{{dupont}, {cours[0]}},
                     {{martin, dupont}, cours},
                     {{groupe}, {cours[0]}},
                     {{classe}, {cours[0]}},
                     {{}, {}}};
  for (const Cas& c : cas) {
    ServicesCadreZoom.RechargerSelectionFicheCours();
    EXPECT_EQ(k->Cours, cours);
    ServicesCadreZoom.ChargerCoursRessources(c.ressources, false);
    EXPECT_EQ(k->Cours, c.attendus) << c.ressources.size();
  }
  // The own-courses options are the card's display options.
  ServicesCadreZoom.OptionsAffichageFicheCours(false, true, false);
  EXPECT_FALSE(OptionsAffichageFicheCours().Parties);
  EXPECT_TRUE(OptionsAffichageFicheCours().Classes);
  EXPECT_FALSE(OptionsAffichageFicheCours().Groupes);
}

// The courses tab's grid after a teacher was chosen on another tab: each
// course chosen shows its own teacher, not the one chosen there; a course
// without a teacher shows its first resource of another kind.
TEST_F(FenetreCours, TheCoursesTabsGridFollowsTheChosenCourseAfterAnotherTab) {
  const Cardinal dupont = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  const Cardinal autre = Ressource(GenreProfesseur, "AUTRE");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  auto creer = [this](std::initializer_list<Cardinal> ressources) {
    const Cardinal c = Cours(Semaines(1, 10));
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, Semaines(1, 10)));
    EXPECT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  };
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  const Cardinal deDupont = creer({dupont, classe}), deMartin = creer({martin}), deLaClasse = creer({classe});
  TypeListeCourante = TypeListeCours;
  DernierTypeListeCadreZoom = TypeListeProfesseurs;
  InfosListes[TypeListeProfesseurs].ElementCourant = autre;  // chosen on the teachers tab
  TFicheAffichageGrilleZoom* cadre = OuvrirGrilleZoom();
  auto choisir = [cadre](Cardinal c) {
    TEnsembleNumeros selection;
    TableIndInsererTrie(c, selection);
    SelectionnerCours(selection, true);
    // What the course list reads back of its rows (this test shows none).
    TypeInfosListe& liste = InfosListes[TypeListeCours];
    for (TypeTableIndices* t : {&liste.Selection, &liste.SelectionAffichee}) {
      TableIndVider(*t);
      TableIndInsererTrie(c, *t);
    }
    cadre->Actualiser(0);
    return cadre->Grilles(1)->Ressource();
  };
  EXPECT_EQ(choisir(deDupont), dupont);
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, dupont);
  EXPECT_EQ(choisir(deMartin), martin);
  EXPECT_EQ(choisir(deLaClasse), classe);
  DernierTypeListeCadreZoom = TypeListeProfesseurs;
}

}  // namespace fenetre_cours_test
