// The course-list print of the teachers in the assembled program, with the
// courses-of-a-resource display shown: through the hooks the program's
// installer fills, the cumulated list starts at the display's level and
// days, and after the print the display builds its own list again. The
// outer test runs this test program again, the inner run does the work in
// a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "platform/qt/Forms.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"
#include "print/lists/OuvertureImpression.h"
#include "print/modele/OptionsCoursDeRessource.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/EtatListes.h"

namespace impression_cours_de_ressource_test {

using base_assemblee_test::RessourceNommee;

// A step of the base's writing that failed, told on the error stream.
bool Echec(const char* etape) {
  std::fprintf(stderr, "base not written: %s\n", etape);
  return false;
}

TEST(ImpressionCoursDeRessource, TheCourseListPrintFollowsTheShownDisplay) {
  if (std::getenv("QUILLON_IMPRESSION_COURS_RESSOURCE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_IMPRESSION_COURS_RESSOURCE",
                                               "ImpressionCoursDeRessourceInterne.*");
}

TEST(ImpressionCoursDeRessourceInterne, LevelDaysAndRebuildThroughTheInstallers) {
  if (!std::getenv("QUILLON_IMPRESSION_COURS_RESSOURCE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  // Durand teaches one hour on Mondays in weeks 1 to 10.
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [&semaines] {
    if (!CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "")) return Echec("creation");
    if (!CreerCours(1, 2, 0, false, semaines, semaines)) return Echec("course creation");
    const Cardinal cours = CoursCourant();
    const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
    if (prof == 0) return Echec("teacher");
    if (!AjouterRessourceAuCours(cours, prof, semaines)) return Echec("link");
    if (!LireCours(cours)) return Echec("course");
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    return ModifierCoursCourant() || Echec("place");
  }));
  std::vector<std::string> messages;
  testsupport::HookGuard hooks;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  };
  // Without the display the print starts at every lesson and its own days.
  EXPECT_EQ(ServicesAffichageCoursDeRessource.NiveauCumul(), 4);
  TDateTime debut = 0, fin = 0;
  EXPECT_FALSE(ServicesAffichageCoursDeRessource.Dates(debut, fin));
  ParametresUtilisateur()->ModifierDomaineTravail(semaines);
  ParametresUtilisateur()->ModifierOptionsCoursDeRessource(0, 1, 15);
  ParametresUtilisateur()->ModifierCompterCoursExtraitsSeulement(false);

  // Durand selected in the teachers list, the display as the tab shows it.
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  Cardinal relation = 0;
  UniteRelationsRessources.PourChaque([&] {
    if (RelationsRessources()->Genre1 == GenreProfesseur && RelationsRessources()->Ressource2 == prof)
      relation = UniteRelationsRessources.Courant();
    return relation != 0;
  });
  ASSERT_NE(relation, 0u);
  TypeListeCourante = TypeListeProfesseurs;
  // The teachers list's selection as the display reads it when no list
  // frame answers for it.
  TypeInfosListe& infos = InfosListes[TypeListeProfesseurs];
  IAffichageListe* liste = infos.Liste;
  infos.Liste = nullptr;
  TableIndAjouter(relation, infos.Selection);
  TForm* forme = NewForm<TForm>();
  forme->SetBounds(0, 0, 1360, 500);
  auto* cadre = new TFicheAffichageCoursDeRessource(forme);
  cadre->Initialiser();
  cadre->SetParent(forme);
  cadre->InitialiserFiche();
  TypeTailleAffichage taille{};
  taille.PasLargeur = 7;
  TZoneAffichage zone{};
  TRect rect{0, 0, 1360, 500};
  cadre->Positionner(taille, zone, rect);
  cadre->Actualiser(0);
  forme->Show();
  Application->ProcessMessages();
  // The level button 2 (the teacher and his typologies), the second working
  // day of the first week, then the teacher's row folded.
  cadre->BoutonNiveauClick(2);
  cadre->ChoisirDateDebut(1);
  ASSERT_EQ(cadre->LignesAffichees().size(), 2u);
  cadre->BasculerLigne(1);
  ASSERT_EQ(cadre->LignesAffichees().size(), 1u);
  EXPECT_EQ(ServicesAffichageCoursDeRessource.NiveauCumul(), 1);
  ASSERT_TRUE(ServicesAffichageCoursDeRessource.Dates(debut, fin));
  EXPECT_EQ(debut, cadre->DateDebut());
  EXPECT_EQ(fin, cadre->DateFin());

  const std::string pdf = dir.File("Cours.pdf");
  Integer niveau = -1;
  TDateTime debutImprime = 0, finImprime = 0;
  bool niveauCoche = false;
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme()),
      "PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE", pdf, [&](TFicheImpressionListe& f) {
        auto& fiche = dynamic_cast<TFicheImpCoursDeRessource&>(f);
        fiche.ChoisirMode(0);
        const auto& o = static_cast<const TOptionsCumul&>(fiche.Impression().Options());
        niveau = o.NiveauCumul;
        niveauCoche = fiche.RadioButtonCumulNiveau[1]->Checked();
        debutImprime = o.DateDebut;
        finImprime = o.DateFin;
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
      });
  EXPECT_TRUE(r.Montree) << (messages.empty() ? "" : messages.back());
  EXPECT_EQ(niveau, 1);
  EXPECT_TRUE(niveauCoche);
  EXPECT_EQ(debutImprime, cadre->DateDebut());
  EXPECT_EQ(finImprime, cadre->DateFin());
  EXPECT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? "" : messages.back());
  // The display built its list again at its level: the teacher's row and
  // his typology's.
  EXPECT_EQ(cadre->LignesAffichees().size(), 2u);

  forme->Free();
  Application->ProcessMessages();
  TableIndVider(infos.Selection);
  infos.Liste = liste;
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace impression_cours_de_ressource_test
