// The list-reduction page hosted in a plain form: its texts, the rows and
// the note, a click on a row switching its group, a click on an
// explanation acting as the check box, the tick drawn when its picture is
// missing, the page painted offscreen; its controls pinned.
#include "display/main/FicheReductionListe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "display/EpinglageAffichage.h"
#include "data/resources/SupGroupesReduction.h"
#include "display/main/InstallationEcranPrincipal.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/general/FichePreferencesAffichage.h"
#include "viewmodel/settings/ServicesEcranPrincipal.h"
#include "support/HookGuard.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"

namespace fiche_reduction_liste_test {

class FicheReductionListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    ASSERT_TRUE(CreerUtilisateur("ZOE"));
    zoe_ = Utilisateurs->Numero;
    ASSERT_TRUE(ChercherGroupeParNom(NomGroupeAdministration));
    groupes_ = {{GenreGroupeUtilisateur, zoe_, false}, {GenreGroupeProfil, GroupesUtilisateurs->Numero, true}};
  }
  void TearDown() override { LibererTablesUtilisateurs(); }

  TServicesReductionListe Services() {
    TServicesReductionListe s;
    s.Groupes = [this] { return groupes_; };
    s.InverserGroupe = [this](Byte genre, Cardinal numero) {
      for (TGroupeReductionBase& g : groupes_)
        if (g.Genre == genre && g.Numero == numero) return (g.Actif = !g.Actif), true;
      return false;
    };
    s.Personnalisation.Utilisateur = [this](const std::string&) { return zoePersonnalise_; };
    s.AppliquerUtilisateur = [this](Byte v, const std::string& code) { appels_.push_back(code + std::to_string(v)); };
    s.Preference = [this] { return preference_; };
    s.ModifierPreference = [this](bool v) { preference_ = v; };
    s.Actualiser = [this] { ++actualisations_; };
    return s;
  }

  Cardinal zoe_ = 0;
  std::vector<TGroupeReductionBase> groupes_;
  std::vector<std::string> appels_;
  bool zoePersonnalise_ = true, preference_ = true;
  int actualisations_ = 0;
};

TEST_F(FicheReductionListeTest, ControlsPinned) {
  std::unique_ptr<TForm> fenetre(NewForm<TForm>());
  fenetre->SetBounds(0, 0, 480, 440);
  auto* page = new TFicheReductionListe(fenetre.get(), Services());
  std::string texte = "== construit\n" + testsupport::ArbresAffichage({page, page->panelbouton});
  page->SetParent(fenetre.get());
  fenetre->Show();
  texte += "== montre\n" + testsupport::ArbresAffichage({page, page->panelbouton});
  testsupport::ComparerAuxAttendus(__FILE__, "controles_reduction_liste.txt", texte);
}

TEST_F(FicheReductionListeTest, HostedInAPlainFormItListsSwitchesAndRefreshes) {
  std::unique_ptr<TForm> fenetre(NewForm<TForm>());
  fenetre->SetBounds(0, 0, 480, 440);
  auto* page = new TFicheReductionListe(fenetre.get(), Services());
  page->SetParent(fenetre.get());
  fenetre->Show();

  EXPECT_TRUE(page->CBRessourcesVisualisables->Checked());
  EXPECT_EQ(actualisations_, 0);  // showing the preference changes nothing
  EXPECT_EQ(page->ListeGroupesUtilisateurs->RowCount(), 2);
  EXPECT_TRUE(page->LabelAffichagePersonnalise->Visible());
  EXPECT_GT(page->ImageOeil->Left(), page->CBRessourcesVisualisables->Left() + 25);
  EXPECT_EQ(page->Coche(), nullptr);  // no "COCHEVERTE" among the pictures: the tick is drawn

  // Row 2 is ZOE (profiles first): switched on, its reduction applied.
  zoePersonnalise_ = false;
  page->ListeGroupesUtilisateursSurSelection(2);
  EXPECT_EQ(appels_, std::vector<std::string>{"ZOE0"});
  EXPECT_TRUE(groupes_[0].Actif);
  EXPECT_FALSE(page->LabelAffichagePersonnalise->Visible());
  EXPECT_EQ(actualisations_, 1);
  // Below the last row: nothing switched, still refreshed.
  page->ListeGroupesUtilisateursSurSelection(5);
  EXPECT_EQ(appels_.size(), 1u);
  EXPECT_EQ(actualisations_, 2);

  // A click on an explanation acts as the check box.
  page->LabelCommentaireFiltrage2->OnClick(page->LabelCommentaireFiltrage2);
  EXPECT_FALSE(page->CBRessourcesVisualisables->Checked());
  EXPECT_FALSE(preference_);
  EXPECT_EQ(actualisations_, 3);

  auto image = qttest::WhiteBitmap(fenetre->Width(), fenetre->Height());
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, "reduction_liste");
}

// The preferences window's display page hosts the page through the main
// window's installer: its controls in the display page's panel, freed with
// that page.
TEST_F(FicheReductionListeTest, HostedByThePreferencesDisplayPage) {
  testsupport::HookGuard garde;
  garde.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  garde.Keep(ServicesEcranPrincipalPreferences);
  garde.Keep(ModeTravail);
  garde.Keep(SignalerModificationHook);
  ModeTravail = ModeModification;
  CreerTableGroupesReduction();
  InstallerEcranPrincipal();
  auto* fiche = NewForm<TForm>();
  auto* page = new TFicheParametrePreferencesGeneralesAffichage(fiche);
  page->SetParent(fiche);
  auto* reduction = dynamic_cast<TFicheReductionListe*>(page->ReductionListe());
  ASSERT_NE(reduction, nullptr);
  EXPECT_EQ(reduction->panelbouton->Parent(), static_cast<TWinControl*>(page->PanelReductionListe));
  // The box takes the panel's height, the groups' list and the note inside it.
  fiche->SetBounds(0, 0, 800, 600);
  fiche->Show();
  const Integer hauteur = reduction->GBReductionListe->Height();
  EXPECT_LE(hauteur, page->PanelReductionListe->Height());
  EXPECT_GT(reduction->ListeGroupesUtilisateurs->Height(), 0);
  EXPECT_LE(reduction->ListeGroupesUtilisateurs->Top() + reduction->ListeGroupesUtilisateurs->Height(), hauteur);
  EXPECT_LE(reduction->LabelAffichagePersonnalise->Top() + reduction->LabelAffichagePersonnalise->Height(), hauteur);
  // The base's groups: two profiles (not the consultation one), then INV,
  // SPR and ZOE.
  ASSERT_EQ(reduction->ListeGroupesUtilisateurs->RowCount(), 5);
  reduction->ListeGroupesUtilisateursSurSelection(5);  // rows count from 1
  ASSERT_TRUE(ChercherUtilisateurParNumero(zoe_));
  ASSERT_TRUE(ChercherGroupeReduction(GenreReductionUtilisateur));
  EXPECT_EQ(TableGroupesReduction()->Actif, 1);
  TComponentRef ref = reduction->Ref();
  page->Free();
  EXPECT_FALSE(ref);
  fiche->Free();
  DesinstallerEcranPrincipal();
  LibererTableGroupesReduction();
}

}  // namespace fiche_reduction_liste_test
