// The preferences window's closing offscreen: the schemes the colour page
// chose are applied once, when the window is freed (the windows' and the
// course card's skin data, and skin data 0 with the main window's skins
// applied again when the work group's scheme changed, the colour page going
// down with the window); choosing nothing changes no skin.
#include "screens/settings/window/FichePreference.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "data/resources/PreferencesUtilisateur.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/colours/FramePreferenceCouleur.h"
#include "viewmodel/settings/ServicesEcranPrincipal.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "viewmodel/common/HotesParametres.h"

namespace fichepreferencetest {

class FermeturePreferences : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesDialoguesParametres);
    hooks_.Keep(ServicesEcranPrincipalPreferences);
    hooks_.Keep(DrapeauxSaisie);
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    for (TQSbsSkinData*& d : skins_) {
      d = new TQSbsSkinData();
      d->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursSouris));
    }
    hooks_.Replace(DonneesSkinHook, [this](Integer n) { return n < 4 ? skins_[std::size_t(n)] : nullptr; });
    ServicesEcranPrincipalPreferences.AppliquerCouleurs = [this] {
      ++applications;
      TJeuxCouleurs jeu;
      groupe_.JeuxCouleurs(jeu);
      schemeGroupeApplique = jeu.Nom;
    };
    groupe_.SetJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
    SetGroupeDeTravailPrincipal(&groupe_);
    InstallerEcransReglages();
  }
  void TearDown() override {
    DesinstallerEcransReglages();
    Application->ProcessMessages();
    SetGroupeDeTravailPrincipal(nullptr);
    for (TQSbsSkinData* d : skins_) delete d;
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  // Opens the window on the colours page, lets `choisir` act on it while it
  // is up, then closes it; the skins' schemes read while it was up.
  void Ouvrir(const std::function<void(TFramePreferenceCouleur*)>& choisir) {
    Application->QueueCall([&] {
      for (Integer n = 0; n < Screen->FormCount(); ++n)
        if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
          if (auto* p = dynamic_cast<TFramePreferenceCouleur*>(f->Fiche())) choisir(p);
          for (std::size_t i = 0; i < skins_.size(); ++i) pendant[i] = skins_[i]->SkinJeuxCouleurs().Nom;
          f->SetModalResult(mrCancel);
        }
    });
    AfficherPreferences("GEN", "CCOU");
    Application->ProcessMessages();
  }
  static void Choisir(TFramePreferenceCouleur* p, const std::string& ligne, Integer jeu) {
    const TFramePreferenceCouleur::TLigneSchema* l = p->Ligne(ligne);
    ASSERT_NE(l, nullptr);
    l->Combo->SetItemIndex(l->Combo->Items()->IndexOf(NomJeuCouleurs(jeu)));
    p->ComboChange(*l);
  }
  std::string Nom(std::size_t skin) const { return skins_[skin]->SkinJeuxCouleurs().Nom; }

  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  std::array<TQSbsSkinData*, 4> skins_{};
  TGroupeDeTravail groupe_{"PRINCIPAL"};
  Integer applications = 0;
  std::string schemeGroupeApplique;
  std::array<std::string, 4> pendant;
};

TEST_F(FermeturePreferences, TheChosenSchemesAreAppliedOnceWhenTheWindowGoes) {
  Ouvrir([](TFramePreferenceCouleur* p) {
    Choisir(p, "IDSKINGT", JeuCouleursAzur);
    Choisir(p, "IDSKINGRIS", JeuCouleursOlive);
    Choisir(p, "IDSKINFC", JeuCouleursAzur);
  });
  // Nothing applied while the window was up (the work group itself took
  // its scheme at once).
  for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(pendant[i], NomJeuCouleurs(JeuCouleursSouris)) << i;
  EXPECT_EQ(Nom(0), NomJeuCouleurs(JeuCouleursAzur));
  EXPECT_EQ(Nom(1), NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_EQ(Nom(3), NomJeuCouleurs(JeuCouleursAzur));
  EXPECT_EQ(Nom(2), NomJeuCouleurs(JeuCouleursSouris));
  EXPECT_EQ(applications, 1);
  EXPECT_EQ(schemeGroupeApplique, NomJeuCouleurs(JeuCouleursAzur));
  EXPECT_EQ(ParametresUtilisateur()->NomJeuCouleurs(1), NomJeuCouleurs(JeuCouleursOlive));
  EXPECT_EQ(ParametresUtilisateur()->NomJeuCouleurs(3), NomJeuCouleurs(JeuCouleursAzur));
}

TEST_F(FermeturePreferences, ChoosingNothingChangesNoSkin) {
  Ouvrir([](TFramePreferenceCouleur*) {});
  for (std::size_t i = 0; i < skins_.size(); ++i) EXPECT_EQ(Nom(i), NomJeuCouleurs(JeuCouleursSouris)) << i;
  EXPECT_EQ(applications, 0);
}

}  // namespace fichepreferencetest
