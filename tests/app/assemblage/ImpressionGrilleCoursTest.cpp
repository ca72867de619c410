// The course display's timetable print in the assembled program: the print
// registry asks the program's installers for the kind of the first resource
// the zoomed grid shows; nothing to print while it shows none, the
// timetable print screen asked for once it shows a room or a class, and
// that screen, as the installers register it, printing the grid's
// resource to a PDF file. The
// outer test runs this test program again, the inner run does the work in a
// process of its own (the program starts once per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRessource.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "platform/Paths.h"
#include "platform/qt/Forms.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/options/ImpressionCommunZV.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "../../print/framework/OutilsPDF.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"

namespace impression_grille_cours_test {

TEST(ImpressionGrilleCours, TheCourseDisplaysTimetableFollowsTheFirstResourceOfItsGrid) {
  if (std::getenv("QUILLON_GRILLE_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_GRILLE_COURS_INTERNE", "ImpressionGrilleCoursInterne.*");
}

TEST(ImpressionGrilleCoursInterne, KindOfTheGridsFirstResourceThroughTheInstallers) {
  if (!std::getenv("QUILLON_GRILLE_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] {
    return CreerRessource(GenreSalle, "", "S1", 0, false, 0, "") &&
           CreerRessource(GenreClasse, "", "6A", 0, false, 0, "");
  }));
  // The named resource of each kind (the base holds a nameless one too).
  const auto nommee = [](TGenreRessource genre) {
    Cardinal trouvee = 0;
    UniteRessources.PourChaque([&] {
      if (Ressources()->Genre == genre && UniteRessources.Courant() != RessourceSansNomDeGenre(genre))
        trouvee = UniteRessources.Courant();
      return trouvee != 0;
    });
    return trouvee;
  };
  const Cardinal salle = nommee(GenreSalle);
  const Cardinal classe = nommee(GenreClasse);
  ASSERT_NE(salle, 0u);
  ASSERT_NE(classe, 0u);

  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  };
  hooks.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("COURS"); });
  hooks.Replace(ServicesHotesAffichage.CleAffichageCourant, [] { return std::string("GRILLEOWK"); });
  // The timetable print screen is asked for (and not made: the registry
  // then says it cannot print).
  const TFabriqueImpression installee = FabriqueImpression("TFicheImpressionEmploi");
  std::vector<Byte> demandes;
  TGardeFabriqueImpression fabrique("TFicheImpressionEmploi",
                                    [&demandes](TComponent*, const TArgumentsEcranImprimable& a) {
                                      demandes.push_back(a.GenreImpression);
                                      return static_cast<TQSSkinFormImpression*>(nullptr);
                                    });
  TDefinitionImpression* registre = ServicesHotesAffichage.DefinitionImpression();
  ASSERT_NE(registre, nullptr);
  const auto& genrePremiere = ServicesRegistreImpression.GenrePremiereRessourceGrilleCours;
  ASSERT_TRUE(genrePremiere);

  // No zoomed grid open: nothing to print.
  EXPECT_EQ(genrePremiere(), -1);
  EXPECT_FALSE(registre->Imprimer());

  // The course display's zoomed grid, made as the display composition makes it.
  TForm* fiche = nullptr;
  auto* cadre = base_assemblee_test::CadreSurNouvelleFiche<TFicheAffichageGrilleZoom>(fiche);
  cadre->InitialiserFiche();
  ASSERT_EQ(FicheAffichageGrilleZoom(), cadre);
  TGrilleZoomAvecLabel* grille = cadre->Grilles(1);
  ASSERT_NE(grille, nullptr);
  grille->EffacerRessource();
  EXPECT_EQ(genrePremiere(), -1);
  EXPECT_FALSE(registre->ImpressionPossible());
  EXPECT_FALSE(registre->Imprimer());
  EXPECT_TRUE(demandes.empty());

  struct Cas {
    Byte genre;
    Cardinal ressource;
  };
  for (const Cas& c : {Cas{GenreSalle, salle}, Cas{GenreClasse, classe}}) {
    SCOPED_TRACE(int(c.genre));
    grille->SetGenre(c.genre);
    grille->AfficherRessource(c.ressource);
    EXPECT_EQ(genrePremiere(), Integer(c.genre));
    EXPECT_TRUE(registre->ImpressionPossible());
    demandes.clear();
    EXPECT_TRUE(registre->Imprimer());
    EXPECT_EQ(demandes, std::vector<Byte>{GenreImpCours});
  }
  EXPECT_FALSE(messages.empty());

  // The real screen, from the installers' factory, prints the class shown.
  {
    ASSERT_TRUE(installee);
    const std::string pdf = dir.File("Emploi.pdf");
    hooks.Replace(FileDialogHook, [&pdf](TOpenDialog* d, bool) {
      d->FileName = pdf;
      return true;
    });
    hooks.Replace(OuvrirDossierHook, [](const std::string&) { return true; });
    TFicheImpressionEmploi* ecran = nullptr;
    bool imprime = false;
    TGardeFabriqueImpression espion("TFicheImpressionEmploi", [&](TComponent* o, const TArgumentsEcranImprimable& a) {
      TQSSkinFormImpression* f = installee(o, a);
      ecran = dynamic_cast<TFicheImpressionEmploi*>(f);
      if (ecran && ecran->FMessageImpossible.empty())
        Application->QueueCall(
            [&] {
              EXPECT_EQ(ecran->Ressources(), std::vector<Cardinal>{classe});
              EXPECT_EQ(ecran->GenreRessources(), GenreClasse);
              try {
                imprime = ecran->ImprimerEnPDF();
              } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
              }
              ecran->Close();
            },
            ecran);
      return f;
    });
    EXPECT_TRUE(registre->Imprimer());
    EXPECT_NE(ecran, nullptr);
    EXPECT_TRUE(imprime);
    if (outilspdf::Present("qpdf") && outilspdf::Present("pdfinfo")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
      EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"), "1");
    }
  }

  delete fiche;
  EXPECT_EQ(genrePremiere(), -1);
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace impression_grille_cours_test
