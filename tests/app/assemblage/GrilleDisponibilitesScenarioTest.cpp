// The availability grid in the assembled program, on the base of one
// teacher: the teachers tab's grid display with the teacher selected, a
// stroke on the weekly grid written to his unavailability records; the
// planning laid out from the user's first planning day (Tuesday), a wish
// stroke there written for its one week and day, the choice of the planning
// kept in the user's settings; on the courses tab, a
// stroke on his course's card written to the course's constraints and read
// back on the card. The outer test runs this test program again, the inner
// run does the work in a process of its own (the program starts once per
// process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/GenerationDonnees.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "display/lists/FicheListe.h"
#include "display/lists/FicheGrilleDisponibilites.h"
#include "display/main/EcranSup.h"
#include "grid/CadreLibelles.h"
#include "grid/CustomGrilleZoom.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

namespace grille_disponibilites_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(GrilleDisponibilitesScenario, StrokesWrittenToTheRecordsAndThePlanningFromTheUsersFirstDay) {
  if (std::getenv("QUILLON_GRILLE_DISPONIBILITES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_GRILLE_DISPONIBILITES_INTERNE",
                                               "GrilleDisponibilitesScenarioInterne.*");
}

// The resource's records of that type that cover the place.
std::vector<TRectangleIndisponibilite> Fiches(Cardinal ressource, Byte type, Integer place) {
  std::vector<TRectangleIndisponibilite> fiches;
  if (!XiLire(Ressources(), ressource)) return fiches;
  for (const TRectangleIndisponibilite& f : IndisponibilitesRessourceCourante())
    if (f.Type == type && f.PremierePlace <= place && place <= f.DernierePlace) fiches.push_back(f);
  return fiches;
}

TFicheAffichageDonneeGrilleOWK* GrilleAffichee() {
  TCompositionAffichage* composition = CompositionPrincipale();
  return composition ? dynamic_cast<TFicheAffichageDonneeGrilleOWK*>(composition->FicheAffichage()) : nullptr;
}

// A stroke of the mouse from one cell to another.
void Tracer(TFicheAffichageDonneeGrilleOWK& cadre, TPoint de, TPoint a) {
  cadre.GrilleOWKRessourceSurGrilleMouseDown(nullptr, mbLeft, {}, 0, 0, {de.X, de.Y});
  cadre.GrilleOWKRessourceSurGrilleMouseMove(nullptr, {}, 0, 0, {a.X, a.Y});
  cadre.GrilleOWKRessourceSurGrilleMouseUp(nullptr, mbLeft, {}, 0, 0, {a.X, a.Y});
}

TEST(GrilleDisponibilitesScenarioInterne, StrokesWrittenToTheRecordsAndThePlanningFromTheUsersFirstDay) {
  if (!std::getenv("QUILLON_GRILLE_DISPONIBILITES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  std::vector<std::string> messages;
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  ASSERT_NE(prof, 0u);
  const Integer ppj = PlacesParJour();
  ASSERT_GT(ppj, 6);
  // The user's planning starts on Tuesday (Monday to Saturday worked).
  ASSERT_TRUE(ParametresUtilisateur()->ModifierPremierJourAffiche(2));
  ASSERT_EQ(ChoixAffichageDisponibilites(), 0);
  PinceauIndisponibilite = PinceauIndispo;

  // The teachers tab's grid, the teacher extracted and selected in its list.
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "GRILLEINDISPO", true, false));
  ExtraireRessourcesAffichage(0, 0, {});
  TFicheAffichageDonneeGrilleOWK* cadre = GrilleAffichee();
  ASSERT_NE(cadre, nullptr);
  auto* professeurs = dynamic_cast<TFicheListe*>(InfosListes[TypeListeProfesseurs].Liste);
  ASSERT_NE(professeurs, nullptr);
  ASSERT_EQ(professeurs->NombreElements(), 1);
  TEnsembleNumeros selection;
  TableIndInsererTrie(professeurs->ElementDeRang(1), selection);
  professeurs->AppliquerSelection(selection);
  professeurs->TraiterSelection();
  EXPECT_FALSE(cadre->SurCours());
  EXPECT_TRUE(cadre->Modifiable());
  EXPECT_EQ(cadre->Geometrie().PlacesParJour, ppj);

  // Tuesday, places 4 to 6: one record, over the modifiable weeks; the
  // cells shown unavailable, the base marked modified.
  const Cardinal generation = GenerationModificationsDonnees();
  Tracer(*cadre, {1, 4}, {1, 6});
  EXPECT_GT(GenerationModificationsDonnees(), generation);
  EXPECT_EQ(Fiches(prof, 1, ppj + 5).size(), 1u);
  EXPECT_TRUE(Fiches(prof, 1, ppj + 3).empty());
  EXPECT_TRUE(Fiches(prof, 1, 5).empty());
  ASSERT_NE(cadre->Disponibilites(), nullptr);
  EXPECT_NE(cadre->Disponibilites()->Grilles[1][std::size_t(ppj + 5)] & BitIndisponible, 0u);

  // The planning: laid out from Tuesday, so that its first row is
  // Tuesday's first place; a wish on Wednesday's place 3 of the first
  // working week is written for that week alone.
  cadre->QSbsSkinComboBoxChoixAffichage->SetItemIndex(1);
  cadre->QSbsSkinComboBoxChoixAffichageChange(nullptr);
  cadre = GrilleAffichee();
  ASSERT_NE(cadre, nullptr);
  EXPECT_EQ(cadre->Geometrie().Genre, GenreGrillePlanning);
  EXPECT_EQ(cadre->Geometrie().RangPremierJour, 1);
  const Integer semaine = TMethodesDomaine::PremiereSemaine(cadre->Geometrie().SemainesTravail);
  ASSERT_GE(semaine, 1);
  EXPECT_EQ(PlaceDeLaCellule(cadre->Geometrie(), 0, 0), ppj);
  // Tuesday to Saturday, the user's last planning day, each titled with its name.
  EXPECT_EQ(cadre->GrilleOWKRessource->RowCount(), 5 * ppj);
  ASSERT_GT(cadre->GrilleOWKRessource->CadreLignes()->Titres().Count(), ppj / 2);
  EXPECT_EQ(cadre->GrilleOWKRessource->CadreLignes()->Titres()[ppj / 2], NomDuJour(2, false, false, false));
  const TPoint mercredi = cadre->CelluleDePlace(2 * ppj + 3, semaine);
  ASSERT_GE(mercredi.X, 0);
  cadre->BtnIndispClick(cadre->BtnVoeux);
  Tracer(*cadre, mercredi, mercredi);
  const std::vector<TRectangleIndisponibilite> voeux = Fiches(prof, 0, 2 * ppj + 3);
  ASSERT_EQ(voeux.size(), 1u);
  EXPECT_EQ(voeux[0].Semaines, TypeDomaineHebdomadaire::Intervalle(semaine, semaine));
  EXPECT_TRUE(Fiches(prof, 0, 2 * ppj + 2).empty());
  // The choice is the user's setting: the display made again shows the
  // planning, and the print of the display follows it.
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ChoixAffichageDonneesGrille, 1);
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "LISTE", true, false));
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "GRILLEINDISPO", true, false));
  cadre = GrilleAffichee();
  ASSERT_NE(cadre, nullptr);
  EXPECT_EQ(cadre->Geometrie().Genre, GenreGrillePlanning);
  cadre->QSbsSkinComboBoxChoixAffichage->SetItemIndex(0);
  cadre->QSbsSkinComboBoxChoixAffichageChange(nullptr);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ChoixAffichageDonneesGrille, 0);

  // The courses tab: the teacher's course on the card, an unavailability
  // on Monday's places 2 and 3 written to its constraints and read back.
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
  const Cardinal cours = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, semaines));
  TEnsembleNumeros liste;
  TableIndInsererTrie(cours, liste);
  SelectionnerCours(liste, true);
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "GRILLEINDISPO", true, false));
  cadre = GrilleAffichee();
  ASSERT_NE(cadre, nullptr);
  cadre->ActualiserDonnees();
  ASSERT_TRUE(cadre->SurCours());
  EXPECT_TRUE(cadre->Modifiable());
  cadre->BtnIndispClick(cadre->BtnIndisponibilites);
  Tracer(*cadre, {0, 2}, {0, 3});
  ASSERT_TRUE(LireCours(cours));
  EnsemblePlaces indispos;
  PlacesIndisponiblesCoursCourant(1, indispos);
  EXPECT_TRUE(indispos.test(2) && indispos.test(3));
  EXPECT_FALSE(indispos.test(4));
  ASSERT_NE(FicheCoursCourante(), nullptr);
  EXPECT_TRUE(FicheCoursCourante()->IndisposUnion.test(3));
  EXPECT_TRUE(messages.empty());

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace grille_disponibilites_scenario_test
