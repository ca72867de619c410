// The calculation, solver and arranging windows in the assembled program,
// scripted offscreen over a small generated base (one course whose teacher
// is never free): the calculation window opened by its command, its
// counters and settings tabs, a run stopped at once by the stop button
// (the backup and closing timers held while it runs, fired after), a run
// that stops at its first failure and selects it, a run let go on to its end whose counters match the course table, then the
// solver over the failure left and the arranging search of one course with
// its window. The outer test runs this test program again, the inner run
// does the work in a process of its own (the program starts once per
// process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRessource.h"
#include "display/AffichageZV.h"
#include "display/main/EcrGlobale.h"
#include "display/main/EcrMenus.h"
#include "display/main/SupEcranPrincipal.h"
#include "framework/Traduction.h"
#include "placement/BaseGeneree.h"
#include "placement/SupCalcu.h"
#include "placement/SupOptim.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/CompteursCalcul.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/EcrPlace.h"
#include "screens/courses/EcrSolut.h"
#include "screens/courses/FichesCalcul.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Saisies.h"
#include "netlib/NetHooks.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

namespace calcul_scenario_test {

TEST(CalculScenario, CalculArretResolutionAmenagement) {
  if (std::getenv("QUILLON_CALCUL_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_CALCUL_INTERNE", "CalculScenarioInterne.*");
}

// The window's picture, checked by pngcheck when it is installed, and kept
// in QUILLON_DUMP_PNG when that folder is given.
void Photographier(TCustomForm* f, const testsupport::TempDir& dir, const std::string& nom) {
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = dir.File(nom + ".png");
  png.SaveToFile(fichier);
  if (const char* d = std::getenv("QUILLON_DUMP_PNG"); d && *d) png.SaveToFile(std::string(d) + "/" + nom + ".png");
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

// The grid steps of the extracted courses placed, read from the course
// table: their placed weeks in the weeks of the count (a fixed course's in
// the whole year) less the locked weeks, times their duration.
Integer HeuresPlacees() {
  const TypeDomaineHebdomadaire domaine = ParametresTraitement()->DomaineModifiable(true);
  const TypeDomaineHebdomadaire verrou = ParametresBase()->DomaineVerrouillage();
  const bool fixesSurFiltre = ParametresUtilisateur()->Valeurs().CoursFixesSurDomaineTravail;
  Integer h = 0;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    if (c.Etat != EC_Place || !c.Extrait || !c.Visible || !c.DansPeriode || c.Genre == GC_Pere) return false;
    const TypeDomaineHebdomadaire d =
        c.ModePlace == MP_Fixe && !fixesSurFiltre ? TypeDomaineHebdomadaire::Intervalle(1, 52) : domaine;
    h += TMethodesDomaine::NombreSemaines(c.Semaines * d - verrou) * Integer(c.Duree);
    return false;
  });
  return h;
}

Integer CoursEnEtat(Byte etat) {
  Integer n = 0;
  PourChaqueCours([&] {
    n += TableCours()->Etat == etat && TableCours()->Genre != GC_Pere;
    return false;
  });
  return n;
}

TEST(CalculScenarioInterne, CalculArretResolutionAmenagement) {
  if (!std::getenv("QUILLON_CALCUL_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Calcul.SMP"), [] {
    const basegeneree::TBaseGeneree b = basegeneree::Generer(24, 5, PlacesParJour());
    if (b.Cours.empty()) return false;
    // A course that can never be placed: its teacher is never free.
    const Cardinal absent = basegeneree::Ressource(GenreProfesseur, "Absent");
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(40, 50);
    return AjouterIndisponibilite(absent, 1, 0, BlocPreferencesBase.PlacesSemaine() - 1,
                                  TypeDomaineHebdomadaire::Intervalle(1, 52)) &&
           CreerCours(1, 2, 0, false, semaines, semaines) && AjouterRessourceAuCours(CoursCourant(), absent, semaines);
  }));
  ASSERT_NE(Menus, nullptr);
  ASSERT_NE(FicheGlobales, nullptr);
  const Integer cours = CoursEnEtat(EC_NonPlace);
  ASSERT_GT(cours, 20);
  // Every course extracted, as the user's Extract all does.
  PourChaqueCours([] {
    TableCours()->Extrait = 1;
    ModifierCoursCourant();
    return false;
  });

  Integer reponse = ID_Oui;
  std::vector<std::string> questions;
  testsupport::HookGuard messages(AfficherMessageHook,
                                  [&](Integer, const std::string& texte, const std::string&, Integer) {
                                    questions.push_back(texte);
                                    return reponse;
                                  });
  // The backup timer's end counted instead of a backup.
  TMinuterieLongue& sauvegarde = FicheGlobales->MinuterieSauvegardeLongue();
  const auto echueAvant = sauvegarde.Echue;
  Integer sauvegardes = 0;
  sauvegarde.Echue = [&sauvegardes] { ++sauvegardes; };

  // --- the window, then a run stopped at once ---------------------------------------------
  bool vue = false, pendant = false, tenue = false;
  Application->QueueCall([&] {
    TFicheCalcul* f = FicheCalcul;
    ASSERT_NE(f, nullptr);
    vue = f->Visible();
    EXPECT_FALSE(f->CalculEnCours());
    // The last tab's frame shows: the placement preferences.
    ASSERT_NE(f->Cadre(), nullptr);
    EXPECT_EQ(std::string(f->Cadre()->ClassType()->Name), "TFichePreferencePlacement");
    EXPECT_EQ(f->Groupe()->Onglets()->Actif()->Cle(), "Preference");
    // Every course unplaced: all the extracted hours left to place.
    const TCompteursCalcul& k = f->Compteurs();
    EXPECT_GT(k.TotalExtraits, 0);
    EXPECT_EQ(k.Extraits[EC_NonPlace], k.TotalExtraits);
    EXPECT_EQ(f->LabResteExt->Caption(), TextesCompteursCalcul(k)[6]);
    EXPECT_EQ(f->LabPosesExt->Caption(), TextesCompteursCalcul(k)[4]);
    EXPECT_TRUE(f->BoutonLancerCalcul->Enabled());
    EXPECT_FALSE(f->BoutonAbandonner->Enabled());
    // A tab change during an in-place entry is refused and the entry cancelled.
    {
      testsupport::HookGuard saisie(CrochetSaisieEnPlaceEnCours, [] { return true; });
      DrapeauxSaisie = 0;
      EXPECT_FALSE(f->Groupe()->Onglets()->Rechercher("ParamSite")->Activer(false, 1));
      EXPECT_TRUE(DrapeauxSaisie & DS_Annule);
      DrapeauxSaisie = 0;
    }
    // Another tab shows its frame.
    ASSERT_TRUE(f->Groupe()->Onglets()->Rechercher("ParamSite")->Activer(false, 1));
    f->ControleOngletsPageActivate(f->Groupe()->Onglets()->Rechercher("ParamSite"));
    ASSERT_NE(f->Cadre(), nullptr);
    EXPECT_EQ(std::string(f->Cadre()->ClassType()->Name), "TFicheParametreEtablissementSites");
    ASSERT_TRUE(f->Groupe()->Onglets()->Rechercher("Preference")->Activer(false, 1));
    f->ControleOngletsPageActivate(f->Groupe()->Onglets()->Rechercher("Preference"));
    f->ControleOnglets->Actualiser(false);
    Photographier(f, dir, "calcul");
    // The backup comes due now; the stop is clicked as soon as the run
    // lets messages through.
    sauvegarde.Armer(1);
    Application->QueueCall([&] {
      pendant = f->CalculEnCours() && CalculEnCoursHook() && TraitementOuCalculEnCours();
      EXPECT_FALSE(f->BoutonLancerCalcul->Enabled());
      EXPECT_FALSE(f->BoutonAnnuler->Enabled());
      EXPECT_TRUE(f->BoutonAbandonner->Enabled());
      // The timer's time is up during the run: it waits.
      sauvegarde.TrancheEcoulee();
      tenue = sauvegarde.Armee() && sauvegardes == 0;
      // Closing is refused while the run goes on.
      bool fermer = true;
      f->FormCloseQuery(fermer);
      EXPECT_FALSE(fermer);
      f->BoutonAbandonner->Cliquer();
    });
    reponse = ID_Oui;
    questions.clear();
    f->BoutonLancerCalculClick();
    EXPECT_FALSE(f->CalculEnCours());
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle(CleQuestionInterruption)});
    // Stopped before any course was placed.
    EXPECT_EQ(f->Compteurs().Extraits[EC_Place], 0);
    EXPECT_EQ(HeuresPlacees(), 0);
    EXPECT_EQ(f->ModalResult(), mrAbort);
  });
  Menus->Executer("CmdLancerCalculClick", Menus->Item("CmdLancerUnCalcul"));
  EXPECT_TRUE(vue);
  EXPECT_TRUE(pendant);
  EXPECT_TRUE(tenue);
  EXPECT_EQ(FicheCalcul, nullptr);
  EXPECT_FALSE(CalculEnCoursHook());
  // Over, the backup runs.
  sauvegarde.TrancheEcoulee();
  EXPECT_EQ(sauvegardes, 1);
  EXPECT_EQ(CoursEnEtat(EC_Place), 0);

  // --- "stop at the first failure": the run ends on it, which becomes the selection ----------
  TParametresUtilisateur* u = ParametresUtilisateur();
  ASSERT_NE(u, nullptr);
  const bool premierEchecAvant = u->Valeurs().ArreterAuPremierEchec;
  u->ModifierArreterAuPremierEchec(true);
  Application->QueueCall([&] {
    TFicheCalcul* f = FicheCalcul;
    ASSERT_NE(f, nullptr);
    f->BoutonLancerCalculClick();
    EXPECT_NE(f->CoursASelectionner(), 0u);
    f->SetModalResult(mrCancel);
  });
  Menus->Executer("CmdLancerCalculClick", Menus->Item("CmdLancerUnCalcul"));
  u->ModifierArreterAuPremierEchec(premierEchecAvant);
  {
    TEnsembleNumeros selection;
    LireSelectionCours(selection);
    ASSERT_EQ(selection.NombreElements, 1u);
    EXPECT_EQ(CopieCours(selection.Elements[0]).Etat, EC_EnEchec);
    EXPECT_EQ(CoursEnEtat(EC_EnEchec), 1);
    EXPECT_GT(CoursEnEtat(EC_NonPlace), 0);  // the run stopped there
  }

  // --- a run let go on to its end after a "no" ----------------------------------------------
  bool fini = false;
  Application->QueueCall([&] {
    TFicheCalcul* f = FicheCalcul;
    ASSERT_NE(f, nullptr);
    Application->QueueCall([f] { f->BoutonAbandonner->Cliquer(); });
    reponse = ID_Non;
    questions.clear();
    f->BoutonLancerCalculClick();
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle(CleQuestionInterruption)});
    const TCompteursCalcul& k = f->Compteurs();
    EXPECT_EQ(k.Extraits[EC_Place], HeuresPlacees());
    EXPECT_GT(k.Extraits[EC_EnEchec], 0);
    EXPECT_EQ(k.Extraits[EC_NonPlace], 0);
    EXPECT_GT(k.Extraits[EC_Place], 0);
    EXPECT_EQ(f->LabPosesExt->Caption(), TextesCompteursCalcul(k)[4]);
    EXPECT_EQ(f->LabEchecsExt->Caption(), TextesCompteursCalcul(k)[0]);
    EXPECT_EQ(f->GaugeCalculateur->Value(), k.TotalExtraits);
    TCompteursCalcul recompte;
    CompterHeures(ParametresTraitement()->DomaineModifiable(true), recompte);
    EXPECT_EQ(recompte, k);
    fini = true;
    // The stop pressed during the run closes the window now it is over.
    EXPECT_EQ(f->ModalResult(), mrAbort);
  });
  Menus->Executer("CmdLancerCalculClick", Menus->Item("CmdLancerUnCalcul"));
  EXPECT_TRUE(fini);
  EXPECT_EQ(FicheCalcul, nullptr);
  const Integer echecs = CoursEnEtat(EC_EnEchec);
  EXPECT_GE(echecs, 1);
  EXPECT_EQ(CoursEnEtat(EC_Place) + echecs, cours);

  // --- the solver over the failures left ----------------------------------------------------
  bool resolu = false;
  Application->QueueCall([&] {
    TFicheSolutioneur* s = FicheSolutioneur;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->PanelEchecs->Caption(), std::to_string(echecs));
    EXPECT_TRUE(s->BtnLancer->Enabled());
    EXPECT_FALSE(s->BtnInterrompre->Enabled());
    Photographier(s, dir, "solutioneur");
    bool pendantResolution = false;
    Application->QueueCall([&, s] {
      // The elapsed time on the module's shared timer, every 2 s.
      pendantResolution = s->EnCours() && CalculEnCoursHook() && !s->BtnFermer->Enabled() &&
                          s->BtnInterrompre->Enabled() && FicheGlobales->LeTimer->Enabled() &&
                          FicheGlobales->LeTimer->Interval() == 2000 && !s->Minuterie->Enabled();
    });
    s->BtnLancerClick();
    EXPECT_TRUE(pendantResolution);
    EXPECT_FALSE(s->EnCours());
    // Ended: all but the interrupt button again.
    EXPECT_TRUE(s->BtnLancer->Enabled() && s->BtnFermer->Enabled() && s->CheckBoxFractionnerFixes->Enabled() &&
                s->CheckInit->Enabled());
    EXPECT_FALSE(s->BtnInterrompre->Enabled());
    EXPECT_FALSE(FicheGlobales->LeTimer->Enabled());
    EXPECT_GE(s->Passe(), 1);
    EXPECT_EQ(s->Label1->Caption(), TraduireCle("EcrSolutRechercheTerminee"));
    const Integer restants = CoursEnEtat(EC_EnEchec);
    EXPECT_GE(restants, 1);  // the course of the teacher never free
    EXPECT_EQ(s->Label2->Caption(), TexteResultatResolution(restants));
    EXPECT_EQ(std::stoi(s->PanelSolution->Caption()), echecs - restants);
    Photographier(s, dir, "solutioneur_fini");
    // The elapsed time, a minute after the hour.
    for (Integer i = s->Ticks(); i < 61 * 30; ++i) s->ActualiserSurTimer();
    EXPECT_EQ(s->LabelTemps->Caption(), TexteTempsEcoule(61 * 30));
    resolu = true;
    s->SetModalResult(mrCancel);
  });
  Menus->Executer("CmdResoudreEchecsClick", Menus->Item("CmdResoudreCoursEnEchec"));
  EXPECT_TRUE(resolu);
  EXPECT_EQ(FicheSolutioneur, nullptr);

  // --- the arranging search of one placed course, with its window ------------------------------
  Cardinal place = 0, deplace = 0;
  PourChaqueCours([&] {
    if (TableCours()->Etat != EC_Place || TableCours()->Genre == GC_Pere) return false;
    deplace = CoursCourant();
    place = TableCours()->Place;
    return true;
  });
  ASSERT_NE(deplace, 0u);
  sauvegarde.Armer(1);
  bool fenetre = false, tenueAmenagement = false;
  Application->QueueCall([&] {
    TFichePlacerEtAmenager* p = FichePlacerEtAmenager;
    if (!p) return;
    // No treatment is stacked by the search: the timers wait for its window.
    fenetre = p->Visible() && p->LabelPasse->Caption() == TraduireCle("SupConst1er_niveau_de_recherche4") &&
              CalculEnCoursHook() && TraitementOuCalculEnCours();
    sauvegarde.TrancheEcoulee();
    tenueAmenagement = sauvegarde.Armee() && sauvegardes == 1;
    Photographier(p, dir, "amenagement");
  });
  ASSERT_TRUE(LireCours(deplace));
  EtatCalcul.DernierCoursEvalue = 0;
  const Cardinal autrePlace = place == 0 ? 1 : 0;
  (void)PlacerEtAmenager(autrePlace);
  EXPECT_TRUE(fenetre);
  EXPECT_TRUE(tenueAmenagement);
  EXPECT_EQ(FichePlacerEtAmenager, nullptr);
  EXPECT_FALSE(CalculEnCoursHook());
  sauvegarde.TrancheEcoulee();
  EXPECT_EQ(sauvegardes, 2);

  sauvegarde.Echue = echueAvant;
}

}  // namespace calcul_scenario_test
