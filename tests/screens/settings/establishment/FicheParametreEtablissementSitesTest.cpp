// The sites page offscreen over the sites object: management switched on
// with the default site alone starts a new site's entry (a cancel leaves it
// off), a second site turns it on and deleting it turns it off, names and
// deletions refused with their messages, the pauses kept in order, the
// maximum combo boxes bounded by the day, the delay dialog on a travel row,
// and nothing changed by anyone but the administrator outside consultation.
#include "screens/settings/establishment/FicheParametreEtablissementSites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/window/FicheParametresPrincipale.h"
#include "screens/settings/window/GroupesParametres.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheparametreetablissementsitestest {

using Page = TFicheParametreEtablissementSites;

class PageSites : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Keep(ServicesSites);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(texte);
      return RM_Ok;
    });
    gardes_.Replace(ServicesHotesAffichage.DemanderConfirmation,
                    [this](const std::string& texte, const std::string&, bool&) {
                      messages_.push_back(texte);
                      return confirmer_;
                    });
    ServicesSites.NombrePlacesParJour = [this] { return places_; };
    ServicesSites.NombrePlacesParHeure = [] { return Integer(2); };
    ServicesSites.CoursPorteSite = [this](Cardinal site) { return site == utilise_; };
    ModeTravail = 1;
    CreerTableRessources();
    SitesInstance()->CreerTables();
    CreerSitesParDefaut();
    SitesInstance()->InitialiserParametres();
  }
  void TearDown() override {
    LibererSitesInstance();
    LibererTableRessources();
  }
  Page* Creer() {
    auto* p = new Page(nullptr);
    p->SaisirNouveauSite = [this](std::string& nom) {
      nom = nouveau_;
      return !nouveau_.empty();
    };
    return p;
  }
  static TSites& S() { return *SitesInstance(); }
  Integer Ligne(Page* p, const std::string& nom) {
    for (Integer l = 1; l <= S().NombreSites(); ++l)
      if (S().NomSite(p->SiteDeLigne(l)) == nom) return l;
    return 0;
  }
  bool administrateur_ = true, confirmer_ = false;
  Integer places_ = 10;
  Cardinal utilise_ = 0;
  std::string nouveau_;
  std::vector<std::string> messages_;
  testsupport::HookGuard gardes_;
};

// The page's controls, their names, bounds and captions, as saved.
TEST_F(PageSites, ItsControls) {
  auto* p = Creer();
  testsupport::ComparerAuxAttendus(__FILE__, "sites_controles.txt", testsupport::DescriptionControles(p));
  p->Free();
}

// The page's tree of controls (tab order, ticks, radio groups), as built.
TEST_F(PageSites, ItsTreeOfControls) {
  auto* p = Creer();
  testsupport::EpinglerFormulaire(__FILE__, "controles_sites.txt", *p);
  p->Free();
}

TEST_F(PageSites, ManagementFollowsTheSites) {
  auto* p = Creer();
  ASSERT_EQ(S().NombreSites(), 1);
  EXPECT_FALSE(p->ActiveSite->Checked());
  // Switched on with the default site alone: the new site's entry,
  // cancelled, leaves management off.
  p->ActiveSite->SetChecked(true);
  EXPECT_EQ(S().ModeSites(), 0);
  EXPECT_FALSE(p->ActiveSite->Checked());
  // Entered: a second site, management on, two travels.
  nouveau_ = "Nord";
  p->ActiveSite->SetChecked(true);
  EXPECT_EQ(S().ModeSites(), 1);
  EXPECT_EQ(S().NombreSites(), 2);
  EXPECT_EQ(p->Trajets().size(), 2u);
  EXPECT_TRUE(p->RBToutMoment->Checked());
  // Names: one already used, the default site's.
  EXPECT_FALSE(p->NommerSite(0, "Nord"));
  const Integer defaut = Ligne(p, "SupEtatNomSiteDefaut");
  ASSERT_NE(defaut, 0);
  EXPECT_FALSE(p->NommerSite(defaut, "Centre"));
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrPrAppNomDejaDansListe", "EcrPrAppNomDejaDansListe"}));
  EXPECT_TRUE(p->NommerSite(Ligne(p, "Nord"), "  Annexe "));
  EXPECT_NE(Ligne(p, "Annexe"), 0);
  // Deleting: the default site refused; a used site asks first.
  messages_.clear();
  EXPECT_FALSE(p->SupprimerSite(defaut));
  utilise_ = p->SiteDeLigne(Ligne(p, "Annexe"));
  EXPECT_FALSE(p->SupprimerSite(Ligne(p, "Annexe")));
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrPrAppSuppressionImpossible", "SupEtatConfirmerSiteSuppression"}));
  confirmer_ = true;
  // The last site but the default one gone: management off.
  EXPECT_TRUE(p->SupprimerSite(Ligne(p, "Annexe")));
  EXPECT_EQ(S().NombreSites(), 1);
  EXPECT_EQ(S().ModeSites(), 0);
  EXPECT_FALSE(p->ActiveSite->Checked());
  EXPECT_TRUE(p->Trajets().empty());
  // A second site created while management is off turns it on.
  EXPECT_TRUE(p->NommerSite(0, "Sud"));
  EXPECT_EQ(S().ModeSites(), 1);
  EXPECT_TRUE(p->ActiveSite->Checked());
  p->Free();
}

// Sites kept while management was switched off: a deletion that leaves
// more than one site turns it on again, as the switch ticked would, and the
// page shows it on.
TEST_F(PageSites, ADeletionLeavingSitesTurnsManagementOn) {
  ASSERT_TRUE(S().CreerSite("Nord", clBtnFace));
  ASSERT_TRUE(S().CreerSite("Sud", clBtnFace));
  S().SetModeSites(0);
  auto* p = Creer();
  EXPECT_FALSE(p->ActiveSite->Checked());
  EXPECT_FALSE(p->RBToutMoment->Enabled());
  EXPECT_TRUE(p->SupprimerSite(Ligne(p, "Sud")));
  EXPECT_EQ(S().NombreSites(), 2);
  EXPECT_EQ(S().ModeSites(), 1);
  EXPECT_TRUE(p->ActiveSite->Checked());
  EXPECT_TRUE(p->RBToutMoment->Checked());
  EXPECT_TRUE(p->RBToutMoment->Enabled());
  p->Free();
}

TEST_F(PageSites, ThePausesStayInOrder) {
  ASSERT_TRUE(S().CreerSite("Nord", clBtnFace));
  S().SetModeSites(1);
  auto* p = Creer();
  // Changes only at pauses: pause 1 in use at once, never off by hand.
  p->RBSurPauses->SetChecked(true);
  EXPECT_EQ(S().ModeSites(), 2);
  EXPECT_TRUE(S().PauseActive(1));
  p->PanelPause[0]->SetCheckedSansNotification(false);
  EXPECT_FALSE(p->PanelPauseClick(0));
  EXPECT_TRUE(p->PanelPause[0]->Checked());
  // Pause 1 moved onto pause 2 (not in use, so the list goes to the last
  // place) pushes pause 2, then pause 3, after it.
  const Integer deux = S().PositionPause(2);
  ASSERT_EQ(p->ComboBoxPause[0]->Items()->Count(), places_ - 1);
  p->ComboBoxPause[0]->SetItemIndex(deux - 1);  // place deux
  EXPECT_TRUE(p->ComboBoxPauseChange(0));
  EXPECT_EQ(S().PositionPause(1), deux);
  EXPECT_EQ(S().PositionPause(2), deux + 1);
  EXPECT_GT(S().PositionPause(3), S().PositionPause(2));
  EXPECT_LE(S().PositionPause(3), places_ - 1);
  // Pause 3 not while pause 2 is off; pause 2 not off while pause 3 is on.
  EXPECT_FALSE(p->PanelPauseClick(2));
  EXPECT_FALSE(S().PauseActive(3));
  EXPECT_TRUE(p->PanelPauseClick(1));
  EXPECT_TRUE(p->PanelPauseClick(2));
  EXPECT_FALSE(p->PanelPauseClick(1));
  EXPECT_TRUE(S().PauseActive(2));
  // Each combo box lists the places between its neighbours.
  EXPECT_EQ(p->ComboBoxPause[0]->Items()->Count(), S().PositionPause(2) - 1);
  EXPECT_EQ(p->ComboBoxPause[1]->Items()->Count(), S().PositionPause(3) - S().PositionPause(1) - 1);
  EXPECT_EQ(p->ComboBoxPause[2]->Items()->Count(), places_ - 1 - S().PositionPause(2));
  EXPECT_EQ(p->ComboBoxPause[1]->ItemIndex(), S().PositionPause(2) - S().PositionPause(1) - 1);
  p->Free();
}

TEST_F(PageSites, TheMaximaBoundedByTheDay) {
  places_ = 3;
  S().SetModeSites(1);
  ASSERT_EQ(S().MaxChangements(GenreProfesseur), 3);
  auto* p = Creer();
  ASSERT_EQ(p->ComboMaxProfs->Items()->Count(), 3);  // "0" to "2"
  EXPECT_EQ(p->ComboMaxProfs->ItemIndex(), 2);
  EXPECT_EQ(S().MaxChangements(GenreProfesseur), 3);  // shown, not rewritten
  p->ComboMaxEleves->SetItemIndex(1);
  EXPECT_TRUE(p->ComboMaxChange(2));
  EXPECT_EQ(S().MaxChangements(GenreClasse), 1);
  EXPECT_EQ(S().MaxChangements(GenreProfesseur), 3);
  p->Free();
}

TEST_F(PageSites, TheDelayDialogOnATravelRow) {
  ASSERT_TRUE(S().CreerSite("Nord", clBtnFace));
  S().SetModeSites(1);
  auto* p = Creer();
  ASSERT_EQ(p->Trajets().size(), 2u);
  std::vector<Cardinal> ouverts;
  p->ChoisirDelaiTrajetSite = [&ouverts](Cardinal trajet, const TRect&) {
    ouverts.push_back(trajet);
    return S().ModifierValeurTrajet(trajet, -3);
  };
  EXPECT_TRUE(p->ChoisirDelai(2));
  EXPECT_EQ(ouverts, (std::vector<Cardinal>{Cardinal(p->Trajets()[1])}));
  EXPECT_EQ(S().ValeurTrajet(Cardinal(p->Trajets()[1])), -3);
  EXPECT_FALSE(p->ChoisirDelai(3));  // no such row
  p->Free();
}

// The page in the settings window under its key, with three sites,
// changes at pauses and a delay set, rendered.
TEST_F(PageSites, InTheSettingsWindow) {
  ASSERT_TRUE(S().CreerSite("Nord", 0x80C0FF));
  ASSERT_TRUE(S().CreerSite("Sud", 0x80FF80));
  S().SetModeSites(2);
  S().SetPauseActive(1, true);
  S().SetPauseActive(2, true);
  std::vector<Integer> trajets;
  S().ListeTrajets(trajets);
  ASSERT_TRUE(S().ModifierValeurTrajet(Cardinal(trajets[0]), -2));
  TGroupesParametres groupes;
  groupes.Construire();
  groupes.Rechercher("OPT")->Onglets()->Rechercher("SITE")->Activer(true, 0);
  auto* fenetre = NewForm<TFicheParametresPrincipaleNouvelle>(Application);
  fenetre->AffecterGroupes(&groupes);
  auto* page = dynamic_cast<Page*>(fenetre->Fiche());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Trajets().size(), 6u);
  EXPECT_TRUE(page->RBSurPauses->Checked());
  EXPECT_TRUE(page->ActiveSite->Checked());
  fenetre->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "PageSites");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "PageSites.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  fenetre->Free();
  Application->ProcessMessages();
}

TEST_F(PageSites, NothingChangesForAnyoneElse) {
  ASSERT_TRUE(S().CreerSite("Nord", clBtnFace));
  S().SetModeSites(1);
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    nouveau_ = "Sud";
    auto* p = Creer();
    p->ChoisirDelaiTrajetSite = [](Cardinal, const TRect&) { return true; };
    EXPECT_FALSE(p->PanelSites->Enabled());
    p->ActiveSite->SetCheckedSansNotification(false);
    EXPECT_FALSE(p->ActiveSiteClick());
    EXPECT_TRUE(p->ActiveSite->Checked());
    EXPECT_FALSE(p->NommerSite(0, "Sud"));
    EXPECT_FALSE(p->NommerSite(1, "Ouest"));
    EXPECT_FALSE(p->SupprimerSite(2));
    EXPECT_FALSE(p->ChoisirCouleurSite(1));
    EXPECT_FALSE(p->ChoisirDelai(1));
    p->RBSurPauses->SetChecked(true);
    EXPECT_FALSE(p->PanelPauseClick(1));
    p->ComboMaxProfs->SetItemIndex(0);
    EXPECT_FALSE(p->ComboMaxChange(1));
    EXPECT_EQ(S().ModeSites(), 1);
    EXPECT_EQ(S().NombreSites(), 2);
    EXPECT_FALSE(S().PauseActive(2));
    EXPECT_EQ(S().MaxChangements(GenreProfesseur), 3);
    p->Free();
  }
}

}  // namespace ficheparametreetablissementsitestest
