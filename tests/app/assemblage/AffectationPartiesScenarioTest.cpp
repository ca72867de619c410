// The assignment of students to classes and parts in the assembled program:
// the students list's parts dialog, as the program's installers fill it,
// opened on two students; one TD part ticked for both and a class
// unticked, validated; the base saved and read again holds exactly those
// memberships. The outer test runs this test program again, the inner run
// does the work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/EcrSelectionAvecCocheEtDeploie.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace affectation_parties_scenario_test {

// The environment variable tells the two runs apart: when it is set this test skips, so an inner
// run cannot start another; when it is not, the inner test skips.
TEST(AffectationPartiesScenario, DeuxElevesAffectesEnregistresEtRelus) {
  if (std::getenv("QUILLON_AFFECTATION_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_AFFECTATION_INTERNE", "AffectationPartiesScenarioInterne.*");
}

// The callback reads the name and number of the resource the walk has made current. The result
// stays 0 when no name matches, and callers use that as "not found".
Cardinal RessourceNommee(TGenreRessource genre, const std::string& nom) {
  Cardinal trouvee = 0;
  PourChaqueRessourceDeGenre(genre, [&] {
    if (NomRessourceCourante() == nom) trouvee = XiNumeroCourant(Ressources());
    return trouvee != 0;
  });
  return trouvee;
}

// The first name is empty, as Remplir creates the students. A successful search leaves the student
// current, so its number can be read at once; otherwise 0.
Cardinal EleveNomme(const std::string& nom) {
  return AllerEleveParNomPrenom(nom, "") ? XiNumeroCourant(Eleves()) : 0;
}

// The order matters: the partition needs its class's number, and the TD parts need the
// partition's. Both students start in both classes, and the first creation that fails returns
// false.
bool Remplir() {
  if (!CreerRessource(GenreClasse, "", "2NDE A", 0, false, 0, "") ||
      !CreerRessource(GenreClasse, "", "1ERE B", 0, false, 0, ""))
    return false;
  const Cardinal seconde = RessourceNommee(GenreClasse, "2NDE A");
  const Cardinal premiere = RessourceNommee(GenreClasse, "1ERE B");
  if (!CreerPartition("Groupes", seconde)) return false;
  const Integer groupes = Integer(NumeroPartitionParClasseEtNom(seconde, "Groupes"));
  if (!CreerRessource(GenrePartieTD, "", "G1", 0, false, groupes, "") ||
      !CreerRessource(GenrePartieTD, "", "G2", 0, false, groupes, ""))
    return false;
  for (const char* nom : {"DUPONT", "MARTIN"}) {
    if (!CreerEleve(nom, "", 0)) return false;
    // Relies on CreerEleve leaving the new student current.
    const Cardinal e = XiNumeroCourant(Eleves());
    if (!AjouterEleveARessource(e, seconde) || !AjouterEleveARessource(e, premiere)) return false;
  }
  // Only DUPONT starts in G1. This uneven start lets the final checks tell a membership left alone
  // from one written alike for both students.
  return AjouterEleveARessource(EleveNomme("DUPONT"), RessourceNommee(GenrePartieTD, "G1"));
}

TEST(AffectationPartiesScenarioInterne, DeuxElevesAffectesEnregistresEtRelus) {
  if (!std::getenv("QUILLON_AFFECTATION_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, Remplir));
  const Cardinal dupont = EleveNomme("DUPONT"), martin = EleveNomme("MARTIN");
  const Cardinal g1 = RessourceNommee(GenrePartieTD, "G1"), g2 = RessourceNommee(GenrePartieTD, "G2");
  const Cardinal seconde = RessourceNommee(GenreClasse, "2NDE A"), premiere = RessourceNommee(GenreClasse, "1ERE B");
  // Each lookup gives 0 on failure, so this one condition covers all six.
  ASSERT_TRUE(dupont && martin && g1 && g2 && seconde && premiere);
  ASSERT_TRUE(ServicesListeEleves.DialogueParties);

  bool vu = false;
  // Queued before the dialog is opened, so that the clicks run while it is on screen. The captures
  // by reference hold because the locals outlive the dialog's call.
  Application->QueueCall([&] {
    for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
      if (auto* f = dynamic_cast<TFicheSelectionAvecCocheEtDeploie*>(Screen->Forms(i)); f && f->Visible()) {
        vu = true;
        TAffectationParties& a = f->Affectation();
        // Finds a resource's displayed row, counted from 1, or 0 when it is not shown. Heading
        // rows are skipped; a row with a part is compared by its part and only a row without one
        // by its class, so the row of G2 answers to g2 and not to its class.
        auto rang = [&a](Cardinal ressource) {
          for (Cardinal r = 1; r <= a.NombreLignes(); ++r)
            if (const TLigneAffectationParties* l = a.LigneAffichee(r);
                !l->Rubrique() && (l->Partie ? l->Partie : l->Classe) == ressource)
              return r;
          return Cardinal(0);
        };
        // Neither student is in G2, so this click ticks it for both; both are in 1ERE B, so the
        // next one unticks it for both. The row is looked up anew for each click, in case the
        // first one changes the rows displayed.
        f->Cliquer(rang(g2), 1);
        f->Cliquer(rang(premiere), 1);
        TBitmap image;
        if (HandleFromWnd(f->Handle())->PaintTo(image)) {
          image.Flush();
#ifdef QUILLON_PNGCHECK
          // Built only where the macro names a checker; the picture saved must make it exit with
          // 0.
          TPngImage png;
          png.Assign(&image);
          const std::string fichier = dir.File("affectation.png");
          png.SaveToFile(fichier);
          EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
        }
        // Validating comes last, and the return leaves the loop over the forms at once, since
        // neither f nor the form count can be relied on afterwards.
        f->BoutonValiderClick();
        return;
      }
  });
  ServicesListeEleves.DialogueParties(TEnsembleNumeros({dupont, martin}));
  EXPECT_TRUE(vu);

  ASSERT_TRUE(EnregistrerBase());
  // Reading the file back makes the checks bear on what was saved, not on what the dialog left in
  // memory.
  ASSERT_TRUE(LireLaBase(base));
  // Students and resources are found again by name, so nothing assumes that their numbers survive
  // the reading.
  const Cardinal d = EleveNomme("DUPONT"), m = EleveNomme("MARTIN");
  const Cardinal relusG1 = RessourceNommee(GenrePartieTD, "G1"), relusG2 = RessourceNommee(GenrePartieTD, "G2");
  const Cardinal relueSeconde = RessourceNommee(GenreClasse, "2NDE A");
  const Cardinal reluePremiere = RessourceNommee(GenreClasse, "1ERE B");
  for (Cardinal e : {d, m}) {
    EXPECT_TRUE(EleveEstDansClasse(e, relueSeconde)) << e;
    EXPECT_FALSE(EleveEstDansClasse(e, reluePremiere)) << e;
    EXPECT_TRUE(EleveEstDansPartie(e, relusG2)) << e;
  }
  // G1 was never clicked, so its uneven state must come through validation as it was: DUPONT in,
  // MARTIN out.
  EXPECT_TRUE(EleveEstDansPartie(d, relusG1));
  EXPECT_FALSE(EleveEstDansPartie(m, relusG1));

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace affectation_parties_scenario_test
