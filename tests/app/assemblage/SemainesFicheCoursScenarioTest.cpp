// The weeks of a course changed from the week editors in the assembled
// program: a week taken off the teacher's row of the enlarged course card,
// then two off the course's row, then one off the main window's
// course-period row; the teacher's row selected on the card fills the main
// window's resource row; saved and read again, the course and its teacher
// keep the weeks left. The outer test runs this test program again, the
// inner run does the work in a process of its own.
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
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/EditionObjetDomaine.h"
#include "framework/Traduction.h"
#include "grid/Blocs.h"
#include "grid/Blocs.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrFicheCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/main/SupObjetDomaine.h"

namespace semaines_fiche_cours_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(SemainesFicheCoursScenario, SemainesRetireesDepuisLesEditeurs) {
  if (std::getenv("QUILLON_SEMAINES_FICHE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_SEMAINES_FICHE_INTERNE", "SemainesFicheCoursInterne.*");
}

Cardinal CoursSimple(bool mobile = false) {
  Cardinal c = 0;
  PourChaqueCours([&c, mobile] {
    if (TableCours()->Genre == GC_Simple && (TableCours()->SeancesMobiles != 0) == mobile) c = CoursCourant();
    return c != 0;
  });
  return c;
}

using D7 = TypeDomaineHebdomadaire;

Integer RessourceCalendrier(const std::string& nom) {
  return XiLire(Ressources(), RessourceNommee(GenreClasse, nom)) ? Ressources()->SlotA : 0;
}

TEST(SemainesFicheCoursInterne, SemainesRetireesDepuisLesEditeurs) {
  if (!std::getenv("QUILLON_SEMAINES_FICHE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  const auto semaines = D7::Intervalle(1, 10);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [&semaines] {
    if (!CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") ||
        !CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""))
      return false;
    // The class on a calendar of its own.
    if (!CreerCalendrier("Alterne", 1)) return false;
    const Cardinal alterne = XiNumeroCourant(Calendriers());
    if (!XiLire(Ressources(), RessourceNommee(GenreClasse, "6A")) || !ModifierCalendrierRessource(alterne))
      return false;
    if (!CreerCours(1, 2, 0, false, semaines, semaines)) return false;
    const Cardinal cours = CoursCourant();
    return AjouterRessourceAuCours(cours, RessourceNommee(GenreClasse, "6A"), semaines) &&
           AjouterRessourceAuCours(cours, RessourceNommee(GenreProfesseur, "Durand"), semaines) &&
           CreerCours(1, 2, 4, true, {}, D7::Intervalle(1, 20));
  }));
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  const Cardinal cours = CoursSimple();
  ASSERT_NE(prof, 0u);
  ASSERT_NE(cours, 0u);
  // The program's questions answered yes (the message box's hook).
  std::vector<std::string> messages;
  std::vector<bool> pendantTraitement;
  testsupport::HookGuard hooks(AfficherMessageHook, [&messages, &pendantTraitement](Integer, const std::string& texte,
                                                                                   const std::string&, Integer) {
    messages.push_back(texte);
    pendantTraitement.push_back(TraitementObjetDomaineEnCours());
    return ID_Oui;
  });

  // The courses extracted (the selection after each change keeps the
  // extracted courses), the first selected as a grid click selects it, the
  // card enlarged.
  const Cardinal mobile = CoursSimple(true);
  ASSERT_NE(mobile, 0u);
  auto selectionner = [](Cardinal c) {
    TEnsembleNumeros selection;
    TableIndInsererTrie(c, selection);
    SelectionDepuisGrille = true;
    ServicesHotesAffichage.SelectionnerCours(selection, false, D7::Intervalle(1, 52));
    ServicesHotesAffichage.OuvrirFicheCours(c, 0);
    SelectionDepuisGrille = false;
  };
  {
    TEnsembleNumeros extraits;
    TableIndInsererTrie(cours, extraits);
    TableIndInsererTrie(mobile, extraits);
    ExtraireCoursTableIndices(extraits);
  }
  selectionner(cours);
  // The main window's calendar follows the class of the card, as after a
  // selection on a grid.
  TQSSkinObjetDomaine* od = EcranPrincipalCourant ? EcranPrincipalCourant->ObjetDomaine : nullptr;
  ASSERT_NE(od, nullptr);
  ASSERT_EQ(od->NombreCalendriers(), 2);
  od->SetItemIndexCalendriers(0);
  ServicesDeplacement.SelectionnerCalendrierFicheCours();
  EXPECT_EQ(od->ItemIndexCalendriers(),
            Integer(XiPositionDeFiche(Calendriers(), Cardinal(RessourceCalendrier("6A")), IndexCalendriers::Nom)) - 1);
  EXPECT_EQ(od->ItemIndexCalendriers(), 1);
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  f->BasculerAgrandissement();
  f->Repaint();
  Application->ProcessMessages();
  auto editeur = [f](Byte rubrique, Integer rang) -> TQSSkinCustomDomaine* {
    DonneesFicheCours* k = DonneesFicheCoursCourante();
    const EntreeFicheCours* e = NiemeEntreeDeRubrique(rang + 1, rubrique, *k);
    return e ? f->EditeurSemaines(PositionEntree(*k, e)) : nullptr;
  };

  // Week 10 off the teacher's row.
  TQSSkinCustomDomaine* durand = editeur(RF_Professeurs, 1);
  ASSERT_NE(durand, nullptr);
  durand->PreModification();
  durand->SetDomaine(D7::Intervalle(1, 9));
  durand->PostModification();
  EXPECT_TRUE(RessourceLieeAuCours(prof, cours, D7::Intervalle(1, 9), false));
  EXPECT_FALSE(RessourceLieeAuCours(prof, cours, D7::Intervalle(10, 10), false));
  EXPECT_EQ(CopieCours(cours).Semaines, semaines);

  // Weeks 9 and 10 off the course's row.
  f->Repaint();
  TQSSkinCustomDomaine* rangee = editeur(RF_Matiere, 1);
  ASSERT_NE(rangee, nullptr);
  ASSERT_EQ(rangee->Domaine(), semaines);
  rangee->PreModification();
  rangee->SetDomaine(D7::Intervalle(1, 8));
  rangee->PostModification();
  EXPECT_EQ(CopieCours(cours).Semaines, D7::Intervalle(1, 8));

  // The teacher's row selected on the card: the main window's resource row.
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  profs->SelectionnerLigne(1);
  f->SelectionChangee(profs);
  TQSSkinCustomDomaine* ressource = od->Domaine(PositionLigneDomaine(RLD_Ressource, od->NombreDomaines()));
  ASSERT_NE(ressource, nullptr);
  EXPECT_EQ(ressource->Libelle(), "Durand");
  EXPECT_EQ(ressource->Domaine(), D7::Intervalle(1, 8));

  // Week 8 off the main window's course-period row.
  TQSSkinCustomDomaine* periode = od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, od->NombreDomaines()));
  ASSERT_NE(periode, nullptr);
  periode->SetDomaine(CopieCours(cours).Semaines);
  periode->SetSemainesEnRelief(D7::Intervalle(1, 52));
  pendantTraitement.clear();
  periode->PreModification();
  periode->SetDomaine(D7::Intervalle(1, 7));
  periode->PostModification();
  EXPECT_EQ(CopieCours(cours).Semaines, D7::Intervalle(1, 7));
  // Its question asked while the selector's update leaves the rows alone.
  ASSERT_FALSE(pendantTraitement.empty());
  EXPECT_TRUE(pendantTraitement.front());
  EXPECT_FALSE(TraitementObjetDomaineEnCours());
  EXPECT_EQ(Menus->LigneEnEdition(), RLD_Aucune);
  // The selector's update: three rows for a course of fixed sessions; the
  // course with mobile sessions brings the potential row, the course-period
  // row then edits the session count; back to three rows after.
  Menus->ActualiserObjetDomaine();
  EXPECT_EQ(od->NombreDomaines(), 3);
  selectionner(mobile);
  Menus->ActualiserObjetDomaine();
  ASSERT_EQ(od->NombreDomaines(), 4);
  periode = od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, 4));
  ASSERT_NE(periode, nullptr);
  EXPECT_TRUE(periode->EditionValeur());
  EXPECT_EQ(periode->Libelle(), TraduireCle("SupConstNombre_de_séances4"));
  selectionner(cours);
  Menus->ActualiserObjetDomaine();
  EXPECT_EQ(od->NombreDomaines(), 3);
  od->SetVisible(true);
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(od->Handle())->PaintTo(image));
  image.Flush();
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = dir.File("selecteur.png");
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
  if (const char* copie = std::getenv("QUILLON_DUMP_PNG")) png.SaveToFile(std::string(copie) + "/selecteur.png");
#endif

  // Saved and read again.
  ASSERT_TRUE(EnregistrerBase());
  ASSERT_TRUE(LireLaBase(base));
  const Cardinal relu = CoursSimple();
  ASSERT_NE(relu, 0u);
  EXPECT_EQ(CopieCours(relu).Semaines, D7::Intervalle(1, 7));
  const Cardinal durandRelu = RessourceNommee(GenreProfesseur, "Durand");
  EXPECT_TRUE(RessourceLieeAuCours(durandRelu, relu, D7::Intervalle(1, 7), false));
  EXPECT_FALSE(RessourceLieeAuCours(durandRelu, relu, D7::Intervalle(8, 10), false));

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace semaines_fiche_cours_scenario_test
