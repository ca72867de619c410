// The three course cards, made and freed with a base's placement data
// through the program's own installers, and the card of each screen mode.
#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/InstallationEcransCours.h"

namespace donneesfichescourstest {

class DonneesFichesCoursBase : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEdite);
    InstallerEcransCours();
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    BaseDeCours::TearDown();
  }
};

TEST_F(DonneesFichesCoursBase, MadeAndFreedWithThePlacementData) {
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(3, 9));
  ServicesOuverture.CreerDonneesFicheCours(100);
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  ASSERT_NE(DonneesFicheCoursCourante(), nullptr);
  EXPECT_EQ(FicheCoursCourante(), DonneesFicheCoursCourante());
  EXPECT_EQ(DonneesFicheCoursCourante()->SemainesFiche, Semaines(3, 9));
  EXPECT_EQ(DonneesFicheCoursCourante()->NombreEntrees(), NombreRubriquesFiche);
  // Each screen mode edits its own card.
  EXPECT_EQ(ServicesEdite.FicheDuMode(MEC_Fiche), DonneesFicheCoursCourante());
  EXPECT_EQ(ServicesEdite.FicheDuMode(MEC_Creation), DonneesFicheCoursCreation());
  EXPECT_EQ(ServicesEdite.FicheDuMode(MEC_Extraction), DonneesFicheExtraction());
  UsageListesFiche() = MEC_Creation;
  EXPECT_EQ(ServicesEdite.ModeEcran(), MEC_Creation);
  EXPECT_EQ(FicheEditee(), DonneesFicheCoursCreation());
  // Freed: no card left, the mode back to the course card's.
  ServicesOuverture.LibererDonneesFicheCours();
  EXPECT_EQ(DonneesFicheCoursCourante(), nullptr);
  EXPECT_EQ(FicheCoursCourante(), nullptr);
  EXPECT_EQ(UsageListesFiche(), MEC_Fiche);
}

}  // namespace donneesfichescourstest
