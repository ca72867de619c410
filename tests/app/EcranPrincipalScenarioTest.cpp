// The main window through the program's own installers, offscreen: the
// start menu and no tab strip without a base; a base read from the disk
// gives the strip, the full menu and the user's last display, replaced when
// the establishment's options hide it; closing the window on a modified
// base asks whether to save; the pictures are valid PNG files. The home logo
// shows while no base is loaded, and the strip's activation check leaves its
// answer alone meanwhile; the about command opens the about box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/InterfaceMonoposte.h"
#include "application/ApplicationZV.h"
#include "application/BaseSurDisque.h"
#include "application/Fichier.h"
#include "data/courses/FicheCours.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "display/main/ArbreMenus.h"
#include "display/main/EcrGlobale.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/FicheAPropos.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/EcrCoursDuJour.h"
#include "screens/settings/establishment/FicheParametreEtablissementFeries.h"
#include "screens/settings/establishment/FicheParametreEtablissementVerrouPeriode.h"
#include "support/HookGuard.h"
#include "support/RegistreDansDossier.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/main/SupObjetDomaine.h"

namespace ecran_principal_scenario_test {

class EcranPrincipalScenario : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    registre.emplace(dir.File("config"));
    hooks.Keep(ModeTravail);
    ModeTravail = 1;
    int argc = 1;
    static char nom[] = "test_app";
    static char* argv[] = {nom, nullptr};
    InstallerInterfaceMonoposte(&argc, argv);
    InterfaceApplication.CreerFiches();
    ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
    ASSERT_NE(ecran, nullptr);
    ecran->SetBounds(0, 0, 1100, 800);
  }
  void TearDown() override {
    FermerBase(false);
    InterfaceApplication.LibererFiches();
    DesinstallerInterfaceMonoposte();
    registre.reset();
    BaseSurDisque::TearDown();
  }
  void CapturerEtVerifier(const std::string& nom) {
    ASSERT_TRUE(CapturerFenetre(ecran, dir.File("captures"), nom));
#ifdef QUILLON_PNGCHECK
    const std::string png = dir.File("captures") + "/" + nom + ".png";
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + png + "'").c_str()), 0) << png;
#endif
  }

  std::optional<testsupport::TRegistreDansDossier> registre;
  TEcranPrincipal* ecran = nullptr;
};

// The application's form or frame of that class, or nullptr.
template <class T>
T* ComposantApplication() {
  for (Integer i = 0; i < Application->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<T*>(Application->Components(i))) return c;
  return nullptr;
}

TEST_F(EcranPrincipalScenario, FromTheStartMenuToABaseAndBack) {
  // No base: the start menu, no strip.
  EXPECT_EQ(ecran->Menu(), static_cast<TMainMenu*>(Menus->MenuDebut));
  EXPECT_EQ(ecran->ControleOnglets->Height(), 0);
  TFicheLogo* logo = ComposantApplication<TFicheLogo>();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->PanelLogo->Parent(), ecran);
  EXPECT_TRUE(logo->PanelLogo->Visible());
  CapturerEtVerifier("sans_base");

  // The base reopens on the display the user was on when his settings
  // were written (closed with them saved), without the base marked changed.
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  EXPECT_EQ(ecran->ControleOnglets->Height(), 40);
  EXPECT_EQ(ecran->Menu(), static_cast<TMainMenu*>(Menus->MenuCharge));
  EXPECT_EQ(CleOngletCourant(), "MATIERES");
  EXPECT_EQ(CleAffichageCourant(), "LISTE");
  EXPECT_FALSE(logo->PanelLogo->Visible());
  ASSERT_TRUE(ecran->ActiverAffichage("SALLES", "GRILLEOWK", false, false));
  EXPECT_FALSE(FicheGlobales->BaseModifiee());
  FermerBase(true);
  EXPECT_EQ(ecran->ControleOnglets->Height(), 0);
  EXPECT_EQ(ecran->Menu(), static_cast<TMainMenu*>(Menus->MenuDebut));
  EXPECT_TRUE(logo->PanelLogo->Visible());
  ASSERT_TRUE(LireLaBase(NomBase()));
  EXPECT_EQ(CleOngletCourant(), "SALLES");
  EXPECT_EQ(CleAffichageCourant(), "GRILLEOWK");
  EXPECT_FALSE(FicheGlobales->BaseModifiee());

  // The user last looked at the students' list, which the establishment's
  // options hide (no student management): another display replaces it.
  ParametresUtilisateur()->ModifierOngletEtAffichagePrincipal("ETUDIANTS", "LISTE");
  ecran->FichierOWKCharge(nullptr);
  EXPECT_FALSE(GroupeDeTravailPrincipal()->EnfantsAffichage()->Rechercher("ETUDIANTS")->Visible());
  EXPECT_NE(CleOngletCourant(), "ETUDIANTS");
  EXPECT_TRUE(AffichageCourant() && AffichageCourant()->EstAccessible());
  CapturerEtVerifier("base_ouverte");

  // A change, then the window closed: the save question, answered no.
  FicheGlobales->SignalerModification();
  EXPECT_TRUE(FicheGlobales->BaseModifiee());
  EXPECT_NE(ecran->Caption().find("[Lycee.SMP]"), std::string::npos) << ecran->Caption();
  messages.clear();
  reponse = ID_Non;
  EXPECT_TRUE(ecran->CloseQuery());
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(FichierOWK().Charge());
}

// While the home logo shows, the strip's activation check leaves its answer
// as it stands, even during an in-place entry; with a base loaded, the entry
// refuses the change and ends as when its field is left (what was typed is
// kept, not cancelled).
TEST_F(EcranPrincipalScenario, TheStripsActivationCheckIsLeftAloneWhileTheLogoShows) {
  hooks.Keep(DrapeauxSaisie);
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  const auto demander = [this](bool avant) {
    bool activer = avant;
    ecran->ControleOnglets->OnQueryPageActivate(ecran->ControleOnglets, nullptr, activer);
    return activer;
  };
  DrapeauxSaisie = 0;
  EXPECT_TRUE(demander(true));
  EXPECT_FALSE(demander(false));
  EXPECT_EQ(DrapeauxSaisie, 0);

  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  EXPECT_FALSE(demander(true));
  EXPECT_EQ(DrapeauxSaisie, DS_Valide | DS_Sortie);
  DrapeauxSaisie = 0;
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return false; });
  EXPECT_TRUE(demander(true));
  EXPECT_EQ(DrapeauxSaisie, 0);
}

// The menus' idle update with a base open: the save button follows the
// session's changes, a list's request to refresh the period selector is
// taken, and when an option hides the current display the tabs'
// state tests move the window to the nearest accessible one.
TEST_F(EcranPrincipalScenario, TheIdleUpdateFollowsTheBaseAndTheTabsStateTests) {
  hooks.Keep(ParametresEtablissement.GestionParEleves);
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  Menus->ActualiserCommandes();
  EXPECT_EQ(Menus->SaveBtn->Enabled(), FicheGlobales->BaseModifiee());
  // A list's request to refresh the period selector is taken and cleared.
  hooks.Keep(ObjetDomaineARafraichir);
  ObjetDomaineARafraichir = true;
  Menus->ActualiserCommandes();
  EXPECT_FALSE(ObjetDomaineARafraichir);
  EXPECT_TRUE(Menus->Item("MenuEtat")->Visible);
  FicheGlobales->SignalerModification();
  Menus->ActualiserCommandes();
  EXPECT_TRUE(Menus->SaveBtn->Enabled());
  EXPECT_TRUE(Menus->Item("CmdEnregistrer")->Enabled);

  ParametresEtablissement.GestionParEleves = true;
  Menus->ActualiserCommandes();
  ASSERT_TRUE(ecran->ActiverAffichage("ETUDIANTS", "LISTE", true, false));
  EXPECT_EQ(CleOngletCourant(), "ETUDIANTS");
  ParametresEtablissement.GestionParEleves = false;
  Menus->ActualiserCommandes();
  EXPECT_NE(CleOngletCourant(), "ETUDIANTS");
  ASSERT_NE(AffichageCourant(), nullptr);
  EXPECT_TRUE(AffichageCourant()->EstAccessible());
}

// Working weeks changed by a command (here the courses of a day of week 10
// while weeks 1 to 5 are worked) show in the period selector's work-filter
// row at once, without waiting for the idle update.
TEST_F(EcranPrincipalScenario, TheCoursesOfTheDayShowTheirWeekInThePeriodSelectorAtOnce) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  Menus->ActualiserCommandes();
  TQSSkinObjetDomaine* od = ecran->ObjetDomaine;
  TQSSkinCustomDomaine* travail = od->Domaine(PositionLigneDomaine(RLD_FiltreTravail, od->NombreDomaines()));
  ASSERT_NE(travail, nullptr);
  ASSERT_TRUE(ChangerPeriodeTravail(TypeDomaineHebdomadaire::Intervalle(1, 5)));
  EXPECT_EQ(travail->Domaine(), TypeDomaineHebdomadaire::Intervalle(1, 5));
  ExtraireCoursALaDate(ParametresBase()->PremiereDate() + 7 * 9);
  TypeDomaineHebdomadaire attendues = TypeDomaineHebdomadaire::Intervalle(1, 5);
  attendues.Inclure(10);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().DomaineTravail, attendues);
  EXPECT_EQ(travail->Domaine(), attendues);
  // The idle update keeps it.
  Menus->ActualiserCommandes();
  EXPECT_EQ(travail->Domaine(), attendues);
}

// The settings pages keep the main window's period bar up to date through
// the hooks the main window's installer fills: a new first Monday is taken
// at once; a change of locked weeks rebuilds the bar at the next idle
// update, every row marking the locked weeks.
TEST_F(EcranPrincipalScenario, TheSettingsPagesKeepThePeriodBarUpToDate) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  hooks.Replace(ConnecteEstAdministrateurHook, [] { return true; });
  Menus->ActualiserCommandes();
  const TDateTime premier = ParametresBase()->PremiereDate();
  ASSERT_GE(ecran->ObjetDomaine->NombreDomaines(), 1);
  TQSSkinCustomDomaine* ligne = ecran->ObjetDomaine->Domaine(1);
  EXPECT_EQ(ligne->PremierJour(), premier);

  auto* feries = new TFicheParametreEtablissementFeries(nullptr);
  ASSERT_TRUE(feries->ChangerPremiereDate(premier + 7));
  EXPECT_EQ(ParametresBase()->PremiereDate(), premier + 7);
  EXPECT_EQ(ligne->PremierJour(), premier + 7);
  feries->Free();
  Menus->ActualiserCommandes();

  auto* verrou = new TFicheParametreEtablissementVerrouPeriode(nullptr);
  verrou->DomaineVerrouillage->SetDomaine(TypeDomaineHebdomadaire::Intervalle(3, 5));
  ASSERT_TRUE(verrou->DomaineVerrouillagePostModification());
  verrou->Free();
  EXPECT_TRUE(Menus->BarrePeriodeARebatir());
  EXPECT_TRUE(ecran->ObjetDomaine->Domaine(1)->SemainesMarquees().EstVide());
  Menus->ActualiserCommandes();
  EXPECT_FALSE(Menus->BarrePeriodeARebatir());
  for (Integer i = 1; i <= ecran->ObjetDomaine->NombreDomaines(); ++i)
    EXPECT_EQ(ecran->ObjetDomaine->Domaine(i)->SemainesMarquees(), TypeDomaineHebdomadaire::Intervalle(3, 5)) << i;
}

// The period selector's calendar chooser names the base's calendars (the
// default one first); choosing one gives its periods to the rows'
// ready-made sets and makes it the user's calendar.
TEST_F(EcranPrincipalScenario, TheCalendarChooserNamesAndAppliesTheCalendars) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  struct GardeCalendrier {
    Cardinal avant = ParametresUtilisateur()->Valeurs().CalendrierUtilisateur;
    ~GardeCalendrier() { ParametresUtilisateur()->ModifierCalendrierUtilisateur(avant); }
  } garde;
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  TFicheCalendrier f = *Calendriers();
  f.Periodes[1].Semaines = TypeDomaineHebdomadaire::Intervalle(1, 26);
  EcrireChaineCourte(f.Periodes[1].Nom, 12, "S1");
  ASSERT_TRUE(ModifierCalendrier(f));
  const Cardinal alternance = XiNumeroCourant(Calendriers());
  ecran->InitialiserCalendriers();
  TStrings* items = ecran->ObjetDomaine->Calendriers()->Items();
  ASSERT_EQ(items->Count(), NombreCalendriers());
  EXPECT_EQ(items->Strings(0), TraduireCle("SupConstDéfaut1"));
  EXPECT_EQ(items->Strings(PositionCalendrier(alternance)), "Alternance");
  ecran->ObjetDomaine->SetItemIndexCalendriers(PositionCalendrier(alternance));
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().CalendrierUtilisateur, alternance);
  EXPECT_EQ(ecran->ObjetDomaine->EnsemblesPrets().Ensembles[BoutonP2], TypeDomaineHebdomadaire::Intervalle(1, 26));
  EXPECT_EQ(ecran->ObjetDomaine->EnsemblesPrets().Noms[BoutonP2], "S1");
}

// The period selector's buttons: the edit and second calendar buttons open
// the calendars' settings (the edit button only with a base) and read the
// calendars again, the closing button the locked periods' page, the legend
// button the selector's legend; an in-place entry under way is ended
// instead. The window's size goes into the menus' hidden resolution label.
TEST_F(EcranPrincipalScenario, ThePeriodSelectorsButtonsOpenTheirSettings) {
  std::vector<std::string> pages, textes;
  hooks.Replace(ServicesDialoguesParametres.AfficherParametres,
                [&pages](const std::string& groupe, const std::string& onglet, Integer) {
                  pages.push_back(groupe + "/" + onglet);
                });
  hooks.Replace(MontrerMessageHook,
                [&textes](const std::string&, const std::string& texte) { textes.push_back(texte); });
  TQSSkinObjetDomaine* od = ecran->ObjetDomaine;
  od->SurClickEditer(od);  // no base: nothing
  EXPECT_TRUE(pages.empty());
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Integer avant = od->NombreCalendriers();
  od->SurClickEditer(od);
  EXPECT_EQ(od->NombreCalendriers(), avant + 1);  // read again after the settings
  od->SurClickBoutonCalendrier2(od);
  ecran->ObjetDomaineSurClickBoutonCloturer();
  ecran->ObjetDomaineSurClickInfoDomaine();
  EXPECT_EQ(pages, (std::vector<std::string>{"AUT/CALENDRIER", "AUT/CALENDRIER", "GEN/PERIODES"}));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0], TraduireCle("MFicheLegendeObjetDomaine"));
  {
    testsupport::HookGuard saisie(CrochetSaisieEnPlaceEnCours, [] { return true; });
    od->SurClickEditer(od);
    od->SurClickBoutonCalendrier2(od);
    ecran->ObjetDomaineSurClickBoutonCloturer();
    ecran->ObjetDomaineSurClickInfoDomaine();
  }
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_EQ(textes.size(), 1u);

  ecran->SetBounds(0, 0, 1280, 900);
  ASSERT_NE(Menus->LabelResolution, nullptr);
  EXPECT_EQ(Menus->LabelResolution->Caption(), "1280 * 900");
  EXPECT_FALSE(Menus->LabelResolution->Visible());
}

// A drop-down of the bar opened before the update that follows a login (a
// user quick to the File menu) shows the commands the login gives as soon as
// the update runs, without being closed and opened again.
TEST_F(EcranPrincipalScenario, AnOpenFileMenuShowsTheCommandsTheLoginGives) {
  hooks.Keep(UtilisateurConnecte);
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  UtilisateurConnecte = false;
  Menus->ActualiserCommandes();
  ecran->Show();
  auto* poignee = dynamic_cast<QtHandleBase*>(ecran->WSHandle());
  QMenuBar* barre = poignee && poignee->Widget() ? poignee->Widget()->findChild<QMenuBar*>() : nullptr;
  ASSERT_NE(barre, nullptr);
  ASSERT_FALSE(barre->actions().empty());
  QMenu* fichier = barre->actions()[0]->menu();
  ASSERT_NE(fichier, nullptr);
  fichier->popup(barre->mapToGlobal(QPoint(0, barre->height())));
  Application->ProcessMessages();
  const auto archiver = [fichier]() -> QAction* {
    for (QAction* a : fichier->actions())
      if (a->property("quillon_texte").toString() == "Archiver la base...") return a;
    return nullptr;
  };
  ASSERT_NE(archiver(), nullptr);
  EXPECT_FALSE(archiver()->isEnabled());

  UtilisateurConnecte = true;
  Menus->ActualiserCommandes();
  Application->ProcessMessages();
  EXPECT_TRUE(fichier->isVisible());
  EXPECT_EQ(barre->actions()[0]->menu(), fichier);
  ASSERT_NE(archiver(), nullptr);
  EXPECT_TRUE(archiver()->isEnabled());
  fichier->close();
  Application->ProcessMessages();
}

// The about item of both menus opens the about box, freed once closed.
TEST_F(EcranPrincipalScenario, TheAboutCommandOpensTheAboutBox) {
  for (bool avecBase : {false, true}) {
    SCOPED_TRACE(avecBase ? "base loaded" : "no base");
    if (avecBase) {
      CreerBaseSurDisque();
      ASSERT_TRUE(LireLaBase(NomBase()));
    }
    TMenuItem* item = Menus->Item(avecBase ? "Apropos1" : "AproposDebut");
    ASSERT_NE(item, nullptr);
    bool ouverte = false;
    Application->QueueCall([&ouverte] {
      TAboutBox* boite = ComposantApplication<TAboutBox>();
      if (!boite) return;
      ouverte = boite->Modal();
      boite->SetModalResult(mrOk);
    });
    item->Click();
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(ComposantApplication<TAboutBox>(), nullptr);
  }
}

// The course list's context menu holds the application's placement, course
// and extraction commands (blocks 5, 7 and 9), by block then rank, one line
// between blocks; each item runs its command of the menus module.
// The program's own application class, whose context-menu table the
// screens read; the common one comes back afterwards.
class EcranPrincipalMonoposte : public EcranPrincipalScenario {
 protected:
  void SetUp() override {
    TInstanceApplicationQuillon::Finaliser();
    TInstanceApplicationQuillon::ClasseApplication = TApplicationMonoposte::StaticClass();
    EcranPrincipalScenario::SetUp();
  }
  void TearDown() override {
    EcranPrincipalScenario::TearDown();
    TInstanceApplicationQuillon::Finaliser();
    TInstanceApplicationQuillon::ClasseApplication = nullptr;
  }
};

TEST_F(EcranPrincipalMonoposte, TheCourseListsContextMenuRunsTheMenusCommands) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "LISTE", true, false));
  IAffichageListe* liste = InfosListes[TypeListeCours].Liste;
  ASSERT_NE(liste, nullptr);
  TQSPopupMenu* menu = liste->Liste()->MenuPopup();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OnInitBeforePopup);
  menu->OnInitBeforePopup(menu);
  const std::vector<std::string> attendues = {
      "CmdDepositionnerSelection", "CmdVerrouillerSelection", "CmdDeverrouillerSelection",
      "CmdVerrouillerSoupleSelection", "CmdDeverrouillerSoupleSelection", "CmdNonPlacableSelection",
      "CmdPlacableSelection", "-", "CmdDupliquerCours", "Modifier2", "CmdSupprimerCours", "-",
      "CmdToutExtraire", "CmdExtraireSelection", "CmdEnleverSelection", "CmdExtraireCoursDeSelection",
      "CmdEnleverCoursDeSelection", "CmdAjouterCoursDeSelection"};
  ASSERT_EQ(menu->Items()->Count(), Integer(attendues.size()));
  std::vector<std::string> lances;
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    TMenuItem* item = menu->Items()->Items(Integer(i));
    if (attendues[i] == "-") {
      EXPECT_EQ(item->Caption, "-") << i;
      continue;
    }
    TMenuItem* commande = Menus->Item(attendues[i]);
    ASSERT_NE(commande, nullptr) << attendues[i];
    const TElementMenu* element = ElementMenu(attendues[i]);
    ASSERT_NE(element, nullptr) << attendues[i];
    EXPECT_EQ(item->Count(), commande->Count()) << attendues[i];
    if (!*element->Gestionnaire) continue;
    // A command not built yet is inert: the item runs it all the same.
    const std::string gestionnaire = element->Gestionnaire;
    auto ancienne = Menus->Commandes[gestionnaire];
    Menus->Commandes[gestionnaire] = [&lances, nom = attendues[i]](TMenuItem*) { lances.push_back(nom); };
    ASSERT_TRUE(item->OnClick) << attendues[i];
    const std::size_t avant = lances.size();
    item->OnClick(item);
    if (ancienne)
      Menus->Commandes[gestionnaire] = ancienne;
    else
      Menus->Commandes.erase(gestionnaire);
    // It runs exactly when the command states offer it (nothing is
    // selected: the state commands are refused, the extractions run).
    EXPECT_EQ(lances.size() > avant, Menus->CommandeOfferte(commande)) << attendues[i];
    if (lances.size() > avant) {
      EXPECT_EQ(lances.back(), attendues[i]);
    }
  }
  EXPECT_NE(std::find(lances.begin(), lances.end(), "CmdToutExtraire"), lances.end());
  EXPECT_EQ(std::find(lances.begin(), lances.end(), "CmdVerrouillerSelection"), lances.end());
  // Blocks whose commands carry their own caption show it.
  EXPECT_EQ(menu->Items()->Items(1)->Caption, TraduireCle("EcrMenusCmdVerrouillerSelection"));
}

// The timetable grid frame's block menu holds the application's three
// course commands (block 7), each item running its command of the menus
// module.
TEST_F(EcranPrincipalMonoposte, TheTimetableGridsBlockMenuHoldsTheCourseCommands) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "GRILLEOWK", true, false));
  TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
  ASSERT_NE(cadre, nullptr);
  TQSPopupMenu* menu = cadre->PopupMenuPourBlocs;
  ASSERT_TRUE(menu->OnInitBeforePopup);
  menu->OnInitBeforePopup(menu);
  const std::vector<std::string> attendues = {"CmdDupliquerCours", "Modifier2", "CmdSupprimerCours"};
  ASSERT_EQ(menu->Items()->Count(), Integer(attendues.size()));
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    TMenuItem* item = menu->Items()->Items(Integer(i));
    TMenuItem* commande = Menus->Item(attendues[i]);
    ASSERT_NE(commande, nullptr) << attendues[i];
    EXPECT_EQ(item->Caption, commande->Caption) << attendues[i];
    const TElementMenu* element = ElementMenu(attendues[i]);
    ASSERT_NE(element, nullptr);
    if (!*element->Gestionnaire || !Menus->CommandeOfferte(commande)) continue;
    const std::string gestionnaire = element->Gestionnaire;
    auto ancienne = Menus->Commandes[gestionnaire];
    bool lance = false;
    Menus->Commandes[gestionnaire] = [&lance](TMenuItem*) { lance = true; };
    item->OnClick(item);
    if (ancienne)
      Menus->Commandes[gestionnaire] = ancienne;
    else
      Menus->Commandes.erase(gestionnaire);
    EXPECT_TRUE(lance) << attendues[i];
  }
}

}  // namespace ecran_principal_scenario_test
