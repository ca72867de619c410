// The groups list frame on the small base of the list tests: a group made
// on the creation line becomes a row, the selection and the composition
// display; only a resource's own relation selects a row; the caption
// counts the groups, not their rows.
#include "display/lists/FicheListeGroupe.h"

#include <gtest/gtest.h>

#include <string>

#include "ListeEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "netlib/Droits.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/SaisiesListes.h"

namespace fiche_liste_groupe_test {

class FicheListeGroupeTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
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

}  // namespace fiche_liste_groupe_test
