// The access-rights dialog over a users base in memory and two protected
// rooms: the grey protected box of mixed items, the profile row followed
// by its user, a click that removes a user's access, the changes handed
// back on validation; a capture.
#include "screens/settings/users/FicheProtection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FichesUtilisateursTestSupport.h"
#include "QtTestSupport.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "ui/skin/ServicesApplication.h"

namespace ficheprotection_test {

class FicheProtectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.Keep(RestaurerModeTravailHook);
    hooks.Keep(DefinirModeTravailHook);
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    codeAvant = CodeUtilisateurConnecte;
    baseAvant = NumeroBaseCourante;
    baseUtilisateurs.Ouvrir();
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    const Cardinal abc = Utilisateurs->Numero;
    ASSERT_TRUE(ChercherGroupeParNom("Modification"));
    profil = GroupesUtilisateurs->Nom.Texte();
    AffecterProfil(abc, GroupesUtilisateurs->Numero, NumeroBaseCourante);
    CodeUtilisateurConnecte = "SPR";
  }
  void TearDown() override {
    Application->ProcessMessages();
    baseUtilisateurs.Fermer();
    CodeUtilisateurConnecte = codeAvant;
    NumeroBaseCourante = baseAvant;
  }
  testsupport::HookGuard hooks;
  fiches_utilisateurs_test::TBaseUtilisateursEnMemoire baseUtilisateurs;
  std::string codeAvant, profil;
  Cardinal baseAvant = 0;
};

}  // namespace ficheprotection_test

using ficheprotection_test::FicheProtectionTest;

TEST_F(FicheProtectionTest, RowsClicksAndTheChangesOfEachItem) {
  TFicheProtection* f = nullptr;
  CreerFicheSkinee(f, 1);
  f->Items = {{true, "SPR", {{EntreeUtilisateur, "ABC"}}}, {false, "SPR", {}}};
  f->Show();
  EXPECT_EQ(f->CheckProtege->State(), cbGrayed);
  EXPECT_EQ(f->CheckProtege->Caption(), "EcrProteSallesProtegees");
  EXPECT_EQ(f->ComboBoxProprietaire->GetText(), "SPR");
  EXPECT_FALSE(f->BtnValider->Enabled());
  ASSERT_EQ(f->Lignes().size(), 2u);
  EXPECT_FALSE(f->Lignes()[0].EstUtilisateur);
  EXPECT_EQ(f->Lignes()[0].Nom, profil);
  EXPECT_TRUE(f->Lignes()[1].EstUtilisateur);
  EXPECT_EQ(f->Lignes()[1].Nom, "ABC");
  ASSERT_EQ(f->ListeUtilisateurs->Items()->Count(), 2);
  EXPECT_NE(f->ListeUtilisateurs->Items()->Strings(1).find("ABC"), std::string::npos);
  // Clicks on the user's row walk his choice on; the validation hands back
  // one change per item, as the data half computes it.
  f->ListeUtilisateurs->SetItemIndex(1);
  f->ListeUtilisateursClick(f->ListeUtilisateurs);
  const Byte choix = f->Lignes()[1].Choix;
  EXPECT_NE(choix, ChoixInchange);
  EXPECT_TRUE(f->BtnValider->Enabled());
  fiches_utilisateurs_test::CapturerFiche(f, "DroitsAcces");
  f->BtnValider->Cliquer();
  EXPECT_EQ(f->ModalResult(), mrOk);
  ASSERT_EQ(f->Changements().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const TChangementItem attendu = ChangementsItem(f->Items[i], f->Lignes(), ChangementAucun, "SPR");
    EXPECT_EQ(f->Changements()[i].Ajouts, attendu.Ajouts);
    EXPECT_EQ(f->Changements()[i].Suppressions, attendu.Suppressions);
  }
  f->Free();
}
