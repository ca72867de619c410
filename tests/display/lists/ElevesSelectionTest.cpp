// The students of the resources selected in the classes and groups lists.
#include "viewmodel/lists/ElevesSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "display/lists/ListeElevesSelection.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/FichesGerees.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace elevesselectiontest {

class ElevesSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(TriEtudiants);
    hooks_.Replace(SignalerModificationHook, [] {});
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    c1 = Ressource(GenreClasse, "C1", 0);
    c2 = Ressource(GenreClasse, "C2", 0);
    p1 = Ressource(GenrePartieTD, "P1", 1);
    groupe = Ressource(GenreGroupe, "G", 0);
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) { return r == p1 ? c1 : r; };
    for (Cardinal r : {c1, c2, p1, groupe}) relations.push_back(Relation(r, r));
    relations.push_back(Relation(groupe, c2));
    relations.push_back(Relation(groupe, p1));
    // Surnames in reverse creation order, so the rows' order is the names'.
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(CreerEleve("Nom" + std::to_string(9 - i), "Prenom", 0));
      eleves.push_back(XiNumeroCourant(Eleves()));
    }
    // 0, 1, 2 in C1 (1 also in P1); 3, 4 in C2 (4 also in P1); 5 in C2 but unseen by the user.
    for (int i : {0, 1, 2}) ASSERT_TRUE(AjouterEleveARessource(eleves[i], c1));
    for (int i : {3, 4, 5}) ASSERT_TRUE(AjouterEleveARessource(eleves[i], c2));
    for (int i : {1, 4}) ASSERT_TRUE(AjouterEleveARessource(eleves[i], p1));
    ASSERT_TRUE(XiLire(Eleves(), eleves[5]));
    Eleves()->Visible = 0;
    ASSERT_TRUE(UniteEleves.Modifier());
  }
  void TearDown() override {
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // The relation line from r1 to r2 (its record number).
  Cardinal Relation(Cardinal r1, Cardinal r2) {
    EXPECT_TRUE(CreerRelation(r1, r2));
    const Cardinal relation = XiNumeroCourant(RelationsRessources());
    EXPECT_TRUE(AllerRessourceDeRelation(relation));
    EXPECT_EQ(XiNumeroCourant(Ressources()), r2);
    return relation;
  }
  // The students of the rows in display order, as indexes into `eleves`.
  std::vector<int> Lignes(const std::vector<Cardinal>& choisies, Byte typeListe) {
    TEnsembleNumeros selection;
    for (Cardinal r : choisies) TableIndInsererTrie(r, selection);
    TTableLignesEleves table;
    table.Ajouter(999);  // emptied first
    RemplirLignesElevesSelection(selection, typeListe, table);
    std::vector<int> v;
    for (Cardinal p = 1; p <= table.Nombre(); ++p) {
      const Cardinal e = table.EleveALaPosition(p);
      int i = 0;
      while (i < int(eleves.size()) && eleves[std::size_t(i)] != e) ++i;
      v.push_back(i);
    }
    return v;
  }

  testsupport::HookGuard hooks_;
  Cardinal c1 = 0, c2 = 0, p1 = 0, groupe = 0;
  std::vector<Cardinal> relations;  // own lines of C1, C2, P1, G; then G->C2, G->P1
  std::vector<Cardinal> eleves;
};

TEST_F(ElevesSelectionTest, LesElevesVisiblesDesRessourcesChoisiesUneFoisChacun) {
  struct Cas {
    const char* nom;
    std::vector<std::size_t> lignes;  // indexes into `relations`
    Byte typeListe;
    std::vector<int> attendus;        // by name: the higher index first
  };
  const std::vector<Cas> cas = {
      {"nothing selected", {}, TypeListeClasses, {}},
      {"a class", {0}, TypeListeClasses, {2, 1, 0}},
      {"a class with an unseen student", {1}, TypeListeClasses, {4, 3}},
      {"a TD part", {2}, TypeListeClasses, {4, 1}},
      {"a group: its members' students", {3}, TypeListeGroupes, {4, 3, 1}},
      {"a group and its member's line", {3, 4}, TypeListeGroupes, {4, 3, 1}},
      {"a class and a part sharing students", {0, 2}, TypeListeClasses, {4, 2, 1, 0}},
      {"another list type reads no resource", {0}, TypeListeEleves, {}},
  };
  for (const Cas& c : cas) {
    std::vector<Cardinal> choisies;
    for (std::size_t i : c.lignes) choisies.push_back(relations[i]);
    EXPECT_EQ(Lignes(choisies, c.typeListe), c.attendus) << c.nom;
  }
}

TEST_F(ElevesSelectionTest, LesTextesDeTriSuiventLaPaireDeLaListeDesEleves) {
  // First names decide first: student 0 gets the first in the alphabet.
  ASSERT_TRUE(XiLire(Eleves(), eleves[0]));
  EcrireChaineCourte(Eleves()->Prenom, 25, "Anne");
  ASSERT_TRUE(UniteEleves.Modifier());
  TriEtudiants.Courant = {2, 1};
  EXPECT_EQ(Lignes({relations[0]}, TypeListeClasses), (std::vector<int>{0, 2, 1}));
  // The current records are kept.
  ASSERT_TRUE(XiLire(Eleves(), eleves[3]));
  ASSERT_TRUE(XiLire(Ressources(), c2));
  Lignes({relations[3]}, TypeListeGroupes);
  EXPECT_EQ(XiNumeroCourant(Eleves()), eleves[3]);
  EXPECT_EQ(XiNumeroCourant(Ressources()), c2);
}

// The frame of the students tab, attached into a tab and rebuilt through
// the hook the program's installer fills.
class ListeElevesSelectionTest : public ElevesSelectionTest {
 protected:
  void SetUp() override {
    ElevesSelectionTest::SetUp();
    if (HasFatalFailure()) return;
    hooks_.Keep(ActualiserListeElevesSelectionHook);
    hooks_.Keep(ServicesCadreZoom.RafraichirSelectionEleves);
    hooks_.Keep(TypeListeCourante);
    InstallerListeElevesSelection();
    TypeListeCourante = TypeListeGroupes;
    forme_ = NewForm<TForm>();
    forme_->SetBounds(0, 0, 700, 300);
    onglet_ = new TPanel(forme_);
    onglet_->SetParent(forme_);
    onglet_->SetBounds(0, 0, 700, 300);
  }
  void TearDown() override {
    DetacherListeElevesSelection();
    LibererFichesDifferees();
    TableIndVider(InfosListes[TypeListeGroupes].Selection);
    if (forme_) forme_->Free();
    ElevesSelectionTest::TearDown();
  }
  void Choisir(std::initializer_list<std::size_t> lignes) {
    TableIndVider(InfosListes[TypeListeGroupes].Selection);
    for (std::size_t i : lignes) TableIndInsererTrie(relations[i], InfosListes[TypeListeGroupes].Selection);
  }
  TForm* forme_ = nullptr;
  TPanel* onglet_ = nullptr;
};

TEST_F(ListeElevesSelectionTest, AttacheeDansLOngletEtReconstruiteEnGardantSesEleves) {
  Choisir({3});  // the group: students 4, 3, 1 by name
  AttacherListeElevesSelection(onglet_);
  TFicheListeElevesSelection* fiche = ListeElevesSelectionAttachee();
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->PanelElevesSelection->Parent(), onglet_);
  EXPECT_EQ(fiche->TypeListe(), TypeListeEleves);
  EXPECT_EQ(fiche->ListeElevesSelection->NombreColonnes(), 12);
  ASSERT_EQ(fiche->NombreLignes(), 3u);
  // The caption counts the rows out of the visible students.
  ASSERT_NE(fiche->ListeElevesSelection->LibelleExtraction(), nullptr);
  EXPECT_EQ(fiche->ListeElevesSelection->LibelleExtraction()->Caption(), "3 / " + std::to_string(NombreEleves(1)));
  forme_->Show();
  Application->ProcessMessages();  // the titles and cells painted
  // A second attach keeps the frame.
  AttacherListeElevesSelection(onglet_);
  EXPECT_EQ(ListeElevesSelectionAttachee(), fiche);

  // Student 3 selected (second row), then the selection changes to C1 and
  // the group: the rows are rebuilt by the hook and student 3 stays chosen.
  TEnsembleNumeros choisis;
  TableIndInsererTrie(eleves[3], choisis);
  fiche->AppliquerSelection(choisis);
  TEnsembleNumeros lus;
  fiche->LireSelection(lus);
  ASSERT_EQ(lus.NombreElements, 1u);
  EXPECT_EQ(lus.Elements[0], eleves[3]);
  Choisir({0, 3});
  ActualiserListeElevesSelection();
  EXPECT_EQ(fiche->NombreLignes(), 5u);
  EXPECT_EQ(fiche->EleveDeLigne(1), eleves[4]);
  fiche->LireSelection(lus);
  ASSERT_EQ(lus.NombreElements, 1u);
  EXPECT_EQ(lus.Elements[0], eleves[3]);

  // Detached: the panel goes with the frame and the hook does nothing.
  DetacherListeElevesSelection();
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_EQ(onglet_->ControlCount(), 0);
  ActualiserListeElevesSelection();
  // Attached again, it starts from the current list's selection.
  AttacherListeElevesSelection(onglet_);
  ASSERT_NE(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_EQ(ListeElevesSelectionAttachee()->NombreLignes(), 5u);
}

// The sort cursors: the first moved onto the first names makes them the
// students list's first sort column and the rows follow; type-ahead finds
// a shown student by his name.
TEST_F(ListeElevesSelectionTest, SortCursorsAndTypeAhead) {
  ASSERT_TRUE(XiLire(Eleves(), eleves[1]));
  EcrireChaineCourte(Eleves()->Prenom, 25, "Anne");
  ASSERT_TRUE(UniteEleves.Modifier());
  Choisir({3});  // the group: students 4, 3, 1 by name
  AttacherListeElevesSelection(onglet_);
  TFicheListeElevesSelection* fiche = ListeElevesSelectionAttachee();
  ASSERT_NE(fiche, nullptr);
  TQSSkinListe* l = fiche->ListeElevesSelection;
  EXPECT_EQ(l->NomColonneTri(1), "ColEleveNom");
  EXPECT_EQ(l->NomColonneTri(2), "ColElevePrenom");
  struct Cas {
    const char* tape;
    Integer ligne;
  };
  for (const Cas& c : {Cas{"nom6", 2}, Cas{"Nom55", 2}, Cas{"a", 1}, Cas{"Nom9", -1}})
    EXPECT_EQ(l->SurParseur(l, c.tape), c.ligne) << c.tape;
  l->SetColonneTri(1, "ColElevePrenom");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(TriEtudiants.Courant[0], NumeroColonneEtudiant("ColElevePrenom"));
  EXPECT_EQ(fiche->EleveDeLigne(1), eleves[1]);
  l->SetColonneTri(1, "ColEleveNom");
  l->SurInverserTri(l, TypeTrisChanges{1});
  EXPECT_EQ(TriEtudiants.Courant[0], NumeroColonneEtudiant("ColEleveNom"));
  EXPECT_EQ(fiche->EleveDeLigne(1), eleves[4]);
}

// A frame as built: its size, its panel, the list and the families' button.
TEST_F(ListeElevesSelectionTest, ControlsPinned) {
  TQSCustomFrame* neuf = TQSCustomFrame::CreerDeClasse(TFicheListeElevesSelection::StaticClass(), forme_);
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_eleves_selection.txt", *neuf);
  neuf->Free();
}

// Detached, the frame waits for the next idle pass to be freed; attached
// again meanwhile, the waiting frame is freed at once.
TEST_F(ListeElevesSelectionTest, TheDetachedFrameIsFreedLater) {
  Choisir({3});
  AttacherListeElevesSelection(onglet_);
  TComponentRef premiere = ListeElevesSelectionAttachee()->Ref();
  const Integer attente = NombreFichesADetruire();
  DetacherListeElevesSelection();
  EXPECT_TRUE(premiere);
  EXPECT_EQ(NombreFichesADetruire(), attente + 1);
  AttacherListeElevesSelection(onglet_);
  EXPECT_FALSE(premiere);
  EXPECT_EQ(NombreFichesADetruire(), attente);
  TComponentRef seconde = ListeElevesSelectionAttachee()->Ref();
  DetacherListeElevesSelection();
  LibererFichesDifferees();
  EXPECT_FALSE(seconde);
}

// The classes' and groups' window shared between its list and the selected
// students: all the list without the students' panel, nine tenths then one
// tenth with it, halves once the tab is unfolded; at a usual size, a large
// one and one small enough for every minimum.
TEST(DispositionListeEtElevesSelection, LayoutPinned) {
  testsupport::HookGuard gardes;
  gardes.Keep(ParametresEtablissement.GestionParEleves);
  gardes.Keep(CadreZoomOuvert);
  // The tab's hint by its key, whatever dictionary an earlier test loaded.
  gardes.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TForm* fiche = NewForm<TForm>();
  // A panel owned by `proprietaire`, put in `parent`, named as the pins show it.
  const auto panneau = [](TComponent* proprietaire, TWinControl* parent, const char* nom) {
    auto* p = new TPanel(proprietaire);
    p->SetParent(parent);
    p->SetName(nom);
    return p;
  };
  TPanel* fenetre = panneau(fiche, fiche, "Fenetre");
  TPanel* panneauListe = panneau(fenetre, fenetre, "PanneauListe");
  TPanel* liste = panneau(fenetre, panneauListe, "Liste");
  TPanel* panneauEleves = panneau(fenetre, fenetre, "PanneauEleves");
  auto* onglets = new TQSbsSkinPageControlPopup(fenetre);
  onglets->SetParent(panneauEleves);
  const auto disposer = [&] { DisposerListeEtElevesSelection(fenetre, panneauListe, liste, panneauEleves, onglets); };
  const std::vector<std::pair<Integer, Integer>> tailles = {{400, 500}, {1200, 1003}, {8, 5}};
  ParametresEtablissement.GestionParEleves = false;
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_eleves_selection_sans.txt", *fenetre, tailles,
                                    disposer);
  ParametresEtablissement.GestionParEleves = true;
  CadreZoomOuvert = true;
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_eleves_selection_replie.txt", *fenetre, tailles,
                                    disposer);
  onglets->Deployer(true);
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_eleves_selection_deploye.txt", *fenetre, tailles,
                                    disposer);
  fiche->Free();
}

}  // namespace elevesselectiontest
