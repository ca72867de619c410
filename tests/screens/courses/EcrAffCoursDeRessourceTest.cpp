// The courses-of-a-resource frame offscreen over a teacher with two courses
// placed with a class: the width it answers, the message without a
// selection, the title, folding by row and by level button, the course card
// opened on a selected row, the switch to chronological order clearing the
// selection and hiding the card, the dates kept in order, no working week,
// the students' contribution columns given back, a second end freeing
// nothing, and its picture checked by pngcheck.
#include "screens/courses/EcrAffCoursDeRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupRelationsRessources.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "screens/curricula/DispositionsEssai.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace ecraffcoursderessource_test {

using Dom = TypeDomaineHebdomadaire;

class CadreCoursDeRessource : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesSelectionCours);
    InstallerEcransCours();
    CreerDonneesFichesCours();
    TParametresUtilisateur* p = ParametresUtilisateur();
    avant_ = p->Valeurs();
    p->ModifierCompterJoursFeries(false);
    p->ModifierCompterCoursNonPlaces(true);
    p->ModifierCompterCoursExtraitsSeulement(false);
    p->ModifierOptionsCoursDeRessource(0, 1, 15);
    p->ModifierDomaineTravail(Dom::Intervalle(1, 3));
    prof = Ressource(GenreProfesseur, "Martin");
    classe = Ressource(GenreClasse, "C1");
    for (Cardinal r : {prof, classe}) ASSERT_TRUE(CreerRelation(r, r));
    // One hour on Mondays in weeks 1 to 3, another at the third slot in weeks 1 and 2.
    lundi = Place(Dom::Intervalle(1, 3), 0);
    autre = Place(Dom::Intervalle(1, 2), 2);
    TypeListeCourante = TypeListeProfesseurs;
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    forme_ = nullptr;
    Application->ProcessMessages();
    LibererFicheCours();
    LibererDonneesFichesCours();
    // The user's options put back for the tests that follow.
    TParametresUtilisateur* p = ParametresUtilisateur();
    p->ModifierCompterJoursFeries(avant_.CompterJoursFeries);
    p->ModifierCompterCoursNonPlaces(avant_.CompterCoursNonPlaces);
    p->ModifierCompterCoursExtraitsSeulement(avant_.CompterCoursExtraitsSeulement);
    p->ModifierOptionsCoursDeRessource(avant_.NiveauCoursDeRessource, avant_.TypeAffichageCoursDeRessource,
                                       avant_.ColonnesCoursDeRessource);
    p->ModifierDomaineTravail(avant_.DomaineTravail);
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  Cardinal Place(const Dom& semaines, Cardinal place) {
    const Cardinal c = Cours(semaines, 2);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    EXPECT_TRUE(AjouterRessourceAuCours(c, prof, semaines));
    EXPECT_TRUE(AjouterRessourceAuCours(c, classe, semaines));
    return c;
  }
  static Cardinal Relation(Cardinal r) {
    EXPECT_TRUE(AllerRelationRessources(r, r));
    return XiNumeroCourant(RelationsRessources());
  }
  TFicheAffichageCoursDeRessource* Ouvrir(std::initializer_list<Cardinal> ressources, Integer pas = 7) {
    TypeInfosListe& infos = InfosListes[TypeListeCourante];
    infos.Liste = nullptr;
    TableIndVider(infos.Selection);
    for (Cardinal r : ressources) TableIndAjouter(Relation(r), infos.Selection);
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 1360, 420);
    auto* f = new TFicheAffichageCoursDeRessource(forme_);
    f->Initialiser();
    f->SetParent(forme_);
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    taille.PasLargeur = pas;
    TZoneAffichage zone{};
    TRect r{0, 0, 1360, 420};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
    return f;
  }
  // The levels of the rows shown, in order.
  static std::vector<Cardinal> Niveaux(const TFicheAffichageCoursDeRessource* f) {
    std::vector<Cardinal> n;
    for (Cardinal l : f->LignesAffichees()) n.push_back(f->Lignes().Ligne(l).Niveau);
    return n;
  }
  static std::vector<Integer> LignesSelectionnees(const TFicheAffichageCoursDeRessource* f) {
    std::vector<Integer> l;
    for (Integer i = 1; i <= f->ListeCoursRessource->NombreLignesSelectionnees(); ++i)
      l.push_back(f->ListeCoursRessource->LigneSelectionnee(i));
    return l;
  }

  Cardinal prof = 0, classe = 0, lundi = 0, autre = 0;
  TForm* forme_ = nullptr;
  TValeursParametresUtilisateur avant_;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(CadreCoursDeRessource, ItsTreeOfControls) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  testsupport::EpinglerFormulaire(__FILE__, "controles_cours_de_ressource.txt", *f);
  // Its panel's and title's own controls too, each under its owner.
  testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_de_ressource.txt",
                                   testsupport::DescriptionControles(f));
}

// Its layout at its usual size, a large one, a narrow one and one small
// enough for every minimum.
TEST_F(CadreCoursDeRessource, ItsLayoutAtEachSize) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  TypeTailleAffichage taille{};
  taille.PasLargeur = 7;
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_cours_de_ressource.txt", *f,
                                         {{1360, 420}, {1800, 900}, {701, 301}, {6, 20}}, taille);
}

// However wide the area, step 7 answers 1360 beside teachers, 1300 beside
// the others, always with the fixed-width flag.
TEST_F(CadreCoursDeRessource, AnswersItsOwnWidthAlwaysFixed) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({});
  const struct {
    Byte Type;
    Integer Pas, Largeur;
  } cas[] = {{TypeListeProfesseurs, 7, 1360}, {4, 7, 1300}, {TypeListeEtudiants, 7, 1300}, {6, 1, 400}};
  for (const auto& c : cas) {
    TypeListeCourante = c.Type;
    TypeTailleAffichage taille{};
    taille.PasLargeur = c.Pas;
    TZoneAffichage zone{};
    zone.Largeur = 5000;
    bool fixe = false;
    f->LargeurListe(taille, zone, fixe);
    EXPECT_EQ(zone.Largeur, c.Largeur) << Integer(c.Type);
    EXPECT_TRUE(fixe);
  }
}

TEST_F(CadreCoursDeRessource, WithoutSelectionOnlyTheMessageShows) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({});
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->ListeCoursRessource->Visible());
  EXPECT_FALSE(f->TitreCoursRessource->Visible());
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffCoursDeRessourceAucuneSelectionProf");
  EXPECT_TRUE(f->LignesAffichees().empty());
}

// The display is known as open to the course selection and the commands
// from its initialisation to its end, through the real installer; the end
// run twice frees the rows once and leaves no table current.
TEST_F(CadreCoursDeRessource, OpenFromInitialisationToEndAndASecondEndFreesNothing) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  EXPECT_EQ(FicheCoursDeRessource(), f);
  EXPECT_TRUE(ServicesSelectionCours.CoursDeRessourceAffiche());
  EXPECT_TRUE(ServicesFicheCommandes.AffichageCoursDesRessourcesOuvert());
  EXPECT_EQ(TableCoursDeRessourceCourante(), &f->Lignes());
  EXPECT_GT(f->Lignes().Nombre(), 0u);
  f->Terminer();
  EXPECT_FALSE(ServicesSelectionCours.CoursDeRessourceAffiche());
  EXPECT_FALSE(ServicesFicheCommandes.AffichageCoursDesRessourcesOuvert());
  EXPECT_EQ(TableCoursDeRessourceCourante(), nullptr);
  EXPECT_EQ(f->Lignes().Nombre(), 0u);
  f->Terminer();
  EXPECT_EQ(TableCoursDeRessourceCourante(), nullptr);
  f->Free();
  EXPECT_EQ(FicheCoursDeRessource(), nullptr);
}

// The tree of one teacher: his total, the typology, the subject, the
// class's group and five sessions; a level-0 row folds its whole subtree
// and unfolds to its level-1 rows only; a level button unfolds the levels
// below it.
TEST_F(CadreCoursDeRessource, FoldsByRowAndByLevelButton) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  EXPECT_NE(f->TitreCoursRessource->Caption().find("SupConstCours1"), std::string::npos);
  EXPECT_EQ(Niveaux(f), (std::vector<Cardinal>{0, 1, 2, 3, 4, 4, 4, 4, 4}));
  EXPECT_EQ(f->TexteCellule("Duree", 1), "5h00");
  f->BasculerLigne(1);
  EXPECT_EQ(Niveaux(f), (std::vector<Cardinal>{0}));
  f->BasculerLigne(1);
  EXPECT_EQ(Niveaux(f), (std::vector<Cardinal>{0, 1}));
  f->BasculerLigne(2);
  EXPECT_EQ(Niveaux(f), (std::vector<Cardinal>{0, 1, 2}));
  f->BoutonNiveauClick(4);
  EXPECT_EQ(Niveaux(f), (std::vector<Cardinal>{0, 1, 2, 3}));
  EXPECT_EQ(f->Niveau(), 4);
  f->BasculerLigne(4);  // a level-3 row: its sessions
  EXPECT_EQ(Niveaux(f).size(), 9u);
}

// A session row selected: the card opens on its course, and every row of
// that course is selected; switching to chronological order clears the
// selection and hides the card.
TEST_F(CadreCoursDeRessource, ASelectedRowOpensTheCardAndChronologicalOrderClearsIt) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  Integer ligne = 0;
  for (std::size_t i = 0; i < f->LignesAffichees().size(); ++i)
    if (f->Lignes().Ligne(f->LignesAffichees()[i]).Cours == lundi) ligne = ligne ? ligne : Integer(i + 1);
  ASSERT_NE(ligne, 0);
  f->ListeCoursRessource->SelectionnerLigne(ligne);
  f->OuvrirFicheCoursLignes();
  EXPECT_EQ(f->CoursSelectionnes(), (std::vector<Cardinal>{lundi}));
  ASSERT_NE(DonneesFicheCoursCourante(), nullptr);
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, (std::vector<Cardinal>{lundi}));
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(LignesSelectionnees(f).size(), 3u);  // its three sessions
  // A refresh keeps the selection and the card.
  f->Actualiser(0);
  EXPECT_EQ(LignesSelectionnees(f).size(), 3u);
  EXPECT_TRUE(FicheCoursVisible());

  ParametresUtilisateur()->ModifierOptionsCoursDeRessource(0, 0, 15);
  f->Actualiser(0);
  EXPECT_FALSE(f->Cumul());
  EXPECT_TRUE(LignesSelectionnees(f).empty());
  EXPECT_FALSE(FicheCoursVisible());
  EXPECT_NE(f->TitreCoursRessource->Caption().find("EcrAffCoursDeRessourceCoursParOrdreChrono"), std::string::npos);
  // Chronological: the total then the five sessions by date; no folding.
  EXPECT_EQ(Niveaux(f), (std::vector<Cardinal>{0, 4, 4, 4, 4, 4}));
  f->BasculerLigne(1);
  EXPECT_EQ(Niveaux(f).size(), 6u);
  EXPECT_EQ(f->Colonnes().front(), "RessourcePrincipale");
  EXPECT_EQ(f->Colonnes()[1], "Place");
}

// A session on a public holiday is marked (its place drawn red); a cell's
// hint is its text; a course row dragged shows the selection's ghost text,
// a total row none.
TEST_F(CadreCoursDeRessource, HolidaySessionsHintsAndGhostText) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  std::vector<Integer> sessions;
  for (std::size_t i = 0; i < f->LignesAffichees().size(); ++i)
    if (f->Lignes().Ligne(f->LignesAffichees()[i]).Cours == lundi) sessions.push_back(Integer(i + 1));
  ASSERT_EQ(sessions.size(), 3u);
  for (Integer s : sessions) EXPECT_FALSE(f->SeanceFeriee(s));
  ASSERT_TRUE(AjouterUnJourFerie(f->Lignes().Ligne(f->LignesAffichees()[std::size_t(sessions[1] - 1)]).Date));
  EXPECT_FALSE(f->SeanceFeriee(sessions[0]));
  EXPECT_TRUE(f->SeanceFeriee(sessions[1]));
  EXPECT_FALSE(f->SeanceFeriee(1));  // the teacher's total
  bool forcee = true;
  EXPECT_EQ(f->BulleCellule("Duree", 1, forcee), f->TexteCellule("Duree", 1));
  EXPECT_FALSE(forcee);
  TQSSkinListe* l = f->ListeCoursRessource;
  ASSERT_TRUE(l->SurAccederInfoFantome);
  EXPECT_EQ(l->SurAccederInfoFantome(l, 0, sessions[0] + l->FixedRows() - 1), "SupConstSélection2");
  EXPECT_EQ(l->SurAccederInfoFantome(l, 0, l->FixedRows()), "");
}

// Within one working week: an end day chosen before the start day takes
// the start day, a start day chosen after the end day takes the end day.
TEST_F(CadreCoursDeRessource, DatesChosenStayInOrder) {
  ParametresUtilisateur()->ModifierDomaineTravail(Dom::Intervalle(2, 2));
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  const Integer jours = f->ComboDateDebut->Items()->Count();
  ASSERT_GE(jours, 3);
  EXPECT_TRUE(f->ComboDateDebut->Enabled());
  EXPECT_LT(f->DateDebut(), f->DateFin());
  f->ChoisirDateDebut(jours - 1);
  const TDateTime dernier = f->DateDebut();
  f->ChoisirDateFin(0);
  EXPECT_EQ(f->DateFin(), dernier);
  EXPECT_EQ(f->ComboDateFin->ItemIndex(), jours - 1);
  f->ChoisirDateDebut(0);
  f->ChoisirDateFin(1);
  const TDateTime mardi = f->DateFin();
  f->ChoisirDateDebut(jours - 1);
  EXPECT_EQ(f->DateDebut(), mardi);
  EXPECT_EQ(f->ComboDateDebut->ItemIndex(), 1);
}

TEST_F(CadreCoursDeRessource, WithoutWorkingWeekTheDateChoicesAreEmptyAndDisabled) {
  ParametresUtilisateur()->ModifierDomaineTravail(Dom{});
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  EXPECT_EQ(f->ComboDateDebut->Items()->Count(), 0);
  EXPECT_EQ(f->ComboDateFin->Items()->Count(), 0);
  EXPECT_FALSE(f->ComboDateDebut->Enabled());
  EXPECT_FALSE(f->ComboDateFin->Enabled());
}

// Students never show the contribution columns, and the option is back
// once the frame is gone.
TEST_F(CadreCoursDeRessource, StudentsGetTheContributionOptionBackAfterTheFrame) {
  TypeListeCourante = TypeListeEtudiants;
  TFicheAffichageCoursDeRessource* f = Ouvrir({});
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ColonnesCoursDeRessource & 8, 0);
  const std::vector<std::string> c = f->Colonnes();
  EXPECT_EQ(c.front(), "RessourcePrincipaleEleve");
  EXPECT_EQ(std::count(c.begin(), c.end(), "ApportDuree"), 0);
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffCoursDeRessourceAucuneSelectionEleve");
  forme_->Free();
  forme_ = nullptr;
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ColonnesCoursDeRessource, 15);
}

// Drawn with its keys for texts at step 7 in the cumulated presentation.
TEST_F(CadreCoursDeRessource, DrawsItself) {
  TFicheAffichageCoursDeRessource* f = Ouvrir({prof});
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(forme_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "cours_de_ressource");
  (void)f;
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "cours_de_ressource.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecraffcoursderessource_test
