// The colours page of the preferences offscreen: the period colours and the
// scheme names as tables, the rows with and without an accessible main
// work group, the choices handed to the preferences window (a scheme chosen
// again sets nothing), the period colour stored and shown again, the
// default button, and the page reached through the installers' hook.
#include "screens/settings/colours/FramePreferenceCouleur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/window/FichePreference.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/common/HotesParametres.h"

namespace framepreferencecouleurtest {

TEST(CouleursPreferences, PeriodColoursAndSchemeNames) {
  struct Cas {
    TColor couleur;
    Integer indice;
  };
  const std::vector<Cas> cas = {{15790320, 0}, {12834532, 1}, {12444410, 2}, {16571135, 3},
                                {16646106, 4}, {16568798, 5}, {0, -1},       {0xFFFFFF, -1}};
  for (const Cas& c : cas) EXPECT_EQ(IndiceCouleurPeriodeActive(c.couleur), c.indice) << c.couleur;
  const std::vector<std::string> noms = NomsJeuxCouleursTries();
  ASSERT_EQ(noms.size(), static_cast<std::size_t>(NombreJeuxCouleurs));
  for (std::size_t i = 1; i < noms.size(); ++i) EXPECT_LE(noms[i - 1], noms[i]);
  for (Integer i = 0; i < NombreJeuxCouleurs; ++i)
    EXPECT_NE(std::find(noms.begin(), noms.end(), NomJeuCouleurs(i)), noms.end());
}

// The sample cells of the demonstration list.
TEST(CouleursPreferences, TheDemonstrationsSampleCells) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  struct Cas {
    Integer ligne, colonne;
    std::string texte;
    Integer fond;
    bool gras, blanc;
  };
  const std::vector<Cas> cas = {
      {1, 1, "FrameDemoCouleurNomMatiere", 6, true, true}, {1, 3, "", 6, true, true},
      {1, 4, "50h00", 6, true, true},                      {2, 1, "", 0, false, false},
      {2, 2, "M. DUPONT", 5, true, false},                 {2, 4, "30h00", 5, true, false},
      {3, 2, "", 0, false, false},                         {3, 3, "31", 5, true, false},
      {6, 3, "34", 5, true, false},                        {6, 4, "5h00", 5, true, false},
      {7, 3, "", 0, false, false},                         {7, 4, "1h00", -1, false, false},
      {9, 4, "2h00", -1, false, false},                    {10, 3, "41", 5, true, false},
      {11, 3, "42", 5, true, false},                       {11, 4, "4h00", 5, true, false},
      {12, 1, "FrameDemoCouleurLigneTotal", 7, true, true}, {12, 2, "", 7, true, true},
      {12, 4, "100h00", 7, true, true},                    {13, 1, "", 0, false, false},
      {1, 5, "", 0, false, false},
  };
  for (const Cas& c : cas) {
    const TCelluleDemoCouleurs cellule = CelluleDemoCouleurs(c.ligne, c.colonne);
    EXPECT_EQ(cellule.Texte, c.texte) << c.ligne << "," << c.colonne;
    EXPECT_EQ(cellule.Fond, c.fond) << c.ligne << "," << c.colonne;
    EXPECT_EQ(cellule.Gras, c.gras) << c.ligne << "," << c.colonne;
    EXPECT_EQ(cellule.Blanc, c.blanc) << c.ligne << "," << c.colonne;
  }
}

// The demonstration: its private work group with the two tabs and their
// displays, the tab strip bound to it once the frame has a parent, the
// list, and the private skin only with a skin file, in the scheme shown.
TEST(CouleursPreferences, TheDemonstrationFrame) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TForm* fiche = NewForm<TForm>();
  const std::string source = std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
  const std::string skin = source + "/resources/skin/ZVSkin2008.skn";
  for (const std::string& fichier : {std::string(), std::string("/nulle/part.skn"), skin}) {
    SCOPED_TRACE(fichier);
    auto* demo = new TFrameDemoCouleurs(fiche, JeuCouleurs(JeuCouleursAzur), fichier);
    TGroupeDeTravail* g = demo->Groupe();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Cle(), "GR");
    TJeuxCouleurs jeu;
    g->JeuxCouleurs(jeu);
    EXPECT_EQ(jeu.Nom, NomJeuCouleurs(JeuCouleursAzur));
    TOnglet* classe = g->Onglets()->Rechercher("CLASSE");
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(classe->Affichages()->Nombre(), 11);
    TOnglet* cours = g->Onglets()->Rechercher("COURS");
    ASSERT_NE(cours, nullptr);
    EXPECT_EQ(g->Onglets()->OngletActif(), cours);
    EXPECT_EQ(cours->Affichages()->Nombre(), 5);
    ASSERT_NE(cours->Affichages()->AffichageActif(), nullptr);
    EXPECT_EQ(cours->Affichages()->AffichageActif()->Cle(), "OWK");
    EXPECT_EQ(demo->QSControleOngletsEtAffichages->Collection(), nullptr);
    demo->SetParent(fiche);
    EXPECT_EQ(demo->QSControleOngletsEtAffichages->Collection(), static_cast<ICollectionAffichage*>(g->Onglets()));
    EXPECT_EQ(demo->Liste->RowCount(), 1 + LignesDemoCouleurs);
    EXPECT_EQ(demo->Liste->LargeurColonne(4), demo->Liste->Width() - 17 - 3 - 270);
    EXPECT_EQ(demo->PanelContainer->Color(), JeuCouleurs(JeuCouleursAzur).Couleurs[3]);
    if (fichier == skin && FileExists(skin)) {
      ASSERT_NE(demo->DonneesSkinPrivees(), nullptr);
      EXPECT_EQ(demo->DonneesSkinPrivees()->SkinJeuxCouleurs().Nom, NomJeuCouleurs(JeuCouleursAzur));
      EXPECT_EQ(demo->GetQSSkinData(), demo->DonneesSkinPrivees());
    } else {
      EXPECT_EQ(demo->DonneesSkinPrivees(), nullptr);
    }
    Application->ProcessMessages();
    demo->Free();
  }
  fiche->Free();
}

// The demonstration's tree of controls, as built and once in a form.
TEST(CouleursPreferences, TheDemonstrationsTreeOfControls) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TForm* fiche = NewForm<TForm>();
  auto* demo = new TFrameDemoCouleurs(fiche, JeuCouleurs(JeuCouleursAzur), "");
  testsupport::EpinglerFormulaire(__FILE__, "controles_demo_couleurs.txt", *demo, [&] { demo->SetParent(fiche); });
  fiche->Free();
}

class PageCouleurs : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    fenetre = NewForm<TFichePreference>();
    fenetre->JeuCouleursFenetres = JeuCouleurs(JeuCouleursOlive);
    fenetre->JeuCouleursFicheCours = JeuCouleurs(JeuCouleursSouris);
  }
  void TearDown() override {
    SetGroupeDeTravailPrincipal(nullptr);
    // The window's choices are not applied by these tests.
    fenetre->SchemaFenetresChoisi = fenetre->SchemaFicheCoursChoisi = false;
    fenetre->Free();
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  TFramePreferenceCouleur* Page() {
    auto* p = new TFramePreferenceCouleur(fenetre);
    p->SetParent(fenetre);
    return p;
  }
  static void Choisir(TFramePreferenceCouleur* p, const std::string& ligne, const std::string& jeu) {
    const TFramePreferenceCouleur::TLigneSchema* l = p->Ligne(ligne);
    ASSERT_NE(l, nullptr);
    l->Combo->SetItemIndex(l->Combo->Items()->IndexOf(jeu));
    p->ComboChange(*l);
  }
  static std::string Choisi(TFramePreferenceCouleur* p, const std::string& ligne) {
    const TFramePreferenceCouleur::TLigneSchema* l = p->Ligne(ligne);
    if (!l || l->Combo->ItemIndex() < 0) return "-";
    return l->Combo->Items()->Strings(l->Combo->ItemIndex());
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  TFichePreference* fenetre = nullptr;
};

// Without a main work group: two rows at 14 and 45 on the window's schemes,
// the first ticked and shown; a stored period colour outside the six
// leaves its list without a choice.
TEST_F(PageCouleurs, RowsWithoutTheMainWorkGroup) {
  ParametresUtilisateur()->ModifierCouleurPeriodes(0x123456);
  TFramePreferenceCouleur* p = Page();
  ASSERT_EQ(p->Lignes().size(), 2u);
  EXPECT_EQ(p->Ligne("IDSKINGT"), nullptr);
  EXPECT_EQ(p->Ligne("IDSKINGRIS")->Combo->Top(), 14);
  EXPECT_EQ(p->Ligne("IDSKINFC")->Combo->Top(), 45);
  EXPECT_EQ(Choisi(p, "IDSKINGRIS"), NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_EQ(Choisi(p, "IDSKINFC"), NomJeuCouleurs(JeuCouleursSouris));
  EXPECT_EQ(p->Ligne("IDSKINGRIS")->Combo->Items()->Count(), NombreJeuxCouleurs);
  EXPECT_TRUE(p->Ligne("IDSKINGRIS")->Radio->Checked());
  ASSERT_NE(p->Demo(), nullptr);
  EXPECT_EQ(p->Demo()->Jeu().Nom, NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_EQ(p->Demo()->PanelContainer->Color(), JeuCouleurs(JeuCouleursOlive).Couleurs[3]);
  EXPECT_EQ(p->LabelNomCouleur->Caption(), "EcrPreferenceCouleurApercuCouleur " + NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_EQ(p->CBChoixCouleurPeriode->ItemIndex(), -1);
  // The course card's row entered: ticked, shown.
  p->RadioClick(*p->Ligne("IDSKINFC"));
  EXPECT_TRUE(p->Ligne("IDSKINFC")->Radio->Checked());
  EXPECT_FALSE(p->Ligne("IDSKINGRIS")->Radio->Checked());
  EXPECT_EQ(p->Demo()->Jeu().Nom, NomJeuCouleurs(JeuCouleursSouris));
}

// A scheme chosen again sets nothing; another sets the flag for good; the
// period colour is stored and a new page shows it.
TEST_F(PageCouleurs, ChoicesReachTheWindowAndThePeriodColourIsStored) {
  TFramePreferenceCouleur* p = Page();
  Choisir(p, "IDSKINGRIS", NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_FALSE(fenetre->SchemaFenetresChoisi);
  Choisir(p, "IDSKINGRIS", NomJeuCouleurs(JeuCouleursAzur));
  EXPECT_TRUE(fenetre->SchemaFenetresChoisi);
  EXPECT_EQ(fenetre->JeuCouleursFenetres, JeuCouleurs(JeuCouleursAzur));
  EXPECT_EQ(p->Demo()->Jeu().Nom, NomJeuCouleurs(JeuCouleursAzur));
  Choisir(p, "IDSKINGRIS", NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_TRUE(fenetre->SchemaFenetresChoisi);
  EXPECT_FALSE(fenetre->SchemaFicheCoursChoisi);
  Choisir(p, "IDSKINFC", NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_TRUE(fenetre->SchemaFicheCoursChoisi);
  EXPECT_EQ(fenetre->JeuCouleursFicheCours, JeuCouleurs(JeuCouleursOlive));

  p->CBChoixCouleurPeriode->SetItemIndex(3);
  p->CBChoixCouleurPeriodeChange();
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().CouleurPeriodes, 16571135u);
  p->Free();
  TFramePreferenceCouleur* q = Page();
  EXPECT_EQ(q->CBChoixCouleurPeriode->ItemIndex(), 3);
}

// With an accessible main work group: three rows at 4, 35, 66; its scheme
// taken at once and stored, the window told when the page goes; the default
// button resets the three rows and the period colour.
TEST_F(PageCouleurs, TheMainWorkGroupRowAndTheDefaults) {
  TGroupeDeTravail groupe("PRINCIPAL");
  groupe.SetJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  SetGroupeDeTravailPrincipal(&groupe);
  ParametresUtilisateur()->ModifierCouleurPeriodes(CouleursPeriodeActive[4].Couleur);
  TFramePreferenceCouleur* p = Page();
  ASSERT_EQ(p->Lignes().size(), 3u);
  EXPECT_EQ(p->Ligne("IDSKINGT")->Combo->Top(), 4);
  EXPECT_EQ(p->Ligne("IDSKINGRIS")->Combo->Top(), 35);
  EXPECT_EQ(p->Ligne("IDSKINFC")->Combo->Top(), 66);
  EXPECT_EQ(p->CBChoixCouleurPeriode->ItemIndex(), 4);
  Choisir(p, "IDSKINGT", NomJeuCouleurs(JeuCouleursSouris));
  TJeuxCouleurs jeu;
  groupe.JeuxCouleurs(jeu);
  EXPECT_EQ(jeu, JeuCouleurs(JeuCouleursSouris));
  EXPECT_EQ(ParametresUtilisateur()->NomJeuCouleurs(0), NomJeuCouleurs(JeuCouleursSouris));

  p->ButtonCouleursParDefautClick();
  groupe.JeuxCouleurs(jeu);
  EXPECT_EQ(jeu, JeuCouleurs(JeuCouleursParDefautHook(0)));
  EXPECT_EQ(Choisi(p, "IDSKINGT"), jeu.Nom);
  EXPECT_EQ(Choisi(p, "IDSKINGRIS"), NomJeuCouleurs(JeuCouleursParDefautHook(1)));
  EXPECT_EQ(Choisi(p, "IDSKINFC"), NomJeuCouleurs(JeuCouleursParDefautHook(3)));
  EXPECT_TRUE(fenetre->SchemaFenetresChoisi);
  EXPECT_TRUE(fenetre->SchemaFicheCoursChoisi);
  EXPECT_EQ(p->CBChoixCouleurPeriode->ItemIndex(), 0);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().CouleurPeriodes, 15790320u);
  // The first row is ticked: the demonstration shows its default.
  EXPECT_EQ(p->Demo()->Jeu().Nom, jeu.Nom);
  p->Free();
  EXPECT_TRUE(fenetre->SchemaGroupeModifie);
}

// The page's tree of controls with the main work group's row, as built and
// once in the window.
TEST_F(PageCouleurs, ItsTreeOfControls) {
  TGroupeDeTravail groupe("PRINCIPAL");
  groupe.SetJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  SetGroupeDeTravailPrincipal(&groupe);
  auto* p = new TFramePreferenceCouleur(fenetre);
  testsupport::EpinglerFormulaire(__FILE__, "controles_couleurs.txt", *p, [&] { p->SetParent(fenetre); });
  p->Free();
}

// The same without a main work group: its row absent, the others higher.
TEST_F(PageCouleurs, ItsTreeOfControlsWithoutTheMainWorkGroup) {
  auto* p = new TFramePreferenceCouleur(fenetre);
  testsupport::EpinglerFormulaire(__FILE__, "controles_couleurs_sans_groupe.txt", *p);
  p->Free();
}

// A hidden work group gives no row of its own.
TEST_F(PageCouleurs, AHiddenMainWorkGroupHasNoRow) {
  TGroupeDeTravail groupe("PRINCIPAL");
  groupe.SetVisible(false);
  SetGroupeDeTravailPrincipal(&groupe);
  EXPECT_FALSE(GroupeAccessible(&groupe));
  EXPECT_EQ(Page()->Lignes().size(), 2u);
}

// The page through the installers' hook, on the general category's colours tab.
TEST(CouleursPreferencesFenetre, ThePageOpensInThePreferencesWindow) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks.Keep(ServicesDialoguesParametres);
  hooks.Keep(DrapeauxSaisie);
  InstallerEcransReglages();
  std::string classe, demo;
  Application->QueueCall([&] {
    for (Integer n = 0; n < Screen->FormCount(); ++n)
      if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
        classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
        if (auto* p = dynamic_cast<TFramePreferenceCouleur*>(f->Fiche()))
          demo = p->Demo() ? p->Demo()->Jeu().Nom : std::string("-");
        f->SetModalResult(mrCancel);
      }
  });
  ServicesDialoguesParametres.AfficherPreferences("GEN", "CCOU");
  Application->ProcessMessages();
  DesinstallerEcransReglages();
  Application->ProcessMessages();
  EXPECT_EQ(classe, "TFramePreferenceCouleur");
  // Without skin data the windows keep the grey scheme, the first row here.
  EXPECT_EQ(demo, NomJeuCouleurs(JeuCouleursSouris));
}

}  // namespace framepreferencecouleurtest
