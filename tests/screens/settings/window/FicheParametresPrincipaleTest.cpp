// The settings collection and window offscreen: the three categories and
// their tabs with the active tab of each, the tabs following the connected
// user, the window opened through the installers' hook on a category and
// tab (a hidden tab giving way to the last visible one), the frame made and
// freed with its tab, the refusals while an in-place entry is open, and an
// exception while opening reported.
#include "screens/settings/window/FicheParametresPrincipale.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "display/lists/FicheCalendrier.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/window/FichePreference.h"
#include "screens/settings/window/GroupesParametres.h"
#include "data/resources/SupParametres.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/common/HotesParametres.h"

namespace ficheparametresprincipaletest {

using Cles = std::vector<std::string>;

Cles ClesDe(const TCollectionAffichage* c, bool visiblesSeulement = false) {
  Cles cles;
  for (Integer i = 0; i < c->Nombre(); ++i)
    if (!visiblesSeulement || c->Objet(i)->Visible()) cles.push_back(c->Objet(i)->Cle());
  return cles;
}

std::string Actif(const TCollectionAffichage* c) { return c->Actif() ? c->Actif()->Cle() : std::string("-"); }

class GroupesParametresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
  }
  testsupport::HookGuard gardes_;
  bool administrateur_ = false;
};

TEST_F(GroupesParametresTest, CategoriesTabsAndTheirActiveTabs) {
  TGroupesParametres g;
  g.Construire();
  EXPECT_EQ(ClesDe(&g), (Cles{"GEN", "OPT", "AUT"}));
  EXPECT_EQ(ClesDe(g.Rechercher("GEN")->Onglets()), (Cles{"HORAIRES", "FERIES", "MIJOURNEE", "INTERC", "PERIODES"}));
  EXPECT_EQ(ClesDe(g.Rechercher("OPT")->Onglets()), (Cles{"SITE", "ETUDIANT", "STATUT"}));
  EXPECT_EQ(ClesDe(g.Rechercher("aut")->Onglets()),
            (Cles{"POND", "TYPE", "CALENDRIER", "FAMILLE", "DISPO", "GENSAU", "GENJOU"}));
  // The last tab activated at creation; no category yet.
  EXPECT_EQ(Actif(&g), "-");
  EXPECT_EQ(Actif(g.Rechercher("GEN")->Onglets()), "HORAIRES");
  EXPECT_EQ(Actif(g.Rechercher("OPT")->Onglets()), "STATUT");
  EXPECT_EQ(Actif(g.Rechercher("AUT")->Onglets()), "DISPO");
  auto* dispo = dynamic_cast<TOngletParametre*>(g.Rechercher("AUT")->Onglets()->Rechercher("DISPO"));
  ASSERT_NE(dispo, nullptr);
  EXPECT_EQ(dispo->Libelle(), "SupConstDisponibiliteParDefaut");
  EXPECT_EQ(dispo->LibelleCourt(), "SupConstDisponibiliteParDefautCourt");
  EXPECT_EQ(CleGroupeOngletParametre(dispo), "AUT");
  EXPECT_EQ(CleGroupeOngletParametre(nullptr), "");
  // The collection's scheme reaches every category.
  TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursOlive);
  g.SetJeuxCouleurs(jeu);
  TJeuxCouleurs lu;
  g.Rechercher("OPT")->JeuxCouleurs(lu);
  EXPECT_EQ(lu, jeu);
}

// The test pass: the backup tab for the administrator only, the journal
// tab never; the statuses tab always.
TEST_F(GroupesParametresTest, TheTestPassFollowsTheConnectedUser) {
  TGroupesParametres g;
  g.Construire();
  TOnglets* autres = g.Rechercher("AUT")->Onglets();
  struct Cas {
    bool Administrateur;
    Cles Visibles;
  };
  for (const Cas& c : {Cas{true, {"POND", "TYPE", "CALENDRIER", "FAMILLE", "DISPO", "GENSAU"}},
                       Cas{false, {"POND", "TYPE", "CALENDRIER", "FAMILLE", "DISPO"}},
                       Cas{true, {"POND", "TYPE", "CALENDRIER", "FAMILLE", "DISPO", "GENSAU"}}}) {
    administrateur_ = c.Administrateur;
    bool change = false;
    g.Diffuser(0, change);
    EXPECT_TRUE(change);
    EXPECT_EQ(ClesDe(autres, true), c.Visibles) << c.Administrateur;
    EXPECT_TRUE(g.Rechercher("OPT")->Onglets()->Rechercher("STATUT")->Visible());
  }
  bool change = false;
  g.Diffuser(0, change);
  EXPECT_FALSE(change);
}

// The window through the program's installers: the hook opens it modally;
// what it shows is read while it is up, then it is closed.
class FenetreParametresTest : public GroupesParametresTest {
 protected:
  void SetUp() override {
    GroupesParametresTest::SetUp();
    gardes_.Keep(ServicesDialoguesParametres);
    gardes_.Keep(DrapeauxSaisie);
    InstallerEcransReglages();
  }
  void TearDown() override {
    DesinstallerEcransReglages();
    Application->ProcessMessages();
  }
  // Opens on the keys; `pendant` sees the window while it is up.
  void Ouvrir(const std::string& groupe, const std::string& onglet,
              std::function<void(TFicheParametresPrincipaleNouvelle*)> pendant) {
    bool vu = false;
    Application->QueueCall([&] {
      for (Integer n = 0; n < Screen->FormCount(); ++n)
        if (auto* f = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(Screen->Forms(n))) {
          vu = true;
          pendant(f);
          f->SetModalResult(mrCancel);
        }
    });
    ServicesDialoguesParametres.AfficherParametres(groupe, onglet, 0);
    Application->ProcessMessages();
    EXPECT_TRUE(vu);
  }
  static std::string Ouvert(TFicheParametresPrincipaleNouvelle* f) {
    const TCollectionAffichage* categories = f->Groupes();
    const TGroupeDeTravail* g = dynamic_cast<TGroupeDeTravail*>(categories->Actif());
    return g ? g->Cle() + "." + Actif(g->Onglets()) : std::string("-");
  }
};

TEST_F(FenetreParametresTest, AHiddenTabGivesWayToTheLastVisibleOne) {
  // Never opened: the last visible category, on its active tab.
  std::string vu;
  Ouvrir("", "", [&](TFicheParametresPrincipaleNouvelle* f) { vu = Ouvert(f); });
  EXPECT_EQ(vu, "AUT.DISPO");
  for (bool administrateur : {true, false}) {
    administrateur_ = administrateur;
    Ouvrir("AUT", "GENJOU", [&](TFicheParametresPrincipaleNouvelle* f) {
      vu = Ouvert(f);
      EXPECT_EQ(f->Onglet(), GroupesParametres()->Rechercher("AUT")->Onglets()->OngletActif());
    });
    EXPECT_EQ(vu, administrateur ? "AUT.GENSAU" : "AUT.DISPO");
  }
  // A category alone keeps its active tab; unknown keys change nothing.
  Ouvrir("GEN", "", [&](TFicheParametresPrincipaleNouvelle* f) { vu = Ouvert(f); });
  EXPECT_EQ(vu, "GEN.HORAIRES");
  Ouvrir("GEN", "NULLEPART", [&](TFicheParametresPrincipaleNouvelle* f) { vu = Ouvert(f); });
  EXPECT_EQ(vu, "GEN.HORAIRES");
  Ouvrir("RIEN", "POND", [&](TFicheParametresPrincipaleNouvelle* f) { vu = Ouvert(f); });
  EXPECT_EQ(vu, "GEN.HORAIRES");
  // Reopened where it was left.
  Ouvrir("gen", "mijournee", [&](TFicheParametresPrincipaleNouvelle*) {});
  Ouvrir("", "", [&](TFicheParametresPrincipaleNouvelle* f) { vu = Ouvert(f); });
  EXPECT_EQ(vu, "GEN.MIJOURNEE");
}

// The window's controls as made, then up on the hours' tab (the frame's
// insides are its own).
TEST_F(FenetreParametresTest, ItsControls) {
  auto* f = new TFicheParametresPrincipaleNouvelle(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_parametres.txt", *f);
  f->Free();
  Application->ProcessMessages();
  Ouvrir("GEN", "HORAIRES", [&](TFicheParametresPrincipaleNouvelle* ouverte) {
    testsupport::EpinglerFormulaire(__FILE__, "controles_parametres_horaires.txt", *ouverte);
  });
}

// The rounded panel follows the window's size (the page's frame, placed
// when its tab is activated, stays where it was put): at its own size, a
// larger one, and one smaller than its bands.
TEST_F(FenetreParametresTest, ItsLayout) {
  Ouvrir("GEN", "HORAIRES", [&](TFicheParametresPrincipaleNouvelle* f) {
    testsupport::EpinglerDispositions(__FILE__, "disposition_parametres.txt", *f,
                                      {{f->Width(), f->Height()}, {1300, 1000}, {60, 50}},
                                      [] { Application->ProcessMessages(); });
  });
}

// One frame at a time, made for the active tab, placed in the rounded
// panel.
TEST_F(FenetreParametresTest, TheFrameFollowsTheActiveTab) {
  Ouvrir("GEN", "HORAIRES", [&](TFicheParametresPrincipaleNouvelle* f) {
    TQSSkinFrame* horaires = f->Fiche();
    ASSERT_NE(horaires, nullptr);
    EXPECT_EQ(horaires->ClassType()->Name, std::string("TFicheParametreEtablissementHoraires"));
    EXPECT_EQ(horaires->Parent(), static_cast<TWinControl*>(f->SkinPanelArrondi));
    EXPECT_EQ(horaires->Left(), 8);
    EXPECT_EQ(horaires->Width(), f->SkinPanelArrondi->Width() - 16);
    TComponentRef ref = horaires->Ref();
    TGraphicTab* pause = f->ControleOnglets->TrouverOnglet(
        GroupesParametres()->Rechercher("GEN")->Onglets()->Rechercher("MIJOURNEE"));
    ASSERT_NE(pause, nullptr);
    pause->Cliquer();
    EXPECT_FALSE(ref);
    ASSERT_NE(f->Fiche(), nullptr);
    EXPECT_EQ(f->Fiche()->ClassType()->Name, std::string("TFicheParametreEtablissementPauseDejeuner"));
    f->ControleOnglets->TrouverOnglet(GroupesParametres()->Rechercher("GEN")->Onglets()->Rechercher("INTERC"))
        ->Cliquer();
    ASSERT_NE(f->Fiche(), nullptr);
    EXPECT_EQ(f->Fiche()->ClassType()->Name, std::string("TFicheParametresListeIntercours"));
    EXPECT_EQ(f->Onglet()->Cle(), "INTERC");
  });
}

// The calendars tab shows the calendars page.
TEST_F(FenetreParametresTest, TheCalendarsTabShowsTheCalendarsPage) {
  Ouvrir("AUT", "CALENDRIER", [&](TFicheParametresPrincipaleNouvelle* f) {
    ASSERT_NE(f->Fiche(), nullptr);
    EXPECT_EQ(f->Fiche()->ClassType()->Name, std::string("TFicheEcranCalendriers"));
    // Its controls are built: the calendars list and the five period editors.
    auto* page = static_cast<TFicheEcranCalendriers*>(f->Fiche());
    ASSERT_NE(page->ListeCalendrier, nullptr);
    EXPECT_NE(page->DomainesCalendrier, nullptr);
    EXPECT_EQ(f->Onglet()->Cle(), "CALENDRIER");
  });
}

// An open in-place entry: a click on another tab or category ends it
// without storing it and keeps the tab; closing is refused.
TEST_F(FenetreParametresTest, AnOpenEntryKeepsTheTab) {
  bool saisie = false;
  gardes_.Replace(CrochetSaisieEnPlaceEnCours, [&] { return saisie; });
  std::string vu;
  Ouvrir("AUT", "POND", [&](TFicheParametresPrincipaleNouvelle* f) {
    saisie = true;
    DrapeauxSaisie = 0;
    TOnglets* autres = GroupesParametres()->Rechercher("AUT")->Onglets();
    f->ControleOnglets->TrouverOnglet(autres->Rechercher("TYPE"))->Cliquer();
    EXPECT_EQ(DrapeauxSaisie & DS_Annule, DS_Annule);
    DrapeauxSaisie = 0;
    f->ControleCategoriePreference->TrouverOnglet(GroupesParametres()->Rechercher("GEN"))->Cliquer();
    EXPECT_EQ(DrapeauxSaisie & DS_Annule, DS_Annule);
    vu = Ouvert(f);
    EXPECT_FALSE(f->CloseQuery());
    saisie = false;
    EXPECT_TRUE(f->CloseQuery());
  });
  EXPECT_EQ(vu, "AUT.POND");
}

// An exception while opening reaches the application's handler.
TEST_F(FenetreParametresTest, AnExceptionWhileOpeningIsReported) {
  gardes_.Replace(DonneesSkinHook, [](Integer) -> TQSbsSkinData* { throw std::runtime_error("sans skin"); });
  gardes_.Keep(Application->OnException);
  std::string message;
  Application->OnException = [&](TObject*, const std::exception& e) { message = e.what(); };
  ServicesDialoguesParametres.AfficherParametres("AUT", "POND", 0);
  EXPECT_EQ(message, "sans skin");
  for (Integer n = 0; n < Screen->FormCount(); ++n)
    EXPECT_EQ(dynamic_cast<TFicheParametresPrincipaleNouvelle*>(Screen->Forms(n)), nullptr);
}

// The preferences collection: its categories, tabs and active tabs, and
// the modules and curricula tab following the base.
TEST_F(GroupesParametresTest, ThePreferencesCollection) {
  TGroupesPreferences g;
  g.Construire();
  EXPECT_EQ(ClesDe(&g), (Cles{"GEN", "PLA", "DON"}));
  EXPECT_EQ(ClesDe(g.Rechercher("GEN")->Onglets()), (Cles{"GENAFF", "CCOU", "GENIMP"}));
  EXPECT_EQ(ClesDe(g.Rechercher("DON")->Onglets()),
            (Cles{"DOMAT", "DOMOD", "DOENS", "DODIP", "DOGRO", "DOSAL", "DOCOU"}));
  EXPECT_EQ(Actif(g.Rechercher("GEN")->Onglets()), "GENAFF");
  EXPECT_EQ(Actif(g.Rechercher("PLA")->Onglets()), "PPLA");
  EXPECT_EQ(Actif(g.Rechercher("DON")->Onglets()), "DOCOU");
  NouveauxParametresBase(46000);
  TObjetAffichage* modules = g.Rechercher("DON")->Onglets()->Rechercher("DOMOD");
  for (bool gere : {false, true}) {
    ParametresBase()->ModifierActivationModulesEtCursus(gere);
    bool change = false;
    g.Diffuser(0, change);
    EXPECT_EQ(modules->Visible(), gere);
    EXPECT_EQ(modules->Disponible(), gere);
  }
  LibererParametresBase();
}

// The preferences window through the installers' hook, on the rooms list's tab.
TEST_F(FenetreParametresTest, ThePreferencesWindowOpensOnItsTab) {
  std::string vu, classe, titre;
  Application->QueueCall([&] {
    for (Integer n = 0; n < Screen->FormCount(); ++n)
      if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
        vu = Ouvert(f);
        classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
        titre = f->Caption();
        f->SetModalResult(mrCancel);
      }
  });
  ServicesDialoguesParametres.AfficherPreferences("DON", "DOSAL");
  Application->ProcessMessages();
  EXPECT_EQ(vu, "DON.DOSAL");
  EXPECT_EQ(classe, "TFicheParametresListeSalles");
  EXPECT_EQ(titre, "EcrPreferenceDeLutilisateur");
  // The placement preferences' tab shows its page.
  Application->QueueCall([&] {
    for (Integer n = 0; n < Screen->FormCount(); ++n)
      if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
        vu = Ouvert(f);
        classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
        f->SetModalResult(mrCancel);
      }
  });
  ServicesDialoguesParametres.AfficherPreferences("PLA", "PPLA");
  Application->ProcessMessages();
  EXPECT_EQ(vu, "PLA.PPLA");
  EXPECT_EQ(classe, "TFichePreferencePlacement");
}

}  // namespace ficheparametresprincipaletest
