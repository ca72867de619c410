// The resource-course choice: a tab without resources refuses, each button
// opens the course-list print of the current display in its mode through
// the print registry, and "do not show again" on one tab makes the
// registry open that tab's course-list print directly while the other tabs
// still ask.
#include "print/resources/cours/FicheImpChoixRessourceCours.h"

#include <gtest/gtest.h>

#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "print/framework/InstallationImpression.h"
#include "print/framework/RegistreImpression.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "viewmodel/common/HotesAffichage.h"

namespace fiche_choix_ressource_cours_test {

class FicheImpChoixRessourceCoursTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    InstallerImpression();
    InstallerImpressionRessources();
    ServicesHotesAffichage.CleOngletCourant = [this] { return onglet_; };
    ServicesHotesAffichage.CleAffichageCourant = [] { return std::string("COURSRESSOURCE"); };
  }
  void TearDown() override {
    for (Integer genre = 0; genre <= 9; ++genre) Registre().OptionsCommunes().DefinirChoixRessourceCours(genre, true);
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    BaseDeCours::TearDown();
  }
  // A teacher with its own relation, as the lists count them.
  void Enseignant(const std::string& nom) {
    const Cardinal r = Ressource(GenreProfesseur, nom);
    EXPECT_TRUE(CreerRelation(r, r));
  }
  static TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  std::string onglet_ = "PROFESSEURS";
};

TEST_F(FicheImpChoixRessourceCoursTest, ATabWithoutResourcesRefuses) {
  TFicheImpChoixRessourceCours vide(nullptr);
  EXPECT_EQ(vide.FMessageImpossible, "SupImpressionAucuneDonneeAImprimer");
  Enseignant("Martin");
  TFicheImpChoixRessourceCours choix(nullptr);
  EXPECT_TRUE(choix.FMessageImpossible.empty());
  EXPECT_EQ(choix.GenreImpression, GenreImpEnseignants);
}

TEST_F(FicheImpChoixRessourceCoursTest, EachButtonOpensItsMode) {
  Enseignant("Martin");
  std::vector<std::pair<std::string, Integer>> ouverts;
  hooks_.Replace(OuvrirImpressionHook, [&](const std::string& cle, void* parametre) {
    ouverts.emplace_back(cle, parametre ? *static_cast<const Byte*>(parametre) : -1);
  });
  for (Byte mode : {Byte(0), Byte(1)}) {
    TFicheImpChoixRessourceCours choix(nullptr);
    choix.Choisir(mode);
  }
  const std::vector<std::pair<std::string, Integer>> attendus{{"PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE", 0},
                                                              {"PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE", 1}};
  EXPECT_EQ(ouverts, attendus);
}

TEST_F(FicheImpChoixRessourceCoursTest, DoNotShowAgainOnOneTabOnly) {
  Enseignant("Martin");
  EXPECT_EQ(Registre().CleImpressionCourante(), "PROFESSEURS.COURSRESSOURCE");
  {
    TFicheImpChoixRessourceCours choix(nullptr);
    choix.FormShow();
    EXPECT_FALSE(choix.CheckBoxNePlusAfficher->Checked());
    choix.CheckBoxNePlusAfficher->SetChecked(true);
    choix.CheckBoxNePlusAfficherClick();
  }
  // The teachers' course lists now open directly, in their saved mode.
  EXPECT_EQ(Registre().CleImpressionCourante(), "PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE");
  for (const char* autre : {"CLASSES", "ETUDIANTS", "GROUPES"}) {
    onglet_ = autre;
    EXPECT_EQ(Registre().CleImpressionCourante(), std::string(autre) + ".COURSRESSOURCE");
  }
  // Shown again, the box is ticked; unticking offers the choice again.
  onglet_ = "PROFESSEURS";
  TFicheImpChoixRessourceCours choix(nullptr);
  choix.FormShow();
  EXPECT_TRUE(choix.CheckBoxNePlusAfficher->Checked());
  choix.CheckBoxNePlusAfficher->SetChecked(false);
  choix.CheckBoxNePlusAfficherClick();
  EXPECT_EQ(Registre().CleImpressionCourante(), "PROFESSEURS.COURSRESSOURCE");
}

// Its controls as built, then once shown.
TEST_F(FicheImpChoixRessourceCoursTest, ControlsPinned) {
  Enseignant("Martin");
  TFicheImpChoixRessourceCours choix(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_choix_ressource_cours.txt", choix, [&choix] { choix.FormShow(); });
}

}  // namespace fiche_choix_ressource_cours_test
