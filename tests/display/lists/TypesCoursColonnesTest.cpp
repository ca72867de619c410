// The course types list on an offscreen form: its columns painted, a
// built-in type kept from renaming, a type created on the add line.
#include "display/lists/TypesCoursColonnes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "ListeEssai.h"
#include "data/courses/SupTypologieCours.h"
#include "viewmodel/lists/TypesCours.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/TypesCoursLignes.h"

namespace {

class ListeTypes : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    liste = listesessai::NouvelleListe(fiche, 360, 190, 2);  // the title, then the add line
    for (const char* colonne : {"Couleur", "Nom", "Duree", "Structure"}) {
      const TRoutinesColonne r = RoutinesColonneType(colonne);
      liste->AjouterColonne(colonne, std::string(colonne) == "Couleur" ? 40 : 100, r.Entete, r.Creation, r.Donnee,
                            r.Edition);
    }
    liste->SetOWKOptions({AvecModification, AvecCreation});
    BrancherLignesTypes(liste);
    liste->SetRowCount(2 + NombreLignesTypes());
    Montrer();
  }
  void Creer() {
    gestes.Jouer();
    liste->Liste()->EditionCreation({liste->PositionColonne("Nom") - 1, 1});
    Application->ProcessMessages();
  }

};

TEST_F(ListeTypes, PaintsItsTypesInNameOrder) {
  EXPECT_EQ(NombreLignesTypes(), 5);
  liste->Invalidate();
  listesessai::RenduVerifie(fiche, "liste_types");
  ASSERT_TRUE(AccederLigneType(1));
  EXPECT_EQ(RangTypeCourant(), 1);
  EXPECT_TRUE(TypeCourantIntegre());
}

TEST_F(ListeTypes, ABuiltInTypeKeepsItsName) {
  liste->Liste()->EditionModification({liste->PositionColonne("Nom") - 1, 2});
  Application->ProcessMessages();
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrEtatModifImpossibleDefaut");
  EXPECT_EQ(ChampsSaisieSimple(), nullptr);
}

TEST_F(ListeTypes, ATypeIsCreatedOnTheAddLine) {
  Taper("  Labo ", VK_RETURN);
  Taper("", VK_ESCAPE);
  Creer();
  EXPECT_EQ(listesessai::NombreTypesEssai(), 6);
  EXPECT_TRUE(listesessai::TypeExiste("Labo"));
  // A name held by another type, in another case, is refused.
  hotes.messages.clear();
  Taper("labo", VK_RETURN);
  Taper("", VK_ESCAPE);
  Creer();
  EXPECT_EQ(listesessai::NombreTypesEssai(), 6);
  ASSERT_FALSE(hotes.messages.empty());
  EXPECT_EQ(hotes.messages[0].texte, "SupConstCe_nom_est_déjà_dans_la_liste.10");
}

// The structure pen: the structure picker placed where it is asked, its
// choice given to the type; a picker closed changes nothing.
TEST_F(ListeTypes, LaStructureVientDuChoixDesStructuresALaPlaceDonnee) {
  testsupport::HookGuard garde;
  TRect vue{};
  Integer reponse = -1;
  garde.Replace(ServicesEditionListes.ChoisirStructure, [&](const TRect& place) {
    vue = place;
    return reponse;
  });
  ASSERT_TRUE(AccederLigneType(NombreLignesTypes()));
  const Cardinal type = TypeCourant();
  const std::string avant = TexteStructureTypeCourant();
  const TRect place{10, 20, 110, 40};
  EXPECT_FALSE(ChoisirStructureTypeCourant(place));
  EXPECT_EQ(vue, place);
  ASSERT_TRUE(AccederLigneType(NombreLignesTypes()));
  EXPECT_EQ(TexteStructureTypeCourant(), avant);
  for (Integer structure : {2, 3}) {
    reponse = structure;
    EXPECT_TRUE(ChoisirStructureTypes({type}, place)) << structure;
    ASSERT_TRUE(LireTypologie(type));
    EXPECT_EQ(TableTypologies()->Categorie, Byte(structure))
        << structure;
  }
}

}  // namespace

