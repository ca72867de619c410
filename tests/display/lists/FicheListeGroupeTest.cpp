// The groups list frame on the small base of the list tests: a group made
// on the creation line becomes a row, the selection and the composition
// display; only a resource's own relation selects a row; the caption
// counts the groups, not their rows; the name cells with the composition
// shown; the composition button; the folding students tab.
#include "display/lists/FicheListeGroupe.h"

#include <gtest/gtest.h>

#include <string>

#include "ListeEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ListeElevesSelection.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "netlib/Droits.h"
#include "display/EpinglageAffichage.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/QSSkinListe.h"
#include "data/courses/SupExtractionRessources.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SaisiesListes.h"

namespace fiche_liste_groupe_test {

class FicheListeGroupeTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
    gardes.Keep(OptionsComposition);
    gardes.Keep(CadreZoomOuvert);
    gardes.Keep(ParametresEtablissement.GestionParEleves);
    gardes.Keep(InfosListes[TypeListeGroupes].Liste);
    gardes.Keep(OngletElevesSelectionDeploye);
    OngletElevesSelectionDeploye = false;
    OptionsComposition[GenreGroupe] = false;
    listesessai::ModeConsultationEssai(false);
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 300);
    cadre = static_cast<TFicheListeGroupe*>(TQSCustomFrame::CreerDeClasse(TFicheListeGroupe::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 700, 300);
    cadre->Actualiser(false);
  }
  void TearDown() override {
    TableIndVider(InfosListes[TypeListeGroupes].Selection);
    TableIndVider(InfosListes[TypeListeGroupes].SelectionAffichee);
    InfosListes[TypeListeGroupes].ElementCourant = 0;
    TListeEssai::TearDown();
  }
  // A group typed on the creation line; its own relation.
  Cardinal CreerGroupe(const std::string& nom) {
    RessourceEnSaisie = TFicheRessource{};
    EcrireChaineCourte(RessourceEnSaisie.Nom, 30, nom);
    EXPECT_TRUE(cadre->TerminerCreation());
    cadre->Actualiser(false);
    return cadre->ElementDeRang(cadre->NombreElements());
  }
  testsupport::HookGuard gardes;
  TFicheListeGroupe* cadre = nullptr;
};

// A frame as built: the resource list's controls, the window under the
// title shared by the list's panel and the students' panel with its tab,
// each control in the tree and in its owner.
TEST_F(FicheListeGroupeTest, ControlsPinned) {
  TQSCustomFrame* neuf = TQSCustomFrame::CreerDeClasse(TFicheListeGroupe::StaticClass(), fiche);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_liste_groupes.txt", testsupport::ArbresAffichage({neuf}));
  neuf->Free();
}

TEST_F(FicheListeGroupeTest, ANewGroupIsARowTheSelectionAndShowsItsComposition) {
  EXPECT_EQ(TypeListeCourante, TypeListeGroupes);
  EXPECT_EQ(cadre->NombreElements(), 0);
  const Cardinal relation = CreerGroupe("Latinistes");
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(cadre->ListeGroupes->RowCount(), 2 + 1);
  EXPECT_TRUE(TableIndContient(InfosListes[TypeListeGroupes].SelectionAffichee, relation));
  EXPECT_EQ(cadre->ListeGroupes->NombreLignesSelectionnees(), 1);
  ASSERT_EQ(hotes.activations.size(), 1u);
  EXPECT_EQ(hotes.activations[0].onglet, "GROUPES");
  EXPECT_EQ(hotes.activations[0].affichage, "COMPOSANTE");
  cadre->AfficherInfos();
  EXPECT_EQ(cadre->ListeGroupes->LibelleExtraction()->Caption(), "1 / 1");
  // The same name again is refused with the groups' message.
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Latinistes");
  EXPECT_TRUE(cadre->TerminerCreation());
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrGroupeRessourceExistante");
}

// A relation between a group and a member is no row of its own: applying it
// selects nothing.
TEST_F(FicheListeGroupeTest, OnlyAnOwnRelationSelectsARow) {
  const Cardinal propre = CreerGroupe("Chorale");
  ASSERT_NE(propre, 0u);
  ASSERT_TRUE(XiLire(RelationsRessources(), propre));
  const Cardinal groupe = RelationsRessources()->Ressource1;
  ASSERT_TRUE(CreerRelation(groupe, base.Salle1));
  const Cardinal membre = UniteRelationsRessources.Courant();
  ASSERT_NE(membre, propre);
  TEnsembleNumeros s;
  TableIndInsererTrie(membre, s);
  cadre->AppliquerSelection(s);
  EXPECT_EQ(cadre->ListeGroupes->NombreLignesSelectionnees(), 0);
  TableIndInsererTrie(propre, s);
  cadre->AppliquerSelection(s);
  EXPECT_EQ(cadre->ListeGroupes->NombreLignesSelectionnees(), 1);
}

// When the columns are built the lines the groups carry are extracted
// exactly while the composition is shown; the memorised selection keeps the
// group's own relation.
TEST_F(FicheListeGroupeTest, TheColumnsBringTheExtractionInLineWithTheComposition) {
  gardes.Keep(ServicesExtractionRessources);
  ServicesExtractionRessources.OptionRessourcesRattachees = [](Byte genre) {
    return genre < NombreOptionsComposition && OptionsComposition[genre];
  };
  const Cardinal propre = CreerGroupe("Chorale");
  ASSERT_TRUE(XiLire(RelationsRessources(), propre));
  ASSERT_TRUE(CreerRelation(RelationsRessources()->Ressource1, base.Salle1));
  const Cardinal membre = UniteRelationsRessources.Courant();
  const auto extrait = [membre] {
    TGardePosition garde(UniteRelationsRessources);
    return XiLire(RelationsRessources(), membre) && RelationsRessources()->Extraction != 0;
  };
  TypeTableIndices& gardee = InfosListes[TypeListeGroupes].SelectionAffichee;
  TableIndVider(gardee);
  TableIndInsererTrie(propre, gardee);
  for (bool composition : {true, false, true}) {
    OptionsComposition[GenreGroupe] = composition;
    cadre->DefinirColonnes();
    EXPECT_EQ(extrait(), composition);
    ASSERT_EQ(gardee.NombreElements, 1u);
    EXPECT_EQ(gardee.Elements[0], propre);
  }
}

// A chosen row makes its group the list type's current element (the
// resource, not its relation): the selection dialog leaves out that
// group's members and the course card keeps that group's courses.
TEST_F(FicheListeGroupeTest, TheCurrentElementIsTheGroup) {
  CreerGroupe("Chorale");
  const Cardinal propre = CreerGroupe("Latinistes");
  ASSERT_TRUE(XiLire(RelationsRessources(), propre));
  const Cardinal groupe = RelationsRessources()->Ressource2;
  ASSERT_NE(groupe, propre);
  TEnsembleNumeros s;
  TableIndInsererTrie(propre, s);
  cadre->AppliquerSelection(s);
  ASSERT_EQ(cadre->ListeGroupes->NombreLignesSelectionnees(), 1);
  cadre->TraiterSelection();
  EXPECT_EQ(InfosListes[TypeListeGroupes].ElementCourant, groupe);
  EXPECT_EQ(LireChaineCourte(RessourceEnSaisie.Nom, 30), "Latinistes");
}

// The name cell of a group and of a member, with the composition hidden and
// shown: only then is a group bold, and red while it carries nothing; a
// member is indented on the line colour. The title band follows.
TEST_F(FicheListeGroupeTest, NameCellsAndTitleFollowTheComposition) {
  const Cardinal propre = CreerGroupe("Chorale");
  ASSERT_TRUE(XiLire(RelationsRessources(), propre));
  const Cardinal groupe = RelationsRessources()->Ressource1;
  const auto cellule = [](Cardinal ressource) {
    EXPECT_TRUE(XiLire(Ressources(), ressource));
    return CelluleRessource(TypeCelluleRessource::NomGroupe, 1);
  };
  struct TCas {
    bool composition, membre;
    bool gras, rouge;
  };
  for (const TCas& cas : {TCas{false, false, false, false}, TCas{true, false, true, true}, TCas{true, true, true, false}}) {
    SCOPED_TRACE(testing::Message() << cas.composition << cas.membre);
    OptionsComposition[GenreGroupe] = cas.composition;
    if (cas.membre) {
      ASSERT_TRUE(CreerRelation(groupe, base.Salle1));
    }
    const TCelluleRessource c = cellule(groupe);
    EXPECT_EQ(c.Texte, "Chorale");
    EXPECT_EQ(c.Gras, cas.gras);
    EXPECT_EQ(c.Rouge, cas.rouge);
    EXPECT_EQ(c.Decalage, 0);
    EXPECT_FALSE(c.Colorer);
    EXPECT_EQ(cadre->Titre(), cas.composition ? "SupConstGroupes1... " : "SupConstGroupes1");
  }
  const TCelluleRessource membre = cellule(base.Salle1);
  EXPECT_EQ(membre.Decalage, 20);
  EXPECT_TRUE(membre.Colorer);
  EXPECT_FALSE(membre.Gras || membre.Rouge || membre.Italique || membre.Pave);
  // The list with its member row renders.
  cadre->Actualiser(false);
  fiche->Show();
  Application->ProcessMessages();
  listesessai::RenduVerifie(fiche, "liste_groupes_composition");
}

// The composition button shows the members (the button unfolded, its
// hint), a second click hides them; while an in-place entry cannot end, a
// click changes nothing.
TEST_F(FicheListeGroupeTest, TheCompositionButtonShowsTheMembers) {
  InfosListes[TypeListeGroupes].Liste = cadre;
  TQSSkinListe* l = cadre->ListeGroupes;
  ASSERT_TRUE(l->AvecBoutonDeploiement());
  EXPECT_FALSE(l->EstDeployee());
  EXPECT_EQ(l->AscenseurV()->BoutonDeploiement->Hint(), "EcrGroupBoutonMasquerComposantes");
  l->OnBoutonDeploiementClick(l);
  EXPECT_TRUE(OptionsComposition[GenreGroupe]);
  EXPECT_TRUE(l->EstDeployee());
  EXPECT_EQ(l->AscenseurV()->BoutonDeploiement->Hint(), "EcrGroupeBoutonAfficherComposantes");
  gardes.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  l->OnBoutonDeploiementClick(l);
  EXPECT_TRUE(OptionsComposition[GenreGroupe]);
  gardes.Replace(CrochetSaisieEnPlaceEnCours, [] { return false; });
  l->OnBoutonDeploiementClick(l);
  EXPECT_FALSE(OptionsComposition[GenreGroupe]);
  EXPECT_FALSE(l->EstDeployee());
}

// The students tab: never while the students are not managed one by one;
// with them, under the timetable grid or beside the zoomed grid, folded
// (nine tenths for the list, one tenth for the tab) or unfolded (half each,
// the students of the selection in the tab); given back when folded and
// when the frame goes.
TEST_F(FicheListeGroupeTest, TheStudentsTabFoldsUnderTheList) {
  std::string cle = "GRILLEOWK";
  ServicesHotesAffichage.CleAffichageCourant = [&cle] { return cle; };
  CadreZoomOuvert = false;
  ParametresEtablissement.GestionParEleves = false;
  cadre->Initialiser(true);
  EXPECT_FALSE(cadre->PanneauElevesAffiche());
  EXPECT_FALSE(cadre->PanelListeEleve->Visible());
  EXPECT_EQ(cadre->TabEleve->Caption(), "SupConstListeEtudiants");
  TypeTailleAffichage taille{};
  taille.PasLargeur = 4;
  taille.IndiceLargeur = 3;
  taille.HauteurLigne = 16;
  taille.TaillePolice = 9;
  TRect rectangle{0, 0, 700, 300};
  cadre->Positionner(taille, rectangle);
  const Integer h = cadre->PanelFenetreGroupes->Height();
  EXPECT_EQ(cadre->PanelFenetreGroupes->Top(), cadre->PanelTitre->Height() + 6);
  EXPECT_EQ(cadre->PanelListeGroupes->Top(), 6);
  EXPECT_EQ(cadre->PanelListeGroupes->Height(), h - 6);
  EXPECT_EQ(cadre->ListeGroupes->Height(), h - 6);

  ParametresEtablissement.GestionParEleves = true;
  cadre->Initialiser(true);
  EXPECT_TRUE(cadre->PanneauElevesAffiche());
  EXPECT_TRUE(cadre->PanelListeEleve->Visible());
  EXPECT_FALSE(cadre->PageCoursNonPlaces->Deploye());
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_EQ(cadre->PanelListeGroupes->Height(), (9 * h - 108) / 10);
  EXPECT_EQ(cadre->PanelListeEleve->Top(), 6 + cadre->PanelListeGroupes->Height() + 6);
  EXPECT_EQ(cadre->PanelListeEleve->Height(), (h - 12) / 10);
  EXPECT_EQ(cadre->PageCoursNonPlaces->Hint(), "EcrListeClasseDeployerListe");

  cadre->PageCoursNonPlaces->Basculer();
  ASSERT_NE(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_EQ(ListeElevesSelectionAttachee()->PanelElevesSelection->Parent(), cadre->TabEleve);
  EXPECT_EQ(cadre->PanelListeGroupes->Height(), (h - 12) / 2);
  EXPECT_EQ(cadre->PanelListeEleve->Height(), (h - 12) / 2);
  EXPECT_EQ(cadre->PageCoursNonPlaces->Hint(), "EcrListeClasseRefermerListe");
  // The unfolded state is the display model's: a new frame opens unfolded.
  EXPECT_TRUE(OngletElevesSelectionDeploye);
  {
    auto* autre = static_cast<TFicheListeGroupe*>(
        TQSCustomFrame::CreerDeClasse(TFicheListeGroupe::StaticClass(), fiche));
    EXPECT_TRUE(autre->PageCoursNonPlaces->Deploye());
    delete autre;
  }
  ASSERT_NE(ListeElevesSelectionAttachee(), nullptr);
  cadre->PageCoursNonPlaces->Basculer();
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_FALSE(OngletElevesSelectionDeploye);

  // Beside the zoomed grid of another display; the frame freed gives the
  // students list back.
  cle = "LISTE";
  EXPECT_FALSE(cadre->PanneauElevesAffiche());
  CadreZoomOuvert = true;
  EXPECT_TRUE(cadre->PanneauElevesAffiche());
  cadre->PageCoursNonPlaces->Basculer();
  ASSERT_NE(ListeElevesSelectionAttachee(), nullptr);
  fiche->Free();
  fiche = nullptr;
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);
}

// The hints of the data cells: the group's texts by column, nothing for a
// picture column or a row beyond the list; the list asks the frame.
TEST_F(FicheListeGroupeTest, HintsGiveTheCellsTexts) {
  CreerGroupe("Chorale");
  cadre->Actualiser(false);
  EXPECT_EQ(cadre->TexteBulleGroupe("ColGroupeNom", 1), "Chorale");
  EXPECT_EQ(cadre->TexteBulleGroupe("ColGroupeVisible", 1), "");
  EXPECT_EQ(cadre->TexteBulleGroupe("ColGroupeNom", 2), "");
  std::string nom;
  Integer sup = 0;
  const Integer position = cadre->ListeGroupes->PositionColonne("ColGroupeNom");
  EXPECT_EQ(cadre->ListeGroupes->SurAccederHint(cadre->ListeGroupes, Cardinal(position), 1, nom, sup), "Chorale");
  EXPECT_EQ(nom, "ColGroupeNom");
}

}  // namespace fiche_liste_groupe_test
