// The three course cards, made and freed with a base's placement data
// through the program's own installers, and the card of each screen mode;
// the resource whose timetable stands for a card.
#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupVisibilite.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "viewmodel/courses/DonneesFichesCours.h"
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

// The card's first shown resource in the headings' order, whatever the
// order its entries were added in; the installed hook reads the course card.
TEST_F(DonneesFichesCoursBase, RessourceDeLaFicheDansLOrdreDesRubriques) {
  const Cardinal salle = Ressource(GenreSalle, "B12");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  ServicesOuverture.CreerDonneesFicheCours(100);
  DonneesFicheCours& k = *DonneesFicheCoursCourante();
  Byte genre = 9;
  Cardinal ressource = 77;
  // An empty card: none, nothing changed.
  EXPECT_FALSE(ServicesCadreZoom.RessourceDeFicheCours(genre, ressource));
  EXPECT_EQ(genre, 9);
  EXPECT_EQ(ressource, 77u);

  const auto semaines = Semaines(1, 52);
  struct TCas {
    Cardinal Ressource;
    Byte Genre;
  };
  // Each entry added in turn: the answer stays on the earliest heading.
  for (const TCas& cas : {TCas{salle, GenreSalle}, TCas{classe, GenreClasse}, TCas{prof, GenreProfesseur}}) {
    ASSERT_NE(AjouterRessourceFicheCours(cas.Ressource, 0, 0, k, true, false, semaines, semaines,
                                         OrdreGenreFicheCours(cas.Genre)),
              nullptr);
    ASSERT_TRUE(ServicesCadreZoom.RessourceDeFicheCours(genre, ressource));
    EXPECT_EQ(ressource, cas.Ressource);
    EXPECT_EQ(genre, cas.Genre);
  }
  // Hidden resources are passed over: none left to show.
  hooks_.Replace(FiltrageVisibiliteHook, [] { return true; });
  EXPECT_FALSE(RessourceDeFicheCours(k, genre, ressource));
  // Without a card (no base open) the hook answers none.
  ServicesOuverture.LibererDonneesFicheCours();
  EXPECT_FALSE(ServicesCadreZoom.RessourceDeFicheCours(genre, ressource));
}

}  // namespace donneesfichescourstest
