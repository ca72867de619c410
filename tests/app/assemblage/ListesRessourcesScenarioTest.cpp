// The resource lists in the assembled program on a small base: a teacher
// created on the teachers list's creation line, a room's capacity entered as
// its cell enters it, a constraint added between two subjects, a group
// created on the groups list's creation line (the main window then shows the
// groups' composition display); the base saved and opened again holds these
// changes. The outer test runs this test program again, the inner run does
// the work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/FicheListeGroupe.h"
#include "display/lists/FicheListeProfesseur.h"
#include "display/lists/FicheListeSalle.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/QSFrame.h"
#include "viewmodel/main/ContraintesMatiere.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SaisiesListes.h"

namespace listes_ressources_scenario_test {

using base_assemblee_test::MatiereNommee;
using base_assemblee_test::RessourceNommee;

TEST(ListesRessourcesScenario, CreationsEtSaisiesEnregistreesEtRelues) {
  if (std::getenv("QUILLON_LISTES_RESSOURCES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_LISTES_RESSOURCES_INTERNE",
                                               "ListesRessourcesScenarioInterne.*");
}

Integer ContraintesDe(Cardinal matiere) {
  Integer n = 0;
  PourChaqueRelationDeMatiere(matiere, [&n] {
    ++n;
    return false;
  });
  return n;
}

// A list frame of that class on the form.
template <class F>
F* Cadre(TForm* fiche) {
  auto* cadre = static_cast<F*>(TQSCustomFrame::CreerDeClasse(F::StaticClass(), fiche));
  cadre->SetParent(fiche);
  cadre->SetBounds(0, 0, 700, 300);
  cadre->Actualiser(false);
  return cadre;
}

TEST(ListesRessourcesScenarioInterne, CreationsEtSaisiesEnregistreesEtRelues) {
  if (!std::getenv("QUILLON_LISTES_RESSOURCES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("College.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] {
    return CreerRessource(GenreSalle, "S1", "Salle 1", 0, false, 0, "") && CreerMatiere("MA", "Maths") &&
           CreerMatiere("AN", "Anglais");
  }));
  std::vector<std::string> messages;
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);
  TForm* fiche = NewForm<TForm>();
  fiche->SetBounds(0, 0, 700, 300);

  // A teacher typed on the teachers list's creation line.
  auto* professeurs = Cadre<TFicheListeProfesseur>(fiche);
  const Integer profsAvant = professeurs->NombreElements();
  RessourceEnSaisie = TFicheRessource{};
  EcrireChaineCourte(RessourceEnSaisie.Code, 16, "MAR");
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Martin");
  EcrireChaineCourte(RessourceEnSaisie.Prenom, 30, "Paul");
  EXPECT_TRUE(professeurs->TerminerCreation());
  EXPECT_EQ(professeurs->NombreElements(), profsAvant + 1);
  delete professeurs;

  // The room's capacity, as its cell enters it on the room's row.
  auto* salles = Cadre<TFicheListeSalle>(fiche);
  const Cardinal salle = RessourceNommee(GenreSalle, "Salle 1");
  ASSERT_NE(salle, 0u);
  ASSERT_TRUE(XiLire(Ressources(), salle));
  RessourceEnSaisie = *Ressources();
  EXPECT_EQ(ValiderEffectifSaisi("25"), TIssueSaisie::Modifiee);
  delete salles;

  // Anglais constrained with Maths: the pair and its mirror.
  const Cardinal maths = MatiereNommee("Maths"), anglais = MatiereNommee("Anglais");
  ASSERT_NE(maths, 0u);
  ASSERT_NE(anglais, 0u);
  const Integer avantMaths = ContraintesDe(maths), avantAnglais = ContraintesDe(anglais);
  TEnsembleNumeros choisies;
  TableIndInsererTrie(maths, choisies);
  EXPECT_EQ(AjouterContraintes(choisies, {anglais}), 1);
  const Integer apresMaths = ContraintesDe(maths), apresAnglais = ContraintesDe(anglais);
  EXPECT_GT(apresMaths, avantMaths);
  EXPECT_GT(apresAnglais, avantAnglais);

  // A group typed on the groups list's creation line: selected, and the
  // main window moves to its composition.
  auto* groupes = Cadre<TFicheListeGroupe>(fiche);
  RessourceEnSaisie = TFicheRessource{};
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Latinistes");
  EXPECT_TRUE(groupes->TerminerCreation());
  Application->ProcessMessages();
  EXPECT_EQ(ServicesHotesAffichage.CleOngletCourant(), "GROUPES");
  EXPECT_EQ(ServicesHotesAffichage.CleAffichageCourant(), "COMPOSANTE");
  fiche->Free();
  EXPECT_TRUE(messages.empty());

  // Saved and opened again: the four changes are there.
  ASSERT_TRUE(EnregistrerBase());
  ASSERT_TRUE(LireLaBase(base));
  const Cardinal martin = RessourceNommee(GenreProfesseur, "Martin");
  ASSERT_NE(martin, 0u);
  ASSERT_TRUE(XiLire(Ressources(), martin));
  EXPECT_EQ(LireChaineCourte(Ressources()->Code, 16), "MAR");
  EXPECT_EQ(LireChaineCourte(Ressources()->Prenom, 30), "Paul");
  ASSERT_TRUE(XiLire(Ressources(), RessourceNommee(GenreSalle, "Salle 1")));
  EXPECT_EQ(EffectifRessource(), 25);
  EXPECT_NE(RessourceNommee(GenreGroupe, "Latinistes"), 0u);
  EXPECT_EQ(ContraintesDe(MatiereNommee("Maths")), apresMaths);
  EXPECT_EQ(ContraintesDe(MatiereNommee("Anglais")), apresAnglais);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace listes_ressources_scenario_test
