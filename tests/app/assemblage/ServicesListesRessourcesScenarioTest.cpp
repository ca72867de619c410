// What the resource lists ask of the rest of the program, in the assembled
// program on a small base: a teacher's occupation over the user's working
// weeks whichever way the contributions are counted; the students list's
// selection read and applied and its rows sorted again; the parts named
// with their partition after the user's option; the subjects of two
// teachers changed through the subjects dialog; the types page refreshed
// after a change while it exists; the engine's pending re-ranking run after
// a room group's distribution. The outer test runs this test program
// again, the inner run does the work in a process of its own (the program
// starts once per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/courses/SupTypologieCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/ListeEleves.h"
#include "display/lists/TypesCoursColonnes.h"
#include "framework/Semaines.h"
#include "placement/SupCalcu.h"
#include "platform/qt/Forms.h"
#include "screens/settings/lists/FicheParametresListeTypes.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/settings/GroupesDeSalles.h"

namespace services_listes_ressources_scenario_test {

using base_assemblee_test::MatiereNommee;
using base_assemblee_test::RessourceNommee;

TEST(ServicesListesRessourcesScenario, CeQueLesListesDemandentAuProgramme) {
  if (std::getenv("QUILLON_SERVICES_LISTES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_SERVICES_LISTES_INTERNE",
                                               "ServicesListesRessourcesInterne.*");
}

Cardinal Eleve(const std::string& nom) {
  for (Cardinal e = 1; e <= XiNombreFiches(Eleves()); ++e)
    if (XiLire(Eleves(), e) && NomEleve(e) == nom) return e;
  return 0;
}

// The relation of a resource with itself: the row a list shows for it.
Cardinal RelationPropre(Cardinal ressource) {
  for (Cardinal r = 1; r <= XiNombreFiches(RelationsRessources()); ++r)
    if (XiLire(RelationsRessources(), r) && RelationsRessources()->Ressource1 == ressource &&
        RelationsRessources()->Ressource2 == ressource)
      return r;
  return 0;
}

TEST(ServicesListesRessourcesInterne, CeQueLesListesDemandentAuProgramme) {
  if (!std::getenv("QUILLON_SERVICES_LISTES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [&dix] {
    if (!CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") ||
        !CreerRessource(GenreProfesseur, "MAR", "Martin", 0, false, 0, "") || !CreerMatiere("MA", "Maths") ||
        !CreerMatiere("AN", "Anglais") || !CreerEleve("Albert", "Anne", 0) || !CreerEleve("Bernard", "Paul", 0))
      return false;
    const Cardinal durand = RessourceNommee(GenreProfesseur, "Durand");
    if (!CreerRelationRessourceMatiere(durand, MatiereNommee("Maths"), GenreProfesseur)) return false;
    // A course of Durand's over weeks 1 to 10, not placed.
    if (!CreerCours(MatiereNommee("Maths"), 2, 0, false, dix, dix)) return false;
    return AjouterRessourceAuCours(CoursCourant(), durand, dix);
  }));
  testsupport::HookGuard gardes;
  gardes.Keep(ParametresEtablissement);

  // The period occupation over weeks 1 to 4 of the ten: with annual
  // contributions the first total holds the year, the period is the second.
  const Cardinal durand = RessourceNommee(GenreProfesseur, "Durand");
  ASSERT_NE(durand, 0u);
  ASSERT_TRUE(ParametresUtilisateur());
  ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(1, 4));
  for (const bool annuel : {true, false}) {
    ParametresEtablissement.ApportProfesseurAnnuel = annuel;
    ASSERT_TRUE(XiLire(Ressources(), durand));
    RecalculerRessourceCourante();
    ASSERT_TRUE(XiLire(Ressources(), durand));
    const Integer periode = ServicesTriListes.MinutesPeriode();
    const Integer annee = annuel ? Ressources()->Occupation : Ressources()->AutreOccupation;
    EXPECT_GT(periode, 0) << annuel;
    EXPECT_EQ(periode * 10, annee * 4) << annuel;
  }

  // The students list: every student listed, the selection read and applied
  // through the list, the rows sorted again after a name changed.
  TForm* fiche = NewForm<TForm>();
  fiche->SetBounds(0, 0, 900, 700);
  auto* cadre = TQSCustomFrame::Creer<TFicheListeEtudiants>(fiche);
  cadre->SetParent(fiche);
  InfosListes[TypeListeEtudiants].Liste = cadre;
  cadre->Initialiser(false);
  TRect zone{0, 0, 800, 600};
  cadre->Positionner(TypeTailleAffichage{}, zone);
  fiche->Show();
  cadre->ComboBoxGenreRessource->SetItemIndex(0);
  cadre->ComboBoxGenreRessourceChange();  // every student
  ASSERT_TRUE(TableLignesEleves);
  ASSERT_EQ(TableLignesEleves->Nombre(), 2u);
  const Cardinal albert = Eleve("Albert"), bernard = Eleve("Bernard");
  EXPECT_EQ(TableLignesEleves->EleveALaPosition(1), albert);
  SelectionnerTousLesEleves();
  TEnsembleNumeros selection;
  LireSelectionEleves(selection);
  EXPECT_EQ(selection.NombreElements, 2u);
  TEnsembleNumeros seul;
  TableIndInsererTrie(bernard, seul);
  AppliquerSelectionEleves(seul);
  EXPECT_EQ(cadre->ListeEleves->NombreLignesSelectionnees(), 1);
  // The row the user sees selected is the student's own (the list's data
  // row), and the row he selects reads back as its student.
  EXPECT_EQ(Cardinal(cadre->ListeEleves->LigneSelectionnee(1)), TableLignesEleves->PositionDeEleve(bernard));
  LireSelectionEleves(selection);
  ASSERT_EQ(selection.NombreElements, 1u);
  EXPECT_EQ(selection.Elements[0], bernard);
  for (const Cardinal eleve : {albert, bernard}) {
    cadre->ListeEleves->ViderSelection();
    cadre->ListeEleves->SelectionnerLigne(Integer(TableLignesEleves->PositionDeEleve(eleve)));
    LireSelectionEleves(selection);
    ASSERT_EQ(selection.NombreElements, 1u);
    EXPECT_EQ(selection.Elements[0], eleve);
  }
  AppliquerSelectionEleves(seul);
  ASSERT_TRUE(ModifierNomEleve(albert, "Zola"));
  ServicesEditionListesDonnees.TrierEtudiants();
  EXPECT_EQ(TableLignesEleves->EleveALaPosition(1), bernard);
  EXPECT_EQ(TableLignesEleves->EleveALaPosition(2), albert);
  InfosListes[TypeListeEtudiants].Liste = ListeParDefaut();
  fiche->Free();
  LireSelectionEleves(selection);  // no list: nothing reached
  ServicesEditionListesDonnees.TrierEtudiants();

  // The parts' names follow the user's naming option of classes.
  for (const Byte option : {Byte(1), Byte(0)}) {
    ParametresUtilisateur()->ModifierNommageClasses(0, option);
    EXPECT_EQ(ServicesListeEleves.PartitionDansNoms(), option != 0);
  }

  // Durand has Maths, Martin nothing: Maths (grey) clicked is taken from
  // both, Anglais clicked is given to both.
  const Cardinal martin = RessourceNommee(GenreProfesseur, "Martin");
  const Cardinal maths = MatiereNommee("Maths"), anglais = MatiereNommee("Anglais");
  std::vector<std::string> lignesVues;
  gardes.Replace(ServicesMatieresEnseignants.Dialogue, [&](std::vector<TLigneMatiereEnseignants>& lignes) {
    for (TLigneMatiereEnseignants& l : lignes) {
      lignesVues.push_back(l.Texte);
      if (l.Matiere == maths || l.Matiere == anglais) BasculerLigneMatiereEnseignant(l);
    }
    return true;
  });
  ASSERT_TRUE(ModifierMatieresEnseignants({RelationPropre(durand), RelationPropre(martin)}, false));
  EXPECT_EQ(std::count(lignesVues.begin(), lignesVues.end(), "Anglais AN"), 1);
  EXPECT_EQ(std::count(lignesVues.begin(), lignesVues.end(), "Maths MA"), 1);
  EXPECT_FALSE(ProfesseurAMatiere(durand, maths));
  EXPECT_FALSE(ProfesseurAMatiere(martin, maths));
  EXPECT_TRUE(ProfesseurAMatiere(durand, anglais));
  EXPECT_TRUE(ProfesseurAMatiere(martin, anglais));

  // The types page shows a type made since it was, once the columns ask.
  auto* page = new TFicheParametresListeTypes(nullptr);
  const Integer lignes = page->ListeTypes->RowCount();
  ASSERT_TRUE(CreerTypologie("Atelier", 1));
  EXPECT_EQ(page->ListeTypes->RowCount(), lignes);
  ServicesColonnesTypes.ActualiserListe();
  EXPECT_EQ(page->ListeTypes->RowCount(), lignes + 1);
  page->Free();
  ServicesColonnesTypes.ActualiserListe();  // no page: nothing

  // A course's count mode is its place mode (2: cumulable sessions); the
  // courses left to rank again are ranked after a distribution.
  Cardinal cours = 0;
  PourChaqueCours([&cours] {
    cours = CoursCourant();
    return true;
  });
  ASSERT_NE(cours, 0u);
  EXPECT_EQ(ServicesRepartitionSalles.ModeDeCompteCours(cours), MP_Fixe);
  ASSERT_TRUE(LireCours(cours));
  TableCours()->ModePlace = MP_VariableCumulable;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_EQ(ServicesRepartitionSalles.ModeDeCompteCours(cours), 2);
  EtatCalcul.CoursAReclasser.insert(cours);
  ServicesRepartitionSalles.MettreAJourCoursCousins();
  EXPECT_TRUE(EtatCalcul.CoursAReclasser.empty());

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace services_listes_ressources_scenario_test
