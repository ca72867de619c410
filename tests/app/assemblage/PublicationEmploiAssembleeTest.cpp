// The classes' timetables published from the assembled program: the print
// registry's publication path opens the timetable print screen as the
// installers register it, in publication mode; its one button publishes the
// classes into the base's publication folder, and the registry then opens
// the web pages' supervision window through the hook the installers fill.
// The pages are then published again from their descriptor, one resource
// and the whole kind folder, through the hooks the installers fill.
// The outer test runs this test program again, the inner run does the work
// in a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/publication/FicheSupervisionPublication.h"
#include "application/ApplicationQuillon.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "platform/qt/Forms.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/options/ImpressionCommunZV.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "web/OutilsPublication.h"
#include "web/RepertoirePublication.h"

namespace publication_emploi_assemblee_test {

namespace fs = std::filesystem;

TEST(PublicationEmploiAssemblee, TheRegistrysPublicationPathPublishesThenSupervises) {
  if (std::getenv("QUILLON_PUBLICATION_EMPLOI_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PUBLICATION_EMPLOI_INTERNE",
                                               "PublicationEmploiAssembleeInterne.*");
}

TEST(PublicationEmploiAssembleeInterne, ClassesPublishedThroughTheInstallers) {
  if (!std::getenv("QUILLON_PUBLICATION_EMPLOI_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(
      dir, dir.File("Lycee.SMP"), [] { return CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""); }));
  ParametresBase()->RepertoireWeb = {dir.File("site") + "/", "index.htm"};
  fs::create_directories(dir.File("site"));

  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  };

  // The screen as the installers make it; once shown it publishes.
  const TFabriqueImpression installee = FabriqueImpression("TFicheImpressionEmploi");
  ASSERT_TRUE(installee);
  TFicheImpressionEmploi* ecran = nullptr;
  bool publication = false;
  TGardeFabriqueImpression espion("TFicheImpressionEmploi", [&](TComponent* o, const TArgumentsEcranImprimable& a) {
    publication = a.Publication;
    TQSSkinFormImpression* f = installee(o, a);
    ecran = dynamic_cast<TFicheImpressionEmploi*>(f);
    if (ecran && ecran->FMessageImpossible.empty())
      Application->QueueCall([&] { ecran->ButtonApercuOuImprimerClick(false); }, ecran);
    return f;
  });
  // The supervision window the registry opens afterwards: noted and closed
  // (asked again until it shows).
  bool supervision = false;
  std::function<void()> fermer;
  fermer = [&] {
    for (Integer i = 0; i < Application->ComponentCount(); ++i)
      if (auto* f = dynamic_cast<TFicheSupervisionPublication*>(Application->Components(i))) {
        supervision = true;
        f->SetModalResult(mrCancel);
        return;
      }
    Application->QueueCall(fermer, Application);
  };
  Application->QueueCall(fermer, Application);

  auto* registre = dynamic_cast<TDefinitionImpressionClientGraphique*>(ServicesHotesAffichage.DefinitionImpression());
  ASSERT_NE(registre, nullptr);
  EXPECT_TRUE(registre->ImprimerChemin({"CLASSES", "GRILLEOWK", "PUBLIHTML"}, nullptr));
  EXPECT_TRUE(publication);
  ASSERT_NE(ecran, nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(supervision);

  // The class's picture and descriptor in the classes' folder, the site's pages.
  std::vector<std::string> fichiers;
  const fs::path dossier = fs::path(dir.File("site")) / DossierDeGenre(GenreClasse);
  if (fs::is_directory(dossier))
    for (const auto& e : fs::directory_iterator(dossier)) fichiers.push_back(e.path().extension().string());
  EXPECT_NE(std::find(fichiers.begin(), fichiers.end(), ".png"), fichiers.end());
  EXPECT_NE(std::find(fichiers.begin(), fichiers.end(), ".xml"), fichiers.end());
  EXPECT_TRUE(fs::is_regular_file(fs::path(dir.File("site")) / "index.htm"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(dir.File("site")) / "diplomes.htm"));

  // Published again from its descriptor, as the supervision and the
  // conversion of older pages ask through the hooks the installers fill.
  std::vector<fs::path> descripteurs, images;
  for (const auto& e : fs::directory_iterator(dossier))
    (e.path().extension() == ".xml" ? descripteurs : images).push_back(e.path());
  ASSERT_EQ(descripteurs.size(), 1u);
  ASSERT_FALSE(images.empty());
  TRadicalLu lu;
  ASSERT_TRUE(LireRadical(descripteurs[0].stem().string(), lu));
  ASSERT_TRUE(AllerRessourceParIdentifiant(lu.Identifiant));
  const Cardinal classe = XiNumeroCourant(Ressources());
  std::ifstream entree(descripteurs[0], std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  auto effacerImages = [&] {
    for (const fs::path& i : images) fs::remove(i);
  };
  auto imagesRefaites = [&] {
    return std::all_of(images.begin(), images.end(), [](const fs::path& i) { return fs::is_regular_file(i); });
  };
  effacerImages();
  EXPECT_TRUE(ServicesEcransPublication.RegenererPublication(GenreClasse, classe, octets, {}, SemainesDuCode(lu.Code)));
  EXPECT_TRUE(imagesRefaites());
  // A damaged descriptor publishes nothing.
  EXPECT_FALSE(ServicesEcransPublication.RegenererPublication(GenreClasse, classe, "<a", {}, SemainesDuCode(lu.Code)));

  // The whole kind folder, a descriptor whose resource is gone left alone.
  const std::string orphelin =
      RadicalFichier(GenreClasse, lu.Identifiant + 1000, 'S', CodeSemaines(SemainesDuCode(lu.Code)));
  fs::copy_file(descripteurs[0], dossier / (orphelin + ".xml"));
  effacerImages();
  ServicesEcransPublication.RegenererGenre(GenreClasse, dir.File("site") + "/index.htm");
  EXPECT_TRUE(imagesRefaites());
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (e.path().stem().string().rfind(orphelin.substr(0, 11), 0) == 0) {
      EXPECT_EQ(e.path().filename().string(), orphelin + ".xml");
    }
  }
  EXPECT_TRUE(messages.empty()) << messages.front();

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace publication_emploi_assemblee_test
